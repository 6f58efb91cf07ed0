BUILD := build
SANITIZE_BUILD := build-sanitize
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The set of system packages each target installs first (scripts/install_deps.sh): building and
# running need only the "run" group; the others add what their target uses. Targets that build
# first hand their group down to deps through these target-specific values.
DEPS_GROUPS := run
test sanitize: DEPS_GROUPS := test
bench: DEPS_GROUPS := bench
win32-check: DEPS_GROUPS := win32
package: DEPS_GROUPS := package
screenshots: DEPS_GROUPS := screenshots

.PHONY: all deps configure build run test bench win32-check sanitize package screenshots \
        translations install-user uninstall-user clean

all: build

deps:
	@bash scripts/install_deps.sh $(DEPS_GROUPS)

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/ostrel

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@cmake --build $(BUILD) -j $(JOBS) --target benches

# The Windows code compiled (syntax only) with the mingw-w64 cross compiler.
win32-check: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -R '^win32_compile'

# The whole test suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer in
# its own folder.
sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) $(CMAKE_FLAGS) -DOSTREL_SANITIZE=ON
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

# build/ostrel_<version>_amd64.deb
package: build
	@cd $(BUILD) && cpack -G DEB

# desktop/screenshots/*.png, listed in the AppStream metainfo: take them again when the window changes.
screenshots: build
	@bash scripts/screenshots.sh $(BUILD)/ostrel desktop/screenshots

# translations/*.ts brought up to date with the texts in the code (lupdate -no-obsolete): new texts
# are added as unfinished entries, texts gone from the code are dropped, and every translation of
# a text still in the code is kept.
translations: configure
	@cmake --build $(BUILD) --target update_translations

# A per-user install without root into ~/.local, and its removal (exactly the files it installed).
install-user: build
	@bash scripts/user_install.sh install $(BUILD)

uninstall-user:
	@bash scripts/user_install.sh uninstall

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
