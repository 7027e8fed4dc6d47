/*
 * Checks the growing byte buffer that incoming network data is collected in. appendData adds at
 * the end and returns the new length, GetBytes copies a range out without removing it, and
 * RemoveBytes drops bytes from the front. Throughout, the capacity stays above the length, so a
 * zero byte can follow the stored ones.
 */
#include "net/base/KData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
// Consecutive values from start, wrapping after 255, so a byte's value tells its original
// position.
std::vector<unsigned char> bytes(int n, unsigned char start = 0) {
    std::vector<unsigned char> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        v[static_cast<std::size_t>(i)] = static_cast<unsigned char>(start + i);
    return v;
}
} // namespace

TEST(KDataTest, NewBufferIsZeroFilledAndEmpty) {
    KData data(32);
    EXPECT_EQ(data.GetLength(), 0);
    EXPECT_EQ(data.GetCapacity(), 32);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(data.GetDatas()[i], 0);
}

struct GrowthCase {
    int capacity, stored, appended, expectedCapacity;
};

class KDataGrowthTest : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(KDataGrowthTest, GrowsByDoublingOrToTheNeed) {
    const GrowthCase c = GetParam();
    KData data(c.capacity);
    if (c.stored) data.appendData(bytes(c.stored).data(), c.stored);
    const auto more = bytes(c.appended, 100);
    EXPECT_EQ(data.appendData(more.data(), c.appended), c.stored + c.appended);
    EXPECT_EQ(data.GetCapacity(), c.expectedCapacity);
    EXPECT_LT(data.GetLength(), data.GetCapacity());
    EXPECT_EQ(std::memcmp(data.GetDatas() + c.stored, more.data(), more.size()), 0);
    // The byte after the stored ones is there and zero after growth.
    EXPECT_EQ(data.GetDatas()[data.GetLength()], 0);
}

// The block is kept only while the total stays at least two below the capacity: 30 bytes fit in
// 32, but 31 double it to 64. If doubling is not enough, the total plus one is taken, as 100 bytes
// give 101 because 64 is too small.
INSTANTIATE_TEST_SUITE_P(Cases, KDataGrowthTest,
                         ::testing::Values(GrowthCase{32, 30, 1, 64}, GrowthCase{32, 0, 100, 101},
                                           GrowthCase{32, 0, 31, 64}, GrowthCase{32, 0, 30, 32},
                                           GrowthCase{32, 0, 29, 32}, GrowthCase{1024, 1000, 1000, 2048}));

TEST(KDataTest, GetBytesRefusesRangesOutsideTheStoredBytes) {
    KData data(32);
    const auto src = bytes(10);
    data.appendData(src.data(), 10);
    unsigned char out[16] = {};
    // 6 + 5 = 11 exceeds the 10 stored bytes, and the whole request is refused rather than
    // shortened to 4.
    EXPECT_EQ(data.GetBytes(out, 6, 5), 0); // offset + count past the length
    EXPECT_EQ(data.GetBytes(out, -1, 2), 0);
    EXPECT_EQ(data.GetBytes(out, 0, 0), 0);
    EXPECT_EQ(out[0], 0); // nothing copied
    EXPECT_EQ(data.GetBytes(out, 6, 4), 4);
    EXPECT_EQ(out[0], 6);
    EXPECT_EQ(out[3], 9);
    KData empty(8);
    EXPECT_EQ(empty.GetBytes(out, 0, 1), 0);
}

TEST(KDataTest, RemoveBytesMovesTheRestAndIgnoresBadCounts) {
    KData data(32);
    const auto src = bytes(10);
    data.appendData(src.data(), 10);
    // One more than is stored: nothing is removed, not even the 10 bytes that are there.
    data.RemoveBytes(11);
    data.RemoveBytes(0);
    data.RemoveBytes(-3);
    EXPECT_EQ(data.GetLength(), 10);
    data.RemoveBytes(4);
    ASSERT_EQ(data.GetLength(), 6);
    EXPECT_EQ(data.GetDatas()[0], 4);
    EXPECT_EQ(data.GetDatas()[5], 9);
    data.RemoveBytes(6);
    EXPECT_EQ(data.GetLength(), 0);
}

TEST(KDataTest, ClearKeepsTheBlock) {
    KData data(16);
    // 40 bytes overflow the initial 16, so the capacity compared below is that of a grown block.
    const auto src = bytes(40);
    data.appendData(src.data(), 40);
    const int capacity = data.GetCapacity();
    data.clear();
    EXPECT_EQ(data.GetLength(), 0);
    EXPECT_EQ(data.GetCapacity(), capacity);
}
