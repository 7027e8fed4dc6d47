// The city map on the sample layout: its members and slots, the start position, drags, throws and
// pinches through the touch dispatcher, the hit test with its fall-through, and a broken layout.
#include "buildings/BuildLayerController.h"
#include "buildings/CdBuilding.h"
#include "buildings/DianJiangTai.h"
#include "buildings/NewBuilding.h"
#include "city/CityContext.h"
#include "city/NewCityLayer.h"
#include "core/Global.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "support/CityMapFixture.h"
#include "support/CoreTest.h"
#include "support/Touches.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;
using namespace testsupport;

namespace {
// Runs the tests against a live map in an otherwise empty scene. A test makes the map, feeds it
// touches in window points, and reads the outcome from the background's position and scale and
// from the controller the map publishes through CityContext. The window is 960 x 640 and the map
// 2000 x 1500, and the expected numbers below are derived from those sizes.
class NewCityLayerTest : public CoreTest {
protected:
    // The base class goes first, then the package, assets, scene and pictures that the map works
    // from. No map is made here, so a test can still choose whose city it shows or write another
    // layout file beforehand.
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        useSampleAssets(tempDir());
        scene = runEmptyScene();
        // The lord's mansion is see-through on its left half; the barracks are solid.
        addBuildingPicture("building1_1.png", 100, 80, true);
        // With false the whole picture is solid, so a point over either half counts as a hit.
        addBuildingPicture("building6_1.png", 100, 80, false);
        addBuildingPicture("building503_1.png", 60, 40, false);
    }
    // The scene keeps the map alive, and the caller gets a plain pointer. The single frame of zero
    // seconds lets the engine run one pass without moving time on.
    NewCityLayer* makeMap(bool mainCity) {
        NewCityLayer* map = NewCityLayer::create(mainCity);
        scene->addChild(map);
        stepFrames(1, 0);
        return map;
    }
    // Looked up on each call instead of being kept, because the controller belongs to the map that
    // published it.
    BuildLayerController* hub() { return Singleton<CityContext>::instance()->getBuildLayerController(); }
    // Needs a bound background. In the broken-layout test getBackground() is null, so this helper
    // must not be used there.
    Point bgPos(NewCityLayer* map) { return map->getBackground()->getPosition(); }
    // The screen point of a point in a slot's own space.
    Point onSlot(NewCityLayer* map, int slot, const Point& local) {
        // The result includes the map's present offset and zoom: at scale 0.65, 25 points in the
        // slot are 16.25 on the screen. A point taken before the map moves or zooms is stale
        // afterwards.
        return map->getSlotNode(slot)->convertToWorldSpace(local);
    }
    Scene* scene = nullptr;
};
} // namespace

TEST_F(NewCityLayerTest, BindsEveryMemberAndPublishesItsHubAndIconLayer) {
    NewCityLayer* map = makeMap(true);
    ASSERT_NE(map->getBackground(), nullptr);
    EXPECT_EQ(map->getBgSize(), Size(2000, 1500));
    for (int i = 0; i < NewCityLayer::kSlotCount; ++i) {
        SCOPED_TRACE(NewCityLayer::kSlots[i].member);
        ASSERT_NE(map->getSlotNode(i), nullptr);
        // A slot's building is its child with tag 1, and the gift boxes below are found in the
        // same way.
        auto* building = dynamic_cast<NewBuilding*>(map->getSlotNode(i)->getChildByTag(1));
        ASSERT_NE(building, nullptr);
        EXPECT_EQ(building->getBuildType(), NewCityLayer::kSlots[i].type);
    }
    for (int p = 1; p <= 10; ++p)
        EXPECT_NE(map->getGiveNode(p), nullptr);
    // Gift places count from 1 to 10, so 0 and 11 are the nearest numbers outside the range and
    // must give null instead of reading past the table.
    EXPECT_EQ(map->getGiveNode(0), nullptr);
    EXPECT_EQ(map->getGiveNode(11), nullptr);
    EXPECT_NE(map->getBoxHolder(), nullptr);
    for (int n = 1; n <= 6; ++n) {
        DianJiangTai* platform = map->getPlatform(n);
        ASSERT_NE(platform, nullptr);
        EXPECT_EQ(platform->getPlatformNumber(), n);
        // Platforms count from 1 while slots count from 0, and platform n sits in slot 10 + n:
        // platform 1 in slot 11, platform 6 in slot 16.
        EXPECT_EQ(platform->getParent(), map->getSlotNode(10 + n));
    }
    Global* global = ::global();
    EXPECT_EQ(Singleton<CityContext>::instance()->getBuildLayerController(), map->getBuildLayerController());
    EXPECT_EQ(map->getBuildLayerController()->getParent(), map);
    EXPECT_EQ(global->getMapIconLayer(), map->getMapIconLayer());
    EXPECT_EQ(map->getMapIconLayer()->getParent(), map->getBackground());
    EXPECT_EQ(global->getSceneWidth(), 2000);
    EXPECT_EQ(global->getSceneHeight(), 1500);
    EXPECT_TRUE(TouchDispatcher::sharedDispatcher()->isStandardRegistered(map));
}

