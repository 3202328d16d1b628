# Sourced by scripts/test.sh: starts a private headless desktop (session bus,
# X server, window manager, sound server with a virtual microphone, tray host,
# accessibility bus) and stops exactly the processes it started.
# Usage: desktop_start; ...; desktop_stop

DESKTOP_PIDS=()
DESKTOP_DIR=""

_desktop_wait() { # tries command...
  local tries="$1"; shift
  for _ in $(seq "$tries"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "[desktop] gave up waiting for: $*" >&2
  return 1
}

desktop_start() {
  DESKTOP_DIR="$(mktemp -d /tmp/orvinta-desktop.XXXXXX)"
  chmod 0700 "$DESKTOP_DIR"
  mkdir -m 0700 -p "$DESKTOP_DIR/runtime" "$DESKTOP_DIR/pulse"
  export XDG_RUNTIME_DIR="$DESKTOP_DIR/runtime"

  # 1. The session bus first, or Qt and others autolaunch stray buses.
  local bus_pid
  bus_pid="$(dbus-daemon --session --fork --print-pid --address="unix:path=$DESKTOP_DIR/bus")"
  DESKTOP_PIDS+=("$bus_pid")
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$DESKTOP_DIR/bus"

  # 2. The X server; -displayfd lets it pick a free display itself, so
  # several desktops can start at once without racing for a number.
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$DESKTOP_DIR/display" >"$DESKTOP_DIR/xvfb.log" 2>&1 &
  DESKTOP_PIDS+=("$!")
  _desktop_wait 100 test -s "$DESKTOP_DIR/display"
  export DISPLAY=":$(head -n1 "$DESKTOP_DIR/display")"
  _desktop_wait 100 xdpyinfo

  # 3. A window manager, for _NET_ACTIVE_WINDOW and focus handling.
  openbox --sm-disable >"$DESKTOP_DIR/openbox.log" 2>&1 &
  DESKTOP_PIDS+=("$!")
  echo "$!" >"$DESKTOP_DIR/wm-pid" # for tests that hold it still a moment
  _desktop_wait 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window'

  # 4. The sound server, private to this desktop.
  export PULSE_RUNTIME_PATH="$DESKTOP_DIR/pulse"
  export PULSE_SERVER="unix:$DESKTOP_DIR/pulse/native"
  export PULSE_STATE_PATH="$DESKTOP_DIR/pulse"
  pulseaudio -D -n --exit-idle-time=-1 --disallow-exit --use-pid-file=yes \
    --load="module-native-protocol-unix socket=$DESKTOP_DIR/pulse/native auth-anonymous=1" \
    --log-target=file:"$DESKTOP_DIR/pulse.log" >/dev/null 2>&1
  _desktop_wait 100 pactl info
  DESKTOP_PIDS+=("$(cat "$DESKTOP_DIR/pulse/pid")")

  # 5. A virtual microphone: what is played into virtmic_sink is what the
  # default source records. The silent stream keeps the sink clocked.
  pactl load-module module-null-sink sink_name=virtmic_sink rate=16000 channels=1 >/dev/null
  pactl load-module module-remap-source source_name=virtmic master=virtmic_sink.monitor >/dev/null
  pactl set-default-source virtmic
  # A short latency, or the sink renders in 2 s blocks and a new capture
  # sees its first samples only when the current block ends.
  pacat --playback --device=virtmic_sink --rate=16000 --channels=1 --format=s16le --latency-msec=20 /dev/zero 2>"$DESKTOP_DIR/pacat.log" &
  DESKTOP_PIDS+=("$!")

  # 6. A tray host and the accessibility bus.
  trayer --edge top --align right --widthtype request --height 24 >"$DESKTOP_DIR/trayer.log" 2>&1 &
  DESKTOP_PIDS+=("$!")
  if [ -x /usr/libexec/at-spi-bus-launcher ]; then
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$DESKTOP_DIR/atspi.log" 2>&1 &
    DESKTOP_PIDS+=("$!")
    _desktop_wait 50 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress || true
    dbus-send --session --type=method_call --dest=org.a11y.Bus /org/a11y/bus \
      org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true || true
  fi
  export ORVINTA_DESKTOP_DIR="$DESKTOP_DIR"
  echo "[desktop] up on $DISPLAY (pids ${DESKTOP_PIDS[*]})"
}

desktop_stop() {
  local i
  # A test may have restarted the sound server and its silent stream.
  if [ -n "$DESKTOP_DIR" ]; then
    for pid in $(cat "$DESKTOP_DIR/extra-pids" "$DESKTOP_DIR/pulse/pid" 2>/dev/null); do
      kill "$pid" 2>/dev/null || true
    done
  fi
  for ((i = ${#DESKTOP_PIDS[@]} - 1; i >= 0; i--)); do
    kill "${DESKTOP_PIDS[$i]}" 2>/dev/null || true
  done
  for pid in "${DESKTOP_PIDS[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  done
  DESKTOP_PIDS=()
  [ -n "$DESKTOP_DIR" ] && rm -rf "$DESKTOP_DIR"
  DESKTOP_DIR=""
}
