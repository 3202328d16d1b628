#!/usr/bin/env bash
# Renders every state of the dictation HUD to PNG files in build/hud-png
# (or the folder given), for a person to look at.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ORVINTA_BUILD_DIR:-$ROOT/build}"
[ -f "$BUILD/build.ninja" ] || bash "$ROOT/scripts/setup.sh"
cmake --build "$BUILD" --target hud-render >/dev/null
"$BUILD/tests/hud-render" "${1:-$BUILD/hud-png}"
