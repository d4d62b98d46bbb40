#!/usr/bin/env bash
# sortf against cp on generated master files (79-byte records), warm cache:
# on all processors and on two (taskset -c 0,1), cp beside it in the same
# round, rounds interleaved, medians of the per-round ratios; on all
# processors also against cp followed by sync of the copy, since sortf
# flushes its output to the disk before the rename; the time per record of
# every size beside cp's; and a UTF-8 master file (every tenth name begins
# with three letters beyond ASCII) beside the same file in ASCII, on all
# processors and on two. Not part of the tests.
#
#   bench/sortf_bench.sh [BUILD_DIR] [ROUNDS]
#
# Goals, 10M records: sortf at most 1.2 x cp on all processors (15) and
# 2.5 x cp on two; 1M records: 1.5 x and 3 x; 30M records: 1.8 x cp on
# two. The time per record of the largest size at most 1.2 x that of the
# smallest, and the other way round, on all processors and on two. CPU
# seconds on all processors at most 1.3 x those on two. Peak memory at
# most 1.45 x the input at every size. The UTF-8 file at most 1.25 x the
# same file in ASCII, on all processors and on two. sortf flushes its
# output and cp alone does not: cp followed by sync of the copy is the
# copy that does the same work.
# SIZES="1000000" and UTF8_SIZES="" run fewer sizes. The 30M
# records (2.4 GB) are generated once, into a cache beside the scratch
# area (BENCH_CACHE), and kept for later runs; a size is skipped, with a
# message, when the disk or the memory is too small for it.
set -euo pipefail

build=${1:-build}
rounds=${2:-7}
sizes=${SIZES-30000000 10000000 1000000}
utf8_sizes=${UTF8_SIZES-10000000 1000000}
cache=${BENCH_CACHE:-${TMPDIR:-/tmp}/velt-bench-cache}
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

kib_free() { df -Pk "$1" | awk 'NR == 2 { print $4 }'; }
kib_available() { awk '$1 == "MemAvailable:" { print $2 }' /proc/meminfo; }

# Whether a size fits: `files` of its size in the scratch area, an
# input for the cache when it is not there yet, and the input, the output
# and sortf's own memory at once in the memory. Says why not.
room_for() {
  local records=$1 files=$2
  local kib=$((records * 79 / 1024)) margin=$((1024 * 1024))
  local scratch_needed=$((files * kib + margin)) cache_needed=0
  if [ "$records" -gt "$made_each_time" ] && [ ! -f "$(cached_input "$records")" ]; then
    mkdir -p "$cache"
    cache_needed=$((kib + margin))
  fi
  if [ "$(kib_free "$work")" -lt "$scratch_needed" ] ||
     { [ "$cache_needed" -gt 0 ] && [ "$(kib_free "$cache")" -lt "$cache_needed" ]; }; then
    echo "== sortf, $records records: skipped, the disk is too small (it needs $(((scratch_needed + cache_needed) / 1048576)) GiB free)"
    return 1
  fi
  if [ "$(kib_available)" -lt $((3 * kib + margin)) ]; then
    echo "== sortf, $records records: skipped, the memory is too small (it needs $(((3 * kib + margin) / 1048576)) GiB available)"
    return 1
  fi
}

# Puts the master file of `records` records (seed 7) at `path`. Sizes past
# 10M take a while to make: they are made once into the cache, named by
# the generator's checksum so that a changed generator makes them anew,
# and linked or copied from there.
made_each_time=10000000
make_input() {
  local records=$1 path=$2
  if [ "$records" -le "$made_each_time" ]; then
    "$tools/sample" "$records" 7 > "$path"
    return
  fi
  local cached; cached=$(cached_input "$records")
  if [ ! -f "$cached" ]; then
    rm -f "$cache/WIRDAT-$records-"*
    echo "  (making $records records once, into $cache)" >&2
    "$tools/sample" "$records" 7 > "$cached.part" && mv "$cached.part" "$cached"
  fi
  ln "$cached" "$path" 2>/dev/null || cp "$cached" "$path"
}

