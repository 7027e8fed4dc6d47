// The main interface's entries on the sample assets, logged in to the loopback game peer: the panels
// they open (view id and class), the guide gate, the lord's function dialog, chat, recharge, the buff
// list, the feature-tip icon and the chat-entrance animation.
#include "GameHooks.h"
#include "activities/ActivitiesViewIds.h"
#include "activities/RechargeMgr.h"
#include "activities/TargetSystemView.h"
#include "arena/ArenaViewIds.h"
#include "arena/BattleReportPanel.h"
#include "arena/RankingEntrance.h"
#include "buildings/BuildLayerController.h"
#include "buildings/UPLevelDialog.h"
#include "campaign/FightPanel.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "city/BuffView.h"
#include "city/BuffViewMgr.h"
#include "city/BuyActionPoint.h"
#include "city/CityContext.h"
#include "city/CityModalPanel.h"
#include "city/CityViewIds.h"
#include "city/MainUI.h"
#include "city/QuickFun.h"
#include "city/TopUI.h"
#include "core/ActivityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "friends/FriendListPanel.h"
#include "resources/LanguageManager.h"
#include "shop/ShopViewIds.h"
#include "shop/SuperMarket.h"
#include "shop/VipPanel.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/SystemTip.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZoomEffectButton.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

PopUpViewManager* manager() {
    return panels();
}

// The key has the account's server and user id in front, so this switches the guide gate for the
// account that is logged in.
void setGuideCompleted(bool done) {
    const std::string key = texts()->getServerIdAndUserId() + "isCompleted";
    UserDefault::sharedUserDefault()->setIntegerForKey(key.c_str(), done ? 1 : 0);
}

// Null covers each mismatch alike: no panel, a panel without tabs, or a page of another class.
// Callers can therefore use the result directly as a yes or no.
template <class T> T* page(BaseView* panel, int index) {
    auto* tab = dynamic_cast<xTab*>(panel);
    return tab ? dynamic_cast<T*>(tab->getViewByIndex(index)) : nullptr;
}

// Builds the surroundings the entries work on: a bottom menu layer, the building hub and the chat,
// all in place before the interface is created. The scene owns the bottom layer, which is held
// here by a plain pointer; the hub and the interface are also held by the fixture itself.
class MainUIEntriesTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        Scene* scene = Director::sharedDirector()->getRunningScene();
        bottom = Layer::create();
        scene->addChild(bottom);
        // Registered globally because the interface's handlers are not given this layer; the tests
        // fill it and then check what a press has cleared.
        global()->setBottomMenuLayer(bottom);
        hub = BuildLayerController::create();
        scene->addChild(hub.get());
        Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
        Singleton<ChatGlobal>::instance()->init();
        ui = MainUI::create();
        scene->addChild(ui.get());
        Singleton<CityContext>::instance()->setMainUI(ui.get());
    }
    Layer* bottom = nullptr;
    RefPtr<BuildLayerController> hub;
    RefPtr<MainUI> ui;
};

// One way into a panel. The press and the panel check are plain function pointers, so their
// lambdas cannot capture anything and get the interface or panel as an argument.
struct Entry {
    const char* name;
    void (*press)(MainUI& ui);
    // Given as a number in the table, so an entry that moves to another id fails even if the named
    // constant moves with it.
    unsigned int viewId;
    // Whether the panel under the id is the one this entry builds.
    bool (*isItsPanel)(BaseView* panel);
    // True for entries that must open nothing until the guide is completed.
    bool needsGuide;
};

