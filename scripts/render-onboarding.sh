#!/usr/bin/env bash
# Renders every step of the first-run guide, each phase of its model download
# and its permission cases to PNG files, in the light and the dark colour
# scheme, into build/onboarding-png/light and build/onboarding-png/dark (or
# the folder given), for a person to look at. With --language, in that
# interface language (e.g. de, ja, pt-BR) into build/onboarding-png-<language>.
# Usage: scripts/render-onboarding.sh [--language CODE] [folder]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/render-lib.sh"
render_run onboarding-render onboarding-png "$@"