cached_input() { echo "$cache/WIRDAT-$1-$(cksum < "$tools/sample" | cut -d ' ' -f 1)"; }

# Time per record, each size's medians, for the summary at the end.
declare -A per_record=()

bench_size() {
  local records=$1 input="$work/WIRDAT-$1"
  room_for "$records" 5 || return 0
  make_input "$records" "$input"
  local size; size=$(stat -c %s "$input")
  local names=(cp sortf cp_2 sortf_2 cp_sync cp_sync_2)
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
        cp_sync_2) t=$(measure "${two[@]}" sh -c 'cp "$1" "$2" && sync "$2"' sh "$input" "$work/out-cp-sync") ;;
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
      ratio[sync_2]+=$(awk -v a="${round[sortf_2]}" -v b="${round[cp_sync_2]}" 'BEGIN { print a / b }')$'\n'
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
      -v csw2="$(med "${wall[cp_sync_2]}")" -v rs2="$(med "${ratio[sync_2]}")" \
      -v rss="$rss" -v size="$size" 'BEGIN {
    printf "  %2d processors  sortf %8.1f ms   cp %8.1f ms   sortf / cp %5.2f x   sortf CPU %6.3f s\n", cpus, sw * 1000, cw * 1000, r, sc
    printf "   2 processors  sortf %8.1f ms   cp %8.1f ms   sortf / cp %5.2f x   sortf CPU %6.3f s\n", sw2 * 1000, cw2 * 1000, r2, sc2
    printf "  %2d processors  cp and sync of the copy %8.1f ms   sortf / (cp and sync) %5.2f x\n", cpus, csw * 1000, rs
    printf "   2 processors  cp and sync of the copy %8.1f ms   sortf / (cp and sync) %5.2f x\n", csw2 * 1000, rs2
    printf "  CPU on %d processors / CPU on 2   %5.2f\n", cpus, sc / sc2
    printf "  peak memory    %7.1f MiB = %.2f x the input\n", rss / 1024, rss * 1024 / size
  }'
  per_record[$records]="$(med "${wall[sortf]}") $(med "${wall[cp]}") $(med "${wall[cp_sync]}") $(med "${wall[sortf_2]}") $(med "${wall[cp_2]}") $(med "${wall[cp_sync_2]}")"
  if [ -n "${wall[gnu_sort]:-}" ]; then
    # The sample's lines are all longer than the key, so here GNU sort's order is sortf's.
    cmp -s "$work/out-sortf" "$work/out-sort" && echo "  the same bytes as GNU sort" || echo "  DIFFERENT BYTES from GNU sort"
    awk -v g="$(med "${wall[gnu_sort]}")" -v s="$(med "${wall[sortf]}")" \
        'BEGIN { printf "  GNU sort -s -f %8.1f ms   sortf / sort %6.3f\n", g * 1000, s / g }'
  fi
  rm -f "$input" "$work"/out-*
}

# Each size's time per record beside cp's, and the largest against the
# smallest of them.
per_record_summary() {
  [ "${#per_record[@]}" -gt 1 ] || return 0
  echo "== sortf, time per record (the medians above)"
  for records in $(printf '%s\n' "${!per_record[@]}" | sort -n); do
    echo "$records ${per_record[$records]}"
  done | awk -v cpus="$(nproc)" '{
      n = $1; for (i = 2; i <= 7; ++i) {
        t = $i * 1e9 / n; v[NR, i] = t
        if (NR == 1 || t > hi[i]) hi[i] = t
        if (NR == 1 || t < lo[i]) lo[i] = t
      }
      printf "  %9d records  %2d processors: sortf %6.1f ns  cp %6.1f  cp and sync %6.1f    2 processors: sortf %6.1f ns  cp %6.1f  cp and sync %6.1f\n",
             n, cpus, v[NR, 2], v[NR, 3], v[NR, 4], v[NR, 5], v[NR, 6], v[NR, 7]
    } END {
      printf "  largest / smallest   %2d processors: sortf %4.2f x  cp %4.2f x  cp and sync %4.2f x    2 processors: sortf %4.2f x  cp %4.2f x  cp and sync %4.2f x\n",
             cpus, hi[2] / lo[2], hi[3] / lo[3], hi[4] / lo[4], hi[5] / lo[5], hi[6] / lo[6], hi[7] / lo[7]
    }'
}