// The battle and currency entries open tabbed panels, so their checks look at the class of both
// pages. Currency also needs the shop to be of kind 1, since the class alone would not tell which
// shop was opened.
const Entry kEntries[] = {
    {"battle entry", [](MainUI& ui) { ui.clickAttackHD(nullptr); }, 349,
     [](BaseView* p) { return page<FightPanel>(p, 0) && page<BattleReportPanel>(p, 1); }, false},
    {"quick menu", [](MainUI& ui) { ui.clickBuildHD(nullptr); }, 600,
     [](BaseView* p) { return dynamic_cast<QuickFun*>(p) != nullptr; }, false},
    {"target", [](MainUI& ui) { ui.openTargetSystem(); }, 355,
     [](BaseView* p) { return dynamic_cast<TargetSystemView*>(p) != nullptr; }, true},
    {"leaderboard", [](MainUI& ui) { ui.openGanmePanel(nullptr); }, 79,
     [](BaseView* p) { return dynamic_cast<RankingEntrance*>(p) != nullptr; }, false},
    {"vip", [](MainUI& ui) { ui.clickVipHD(nullptr); }, 234,
     [](BaseView* p) { return dynamic_cast<VipPanel*>(p) != nullptr; }, true},
    {"currency", [](MainUI& ui) { ui.otherMoney(nullptr); }, 161,
     [](BaseView* p) {
         SuperMarket* shop = page<SuperMarket>(p, 0);
         return shop && shop->getKind() == 1 && page<VipPanel>(p, 1);
     },
     false},
};

} // namespace

TEST_F(MainUIEntriesTest, EachEntryOpensItsPanelUnderItsViewIdAndOnlyPastTheGuideWhereItMust) {
    // Both guide states run over the same six rows, twelve presses in all. An entry that needs the
    // guide is thus seen refusing first and opening later.
    for (bool completed : {false, true}) {
        for (const Entry& e : kEntries) {
            SCOPED_TRACE(std::string(e.name) + (completed ? " after the guide" : " during the guide"));
            // Cleared before each press, so a panel left by the row before cannot be taken for
            // this row's result, nor hide that a gated entry opened nothing.
            manager()->removeAllView();
            setGuideCompleted(completed);
            e.press(*ui);
            BaseView* panel = manager()->getPanelById(e.viewId);
            if (e.needsGuide && !completed) {
                EXPECT_EQ(panel, nullptr);
                continue;
            }
            ASSERT_NE(panel, nullptr);
            EXPECT_TRUE(e.isItsPanel(panel));
            // The manager must also report this id as the one on show, not merely hold a panel
            // under it.
            EXPECT_EQ(manager()->getIsShowView(), static_cast<int>(e.viewId));
        }
    }
}

TEST_F(MainUIEntriesTest, TheLeaderboardsFromTheMainInterfaceHaveNoReturnCallWhereTheMenusHave) {
    // Pressed from the main interface, the panel has its title but no return call.
    ui->openGanmePanel(nullptr);
    ASSERT_NE(dynamic_cast<RankingEntrance*>(manager()->getPanelById(ViewIds::kRankingEntrance)), nullptr);
    EXPECT_EQ(manager()->getTitleById(ViewIds::kRankingEntrance), panelText("GameMenuName_3"));
    EXPECT_FALSE(manager()->hasOpenCallBack(ViewIds::kRankingEntrance));
    // Nothing under it on the way back: its return leads nowhere, the game menu stays shut.
    manager()->runCallBack(ViewIds::kRankingEntrance);
    // A step of zero seconds runs a frame without advancing time, so a panel opened by the return
    // call would be there for the next check.
    Director::sharedDirector()->step(0);
    EXPECT_EQ(manager()->getPanelById(ViewIds::kGameMainMenu), nullptr);
    manager()->close(ViewIds::kRankingEntrance);
    Director::sharedDirector()->step(0);
    EXPECT_EQ(manager()->getPanelById(ViewIds::kRankingEntrance), nullptr);
    // Opened by its id alone (the game menu's road), the return call is there.
    manager()->open(ViewIds::kRankingEntrance);
    EXPECT_TRUE(manager()->hasOpenCallBack(ViewIds::kRankingEntrance));
}

