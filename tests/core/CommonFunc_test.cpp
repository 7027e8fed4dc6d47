// Common functions: frame animations by name pattern, failed-reply messages, costs by type, the cover
// scale of full-screen pictures and the timing log line.
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CommonFunc.h"
#include "core/views/CustomTip.h"
#include "engine/Animate.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "support/CoreTest.h"
#include "ui/MessagePrompt.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {
// Fixture for the shared helper functions. Each test starts on an empty running scene with the
// upgrade effect's frames cached, and checks outcomes through the objects the helpers return, the
// toasts on that scene, the prompt panels, the player's balances or captured log lines.
class CommonFuncTest : public CoreTest {
protected:
    // The base set-up comes first, then the package and the scene, and the sheet last. The fatal
    // assertion keeps the test body from running when the sheet cannot be loaded, since missing
    // frames would otherwise look like failures of the animation code.
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        scene = runEmptyScene();
        ASSERT_TRUE(SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            "1024_768/skin1024_768/UpgradeEffect.plist"));
        global()->setCurWinSize(Size(960, 640));
    }
    // Lists the texts of the toasts in child order, skipping children of other types. Tests that
    // read it step no frames, so an earlier toast stays in the list and counts have to include it.
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (Object* child : *scene->getChildren())
            if (auto* tip = dynamic_cast<CustomTip*>(child)) out.push_back(tip->getText());
        return out;
    }
    // Builds a failed reply, flag "0". A null message leaves the key out altogether, which differs
    // from an empty dictionary under it; any object is accepted so that a message of the wrong
    // type can be tried.
    static Dictionary* reply(Object* message) {
        Dictionary* d = Dictionary::create();
        d->setObject(String::create("0"), "flag");
        if (message) d->setObject(message, "message");
        return d;
    }
    // A discount of 0.8 for VIP level 1.
    void discount80() {
        // The key is the VIP level and the value the factor as text, so both the table and the
        // player's level must be set for a price of 100 to become 80.
        Dictionary* d = Dictionary::create();
        d->setObject(String::create("0.8"), "1");
        global()->setGoldDiscount(d);
        player()->setVipLevel(1);
    }
    Scene* scene = nullptr;
};
} // namespace

// Both ends of the range count: 1 to 5 is five frames, and 5 x 0.1 s x 3 loops gives the 1.5 s
// duration.
TEST_F(CommonFuncTest, AnAnimationOfTheNamedFramesPlaysTheGivenLoops) {
    ActionInterval* three = CommonFunc::createAnimate("UpgradeEffect%d.png", 1, 5, 3, 0.1f);
    auto* animate = dynamic_cast<Animate*>(three);
    ASSERT_NE(animate, nullptr);
    EXPECT_EQ(animate->getAnimation()->getFrameCount(), 5u);
    EXPECT_FLOAT_EQ(animate->getAnimation()->getDelayPerUnit(), 0.1f);
    EXPECT_EQ(animate->getAnimation()->getLoops(), 3u);
    EXPECT_FLOAT_EQ(animate->getDuration(), 1.5f);
    EXPECT_EQ(animate->getAnimation()->getFrames()[0].get(),
              SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("UpgradeEffect1.png"));

    // A loop count of 0 and one of -1 both mean endless play, returned as a different action type
    // than the counted case above.
    for (int loops : {0, -1}) {
        auto* forever = dynamic_cast<RepeatForever*>(
            CommonFunc::createAnimate("UpgradeEffect%d.png", 6, 11, loops, 0.1f));
        ASSERT_NE(forever, nullptr) << loops;
        Sprite* sprite = Sprite::create();
        scene->addChild(sprite);
        sprite->runAction(forever);
        // The step of 0 s starts the action's clock. Ten steps of 0.1 s then make 1.0 s; one cycle
        // of frames 6 to 11 takes 0.6 s, so play is 0.4 s into the second cycle, at index 4, which
        // is frame 10.
        stepFrames(1, 0);
        stepFrames(10, 0.1f);
        EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
        EXPECT_TRUE(sprite->isFrameDisplayed(
            SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("UpgradeEffect10.png")));
    }
}

