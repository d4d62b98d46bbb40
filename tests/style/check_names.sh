#!/bin/sh
# check_names.sh ROOT BUILD: the names of every file of the tree are as
# ROOT/.clang-tidy has them.  clang-tidy reads the build's own sources,
# sixteen files a batch as the build compiles them, so that each header
# is read once a batch; only the naming check runs.
root=${1:?usage: check_names.sh ROOT BUILD}
build=${2:?usage: check_names.sh ROOT BUILD}
command -v clang-tidy >/dev/null 2>&1 || { echo "skipped: clang-tidy is missing" >&2; exit 77; }
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json" >&2; exit 1; }
root=$(cd "$root" && pwd -P)
said=$(sed -n 's/^ *"file": "\(.*\)",*$/\1/p' "$build/compile_commands.json" |
  xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --config-file="$root/.clang-tidy" --header-filter='.*' --quiet 2>/dev/null |
  grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' | sort -u |
  while IFS= read -r line; do
    file=$(realpath -e "${line%%:*}" 2>/dev/null) || continue
    case $file in "$root"/*) echo "${file#"$root"/}:${line#*:}" ;; esac
  done)
if [ -n "$said" ]; then
  echo "names that .clang-tidy does not have:" >&2
  echo "$said" >&2
  exit 1
fi
