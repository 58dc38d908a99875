# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The two everyday commands: `make run` builds and starts the game, `make test` builds and
# runs every test. Both install what is missing first (scripts/install-deps.sh).
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc)

.PHONY: run test test-sanitize deps configure build clean

# Only the game and what it links: the tests and benchmarks wait for `make test` and `make bench`.
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target jeu-du-serpent
	$(BUILD_DIR)/ui/jeu-du-serpent

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer. strndup is not
# checked: the X keyboard library hands it unterminated buffers of the right length, which the
# check reads as an overflow.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSERPENT_SANITIZE=ON >/dev/null
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen \
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_strndup=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja >/dev/null

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)

# The Debian package, built by CPack into $(BUILD_DIR), then checked: its fields and files, its
# tree unpacked with dpkg -x, and lintian (packaging/check-package.sh).
.PHONY: package
package: build
	cmake --build $(BUILD_DIR) --target package
	cmake --build $(BUILD_DIR) --target check-package

# Fuzzes FUZZ_TARGET (stored_bitmap, the bitmap reader, or score_table, the best-score table)
# with libFuzzer for SECONDS seconds, built with clang in FUZZ_BUILD_DIR (see fuzz/fuzz.sh;
# `make test` replays the committed inputs of both).
SECONDS ?= 60
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_WORKERS ?= 1
FUZZ_TARGET ?= stored_bitmap
.PHONY: fuzz
fuzz:
	FUZZ_BUILD_DIR=$(abspath $(FUZZ_BUILD_DIR)) FUZZ_WORKERS=$(FUZZ_WORKERS) FUZZ_TARGET=$(FUZZ_TARGET) \
	  bash fuzz/fuzz.sh $(SECONDS)

# The benchmark table (bench/table.sh, whose head lists its settings): the micro-benchmarks, then
# the game against the bare Qt floor under an X server of its own; about 14 minutes as it stands.
.PHONY: bench
bench: build
	bash bench/table.sh $(BUILD_DIR)
