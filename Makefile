# The two commands for a newcomer:
#   make run   install what is missing, build, start Zorvanta on the sample machine
#   make test  install what is missing, build, run every test (plain, sanitizers, fuzzer)

FUZZ_SECONDS ?= 30
# `make fuzz-long`: how long each fuzz target runs.
FUZZ_LONG_SECONDS ?= 600
# The tests run in parallel: each one keeps its files in a folder of its own.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# The package `make package` writes: named by the project's version and this machine's architecture.
VERSION := $(shell grep -m1 -o 'Zorvanta VERSION [0-9.]*' CMakeLists.txt | cut -d' ' -f3)
PACKAGE_FILE = build/zorvanta_$(VERSION)_$(shell dpkg --print-architecture 2>/dev/null || echo amd64).deb

.PHONY: run test deps check-includes release package dev asan fuzz bench bench-cli test-dev \
        test-asan test-fuzz fuzz-long test-package format clean

run: release
	@scripts/run.sh

test: deps check-includes test-dev test-asan test-package test-fuzz
	@echo "All test runs passed."

deps:
	@scripts/install-deps.sh

check-includes:
	@scripts/check-includes.sh

release: deps
	cmake --preset release >/dev/null
	cmake --build --preset release

# The Debian package of the release build, written to build/.
package: release
	cmake --build --preset release --target package

dev:
	cmake --preset dev >/dev/null
	cmake --build --preset dev

asan:
	cmake --preset asan >/dev/null
	cmake --build --preset asan

test-dev: dev
	ctest --preset dev -j $(JOBS)

test-asan: asan
	ctest --preset asan -j $(JOBS)

# The package as a user installs it: its contents, and its programs run from an unpacked copy.
test-package: package
	tests/tools/test_package.sh $(PACKAGE_FILE)

# The libFuzzer targets of every reader (clang, sanitizers, assertions on).
fuzz:
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz

# Each target for FUZZ_SECONDS (30 s in CI), then the table in build/fuzz/report.txt.
test-fuzz: fuzz
	scripts/run-fuzz.sh $(FUZZ_SECONDS)

# The same for FUZZ_LONG_SECONDS (10 minutes) each, one target after the other.
fuzz-long: deps fuzz
	scripts/run-fuzz.sh $(FUZZ_LONG_SECONDS)

bench: deps
	cmake --preset bench >/dev/null
	cmake --build --preset bench
	build/bench/bench/bench_search
	build/bench/bench/bench_logger_csv

# The tool's worst-case search against a plain C loop doing the same evaluations, both as whole
# processes, side by side (farm-bench pairs the runs and prints the ratio).
bench-cli: release
	cc -O2 -o build/release/plain_loop bench/plain_loop.c -lm
	farm-bench -n 30 --warmup 3 --vs build/release/plain_loop -- build/release/zorvanta-cli search \
	  bench/data/WORST.RAT --speeds 93,104,115,126,137,148

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