TEST_F(NewCityLayerTest, FindsBuildingsBySlotTypeAndPlatformNumber) {
    NewCityLayer* map = makeMap(true);
    struct Case {
        BuildType type;
        int n;
        int slot; // -1: none
    };
    // For type 18 the number picks the platform, so {18, 3} gives slot 10 + 3 = 13, and 0 and 7
    // fall just outside 1 to 6. For other types the number is ignored: {1, 5} still finds slot 0.
    // Types 3 and 500 have no slot at all.
    const Case cases[] = {{18, 3, 13}, {1, 5, 0},   {15, 0, 10}, {18, 1, 11}, {18, 6, 16},
                          {18, 0, -1}, {18, 7, -1}, {3, 1, -1},  {500, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.n);
        if (c.slot < 0) {
            // A miss comes back as zero values and null, not as an error. The point (0, 0) alone
            // can't be told from a building placed at the origin, so a caller that must know
            // should check the pointer.
            EXPECT_EQ(map->getBuildingPoint(c.type, c.n), Point(0, 0));
            EXPECT_EQ(map->getBuildingByType(c.type, c.n), nullptr);
            EXPECT_EQ(map->getBuildSize(c.type, c.n), Size(0, 0));
        } else {
            // The point is the slot's own position inside the background, before any zoom or
            // scrolling.
            EXPECT_EQ(map->getBuildingPoint(c.type, c.n), map->getSlotNode(c.slot)->getPosition());
            EXPECT_EQ(map->getBuildingByType(c.type, c.n), map->getSlotNode(c.slot)->getChildByTag(1));
        }
    }
    // This is the picture's full size; the map's starting zoom of 0.65 is not applied, or it would
    // be 65 x 52.
    EXPECT_EQ(map->getBuildSize(1, 1), Size(100, 80));
    for (BuildType t : {1, 15, 13, 7, 10, 14, 6, 18})
        EXPECT_TRUE(NewCityLayer::chackCanTouch(t)) << t;
    for (BuildType t : {2, 4, 5, 11, 3, 503})
        EXPECT_FALSE(NewCityLayer::chackCanTouch(t)) << t;
}

TEST_F(NewCityLayerTest, StartsAtScale065AroundItsStartPointAndNeverZoomsBelowTheWindow) {
    NewCityLayer* map = makeMap(true);
    EXPECT_FLOAT_EQ(map->getBackground()->getScale(), 0.65f);
    // The lower limit is the scale at which the map still covers the window both ways: the larger
    // of 960 / 2000 = 0.48 and 640 / 1500 = 0.427.
    EXPECT_FLOAT_EQ(map->getMinScale(), 0.48f);
    // (480 - 700, 320 - 888), the y raised to 640 - 1500 x 0.65.
    EXPECT_NEAR(bgPos(map).x, -220, 1e-3);
    // 320 - 888 = -568 would leave a gap above the map, which is 975 high at this scale. At -335
    // its top edge is exactly at 640.
    EXPECT_NEAR(bgPos(map).y, 640 - 975, 1e-3);
    // A scale below the limit is raised to it, not refused.
    map->setCityScale(0.2f);
    EXPECT_FLOAT_EQ(map->getBackground()->getScale(), 0.48f);
    map->setCityScale(1.2f);
    map->moveToBuild(1, 0, 1, Point(0.5f, 0.5f));
    // The mansion's slot is at (1000, 900), and moveToBuild multiplies that by the scale before
    // centring it. The result, (-720, -760), lies inside the allowed range of -1440 to 0 across
    // and -1160 to 0 up, so no edge alters it.
    EXPECT_NEAR(bgPos(map).x, 480 - 1000 * 1.2f, 1e-3);
    EXPECT_NEAR(bgPos(map).y, 320 - 900 * 1.2f, 1e-3);
}