TEST_F(MainUIEntriesTest, TheBattleEntryShowsTheModesTabAndLetsTheGuidePointIntoIt) {
    // An empty node stands in for the guide's pointer under its tag; the press has to take it
    // away, as the last checks show.
    ui->addChild(Node::create(), 0, MainUI::kGuideCellTag);
    const std::string prefix = texts()->getServerIdAndUserId();
    // The flag is written under the account's key before the press, since the guide call counted
    // below is made while the panel opens.
    UserDefault::sharedUserDefault()->setIntegerForKey((prefix + "hand4").c_str(), 1);
    ui->clickAttackHD(nullptr);
    BaseView* panel = manager()->getPanelById(ViewIds::kBattleEntry);
    auto* tab = dynamic_cast<xTab*>(panel);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getCurrentIndex(), 0);
    FightPanel* fight = page<FightPanel>(panel, 0);
    ASSERT_NE(fight, nullptr);
    // Exactly one update and one guide call: opening the panel must not trigger them again when
    // its first tab is selected.
    EXPECT_EQ(fight->getEntryUpdates(), 1);
    EXPECT_EQ(fight->getGuideCalls(), 1);
    // The report page is already built although tab 0 is showing, so switching to it finds a
    // finished view.
    EXPECT_TRUE(page<BattleReportPanel>(panel, 1)->isViewBuilt());
    EXPECT_EQ(ui->getChildByTag(MainUI::kGuideCellTag), nullptr);
    EXPECT_EQ(manager()->getTitleById(ViewIds::kBattleEntry), "");
}

TEST_F(MainUIEntriesTest, TheVipPanelAsksForItsInformationOnceUntilTheReplyComes) {
    setGuideCompleted(true);
    game.accept(VipPanel::kVipInfoType, R"({"VipLevel":2})");
    ui->clickVipHD(nullptr);
    auto* vip = dynamic_cast<VipPanel*>(manager()->getPanelById(ViewIds::kVip));
    ASSERT_NE(vip, nullptr);
    // Opening the panel has itself sent the first ask.
    EXPECT_EQ(vip->getPendingKeys().size(), 1u);
    EXPECT_TRUE(vip->isTouchEnabled());
    // A second ask while the first is on its way sends nothing.
    vip->sendVipInfo();
    EXPECT_EQ(vip->getPendingKeys().size(), 1u);
    ASSERT_TRUE(pumpUntil([vip] { return vip->getInfoReplies() == 1; }));
    vip->sendVipInfo();
    // The reply does not take its key out of the list. The count therefore works as a tally of
    // asks sent: 1 after opening, still 1 after the blocked ask, 2 after this one.
    EXPECT_EQ(vip->getPendingKeys().size(), 2u);
}

TEST_F(MainUIEntriesTest, ARefusedVipReplyAllowsTheNextAsk) {
    setGuideCompleted(true);
    game.refuse(VipPanel::kVipInfoType, "no");
    ui->clickVipHD(nullptr);
    auto* vip = dynamic_cast<VipPanel*>(manager()->getPanelById(ViewIds::kVip));
    ASSERT_NE(vip, nullptr);
    // The wait is on the asking state because a refusal does not raise the reply count, which
    // stays 0.
    ASSERT_TRUE(pumpUntil([vip] { return !vip->isAsking(); }));
    EXPECT_EQ(vip->getInfoReplies(), 0);
    vip->sendVipInfo();
    EXPECT_TRUE(vip->isAsking());
}

TEST_F(MainUIEntriesTest, AnUnansweredVipAskAllowsTheNextAfterItsTimeOut) {
    setGuideCompleted(true);
    game.setSilent(VipPanel::kVipInfoType);
    ui->clickVipHD(nullptr);
    auto* vip = dynamic_cast<VipPanel*>(manager()->getPanelById(ViewIds::kVip));
    ASSERT_NE(vip, nullptr);
    ASSERT_TRUE(vip->isAsking());
    // Two seconds before the time-out the ask still blocks. Three more seconds end one second past
    // it, and the block is lifted.
    stepSeconds(VipPanel::kAskTimeout - 2);
    EXPECT_TRUE(vip->isAsking());
    stepSeconds(3);
    EXPECT_FALSE(vip->isAsking());
    vip->sendVipInfo();
    // The unanswered ask keeps its key, so the new one makes two; the peer confirms that both
    // really went out.
    EXPECT_EQ(vip->getPendingKeys().size(), 2u);
    ASSERT_TRUE(pumpUntil([this] { return game.countOf(VipPanel::kVipInfoType) == 2; }));
}

