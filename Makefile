# PRESET picks the build (release, debug, sanitize, threads), JOBS its parallelism, and LABEL the tests to run,
# as a pattern over their folders: make test PRESET=debug LABEL=platform/scene. EXCEPT names the folders to leave
# out, as a pattern matched whole: make test EXCEPT='journeys|platform/.*'
PRESET ?= release
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)

.PHONY: build run test sanitize bench fuzz soak format packages
.NOTPARALLEL:

build: $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) $(if $(TARGET),--target $(TARGET))

run: TARGET = playable
run: build
	@tools/run $(BUILD)

test: build
	@ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --no-tests=error -LE '^(soak|$(EXCEPT))$$' $(if $(LABEL),-L '$(LABEL)')

sanitize:
	@$(MAKE) --no-print-directory test PRESET=sanitize

bench: TARGET = benchmarks
bench: build
	@$(BUILD)/bin/halmora-bench --out $(BUILD)/bench.json $(ONLY)

# SECONDS for each target, ONLY some of them: make fuzz SECONDS=60 ONLY="hall_stream tables"
fuzz: SECONDS ?= 600
fuzz:
	@$(MAKE) --no-print-directory build PRESET=fuzz TARGET=fuzz_targets
	@tools/fuzz build/fuzz $(SECONDS) $(ONLY)

# The long runs: the tests labelled soak, in the release build and under the sanitizers. SCALE is full or short, and
# SEED makes a run reproducible: make soak SCALE=short SEED=7
soak: SCALE ?= full
soak: SEED ?= 1
soak:
	@$(MAKE) --no-print-directory build PRESET=release
	@$(MAKE) --no-print-directory build PRESET=sanitize
	@for preset in release sanitize; do \
	    HALMORA_SOAK_SCALE=$(SCALE) HALMORA_SOAK_SEED=$(SEED) \
	        ctest --test-dir build/$$preset -j $(JOBS) --output-on-failure --no-tests=ignore -L '^soak$$' || exit 1; \
	done

format: packages
	@git ls-files --cached --others --exclude-standard '*.h' '*.cpp' | xargs -P $(JOBS) -n 50 clang-format -i

packages:
	@tools/install-packages

$(BUILD)/build.ninja: | packages
	@cmake --preset $(PRESET)
