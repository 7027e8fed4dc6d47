/*
 * These tests drive the wire format from both ends. encodeFrame compresses a text, scrambles it
 * with the key and puts a length in front; payloadOf takes that length off, and decodePayload must
 * give the text back or name the reason it can't. Payloads are also built by hand, cut short or
 * filled with junk to reach the outcomes a good frame never shows.
 */
#include "net/base/WireFormat.h"

#include "core/base/StringUtils.h"
#include "engine/Random.h"
#include "net/base/FrameCutter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>
#include <zlib.h>

namespace {
const std::string kKey = "k3y-8chr";

// The length prefix counts the payload alone, so the whole frame is four bytes longer. The checks
// are EXPECT because ASSERT needs a function that returns void.
std::vector<unsigned char> payloadOf(const KData& frame) {
    EXPECT_GE(frame.GetLength(), 8);
    const uint32_t n = FrameCutter::readLength(frame.GetDatas());
    EXPECT_EQ(n + 4, static_cast<uint32_t>(frame.GetLength()));
    return std::vector<unsigned char>(frame.GetDatas() + 4, frame.GetDatas() + frame.GetLength());
}

// The fixed seed yields the same text on every run, so the compressed sizes the tests rely on
// don't drift. Characters run from 33 to 122, that is 33 plus 0 to 89.
std::string randomText(std::size_t n) {
    std::string s(n, ' ');
    uint32_t x = 12345;
    for (auto& c : s) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(33 + (x >> 16) % 90);
    }
    return s;
}

