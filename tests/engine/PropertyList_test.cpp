/*
 * Checks reading property lists from memory, files and owned bytes, and writing them back. Small
 * helpers wrap XML in a plist, parse it and give keys in order and leaves as text, so most tests
 * compare plain strings. Broken input is judged by two signs together, an empty or null result and
 * a log entry naming the document. File tests go through the shared FileUtils, whose search path
 * the fixture sets and whose content filter some tests replace. Parsed containers are not released
 * by the tests; they belong to the autorelease pool.
 */
#include "engine/Array.h"
#include "engine/AtomicWriteChecks.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

using namespace engine;

namespace {
const char* kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"PropertyList-1.0.dtd\">\n";

// Adds the closing plist tag whatever the body is. A body with an unclosed dict therefore meets
// </plist> where </dict> is due, which is how several malformed cases are made.
std::string plist(const std::string& body) {
    return std::string(kHeader) + "<plist version=\"1.0\">" + body + "</plist>";
}

// Compares leaves as text whatever element they came from, so a difference such as 07 against 7
// shows up.
std::string text(const Dictionary* d, const std::string& key) {
    return d->valueForKey(key)->getString();
}

// Gives the keys in the order the dictionary iterates them, which is what the tests on file order
// and duplicate keys look at.
std::vector<std::string> keysOf(const Dictionary* d) {
    std::vector<std::string> keys;
    for (DictElement* e : *d)
        keys.push_back(e->getStrKey());
    return keys;
}

// The name is what log entries about the document carry, so tests that look for an entry pass one
// of their own.
Dictionary* parse(const std::string& xml, const std::string& name = "test.plist") {
    return PropertyList::dictionaryFromData(reinterpret_cast<const unsigned char*>(xml.data()), xml.size(),
                                            name);
}

// The checked form: null stands for a document that could not be read, where parse gives an empty
// dictionary for the same text.
Dictionary* parseOrNull(const std::string& xml) {
    return PropertyList::dictionaryFromDataOrNull(reinterpret_cast<const unsigned char*>(xml.data()),
                                                  xml.size(), "test.plist");
}

class PropertyListTest : public EngineTest {
protected:
    // The test's own temporary directory becomes the search path, so a relative name such as
    // list.plist finds what writeTempFile put there.
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::sharedFileUtils()->setSearchPaths({tempDir()});
    }
};
} // namespace

