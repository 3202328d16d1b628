#!/usr/bin/env bash
# Renders every step of the first-run guide, each phase of its model download
# and its permission cases to PNG files, in the light and the dark colour
# scheme, into build/onboarding-png/light and build/onboarding-png/dark (or
# the folder given), for a person to look at.
# Usage: scripts/render-onboarding.sh [folder]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ORVINTA_BUILD_DIR:-$ROOT/build}"
[ -f "$BUILD/build.ninja" ] || bash "$ROOT/scripts/setup.sh"
cmake --build "$BUILD" --target onboarding-render >/dev/null
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$BUILD/tests/onboarding-render" "${1:-$BUILD/onboarding-png}"
