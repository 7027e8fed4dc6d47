// A label row's look on a sample layout: the colour id's outline and shadow from the style sheet, and
// the row's own outline and shadow in their place when it gives them (either alone), on a styled label
// and on one that keeps the layout's font.
#include "engine/LabelTTF.h"
#include "engine/Node.h"
#include "support/PanelNetTest.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class LabelLookTest : public PanelNetTest {
protected:
    // The label at "13/4" of the soldier-purchase layout, bound with look.
    LabelTTF* built(const LabelLook& look) {
        LabelTTF* label = nullptr;
        RefPtr<Node> owner(Node::create());
        if (!buildLayout(owner.get(),
                         {"LabelLookTest", "BuySoldierView.ccbi", {::label(label, "13/4", nullptr, look)}}))
            return nullptr;
        keep.push_back(owner);
        return label;
    }
    std::vector<RefPtr<Node>> keep;
};

TEST_F(LabelLookTest, ARowsOutlineAndShadowReplaceTheColoursOwn) {
    // Colour 41's own look on this device, as the style sheet gives it.
    LabelTTF* plain = built({16, 41});
    ASSERT_NE(plain, nullptr);
    const Color3B usualOutline = plain->getStrokeColor();
    const float usualWidth = plain->getStrokeSize();
    const Size usualOffset = plain->getShadowOffset();
    const float usualBlur = plain->getShadowBlur();
    ASSERT_TRUE(plain->isStrokeEnabled());
    ASSERT_NE(usualWidth, 1.0f) << "the sheet's outline must differ from the cases' for them to show";
    ASSERT_NE(usualBlur, 5.0f);

    struct Case {
        const char* name;
        LabelLook look;
        Color3B outline;
        float width;
        Size offset;
        float blur;
    };
    const Color3B red(200, 10, 10);
    const Case cases[] = {
        {"outline only", {16, 41, red, 1}, red, 1, usualOffset, usualBlur},
        {"shadow only", {16, 41, {}, 0, Size(2, -3), 5}, usualOutline, usualWidth, Size(2, -3), 5},
        {"shadow offset without blur",
         {16, 41, {}, 0, Size(0, -4), 0},
         usualOutline,
         usualWidth,
         Size(0, -4),
         0},
        {"both", {16, 41, red, 1, Size(0, -1), 1}, red, 1, Size(0, -1), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelTTF* label = built(c.look);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getFontFillColor(), style()->getColorValue(41));
        EXPECT_TRUE(label->isStrokeEnabled());
        EXPECT_EQ(label->getStrokeColor(), c.outline);
        EXPECT_EQ(label->getStrokeSize(), c.width);
        EXPECT_TRUE(label->isShadowEnabled());
        EXPECT_EQ(label->getShadowOffset(), c.offset);
        EXPECT_EQ(label->getShadowBlur(), c.blur);
        EXPECT_EQ(label->getShadowOpacity(), 1.0f);
    }
}

TEST_F(LabelLookTest, ALabelKeepingTheLayoutsFontStillTakesTheRowsOutline) {
    LabelTTF* kept = built({});
    ASSERT_NE(kept, nullptr);
    const float layoutSize = kept->getFontSize();
    LabelTTF* outlined = built({0, 0, Color3B(1, 2, 3), 2});
    ASSERT_NE(outlined, nullptr);
    EXPECT_EQ(outlined->getFontSize(), layoutSize);
    EXPECT_TRUE(outlined->isStrokeEnabled());
    EXPECT_EQ(outlined->getStrokeColor(), Color3B(1, 2, 3));
    EXPECT_EQ(outlined->getStrokeSize(), 2.0f);
    EXPECT_FALSE(kept->isStrokeEnabled()) << "no look leaves the layout's label as it was";
}

} // namespace
