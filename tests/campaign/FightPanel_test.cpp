// The battle-modes hub over the loopback game peer: its entries and columns from the mode table, the
// cool-down tick, the campaign entry, the siege's speed-up accepted and refused, the rank fight and the
// purchase paths nothing in the hub reaches.
#include "campaign/FightPanel.h"

#include "GameHooks.h"
#include "city/MainCityPort.h"

#include "arena/DefeatedGeneral.h"
#include "arena/MyVassal.h"
#include "arena/PlayPorceView.h"
#include "boss/BossViewIds.h"
#include "boss/WorldBossInfo.h"
#include "buildings/BuildingsViewIds.h"
#include "campaign/CampaignTest.h"
#include "campaign/CampaignViewIds.h"
#include "campaign/FightPanelCell.h"
#include "campaign/FightPanelModel.h"
#include "campaign/WorldMapView.h"
#include "city/CityViewIds.h"
#include "core/base/TimerManager.h"
#include "core/model/RankFightModel.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "shop/HonorStoreController.h"
#include "support/Touches.h"
#include "tower/HeroTowerPanel.h"
#include "tower/MushoudenController.h"
#include "tower/SiegeAttack.h"
#include "tower/TowerViewIds.h"
#include "ui/MessagePrompt.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"
#include "widgets/XmyButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

namespace {

class FightPanelTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        player()->setLevel(30);
        player()->setGuideProcessId(1000);
        Singleton<TimerManager>::instance()->setServerTime(1700000000);
        Singleton<TimerManager>::instance()->openTimer();
    }
    // The hub framed as view 349, as the battle window holds it.
    FightPanel* open() {
        auto* hub = new FightPanel();
        hub->autorelease();
        panels()->PopUpView(hub, ViewIds::kBattleEntry, {});
        hub->toUpdataEntryState(nullptr);
        return hub;
    }
    static std::vector<int> modes(FightPanel* hub) {
        std::vector<int> out;
        for (const auto& e : hub->getEntries())
            out.push_back(e->getFightType());
        return out;
    }
};

TEST_F(FightPanelTest, ColumnsAreTwoRowsOfAtLeastFour) {
    const struct { int entries, columns; } cases[] = {{0, 4}, {3, 4}, {8, 4}, {9, 5}, {12, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(FightPanel::columnsFor(c.entries), c.columns) << c.entries;
}

TEST_F(FightPanelTest, TheHubListsTheOpenModesByPositionAndCountsTheSiegeDown) {
    global()->setCastleCdValue(3);
    global()->setCastleTimesValue(4);
    FightPanel* hub = open();
    // Modes of the sample table switched on and open at level 30 (hero tower 25, world boss 30), in
    // position order.
    EXPECT_EQ(modes(hub), (std::vector<int>{1, 3, 2, 4, 6, 5, 8}));
    EXPECT_EQ(hub->getColumnCount(), 4);
    EXPECT_STREQ(hub->getActionLabel()->getString(), "37/120");
    FightPanelModel* siege = hub->getFightPanelModel(2);
    ASSERT_NE(siege, nullptr);
    EXPECT_EQ(siege->getCdValue(), 3);
    EXPECT_EQ(siege->getRemainTimes(), 4);
    EXPECT_EQ(hub->getFightPanelModel(1)->getRemainTimes(), -1);
    EXPECT_TRUE(hub->isTicking());
    // One second at a time: it drops by one a tick down to 0 and stays there.
    std::vector<int> seen{siege->getCdValue()};
    for (int i = 0; i < 6; ++i) {
        stepSeconds(1);
        seen.push_back(siege->getCdValue());
    }
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_LE(seen[i - 1] - seen[i], 1) << i;
        EXPECT_GE(seen[i - 1] - seen[i], 0) << i;
    }
    EXPECT_EQ(seen.back(), 0);
    EXPECT_NE(std::find(seen.begin(), seen.end(), 1), seen.end());
    panels()->close(ViewIds::kBattleEntry);
}

TEST_F(FightPanelTest, TheCampaignEntryClosesTheHubForTheWorldMap) {
    FightPanel* hub = open();
    engine::RefPtr<FightPanel> hold(hub);
    hub->toClickEntry(0, 0); // the campaign, first by position
    PopUpViewManager* panels = ::panels();
    EXPECT_EQ(panels->getPanelById(ViewIds::kBattleEntry), nullptr);
    BaseView* map = panels->getPanelById(ViewIds::kWorldMap);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getReturnViewId(), ViewIds::kBattleEntry);
    // An index past the entries does nothing.
    hub->toClickEntry(3, 1);
}