TEST_F(MainUIEntriesTest, TheLordsDialogReplacesWhatTheBottomMenuHolds) {
    // The lord's menu goes by its tag; the building menu is the hub's own, which it takes away itself.
    bottom->addChild(Node::create(), 0, BuildLayerController::kRoleMenuTag);
    ui->clickHeadHD(nullptr);
    ASSERT_EQ(bottom->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<UPLevelDialog*>(bottom->getChildByTag(UPLevelDialog::kTag)), nullptr);
    EXPECT_EQ(hub->getButtomBtnType(), 2);
    // Again with the dialog and another menu item up: one dialog only.
    bottom->addChild(Node::create(), 0, 5);
    WeakPtr<Node> old(bottom->getChildByTag(UPLevelDialog::kTag));
    ui->clickHeadHD(nullptr);
    ASSERT_EQ(bottom->getChildrenCount(), 1u);
    // The addresses can be compared because the old dialog is still alive at this point; once
    // freed, its address could be used again by the new one.
    EXPECT_NE(bottom->getChildByTag(UPLevelDialog::kTag), old.get());
    // The old dialog, perhaps the caller, lives until the frame ends.
    EXPECT_NE(old.get(), nullptr);
    // Draining the pool stands for the end of the frame, when the last reference to the old dialog
    // goes.
    AutoreleasePool::current().drain();
    EXPECT_EQ(old.get(), nullptr);
}

TEST_F(MainUIEntriesTest, TheQuickMenuClearsTheBottomMenuWithTheLordsDialog) {
    bottom->addChild(Node::create(), 0, 5);
    // A bare node under the dialog's tag is enough, as the menu is cleared by what it holds and
    // not by class.
    bottom->addChild(Node::create(), 0, UPLevelDialog::kTag);
    // An open friend list closes too.
    engine::RefPtr<engine::Layer> friends = engine::Layer::create();
    global()->setFriendLayer(friends.get());
    // The friend layer gets a child so that closing can be seen: its contents go while the layer
    // itself stays.
    friends->addChild(Node::create());
    ui->clickBuildHD(nullptr);
    EXPECT_EQ(bottom->getChildrenCount(), 0u);
    EXPECT_EQ(friends->getChildrenCount(), 0u);
    // The layer belongs to this test and is released at its end, so the global reference is taken
    // back first.
    global()->setFriendLayer(nullptr);
    auto* quick = dynamic_cast<QuickFun*>(manager()->getPanelById(ViewIds::kQuickFun));
    EXPECT_NE(quick, nullptr);
}

TEST_F(MainUIEntriesTest, ChatOpensWhateverTheGuideAndClearsTheBottomMenu) {
    ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
    ASSERT_NE(chat, nullptr);
    for (bool completed : {false, true}) {
        setGuideCompleted(completed);
        // The press empties the layer, so each round needs a new item to see it cleared again.
        bottom->addChild(Node::create(), 0, 5);
        // The chat controller is shared, so the rounds compare with the count before the press and
        // not with a fixed number.
        const int shows = chat->getChatShows();
        ui->clickChatenter(nullptr);
        EXPECT_EQ(chat->getChatShows(), shows + 1);
        EXPECT_EQ(bottom->getChildrenCount(), 0u);
    }
}

