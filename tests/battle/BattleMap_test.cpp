// The battle map layer and the battle layer: the map picture and its camera, panning clamps, the touch
// effect, the shake pulse against the opening zoom, the staggered grid, and the views the battle layer
// places for the fixture battle's records.
#include "battle/BattleTest.h"
#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/BattleSceneModel.h"
#include "battle/rules/DefenseModel.h"
#include "battle/rules/PlayerController.h"
#include "battle/scenes/BattleBaseSceneEx.h"
#include "battle/view/ArmyView.h"
#include "battle/view/BattleLayerEx.h"
#include "battle/view/BattleMapLayerEx.h"
#include "battle/view/BattleZoomController.h"
#include "battle/view/DefenseView.h"
#include "battle/view/DisplayEffectManage.h"
#include "core/base/GameEventListener.h"
#include "engine/AssetMisses.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TouchDispatcher.h"
#include "net/base/CJsonReader.h"
#include "support/NoAssetMisses.h"
#include "support/PictureFixtures.h"
#include "widgets/BattleProgressBar.h"

using engine::Point;
using engine::Size;

namespace {

// The window size that SetUp sets as the design resolution. The expected numbers below are worked
// out from it: a 1536 x 1152 map has 1024 / 1536 = 768 / 1152 = 2/3 as its best scale.
constexpr float kWinW = 1024;
constexpr float kWinH = 768;

// Touches are injected with y counted down from the top of the window, while these tests write
// points with y up from the bottom, so y is flipped here: (100, 100) goes in as (100, 668).
Point view(float x, float y) {
    return Point(x, kWinH - y);
}

// A mode that waits before it starts (on a dialogue, say): its preparation starts nothing.
class WaitingScene : public BattleBaseSceneEx {
public:
    static WaitingScene* create() { return engine::create<WaitingScene>(&WaitingScene::init); }
    // Takes both effect layers away from the scene's display effects, so no effect has a layer to
    // be drawn on. A failed base init is passed on before getDisplayEffects() is used.
    bool init() override {
        if (!BattleBaseSceneEx::init()) return false;
        getDisplayEffects()->setMapEffectLayer(nullptr);
        getDisplayEffects()->setScreenEffectLayer(nullptr);
        return true;
    }
    // Fills the right player from NPC 0 and does not read the dictionary, so the mode takes
    // nothing of its own from the set-up reply.
    void initBattleData(engine::Dictionary*) override {
        battleController()->getRightPlayer()->initWithPveNPC(0);
    }
    // Left empty so that the scene stays prepared but idle until the test itself calls
    // startImmediately.
    void fightPrepareToStart() override {}
};

} // namespace

// Common ground of the map tests: a 1024 x 768 window with an empty scene running. A test shadows
// a picture if it needs one, builds a layer with map(), then drives it by injected touches,
// stepped frames or events on the shared bus.
class BattleMapTest : public BattleTest {
protected:
    // The resolution is set before a map is created because the best scale and the panning limits
    // depend on the window's size.
    void SetUp() override {
        BattleTest::SetUp();
        engine::Director::sharedDirector()->setDesignResolutionSize(kWinW, kWinH);
        scene = runEmptyScene();
    }
    // Adds the layer to the running scene before loading the map. The scene holds the layer, so
    // the returned pointer is good for as long as the layer stays a child.
    BattleMapLayerEx* map(int id) {
        BattleMapLayerEx* layer = BattleMapLayerEx::create();
        scene->addChild(layer);
        layer->initWithMapID(id);
        return layer;
    }
    // A picture of w x h under the name of map id (PNG bytes; the decoder goes by signature).
    void pictureOfMap(int id, int w, int h) {
        // Four bytes to a pixel, each set to 200. The size is widened to size_t before the
        // multiplication, so the product is not computed in int.
        const testsupport::Bytes png =
            testsupport::encodePng(testsupport::Bytes(std::size_t(w) * h * 4, 200), w, h);
        // The bytes go under the path the layer itself asks for, so this has to run before map(id)
        // loads that picture.
        shadow(BattleMapLayerEx::mapPathOf(id), std::string(png.begin(), png.end()));
    }
    // A whole pan in a single move event: the clamp gets the full displacement at once, not a
    // series of small steps.
    void drag(int id, const Point& from, const Point& to) {
        engine::TouchDispatcher* touches = engine::TouchDispatcher::sharedDispatcher();
        touches->injectTouchBegan(id, view(from.x, from.y));
        touches->injectTouchMoved(id, view(to.x, to.y));
        touches->injectTouchEnded(id, view(to.x, to.y));
    }
    engine::Scene* scene = nullptr;
};

