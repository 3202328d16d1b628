#!/usr/bin/env bash
# Benchmarks of docs/benchmarks.md.
# Usage: scripts/bench.sh runner|chunked|threads|delivery|wm-cpu|dictation|panel [RUNS] | recorder [SECONDS] | hud [SECONDS] [STATE] | guide [SECONDS] [STEP] | guide-download [SECONDS] [STEP] [KB/S] | download [MB] [RUNS]
#        scripts/bench.sh app [STARTS] [DICTATIONS] [SECONDS]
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
  download)
    "$BUILD/bench/bench_download" "${2:-500}" "${3:-5}" 2>/dev/null
    ;;
  runner)
    model="$(medium_model)"
    wav="$(speech_wav "The quick brown fox jumps over the lazy dog. We went to the market and bought fresh bread, then walked home along the river before the rain began.")"
    echo "speech: $(soxi -D "$wav") s"
    "$BUILD/bench/bench_runner" "$BUILD/resources/whisper-cli" "$model" "$wav" "${2:-5}"
    ;;
  chunked)
    model="$(medium_model)"
    one="$(speech_wav "We went to the market early in the morning and bought fresh bread, cheese, apples and a bunch of flowers for the table. On the way home we walked along the river, watched the boats go by, and talked about the trip we want to take next summer to the mountains in the north. The weather was cool and clear, and the streets were still quiet before the shops opened their doors.")"
    wav="$WORK/speech-60s.wav"
    sox "$one" "$one" "$one" "$one" "$wav" trim 0 60
    echo "speech: $(soxi -D "$wav") s"
    "$BUILD/bench/bench_chunked" "$BUILD/resources/whisper-cli" "$model" "$wav" "${2:-3}"
    ;;
  recorder)
    # Needs a sound server: the script's own headless desktop, with speech
    # played into the virtual microphone throughout.
    # shellcheck source=scripts/desktop.sh
    source "$ROOT/scripts/desktop.sh"
    trap 'desktop_stop; rm -rf "$WORK"' EXIT
    desktop_start >/dev/null
    one="$(speech_wav "Recording speech for the benchmark of the microphone recorder, over and over again.")"
    seconds="${2:-60}"
    wav="$WORK/speech-long.wav"
    sox "$one" "$wav" repeat "$((seconds / 3 + 5))"
    paplay --device=virtmic_sink "$wav" &
    player=$!
    "$BUILD/bench/bench_recorder" "$seconds"
    kill "$player" 2>/dev/null || true
    wait "$player" 2>/dev/null || true
    ;;
  delivery)
    # shellcheck source=scripts/desktop.sh
    source "$ROOT/scripts/desktop.sh"
    trap 'desktop_stop; rm -rf "$WORK"' EXIT
    desktop_start >/dev/null
    "$BUILD/bench/bench_textdelivery" "$BUILD/tests/text-target" "${2:-3}"
    ;;
  wm-cpu)
    # The window manager's CPU time while a mixed-script text is delivered.
    # shellcheck source=scripts/desktop.sh
    source "$ROOT/scripts/desktop.sh"
    trap 'desktop_stop; rm -rf "$WORK"' EXIT
    desktop_start >/dev/null
    "$BUILD/bench/bench_textdelivery" "$BUILD/tests/text-target" "${2:-3}" "${DESKTOP_PIDS[2]}" # the bus, the X server, then openbox
    ;;
  threads)
    # Bare whisper-cli on ~7 s of speech, per thread count and wait policy,
    # on an idle machine and beside one and two busy cores; over all cores,
    # then pinned to two. Candidates are "THREADS:POLICY": THREADS is "all"
    # (every core it may run on) or "all-1"; POLICY is spin (libgomp's
    # default), passive (OMP_WAIT_POLICY=PASSIVE) or a GOMP_SPINCOUNT.
    model="$(medium_model)"
    wav="$(speech_wav "We went to the market early in the morning and bought fresh bread, cheese and apples for the table.")"
    runs="${2:-3}"
    read -r -a candidates <<< "${BENCH_CANDIDATES:-all:spin all:passive all-1:spin all-1:passive}"
    busy_pids=()
    stop_busy() { for p in "${busy_pids[@]}"; do kill "$p" 2>/dev/null || true; done; busy_pids=(); }
    trap 'stop_busy; rm -rf "$WORK"' EXIT
    echo "speech: $(soxi -D "$wav") s; median of $runs runs after one warm-up; seconds"
    for cpus in ${BENCH_PLACEMENTS:-all 0,1}; do
      if [ "$cpus" = all ]; then pin=(); n=$(nproc); else pin=(taskset -c "$cpus"); n=$(taskset -c "$cpus" nproc); fi
      for busy in ${BENCH_BUSY:-0 1 2}; do
        for ((b = 0; b < busy; b++)); do
          "${pin[@]}" sh -c 'while :; do :; done' & busy_pids+=($!)
        done
        line="cores $cpus, $busy busy:"
        for c in "${candidates[@]}"; do
          t="${c%%:*}"; policy="${c#*:}"
          case "$t" in all) threads=$n ;; all-1) threads=$((n > 1 ? n - 1 : 1)) ;; *) threads=$t ;; esac
          env_args=(-u OMP_WAIT_POLICY -u GOMP_SPINCOUNT)
          case "$policy" in spin) ;; passive) env_args+=(OMP_WAIT_POLICY=PASSIVE) ;; *) env_args+=(GOMP_SPINCOUNT="$policy") ;; esac
          times=()
          for ((r = 0; r <= runs; r++)); do
            start=$(date +%s.%N)
            "${pin[@]}" env "${env_args[@]}" "$BUILD/resources/whisper-cli" -m "$model" -f "$wav" -l en -nt -t "$threads" -bs 5 -bo 5 -sns >/dev/null 2>&1
            end=$(date +%s.%N)
            [ "$r" -gt 0 ] && times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')")
          done
          med=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}')
          line+="  $c(-t $threads) $(printf '%.2f' "$med")"
        done
        echo "$line"
        stop_busy
      done
    done
    ;;
  dictation)
    # The whole road on the script's own headless desktop, against bare
    # whisper-cli on each recording.
    # shellcheck source=scripts/desktop.sh
    source "$ROOT/scripts/desktop.sh"
    trap 'desktop_stop; rm -rf "$WORK"' EXIT
    desktop_start >/dev/null
    model="$(medium_model)"
    # BENCH_BUSY=N keeps N cores busy beside it, as a build or a browser tab would.
    busy_pids=()
    for ((b = 0; b < ${BENCH_BUSY:-0}; b++)); do sh -c 'while :; do :; done' & busy_pids+=($!); done
    trap 'for p in "${busy_pids[@]}"; do kill "$p" 2>/dev/null || true; done; desktop_stop; rm -rf "$WORK"' EXIT
    "$BUILD/bench/bench_dictation" "$BUILD/resources/whisper-cli" "$model" "${2:-5}"
    ;;
  app)
    # The real executable's start and its cost at rest, on the script's own
    # headless desktop.
    # shellcheck source=scripts/desktop.sh
    source "$ROOT/scripts/desktop.sh"
    trap 'desktop_stop; rm -rf "$WORK"' EXIT
    desktop_start >/dev/null
    "$BUILD/bench/bench_app" "${2:-5}" "${3:-10}" "${4:-60}"
    ;;
  hud)
    # shellcheck source=scripts/desktop.sh
    source "$ROOT/scripts/desktop.sh"
    trap 'desktop_stop; rm -rf "$WORK"' EXIT
    desktop_start >/dev/null
    "$BUILD/bench/bench_hud" "${2:-5}" ${3:+"$3"}
    ;;
  guide)
    # shellcheck source=scripts/desktop.sh
    source "$ROOT/scripts/desktop.sh"
    trap 'desktop_stop; rm -rf "$WORK"' EXIT
    desktop_start >/dev/null
    "$BUILD/bench/bench_guide" "${2:-10}" ${3:+"$3"}
    ;;
  guide-download)
    # The guide while the model downloads at RATE kB/s (default 250) from a
    # loopback server in a process of its own, so its work is not counted as
    # the guide's: the download step against the others during one download.
    # shellcheck source=scripts/desktop.sh
    source "$ROOT/scripts/desktop.sh"
    rate="${4:-250}"
    size=539212467 # the model's, so the ring and counter move as often as in the app
    python3 -c '