TEST_F(CommonFuncTest, NoFramesGiveNoAnimation) {
    EXPECT_EQ(CommonFunc::createAnimate("UpgradeEffect%d.png", 3, 2, 1, 0.1f), nullptr); // empty range
    // Here the range is valid but no name made from the pattern is in the cache, and the result is
    // null rather than an animation without frames.
    EXPECT_EQ(CommonFunc::createAnimate("none_%02d.png", 1, 4, 1, 0.1f), nullptr);
    EXPECT_EQ(CommonFunc::createAnimate("UpgradeEffect%d.png", 5, 1, 1, 0.1f), nullptr); // out of contract
    // Frames missing from the cache are skipped.
    auto* partial = dynamic_cast<Animate*>(CommonFunc::createAnimate("UpgradeEffect%d.png", 10, 14, 1, 0.1f));
    ASSERT_NE(partial, nullptr);
    // The sheet ends at frame 11, so of 10 to 14 just 10 and 11 are found.
    EXPECT_EQ(partial->getAnimation()->getFrameCount(), 2u);
}

// The frames of a pattern are kept between calls: a frame added or removed since is seen at once, and
// a miss is logged at every call.
TEST_F(CommonFuncTest, AnAnimationFollowsTheFrameCacheAsItChanges) {
    LogCapture capture;
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    // Of 11 to 13 the sheet has frame 11 alone; 12 and 13 are misses, and each call logs them
    // again.
    EXPECT_EQ(CommonFunc::createAnimation("UpgradeEffect%d.png", 11, 13, 1, 0.1f)->getFrameCount(), 1u);
    EXPECT_EQ(capture.count("no frame UpgradeEffect12.png"), 1);
    EXPECT_EQ(CommonFunc::createAnimation("UpgradeEffect%d.png", 11, 13, 1, 0.1f)->getFrameCount(), 1u);
    EXPECT_EQ(capture.count("no frame UpgradeEffect12.png"), 2) << "logged again";
    SpriteFrame* one = cache->spriteFrameByName("UpgradeEffect1.png");
    ASSERT_NE(one, nullptr);
    // Puts an existing frame under a second name. Its pointer then tells whether the animation
    // took up the frame now stored as number 12.
    cache->addSpriteFrame(one, "UpgradeEffect12.png");
    Animation* added = CommonFunc::createAnimation("UpgradeEffect%d.png", 11, 13, 1, 0.1f);
    ASSERT_EQ(added->getFrameCount(), 2u);
    EXPECT_EQ(added->getFrames()[1].get(), one);
    cache->removeSpriteFrameByName("UpgradeEffect11.png");
    Animation* removed = CommonFunc::createAnimation("UpgradeEffect%d.png", 11, 13, 1, 0.1f);
    // With 11 gone and 13 still missing, the added frame moves from index 1 to index 0.
    ASSERT_EQ(removed->getFrameCount(), 1u);
    EXPECT_EQ(removed->getFrames()[0].get(), one);
    SpriteFrameCache::purgeSharedSpriteFrameCache();
    EXPECT_EQ(CommonFunc::createAnimation("UpgradeEffect%d.png", 11, 13, 1, 0.1f), nullptr)
        << "a new cache holds none of the old frames";
}

