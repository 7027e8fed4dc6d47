// The hub's windows that it builds itself and the replies that build a window: the recharge window and
// the friend list by view id, the vassal and resist windows, the general window's tab callbacks, the
// formation window after a soldier adjustment, the recruiting hall's offers, the blacksmith shop's goods
// and the equipment change's bag.
#include "buildings/BuildLayerController.h"
#include "inventory/InventoryViewIds.h"
#include "smithy/SmithyViewIds.h"

#include "GameHooks.h"
#include "arena/DefeatedGeneral.h"
#include "arena/MyVassal.h"
#include "arena/ResistView.h"
#include "barracks/EmbattleView.h"
#include "buildings/TrainingPanel.h"
#include "city/CityContext.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"
#include "core/model/GeneralModel.h"
#include "core/model/RepoGoodsModelList.h"
#include "core/model/ZhaoXinGuangModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "friends/FriendController.h"
#include "friends/FriendListPanel.h"
#include "generals/GeneralDetailsInfo.h"
#include "generals/model/GeneralListModel.h"
#include "generals/model/RecruitModel.h"
#include "guide/TaskIndexController.h"
#include "inventory/ChangeEquip.h"
#include "net/base/CJsonReader.h"
#include "shop/SuperMarket.h"
#include "shop/VipPanel.h"
#include "smithy/BlacksmithShopPanel.h"
#include "support/PanelNetTest.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"
#include "ui/Shade.h"
#include "ui/StyleCommon.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/XmyButton.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Unlike parsed JSON, where ids often come as strings, these requests carry Integer objects.
Dictionary* integers(std::initializer_list<std::pair<const char*, int>> values) {
    Dictionary* d = Dictionary::create();
    for (const auto& [key, value] : values)
        d->setObject(Integer::create(value), key);
    return d;
}

// The returned RefPtr owns the parsed tree. Passing json(...).get() straight into a call is fine
// because the temporary lives until the full expression ends; a reply needed after that has to be
// kept in a local.
RefPtr<Object> json(const char* text) {
    return CJsonReader::CJsonToObject(text);
}

// The hub is both in the running scene and registered in CityContext, so views that look it up
// there reach the same object the tests drive.
class BuildingHubWindowsTest : public PanelNetTest {
protected:
    // The base set-up comes first because the steps after it need the running scene, and the hooks
    // are installed before the hub is created.
    void SetUp() override {
        PanelNetTest::SetUp();
        installGameHooks();
        hub = BuildLayerController::create();
        Director::sharedDirector()->getRunningScene()->addChild(hub.get());
        Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
    }
    // Open views go first, while the hub and the base fixture still exist for anything their
    // closing calls; the base is torn down last.
    void TearDown() override {
        panels()->removeAllView();
        hub = nullptr;
        PanelNetTest::TearDown();
    }
    // Sends the hub a request of three integers. The view index counts tabs from 1, hence the
    // default.
    void operate(int type, int buildingId = 0, int viewIndex = 1) {
        hub->openView(integers({{"operateType", type}, {"buildingId", buildingId}, {"viewindex", viewIndex}}),
                      0, 0, nullptr);
    }
    // Null means either that no such panel is open or that it is not an xTab, so panels of other
    // classes are fetched with getPanelById() and cast by the test.
    xTab* window(int viewId) { return dynamic_cast<xTab*>(panels()->getPanelById(viewId)); }
    // Runs the tab's own click handler with its button, so the tab's callbacks fire as on a touch
    // instead of the page merely being switched.
    void touchTab(xTab* tab, int index) { tab->clickLabelHadler(tab->getTabBtnByIndex(index)); }

    RefPtr<BuildLayerController> hub;
};

} // namespace

