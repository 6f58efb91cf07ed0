BUILD := build
SANITIZE_BUILD := build-sanitize
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build run test bench sanitize package install-user uninstall-user clean

all: build

deps:
	@bash scripts/install_deps.sh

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

# The whole test suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer in
# its own folder.
sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) $(CMAKE_FLAGS) -DOSTREL_SANITIZE=ON
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

# build/ostrel_<version>_amd64.deb
package: build
	@cd $(BUILD) && cpack -G DEB

# A per-user install without root into ~/.local, and its removal (exactly the files it installed).
install-user: build
	@bash scripts/user_install.sh install $(BUILD)

uninstall-user:
	@bash scripts/user_install.sh uninstall

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
