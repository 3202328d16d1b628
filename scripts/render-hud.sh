#!/usr/bin/env bash
# Renders every state of the dictation HUD to PNG files, in the light and the
# dark colour scheme, into build/hud-png/light and build/hud-png/dark (or the
# folder given), for a person to look at.
# Usage: scripts/render-hud.sh [--scheme light|dark] [folder]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ORVINTA_BUILD_DIR:-$ROOT/build}"
[ -f "$BUILD/build.ninja" ] || bash "$ROOT/scripts/setup.sh"
cmake --build "$BUILD" --target hud-render >/dev/null
args=()
if [ "${1:-}" = "--scheme" ]; then
  args+=(--scheme "${2:?light or dark}")
  shift 2
fi
"$BUILD/tests/hud-render" "${args[@]}" "${1:-$BUILD/hud-png}"
