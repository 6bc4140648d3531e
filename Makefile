# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# A thin front over CMake: installs what is missing, configures once, builds.
BUILD        ?= build
ASAN_BUILD   ?= build-asan
FUZZ_BUILD   ?= build-fuzz
BENCH_BUILD  ?= build-bench
QT6_BUILD    ?= build-qt6
QT6_BENCH_BUILD ?= build-bench-qt6
DEB_BUILD    ?= build-deb
JOBS         ?= $(shell nproc)
FUZZ_SECONDS ?= 20
FUZZ_WORKERS ?= 1
CTEST         = ctest --output-on-failure -j $(JOBS)

.PHONY: all deps deps-test deps-bench deps-deb build run test test-plain test-asan test-fuzz test-qt6 fuzz \
  bench deb screenshots screenshots-qt6 motif-geometry translations install clean

all: build

# What each target installs: building and running need the Qt 5 packages
# alone; the test, benchmark and packaging tools come with make test, make
# bench and make deb.
deps:
	@scripts/install-deps run

deps-test:
	@scripts/install-deps test

deps-bench:
	@scripts/install-deps bench

deps-deb:
	@scripts/install-deps deb

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON

$(FUZZ_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DKORVANE_FUZZ=ON -DKORVANE_TESTS=OFF

# Qt 6 comes with the test tools.
$(QT6_BUILD)/CMakeCache.txt: | deps-test
	cmake -S . -B $(QT6_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_QT=6

# The program alone; the tests are built by make test.
build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target KorvaneCalc

run: build
	$(BUILD)/KorvaneCalc

# Every test: the plain build, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, a bounded run of each fuzz target, and the
# plain suite on Qt 6.
test: test-plain test-asan test-fuzz test-qt6

# Each test build is configured again once the test tools are in, so that a
# folder first configured by make run finds them, and with the tests on (the
# README's Qt 6 command turns them off). The plain suite installs and
# removes the package that make deb built.
test-plain: deps-test build deb
	cmake -S . -B $(BUILD) -DKORVANE_TESTS=ON -DKORVANE_DEB_DIR=$(abspath $(DEB_BUILD)) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && $(CTEST)

test-asan: deps-test $(ASAN_BUILD)/CMakeCache.txt
	cmake -S . -B $(ASAN_BUILD) -DKORVANE_TESTS=ON >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(CTEST)

test-fuzz: deps-test $(FUZZ_BUILD)/CMakeCache.txt
	cmake -S . -B $(FUZZ_BUILD) -DKORVANE_FUZZ_SECONDS=$(FUZZ_SECONDS) -DKORVANE_FUZZ_WORKERS=$(FUZZ_WORKERS) >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	cd $(FUZZ_BUILD) && $(CTEST)
	@grep -h -- ' inputs in ' $(FUZZ_BUILD)/Testing/Temporary/LastTest.log || true

# The plain suite on Qt 6; it compares its screenshots with the Qt 5 build's.
test-qt6: deps-test build $(QT6_BUILD)/CMakeCache.txt
	cmake -S . -B $(QT6_BUILD) -DKORVANE_TESTS=ON -DKORVANE_COMPARE_WITH=$(abspath $(BUILD))/KorvaneCalc >/dev/null
	cmake --build $(QT6_BUILD) -j $(JOBS)
	cd $(QT6_BUILD) && $(CTEST)

# Longer fuzzing, the window on 4 processes: make fuzz FUZZ_SECONDS=3600
# (docs/performance.md tells how many window inputs that runs).
fuzz: FUZZ_SECONDS = 600
fuzz: FUZZ_WORKERS = 4
fuzz: test-fuzz

bench: deps-bench
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DKORVANE_BENCH=ON -DKORVANE_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	cmake -S . -B $(QT6_BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DKORVANE_BENCH=ON -DKORVANE_TESTS=OFF -DKORVANE_QT=6
	cmake --build $(QT6_BENCH_BUILD) -j $(JOBS)
	JOBS=$(JOBS) bench/run $(BENCH_BUILD) $(QT6_BENCH_BUILD)

screenshots: deps-test build
	scripts/screenshots docs $(BUILD)/KorvaneCalc

# The pictures of docs/qt6.md: Qt 5 with the Motif plug-in beside Qt 6 with
# the program's own style, and what differs.
screenshots-qt6: deps-test build $(QT6_BUILD)/CMakeCache.txt
	cmake --build $(QT6_BUILD) -j $(JOBS) --target KorvaneCalc
	scripts/compare-looks docs/qt6 $(BUILD)/KorvaneCalc $(QT6_BUILD)/KorvaneCalc

# After a change to the window: records the widget geometry that Qt 5's
# Motif plug-in gives it, which tst_motiflook holds the Qt 6 style to.
motif-geometry: deps-test build
	cmake -S . -B $(BUILD) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	grep '^#' tests/motif-geometry.txt >$(BUILD)/motif-geometry.txt
	cd $(BUILD)/tests && KORVANE_RECORD_GEOMETRY=$(abspath $(BUILD))/motif-geometry.txt ./tst_motiflook geometry
	mv $(BUILD)/motif-geometry.txt tests/motif-geometry.txt

# Brings every translations/*.ts up to date with the sources' texts (lupdate);
# make translations NEW=pt_BR starts translations/korvanecalc_pt_BR.ts.
translations: build
	KORVANE_NEW_LANGUAGE=$(NEW) cmake --build $(BUILD) --target update-translations

install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

# The Debian package, built from a copy of the tree in $(DEB_BUILD) and
# checked by lintian: apt-get install ./$(DEB_BUILD)/korvanecalc_*.deb
# installs it. Built again once a file of the tree has changed.
DEB_SOURCES = $(wildcard $(shell git ls-files --cached --others --exclude-standard 2>/dev/null))

deb: $(DEB_BUILD)/built

$(DEB_BUILD)/built: $(DEB_SOURCES) | deps-deb
	scripts/build-deb $(DEB_BUILD) $(JOBS)
	touch $@

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(QT6_BUILD) $(QT6_BENCH_BUILD) $(DEB_BUILD)
