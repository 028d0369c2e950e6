# A thin front to the CMake presets. Choose another with, for instance, `make test PRESET=sanitize`.
PRESET ?= release
JOBS ?= $(shell nproc)
BUILD := $(if $(filter release,$(PRESET)),build,build/$(PRESET))

.PHONY: all run test balance soak screenshots bench lint spelling format packages clean

all: $(BUILD)/build.ninja
	cmake --build --preset $(PRESET) --parallel $(JOBS)

run: $(BUILD)/build.ninja
	cmake --build --preset $(PRESET) --parallel $(JOBS) --target black-ledger
	$(BUILD)/bin/black-ledger

test: all
	ctest --preset $(PRESET) --parallel $(JOBS)

balance: $(BUILD)/build.ninja
	cmake --build --preset $(PRESET) --parallel $(JOBS) --target balance
	$(BUILD)/bin/balance --jobs $(JOBS)

# `make soak FORM=short` takes about a minute.
soak: FORM ?= full
soak:
	tools/setup/install-packages build fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz --parallel $(JOBS)
	tools/soak/run build/fuzz $(JOBS) $(FORM)

screenshots: $(BUILD)/build.ninja
	cmake --build --preset $(PRESET) --parallel $(JOBS) --target playtest
	tools/playtest/take-screenshots $(BUILD)/bin/playtest build/screenshots $(JOBS)

# Always of the release build, as it is installed. `make bench ONLY="frames start"` takes only those measures.
bench:
	$(MAKE) PRESET=release build/build.ninja
	cmake --build --preset release --parallel $(JOBS) --target black-ledger bench
	rm -rf build/installed
	cmake --install build --prefix build/installed >/dev/null
	build/bin/bench build/installed $(ONLY)

lint: $(BUILD)/build.ninja
	tools/setup/install-packages lint
	tools/lint/check-format
	tools/lint/check-includes
	tools/lint/check-tidy $(BUILD) $(JOBS)

spelling:
	tools/setup/install-packages spelling
	tools/spelling/check-spelling

format:
	tools/lint/check-format --fix

packages:
	@tools/setup/install-packages build

clean:
	rm -rf build

$(BUILD)/build.ninja: | packages
	cmake --preset $(PRESET)