TEST_F(BattleMapTest, TheMapPictureSizesTheLayerAndFixesTheCameraAtOneScale) {
    BattleMapLayerEx* layer = map(1);
    ASSERT_NE(layer->getMapSprite(), nullptr);
    EXPECT_EQ(layer->getMapSize(), Size(1536, 1152));
    EXPECT_EQ(layer->getContentSize(), Size(1536, 1152));
    EXPECT_EQ(layer->getMapSprite()->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(layer->getMapSprite()->getPosition(), Point(0, 0));
    EXPECT_FLOAT_EQ(layer->getBestScale(), 2.0f / 3.0f);
    BattleZoomController* camera = layer->getCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->getNode(), layer);
    EXPECT_EQ(camera->getBoundingRect(), engine::Rect(0, 0, 1536, 1152));
    // Equal limits leave the camera one scale. It is 1 here, where the best scale is 2/3, and 2
    // for the small map below, where the best scale is 2: in both cases the larger of 1 and the
    // best scale.
    EXPECT_FLOAT_EQ(camera->getMinScale(), 1.0f);
    EXPECT_FLOAT_EQ(camera->getMaxScale(), 1.0f);
    EXPECT_FALSE(camera->getPinchZoom());
    EXPECT_FLOAT_EQ(layer->getScale(), 1.0f);
    engine::TouchDispatcher* touches = engine::TouchDispatcher::sharedDispatcher();
    EXPECT_TRUE(touches->isTargetedRegistered(camera));
    EXPECT_TRUE(touches->isTargetedRegistered(layer));
    // Lower numbers are offered a touch first, and a swallowed touch goes no further; the touch
    // effect test below relies on both with a handler at priority 10.
    EXPECT_EQ(layer->getTouchPriority(), -100);
    EXPECT_TRUE(layer->getSwallowsTouches());

    // A small map: the best scale is above 1 and is the camera's one scale.
    pictureOfMap(7, 512, 384);
    BattleMapLayerEx* small = map(7);
    // 1024 / 512 = 768 / 384 = 2.
    EXPECT_FLOAT_EQ(small->getBestScale(), 2.0f);
    EXPECT_FLOAT_EQ(small->getCamera()->getMinScale(), 2.0f);
    EXPECT_FLOAT_EQ(small->getCamera()->getMaxScale(), 2.0f);
}

TEST_F(BattleMapTest, ASetUpWithoutAMapAsksForNoPicture) {
    for (int id : {0, -3}) {
        // A fresh recorder for each id, so a miss is reported against the id that caused it.
        engine::AssetMisses misses;
        BattleMapLayerEx* layer = map(id);
        EXPECT_TRUE(testsupport::noAssetMisses(misses)) << id;
        ASSERT_NE(layer->getMapSprite(), nullptr) << id;
        // Without a picture the window's size stands in for the map's, which makes the best scale
        // 1.
        EXPECT_EQ(layer->getMapSize(), Size(kWinW, kWinH)) << id;
        EXPECT_FLOAT_EQ(layer->getBestScale(), 1.0f) << id;
    }
}

TEST_F(BattleMapTest, AMissingPictureGivesAnEmptyMapOfTheWindowThatStillPans) {
    BattleMapLayerEx* layer = map(99);
    ASSERT_NE(layer->getMapSprite(), nullptr);
    EXPECT_EQ(layer->getMapSize(), Size(kWinW, kWinH));
    EXPECT_FLOAT_EQ(layer->getBestScale(), 1.0f);
    ASSERT_NE(layer->getCamera(), nullptr);
    // The finger moves by (-200, -300), yet a map exactly as large as the window has a panning
    // range of 0 to 0 on both axes, so the layer stays where it is.
    drag(1, Point(500, 400), Point(300, 100));
    EXPECT_EQ(layer->getPosition(), Point(0, 0));
}

