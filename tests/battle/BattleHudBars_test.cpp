// The battle HUD's bars and buttons: the power bar's trail, insets and glows; the ink and round
// buttons; the top bars' clock, progress and inspire price; the bottom bars' places and tags; the
// fight HUD over a running campaign battle, whose presses reach the battle controller.
#include "battle/BattleTest.h"
#include "battle/hud/BattleButton.h"
#include "battle/hud/BattleDialog.h"
#include "battle/hud/BattleHudLook.h"
#include "battle/hud/BattleResultView.h"
#include "battle/hud/BattleTip.h"
#include "battle/hud/BattleUIBottomFight.h"
#include "battle/hud/BattleUIBottomNormal.h"
#include "battle/hud/BattleUIUpsideBoss.h"
#include "battle/hud/BattleUIUpsideNormal.h"
#include "battle/hud/BattleUIUpsidePvc.h"
#include "battle/hud/CircleButton.h"
#include "battle/hud/DialogText.h"
#include "battle/hud/InkButton.h"
#include "battle/hud/KWProgressBarEx.h"
#include "battle/hud/NormalFightUI.h"
#include "battle/hud/PVCPreviewUI.h"
#include "battle/hud/SkillWordEffect.h"
#include "battle/model/CorpsModel.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/PlayerController.h"
#include "battle/rules/PlayerSkill.h"
#include "battle/rules/TargetUserInfo.h"
#include "battle/scenes/BattlePVEScene.h"
#include "config/PveNPCCfg.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "net/base/CJsonReader.h"
#include "ui/PanelText.h"
#include "widgets/XCustomButton.h"
#include "widgets/XScale9Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

BattleControllerEx* controller() {
    return battleController();
}

// The result is null when the text's root is not an object, which is why battle() tests the extra
// keys before it merges them.
engine::Dictionary* json(const std::string& text) {
    return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(text.c_str(), text.size()));
}

// A press target that notes who called. The senders are bare pointers for comparing; the recorder
// does not keep the buttons alive.
class Presses : public engine::Object {
public:
    void onPress(engine::Object* sender) { senders.push_back(sender); }
    std::vector<engine::Object*> senders;
};

// The sample sheet draws the three camp flags from one picture, so a shown flag could not tell which camp
// it is: while this lives each flag has a rect of its own (the sheet's frames come back after).
class DistinctCampFlags {
public:
    // The sheet is loaded first, as its frames supply the texture and are kept for the way back.
    // The new rects start at x = 0, 40 and 80 for camps 1 to 3. A HUD built later picks these
    // frames up by name, so this object has to be made before the HUD.
    DistinctCampFlags() {
        BattleHudLook::loadBattleSheet();
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
        for (int camp = 1; camp <= 3; ++camp) {
            engine::SpriteFrame* sheet = cache->spriteFrameByName(name(camp));
            if (!sheet) continue;
            // The reference has to be taken before the name is overwritten in the cache, or the
            // sheet's own frame might be gone when it is to be restored.
            m_sheet.emplace_back(sheet);
            cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(
                                      sheet->getTexture(), engine::Rect(40.0f * (camp - 1), 0, 40, 40)),
                                  name(camp));
        }
    }
    // Entry i is put back as camp i + 1. That holds when no camp was skipped on the way in, so a
    // test asserts complete() before it relies on the flags.
    ~DistinctCampFlags() {
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
        for (std::size_t i = 0; i < m_sheet.size(); ++i)
            cache->addSpriteFrame(m_sheet[i].get(), name(static_cast<int>(i) + 1));
    }
    bool complete() const { return m_sheet.size() == 3; }
    static engine::SpriteFrame* flag(int camp) {
        return engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name(camp));
    }

private:
    static std::string name(int camp) { return "icon_country" + std::to_string(camp) + ".png"; }
    std::vector<engine::RefPtr<engine::SpriteFrame>> m_sheet;
};

// Bars and buttons are tested as single nodes put on an empty scene; the fight HUD is tested
// inside a whole battle made by battle(), where a press travels from the button through the HUD to
// the battle controller. Both kinds depend on stepFrames() for anything that takes time.
class BattleHudBarsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        scene = runEmptyScene();
    }
    // A bar 200 wide over the 30-wide sample picture (cap 10), on the scene.
    KWProgressBarEx* bar(bool fromRight = false, bool trail = true) {
        BattleHudLook::loadBattleSheet(); // a bare bar takes frames its owner loaded
        KWProgressBarEx* made = KWProgressBarEx::create();
        // The two-picture form has a trail behind the bar, the one-picture form has none. A test
        // that reads getTrail() therefore needs the default arguments.
        const bool ok = trail
                            ? made->initWithStyleAndSize("bar_pw_left.png", "bar_pw_bg_left.png",
                                                         engine::Size(200, 16), fromRight)
                            : made->initWithStyleAndSize("bar_boss_hp.png", engine::Size(200, 16), fromRight);
        EXPECT_TRUE(ok);
        scene->addChild(made);
        return made;
    }
    // A campaign battle on a sample set-up with extra keys, initialised (its HUD built).
    BattlePVEScene* battle(const std::string& extra = "") {
        // The extra keys come without the outer braces and are written over the sample's body, so
        // a test can replace a value such as "QuickEndBattle" as well as add one.
        engine::RefPtr<engine::Dictionary> reply(json(data("setup_type1.json")));
        auto* body = dynamic_cast<engine::Dictionary*>(reply->objectForKey("body"));
        if (!extra.empty())
            if (engine::Dictionary* more = json("{" + extra + "}"))
                for (engine::DictElement* e : *more)
                    body->setObject(e->getObject(), e->getStrKey());
        BattlePVEScene* made = BattlePVEScene::create();
        engine::Director::sharedDirector()->replaceScene(made);
        // The switches for the buttons are set before init(), because init() builds the HUD that
        // reads them.
        controller()->setShowBtnSkip(true);
        controller()->setShowBtnExit(true);
        controller()->setShowBtnSpeedUp(true);
        controller()->setShowBtnAuto(true);
        controller()->init(made, reply.get(), false);
        controller()->setBattleType(kBattleServiceScenePVE);
        // replaceScene() takes effect at the next frame. A step of zero length brings the battle
        // on without using up any of its start animation.
        engine::Director::sharedDirector()->step(0);
        return made;
    }
    // The buttons come back in the order of the node's children, which the tests read as the order
    // of their places. Other kinds of children are passed over.
    static std::vector<InkButton*> inkButtons(NormalFightUI* hud) {
        std::vector<InkButton*> out;
        for (engine::Object* o : *hud->getBottomUI()->getFuncNode()->getChildren())
            if (auto* ink = dynamic_cast<InkButton*>(o)) out.push_back(ink);
        return out;
    }
    engine::Scene* scene = nullptr;
};

