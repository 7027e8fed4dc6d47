// Toasts: their build (label, background, size, place) and their timeline on the virtual clock.
#include "core/Global.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "support/CoreTest.h"
#include "ui/base/SystemStyle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {
class CustomTipTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        scene = runEmptyScene();
    }
    std::vector<CustomTip*> tips() const {
        std::vector<CustomTip*> out;
        for (Object* child : *scene->getChildren())
            if (auto* tip = dynamic_cast<CustomTip*>(child)) out.push_back(tip);
        return out;
    }
    // Frames of 0.01 s, the first of which starts the actions' clocks.
    void seconds(double s) { stepFrames(static_cast<int>(std::lround(s / 0.01)), 0.01f); }
    static LabelTTF* label(CustomTip* tip) {
        return dynamic_cast<LabelTTF*>(tip->getChildByTag(CustomTip::kLabelTag));
    }
    static Sprite* background(CustomTip* tip) {
        return dynamic_cast<Sprite*>(static_cast<Node*>(tip->getChildren()->objectAtIndex(0)));
    }
    Scene* scene = nullptr;
};
} // namespace

TEST_F(CustomTipTest, BuildsALabelOnABackgroundSizedToTheText) {
    CustomTip::showTip("abcd", Point(300, 200), 0.2f, 0);
    ASSERT_EQ(tips().size(), 1u);
    CustomTip* tip = tips()[0];
    EXPECT_EQ(tip->getZOrder(), 1410065407);
    ASSERT_EQ(tip->getChildrenCount(), 2u);
    LabelTTF* text = label(tip);
    Sprite* bg = background(tip);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(bg, nullptr);
    // Size 0 is the style sheet's nominal 20, 27 on Android, for the label and the measure: 4 x 13.5
    // by 27, plus 50 by 16.
    EXPECT_FLOAT_EQ(text->getFontSize(), 27);
    // Colour 32 restyles the label in the styled face: fill, outline and shadow, no tint.
    EXPECT_EQ(text->getFontName(), "FZZhunYuan-M02S");
    EXPECT_EQ(text->getFontFillColor(), Color3B(255, 243, 140));
    EXPECT_EQ(text->getColor(), colors::white);
    EXPECT_TRUE(text->isStrokeEnabled());
    EXPECT_EQ(text->getStrokeColor(), Color3B(44, 20, 0));
    EXPECT_FLOAT_EQ(text->getStrokeSize(), 3);
    EXPECT_TRUE(text->isShadowEnabled());
    EXPECT_EQ(text->getShadowOffset(), Size(0, -2));
    EXPECT_STREQ(text->getString(), "abcd");
    EXPECT_EQ(tip->getContentSize(), Size(104, 43));
    EXPECT_FALSE(tip->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(tip->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(tip->getPosition(), Point(300, 200));
    EXPECT_EQ(text->getPosition(), Point(52, 21.5f));
    EXPECT_EQ(bg->getPosition(), Point(52, 23.5f));
    EXPECT_TRUE(bg->isFrameDisplayed(
        SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("shadowTipBg.png")));
    // The 40 x 20 frame stretched to the toast.
    EXPECT_FLOAT_EQ(bg->getScaleX(), 104.0f / 40);
    EXPECT_FLOAT_EQ(bg->getScaleY(), 43.0f / 20);
    // The toast is centred on its point.
    EXPECT_EQ(tip->boundingBox(), Rect(248, 178.5f, 104, 43));
}

TEST_F(CustomTipTest, AGivenFontSizeIsUsedForLabelAndMeasure) {
    CustomTip::showTip("三国", Point(0, 0), 0.2f, 30);
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_FLOAT_EQ(label(tips()[0])->getFontSize(), 30);
    EXPECT_EQ(tips()[0]->getContentSize(), Size(110, 46));
}

TEST_F(CustomTipTest, RisesThirtyTwoPointsThenFadesAndGoes) {
    CustomTip::showTip("hello", Point(480, 320), 2.0f, 0);
    ASSERT_EQ(tips().size(), 1u);
    RefPtr<CustomTip> tip(tips()[0]);
    const unsigned int builds = label(tip.get())->getTextureRebuildCount();

    stepFrames(1, 0.01f); // the first frame starts the clocks
    EXPECT_EQ(label(tip.get())->getTextureRebuildCount(), builds);
    seconds(0.02); // the 0.01 s wait is over: the label was redrawn (text away and back)
    EXPECT_EQ(label(tip.get())->getTextureRebuildCount(), builds + 2);
    EXPECT_STREQ(label(tip.get())->getString(), "hello");
    seconds(0.5);
    EXPECT_NEAR(tip->getPositionY(), 320 + 16, 0.5);
    seconds(0.5); // 1.02 s: the rise is over
    EXPECT_FLOAT_EQ(tip->getPositionY(), 352);
    EXPECT_EQ(label(tip.get())->getOpacity(), 255);
    seconds(0.47); // 1.49 s: still fully visible
    EXPECT_EQ(label(tip.get())->getOpacity(), 255);
    EXPECT_EQ(background(tip.get())->getOpacity(), 255);
    seconds(1.0); // half way through the 2 s fade
    EXPECT_NEAR(label(tip.get())->getOpacity(), 128, 4);
    EXPECT_NEAR(background(tip.get())->getOpacity(), 128, 4);
    EXPECT_FLOAT_EQ(tip->getPositionY(), 352);
    seconds(0.98); // 3.47 s
    EXPECT_EQ(tips().size(), 1u);
    seconds(0.06); // 3.53 s: removed at 1.51 + 2.0
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(tip->getParent(), nullptr);
    EXPECT_EQ(tip->numberOfRunningActions(), 0u);
}

TEST_F(CustomTipTest, WithoutAFadeItGoesAtOnePointFiftyOne) {
    CustomTip::showTip("x", Point(10, 10), 0, 0);
    seconds(1.50);
    EXPECT_EQ(tips().size(), 1u);
    seconds(0.03);
    EXPECT_TRUE(tips().empty());
}

TEST_F(CustomTipTest, ToastsAtOnePointOverlapTheLaterOnTop) {
    CustomTip::showTip("first", Point(100, 100), 0.2f, 0);
    seconds(0.5);
    CustomTip::showTip("second", Point(100, 100), 0.2f, 0);
    std::vector<CustomTip*> shown = tips();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->getText(), "first");
    EXPECT_EQ(shown[1]->getText(), "second"); // later in drawing order
    seconds(1.3);                             // 1.8 s for the first: gone; 1.3 s for the second
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0]->getText(), "second");
}

