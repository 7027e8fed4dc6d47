/*
 * Writes small plist layouts to temporary files, reads them back through LayoutReader, and checks
 * the node trees, label properties and log lines that result. A test hands the reader a path, gets
 * a root node or null, then looks up children by tag and casts them to the class it expects.
 * Custom classes go through the shared NodeLoaderLibrary, so their loaders have to be registered
 * before the read that names them. Where warnings matter, a LogCapture is created ahead of the
 * read and queried after it.
 */
#include "engine/Array.h"
#include "engine/FileUtils.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/LabelTTFLoader.h"
#include "engine/LayerColor.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include "support/EngineTest.h"
#include "support/LayoutLoaderTest.h"

#include <string>
#include <typeinfo>
#include <vector>

using namespace engine;

namespace {

// The child entries carry one group of cases each: tag 2 has an opacity above 255, tag 3 a class
// without a loader and a child of its own, tag 4 no class and a negative z, and tag 5 a frame that
// does not exist.
const char* const kLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>class</key><string>Layer</string>
  <key>size</key><string>{960,640}</string>
  <key>children</key><array>
    <dict><key>class</key><string>Sprite</string><key>tag</key><integer>2</integer>
          <key>position</key><string>{-100,400}</string><key>anchor</key><string>{0,1}</string>
          <key>opacity</key><integer>300</integer></dict>
    <dict><key>class</key><string>Unknown</string><key>tag</key><integer>3</integer>
          <key>children</key><array><dict><key>tag</key><integer>30</integer></dict></array></dict>
    <dict><key>tag</key><integer>4</integer><key>z</key><integer>-1</integer>
          <key>visible</key><false/><key>scale</key><real>1.5</real><key>rotation</key><real>90</real>
          <key>children</key><array><dict><key>class</key><string>LayerColor</string>
            <key>tag</key><integer>40</integer><key>opacity</key><integer>128</integer></dict></array></dict>
    <dict><key>class</key><string>Sprite</string><key>tag</key><integer>5</integer>
          <key>frame</key><string>missing.png</string></dict>
  </array>
</dict></plist>
)";

class LayoutReaderTest : public EngineTest {};

TEST_F(LayoutReaderTest, BuildsTheTreeWithItsPropertiesAndSkipsUnknownClasses) {
    std::string path = writeTempFile("layouts/test.ccbi", kLayout);
    Node* root = LayoutReader::readNodeGraphFromFile(path);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(dynamic_cast<Layer*>(root), nullptr);
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(root->getChildrenCount(), 3u) << "the unknown class goes with its subtree";

    // The cast gives null both for a missing tag and for a node of another class, so one assertion
    // covers both before the pointer is used.
    auto* cloud = dynamic_cast<Sprite*>(root->getChildByTag(2));
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->getPosition(), Point(-100, 400));
    EXPECT_EQ(cloud->getAnchorPoint(), Point(0, 1));
    EXPECT_EQ(cloud->getOpacity(), 255) << "opacity is clamped to 255";
    EXPECT_EQ(root->getChildByTag(3), nullptr);

    Node* group = root->getChildByTag(4);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getZOrder(), -1);
    EXPECT_FALSE(group->isVisible());
    EXPECT_FLOAT_EQ(group->getScaleY(), 1.5f);
    EXPECT_FLOAT_EQ(group->getRotation(), 90.0f);
    // Its z of -1 sorts below the 0 of the two sprites, so the third entry of the file moves to
    // index 0.
    EXPECT_EQ(static_cast<Node*>(root->getChildren()->objectAtIndex(0)), group) << "ordered by z";
    auto* colour = dynamic_cast<LayerColor*>(group->getChildByTag(40));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->getOpacity(), 128);

    auto* empty = dynamic_cast<Sprite*>(root->getChildByTag(5));
    ASSERT_NE(empty, nullptr) << "a missing frame leaves the sprite empty";
    EXPECT_EQ(empty->getTexture(), nullptr);
}