TEST_F(BattleMapTest, PanningStopsAtTheEdgesOfTheMap) {
    // start and end are positions of the layer, from and to are places of the finger. The layer's
    // x may run from 1024 - 1536 = -512 to 0 and its y from 768 - 1152 = -384 to 0. In the last
    // row the finger moves by (20, -400): x becomes -380, and y would be -700 but stops at -384.
    struct Case {
        Point start, from, to, end;
    } cases[] = {
        {Point(-100, -100), Point(500, 400), Point(700, 500), Point(0, 0)},       // left and bottom edges
        {Point(-100, -100), Point(500, 400), Point(460, 380), Point(-140, -120)}, // inside
        {Point(-400, -300), Point(500, 400), Point(0, 0), Point(-512, -384)},     // right and top edges
        {Point(-400, -300), Point(500, 400), Point(520, 0), Point(-380, -384)},
    };
    BattleMapLayerEx* layer = map(1);
    for (const Case& k : cases) {
        // Each row sets its own start, so no row depends on where the previous drag ended.
        layer->setPosition(k.start);
        drag(1, k.from, k.to);
        EXPECT_EQ(layer->getPosition(), k.end) << k.to.x << "," << k.to.y;
    }
    // At scale 0.5 the map (768 x 576) is smaller than the window: it sits top-right.
    layer->setScale(0.5f);
    drag(1, Point(500, 400), Point(300, 200));
    // 1024 - 768 = 256 and 768 - 576 = 192. The drag by (-200, -200) has no say in it.
    EXPECT_EQ(layer->getPosition(), Point(256, 192));
}

TEST_F(BattleMapTest, AMapSmallerThanTheWindowSitsAgainstTheRightAndTopEdges) {
    pictureOfMap(7, 512, 384);
    BattleMapLayerEx* layer = map(7);
    // One drag right and down, one left and up, and one of a single pixel: the resting place must
    // not depend on direction or distance.
    const Point drags[] = {Point(600, 300), Point(100, 700), Point(501, 400)};
    for (const Point& to : drags) {
        drag(1, Point(500, 400), to);
        // The layer's own scale is still 1 here, the best scale of 2 being set on the camera's
        // limits, so the place is 1024 - 512 = 512 and 768 - 384 = 384.
        EXPECT_EQ(layer->getPosition(), Point(512, 384));
    }
}

TEST_F(BattleMapTest, EachFingerPansByItsOwnMovement) {
    BattleMapLayerEx* layer = map(1);
    // Well inside the panning range of -512 to 0 by -384 to 0, so that no clamp hides part of a
    // movement.
    layer->setPosition(Point(-300, -300));
    engine::TouchDispatcher* touches = engine::TouchDispatcher::sharedDispatcher();
    touches->injectTouchBegan(1, view(200, 200));
    touches->injectTouchBegan(2, view(600, 200));
    // The first finger moves 10 left: the distance grows by 10, so the camera pans by the midpoint's -5
    // first, then the map by the finger's -10.
    touches->injectTouchMoved(1, view(190, 200));
    EXPECT_EQ(layer->getPosition(), Point(-315, -300));
    // The second follows: against the first finger's previous place the distance is unchanged, so only
    // the map pans.
    touches->injectTouchMoved(2, view(590, 200));
    EXPECT_EQ(layer->getPosition(), Point(-325, -300));
}

