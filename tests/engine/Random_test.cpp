/*
 * Compares Random with the C library's 48-bit generator draw by draw, then checks its ranges and a
 * replayed seed. Both sides advance one step per draw, so the kinds of draw can be mixed as long
 * as both make the same calls in the same order. The last test works on the shared instance and
 * therefore seeds it first.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

using namespace engine;

// glibc's own drand48 family is the oracle: the engine must give the same numbers for the same seed.
TEST(RandomTest, ReproducesTheCLibrarySequencesAfterSeed) {
    // srand48 uses the low 32 bits of its seed; the last two values are wider than that and check
    // that the engine cuts seeds the same way.
    for (long seed : {0L, 1L, 42L, -7L, 123456789L, 0x7FFFFFFFL, LONG_MAX, 1700000000123L}) {
        SCOPED_TRACE(seed);
        Random r;
        r.seed(seed);
        srand48(seed);
        for (int i = 0; i < 60; ++i) {
            switch (i % 3) {
            case 0:
                ASSERT_EQ(r.nextLong(), lrand48()) << i;
                break;
            case 1:
                ASSERT_EQ(r.nextSigned(), mrand48()) << i;
                break;
            default:
                ASSERT_EQ(r.nextDouble(), drand48()) << i;
                break;
            }
        }
    }
}

TEST(RandomTest, UnseededStartsWhereTheCLibraryDoes) {
    // glibc starts from a zero state; nrand48 and friends on a zero buffer walk that sequence.
    unsigned short state[3] = {0, 0, 0};
    // A fresh instance is needed, because shared() keeps whatever state earlier draws left.
    Random r;
    for (int i = 0; i < 30; ++i) {
        if (i % 2)
            ASSERT_EQ(r.nextLong(), nrand48(state)) << i;
        else
            ASSERT_EQ(r.nextSigned(), jrand48(state)) << i;
    }
    ASSERT_EQ(r.nextDouble(), erand48(state));
}

TEST(RandomTest, RangesAndReseeding) {
    Random& r = Random::shared();
    EXPECT_EQ(&r, &Random::shared());
    r.seed(99);
    double first = r.nextDouble();
    for (int i = 0; i < 2000; ++i) {
        long l = r.nextLong();
        EXPECT_GE(l, 0);
        EXPECT_LE(l, 0x7FFFFFFFL);
        long s = r.nextSigned();
        EXPECT_GE(s, INT32_MIN);
        EXPECT_LE(s, INT32_MAX);
        double d = r.nextDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
        int n = r.nextInt(7);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 7);
    }
    EXPECT_EQ(r.nextInt(0), 0);
    EXPECT_EQ(r.nextInt(-5), 0);
    r.seed(99);
    EXPECT_EQ(r.nextDouble(), first);
}
