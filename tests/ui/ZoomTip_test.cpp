// The long-press card: the goods and skill fillers, the scaling rule, the empty extra lines, and
// closing at the end of the next touch, which reaches nothing else.
#include "ui/ZoomTip.h"

#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TextMetrics.h"
#include "support/TouchCounter.h"
#include "ui/base/SystemStyle.h"

#include "TipTest.h"

#include <gtest/gtest.h>

#include <climits>

using namespace engine;

namespace {

// Each test gets a card on the popup layer from card(), calls one of the four fillers or sends
// touches, and reads back the labels, sprites and parent. Goods 1710 and skill 1001 are looked up
// in the sample assets that TipTest puts on the search path, so the expected names, sizes and
// colours depend on that data. Fillers can be called again on the same card, and two tests use
// this to check that old content is replaced.
class ZoomTipTest : public TipTest {
protected:
    ZoomTip* card() {
        ZoomTip* tip = ZoomTip::create();
        EXPECT_NE(tip, nullptr);
        // ASSERT macros need a function that returns void, so this helper only records the
        // failure, skips the null card and leaves the stop to the caller's own ASSERT_NE.
        if (tip) popup->addChild(tip, ZoomTip::kGoodsTipZOrder, ZoomTip::kGoodsTipTag);
        return tip;
    }
    static bool shows(Sprite* sprite, const char* frame) {
        SpriteFrame* f = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
        // A missing sprite or a frame name unknown to the cache counts as not shown, so a mistyped
        // name fails the test.
        return sprite && f && sprite->isFrameDisplayed(f);
    }
};

TEST_F(ZoomTipTest, TheGoodsCardShowsIconNameDescriptionAndQualityFrameScaledToTheirBoxes) {
    ZoomTip* tip = card();
    ASSERT_NE(tip, nullptr);
    tip->setPropInfo(1710);
    EXPECT_STREQ(tip->getNameLabel()->getString(), "道具1710");
    EXPECT_STREQ(tip->getDescriptionLabel()->getString(), "用于强化装备的道具");
    // The goods picture is 160 wide, the icon box 80: an icon twice as wide as its box shows at 0.5.
    EXPECT_EQ(tip->getIcon()->getContentSize().width, 160);
    EXPECT_FLOAT_EQ(tip->getIcon()->getScale(), 0.5f);
    // Goods 1710 is of quality 5: the orange frame, 45 wide in a 90-wide frame box.
    EXPECT_EQ(tip->getQualityFrame()->getContentSize().width, 45);
    EXPECT_FLOAT_EQ(tip->getQualityFrame()->getScale(), 2.0f);
    EXPECT_EQ(tip->getNameLabel()->getFontFillColor(), style()->getColorValue(1005));
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(tip->getExtraLabel(i)->getString(), "") << i;
    // The type line does not come with the card: it is null here and exists once setSkillInfo has
    // run.
    EXPECT_EQ(tip->getTypeLabel(), nullptr);
    EXPECT_EQ(tip->getContentSize(), tip->getLayoutRoot()->getContentSize());
}

TEST_F(ZoomTipTest, TheSkillCardHangsItsTypeLineOneCharacterBelowTheRaisedName) {
    ZoomTip* tip = card();
    ASSERT_NE(tip, nullptr);
    // Taken before the filler runs, because setSkillInfo moves the name.
    const Point laidOut = tip->getNameLabel()->getPosition();
    tip->setSkillInfo(1001, nullptr);
    // The local variable hides the function of the same name, even in its own initialiser, hence
    // the leading colons.
    SystemStyle* style = ::style();
    // The font size is cut to a whole number before measuring, so 20.5 would be measured as 20.
    const float h = measureText("测", style->getDefaultFont(),
                                static_cast<float>(static_cast<int>(tip->getNameLabel()->getFontSize())),
                                kTextAlignmentCenter, Size(-1, -1))
                        .height;
    ASSERT_GT(h, 0);
    EXPECT_EQ(tip->getNameLabel()->getPosition(), laidOut + Point(0, h));
    LabelTTF* type = tip->getTypeLabel();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->getParent(), tip->getNameLabel());
    // The line is a child of the name, so its offset counts from there. With h = 24 the name rises
    // by 24 and the line hangs 24 below it, and the two shifts cancel out.
    EXPECT_EQ(type->getPosition(), Point(0, -h));
    EXPECT_EQ(type->getAnchorPoint(), Point(0, 0));
    EXPECT_STREQ(type->getString(), "近战技能") << "skill 1001 attacks with type 1";
    EXPECT_STREQ(tip->getNameLabel()->getString(), "烈火");
    EXPECT_EQ(tip->getIcon()->getContentSize().width, 40);
    // The same 80-wide box as on the goods card: 40 * 2.0 here, 160 * 0.5 there.
    EXPECT_FLOAT_EQ(tip->getIcon()->getScale(), 2.0f);
    EXPECT_FLOAT_EQ(tip->getQualityFrame()->getScale(), 2.0f) << "the light frame of quality 1";
}