TEST_F(BattleMapTest, ATouchShowsTheTouchEffectAtTheMapPointAndIsClaimed) {
    // Adopting takes over the reference that new returns, so resetting this pointer near the end
    // destroys the manager. The map layer is not handed the manager at any point in the test.
    engine::RefPtr<DisplayEffectManage> effects =
        engine::RefPtr<DisplayEffectManage>::adopt(new DisplayEffectManage());
    BattleMapLayerEx* layer = map(1);
    engine::Layer* effectLayer = engine::Layer::create();
    effectLayer->setAnchorPoint(Point(0, 0));
    layer->addChild(effectLayer, 1000);
    effects->setMapEffectLayer(effectLayer);
    // A handler below the map layer never sees the touch.
    struct Below : engine::Layer {
        // Would claim the touch if it were offered one, so a count of 0 shows that the map layer
        // swallowed it first.
        bool ccTouchBegan(engine::Touch*, engine::Event*) override {
            ++seen;
            return true;
        }
        int seen = 0;
    };
    auto* below = new Below();
    below->init();
    below->autorelease();
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(below, 10, true);
    layer->setPosition(Point(-200, -100));
    engine::TouchDispatcher::sharedDispatcher()->injectTouchBegan(1, view(100, 100));
    ASSERT_NE(effectLayer->getChildren(), nullptr);
    ASSERT_EQ(effectLayer->getChildren()->count(), 1u);
    auto* ripple = static_cast<engine::Node*>(effectLayer->getChildren()->objectAtIndex(0));
    // The touch at (100, 100) less the layer's position (-200, -100), at scale 1: the effect is
    // placed in map coordinates, not window coordinates.
    EXPECT_EQ(ripple->getPosition(), Point(300, 200));
    EXPECT_EQ(below->seen, 0);
    engine::TouchDispatcher::sharedDispatcher()->injectTouchEnded(1, view(100, 100));
    engine::TouchDispatcher::sharedDispatcher()->removeDelegate(below);
    // The ripple's 12 frames of 0.05 s end by removing it.
    stepFrames(1, 0.05f);
    // The single frame before this one starts the animation; 12 frames of 0.05 s make 0.6 s, and
    // one more leaves room for the removal.
    stepFrames(13, 0.05f);
    EXPECT_EQ(effectLayer->getChildren()->count(), 0u);
    // Without a manager a touch shows nothing and is still claimed.
    effects = nullptr;
    engine::TouchDispatcher::sharedDispatcher()->injectTouchBegan(2, view(100, 100));
    EXPECT_EQ(effectLayer->getChildren()->count(), 0u);
}

TEST_F(BattleMapTest, AShakeEndsTheOpeningZoomAtTheCameraScale) {
    BattleMapLayerEx* layer = map(1);
    layer->setScale(layer->getBestScale());
    // Zooms to scale 1 over 3 seconds, starting from the best scale set above.
    layer->zoomCamera(1.0f, 3.0f);
    stepFrames(1, 0.1f);
    // The frame before these starts the zoom without counting time, so ten frames of 0.1 s put it
    // at 1 of its 3 seconds.
    stepFrames(10, 0.1f);
    // A third of the way from 2/3 to 1: 2/3 + 1/9, about 0.778.
    const float halfway = 2.0f / 3.0f + (1.0f - 2.0f / 3.0f) / 3.0f;
    EXPECT_NEAR(layer->getScale(), halfway, 1e-5);
    // Outside the panning range, whose upper end is 0 on both axes, so the shake has a position to
    // correct as well as a scale.
    layer->setPosition(Point(50, 60));
    GameEventListener::shareGameEventListener()->dispatcherEvent("SPECIAL_EFFECTS_SHAKE", nullptr);
    EXPECT_FLOAT_EQ(layer->getScale(), 1.0f);
    EXPECT_EQ(layer->getPosition(), Point(0, 0)) << "pulled back inside the window";
    EXPECT_FLOAT_EQ(layer->getShakeBaseScale(), 1.0f);
    // Three seconds, more than the two the interrupted zoom had left.
    stepFrames(30, 0.1f);
    EXPECT_FLOAT_EQ(layer->getScale(), 1.0f) << "the zoom does not come back";

    // The opening zoom alone goes past the camera's limits.
    layer->zoomCamera(3.0f, 1.0f);
    stepFrames(1, 0.1f);
    stepFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(layer->getScale(), 3.0f);
    // The regain 0.02 s after a shake scales to the limit too.
    GameEventListener::shareGameEventListener()->dispatcherEvent("SPECIAL_EFFECTS_SHAKE", nullptr);
    // Moves the scale off the limit after the shake has already set it, so that the delayed step
    // has something to correct.
    layer->setScale(2.0f);
    stepFrames(1, 0.01f);
    stepFrames(1, 0.01f);
    EXPECT_FLOAT_EQ(layer->getScale(), 2.0f) << "before 0.02 s";
    // The first frame after the shake starts the delay; these two take it past 0.02 s.
    stepFrames(2, 0.01f);
    EXPECT_FLOAT_EQ(layer->getScale(), 1.0f);
}

