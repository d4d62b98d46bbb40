# The README's quick start: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: all deps build test run clean

all: build

deps:
	@scripts/ensure-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	@mkdir -p $(BUILD)/demo
	@[ -f $(BUILD)/demo/WIRDAT ] || $(BUILD)/libexec/velt/sample 300 > $(BUILD)/demo/WIRDAT
	cd $(BUILD)/demo && ../bin/velt

clean:
	rm -rf $(BUILD)
