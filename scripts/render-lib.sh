# Shared by the render-*.sh scripts (source it): render_run TOOL NAME [ARGS]
# builds the render tool TOOL and runs it into build/NAME, or into
# build/NAME-<code> with --language CODE (the texts in that interface
# language), or into the folder given. Other options go to the tool.
render_run() {
  local tool="$1" name="$2"
  shift 2
  local root build out
  local args=()
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  build="${ORVINTA_BUILD_DIR:-$root/build}"
  [ -f "$build/build.ninja" ] || bash "$root/scripts/setup.sh"
  cmake --build "$build" --target "$tool" >/dev/null
  out="$build/$name"
  while [ $# -gt 0 ]; do
    case "$1" in
      --language) export ORVINTA_RENDER_LANGUAGE="${2:?a language code}"; out="$build/$name-$2"; shift 2 ;;
      --*) args+=("$1" "${2:?a value for $1}"); shift 2 ;;
      *) out="$1"; shift ;;
    esac
  done
  QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/tests/$tool" "${args[@]}" "$out"
}