// --- the power bar -----------------------------------------------------------------------------------

TEST_F(BattleHudBarsTest, AFallLeavesTheTrailToCloseInTwoUnitsEveryTenthOfASecond) {
    // The trail falls by 2 units at once and by 2 more at each tick. From 200 to 100 that is one
    // immediate step and 49 ticks, or 4.9 s.
    KWProgressBarEx* power = bar();
    power->setValue(100, 100);
    EXPECT_FLOAT_EQ(power->getBarWidth(), 200);
    EXPECT_FLOAT_EQ(power->getTrailWidth(), 200) << "the first value moves both";
    power->setValue(50, 100);
    EXPECT_FLOAT_EQ(power->getBarWidth(), 100) << "the bar drops at once";
    EXPECT_FLOAT_EQ(power->getTrail()->getContentSize().width, 198) << "the trail's first step is at once";
    stepFrames(1, 0.1f); // the scheduler's first pass only starts the tick's clock
    EXPECT_FLOAT_EQ(power->getTrailWidth(), 198);
    stepFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(power->getTrailWidth(), 196) << "0.1 s of tick";
    stepFrames(47, 0.1f);
    EXPECT_FLOAT_EQ(power->getTrailWidth(), 102) << "4.8 s of tick";
    stepFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(power->getTrailWidth(), 100) << "it meets the bar after 4.9 s of tick";
    // Reaching the bar's width does not stop the tick by itself; the next one finds nothing left
    // to close and ends it.
    EXPECT_TRUE(power->isTrailRunning());
    stepFrames(1, 0.1f);
    EXPECT_FALSE(power->isTrailRunning());
    EXPECT_FLOAT_EQ(power->getTrailWidth(), 100);
}

// The trail's width may not be less than the bar's. A rise to 120 stays hidden under a trail of
// 178, while a rise to 190 overtakes it and takes it along.
TEST_F(BattleHudBarsTest, ARiseWhileTheTrailShrinksPullsItOnlyPastTheTrail) {
    KWProgressBarEx* power = bar();
    power->setValue(100, 100);
    power->setValue(20, 100); // bar 40, trail 198
    stepFrames(11, 0.1f);     // the clock's first pass, then ten ticks: trail 178
    ASSERT_FLOAT_EQ(power->getTrailWidth(), 178);
    power->setValue(60, 100); // bar 120: still under the trail
    EXPECT_FLOAT_EQ(power->getTrailWidth(), 178);
    power->setValue(95, 100); // bar 190: past it
    EXPECT_FLOAT_EQ(power->getTrailWidth(), 190);
    // The stored width and the drawn picture are checked apart, since a width that changes without
    // a redraw would leave the old trail on the screen.
    EXPECT_FLOAT_EQ(power->getTrail()->getContentSize().width, 190);
}

// The side insets are the smaller of the cap, 10, and half the width. At 4 wide the half gives 2
// and 2; caps of 10 would overlap in so narrow a bar. At 20 wide both rules give 10.
TEST_F(BattleHudBarsTest, SideInsetsAreTheCapOrHalfANarrowBar) {
    struct Case {
        float fraction, width, inset;
    };
    for (const Case& c : {Case{0.5f, 100, 10}, Case{0.1f, 20, 10}, Case{0.05f, 10, 5}, Case{0.02f, 4, 2}}) {
        // Every row gets a fresh bar, so the width comes from its first value and not from a
        // change of an earlier one.
        KWProgressBarEx* power = bar(false, false);
        power->setValue(c.fraction);
        EXPECT_FLOAT_EQ(power->getBar()->getContentSize().width, c.width) << c.fraction;
        EXPECT_FLOAT_EQ(power->getBar()->getInsetLeft(), c.inset) << c.fraction;
        EXPECT_FLOAT_EQ(power->getBar()->getInsetRight(), c.inset) << c.fraction;
        EXPECT_FLOAT_EQ(power->getBar()->getInsetTop(), 4) << "a third of the picture's 12";
    }
}

TEST_F(BattleHudBarsTest, ABarFromTheRightStandsAtItsRightEdge) {
    KWProgressBarEx* power = bar(true);
    power->setValue(30, 100);
    // 30 of 100 on a width of 200 is 60, so the left edge stands at 200 - 60 = 140 and the bar
    // ends at 200.
    EXPECT_FLOAT_EQ(power->getBar()->getPositionX(), 140);
    EXPECT_FLOAT_EQ(power->getTrail()->getPositionX(), 140);
    power->setValue(10, 100);
    // The bar drops to 20 and the trail takes its first step from 60 to 58. Its left edge has to
    // move right by the same 2 units to keep the right edge fixed.
    EXPECT_FLOAT_EQ(power->getTrail()->getPositionX(), 200 - 58) << "the trail shrinks toward the edge too";
}

