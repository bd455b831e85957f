# `make run`, `make test` and `make package` work on a fresh Debian 12 machine: the first of them
# installs, in one apt-get run as root (or through sudo), every Debian package that any of them
# needs and that is missing.
BUILD     ?= build
SAN_BUILD ?= build-san
FUZZ_BUILD ?= build-fuzz
# make fuzz: seconds for each fuzz target; make test runs each for FUZZ_SMOKE_SECONDS over its corpus.
FUZZ_SECONDS ?= 60
FUZZ_SMOKE_SECONDS ?= 5

# What the build, the tests (the fuzz build, the virtual display, the validators of the desktop
# files), `make run` (a picture of the window without a display) and `make package` use.
BUILD_PACKAGES   := cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libgl-dev libgtest-dev libgmock-dev \
                    libbenchmark-dev tzdata qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools \
                    qt6-translations-l10n
TEST_PACKAGES    := fonts-dejavu-core faketime clang libclang-rt-14-dev xvfb x11-utils \
                    python3-icalendar desktop-file-utils appstream poppler-utils
RUN_PACKAGES     := xauth xdotool imagemagick xdg-utils
PACKAGE_PACKAGES := dpkg-dev file
PACKAGES := $(BUILD_PACKAGES) $(TEST_PACKAGES) $(RUN_PACKAGES) $(PACKAGE_PACKAGES)

# Two packages of one commit give the same bytes: the last commit's time stands for the time of the
# build in what records one (the package's file times). Outside a git checkout it stays unset.
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null)
dated := $(if $(SOURCE_DATE_EPOCH),env SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH))

# Installs the Debian packages named in $(1) that are missing: as root, through sudo, or, without
# either, by saying which line to run as root.
define install_missing
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  line="apt-get install -y --no-install-recommends $$(echo $$missing)"; \
	  if [ "$$(id -u)" = 0 ]; then sudo=""; \
	  elif command -v sudo >/dev/null; then sudo="sudo"; \
	  else echo "Missing packages: $$(echo $$missing). Run as root:"; echo "  apt-get update && $$line"; exit 1; fi; \
	  echo "Installing:" $$missing; \
	  { $$sudo apt-get update && DEBIAN_FRONTEND=noninteractive $$sudo $$line; } || \
	    { echo "Could not install them. Run as root:"; echo "  apt-get update && $$line"; exit 1; }; \
	fi
endef

.PHONY: all deps configure build run test fuzz-build fuzz bench package orig clean

all: build

deps:
	$(call install_missing,$(PACKAGES))

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	$(dated) cmake --build $(BUILD)

run: build
	@tools/run-program.sh $(BUILD)/bin

test: build fuzz-build
	cmake -S . -B $(SAN_BUILD) -G Ninja -DTEVORIN_UI=OFF -DTEVORIN_SANITIZE=ON -DTEVORIN_BENCH=OFF
	cmake --build $(SAN_BUILD)
	cd $(SAN_BUILD) && ctest --output-on-failure -j2
	cd $(BUILD) && ctest --output-on-failure -j2
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS)

# The fuzz targets are a clang build of their own; the g++ builds stay as they are.
fuzz-build: deps
	cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD)

fuzz: fuzz-build
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# A Debian package of the programs in $(BUILD)/, installed with `apt-get install ./tevorin_*.deb`.
package: build
	$(dated) cmake --build $(BUILD) --target package

# The upstream tarball of the Debian source package in debian/, beside the checkout.
orig:
	tools/orig-tarball.sh

bench: build
	$(BUILD)/bin/tevorin_bench

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
