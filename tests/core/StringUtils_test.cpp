/*
 * Most tests run the StringUtils helpers over tables of inputs and expected outputs. The date
 * helpers take their time zone from the TimerManager singleton, so it is set before they are
 * called. Scrambling changes the caller's buffer in place, whereas compression hands back a new
 * array that the caller frees with delete[]. Compressed output is compared with zlib's own
 * one-shot result, which would reveal anything carried over from an earlier call.
 */
#include "core/base/StringUtils.h"

#include "core/base/ScrambleKeys.h"
#include "core/base/TimerManager.h"
#include "engine/Log.h"
#include "support/CoreTest.h"

#include <atomic>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>
#include <vector>
#include <zlib.h>

namespace {

using Bytes = std::vector<unsigned char>;

class StringUtilsTest : public CoreTest {};

TEST_F(StringUtilsTest, Numbers) {
    EXPECT_EQ(StringUtils::intToString(0), "0");
    EXPECT_EQ(StringUtils::intToString(-42), "-42");
    EXPECT_EQ(StringUtils::intToString(2147483647), "2147483647");
    struct Case {
        float value;
        const char* text;
    };
    // The texts have six significant digits at most: 123456 still fits, while 1234567 has seven
    // and turns into 1.23457e+06. Small values switch to the exponent form below 0.0001.
    const Case floats[] = {{1.5f, "1.5"},         {2.0f, "2"},         {1234567.0f, "1.23457e+06"},
                           {123456.0f, "123456"}, {0.0001f, "0.0001"}, {0.00001f, "1e-05"},
                           {-0.25f, "-0.25"},     {0.0f, "0"}};
    for (const Case& c : floats)
        EXPECT_EQ(StringUtils::floatToString(c.value), c.text) << c.text;
}

TEST_F(StringUtilsTest, Durations) {
    struct Case {
        int seconds;
        const char* hms;
        const char* hm;
    };
    // Hours do not wrap into days: 90000 s is 25 hours and 360000 s needs three digits. The short
    // form drops the seconds without rounding, so 59 s is still 00:00.
    const Case cases[] = {{3725, "01:02:05", "01:02"}, {90000, "25:00:00", "25:00"},
                          {0, "00:00:00", "00:00"},    {59, "00:00:59", "00:00"},
                          {3600, "01:00:00", "01:00"}, {360000, "100:00:00", "100:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtils::formatTime(c.seconds), c.hms) << c.seconds;
        EXPECT_EQ(StringUtils::timeToHourAddMin(c.seconds), c.hm) << c.seconds;
    }
}

TEST_F(StringUtilsTest, DatesFollowTheServerTimeZone) {
    using Fn = std::string (*)(int);
    struct Case {
        const char* what;
        Fn fn;
        int tz;
        int time;
        const char* expected;
    };
    // Times are seconds since 1970 in UTC, and tz is a number of hours added to them. 1456934400
    // is 16:00 UTC on 2 March 2016, so +8 lands exactly on midnight of the 3rd and one second less
    // stays on the 2nd. For the largest time, 2147483647 + 28800 no longer fits 32 bits, so the
    // sum needs a wider type.
    const Case cases[] = {
        {"day format, +8", &StringUtils::SecondToDayFormat, 8, 0, "1970-01-01"},
        {"two-digit year is year - 2000", &StringUtils::SecondToDay, 0, 0, "-30-01-01"},
        {"today, +8", &StringUtils::SecondToToday, 8, 0, "08:00"},
        {"today HMS", &StringUtils::SecondToTodayHMS, 0, 3725, "01:02:05"},
        {"date, -5 goes back a day", &StringUtils::SecondToDate, -5, 0, "-31-12-31 19:00"},
        {"day and hour, 0", &StringUtils::SecondToDAndH, 0, 86399, "01-01 23:59"},
        {"day and hour, +1 rolls the day", &StringUtils::SecondToDAndH, 1, 86399, "01-02 00:59"},
        {"date in 2016", &StringUtils::SecondToDate, 8, 1457000000, "16-03-03 18:13"},
        {"day in 2016", &StringUtils::SecondToDay, 0, 1457000000, "16-03-03"},
        {"+8, server midnight", &StringUtils::SecondToDayFormat, 8, 1456934400, "2016-03-03"},
        {"+8, a second before midnight", &StringUtils::SecondToDayFormat, 8, 1456934399, "2016-03-02"},
        {"0, same instant", &StringUtils::SecondToDayFormat, 0, 1456934400, "2016-03-02"},
        {"largest time with +8 does not overflow", &StringUtils::SecondToDayFormat, 8, 2147483647,
         "2038-01-19"},
    };
    for (const Case& c : cases) {
        // The zone is shared state and not an argument of the call, so a row that did not set it
        // would be formatted in the zone of the row before.
        Singleton<TimerManager>::instance()->setTimezoneDif(c.tz);
        EXPECT_EQ(c.fn(c.time), c.expected) << c.what;
    }
}

TEST_F(StringUtilsTest, Base64Vectors) {
    struct Case {
        std::string in;
        const char* out;
    };
    // The lengths cover each remainder modulo 3: one byte left over gives two padding signs, two
    // give one and none gives none. Inputs with a zero byte are built with an explicit length,
    // because a C string would end at that byte.
    const Case cases[] = {
        {"", ""},
        {"a", "YQ=="},
        {"ab", "YWI="},
        {"abc", "YWJj"},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xFF", 1), "/w=="},
        {std::string("\x00\xFB\xFF", 3), "APv/"},
        {std::string("a\0b", 3), "YQBi"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtils::Base64Encode(c.in), c.out) << c.out;
        // The overload with pointer and length must agree with the string one, also for zero bytes
        // inside the data.
        EXPECT_EQ(StringUtils::Base64Encode(reinterpret_cast<const unsigned char*>(c.in.data()), c.in.size()),
                  c.out);
    }
}

TEST_F(StringUtilsTest, RegUtilSearchesAndLogsNoText) {
    struct Case {
        const char* pattern;
        const char* text;
        bool matches;
    };
    // A pattern may match anywhere in the text unless it is anchored: [0-9] finds the 1 in
    // abc1def, while ^[a-z]{3}$ turns down the four letters of abcd. A pattern that does not
    // compile counts as no match.
    const Case cases[] = {
        {"^[0-9]+$", "123", true},     {"^[0-9]+$", "12a", false},   {"[0-9]", "abc1def", true},
        {"^[a-z]{3}$", "abcd", false}, {"(ab|cd)+", "xxcdab", true}, {"^$", "", true},
        {"([", "anything", false}, // invalid pattern
    };
    for (const Case& c : cases) {
        engine::LogCapture capture;
        EXPECT_EQ(StringUtils::regUtil(c.pattern, c.text), c.matches) << c.pattern << " " << c.text;
        // Each call logs exactly one line, whether it matches, fails to match or cannot compile
        // the pattern.
        ASSERT_EQ(capture.lines().size(), 1u);
        const std::string line = capture.lines()[0];
        // Searching for an empty text succeeds at position 0 of whatever line was logged, so the
        // row with the empty text has to skip this check.
        if (*c.text) {
            EXPECT_EQ(line.find(c.text), std::string::npos) << line;
        }
        EXPECT_EQ(line.find(c.pattern), std::string::npos) << line;
    }
    engine::LogCapture capture;
    // The word is in the pattern as well as in the text, so logging either of them would be
    // noticed.
    StringUtils::regUtil("^hunter2$", "hunter2");
    StringUtils::regUtil("([", "s3cretPwd");
    EXPECT_TRUE(capture.contains("matches"));
    EXPECT_TRUE(capture.contains("compile error"));
    EXPECT_FALSE(capture.contains("hunter2"));
    EXPECT_FALSE(capture.contains("s3cretPwd"));
    EXPECT_FALSE(StringUtils::regUtil(nullptr, "x"));
    EXPECT_FALSE(StringUtils::regUtil("x", nullptr));
}

TEST_F(StringUtilsTest, StringSizeUsesTheFixedMetrics) {
    struct Case {
        const char* text;
        float size;
        float w, h;
    };
    // An ASCII character is half the font size wide and a CJK character the full size. At size 13
    // one letter takes 6.5 and rounds up to 7, while two take exactly 13, so the rounding applies
    // to the sum and not to each letter. With a line break the widest line counts, 3 x 5 = 15, and
    // the height is two lines of 10.
    const Case cases[] = {
        {"abc", 20, 30, 20},
        {"\xE4\xB8\xAD\xE6\x96\x87", 20, 40, 20}, // two CJK characters
        {"a", 13, 7, 13},
        {"ab", 13, 13, 13},
        {"a\nbcd", 10, 15, 20},
        {"", 20, 0, 0},
        {"OK \xE7\xA1\xAE", 24, 60, 24}, // 3 ASCII at 12 + 1 CJK at 24
    };
    for (const Case& c : cases) {
        engine::Size s = StringUtils::getStringSize(c.text, "Arial", c.size);
        EXPECT_EQ(s.width, c.w) << c.text;
        EXPECT_EQ(s.height, c.h) << c.text;
    }
}

// The scramble steps worked by hand (independently of the code) for "Hello, world!" and key "ABCDEFGH".
TEST_F(StringUtilsTest, ScrambleMatchesTheReferenceVector) {
    std::string text = "Hello, world!";
    Bytes b(text.begin(), text.end());
    unsigned char* out = nullptr;
    StringUtils::unsignedCharEncode(b.data(), b.size(), "ABCDEFGH", &out);
    // The out argument receives the caller's own pointer, so there is no second buffer to free.
    EXPECT_EQ(out, b.data());
    // The 13 bytes also fix how a length that is not a multiple of 4 is treated.
    const Bytes expected = {0x0b, 0x44, 0x2f, 0x6a, 0x03, 0x69, 0x0e, 0x31, 0x1f, 0x2f, 0x00, 0x20, 0x44};
    EXPECT_EQ(b, expected);
    // With zeros as input the result depends on nothing but the key and the length. This call also
    // leaves out the last argument, which is optional.
    Bytes zeros(4, 0);
    StringUtils::unsignedCharEncode(zeros.data(), zeros.size(), "ABCDEFGH");
    EXPECT_EQ(zeros, (Bytes{0x02, 0x05, 0x43, 0x47}));
}

TEST_F(StringUtilsTest, ScrambleRoundTripsForEveryLengthFrom4To64) {
    // The seed is fixed, so a length that fails will fail again with the same bytes.
    std::mt19937 rng(7);
    const std::string key = ScrambleKeys::payloadKey();
    // 4 is the shortest length that is changed at all; going up to 64 covers each remainder modulo
    // 4 and 8 many times.
    for (std::size_t n = 4; n <= 64; ++n) {
        Bytes original(n);
        for (auto& x : original)
            x = static_cast<unsigned char>(rng());
        Bytes b = original;
        StringUtils::unsignedCharEncode(b.data(), n, key.c_str());
        // A scramble that did nothing would pass the round trip, so the encoded bytes must differ
        // from the original too.
        EXPECT_NE(b, original) << n;
        unsigned char* out = nullptr;
        StringUtils::unsignedCharDecode(b.data(), n, key.c_str(), &out);
        EXPECT_EQ(out, b.data());
        EXPECT_EQ(b, original) << n;
    }
}

TEST_F(StringUtilsTest, EveryKeyByteMatters) {
    const std::string key = "k0k1k2k3";
    Bytes original(32);
    // 37 is odd, so the 32 products stay distinct when cut to a byte, and a byte that ends up in
    // the wrong place is noticed.
    for (std::size_t i = 0; i < original.size(); ++i)
        original[i] = static_cast<unsigned char>(i * 37);
    Bytes reference = original;
    StringUtils::unsignedCharEncode(reference.data(), reference.size(), key.c_str());
    for (int j = 0; j < 8; ++j) {
        std::string other = key;
        // Changes one bit of one key byte and leaves the other seven alone.
        other[static_cast<std::size_t>(j)] ^= 0x10;
        Bytes b = original;
        StringUtils::unsignedCharEncode(b.data(), b.size(), other.c_str());
        EXPECT_NE(b, reference) << "key byte " << j;
        // Key bytes 0 and 2 to 5 must already alter one of the first four output bytes. For 1, 6
        // and 7 a difference anywhere in the buffer is enough.
        if (j == 0 || (j >= 2 && j <= 5)) {
            EXPECT_FALSE(std::equal(b.begin(), b.begin() + 4, reference.begin()))
                << "first bytes, key byte " << j;
        }
        // The wrong key does not give the original back.
        StringUtils::unsignedCharDecode(reference.data(), reference.size(), other.c_str());
        EXPECT_NE(reference, original) << j;
        // Encoding with the same wrong key undoes the decode above. Without this step reference
        // would stay altered, and the next key byte would be compared with the wrong bytes.
        StringUtils::unsignedCharEncode(reference.data(), reference.size(), other.c_str());
    }
}

TEST_F(StringUtilsTest, ScrambleLeavesBuffersUnder4BytesAlone) {
    for (std::size_t n = 0; n < 4; ++n) {
        // Three real bytes stand behind the pointer even when n is 0, so a write beyond n shows up
        // as a change instead of going unnoticed.
        Bytes b = {1, 2, 3};
        b.resize(3);
        Bytes before = b;
        unsigned char* out = nullptr;
        StringUtils::unsignedCharEncode(b.data(), n, "ABCDEFGH", &out);
        EXPECT_EQ(out, b.data());
        EXPECT_EQ(b, before) << n;
        StringUtils::unsignedCharDecode(b.data(), n, "ABCDEFGH", &out);
        EXPECT_EQ(b, before) << n;
    }
}

TEST_F(StringUtilsTest, ShortKeyCountsAsZeroPadded) {
    Bytes a(16, 0x5A), b(16, 0x5A);
    StringUtils::unsignedCharEncode(a.data(), a.size(), "abc");
    // Both keys end at the first zero when read as C strings. In this one the five padding zeros
    // are really there in memory, so it spells out the key that "abc" has to equal.
    StringUtils::unsignedCharEncode(b.data(), b.size(), std::string("abc\0\0\0\0\0", 8).c_str());
    EXPECT_EQ(a, b);
}

Bytes inflateAll(const unsigned char* data, long length, std::size_t expected) {
    // One byte more than expected: a stream that holds too much then gives a longer result or an
    // error instead of being cut to the right length. It also keeps the buffer from being empty
    // when nothing is expected.
    Bytes out(expected + 1);
    // Passes in the room available; uncompress replaces it with the number of bytes written.
    uLongf outLen = static_cast<uLongf>(out.size());
    int rc = uncompress(out.data(), &outLen, data, static_cast<uLong>(length));
    EXPECT_EQ(rc, Z_OK);
    out.resize(outLen);
    return out;
}

TEST_F(StringUtilsTest, ZlibRoundTripsAndMatchesOneWholeCompression) {
    std::mt19937 rng(3);
    struct Case {
        const char* what;
        std::size_t size;
        bool random;
    };
    const Case cases[] = {
        {"empty", 0, false}, {"one byte", 1, false}, {"text", 5000, false}, {"noise", 4000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes src(c.size);
        for (std::size_t i = 0; i < c.size; ++i)
            src[i] =
                c.random ? static_cast<unsigned char>(rng()) : static_cast<unsigned char>("{\"a\":1}"[i % 7]);
        unsigned char* out = nullptr;
        // The last argument is the room for the compressed stream, not the source size. Even empty
        // input gives a positive length, since a zlib stream has a header and a checksum.
        long n = StringUtils::zLibCompress(src.data(), src.size(), &out, 10240);
        ASSERT_GT(n, 0);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(inflateAll(out, n, src.size()), src);
        // compressBound is the worst case for this source size, so compress2 cannot run out of
        // room.
        Bytes whole(compressBound(static_cast<uLong>(src.size())));
        uLongf wholeLen = static_cast<uLongf>(whole.size());
        ASSERT_EQ(compress2(whole.data(), &wholeLen, src.data(), static_cast<uLong>(src.size()),
                            Z_DEFAULT_COMPRESSION),
                  Z_OK);
        // Equal bytes, and not just equal contents after inflating, require the same compression
        // level and settings as the one-shot call.
        EXPECT_EQ(Bytes(out, out + n), Bytes(whole.begin(), whole.begin() + static_cast<long>(wholeLen)));
        delete[] out;
    }
}

TEST_F(StringUtilsTest, ZlibReportsAStreamThatDoesNotFit) {
    std::mt19937 rng(5);
    // Random bytes hardly compress, so the stream is far longer than the 64 bytes offered as one
    // of the sizes below.
    Bytes noise(2000);
    for (auto& x : noise)
        x = static_cast<unsigned char>(rng());
    // The exact size, measured once, fits; anything smaller is refused, never cut.
    unsigned char* fit = nullptr;
    long exact = StringUtils::zLibCompress(noise.data(), noise.size(), &fit, 4096);
    ASSERT_GT(exact, 0);
    delete[] fit;
    unsigned char* again = nullptr;
    EXPECT_EQ(
        StringUtils::zLibCompress(noise.data(), noise.size(), &again, static_cast<unsigned long>(exact)),
        exact);
    delete[] again;
    // One byte short is the tightest case, and it must be refused just like no room at all.
    const unsigned long tooSmall[] = {static_cast<unsigned long>(exact - 1), 64, 1, 0};
    for (unsigned long size : tooSmall) {
        SCOPED_TRACE(size);
        engine::LogCapture capture;
        // The pointer is never followed; it only has to be non-null, so that a null afterwards
        // proves the call wrote it.
        unsigned char* out = reinterpret_cast<unsigned char*>(&capture); // must be cleared
        EXPECT_EQ(StringUtils::zLibCompress(noise.data(), noise.size(), &out, size), Z_BUF_ERROR);
        EXPECT_EQ(out, nullptr);
        // -5 is the value of Z_BUF_ERROR.
        EXPECT_TRUE(capture.contains("deflate error: -5"));
    }
    // Bad arguments have a code of their own, distinct from a lack of room. A null source is an
    // error here because its length is 10; the empty cases elsewhere pass length 0 and succeed.
    EXPECT_EQ(StringUtils::zLibCompress(noise.data(), noise.size(), nullptr, 4096), Z_STREAM_ERROR);
    unsigned char* out = nullptr;
    EXPECT_EQ(StringUtils::zLibCompress(nullptr, 10, &out, 4096), Z_STREAM_ERROR);
    EXPECT_EQ(out, nullptr);
}

namespace {
// compress2 at zlib's default level: what a fresh stream writes for src.
Bytes freshStreamOf(const Bytes& src) {
    Bytes whole(compressBound(static_cast<uLong>(src.size())));
    uLongf wholeLen = static_cast<uLongf>(whole.size());
    EXPECT_EQ(
        compress2(whole.data(), &wholeLen, src.data(), static_cast<uLong>(src.size()), Z_DEFAULT_COMPRESSION),
        Z_OK);
    whole.resize(wholeLen);
    return whole;
}

// Copies the stream into a vector and frees the array, so the callers own nothing. When the call
// fails the vector is empty, rc holds the error, and delete[] on a null pointer does nothing.
Bytes compressedOf(const Bytes& src, unsigned long outSize, long& rc) {
    unsigned char* out = nullptr;
    rc = StringUtils::zLibCompress(src.data(), src.size(), &out, outSize);
    Bytes bytes = rc > 0 ? Bytes(out, out + rc) : Bytes();
    delete[] out;
    return bytes;
}

// The seed matters for noise only. The text form repeats an 11-character piece, so the same length
// gives the same bytes.
Bytes patterned(std::size_t n, unsigned seed, bool noise) {
    std::mt19937 rng(seed);
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] =
            noise ? static_cast<unsigned char>(rng()) : static_cast<unsigned char>("{\"k\":[1,2]}"[i % 11]);
    return b;
}
} // namespace

// The stream kept between calls must forget everything of the message before, also one that did not fit
// and stopped half-way: every stream is byte for byte what a fresh stream writes.
TEST_F(StringUtilsTest, ZlibStreamsInARowEachMatchAFreshStream) {
    struct Step {
        const char* what;
        Bytes src;
        unsigned long outSize;
        bool fits;
    };
    // The order matters: 3000 bytes of noise cannot fit into 512, so that call ends early, and the
    // text after it equals the first one and must give the same stream again. The large text is
    // well beyond deflate's 32 KB window.
    const Step steps[] = {
        {"text", patterned(6000, 1, false), 10240, true},
        {"noise that does not fit", patterned(3000, 2, true), 512, false},
        {"text after a stream cut short", patterned(6000, 1, false), 10240, true},
        {"empty", Bytes(), 64, true},
        {"noise", patterned(3000, 3, true), 4096, true},
        {"large text", patterned(200000, 4, false), 10240, true},
        {"one byte", Bytes(1, 'x'), 64, true},
    };
    // In the second round the first text also meets a stream that has been used before.
    for (int round = 0; round < 2; ++round) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            engine::LogCapture quiet;
            long rc = 0;
            const Bytes got = compressedOf(step.src, step.outSize, rc);
            if (!step.fits) {
                EXPECT_EQ(rc, Z_BUF_ERROR);
                continue;
            }
            ASSERT_GT(rc, 0);
            EXPECT_EQ(got, freshStreamOf(step.src));
            EXPECT_EQ(inflateAll(got.data(), static_cast<long>(got.size()), step.src.size()), step.src);
        }
    }
}