TEST_F(NewCityLayerTest, ADragWithinFivePointsNeverMovesTheMapAndEndsAsATap) {
    NewCityLayer* map = makeMap(true);
    const Point before = bgPos(map);
    touchBegan(1, Point(500, 300));
    // This point is exactly 5 from the start: 3 across and 4 up.
    touchMoved(1, Point(503, 304));
    // Now the finger is 5 and 4 points from the start on the two axes, but 6.4 in a straight line
    // and 8 per axis from the previous point. The test therefore fails if the tolerance is
    // measured along the straight line or from step to step.
    touchMoved(1, Point(495, 296));
    touchEnded(1, Point(495, 296));
    EXPECT_EQ(bgPos(map), before);
    EXPECT_FALSE(map->isMoved());
    // An empty tap asks for the lord's menu.
    EXPECT_EQ(hub()->getRoleMenuShows(), 1);
    EXPECT_EQ(hub()->getSelectedBuilding(), nullptr);
}

TEST_F(NewCityLayerTest, ADragStopsAtTheLeftAndRightEdges) {
    NewCityLayer* map = makeMap(true);
    touchBegan(1, Point(500, 300));
    // From -220 a drag of 600 would put the map at 380 and bare the window's left side, so it
    // stops at 0.
    touchMoved(1, Point(1100, 300));
    EXPECT_FLOAT_EQ(bgPos(map).x, 0);
    touchMoved(1, Point(-1000, 300));
    // At scale 0.65 the map is 1300 wide, so -340 is the furthest left it can go while its right
    // edge still reaches the window's.
    EXPECT_FLOAT_EQ(bgPos(map).x, 960 - 1300);
    touchEnded(1, Point(-1000, 300));
    // Once a gesture has moved the map, its end is no tap, so the lord's menu stays closed.
    EXPECT_TRUE(map->isMoved());
    EXPECT_EQ(hub()->getRoleMenuShows(), 0);
}

TEST_F(NewCityLayerTest, AQuickFlickCoastsAtTheCappedSpeedThenStops) {
    NewCityLayer* map = makeMap(true);
    // The larger scale makes room for the throw. At 0.65 the map can't go below x = -340, and an
    // edge would cut the coasting short; at 1.2 it can go down to 960 - 2400 = -1440.
    map->setCityScale(1.2f);
    // moveToPoint takes a point that is already scaled, unlike moveToBuild: x = 1200 is map x 1000
    // times 1.2, and 480 - 1200 = -720.
    map->moveToPoint(Point(1200, 900), 0, Point(0.5f, 0.5f));
    ASSERT_FLOAT_EQ(bgPos(map).x, -720);
    touchBegan(1, Point(500, 300));
    touchMoved(1, Point(480, 300));
    // The time between two moves gives the throw its speed, so a frame has to pass here.
    stepFrames(1, 0.02f);
    touchMoved(1, Point(430, 300)); // 50 points in 0.02 s
    touchEnded(1, Point(430, 300));
    ASSERT_TRUE(map->isAutoMoving());
    // 50 points in 0.02 s are 2500 points a second, which is cut to the cap of 1500.
    EXPECT_FLOAT_EQ(map->getInertia().speed, 1500);
    // The map has followed the finger by 20 + 50 = 70 points, from -720 to -790.
    EXPECT_FLOAT_EQ(bgPos(map).x, -790);
    stepFrames(20, 0.05f);
    EXPECT_FALSE(map->isAutoMoving());
    // One second of frames is enough for the throw to die out about 288 points further on, near
    // -1078. That is well short of the edge at -1440, so the throw ended by slowing down.
    EXPECT_NEAR(bgPos(map).x, -790 - 288, 4);
    // A new touch stops a throw at once.
    touchBegan(1, Point(500, 300));
    touchMoved(1, Point(470, 300));
    stepFrames(1, 0.02f);
    touchMoved(1, Point(420, 300));
    touchEnded(1, Point(420, 300));
    ASSERT_TRUE(map->isAutoMoving());
    // Covering some 288 points at no more than 1500 a second takes at least 0.19 s, so after this
    // 0.05 s frame the throw is still under way and it is the new touch that stops it.
    stepFrames(1, 0.05f);
    touchBegan(2, Point(600, 300));
    EXPECT_FALSE(map->isAutoMoving());
    touchEnded(2, Point(600, 300));
}