TEST_F(BattleHudBarsTest, AMaximumOfZeroShowsAnEmptyBarAndTheSameValueChangesNothing) {
    KWProgressBarEx* power = bar();
    // A maximum of zero is taken as a fraction of 0 and is not divided by, so the bar is empty
    // whatever the value is.
    power->setValue(7, 0);
    EXPECT_FLOAT_EQ(power->getFraction(), 0);
    EXPECT_FLOAT_EQ(power->getBarWidth(), 0);
    power->setValue(0.5f);
    // The repeat is no fall, so the trail must not start its tick and the bar keeps its 100.
    power->setValue(0.5f);
    EXPECT_FLOAT_EQ(power->getBarWidth(), 100);
    EXPECT_FALSE(power->isTrailRunning());
}

// The full glow belongs to a fraction of 1 and the growing glow to values between empty and full,
// so the two are not shown together. Both exist only after setBarAni().
TEST_F(BattleHudBarsTest, TheGlowsFollowFullAndGrowing) {
    KWProgressBarEx* power = bar();
    power->setBarAni();
    ASSERT_NE(power->getAddGlow(), nullptr);
    ASSERT_NE(power->getFullGlow(), nullptr);
    EXPECT_FALSE(power->getAddGlow()->isVisible()) << "empty: no glow";
    EXPECT_FALSE(power->getFullGlow()->isVisible());
    power->setValue(1);
    EXPECT_TRUE(power->getFullGlow()->isVisible());
    EXPECT_FALSE(power->getAddGlow()->isVisible());
    power->setValue(0.99f);
    EXPECT_FALSE(power->getFullGlow()->isVisible());
    EXPECT_TRUE(power->getAddGlow()->isVisible());
    // The fraction 0.99 of 200 is 198, and the glow stands 15 points beyond that end. It has to
    // move with the bar.
    EXPECT_FLOAT_EQ(power->getAddGlow()->getPositionX(), 198 + 15) << "at the bar's growing end";
    power->setValue(0);
    EXPECT_FALSE(power->getAddGlow()->isVisible());
}

// --- the buttons --------------------------------------------------------------------------------------

TEST_F(BattleHudBarsTest, InkButtonTypesSetTagIconAndCaptionAndAnUnknownTypeChangesNothing) {
    InkButton* ink = InkButton::create();
    ASSERT_NE(ink, nullptr);
    scene->addChild(ink);
    const struct {
        int type;
        const char* caption;
    } rows[] = {{0, "ink_skip"}, {1, "ink_exit"}, {2, "ink_speed_up"}, {3, "ink_auto"}, {4, "ink_auto"}};
    // Types 3 and 4 share one caption, so the tag is what tells them apart. Other tests read the
    // button's state from it.
    for (const auto& row : rows) {
        ink->setIconType(row.type);
        EXPECT_EQ(ink->getTag(), row.type);
        EXPECT_EQ(std::string(ink->getCaption()->getString()), panelText(row.caption));
    }
    // Both sides of the comparison in the loop come from panelText(), so a missing table would
    // pass unnoticed there. This check rules that out.
    EXPECT_NE(panelText("ink_skip"), "ink_skip") << "the caption keys are in the language table";
    // A known type goes first, so that the tag and caption have something to keep when 7 is
    // refused.
    ink->setIconType(2);
    // The capture has to be in place before the call that logs.
    engine::LogCapture log;
    ink->setIconType(7);
    // The battle's assertion: its text, then the place, both at error level.
    EXPECT_EQ(log.count("需要再加资源咯", engine::LogLevel::Error), 1);
    EXPECT_EQ(log.count("function:setIconType", engine::LogLevel::Error), 1);
    EXPECT_EQ(ink->getTag(), 2);
    EXPECT_EQ(std::string(ink->getCaption()->getString()), panelText("ink_speed_up"));
}

TEST_F(BattleHudBarsTest, InkButtonCallsItsTargetWithItselfAndItsGlowStartsHidden) {
    engine::RefPtr<Presses> presses(new Presses());
    // The RefPtr holds its own reference, so the one from new is given back. The recorder then
    // lives to the end of the test, as long as the button may call it.
    presses->release();
    InkButton* ink = InkButton::create();
    scene->addChild(ink);
    // A press before a target is set is dropped without a call.
    ink->onBtnClicked(nullptr);
    EXPECT_TRUE(presses->senders.empty());
    ink->setCallBack(presses.get(), callfuncO_selector(Presses::onPress));
    ASSERT_NE(ink->getTouchArea(), nullptr);
    EXPECT_FALSE(ink->getTouchArea()->isVisible()) << "an invisible touch area";
    ink->onBtnClicked(ink->getTouchArea());
    ASSERT_EQ(presses->senders.size(), 1u);
    // The target gets the button and not the touch area that was pressed, so a handler can read
    // the type from the sender's tag.
    EXPECT_EQ(presses->senders[0], ink);
    // A request to glow before initBtnEff() is lost, not stored: after the preparation the glow is
    // still hidden and has to be asked for again.
    ink->showBtnEff(true);
    EXPECT_FALSE(ink->isEffShown()) << "no glow before it is prepared";
    ink->initBtnEff();
    EXPECT_FALSE(ink->isEffShown());
    ink->showBtnEff(true);
    EXPECT_TRUE(ink->isEffShown());
}

TEST_F(BattleHudBarsTest, CircleButtonCooldownMask) {
    CircleButton* round = CircleButton::create();
    ASSERT_NE(round, nullptr);
    scene->addChild(round);
    round->playSpringing();
    EXPECT_TRUE(round->isRingShown());
    // The first number is the time passed and the second the whole: 1 of 4 is 25 percent, and 3 of
    // 3 ends the cooldown. Starting a cooldown also hides the ring that playSpringing() showed.
    round->setCD(1, 4);
    EXPECT_TRUE(round->isCoolingDown());
    EXPECT_FLOAT_EQ(round->getCDPercentage(), 25);
    EXPECT_FALSE(round->isRingShown());
    round->setCD(3, 3);
    EXPECT_FALSE(round->isCoolingDown());
    round->initWithType(1);
    round->transToDisable();
    // isNormal() follows the two transitions, disabled and back, and has nothing to do with the
    // cooldown above.
    EXPECT_FALSE(round->isNormal());
    round->transToNormal();
    EXPECT_TRUE(round->isNormal());
}

