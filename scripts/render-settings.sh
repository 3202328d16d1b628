#!/usr/bin/env bash
# Renders every page of the settings window to PNG files, in the light and the
# dark colour scheme, into build/settings-png/light and build/settings-png/dark
# (or the folder given), for a person to look at. With --language, in that
# interface language (e.g. de, ja, pt-BR) into build/settings-png-<language>.
# Usage: scripts/render-settings.sh [--language CODE] [folder]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/render-lib.sh"
render_run settings-render settings-png "$@"