std::vector<unsigned char> gzipOf(const std::string& text) {
    z_stream zs{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own.
    deflateInit2(&zs, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // compressBound allows for the smaller zlib wrapper; the extra 64 bytes leave room for the
    // gzip one, so a single deflate call can finish.
    std::vector<unsigned char> out(compressBound(text.size()) + 64);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    zs.avail_in = static_cast<uInt>(text.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}
} // namespace

TEST(WireFormatTest, FrameRoundTripsThroughTheCutterAndDecoder) {
    const std::string json = R"({"opt_key":"10009_1","para":{"pyKey":"x"},"stime":5,"opt_id":10009})";
    KData frame(32);
    ASSERT_TRUE(WireFormat::encodeFrame(json, kKey, WireFormat::kRequestCompressLimit, frame));
    auto payload = payloadOf(frame);
    // The payload is the scrambled zlib stream: it no longer starts with the zlib header byte.
    unsigned char* compressed = nullptr;
    const long n = StringUtils::zLibCompress(reinterpret_cast<const unsigned char*>(json.data()), json.size(),
                                             &compressed, 10240);
    // This must stop the test on a mismatch, since the memcmp below reads payload.size() bytes
    // from both buffers.
    ASSERT_EQ(static_cast<std::size_t>(n), payload.size());
    EXPECT_NE(0, std::memcmp(compressed, payload.data(), payload.size()));
    delete[] compressed;

    std::string out;
    EXPECT_EQ(WireFormat::decodePayload(payload.data(), payload.size(), kKey, out), WireFormat::Decode::Ok);
    EXPECT_EQ(out, json);
}

// A wrong key is reported just like damaged data, and no text comes out.
TEST(WireFormatTest, AnotherKeyDoesNotInflate) {
    KData frame(32);
    ASSERT_TRUE(WireFormat::encodeFrame(R"({"opt_id":1,"now":7})", kKey, 10240, frame));
    auto payload = payloadOf(frame);
    std::string out;
    EXPECT_EQ(WireFormat::decodePayload(payload.data(), payload.size(), "otherkey", out),
              WireFormat::Decode::NotInflatable);
    EXPECT_TRUE(out.empty());
}

TEST(WireFormatTest, GzipWrapperIsAcceptedAsWellAsZlib) {
    const std::string json = R"({"opt_id":101,"body":{"a":"b"}})";
    auto payload = gzipOf(json);
    // Scrambles in place, as decodePayload expects. No length prefix is added because
    // decodePayload takes the bare payload.
    StringUtils::unsignedCharEncode(payload.data(), payload.size(), kKey.c_str());
    std::string out;
    EXPECT_EQ(WireFormat::decodePayload(payload.data(), payload.size(), kKey, out), WireFormat::Decode::Ok);
    EXPECT_EQ(out, json);
}

TEST(WireFormatTest, InflateStopsAtItsBoundAndDropsTheMessage) {
    // 20 MiB of spaces deflate to about 20 KB: a frame well inside the game limit.
    const std::string bomb(20u * 1024u * 1024u, ' ');
    KData frame(32);
    ASSERT_TRUE(WireFormat::encodeFrame(bomb, kKey, WireFormat::kGamePayloadLimit, frame));
    auto payload = payloadOf(frame);
    // Shows that the compressed size is within the limit, so TooLarge below can only come from the
    // inflated size.
    ASSERT_LT(payload.size(), WireFormat::kGamePayloadLimit);
    std::string out;
    EXPECT_EQ(WireFormat::decodePayload(payload.data(), payload.size(), kKey, out),
              WireFormat::Decode::TooLarge);
    EXPECT_TRUE(out.empty());
}

TEST(WireFormatTest, InflateBoundIsExact) {
    const std::string text(5000, 'a');
    KData frame(32);
    ASSERT_TRUE(WireFormat::encodeFrame(text, kKey, 10240, frame));
    auto payload = payloadOf(frame);
    // Copied before the first decode so that the second starts from the same scrambled bytes.
    auto copy = payload;
    std::string out;
    EXPECT_EQ(WireFormat::decodePayload(payload.data(), payload.size(), kKey, out, 5000),
              WireFormat::Decode::Ok);
    EXPECT_EQ(out.size(), 5000u);
    // The bound is inclusive: 5000 bytes pass at 5000 and fail at 4999.
    EXPECT_EQ(WireFormat::decodePayload(copy.data(), copy.size(), kKey, out, 4999),
              WireFormat::Decode::TooLarge);
}

TEST(WireFormatTest, TruncatedOrGarbagePayloadDoesNotInflate) {
    KData frame(32);
    ASSERT_TRUE(WireFormat::encodeFrame(randomText(3000), kKey, 10240, frame));
    auto payload = payloadOf(frame);
    std::string out;
    auto cut = payload;
    cut.resize(payload.size() / 2);
    EXPECT_EQ(WireFormat::decodePayload(cut.data(), cut.size(), kKey, out),
              WireFormat::Decode::NotInflatable);
    std::vector<unsigned char> garbage{1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(WireFormat::decodePayload(garbage.data(), garbage.size(), kKey, out),
              WireFormat::Decode::NotInflatable);
    // Two bytes can't hold even the header and checksum of a zlib stream.
    std::vector<unsigned char> tiny{0x30, 0x31};
    EXPECT_EQ(WireFormat::decodePayload(tiny.data(), tiny.size(), kKey, out),
              WireFormat::Decode::NotInflatable);
}

// Compressing no text still gives a valid, non-empty stream, so the result is Empty and not
// NotInflatable.
TEST(WireFormatTest, EmptyStreamIsReportedAsEmpty) {
    KData frame(32);
    ASSERT_TRUE(WireFormat::encodeFrame("", kKey, 10240, frame));
    auto payload = payloadOf(frame);
    std::string out;
    EXPECT_EQ(WireFormat::decodePayload(payload.data(), payload.size(), kKey, out),
              WireFormat::Decode::Empty);
}

TEST(WireFormatTest, RequestWhoseCompressedFormIsOverTheLimitIsRefusedWhole) {
    KData frame(32);
    // Random text hardly compresses: 20,000 bytes stay far above 10,240.
    EXPECT_FALSE(WireFormat::encodeFrame(randomText(20000), kKey, WireFormat::kRequestCompressLimit, frame));
    // A refusal leaves no partial bytes behind. The same frame object then takes the same text
    // under the larger limit.
    EXPECT_EQ(frame.GetLength(), 0);
    EXPECT_TRUE(WireFormat::encodeFrame(randomText(20000), kKey, WireFormat::kGamePayloadLimit, frame));
}

// The type is the number before the underscore. No digits, letters, a missing underscore or an
// eleven-digit number too big for 32 bits all give -1.
TEST(WireFormatTest, TypeOfKeyReadsTheDecimalPrefix) {
    EXPECT_EQ(WireFormat::typeOfKey("10009_1"), 10009);
    EXPECT_EQ(WireFormat::typeOfKey("18003_42"), 18003);
    EXPECT_EQ(WireFormat::typeOfKey("_1"), -1);
    EXPECT_EQ(WireFormat::typeOfKey("abc_1"), -1);
    EXPECT_EQ(WireFormat::typeOfKey("10009"), -1);
    EXPECT_EQ(WireFormat::typeOfKey("12345678901_1"), -1);
}