// While something holds it and the frames stay, the same animation serves again; another delay or loop
// count or a changed frame cache gives a new one. Misses are logged at every call all the same.
TEST_F(CommonFuncTest, AnAnimationStillPlayedServesAgain) {
    LogCapture capture;
    // This reference keeps the animation alive, so the pointer comparisons below are made against
    // a live object and not against an address that may have been reused.
    RefPtr<Animation> held(CommonFunc::createAnimation("UpgradeEffect%d.png", 10, 12, 2, 0.1f));
    ASSERT_NE(held.get(), nullptr);
    EXPECT_EQ(CommonFunc::createAnimation("UpgradeEffect%d.png", 10, 12, 2, 0.1f), held.get());
    EXPECT_EQ(capture.count("no frame UpgradeEffect12.png"), 2);
    Animation* slower = CommonFunc::createAnimation("UpgradeEffect%d.png", 10, 12, 2, 0.2f);
    ASSERT_NE(slower, nullptr);
    EXPECT_NE(slower, held.get());
    EXPECT_FLOAT_EQ(slower->getDelayPerUnit(), 0.2f);
    // Same delay as the previous one but another loop count, so each of the two values is shown to
    // matter by itself.
    Animation* once = CommonFunc::createAnimation("UpgradeEffect%d.png", 10, 12, 1, 0.2f);
    EXPECT_NE(once, slower);
    EXPECT_EQ(once->getLoops(), 1u);
    // The later calls must not write their delay or loop count into the animation already handed
    // out, because a running action may still be playing it.
    EXPECT_FLOAT_EQ(held->getDelayPerUnit(), 0.1f);
    EXPECT_EQ(held->getLoops(), 2u);
    // A frame added since: built anew with it.
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFrame(cache->spriteFrameByName("UpgradeEffect1.png"), "UpgradeEffect12.png");
    Animation* grown = CommonFunc::createAnimation("UpgradeEffect%d.png", 10, 12, 2, 0.1f);
    ASSERT_NE(grown, held.get());
    EXPECT_EQ(grown->getFrameCount(), 3u);
    EXPECT_EQ(held->getFrameCount(), 2u) << "the one handed out is not changed";
}

TEST_F(CommonFuncTest, AFailedReplyShowsItsFirstMessage) {
    Dictionary* message = Dictionary::create();
    // 1002 precedes 1003 both as added and as a key, and one toast is expected, not one for each
    // entry.
    message->setObject(String::create("元宝不足"), "1002");
    message->setObject(String::create("second"), "1003");
    CommonFunc::showErrorMessage(reply(message));
    EXPECT_EQ(toasts(), std::vector<std::string>{"元宝不足"});

    CommonFunc::showErrorMessage(reply(Dictionary::create()));  // empty: nothing
    CommonFunc::showErrorMessage(reply(nullptr));               // none: the language manager's empty text
    CommonFunc::showErrorMessage(reply(String::create("odd"))); // not a dictionary: nothing
    CommonFunc::showErrorMessage(nullptr);
    // The first toast is still on the scene as no frame has been stepped, so a count of 1 means
    // that none of the four calls above added another.
    EXPECT_EQ(toasts().size(), 1u);
}

TEST_F(CommonFuncTest, GoldIsCheckedAtTheDiscountedPrice) {
    discount80();
    // The local variable hides the function of the same name, hence the leading colons.
    PlayerInfo* player = ::player();
    PopUpViewManager* manager = panels();
    // 100 at 0.8 is 80, and a balance exactly equal to the price is enough.
    player->setGold(80);
    EXPECT_TRUE(CommonFunc::isEnoughCost(1, 100, true));
    EXPECT_EQ(manager->getPanelById(ViewIds::kGoldNotEnough), nullptr);

    player->setGold(79);
    // The last argument decides whether a shortage is shown to the player; with false the answer
    // is the same but no panel opens.
    EXPECT_FALSE(CommonFunc::isEnoughCost(1, 100, false));
    EXPECT_EQ(manager->getPanelById(ViewIds::kGoldNotEnough), nullptr);
    EXPECT_FALSE(CommonFunc::isEnoughCost(1, 100, true));
    auto* prompt = dynamic_cast<MessagePrompt*>(manager->getPanelById(ViewIds::kGoldNotEnough));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getPromptType(), 1);
    EXPECT_EQ(prompt->getValue(), 88);
    EXPECT_EQ(manager->getTitleById(ViewIds::kGoldNotEnough), "提示");

    player->setGold(200);
    // The caller passes the full price and the discount is applied inside: 200 - 80 = 120. Passing
    // an already reduced price would discount it twice.
    CommonFunc::deductCost(1, 100);
    EXPECT_EQ(player->getGold(), 120);
}