TEST_F(BuildingHubWindowsTest, TheRechargeWindowShowsTheGoldShopFirstAndAsksOnlyForTheVipTab) {
    hub->openViewByViewId(0, 161, 0, 0, nullptr);
    xTab* tab = window(161);
    ASSERT_NE(tab, nullptr);
    auto* shop = dynamic_cast<SuperMarket*>(tab->getViewByIndex(0));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getKind(), 1);
    EXPECT_NE(dynamic_cast<VipPanel*>(tab->getViewByIndex(1)), nullptr);
    EXPECT_EQ(tab->getViewByIndex(2), nullptr);
    EXPECT_EQ(tab->getCurrentIndex(), 0);
    // Requests arrive with a delay, so the count of zero below means something only after pending
    // traffic has been let through.
    settle();
    EXPECT_EQ(game.countOf(VipPanel::kVipInfoType), 0u);
    touchTab(tab, 1);
    // The request is counted some time after the touch, so the test pumps until it arrives.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(VipPanel::kVipInfoType) == 1; }));
    EXPECT_EQ(tab->getCurrentIndex(), 1);
}

TEST_F(BuildingHubWindowsTest, TheFriendListSlidesInOnceAndOnlyOnTheFriendLayer) {
    // No friend layer (outside the city): nothing.
    hub->openViewByViewId(0, 173, 0, 0, nullptr);
    RefPtr<Layer> friends(Layer::create());
    Director::sharedDirector()->getRunningScene()->addChild(friends.get());
    global()->setFriendLayer(friends.get());
    // Still empty after the layer is set: the earlier call was dropped, not put off until a layer
    // exists.
    EXPECT_EQ(friends->getChildrenCount(), 0u);

    hub->openViewByViewId(0, 173, 0, 0, nullptr);
    auto* list = dynamic_cast<FriendListPanel*>(friends->getChildByTag(FriendListPanel::kTag));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getSelectedFriendId(), 0);
    EXPECT_FALSE(list->opensUnreadChat());
    // The list starts one full width left of the layer's origin, just out of view, and slides to x
    // = 0.
    EXPECT_FLOAT_EQ(list->getPositionX(), -list->getContentSize().width);
    // The extra 0.1 s, taken in steps of 0.05 s, makes sure the slide has ended before the
    // position is read.
    stepSeconds(FriendController::kSlideSeconds + 0.1, 0.05f);
    EXPECT_FLOAT_EQ(list->getPositionX(), 0);

    // There is never a second list.
    hub->openViewByViewId(0, 173, 0, 0, nullptr);
    // The event is the second way in and must notice the open list too. All children of the layer
    // are counted, so a second list under another tag would show up as well.
    GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_FRIENDLIST",
                                                                 integers({{"operateType", 28}}));
    EXPECT_EQ(friends->getChildrenCount(), 1u);
    // The global pointer is cleared before the local reference ends, so it cannot outlive the
    // layer.
    friends->removeFromParentAndCleanup(true);
    global()->setFriendLayer(nullptr);
}

TEST_F(BuildingHubWindowsTest, TheFriendControllerReadsTheListRequest) {
    RefPtr<Layer> friends(Layer::create());
    global()->setFriendLayer(friends.get());
    FriendController* controller = Singleton<FriendController>::instance();
    controller->init();
    controller->init(); // once however often
    struct Case {
        const char* request;
        bool opens;
        int friendId;
        float restoreY;
        bool unread;
    };
    // Only operateType 28 opens the list. The restore point is taken when a friend id is present,
    // even "0": row three keeps y = 12, while row four has no id and its setPoint of 12 becomes 0.
    // In that row openUnReadChat 2 does not ask for the unread chat either.
    const Case cases[] = {
        {R"({"operateType":28,"switchID":1})", true, 0, 0, false},
        {R"({"operateType":28,"FriendUserId":"55","setPoint":30,"openUnReadChat":1})", true, 55, 30, true},
        {R"({"operateType":28,"FriendUserId":"0","setPoint":12})", true, 0, 12, false},
        {R"({"operateType":28,"setPoint":12,"openUnReadChat":2})", true, 0, 0, false},
        {R"({"operateType":27})", false, 0, 0, false},
        {R"({"operateType":32})", false, 0, 0, false},
        {R"({"switchID":0})", false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        // A list left from the row before would keep the next one from opening, as the layer takes
        // a single list.
        friends->removeAllChildrenWithCleanup(true);
        GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_FRIENDLIST",
                                                                     json(c.request).get());
        auto* list = dynamic_cast<FriendListPanel*>(friends->getChildByTag(FriendListPanel::kTag));
        EXPECT_EQ(friends->getChildrenCount(), c.opens ? 1u : 0u);
        // The child count has already settled the rows that open nothing, and there is no list to
        // read.
        if (!list) continue;
        EXPECT_EQ(list->getSelectedFriendId(), c.friendId);
        EXPECT_FLOAT_EQ(list->getRestorePoint().y, c.restoreY);
        EXPECT_EQ(list->opensUnreadChat(), c.unread);
    }
    // A request that is not a dictionary opens nothing.
    friends->removeAllChildrenWithCleanup(true);
    controller->openPanel(nullptr);
    controller->openPanel(String::create("28"));
    EXPECT_EQ(friends->getChildrenCount(), 0u);
    global()->setFriendLayer(nullptr);
}

