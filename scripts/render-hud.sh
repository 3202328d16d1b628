#!/usr/bin/env bash
# Renders every state of the dictation HUD to PNG files, in the light and the
# dark colour scheme, into build/hud-png/light and build/hud-png/dark (or the
# folder given), for a person to look at. With --language, in that interface
# language (e.g. de, ja, pt-BR) into build/hud-png-<language>.
# Usage: scripts/render-hud.sh [--language CODE] [--scheme light|dark] [folder]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ORVINTA_BUILD_DIR:-$ROOT/build}"
[ -f "$BUILD/build.ninja" ] || bash "$ROOT/scripts/setup.sh"
cmake --build "$BUILD" --target hud-render >/dev/null
args=()
out="$BUILD/hud-png"
while [ $# -gt 0 ]; do
  case "$1" in
    --scheme) args+=(--scheme "${2:?light or dark}"); shift 2 ;;
    --language) export ORVINTA_RENDER_LANGUAGE="${2:?a language code}"; out="$BUILD/hud-png-$2"; shift 2 ;;
    *) break ;;
  esac
done
"$BUILD/tests/hud-render" "${args[@]}" "${1:-$out}"