// Three ways to end without a tree: no file, text that breaks off inside a key, and well-formed
// text whose root class has no loader. An unknown class below the root costs just that subtree,
// but at the root nothing is left to return.
TEST_F(LayoutReaderTest, MissingOrBrokenFilesGiveNull) {
    EXPECT_EQ(LayoutReader::readNodeGraphFromFile(tempPath("none.ccbi")), nullptr);
    EXPECT_EQ(LayoutReader::readNodeGraphFromFile(writeTempFile("broken.ccbi", "<plist><dict><key>")),
              nullptr);
    std::string unknownRoot =
        writeTempFile("root.ccbi", "<plist><dict><key>class</key><string>Nope</string></dict></plist>");
    EXPECT_EQ(LayoutReader::readNodeGraphFromFile(unknownRoot), nullptr);
}

struct GameLayer : Layer {
    // Hands the initial reference from new to the autorelease pool, so a caller has to retain the
    // node if it is to outlive the pool's next drain.
    static GameLayer* create() {
        auto* l = new GameLayer();
        l->init();
        l->autorelease();
        return l;
    }
};

TEST_F(LayoutReaderTest, RegisteredLoadersMakeGameClassesUntilPurged) {
    std::string path =
        writeTempFile("game.ccbi", "<plist><dict><key>class</key><string>GameLayer</string></dict></plist>");
    NodeLoaderLibrary::sharedNodeLoaderLibrary()->registerNodeLoader("GameLayer",
                                                                     [] { return GameLayer::create(); });
    EXPECT_NE(dynamic_cast<GameLayer*>(LayoutReader::readNodeGraphFromFile(path)), nullptr);
    // The library is fetched again after the purge instead of being kept in a pointer, so the last
    // check holds for whatever instance is then shared. GameLayer is gone by then, but Sprite is
    // still known.
    NodeLoaderLibrary::sharedNodeLoaderLibrary()->purge();
    EXPECT_EQ(LayoutReader::readNodeGraphFromFile(path), nullptr);
    EXPECT_TRUE(NodeLoaderLibrary::sharedNodeLoaderLibrary()->hasNodeLoader("Sprite"));
}

} // namespace

