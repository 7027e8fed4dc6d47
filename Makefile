# make run    build and run the headless host on the sample assets
# make test   build with AddressSanitizer and UBSan and run every test through CTest
# make bench  build and run the benchmarks     make fuzz   build and run the libFuzzer targets
JOBS ?= $(shell nproc)
RUN_SECONDS ?= 3
FUZZ_RUNS ?= 1000000

.PHONY: all deps run test bench fuzz format clean
all: run

deps:
	@scripts/install-deps

build/release/build.ninja: | deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMO_TESTS=OFF

run: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target velmo-headless
	build/release/app/velmo-headless --assets assets --seconds $(RUN_SECONDS)

test: deps
	cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMO_SANITIZE=ON -DVELMO_TESTS=ON
	cmake --build build/asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir build/asan --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMO_TESTS=OFF -DVELMO_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bench/*_bench; do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done

fuzz:
	@scripts/install-deps --fuzz
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVELMO_TESTS=OFF -DVELMO_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS)
	@# Each target starts from a fresh copy of its seeds (fuzz/corpus/NAME); what it finds stays in build/.
	@for f in build/fuzz/fuzz/*_fuzz; do t=$$(basename $$f _fuzz); c=build/fuzz/corpus/$$t; \
	  rm -rf $$c; mkdir -p $$c; if [ -d fuzz/corpus/$$t ]; then cp -R fuzz/corpus/$$t/. $$c/; fi; \
	  echo "== $$f ($$c)"; $$f -runs=$(FUZZ_RUNS) -max_len=4096 $$c || exit 1; done

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf build
