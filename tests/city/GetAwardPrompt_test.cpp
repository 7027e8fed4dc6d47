// The shared award prompt on the sample assets against the loopback game peer: what it shows in which
// order, its glow and extra picture, its x positions, push "1100" with 24004, and its button by kind
// (the growth panel, the target panel, the drill ground with 24001 accepted or refused).
#include "city/GetAwardPrompt.h"

#include "activities/ActivitiesViewIds.h"
#include "activities/TargetSystemView.h"
#include "arena/ArenaViewIds.h"
#include "arena/RankRewardView.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/RankFightModel.h"
#include "core/views/CustomTip.h"
#include "engine/Application.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "legion/LegionController.h"
#include "net/CitySocket.h"
#include "rewards/GrowUpReward.h"
#include "rewards/RewardsViewIds.h"
#include "shop/HonorStoreController.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

PopUpViewManager* manager() {
    return panels();
}

// {key, value} pairs as a dictionary of texts, in order.
Dictionary* texts(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    Dictionary* d = Dictionary::create();
    for (const auto& [k, v] : pairs)
        d->setObject(String::create(v), k);
    return d;
}

// Tests start from a level 10 player with 1000 fight power, no target of the day and no
// drill-ground award. The thresholds in the cases are picked against these numbers. Growth awards
// are not reset here, so the tests that depend on them set them.
class GetAwardPromptTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        player()->setLevel(10);
        player()->setFightPower(1000);
        global()->setTodyTarget(nullptr);
        global()->setYWCAward(0);
        prompt = GetAwardPrompt::shareGetAwardPrompt();
        // A fatal assertion in SetUp returns before addChild could be handed a null prompt, and
        // gtest then skips the test body.
        ASSERT_NE(prompt, nullptr);
        Director::sharedDirector()->getRunningScene()->addChild(prompt, 0, GetAwardPrompt::kTag);
    }
    void TearDown() override {
        // The shared prompt goes before the base fixture takes down what it was attached to. The
        // platform is static state that the tablet test changes, so it is put back here even when
        // that test fails halfway.
        GetAwardPrompt::unShareGetAwardPrompt();
        Application::setTargetPlatform(SystemStyle::kAndroid);
        PanelNetTest::TearDown();
    }
    // The text must match exactly. Toasts still running count, so a wait on this has to catch the
    // message while it is on screen.
    bool toastShown(const std::string& text) const {
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == text) return true;
        return false;
    }
    // Borrowed: this pointer holds no reference, so a test that calls unShareGetAwardPrompt must
    // not touch it afterwards.
    GetAwardPrompt* prompt = nullptr;
};

} // namespace

TEST_F(GetAwardPromptTest, BindsItsLayoutMembers) {
    ASSERT_NE(prompt->getTextLabel(), nullptr);
    ASSERT_NE(prompt->getLogo(), nullptr);
    EXPECT_NE(prompt->getEffectNode(), nullptr);
    ASSERT_NE(prompt->getButton(), nullptr);
    EXPECT_EQ(GetAwardPrompt::shareGetAwardPrompt(), prompt);
    EXPECT_EQ(assertionCount(), 0);
    // The members are named rows: a node of another class binds none (PanelToolkitTest's named rows).
    EXPECT_EQ(prompt->getTextLabel()->getParent(), prompt->getLogo()->getParent());
}

