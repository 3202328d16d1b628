#!/usr/bin/env bash
# Renders the tray panel and its language picker in every readiness case and
# state, in the light and the dark colour scheme, into build/panel-png (or the
# folder given), for a person to look at. With --language, in that interface
# language (e.g. de, ja, pt-BR) into build/panel-png-<language>.
# Usage: scripts/render-panel.sh [--language CODE] [folder]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ORVINTA_BUILD_DIR:-$ROOT/build}"
[ -f "$BUILD/build.ninja" ] || bash "$ROOT/scripts/setup.sh"
cmake --build "$BUILD" --target panel-render >/dev/null
out="$BUILD/panel-png"
if [ "${1:-}" = "--language" ]; then
  export ORVINTA_RENDER_LANGUAGE="${2:?a language code}"
  out="$BUILD/panel-png-$2"
  shift 2
fi
"$BUILD/tests/panel-render" "${1:-$out}"
