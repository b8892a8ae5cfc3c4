# Thin wrapper over CMake: installs what is missing, configures and builds in
# build/, and runs the game, the tests or the benchmarks. Building and
# playing need the packages of packages.txt; the tests and the benchmarks
# need those of packages-test.txt too, which only they install.
BUILD ?= build
JOBS ?= $(shell nproc)
# The tests that drive the game's window mostly wait on its clock (the intro,
# the fades), so at least 8 run at once, however few the cores.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) > 8 ? $(JOBS) : 8 )))
ARGS ?=
CMAKE_FLAGS ?=
# Fuzzing: seconds per target, and which targets (fuzz/fuzz_<name>.cpp).
FUZZ_BUILD ?= build-fuzz
FUZZ_TIME ?= 60
FUZZ ?= $(patsubst fuzz/fuzz_%.cpp,%,$(wildcard fuzz/fuzz_*.cpp))
FUZZ_ARGS ?=
# Installing: DESTDIR stages the install below a folder, as packagers do.
DESTDIR ?=
# The Debian package is built in a folder of its own, laid out for /usr.
DEB_BUILD ?= build-deb
# The whole test suite with AddressSanitizer, UndefinedBehaviorSanitizer and
# leak detection, in its own build folder.
ASAN_BUILD ?= build-asan
# The data tools that the build runs are checked the same way.
ASAN_ENV = ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:strict_string_checks=1:detect_stack_use_after_return=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all deps test-deps configure configure-tests build build-tests run test test-asan soak bench balance fuzz install uninstall deb clean

all: build

deps:
	@scripts/install-deps packages.txt

test-deps:
	@scripts/install-deps packages.txt packages-test.txt

# A first configure builds the tests too where their packages are there;
# the targets that run tests switch them on.
$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DBUILD_TESTING=$$(scripts/install-deps --check packages-test.txt && echo ON || echo OFF) $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

configure-tests: test-deps $(BUILD)/CMakeCache.txt
	cmake -S . -B $(BUILD) -DBUILD_TESTING=ON >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

build-tests: configure-tests
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/data && ../quax $(ARGS)

# The suite runs in English whatever language the shell is in.
test: build-tests
	LANGUAGE=en scripts/with-xvfb ctest --test-dir $(BUILD) --output-on-failure -j $(TEST_JOBS)

test-asan: test-deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUAX_SANITIZE=ON $(CMAKE_FLAGS)
	$(ASAN_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(ASAN_ENV) scripts/with-xvfb ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(TEST_JOBS)

# The long run of whole games alone under the same sanitizers (it is part
# of both test suites too).
soak: test-deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUAX_SANITIZE=ON $(CMAKE_FLAGS)
	$(ASAN_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS) --target mem_soak_test
	$(ASAN_ENV) $(ASAN_BUILD)/tests/mem_soak_test

# Into CMAKE_INSTALL_PREFIX (/usr/local unless CMAKE_FLAGS sets another at
# the first configure); uninstall takes away what the last install recorded.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD)

uninstall:
	DESTDIR="$(DESTDIR)" cmake --build $(BUILD) --target uninstall

deb: deps
	scripts/make-deb $(DEB_BUILD) $(JOBS)

# The pilot's measure of the game without cheats: every level on every
# difficulty BALANCE_RUNS times, with the loss strips drawn into docs/, then
# as many whole games per difficulty, in BALANCE_JOBS processes.
BALANCE_RUNS ?= 100
BALANCE_JOBS ?= $(JOBS)
balance: build
	cd $(BUILD)/data && ../tools/quax-pilot --balance $(BALANCE_RUNS) $(BALANCE_JOBS) --strips $(CURDIR)/docs
	cd $(BUILD)/data && ../tools/quax-pilot --campaign $(BALANCE_RUNS) $(BALANCE_JOBS)

# Each benchmark runs in the data folder, so it is named by its full path;
# all under a private X server with room for a 3x window, for the ones that
# need a display.
bench: build-tests
	@XVFB_SCREEN=$${XVFB_SCREEN:-3000x2000x24} scripts/with-xvfb sh -c 'for b in $(abspath $(BUILD))/bench/bench_*; do [ -x "$$b" ] && (cd $(BUILD)/data && "$$b") || exit 1; done'

# Builds the fuzz targets with clang and the sanitizers in their own folder and
# runs each for FUZZ_TIME seconds; the corpus grows in $(FUZZ_BUILD)/corpus and
# inputs that fail are kept in $(FUZZ_BUILD)/failures. A target's corpus starts
# from the built data files that fuzz/fuzz_<name>.seeds names, if any.
fuzz: build
	cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUAX_DATA_DIR=$(CURDIR)/$(BUILD)/data
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@for t in $(FUZZ); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/failures; \
	  [ -f fuzz/fuzz_$$t.seeds ] && for s in $$(cat fuzz/fuzz_$$t.seeds); do \
	    cp -n $(BUILD)/data/$$s $(FUZZ_BUILD)/corpus/$$t/seed-$$(basename $$s); done; \
	  dict=; [ -f fuzz/fuzz_$$t.dict ] && dict=-dict=fuzz/fuzz_$$t.dict; \
	  echo "fuzz_$$t for $(FUZZ_TIME) s"; \
	  $(FUZZ_BUILD)/fuzz_$$t -max_total_time=$(FUZZ_TIME) $$dict \
	    -timeout=10 -artifact_prefix=$(FUZZ_BUILD)/failures/$$t- $(FUZZ_ARGS) $(FUZZ_BUILD)/corpus/$$t || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(DEB_BUILD)