// --- the top bars -------------------------------------------------------------------------------------

TEST_F(BattleHudBarsTest, TheNormalBarRoundsTheClockUpAndShowsTheRunWarStripOnlyWhenSet) {
    BattleUIUpsideNormal* top = BattleUIUpsideNormal::create();
    ASSERT_NE(top, nullptr);
    scene->addChild(top);
    ASSERT_NE(top->getTimeLabel(), nullptr);
    // Rounding up keeps "0" for the moment when no time is left: 0.01 s still shows "1", while a
    // whole 179 is not raised.
    const struct {
        float seconds;
        const char* shown;
    } clocks[] = {{12.2f, "13"}, {0, "0"}, {179.0f, "179"}, {0.01f, "1"}};
    for (const auto& c : clocks) {
        top->setTime(c.seconds);
        EXPECT_STREQ(top->getTimeLabel()->getString(), c.shown) << c.seconds;
    }
    ASSERT_NE(top->getFightProcessStrip(), nullptr);
    EXPECT_FALSE(top->getFightProcessStrip()->isVisible()) << "hidden until a caller sets it";
    top->setRunWarFightProcess(2, 5);
    EXPECT_TRUE(top->getFightProcessStrip()->isVisible());
    ASSERT_NE(top->getFightProcessBar(), nullptr);
    // The strip carries the same pair twice: as the fraction 2 / 5 = 0.4 on its bar and as text
    // with both numbers.
    EXPECT_FLOAT_EQ(top->getFightProcessBar()->getFraction(), 0.4f);
    EXPECT_EQ(std::string(top->getFightProcessLabel()->getString()),
              panelText("RunWarFightProcess", {"2", "5"}));
}

TEST_F(BattleHudBarsTest, TheNormalBarsSidesShowNamesLevelsFlagsAndPower) {
    BattleUIUpsideNormal* top = BattleUIUpsideNormal::create();
    scene->addChild(top);
    ASSERT_NE(top->getRightCountry(), nullptr);
    // What the layout starts with is read and not assumed; the rule for camp 0 is just that the
    // flag's visibility does not change.
    const bool layoutFlag = top->getRightCountry()->isVisible();
    top->setRightPlayer("Lu Bu", 30, 0);
    EXPECT_EQ(top->getRightCountry()->isVisible(), layoutFlag) << "camp 0 leaves the flag as it was";
    // The flag is hidden by hand first, so its showing again can only come from setLeftPlayer()
    // with a real camp.
    top->getLeftCountry()->setVisible(false);
    top->setLeftPlayer("Me", 12, 2);
    EXPECT_TRUE(top->getLeftCountry()->isVisible());
    EXPECT_TRUE(top->getLeftCountry()->isFrameDisplayed(
        engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("icon_country2.png")));
    EXPECT_STREQ(top->getLeftName()->getString(), "Me");
    EXPECT_STREQ(top->getLeftLevel()->getString(), "12");
    EXPECT_STREQ(top->getRightLevel()->getString(), "30");
    // Hiding the right player resets the level to 0 and leaves the name in place, so a caller that
    // wants the name gone has to do that itself.
    top->hideRightPlayer();
    EXPECT_STREQ(top->getRightLevel()->getString(), "0");
    EXPECT_STREQ(top->getRightName()->getString(), "Lu Bu") << "only the level goes";
    top->setLeftPw(30, 120);
    EXPECT_STREQ(top->getLeftPwLabel()->getString(), "30");
    // 30 of 120 gives a fraction of 0.25, while the label shows the bare value without its
    // maximum.
    EXPECT_FLOAT_EQ(top->getLeftPwBar()->getFraction(), 0.25f);
    top->setRightPw(5, 0);
    EXPECT_FLOAT_EQ(top->getRightPwBar()->getFraction(), 0) << "no maximum: empty";
}

TEST_F(BattleHudBarsTest, TheBossBarClockIsHoursMinutesSecondsNeverNegative) {
    BattleUIUpsideBoss* top = BattleUIUpsideBoss::create();
    ASSERT_NE(top, nullptr);
    scene->addChild(top);
    ASSERT_NE(top->getTimeLabel(), nullptr);
    // 3725 s is 1 hour, 2 minutes and 5 seconds. A clock that has run past its end, here -5, is
    // held at zero.
    const struct {
        int seconds;
        const char* clock;
    } rows[] = {{3725, "01:02:05"}, {-5, "00:00:00"}, {59, "00:00:59"}, {36000, "10:00:00"}};
    for (const auto& row : rows) {
        top->setBattleTime(row.seconds);
        EXPECT_EQ(std::string(top->getTimeLabel()->getString()), panelText("surplusTime") + " " + row.clock);
    }
    // Hiding the time empties the label, words and clock together.
    top->hideBattleTime();
    EXPECT_STREQ(top->getTimeLabel()->getString(), "");
    // A boss with 0 of 0 gives an empty bar, without dividing by the maximum, and the label still
    // shows both numbers.
    top->setBossHP(0, 0);
    ASSERT_NE(top->getBossBar(), nullptr);
    EXPECT_FLOAT_EQ(top->getBossBar()->getBarWidth(), 0);
    EXPECT_STREQ(top->getBloodLabel()->getString(), "0/0");
    top->setBossHP(300, 1200);
    EXPECT_STREQ(top->getBloodLabel()->getString(), "300/1200");
    EXPECT_FLOAT_EQ(top->getBossBar()->getFraction(), 0.25f);
}

