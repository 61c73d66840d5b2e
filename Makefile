# PRESET picks the build (release, debug, sanitize, threads), JOBS its parallelism, and LABEL the tests to run,
# as a pattern over their folders: make test PRESET=debug LABEL=platform/scene
PRESET ?= release
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)

.PHONY: build run test sanitize bench fuzz format packages
.NOTPARALLEL:

build: $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) $(if $(TARGET),--target $(TARGET))

run: TARGET = playable
run: build
	@tools/run $(BUILD)

test: build
	@ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --no-tests=error $(if $(LABEL),-L '$(LABEL)')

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

format: packages
	@git ls-files --cached --others --exclude-standard '*.h' '*.cpp' | xargs -P $(JOBS) -n 50 clang-format -i

packages:
	@tools/install-packages

$(BUILD)/build.ninja: | packages
	@cmake --preset $(PRESET)
