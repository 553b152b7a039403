# The two commands of the README, and a few more. Every target installs what
# is missing first (scripts/install-deps does nothing when all is there).
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps build run test bench fuzz demo install clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B build -G Ninja -DZAV_WERROR=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build build -j $(JOBS)

demo: build
	@scripts/build-demo build

run: demo
	@scripts/run-demo build

test: deps
	@scripts/run-tests

bench: deps
	@cmake -S . -B build -G Ninja -DZAV_WERROR=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build build -j $(JOBS)
	@scripts/run-bench build

fuzz: deps
	@FUZZ_SECONDS=$${FUZZ_SECONDS:-300} scripts/run-fuzz

# make install PREFIX=/usr/local (the default): zav, the tools, the man page
# and the guide, under PREFIX (DESTDIR is honoured for packaging).
PREFIX ?= /usr/local
install: build
	@cmake --install build --prefix "$(PREFIX)"

clean:
	rm -rf build build-san build-fuzz