// One document with each kind of value the reader handles as a leaf here, then containers nested
// three deep. The blank lines and indentation between elements must not turn into entries.
TEST_F(PropertyListTest, ReadsNestedValuesAsTextInFileOrder) {
    Dictionary* d = parse(plist(R"(
<dict>
    <key>name</key><string>Cao Cao</string>
    <key>level</key><integer>07</integer>
    <key>rate</key><real>1.50</real>
    <key>on</key><true/>
    <key>off</key><false/>
    <key>empty</key><string/>
    <key>spaced</key><string>  two words  </string>
    <key>escaped</key><string>a &amp; b &lt;c&gt; &#x4E2D;</string>
    <key>cdata</key><string><![CDATA[<raw> & text]]></string>
    <key>inner</key>
    <dict>
        <key>list</key>
        <array>
            <integer>1</integer>
            <dict><key>x</key><string>deep</string></dict>
            <array><string>a</string><string>b</string></array>
        </array>
    </dict>
</dict>)"));
    // The keys are listed in file order, which is neither alphabetical nor grouped by type, so a
    // sorted or hashed order would fail.
    EXPECT_EQ(keysOf(d), (std::vector<std::string>{"name", "level", "rate", "on", "off", "empty", "spaced",
                                                   "escaped", "cdata", "inner"}));
    EXPECT_EQ(text(d, "name"), "Cao Cao");
    EXPECT_EQ(text(d, "level"), "07"); // numbers stay as written
    EXPECT_EQ(text(d, "rate"), "1.50");
    EXPECT_EQ(text(d, "on"), "1");
    EXPECT_EQ(text(d, "off"), "0");
    EXPECT_EQ(text(d, "empty"), "");
    EXPECT_EQ(text(d, "spaced"), "  two words  ");
    // The numeric reference U+4E2D has to come out as UTF-8: its bits split into 0100, 111000 and
    // 101101, giving the bytes E4 B8 AD.
    EXPECT_EQ(text(d, "escaped"), "a & b <c> \xE4\xB8\xAD");
    EXPECT_EQ(text(d, "cdata"), "<raw> & text");
    auto* inner = dynamic_cast<Dictionary*>(d->objectForKey("inner"));
    ASSERT_NE(inner, nullptr);
    auto* list = dynamic_cast<Array*>(inner->objectForKey("list"));
    ASSERT_NE(list, nullptr);
    // Three entries for three elements; whitespace between them would raise the count if it were
    // kept as text.
    ASSERT_EQ(list->count(), 3u);
    // An integer element becomes a String object in an array too, not a number object.
    EXPECT_EQ(dynamic_cast<String*>(list->objectAtIndex(0))->getString(), "1");
    auto* deep = dynamic_cast<Dictionary*>(list->objectAtIndex(1));
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(text(deep, "x"), "deep");
    auto* pair = dynamic_cast<Array*>(list->objectAtIndex(2));
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(dynamic_cast<String*>(pair->objectAtIndex(1))->getString(), "b");
}

TEST_F(PropertyListTest, TextsOfOnlyWhitespaceAreKeptInValuesAndKeys) {
    // The same element is tried in three places: after an ordinary key, after a key that is a
    // single tab, and as the first entry of an array.
    struct Case {
        const char* what;
        std::string element; // the value's XML
        std::string text;
    };
    // In the comment case the pieces on both sides are joined: one space before, a space and a tab
    // after, so two spaces and a tab. The attribute cases make sure the text starts after the real
    // end of the tag, past quotes and spaces inside it.
    const Case cases[] = {
        {"one space", "<string> </string>", " "},
        {"a tab", "<string>\t</string>", "\t"},
        {"line breaks and spaces", "<string>\n  \r\n</string>", "\n  \r\n"},
        {"an integer of spaces", "<integer>  </integer>", "  "},
        {"around a comment", "<string> <!-- note --> \t</string>", "  \t"},
        {"after an attribute", "<string id='a&amp;\"b' > </string>", " "},
        {"nothing", "<string></string>", ""},
        {"self-closing", "<string/>", ""},
        {"self-closing with an attribute", "<string id=\"x\" />", ""},
    };
    for (const Case& c : cases) {
        Dictionary* d =
            parse(plist("<dict><key>k</key>" + c.element + "<key>\t</key>" + c.element +
                        "<key>list</key><array>" + c.element + "<string>next</string></array></dict>"));
        EXPECT_EQ(keysOf(d), (std::vector<std::string>{"k", "\t", "list"})) << c.what;
        EXPECT_EQ(text(d, "k"), c.text) << c.what;
        EXPECT_EQ(text(d, "\t"), c.text) << c.what;
        auto* list = dynamic_cast<Array*>(d->objectForKey("list"));
        ASSERT_NE(list, nullptr) << c.what;
        ASSERT_EQ(list->count(), 2u) << c.what;
        EXPECT_EQ(static_cast<String*>(list->objectAtIndex(0))->getString(), c.text) << c.what;
        // The entry after the tested one must still be there, which shows that a blank or empty
        // text did not swallow its neighbour.
        EXPECT_EQ(static_cast<String*>(list->objectAtIndex(1))->getString(), "next") << c.what;
    }
    // Keys of only whitespace stay apart from each other and from the empty key.
    Dictionary* keys = parse(plist("<dict><key> </key><string>1</string><key>  </key><string>2</string>"
                                   "<key></key><string>3</string></dict>"));
    EXPECT_EQ(keysOf(keys), (std::vector<std::string>{" ", "  ", ""}));
}

TEST_F(PropertyListTest, ADuplicateKeyKeepsItsLastValueStoredLast) {
    // The keys come as a, b, a. The second a replaces the first and moves to the end, so the order
    // is b, a and not a, b.
    Dictionary* d = parse(plist("<dict><key>a</key><string>1</string><key>b</key><string>2</string>"
                                "<key>a</key><string>3</string></dict>"));
    EXPECT_EQ(keysOf(d), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(text(d, "a"), "3");
}

TEST_F(PropertyListTest, Utf8KeysAndARootWithoutPlist) {
    // The dict is itself the document element here, with no declaration and no plist around it,
    // and is accepted as the root.
    Dictionary* d = parse("<dict><key>N1024_3_Fistbattle</key><true/><key>\xE5\x90\x8D\xE5\xAD\x97</key>"
                          "<string>\xE5\x88\x98\xE5\xA4\x87</string></dict>");
    EXPECT_EQ(text(d, "N1024_3_Fistbattle"), "1");
    EXPECT_EQ(text(d, "\xE5\x90\x8D\xE5\xAD\x97"), "\xE5\x88\x98\xE5\xA4\x87");
}

TEST_F(PropertyListTest, StrayElementsAreSkippedAndLoggedOnce) {
    LogCapture cap;
    // Four things are dropped: the string without a key, lonely because another key follows it, b
    // because its value is an unknown element, and end because the dict closes. That leaves a and
    // c, and the four together make a single log entry.
    Dictionary* d =
        parse(plist("<dict><string>no key</string><key>a</key><string>1</string><key>lonely</key>"
                    "<key>b</key><mystery>x</mystery><key>c</key><integer>3</integer><key>end</key></dict>"),
              "stray.plist");
    EXPECT_EQ(keysOf(d), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(cap.count("stray.plist"), 1);
}

struct MalformedCase {
    const char* name;
    std::string xml;
};

TEST_F(PropertyListTest, MalformedDocumentsReadEmptyOrNullAndAreLoggedByName) {
    // Ten thousand opening tags and no closing ones. A reader that descends one call per level has
    // to refuse this before it follows the nesting down.
    std::string deep;
    for (int i = 0; i < 10000; ++i)
        deep += "<array>";
    const std::vector<MalformedCase> cases = {
        {"empty", ""},
        {"text only", "hello"},
        {"unclosed", plist("<dict><key>a</key><string>1</string>")},
        {"cut short", plist("<dict><key>a</key><str")},
        {"unterminated comment", plist("<dict><!-- <key>a</key>")},
        {"bad attribute", "<plist version=1><dict/></plist>"},
        {"an array at the root", plist("<array><string>1</string></array>")},
        {"no element", std::string(kHeader)},
        {"nested too deeply", plist("<dict><key>a</key>" + deep)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture cap;
        Dictionary* d = parse(c.xml, "broken-table.plist");
        // The plain form must hand back a dictionary even for a broken document, since callers use
        // the result without a null check.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->count(), 0u);
        EXPECT_TRUE(cap.contains("broken-table.plist"));
        // The checked form tells the broken document from an empty one.
        EXPECT_EQ(parseOrNull(c.xml), nullptr);
    }
    // An empty dict is a valid document, so the checked form gives a dictionary with no entries
    // and not null.
    Dictionary* empty = parseOrNull(plist("<dict/>"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->count(), 0u);
    Dictionary* full = parseOrNull(plist("<dict><key>a</key><string>1</string></dict>"));
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(text(full, "a"), "1");
}

// Tests the depth count on its own, without parsing. Each text is paired with a limit that a
// miscount would cross.
TEST_F(PropertyListTest, NestingIsCountedAsTheParserSeesIt) {
    // Builds n arrays, one inside the other, so the depth is exactly n.
    auto nested = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += "<array>";
        for (int i = 0; i < n; ++i)
            s += "</array>";
        return s;
    };
    // The limit itself is allowed: kMaxDepth levels pass and one more is refused.
    EXPECT_TRUE(
        PropertyList::nestingWithin(nested(PropertyList::kMaxDepth).c_str(), PropertyList::kMaxDepth));
    EXPECT_FALSE(
        PropertyList::nestingWithin(nested(PropertyList::kMaxDepth + 1).c_str(), PropertyList::kMaxDepth));
    // Markup inside comments, CDATA, instructions, doctype subsets and quoted attributes is not nesting.
    const std::string hidden = "<a>";
    // Ten opening tags that never close. If the count took them for elements, the depth would
    // reach at least 10 against the limit of 1 used below.
    std::string filler;
    for (int i = 0; i < 10; ++i)
        filler += hidden;
    EXPECT_TRUE(PropertyList::nestingWithin(("<x><!--" + filler + "--></x>").c_str(), 1));
    EXPECT_TRUE(PropertyList::nestingWithin(("<x><![CDATA[" + filler + "]]></x>").c_str(), 1));
    EXPECT_TRUE(PropertyList::nestingWithin(("<?pi " + filler + "?><x/>").c_str(), 1));
    EXPECT_TRUE(PropertyList::nestingWithin(("<!DOCTYPE x [" + filler + "]><x/>").c_str(), 1));
    // The quoted values hold both angle brackets and a whole closing tag. Only the bracket after
    // the last quote ends the tag, so the depth stays at 1.
    EXPECT_TRUE(PropertyList::nestingWithin("<x a='<b><b>' c=\"></x>\"></x>", 1));
    // Closing tags inside such sections do not lower the count either.
    EXPECT_FALSE(PropertyList::nestingWithin("<a><!--</a>--><b><![CDATA[</b>]]><c></c></b></a>", 2));
    // Depth goes a = 1, b = 2, c = 3, so a limit of 3 passes and 2 does not. Had the hidden
    // closing tags been counted, c would sit at 1 and the smaller limit would pass as well.
    EXPECT_TRUE(PropertyList::nestingWithin("<a><!--</a>--><b><![CDATA[</b>]]><c></c></b></a>", 3));
    // Not followable: refused rather than guessed.
    EXPECT_FALSE(PropertyList::nestingWithin("<x a=b>", 5));
    // There is one element and five levels are allowed, so the refusal comes from the comment that
    // never ends and not from depth.
    EXPECT_FALSE(PropertyList::nestingWithin("<x><!-- open", 5));
}

TEST_F(PropertyListTest, AMissingFileReadsEmptyAndIsLogged) {
    FileUtils::sharedFileUtils()->setPopupNotify(false);
    LogCapture cap;
    // A missing file behaves like a broken document: an empty container, not null, and a log entry
    // with the name that was asked for.
    Dictionary* d = PropertyList::dictionaryFromFile("config/missing.plist");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->count(), 0u);
    EXPECT_TRUE(cap.contains("config/missing.plist"));
    Array* a = PropertyList::arrayFromFile("config/missing.plist");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->count(), 0u);
}

TEST_F(PropertyListTest, FilesAreResolvedAndPassedThroughTheContentFilter) {
    // The three letters stand in for encoded content. They sit before the XML declaration, so this
    // file reads properly only if the filter has removed them.
    writeTempFile("config/city/t.plist", "ENC" + plist("<dict><key>k</key><string>v</string></dict>"));
    writeTempFile("other/t.plist", plist("<dict><key>k</key><string>plain</string></dict>"));
    writeTempFile("list.plist", plist("<array><string>x</string><string>y</string></array>"));
    std::vector<std::string> filtered;
    // The filter notes each path it is called with. It holds the list by reference, so it may be
    // used only while this test body is running.
    FileUtils::sharedFileUtils()->setContentFilter(
        [&](const std::string& path, std::vector<unsigned char> b) {
            filtered.push_back(path);
            // The size is checked before the first three bytes are looked at, so a shorter file
            // passes through unchanged. Files outside a config folder keep their bytes whatever
            // they begin with.
            if (path.find("/config/") != std::string::npos && b.size() >= 3 && b[0] == 'E' && b[1] == 'N' &&
                b[2] == 'C')
                b.erase(b.begin(), b.begin() + 3);
            return b;
        });
    EXPECT_EQ(text(PropertyList::dictionaryFromFile("config/city/t.plist"), "k"), "v");
    EXPECT_EQ(text(PropertyList::dictionaryFromFile("other/t.plist"), "k"), "plain");
    EXPECT_EQ(PropertyList::arrayFromFile("list.plist")->count(), 2u);
    // Three files read, three calls, so no file is filtered twice or missed. The filter sees the
    // full resolved path, not the relative name, and a filter that goes by folder depends on that.
    ASSERT_EQ(filtered.size(), 3u);
    EXPECT_EQ(filtered[0], tempPath("config/city/t.plist"));

    // The bytes entry point filters too; the data entry point parses as given.
    std::string enc = "ENC" + plist("<dict><key>k</key><string>w</string></dict>");
    std::vector<unsigned char> bytes(enc.begin(), enc.end());
    // Nothing exists at this path. It serves as the name the filter judges by, and its config
    // folder is what gets the prefix removed.
    EXPECT_EQ(text(PropertyList::dictionaryFromFileBytes("/x/config/y.plist", bytes), "k"), "w");
    LogCapture cap;
    // Here the prefix stays in front of the declaration, the document is malformed and the result
    // is empty. The same bytes gave an entry through the other entry point.
    EXPECT_EQ(parse(enc)->count(), 0u);
}

TEST_F(PropertyListTest, OwnedBytesParseAsGivenWithOrWithoutASpareByte) {
    // This filter throws everything away. If dictionaryFromBytes called it, both tables below
    // would come out empty, so finding k shows that the bytes were parsed as given.
    FileUtils::sharedFileUtils()->setContentFilter(
        [](const std::string&, std::vector<unsigned char>) { return std::vector<unsigned char>(); });
    std::string xml = plist("<dict><key>k</key><string>v</string></dict>");
    std::vector<unsigned char> exact(xml.begin(), xml.end());
    // Asks for a buffer with no room behind the text, so a reader that wants a terminating zero
    // has to make space for it.
    exact.shrink_to_fit();
    std::vector<unsigned char> roomy;
    // Reserved one byte larger before filling; assign keeps that capacity, so here a terminator
    // fits without moving the text.
    roomy.reserve(xml.size() + 1);
    roomy.assign(xml.begin(), xml.end());
    EXPECT_EQ(text(PropertyList::dictionaryFromBytes(std::move(exact), "/x/config/a.plist"), "k"), "v");
    EXPECT_EQ(text(PropertyList::dictionaryFromBytes(std::move(roomy), "/x/config/b.plist"), "k"), "v");
    LogCapture cap;
    // No bytes at all is a failed read like the others: an empty dictionary and a log entry, with
    // no access to a first byte.
    EXPECT_EQ(PropertyList::dictionaryFromBytes({}, "none.plist")->count(), 0u);
    EXPECT_TRUE(cap.contains("none.plist"));
}

TEST_F(PropertyListTest, ThreadsParseAtOnceAndAFailedParseLeavesNothingBehind) {
    // Each thread parses a table large enough to outgrow the parser's first pool, with a malformed
    // document in between, and checks every row it read.
    auto table = [](int seed) {
        // Each value carries its seed: row 97 of seed 2 is 200097. With 3000 rows the ranges of
        // two seeds cannot overlap, so a row that leaked in from another thread's parse is
        // recognised.
        std::string body = "<dict>";
        for (int i = 0; i < 3000; ++i)
            body += "<key>" + std::to_string(i) + "</key><string>" + std::to_string(seed * 100000 + i) +
                    "</string>";
        return plist(body + "</dict>");
    };
    // One capture for all threads: captures nest as a stack, which threads ending in any order break.
    LogCapture quiet;
    std::vector<std::thread> threads;
    // One counter per thread, so they need no lock. The threads only count, and the one
    // expectation runs on the main thread after they end.
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t) {
        // The thread number is captured by value because the loop moves on while the threads run;
        // the rest is shared by reference and outlives them through the join below.
        threads.emplace_back([&, t] {
            const std::string xml = table(t);
            for (int round = 0; round < 3; ++round) {
                // The closing dict arrives while the string is still open, so this parse fails. It
                // runs just before the good one, which would show any state it left on this
                // thread.
                if (parse("<dict><key>a</key><string>x</dict>")->count() != 0) ++wrong[t];
                Dictionary* d = parse(xml);
                if (d->count() != 3000) ++wrong[t];
                for (int i = 0; i < 3000; i += 97)
                    if (text(d, std::to_string(i)) != std::to_string(t * 100000 + i)) ++wrong[t];
                // Frees this round's tables on the thread that made them. The dictionary must not
                // be used past this point.
                AutoreleasePool::current().drain();
            }
        });
    }
    // All threads have to end before the counters are read and before the log capture goes out of
    // scope.
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

TEST_F(PropertyListTest, ALargeTableKeepsEveryRowInOrder) {
    std::string body = "<dict>";
    const int rows = 20000;
    for (int i = 0; i < rows; ++i) {
        // Each row is a small dictionary of its own, so the table holds 20000 nested containers
        // besides the outer one.
        body += "<key>" + std::to_string(i) + "</key><dict><key>id</key><integer>" + std::to_string(i) +
                "</integer><key>name</key><string>row " + std::to_string(i) + "</string></dict>\n";
    }
    body += "</dict>";
    writeTempFile("big.plist", plist(body));
    Dictionary* d = PropertyList::dictionaryFromFile("big.plist");
    ASSERT_EQ(d->count(), static_cast<unsigned>(rows));
    int expected = 0;
    bool inOrder = true;
    // Gathers the result in one flag instead of 20000 expectations. After the first mismatch the
    // counter stops advancing and the flag stays false.
    for (DictElement* e : *d)
        inOrder = inOrder && e->getStrKey() == std::to_string(expected++);
    EXPECT_TRUE(inOrder);
    // A lookup by key from the middle of the table, apart from the walk in order.
    auto* row = dynamic_cast<Dictionary*>(d->objectForKey("12345"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row, "name"), "row 12345");
}

TEST_F(PropertyListTest, WritesAreAtomicWrites) {
    const std::string path = tempPath("lists/table.plist");
    auto* d = Dictionary::create();
    d->setObject(String::create("v"), "k");
    auto* large = Dictionary::create();
    // A text of 65536 characters makes the second write much larger than the first, so the two are
    // not alike in size.
    large->setObject(String::create(std::string(64 * 1024, 'x')), "big");
    testsupport::expectAtomicWrites({path, [&] { return PropertyList::writeToFile(d, path); },
                                     [&] { return PropertyList::writeToFile(large, path); }});
    // Whatever the helper did with the two writers, the file must end up holding the small table,
    // whole and readable.
    EXPECT_STREQ(PropertyList::dictionaryFromFile(path)->valueForKey("k")->getCString(), "v");
}

TEST_F(PropertyListTest, WrittenFilesReadBackTheSame) {
    // Holds the characters that markup gives a meaning to, a carriage return and a zero byte in
    // the middle.
    static const char kTricky[] = "a<b>&c \"q\" 'a'\r\n\tend\0zero";
    // The length is given because the text has a zero byte inside, where a plain conversion would
    // stop. The minus one drops the terminator that the compiler adds.
    const std::string tricky(kTricky, sizeof kTricky - 1);
    auto* d = Dictionary::create();
    d->setObject(String::create("plain"), "s");
    d->setObject(String::create(tricky), "tricky");
    d->setObject(String::create("  padded  "), "pad");
    d->setObject(String::create(" \t\n "), "blank");
    d->setObject(String::create("blank key"), "\t");
    // Numbers and flags go in as typed values and come back as text: -12 as a string, true as 1
    // and false as 0.
    d->setObject(Integer::create(-12), "int");
    d->setObject(Double::create(0.25), "real");
    d->setObject(Bool::create(true), "yes");
    d->setObject(Bool::create(false), "no");
    d->setObject(String::create("\xE4\xB8\xAD\xE6\x96\x87"), "N1_2_Fistbattle & <key>");
    auto* inner = Dictionary::create();
    inner->setObject(String::create("v"), "k");
    auto* arr = Array::create();
    arr->addObject(String::create("x"));
    arr->addObject(inner);
    d->setObject(arr, "arr");
    std::string path = tempPath("round.plist");
    ASSERT_TRUE(PropertyList::writeToFile(d, path));

    Dictionary* back = PropertyList::dictionaryFromFile(path);
    // The order must survive the round trip as well as the content, including the key that is a
    // single tab.
    EXPECT_EQ(keysOf(back), keysOf(d));
    EXPECT_EQ(text(back, "s"), "plain");
    EXPECT_EQ(text(back, "tricky"), tricky);
    EXPECT_EQ(text(back, "pad"), "  padded  ");
    EXPECT_EQ(text(back, "blank"), " \t\n ");
    EXPECT_EQ(text(back, "\t"), "blank key");
    EXPECT_EQ(text(back, "int"), "-12");
    // Compared as a number, so the test does not depend on how the writer spells 0.25.
    EXPECT_DOUBLE_EQ(back->valueForKey("real")->doubleValue(), 0.25);
    EXPECT_EQ(text(back, "yes"), "1");
    EXPECT_EQ(text(back, "no"), "0");
    EXPECT_EQ(text(back, "N1_2_Fistbattle & <key>"), "\xE4\xB8\xAD\xE6\x96\x87");
    auto* backArr = dynamic_cast<Array*>(back->objectForKey("arr"));
    ASSERT_NE(backArr, nullptr);
    ASSERT_EQ(backArr->count(), 2u);
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(backArr->objectAtIndex(1)), "k"), "v");
}