TEST_F(BuildingHubWindowsTest, TheVassalWindowStartsOnTheTabAskedForWithTheGuidesTabHand) {
    struct Case {
        int viewIndex, tab;
    };
    // The index counts from 1, so 1 gives tab 0 and 2 gives tab 1. Values outside the range go to
    // the nearest end: 0 to the first tab, 7 to the second.
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{7, 1}}) {
        SCOPED_TRACE(c.viewIndex);
        operate(10, 44, c.viewIndex);
        xTab* tab = window(156);
        ASSERT_NE(tab, nullptr);
        auto* mine = dynamic_cast<MyVassal*>(tab->getViewByIndex(0));
        auto* beaten = dynamic_cast<DefeatedGeneral*>(tab->getViewByIndex(1));
        ASSERT_NE(mine, nullptr);
        ASSERT_NE(beaten, nullptr);
        EXPECT_EQ(mine->getBuildingId(), 44);
        EXPECT_EQ(tab->getCurrentIndex(), c.tab);
        // The page shown was asked to load, the other not yet.
        EXPECT_EQ(mine->getRefreshCount(), c.tab == 0 ? 1 : 0);
        EXPECT_EQ(beaten->getRefreshCount(), c.tab == 1 ? 1 : 0);
        // Closing makes the next round build a new window, whose pages start again with a refresh
        // count of 0.
        panels()->close(156);
    }

    // The task guide on the second tab: the hand under it on the guide layer, once.
    RefPtr<Layer> guide(Layer::create());
    global()->setGuideLayer(guide.get());
    TaskIndexController* task = tasks();
    // The hand needs mark 0 and a tab tag of 2. The tag counts from 1 as well, so it means the tab
    // at index 1, whose position is compared below.
    task->setNumbyTag("markflag", 0);
    task->setNumbyTag("tabtag", 2);
    operate(10, 44, 1);
    xTab* tab = window(156);
    ASSERT_NE(tab, nullptr);
    Node* hand = guide->getChildByTag(TaskIndexController::kTabHandTag);
    ASSERT_NE(hand, nullptr);
    // The hand's position is in the guide layer's space and the tab gives a world position, so the
    // hand's is converted before the two are compared.
    EXPECT_EQ(guide->convertToWorldSpace(hand->getPosition()), tab->getBtnPosByIndex(1));
    // Asking again for the same window must not add a second hand, so the layer keeps one child.
    static_cast<MyVassal*>(tab->getViewByIndex(0))->pointtabIndex(156);
    EXPECT_EQ(guide->getChildrenCount(), 1u);
    panels()->close(156);
    guide->removeAllChildrenWithCleanup(true);

    // Another mark, the first tab, or a guided building type the guide no longer leads to: no hand.
    const struct { int mark, tabTag, buildType; } none[] = {{101, 2, 0}, {0, 1, 0}, {0, 2, 11}};
    for (const auto& c : none) {
        // Each row spoils one condition and leaves the others as they were: mark 101, tab tag 1,
        // or building type 11.
        task->updateTaskData(0, c.buildType, 0, c.tabTag, c.mark, 0, 0);
        operate(10, 44, 1);
        ASSERT_NE(window(156), nullptr);
        EXPECT_EQ(guide->getChildByTag(TaskIndexController::kTabHandTag), nullptr) << c.mark << c.tabTag;
        panels()->close(156);
    }
    // The guide's data is set back to zeros so that no mark or tab tag is left behind.
    task->updateTaskData(0, 0, 0, 0, 0, 0, 0);
    global()->setGuideLayer(nullptr);
}