TEST_F(MainUIEntriesTest, RechargeNeedsTheGuideAndShowsTheNoticeWhenHidden) {
    struct Case {
        bool completed, hidden;
        int entrances;
        bool notice;
    };
    // Before the guide is done nothing follows, neither entrance nor notice. After it, recharge
    // leads to the entrance when offered and to the notice when hidden, never to both.
    const Case cases[] = {{false, false, 0, false}, {true, false, 1, false}, {true, true, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.completed << c.hidden);
        // A notice left on screen by an earlier round or test would otherwise be found below and
        // count as this round's.
        SystemTip::removeTip();
        setGuideCompleted(c.completed);
        global()->setHideRecharge(c.hidden ? 1 : 0);
        bottom->addChild(Node::create(), 0, BuildLayerController::kRoleMenuTag);
        // This counter is static and keeps growing across tests, which is why the check uses the
        // difference.
        const int before = RechargeMgr::entranceCallsForTests();
        ui->clickChargeHD(nullptr);
        EXPECT_EQ(RechargeMgr::entranceCallsForTests(), before + c.entrances);
        EXPECT_EQ(SystemTip::findOn(nullptr) != nullptr, c.notice);
        // The lord's menu goes in every case.
        EXPECT_EQ(bottom->getChildByTag(BuildLayerController::kRoleMenuTag), nullptr);
    }
}

// While recharge is switched off the top bar's recharge icon shows the notice, whose button only closes
// it: the city takes its touches again, and the icon's next tap shows the notice again.
TEST_F(MainUIEntriesTest, TheRechargeNoticeHasAButtonThatClosesIt) {
    SystemTip::removeTip();
    setGuideCompleted(true);
    global()->setHideRecharge(1);
    ASSERT_NE(ui->getTopUI(), nullptr);
    XCustomButton* icon = ui->getTopUI()->getChargeButton();
    ASSERT_NE(icon, nullptr);
    // Measured once, while nothing covers the icon, and used again for the last tap, so both taps
    // hit the same spot.
    const Point at = testsupport::centreOf(icon);
    const int entrances = RechargeMgr::entranceCallsForTests();
    // Real taps are used instead of calling the handler, since the point is who receives the
    // touch: the icon, then the notice above it, then the icon again.
    testsupport::tap(1, at);
    SystemTip* notice = SystemTip::findOn(nullptr);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getText(), panelText("stopRecharge"));
    EXPECT_EQ(notice->getButtonText(), texts()->getLanguageByKey("loginsureBtn", nullptr, nullptr));
    ASSERT_NE(notice->getButton(), nullptr) << "a way out";
    testsupport::tap(2, testsupport::centreOf(notice->getButton()));
    EXPECT_EQ(SystemTip::findOn(nullptr), nullptr) << "the button closed it";
    // Neither the tap on the icon nor the one on the notice's button may lead into recharge.
    EXPECT_EQ(RechargeMgr::entranceCallsForTests(), entrances);

    testsupport::tap(3, at);
    EXPECT_NE(SystemTip::findOn(nullptr), nullptr) << "the tap reached the top bar again";
    // The last tap has put the notice up again, so it is taken down before the test ends.
    SystemTip::removeTip();
}

TEST_F(MainUIEntriesTest, RechargeOpensTheActivitiesEntranceOnlyThroughTheInstalledPort) {
    setGuideCompleted(true);
    global()->setHideRecharge(0);
    for (const bool installed : {true, false}) {
        // The destructor installs the game's hooks again at the end of each round, however the
        // round is left. Without it the null port would stay in place for later tests.
        struct Hooks {
            ~Hooks() { installGameHooks(); }
        } hooks;
        // With no port installed the press must simply do nothing: the count stays as it was and
        // the call returns normally.
        if (!installed) installActivityPort(nullptr);
        const int before = RechargeMgr::entranceCallsForTests();
        ui->clickChargeHD(nullptr);
        EXPECT_EQ(RechargeMgr::entranceCallsForTests(), before + (installed ? 1 : 0));
    }
}

TEST_F(MainUIEntriesTest, BuyingActionPointsWaitsForTheGuide) {
    Layer* popupLayer = global()->getPopupLayer();
    setGuideCompleted(false);
    ui->toBuyActionPoint();
    // Before the guide is completed the popup layer must hold no modal panel; the same call after
    // it puts one there.
    EXPECT_EQ(popupLayer->getChildByTag(CityModalPanel::kModalTag), nullptr);
    setGuideCompleted(true);
    ui->toBuyActionPoint();
    EXPECT_NE(popupLayer->getChildByTag(CityModalPanel::kModalTag), nullptr);
}

