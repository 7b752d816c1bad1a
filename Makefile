# Set-up and build commands; CMake does the real work.
# The player's build; make test builds in folders of its own and never
# touches this one's settings.
BUILD ?= build
TEST_BUILD ?= build-test
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
# The browser edition: its CMake build, and the page it writes.
WEB_BUILD ?= build/web-cmake
WEB_PAGE ?= $(CURDIR)/build/web/zelvaro.html
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# The Debian package: a copy of the tree built there, and the packages.
DEB_BUILD ?= build/deb
# The test builds: tests required, and a warning is an error.
TEST_FLAGS = -DZELVARO_TESTS=ON -DZELVARO_WERROR=ON
# A test without a limit of its own fails after 10 minutes.
CTEST = ctest --output-on-failure --timeout 600 -j $(JOBS)
# Golden screens are rewritten only on purpose, never by make test.
unexport ZELVARO_UPDATE_GOLDEN

.PHONY: all deps deps-test configure build play test test-plain test-install test-sanitize test-thread test-web test-deb fuzz bench install deb clean web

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

# Every test: the suite on the plain build (the default compiler), the same
# suite built with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# the platform tests under ThreadSanitizer, the browser page in headless
# Chromium, the Debian package, and then the fuzz targets (their saved corpus,
# then a short random run). Each part runs even when one before it failed;
# the failed ones are named at the end.
test: deps-test
	@failed=; \
	for part in test-plain test-install test-sanitize test-thread test-web test-deb fuzz; do \
	  $(MAKE) --no-print-directory $$part || failed="$$failed $$part"; \
	done; \
	if [ -n "$$failed" ]; then echo "make test: failed:$$failed" >&2; exit 1; fi

test-plain:
	@cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(TEST_FLAGS) >/dev/null
	@cmake --build $(TEST_BUILD) -j $(JOBS)
	@cd $(TEST_BUILD) || exit 1; status=0; \
	  $(CTEST) -LE sound || status=1; \
	  $(CTEST) -L sound || status=1; \
	  exit $$status

# make install from the plain test build into a folder of its own.
test-install:
	@tests/scripts/install_test.sh $(TEST_BUILD)

# With clang, ASan and UBSan share one runtime that writes every report to the
# log path the end-to-end harness gives; GCC's UBSan writes to stderr, which
# the game sends nowhere.
test-sanitize:
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DZELVARO_SANITIZE=ON $(TEST_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && $(CTEST)

test-thread:
	@cmake -S . -B $(TSAN_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVARO_SANITIZE=thread $(TEST_FLAGS) >/dev/null
	@cmake --build $(TSAN_BUILD) -j $(JOBS)
	@cd $(TSAN_BUILD) && TSAN_OPTIONS=halt_on_error=1 $(CTEST)

# Debian's emcc runs its JavaScript tools with the node on PATH, which may
# not be Debian's and then lacks Debian's node modules (acorn among them).
web: export NODE_PATH := $(if $(NODE_PATH),$(NODE_PATH):)/usr/share/nodejs
web:
	@scripts/install-deps.sh web
	@emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DZELVARO_WEB_PAGE=$(WEB_PAGE) $(WEB_FLAGS) >/dev/null
	@cmake --build $(WEB_BUILD) -j $(JOBS)

# The page in headless Chromium, and the web build's behaviour signature.
test-web: export NODE_PATH := $(if $(NODE_PATH),$(NODE_PATH):)/usr/share/nodejs
test-web:
	@scripts/install-deps.sh web-test
	@$(MAKE) --no-print-directory web WEB_FLAGS="-DZELVARO_WEB_TESTS=ON -DZELVARO_WERROR=ON"
	@cd $(WEB_BUILD) && $(CTEST)

# The Debian package built, checked by lintian, unpacked and run.
test-deb:
	@scripts/install-deps.sh deb
	@tests/scripts/deb_test.sh $(DEB_BUILD) $(JOBS)

fuzz:
	@scripts/run-fuzz.sh

bench: deps-test
	@bench/run.sh $(TEST_BUILD)

# The program without its debug information (a tenth of its size).
install: build
	@cmake --install $(BUILD) --strip

# The game's Debian package, built with Debian's tools from a copy of the tree.
deb:
	@scripts/install-deps.sh deb
	@scripts/build-deb.sh $(DEB_BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(ASAN_BUILD) $(TSAN_BUILD) build-fuzz $(WEB_BUILD) $(dir $(WEB_PAGE)) $(DEB_BUILD)
