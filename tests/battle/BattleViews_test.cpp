// The battle with every view on: the recorded battles end with the same digest, frames and result as the
// rules alone; the army view's queues, faces, icons and the effect manager's timings on the virtual clock.
#include "battle/BattleTest.h"
#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/scenes/BattleBaseSceneEx.h"
#include "battle/view/ArmyView.h"
#include "battle/view/AttackEffectManage.h"
#include "battle/view/BattleFrames.h"
#include "battle/view/DisplayEffectManage.h"
#include "battle/view/SkillIcons.h"
#include "battle/view/SoldiersView.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "net/base/CJsonReader.h"
#include "widgets/BattleProgressBar.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <iterator>
#include <vector>

namespace {

// Plays recorded battles through the driver with the views dressed, bare or unseen, and checks
// that the frame count, digest and result match the recording each time. driver.start() sets the
// battle up from the recording, each step() advances it, and controller() then gives the armies
// and the result, which the tests read after the start and before any stop(). The remaining tests
// need no battle: they call ArmyView, SkillIcons and DisplayEffectManage directly and move time by
// hand. The effect manager is reached through one shared pointer, so the order in which managers
// are made and released matters.
BattleControllerEx* controller() {
    return battleController();
}

} // namespace

class BattleViewsTest : public BattleTest {
protected:
    // An ASSERT that fails in here leaves only this helper, so the caller still goes on to its
    // next recording. The battle has to be started before showViews(), and the digest and result
    // are read once the loop has ended.
    void expectSameBattle(const char* file) {
        const testsupport::BattleRecording r = testsupport::BattleRecording::read(data(file));
        ASSERT_FALSE(r.setup.empty()) << file;
        ASSERT_TRUE(driver.start(r));
        driver.showViews();
        // The soldiers standing in all army views, with 0 for a view that has no formation. A
        // total above 0 proves that the views really were dressed; otherwise the comparison below
        // would pass without testing them.
        int shown = 0;
        for (engine::DictElement* e : *controller()->getDictArmys())
            if (auto* army = dynamic_cast<ArmyController*>(e->getObject()))
                shown += army->getArmyView()->getSoldiers()
                             ? army->getArmyView()->getSoldiers()->getSoldierCount()
                             : 0;
        EXPECT_GT(shown, 0) << file;
        // The largest number of children the map layer held after any step. It has to be sampled
        // on every frame, because the effects take themselves away and the layer may be empty
        // again when the battle ends.
        std::size_t mostEffects = 0;
        int frames = 0;
        // The 600 extra frames let a battle that runs late finish or be cut off instead of looping
        // forever. Either way the exact frame comparison fails: one frame too many already gives
        // r.frames + 1.
        while (!driver.ended() && frames < r.frames + 600) {
            driver.step();
            ++frames;
            if (driver.mapLayer()->getChildren())
                mostEffects = std::max<std::size_t>(mostEffects, driver.mapLayer()->getChildren()->count());
        }
        EXPECT_EQ(frames, r.frames) << file;
        EXPECT_EQ(driver.digestHex(), r.digest) << file;
        EXPECT_EQ(controller()->getResultType(), r.result) << file;
        EXPECT_GT(mostEffects, 0u) << "numbers rose over the armies";
    }
};

// Both recordings run on the same driver without a stop() between them, so this also covers
// starting a battle after another has ended.
TEST_F(BattleViewsTest, TheRecordedBattlesEndTheSameWithEveryViewOn) {
    expectSameBattle("recorded_small.json");
    expectSameBattle("recorded_large.json");
}

