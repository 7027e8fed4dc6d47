/*
 * Checks how a byte stream is cut back into frames, each a four-byte big-endian length followed by
 * that many payload bytes. Bytes are appended to a KData buffer in whole, partial or merged
 * pieces, and next() is called on it until it reports something other than Frame. A cut frame
 * leaves the buffer and is then read through payload() and payloadLength(). The cases also fix the
 * accepted lengths: zero is skipped, while 1 to 3 or anything above the constructor's limit is
 * Broken.
 */
#include "net/base/FrameCutter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Reserves four bytes, writes the length into them and appends the payload, so frame("first") is 9
// bytes long.
std::vector<unsigned char> frame(const std::string& payload) {
    std::vector<unsigned char> f(4);
    FrameCutter::writeLength(static_cast<uint32_t>(payload.size()), f.data());
    f.insert(f.end(), payload.begin(), payload.end());
    return f;
}
std::vector<unsigned char> header(uint32_t n) {
    std::vector<unsigned char> f(4);
    FrameCutter::writeLength(n, f.data());
    return f;
}
void append(KData& buffer, const std::vector<unsigned char>& b) {
    buffer.appendData(b.data(), static_cast<int>(b.size()));
}
// Copies by explicit length rather than up to a zero, so a wrong payloadLength() shows in the
// comparison.
std::string cut(FrameCutter& cutter) {
    return std::string(reinterpret_cast<const char*>(cutter.payload()), cutter.payloadLength());
}
} // namespace

TEST(FrameCutterTest, LengthIsBigEndian) {
    const unsigned char h[4] = {0x00, 0x01, 0x02, 0x03};
    EXPECT_EQ(FrameCutter::readLength(h), 0x00010203u);
    unsigned char w[4];
    FrameCutter::writeLength(0xA0B0C0D0u, w);
    EXPECT_EQ(w[0], 0xA0);
    EXPECT_EQ(w[3], 0xD0);
}

TEST(FrameCutterTest, MergedFramesComeOutInOrderAndAPartialOneWaits) {
    FrameCutter cutter(100);
    KData buffer(16);
    append(buffer, frame("first"));
    append(buffer, frame("second"));
    auto third = frame("third!");
    // Seven of the ten bytes of the third frame: its header and "thi". They must stay in the
    // buffer untouched, as the length of 7 below confirms.
    append(buffer, std::vector<unsigned char>(third.begin(), third.begin() + 7));

    ASSERT_EQ(cutter.next(buffer), FrameCutter::Result::Frame);
    EXPECT_EQ(cut(cutter), "first");
    EXPECT_EQ(cutter.payload()[cutter.payloadLength()], 0); // terminated
    ASSERT_EQ(cutter.next(buffer), FrameCutter::Result::Frame);
    EXPECT_EQ(cut(cutter), "second");
    EXPECT_EQ(cutter.next(buffer), FrameCutter::Result::NeedMore);
    EXPECT_EQ(buffer.GetLength(), 7);

    append(buffer, std::vector<unsigned char>(third.begin() + 7, third.end()));
    ASSERT_EQ(cutter.next(buffer), FrameCutter::Result::Frame);
    EXPECT_EQ(cut(cutter), "third!");
    EXPECT_EQ(buffer.GetLength(), 0);
}

TEST(FrameCutterTest, ByteByByteArrivalYieldsTheFrameOnTheLastByte) {
    FrameCutter cutter(100);
    KData buffer(8);
    const auto f = frame("abcdefgh");
    // Stops one short of the end. The frame has 12 bytes, so 11 calls must answer NeedMore, the
    // first three of them without even a whole header to read.
    for (std::size_t i = 0; i + 1 < f.size(); ++i) {
        buffer.appendData(&f[i], 1);
        EXPECT_EQ(cutter.next(buffer), FrameCutter::Result::NeedMore) << i;
    }
    buffer.appendData(&f.back(), 1);
    ASSERT_EQ(cutter.next(buffer), FrameCutter::Result::Frame);
    EXPECT_EQ(cut(cutter), "abcdefgh");
}

