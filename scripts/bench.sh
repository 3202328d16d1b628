#!/usr/bin/env bash
# Benchmarks of docs/benchmarks.md. Usage: scripts/bench.sh runner|delivery [RUNS]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ORVINTA_BUILD_DIR:-$ROOT/build}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

medium_model() { "$BUILD/tests/make-test-model" "$WORK/medium.bin" medium; echo "$WORK/medium.bin"; }
speech_wav() { # seconds-ish of English speech -> path
  local text="$1" out="$WORK/speech-$RANDOM.wav"
  espeak-ng -w "$out.raw.wav" "$text" && sox "$out.raw.wav" -r 16000 -c 1 -b 16 -e signed-integer "$out" && rm -f "$out.raw.wav"
  echo "$out"
}

case "${1:-}" in
  runner)
    model="$(medium_model)"
    wav="$(speech_wav "The quick brown fox jumps over the lazy dog. We went to the market and bought fresh bread, then walked home along the river before the rain began.")"
    echo "speech: $(soxi -D "$wav") s"
    "$BUILD/bench/bench_runner" "$BUILD/resources/whisper-cli" "$model" "$wav" "${2:-5}"
    ;;
  delivery)
    # shellcheck source=scripts/desktop.sh
    source "$ROOT/scripts/desktop.sh"
    trap 'desktop_stop; rm -rf "$WORK"' EXIT
    desktop_start >/dev/null
    "$BUILD/bench/bench_textdelivery" "$BUILD/tests/text-target" "${2:-3}"
    ;;
  *) echo "usage: $0 runner|delivery [RUNS]" >&2; exit 2 ;;
esac
