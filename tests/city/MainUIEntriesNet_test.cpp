// The main interface's entries against the loopback peers: the activities hub (23001), the boss
// fights (battle login, 96001), the drill ground (24001), the task panel's requests and the city
// pushes that open and close the boss and legion-war entries.
#include "activities/ActivitiesEntrance_New.h"
#include "activities/ActivitiesViewIds.h"
#include "arena/ArenaViewIds.h"
#include "city/CityContext.h"
#include "city/GainGroundCell.h"
#include "city/GetAwardPrompt.h"
#include "city/MainUI.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/scenes/CloudScene.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TransitionScene.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "guide/GuideViewIds.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "guide/TaskView.h"
#include "legion/LegionController.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "ui/LoadingView.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

constexpr int kBattleLogin = 10008;

// Puts a main interface into the running scene and registers it with CityContext. The accept-push
// flag starts as true because the boss tests read it as their sign: still true means no battle
// began, false means one did.
class MainUIEntriesNetTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ui = MainUI::create();
        Director::sharedDirector()->getRunningScene()->addChild(ui.get());
        Singleton<CityContext>::instance()->setMainUI(ui.get());
        global()->setAcceptPush(true);
    }
    void TearDown() override {
        // The fixture gives up its own reference before the base teardown, so it does not keep the
        // interface alive through it.
        ui = nullptr;
        PanelNetTest::TearDown();
    }
    PopUpViewManager* manager() { return panels(); }
    bool loading() { return Singleton<LoadingView>::instance()->isLoading(); }
    // The key is the server and user id followed by the name, so a flag belongs to one account.
    // accountFlag has to build it the same way to read the value back.
    void setAccountFlag(const char* name, int value) {
        const std::string key = texts()->getServerIdAndUserId() + name;
        UserDefault::sharedUserDefault()->setIntegerForKey(key.c_str(), value);
    }
    int accountFlag(const char* name) {
        const std::string key = texts()->getServerIdAndUserId() + name;
        return UserDefault::sharedUserDefault()->getIntegerForKey(key.c_str());
    }
    // The cloud scene the battle is entered through, once the cross-fade has begun.
    CloudScene* cloud() {
        // During the cross-fade the running scene is the transition, and the cloud scene is the
        // one it brings in; afterwards the cloud scene runs itself. Any other scene gives null,
        // which the tests take as no battle.
        Scene* running = Director::sharedDirector()->getRunningScene();
        if (auto* c = dynamic_cast<CloudScene*>(running)) return c;
        if (auto* t = dynamic_cast<TransitionScene*>(running))
            return dynamic_cast<CloudScene*>(t->getInScene());
        return nullptr;
    }
    RefPtr<MainUI> ui;
};

} // namespace

// --- the activities hub ------------------------------------------------------------------------------

TEST_F(MainUIEntriesNetTest, TheHubOpensAsOnePageWithoutGiftsWhateverTabWasAsked) {
    game.accept(MainUI::kTreasureRequest, R"({"List":[]})");
    global()->setChestMark(1);
    // No gifts waiting is what makes the hub a single page; the tab 1 asked for below then has no
    // effect.
    global()->setUnGetGiftNum(0);
    ui->callFuncBackBox(Integer::create(1));
    // The spinner is up as soon as the call returns, before the peer's answer has been pumped in.
    EXPECT_TRUE(loading());
    ASSERT_TRUE(pumpUntil([&] { return manager()->getPanelById(ViewIds::kActivities) != nullptr; }));
    auto* hub = dynamic_cast<ActivitiesEntrance_New*>(manager()->getPanelById(ViewIds::kActivities));
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->isShowLoading()) << "the hub alone";
    EXPECT_EQ(manager()->getTitleById(ViewIds::kActivities), "活动");
    // The chest mark was set to 1 above and is cleared by the accepted reply; the refused request
    // further down leaves it set.
    EXPECT_FALSE(global()->getChestMark());
    EXPECT_FALSE(loading());
}

