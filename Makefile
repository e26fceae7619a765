# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands: `make demo` and `make test`.
.PHONY: demo test build build-asan deps bench fuzz fuzz-smoke format-check tidy-check package package-check clean

JOBS ?= $(shell nproc)
# INSTALL_DEPS=no: the packages of scripts/packages are installed already
# (another distribution's package manager installed them).
INSTALL_DEPS ?= yes

deps:
ifeq ($(INSTALL_DEPS),yes)
	./scripts/install-deps
endif

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

demo: build
	./scripts/demo

test: build-asan format-check tidy-check package-check
	ctest --preset asan

# Every tracked C++ source as .clang-format lays it out, and every source
# file with its licence identifier.
format-check: deps
	./scripts/check-format
	./scripts/check-spdx

# clang-tidy with .clang-tidy over src/, as the sanitizer build compiles it.
tidy-check: build-asan
	JOBS=$(JOBS) ./scripts/check-tidy build-asan

# tdl_<version>_<arch>.deb in this folder, from the release build (only the
# programs and what the package carries are built for it).
package: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target deb

package-check: package
	./scripts/check-package build

bench: build
	./scripts/bench

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

fuzz-smoke: fuzz
	./scripts/fuzz-smoke

clean:
	rm -rf build build-asan build-fuzz
	rm -f tdl_*.deb