TEST_F(BattleViewsTest, TenHitsInOneFrameShowOneEveryQuarterSecondInOrder) {
    engine::RefPtr<ArmyView> view(ArmyView::create());
    // The values 10, 20 up to 100 are all different, so the list of shown numbers also tells their
    // order.
    for (int i = 1; i <= 10; ++i)
        view->showHurtNum(i * 10, 2, false);
    // Two tips wait beside the ten numbers. Both must have been shown, in this order, by the time
    // the tenth number appears.
    view->playTextEff(25);
    view->playTextEff(26);
    int frames = 0;
    std::vector<int> shownAt;
    while (view->getShownNumbers().size() < 10 && frames < 1000) {
        // A number has appeared when the list is longer after the update than before it, and the
        // frame is then noted. The cap of 1000 frames ends the loop if the queue stalls, and the
        // size check below then fails.
        const std::size_t before = view->getShownNumbers().size();
        view->update(1.0f / 60);
        ++frames;
        if (view->getShownNumbers().size() > before) shownAt.push_back(frames);
    }
    ASSERT_EQ(view->getShownNumbers().size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(view->getShownNumbers()[static_cast<std::size_t>(i)], (i + 1) * 10);
    // The queue moves once its timer passes 0.25 s: on the 16th frame of 1/60 s, then every 16 frames.
    EXPECT_EQ(shownAt.front(), 16);
    // Ten numbers at 16 frames each make 160, which holds only if the timer starts again from zero
    // after each number. Carrying the surplus of 1/60 s over would shorten the later waits to 15
    // frames and bring the last number at 16 + 9 x 15 = 151.
    EXPECT_EQ(shownAt.back(), 160);
    EXPECT_EQ(view->getShownTips(), (std::vector<int>{25, 26}));
    EXPECT_EQ(view->getWaitingNumbers(), 0u);
}

TEST_F(BattleViewsTest, FaceFiveIsFaceOneFlippedAndTheIconsShowOnce) {
    engine::RefPtr<ArmyView> view(ArmyView::create());
    view->initGeneralAndSolider(101, 11, 5);
    EXPECT_EQ(view->getResourceName(), "J_001");
    ASSERT_NE(view->getGeneralSprite(), nullptr);
    engine::SpriteFrame* one =
        engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("J_001_S_1.png");
    ASSERT_NE(one, nullptr);
    // Face 5 shows the same frame as face 1, so the frame cannot tell the two apart; the flip
    // checked next does.
    EXPECT_TRUE(view->getGeneralSprite()->isFrameDisplayed(one));
    EXPECT_TRUE(view->getGeneralSprite()->isFlipX());
    // Turning to face 3 has to clear the flip that face 5 left on the same sprite.
    view->playStand(3);
    EXPECT_FALSE(view->getGeneralSprite()->isFlipX());
    // Seven ids go in and five icons come out: the second 7 is dropped as a repeat, and 5 is
    // dropped because 7, 3, 1, 2 and 4 already fill the row.
    view->updateSkillIcon({7, 3, 7, 1, 2, 4, 5});
    ASSERT_NE(view->getSkillIcons(), nullptr);
    EXPECT_EQ(view->getSkillIcons()->getShown(), (std::vector<int>{7, 3, 1, 2, 4}));
    // An icon that leaves the list stays a child of the row under its id as tag and is only
    // hidden, so it can still be looked up here.
    view->updateSkillIcon({3});
    EXPECT_FALSE(view->getSkillIcons()->getChildByTag(7)->isVisible());
    EXPECT_TRUE(view->getSkillIcons()->getChildByTag(3)->isVisible());
}

// The row is placed again only when the army's list changes: a list given again after another one
// brings its icons back where they stood, and a repeat of the list in force moves nothing.
TEST_F(BattleViewsTest, AnIconRowFollowsEveryChangeOfItsListAndOnlyThose) {
    engine::RefPtr<SkillIcons> row(SkillIcons::create());
    struct Step {
        std::vector<int> ids;
        std::vector<int> shown;  // in row order
        std::vector<int> hidden; // icons made before that stand hidden now
    };
    // All steps run on one row, each starting from what the step before left. They cover a list
    // repeated at once, an icon dropped and brought back, a swapped order with a duplicate ({3, 7,
    // 3} shows 3 then 7), the empty list, and a single icon after it.
    const Step steps[] = {
        {{7, 3}, {7, 3}, {}}, {{7, 3}, {7, 3}, {}}, {{3}, {3}, {7}},
        {{3}, {3}, {7}},      {{7, 3}, {7, 3}, {}}, {{3, 7, 3}, {3, 7}, {}},
        {{}, {}, {3, 7}},     {{}, {}, {3, 7}},     {{7}, {7}, {3}},
    };
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        const Step& step = steps[k];
        row->updateWithList(step.ids);
        EXPECT_EQ(row->getShown(), step.shown) << "step " << k;
        // The x of the icon before, so that each icon can be checked to stand no further left than
        // its predecessor. The first icon has none and is checked against the row's origin
        // instead.
        float lastX = 0;
        for (std::size_t i = 0; i < step.shown.size(); ++i) {
            engine::Node* icon = row->getChildByTag(step.shown[i]);
            ASSERT_NE(icon, nullptr) << "step " << k;
            EXPECT_TRUE(icon->isVisible()) << "step " << k << ", icon " << step.shown[i];
            if (i > 0) {
                EXPECT_GE(icon->getPosition().x, lastX) << "step " << k << ": the row's order";
            } else {
                EXPECT_LE(icon->getPosition().x, 0) << "step " << k << ": the first place";
            }
            lastX = icon->getPosition().x;
        }
        for (int id : step.hidden) {
            // A hidden icon must still exist; a missing one would fail here before its visibility
            // is asked.
            ASSERT_NE(row->getChildByTag(id), nullptr) << "step " << k;
            EXPECT_FALSE(row->getChildByTag(id)->isVisible()) << "step " << k << ", icon " << id;
        }
    }
}