TEST_F(MainUIEntriesNetTest, WithGiftsWaitingTheHubOpensOnTheAskedTabOrTheGuidesTab) {
    struct Case {
        int asked;
        int markflag;
        int shown;
    };
    // Without a guide mark the asked tab is shown, so 1 gives 1. Mark 104 overrides the asked 0
    // and leads to tab 1. The asked 7 is past the last tab and falls back to 0.
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 104, 1}, {7, 0, 0}};
    game.accept(MainUI::kTreasureRequest, "{}");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.asked << " " << c.markflag);
        global()->setUnGetGiftNum(2);
        tasks()->setNumbyTag("markflag", c.markflag);
        ui->callFuncBackBox(Integer::create(c.asked));
        ASSERT_TRUE(pumpUntil([&] { return manager()->getPanelById(ViewIds::kActivities) != nullptr; }));
        auto* tabs = dynamic_cast<xTab*>(manager()->getPanelById(ViewIds::kActivities));
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->getCurrentIndex(), c.shown);
        EXPECT_NE(dynamic_cast<ActivitiesEntrance_New*>(tabs->getViewByIndex(1)), nullptr);
        // With tabs the panel has an empty title, unlike the single page, which is titled.
        EXPECT_EQ(manager()->getTitleById(ViewIds::kActivities), "");
        // Closed at the end of the round; otherwise the next round's wait would end at once on
        // this panel and read its tab.
        manager()->close(ViewIds::kActivities);
    }
}

TEST_F(MainUIEntriesNetTest, ARefusedHubRequestKeepsTheChestMarkAndOpensNothing) {
    game.refuse(MainUI::kTreasureRequest, R"({"e":"busy"})");
    global()->setChestMark(1);
    ui->callFuncBackBox(Integer::create(0));
    // A refusal opens nothing to wait for, so the end of the spinner marks that the reply was
    // handled. Settling then gives a panel opened late the chance to appear and fail the test.
    ASSERT_TRUE(pumpUntil([&] { return !loading(); }));
    settle();
    EXPECT_EQ(manager()->getPanelById(ViewIds::kActivities), nullptr);
    EXPECT_TRUE(global()->getChestMark());
    // One request in all: a refusal is not retried.
    EXPECT_EQ(game.countOf(MainUI::kTreasureRequest), 1u);
}

// --- the boss fights ---------------------------------------------------------------------------------

namespace {
// One row drives a whole entry: which button is pressed, how the peer answers the login and the
// room request, and what should follow. A member pointer lets the same test body press either
// button.
struct BossCase {
    const char* name;
    void (MainUI::*touch)(Object*);
    bool loginAccepted, roomAccepted;
    // Whether the room request must carry the WorldBoss parameter, which tells the two bosses
    // apart since both use the same request type.
    bool worldBossParam;
    int sceneType;        // -1: no battle
    // Last and with a default, so the rows that do have a boss can leave it out.
    bool withBoss = true; // the enter reply names its boss
};
const BossCase kBossCases[] = {
    {"WorldBoss", &MainUI::toTouchWorldBossBtn, true, true, true, kBattleServiceSceneWorldBoss},
    {"LegionBoss", &MainUI::toTouchLegionBossBtn, true, true, false, kBattleServiceSceneLegionBoss},
    {"RefusedRoom", &MainUI::toTouchWorldBossBtn, true, false, true, -1},
    {"RefusedLogin", &MainUI::toTouchLegionBossBtn, false, true, false, -1},
    // An accepted room without its boss is refused: the player stays in the city.
    {"RoomWithoutBoss", &MainUI::toTouchWorldBossBtn, true, true, true, -1, false},
};
// The base fixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class BossEntryTest : public MainUIEntriesNetTest, public ::testing::WithParamInterface<BossCase> {};
} // namespace

TEST_P(BossEntryTest, TheBossButtonsEnterTheirBattleOnlyOnAcceptedReplies) {
    const BossCase& c = GetParam();
    // A completed guide and level 60 pass the gates in front of the boss buttons; without either
    // one no login would be sent.
    setAccountFlag("isCompleted", 1);
    player()->setLevel(60);
    // The two refusals use different flags: 2 for the login and 0 for the room. An accepted reply
    // has 1 in both.
    const int loginFlag = c.loginAccepted ? 1 : 2;
    battle.setScript(kBattleLogin, [loginFlag](const WirePeer::Message& m) {
        return std::vector<std::string>{WirePeer::replyJson(m, loginFlag)};
    });
    const int roomFlag = c.roomAccepted ? 1 : 0;
    // The reply without a boss is still accepted by its flag; it just lacks BossInfo, so
    // acceptance alone must not start the battle.
    const std::string body =
        c.withBoss ? R"({"BossInfo":{"BossNowHp":100,"BossMaxHp":100}})" : R"({"RestTime":600})";
    // The flag and body are captured by value because the script runs later, when the request
    // reaches the peer.
    battle.setScript(MainUI::kBossRoomRequest, [roomFlag, body](const WirePeer::Message& m) {
        return std::vector<std::string>{WirePeer::replyJson(m, roomFlag, body)};
    });
    ((*ui).*(c.touch))(nullptr);
    EXPECT_TRUE(loading());
    ASSERT_TRUE(pumpUntil([&] { return !loading(); }));
    settle();
    // The room is asked for after an accepted login; a refused login ends the entry with no room
    // request at all.
    EXPECT_EQ(battle.countOf(MainUI::kBossRoomRequest), c.loginAccepted ? 1u : 0u);
    if (c.loginAccepted) {
        const WirePeer::Message room = battle.messagesOfType(MainUI::kBossRoomRequest).at(0);
        // The world boss sends WorldBoss as 0. For the legion boss the lookup must give -1, so the
        // 0 cannot be confused with a parameter that was not sent.
        EXPECT_EQ(room.paraNumber("WorldBoss"), c.worldBossParam ? 0 : -1);
    }
    if (c.sceneType < 0) {
        EXPECT_TRUE(global()->getAcceptPush()) << "no battle began";
        EXPECT_EQ(cloud(), nullptr);
    } else {
        EXPECT_FALSE(global()->getAcceptPush());
        // One short frame lets the requested scene change take hold before cloud() looks at the
        // running scene.
        stepFrames(1, 0.1f);
        ASSERT_NE(cloud(), nullptr);
        EXPECT_EQ(cloud()->getNextSceneType(), c.sceneType);
    }
}

