# Entry points for players and developers. Each target first makes sure the
# Debian packages are there, then builds in build/ (the program's directory).
JOBS ?= $(shell nproc)
# Where `make install` puts the game; DESTDIR stages it elsewhere.
PREFIX ?= /usr/local

.PHONY: run test build build-sanitize setup setup-tests bench fuzz previews install package clean

setup:
	@bash scripts/install-deps.sh

setup-tests:
	@bash scripts/install-deps.sh --tests

build: setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build build -j $(JOBS)

# The program in $(PREFIX)/games, its data in $(PREFIX)/share/thistlebrook,
# with its manual page, menu entry, icons and AppStream description. The
# build is configured for the prefix, the last folder the game looks in.
install: build
	cmake -S . -B build -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	cmake --build build -j $(JOBS)
	DESTDIR="$(DESTDIR)" cmake --install build

# build/thistlebrook_<version>_amd64.deb, installed under /usr.
package: build
	cmake -S . -B build -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
	cmake --build build -j $(JOBS)
	cd build && cpack -G DEB

# The sanitizer build takes its pictures, sounds and maps from build/.
build-sanitize: build
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTHISTLEBROOK_SANITIZE=ON \
		-DTHISTLEBROOK_CONTENT_FROM=$(CURDIR)/build >/dev/null
	cmake --build build-sanitize -j $(JOBS)

run: build
	cd build && ./thistlebrook

# Every test twice, in the normal build and under AddressSanitizer and UBSan,
# then a short run of each fuzz target.
test: setup-tests build build-sanitize
	cd build && ctest --output-on-failure -j $(JOBS)
	cd build-sanitize && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		ctest --output-on-failure -j $(JOBS)
	FUZZ_SECONDS=20 bash scripts/fuzz.sh --build build-fuzz --content build

# libFuzzer targets with clang, ASan and UBSan; FUZZ_SECONDS per target
# (default 45).
fuzz: setup-tests build
	bash scripts/fuzz.sh --build build-fuzz --content build

bench: build
	./build/thistlebrook_bench

# Contact sheets of every picture, in build/previews/.
previews: build
	./build/tools/thistlebrook_content build --previews build/previews

clean:
	rm -rf build build-sanitize build-fuzz