TEST_F(NewCityLayerTest, APinchZoomsAroundTheFingersAndLiftingOneFingerEndsTheGesture) {
    NewCityLayer* map = makeMap(true);
    Node* bg = map->getBackground();
    const Point centre(480, 320);
    // Remember which spot of the map lies under the middle of the fingers before zooming; the same
    // spot must still be there afterwards.
    const Point mapPoint = bg->convertToNodeSpace(centre);
    auto* dispatcher = TouchDispatcher::sharedDispatcher();
    // Both fingers go down in one event, 160 points apart with their middle at (480, 320). The
    // move spreads them to 200 around the same middle.
    dispatcher->injectTouchesBegan({{1, toView(Point(400, 320))}, {2, toView(Point(560, 320))}});
    dispatcher->injectTouchesMoved({{1, toView(Point(380, 320))}, {2, toView(Point(580, 320))}});
    // The scale grows by the change in finger distance divided by 500: 40 / 500 = 0.08, giving
    // 0.73.
    EXPECT_NEAR(bg->getScale(), 0.65f + 40.0f / 500, 1e-5);
    // Keeping the spot in place needs an offset of about (-306, -416). At scale 0.73 the limits
    // are -500 and -455, so no edge pushes the map away from the fingers.
    const Point after = bg->convertToWorldSpace(mapPoint);
    EXPECT_NEAR(after.x, centre.x, 0.01);
    EXPECT_NEAR(after.y, centre.y, 0.01);
    dispatcher->injectTouchesEnded({{1, toView(Point(380, 320))}});
    const Point position = bgPos(map);
    // The remaining finger travels 120 points, far beyond the tap tolerance, yet it must not turn
    // into a drag.
    touchMoved(2, Point(700, 320));
    EXPECT_EQ(bgPos(map), position);
    touchEnded(2, Point(700, 320));
    // No tap came of the pinch.
    EXPECT_EQ(hub()->getRoleMenuShows(), 0);
    EXPECT_FALSE(map->isAutoMoving());
}

TEST_F(NewCityLayerTest, ATapOnATransparentPartFallsThroughToTheNextSlotExceptDuringTheGuide) {
    NewCityLayer* map = makeMap(true);
    // The barracks (slot 4) stand right behind the lord's mansion (slot 0).
    map->getSlotNode(4)->setPosition(map->getSlotNode(0)->getPosition());
    auto* mansion = dynamic_cast<NewBuilding*>(map->getSlotNode(0)->getChildByTag(1));
    auto* barracks = dynamic_cast<NewBuilding*>(map->getSlotNode(4)->getChildByTag(1));
    // The two points lie 25 either side of the slot's origin, on the clear and the solid half of
    // the mansion's 100-wide picture. Both are also over the barracks, which now share the
    // position.
    const Point clearPart = onSlot(map, 0, Point(-25, 0));
    const Point solidPart = onSlot(map, 0, Point(25, 0));

    tap(1, clearPart);
    EXPECT_EQ(hub()->getSelectedBuilding(), barracks);
    EXPECT_TRUE(barracks->isChoose());
    EXPECT_EQ(map->getChosenBuilding(), barracks);

    tap(1, solidPart);
    EXPECT_EQ(hub()->getSelectedBuilding(), mansion);
    // Choosing one building drops the earlier choice, so no two stay marked.
    EXPECT_FALSE(barracks->isChoose());

    // At guide step 5 a tap on the clear half counts for the mansion and does not fall through to
    // the barracks.
    guide()->updateNewTask(5, 0);
    tap(1, clearPart);
    EXPECT_EQ(hub()->getSelectedBuilding(), mansion);
    EXPECT_EQ(hub()->getRoleMenuShows(), 0);
}