import hashlib, http.server, sys, time
rate, size = int(sys.argv[1]) * 1000, int(sys.argv[2])
class Paced(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Length", str(size))
        self.end_headers()
        sent, start, chunk = 0, time.monotonic(), bytes(rate // 20)
        try:
            while sent < size:
                piece = chunk[: size - sent]
                self.wfile.write(piece)
                sent += len(piece)
                time.sleep(max(0.0, start + sent / rate - time.monotonic()))
        except (BrokenPipeError, ConnectionResetError):
            pass
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Paced)
digest, zeros, left = hashlib.sha256(), bytes(1 << 20), size
while left > 0:
    digest.update(zeros[: min(left, len(zeros))])
    left -= len(zeros)
print(server.server_address[1], digest.hexdigest(), flush=True)
server.serve_forever()
' "$rate" "$size" > "$WORK/server" &
    server=$!
    trap 'kill "$server" 2>/dev/null || true; desktop_stop; rm -rf "$WORK"' EXIT
    for _ in $(seq 100); do [ -s "$WORK/server" ] && break; sleep 0.1; done
    read -r port digest < "$WORK/server"
    desktop_start >/dev/null
    echo "model served at $rate kB/s"
    ORVINTA_MODEL_URL="http://127.0.0.1:$port/model.bin" ORVINTA_MODEL_SHA256="$digest" ORVINTA_MODEL_SIZE="$size" \
      "$BUILD/bench/bench_guide" "${2:-10}" ${3:+"$3"}
    ;;
  panel)
    # shellcheck source=scripts/desktop.sh
    source "$ROOT/scripts/desktop.sh"
    trap 'desktop_stop; rm -rf "$WORK"' EXIT
    desktop_start >/dev/null
    "$BUILD/bench/bench_panel" "${2:-15}" "${3:-10}"
    ;;
  *) echo "usage: $0 runner|chunked|delivery|dictation|panel [RUNS] | recorder [SECONDS] | hud [SECONDS] [STATE] | guide [SECONDS] [STEP] | app [STARTS] [DICTATIONS] [SECONDS]" >&2; exit 2 ;;
esac