TEST_F(BattleHudBarsTest, TheBossBarFlagsThePlayersCampNotTheLastCampaign) {
    engine::RefPtr<CorpsModel> room(new CorpsModel());
    room->release();
    // The distinct flags must be in the cache before the bar is made and must outlive the checks,
    // since the expected frames are looked up by the same names.
    DistinctCampFlags flags;
    ASSERT_TRUE(flags.complete());
    // The local variable has the same name as the function, so the leading :: is needed to reach
    // the function.
    PlayerInfo* player = ::player();
    player->setUserCamp(3);
    // The campaign differs from the camp on purpose: a bar that read the wrong one would show flag
    // 1 in place of flag 3.
    player->setCampaignId(1);
    BattleUIUpsideBoss* top = BattleUIUpsideBoss::create();
    scene->addChild(top);
    top->initWithCorpsModel(room.get());
    ASSERT_NE(top->getLeftCountry(), nullptr);
    EXPECT_TRUE(top->getLeftCountry()->isFrameDisplayed(DistinctCampFlags::flag(3)));
    EXPECT_FALSE(top->getLeftCountry()->isFrameDisplayed(DistinctCampFlags::flag(1)));
}

TEST_F(BattleHudBarsTest, TheFightAndPreviewHudsFlagThePlayersCampNotTheLastCampaign) {
    DistinctCampFlags flags;
    ASSERT_TRUE(flags.complete());
    PlayerInfo* player = ::player();
    struct Case {
        int camp;
        // In each row the camp and the campaign are different numbers, and each camp comes up
        // once, so neither a mix-up nor a fixed flag can pass.
        int campaign;
    } cases[] = {{3, 1}, {1, 2}, {2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camp);
        player->setUserCamp(c.camp);
        player->setCampaignId(c.campaign);
        engine::SpriteFrame* own = DistinctCampFlags::flag(c.camp);
        ASSERT_NE(own, nullptr);
        // If the two frames had the same rect, the checks below could not tell one flag from the
        // other.
        ASSERT_FALSE(own->getRect() == DistinctCampFlags::flag(c.campaign)->getRect());

        NormalFightUI* fight = NormalFightUI::create();
        ASSERT_NE(fight, nullptr);
        scene->addChild(fight);
        // There is no opponent here. The player's own side must be filled in all the same, as it
        // does not come from the target.
        fight->initWithTarget(nullptr);
        ASSERT_NE(fight->getUpsideUI()->getLeftCountry(), nullptr);
        EXPECT_TRUE(fight->getUpsideUI()->getLeftCountry()->isFrameDisplayed(own)) << "the fight HUD";

        NormalFightUI* pve = NormalFightUI::create();
        ASSERT_NE(pve, nullptr);
        scene->addChild(pve);
        pve->initWithPVE(0, true, false, true);
        EXPECT_TRUE(pve->getUpsideUI()->getLeftCountry()->isFrameDisplayed(own)) << "the campaign HUD";

        PVCPreviewUI* preview = PVCPreviewUI::create();
        ASSERT_NE(preview, nullptr);
        scene->addChild(preview);
        // The arena preview also gets no target, so its left flag too has to come from the
        // player's own data.
        preview->initWithTarget(nullptr, false);
        ASSERT_NE(preview->getUpsideUI()->getLeftCountry(), nullptr);
        EXPECT_TRUE(preview->getUpsideUI()->getLeftCountry()->isFrameDisplayed(own)) << "the arena preview";
    }
}

TEST_F(BattleHudBarsTest, TheInspirePriceIsRedOnlyWhenGoldIsShort) {
    engine::RefPtr<CorpsModel> room(new CorpsModel());
    room->release();
    room->setHasInspire(true);
    room->getInspireInfo()->setCanEmbrave(1);
    room->getInspireInfo()->setNextEmbraveFee(50);
    room->getInspireInfo()->setAddPercent(20);
    BattleUIUpsideBoss* top = BattleUIUpsideBoss::create();
    scene->addChild(top);
    // The price is asked from the same discount function the bar is held to, so the test does not
    // depend on what discount is in force.
    const unsigned int price = global()->getGoldDiscount(50);
    // One gold short of the price is the closest case that must be red; having exactly the price
    // is already enough and turns the label green.
    player()->setGold(static_cast<int>(price) - 1);
    top->initWithCorpsModel(room.get());
    ASSERT_NE(top->getInspireButton(), nullptr);
    EXPECT_EQ(top->getInspireButton()->getTag(), BattleUIUpsideBoss::kInspireTag);
    EXPECT_TRUE(top->getInspireBG()->isVisible());
    EXPECT_EQ(std::string(top->getCurInspire()->getString()), panelText("curInspire", {"20"}));
    EXPECT_EQ(top->getInspireCost()->getColor(), engine::Color3B(255, 0, 0));
    player()->setGold(static_cast<int>(price));
    // The colour is worked out when the info is applied, so a change of gold shows after
    // updateInfo() and not by itself.
    top->updateInfo(room.get());
    EXPECT_EQ(top->getInspireCost()->getColor(), engine::Color3B(118, 253, 119));
    EXPECT_EQ(std::string(top->getInspireCost()->getString()),
              panelText("inspireCost", {std::to_string(price)}));
}

