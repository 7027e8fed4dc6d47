// A layout file is built straight from its bytes (its values read as slots over them); a document given
// as a dictionary is built from the dictionary. Both roads must make the same nodes with the same
// properties, bind the same members and log the same warnings, and bad files must log and fall back to
// defaults on either road.
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/LayoutCache.h"
#include "engine/LayoutMemberAssigner.h"
#include "engine/LayoutProperties.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PropertyList.h"
#include "engine/RGBAProtocol.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/String.h"

#include "support/LayoutLoaderTest.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

using namespace engine;

namespace {

// Keeps the names it is offered, with the tag of each node, in the order offered.
struct Owner : Layer, LayoutMemberAssigner {
    // Returning false refuses the name, which the reader then reports as a member that was not
    // bound. The offer is recorded before the answer, so m_unknown is in the list as well.
    bool onAssignCCBMemberVariable(Object*, const char* name, Node* node) override {
        members.push_back(std::string(name) + "=" + std::to_string(node->getTag()));
        return std::string(name) != "m_unknown";
    }
    std::vector<std::string> members;
};

// Everything a layout sets on a node, and its children in order, as one text.
void describe(Node* node, std::ostringstream& out, int depth) {
    // Two spaces of indent per level put the tree's shape into the text, and typeid on the
    // dereferenced node names its real class. That name differs between compilers, so it suits
    // comparing two trees of one run, not a fixed expected text.
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << typeid(*node).name() << " tag "
        << node->getTag() << " z " << node->getZOrder() << " at " << node->getPosition().x << ","
        << node->getPosition().y << " anchor " << node->getAnchorPoint().x << "," << node->getAnchorPoint().y
        << " size " << node->getContentSize().width << "x" << node->getContentSize().height << " scale "
        << node->getScaleX() << "," << node->getScaleY() << " rot " << node->getRotation() << " visible "
        << node->isVisible() << " ignore " << node->isIgnoreAnchorPointForPosition();
    // The casts from here on are separate tests and not a chain, so a node that passes several of
    // them gets each matching part. The components go through int to print as numbers and not as
    // characters.
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(node)) {
        const Color3B c = rgba->getColor();
        out << " opacity " << int(rgba->getOpacity()) << " color " << int(c.r) << "," << int(c.g) << ","
            << int(c.b);
    }
    if (auto* label = dynamic_cast<LabelTTF*>(node))
        out << " text [" << label->getString() << "] font " << label->getFontName() << " "
            << label->getFontSize() << " box " << label->getDimensions().width << "x"
            << label->getDimensions().height << " align " << label->getHorizontalAlignment()
            << label->getVerticalAlignment();
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        const Rect r = sprite->getTextureRect();
        out << " rect " << r.origin.x << "," << r.origin.y << "," << r.size.width << "," << r.size.height;
    }
    if (auto* nine = dynamic_cast<Scale9Sprite*>(node)) {
        const Rect i = nine->getCapInsets();
        out << " insets " << i.origin.x << "," << i.origin.y << "," << i.size.width << "," << i.size.height
            << " frame " << (nine->getSpriteFrame() != nullptr);
    }
    out << "\n";
    if (Array* children = node->getChildren())
        for (Object* child : *children)
            describe(static_cast<Node*>(child), out, depth + 1);
}

// Gives a failed read a text of its own, so that two null results compare equal.
// BadFilesLogAndKeepDefaultsOnBothRoads tests for this exact string.
std::string describe(Node* root) {
    if (!root) return "(no tree)";
    std::ostringstream out;
    describe(root, out, 0);
    return out.str();
}

struct Built {
    std::string tree;
    std::vector<std::string> members;
    std::vector<std::string> log; // the file's name given as "<name>"
};

// The roads name their source differently, a path on one and (document) on the other; one mark for
// both makes the lines comparable.
std::vector<std::string> logOf(const LogCapture& capture, const std::string& name) {
    std::vector<std::string> lines;
    for (std::string line : capture.lines()) {
        // Searches again from the start after each replacement, so a name that occurs several
        // times in a line goes entirely. The loop ends only if the name is not empty and does not
        // itself occur in the mark.
        for (std::size_t at; (at = line.find(name)) != std::string::npos;)
            line.replace(at, name.size(), "<name>");
        lines.push_back(line);
    }
    return lines;
}