TEST_F(NewCityLayerTest, EveryBuildingTakesTouchesButOnlyTheMapsHitTestActsOnThem) {
    NewCityLayer* map = makeMap(true);
    map->getGiveNode(3)->setPosition(Point(1200, 900));
    map->addGiveBox(3, 503, 0, "Li", 77);
    stepFrames(1, 0);
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    std::vector<NewBuilding*> buildings;
    // A slot without a building is skipped here and then shows up in the count below, which
    // expects one per slot plus the gift box.
    for (int i = 0; i < NewCityLayer::kSlotCount; ++i)
        if (auto* b = dynamic_cast<NewBuilding*>(map->getSlotNode(i)->getChildByTag(1)))
            buildings.push_back(b);
    buildings.push_back(dynamic_cast<NewBuilding*>(map->getGiveNode(3)->getChildByTag(1)));
    ASSERT_EQ(buildings.size(), static_cast<std::size_t>(NewCityLayer::kSlotCount) + 1);
    for (NewBuilding* b : buildings) {
        SCOPED_TRACE(b->getBuildType());
        EXPECT_TRUE(b->isTouchEnabled());
        EXPECT_TRUE(touches->isStandardRegistered(b));
        // A targeted handler could swallow a touch before the map sees it. As standard handlers,
        // the buildings leave the whole gesture to the map.
        EXPECT_FALSE(touches->isTargetedRegistered(b)) << "it never claims a touch from the map";
    }
    // The mansion's see-through half lets the tap through to the barracks behind it, the solid half
    // takes it: the hit test decides, not the buildings' own registration.
    map->getSlotNode(4)->setPosition(map->getSlotNode(0)->getPosition());
    auto* mansion = dynamic_cast<NewBuilding*>(map->getSlotNode(0)->getChildByTag(1));
    auto* barracks = dynamic_cast<NewBuilding*>(map->getSlotNode(4)->getChildByTag(1));
    tap(1, onSlot(map, 0, Point(-25, 0)));
    EXPECT_EQ(hub()->getSelectedBuilding(), barracks);
    tap(2, onSlot(map, 0, Point(25, 0)));
    EXPECT_EQ(hub()->getSelectedBuilding(), mansion);
    EXPECT_TRUE(mansion->isAnimating());
    // A drag that starts on a building still moves the map.
    stepFrames(30, 0.05f);
    const Point before = bgPos(map);
    // Worked out afresh from the map's present offset, then dragged 40 points to the right, which
    // the free range allows from the starting x of -220.
    const Point start = onSlot(map, 0, Point(25, 0));
    touchBegan(3, start);
    touchMoved(3, start + Point(40, 0));
    touchEnded(3, start + Point(40, 0));
    EXPECT_NE(bgPos(map), before);
    // Gone with the map, the buildings leave the dispatcher.
    std::vector<WeakPtr<NewBuilding>> held(buildings.begin(), buildings.end());
    map->removeFromParent();
    for (const WeakPtr<NewBuilding>& b : held) {
        if (NewBuilding* alive = b.get()) {
            EXPECT_FALSE(touches->isStandardRegistered(alive));
        }
    }
}

TEST_F(NewCityLayerTest, AGiftBoxIsHitByItsRectangleWhenNoBuildingIs) {
    NewCityLayer* map = makeMap(true);
    // At (1200, 900) the box stands 200 map points to the right of the mansion, clear of its
    // 100-wide picture, so the tap meets the box and no building there.
    map->getGiveNode(3)->setPosition(Point(1200, 900));
    map->addGiveBox(3, 503, 0, "Li", 77);
    auto* box = dynamic_cast<CdBuilding*>(map->getGiveNode(3)->getChildByTag(1));
    ASSERT_NE(box, nullptr);
    tap(1, map->getGiveNode(3)->convertToWorldSpace(Point(10, 10)));
    // The box was tapped (it bounces and opens itself) and brings up no bottom menu.
    EXPECT_TRUE(box->isAnimating());
    EXPECT_EQ(hub()->getSelectedBuilding(), nullptr);
    EXPECT_EQ(map->getChosenBuilding(), nullptr);
}

