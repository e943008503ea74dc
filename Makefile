# Drives CMake; the program lands at build/talvani.
BUILD ?= build
JOBS ?= 2

.PHONY: all deps configure build run test bench clean

all: build

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd data && ../$(BUILD)/talvani

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/talvani-bench

clean:
	rm -rf $(BUILD)
