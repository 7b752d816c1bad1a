# Set-up and build commands; CMake does the real work.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# The test builds: tests required, and a warning is an error.
TEST_FLAGS = -DZELVARO_TESTS=ON -DZELVARO_WERROR=ON
# Golden screens are rewritten only on purpose, never by make test.
unexport ZELVARO_UPDATE_GOLDEN

.PHONY: all deps deps-test configure build play test test-plain test-sanitize fuzz bench install clean

all: build

# The game's packages; deps-test adds what the tests need.
deps:
	@scripts/install-deps.sh game

deps-test:
	@scripts/install-deps.sh test

configure:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: deps
	@$(MAKE) --no-print-directory configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	@$(BUILD)/zelvaro

# Every test: a bounded run of each fuzz target, the suite on the plain build
# (the default compiler), and the same suite built with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer.
test: deps-test
	@$(MAKE) --no-print-directory fuzz
	@$(MAKE) --no-print-directory test-plain
	@$(MAKE) --no-print-directory test-sanitize

test-plain:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(TEST_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# With clang, ASan and UBSan share one runtime that writes every report to the
# log path the end-to-end harness gives; GCC's UBSan writes to stderr, which
# the game sends nowhere.
test-sanitize:
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DZELVARO_SANITIZE=ON $(TEST_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

fuzz:
	@if [ -x scripts/run-fuzz.sh ]; then scripts/run-fuzz.sh; fi

bench: deps-test
	@if [ -d bench ]; then for b in bench/*.sh; do [ -x "$$b" ] && "$$b" $(BUILD); done; fi

install: build
	@cmake --install $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
