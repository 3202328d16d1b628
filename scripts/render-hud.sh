#!/usr/bin/env bash
# Renders every state of the dictation HUD to PNG files, in the light and the
# dark colour scheme, into build/hud-png/light and build/hud-png/dark (or the
# folder given), for a person to look at. With --language, in that interface
# language (e.g. de, ja, pt-BR) into build/hud-png-<language>.
# Usage: scripts/render-hud.sh [--language CODE] [--scheme light|dark] [folder]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/render-lib.sh"
render_run hud-render hud-png "$@"