TEST_F(MainUIEntriesTest, TheBuffListOpensOnceDisablesItsButtonAndMayRemoveItself) {
    XCustomButton* button = ui->getBuffBtn();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(ui->IsShowingBuffView());
    // One buff to list (an empty list shows nothing).
    engine::RefPtr<engine::Dictionary> body = engine::Dictionary::create();
    engine::RefPtr<engine::Array> rows = engine::Array::create();
    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create("Lord"), "BuffUser");
    row->setObject(engine::Integer::create(3), "BuffId");
    row->setObject(engine::Integer::create(40), "RestTime");
    row->setObject(engine::Integer::create(1), "BuffType");
    row->setObject(engine::Integer::create(2), "BuffSort");
    row->setObject(engine::Integer::create(5), "ViaId");
    rows->addObject(row);
    body->setObject(rows.get(), "BuffInfo");
    // The list is read from this manager, so it must be filled before the panel is opened.
    Singleton<BuffViewMgr>::instance()->loadData(body.get());
    ui->openBuffViewPanel();
    BuffView* view = ui->getBuffView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), ui.get());
    EXPECT_TRUE(ui->IsShowingBuffView());
    // The button is off while the list is up; calling the opener directly, as next, must still
    // keep the same view and not build another.
    EXPECT_FALSE(button->getEnabled());
    ui->openBuffViewPanel();
    EXPECT_EQ(ui->getBuffView(), view);
    // The list removes itself (a touch outside): the interface reads it as closed.
    view->removeFromParentAndCleanup(true);
    // After the drain the view is gone and the interface answers null, so it neither kept the view
    // alive nor held on to a dead pointer.
    AutoreleasePool::current().drain();
    EXPECT_EQ(ui->getBuffView(), nullptr);
    EXPECT_FALSE(ui->IsShowingBuffView());
    // Closing with nothing open has to be harmless, because the list may already have removed
    // itself.
    ui->closeBuffViewPanel();
    // It opens again, and the interface's own close removes it.
    ui->openBuffViewPanel();
    ASSERT_NE(ui->getBuffView(), nullptr);
    // Taken before the close, since the interface gives up its own pointer to the view there.
    WeakPtr<BuffView> second(ui->getBuffView());
    ui->closeBuffViewPanel();
    EXPECT_FALSE(ui->IsShowingBuffView());
    // The view can still be read here because it lives until the pool is drained two lines on;
    // swapping the two steps would dereference null.
    EXPECT_EQ(second.get()->getParent(), nullptr); // held until the frame ends
    AutoreleasePool::current().drain();
    EXPECT_EQ(second.get(), nullptr);
}

