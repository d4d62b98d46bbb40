#!/bin/sh
# check_format.sh ROOT: every .h and .cpp of the tree is as
# ROOT/.clang-format has it (a hand-laid table keeps its layout between
# "clang-format off" and "on").
root=${1:?usage: check_format.sh ROOT}
cd "$root" || exit 1
command -v clang-format >/dev/null 2>&1 || { echo "skipped: clang-format is missing" >&2; exit 77; }
generated='^tools/common/text/unicode_data\.h$'
bad=$(find src tools tests bench -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort |
  grep -Ev "$generated" |
  xargs -P "$(nproc)" -n 16 clang-format --dry-run --Werror 2>&1 | grep -E '^[^ ]+:[0-9]+:[0-9]+: error:' |
  cut -d: -f1 | sort -u)
if [ -n "$bad" ]; then
  echo "not formatted as .clang-format has it (clang-format -i FILE):" >&2
  echo "$bad" >&2
  exit 1
fi