TEST_F(BuildingHubWindowsTest, TheResistPanelShowsTheResistDataHeld) {
    // This operation opens a plain panel, not a tab window, so window() would return null here.
    operate(11, 45);
    auto* resist = dynamic_cast<ResistView*>(panels()->getPanelById(158));
    ASSERT_NE(resist, nullptr);
    EXPECT_EQ(resist->getBuildingId(), 45);
    // With no resist data held, the panel opens all the same and shows holder 0.
    EXPECT_EQ(resist->getHolderId(), 0);
    panels()->close(158);

    RefPtr<Object> reply = json(R"({"flag":1,"body":{"Revenge":{"HolderId":"3","HNickName":"Cao Cao"}}})");
    // The whole reply is stored, flag included, and the panel digs out body and Revenge when it is
    // opened. The data therefore has to be set before operate().
    Singleton<GeneralListModel>::instance()->setResistInfo(dynamic_cast<Dictionary*>(reply.get()));
    operate(11, 45);
    resist = dynamic_cast<ResistView*>(panels()->getPanelById(158));
    ASSERT_NE(resist, nullptr);
    EXPECT_EQ(resist->getHolderId(), 3);
    EXPECT_EQ(resist->getHolderName(), "Cao Cao");
    panels()->close(158);

    // The roster keeps a refused reply whole too; only the panel reads "flag", and it shows nothing of it.
    RefPtr<Object> refused = json(R"({"flag":2,"body":{"Revenge":{"HolderId":"5"}}})");
    Singleton<GeneralListModel>::instance()->setResistInfo(dynamic_cast<Dictionary*>(refused.get()));
    // Comparing pointers shows that the roster keeps the very object it was given, which is why
    // the reply stays in a local until the test ends.
    EXPECT_EQ(Singleton<GeneralListModel>::instance()->getResistInfo(), refused.get());
    operate(11, 45);
    resist = dynamic_cast<ResistView*>(panels()->getPanelById(158));
    ASSERT_NE(resist, nullptr);
    // A 5 here would mean the flag was ignored, a 3 that the earlier reply was still shown.
    EXPECT_EQ(resist->getHolderId(), 0);
}

TEST_F(BuildingHubWindowsTest, TheGeneralWindowsTabsReloadTheirPageWhenTouched) {
    global()->setFreeTrainNum(2);
    // Counts are compared with a baseline, so requests made before the window opened do not
    // matter.
    const std::size_t rosterAsks = game.countOf(GeneralDetailsInfo::kListType);
    operate(100);
    xTab* tab = window(553);
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getCurrentIndex(), 1);
    settle();
    // The window opens on the second tab, so the roster page behind the first must not have asked
    // for anything.
    EXPECT_EQ(game.countOf(GeneralDetailsInfo::kListType), rosterAsks);
    const std::size_t trainingAsks = game.countOf(15092);
    // How many training requests the opening makes is left open; the count after settling becomes
    // the base for the touches below.
    EXPECT_GE(trainingAsks, 1u);

    touchTab(tab, 0);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(GeneralDetailsInfo::kListType) == rosterAsks + 1; }));
    touchTab(tab, 1);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15092) == trainingAsks + 1; }));
    // The tab already shown asks nothing again.
    touchTab(tab, 1);
    // A request that should not come needs time to arrive, otherwise the unchanged count would
    // prove nothing.
    settle();
    EXPECT_EQ(game.countOf(15092), trainingAsks + 1);
    global()->setFreeTrainNum(0);
}