TEST_F(BattleHudBarsTest, ThePlunderBarShowsCoinsInTensOfThousandsFromAHundredThousand) {
    // These two values are the edges of the switch: 99999 is the last amount written in full, and
    // 100000 is the first to carry the unit's word.
    EXPECT_EQ(BattleUIUpsidePvc::coinText(99999), "99999");
    EXPECT_EQ(BattleUIUpsidePvc::coinText(100000), "10" + panelText("TenThousand"));
    EXPECT_EQ(BattleUIUpsidePvc::coinText(250000), "20" + panelText("TenThousand"));
    EXPECT_EQ(BattleUIUpsidePvc::coinText(0), "0");

    engine::RefPtr<engine::Dictionary> user(
        json(R"({"NickName":"Cao","UserLevel":"20","UserCamp":"2","HonourWin":"5","HonourLost":"3",
                "Gcoin":"120000","Jcoin":"400"})"));
    engine::RefPtr<TargetUserInfo> target(new TargetUserInfo());
    target->release();
    target->initWithUserInfo(user.get());
    PVCPreviewUI* preview = PVCPreviewUI::create();
    ASSERT_NE(preview, nullptr);
    scene->addChild(preview);
    preview->initWithTarget(target.get(), false);
    // The labels are compared with what the target holds, not with the numbers in the JSON, so the
    // test covers the sign and the wiring and leaves the parsing aside.
    EXPECT_EQ(std::string(preview->getUpsideUI()->getAddHonour()->getString()),
              "+" + std::to_string(target->getHonourWin()));
    EXPECT_EQ(std::string(preview->getUpsideUI()->getSubHonour()->getString()),
              "-" + std::to_string(target->getHonourLost()));
    BattleUIBottomNormal* bottom = preview->getBottomUI();
    ASSERT_NE(bottom->getLeftBtn(), nullptr);
    // The tags do not run from left to right: the centre button has 7 and the right one 6. A
    // handler has to go by the tag and not by the place.
    EXPECT_EQ(bottom->getLeftBtn()->getTag(), 5);
    EXPECT_EQ(bottom->getCenterBtn()->getTag(), 7);
    EXPECT_EQ(bottom->getRightBtn()->getTag(), 6);
    // Without a search the left button still exists, with its tag, and is merely hidden; code that
    // looks for it does not get null.
    EXPECT_FALSE(bottom->getLeftBtn()->isVisible()) << "no search asked for";
}

// --- the bottom bars ---------------------------------------------------------------------------------

TEST_F(BattleHudBarsTest, SkillButtonsGrowLeftAndFunctionButtonsRight) {
    BattleUIBottomFight* bottom = BattleUIBottomFight::create();
    ASSERT_NE(bottom, nullptr);
    scene->addChild(bottom);
    const float w = bottom->getPSNode()->getContentSize().width;
    const float fw = bottom->getFuncNode()->getContentSize().width;
    // With a width of zero, every expected place would be 0 and the checks on the places would
    // prove nothing.
    ASSERT_GT(w, 0);
    ASSERT_GT(fw, 0);
    for (int n = 0; n < 3; ++n) {
        CircleButton* round = bottom->addPSBtn(1);
        ASSERT_NE(round, nullptr);
        // Skill tags count up from 1001 in the order of adding, apart from the small type numbers
        // that function buttons use as tags.
        EXPECT_EQ(round->getTag(), 1001 + n);
        // The first button stands at half the node's width and each later one a full width further
        // left: 0.5, -0.5 and -1.5 widths.
        EXPECT_FLOAT_EQ(round->getPositionX(), w * (0.5f - static_cast<float>(n)));
    }
    const int types[] = {1, 2, 4};
    for (int n = 0; n < 3; ++n) {
        InkButton* ink = bottom->addFuncBtn(types[n]);
        ASSERT_NE(ink, nullptr);
        EXPECT_EQ(ink->getTag(), types[n]);
        // These go the other way, in steps of 1.2 widths: 0.5, 1.7 and 2.9. The place depends on
        // the order of adding and not on the type.
        EXPECT_FLOAT_EQ(ink->getPositionX(), fw * (0.5f + 1.2f * static_cast<float>(n)));
    }
    EXPECT_EQ(bottom->getPSCount(), 3);
    EXPECT_EQ(bottom->getFuncCount(), 3);

    BattleUIBottomNormal* boss = BattleUIBottomNormal::create();
    scene->addChild(boss);
    boss->initWithBoss();
    ASSERT_NE(boss->getLeftBtn(), nullptr);
    EXPECT_EQ(boss->getLeftBtn()->getTag(), 10);
    EXPECT_EQ(boss->getRightBtn()->getTag(), 12);
    // The boss form has no centre button at all, unlike the preview's hidden left one, so the
    // pointer is null and callers have to allow for it.
    EXPECT_EQ(boss->getCenterBtn(), nullptr);
}

// --- the fight HUD over a battle ----------------------------------------------------------------------

TEST_F(BattleHudBarsTest, TheCampaignHudTakesTheNpcAndThePlayersButtonsInOrder) {
    // The key overrides the sample's own setting. With skipping off the skip button is not built,
    // even though its switch was turned on in battle().
    BattlePVEScene* pve = battle("\"QuickEndBattle\":0");
    NormalFightUI* hud = pve->getFightUI();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->getParent(), pve);
    EXPECT_EQ(hud->getZOrder(), 2);
    EXPECT_FALSE(hud->getAllowSkip()) << "QuickEndBattle 0";
    std::vector<int> tags;
    for (InkButton* ink : inkButtons(hud))
        tags.push_back(ink->getTag());
    // The auto button depends on the set-up, so the expected list follows the controller: type 3
    // while the skills are used automatically, 4 while they are not, and no third button when auto
    // is not shown.
    const std::vector<int> expected = controller()->isShowBtnAuto()
                                          ? std::vector<int>{1, 2, controller()->getIsAutoUsePS() ? 3 : 4}
                                          : std::vector<int>{1, 2};
    EXPECT_EQ(tags, expected) << "no skip: exit takes the first place";
    ASSERT_FALSE(inkButtons(hud).empty());
    // The places are handed out in order without gaps: with no skip button, exit stands at half
    // the width and not at a second place.
    EXPECT_FLOAT_EQ(inkButtons(hud)[0]->getPositionX(),
                    hud->getBottomUI()->getFuncNode()->getContentSize().width * 0.5f);
    const auto& skills = controller()->getLeftPlayer()->getPlayerSkills();
    EXPECT_EQ(hud->getBottomUI()->getPSCount(), static_cast<int>(skills.size()));
    for (size_t i = 0; i < skills.size(); ++i) {
        // Every skill of the left player is tied to a button of its own, and the tags follow the
        // order of the skills, so tag 1001 + i leads back to skill i.
        ASSERT_NE(skills[i]->getCircleButton(), nullptr);
        EXPECT_EQ(skills[i]->getCircleButton()->getTag(), 1001 + static_cast<int>(i));
    }
    // The expected name is looked up in the configuration by the scene's own NPC id, so it follows
    // the sample data if that changes.
    const tagPVENPCINFO npc = Singleton<PveNPCCfg>::instance()->getPveNpcInfo(pve->getShowNpcId());
    EXPECT_EQ(std::string(hud->getUpsideUI()->getRightName()->getString()), npc.name);
    EXPECT_EQ(std::string(hud->getUpsideUI()->getLeftName()->getString()), player()->getNickName());
}

