#!/usr/bin/env bash
# sortf against cp on generated master files (79-byte records), warm cache:
# on all processors and on two (taskset -c 0,1), cp beside it in the same
# round, rounds interleaved, medians of the per-round ratios; on all
# processors also against cp followed by sync of the copy, since sortf
# flushes its output to the disk before the rename; and a UTF-8 master file
# (every tenth name begins with three letters beyond ASCII) beside the same
# file in ASCII. Not part of the tests.
#
#   bench/sortf_bench.sh [BUILD_DIR] [ROUNDS]
#
# Goals, 10M records: sortf at most 1.2 x cp on all processors (15) and
# 2.5 x cp on two; 1M records: 1.5 x and 3 x. CPU seconds on all processors
# at most 1.3 x those on two. Peak memory at most 1.5 x the input. The
# UTF-8 file of 1M records at most 2 x the same file in ASCII. sortf
# flushes its output and cp alone does not: cp followed by sync of the copy
# is the copy that does the same work.
# SIZES="1000000" runs fewer sizes.
set -euo pipefail

build=${1:-build}
rounds=${2:-7}
sizes=${SIZES:-10000000 1000000}
tools="$build/libexec/velt"
for tool in sortf sample; do
  [ -x "$tools/$tool" ] || { echo "no $tools/$tool: build first" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "sortf_bench.sh needs /usr/bin/time (package time) for peak memory" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/sortf-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Copies, so that a rebuild during the runs changes nothing.
cp "$tools/sortf" "$tools/sample" "$work/"
tools=$work
two=(taskset -c 0,1)

# Runs a command; prints its wall seconds (bash's own clock) and its CPU
# seconds (user + system, to the millisecond: a sort of 1M records takes
# a fifth of a second, so hundredths would move a ratio by several per
# cent). The dirty pages of the command before are written out first:
# else the one that follows cp or sortf pays for them.
measure() {
  sync
  local start=$EPOCHREALTIME TIMEFORMAT="%3U %3S"
  { time "$@" >/dev/null 2>"$work/err"; } 2>"$work/cpu"
  local end=$EPOCHREALTIME
  cat "$work/err" >&2
  awk -v s="$start" -v e="$end" '{ printf "%.6f %.3f\n", e - s, $1 + $2 }' "$work/cpu"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

peak_kib() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }

bench_size() {
  local records=$1 input="$work/WIRDAT-$1"
  "$tools/sample" "$records" 7 > "$input"
  local size; size=$(stat -c %s "$input")
  local names=(cp sortf cp_2 sortf_2 cp_sync)
  if [ "$records" -le 1000000 ]; then names+=(gnu_sort); fi
  declare -A wall=() cpu=() ratio=()
  cat "$input" > /dev/null  # warm the cache
  for ((r = 0; r <= rounds; r++)); do
    declare -A round=()
    # Each round starts with another command, so that none always follows the same one.
    for ((k = 0; k < ${#names[@]}; k++)); do
      local name=${names[$(((r + k) % ${#names[@]}))]} t
      case $name in
        cp) t=$(measure cp "$input" "$work/out-cp") ;;
        sortf) t=$(measure "$tools/sortf" "$input" "$work/out-sortf" /+1,24) ;;
        cp_2) t=$(measure "${two[@]}" cp "$input" "$work/out-cp") ;;
        sortf_2) t=$(measure "${two[@]}" "$tools/sortf" "$input" "$work/out-sortf-2" /+1,24) ;;
        cp_sync) t=$(measure sh -c 'cp "$1" "$2" && sync "$2"' sh "$input" "$work/out-cp-sync") ;;
        gnu_sort) t=$(LC_ALL=C measure sort -s -f -k1.1,1.24 -o "$work/out-sort" "$input") ;;
      esac
      round[$name]=${t% *}
      if [ "$r" -gt 0 ]; then  # the first round only warms up
        wall[$name]+="${t% *}"$'\n'
        cpu[$name]+="${t#* }"$'\n'
      fi
    done
    if [ "$r" -gt 0 ]; then
      ratio[all]+=$(awk -v a="${round[sortf]}" -v b="${round[cp]}" 'BEGIN { print a / b }')$'\n'
      ratio[two]+=$(awk -v a="${round[sortf_2]}" -v b="${round[cp_2]}" 'BEGIN { print a / b }')$'\n'
      ratio[sync]+=$(awk -v a="${round[sortf]}" -v b="${round[cp_sync]}" 'BEGIN { print a / b }')$'\n'
    fi
  done
  med() { printf '%s' "$1" | median; }
  local rss; rss=$(peak_kib "$tools/sortf" "$input" "$work/out-sortf" /+1,24)
  echo "== sortf, $records records, $size bytes, medians of $rounds rounds"
  cmp -s "$work/out-sortf" "$work/out-sortf-2" && echo "  the same bytes on all processors and on two" ||
    echo "  DIFFERENT BYTES on all processors and on two"
  awk -v sw="$(med "${wall[sortf]}")" -v cw="$(med "${wall[cp]}")" -v r="$(med "${ratio[all]}")" \
      -v sc="$(med "${cpu[sortf]}")" -v sw2="$(med "${wall[sortf_2]}")" -v cw2="$(med "${wall[cp_2]}")" \
      -v r2="$(med "${ratio[two]}")" -v sc2="$(med "${cpu[sortf_2]}")" -v cpus="$(nproc)" \
      -v csw="$(med "${wall[cp_sync]}")" -v rs="$(med "${ratio[sync]}")" \
      -v rss="$rss" -v size="$size" 'BEGIN {
    printf "  %2d processors  sortf %8.1f ms   cp %8.1f ms   sortf / cp %5.2f x   sortf CPU %6.3f s\n", cpus, sw * 1000, cw * 1000, r, sc
    printf "   2 processors  sortf %8.1f ms   cp %8.1f ms   sortf / cp %5.2f x   sortf CPU %6.3f s\n", sw2 * 1000, cw2 * 1000, r2, sc2
    printf "  %2d processors  cp and sync of the copy %8.1f ms   sortf / (cp and sync) %5.2f x\n", cpus, csw * 1000, rs
    printf "  CPU on %d processors / CPU on 2   %5.2f\n", cpus, sc / sc2
    printf "  peak memory    %7.1f MiB = %.2f x the input\n", rss / 1024, rss * 1024 / size
  }'
  if [ -n "${wall[gnu_sort]:-}" ]; then
    # The sample's lines are all longer than the key, so here GNU sort's order is sortf's.
    cmp -s "$work/out-sortf" "$work/out-sort" && echo "  the same bytes as GNU sort" || echo "  DIFFERENT BYTES from GNU sort"
    awk -v g="$(med "${wall[gnu_sort]}")" -v s="$(med "${wall[sortf]}")" \
        'BEGIN { printf "  GNU sort -s -f %8.1f ms   sortf / sort %6.3f\n", g * 1000, s / g }'
  fi
  rm -f "$input" "$work"/out-*
}

for records in $sizes; do bench_size "$records"; done

# Every tenth record's name begins with three letters beyond ASCII in place
# of its first three, so that its columns, counted in characters, stay.
make_utf8() {
  LC_ALL=C awk 'BEGIN { split("M\303\274l \303\221\303\272\303\261 \303\230st \305\201\304\231k \303\207a\304\237 \305\275i\305\276", p, " ") }
    NR % 10 == 0 { $0 = p[(NR / 10) % 6 + 1] substr($0, 4) } { print }' "$1"
}

# The UTF-8 file beside the same file in ASCII, in the same round, on all
# processors; medians of the per-round ratios.
bench_utf8() {
  local records=$1 ascii="$work/WIRDAT-$1" utf8="$work/WIRDAT-$1-utf8"
  "$tools/sample" "$records" 7 > "$ascii"
  make_utf8 "$ascii" > "$utf8"
  declare -A wall=()
  local ratio=""
  cat "$ascii" "$utf8" > /dev/null
  for ((r = 0; r <= rounds; r++)); do
    declare -A round=()
    for name in $( ((r % 2)) && echo "utf8 ascii" || echo "ascii utf8"); do
      local input=$ascii t
      [ "$name" = utf8 ] && input=$utf8
      t=$(measure "$tools/sortf" "$input" "$work/out-$name" /+1,24)
      round[$name]=${t% *}
      if [ "$r" -gt 0 ]; then wall[$name]+="${t% *}"$'\n'; fi
    done
    if [ "$r" -gt 0 ]; then ratio+=$(awk -v a="${round[utf8]}" -v b="${round[ascii]}" 'BEGIN { print a / b }')$'\n'; fi
  done
  med() { printf '%s' "$1" | median; }
  local rss; rss=$(peak_kib "$tools/sortf" "$utf8" "$work/out-utf8" /+1,24)
  echo "== sortf on UTF-8, $records records, every tenth name beyond ASCII, $(stat -c %s "$utf8") bytes, medians of $rounds rounds"
  # The same lines, only in order.
  cmp -s <(LC_ALL=C sort "$utf8") <(LC_ALL=C sort "$work/out-utf8") && echo "  the same lines" || echo "  DIFFERENT LINES"
  awk -v a="$(med "${wall[ascii]}")" -v u="$(med "${wall[utf8]}")" -v r="$(med "$ratio")" -v rss="$rss" \
      -v size="$(stat -c %s "$utf8")" 'BEGIN {
    printf "  ASCII %8.1f ms   UTF-8 %8.1f ms   UTF-8 / ASCII %5.2f x\n", a * 1000, u * 1000, r
    printf "  peak memory    %7.1f MiB = %.2f x the input\n", rss / 1024, rss * 1024 / size
  }'
  rm -f "$ascii" "$utf8" "$work"/out-*
}

bench_utf8 1000000
