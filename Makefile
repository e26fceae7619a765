# The two set-up commands: `make demo` and `make test`.
.PHONY: demo test build build-asan deps bench fuzz fuzz-smoke format-check clean

JOBS ?= $(shell nproc)

deps:
	./scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

demo: build
	./scripts/demo

test: build-asan format-check
	ctest --preset asan

# Every tracked C++ source as .clang-format lays it out.
format-check: deps
	./scripts/check-format

bench: build
	./scripts/bench

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

fuzz-smoke: fuzz
	./scripts/fuzz-smoke

clean:
	rm -rf build build-asan build-fuzz
