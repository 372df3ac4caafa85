# Thin names over the CMake presets. Each target first installs what is missing.
.PHONY: run test sanitize lint tidy deps build build-debug install format e2e bench clean

JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local

deps:
	@scripts/install-deps.sh

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

# The libraries, the program, the headers and the CMake package, from the release build.
install: build
	@cmake --install build/release --prefix $(PREFIX)

run: build
	build/release/bin/casement $(ARGS)

build-debug: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)

test: build-debug
	@ctest --preset debug -j $(JOBS)

sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)

e2e: build-debug
	@scripts/with-display.sh ctest --preset e2e

# Speed figures beside bare Qt baselines, on a private 1600x900 display; not part of CI.
bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target casement_bench
	@scripts/with-display.sh --size 3200x900 build/release/bin/casement_bench

lint: deps
	@scripts/lint.sh

tidy: deps
	@scripts/tidy.sh

format: deps
	@scripts/lint.sh --fix

clean:
	rm -rf build
