// A general's name line: the advance icon, the name's place and the level label just after the name.
#include "generals/model/GeneralListModel.h"

#include "engine/Application.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Inputs of one name line and what must come of them: the x of the name, the x and scale of the
// level, and whether the advance icon shows.
struct NameLineCase {
    const char* name;
    int advance, level, platform;
    const char* text;
    float nameX, levelX, levelScale;
    bool iconShown;
};

class GeneralNameLineTest : public ::testing::TestWithParam<NameLineCase> {
protected:
    // The platform is a global setting; without the reset a tablet case would change the scale in
    // tests that run later.
    void TearDown() override { Application::setTargetPlatform(kTargetAndroid); }
};
} // namespace

// Fixed metrics: ASCII advances half the size, any other code point the whole size (size 20 here).
INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralNameLineTest,
    ::testing::Values(NameLineCase{"no advance", 0, 7, kTargetAndroid, "Zhao", 75, 115, 0.6f, false},
                      NameLineCase{"advanced", 2, 12, kTargetAndroid, "Zhao", 100, 140, 0.6f, true},
                      NameLineCase{"wide name", 1, 3, kTargetAndroid, "\u8d75\u4e91", 100, 140, 0.6f, true},
                      NameLineCase{"tablet scale", 0, 99, kTargetIpad, "Ma", 75, 95, 0.45f, false},
                      NameLineCase{"negative advance", -3, 1, kTargetIphone, "", 75, 75, 0.6f, false}),
    [](const ::testing::TestParamInfo<NameLineCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these suffixes, so the blanks
        // of the case names are replaced.
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

TEST_P(GeneralNameLineTest, PlacesTheNameAndTheLevelAfterIt) {
    const NameLineCase& c = GetParam();
    // Must come before the call below, since the level's scale depends on the platform: 0.45 on
    // the tablet, 0.6 in the other cases.
    Application::setTargetPlatform(c.platform);
    RefPtr<Sprite> icon(Sprite::create());
    RefPtr<LabelTTF> name(LabelTTF::create(c.text, "FZZhunYuan-M02S", 20));
    RefPtr<LabelTTF> level(LabelTTF::create("", "FZZhunYuan-M02S", 20));
    // The place given is x 100. An advance above 0 leaves the name there; 0 or less hides the icon
    // and moves the name 25 to the left, to 75. "Zhao" is 4 times 10 wide, so its level stands at
    // 75 + 40 = 115.
    GeneralListModel::updateNamelv(c.advance, c.level, icon.get(), nullptr, name.get(), level.get(),
                                   Point(100, 40), 0.45f, 1, -15, 3);
    EXPECT_EQ(icon->isVisible(), c.iconShown);
    EXPECT_FLOAT_EQ(name->getPositionX(), c.nameX);
    EXPECT_FLOAT_EQ(name->getPositionY(), 40);
    EXPECT_EQ(std::string(level->getString()), "L" + std::to_string(c.level));
    // With this anchor the position is the label's left edge, so it can be compared with the end
    // of the name.
    EXPECT_EQ(level->getAnchorPoint(), Point(0, 0));
    EXPECT_FLOAT_EQ(level->getScale(), c.levelScale);
    EXPECT_FLOAT_EQ(level->getPositionX(), c.levelX);
}

TEST(GeneralNameLine, MissingNodesAreSkipped) {
    RefPtr<LabelTTF> level(LabelTTF::create("", "FZZhunYuan-M02S", 20));
    // Without a name there is nothing to stand after: the level gets its text but keeps its x of
    // 0.
    GeneralListModel::updateNamelv(3, 5, nullptr, nullptr, nullptr, level.get(), Point(10, 10), 1, 0, 0, 0);
    EXPECT_EQ(std::string(level->getString()), "L5");
    EXPECT_FLOAT_EQ(level->getPositionX(), 0);
    // With no node at all the call just has to return.
    GeneralListModel::updateNamelv(0, 5, nullptr, nullptr, nullptr, nullptr, Point(10, 10), 1, 0, 0, 0);
}