TEST_F(BuildingHubWindowsTest, TheSmithysStrengtheningWindowHasItsOwnTabsAndLeavesTheToolBarHidden) {
    operate(12);
    EXPECT_EQ(window(ViewIds::kStrengthen), nullptr); // no general: only the tip
    // One general in the roster is all that separates this second attempt from the first, which
    // opened no window.
    GeneralModel* general = GeneralModel::create();
    general->setGeneralId(7);
    general->setGeneralType(103);
    Singleton<GeneralListModel>::instance()->insertGeneralInfo(general);

    operate(12);
    xTab* tab = window(ViewIds::kStrengthen);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getCurrentIndex(), 0);
    ASSERT_NE(tab->getTabBtnByIndex(0), nullptr);
    ASSERT_NE(tab->getTabBtnByIndex(1), nullptr);
    EXPECT_EQ(std::string(tab->getTabBtnByIndex(0)->getLabel()->getString()), "珍宝");
    EXPECT_EQ(std::string(tab->getTabBtnByIndex(1)->getLabel()->getString()), "普通");
    // The tool bar flag belongs to the view that holds the panel, so it is read through
    // getViewById() and not from the tab.
    ASSERT_NE(panels()->getViewById(ViewIds::kStrengthen), nullptr);
    EXPECT_FALSE(panels()->getViewById(ViewIds::kStrengthen)->getShowToolBar());
    EXPECT_EQ(panels()->getTitleById(ViewIds::kStrengthen), "铁匠铺");
    // The road after a strengthening count keeps its own untitled window, the tool bar shown on its
    // close.
    panels()->removeAllView();
    // This way in uses the same view id with other contents, so the id alone does not tell the two
    // windows apart. The label of the first tab, the title and the tool bar flag do.
    hub->onCanStrengthenSum(
        json(R"({"flag":1,"body":{"Generals":[{"GeneralId":7,"GeneralType":103}]}})").get());
    tab = window(ViewIds::kStrengthen);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(std::string(tab->getTabBtnByIndex(0)->getLabel()->getString()), "强化");
    EXPECT_TRUE(panels()->getViewById(ViewIds::kStrengthen)->getShowToolBar());
    EXPECT_EQ(panels()->getTitleById(ViewIds::kStrengthen), "");
}

TEST_F(BuildingHubWindowsTest, TheFormationAfterASoldierAdjustmentAsksNothing) {
    // A non-zero value is set beforehand so that a reset by the window would be noticed.
    tasks()->setRequire(5);
    operate(5, 1); // the building the window is for
    hub->openSelectSoilder(nullptr);
    xTab* tab = window(103);
    ASSERT_NE(tab, nullptr);
    // The page is held by a reference of its own because its close count is read after closeView()
    // has taken the window away.
    RefPtr<EmbattleView> embattle(dynamic_cast<EmbattleView*>(tab->getViewByIndex(0)));
    ASSERT_NE(embattle, nullptr);
    EXPECT_EQ(embattle->getMode(), 1);
    EXPECT_EQ(tab->getCurrentIndex(), 0);
    // The page is refreshed once on opening but must draw on data already held: the request count
    // below stays 0 even after settling.
    EXPECT_EQ(embattle->getRefreshCount(), 1);
    settle();
    EXPECT_EQ(embattle->getDataRequests(), 0);
    EXPECT_EQ(tasks()->getRequire(), 5);
    // Its close callback is the formation page's.
    panels()->closeView(103, true, false);
    EXPECT_EQ(embattle->getCloseCount(), 1);
    tasks()->setRequire(0);
}