// The row names become part of the test names. gtest accepts letters, digits and underscores
// there, so a new row must not have spaces in its name.
INSTANTIATE_TEST_SUITE_P(Cases, BossEntryTest, ::testing::ValuesIn(kBossCases),
                         [](const ::testing::TestParamInfo<BossCase>& info) { return info.param.name; });

TEST_F(MainUIEntriesNetTest, BelowTheOpeningLevelTheWorldBossOnlyTellsTheLevel) {
    setAccountFlag("isCompleted", 1);
    player()->setLevel(10);
    // Checked first so that sample assets without the row of type 5 fail here and not as a
    // puzzling toast count below.
    ASSERT_NE(global()->getWarCostInfoByType(5), nullptr);
    ui->toTouchWorldBossBtn(nullptr);
    EXPECT_FALSE(loading());
    ASSERT_EQ(runningToasts().size(), 1u);
    settle();
    EXPECT_EQ(battle.countOf(kBattleLogin), 0u);

    // Now the level is high enough and the guide is the obstacle. The toast count staying at 1
    // shows that this gate gives no message of its own.
    setAccountFlag("isCompleted", 0);
    player()->setLevel(60);
    ui->toTouchWorldBossBtn(nullptr);
    EXPECT_FALSE(loading()) << "nothing before the guide is completed";
    EXPECT_EQ(runningToasts().size(), 1u);
}

// --- the drill ground --------------------------------------------------------------------------------

TEST_F(MainUIEntriesNetTest, TheDrillGroundIconOpensTheDrillGroundOnlyOnAnAcceptedReply) {
    GainGroundCell* icon = GainGroundCell::create(Size(60, 50));
    icon->setData(GainGroundCell::kDrillGroundType, true, GainGroundCell::kGlowRing);
    ui->addChild(icon);
    GetAwardPrompt::shareGetAwardPrompt();

    game.refuse(GainGroundCell::kDrillGroundRequest, R"({"e":"closed"})");
    icon->onClick(nullptr);
    EXPECT_TRUE(loading());
    ASSERT_TRUE(pumpUntil([&] { return !loading(); }));
    // Used both as a plain check after the refusal and as the condition to wait for after the
    // acceptance.
    auto drillGroundShown = [] { return panels()->getPanelById(ViewIds::kPlayPorce) != nullptr; };
    EXPECT_FALSE(drillGroundShown());

    game.accept(GainGroundCell::kDrillGroundRequest, R"({"Rank":3})");
    icon->onClick(nullptr);
    ASSERT_TRUE(pumpUntil(drillGroundShown));
    EXPECT_FALSE(loading());
    // One request for each click: the refused one neither repeats itself nor blocks the next.
    EXPECT_EQ(game.countOf(GainGroundCell::kDrillGroundRequest), 2u);
}

// --- the task panel ----------------------------------------------------------------------------------

TEST_F(MainUIEntriesNetTest, EachOpeningOfTheTaskPanelAsksForTheList) {
    ui->clicktaskHD(nullptr);
    ASSERT_NE(dynamic_cast<TaskView*>(manager()->getPanelById(ViewIds::kTask)), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TaskView::kTaskListRequest) == 1; }));
    // A click while the panel is open must not ask again; settling gives an unwanted second
    // request time to be counted.
    ui->clicktaskHD(nullptr);
    settle();
    EXPECT_EQ(game.countOf(TaskView::kTaskListRequest), 1u) << "the panel is open already";

    // Closing is what makes the next click an opening again, and so the source of the second
    // request.
    manager()->close(ViewIds::kTask);
    ui->clicktaskHD(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TaskView::kTaskListRequest) == 2; }));
}