TEST_F(ZoomTipTest, ItClosesAtTheEndOfTheNextTouchNotThePressThatOpenedIt) {
    // Only a handler at INT_MIN can come before this counter, so a count that stays put means the
    // card was served ahead of it.
    auto* below = testsupport::TouchCounter::make(INT_MIN + 1);
    scene->addChild(below);
    const int press = nextTouchId();
    testsupport::touchBegan(press, Point(300, 300));
    // Created between the start and the end of one touch id, so the card never saw that touch
    // begin.
    ZoomTip* tip = card();
    ASSERT_NE(tip, nullptr);
    WeakPtr<ZoomTip> handle(tip);
    testsupport::touchEnded(press, Point(300, 300));
    EXPECT_EQ(tip->getParent(), popup) << "the long press that opened it ends: it stays";
    // Read only now because the opening press came before the card existed and may itself have
    // been counted.
    const int before = below->began;
    tapAt(Point(900, 10)); // anywhere on the screen
    EXPECT_EQ(below->began, before) << "that touch reached nothing else";
    // The card may be detached or already freed at this point and both are accepted, so the raw
    // pointer is no longer used.
    EXPECT_EQ(handle.get() ? handle.get()->getParent() : nullptr, nullptr);
    AutoreleasePool::current().drain();
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(ZoomTipTest, TheFirstRechargeCardTakesItsIconByRewardClass) {
    ZoomTip* tip = card();
    ASSERT_NE(tip, nullptr);
    tip->setFirstRechargeTip(3, 1, "元宝", "充值送元宝");
    EXPECT_TRUE(shows(tip->getIcon(), "iconGold.png"));
    EXPECT_STREQ(tip->getNameLabel()->getString(), "元宝");
    EXPECT_STREQ(tip->getDescriptionLabel()->getString(), "充值送元宝");
    // The first argument picks the source of the icon: 3 gave the gold frame above, while 2 takes
    // the picture of goods 1710, recognised by its width of 160.
    tip->setFirstRechargeTip(2, 1710, "道具", "");
    EXPECT_EQ(tip->getIcon()->getContentSize().width, 160);
}

} // namespace

namespace {

TEST_F(ZoomTipTest, TheGeneralCardFillsTheFourExtraLinesAndTheName) {
    ZoomTip* tip = card();
    ASSERT_NE(tip, nullptr);
    Array* texts = Array::create();
    // The order matters: texts 0 to 3 fill the extra lines by index and text 4 becomes the name.
    for (const char* text : {"武力 90", "智力 70", "统帅 80", "政治 60", "关羽"})
        texts->addObject(String::create(text));
    tip->setGeneralPath(texts, 1710);
    const char* expected[] = {"武力 90", "智力 70", "统帅 80", "政治 60"};
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(tip->getExtraLabel(i)->getString(), expected[i]) << i;
    EXPECT_STREQ(tip->getNameLabel()->getString(), "关羽");
    tip->setGeneralPath(Array::create(), 1710); // too few texts: the lines empty, nothing read past the end
    // This line held text after the first call, so an empty string shows that it was cleared.
    EXPECT_STREQ(tip->getExtraLabel(3)->getString(), "");
}

} // namespace