TEST_F(FightPanelTest, TheSiegeCoolDownEndsOnlyOnAnAcceptedSpeedUp) {
    player()->setGold(500);
    player()->setActionPoint(50);
    global()->setCastleCdValue(600);
    FightPanel* hub = open();
    engine::RefPtr<FightPanel> hold(hub);
    const long endBefore = global()->getCastleCdValue();
    game.refuse(FightPanel::kSpeedUpType, R"({"-91030001":"No"})");
    hub->speedUpSiege();
    ASSERT_TRUE(pumpUntil([&] { return !hub->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(FightPanel::kSpeedUpType)[0].paraNumber("CdType"), 2);
    EXPECT_EQ(global()->getCastleCdValue(), endBefore);
    EXPECT_EQ(player()->getGold(), 500);
    EXPECT_GT(hub->getFightPanelModel(2)->getCdValue(), 0);
    game.clearScript(FightPanel::kSpeedUpType);
    hub->speedUpSiege();
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(FightPanel::kSpeedUpType) == 2 && !hub->isRequestPending(); }));
    EXPECT_EQ(global()->getCastleCdValue(), 1700000000);
    EXPECT_LT(player()->getGold(), 500);
    EXPECT_EQ(hub->getFightPanelModel(2)->getCdValue(), 0);
}

// The siege's speed-up answered after its time-out, the battle window on another tab by then: the page
// still takes the gold and ends the cool-down, opens no siege list from behind that tab, and shown again
// offers no speed-up for the count-down the server ended.
TEST_F(FightPanelTest, ASpeedUpAnsweredAfterATabSwitchEndsTheCountDownAndOpensNothing) {
    player()->setGold(500);
    player()->setActionPoint(50);
    global()->setCastleCdValue(600);
    ASSERT_TRUE(panels()->open(ViewIds::kBattleEntry));
    auto* tab = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kBattleEntry));
    ASSERT_NE(tab, nullptr);
    auto* hub = dynamic_cast<FightPanel*>(tab->getViewByIndex(0));
    ASSERT_NE(hub, nullptr);
    engine::RefPtr<FightPanel> hold(hub);
    ASSERT_GT(hub->getFightPanelModel(2)->getCdValue(), 0);
    // The siege (column 2 of the first row) asks to pay; the confirmation sends the speed-up.
    hub->toClickEntry(2, 0);
    auto* prompt = dynamic_cast<MessagePrompt*>(panels()->getPanelById(ViewIds::kPayGold));
    ASSERT_NE(prompt, nullptr);
    game.holdReplies(true);
    engine::Node* ok = prompt->getOkButton();
    testsupport::tap(1, ok->convertToWorldSpace(
                            engine::Point(ok->getContentSize().width / 2, ok->getContentSize().height / 2)));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(FightPanel::kSpeedUpType) == 1; }));
    stepSeconds(BaseView::requestTimeout() + 1);
    ASSERT_FALSE(hub->isRequestPending());
    tab->clickLabelHadler(tab->getTabBtnByIndex(1));
    ASSERT_EQ(tab->getCurrentIndex(), 1);
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    settle();
    // The table's 10 gold, undiscounted at VIP 0, and the cool-down's end now.
    EXPECT_EQ(player()->getGold(), 490);
    EXPECT_EQ(global()->getCastleCdValue(), Singleton<TimerManager>::instance()->getServerTime());
    EXPECT_EQ(panels()->getPanelById(ViewIds::kSiegeAttack), nullptr);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kBattleEntry), tab);
    EXPECT_EQ(tab->getCurrentIndex(), 1);
    // Shown again: no count-down, so the siege goes on with no offer to pay.
    tab->clickLabelHadler(tab->getTabBtnByIndex(0));
    ASSERT_EQ(tab->getViewByIndex(0), hub);
    EXPECT_EQ(hub->getFightPanelModel(2)->getCdValue(), 0);
    hub->toClickEntry(2, 0);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kPayGold), nullptr);
    EXPECT_NE(panels()->getPanelById(ViewIds::kSiegeAttack), nullptr);
    settle();
    panels()->removeAllView();
    settle();
}