TEST_F(BuildingHubWindowsTest, ClosingTheFormationRefreshesThePowerUnlessTheSoldiersPanelTakesOver) {
    struct Case {
        int tempValue; // set while the window is open
        std::size_t asks;
    };
    for (const Case c : {Case{0, 1}, Case{1, 0}}) {
        SCOPED_TRACE(c.tempValue);
        TaskIndexController* task = tasks();
        // A leftover 7 makes the reset to 0 on opening visible.
        task->setTempValue(7);
        operate(5, 1);
        hub->openSelectSoilder(nullptr);
        ASSERT_NE(window(103), nullptr);
        // The window starts from 0 whatever was left before.
        EXPECT_EQ(task->getTempValue(), 0);
        RefPtr<Layer> guide(Layer::create());
        Director::sharedDirector()->getRunningScene()->addChild(guide.get());
        global()->setGuideLayer(guide.get());
        // A plain node with the shade's tag is enough, as the check below looks the shade up by
        // tag.
        guide->addChild(Node::create(), 0, Shade::kTag);
        settle();
        // The value has to be set after the opening, which resets it to 0. At closing, 0 leads to
        // one fight power request and 1 to none.
        task->setTempValue(c.tempValue);
        // The count is taken after settling, so requests from the opening are not credited to the
        // closing.
        const std::size_t before = game.countOf(BuildLayerController::kFightPowerType);
        panels()->closeView(103, true, false);
        settle();
        EXPECT_EQ(game.countOf(BuildLayerController::kFightPowerType), before + c.asks);
        // The shade goes in both cases, whether or not the power is asked for.
        EXPECT_EQ(guide->getChildByTag(Shade::kTag), nullptr);
        global()->setGuideLayer(nullptr);
        guide->removeFromParent();
        task->setTempValue(0);
    }
}

