#!/usr/bin/env bash
# Renders the tray panel and its language picker in every readiness case and
# state, in the light and the dark colour scheme, into build/panel-png (or the
# folder given), for a person to look at. With --language, in that interface
# language (e.g. de, ja, pt-BR) into build/panel-png-<language>.
# Usage: scripts/render-panel.sh [--language CODE] [folder]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/render-lib.sh"
render_run panel-render panel-png "$@"