TEST_F(FightPanelTest, ARefusedRankFightKeepsTheHubAndThePurchasePathsAreSent) {
    FightPanel* hub = open();
    engine::RefPtr<FightPanel> hold(hub);
    game.refuse(FightPanel::kRankInfoType, R"({"-24001001":"Closed"})");
    hub->toClickEntry(1, 0); // the rank fight, second by position
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(FightPanel::kRankInfoType) == 1 && !hub->isRequestPending(); }));
    EXPECT_EQ(panels()->getPanelById(ViewIds::kBattleEntry), hub);
    hub->toBuySiegeTimes();
    ASSERT_TRUE(pumpUntil([&] { return !hub->isRequestPending(); }));
    hub->speedUpRob();
    ASSERT_TRUE(pumpUntil([&] { return !hub->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(FightPanel::kBuySiegeTimesType)[0].paraNumber("CdType"), 2);
    EXPECT_EQ(game.countOf(FightPanel::kSpeedUpRobType), 1u);
}

TEST_F(FightPanelTest, AnAcceptedRankFightFillsItsModelAndOpensTheArenaWindow) {
    game.setScript(FightPanel::kRankInfoType, [](const WirePeer::Message& m) {
        return std::vector<std::string>{WirePeer::replyJson(m, 1, R"({"Rank":12,"Times":5})")};
    });
    FightPanel* hub = open();
    engine::RefPtr<FightPanel> hold(hub);
    hub->toClickEntry(1, 0); // the rank fight, second by position
    PopUpViewManager* panels = ::panels();
    ASSERT_TRUE(pumpUntil([&] { return panels->getPanelById(401) != nullptr; }));
    engine::Dictionary* info = Singleton<RankFightModel>::instance()->getInfo();
    ASSERT_NE(info, nullptr);
    auto* body = dynamic_cast<engine::Dictionary*>(info->objectForKey("body"));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->valueForKey("Rank")->intValue(), 12);
    EXPECT_EQ(panels->getPanelById(ViewIds::kBattleEntry), nullptr);
    auto* window = dynamic_cast<xTab*>(panels->getPanelById(401));
    ASSERT_NE(window, nullptr);
    // The drill ground's one framing: its three pages full screen, here on the arena page with the store
    // inside the frame.
    EXPECT_EQ(panels->getStyleById(401), 7);
    EXPECT_EQ(panels->getTitleById(401), "");
    auto* store = dynamic_cast<HonorStoreController*>(window->getViewByIndex(2));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getKind(), kHonorStoreDrillGround);
    EXPECT_FALSE(store->getFlag());
    EXPECT_EQ(window->getCurrentIndex(), 0);
    auto* arena = dynamic_cast<PlayPorceView*>(window->getViewByIndex(0));
    ASSERT_NE(arena, nullptr);
    EXPECT_NE(arena->getTable(), nullptr) << "refreshed: its opponents listed";
    // Its return (PlayPorceView::returnfightPanel): the window closes and the main interface's battle
    // button opens the battle window again.
    struct BattleButton final : MainCityPort {
        BattleButton() { installCityPort(this); }
        ~BattleButton() { installGameHooks(); }
        void clickAttackHD() override { panelsAtClick = ::panels()->getViewIds(); }
        std::vector<long> panelsAtClick{-1};
    } button;
    EXPECT_TRUE(panels->hasOpenCallBack(401));
    panels->runCallBack(401);
    EXPECT_EQ(panels->getPanelById(401), nullptr);
    EXPECT_TRUE(button.panelsAtClick.empty()) << "clicked once the window had gone";
}

