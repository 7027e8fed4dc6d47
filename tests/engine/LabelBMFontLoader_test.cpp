// The layout reader's "LabelBMFont" entries: a bitmap-font label measured from its description, and one
// whose description is missing or does not read, warned and kept as a label without metrics.
#include "engine/LabelBMFont.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Holds the one helper both tests use, so their layouts differ only in the extra keys passed in.
class LabelBMFontLoaderTest : public EngineTest {
protected:
    // A root holding one label entry with these extra keys.
    Node* readLabelLayout(const std::string& keys) {
        // keys is spliced as raw XML into the label's dict, so it must consist of whole key and
        // value pairs. Tag 2 and position {40,20} are fixed here because both tests look the label
        // up and check its place by them.
        const std::string layout = R"(<plist version="1.0"><dict><key>class</key><string>Node</string>
<key>children</key><array><dict><key>class</key><string>LabelBMFont</string><key>tag</key><integer>2</integer>
<key>position</key><string>{40,20}</string>)" +
                                   keys + "</dict></array></dict></plist>";
        return LayoutReader::readNodeGraphFromFile(writeTempFile("label.ccbi", layout));
    }
};

} // namespace

TEST_F(LabelBMFontLoaderTest, BuildsTheLabelFromItsDescriptionAndText) {
    // Ids are decimal character codes: 49 is '1' and 56 is '8'.
    writeTempFile("digits.fnt", "common lineHeight=26\nchar id=49 xadvance=14\nchar id=56 xadvance=12\n");
    Node* root = readLabelLayout("<key>fntFile</key><string>" + tempPath("digits.fnt") +
                                 "</string><key>text</key><string>18</string>");
    ASSERT_NE(root, nullptr);
    auto* label = dynamic_cast<LabelBMFont*>(root->getChildByTag(2));
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), "18");
    // The width is 14 + 12 = 26 and the height is one line of 26. The two agree by coincidence, so
    // the later check with "1" (14 by 26) is what tells width from height.
    EXPECT_EQ(label->getContentSize(), Size(26, 26));
    EXPECT_EQ(label->getPosition(), Point(40, 20));
    label->setString("1");
    EXPECT_EQ(label->getContentSize(), Size(14, 26));
}

TEST_F(LabelBMFontLoaderTest, AMissingOrUnreadableDescriptionIsWarnedAndTheLabelStaysInItsPlace) {
    // The first case has no fntFile key at all; the second names a file that is not written.
    const std::string cases[] = {"", "<key>fntFile</key><string>" + tempPath("none.fnt") + "</string>"};
    for (const std::string& keys : cases) {
        SCOPED_TRACE(keys);
        // Made anew for each case and before the read, so a warning from the first case cannot
        // satisfy the check for the second.
        LogCapture capture;
        Node* root = readLabelLayout(keys + "<key>text</key><string>7</string>");
        ASSERT_NE(root, nullptr);
        auto* label = dynamic_cast<LabelBMFont*>(root->getChildByTag(2));
        ASSERT_NE(label, nullptr);
        EXPECT_STREQ(label->getString(), "7");
        EXPECT_EQ(label->getContentSize(), Size(0, 0));
        EXPECT_EQ(label->getPosition(), Point(40, 20));
        EXPECT_TRUE(capture.contains("fntFile")) << keys;
    }
}
