#!/usr/bin/env bash
# `cmake --install` into a temporary DESTDIR gives a runnable app: the
# command on PATH leads to the executable, whisper-cli sits in the resources
# folder beside it, the desktop entry starts the command and names an
# installed icon, and it names and describes the app in every language the
# app speaks. With "run" (on the headless desktop), the installed app
# starts and writes its login item for the installed executable.
# Usage: check_install.sh BUILD_DIR [run]
set -u
BUILD="$1"; MODE="${2:-}"
W="$(mktemp -d -t orvinta-install.XXXXXX)"
APP_PID=""
cleanup() { [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null && wait "$APP_PID" 2>/dev/null; rm -rf "$W"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$W/root" cmake --install "$BUILD" --prefix /usr >"$W/install.log" 2>&1 || { cat "$W/install.log"; fail "cmake --install failed"; }
ROOT="$W/root"
cmd="$ROOT/usr/bin/orvinta"
[ -L "$cmd" ] || fail "no orvinta command in /usr/bin"
exe="$(readlink -f "$cmd")"
case "$exe" in "$ROOT"/usr/*) ;; *) fail "the command leads outside the installation: $exe";; esac
[ -x "$exe" ] || fail "the command leads to no executable: $exe"
[ -x "$(dirname "$exe")/resources/whisper-cli" ] || fail "whisper-cli is not in the resources folder beside the executable"
entry="$ROOT/usr/share/applications/orvinta.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qx 'Type=Application' "$entry" || fail "the desktop entry is not an application"
exec_cmd="$(sed -n 's/^Exec=//p' "$entry" | cut -d' ' -f1)"
[ -e "$ROOT/usr/bin/$exec_cmd" ] || fail "the desktop entry's Exec ($exec_cmd) is not an installed command"
icon="$(sed -n 's/^Icon=//p' "$entry")"
ls "$ROOT"/usr/share/icons/hicolor/*/apps/"$icon".* >/dev/null 2>&1 || fail "the desktop entry's icon ($icon) is not installed"
# Each interface catalog's language, as desktop entries name locales:
# European Portuguese is "pt" (pt_BR is the other), Simplified Chinese zh_CN.
for catalog in "$(dirname "$0")"/../../resources/translations/orvinta_*.ts; do
  lang="$(basename "$catalog" .ts)"; lang="${lang#orvinta_}"
  case "$lang" in en) continue;; pt_PT) lang=pt;; zh_Hans) lang=zh_CN;; esac
  for field in GenericName Comment; do
    grep -q "^$field\[$lang\]=." "$entry" || fail "the desktop entry has no $field[$lang]"
  done
done
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry" || fail "desktop-file-validate"; fi
echo "installed layout: ok"

[ "$MODE" = run ] || exit 0
[ -n "${DISPLAY:-}" ] || { [ -n "${CI:-}" ] && fail "the headless desktop is required under CI"; echo "SKIP: no display"; exit 0; }
export XDG_CONFIG_HOME="$W/config" XDG_DATA_HOME="$W/data" XDG_RUNTIME_DIR="$W/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export ORVINTA_MODEL_URL="http://127.0.0.1:9/none" ORVINTA_ENCODER_URL="http://127.0.0.1:9/none"
unset QT_QPA_PLATFORM ORVINTA_RESOURCES_DIR
"$cmd" >"$W/app.log" 2>&1 &
APP_PID=$!
autostart="$XDG_CONFIG_HOME/autostart/orvinta.desktop"
for _ in $(seq 200); do [ -f "$autostart" ] && break; kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
[ -f "$autostart" ] || { cat "$W/app.log"; fail "the installed app wrote no login item"; }
grep -q "^Exec=.*$exe" "$autostart" || fail "the login item does not start the installed executable: $(grep ^Exec "$autostart")"
echo "installed app: login item starts $exe"