// The entries whose view had no panel: each opens its panel by id, framed and asking what it shows first.
TEST_F(FightPanelTest, TheSiegeWorldBossAndHeroTowerEntriesOpenTheirPanels) {
    player()->setActionPoint(50);
    global()->setCastleCdValue(0);
    global()->setWorldBossIsOpen(0, false);
    PopUpViewManager* panels = ::panels();
    // Listed by position: 1, 3, 2, 4 in the first row; 6, 5, 8 in the second.
    const struct Case {
        int column, row, viewId;
        const char* title;
        int request; // 0: none as it opens
    } cases[] = {
        {2, 0, ViewIds::kSiegeAttack, "quickFun5", 0},
        {1, 1, ViewIds::kWorldBoss, "worldBossTitle", WorldBossInfo::kInfoRequest},
        {0, 1, ViewIds::kHeroTower, nullptr, HeroTowerPanel::kDataRequest}, // its tab window: no title
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewId);
        FightPanel* hub = open();
        engine::RefPtr<FightPanel> hold(hub);
        const size_t asked = c.request ? game.countOf(c.request) : 0;
        hub->toClickEntry(c.column, c.row);
        EXPECT_EQ(panels->getPanelById(ViewIds::kBattleEntry), nullptr);
        BaseView* panel = panels->getPanelById(c.viewId);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panels->getStyleById(c.viewId), 0);
        EXPECT_EQ(panels->getTitleById(c.viewId), c.title ? panelText(c.title) : "");
        if (c.request) {
            EXPECT_TRUE(pumpUntil([&] { return game.countOf(c.request) == asked + 1; }));
        }
        if (c.viewId == ViewIds::kSiegeAttack) {
            ASSERT_NE(dynamic_cast<SiegeAttack*>(panel), nullptr);
            EXPECT_EQ(static_cast<SiegeAttack*>(panel)->getRefreshes(), 1);
        } else if (c.viewId == ViewIds::kWorldBoss) {
            auto* tabs = dynamic_cast<xTab*>(panel);
            ASSERT_NE(tabs, nullptr);
            EXPECT_NE(dynamic_cast<WorldBossInfo*>(tabs->getViewByIndex(0)), nullptr);
        } else {
            auto* tabs = dynamic_cast<xTab*>(panel);
            ASSERT_NE(tabs, nullptr);
            auto* tower = dynamic_cast<HeroTowerPanel*>(tabs->getViewByIndex(0));
            ASSERT_NE(tower, nullptr);
            EXPECT_TRUE(tower->isFromCity());
        }
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        panels->close(c.viewId);
    }
}

TEST_F(FightPanelTest, TheTeamInstanceClosesTheHubForItsScreen) {
    MushoudenController* team = Singleton<MushoudenController>::instance();
    const int before = team->getEntries();
    FightPanel* hub = open();
    engine::RefPtr<FightPanel> hold(hub);
    hub->toClickEntry(3, 0); // the team instance, fourth by position
    EXPECT_EQ(team->getEntries(), before + 1);
    EXPECT_EQ(team->getLastFrom(), 0);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kBattleEntry), nullptr);
    // Below its opening level it only toasts.
    player()->setLevel(1);
    hub->toUpdataEntryState(nullptr);
    hub->toClickEntry(3, 0);
    EXPECT_EQ(team->getEntries(), before + 1);
}

// The cell whose icon a node is, by walking up.
const FightPanelCell* cellOf(engine::Node* icon) {
    for (engine::Node* n = icon; n; n = n->getParent())
        if (auto* cell = dynamic_cast<FightPanelCell*>(n)) return cell;
    return nullptr;
}

