# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands: `make demo` and `make test`.
.PHONY: demo test build build-asan deps bench fuzz fuzz-smoke format-check tidy-check package package-check \
	translations-check translations-update clean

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

test: build-asan format-check translations-check tidy-check package-check
	ctest --preset asan

# Every tracked C++ source as .clang-format lays it out, and every source
# file with its licence identifier.
format-check: deps
	./scripts/check-format
	./scripts/check-spdx

# Every text of the window translated in every catalogue, none left over.
translations-check: deps
	./scripts/check-translations

# The catalogues (translations/) brought up to date with the sources: new
# texts to translate, texts gone dropped.
translations-update: deps
	./scripts/update-translations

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