namespace {

// A label the layout built, by its tag.
struct LabelCase {
    int tag;
    const char* text;
    const char* font;
    float size;
    Size dimensions;
    TextHAlignment h;
    TextVAlignment v;
    // The measured size. The rows follow a simple metric: a character is half the font size wide
    // and a line one font size high, so 5 characters at 20 give 50 x 20. With a box width, that
    // width replaces the measured one and the height grows with the lines.
    Size content;
};

// The array is taken by reference so that N is deduced. ASSERT_NE needs a void function and, on
// failure, returns from this helper only; the calling test goes on.
template <std::size_t N> void expectLabels(Node* root, const LabelCase (&cases)[N]) {
    for (const LabelCase& c : cases) {
        auto* label = dynamic_cast<LabelTTF*>(root->getChildByTag(c.tag));
        ASSERT_NE(label, nullptr) << c.tag;
        EXPECT_STREQ(label->getString(), c.text) << c.tag;
        EXPECT_EQ(label->getFontName(), c.font) << c.tag;
        EXPECT_FLOAT_EQ(label->getFontSize(), c.size) << c.tag;
        EXPECT_EQ(label->getDimensions(), c.dimensions) << c.tag;
        EXPECT_EQ(label->getHorizontalAlignment(), c.h) << c.tag;
        EXPECT_EQ(label->getVerticalAlignment(), c.v) << c.tag;
        EXPECT_EQ(label->getContentSize(), c.content) << c.tag;
        // The count stays 2 however many keys an entry has, even with none beyond class and tag,
        // so the values must be gathered and built once. A label rebuilt for each changed property
        // would show more.
        EXPECT_EQ(label->getTextureRebuildCount(), 2u) << c.tag << ": made, then built once from its keys";
    }
}

TEST_F(LayoutLoaderTest, LabelsAreBuiltFromTheirKeys) {
    const std::string path = layout(
        "labels.ccbi", key("size", "{400,300}"),
        "<dict>" + key("class", "LabelTTF") + key("tag", "1") + key("text", "Hello") + key("font", "Arial") +
            key("fontSize", "20") + key("hAlign", "left") + key("vAlign", "2") + key("color", "{255,0,0}") +
            "</dict>"
            // A box of half the parent's width wraps the text: 100 points hold 10 characters of 20.
            "<dict>" +
            key("class", "LabelTTF") + key("tag", "2") + key("text", "abcdefghij klmnopqrst") +
            key("fontSize", "20") + key("dimensions", "{25%,0}") + key("hAlign", "RIGHT") +
            key("vAlign", "center") + "</dict>" + "<dict>" + key("class", "LabelTTF") + key("tag", "3") +
            "</dict>" + "<dict>" + key("class", "LabelTTF") + key("tag", "4") + key("text", "x") +
            key("fontSize", "big") + key("hAlign", "middle") + key("dimensions", "{-5,0}") + "</dict>");
    LogCapture capture;
    Node* root = LayoutReader::readNodeGraphFromFile(path);
    ASSERT_NE(root, nullptr);

    // Label 2's {25%,0} is resolved against the root's 400 points, giving a box 100 wide. Its 21
    // characters would need 210 points on one line, so they break at the space into two lines of
    // 20, 40 high. Label 4 has three bad values and must end with the same defaults as label 3,
    // which gives none.
    const LabelCase cases[] = {
        {1, "Hello", "Arial", 20, Size(), kTextAlignmentLeft, kVerticalTextAlignmentBottom, Size(50, 20)},
        {2, "abcdefghij klmnopqrst", "Helvetica", 20, Size(100, 0), kTextAlignmentRight,
         kVerticalTextAlignmentCenter, Size(100, 40)},
        {3, "", "Helvetica", 12, Size(), kTextAlignmentCenter, kVerticalTextAlignmentTop, Size(0, 0)},
        {4, "x", "Helvetica", 12, Size(), kTextAlignmentCenter, kVerticalTextAlignmentTop, Size(6, 12)},
    };
    expectLabels(root, cases);
    EXPECT_EQ(static_cast<LabelTTF*>(root->getChildByTag(1))->getColor(), Color3B(255, 0, 0));
    EXPECT_TRUE(
        capture.contains("labels.ccbi: LabelTTF \"fontSize\" is not a number (\"big\"); default kept"));
    EXPECT_TRUE(capture.contains("LabelTTF \"hAlign\" is not 0, 1, 2, left, center or right (\"middle\")"));
    EXPECT_TRUE(capture.contains("LabelTTF \"dimensions\" has a negative side"));
}

// A game's label made with a text and font of its own keeps them where its entry gives none; the keys'
// order in the entry does not matter.
TEST_F(LayoutLoaderTest, LabelsKeepTheirOwnTextAndFontWhereTheEntryGivesNone) {
    // Changes only how the label is made; reading the keys is inherited from LabelTTFLoader. That
    // code therefore meets a label that already has a text, font and size, and must not replace
    // them with general defaults.
    struct OwnLabelLoader : LabelTTFLoader {
        Node* createNode(Node*, LayoutReader*) override {
            LabelTTF* label = LabelTTF::create("own text", "OwnFont", 10);
            // The member is a std::string, so it can carry a zero byte, as the end of the test
            // needs. In the first read it equals the name the label already has, and setting it
            // must not add a rebuild.
            if (label) label->setFontName(font);
            return label;
        }
        std::string font = "OwnFont";
    };
    auto loader = RefPtr<OwnLabelLoader>::adopt(new OwnLabelLoader());
    NodeLoaderLibrary::sharedNodeLoaderLibrary()->registerNodeLoader("OwnLabel", loader.get());
    const auto entry = [](int tag, const std::string& keys) {
        return "<dict>" + key("class", "OwnLabel") + key("tag", std::to_string(tag)) + keys + "</dict>";
    };
    const std::string children = entry(1, key("fontSize", "20")) + entry(2, key("text", "ab")) +
                                 entry(3, key("font", "Arial") + key("dimensions", "{30,0}")) +
                                 entry(4, key("text", "a&#0;b")) + // ill-typed: the label's own text stays
                                 entry(5, key("text", "abc") + key("font", "Arial") + key("fontSize", "20") +
                                              key("dimensions", "{25,0}")) +
                                 entry(6, key("dimensions", "{25,0}") + key("fontSize", "20") +
                                              key("font", "Arial") + key("text", "abc")) +
                                 entry(7, key("font", "Arial") + key("dimensions", "{25,0}") +
                                              key("text", "abc") + key("fontSize", "20"));
    const std::string path = layout("own.ccbi", key("size", "{400,300}"), children);
    LogCapture capture;
    Node* root = LayoutReader::readNodeGraphFromFile(path);
    ASSERT_NE(root, nullptr);
    const TextHAlignment centre = kTextAlignmentCenter;
    const TextVAlignment top = kVerticalTextAlignmentTop;
    // Entry 1 has 8 characters at size 20: 8 x 10 = 80. Entry 3 has them at size 10, 40 points in
    // a box of 30, so two lines of 10 make 30 x 20. Entries 5 to 7 give the same keys in three
    // orders; 3 x 10 = 30 points in a box of 25 take two lines, 40 high.
    const LabelCase cases[] = {
        {1, "own text", "OwnFont", 20, Size(), centre, top, Size(80, 20)},
        {2, "ab", "OwnFont", 10, Size(), centre, top, Size(10, 10)},
        {3, "own text", "Arial", 10, Size(30, 0), centre, top, Size(30, 20)},
        {4, "own text", "OwnFont", 10, Size(), centre, top, Size(40, 10)},
        {5, "abc", "Arial", 20, Size(25, 0), centre, top, Size(25, 40)},
        {6, "abc", "Arial", 20, Size(25, 0), centre, top, Size(25, 40)},
        {7, "abc", "Arial", 20, Size(25, 0), centre, top, Size(25, 40)},
    };
    expectLabels(root, cases);
    EXPECT_EQ(capture.count("own.ccbi: OwnLabel \"text\" holds a zero byte; default kept"), 1);

    // A font name the label holds past a zero byte is taken up to it, as the label's build takes names.
    loader->font = std::string("Own\0Font", 8);
    // This entry gives no font, so the name comes from the loader: 8 characters with a zero byte
    // at index 3, of which Own is left. The explicit length is needed because a bare literal would
    // already end at the zero.
    const std::string zero = layout("zero.ccbi", "", entry(1, key("text", "x")));
    Node* zeroRoot = LayoutReader::readNodeGraphFromFile(zero);
    ASSERT_NE(zeroRoot, nullptr);
    auto* label = dynamic_cast<LabelTTF*>(zeroRoot->getChildByTag(1));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontName(), "Own");
    EXPECT_STREQ(label->getString(), "x");
}

