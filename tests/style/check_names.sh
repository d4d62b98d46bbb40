#!/bin/sh
# check_names.sh ROOT BUILD: the names of every file of the checked folders
# are as ROOT/.clang-tidy has them.  clang-tidy reads the build's own
# sources, sixteen files a batch as the build compiles them, so that each
# header is read once a batch; only the naming check runs.  A folder
# still to be renamed is left out, named here, until the work in it has
# landed.
root=${1:?usage: check_names.sh ROOT BUILD}
build=${2:?usage: check_names.sh ROOT BUILD}
command -v clang-tidy >/dev/null 2>&1 || { echo "skipped: clang-tidy is missing" >&2; exit 77; }
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json" >&2; exit 1; }
still_to_rename='^(src/terminal|tools/ed|tools/list|tests/tools/ed|tests/tools/list)/'
root=$(cd "$root" && pwd -P)
# A source of the build, or a batch of them, whose files are all in
# folders still to be renamed is not read.
checked() {
  while IFS= read -r source; do
    case $source in
      */Unity/*) files=$(sed -n 's/^#include "\(.*\)"$/\1/p' "$source") ;;
      *) files=$source ;;
    esac
    for file in $files; do
      file=$(realpath -e "$file" 2>/dev/null) || continue
      if ! echo "${file#"$root"/}" | grep -Eq "$still_to_rename"; then
        echo "$source"
        break
      fi
    done
  done
}
said=$(sed -n 's/^ *"file": "\(.*\)",*$/\1/p' "$build/compile_commands.json" | checked |
  xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --config-file="$root/.clang-tidy" --header-filter='.*' --quiet 2>/dev/null |
  grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' | sort -u |
  while IFS= read -r line; do
    file=$(realpath -e "${line%%:*}" 2>/dev/null) || continue
    case $file in "$root"/*) ;; *) continue ;; esac
    relative=${file#"$root"/}
    echo "$relative" | grep -Eq "$still_to_rename" || echo "$relative:${line#*:}"
  done)
if [ -n "$said" ]; then
  echo "names that .clang-tidy does not have:" >&2
  echo "$said" >&2
  exit 1
fi
