#!/usr/bin/env bash
# Installs what is missing, builds, and starts Orvinta.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ORVINTA_BUILD_DIR:-$ROOT/build}"
bash "$ROOT/scripts/setup.sh"
exec "$BUILD/orvinta" "$@"
