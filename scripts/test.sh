#!/usr/bin/env bash
# Sets everything up (as scripts/run.sh does), starts a private headless
# desktop, runs every test in it and exits with the tests' status.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ORVINTA_BUILD_DIR:-$ROOT/build}"
bash "$ROOT/scripts/setup.sh"

# shellcheck source=scripts/desktop.sh
source "$ROOT/scripts/desktop.sh"
trap desktop_stop EXIT
desktop_start

status=0
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" "$@" || status=$?
exit "$status"
