// The property-list reader's two roads held to each other: the plain form read directly must give what
// the tree road gives for the same text, and every other text must come out as the tree road reads it.
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/String.h"
#include "support/EngineTest.h"
#include "tests/engine/ContainerDifference.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {
const char* kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"PropertyList-1.0.dtd\">\n";

// Wraps a body in the header and a plist element. The line breaks around the body put blank text
// between elements in each case built here, so the direct road has to pass over it even in the
// shortest one.
std::string plist(const std::string& body) {
    return std::string(kHeader) + "<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

// What the two roads made of one text. A null direct means that road declined the text; a null
// tree means the tree road got no container of the wanted kind out of it. The clean flag is filled
// in by the tree road.
struct Roads {
    Object* direct = nullptr; // auto-released, or null
    Object* tree = nullptr;
    bool clean = false;
};

// The slots read of a text, as a new dictionary (auto-released), or null when it is not read as slots.
Object* readBySlots(const std::string& text) {
    // The slots and their root travel together: the object is built from slots.root with the same
    // slots at hand, so this local has to live until objectFromSlot returns.
    PlistSlots slots;
    if (!PropertyList::readSlots(text.c_str(), text.size(), slots)) {
        // A refused read can stop halfway through a text, after some values were read. The list
        // has to be empty again then, or a caller could take the leftovers for a result.
        EXPECT_TRUE(slots.slots.empty()) << "nothing left behind";
        return nullptr;
    }
    EXPECT_EQ(slots.root.kind, PlistSlot::Dictionary);
    // The object comes back owned by the caller, so it is handed to the autorelease pool here, as
    // readBoth does for its two results. Callers must not release it.
    Object* made = PropertyList::objectFromSlot(slots, slots.root);
    made->autorelease();
    return made;
}

// Each road on its own copy of the text (the tree road may decode references in place).
Roads readBoth(const std::string& text, bool wantDictionary) {
    Roads r;
    const std::string forDirect = text;
    // This copy is not const because the tree road takes a writable pointer. Sharing one string
    // would let decoding on one road change what the other reads.
    std::string forTree = text;
    r.direct = PropertyList::readDirect(forDirect.c_str(), forDirect.size(), wantDictionary);
    // Many cases are broken on purpose. The capture takes in what the tree road logs about them
    // and ends with this function.
    LogCapture quiet;
    // The tree road gets no length, so a zero byte ends the text for it, while the direct road is
    // told the full size. For a text holding x, a zero byte and y, the tree road sees the document
    // end after x, and the direct road has to decline it.
    r.tree = PropertyList::readTree(forTree.data(), "roads.plist", wantDictionary, &r.clean);
    if (r.direct) r.direct->autorelease();
    if (r.tree) r.tree->autorelease();
    return r;
}

// What the public reading gives (an empty container for a text that does not parse).
Object* readPublic(const std::string& text, bool wantDictionary) {
    LogCapture quiet;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    if (wantDictionary) return PropertyList::dictionaryFromData(bytes, text.size(), "roads.plist");
    return PropertyList::arrayFromData(bytes, text.size(), "roads.plist");
}

// One text with the outcome expected of it. For dictionary cases the direct flag is also what the
// slots read is held to, so a new case states one expectation for both.
struct Case {
    const char* what;
    std::string text;
    bool direct; // read by the direct road
    bool wantDictionary = true;
};

class PropertyListRoadsTest : public EngineTest {};
} // namespace

