#!/usr/bin/env bash
# Checks what a make target needs, by trying the tools and headers
# themselves, and installs what is missing with apt-get when run as root on
# Debian or Ubuntu.  Otherwise it names the packages and stops.
#
#   scripts/ensure-deps.sh run|test|bench|package
#
#   run      a C++20 compiler, CMake 3.21 or later, make, gzip for the
#            manual pages
#   package  also dpkg-deb, dpkg-shlibdeps and file, which CPack's Debian
#            packages need, and lintian, which checks the package
#   test     also GoogleTest, tmux, clang with libFuzzer, a UTF-8 locale,
#            groff for the manual pages, strace to watch sortf's flushes,
#            readelf to read the binaries' hardening, clang-format and
#            clang-tidy for the layout and the names, and what package needs
#   bench    also Google Benchmark
set -u
target=${1:-run}
case "$target" in
  run | test | bench | package) ;;
  *) echo "ensure-deps.sh: unknown target '$target' (run, test, bench or package)" >&2; exit 2 ;;
esac

cxx=${CXX:-c++}
command -v "$cxx" >/dev/null 2>&1 || cxx=g++
probe=$(mktemp -d "${TMPDIR:-/tmp}/velt-deps.XXXXXX") || exit 1
trap 'rm -rf "$probe"' EXIT

missing=()  # Debian packages that would supply what is missing
problems=() # what is missing, in words
lack() { problems+=("$1"); shift; missing+=("$@"); }

# compiles SOURCE-TEXT with COMPILER and FLAGS...; true when it links.
builds() {
  local compiler=$1 text=$2
  shift 2
  printf '%s\n' "$text" > "$probe/t.cpp"
  "$compiler" -std=c++20 "$probe/t.cpp" -o "$probe/t" "$@" >/dev/null 2>&1
}

check_run() {
  if ! command -v "$cxx" >/dev/null 2>&1; then
    lack "a C++ compiler" g++
  elif ! builds "$cxx" '#include <concepts>
#include <span>
#if __cplusplus < 202002L
#error not C++20
#endif
int main() {}'; then
    if [ -x /usr/bin/g++ ] && [ "$cxx" != g++ ]; then
      lack "a C++20 compiler ($cxx cannot build C++20; try CXX=g++)"
    else
      lack "a C++20 compiler ($cxx cannot build C++20: g++ 10 or later is needed)" g++
    fi
  fi
  command -v make >/dev/null 2>&1 || lack "make" make
  command -v gzip >/dev/null 2>&1 || lack "gzip" gzip
  if ! command -v cmake >/dev/null 2>&1; then
    lack "CMake" cmake
  else
    local version
    version=$(cmake --version | sed -n '1s/[^0-9]*\([0-9][0-9]*\.[0-9][0-9]*\).*/\1/p')
    local major=${version%%.*} minor=${version#*.}
    if [ -z "$version" ] || [ "$major" -lt 3 ] || { [ "$major" -eq 3 ] && [ "$minor" -lt 21 ]; }; then
      lack "CMake 3.21 or later (found ${version:-none})" cmake
    fi
  fi
}

check_test() {
  builds "$cxx" '#include <gtest/gtest.h>
TEST(A, B) {}' -lgtest -lgtest_main -pthread || lack "GoogleTest" libgtest-dev
  command -v tmux >/dev/null 2>&1 || lack "tmux" tmux
  if ! command -v clang++ >/dev/null 2>&1; then
    lack "clang" clang libclang-rt-dev
  elif ! builds clang++ '#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }' \
      -fsanitize=fuzzer,address,undefined; then
    lack "libFuzzer for clang" libclang-rt-dev
  fi
  locale -a 2>/dev/null | grep -qiE 'utf-?8' || lack "a UTF-8 locale" locales
  command -v groff >/dev/null 2>&1 || lack "groff" groff-base
  command -v strace >/dev/null 2>&1 || lack "strace" strace
  command -v readelf >/dev/null 2>&1 || lack "readelf" binutils
  command -v clang-format >/dev/null 2>&1 || lack "clang-format" clang-format
  command -v clang-tidy >/dev/null 2>&1 || lack "clang-tidy" clang-tidy
  check_package
  check_bench  # the tests' build compiles the benchmarks, so that none goes stale unseen
}

check_package() {
  command -v dpkg-deb >/dev/null 2>&1 || lack "dpkg-deb" dpkg
  command -v dpkg-shlibdeps >/dev/null 2>&1 || lack "dpkg-shlibdeps" dpkg-dev
  command -v file >/dev/null 2>&1 || lack "file" file
  command -v lintian >/dev/null 2>&1 || lack "lintian" lintian
}

check_bench() {
  builds "$cxx" '#include <benchmark/benchmark.h>
static void B(benchmark::State& s) { for (auto _ : s) {} }
BENCHMARK(B);
BENCHMARK_MAIN();' -lbenchmark -pthread || lack "Google Benchmark" libbenchmark-dev
}

check_run
[ "$target" = run ] || "check_$target"
[ ${#problems[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1 && [ ${#missing[@]} -gt 0 ]; then
  mapfile -t packages < <(printf '%s\n' "${missing[@]}" | sort -u)
  echo "Installing for make $target: ${packages[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq "${packages[@]}" >/dev/null || {
    echo "ensure-deps.sh: apt-get could not install ${packages[*]}" >&2
    exit 1
  }
  exit 0
fi

{
  echo "make $target needs what this machine lacks: $(IFS=,; echo "${problems[*]}" | sed 's/,/, /g')."
  if [ ${#missing[@]} -gt 0 ]; then
    mapfile -t packages < <(printf '%s\n' "${missing[@]}" | sort -u)
    echo "On Debian or Ubuntu: sudo apt-get install ${packages[*]}"
  fi
} >&2
exit 1
