// Chat lines, the record store, the markup scanner and line breaker, and the normaliser: segment
// splitting, filing per list, emoticons and marked segments, breaking at a width (every line fits),
// links that move whole, head widths, and system templates with their names and items.
#include "GameHooks.h"
#include "chat/ChatController.h"
#include "chat/model/ChatLabelModel.h"
#include "chat/model/ChatLineBreaker.h"
#include "chat/model/ChatModel.h"
#include "chat/model/ChatText.h"
#include "chat/model/ChatTool.h"
#include "core/PlayerInfo.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "resources/TextsTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Bytes 0x01 and 0x02 bracket a marked segment: 0x01, a five-character header, the text, 0x02.
// They are separate strings because a hex escape takes in every hex digit after it, so "\x01"
// written directly before "10100" in one literal would not mean byte 1.
const std::string kOpen(1, '\x01');
const std::string kClose(1, '\x02');

class ChatMarkupTest : public TextsTest {
protected:
    // The base fixture runs first, then the hooks, the metrics and the texts the templates look
    // up. A key changed here changes expected strings in several tests, such as "Sword", "Go" and
    // the 30-wide label "[N]".
    void SetUp() override {
        TextsTest::SetUp();
        installGameHooks();
        // The metrics are set through a static call, so they go back to their defaults before each
        // test. The widths below count on them: 10 for a one-byte character and 36 for an
        // emoticon.
        ChatTool::setMetrics(ChatTool::Metrics());
        writeLanguage(section("broadcast_cn", {{"tpl_gift", "{S0} got {S1}"}, {"tpl_one", "[{S0}]"}}) +
                      section("equipName", {{"equipName88", "Sword"}}) +
                      section("language", {{"legionlijiqianwang", "Go"}, {"newChatxitongxinxi", "[N]"}}));
        // The private and friend message cases compare sender and addressee with this id to tell a
        // sent message from a received one.
        player()->SetID(500);
    }
    static ChatTool* tool() { return Singleton<ChatTool>::instance(); }
    static Dictionary* json(const std::string& text) {
        // The cast gives null when the text does not parse to an object. EXPECT is used since
        // ASSERT needs a function returning void, so the test goes on and the caller gets the
        // null.
        auto* d = dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(text.c_str()));
        EXPECT_NE(d, nullptr) << text;
        return d;
    }
    // A normalised message of the channel with that content and no head.
    static Dictionary* message(int channel, const std::string& content) {
        Dictionary* d = Dictionary::create();
        d->setObject(String::create(std::to_string(channel)), "Channel");
        d->setObject(String::create(content), "Content");
        // Channel is held as text, as in the JSON messages of these tests, but ShowChannel is an
        // Integer object.
        d->setObject(Integer::create(channel), "ShowChannel");
        return d;
    }
    // A plain value copy of a segment. The defaulted comparison lets whole nested lists of lines
    // be checked with a single EXPECT_EQ.
    struct Seg {
        std::string text; // "#7" for emoticon 7
        std::string command;
        bool operator==(const Seg&) const = default;
    };
    static std::vector<Seg> segments(const ChatText* line) {
        std::vector<Seg> out;
        for (const auto& s : line->getAllLabelModel())
            out.push_back(s->getContent().empty() && s->getExpressionsID() >= 0
                              ? Seg{"#" + std::to_string(s->getExpressionsID()), ""}
                              : Seg{s->getContent(), s->getCommand()});
        return out;
    }
    // Lines of a content broken by dealText on channel 1 (no head).
    static std::vector<std::vector<Seg>> lines(const std::string& content, float width,
                                               int* result = nullptr) {
        Array* out = Array::create();
        // The return value is 0 when the message fails and otherwise the number of lines. It is
        // passed on only if the caller gave a pointer.
        const int r = tool()->dealText(width, message(1, content), out, 1);
        if (result) *result = r;
        std::vector<std::vector<Seg>> all;
        for (Object* o : *out)
            all.push_back(segments(static_cast<ChatText*>(o)));
        return all;
    }
    // The line's width as the breaker counts it: its text measured at once plus its emoticons.
    static float widthOf(const ChatText* line) {
        // The text of all segments is joined before it is measured, and 36 is added per emoticon:
        // "ab", emoticon 7 and "c" give 30 + 36 = 66.
        std::string text;
        int emoticons = 0;
        for (const auto& s : line->getAllLabelModel()) {
            text += s->getContent();
            if (s->getContent().empty() && s->getExpressionsID() >= 0) ++emoticons;
        }
        return ChatLineBreaker::textWidth(text) + 36.0f * emoticons;
    }
};

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

