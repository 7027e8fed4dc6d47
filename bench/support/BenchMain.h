// What the benchmarks share in their timing: freed memory kept with the process, and the calling thread's
// processor time for the ratios a benchmark prints itself. Header only.
#pragma once

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

namespace benchsupport {

// Every side frees what it allocated at the end of each iteration. Left to itself, glibc gives the top of
// the heap back to the system whenever a free leaves enough there, and the next iteration takes it again
// page by page: which side paid those faults hung on what ran before it (a bare parse took 0.2 ms in one
// run and 0.8-1.3 ms in the next). Freed memory stays with the process, for every side alike.
inline void keepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
}

// The calling thread's processor time in seconds: two sides timed in one run and divided are then not
// moved by what else the machine runs.
inline double threadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

} // namespace benchsupport

// BENCHMARK_MAIN with freed memory kept.
#define VELMO_BENCHMARK_MAIN_KEEPING_FREED_MEMORY()                                                          \
    int main(int argc, char** argv) {                                                                        \
        benchsupport::keepFreedMemory();                                                                     \
        benchmark::Initialize(&argc, argv);                                                                  \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;                                    \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }
