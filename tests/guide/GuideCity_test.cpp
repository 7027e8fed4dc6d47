// The guide and the task panels in a running city, on the sample assets against the loopback game peer
// (tests/data/guide): the task hands and the guide's spotlights at the main interface's spots, the hand
// on a city building, the legion missions that need an open legion hall, the task icon after a claim.
// They reach the city through the city port alone: without its answer they find neither interface nor
// map, as when no city is up.
#include "GameHooks.h"
#include "buildings/NewBuilding.h"
#include "city/CityContext.h"
#include "city/CityViewIds.h"
#include "city/MainUI.h"
#include "city/NewCityLayer.h"
#include "config/TaskCfg.h"
#include "config/TaskListCfg.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Value.h"
#include "guide/ClipLayer.h"
#include "guide/DailyTask.h"
#include "guide/GetFunctionLayer.h"
#include "guide/GuideViewIds.h"
#include "guide/NewIndexCell.h"
#include "guide/NewIndexController.h"
#include "guide/TaskHand.h"
#include "guide/TaskIndexController.h"
#include "guide/TaskView.h"
#include "guide/model/TaskModel.h"
#include "legion/LegionController.h"
#include "legionhall/LegionHallViewIds.h"
#include "support/PanelNetTest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZoomEffectButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Sets up a map, a main interface and two plain layers in the running scene, bottom to top at z 0,
// 3, 9 and 10, and makes them known through the city context and global(). The cases then call the
// guide's and the task's controllers and look for what these put on the two layers.
class GuideCityTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        Scene* scene = Director::sharedDirector()->getRunningScene();
        map = NewCityLayer::create(true);
        ASSERT_NE(map.get(), nullptr);
        scene->addChild(map.get(), 0);
        hud = MainUI::create();
        ASSERT_NE(hud.get(), nullptr);
        scene->addChild(hud.get(), 3);
        upper = Layer::create();
        scene->addChild(upper, 9);
        guide = Layer::create();
        scene->addChild(guide, 10);
        global()->setUpperLayer(upper);
        global()->setGuideLayer(guide);
        city()->setCityMapLayer(map.get());
        city()->setMainUI(hud.get());
        settle(1);
        // Level 10 counts as an older player when a hand is put on a building; the case of the
        // young player lowers it to 3 itself.
        player()->setLevel(10);
        ::guide()->updateNewTask(0, 0);
        // The task state outlives a case, so its seven values are zeroed here and again in
        // TearDown. The legion building case reads all seven back and relies on this start.
        tasks()->updateTaskData(0, 0, 0, 0, 0, 0, 0);
    }
    void TearDown() override {
        // A case may have set the city port to null. The hooks go in again before anything else,
        // so the clean-up and the next case have a port.
        installGameHooks();
        panels()->removeAllView();
        tasks()->updateTaskData(0, 0, 0, 0, 0, 0, 0);
        // The city context and global() outlive the fixture. They let go of the map, the interface
        // and the layers before these leave the scene, so nothing later reaches nodes of a
        // finished case.
        city()->setCityMapLayer(nullptr);
        city()->setMainUI(nullptr);
        global()->setUpperLayer(nullptr);
        global()->setGuideLayer(nullptr);
        // The RefPtr members still hold the map and the interface after the removal; both are
        // released when the fixture itself goes.
        map->removeFromParentAndCleanup(true);
        hud->removeFromParentAndCleanup(true);
        PanelNetTest::TearDown();
    }
    static CityContext* city() { return Singleton<CityContext>::instance(); }
    // The leading :: is needed: inside the fixture the plain name guide is the layer member, which
    // hides the free function.
    static NewIndexController* pointers() { return ::guide(); }
    // Null stands both for no child with that tag and for a child of another type, so a check
    // against null says that no TaskHand is there.
    TaskHand* hand() const {
        return dynamic_cast<TaskHand*>(guide->getChildByTag(TaskIndexController::kTaskHandTag));
    }
    // The hand on a building stands on the upper layer, the interface hands on the guide layer.
    // Hence two look-ups, and a hand on the wrong layer is not found.
    TaskHand* buildingHand() const {
        return dynamic_cast<TaskHand*>(upper->getChildByTag(TaskIndexController::kBuildingHandTag));
    }
    ClipLayer* clip() const { return dynamic_cast<ClipLayer*>(guide->getChildByTag(ClipLayer::kTag)); }
    NewIndexCell* pointer() const {
        return dynamic_cast<NewIndexCell*>(guide->getChildByTag(NewIndexController::kGuidePointerTag));
    }
    // The guide's marks, the hands and the toasts of a case before go.
    void clearGuide() {
        for (CustomTip* tip : runningToasts())
            tip->removeFromParentAndCleanup(true);
        // The controller takes away its own spotlight and pointer while they are still on the
        // layer; only then are both layers emptied of the hands and whatever else is left. Cases
        // run several rows on one fixture, and a mark left by one row would answer for the next.
        pointers()->removeClipAndNewindexCell();
        guide->removeAllChildrenWithCleanup(true);
        upper->removeAllChildrenWithCleanup(true);
    }
    // Compares the whole text, so a toast that merely contains the wanted words does not count. An
    // earlier toast still running would count, which is why clearGuide() removes them all.
    bool toastShown(const std::string& text) const {
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == text) return true;
        return false;
    }
    // An open (or closed) building of that type stands on the sample map.
    NewBuilding* building(int type, bool open) {
        // Looks on the fixture's own map, not through the city context, so it works even after a
        // case has taken the map or the port away. Null comes back when the type has no building
        // there; the callers assert on it where they need one. The state stays on the building
        // until it is set again.
        NewBuilding* b = map->getBuildingByType(static_cast<BuildType>(type), 1);
        if (b) b->setBuildOpen(open);
        return b;
    }
    // Spotlights are made from a centre and a size but keep a rectangle. A hole of 80 by 80 around
    // (200, 100) starts at (160, 60), and this gives (200, 100) back for comparing with the
    // pointer's position.
    static Point centreOf(const Rect& r) { return Point(r.getMidX(), r.getMidY()); }
    // The task panel with its list replaced by one task of that state, shown.
    TaskView* openTask(int mid, int fin) {
        panels()->open(ViewIds::kTask);
        auto* view = dynamic_cast<TaskView*>(panels()->getPanelById(ViewIds::kTask));
        if (!view) return nullptr;
        // The panel asks for its list on opening. The list is swapped only once that request is
        // done, since a later reply could fill it again over the single task put in below.
        pumpUntil([&] { return !view->isRequestPending(); });
        view->getTasks()->removeAllObjects();
        TaskModel* task = TaskModel::create();
        task->setMID(mid);
        task->setFIN(fin);
        view->getTasks()->addObject(task);
        // Row 0 is the only task now, so the panel's later jump or claim works on it.
        view->updateTaskDes(0);
        return view;
    }
    // The daily panel, its list in.
    DailyTask* openDaily() {
        panels()->open(ViewIds::kDailyTask);
        auto* daily = dynamic_cast<DailyTask*>(panels()->getPanelById(ViewIds::kDailyTask));
        if (daily) pumpUntil([&] { return !daily->isRequestPending(); });
        return daily;
    }
    // The daily panel's row of the legion mission (2012, seen) touched; false without the panel.
    bool touchLegionMission() {
        DailyTask* daily = openDaily();
        if (!daily) return false;
        TaskModel* seen = TaskModel::create();
        seen->setMID(2012);
        seen->setFIN(TaskModel::kSeen);
        // The row is a model made here, so the case does not depend on the daily list holding that
        // mission. The jump can close the panel, so daily is not used after this call.
        daily->TouchBtnCallBack(seen);
        return true;
    }

    RefPtr<NewCityLayer> map;
    RefPtr<MainUI> hud;
    // Plain pointers: the scene owns both layers, and they are valid as long as it keeps them.
    Layer* upper = nullptr;
    Layer* guide = nullptr;
};

// One row of the hand table. The controller and the interface come in as arguments because the
// table is built before any case runs, when neither a fixture nor its interface exists; the
// expected spot is therefore worked out from the interface of the running case.
struct HandCase {
    const char* name;
    std::function<void(TaskIndexController*)> place;
    int kind;
    std::function<Point(const MainUI&)> spot;
};

// Kinds 6 and 1 each occur twice, so the kind alone does not tell the hands apart; the spot does.
// The battle hand stands off its point by (-10, -10): a point at (100, 60) puts it at (90, 50).
const HandCase kHandCases[] = {
    {"build entry", [](TaskIndexController* t) { t->setBuildOrBattle(1); }, 4,
     [](const MainUI& ui) { return ui.getTaskBottmRightPoint(); }},
    {"battle entry", [](TaskIndexController* t) { t->setBuildOrBattle(2); }, 3,
     [](const MainUI& ui) { return ui.getTaskBottmLeftPoint() + Point(-10, -10); }},
    {"player head", [](TaskIndexController* t) { t->pointUserIcon(); }, 6,
     [](const MainUI& ui) { return ui.getUserIconPos(); }},
    {"soldier shop", [](TaskIndexController* t) { t->pointToSoldierIcon(); }, 6,
     [](const MainUI& ui) { return ui.getShoppingBtnPos(); }},
    {"game menu", [](TaskIndexController* t) { t->setBoxAccountNum(); }, 1,
     [](const MainUI& ui) { return ui.getMenuGamePos(); }},
    {"activities", [](TaskIndexController* t) { t->getActivitypos(); }, 1,
     [](const MainUI& ui) { return ui.getBaoXiangPos(); }},
};
} // namespace

TEST_F(GuideCityTest, EachTaskHandStandsAtItsOwnSpotOfTheMainInterface) {
    // The spots differ, so a hand at the wrong one shows.
    std::vector<Point> spots;
    // Compares each spot with those before it. Two equal spots would let a hand at the wrong entry
    // pass the position check below, so the case stops here if that happens.
    for (const HandCase& c : kHandCases) {
        const Point at = c.spot(*hud);
        for (const Point& other : spots)
            ASSERT_NE(at, other) << c.name;
        spots.push_back(at);
    }
    for (const HandCase& c : kHandCases) {
        SCOPED_TRACE(c.name);
        clearGuide();
        c.place(tasks());
        // No frame is run between placing and checking, so a hand that starts to move is still at
        // its starting position.
        TaskHand* shown = hand();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getKind(), c.kind);
        EXPECT_EQ(shown->getPosition(), c.spot(*hud));
    }
    // Without a main interface no hand stands anywhere.
    city()->setMainUI(nullptr);
    // The interface itself is still in the scene; just the context's pointer to it is gone. So
    // this checks that the hands find it through the city and not by another way.
    for (const HandCase& c : kHandCases) {
        SCOPED_TRACE(c.name);
        clearGuide();
        c.place(tasks());
        EXPECT_EQ(hand(), nullptr);
    }
}

TEST_F(GuideCityTest, TheGuidesSpotlightsAndFlightsAimAtTheMainInterface) {
    // The campaign entry comes from another getter than the battle hand's spot in the table above;
    // the two are not interchangeable here.
    const Point left = hud->getTaskBottmLeftPointAR();
    const Point right = hud->getTaskBottmRightPoint();
    const Point icon = hud->getCentreRight();
    // Preconditions of the table: equal points could not tell step 9 from step 14, and a point at
    // the origin could not be told from the fallback used without an interface.
    ASSERT_NE(left, right);
    ASSERT_NE(left, Point());
    ASSERT_NE(right, Point());
    const struct {
        const char* name;
        std::function<void()> act;
        Point at;
        int tipId;
        bool spotlight;
    } cases[] = {
        {"the campaign entry", [] { pointers()->PointToZhanyi(); }, left, 23, true},
        {"step 9",
         [] {
             // The callback gets no argument that names the step, so the step is set first.
             // Calling it directly plays the end of the step's dialogue without opening one.
             pointers()->updateNewTask(9, 0);
             pointers()->showNewTaskDlgBack(nullptr);
         },
         left, 74, true},
        {"step 14",
         [] {
             pointers()->updateNewTask(14, 0);
             pointers()->showNewTaskDlgBack(nullptr);
         },
         right, 76, true},
        {"the opening dialogue's end", [] { pointers()->finishdlgCallBack9(nullptr); }, icon, 54, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearGuide();
        c.act();
        ASSERT_NE(pointer(), nullptr);
        EXPECT_EQ(pointer()->getPosition(), c.at);
        EXPECT_EQ(pointer()->getTipId(), c.tipId);
        // Checked in both directions: the row without a spotlight must show the pointer alone,
        // with the screen not darkened.
        ASSERT_EQ(clip() != nullptr, c.spotlight);
        if (clip()) {
            EXPECT_EQ(centreOf(clip()->getHole()), c.at);
            EXPECT_EQ(clip()->getHole().size, Size(80, 80));
        }
    }
    // A function flies to the task buttons or the chest, short of its margin.
    GetFunctionLayer* shown = GetFunctionLayer::create(2);
    ASSERT_NE(shown, nullptr);
    const float margin = shown->getMargin();
    // The margin comes off x alone. With a margin of 30, a point at (100, 40) gives (70, 40).
    EXPECT_EQ(shown->anchorPoint(1), Point(left.x - margin, left.y));
    EXPECT_EQ(shown->anchorPoint(2), Point(right.x - margin, right.y));
    const Point chest = hud->getBaoXiangPos();
    EXPECT_EQ(shown->anchorPoint(4), Point(chest.x - margin, chest.y));
    // Without the interface: the campaign entry is not pointed at, the rest aims at the origin.
    clearGuide();
    city()->setMainUI(nullptr);
    pointers()->PointToZhanyi();
    EXPECT_EQ(pointer(), nullptr);
    EXPECT_EQ(clip(), nullptr);
    // The end of the opening dialogue places no pointer either. Just the flight's target falls
    // back to the origin, which the margin turns into (-margin, 0).
    pointers()->finishdlgCallBack9(nullptr);
    EXPECT_EQ(pointer(), nullptr);
    EXPECT_EQ(shown->anchorPoint(2), Point(-margin, 0));
    shown->removeFromParentAndCleanup(true);
}

TEST_F(GuideCityTest, AnArrivedFunctionOpensItsBuildingOrSpotlightsItsPlaceOnTheMainInterface) {
    const Size chest = hud->getBoxSize();
    // A row either opens a building, and then its point and size are mere fillers, or opens none
    // and is checked by its spotlight. The chest's hole follows the chest's own size with 30 added
    // each way: a chest of 60 by 50 gives 90 by 80, which is 15 on each side.
    const struct {
        int funcId;
        int building; // 0: none to open
        Point at;     // of the spotlight and its pointer; unused without
        Size hole;
    } cases[] = {
        {8, 6, Point(), Size()},
        {14, 15, Point(), Size()},
        {1001, 0, hud->getTaskBottmRightPoint(), Size(80, 80)},
        {1, 0, hud->getBaoXiangPos(), Size(chest.width + 30, chest.height + 30)},
        {110, 0, hud->getTaskBottmLeftPointAR(), Size(80, 80)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.funcId);
        clearGuide();
        if (c.building) {
            // Closed beforehand, so that finding it open afterwards is the work of
            // functionArrived() and not the state of the sample map.
            ASSERT_NE(building(c.building, false), nullptr);
        }
        // The reference keeps the layer alive through functionArrived(), whatever the arrival does
        // to its place in the scene.
        RefPtr<GetFunctionLayer> shown(GetFunctionLayer::create(2));
        ASSERT_NE(shown.get(), nullptr);
        shown->setGetFunc(c.funcId, "x");
        shown->functionArrived();
        if (c.building) {
            EXPECT_TRUE(map->getBuildingByType(static_cast<BuildType>(c.building), 1)->isBuildOpen());
            continue;
        }
        ASSERT_NE(clip(), nullptr);
        EXPECT_EQ(centreOf(clip()->getHole()), c.at);
        EXPECT_EQ(clip()->getHole().size, c.hole);
        ASSERT_NE(pointer(), nullptr);
        EXPECT_EQ(pointer()->getPosition(), c.at);
    }
    // The first one's road ends with the hand on the building it opened.
    clearGuide();
    // The loop checked just that the building opened. This runs function 8 once more from a closed
    // building to see the hand that follows on the upper layer.
    ASSERT_NE(building(6, false), nullptr);
    RefPtr<GetFunctionLayer> shown(GetFunctionLayer::create(2));
    ASSERT_NE(shown.get(), nullptr);
    shown->setGetFunc(8, "x");
    shown->functionArrived();
    ASSERT_NE(buildingHand(), nullptr);
    EXPECT_EQ(buildingHand()->getKind(), 6);
}

TEST_F(GuideCityTest, TheHandOnABuildingNeedsItOpenAndGivesTheYoungASpotlightOnIt) {
    const int type = 7;
    NewBuilding* target = building(type, true);
    ASSERT_NE(target, nullptr);
    const Size rect = target->getBuildRect().size;
    // The lift and the hole are fractions of this size. With a height of zero the hand's lift
    // would be nothing and its check would prove little.
    ASSERT_GT(rect.height, 0);
    const Point slot = map->getBuildingPoint(type, 1);

    // An older player: the hand above the building's slot, lifted by a fifth of its height.
    tasks()->setHandInBuildingbyBuildtype(type, 5);
    TaskHand* above = buildingHand();
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(above->getKind(), 5);
    // For a building 100 high the hand stands 30 left of the slot and 20 above it.
    EXPECT_EQ(above->getPosition(), slot + Point(-30, rect.height / 5));
    EXPECT_EQ(clip(), nullptr);

    // A young one: the screen darkened around the building, the pointer on its anchor.
    clearGuide();
    player()->setLevel(3);
    tasks()->setHandInBuildingbyBuildtype(type, 5);
    EXPECT_EQ(buildingHand(), nullptr);
    ASSERT_NE(clip(), nullptr);
    // The building's position counts within the scrolled map, the spotlight's in the window, so it
    // is converted through the building's parent. The older player's hand is placed from
    // getBuildingPoint() instead, so the two positions need not agree.
    const Point anchor = target->getParent()->convertToWorldSpace(target->getPosition());
    EXPECT_EQ(centreOf(clip()->getHole()), anchor);
    // The hole is a third of the building each way: 120 by 90 leaves 40 by 30 open.
    EXPECT_EQ(clip()->getHole().size, Size(rect.width / 3, rect.height / 3));
    ASSERT_NE(pointer(), nullptr);
    EXPECT_EQ(pointer()->getKind(), 5);
    EXPECT_EQ(pointer()->getTipId(), 80);
    EXPECT_EQ(pointer()->getPosition(), anchor);

    // A closed building, or no map: nothing.
    for (bool withMap : {true, false}) {
        SCOPED_TRACE(withMap ? "closed" : "no map");
        clearGuide();
        building(type, false);
        if (!withMap) {
            // Opened again before the map goes, so in this round the missing map is the sole
            // reason for nothing to appear.
            building(type, true);
            city()->setCityMapLayer(nullptr);
        }
        // Both levels are tried because they take different ways, one to the hand and one to the
        // spotlight, and each has to give up by itself.
        for (int level : {3, 10}) {
            player()->setLevel(level);
            tasks()->setHandInBuildingbyBuildtype(type, 5);
            EXPECT_EQ(buildingHand(), nullptr) << level;
            EXPECT_EQ(clip(), nullptr) << level;
            EXPECT_EQ(pointer(), nullptr) << level;
        }
    }
}

TEST_F(GuideCityTest, TheFirstGuideStepSpotlightsTheBuildingItScrollsTo) {
    NewBuilding* target = building(13, true);
    ASSERT_NE(target, nullptr);
    const Size rect = target->getBuildRect().size;
    // Worked out anew at each call, because the scroll moves the map and with it the building's
    // place in the window.
    auto world = [&] { return target->getParent()->convertToWorldSpace(target->getPosition()); };
    const Size win = Director::sharedDirector()->getWinSize();
    auto offCentre = [&] {
        const Point p = world();
        return std::hypot(p.x - win.width / 2, p.y - win.height / 2);
    };
    // Starting far off leaves the scroll something to do; from a map already centred on the
    // building the distance could not shrink.
    map->moveToPoint(Point(0, 0), 0, Point(0.5f, 0.5f)); // the map's far corner
    const float before = offCentre();
    pointers()->updateNewTask(1, 0);
    pointers()->showNewTaskDlgBack(nullptr);
    EXPECT_LT(offCentre(), before) << "the map scrolled towards the building";
    ASSERT_NE(clip(), nullptr);
    // Taken after the scroll: a spotlight placed from the position before it would miss. The mark
    // is shifted by (-10, 25), so a building at (400, 300) is marked at (390, 325).
    const Point at = world() + Point(-10, 25);
    EXPECT_EQ(centreOf(clip()->getHole()), at);
    EXPECT_EQ(clip()->getHole().size, Size(rect.width / 3, rect.height / 3));
    ASSERT_NE(pointer(), nullptr);
    EXPECT_EQ(pointer()->getTipId(), 12);
    EXPECT_EQ(pointer()->getPosition(), at);
    // Without a map the step points at nothing.
    clearGuide();
    city()->setCityMapLayer(nullptr);
    pointers()->showNewTaskDlgBack(nullptr);
    EXPECT_EQ(clip(), nullptr);
    EXPECT_EQ(pointer(), nullptr);
}

TEST_F(GuideCityTest, TheDailyLegionMissionNeedsAnOpenLegionHallAndALegion) {
    // As after the login: the legion controller takes the legion windows' events.
    Singleton<LegionController>::instance()->initialization();
    // Either lack alone is enough to refuse, and both give the same toast. A refusal leaves the
    // daily panel open, a jump closes it.
    const struct {
        bool hallOpen, hasLegion, refused;
    } cases[] = {{false, true, true}, {true, false, true}, {true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hallOpen << c.hasLegion);
        clearGuide();
        ASSERT_NE(building(15, c.hallOpen), nullptr);
        player()->setHasLegion(c.hasLegion);
        ASSERT_TRUE(touchLegionMission());
        PopUpViewManager* views = panels();
        EXPECT_EQ(toastShown(panelText("haveNoWaishiyuan")), c.refused);
        EXPECT_EQ(views->getPanelById(ViewIds::kDailyTask) != nullptr, c.refused);
        // A member goes to the legion hub.
        EXPECT_EQ(views->getViewById(ViewIds::kLegionOverall) != nullptr, !c.refused);
        views->removeAllView();
        settle();
    }
    // The player data outlives the case, and TearDown does not reset the legion flag.
    player()->setHasLegion(false);
}

TEST_F(GuideCityTest, TheDailyJumpsEnterTheMainInterfacesBattleEntryAndActivitiesHub) {
    game.accept(MainUI::kTreasureRequest, R"({"List":[]})");
    PopUpViewManager* views = panels();
    // The round with the interface has to come first, since the interface is not given back to the
    // city within the loop.
    for (bool withHud : {true, false}) {
        SCOPED_TRACE(withHud ? "a main interface" : "none");
        if (!withHud) city()->setMainUI(nullptr);
        DailyTask* daily = openDaily();
        ASSERT_NE(daily, nullptr);
        daily->gotoTaskfindView(2015);
        EXPECT_EQ(views->getPanelById(ViewIds::kBattleEntry) != nullptr, withHud);
        views->removeAllView();
        // The jump before and removeAllView() may both have closed the panel, so a new one is
        // opened for the second jump.
        daily = openDaily();
        ASSERT_NE(daily, nullptr);
        const std::size_t asked = game.countOf(MainUI::kTreasureRequest);
        daily->gotoTaskfindView(2011);
        settle();
        // The hub shows itself by its request, so the count may grow by one with the interface and
        // must stay the same without it.
        EXPECT_EQ(game.countOf(MainUI::kTreasureRequest), asked + (withHud ? 1 : 0));
        views->removeAllView();
        settle();
    }
}

TEST_F(GuideCityTest, TheLegionBuildingTaskNeedsAnOpenLegionHallWithoutALegion) {
    // This is the shared configuration row itself, not a copy. The case rewrites it, so its values
    // are saved here and written back at the end.
    TaskCfg* row = Singleton<TaskListCfg>::instance()->getTasksListcfg(1001);
    ASSERT_NE(row, nullptr);
    const int steps[4] = {row->getStep1(), row->getStep2(), row->getStep3(), row->getStep4()};
    const int guideStep = row->getGuideProcessId(), trigger = row->getTriggerType(),
              triggerValue = row->getTriggerValue();
    // Gives the row a new set of values. The array {15, 2, 0, 0} becomes Arrow1 = 15, Arrow2 = 2
    // and zeros for Arrow3 and Arrow4; its type allows exactly four.
    auto setRow = [&](const int(&arrows)[4], int process, int type, int value) {
        RefPtr<Dictionary> cfg(Dictionary::create());
        for (int i = 0; i < 4; ++i)
            cfg->setObject(Integer::create(arrows[i]), "Arrow" + std::to_string(i + 1));
        cfg->setObject(Integer::create(process), "GuideProcessId");
        cfg->setObject(Integer::create(type), "TriggerType");
        cfg->setObject(Integer::create(value), "TriggerValue");
        row->setTaskCfg(cfg.get());
    };
    setRow({15, 2, 0, 0}, guideStep, trigger, triggerValue);
    player()->setHasLegion(false);
    // The seven values stand in the order of the keys read below. With the hall open, the row's 15
    // and 2 arrive as t_buildtype and t_tag and t_flag is 1. The closed hall runs first, on the
    // zeros that SetUp left, so any value written in spite of the refusal shows.
    const struct {
        bool hallOpen;
        std::vector<int> state;
    } cases[] = {{false, {0, 0, 0, 0, 0, 0, 0}}, {true, {1, 15, 2, 0, 0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hallOpen);
        clearGuide();
        ASSERT_NE(building(15, c.hallOpen), nullptr);
        TaskView* view = openTask(1001, TaskModel::kSeen);
        ASSERT_NE(view, nullptr);
        view->gotoTaskfindView();
        std::vector<int> state;
        for (const char* key :
             {"t_flag", "t_buildtype", "t_tag", "tabtag", "markflag", "BuildId", "zhanyitag"})
            state.push_back(tasks()->getNumbyTag(key));
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(toastShown(panelText("haveNoJuntuan")), !c.hallOpen);
        EXPECT_EQ(buildingHand() != nullptr, c.hallOpen) << "the hand on the open hall";
        settle();
    }
    setRow(steps, guideStep, trigger, triggerValue);
}

TEST_F(GuideCityTest, AClaimTellsTheTaskIconWhatIsLeft) {
    // The row with the null reply has to come first: a reply put in with accept() is not taken
    // back between the rows. State -1 means that the state is not checked, as the icon is hidden.
    const struct {
        const char* name;
        const char* reply; // null: the sample reply, a list without a finished task
        bool iconShown;
        int iconState;
    } cases[] = {
        {"nothing finished left", nullptr, true, 1},
        {"a finished task left", R"({"MLS":{"0":{"MST":"3","MID":"1001","VAL":"0"}}})", true, 2},
        {"an empty list", R"({"MLS":{}})", false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reply) game.accept(TaskView::kTaskAwardRequest, c.reply);
        // Brings the icon to a visible state before the claim, so that a hidden icon afterwards
        // comes from the reply.
        hud->removeNewTaskIcon(0);
        hud->StopTaskVissual(true, 0);
        ASSERT_TRUE(hud->getTaskIcon()->isVisible());
        TaskView* view = openTask(1002, TaskModel::kDone);
        ASSERT_NE(view, nullptr);
        const std::size_t claims = game.countOf(TaskView::kTaskAwardRequest);
        view->gotoGetaward(); // the panel may close on the reply: not touched after
        // Waits until the claim has reached the peer; settling comes afterwards, so the icon is
        // not checked before the request has even gone out.
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(TaskView::kTaskAwardRequest) == claims + 1; }));
        settle();
        EXPECT_EQ(hud->getTaskIcon()->isVisible(), c.iconShown);
        if (c.iconState >= 0) {
            EXPECT_EQ(hud->getTaskIconState(), c.iconState);
        }
        panels()->removeAllView();
    }
}

TEST_F(GuideCityTest, WithoutTheCityPortTheGuideFindsNoCity) {
    // The context still holds the map and the interface. The port alone is missing, so what
    // follows shows that the guide does not go round it.
    installCityPort(nullptr);
    tasks()->setBuildOrBattle(1);
    EXPECT_EQ(hand(), nullptr) << "no main interface";
    ASSERT_NE(building(7, true), nullptr);
    tasks()->setHandInBuildingbyBuildtype(7, 5);
    EXPECT_EQ(buildingHand(), nullptr) << "no map";
    pointers()->updateNewTask(1, 0);
    pointers()->showNewTaskDlgBack(nullptr);
    EXPECT_EQ(clip(), nullptr);
    GetFunctionLayer* shown = GetFunctionLayer::create(2);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->anchorPoint(2), Point(-shown->getMargin(), 0));
    shown->removeFromParentAndCleanup(true);
    // The legion hall counts as closed.
    ASSERT_NE(building(15, true), nullptr);
    // With the hall open and a legion joined, neither of the usual reasons to refuse is left; the
    // toast below can come just from the city not answering.
    player()->setHasLegion(true);
    ASSERT_TRUE(touchLegionMission());
    EXPECT_TRUE(toastShown(panelText("haveNoWaishiyuan")));
    player()->setHasLegion(false);
}
