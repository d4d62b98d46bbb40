# The README's quick start: `make run` and `make test`.  The configurations
# are the presets of CMakePresets.json, each in a folder of its own:
# build/ (the programs), build/test (the tests), build/fuzz (the fuzzers,
# with clang), build/benchmarks.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 300
CRASH_KILLS ?= 400
MAKEFLAGS += --no-print-directory

.PHONY: all build run test bench fuzz package clean

all: build

build:
	@scripts/ensure-deps.sh run
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build
	@mkdir -p build/demo
	@[ -f build/demo/WIRDAT ] || build/libexec/velt/sample 300 > build/demo/WIRDAT
	cd build/demo && ../bin/velt

# The end-to-end tests run the programs of build/, so those are built first;
# then every test, and each fuzzer for a few seconds.
test: build
	@scripts/ensure-deps.sh test
	@cmake --preset test >/dev/null
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset test -j $(JOBS)
	@cmake --build --preset fuzz -j $(JOBS)
	@ctest --preset test -j $(JOBS)
	@ctest --preset fuzz -j $(JOBS)

# Every benchmark program of bench/*.cpp, then every bench/*_bench.sh on
# the release programs: a new benchmark is a new file there.
bench: build
	@scripts/ensure-deps.sh bench
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	@for b in build/benchmarks/bench/bench_*; do echo "== $$b"; $$b || exit 1; done
	@for s in bench/*_bench.sh; do echo "== $$s"; $$s build || exit 1; done

# Every fuzzer for FUZZ_SECONDS each, then the crash test with CRASH_KILLS
# kills per writer.
fuzz:
	@scripts/ensure-deps.sh test
	@cmake --preset fuzz >/dev/null
	@cmake --preset test >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@cmake --build --preset test -j $(JOBS) --target crash_tests
	@for f in build/fuzz/tests/fuzz/run_*.sh; do echo "== $$f"; sh $$f $(FUZZ_SECONDS) || exit 1; done
	VELT_CRASH_KILLS=$(CRASH_KILLS) build/test/tests/crash_tests

# A Debian package of the programs of build/, their manual pages and the
# README, in build/, checked by lintian: an error or a warning stops it.
package: build
	@scripts/ensure-deps.sh package
	@cmake --build --preset release --target package
	@deb=$$(ls -t build/*.deb | head -1); echo "lintian --pedantic $$deb"; \
	  lintian --pedantic --fail-on error,warning,pedantic $$deb

clean:
	rm -rf build