TEST_F(BattleMapTest, ALayerGoneLeavesNoSubscriptionNorCamera) {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    const std::size_t before = bus->subscriptionCount();
    // Keeps the camera alive past its layer, so that what is left of it can be looked at after the
    // block.
    engine::RefPtr<BattleZoomController> camera;
    {
        BattleMapLayerEx* layer = map(1);
        camera = layer->getCamera();
        EXPECT_EQ(bus->subscriptionCount(), before + 1);
        layer->removeFromParentAndCleanup(true);
        // Drops the references still waiting in the autorelease pool, so that the layer is
        // destroyed here and not at some later drain.
        engine::AutoreleasePool::current().drain();
    }
    EXPECT_EQ(bus->subscriptionCount(), before);
    EXPECT_FALSE(engine::TouchDispatcher::sharedDispatcher()->isTargetedRegistered(camera.get()));
    // The layer clears the camera's pointer to it, so a camera that outlives its layer holds no
    // dangling node.
    EXPECT_EQ(camera->getNode(), nullptr);
    // A shake with the layer gone must reach no freed object.
    bus->dispatcherEvent("SPECIAL_EFFECTS_SHAKE", nullptr);
}

TEST_F(BattleMapTest, TheStaggeredGridRoundTripsItsCells) {
    // For a 64 x 32 tile the centre is x = 64 * column + 32, plus 32 in an odd row, and y = 16 *
    // (row + 1). Cell (2, 3) gives 128 + 32 + 32 = 192 and 16 * 4 = 64.
    struct Case {
        Point cell, point;
    } cases[] = {
        {Point(0, 0), Point(32, 16)}, {Point(1, 1), Point(128, 32)}, {Point(2, 3), Point(192, 64)},
        {Point(0, 1), Point(64, 32)}, {Point(3, 4), Point(224, 80)},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(BattleMapLayerEx::gridToPoint(64, 32, k.cell), k.point) << k.cell.x << "," << k.cell.y;
        EXPECT_EQ(BattleMapLayerEx::pointToGrid(64, 32, k.point), k.cell) << k.point.x << "," << k.point.y;
    }
    // A point near a diamond's corner belongs to the odd row between.
    EXPECT_EQ(BattleMapLayerEx::pointToGrid(64, 32, Point(63, 31)), Point(0, 1));
    // The point is off the centre (32, 16) by 8 / 32 + 2 / 16 = 0.375, below 1, so it lies inside
    // the diamond of cell (0, 0).
    EXPECT_EQ(BattleMapLayerEx::pointToGrid(64, 32, Point(40, 18)), Point(0, 0));
    // A zero tile width or height gives (0, 0) in both directions, where the formula would have to
    // divide by it.
    EXPECT_EQ(BattleMapLayerEx::pointToGrid(0, 32, Point(40, 18)), Point(0, 0));
    EXPECT_EQ(BattleMapLayerEx::gridToPoint(64, 0, Point(4, 4)), Point(0, 0));
}

