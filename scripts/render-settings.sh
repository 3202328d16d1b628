#!/usr/bin/env bash
# Renders every page of the settings window to PNG files, in the light and the
# dark colour scheme, into build/settings-png/light and build/settings-png/dark
# (or the folder given), for a person to look at.
# Usage: scripts/render-settings.sh [folder]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ORVINTA_BUILD_DIR:-$ROOT/build}"
[ -f "$BUILD/build.ninja" ] || bash "$ROOT/scripts/setup.sh"
cmake --build "$BUILD" --target settings-render >/dev/null
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$BUILD/tests/settings-render" "${1:-$BUILD/settings-png}"
