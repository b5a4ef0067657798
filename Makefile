# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands: `make run` and `make test`. Each installs what is missing first:
# `make run` only what building and playing need, `make test` the test tools as well. Beside
# them, `make check` is the quick loop.
.PHONY: all deps deps-check deps-test build build-tests check run test test-asan bench idle-cpu \
	click-latency soak \
	screenshots deb format clean deps-windows deps-wine windows windows-setup test-windows \
	bench-windows deps-web web serve-web

all: build

deps:
	@./scripts/install-deps.sh play

deps-check:
	@./scripts/install-deps.sh play check

deps-test:
	@./scripts/install-deps.sh play deb test

# A first build for playing leaves the tests out, so it needs no test library; once the tests
# are configured in, it keeps them.
build: deps
	cmake --preset default $(if $(wildcard build/CMakeCache.txt),,-DKVARNELY_TESTS=OFF)
	cmake --build --preset default

build-tests: deps-test
	cmake --preset default -DKVARNELY_TESTS=ON
	cmake --build --preset default

run: build
	./build/src/qt/kvarnely

# The quick loop: builds and runs the core's tests, the Qt front end's under the offscreen
# platform and the tools' (no display, screen reader, package build, Wine or browser; what
# make run installs and the test libraries).
check: deps-check
	cmake --preset default -DKVARNELY_TESTS=ON
	cmake --build --preset default
	ctest --preset check

# The real-window, screen-reader and browser tests run as many at a time as the machine has cores:
# more at once would only slow each of them down.
TEST_JOBS ?= $(shell nproc)

# The release builds that the reproducibility test makes twice need the Windows and web tools too.
test: build-tests web deps-wine
	@./scripts/install-deps.sh web-test
	ctest --preset default -j $(TEST_JOBS)
	$(MAKE) --no-print-directory test-asan
	$(MAKE) --no-print-directory test-windows

test-asan: deps-test
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan -j $(TEST_JOBS)

bench: build-tests
	./build/bench/kvarnely_bench

# CPU time of the real program idling on each window with its banner running (about 2 minutes).
idle-cpu: deps-test build
	./bench/idle_cpu.sh build/src/qt/kvarnely

# Click to repaint of the real program under Xvfb against a minimal Qt window, as the X server
# sees it (SAMPLES clicks of each kind, 30 unless set; about 2 minutes).
click-latency: deps-test
	cmake --preset default -DKVARNELY_TESTS=ON
	cmake --build --preset default --target kvarnely click_baseline x_latency
	./bench/click_latency.sh build/src/qt/kvarnely build/bench/click_baseline build/bench/x_latency

# Memory over GAMES whole games (10000 unless set), offscreen and through the real program.
soak: build-tests
	./bench/soak.sh build/bench/kvarnely_soak build/src/qt/kvarnely

screenshots: deps-test build
	./scripts/screenshots.sh build/src/qt/kvarnely docs

# The Debian package, built from debian/ by dpkg-buildpackage in build-deb/ (the core's tests run
# during the build); prints its path.
deb:
	@./scripts/install-deps.sh play deb
	@./scripts/build-deb.sh

# The downloads of a release, built from HEAD, in dist/ with their SHA256SUMS: the source tarball,
# the Debian package, the Windows zip (scripts/dist.sh, where the Windows installer and the web
# site are to be added, each as one function).
.PHONY: dist
dist:
	@./scripts/install-deps.sh play deb windows
	@./scripts/dist.sh

deps-windows:
	@./scripts/install-deps.sh windows

deps-wine:
	@./scripts/install-deps.sh wine

# The Windows program, kvarnely.exe: a 32-bit executable cross-built with MinGW-w64.
windows: deps-windows
	cmake --preset windows
	cmake --build --preset windows --target kvarnely
	@realpath build-windows/src/win32/kvarnely.exe

# The Windows installer, kvarnely-VERSION-setup.exe (NSIS): per user, with a Start-menu shortcut,
# an entry in "Apps" and an uninstaller; prints its path.
windows-setup: deps-windows
	cmake --preset windows
	cmake --build --preset windows --target kvarnely_setup
	@realpath build-windows/kvarnely-*-setup.exe

# The core's tests and the Windows program's window tests under Wine; the test that plays the
# same games through both programs needs the Linux one too.
test-windows: deps-wine build web
	cmake --preset windows
	cmake --build --preset windows
	ctest --preset windows -j $(TEST_JOBS)

# Start-up time of the Windows program under Wine against a minimal window, its memory, its size.
bench-windows: deps-wine
	cmake --preset windows
	cmake --build --preset windows --target kvarnely windows_baseline
	./bench/windows_startup.sh build-windows

deps-web:
	@./scripts/install-deps.sh web

# The game in a web browser: a folder of static files, build-web/, whose index.html plays served
# or opened from disk; prints the folder's path. (CMake builds in build-emscripten/.)
web: deps-web
	cmake --preset web
	cmake --build --preset web
	@realpath build-web

# Serves build-web/ on this machine only (PORT=8000 unless set); Ctrl+C stops it.
PORT ?= 8000
serve-web: web
	@echo "The game is at http://127.0.0.1:$(PORT)/"
	python3 -m http.server --bind 127.0.0.1 --directory build-web $(PORT)

# The web program in headless Chromium against a bare page: navigation to the menu painted, the
# bytes of a first visit, click to the reply's frame, the heap over 1,000 games (about 3 minutes).
.PHONY: bench-web
bench-web: web
	@./scripts/install-deps.sh web-test
	bash -c '. tests/web/web_session.sh && web_tools && node bench/web_bench.js build-web'

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-asan build-deb build-windows build-emscripten build-web build-dist dist