TEST_F(MainUIEntriesNetTest, AFinishedGuideStepIsReportedAndMarksTheHandHintsDone) {
    // The leading colons are needed: inside its own initializer the new variable already hides the
    // function of the same name.
    NewIndexController* guide = ::guide();
    // The non-empty result goes with exactly one request, whose GuideProcessId is the step passed
    // in, 8.
    EXPECT_FALSE(guide->informServerbyIndex(8).empty());
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(NewIndexController::kGuideStepRequest) == 1; }));
    EXPECT_EQ(game.messagesOfType(NewIndexController::kGuideStepRequest).at(0).paraNumber("GuideProcessId"),
              8);
    // Whatever the step, the hand hints are all marked done, and the guide as completed.
    for (int step : {8, 3, 2}) {
        SCOPED_TRACE(step);
        // All seven flags are cleared before each step, so the ones found below were written by
        // this round's call and not left by an earlier step.
        for (int i = 1; i <= 6; ++i)
            setAccountFlag(("hand" + std::to_string(i)).c_str(), 0);
        setAccountFlag("isCompleted", 0);
        guide->updateUserDefault(step);
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(accountFlag(("hand" + std::to_string(i)).c_str()), 1) << i;
        EXPECT_EQ(accountFlag("isCompleted"), 1);
    }
}

// --- the pushes --------------------------------------------------------------------------------------

TEST_F(MainUIEntriesNetTest, TheCityPushesOpenAndCloseTheEntries) {
    // After these three pushes both boss buttons exist and count as open, while the legion-war
    // button has been made but is still hidden.
    ASSERT_TRUE(game.push(207));
    ASSERT_TRUE(game.push(205));
    ASSERT_TRUE(game.push(221));
    ASSERT_TRUE(pumpUntil([&] { return ui->getLegionWarBtn() != nullptr; }));
    ASSERT_NE(ui->getWorldBossBtn(), nullptr);
    ASSERT_NE(ui->getLegionBossBtn(), nullptr);
    EXPECT_FALSE(ui->getLegionWarBtn()->isVisible());
    EXPECT_TRUE(global()->getWorldBossIsOpen());
    EXPECT_TRUE(Singleton<LegionController>::instance()->getClubBossOpen());

    // The closing is not symmetrical: the boss buttons are gone, so their getters give null,
    // whereas the legion-war button stays the same kind of object and now becomes visible.
    ASSERT_TRUE(game.push(208));
    ASSERT_TRUE(game.push(206));
    ASSERT_TRUE(game.push(220));
    ASSERT_TRUE(pumpUntil([&] { return ui->getLegionWarBtn()->isVisible(); }));
    EXPECT_EQ(ui->getWorldBossBtn(), nullptr);
    EXPECT_EQ(ui->getLegionBossBtn(), nullptr);
    EXPECT_FALSE(global()->getWorldBossIsOpen());

    // This push carries its data with it: GiftNum 4 reaches the interface's own count, and the
    // chest mark goes up.
    ASSERT_TRUE(game.push(109, R"({"GiftNum":4,"GiftInfo":[]})"));
    ASSERT_TRUE(pumpUntil([&] { return ui->getGiftNum() == 4; }));
    EXPECT_TRUE(global()->getChestMark());
}

TEST_F(MainUIEntriesNetTest, ABossButtonWithTheBattleServerOutOfReachLeavesNoSpinner) {
    setAccountFlag("isCompleted", 1);
    player()->setLevel(60);
    // With the peer stopped the entry fails at the connection, before there is a login to answer.
    battle.stop();
    for (void (MainUI::*touch)(engine::Object*) :
         {&MainUI::toTouchWorldBossBtn, &MainUI::toTouchLegionBossBtn}) {
        ((*ui).*touch)(nullptr);
        // Checked right after the press, without pumping: no reply will come that could take a
        // spinner away, so none may be left up.
        EXPECT_FALSE(loading());
        settle();
        EXPECT_TRUE(global()->getAcceptPush());
        EXPECT_EQ(cloud(), nullptr);
    }
    // The flag is kept in UserDefault and not in the fixture, so it is put back for whatever runs
    // next.
    setAccountFlag("isCompleted", 0);
}
