# A thin front for the CMake presets. Each target installs the Debian packages that it misses.

.PHONY: example test check bench format fuzz install clean packages release lint sanitize
.NOTPARALLEL:

PREFIX ?= /usr/local
FUZZ_SECONDS ?= 600
SOURCES = $(shell find host orvane workbench tests bench fuzz examples -name '*.h' -o -name '*.cpp' 2>/dev/null)

# $(call build,preset,targets)
build = cmake --preset $(1) --log-level=WARNING >/dev/null && cmake --build build/$(1) --target $(2)
run_tests = ctest --test-dir build/$(1) --output-on-failure --no-tests=error --timeout 900 --parallel $$(nproc)

example: packages
	$(call build,release,flange)
	cd build && release/bin/flange

test: release
	$(call run_tests,release)

check: lint sanitize

# BENCH_FLAGS=--smallest runs each benchmark once, at its smallest size.
bench: packages
	$(call build,release,benchmarks)
	scripts/run-benchmarks.sh build/release $(BENCH_FLAGS)

format:
	@scripts/install-packages.sh check
	@clang-format -i $(SOURCES)

# make fuzz FUZZER=name runs fuzz/name_fuzz.cpp. What it finds lands in build/fuzz.
fuzz:
	$(if $(FUZZER),,$(error Name a fuzzer: make fuzz FUZZER=name))
	@scripts/install-packages.sh build check
	$(call build,fuzz,$(FUZZER)_fuzz)
	cd build/fuzz && mkdir -p corpus/$(FUZZER) && bin/$(FUZZER)_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=20 \
	  -artifact_prefix=$(FUZZER)- corpus/$(FUZZER) ../../fuzz/corpus/$(FUZZER)

install: packages
	$(call build,release,VYROrvane)
	cmake --install build/release --prefix $(PREFIX)

clean:
	rm -rf build

packages:
	@scripts/install-packages.sh build

release: packages
	$(call build,release,all)

lint:
	@scripts/install-packages.sh build check
	@clang-format --dry-run -Werror $(SOURCES)
	scripts/check_layers.py
	scripts/tidy.py

sanitize:
	@scripts/install-packages.sh build check
	$(call build,sanitize,tests)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 $(call run_tests,sanitize)