TEST_F(MainUIEntriesTest, TheFeatureTipIconIsBuiltOnceAndSwitchesOnlyWhenTheTargetStateFlips) {
    // The leading colons reach the function, which the variable being declared hides inside its
    // own initializer.
    PlayerInfo* player = ::player();
    // Built with the interface: no mission target, the game-menu icon.
    EXPECT_EQ(ui->getFunTipMode(), 0);
    EXPECT_FALSE(ui->isFunTipFirst());
    // This node is kept to compare with later: the same address after more calls shows that the
    // icon was left alone and not rebuilt.
    Node* menu = ui->getChildByTag(MainUI::kGameMenuIconTag);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getZOrder(), MainUI::kFunTipTopZ);
    // A second call without a flip builds nothing.
    ui->functionTips(1);
    EXPECT_EQ(ui->getChildByTag(MainUI::kAbilityUpgradeTag), nullptr);
    // The player's flag has not changed, so a refresh finds no flip and keeps the icon.
    ui->toRefreshTarger(0);
    EXPECT_EQ(ui->getChildByTag(MainUI::kGameMenuIconTag), menu);
    // A mission target appears: the swinging ability-upgrade button replaces the menu icon.
    player->setMissionTFlag(1);
    ui->toRefreshTarger(5);
    EXPECT_EQ(ui->getFunTipMode(), 1);
    EXPECT_EQ(ui->getChildByTag(MainUI::kGameMenuIconTag), nullptr);
    Node* upgrade = ui->getChildByTag(MainUI::kAbilityUpgradeTag);
    ASSERT_NE(upgrade, nullptr);
    ZoomEffectButton* target = ui->getTargetSysBtn();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getParent(), upgrade);
    EXPECT_TRUE(target->isRuningAct());
    // A repeated refresh in the same state must return the same sprite; a rebuilt one would start
    // its swing over.
    ui->toRefreshTarger(5);
    EXPECT_EQ(ui->getChildByTag(MainUI::kAbilityUpgradeTag), upgrade);
    // Gone again: the menu icon comes back and the swinging button went with its sprite.
    player->setMissionTFlag(0);
    ui->toRefreshTarger(0);
    EXPECT_EQ(ui->getChildByTag(MainUI::kAbilityUpgradeTag), nullptr);
    EXPECT_NE(ui->getChildByTag(MainUI::kGameMenuIconTag), nullptr);
    EXPECT_EQ(ui->getFunTipMode(), 0);
    AutoreleasePool::current().drain();
    // The button was a child of the removed sprite and goes with it, after which the getter must
    // give null.
    EXPECT_EQ(ui->getTargetSysBtn(), nullptr);
    // Stopping the swing and opening the panel must both work when there is no button any more.
    ui->stopTargSysAction();
    setGuideCompleted(true);
    ui->openTargetSystem();
    EXPECT_NE(manager()->getPanelById(ViewIds::kTargetSystem), nullptr);
}

TEST_F(MainUIEntriesTest, TheTargetPanelStopsTheSwingingButton) {
    setGuideCompleted(true);
    player()->setMissionTFlag(1);
    ui->toRefreshTarger(1);
    ASSERT_NE(ui->getTargetSysBtn(), nullptr);
    ui->openTargetSystem();
    // The swing stops but the button stays where it is, as the mission target is still there.
    EXPECT_FALSE(ui->getTargetSysBtn()->isRuningAct());
    EXPECT_NE(manager()->getPanelById(ViewIds::kTargetSystem), nullptr);
}

TEST_F(MainUIEntriesTest, TheChatEntranceBlinksOnNewMessagesAndRestsOtherwise) {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    struct Case {
        int value;
        std::vector<std::string> frames;
    };
    // Values 2 and 1 both give the four blinking frames, and 0 gives the single resting frame. The
    // order 2, 0, 1 goes from blinking to rest and back, so each round has to replace the
    // animation of the one before.
    const Case cases[] = {
        {2, {"UIPoint0.png", "UIPoint1.png", "UIPoint2.png", "UIPoint3.png"}},
        {0, {"UIPoint3.png"}},
        {1, {"UIPoint0.png", "UIPoint1.png", "UIPoint2.png", "UIPoint3.png"}},
    };
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        bus->dispatcherEvent("CHAR_ENTRANCE_ICON", Integer::create(c.value));
        Array* frames = ui->getChatFrames();
        ASSERT_NE(frames, nullptr);
        // The count is asserted before the loop, which uses the same index on the expected names
        // and would run past their end if there were more frames.
        ASSERT_EQ(frames->count(), c.frames.size());
        // Frames are compared by address, so the animation must use the very objects in the cache.
        for (unsigned int i = 0; i < frames->count(); ++i)
            EXPECT_EQ(frames->objectAtIndex(i), cache->spriteFrameByName(c.frames[i])) << i;
        // One running action in each round means that the old animation was stopped before the new
        // one began; otherwise the second round would show two.
        EXPECT_EQ(ui->getChatSprite()->numberOfRunningActions(), 1u);
    }
}
