// What the reward games' reels and star lean on in the engine: two selectors of one target at 0.01 s
// are called once each a pass, in scheduling order, with no catch-up after a long pass; a sprite's
// texture rectangle given in pixels divided by the content scale factor reads back in points at scale 1
// and 2; a blink followed by two call-backs spawned together runs both in the frame the blink ends, in
// order.
#include "engine/Blink.h"
#include "engine/CallFuncAction.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

struct TwoSteps : Object {
    std::vector<std::string>* log = nullptr;
    void watch(float) { log->push_back("watch"); }
    void step(float) { log->push_back("step"); }
    void first() { log->push_back("first"); }
    void second() { log->push_back("second"); }
};

class RewardsRelianceTest : public EngineTest {};

TEST_F(RewardsRelianceTest, TwoSelectorsOfOneTargetRunOnceEachAPassInOrderWithoutCatchingUp) {
    RefPtr<Scheduler> scheduler = RefPtr<Scheduler>::adopt(new Scheduler());
    std::vector<std::string> log;
    RefPtr<TwoSteps> target = RefPtr<TwoSteps>::adopt(new TwoSteps());
    target->log = &log;
    scheduler->scheduleSelector(schedule_selector(TwoSteps::watch), target.get(), 0.01f, false);
    scheduler->scheduleSelector(schedule_selector(TwoSteps::step), target.get(), 0.01f, false);
    scheduler->update(0.01f); // the first pass only starts the clocks
    EXPECT_TRUE(log.empty());
    const struct {
        float dt;
        std::vector<std::string> calls;
    } passes[] = {
        {0.01f, {"watch", "step"}},
        {0.05f, {"watch", "step"}}, // five intervals long: still one call each
        {0.005f, {}},
        {0.005f, {"watch", "step"}},
    };
    for (const auto& p : passes) {
        log.clear();
        scheduler->update(p.dt);
        EXPECT_EQ(log, p.calls) << p.dt;
    }
}

TEST_F(RewardsRelianceTest, ATextureRectangleInPixelsOverTheScaleFactorReadsBackInPoints) {
    runEmptyScene();
    for (float scale : {1.0f, 2.0f}) {
        Director::sharedDirector()->setContentScaleFactor(scale);
        Sprite* sprite = Sprite::create();
        sprite->setTextureRect(Rect(0, 144 / scale, 100 / scale, 216 / scale));
        EXPECT_FLOAT_EQ(sprite->getTextureRect().origin.y, 144 / scale) << scale;
        EXPECT_FLOAT_EQ(sprite->getTextureRect().size.height, 216 / scale) << scale;
        EXPECT_FLOAT_EQ(sprite->getContentSize().width, 100 / scale) << scale;
        EXPECT_FLOAT_EQ(sprite->getContentSize().height, 216 / scale) << scale;
    }
    Director::sharedDirector()->setContentScaleFactor(1);
}

TEST_F(RewardsRelianceTest, ABlinkThenTwoSpawnedCallbacksRunBothInTheFrameTheBlinkEnds) {
    Scene* scene = runEmptyScene();
    std::vector<std::string> log;
    RefPtr<TwoSteps> target = RefPtr<TwoSteps>::adopt(new TwoSteps());
    target->log = &log;
    Sprite* light = Sprite::create();
    light->setVisible(false);
    scene->addChild(light);
    light->runAction(Sequence::createWithTwoActions(
        Blink::create(0.3f, 1),
        Spawn::createWithTwoActions(
            CallFuncAction::create(target.get(), callfunc_selector(TwoSteps::first)),
            CallFuncAction::create(target.get(), callfunc_selector(TwoSteps::second)))));
    stepFrames(1, 0); // the action starts
    stepFrames(1, 0.15f);
    EXPECT_TRUE(log.empty());
    stepFrames(1, 0.1f);
    EXPECT_TRUE(log.empty());
    stepFrames(1, 0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    // The blink gives back the visibility it found.
    EXPECT_FALSE(light->isVisible());
}

} // namespace