// A read by a reader of the shared library for an owner that keeps the members, at 400 x 200; the
// file's name in its lines given as "<name>".
template <typename ReadTree> Built build(const std::string& name, ReadTree readTree) {
    // Held by a RefPtr because the reader gets just a raw pointer. The owner is new for each call,
    // so the members of one read do not mix with another's.
    RefPtr<Owner> owner = RefPtr<Owner>::adopt(new Owner());
    owner->init();
    LogCapture capture;
    Built b;
    // The nodes are turned into text at once, so the result does not depend on how long the tree
    // lives. The read inside this expression fills the members and the log, which is why they are
    // copied after it.
    b.tree = describe(readTree(LayoutReader::create(), owner.get(), Size(400, 200)));
    b.members = owner->members;
    b.log = logOf(capture, name);
    return b;
}

// From the file: the slot road for a file in the plain form.
Built fromFile(const std::string& path) {
    return build(path, [&path](LayoutReader* reader, Owner* owner, const Size& size) {
        return reader->readNodeGraphFromFile(path, owner, size);
    });
}

// From the file's parsed dictionary (its parse's own lines left out).
Built fromDictionary(const std::string& path) {
    // Declared outside the block so that the pointer outlasts quiet, which takes up the lines of
    // the parse and ends before build opens its own capture.
    Dictionary* document;
    {
        LogCapture quiet;
        document = PropertyList::dictionaryFromFile(path);
    }
    return build("(document)", [document](LayoutReader* reader, Owner* owner, const Size& size) {
        return reader->readNodeGraph(document, owner, size);
    });
}

