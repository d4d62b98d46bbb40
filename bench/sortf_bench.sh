#!/usr/bin/env bash
# The speed and memory of sortf against cp and GNU sort on generated master
# files, warm cache, interleaved runs, medians. Not part of the tests.
#
#   bench/sortf_bench.sh [BUILD_DIR] [ROUNDS]
#
# Set CPUS=0,1 to run everything on those processors only (taskset).
set -euo pipefail

build=${1:-build}
rounds=${2:-11}
tools="$build/libexec/velt"
for tool in sortf sample; do
  [ -x "$tools/$tool" ] || { echo "no $tools/$tool: build first" >&2; exit 1; }
done
pin=()
if [ -n "${CPUS:-}" ]; then pin=(taskset -c "$CPUS"); fi

work=$(mktemp -d "${TMPDIR:-/tmp}/sortf-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Copies, so that a rebuild during the runs changes nothing.
cp "$tools/sortf" "$tools/sample" "$work/"
tools=$work

# Seconds one command takes, from bash's own clock (no process for timing).
# The dirty pages of the command before are written out first: else the one
# that follows cp or sortf pays for their writeback.
elapsed() {
  sync
  local start=$EPOCHREALTIME
  "${pin[@]}" "$@" >/dev/null
  local end=$EPOCHREALTIME
  echo "$start $end" | awk '{ printf "%.6f\n", $2 - $1 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

peak_kib() { /usr/bin/time -f %M "${pin[@]}" "$@" 2>&1 >/dev/null | tail -n 1; }

bench_size() {
  local records=$1 input="$work/WIRDAT-$1"
  "$tools/sample" "$records" 7 > "$input"
  local size; size=$(stat -c %s "$input")
  declare -A runs=()
  local names=(cp sortf sortf_exact gnu_sort)
  for name in "${names[@]}"; do runs[$name]=""; done
  cat "$input" > /dev/null  # warm the cache
  for ((r = 0; r <= rounds; r++)); do
    # Each round starts with another command, so that none always follows the same one.
    for ((k = 0; k < ${#names[@]}; k++)); do
      local name=${names[$(((r + k) % ${#names[@]}))]} t
      case $name in
        cp) t=$(elapsed cp "$input" "$work/out-cp") ;;
        sortf) t=$(elapsed "$tools/sortf" "$input" "$work/out-sortf" /+1,24) ;;
        sortf_exact) t=$(elapsed "$tools/sortf" "$input" "$work/out-exact" /+1,24 /C) ;;
        gnu_sort) t=$(LC_ALL=C elapsed sort -s -f -k1.1,1.24 -o "$work/out-sort" "$input") ;;
      esac
      if [ "$r" -gt 0 ]; then runs[$name]+="$t"$'\n'; fi  # the first round only warms up
    done
  done
  declare -A med=()
  for name in "${names[@]}"; do med[$name]=$(printf '%s' "${runs[$name]}" | median); done
  local rss; rss=$(peak_kib "$tools/sortf" "$input" "$work/out-sortf" /+1,24)
  echo "== $records records, $size bytes, $rounds rounds, processors: ${CPUS:-all ($(nproc))}"
  # The sample's lines are all longer than the key, so here GNU sort's order is sortf's.
  cmp -s "$work/out-sortf" "$work/out-sort" && echo "  same bytes as GNU sort" || echo "  DIFFERS from GNU sort"
  for name in "${names[@]}"; do printf '  %-12s %8.1f ms\n' "$name" "$(awk -v t="${med[$name]}" 'BEGIN { print t * 1000 }')"; done
  awk -v c="${med[cp]}" -v s="${med[sortf]}" -v e="${med[sortf_exact]}" -v g="${med[gnu_sort]}" \
      -v rss="$rss" -v size="$size" 'BEGIN {
    printf "  sortf / cp        %6.2f x\n", s / c
    printf "  sortf / sort      %6.3f (1/%.1f)\n", s / g, g / s
    printf "  case-blind cost   %+6.1f %%\n", (s / e - 1) * 100
    printf "  peak RSS          %6.1f MiB = %.2f x input\n", rss / 1024, rss * 1024 / size
  }'
}

bench_size 1000000
bench_size 100000