TEST_F(BattleViewsTest, AnOldManagerCannotClearTheNewOne) {
    EXPECT_EQ(DisplayEffectManage::getShare(), nullptr);
    // Each constructor makes its own object the shared manager, so the one made last is the one
    // getShare() returns.
    auto* first = new DisplayEffectManage();
    auto* second = new DisplayEffectManage();
    EXPECT_EQ(DisplayEffectManage::getShare(), second);
    // This drops the only reference to the first manager. Its end may clear the shared pointer
    // only if that still points to itself, and here it already points to the second.
    first->release();
    EXPECT_EQ(DisplayEffectManage::getShare(), second);
    second->release();
    EXPECT_EQ(DisplayEffectManage::getShare(), nullptr);
    // Without a manager the view's queue still moves, and shows nothing.
    engine::RefPtr<ArmyView> view(ArmyView::create());
    // One update of 0.3 s is past the 0.25 s wait, so the number leaves the queue and is listed as
    // shown although no manager exists to draw it.
    view->showHurtNum(5, 3, false);
    view->update(0.3f);
    EXPECT_EQ(view->getShownNumbers(), std::vector<int>{5});
}

// The start banner's 48 frames of 0.1 s: the callback comes at 4.8 s.
class BannerProbe : public engine::Object {
public:
    // Counts instead of setting a flag, so a callback that came twice would show as 2.
    void done(engine::Object*) { ++calls; }
    int calls = 0;
};

TEST_F(BattleViewsTest, TheStartBannerEndsAfterItsFramesAndNumbersGoAfterTheirTime) {
    engine::RefPtr<DisplayEffectManage> manager =
        engine::RefPtr<DisplayEffectManage>::adopt(new DisplayEffectManage());
    engine::Layer* screen = engine::Layer::create();
    engine::Layer* map = engine::Layer::create();
    engine::Scene* scene = engine::Scene::create();
    engine::Director::sharedDirector()->runWithScene(scene);
    scene->addChild(screen);
    scene->addChild(map);
    manager->setScreenEffectLayer(screen);
    manager->setMapEffectLayer(map);
    engine::RefPtr<BannerProbe> probe(new BannerProbe());
    // The RefPtr took a reference of its own, so the one that came with new is given back here.
    // The manager above is adopted instead and needs no such release.
    probe->release();
    manager->showBattleStartEffect(probe.get(), callfuncO_selector(BannerProbe::done), nullptr);
    manager->showSubHPEffect(120, engine::Point(10, 10), false, true);
    ASSERT_EQ(map->getChildren()->count(), 1u);
    // The number starts 138 above the point it was given: 10 + 138 = 148.
    EXPECT_FLOAT_EQ(static_cast<engine::Node*>(map->getChildren()->objectAtIndex(0))->getPositionY(), 148);
    stepFrames(60, 1.0f / 60);
    // 0.1 + 0.1 + 0.3 + 0.4 s of the number: gone within the second.
    EXPECT_EQ(map->getChildren()->count(), 0u);
    // Together with the first 60 frames this makes 4 s, still short of the banner's 4.8 s. The
    // next 2 s bring it to 6 s, by which time the callback must have come exactly once.
    stepFrames(60 * 3, 1.0f / 60);
    EXPECT_EQ(probe->calls, 0);
    stepFrames(60 * 2, 1.0f / 60);
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(screen->getChildren()->count(), 0u);
    screen->removeFromParent();
    map->removeFromParent();
}