TEST_F(GetAwardPromptTest, DecidesTodaysTargetThenTheDrillGroundThenTheFirstGrowthAward) {
    // One row is one state of the three sources of an award. An empty targetKind stands for no
    // target dictionary, and growth pairs a level with its state as text.
    struct Case {
        const char* name;
        const char* targetKind; // "" for none
        const char* targetValue;
        int ywc;
        std::vector<std::pair<const char*, const char*>> growth;
        TYPE_AWARD kind;
        bool shown;
        int growLevel;
    };
    // With level 10, target "146" asking for 10 is met and 11 is not; with fight power 1000,
    // target "145" asking for 1000 is met and 1001 is not. In the growth row, level 10 has state 0
    // and 15 has state 2, so both are passed over; 20 is the first with state 1 and wins over 25.
    const Case cases[] = {
        {"level target equal", "146", "10", 0, {}, kAwardTodayTarget, true, 0},
        {"level target above", "146", "11", 0, {}, kAwardNone, false, 0},
        {"fight target equal", "145", "1000", 0, {}, kAwardTodayTarget, true, 0},
        {"fight target above", "145", "1001", 0, {}, kAwardNone, false, 0},
        {"other target kind", "147", "1", 0, {}, kAwardNone, false, 0},
        {"target before drill ground", "146", "5", 1, {}, kAwardTodayTarget, true, 0},
        {"drill ground", "", "", 1, {{"20", "1"}}, kAwardYanWuChang, true, 0},
        {"growth value 1",
         "",
         "",
         0,
         {{"10", "0"}, {"15", "2"}, {"20", "1"}, {"25", "1"}},
         kAwardGrowUp,
         true,
         20},
        {"growth none ready", "", "", 0, {{"10", "0"}, {"15", "2"}}, kAwardNone, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty kind begins with the terminating zero, which tests as false, so the row passes
        // nullptr and not an empty dictionary.
        global()->setTodyTarget(*c.targetKind ? texts({{c.targetKind, c.targetValue}}) : nullptr);
        global()->setYWCAward(c.ywc);
        Dictionary* growth = Dictionary::create();
        for (const auto& [k, v] : c.growth)
            growth->setObject(String::create(v), k);
        // Set in each round, even when empty, so that a ready level from an earlier row cannot
        // decide a later one.
        global()->setGrowUpAward(growth);
        // The kind is cleared first; otherwise one left from the row before could satisfy the
        // comparison below.
        prompt->setType(kAwardNone);
        EXPECT_EQ(prompt->chackCanGet(), c.shown);
        EXPECT_EQ(prompt->isVisible(), c.shown);
        EXPECT_EQ(prompt->getButton()->getEnabled(), c.shown);
        // The glow follows visibility: a hidden row after a shown one must have its glow taken
        // away, and two shown rows must not pile up two.
        EXPECT_EQ(prompt->getEffectNode()->getChildrenCount(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(prompt->getType(), c.kind);
        }
        if (c.kind == kAwardGrowUp) {
            EXPECT_EQ(prompt->getGrowLevel(), c.growLevel);
            // The level found becomes part of the label, here 20 from the growth row.
            EXPECT_EQ(std::string(prompt->getTextLabel()->getString()), "20级奖励");
        }
    }
}

TEST_F(GetAwardPromptTest, ShowingTwiceLeavesOneGlowAndKind3MakesItsExtraPictureOnce) {
    prompt->setShow(true);
    prompt->setShow(true);
    EXPECT_EQ(prompt->getEffectNode()->getChildrenCount(), 1u);
    // Taken before the target kind moves the logo, since both offsets below are measured from this
    // resting height: the logo goes 15 down and the extra picture sits 10 above it, 25 apart.
    const float logoY = prompt->getLogo()->getPositionY();
    prompt->setType(kAwardTodayTarget);
    Sprite* extra = prompt->getExtraSprite();
    ASSERT_NE(extra, nullptr);
    // Setting the same kind again must neither build a second picture nor shift the logo again,
    // which would leave it at logoY - 30.
    prompt->setType(kAwardTodayTarget);
    EXPECT_EQ(prompt->getExtraSprite(), extra);
    EXPECT_EQ(prompt->getLogo()->getPositionY(), logoY - 15);
    EXPECT_EQ(extra->getPositionY(), logoY + 10);
    // A weak pointer watches the picture without keeping it alive, so its end can be seen below.
    WeakPtr<Sprite> weakExtra(extra);
    prompt->setType(kAwardYanWuChang);
    EXPECT_EQ(prompt->getExtraSprite(), nullptr);
    EXPECT_EQ(prompt->getLogo()->getPositionY(), logoY);
    // References handed to the autorelease pool are dropped here; before the drain the removed
    // picture may still exist.
    AutoreleasePool::current().drain();
    EXPECT_EQ(weakExtra.get(), nullptr);
    prompt->setShow(false);
    EXPECT_EQ(prompt->getEffectNode()->getChildrenCount(), 0u);
}

TEST_F(GetAwardPromptTest, MovesBetweenItsTwoXPositionsExceptOnATablet) {
    // The two positions are far enough apart to tell the moves: changePointX(true) goes to 100,
    // and showing the prompt with the club boss closed goes to 300.
    prompt->setTwoPointX(100, 300);
    prompt->changePointX(true);
    EXPECT_EQ(prompt->getPositionX(), 100);
    Singleton<LegionController>::instance()->setClubBossOpen(false, false);
    prompt->setShow(true);
    EXPECT_EQ(prompt->getPositionX(), 300);
    Application::setTargetPlatform(SystemStyle::kIPad);
    // The same call that gave 100 above must now leave the prompt at 300, because the platform is
    // the tablet.
    prompt->changePointX(true);
    EXPECT_EQ(prompt->getPositionX(), 300);
}

TEST_F(GetAwardPromptTest, Push1100AsksTheServerWhoseAnswerDecides) {
    // The award column is used twice: as the flag expected after the answer and as the sign that
    // one more check ran. An accepted answer whose body is a list and not an object leaves the
    // flag at 0, like a refusal.
    const struct {
        const char* name;
        bool accept;
        const char* body;
        int award;
    } cases[] = {
        {"ready", true, R"({"CheckState": 1})", 1},
        {"refused", false, "", 0},
        {"no body", true, "[]", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset the 1 from the ready row would still be there in the two rows that
        // expect 0.
        global()->setYWCAward(0);
        if (c.accept)
            game.accept(GetAwardPrompt::kYWCCheckType, c.body);
        else
            game.refuse(GetAwardPrompt::kYWCCheckType, R"({"e": "x"})");
        // The peer and the prompt count across the whole loop, so each round compares with values
        // taken before its push.
        const std::size_t before = game.countOf(GetAwardPrompt::kYWCCheckType);
        const int checks = prompt->getCheckCount();
        ASSERT_TRUE(game.push(1100));
        // The push taken in first (no reply is awaited, so driving would not wait for it to arrive).
        settle();
        // Within 3 s of the push the request leaves.
        ASSERT_TRUE(driveUntil([&] { return game.countOf(GetAwardPrompt::kYWCCheckType) == before + 1; }));
        // Then its answer.
        ASSERT_TRUE(pumpUntil([] { return Singleton<CitySocket>::instance()->pendingCallbackCount() == 0; }));
        EXPECT_EQ(global()->getYWCAward(), c.award);
        // Ready adds one check; refused and empty answers add none, so the prompt does not decide
        // anew on them.
        EXPECT_EQ(prompt->getCheckCount(), checks + (c.award ? 1 : 0));
        if (c.award) {
            EXPECT_EQ(prompt->getType(), kAwardYanWuChang);
        }
    }
}

TEST_F(GetAwardPromptTest, APushAfterThePromptIsGoneSendsNothing) {
    // A fixed seed makes a delay drawn from the shared random source the same in each run.
    Random::shared().seed(7);
    // The event is raised directly, without the network, so that the prompt has been told of it
    // before it is dropped on the next line.
    GameEventListener::shareGameEventListener()->dispatcherEvent(GetAwardPrompt::kPush, nullptr);
    GetAwardPrompt::unShareGetAwardPrompt();
    // Asked through hasInstance because shareGetAwardPrompt would hand out an instance again.
    // TearDown drops the prompt a second time, so that call must cope with there being none.
    EXPECT_FALSE(GetAwardPrompt::hasInstance());
    // Four seconds outlast the 3 s within which a request would leave, first for the event raised
    // before the prompt went and then for the push that arrives after.
    stepSeconds(4);
    ASSERT_TRUE(game.push(1100));
    stepSeconds(4);
    settle();
    EXPECT_EQ(game.countOf(GetAwardPrompt::kYWCCheckType), 0u);
}

TEST_F(GetAwardPromptTest, TheButtonOpensTheGrowthAndTargetPanels) {
    global()->setGrowUpAward(texts({{"30", "1"}}));
    ASSERT_TRUE(prompt->chackCanGet());
    prompt->callbackBtn();
    EXPECT_NE(dynamic_cast<GrowUpReward*>(manager()->getPanelById(ViewIds::kGrowUpReward)), nullptr);
    // The growth award is still ready, yet a level 1 target is met at level 10 and comes first, so
    // the same button now leads to the other panel.
    global()->setTodyTarget(texts({{"146", "1"}}));
    ASSERT_TRUE(prompt->chackCanGet());
    prompt->callbackBtn();
    EXPECT_NE(dynamic_cast<TargetSystemView*>(manager()->getPanelById(ViewIds::kTargetSystem)), nullptr);
    // Opening the target panel has taken the growth panel's place.
    EXPECT_EQ(manager()->getPanelById(ViewIds::kGrowUpReward), nullptr);
}

TEST_F(GetAwardPromptTest, TheDrillGroundOpensItsTabsOnlyOnAnAcceptedClaim) {
    global()->setYWCAward(1);
    ASSERT_TRUE(prompt->chackCanGet());
    game.refuse(GetAwardPrompt::kYWCOpenType, R"({"e": "演武场未开启"})");
    prompt->callbackBtn();
    // The toast carries the text under "e" in the refusal.
    ASSERT_TRUE(pumpUntil([&] { return toastShown("演武场未开启"); }));
    EXPECT_EQ(manager()->getPanelById(ViewIds::kPlayPorce), nullptr);
    // A refused claim must not leave ranking data behind for a later view to read.
    EXPECT_EQ(Singleton<RankFightModel>::instance()->getInfo(), nullptr);

    game.accept(GetAwardPrompt::kYWCOpenType, R"({"Rank": 3})");
    // This second press also shows that a refusal ends the claim, as a press during a pending one
    // sends nothing.
    prompt->callbackBtn();
    ASSERT_TRUE(pumpUntil([&] { return manager()->getPanelById(ViewIds::kPlayPorce) != nullptr; }));
    auto* tab = dynamic_cast<xTab*>(manager()->getPanelById(ViewIds::kPlayPorce));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getCurrentIndex(), 1);
    // The switch to the second tab runs the second callback (the store's coins); the ranking page is
    // refreshed after it.
    auto* ranking = dynamic_cast<RankRewardView*>(tab->getViewByIndex(1));
    auto* store = dynamic_cast<HonorStoreController*>(tab->getViewByIndex(2));
    ASSERT_NE(ranking, nullptr);
    ASSERT_NE(store, nullptr);
    EXPECT_NE(ranking->getTable(), nullptr) << "refreshed: its boxes listed";
    EXPECT_EQ(store->getCoinRefreshes(), 1);
    EXPECT_EQ(store->getKind(), kHonorStoreDrillGround);
    Dictionary* info = Singleton<RankFightModel>::instance()->getInfo();
    ASSERT_NE(info, nullptr);
    // The model keeps the reply with its body one level down, so the rank is read as info, then
    // "body", then "Rank": 3.
    auto* body = dynamic_cast<Dictionary*>(info->objectForKey("body"));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->valueForKey("Rank")->intValue(), 3);
}

TEST_F(GetAwardPromptTest, ASecondDrillGroundPressWhileUnderWaySendsNothingUntilTheTimeOut) {
    global()->setYWCAward(1);
    ASSERT_TRUE(prompt->chackCanGet());
    // A silent peer counts the request but sends no answer, which keeps the claim pending for as
    // long as the test needs.
    game.setSilent(GetAwardPrompt::kYWCOpenType);
    prompt->callbackBtn();
    prompt->callbackBtn();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(GetAwardPrompt::kYWCOpenType) == 1; }));
    // The first request has arrived; settling gives a second one, had it been sent, time to show
    // up in the count.
    settle();
    EXPECT_EQ(game.countOf(GetAwardPrompt::kYWCOpenType), 1u);
    EXPECT_TRUE(prompt->isClaimPending());
    // One second past the time-out the claim is given up, and the third press sends request number
    // two.
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(prompt->isClaimPending());
    prompt->callbackBtn();
    EXPECT_TRUE(pumpUntil([&] { return game.countOf(GetAwardPrompt::kYWCOpenType) == 2; }));
}