// Each thread has its own stream: threads compressing at once never mix their messages.
TEST_F(StringUtilsTest, ZlibStreamsOfThreadsAtOnceStayApart) {
    constexpr int kThreads = 4;
    constexpr int kMessages = 60;
    std::vector<Bytes> sources;
    std::vector<Bytes> expected;
    for (int t = 0; t < kThreads; ++t) {
        // The lengths are 1500, 2200, 2900 and 3600, with text for even threads and noise for odd
        // ones, so no two threads expect the same stream.
        sources.push_back(patterned(1500 + 700 * t, 10 + t, t % 2 == 1));
        expected.push_back(freshStreamOf(sources.back()));
    }
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop moves on while the thread runs. The vectors are
        // complete before the first thread starts and are only read afterwards, so they need no
        // lock.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kMessages; ++i) {
                unsigned char* out = nullptr;
                const long n = StringUtils::zLibCompress(sources[t].data(), sources[t].size(), &out, 10240);
                // The threads only count mismatches in an atomic; the one check on the total comes
                // after all of them have been joined.
                if (n <= 0 || Bytes(out, out + n) != expected[t]) ++mismatches;
                delete[] out;
            }
        });
    }
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(mismatches.load(), 0);
}

TEST_F(StringUtilsTest, BattleVerificationKeyAndNothingOfItLogged) {
    // MD5 hex digests computed outside this code base.
    struct Case {
        long long number;
        const char* md5;
        const char* key;
    };
    // The key is the five hex digits at offsets 5 to 9 of the digest: ccf5d, then 88534. The last
    // number is beyond 32 bits, so it must not be narrowed on the way.
    const Case cases[] = {{12345, "ccf5d885346fc01f0ca95698142cd103", "88534"},
                          {0, "80432911e07b111f6a05fd7c904c1bc9", "911e0"},
                          {-7, "5312085c61919ff0229760a182ee31c9", "85c61"},
                          {4000000000LL, "692ab3e64c0914904c222aaf50a07d3d", "3e64c"}};
    for (const Case& c : cases) {
        engine::LogCapture capture;
        EXPECT_EQ(StringUtils::battleVTKey(c.number), c.key);
        // The digest must stay out of the log as well, since the key can be read straight out of
        // it.
        EXPECT_FALSE(capture.contains(c.md5));
        EXPECT_FALSE(capture.contains(c.key));
    }
}

TEST_F(StringUtilsTest, ReachedThroughItsSingleton) {
    // The other tests call the helpers as static functions; the same call must also work through
    // the instance.
    EXPECT_EQ(Singleton<StringUtils>::instance()->intToString(7), "7");
}

} // namespace