TEST_F(BattleHudBarsTest, TheSkipButtonOfTheHudAsksBeforeSkipping) {
    BattlePVEScene* pve = battle("\"QuickEndBattle\":1");
    NormalFightUI* hud = pve->getFightUI();
    ASSERT_NE(hud, nullptr);
    std::vector<InkButton*> inks = inkButtons(hud);
    ASSERT_FALSE(inks.empty());
    ASSERT_EQ(inks[0]->getTag(), 0) << "skip allowed: it comes first";
    stepFrames(50, 0.1f); // past the 4.8 s start animation: the fight runs
    ASSERT_TRUE(controller()->isFighting());
    inks[0]->onBtnClicked(inks[0]->getTouchArea());
    // The press must open a question and not end the fight; the skip itself waits for
    // sureHandler().
    ASSERT_NE(pve->getOpenPrompt(), nullptr) << "the press reached the controller and the scene";
    pve->getOpenPrompt()->sureHandler();
    // The end of the battle takes time after the answer, so three seconds are allowed before the
    // results are read.
    stepFrames(30, 0.1f);
    EXPECT_FALSE(controller()->isFighting());
    EXPECT_TRUE(pve->hasEnded());
}

TEST_F(BattleHudBarsTest, SpeedAndAutoPressesLightTheirGlowOnlyWhileTheirModeIsOn) {
    BattlePVEScene* pve = battle("\"QuickEndBattle\":1,\"CanSpeed\":1,\"CanAuto\":1");
    NormalFightUI* hud = pve->getFightUI();
    ASSERT_NE(hud, nullptr);
    stepFrames(50, 0.1f);
    ASSERT_TRUE(controller()->isFighting());
    InkButton* speed = hud->getSpeedBtn();
    ASSERT_NE(speed, nullptr);
    // The mode at the start is read and not assumed. Two presses then have to bring both the mode
    // and the glow back to it.
    const bool before = controller()->getHasSpeedUp();
    EXPECT_EQ(speed->isEffShown(), before);
    // The null argument does no harm, because the button reports itself as the sender.
    speed->onBtnClicked(nullptr);
    EXPECT_EQ(controller()->getHasSpeedUp(), !before);
    EXPECT_EQ(speed->isEffShown(), !before);
    speed->onBtnClicked(nullptr);
    EXPECT_EQ(speed->isEffShown(), before);
    InkButton* autoBtn = hud->getAutoBtn();
    ASSERT_NE(autoBtn, nullptr) << "the sample set-up gives the player lord skills";
    // The button is put on type 4 before the press, so the later change to 3 is a real one and not
    // a leftover from the set-up.
    autoBtn->setIconType(4);
    hud->resetBtn();
    autoBtn->onBtnClicked(nullptr);
    EXPECT_TRUE(controller()->getIsAutoUsePS());
    EXPECT_TRUE(autoBtn->isEffShown());
    EXPECT_EQ(autoBtn->getTag(), 4) << "the type follows at the next refresh";
    // The glow answers the press at once, while the icon type and tag wait for updateUI(). Code
    // that reads the tag in between still sees 4.
    hud->updateUI();
    EXPECT_EQ(autoBtn->getTag(), 3);
}

} // namespace

namespace {

TEST_F(BattleHudBarsTest, TheResultPanelsWaysOutStandUnderTheirTagsForARoad) {
    // The win, the stars and the war map flag together are what give the panel both ways out; the
    // reward list may be empty.
    engine::RefPtr<engine::Dictionary> reply(
        json(R"({"flag":"1","body":{"0":{"Result":"1","Star":"3","ShowWarMap":"1","Reward":[]}}})"));
    BattleResultView* view = BattleResultView::create();
    scene->addChild(view);
    view->initData(reply.get(), 1);
    ASSERT_NE(view->getGotoCityButton(), nullptr);
    ASSERT_NE(view->getContinueButton(), nullptr) << "a campaign win that shows the war map has both";
    engine::Node* root = view->getGotoCityButton()->getParent();
    ASSERT_NE(root, nullptr);
    // getChildByTag() searches direct children, so this also shows that both buttons hang under
    // one parent, where a lookup by tag can find them.
    EXPECT_EQ(root->getChildByTag(BattleResultView::kGotoCityTag), view->getGotoCityButton());
    EXPECT_EQ(root->getChildByTag(BattleResultView::kContinueTag), view->getContinueButton());
}

} // namespace

