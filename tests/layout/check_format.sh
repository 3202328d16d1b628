#!/usr/bin/env bash
# Fails naming each C++ file of the tree that clang-format would change, so
# formatting drift is caught where it is made rather than in a later sweep.
# Debian 12's clang-format (14) is the one the tree is formatted with; other
# versions disagree on a few constructs.
set -uo pipefail
ROOT="${1:?usage: check_format.sh SOURCE_ROOT}"
cd "$ROOT" || exit 1
FORMAT="$(command -v clang-format-14 || command -v clang-format || true)"
if [ -z "$FORMAT" ]; then
  echo "FAIL: clang-format is not installed (scripts/setup.sh installs it)"
  exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t files < <(find platform engine models hud settings onboarding app tests bench \
    -name '*.cpp' -o -name '*.h' | sort)
fi
# One clang-format run for the whole tree: it names each file it would
# change with "error: code should be clang-formatted".
output="$(printf '%s\0' "${files[@]}" | xargs -0 "$FORMAT" --style=file --dry-run -Werror 2>&1)"
status=$?
mapfile -t drifted < <(printf '%s\n' "$output" \
  | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
# A run that failed without naming a file (a crash, an unreadable style) is
# no pass either.
if [ "$status" -ne 0 ] && [ "${#drifted[@]}" -eq 0 ]; then
  echo "FAIL: clang-format failed: $output" | head -20
  exit 1
fi
for f in "${drifted[@]}"; do
  echo "FAIL: $f: clang-format would change it (run: $(basename "$FORMAT") -i $f)"
done
if [ "${#drifted[@]}" -gt 0 ]; then
  exit 1
fi
echo "formatted: ${#files[@]} files as clang-format leaves them"
