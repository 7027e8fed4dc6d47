# make run           build the headless host and play a road (ROAD=tour) on the sample package, beside
#                    the loopback peers
# make roads-real    the same build, then every road as make run plays it (the real clock, each on a
#                    fresh data folder), ROAD_JOBS side by side (what CI runs after make test)
# make test          build with AddressSanitizer and UBSan, run every test through CTest, then the whole
#                    test program once in shuffled order, cut into SHARDS processes side by side (SEED=N
#                    repeats an order; SHARD=K runs only shard K of it)
#                    TSAN=1 then runs make tsan, once the shuffled run is done (what CI runs)
# make tsan          build with ThreadSanitizer and run the suites that use threads
# make format-check  fail when a file differs from what clang-format makes of it
# make bench  build and run the benchmarks     make fuzz   build and run the libFuzzer targets
JOBS ?= $(shell nproc)
# make run plays scripts/roads/$(ROAD).road; RUN_SECONDS caps the run (a road not done by then fails;
# the longest road, tower, plays three battles in about two minutes).
ROAD ?= tour
RUN_SECONDS ?= 300
# Roads that make roads-real plays side by side (each a host and its peers, about one core).
ROAD_JOBS ?= 4
FUZZ_RUNS ?= 1000000
# Seed of the shuffled run; printed, so that a failing order can be run again.
ifndef SEED
SEED := $(shell shuf -i 1-99999 -n 1)
endif
# Passes of the shuffled run (2 also shows state that a test leaves for its own next run).
TEST_REPEAT ?= 1
# The shuffled run's one order is cut into SHARDS consecutive stretches of whole suites, each run in a
# process of its own, side by side; SHARD=K runs shard K alone (the same tests in the same order).
SHARDS ?= $(JOBS)
SHARD ?=
SAN_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The suites that run on more than one thread: the log and its captures; the engine's hand-offs to the
# main thread, the texture loader thread (and the visit transition that preloads through it) and the
# thread tests of the property lists and file utilities; the name look-up thread; the picture rebuild
# worker and the hooks that feed it; the connections' receive threads against the loopback peers
# (TCPClientCore, the game and battle connections, and every suite on the NetTest fixture); the HTTP
# client's worker and the platform web-service suites against the loopback platform. A suite that
# starts threads belongs here. After the "-": the test that forks a child to write under a file-size
# limit, which ThreadSanitizer cannot follow into a child of a process with threads (it runs in make test).
TSAN_TESTS = LogTest.*:AssetMissesTest.RecordsFromOtherThreads*:DirectorTest.TasksFromOtherThreads*:TextureCacheTest.*:TransitionToVisitTest.*:$\
  PropertyListTest.Threads*:FileUtilsTest.Threads*:KeptPngChecksTest.Threads*:GethostBynameTest.*:PngFileMgrTest.*:$\
  SmallObjectPoolTest.*:$\
  PictureLoadingHooksTest.*:TCPClientCoreTest.*:*/TCPClientBrokenTest.*:CAsyncSocketTest.*:$\
  StringUtilsTest.ZlibStreamsOfThreads*:$\
  CitySocketTest.*:NetNeighboursTest.*:TaskIndexControllerTest.*:HttpTransferTest.*:HttpPeerTest.*:$\
  CitySocketLoginTimeOutTest.*:*/CitySocketHeldLoginTest.*:$\
  MessageQueueTest.*:UpdateOnlineMgrTest.*:UpdateResMgrTest.*:UnZipResMgrTest.*:*UnZipResMgrCheckTest.*:$\
  JniHelperTest.AnyThread*:JavaVirtualMachineTest.Threads*:JniExportsTest.*:HostWiringTest.*:$\
  TestUpdateLayerTest.*:HeadlessRunTest.AFreshDataFolder*:HeadlessRunTest.AStartKeepsItsPictureChecks*:$\
  LoginLayerTest.*:*/LoginLayerHeldSceneChangeTest.*:GameControllerTest.*:RoleCreationTest.*:CampChoiceTest.*:$\
  HttpClientTest.*:*/HttpClientFailTest.*:GameControllerPlatformTest.*:*/GameControllerModeTest.*:$\
  */GameControllerPrefixTest.*:*/GameControllerDropTest.*:*/GameControllerFlagTest.*:$\
  */GameControllerUpdateTest.*:RechargeOrderTest.*:*/RechargeReplyTest.*:RegisterAccountModelTest.*:$\
  QuickSdkLoginTest.*:*/RechargePushTest.*:HeadlessRunTest.TheAutoLogin*:LoginControllerTest.*:$\
  ServerViewTest.*:*/ServerViewFailTest.*:SelectServerViewTest.*:NoticePanelsTest.*:$\
  */MaintenancePanelTest.*:ResetCityDataTest.*:$\
  MainUIEntriesNetTest.*:*/BossEntryTest.*:$\
  PingLuanIconTest.*:FunctionTipTest.*:LoginRoadTest.*:BuffPushTest.*:$\
  CityMapDecorationsTest.*:VisitBoxTest.*:CityBattleEntriesTest.*$\
  -UnZipResMgrTest.AWriteThatDoesNotFitIsAnErrorWithTheSystemsReason