TEST_F(CustomTipTest, NothingIsShownWithoutTextSceneOrSkinSheet) {
    CustomTip::showTip("", Point(0, 0), 0.2f, 0);
    CustomTip::showTip(nullptr, Point(0, 0), 0.2f, 0);
    EXPECT_TRUE(tips().empty());

    FileUtils::sharedFileUtils()->setSearchPaths({tempDir()});
    SpriteFrameCache::purgeSharedSpriteFrameCache();
    CustomTip::showTip("no sheet", Point(0, 0), 0.2f, 0);
    EXPECT_TRUE(tips().empty());

    Director::resetShared();
    useTestPackage();
    CustomTip::showTip("no scene", Point(0, 0), 0.2f, 0);
    scene = runEmptyScene(); // the dropped toast does not turn up later
    stepFrames(2, 0.1f);
    EXPECT_TRUE(tips().empty());
}

TEST_F(CustomTipTest, AReplyMessageShowsAtTheScreenCentreEvenWhenEmpty) {
    global()->setCurWinSize(Size(1136, 640));
    Dictionary* reply = Dictionary::create();
    Dictionary* message = Dictionary::create();
    message->setObject(String::create("背包已满"), "3001");
    reply->setObject(message, "message");
    CustomTip::showMessageTip(reply);
    CustomTip::showMessageTip(Dictionary::create());
    std::vector<CustomTip*> shown = tips();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->getText(), "背包已满");
    EXPECT_EQ(shown[0]->getPosition(), Point(568, 320));
    EXPECT_FLOAT_EQ(shown[0]->getFadeTime(), 0.2f);
    EXPECT_EQ(shown[1]->getText(), "");
    EXPECT_EQ(shown[1]->getContentSize(), Size(50, 16));
}
