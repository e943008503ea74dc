# Drives CMake. The programs land in build/; build-san/ holds a second build
# with AddressSanitizer, UndefinedBehaviorSanitizer and the fuzzers.
BUILD ?= build
SAN_BUILD ?= build-san
JOBS ?= 2

.PHONY: all deps build run check test test-main test-san san-build bench package pot clean

all: build

# The packages are checked again only when their list changes, and CMake
# configures only once: after that the build notices its own changes.
deps:
	scripts/install-deps

$(BUILD)/.deps: scripts/install-deps
	scripts/install-deps
	mkdir -p $(BUILD) && touch $@

$(BUILD)/CMakeCache.txt: $(BUILD)/.deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd data && ../$(BUILD)/talvani

# The quick loop: the build and the unit tests.
check: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L unit

# The whole suite, as CI runs it: the main build (with static analysis),
# then the same tests under the sanitizers, plus the fuzzers.
test: test-main test-san

test-main: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Built in unity batches: a few large files compile in half the time of
# many small ones, and the main build still compiles and checks each alone.
$(SAN_BUILD)/CMakeCache.txt: $(BUILD)/.deps
	CC=clang CXX=clang++ cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_UNITY_BUILD=ON \
	  -DTALVANI_SANITIZE=ON -DTALVANI_FUZZ=ON -DTALVANI_BENCH=OFF -DTALVANI_STATIC_CHECKS=OFF

san-build: $(SAN_BUILD)/CMakeCache.txt
	cmake --build $(SAN_BUILD) -j $(JOBS)

test-san: san-build
	cd $(SAN_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS) -LE 'dist|bench|static'

bench: build
	$(BUILD)/bench/talvani-bench

package: build
	cd $(BUILD) && cpack

# po/talvani.pot again from the sources, for the translators.
pot: build
	cmake --build $(BUILD) --target pot

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