for records in $sizes; do bench_size "$records"; done
per_record_summary

# Every tenth record's name begins with three letters beyond ASCII in place
# of its first three, so that its columns, counted in characters, stay.
make_utf8() {
  LC_ALL=C awk 'BEGIN { split("M\303\274l \303\221\303\272\303\261 \303\230st \305\201\304\231k \303\207a\304\237 \305\275i\305\276", p, " ") }
    NR % 10 == 0 { $0 = p[(NR / 10) % 6 + 1] substr($0, 4) } { print }' "$1"
}

# The UTF-8 file beside the same file in ASCII, in the same round, on all
# processors and on two; medians of the per-round ratios.
bench_utf8() {
  local records=$1 ascii="$work/WIRDAT-$1" utf8="$work/WIRDAT-$1-utf8"
  room_for "$records" 6 || return 0
  make_input "$records" "$ascii"
  make_utf8 "$ascii" > "$utf8"
  local names=(ascii utf8 ascii_2 utf8_2)
  declare -A wall=() ratio=()
  cat "$ascii" "$utf8" > /dev/null
  for ((r = 0; r <= rounds; r++)); do
    declare -A round=()
    for ((k = 0; k < ${#names[@]}; k++)); do
      local name=${names[$(((r + k) % ${#names[@]}))]} input=$ascii t
      local on=()
      case $name in utf8*) input=$utf8 ;; esac
      case $name in *_2) on=("${two[@]}") ;; esac
      t=$(measure "${on[@]}" "$tools/sortf" "$input" "$work/out-$name" /+1,24)
      round[$name]=${t% *}
      if [ "$r" -gt 0 ]; then wall[$name]+="${t% *}"$'\n'; fi
    done
    if [ "$r" -gt 0 ]; then
      ratio[all]+=$(awk -v a="${round[utf8]}" -v b="${round[ascii]}" 'BEGIN { print a / b }')$'\n'
      ratio[two]+=$(awk -v a="${round[utf8_2]}" -v b="${round[ascii_2]}" 'BEGIN { print a / b }')$'\n'
    fi
  done
  med() { printf '%s' "$1" | median; }
  local rss; rss=$(peak_kib "$tools/sortf" "$utf8" "$work/out-utf8" /+1,24)
  echo "== sortf on UTF-8, $records records, every tenth name beyond ASCII, $(stat -c %s "$utf8") bytes, medians of $rounds rounds"
  # The same lines, only in order, and the same on two processors.
  cmp -s <(LC_ALL=C sort "$utf8") <(LC_ALL=C sort "$work/out-utf8") && echo "  the same lines" || echo "  DIFFERENT LINES"
  cmp -s "$work/out-utf8" "$work/out-utf8_2" && echo "  the same bytes on all processors and on two" ||
    echo "  DIFFERENT BYTES on all processors and on two"
  awk -v a="$(med "${wall[ascii]}")" -v u="$(med "${wall[utf8]}")" -v r="$(med "${ratio[all]}")" \
      -v a2="$(med "${wall[ascii_2]}")" -v u2="$(med "${wall[utf8_2]}")" -v r2="$(med "${ratio[two]}")" \
      -v cpus="$(nproc)" -v rss="$rss" -v size="$(stat -c %s "$utf8")" 'BEGIN {
    printf "  %2d processors  ASCII %8.1f ms   UTF-8 %8.1f ms   UTF-8 / ASCII %5.2f x\n", cpus, a * 1000, u * 1000, r
    printf "   2 processors  ASCII %8.1f ms   UTF-8 %8.1f ms   UTF-8 / ASCII %5.2f x\n", a2 * 1000, u2 * 1000, r2
    printf "  peak memory    %7.1f MiB = %.2f x the input\n", rss / 1024, rss * 1024 / size
  }'
  rm -f "$ascii" "$utf8" "$work"/out-*
}

for records in $utf8_sizes; do bench_utf8 "$records"; done