// Runs each text through the direct road, the tree road, the slots read and the public reading,
// then compares the resulting containers by content. A new case needs just a row in the table.
TEST_F(PropertyListRoadsTest, ThePlainFormIsReadDirectlyAndEverythingElseOverTheTree) {
    // The dict and the plist element added by the helper are two levels already, so kMaxDepth
    // arrays inside them take this text over the limit.
    std::string deep = "<dict><key>d</key>";
    for (int i = 0; i < PropertyList::kMaxDepth; ++i)
        deep += "<array>";
    for (int i = 0; i < PropertyList::kMaxDepth; ++i)
        deep += "</array>";
    deep += "</dict>";
    // The counterpart that just fits: plist, dict and the innermost string take three levels,
    // which leaves kMaxDepth - 3 for arrays. With a limit of 10 that would be 1 + 1 + 7 + 1 = 10.
    std::string deepest = "<dict><key>d</key>";
    for (int i = 0; i < PropertyList::kMaxDepth - 3; ++i)
        deepest += "<array>";
    // The text sits at the deepest level, so the comparison also shows that a value there is
    // really read and not just that the nesting is accepted.
    deepest += "<string>x</string>";
    for (int i = 0; i < PropertyList::kMaxDepth - 3; ++i)
        deepest += "</array>";
    deepest += "</dict>";
    const std::vector<Case> cases = {
        // The plain form.
        {"a table",
         plist("<dict>\n\t<key>1001</key>\n\t<dict>\n\t\t<key>id</key>\n\t\t<integer>1001</integer>\n"
               "\t\t<key>name</key>\n\t\t<string>Cao Cao</string>\n\t\t<key>rate</key>\n"
               "\t\t<real>1.50</real>\n\t</dict>\n</dict>"),
         true},
        {"every kind of value",
         plist("<dict><key>s</key><string>a b</string><key>i</key><integer>-7</integer><key>r</key>"
               "<real>2.5e3</real><key>t</key><true/><key>f</key><false/><key>when</key>"
               "<date>2013-01-01T00:00:00Z</date><key>bytes</key><data>AAEC</data><key>list</key><array>"
               "<string>x</string><dict><key>in</key><array/></dict><array><integer>1</integer></array>"
               "</array><key>none</key><dict/></dict>"),
         true},
        {"empty and blank texts, in keys too",
         plist("<dict><key>e</key><string/><key>e2</key><string></string><key> </key><string> </string>"
               "<key></key><integer>\t\r\n</integer><key/><string>last</string></dict>"),
         true},
        {"a key given twice",
         plist("<dict><key>a</key><string>1</string><key>b</key><string>2</string>"
               "<key>a</key><string>3</string></dict>"),
         true},
        {"more than sixteen keys, one given twice",
         [] {
             // Forty entries over i % 37 give 37 different keys: k0, k1 and k2 come round again at
             // i = 37, 38 and 39. The later numbers have to replace 0, 1 and 2 in the same way on
             // both roads.
             std::string body = "<dict>";
             for (int i = 0; i < 40; ++i)
                 body +=
                     "<key>k" + std::to_string(i % 37) + "</key><integer>" + std::to_string(i) + "</integer>";
             return plist(body + "</dict>");
         }(),
         true},
        {"texts with quotes, '>' and UTF-8",
         plist("<dict><key>\xE5\x90\x8D</key><string>a>b \"q\" 'x' ]]> \xE5\x88\x98</string></dict>"), true},
        {"spaces inside tags",
         plist("<dict ><key >k</key ><string\t>v</string\n><true /><dict />"
               "</dict >"),
         false}, // a value without a key: the tree road skips it
        {"spaces inside tags, every value keyed",
         plist("<dict ><key >k</key ><string\t>v</string\n><key>t</key><true /><key>d</key><dict /></dict >"),
         true},
        {"comments and instructions between elements",
         "<!-- made by a tool --><?tool x?>" +
             plist("<!-- c --><dict><!-- c --><key>a</key><?pi?><string>1</string><!----></dict><!-- c -->") +
             "<!-- end -->",
         true},
        {"a byte-order mark", "\xEF\xBB\xBF" + plist("<dict><key>a</key><string>1</string></dict>"), true},
        {"no declaration, no plist", "<dict><key>a</key><string>1</string></dict>", true},
        {"single-quoted plist attributes", "<plist version='1.0' x = \"y\"><dict/></plist>", true},
        {"an array at the root, read as one", plist("<array><string>a</string><dict/></array>"), true, false},
        {"nesting up to the limit", plist(deepest), true},
        // Everything else, as the tree road reads it.
        {"a reference", plist("<dict><key>a</key><string>x &amp; y</string></dict>"), false},
        {"a reference in a key", plist("<dict><key>a&#x41;</key><string>x</string></dict>"), false},
        {"a reference in the plist attributes", "<plist version=\"&#49;\"><dict/></plist>", false},
        {"CDATA", plist("<dict><key>a</key><string><![CDATA[<raw>]]></string></dict>"), false},
        {"a comment inside a text", plist("<dict><key>a</key><string>x<!-- c -->y</string></dict>"), false},
        {"an attribute on a value", plist("<dict><key>a</key><string id=\"1\">x</string></dict>"), false},
        {"true with content", plist("<dict><key>a</key><true>yes</true></dict>"), false},
        {"a closing tag of another name", plist("<dict><key>a</key><string>x</strong></dict>"), false},
        {"a stray element", plist("<dict><key>a</key><mystery>x</mystery></dict>"), false},
        {"a key without a value", plist("<dict><key>a</key></dict>"), false},
        {"a value without a key", plist("<dict><string>x</string></dict>"), false},
        {"text between elements", plist("<dict>x<key>a</key><string>1</string></dict>"), false},
        {"a doctype with an internal subset", "<!DOCTYPE plist [<!ENTITY e \"v\">]><plist><dict/></plist>",
         false},
        {"a second element in plist", plist("<dict/><dict><key>a</key><string>1</string></dict>"), false},
        {"an element after the document", plist("<dict/>") + "<dict/>", false},
        {"text after the document", plist("<dict/>") + "tail", false},
        {"a zero byte in a text",
         plist(std::string("<dict><key>a</key><string>x") + '\0' + "y</string></dict>"), false},
        {"cut short", "<plist><dict><key>a</key><str", false},
        {"unclosed", "<plist><dict><key>a</key><string>1</string>", false},
        {"nested one past the limit", plist(deep), false},
        {"an array where a dictionary is wanted", plist("<array/>"), false},
        {"a dictionary where an array is wanted", plist("<dict/>"), false, false},
        {"empty", "", false},
        {"only a declaration", kHeader, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Roads r = readBoth(c.text, c.wantDictionary);
        // Checked in both directions: a plain text that falls back to the tree fails just as a
        // text that is wrongly read directly.
        EXPECT_EQ(r.direct != nullptr, c.direct);
        // The slots read reads the plain form with a dictionary at its root, and only that.
        Object* bySlots = c.wantDictionary ? readBySlots(c.text) : nullptr;
        // Cases that want an array skip the slots read, so a null there says nothing about it.
        if (c.wantDictionary) {
            EXPECT_EQ(bySlots != nullptr, c.direct);
        }
        if (bySlots) {
            EXPECT_EQ(container_difference::difference(bySlots, r.direct), "");
        }
        // A direct result counts only if the tree road read the same text, reported it clean and
        // built an equal container. The assertion comes first because the comparison needs both
        // sides; if it fails, the remaining cases do not run.
        if (r.direct) {
            ASSERT_NE(r.tree, nullptr);
            EXPECT_TRUE(r.clean);
            EXPECT_EQ(container_difference::difference(r.direct, r.tree), "");
        }
        // The reading the game uses gives the tree road's result (or the empty container it stands for).
        Object* seen = readPublic(c.text, c.wantDictionary);
        // Holds for texts the direct road declined too, so this is where the fallback itself is
        // checked. With no tree result, the public reading must still return a container of the
        // wanted type with nothing in it.
        if (r.tree) {
            EXPECT_EQ(container_difference::difference(seen, r.tree), "");
        } else if (c.wantDictionary) {
            EXPECT_EQ(static_cast<Dictionary*>(seen)->count(), 0u);
        } else {
            EXPECT_EQ(static_cast<Array*>(seen)->count(), 0u);
        }
    }
}

TEST_F(PropertyListRoadsTest, ATextThatIsNotPlainIsReadOverTheTreeWithItsLogsAndLeavesNothingBehind) {
    // The direct road gives up deep inside, with values read on several levels.
    const std::string text = plist("<dict><key>a</key><dict><key>b</key><array><string>1</string><dict>"
                                   "<key>c</key><string>x &lt; y</string></dict></array></dict>"
                                   "<key>d</key><mystery/></dict>");
    // Started before the read so that the complaint about the stray element can be counted.
    LogCapture cap;
    Dictionary* d = PropertyList::dictionaryFromData(reinterpret_cast<const unsigned char*>(text.data()),
                                                     text.size(), "stray.plist");
    EXPECT_EQ(cap.count("stray.plist"), 1); // the skipped element, logged once
    auto* a = dynamic_cast<Dictionary*>(d->objectForKey("a"));
    ASSERT_NE(a, nullptr);
    auto* b = dynamic_cast<Array*>(a->objectForKey("b"));
    ASSERT_NE(b, nullptr);
    // Two entries, the string and the dictionary. Had the abandoned direct attempt left its values
    // in the result, they would be found here a second time.
    ASSERT_EQ(b->count(), 2u);
    EXPECT_EQ(static_cast<Dictionary*>(b->objectAtIndex(1))->valueForKey("c")->getString(), "x < y");
    // The skipped element was the value of this key, so the key is dropped as well and not stored
    // with an empty value.
    EXPECT_EQ(d->objectForKey("d"), nullptr);
}

// Every property list and layout of the sample package is in the plain form, and reads directly as the
// tree road reads it: the tables and panels find what they found before.
TEST_F(PropertyListRoadsTest, EverySampleFileReadsDirectlyAsTheTreeReadsIt) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VELMO_ASSETS)) {
        const std::string ext = entry.path().extension().string();
        // Anything but regular files ending in .plist or .ccbi is passed over and not counted.
        if (!entry.is_regular_file() || (ext != ".plist" && ext != ".ccbi")) continue;
        SCOPED_TRACE(entry.path().string());
        std::vector<unsigned char> bytes;
        ASSERT_TRUE(FileUtils::sharedFileUtils()->getFileData(entry.path().string(), bytes));
        const std::string text(bytes.begin(), bytes.end());
        const Roads r = readBoth(text, true);
        // Stricter than the table test: a sample file that needs the tree road is a failure in
        // itself, even if its content would come out right.
        ASSERT_NE(r.direct, nullptr);
        ASSERT_NE(r.tree, nullptr);
        EXPECT_TRUE(r.clean);
        EXPECT_EQ(container_difference::difference(r.direct, r.tree), "");
        EXPECT_EQ(container_difference::difference(readBySlots(text), r.tree), "");
        // The containers of this file are auto-released, so draining here frees them before the
        // next one and keeps hundreds of files from piling up. The pointers in r are dead after
        // this line.
        AutoreleasePool::current().drain();
        ++files;
    }
    // A wrong or nearly empty assets folder would let the loop pass with little or nothing
    // checked, so a minimum number of files is required.
    EXPECT_GT(files, 400);
}