TEST_F(LayoutLoaderTest, BitmapFontLabelsTakeTheirFontAndKeepTheirTextWithoutOne) {
    const std::string fnt = writeTempFile("digits.fnt", "common lineHeight=20\n"
                                                        "char id=49 x=0 y=0 width=8 height=20 xadvance=9\n"
                                                        "char id=50 x=8 y=0 width=8 height=20 xadvance=11\n");
    const std::string path = layout("bm.ccbi", key("size", "{400,300}"),
                                    "<dict>" + key("class", "LabelBMFont") + key("tag", "1") +
                                        key("text", "12") + key("fntFile", fnt) + key("opacity", "100") +
                                        "</dict>" + "<dict>" + key("class", "LabelBMFont") + key("tag", "2") +
                                        key("text", "21") + key("fntFile", "none.fnt") + "</dict>");
    LogCapture capture;
    Node* root = LayoutReader::readNodeGraphFromFile(path);
    ASSERT_NE(root, nullptr);
    auto* label = dynamic_cast<LabelBMFont*>(root->getChildByTag(1));
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), "12");
    // The width is the sum of the advances, 9 + 11 = 20, not of the glyph widths, which would give
    // 16. The height is the one line of 20.
    EXPECT_EQ(label->getContentSize(), Size(20, 20));
    EXPECT_EQ(label->getOpacity(), 100);
    // A font that cannot be read does not cost the node: it keeps its text and measures 0 x 0, as
    // there are no glyphs to lay out.
    auto* bare = dynamic_cast<LabelBMFont*>(root->getChildByTag(2));
    ASSERT_NE(bare, nullptr);
    EXPECT_STREQ(bare->getString(), "21");
    EXPECT_EQ(bare->getContentSize(), Size(0, 0));
    bare->setString("7");
    EXPECT_STREQ(bare->getString(), "7");
    EXPECT_TRUE(capture.contains("bm.ccbi: LabelBMFont \"fntFile\" names no readable font description"));
}