TSAN_ENV = TSAN_OPTIONS=second_deadlock_stack=1:history_size=4

.PHONY: all deps run roads-real release test test-ctest test-shuffled tsan format format-check bench fuzz clean
all: run

deps:
	@scripts/install-deps

build/release/build.ninja: | deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMO_TESTS=OFF

release: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target velmo-headless velmo-peers velmo-package

# One road (scripts/play-road: the host on the package beside the loopback peers, the road's header read).
run: release
	scripts/play-road --build build/release --seconds $(RUN_SECONDS) $(ROAD)

# Every road as make run plays it, each on a fresh data folder (scripts/play-roads; the outputs in
# build/release/roads-real): a road that holds on the virtual clock of CTest only fails here.
roads-real: release
	scripts/play-roads --build build/release --seconds $(RUN_SECONDS) --jobs $(ROAD_JOBS)

test: test-ctest
	@$(MAKE) --no-print-directory test-shuffled SEED=$(SEED)
ifeq ($(TSAN),1)
	@# After the shards, not beside them: the shards (each near 1 GB under the sanitizers) and the
	@# ThreadSanitizer compilers together could outgrow the memory of a machine with many cores, and a
	@# shard killed for it, or starved of processor time, fails for no fault of the code.
	@$(MAKE) --no-print-directory tsan
endif

test-ctest: deps
	CC=clang CXX=clang++ cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMO_SANITIZE=ON \
	  -DVELMO_TESTS=ON
	cmake --build build/asan -j $(JOBS)
	$(SAN_ENV) ctest --test-dir build/asan --output-on-failure -j $(JOBS)

test-shuffled:
	@echo "== every test shuffled with seed $(SEED), in $(SHARDS) shards of that order side by side"
	@echo "   (make test SEED=$(SEED) SHARDS=$(SHARDS) runs this order again)"
	@mkdir -p build/shuffled; rm -f build/shuffled/*.log; pids=""; \
	for k in $(if $(SHARD),$(SHARD),$$(seq 0 $$(($(SHARDS) - 1)))); do \
	  $(SAN_ENV) build/asan/tests/velmo_tests --gtest_shuffle --gtest_random_seed=$(SEED) \
	    --gtest_repeat=$(TEST_REPEAT) --gtest_brief=1 --shard=$$k/$(SHARDS) > build/shuffled/$$k.log 2>&1 & \
	  pids="$$pids $$k:$$!"; \
	done; failed=""; \
	for p in $$pids; do k=$${p%%:*}; wait $${p#*:}; rc=$$?; [ $$rc -eq 0 ] || failed="$$failed $$k:$$rc"; \
	  echo "-- shard $$k of $(SHARDS), seed $(SEED)"; cat build/shuffled/$$k.log; done; \
	for f in $$failed; do k=$${f%%:*}; rc=$${f#*:}; \
	  echo "-- shard $$k failed with exit status $$rc$$( [ $$rc -eq 137 ] && echo ' (killed: out of memory?)'); its failures, sanitizer reports and last lines:"; \
	  grep -E '^\[  FAILED  \]|Failure$$|^shard: |ERROR: |SUMMARY: ' build/shuffled/$$k.log | head -40; \
	  tail -n 8 build/shuffled/$$k.log; \
	  echo "shuffled run failed in shard $$k: make test-shuffled SEED=$(SEED) SHARDS=$(SHARDS) SHARD=$$k runs it again"; \
	done; [ -z "$$failed" ]

tsan: deps
	cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMO_TSAN=ON -DVELMO_TESTS=ON
	cmake --build build/tsan -j $(JOBS) --target velmo_tests
	@# A renamed suite must not drop out of the run unseen.
	@set -f; for p in $(subst :, ,$(TSAN_TESTS)); do \
	  build/tsan/tests/velmo_tests --gtest_list_tests --gtest_filter="$$p" | grep -q '^  ' \
	    || { echo "tsan: no test matches $$p"; exit 1; }; \
	done
	$(TSAN_ENV) build/tsan/tests/velmo_tests --gtest_filter='$(TSAN_TESTS)' --gtest_brief=1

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
	  echo "== $$f ($$c)"; $(SAN_ENV) $$f -runs=$(FUZZ_RUNS) -max_len=4096 $$c || exit 1; done

format:
	@scripts/install-deps --format
	clang-format -i $$(git ls-files '*.h' '*.cpp')

format-check:
	@scripts/install-deps --format
	clang-format --dry-run --Werror $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf build