// The set-up loads the map and centres the camera only: no army stands while the mode waits; the
// fight's start builds them.
TEST_F(BattleMapTest, TheSetUpLoadsTheMapAndCentresTheCameraAndTheStartBuildsTheArmies) {
    pictureOfMap(3, 2048, 1024);
    const std::string text = data("setup_small.json");
    engine::RefPtr<engine::Dictionary> reply(
        dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(text.c_str(), text.size())));
    ASSERT_NE(reply, nullptr);
    WaitingScene* waiting = WaitingScene::create();
    ASSERT_TRUE(driver.start(waiting, kBattleServiceScenePVE, reply.get(), 1700000000000, 1.0f / 60));
    BattleMapLayerEx* layer = waiting->getMapLayer();
    EXPECT_EQ(layer->getMapSize(), Size(2048, 1024));
    const float s = layer->getScale();
    // The picture's middle (1024, 512), scaled by s, falls on the window's middle (512, 384).
    EXPECT_EQ(layer->getPosition(), Point(kWinW / 2 - 1024 * s, kWinH / 2 - 512 * s));
    EXPECT_EQ(waiting->getBattleLayer()->getChildrenCount(), 0u);
    EXPECT_TRUE(battleController()->armyList().empty());
    // The scene model already lists the armies while the controller has none, which gives the
    // number expected after the start.
    const std::size_t armies = battleController()->getBattleSceneModel()->getArmyModels().size();
    ASSERT_GT(armies, 0u);
    waiting->startImmediately(180);
    EXPECT_EQ(battleController()->armyList().size(), armies);
    // A lower bound, since the battle layer may hold children other than the army views.
    EXPECT_GE(waiting->getBattleLayer()->getChildrenCount(), armies);
    driver.stop();
}

TEST_F(BattleMapTest, TheBattleLayerPlacesAnArmyAtScaleEightTenthsAndATowerAsItIs) {
    ASSERT_TRUE(driver.start(data("setup_small.json"), 1700000000000, 1.0f / 60));
    BattleSceneModel* model = battleController()->getBattleSceneModel();
    ASSERT_FALSE(model->getArmyModels().empty());
    // A battle layer of the test's own, so insertArmy and insertDefense are called directly and
    // not through the scene's start.
    BattleLayerEx* layer = BattleLayerEx::create();
    driver.scene()->addChild(layer); // the driver's scene replaced the empty one
    ArmyModel* army = model->getArmyModels().front().get();
    ArmyView* armyView = layer->insertArmy(army);
    ASSERT_NE(armyView, nullptr);
    EXPECT_EQ(armyView->getParent(), layer);
    EXPECT_FLOAT_EQ(armyView->getScale(), 0.8f);
    EXPECT_EQ(armyView->getPosition(), army->getInitWorldPoint());
    EXPECT_EQ(armyView->getResourceName(), army->getModelID());
    // Releases what the autorelease pool still holds, so that the count below shows just the
    // lasting owners.
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(armyView->retainCount(), 1u) << "held by the layer only";

    // A tower built by hand from a dictionary of strings, in the same textual form as the set-up's
    // values.
    DefenseModel tower;
    engine::Dictionary* info = engine::Dictionary::create();
    info->setObject(engine::String::create("203"), "SoldierType");
    info->setObject(engine::String::create("6"), "SoldierLevel");
    info->setObject(engine::String::create("120"), "initX");
    info->setObject(engine::String::create("340"), "initY");
    tower.initWithDefenseInfo(info, 1);
    DefenseView* towerView = layer->insertDefense(&tower);
    ASSERT_NE(towerView, nullptr);
    EXPECT_FLOAT_EQ(towerView->getScale(), 1.0f);
    EXPECT_EQ(towerView->getPosition(), Point(120, 340));
    EXPECT_EQ(towerView->getPictureName(), "B_021_3_2.png");
    // A null model gives a null view and not an empty one.
    EXPECT_EQ(layer->insertArmy(nullptr), nullptr);
    EXPECT_EQ(layer->insertDefense(nullptr), nullptr);
}

