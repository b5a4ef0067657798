# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands: `make run` and `make test`. Each installs what is missing first.
.PHONY: all deps build run test test-asan bench idle-cpu soak screenshots format clean

all: build

deps:
	@./scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	./build/src/qt/kvarnely

test: build
	ctest --preset default
	$(MAKE) --no-print-directory test-asan

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

bench: build
	./build/bench/kvarnely_bench

# CPU time of the real program idling on each window with its banner running (about 2 minutes).
idle-cpu: build
	./bench/idle_cpu.sh build/src/qt/kvarnely

# Memory over GAMES whole games (10000 unless set), offscreen and through the real program.
soak: build
	./bench/soak.sh build/bench/kvarnely_soak build/src/qt/kvarnely

screenshots: build
	./scripts/screenshots.sh build/src/qt/kvarnely docs

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-asan