// With bare views (no picture, formation or bar) the rules play the same battles: the dressing never
// moves a hit.
TEST_F(BattleViewsTest, TheRecordedBattlesEndTheSameWithBareViews) {
    for (const char* file : {"recorded_small.json", "recorded_large.json"}) {
        const testsupport::BattleRecording r = testsupport::BattleRecording::read(data(file));
        ASSERT_TRUE(driver.start(r)) << file;
        driver.undressViews();
        // Undressing keeps each army's view object and takes its formation away, so both are
        // checked: a view that exists, and no soldiers in it.
        for (ArmyController* army : controller()->armyList()) {
            ASSERT_NE(army->getArmyView(), nullptr);
            EXPECT_EQ(army->getArmyView()->getSoldiers(), nullptr) << file;
        }
        const int frames = driver.runToEnd(r.frames + 600);
        EXPECT_EQ(frames, r.frames) << file;
        EXPECT_EQ(driver.digestHex(), r.digest) << file;
        EXPECT_EQ(controller()->getResultType(), r.result) << file;
    }
}

namespace {

// The sprites under node (itself included) that show a picture.
int framedSprites(engine::Node* node) {
    // Null counts as 0, which also covers a child that is not a Node, since the cast below then
    // gives null.
    if (!node) return 0;
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    int n = sprite && sprite->getTexture() ? 1 : 0;
    if (engine::Array* children = node->getChildren())
        for (unsigned int i = 0; i < children->count(); ++i)
            n += framedSprites(dynamic_cast<engine::Node*>(children->objectAtIndex(i)));
    return n;
}

} // namespace

// A battle nobody sees (the rules alone) makes no pictures of its strikes, arrows or skills, and still
// ends on the recorded frame, digest and result; seen, the same strikes show their frames.
TEST_F(BattleViewsTest, AnUnseenBattleMakesNoPicturesAndEndsTheSame) {
    // The seen run needs strike pictures to count, so the folder of sheets joins the search path
    // before either battle starts.
    engine::FileUtils::sharedFileUtils()->addSearchPath(std::string(VELMO_TEST_DATA) + "/battle/sheets/",
                                                        true);
    const testsupport::BattleRecording r = testsupport::BattleRecording::read(data("recorded_large.json"));
    ASSERT_FALSE(r.setup.empty());
    // The seen run comes first and shows that the pictures can be found. The 0 of the unseen run
    // then means that none were made, not that none were available.
    for (const bool unseen : {false, true}) {
        ASSERT_TRUE(driver.start(r));
        if (unseen) driver.undressViews();
        EXPECT_EQ(BattleFrames::unseen(), unseen);
        int mostFramed = 0;
        int frames = 0;
        while (!driver.ended() && frames < r.frames + 600) {
            driver.step();
            ++frames;
            // Strikes come and go, so the count is taken after every step and the highest is kept.
            mostFramed =
                std::max(mostFramed, framedSprites(AttackEffectManage::getShare()->getEffectLayer()));
        }
        EXPECT_EQ(frames, r.frames) << unseen;
        EXPECT_EQ(driver.digestHex(), r.digest) << unseen;
        EXPECT_EQ(controller()->getResultType(), r.result) << unseen;
        if (unseen)
            EXPECT_EQ(mostFramed, 0) << "an unseen battle shows no frame";
        else
            EXPECT_GT(mostFramed, 0) << "a seen battle shows its strikes";
        // Stopping has to put the unseen flag back even after the undressed run, or it would carry
        // over into the next battle.
        driver.stop();
        EXPECT_FALSE(BattleFrames::unseen()) << "the next battle starts seen";
    }
}