TEST_F(FightPanelTest, AModesIconIsFoundByItsPlaceAmongTheListedModes) {
    FightPanel* hub = open();
    engine::RefPtr<FightPanel> hold(hub);
    // Listed: 1, 3, 2, 4 in the first row; 6, 5, 8 in the second.
    const struct {
        int mode, place;
    } cases[] = {{1, 1}, {3, 2}, {2, 3}, {4, 4}, {6, 5}, {5, 6}, {8, 7}, {101, 0}, {7, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(hub->seachFameBattle(c.mode), c.place) << c.mode;
        engine::Node* icon = hub->getCellLogoByindex(c.mode);
        if (c.place == 0) {
            EXPECT_EQ(icon, nullptr) << c.mode;
            continue;
        }
        ASSERT_NE(icon, nullptr) << c.mode;
        const FightPanelCell* cell = cellOf(icon);
        ASSERT_NE(cell, nullptr) << c.mode;
        ASSERT_NE(cell->getEntry(), nullptr) << c.mode;
        EXPECT_EQ(cell->getEntry()->getFightType(), c.mode);
        EXPECT_EQ(cell->getIcon(), icon);
    }
    EXPECT_FALSE(hub->getGrid()->getIsScroll());
}

class FightPanelGuideTest : public FightPanelTest {
protected:
    void SetUp() override {
        FightPanelTest::SetUp();
        guide = addGuideLayer();
    }
    void TearDown() override {
        tasks()->updateTaskData(0, 0, 0, 0, 0, 0, 0);
        ::guide()->updateNewTask(0, 0);
        FightPanelTest::TearDown();
    }
    engine::Layer* guide = nullptr;
};

TEST_F(FightPanelGuideTest, TheGuidePointsAtTheGuidedModesIcon) {
    TaskIndexController* task = tasks();
    NewIndexController* newGuide = ::guide();
    const struct Case {
        int level, markflag, mode, step;
        int pointerKind, pointerTip; // 0: no pointer
        bool hand;                   // the task hand
        int pointedMode;
    } cases[] = {
        {5, 102, 2, 0, 6, 24, false, 2},   // a young player: masked and pointed
        {30, 102, 3, 0, 2, 80, false, 3},  // the rank fight: its own pointer
        {30, 102, 4, 0, 0, 0, true, 4},    // any other: the task hand
        {30, 102, 101, 0, 0, 0, false, 0}, // a mode not listed: nothing
        {30, 101, 4, 0, 0, 0, false, 0},   // another guide: nothing
        {30, 0, 0, 3, 6, 24, false, 1},    // guide step 3: the campaign
        {30, 0, 0, 9, 2, 74, false, 8},    // guide step 9: the pacification
    };
    for (const Case& c : cases) {
        player()->setLevel(c.level);
        task->updateTaskData(c.markflag != 0 ? 1 : 0, 0, c.mode, 0, c.markflag, 0, 0);
        newGuide->updateNewTask(c.step, 0);
        guide->removeAllChildrenWithCleanup(true);
        FightPanel* hub = open();
        engine::RefPtr<FightPanel> hold(hub);
        hub->newTaskindex();
        engine::Node* mask = guide->getChildByTag(NewIndexController::kGuideMaskTag);
        engine::Node* hand = guide->getChildByTag(TaskIndexController::kTaskHandTag);
        EXPECT_EQ(mask != nullptr, c.pointerKind != 0) << c.mode << " step " << c.step;
        EXPECT_EQ(hand != nullptr, c.hand) << c.mode;
        if (c.pointerKind != 0) {
            EXPECT_EQ(newGuide->getPointerKind(), c.pointerKind) << c.mode << " step " << c.step;
            EXPECT_EQ(newGuide->getPointerTipId(), c.pointerTip) << c.mode << " step " << c.step;
        }
        if (c.pointedMode != 0) {
            engine::Node* icon = hub->getCellLogoByindex(c.pointedMode);
            ASSERT_NE(icon, nullptr);
            const engine::Point at = icon->getParent()->convertToWorldSpace(icon->getPosition());
            engine::Node* pointer = hand ? hand : guide->getChildByTag(NewIndexController::kGuidePointerTag);
            ASSERT_NE(pointer, nullptr) << c.mode;
            const engine::Point shown = guide->convertToWorldSpace(pointer->getPosition());
            EXPECT_NEAR(shown.x, at.x, 0.5) << c.mode;
            EXPECT_NEAR(shown.y, at.y, 0.5) << c.mode;
        }
        panels()->close(ViewIds::kBattleEntry);
    }
}

} // namespace