TEST_F(LayoutLoaderTest, NineSliceSpritesTakeAFrameInsetsAndAPreferredSize) {
    const std::string path = layout(
        "panel.ccbi", key("size", "{900,560}"),
        "<dict>" + key("class", "Scale9Sprite") + key("tag", "1") + key("frame", "box.png") +
            key("insets", "{{14,0},{3,0}}") + key("size", "{10,10}") + key("preferredSize", "{50%,63}") +
            key("anchor", "{0,0}") + key("opacity", "128") + "</dict>" + "<dict>" +
            key("class", "Scale9Sprite") + key("tag", "2") + key("frame", "box.png") +
            key("insets", "{14,0,3,0}") + "</dict>" + "<dict>" + key("class", "Scale9Sprite") +
            key("tag", "3") + key("frame", "none.png") + key("preferredSize", "{20,20}") + "</dict>" +
            "<dict>" + key("class", "Scale9Sprite") + key("tag", "4") + key("file", "dot.png") + "</dict>");
    LogCapture capture;
    Node* root = LayoutReader::readNodeGraphFromFile(path);
    ASSERT_NE(root, nullptr);

    auto* framed = dynamic_cast<Scale9Sprite*>(root->getChildByTag(1));
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->getCapInsets(), Rect(14, 0, 3, 0));
    EXPECT_EQ(framed->getPreferredSize(), Size(450, 63)) << "the preferred size wins over the size";
    EXPECT_EQ(framed->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(framed->getOpacity(), 128);
    // The frame is 30 x 12, as entry 2 shows. Insets of x 14 and width 3 leave a right cap of 30 -
    // 14 - 3 = 13, so of the preferred 450 (50% of 900) the middle gets 450 - 14 - 13 = 423. With
    // y and height at 0 it takes the full height of 63.
    EXPECT_EQ(framed->getSlice(Scale9Sprite::kSliceCentre).node, Rect(14, 0, 423, 63));

    auto* badInsets = dynamic_cast<Scale9Sprite*>(root->getChildByTag(2));
    ASSERT_NE(badInsets, nullptr);
    // Four flat numbers are refused as insets, and the fallback is thirds of the frame: 30 / 3 =
    // 10 and 12 / 3 = 4.
    EXPECT_EQ(badInsets->getCapInsets(), Rect(10, 4, 10, 4)) << "the middle third";
    EXPECT_EQ(badInsets->getContentSize(), Size(30, 12));
    EXPECT_TRUE(capture.contains("Scale9Sprite \"insets\" is not a rectangle {{x,y},{w,h}}"));

    auto* missing = dynamic_cast<Scale9Sprite*>(root->getChildByTag(3));
    ASSERT_NE(missing, nullptr) << "a missing frame leaves it empty";
    EXPECT_EQ(missing->getSpriteFrame(), nullptr);
    EXPECT_EQ(missing->getPreferredSize(), Size(20, 20));
    EXPECT_TRUE(capture.contains("panel.ccbi: no sprite frame none.png"));
    EXPECT_TRUE(capture.contains("panel.ccbi: no picture dot.png"));
    EXPECT_EQ(root->getChildrenCount(), 4u);
}