class LayoutSlotRoadTest : public LayoutLoaderTest {
protected:
    static std::string dict(const std::string& body) { return "<dict>" + body + "</dict>"; }
    std::string write(const std::string& name, const std::string& body) {
        return writeTempFile(name, "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">" + body + "</plist>\n");
    }
};

// Every built-in class the panels use, every node key, shares of the parent size, booleans in each
// spelling, ill-typed values, a repeated key, stray children, a game key no loader reads.
const std::string kFixture =
    "<dict><key>class</key><string>Layer</string><key>size</key><string>{100%,50%}</string>"
    "<key>member</key><string>m_root</string><key>target</key><string>root</string>"
    "<key>children</key><array>"
    "<dict><key>class</key><string>Sprite</string><key>tag</key><integer>2</integer>"
    "<key>frame</key><string>box.png</string><key>position</key><string>{ 25% , 10 }</string>"
    "<key>anchor</key><string>{0,1}</string><key>scale</key><real>0.5</real>"
    "<key>opacity</key><integer>300</integer><key>color</key><string>{10,-4,300}</string>"
    "<key>member</key><string>m_icon</string></dict>"
    "<dict><key>class</key><string>LabelTTF</string><key>tag</key><integer>3</integer>"
    "<key>text</key><string>Cao Cao &gt; Liu Bei</string><key>font</key><string>FZZhunYuan-M02S</string>"
    "<key>fontSize</key><string>18</string><key>dimensions</key><string>{50%,20}</string>"
    "<key>hAlign</key><string>right</string><key>vAlign</key><string>1</string>"
    "<key>visible</key><string>no</string><key>ignoreAnchor</key><true/>"
    "<key>member</key><string>m_unknown</string></dict>"
    "<dict><key>class</key><string>Scale9Sprite</string><key>tag</key><integer>4</integer>"
    "<key>frame</key><string>box.png</string><key>insets</key><string>{{2,2},{4,4}}</string>"
    "<key>preferredSize</key><string>{50%,100%}</string><key>rotation</key><string>-90</string>"
    "<key>scaleX</key><string>2</string><key>scaleY</key><string>3</string><key>z</key><integer>-2</integer>"
    "</dict>"
    "<dict><key>tag</key><integer>5</integer><key>size</key><string>{40,40}</string>"
    "<key>tag</key><string>6</string><key>gameKey</key><dict><key>x</key><string>1</string></dict>"
    "<key>children</key><array><string>not an entry</string>"
    "<dict><key>class</key><string>LabelTTF</string><key>tag</key><integer>60</integer>"
    "<key>text</key><string/><key>position</key><string>{50%,50%}</string>"
    "<key>opacity</key><string>x</string><key>fontSize</key><string>-1</string></dict>"
    "<dict><key>class</key><string>NoSuchClass</string><key>tag</key><integer>61</integer></dict>"
    "</array></dict>"
    "<dict><key>tag</key><dict/><key>position</key><string>{1,2,3}</string><key>scale</key>"
    "<string>big</string><key>visible</key><string>maybe</string><key>children</key>"
    "<string>none</string><key>member</key><string>m_bad</string></dict>"
    "</array></dict>";

// At 400 x 200 the root's {100%,50%} becomes 400 x 100, and the sprite's { 25% , 10 } lands at
// 100,10, blanks and all. Such numbers are not spelled out as expectations; they count through the
// comparison of the two descriptions.
TEST_F(LayoutSlotRoadTest, TheFileAndItsDictionaryBuildTheSameTreeWithTheSameBindingsAndWarnings) {
    // Once with the reference (the dictionary road serves the file too), once without.
    std::string plain = kFixture;
    // Six characters: the four of the reference and a blank at either end. It is the fixture's
    // only reference, and with it gone the file can be read as slots.
    plain.replace(plain.find(" &gt; "), 6, " and ");
    for (const std::string& body : {plain, kFixture}) {
        SCOPED_TRACE(body == plain ? "plain" : "with a reference");
        const std::string path = write("fixture.ccbi", body);
        // Both bodies go to the same file name, so the document kept for the first is dropped
        // before the second is looked up.
        LayoutCache::shared()->purge();
        // This flag proves that the comparison below covers the slot road for the plain body;
        // without it, two dictionary reads could agree and the test would say nothing about slots.
        const bool bySlots = LayoutCache::shared()->documentFromFile(path)->bySlots;
        EXPECT_EQ(bySlots, body == plain);
        const Built file = fromFile(path);
        const Built again = fromFile(path); // from the kept document
        const Built dictionary = fromDictionary(path);
        EXPECT_EQ(file.tree, dictionary.tree);
        EXPECT_EQ(again.tree, file.tree);
        // The members are offered in the file's order. m_root is missing from the expected list:
        // its entry has the target root and is reported as not bound without reaching the owner.
        // m_bad has -1 because its tag is a dictionary and is refused.
        EXPECT_EQ(file.members, dictionary.members);
        EXPECT_EQ(file.log, dictionary.log);
        EXPECT_EQ(again.log, file.log);
        // What the two roads agree on is the layout: a few points of it, as written.
        EXPECT_EQ(file.members, (std::vector<std::string>{"m_icon=2", "m_unknown=3", "m_bad=-1"}));
        EXPECT_NE(file.tree.find("text [Cao Cao " + std::string(body == plain ? "and" : ">") + " Liu Bei]"),
                  std::string::npos)
            << file.tree;
        // The blanks around the 6 matter, as the tree also has a tag 60. The entry gives tag 5
        // first and 6 later.
        EXPECT_NE(file.tree.find(" tag 6 "), std::string::npos) << "a repeated key keeps its last value";
        for (const char* warning :
             {"\"children\" is not an array", "child 0 of a Node is not a dictionary",
              "no loader for class NoSuchClass", "\"tag\" is not a text", "\"position\" is not a point",
              "\"scale\" is not a number", "\"visible\" is not true or false",
              "\"opacity\" is not an integer", "\"fontSize\" is not above 0",
              "member m_unknown (LabelTTF) was not bound", "member m_root (Layer) was not bound"}) {
            // Exactly one match is wanted, so a warning logged twice fails like one left out. The
            // file's log is enough here, since the dictionary's was compared with it above.
            int seen = 0;
            for (const std::string& line : file.log)
                seen += line.find(warning) != std::string::npos;
            EXPECT_EQ(seen, 1) << warning;
        }
    }
}

// A game loader's own keys are read by name on either road, and its raw values are there to take.
TEST_F(LayoutSlotRoadTest, AnEntryOfSlotsAnswersReadsByNameAndGivesItsRawValues) {
    const std::string text =
        "<plist><dict><key>class</key><string>Node</string><key>speed</key>"
        "<string>12</string><key>speed</key><string>14</string><key>list</key><array>"
        "<string>a</string><dict><key>b</key><string>c</string></dict></array></dict></plist>";
    // The slots stand for places in text, so text has to stay alive and unchanged for as long as
    // slots and p are used.
    PlistSlots slots;
    ASSERT_TRUE(PropertyList::readSlots(text.c_str(), text.size(), slots));
    const std::string file = "game.ccbi", className = "GameNode";
    const LayoutProperties p(slots, slots.root, file, className, Size(10, 10));
    int speed = 0;
    EXPECT_TRUE(p.readInt("speed", speed));
    EXPECT_EQ(speed, 14) << "the last of a key given twice";
    EXPECT_TRUE(p.has("list"));
    EXPECT_FALSE(p.has("missing"));
    auto* list = dynamic_cast<Array*>(p.object("list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2u);
    EXPECT_EQ(static_cast<String*>(list->objectAtIndex(0))->getString(), "a");
    auto* inner = dynamic_cast<Dictionary*>(list->objectAtIndex(1));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->valueForKey("b")->getString(), "c");
    Dictionary* entry = p.getEntry();
    ASSERT_NE(entry, nullptr);
    // Four keys are written but speed is given twice, so class, speed and list make 3.
    EXPECT_EQ(entry->count(), 3u);
    EXPECT_EQ(entry->valueForKey("speed")->getString(), "14");
    EXPECT_EQ(p.getEntry(), entry) << "made once";
    LogCapture capture;
    std::string out;
    EXPECT_FALSE(p.readString("list", out));
    EXPECT_EQ(capture.count("game.ccbi: GameNode \"list\" is not a text; default kept"), 1);
}

struct BadCase {
    const char* what;
    std::string body; // inside <plist>
    bool builds;      // a root comes back
    const char* logged;
};

TEST_F(LayoutSlotRoadTest, BadFilesLogAndKeepDefaultsOnBothRoads) {
    // The root and 70 levels of an array with a dictionary make 141 nested containers: more levels
    // than the reader's 64, yet still accepted by the parser. So a root comes back, without its
    // deepest part.
    std::string deepChildren = "<dict><key>tag</key><integer>1</integer>";
    for (int i = 0; i < 70; ++i)
        deepChildren += "<key>children</key><array><dict><key>tag</key><integer>1</integer>";
    for (int i = 0; i < 70; ++i)
        deepChildren += "</dict></array>";
    deepChildren += "</dict>";
    // 300 arrays inside a dictionary go past the parser's own limit, so here no tree comes back at
    // all.
    std::string deepArrays = "<dict><key>children</key>";
    for (int i = 0; i < 300; ++i)
        deepArrays += "<array>";
    for (int i = 0; i < 300; ++i)
        deepArrays += "</array>";
    deepArrays += "</dict>";
    auto label = [](const std::string& text) {
        return "<dict><key>children</key><array><dict><key>class</key><string>LabelTTF</string>"
               "<key>tag</key><integer>1</integer><key>text</key><string>" +
               text + "</string></dict></array></dict>";
    };
    // A file that cannot be parsed, or whose root is empty or not a dictionary, gives no tree. A
    // wrong value inside a readable dictionary costs just that value: with class, tag and children
    // all of the wrong type there is still a root. A character reference without digits counts as
    // a zero byte.
    const std::vector<BadCase> cases = {
        {"an unterminated tag", "<dict><key>class</key><string>Node", false, "is malformed"},
        {"an unterminated entry", "<dict><key>children</key><array><dict><key>tag</key></array></dict>",
         false, "is malformed"},
        {"a root that is not a dictionary", "<array><dict/></array>", false, "has no dict at its root"},
        {"an empty root", "<dict/>", false, "is empty or unreadable"},
        {"children nested past the reader's depth", deepChildren, true, "deeper than 64 levels"},
        {"arrays nested past the parser's depth", deepArrays, false, "nested too deeply"},
        {"an empty character reference", label("x&#;y"), true, "\"text\" holds a zero byte"},
        {"a zero character reference", label("x&#0;y"), true, "\"text\" holds a zero byte"},
        {"a hexadecimal zero reference", label("&#x0;"), true, "\"text\" holds a zero byte"},
        {"a frame of a zero byte",
         "<dict><key>children</key><array><dict><key>class</key><string>Sprite</string>"
         "<key>frame</key><string>&#0;</string></dict></array></dict>",
         true, "\"frame\" holds a zero byte"},
        {"a wrong type everywhere",
         "<dict><key>class</key><dict/><key>tag</key><array/><key>children</key><dict/></dict>", true,
         "\"class\" is not a text"},
    };
    // The cases share one file name and this loop purges nothing, so a read has to see the new
    // body and not the document of the case before.
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = write("bad.ccbi", c.body);
        for (int i = 0; i < 2; ++i) { // the second read finds any kept document
            const Built file = fromFile(path);
            EXPECT_EQ(file.tree != "(no tree)", c.builds) << file.tree;
            int seen = 0;
            for (const std::string& line : file.log)
                seen += line.find(c.logged) != std::string::npos;
            EXPECT_GE(seen, 1) << c.logged;
            // Compared only where a tree is expected; a file that fails to parse has no dictionary
            // to hand to the other road.
            if (c.builds) {
                EXPECT_EQ(file.tree, fromDictionary(path).tree);
            }
        }
        // Lets go of the autoreleased objects of this case before the next one starts, so that the
        // deep trees do not pile up.
        AutoreleasePool::current().drain();
    }
}

} // namespace