TEST(FrameCutterTest, ZeroLengthFramesAreDroppedAndTheStreamGoesOn) {
    FrameCutter cutter(100);
    KData buffer(16);
    append(buffer, header(0));
    append(buffer, header(0));
    append(buffer, frame("next"));
    ASSERT_EQ(cutter.next(buffer), FrameCutter::Result::Frame);
    EXPECT_EQ(cut(cutter), "next");
    // An empty frame at the end of the data is consumed as well, so the buffer ends at 0 instead
    // of holding four bytes.
    append(buffer, header(0));
    EXPECT_EQ(cutter.next(buffer), FrameCutter::Result::NeedMore);
    EXPECT_EQ(buffer.GetLength(), 0);
}

struct BrokenCase {
    uint32_t limit, length;
};
class FrameCutterBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(FrameCutterBrokenTest, LengthOutsideTheLimitsBreaksTheStreamBeforeAnyCopy) {
    const BrokenCase c = GetParam();
    FrameCutter cutter(c.limit);
    KData buffer(16);
    append(buffer, header(c.length)); // only the header: the check needs no payload bytes
    EXPECT_EQ(cutter.next(buffer), FrameCutter::Result::Broken);
    // The rejected header is left in the buffer; Broken consumes nothing.
    EXPECT_EQ(buffer.GetLength(), 4);
}

// The first two cases lie one above their limit. 0xFFFFFFFF and 0x80000000 would turn negative in
// a signed 32-bit comparison and slip under the limit. The last two are below the minimum of four.
INSTANTIATE_TEST_SUITE_P(Limits, FrameCutterBrokenTest,
                         ::testing::Values(BrokenCase{655349, 655350}, BrokenCase{65534, 65535},
                                           BrokenCase{65534, 0xFFFFFFFFu}, BrokenCase{65534, 0x80000000u},
                                           BrokenCase{65534, 1}, BrokenCase{65534, 3}));

TEST(FrameCutterTest, PayloadsAtTheLimitsAreCut) {
    for (uint32_t limit : {65534u, 655349u}) {
        FrameCutter cutter(limit);
        KData buffer(16);
        append(buffer, frame(std::string(limit, 'x')));
        // A second, smallest allowed frame shows that the cut of the large one ended exactly at
        // its last byte.
        append(buffer, frame("four"));
        ASSERT_EQ(cutter.next(buffer), FrameCutter::Result::Frame);
        EXPECT_EQ(cutter.payloadLength(), limit);
        EXPECT_EQ(cutter.payload()[limit], 0);
        ASSERT_EQ(cutter.next(buffer), FrameCutter::Result::Frame);
        EXPECT_EQ(cut(cutter), "four");
    }
}

TEST(FrameCutterTest, FramesOfGrowingAndShrinkingSizesComeOutWholeAndTerminated) {
    FrameCutter cutter(65534);
    KData buffer(16);
    for (std::size_t size : {4u, 9u, 100u, 37u, 5000u, 4097u, 65534u, 6u, 65533u}) {
        std::string payload(size, '\0');
        // The letters shift with the size (size 4 starts at 'e', size 9 at 'j'), so bytes left
        // over from the previous frame would not match. A short frame after a long one also shows
        // whether the terminator is written anew each time.
        for (std::size_t i = 0; i < size; ++i)
            payload[i] = static_cast<char>('a' + (i + size) % 26);
        append(buffer, frame(payload));
        ASSERT_EQ(cutter.next(buffer), FrameCutter::Result::Frame) << size;
        EXPECT_EQ(cut(cutter), payload) << size;
        EXPECT_EQ(cutter.payload()[size], 0) << size;
        EXPECT_EQ(buffer.GetLength(), 0) << size;
    }
}
