// The city building node: the pixel hit test (opaque and clear pixels, anchor and position changed, at
// content scale 1 and 2, a trimmed frame), the band swap on "SHOGUN_UPGRADE", the name plate, the open
// switch and the tap's bounce.
#include "buildings/NewBuilding.h"

#include "GameHooks.h"
#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "core/FriendPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/VisitsModel.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Texture2D.h"
#include "engine/Touch.h"
#include "support/CityMapFixture.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {
class NewBuildingTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        testsupport::useSampleAssets(tempDir());
        scene = runEmptyScene();
        installGameHooks();
        player()->setShugunLevel(1);
    }
    void TearDown() override {
        installGameHooks();
        Director::sharedDirector()->setContentScaleFactor(1);
        CoreTest::TearDown();
    }
    // A building on the running scene at p.
    NewBuilding* place(BuildType type, const Point& p) {
        NewBuilding* building = NewBuilding::create(type, true);
        building->setPosition(p);
        scene->addChild(building);
        return building;
    }
    bool hitAt(NewBuilding* building, const Point& world) {
        RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch());
        touch->setTouchInfo(1, Point(world.x, Director::sharedDirector()->getWinSize().height - world.y),
                            Director::sharedDirector()->getWinSize().height);
        return building->chackTouch(touch.get());
    }
    Scene* scene = nullptr;
};

// A frame whose pixels are clear on the left half, opaque (or only coloured, alpha 0) on the right.
void addHalfPicture(const std::string& name, int w, int h, bool colourOnly) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) {
            unsigned char* px = &pixels[(static_cast<std::size_t>(y) * w + x) * 4];
            px[0] = 200;
            px[3] = colourOnly ? 0 : 255;
        }
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, w, h,
                          Size(static_cast<float>(w), static_cast<float>(h)));
    texture->autorelease();
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
        SpriteFrame::createWithTexture(texture, Rect(0, 0, static_cast<float>(w), static_cast<float>(h))),
        name);
}
} // namespace

TEST_F(NewBuildingTest, OnlyDrawnPixelsAreHit) {
    addHalfPicture("building7_1.png", 100, 80, false);
    addHalfPicture("building4_1.png", 100, 80, true);
    NewBuilding* solid = place(7, Point(300, 200));
    NewBuilding* colour = place(4, Point(600, 200));
    // The picture is centred on the node: x from -50 to 50, y from -40 to 40.
    struct Case {
        Point local;
        bool hit;
    };
    const Case cases[] = {{Point(-25, 0), false},  {Point(25, 0), true},   {Point(1, -39), true},
                          {Point(-1, -39), false}, {Point(49, 39), true},  {Point(51, 0), false},
                          {Point(25, 41), false},  {Point(25, -41), false}};
    for (const Case& c : cases) {
        EXPECT_EQ(hitAt(solid, Point(300 + c.local.x, 200 + c.local.y)), c.hit)
            << c.local.x << "," << c.local.y;
        // Alpha 0 with a colour byte not 0 is still a hit.
        EXPECT_EQ(hitAt(colour, Point(600 + c.local.x, 200 + c.local.y)), c.hit)
            << c.local.x << "," << c.local.y;
    }
    // The picture's anchor and position are back as they were.
    EXPECT_EQ(solid->getPicture()->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(solid->getPicture()->getPosition(), Point(0, 0));
    // A closed building is never hit.
    solid->setBuildOpen(false);
    EXPECT_FALSE(hitAt(solid, Point(325, 200)));
}

TEST_F(NewBuildingTest, TheHitFollowsAChangedAnchorAndPositionAtContentScaleOneAndTwo) {
    addHalfPicture("building7_1.png", 100, 80, false);
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        Director::sharedDirector()->setContentScaleFactor(scale);
        NewBuilding* building = place(7, Point(300, 200));
        Sprite* picture = building->getPicture();
        picture->setAnchorPoint(Point(0, 0));
        picture->setPosition(Point(10, 20));
        // The picture now covers x 10..110, y 20..100 of the node; its right half is x 60..110.
        EXPECT_TRUE(hitAt(building, Point(300 + 61, 200 + 21)));
        EXPECT_FALSE(hitAt(building, Point(300 + 59, 200 + 21)));
        EXPECT_TRUE(hitAt(building, Point(300 + 109, 200 + 99)));
        EXPECT_FALSE(hitAt(building, Point(300 + 111, 200 + 50)));
        EXPECT_EQ(picture->getAnchorPoint(), Point(0, 0));
        EXPECT_EQ(picture->getPosition(), Point(10, 20));
        building->removeFromParent();
    }
}

