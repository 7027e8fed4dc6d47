// Cutting the platform's reply out of an HTTP body.
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "login/PlatformRequest.h"
#include "login/model/PlatformReply.h"
#include "peers/PlatformPeer.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

// lineBreak tells whether a line break may mark the start as well as the opening of the flag
// object. start is the expected byte offset, or npos when no marker is found.
struct CutCase {
    const char* name;
    std::string body;
    bool lineBreak;
    std::size_t start;
};

class PlatformReplyCutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(PlatformReplyCutTest, StartsAtTheFirstMarker) {
    const CutCase& c = GetParam();
    EXPECT_EQ(PlatformReply::findStart(c.body.data(), c.body.size(), c.lineBreak), c.start);
}

// The brace marker is eight bytes long, so exactEight just fits and tooShort, with seven, does
// not. The three bytes of a byte order mark give offset 3, and the nine of the notice line give 9.
// The same body starts at 0 when its line break counts and at 2 when it does not. In crlfAtEnd the
// line break stands at 2, but only seven bytes are left from there, and the result is npos.
INSTANTIATE_TEST_SUITE_P(Bodies, PlatformReplyCutTest,
                         ::testing::Values(CutCase{"plain", "{\"flag\":1}", true, 0},
                                           CutCase{"bom", "\xEF\xBB\xBF{\"flag\":1}", true, 3},
                                           CutCase{"crlf", "\r\n{\"flag\":1}", true, 0},
                                           CutCase{"crlfBraceOnly", "\r\n{\"flag\":1}", false, 2},
                                           CutCase{"notice", "Notice x\n{\"flag\":1}", false, 9},
                                           CutCase{"spaced", "{ \"flag\":1}", true, PlatformReply::npos},
                                           CutCase{"tooShort", "{\"flag\"", true, PlatformReply::npos},
                                           CutCase{"exactEight", "{\"flag\":", true, 0},
                                           CutCase{"empty", "", true, PlatformReply::npos},
                                           CutCase{"crlfAtEnd", "xx\r\n{\"fla", true, PlatformReply::npos}),
                         [](const auto& info) { return std::string(info.param.name); });

class PlatformReplyReadTest : public CoreTest {};

TEST_F(PlatformReplyReadTest, OnlyAnObjectIsAReply) {
    // The text before the brace is cut off, and a flag sent as a quoted number reads the same as a
    // plain one.
    const std::string ok = "junk{\"flag\":\"10000\",\"body\":{\"a\":\"1\"}}";
    Dictionary* reply = PlatformReply::read(ok.data(), ok.size(), true);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(PlatformReply::flag(reply), 10000);
    ASSERT_NE(PlatformReply::body(reply), nullptr);
    for (std::string bad : {"{\"flag\":", "{\"flag\":1", "none", "{\"flag\":}"}) {
        EXPECT_EQ(PlatformReply::read(bad.data(), bad.size(), true), nullptr) << bad;
    }
    // A body that is an array is treated like a missing one, so callers can rely on getting an
    // object or null.
    const std::string noBody = "{\"flag\":1,\"body\":[1]}";
    EXPECT_EQ(PlatformReply::body(PlatformReply::read(noBody.data(), noBody.size(), true)), nullptr);
}

TEST(PlatformRequestFormTest, EncodingRoundTripsThroughThePeer) {
    const std::string text = "{\n\t\"a\":\t\"b c&d=e+f%g\xE4\xB8\xAD\"\n}";
    const std::string encoded = PlatformRequest::formEncode(text);
    // None of the characters that separate form fields may survive, or the peer would split the
    // value at them. A space becomes %20, not a plus sign, while unreserved characters pass
    // unchanged.
    EXPECT_EQ(encoded.find_first_of(" &=+\n\t{}\""), std::string::npos) << encoded;
    EXPECT_EQ(PlatformPeer::formDecode(encoded), text);
    EXPECT_EQ(PlatformRequest::formEncode("Az09-._~"), "Az09-._~");
    EXPECT_EQ(PlatformRequest::formEncode("a b"), "a%20b");
}