// The HP bar starts at the set-up's share of the army's full HP, truncated to a whole percentage, also
// for HP as large as an int holds (the product by 100 used to overflow).
TEST_F(BattleMapTest, TheHpBarStartsAtTheWholePercentageOfTheSetUpsHpUpToTheLargestInt) {
    ASSERT_TRUE(driver.start(data("setup_small.json"), 1700000000000, 1.0f / 60));
    BattleLayerEx* layer = BattleLayerEx::create();
    driver.scene()->addChild(layer);
    // shown is current * 100 / full, cut and not rounded: 3000 of 3500 is 85.7 and shows 85. The
    // last row is beyond 100 percent and beyond an int, so the result is not capped and has to be
    // carried in a wider type than int.
    struct Case {
        const char* current;
        const char* full;
        float shown;
    } cases[] = {
        {"3000", "3500", 85.0f},
        {"1", "3", 33.0f},
        {"2147483647", "2147483647", 100.0f},
        {"2147483647", "2147483646", 100.0f},
        {"1073741824", "2147483647", 50.0f},
        {"2147483647", "1", 214748364700.0f},
    };
    for (const Case& c : cases) {
        engine::Dictionary* info = engine::Dictionary::create();
        info->setObject(engine::String::create(c.current), "cur_armyLife");
        info->setObject(engine::String::create(c.full), "ful_armyLife");
        info->setObject(engine::String::create("3"), "generalType");
        info->setObject(engine::String::create("12"), "soldierType");
        info->setObject(engine::String::create("1"), "armyType");
        info->setObject(engine::String::create("2"), "face");
        ArmyModel army;
        army.initDataFromDict(info);
        ArmyView* view = layer->insertArmy(&army);
        ASSERT_NE(view, nullptr) << c.current;
        ASSERT_NE(view->getHPBar(), nullptr) << c.current;
        EXPECT_FLOAT_EQ(view->getHPBar()->getCurValue(), c.shown) << c.current << " of " << c.full;
        // The army is a local of this pass, so its view leaves the layer before the army is
        // destroyed.
        view->removeFromParentAndCleanup(true);
    }
}

namespace {

// Counts shake events on the bus, independently of the map layer that also listens for them.
class ShakeCounter : public engine::Object {
public:
    void shaken(engine::Object*) { ++shakes; }
    int shakes = 0;
};

} // namespace

TEST_F(BattleMapTest, TheRecordedBattlesEndTheSameOnTheMapWithItsCameraShakesAndArmiesAtEightTenths) {
    for (const char* file : {"recorded_small.json", "recorded_large.json"}) {
        const testsupport::BattleRecording r = testsupport::BattleRecording::read(data(file));
        ASSERT_FALSE(r.setup.empty()) << file;
        ASSERT_TRUE(driver.start(data(r.setup), r.startMillis, 1.0f / static_cast<float>(r.fps), r.buttons));
        driver.showViews();
        // As the battle layer places them.
        for (ArmyController* army : battleController()->armyList())
            if (army->getArmyView()) army->getArmyView()->setScale(BattleLayerEx::kArmyScale);
        BattleMapLayerEx* layer = BattleMapLayerEx::create();
        // Below the battle's own content, at z order -1.
        driver.scene()->addChild(layer, -1);
        layer->initWithMapID(battleController()->getBattleSceneModel()->getMapID());
        EXPECT_EQ(layer->getMapSize(), Size(1536, 1152)) << "the sample map of the fixture battles";
        layer->setScale(layer->getBestScale());
        layer->zoomCamera(1.0f, 3.0f);
        // new returns one reference and the RefPtr adds a second; the release on the next line
        // leaves the RefPtr as the sole owner.
        engine::RefPtr<ShakeCounter> counter(new ShakeCounter());
        counter->release();
        GameEventListener::shareGameEventListener()->addEventListener(
            counter.get(), callfuncO_selector(ShakeCounter::shaken), "SPECIAL_EFFECTS_SHAKE", nullptr);
        // The 600 extra frames bound the run: a battle that drifts off its recording still stops,
        // and the comparison of frame counts then fails.
        const int frames = driver.runToEnd(r.frames + 600);
        EXPECT_EQ(frames, r.frames) << file;
        // The same digest as recorded shows that the map layer, its shakes and the scaled views
        // feed nothing back into the rules.
        EXPECT_EQ(driver.digestHex(), r.digest) << file;
        EXPECT_EQ(battleController()->getResultType(), r.result) << file;
        EXPECT_FLOAT_EQ(layer->getScale(), 1.0f) << file;
        EXPECT_LE(layer->getPosition().x, 0) << file;
        EXPECT_LE(layer->getPosition().y, 0) << file;
        // The counter is freed at the end of the pass, so it is unsubscribed first; the bus is
        // shared with the next battle.
        GameEventListener::shareGameEventListener()->removeEventListener(counter.get(),
                                                                         "SPECIAL_EFFECTS_SHAKE");
        EXPECT_GT(counter->shakes, 0) << file << ": the special effects shook the map";
    }
}