TEST_F(NewBuildingTest, ATrimmedFrameIsHitOnlyWhereItsPixelsAre) {
    // A 20 x 20 opaque picture trimmed out of a 60 x 40 source, 10 points right of its centre.
    std::vector<unsigned char> pixels(20 * 20 * 4, 255);
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, 20, 20,
                          Size(20, 20));
    texture->autorelease();
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(texture, Rect(0, 0, 20, 20), false, Point(10, 0), Size(60, 40));
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(frame, "building5_1.png");
    NewBuilding* building = place(5, Point(300, 200));
    // The source spans x -30..30, y -20..20; the pixels x 0..20 (centre 10 right), y -10..10.
    EXPECT_EQ(building->getBuildRect().size, Size(60, 40));
    EXPECT_TRUE(hitAt(building, Point(300 + 10, 200)));
    EXPECT_TRUE(hitAt(building, Point(300 + 1, 200 - 9)));
    EXPECT_FALSE(hitAt(building, Point(300 - 10, 200)));
    EXPECT_FALSE(hitAt(building, Point(300 + 25, 200)));
    EXPECT_FALSE(hitAt(building, Point(300 + 10, 200 + 15)));
}

TEST_F(NewBuildingTest, TheMansionsUpgradeSwapsThePictureOnlyAtABandChange) {
    struct Case {
        int from, to;
        bool swaps;
    };
    const Case cases[] = {{10, 11, true}, {11, 12, false}, {20, 21, true}, {5, 10, false}, {21, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        player()->setShugunLevel(c.from);
        NewBuilding* building = place(7, Point(300, 200));
        const int band = building->getImageBand();
        const Size before = building->getBuildRect().size;
        player()->setShugunLevel(c.to);
        GameEventListener::shareGameEventListener()->dispatcherEvent("SHOGUN_UPGRADE", nullptr);
        EXPECT_EQ(building->getImageBand() != band, c.swaps);
        // The sample sheets grow with the band, and the touch rectangle follows the picture.
        EXPECT_EQ(building->getBuildRect().size != before, c.swaps);
        EXPECT_EQ(building->getBuildRect(), building->getPicture()->boundingBox());
        building->removeFromParent();
    }
}

// A building of a visited city draws the visited mansion's level (bands: up to 10, up to 20, above),
// which the friends hand out; without them it draws level 1. The own city draws the player's.
TEST_F(NewBuildingTest, AVisitedCitysBuildingDrawsTheVisitedMansionsLevel) {
    player()->setShugunLevel(1);
    VisitsModel* visited = friendPort().visitedCity();
    ASSERT_NE(visited, nullptr);
    visited->setJiangjunfuLevel(21);
    for (bool installed : {true, false}) {
        SCOPED_TRACE(installed ? "with the friends" : "without them");
        if (!installed) installFriendPort(nullptr);
        RefPtr<NewBuilding> theirs(NewBuilding::create(7, false));
        RefPtr<NewBuilding> ours(NewBuilding::create(7, true));
        ASSERT_NE(theirs.get(), nullptr);
        ASSERT_NE(ours.get(), nullptr);
        EXPECT_EQ(theirs->getImageBand(), installed ? 3 : 1);
        EXPECT_EQ(ours->getImageBand(), 1);
    }
}

TEST_F(NewBuildingTest, TheNamePlateAndTheChosenMark) {
    NewBuilding* mansion = place(1, Point(300, 200));
    // A building makes no plate of its own: the city names it.
    EXPECT_EQ(mansion->getChildByTag(NewBuilding::kNameTag), nullptr);
    EXPECT_EQ(mansion->getNameBackground(), nullptr);
    mansion->setBuildName(nullptr);
    Node* plate = mansion->getChildByTag(NewBuilding::kNameTag);
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(mansion->getNameBackground(), nullptr);
    const Rect rect = mansion->getBuildRect();
    EXPECT_FLOAT_EQ(plate->getPositionX(), 0.03f * rect.size.width);
    EXPECT_FLOAT_EQ(plate->getPositionY(), 0.3f * rect.size.height);
    EXPECT_FALSE(mansion->getNameBackground()->isVisible());
    mansion->setChoose(true);
    EXPECT_TRUE(mansion->getNameBackground()->isVisible());
    mansion->setChoose(false);
    EXPECT_FALSE(mansion->getNameBackground()->isVisible());
    // A text plate replaces the picture one; a type without a picture plate shows none.
    mansion->setBuildName("Luoyang");
    EXPECT_NE(dynamic_cast<LabelTTF*>(mansion->getChildByTag(NewBuilding::kNameTag)), nullptr);
    NewBuilding* other = place(16, Point(100, 100));
    other->setBuildName(nullptr);
    EXPECT_EQ(other->getChildByTag(NewBuilding::kNameTag), nullptr);
}

TEST_F(NewBuildingTest, OpeningAClosedBuildingFadesItInAndOnlyThen) {
    Array* open = Array::create();
    open->addObject(String::create("14"));
    global()->setOpenBuilds(open);
    NewBuilding* barracks = place(6, Point(300, 200));
    barracks->setBuildName(nullptr);
    NewBuilding* training = place(14, Point(500, 200));
    EXPECT_FALSE(barracks->isBuildOpen());
    EXPECT_FALSE(barracks->isVisible());
    EXPECT_FALSE(barracks->getChildByTag(NewBuilding::kNameTag)->isVisible());
    EXPECT_TRUE(training->isBuildOpen());
    EXPECT_TRUE(player()->getCanXunlian());
    barracks->setBuildOpen(true);
    EXPECT_TRUE(barracks->isVisible());
    EXPECT_EQ(barracks->getPicture()->getOpacity(), 0);
    stepFrames(10, 0.1f);
    EXPECT_GT(barracks->getPicture()->getOpacity(), 0);
    EXPECT_LT(barracks->getPicture()->getOpacity(), 255);
    stepFrames(11, 0.1f);
    EXPECT_EQ(barracks->getPicture()->getOpacity(), 255);
    EXPECT_TRUE(barracks->getChildByTag(NewBuilding::kNameTag)->isVisible());
    // Opening an open building does not fade it again.
    barracks->setBuildOpen(true);
    EXPECT_EQ(barracks->getPicture()->getOpacity(), 255);
    // The legion hall is visible even when closed.
    NewBuilding* hall = place(15, Point(700, 200));
    EXPECT_FALSE(hall->isBuildOpen());
    EXPECT_TRUE(hall->isVisible());
}

TEST_F(NewBuildingTest, TwoQuickTapsBounceOnceAndBothChoose) {
    NewBuilding* mansion = place(1, Point(0, 0));
    NewBuilding* depot = place(2, Point(0, 0));
    mansion->clickBuild();
    depot->clickBuild();
    stepFrames(1, 0.05f);
    mansion->setChoose(false);
    mansion->clickBuild(); // within the bounce: no second one
    EXPECT_TRUE(mansion->isChoose());
    stepFrames(1, 0.05f);
    EXPECT_GT(mansion->getPositionY(), 0);
    EXPECT_GT(depot->getScale(), 1.0f);
    stepFrames(4, 0.05f);
    EXPECT_FALSE(mansion->isAnimating());
    EXPECT_EQ(mansion->getPosition(), Point(0, 0));
    EXPECT_FLOAT_EQ(depot->getScale(), 1.0f);
    // A closed building ignores the tap.
    depot->setBuildOpen(false);
    depot->setChoose(false);
    depot->clickBuild();
    EXPECT_FALSE(depot->isChoose());
    EXPECT_FALSE(depot->isAnimating());
}

TEST_F(NewBuildingTest, TheLegionHallsBounceOpensTheLegionOnce) {
    global()->setOpenBuilds(nullptr);
    struct Probe : Object {
        int overall = 0, create = 0;
        void onOverall(Object*) { ++overall; }
        void onCreate(Object*) { ++create; }
    };
    RefPtr<Probe> probe = RefPtr<Probe>::adopt(new Probe());
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    bus->addEventListener(probe.get(), callfuncO_selector(Probe::onOverall), "LEGION_SHOW_OVERALL", nullptr);
    bus->addEventListener(probe.get(), callfuncO_selector(Probe::onCreate), "LEGION_SHOW_CREATELEGION",
                          nullptr);
    NewBuilding* hall = place(15, Point(0, 0));
    hall->clickBuild();
    stepFrames(5, 0.05f);
    EXPECT_EQ(probe->create, 1);
    EXPECT_FALSE(hall->isChoose());
    EXPECT_EQ(global()->getbuildValue1(), 15);
    hall->clickBuild();
    stepFrames(5, 0.05f);
    EXPECT_EQ(probe->create + probe->overall, 1);
    bus->removeEventListener(probe.get(), "LEGION_SHOW_OVERALL");
    bus->removeEventListener(probe.get(), "LEGION_SHOW_CREATELEGION");
}

TEST_F(NewBuildingTest, AGiftBoxTapOpensTheBoxAndNothingElse) {
    struct Box : NewBuilding {
        int opens = 0;
        void openGiveBox() override { ++opens; }
    };
    RefPtr<Box> box = RefPtr<Box>::adopt(new Box());
    ASSERT_TRUE(box->initBuilding(503, true));
    scene->addChild(box.get());
    box->clickBuild();
    EXPECT_EQ(box->opens, 1);
    EXPECT_TRUE(box->isAnimating());
    // No bottom menu and no chosen mark, unlike any building.
    EXPECT_FALSE(box->isChoose());
    NewBuilding* depot = place(2, Point(0, 0));
    depot->clickBuild();
    EXPECT_TRUE(depot->isChoose());
}