TEST_F(LayoutLoaderTest, SizesAndPositionsMayBeSharesOfTheParentSize) {
    const std::string path =
        layout("relative.ccbi", key("class", "Layer") + key("size", "{100%,50%}"),
               "<dict>" + key("tag", "1") + key("size", "{50%,50%}") + key("position", "{50%,100%}") +
                   "<key>children</key><array><dict>" + key("tag", "2") + key("position", "{10%,10%}") +
                   key("size", "{100%,1}") + "</dict></array></dict>");
    auto* reader = LayoutReader::create();
    // The last argument stands for the size of the root's parent: 100% of 800 and 50% of 600 give
    // 800 x 300.
    Node* root = reader->readNodeGraphFromFile(path, nullptr, Size(800, 600));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getContentSize(), Size(800, 300));
    Node* child = root->getChildByTag(1);
    ASSERT_NE(child, nullptr);
    // Resolved against the root's own 800 x 300, not the 800 x 600 passed in, so a parent needs
    // its size before its children's shares are worked out.
    EXPECT_EQ(child->getContentSize(), Size(400, 150));
    EXPECT_EQ(child->getPosition(), Point(400, 300));
    Node* grandchild = child->getChildByTag(2);
    ASSERT_NE(grandchild, nullptr);
    // 10% of the child's 400 x 150. In the size below, the width is a share while the height of 1
    // is in points.
    EXPECT_EQ(grandchild->getPosition(), Point(40, 15));
    EXPECT_EQ(grandchild->getContentSize(), Size(400, 1));

    // Without a size, the parent is the window.
    Node* windowed = reader->readNodeGraphFromFile(path, nullptr);
    // 100% of 960 and 50% of 640 make 960 x 320. The same reader served the first read, so the 800
    // x 600 given there must not linger.
    ASSERT_NE(windowed, nullptr);
    EXPECT_EQ(windowed->getContentSize(), Size(960, 320));
    EXPECT_EQ(LayoutReader::readNodeGraphFromFile(path)->getContentSize(), Size(960, 320));
}

TEST_F(LayoutLoaderTest, IllTypedKeysWarnAndKeepTheDefault) {
    const std::string path = layout(
        "bad.ccbi", key("class", "Layer"),
        "<dict>" + key("class", "Sprite") + key("tag", "abc") + key("frame", "dot.png") +
            key("visible", "maybe") + key("position", "{1,2,3}") + key("scale", "x") + key("z", "1.5") +
            key("color", "red") + key("anchor", "{0,0}") + "<key>children</key><string>none</string></dict>" +
            "<string>not an entry</string>" + "<dict><key>class</key><array/>" + key("tag", "7") + "</dict>" +
            "<dict>" + key("class", "LayerColor") + key("tag", "8") + key("opacity", "-20") +
            key("color", "{10,20,30}") + "</dict>");
    LogCapture capture;
    Node* root = LayoutReader::readNodeGraphFromFile(path);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getChildrenCount(), 3u) << "the text entry is skipped";

    // Its tag was refused, so it is reached by position. The z of 1.5 was refused as well; the
    // three children all stay at 0 and keep the order of the file.
    auto* sprite = dynamic_cast<Sprite*>(static_cast<Node*>(root->getChildren()->objectAtIndex(0)));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTag(), kNodeTagInvalid);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->getPosition(), Point());
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.0f);
    EXPECT_EQ(sprite->getZOrder(), 0);
    EXPECT_EQ(sprite->getColor(), colors::white);
    EXPECT_EQ(sprite->getAnchorPoint(), Point(0, 0)) << "the well-typed keys of the entry still apply";
    EXPECT_EQ(sprite->getContentSize(), Size(4, 4));
    // Child numbers in the warnings start at 0 and count skipped entries: the text is the second
    // item and is reported as child 1.
    for (const char* warning :
         {"bad.ccbi: Sprite \"tag\" is not an integer (\"abc\")", "Sprite \"visible\" is not true or false",
          "Sprite \"position\" is not a point {x,y} of points or shares (\"{1,2,3}\")",
          "Sprite \"scale\" is not a number", "Sprite \"z\" is not an integer (\"1.5\")",
          "Sprite \"color\" is not a colour {r,g,b} (\"red\")", "Sprite \"children\" is not an array",
          "child 1 of a Layer is not a dictionary; skipped", "entry \"class\" is not a text"})
        EXPECT_TRUE(capture.contains(warning)) << warning;

    Node* plain = root->getChildByTag(7);
    ASSERT_NE(plain, nullptr) << "an ill-typed class reads as Node";
    // A cast to Node would succeed for a derived class as well; typeid on the dereferenced pointer
    // compares the exact class.
    EXPECT_EQ(typeid(*plain), typeid(Node));
    auto* colour = dynamic_cast<LayerColor*>(root->getChildByTag(8));
    ASSERT_NE(colour, nullptr);
    // -20 is a valid integer, so it is brought into range instead of being refused like the
    // ill-typed values.
    EXPECT_EQ(colour->getOpacity(), 0) << "clamped";
    EXPECT_EQ(colour->getColor(), Color3B(10, 20, 30));
}

} // namespace