TEST_F(NewCityLayerTest, InAVisitedCityEveryTapIsAnEmptyTap) {
    NewCityLayer* map = makeMap(false);
    map->getGiveNode(3)->setPosition(Point(1200, 900));
    map->addGiveBox(3, 503, 0, "Li", 77);
    tap(1, onSlot(map, 0, Point(25, 0)));
    tap(1, map->getGiveNode(3)->convertToWorldSpace(Point(10, 10)));
    EXPECT_EQ(hub()->getSelectedBuilding(), nullptr);
    // One tap hits the mansion's solid half and the other the gift box; both count as empty, hence
    // two menu requests.
    EXPECT_EQ(hub()->getRoleMenuShows(), 2);
}

TEST_F(NewCityLayerTest, ABrokenLayoutIsReportedAndTheMapStillWorksWithWhatItHas) {
    writeTempFile(
        "1024_768/CCB960_640/NewCityLayer.ccbi",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
        "<key>class</key><string>Node</string><key>size</key><string>{960,640}</string>"
        "<key>children</key><array>"
        "<dict><key>class</key><string>Node</string><key>member</key><string>m_pLayerBg</string></dict>"
        "<dict><key>class</key><string>Node</string><key>member</key><string>jiangjunfu</string>"
        "<key>position</key><string>{100,100}</string></dict>"
        "</array></dict></plist>");
    // The capture has to start before the map is made, since the messages come while the layout is
    // being bound.
    LogCapture log;
    NewCityLayer* map = makeMap(true);
    ASSERT_NE(map, nullptr);
    // The background that is not a layer.
    EXPECT_TRUE(
        log.contains("NewCityLayer (NewCityLayer.ccbi): the node is of another class named \"m_pLayerBg\""));
    EXPECT_TRUE(log.contains("no slot mofan"));
    EXPECT_EQ(map->getBackground(), nullptr);
    // The one slot that the layout does name still gets its building.
    EXPECT_NE(map->getBuildingByType(1, 1), nullptr);
    EXPECT_EQ(map->getBuildingByType(18, 1), nullptr);
    // With no background and no gift places these calls have nothing to work on. They need only
    // return without a crash, and the last one reports false.
    map->addGiveBox(2, 501, 0, nullptr, 1);
    map->resetAllGiveBox();
    map->moveToPoint(Point(10, 10), 0.5f, Point(0.5f, 0.5f));
    EXPECT_FALSE(map->showGeneralLogo(1, 5, 2, true));
    touchBegan(1, Point(100, 100));
    touchMoved(1, Point(300, 100));
    touchEnded(1, Point(300, 100));
    tap(1, Point(400, 400));
    // The 200-point drag is no tap even though there was no background to move, so the single
    // request comes from the tap at (400, 400).
    EXPECT_EQ(hub()->getRoleMenuShows(), 1);
}

TEST_F(NewCityLayerTest, TheGuideStepsAndTheBarracksTaskHoldTheMapStill) {
    struct Case {
        int guideStep;
        int markflag, buildtype, tag;
        bool moves;
    };
    // The first rows set markflag to 1, so the barracks rule can't be what holds the map. The rows
    // with step 0 start from the one combination that holds it, markflag 0 with type 6 and tag 2,
    // and then change one value at a time, which frees it.
    const Case cases[] = {
        {1, 1, 0, 0, false}, {2, 1, 0, 0, false}, {7, 1, 0, 0, false}, {3, 1, 0, 0, true},
        {0, 0, 6, 2, false}, {0, 1, 6, 2, true},  {0, 0, 6, 3, true},  {0, 0, 7, 2, true},
    };
    NewCityLayer* map = makeMap(true);
    TaskIndexController* task = tasks();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.guideStep << " " << c.markflag << c.buildtype << c.tag);
        guide()->updateNewTask(c.guideStep, 0);
        task->setNumbyTag("markflag", c.markflag);
        task->setNumbyTag("t_buildtype", c.buildtype);
        task->setNumbyTag("t_tag", c.tag);
        // Puts the map back at x = 480 - 700 = -220 for each row, leaving room for the 60-point
        // drag. Without it, the drags would add up until the edge stopped the map.
        map->moveToPoint(Point(700, 888), 0, Point(0.5f, 0.5f));
        const Point before = bgPos(map);
        touchBegan(1, Point(500, 100));
        touchMoved(1, Point(560, 100));
        touchEnded(1, Point(560, 100));
        EXPECT_EQ(bgPos(map) != before, c.moves);
        // A drag may end in a throw, which must not run on into the next row.
        map->stopAutoMove();
    }
}

