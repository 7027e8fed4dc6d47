/*
 * Advances one 48-bit state per draw and returns its high bits, because the low bits of a
 * recurrence modulo a power of two repeat quickly.
 */
#include "engine/Random.h"

namespace engine {

namespace {
constexpr uint64_t kMask = (uint64_t(1) << 48) - 1;
}

Random& Random::shared() {
    static Random r;
    return r;
}

void Random::seed(long value) {
    m_state = ((uint64_t(uint32_t(value)) << 16) | 0x330E) & kMask;
}

uint64_t Random::step() {
    m_state = (0x5DEECE66DULL * m_state + 0xB) & kMask;
    return m_state;
}

long Random::nextLong() {
    return static_cast<long>(step() >> 17);
}

long Random::nextSigned() {
    return static_cast<long>(static_cast<int32_t>(uint32_t(step() >> 16)));
}

double Random::nextDouble() {
    return static_cast<double>(step()) / static_cast<double>(uint64_t(1) << 48);
}

// A bound of zero or less returns before stepping, so it leaves the sequence untouched.
int Random::nextInt(int bound) {
    if (bound <= 0) return 0;
    return static_cast<int>(nextLong() % bound);
}

} // namespace engine