TEST_F(BuildingHubWindowsTest, TheRecruitingHallsOffersApplyOnlyOnSuccessWithTimeLeft) {
    Dictionary* info = Dictionary::create();
    info->setObject(String::create("61"), "BuildingId");
    info->setObject(String::create("13"), "BuildingType");
    // The record must be created as the derived class; a plain building record would fail the cast
    // below.
    Singleton<BuildListModel>::instance()->insertBuildInfo(BuildingModel::createAs<ZhaoXinGuangModel>(info));
    auto* hall = dynamic_cast<ZhaoXinGuangModel*>(
        Singleton<BuildListModel>::instance()->getBuildInfoFromID(61, false));
    ASSERT_NE(hall, nullptr);
    // The replies name no building, so the hub has to learn from this operation that they are for
    // hall 61.
    operate(5, 61);
    GeneralListModel* roster = Singleton<GeneralListModel>::instance();
    const long now = static_cast<long>(Singleton<TimerManager>::instance()->getServerTime());

    struct Case {
        const char* reply;
        bool applies;
    };
    // The first three rows fail in turn on the flag, on a remaining time of 0 and on a missing
    // body. They have to come before the accepted row, because the hall is not reset between rows
    // and the zeros expected are its initial values. The flag is accepted as a number, and
    // GeneralInfo maps a general's type to its state.
    const Case cases[] = {
        {R"({"flag":2,"body":{"RemainedTime":"90","CostValue":"8","Generals":["101","102","103"]}})", false},
        {R"({"flag":"1","body":{"RemainedTime":"0","CostValue":"8","Generals":["101","102","103"]}})", false},
        {R"({"flag":1})", false},
        {R"({"flag":1,"body":{"RemainedTime":"90","CostValue":"8","Generals":["101","102","103"],)"
         R"("GeneralInfo":{"101":"0","102":"1","103":"0"}}})",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        LogCapture log;
        hub->onCallBackObject(json(c.reply).get());
        EXPECT_EQ(hall->getConsumeGold(), c.applies ? 8 : 0);
        EXPECT_EQ(hall->getRefreshTime(), c.applies ? 90 : 0);
        EXPECT_EQ(roster->getStoreGeneral(0) != nullptr, c.applies);
        if (!c.applies) continue;
        // The end is the server time at the reply plus 90. One second of slack allows for the
        // clock moving on after now was read.
        EXPECT_GE(hall->getCompleteTime(), now + 90);
        EXPECT_LE(hall->getCompleteTime(), now + 91);
        // States follow the type used as the key, not the position: "102":"1" gives state 1 to the
        // second offer.
        const int types[] = {101, 102, 103}, states[] = {0, 1, 0};
        for (int i = 0; i < RecruitModel::kPositions; ++i) {
            ASSERT_NE(roster->getStoreGeneral(i), nullptr);
            EXPECT_EQ(roster->getStoreGeneral(i)->getGeneralType(), types[i]);
            EXPECT_EQ(roster->getStoreGeneral(i)->getGeneralState(), states[i]);
        }
    }
    LogCapture log;
    hub->onCallBackObject(json(R"({"flag":2})").get());
    EXPECT_TRUE(log.contains("refused"));

    // Two offers: the third position holds no general.
    hub->onCallBackObject(
        json(R"({"flag":1,"body":{"RemainedTime":"30","CostValue":"5","Generals":["7","8"]}})").get());
    // A later success replaces the earlier offer, so the time falls from 90 to 30.
    EXPECT_EQ(hall->getRefreshTime(), 30);
    EXPECT_EQ(roster->getStoreGeneral(1)->getGeneralType(), 8);
    // The position still returns a record, but its type is 0: the 103 from the offer before must
    // not linger.
    ASSERT_NE(roster->getStoreGeneral(2), nullptr);
    EXPECT_EQ(roster->getStoreGeneral(2)->getGeneralType(), 0);
}

TEST_F(BuildingHubWindowsTest, TheBlacksmithGoodsOpenTheShopWithItsReturnOnlyOnSuccess) {
    RepoGoodsModelList* goods = Singleton<RepoGoodsModelList>::instance();
    // The refused reply carries equipment 9 on purpose, so goods stored in spite of the flag would
    // be found.
    hub->onGetShowEquipsInfo(json(R"({"flag":2,"body":{"Equip":[{"EquipId":"9"}]}})").get());
    EXPECT_EQ(panels()->getPanelById(ViewIds::kBlacksmithShop), nullptr);
    EXPECT_EQ(goods->getEquipsInfo(9), nullptr);

    hub->onGetShowEquipsInfo(json(R"({"flag":1,"body":{"Equip":[{"EquipId":"9","EquipType":"1"}],)"
                                  R"("WarBook":[],"Treasure":[],"Sale":{}},)"
                                  R"("XcustomData":{"returnOperateType":"103","returnBuildId":"4"}})")
                                 .get());
    BaseView* shop = panels()->getPanelById(ViewIds::kBlacksmithShop);
    ASSERT_NE(dynamic_cast<BlacksmithShopPanel*>(shop), nullptr);
    EXPECT_NE(goods->getEquipsInfo(9), nullptr);
    // XcustomData sits beside the body, and its returnOperateType, sent as the string "103",
    // becomes the shop's return view id.
    EXPECT_EQ(shop->getReturnViewId(), 103);
    panels()->close(ViewIds::kBlacksmithShop);

    // Without the extra data: no return record.
    hub->onGetShowEquipsInfo(json(R"({"flag":1,"body":{"Equip":[],"WarBook":[],"Treasure":[]}})").get());
    shop = panels()->getPanelById(ViewIds::kBlacksmithShop);
    ASSERT_NE(shop, nullptr);
    // Any value below 1 counts as no return view; the 103 of the shop closed before must not carry
    // over.
    EXPECT_LT(shop->getReturnViewId(), 1);
}

TEST_F(BuildingHubWindowsTest, TheEquipmentChangesBagIsStoredOnSuccessAndTheChangeOpensEitherWay) {
    const char* accepted = R"({"flag":1,"body":{"Generals":[{"GeneralId":"501","GeneralType":"1"},)"
                           R"({"GeneralId":"502","GeneralType":"2"}]}})";
    GeneralListModel* roster = Singleton<GeneralListModel>::instance();
    operate(5, 18);
    hub->toGetOwnUserGeneralOrbagMess(json(accepted).get());
    EXPECT_EQ(roster->getGeneralSum(), 2);
    auto* change = dynamic_cast<ChangeEquip*>(panels()->getPanelById(ViewIds::kArtTreasures));
    // The cast tells apart two panels that can be shown under this view id.
    ASSERT_NE(change, nullptr) << "the equipment change, not the treasure panel of the catalog";
    ASSERT_NE(change->getGenerals(), nullptr);
    EXPECT_EQ(change->getGenerals()->count(), 2u);
    panels()->close(ViewIds::kArtTreasures);

    // The refused list is empty, so storing it would bring the roster down to 0. The panel was
    // closed above, so finding it again shows that the refusal opened it anew.
    hub->toGetOwnUserGeneralOrbagMess(json(R"({"flag":2,"body":{"Generals":[]}})").get());
    EXPECT_EQ(roster->getGeneralSum(), 2); // a refusal keeps the roster
    EXPECT_NE(dynamic_cast<ChangeEquip*>(panels()->getPanelById(ViewIds::kArtTreasures)), nullptr);
}

TEST_F(BuildingHubWindowsTest, TheBlacksmithShopGetsTheGuidesHandOnItsBuyButtonOnlyWhileTheGuideMarksIt) {
    TaskIndexController* task = tasks();
    RefPtr<Layer> guide(Layer::create());
    guide->setPosition(Point(7, 3)); // the hand's place is converted into the guide layer's space
    global()->setGuideLayer(guide.get());
    const char* goods = R"({"flag":1,"body":{"Equip":[],"WarBook":[],"Treasure":[]}})";
    struct Case {
        int markflag;
        int buildType;
        bool hand;
    };
    // The hand needs both mark 0 and building type 11; the other two rows each change one of them.
    for (const Case c : {Case{0, 11, true}, Case{0, 6, false}, Case{3, 11, false}}) {
        // The guide layer outlives the round, so the hand of an earlier row has to go before the
        // next is judged.
        guide->removeChildByTag(TaskIndexController::kTaskHandTag, true);
        // The guide's data must be in place before the reply, because the hand is checked directly
        // after the shop opens.
        task->updateTaskData(1, c.buildType, 0, 0, c.markflag, 0, 0);
        hub->onGetShowEquipsInfo(json(goods).get());
        auto* shop = dynamic_cast<BlacksmithShopPanel*>(panels()->getPanelById(ViewIds::kBlacksmithShop));
        ASSERT_NE(shop, nullptr);
        Node* hand = guide->getChildByTag(TaskIndexController::kTaskHandTag);
        EXPECT_EQ(hand != nullptr, c.hand) << c.markflag << " " << c.buildType;
        if (hand) {
            Node* buy = shop->getBuyButton();
            ASSERT_NE(buy, nullptr);
            // The button's position is relative to its parent, so the parent converts it. With
            // both points in world space, the guide layer's offset of (7, 3) must cancel out.
            const Point anchor = buy->getParent()->convertToWorldSpace(buy->getPosition());
            const Point at = guide->convertToWorldSpace(hand->getPosition());
            EXPECT_NEAR(at.x, anchor.x, 0.01f);
            EXPECT_NEAR(at.y, anchor.y + buy->getContentSize().height / 3, 0.01f);
            // With a height of 0 the check of the offset by a third of the button's height would
            // pass without proving anything.
            EXPECT_GT(buy->getContentSize().height, 0.f);
            EXPECT_EQ(task->getHandBuildType(), 11);
            EXPECT_EQ(task->getHandKind(), 5);
        }
        panels()->close(ViewIds::kBlacksmithShop);
    }
    // The mark and the building type are cleared and the layer detached, so the guide no longer
    // points at this shop.
    task->setNumbyTag("markflag", 0);
    task->setNumbyTag("t_buildtype", 0);
    global()->setGuideLayer(nullptr);
}
