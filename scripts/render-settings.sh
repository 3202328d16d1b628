#!/usr/bin/env bash
# Renders every page of the settings window to PNG files, in the light and the
# dark colour scheme, into build/settings-png/light and build/settings-png/dark
# (or the folder given), for a person to look at. With --language, in that
# interface language (e.g. de, ja, pt-BR) into build/settings-png-<language>.
# Usage: scripts/render-settings.sh [--language CODE] [folder]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ORVINTA_BUILD_DIR:-$ROOT/build}"
[ -f "$BUILD/build.ninja" ] || bash "$ROOT/scripts/setup.sh"
cmake --build "$BUILD" --target settings-render >/dev/null
out="$BUILD/settings-png"
if [ "${1:-}" = "--language" ]; then
  export ORVINTA_RENDER_LANGUAGE="${2:?a language code}"
  out="$BUILD/settings-png-$2"
  shift 2
fi
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$BUILD/tests/settings-render" "${1:-$out}"