// The vassals' row of the mode table, which the sample table leaves out: open at any level, listed last.
static void addVassalMode() {
    engine::Dictionary* row = engine::Dictionary::create();
    const std::pair<const char*, int> fields[] = {
        {"FightType", 101}, {"OpenLevel", 0}, {"PosId", 8}, {"GuideOpen", 0}, {"Status", 1}};
    for (const auto& [key, value] : fields)
        row->setObject(engine::Integer::create(value), key);
    global()->getPvxCfg()->setObject(row, "101");
}

// The hub's vassal window: both pages for building 1, on the tab a vassal task names (counted from 1),
// else the first; a make-vassal request from it carries building 1.
TEST_F(FightPanelGuideTest, TheVassalWindowOpensForBuildingOneOnTheTabTheTaskNames) {
    ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
    addVassalMode();
    const struct Case {
        int markflag, tag, tab;
        int shown;
    } cases[] = {
        {102, 101, 2, 1},                   // the task names the defeated players' tab
        {102, 101, 1, 0}, {102, 101, 0, 0}, // no tab named
        {102, 4, 2, 0},                     // a task of another mode
        {101, 101, 2, 0},                   // another guide
    };
    PopUpViewManager* panels = ::panels();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markflag * 1000 + c.tag * 10 + c.tab);
        tasks()->updateTaskData(1, 0, c.tag, c.tab, c.markflag, 0, 0);
        FightPanel* hub = open();
        engine::RefPtr<FightPanel> hold(hub);
        ASSERT_EQ(modes(hub).back(), 101);
        const int last = static_cast<int>(modes(hub).size()) - 1;
        hub->toClickEntry(last % hub->getColumnCount(), last / hub->getColumnCount());
        EXPECT_EQ(panels->getPanelById(ViewIds::kBattleEntry), nullptr);
        auto* window = dynamic_cast<xTab*>(panels->getPanelById(ViewIds::kMyVassal));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getCurrentIndex(), c.shown);
        auto* vassals = dynamic_cast<MyVassal*>(window->getViewByIndex(0));
        auto* defeated = dynamic_cast<DefeatedGeneral*>(window->getViewByIndex(1));
        ASSERT_NE(vassals, nullptr);
        ASSERT_NE(defeated, nullptr);
        EXPECT_EQ(vassals->getBuildingId(), 1);
        EXPECT_EQ(defeated->getBuildingId(), 1);
        panels->close(ViewIds::kMyVassal);
    }
    // Made a vassal from that window, a free defeated player (the second row) is asked for building 1.
    tasks()->updateTaskData(1, 0, 101, 2, 102, 0, 0);
    FightPanel* hub = open();
    engine::RefPtr<FightPanel> hold(hub);
    const int last = static_cast<int>(modes(hub).size()) - 1;
    hub->toClickEntry(last % hub->getColumnCount(), last / hub->getColumnCount());
    auto* window = dynamic_cast<xTab*>(panels->getPanelById(ViewIds::kMyVassal));
    ASSERT_NE(window, nullptr);
    auto* defeated = dynamic_cast<DefeatedGeneral*>(window->getViewByIndex(1));
    ASSERT_NE(defeated, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return defeated->getRows() && defeated->getRows()->count() == 3; }));
    ASSERT_TRUE(pumpUntil([&] { return !defeated->isRequestPending(); }));
    defeated->tosetMyvassal(engine::Integer::create(1));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(DefeatedGeneral::kMakeVassalType) == 1; }));
    EXPECT_EQ(game.messagesOfType(DefeatedGeneral::kMakeVassalType)[0].paraNumber("BuildingId"), 1);
    panels->removeAllView();
}
