# Entry points: `make run` builds and starts the clock, `make test` builds
# everything and runs every test. Both install what they need first.
BUILD ?= build
JOBS ?= $(shell nproc)
NATIVE := $(BUILD)/native
WIN32_DIR := $(BUILD)/win32
WIN64_DIR := $(BUILD)/win64
FUZZ_DIR := $(BUILD)/fuzz
LINUX_DIR := $(BUILD)/linux
FUZZ_SECONDS ?= 300

.PHONY: all deps native win32-configure win32 win64 linux package dist screenshots fuzz-build \
	test test-native test-wine test-linux run run-windows bench fuzz format clean

all: native win32 win64

deps:
	@bash scripts/install-deps.sh

native: deps
	@cmake -S . -B $(NATIVE) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTREL_SANITIZE=ON >/dev/null
	@cmake --build $(NATIVE) -j $(JOBS)

win32-configure: deps
	@cmake -S . -B $(WIN32_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake >/dev/null

win32: win32-configure
	@cmake --build $(WIN32_DIR) -j $(JOBS)

win64: deps
	@cmake -S . -B $(WIN64_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake >/dev/null
	@cmake --build $(WIN64_DIR) -j $(JOBS) --target Vantrel

# The Linux program (Qt 6) with its tests: a release build with debug information.
linux: deps
	@cmake -S . -B $(LINUX_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_LINUX=ON >/dev/null
	@cmake --build $(LINUX_DIR) -j $(JOBS)

# The Debian package of the Linux program: $(LINUX_DIR)/vantrel_VERSION_ARCH.deb.
package: linux
	@cmake --build $(LINUX_DIR) --target deb

# The release archives and their checksums in dist/: the two programs alone,
# each with the user's guide. Reproducible: see tests/dist/release.sh.
dist: win32-configure win64
	@cmake --build $(WIN32_DIR) -j $(JOBS) --target Vantrel
	@python3 scripts/dist.py dist $(WIN32_DIR)/Vantrel.exe $(WIN64_DIR)/Vantrel.exe

# The README's pictures, taken of the real program under Wine.
screenshots: win32
	@bash scripts/screenshots.sh $(WIN32_DIR) docs/images

# Fuzz targets: a short run inside `make test`, a longer one through `make fuzz`.
fuzz-build: deps
	@cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DVANTREL_FUZZ=ON -DVANTREL_SANITIZE=ON \
	  -DVANTREL_FUZZ_SECONDS=$(FUZZ_SECONDS) >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS)

fuzz: fuzz-build
	@ctest --test-dir $(FUZZ_DIR) --output-on-failure

test-native: native
	@ctest --test-dir $(NATIVE) --output-on-failure -j $(JOBS)

# Programs under Wine without a window manager depend on its focus handling,
# which now and then drops a click or a key; a failed Wine test runs once more
# and its first failure stays in the output.
WINE_CTEST := ctest --test-dir $(WIN32_DIR) --output-on-failure --repeat until-pass:2

test-wine: win32
	@$(WINE_CTEST)

test-linux: linux
	@ctest --test-dir $(LINUX_DIR) --output-on-failure

test: all linux
	@$(MAKE) --no-print-directory fuzz-build FUZZ_SECONDS=8
	@bash scripts/check-format.sh
	@bash scripts/check-binaries.sh $(WIN32_DIR)/Vantrel.exe $(WIN64_DIR)/Vantrel.exe
	@python3 tests/manifest/check_manifest.py $(WIN32_DIR)/Vantrel.exe $(WIN64_DIR)/Vantrel.exe
	@ctest --test-dir $(FUZZ_DIR) --output-on-failure
	@ctest --test-dir $(NATIVE) --output-on-failure -j $(JOBS)
	@$(WINE_CTEST)
	@ctest --test-dir $(LINUX_DIR) --output-on-failure

bench: win32 win64 linux
	@cmake --build $(WIN32_DIR) --target reference_clock
	@bash bench/run.sh $(WIN32_DIR)
	@bash bench/linux/run.sh $(LINUX_DIR)

# The clock of this machine's system: the Linux program; the Windows one under Wine.
run: linux
	@bash scripts/run-linux-clock.sh $(LINUX_DIR)

run-windows: win32
	@bash scripts/run-clock.sh $(WIN32_DIR)

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD)