TEST_F(CommonFuncTest, ScoinIsCheckedAtTheAmount) {
    PlayerInfo* player = ::player();
    player->setScoin(30);
    // The limit is inclusive, as for gold: 30 covers 30 but not 31. A shortage of this type shows
    // a toast instead of a panel.
    EXPECT_TRUE(CommonFunc::isEnoughCost(8, 30, true));
    EXPECT_FALSE(CommonFunc::isEnoughCost(8, 31, false));
    EXPECT_TRUE(toasts().empty());
    EXPECT_FALSE(CommonFunc::isEnoughCost(8, 31, true));
    EXPECT_EQ(toasts(), std::vector<std::string>{"将魂不足"});
    CommonFunc::deductCost(8, 12);
    EXPECT_EQ(player->getScoin(), 18);
}

TEST_F(CommonFuncTest, OtherCostTypes) {
    PlayerInfo* player = ::player();
    player->setGold(0);
    player->setScoin(0);
    // Types 2 to 7 touch neither balance: even with both at zero a cost of 1000000 passes, and
    // deducting leaves them at zero.
    for (int type = 2; type <= 7; ++type) {
        EXPECT_TRUE(CommonFunc::isEnoughCost(type, 1000000, true)) << type;
        CommonFunc::deductCost(type, 5);
    }
    EXPECT_EQ(player->getGold(), 0);
    EXPECT_EQ(player->getScoin(), 0);
    EXPECT_TRUE(toasts().empty());

    LogCapture log;
    // 9 and 0 lie just outside the known types 1 to 8. Each call logs once and raises one
    // assertion, and the check still answers true.
    EXPECT_TRUE(CommonFunc::isEnoughCost(9, 1, true));
    CommonFunc::deductCost(0, 1);
    EXPECT_EQ(log.count("配置可能已经改了"), 2);
    expectAssertions(2);
}

TEST_F(CommonFuncTest, TheCoverScaleIsTheLargerOfTheTwo) {
    // Frame and design size are made equal so that no further scaling enters the result. The
    // expected values follow this size, not the 960 x 640 given to Global in the set-up.
    Director::sharedDirector()->setFrameSize(1136, 640);
    Director::sharedDirector()->setDesignResolutionSize(1136, 640);
    // The width needs 1136 / 960 = 1.183 and the height 640 / 640 = 1; the larger one leaves no
    // uncovered border. In the next line the height decides, with 640 / 320 = 2.
    EXPECT_NEAR(CommonFunc::getFullPicScale(960, 640), 1136.0f / 960, 1e-6);
    EXPECT_NEAR(CommonFunc::getFullPicScale(Size(1136, 320)), 2.0f, 1e-6);
    EXPECT_FLOAT_EQ(CommonFunc::getFullPicScale(2272, 1280), 0.5f);

    LogCapture log;
    // A zero or negative picture size falls back to scale 1, with one log line and one assertion
    // for each call.
    EXPECT_FLOAT_EQ(CommonFunc::getFullPicScale(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(CommonFunc::getFullPicScale(-10, -10), 1.0f);
    EXPECT_EQ(log.count("不可能出现这种情况才对"), 2);
    expectAssertions(2);
}

TEST_F(CommonFuncTest, TheTimingLogShowsMillisecondsSinceThePreviousCall) {
    LogCapture log;
    // Sets the starting point for the next measurement. Its own line depends on whatever ran
    // before, so its content is not checked.
    CommonFunc::printFuncCallTime("4", "", "unused");
    virtualClock().advance(0.25);
    CommonFunc::printFuncCallTime("4", "setup", "unused");
    const std::vector<std::string> lines = log.lines();
    ASSERT_GE(lines.size(), 2u);
    // 0.25 s is printed as 250 with six decimals. The second argument stands after the colons and
    // the first in parentheses; the third does not appear.
    EXPECT_EQ(lines.back(), "[::setup](4):250.000000");
}