TEST_F(PropertyListTest, WritingLeavesOutWhatAListCannotHoldAndFailsCleanly) {
    // A kind of object with no property list form, used to see what the writer does with a value
    // it cannot express.
    struct Opaque : Object {};
    auto* d = Dictionary::create();
    auto* odd = new Opaque();
    d->setObject(odd, "opaque");
    // Gives up the reference from new; the dictionary holds its own, so the object lives on inside
    // it.
    odd->release();
    d->setObject(String::create("kept"), "kept");
    // A container inside itself would never end.
    auto* loop = Array::create();
    loop->addObject(loop);
    d->setObject(loop, "loop");
    std::string path = tempPath("odd.plist");
    LogCapture cap;
    // Entries that cannot be written are left out and logged, and the write still counts as a
    // success. Returning at all shows that the array inside itself was not followed forever.
    ASSERT_TRUE(PropertyList::writeToFile(d, path));
    // The array holds a reference to itself, so it could never be freed. Emptying it breaks that
    // circle, and it has to wait until the write has seen the loop.
    loop->removeAllObjects();
    Dictionary* back = PropertyList::dictionaryFromFile(path);
    EXPECT_EQ(text(back, "kept"), "kept");
    EXPECT_EQ(back->objectForKey("opaque"), nullptr);
    EXPECT_TRUE(cap.contains("left out"));

    // The array is empty by now, so only the folder can make this fail. The writer must report it
    // and must not create the folder on its own.
    EXPECT_FALSE(PropertyList::writeToFile(d, tempPath("missing-dir/x.plist")));
    EXPECT_FALSE(std::filesystem::exists(tempPath("missing-dir")));
}