TEST_F(NewCityLayerTest, NamesAndOpenSwitchesGoToTheFirstBuildingOfATypeInTheOwnCityOnly) {
    NewCityLayer* map = makeMap(true);
    map->addGiveBox(2, 501, 0, "Li", 3);
    NewBuilding* mansion = map->getBuildingByType(1, 1);
    auto* box = dynamic_cast<NewBuilding*>(map->getGiveNode(2)->getChildByTag(1));
    ASSERT_NE(box, nullptr);
    mansion->setBuildName("x");
    box->setBuildName("y");
    map->resetBuildName();
    EXPECT_EQ(mansion->getBuildName(), "主城");
    EXPECT_EQ(box->getBuildName(), "好友礼盒");
    map->setBuildOpen(1, false);
    EXPECT_FALSE(mansion->isBuildOpen());
    // An unknown type is ignored, so callers need not check that a slot exists.
    map->setBuildOpen(3, false); // no such slot: nothing

    NewCityLayer* visited = makeMap(false);
    NewBuilding* theirs = visited->getBuildingByType(1, 1);
    theirs->setBuildName("x");
    visited->resetBuildName();
    // In a visited city the reset leaves names alone, so the marker survives.
    EXPECT_EQ(theirs->getBuildName(), "x");
}

TEST_F(NewCityLayerTest, PlatesComeOnlyFromTheOwnCitysNamingOfTheTypesItNames) {
    // The types the own city names; the others (2, 4, 5, 11 and the platforms, 18) have frames too.
    const std::set<BuildType> named = {1, 6, 7, 10, 13, 14, 15};
    // Each round makes its own map, so no plate from one city can be mistaken for the other's.
    for (bool mainCity : {false, true}) {
        SCOPED_TRACE(mainCity ? "own city" : "visited city");
        NewCityLayer* map = makeMap(mainCity);
        map->addGiveBox(2, 501, 0, nullptr, 3);
        map->resetBuildName();
        for (int i = 0; i < NewCityLayer::kSlotCount; ++i) {
            const BuildType type = NewCityLayer::kSlots[i].type;
            SCOPED_TRACE(NewCityLayer::kSlots[i].member);
            auto* building = dynamic_cast<NewBuilding*>(map->getSlotNode(i)->getChildByTag(1));
            ASSERT_NE(building, nullptr);
            EXPECT_EQ(building->getChildByTag(NewBuilding::kNameTag) != nullptr,
                      mainCity && named.count(type) == 1);
        }
        auto* box = dynamic_cast<NewBuilding*>(map->getGiveNode(2)->getChildByTag(1));
        ASSERT_NE(box, nullptr);
        // The box's type, 501, is not in the set above, yet its plate follows the same own-city
        // rule.
        EXPECT_EQ(box->getChildByTag(NewBuilding::kNameTag) != nullptr, mainCity);
    }
}

TEST_F(NewCityLayerTest, ACancelledGestureIsDroppedAndTheNextTouchStartsAfresh) {
    NewCityLayer* map = makeMap(true);
    auto* dispatcher = TouchDispatcher::sharedDispatcher();
    dispatcher->injectTouchesBegan({{1, toView(Point(400, 320))}, {2, toView(Point(560, 320))}});
    dispatcher->injectTouchesCancelled({{1, toView(Point(400, 320))}, {2, toView(Point(560, 320))}});
    EXPECT_EQ(hub()->getRoleMenuShows(), 0);
    // A plain drag afterwards moves the map as one finger, not as half of the old pinch.
    const float scale = map->getBackground()->getScale();
    const Point before = bgPos(map);
    touchBegan(3, Point(500, 300));
    touchMoved(3, Point(540, 300));
    // The map follows a single finger one to one, whatever the zoom: 40 points on the screen move
    // it from -220 to -180. Fingers left over from the cancelled pinch would change the scale
    // instead.
    EXPECT_FLOAT_EQ(bgPos(map).x, before.x + 40);
    EXPECT_FLOAT_EQ(map->getBackground()->getScale(), scale);
    touchEnded(3, Point(540, 300));
}