namespace {

TEST_F(BattleHudBarsTest, AWarWithADialogueStartsItsClockOnlyWhenTheDialogueEnds) {
    // The sample campaign dialogue 1 has two turns.
    BattlePVEScene* pve = battle("\"dialog\":1,\"warId\":1");
    ASSERT_NE(pve->getDialogPanel(), nullptr);
    EXPECT_EQ(pve->getDialogPanel()->getParent(), pve);
    EXPECT_GT(pve->getBattleLayer()->getChildrenCount(), 0u) << "the armies stand while it plays";
    // Six seconds is longer than the start animation, so a battle that ignored the dialogue would
    // be fighting by now.
    stepFrames(60, 0.1f);
    EXPECT_FALSE(controller()->isFighting()) << "6 s of dialogue: no clock yet";
    for (int turn = 0; turn < 2; ++turn) {
        // The panel is fetched anew for each turn and not kept, since it is removed when the last
        // turn ends.
        ASSERT_NE(pve->getDialogPanel(), nullptr) << turn;
        DialogText* text = pve->getDialogPanel()->getDialogText();
        ASSERT_NE(text, nullptr);
        stepFrames(30, 0.1f); // the turn slides in and types out
        // The touch is sent after the text has typed out, so that it moves the dialogue on to the
        // next turn or to its end.
        ASSERT_TRUE(text->isFinished()) << turn;
        text->onTouch();
        stepFrames(1, 0.1f);
    }
    EXPECT_EQ(pve->getDialogPanel(), nullptr) << "the panel goes when the dialogue ends";
    // The start animation begins when the panel goes. 4.6 s is still inside its 4.8 s, and the
    // four steps that follow carry it past the end.
    stepFrames(46, 0.1f);
    EXPECT_FALSE(controller()->isFighting()) << "the start animation plays first";
    stepFrames(4, 0.1f);
    EXPECT_TRUE(controller()->isFighting()) << "then the clock";

    // This replaces the running scene, so pve must not be used from here on. The second battle
    // shows that without a dialogue the clock starts straight after the animation.
    BattlePVEScene* plain = battle("\"dialog\":0");
    EXPECT_EQ(plain->getDialogPanel(), nullptr);
    stepFrames(50, 0.1f);
    EXPECT_TRUE(controller()->isFighting());
}

} // namespace

namespace {

TEST_F(BattleHudBarsTest, TheWordEffectSlidesPopsEachWordInTurnThenFliesThemUp) {
    // An unknown kind gives null and not an empty effect, so the caller has to check before adding
    // it.
    EXPECT_EQ(SkillWordEffect::create(3), nullptr) << "no such words";
    SkillWordEffect* words = SkillWordEffect::create(kWordSnowAndIce);
    ASSERT_NE(words, nullptr);
    scene->addChild(words);
    const engine::Point centre = global()->getScreenCenter();
    // Before the first step the words are hidden at the middle height and the left half waits at x
    // = 0, so whatever is seen later is the work of the actions.
    for (engine::Sprite* word : words->getWords()) {
        EXPECT_FALSE(word->isVisible());
        EXPECT_FLOAT_EQ(word->getPositionY(), centre.y);
    }
    EXPECT_FLOAT_EQ(words->getLeftHalf()->getPositionX(), 0);
    stepFrames(1, 0.01f); // the actions' first pass starts their clocks
    stepFrames(50, 0.01f);
    EXPECT_NEAR(words->getLeftHalf()->getPositionX(), centre.x, 0.01f) << "the halves meet in 0.5 s";
    // Two further steps, 0.02 s after the halves meet, are enough for the first word and too few
    // for the second.
    stepFrames(2, 0.01f);
    EXPECT_TRUE(words->getWords()[0]->isVisible());
    EXPECT_FALSE(words->getWords()[1]->isVisible()) << "one word at a time";
    stepFrames(40, 0.01f);
    for (engine::Sprite* word : words->getWords())
        EXPECT_TRUE(word->isVisible());
    // With the words all shown the effect is not over: the flight upwards still has to run, so an
    // owner may not remove it yet.
    EXPECT_FALSE(words->isFinished());
    stepFrames(70, 0.01f);
    EXPECT_TRUE(words->isFinished());
    // The words end at three times the centre's height, two centre heights above their start,
    // which takes them past the top of the screen.
    for (engine::Sprite* word : words->getWords())
        EXPECT_NEAR(word->getPositionY(), 3 * centre.y, 0.01f);
}

TEST_F(BattleHudBarsTest, TheOldSkillButtonCoolsDownOnceASecondBehindItsMask) {
    // A feature without a button gives null. The clock text, like the boss bar's, holds negative
    // times at zero.
    EXPECT_EQ(BattleButton::create(9), nullptr);
    EXPECT_EQ(BattleButton::clockOf(3725), "01:02:05");
    EXPECT_EQ(BattleButton::clockOf(-4), "00:00:00");
    BattleButton* button = BattleButton::create(kFeatureBurningTheCamps);
    ASSERT_NE(button, nullptr);
    scene->addChild(button);
    EXPECT_EQ(button->getState(), kButtonNormal);
    EXPECT_TRUE(button->getNormal()->isVisible());
    EXPECT_FALSE(button->getGray()->isVisible());
    button->startCooling(4);
    EXPECT_EQ(button->getState(), kButtonCooling);
    EXPECT_TRUE(button->getGray()->isVisible());
    ASSERT_NE(button->getContent(), nullptr);
    EXPECT_STREQ(button->getContent()->getString(), "00:00:04");
    // The mask shows the part of the cooldown that has passed, so it starts at 0 with all 4
    // seconds still to go.
    EXPECT_FLOAT_EQ(button->getMaskPercentage(), 0);
    stepFrames(1, 1.0f); // the tick's clock starts
    stepFrames(1, 1.0f);
    EXPECT_EQ(button->getRemaining(), 3);
    EXPECT_STREQ(button->getContent()->getString(), "00:00:03");
    // One of four seconds has passed, which is 25 percent, while the text counts down and shows
    // the 3 that remain.
    EXPECT_FLOAT_EQ(button->getMaskPercentage(), 25);
    stepFrames(3, 1.0f);
    EXPECT_EQ(button->getRemaining(), 0);
    // The button goes back to normal by itself in the tick that reaches zero, and the clock text
    // is cleared with it; no caller has to reset it.
    EXPECT_EQ(button->getState(), kButtonNormal);
    EXPECT_STREQ(button->getContent()->getString(), "");
    button->setState(kButtonSelected);
    EXPECT_TRUE(button->getHighlight()->isVisible());
}

} // namespace