TEST_F(ChatMarkupTest, LongTextIsCutIntoWholeCharactersWithinSixtyBytes) {
    struct Case {
        const char* name;
        std::string content;
        // Expected byte size of each segment. The sizes fit a cut after 20 characters, held to 60
        // bytes, made only while more than 60 bytes remain. So 61 letters give 20 and then the
        // remaining 41, while four-byte characters stop at 15, since 20 of them would take 80
        // bytes.
        std::vector<std::size_t> bytes;
    } cases[] = {
        {"60 bytes", repeat("a", 60), {60}},
        {"61 bytes", repeat("a", 61), {20, 41}},
        {"30 three-byte characters", repeat("\xE4\xB8\xAD", 30), {60, 30}},
        {"16 four-byte characters", repeat("\xF0\xA0\x80\x80", 16), {60, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<ChatText> line(ChatText::create(std::string()));
        line->addChatLabel(c.content, "10300");
        std::vector<std::size_t> got;
        std::string joined;
        for (const auto& s : line->getAllLabelModel()) {
            got.push_back(s->getContent().size());
            joined += s->getContent();
            // Every piece must carry the command, or part of a long link would lose its link.
            EXPECT_EQ(s->getCommand(), "10300");
        }
        EXPECT_EQ(got, c.bytes);
        // Joining the pieces gives back the input, so the cuts neither lose, repeat nor reorder a
        // byte.
        EXPECT_EQ(joined, c.content);
    }
    // The result is the byte length of the first n characters, or 0 when the text does not hold
    // that many whole ones: three letters answer 3 for n = 3 and 0 for n = 4.
    EXPECT_EQ(ChatText::resolveStr("abc", 3), 3u);
    EXPECT_EQ(ChatText::resolveStr("abc", 4), 0u);
    EXPECT_EQ(ChatText::resolveStr("a\xE4\xB8", 2), 0u); // a character cut short
}

TEST_F(ChatMarkupTest, SegmentKindsAndColours) {
    ChatLabelModel name, medal, plain, emoticon;
    name.setCommand("10000");
    medal.setCommand("30100");
    EXPECT_TRUE(name.hasLinkEvent());
    EXPECT_EQ(name.getColor(), Color3B(250, 255, 0));
    EXPECT_EQ(medal.getColor(), Color3B(0, 255, 0));
    EXPECT_FALSE(plain.hasLinkEvent());
    // Ids 1 to 45 are emoticons; the values just outside, 0 and 46, and the negative id are not.
    for (auto [id, is] : {std::pair{1, true}, {45, true}, {0, false}, {-1, false}, {46, false}}) {
        emoticon.setExpressionsID(id);
        EXPECT_EQ(emoticon.isExpressions(), is) << id;
    }
}

TEST_F(ChatMarkupTest, LinesAreFiledInTheirListAndInListOne) {
    struct Case {
        int channel;
        int show;
        // The lists that must hold the line. Channels 7 to 10 share list 5, channel 13 follows its
        // show value, and channel 12 is filed nowhere. A line shown in list 1 appears there once,
        // not twice.
        std::vector<int> lists;
    } cases[] = {
        {1, 1, {1}},    {3, 3, {3, 1}},   {2, 2, {2, 1}},  {5, 5, {5, 1}}, {7, 7, {5, 1}}, {8, 8, {5, 1}},
        {9, 9, {5, 1}}, {10, 10, {5, 1}}, {13, 3, {3, 1}}, {13, 1, {1}},   {6, 6, {6, 1}}, {12, 12, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel * 100 + c.show);
        // A new store for each case keeps the counts at 0 or 1.
        RefPtr<ChatModel> store(ChatModel::create());
        store->addRecord(c.channel, ChatText::create(std::string()), c.show);
        for (int list = 1; list <= 6; ++list) {
            // All six lists are checked, so a line that also lands in a list it does not belong to
            // fails the case.
            const bool want = std::find(c.lists.begin(), c.lists.end(), list) != c.lists.end();
            EXPECT_EQ(store->getRecordNum(list), want ? 1u : 0u) << list;
        }
    }
    RefPtr<ChatModel> store(ChatModel::create());
    // A list number outside the store and an empty list are both accepted: counts are 0, lookups
    // give null and the deletes do nothing.
    EXPECT_EQ(store->getRecordNum(7), 0u);
    EXPECT_EQ(store->getRecord(3, 0), nullptr);
    store->delFirstRecord(12);
    EXPECT_EQ(store->getFristAnno(), nullptr);
    store->delFirstAnno();
    // The whole list as it is held: list 3 and list 1 hold the line, list 7 does not exist.
    ChatText* line = ChatText::create(std::string());
    store->addRecord(3, line, 3);
    ASSERT_NE(store->getAllRecords(3), nullptr);
    EXPECT_EQ(store->getAllRecords(3)->count(), 1u);
    EXPECT_EQ(store->getAllRecords(3)->objectAtIndex(0), line);
    EXPECT_EQ(store->getAllRecords(1)->count(), 1u);
    // An existing list without lines comes back as an empty array, unlike list 7, which gives
    // null.
    EXPECT_EQ(store->getAllRecords(2)->count(), 0u);
    EXPECT_EQ(store->getAllRecords(7), nullptr);
    Dictionary* last = Dictionary::create();
    // The last record is kept per number, so setting it for 2 leaves 3 without one.
    store->setLastRecords(2, last);
    EXPECT_EQ(store->getLastRecords(2), last);
    EXPECT_EQ(store->getLastRecords(3), nullptr);
}

TEST_F(ChatMarkupTest, EachListTrimsItsOwnOldestLineAtNinetyNine) {
    RefPtr<ChatModel> store(ChatModel::create());
    // These pointers serve only to compare identity. The first line is dropped by both lists
    // during the loop and is not read through the vector afterwards.
    std::vector<ChatText*> legion;
    for (int i = 0; i < 99; ++i)
        store->addRecord(1, ChatText::create("w" + std::to_string(i)), 1);
    for (int i = 0; i < 100; ++i) {
        legion.push_back(ChatText::create("l" + std::to_string(i)));
        store->addRecord(3, legion.back(), 3);
    }
    // The hundredth legion line pushes out legion[0], so list 3 holds legion[1] to legion[99].
    // List 1 received 99 + 100 = 199 lines and keeps the newest 99, which are the same ones.
    EXPECT_EQ(store->getRecordNum(3), 99u);
    EXPECT_EQ(store->getFirstRecord(3), legion[1]);
    EXPECT_EQ(store->getRecordNum(1), 99u);
    // List 1 dropped every world line and the first legion line by its own count.
    EXPECT_EQ(store->getFirstRecord(1), legion[1]);
    EXPECT_EQ(store->getRecord(1, 98), legion[99]);
}

TEST_F(ChatMarkupTest, TheScannerReadsEmoticonsAndMarkedSegments) {
    using L = std::vector<std::vector<Seg>>;
    struct Case {
        const char* name;
        std::string content;
        // One inner list per line. The empty content expects one line without segments, not an
        // absence of lines.
        L want;
    } cases[] = {
        {"emoticon", "ab&07cd", {{{"ab", ""}, {"#7", ""}, {"cd", ""}}}},
        {"46 is text", "ab&46cd", {{{"ab&46cd", ""}}}},
        {"letter is text", "&7x", {{{"&7x", ""}}}},
        {"emoticon 0", "&00", {{{"#0", ""}}}},
        {"at the end", "a&", {{{"a&", ""}}}},
        {"name segment", kOpen + "10100Liu" + kClose + "hi", {{{"Liu", "10100"}, {"hi", ""}}}},
        {"unclosed", "x" + kOpen + "10300sword", {{{"x", ""}, {"sword", ""}}}},
        {"close alone", "ab" + kClose + "cd", {{{"ab", ""}, {"cd", ""}}}},
        {"empty", "", {{}}},
        // A broken lead byte is a character of its own; the markup after it still reads.
        {"broken lead", "1\xE4" + kOpen + "10300sword" + kClose, {{{"1\xE4", ""}, {"sword", "10300"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Width 0 turns breaking off, so each case yields one line and only the scan is tested. An
        // emoticon needs "&" and two digits up to 45. A complete header that is never closed is
        // dropped and its text stays plain, and a lone close byte ends the segment without being
        // shown.
        EXPECT_EQ(lines(c.content, 0), c.want);
    }
    int result = -1;
    // A multi-byte character inside the header makes the whole message fail: the result is 0 and
    // no line is produced. Starting from -1 shows that the 0 came from the call.
    EXPECT_TRUE(lines(kOpen +
                          "10\xE4\xB8\xAD"
                          "00x" +
                          kClose,
                      0, &result)
                    .empty());
    EXPECT_EQ(result, 0);
    // A header cut short is no error: its characters are placed plain with the text around them, a
    // second 0x01 starts a new header, and an emoticon is one in a segment and in a header as well.
    const Case cut[] = {
        {"closed in its header", kOpen + "10" + kClose + "xyz", {{{"10", ""}, {"xyz", ""}}}},
        {"opened again", kOpen + "10" + kOpen + "10300x" + kClose, {{{"10", ""}, {"x", "10300"}}}},
        {"ended in its header", "ab" + kOpen + "103", {{{"ab103", ""}}}},
        {"emoticon in a segment",
         kOpen + "10300ab&07cd" + kClose,
         {{{"ab", ""}, {"#7", ""}, {"cd", "10300"}}}},
        {"emoticon in a header", kOpen + "1&0710300x" + kClose, {{{"1", ""}, {"#7", ""}, {"x", "10300"}}}},
    };
    for (const Case& c : cut) {
        SCOPED_TRACE(c.name);
        result = -1;
        // Breaking is on at this width, but the widest case, 20 + 36 + 20 = 76, still fits on one
        // line. A command goes only to the text that the close byte ends, so "ab" before the
        // emoticon is plain and "cd" after it has 10300. An emoticon inside a header also makes
        // the header count start again.
        EXPECT_EQ(lines(c.content, 100, &result), c.want);
        EXPECT_GT(result, 0);
    }
    // 400 characters stay on one line, so width 0 means no limit rather than no room.
    EXPECT_EQ(lines(repeat("abc ", 100), 0).size(), 1u);
}

TEST_F(ChatMarkupTest, BreakingKeepsEveryLineWithinTheWidth) {
    using L = std::vector<std::vector<Seg>>;
    // Size 20: a one-byte character is 10 wide.
    struct Case {
        const char* name;
        std::string content;
        float width;
        // The expected lines in order, each with its segments; a link broken across lines repeats
        // its command on every part.
        L want;
    } cases[] = {
        {"plain", "abcdefghij", 40, {{{"abcd", ""}}, {{"efgh", ""}}, {{"ij", ""}}}},
        {"a name moves whole",
         "ab " + kOpen + "10100Liuxy" + kClose,
         60,
         {{{"ab ", ""}}, {{"Liuxy", "10100"}}}},
        {"a go-to link moves whole",
         "abcd" + kOpen + "50100Go" + kClose,
         50,
         {{{"abcd", ""}}, {{"Go", "50100"}}}},
        {"a link wider than a line is broken inside",
         kOpen + "10100abcdefgh" + kClose,
         40,
         {{{"abcd", "10100"}}, {{"efgh", "10100"}}}},
        {"an item splits",
         "ab" + kOpen + "10301swords" + kClose,
         40,
         {{{"ab", ""}, {"sw", "10301"}}, {{"ords", "10301"}}}},
        {"an emoticon that overflows starts the next line",
         "abc&07d",
         50,
         {{{"abc", ""}}, {{"#7", ""}, {"d", ""}}}},
        // A header cut short is text, measured as the text around it is.
        {"a header cut by the end", "ab" + kOpen + "1034", 40, {{{"ab10", ""}}, {{"34", ""}}}},
        {"a header cut by a close",
         "ab" + kOpen + "1034" + kClose + "x",
         40,
         {{{"ab10", ""}}, {{"34", ""}, {"x", ""}}}},
        {"a header cut by an emoticon",
         "ab" + kOpen + "103&0710300xy" + kClose,
         40,
         {{{"ab10", ""}}, {{"3", ""}}, {{"#7", ""}}, {{"xy", "10300"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For the name, "ab " takes 30 and "Liuxy" 50, which passes 60, so the whole name moves
        // down. Items have no such rule: "ab" leaves 20 of 40, and "sw" fills it. After "abc" an
        // emoticon would reach 66 of 50, so it opens the next line, where "d" makes 46.
        EXPECT_EQ(lines(c.content, c.width), c.want);
    }
    Array* out = Array::create();
    // A one-byte character is 10 wide, so at width 5 nothing can be placed and the result is 0
    // without an empty line being left behind.
    EXPECT_EQ(tool()->dealText(5, message(1, "abc"), out, 1), 0); // no character fits
    EXPECT_EQ(out->count(), 0u);
    // A character wider than the line stops the message: what was laid before it stays, nothing after.
    EXPECT_EQ(tool()->dealText(15,
                               message(1, "ab\xE4\xB8\xAD"
                                          "cd"),
                               out, 1),
              0);
    ASSERT_GE(out->count(), 1u);
    std::string laid;
    for (Object* o : *out)
        for (const Seg& seg : segments(static_cast<ChatText*>(o)))
            laid += seg.text;
    // Only the leading "a" is required of the laid text; the checks after it make sure that
    // neither the wide character nor the "c" behind it got in.
    EXPECT_EQ(laid.substr(0, 1), "a");
    EXPECT_EQ(laid.find("\xE4\xB8\xAD"), std::string::npos);
    EXPECT_EQ(laid.find('c'), std::string::npos);
    // A failed call leaves its lines in the array, so they are cleared before the widths and the
    // first and last flags of the next message are checked.
    out->removeAllObjects();
    // The twelve emoticons alone take 432, and two of them need 72, so at 70 the message must
    // break many times and mix all three kinds of character width.
    ASSERT_GT(tool()->dealText(70, message(1, repeat("a\xE4\xB8\xAD&03 ", 12)), out, 1), 1);
    for (Object* o : *out)
        EXPECT_LE(widthOf(static_cast<ChatText*>(o)), 70.0f);
    EXPECT_TRUE(static_cast<ChatText*>(out->objectAtIndex(0))->IsFirstLine());
    EXPECT_TRUE(static_cast<ChatText*>(out->lastObject())->getIsLastLine());
}

TEST_F(ChatMarkupTest, TheHeadSharesTheFirstLine) {
    Dictionary* m = json(R"({"Channel":"13","PlayerName":"abcd","Content":"abcdefgh"})");
    m->setObject(Integer::create(13), "ShowChannel");
    // "abcd" (40) and the channel label "[N]" (30).
    EXPECT_FLOAT_EQ(tool()->getHandWidth(m), 70);
    // The head takes 70 of the 100, which leaves room for three letters on the first line. Laid
    // out for channel 1, the same message reserves no head, so its 80 wide text fits on one line.
    Array* notice = Array::create();
    tool()->dealText(100, m, notice, 13);
    EXPECT_EQ(segments(static_cast<ChatText*>(notice->objectAtIndex(0))), (std::vector<Seg>{{"abc", ""}}));
    Array* world = Array::create();
    tool()->dealText(100, m, world, 1);
    EXPECT_EQ(world->count(), 1u);
    // Medals widen the head 40 each, except on legion notices.
    Dictionary* medals = json(R"({"Channel":"12","PlayerName":"ab","MedalList":["1","2","3"]})");
    // On channel 12 the head is 0 wide, name included. The same message on channel 11 counts two
    // letters and three medals, 20 + 120.
    EXPECT_FLOAT_EQ(tool()->getHandWidth(medals), 0);
    medals->setObject(String::create("11"), "Channel");
    EXPECT_FLOAT_EQ(tool()->getHandWidth(medals), 20 + 120);

    RefPtr<ChatModel> store(ChatModel::create());
    Dictionary* world1 = json(R"({"Channel":"1","PlayerName":"abcd","Content":"x"})");
    // The head is measured rather than written as a number, so the widths built from it leave
    // exactly 40 beside the head, or fall 10 short of it, whatever the channel's label measures.
    const float head = tool()->getHandWidth(world1);
    EXPECT_EQ(store->convertText(String::create("abcdefgh"), 1, Size(head + 40, 0), world1), 2);
    EXPECT_EQ(segments(store->getRecord(1, 0)), (std::vector<Seg>{{"abcd", ""}}));
    // A head wider than the whole line has the first line to itself; the text follows, none of it lost.
    Array* narrow = Array::create();
    // The head of 70 does not fit in 60, so it stands alone on an empty first line. The text then
    // uses the full width: six letters, then two.
    EXPECT_EQ(tool()->dealText(60, m, narrow, 13), 3);
    ASSERT_EQ(narrow->count(), 3u);
    EXPECT_TRUE(segments(static_cast<ChatText*>(narrow->objectAtIndex(0))).empty());
    EXPECT_TRUE(static_cast<ChatText*>(narrow->objectAtIndex(0))->IsFirstLine());
    EXPECT_EQ(segments(static_cast<ChatText*>(narrow->objectAtIndex(1))), (std::vector<Seg>{{"abcdef", ""}}));
    EXPECT_EQ(segments(static_cast<ChatText*>(narrow->objectAtIndex(2))), (std::vector<Seg>{{"gh", ""}}));
    // The store already holds lines from the call above, so the new ones start at this index: the
    // head line first, the text from the next index on.
    const unsigned int filed = store->getRecordNum(1);
    const int made = store->convertText(String::create("abcdefgh"), 1, Size(head - 10, 0), world1);
    ASSERT_GE(made, 2);
    // The result must equal the number of lines filed, or the indexes used below would point at
    // the wrong lines.
    ASSERT_EQ(store->getRecordNum(1), filed + static_cast<unsigned int>(made));
    EXPECT_TRUE(segments(store->getRecord(1, filed)).empty());
    std::string rest;
    for (unsigned int i = filed + 1; i < store->getRecordNum(1); ++i)
        for (const Seg& seg : segments(store->getRecord(1, i)))
            rest += seg.text;
    EXPECT_EQ(rest, "abcdefgh");
    // With no text after it the head still shows, on its one line.
    EXPECT_EQ(store->convertText(String::create(""), 1, Size(head - 10, 0), world1), 1);
    EXPECT_TRUE(store->getRecord(1, store->getRecordNum(1) - 1)->IsFirstLine());
    EXPECT_TRUE(store->getRecord(1, store->getRecordNum(1) - 1)->getIsLastLine());
}

TEST_F(ChatMarkupTest, ARecordPreviewIsOneLineCutAtTheWidth) {
    RefPtr<ChatModel> store(ChatModel::create());
    // Channel 12 has no head, so the full 40 goes to the text and four letters fit. The last-line
    // flag stays false because text was cut off.
    ChatText* line = store->dealRecord(message(12, "abcdefgh"), 40);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(segments(line), (std::vector<Seg>{{"abcd", ""}}));
    EXPECT_FALSE(line->getIsLastLine());
    EXPECT_EQ(store->dealRecord(nullptr, 40), nullptr);
}

TEST_F(ChatMarkupTest, SystemTemplatesTakeNamesAndItemsAsSegments) {
    // Entry "1" names the template and the later ones fill {S0} and {S1}. The first two digits of
    // an entry give its kind: "011234@Liu" is kind 01 with id 1234 and name Liu, and "021;88" is
    // kind 02, whose 88 finds the text equipName88.
    Dictionary* m = tool()->dealInfo(
        json(
            R"({"Channel":"10","PlayerName":"sys","Content":{"1":"tpl_gift","2":"011234@Liu","3":"021;88"}})"),
        0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->valueForKey("Content")->getString(),
              "\xEF\xBC\x9A" + kOpen + "10100Liu" + kClose + " got " + kOpen + "10301Sword" + kClose);
    auto* names = dynamic_cast<Dictionary*>(m->objectForKey("NameIds"));
    auto* items = dynamic_cast<Dictionary*>(m->objectForKey("ItemIds"));
    ASSERT_NE(names, nullptr);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(names->valueForKey("Liu")->getString(), "1234");
    // The item's number is the last two digits of its command: 10301 has 01, and ItemIds maps "01"
    // to the id 88. Names are looked up by their text instead.
    EXPECT_EQ(items->valueForKey("01")->getString(), "88");
    // A name like a control key changes none of the message's own keys.
    Dictionary* forged = tool()->dealInfo(
        json(R"({"Channel":"13","ShowChannel":"3","Content":{"1":"tpl_one","2":"019@ShowChannel"}})"), 0);
    ASSERT_NE(forged, nullptr);
    // Names go into their own NameIds dictionary, so a name that reads "ShowChannel" cannot
    // replace the message's entry. The text "3" from the input comes out as an Integer.
    EXPECT_EQ(dynamic_cast<Integer*>(forged->objectForKey("ShowChannel"))->getValue(), 3);
    EXPECT_EQ(forged->valueForKey("Content")->getString(),
              "[" + kOpen + "10100ShowChannel" + kClose + "]" + kOpen + "50100    Go" + kClose);
    // Other kinds pass their value; items number from 01 again in the next message.
    Dictionary* next = tool()->dealInfo(
        json(R"({"Channel":"10","Content":{"1":"tpl_gift","2":"07plain","3":"021;88"}})"), 1);
    // Kind 07 loses its two digits and goes in as plain text. The sword has number 01 again, as in
    // the first message, because numbering is per message.
    EXPECT_EQ(next->valueForKey("Content")->getString(), "plain got " + kOpen + "10301Sword" + kClose);
    // More than 99 calls in a row take the index past its limit. It has to come round within 1 to
    // 99, since a header has only two digits for it.
    for (int i = 0; i < 120; ++i) {
        Dictionary* scratch = Dictionary::create();
        tool()->getSystemTipLanByType(3, 1, scratch);
        EXPECT_GE(tool()->getTipIndex(), 1);
        EXPECT_LE(tool()->getTipIndex(), 99);
    }
}

TEST_F(ChatMarkupTest, ThePlayersTextIsDataAndTheSenderIsKnownById) {
    // The JSON escapes turn into real segment bytes when parsed. They are removed from name and
    // content, while the characters between them stay, so "10100x" is shown as ordinary text and
    // forms no link.
    Dictionary* world = tool()->dealInfo(json("{\"Channel\":\"1\",\"PlayerId\":\"7\",\"PlayerName\":"
                                              "\"Ev\\u0001il\",\"Content\":\"\\u000110100x\\u0002hi\"}"),
                                         0);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->valueForKey("Content")->getString(), "\xEF\xBC\x9A"
                                                          "10100xhi");
    EXPECT_EQ(world->valueForKey("PlayerName")->getString(), "Evil");
    EXPECT_EQ(
        tool()->dealInfo(json(R"({"Channel":"1","Content":"a"})"), 1)->valueForKey("Content")->getString(),
        "a");
    // A private message the player sent names the addressee and his medals, whatever the name says.
    const char* sent =
        R"({"Channel":"4","PlayerId":"500","PlayerName":"someone","ToUserId":"9","MedalList":["1"],"ToMedalList":["2","3"]})";
    // The sender id 500 is the player's own, so the id becomes the addressee's 9 and the medals
    // come from ToMedalList, which has two entries against one in MedalList.
    Dictionary* mine = tool()->dealInfo(json(sent), 0);
    EXPECT_EQ(mine->valueForKey("PlayerId")->getString(), "9");
    EXPECT_EQ(dynamic_cast<Array*>(mine->objectForKey("MedalList"))->count(), 2u);
    // The player now has the same name as the sender, but the id 501 differs from 500, so the
    // message counts as received and keeps its sender.
    player()->setNickName("someone");
    Dictionary* theirs = tool()->dealInfo(
        json(R"({"Channel":"4","PlayerId":"501","PlayerName":"someone","ToUserId":"500","MedalList":["1"]})"),
        0);
    EXPECT_EQ(theirs->valueForKey("PlayerId")->getString(), "501");
    // TalkID is the other side of the conversation: the addressee 33 when the player sent the
    // message, the sender 34 when he received it.
    Dictionary* friendSent =
        tool()->dealInfo(json(R"({"Channel":"12","PlayerId":"500","ToUserId":"33"})"), 1);
    EXPECT_EQ(friendSent->valueForKey("TalkID")->getString(), "33");
    Dictionary* friendGot = tool()->dealInfo(json(R"({"Channel":"12","PlayerId":"34","ToUserId":"500"})"), 1);
    EXPECT_EQ(friendGot->valueForKey("TalkID")->getString(), "34");
    // Channel numbers 0 and 14, on either side of the ones used here, give null instead of a
    // message.
    EXPECT_EQ(tool()->dealInfo(json(R"({"Channel":"0"})"), 0), nullptr);
    EXPECT_EQ(tool()->dealInfo(json(R"({"Channel":"14"})"), 0), nullptr);
}

} // namespace

// The sender prefix a line of chat markup opens with: the name as a segment of command 100 and item
// "00", the VIP text after it only for a level above 0, then ":". A name cannot carry the segment
// bytes into the markup.
TEST_F(ChatMarkupTest, TheSenderPrefixMarksTheNameAndTheVipLevel) {
    writeLanguage(section("language", {{"chatSystemVIP", "[VIP{S0}]"}}));
    RefPtr<ChatController> chat(ChatController::create());
    // A VIP level that is missing, 0 or negative leaves only the name and the colon. The escapes
    // in the last name become segment bytes when parsed and are removed, which gives "AB".
    const struct {
        const char* message;
        std::string prefix;
    } cases[] = {
        {R"({"PlayerName":"Liu Bei","VIP":"3"})", kOpen + "100" + "00" + "Liu Bei" + kClose + "[VIP3]:"},
        {R"({"PlayerName":"Cao","VIP":"0"})", kOpen + "10000Cao" + kClose + ":"},
        {R"({"PlayerName":"Cao","VIP":"-2"})", kOpen + "10000Cao" + kClose + ":"},
        {R"({"PlayerName":"Sun"})", kOpen + "10000Sun" + kClose + ":"},
        {R"({"PlayerName":"A\u0002B\u0001","VIP":"12"})", kOpen + "10000AB" + kClose + "[VIP12]:"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chat->insertPlayerName(json(c.message)), c.prefix) << c.message;
    // Without a message the prefix is empty, not a lone colon.
    EXPECT_EQ(chat->insertPlayerName(nullptr), "");
}
