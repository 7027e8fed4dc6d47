// The process-wide random generator: the C library's 48-bit linear congruential recurrence
// (x' = 0x5DEECE66D * x + 0xB mod 2^48, seeded like srand48), so tests can seed it. Before any seed the
// state is 0, as in glibc, so an unseeded run gives the same numbers as the C library's.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static Random& shared();

    void seed(long value);
    // Non-negative 31-bit integer, as lrand48.
    long nextLong();
    // Signed 32-bit integer, as mrand48.
    long nextSigned();
    // In [0, 1), as drand48.
    double nextDouble();
    // In [0, bound) for bound > 0; 0 otherwise.
    int nextInt(int bound);

private:
    uint64_t step();
    uint64_t m_state = 0;
};

} // namespace engine
