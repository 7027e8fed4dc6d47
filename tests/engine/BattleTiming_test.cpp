// What a battle asks of the engine's timing over its whole length: a sequence's call-backs fire once each,
// in order, at the same game moments whether the frame is 1/60 s at time scale 2 or 1/30 s at scale 1;
// and pausing every running action then resuming one carrier lets only that carrier go on.
#include "engine/ActionManager.h"
#include "engine/CallFuncNAction.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sequence.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <vector>

namespace {

class Ticks : public engine::Object {
public:
    void tick(engine::Node*) { frames.push_back(*frame); }
    const int* frame = nullptr;
    std::vector<int> frames;
};

} // namespace

class BattleTimingTest : public EngineTest {
protected:
    // 600 steps of 0.3 s (180 s of game time) on one node, stepped at dt under the time scale; answers the
    // frame of every call-back.
    std::vector<int> run(float dt, float scale) {
        engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
        if (!scene) scene = runEmptyScene();
        engine::Director::sharedDirector()->getScheduler()->setTimeScale(scale);
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        auto ticks = engine::RefPtr<Ticks>::adopt(new Ticks());
        int frame = 0;
        ticks->frame = &frame;
        std::vector<engine::FiniteTimeAction*> parts;
        for (int i = 0; i < 600; ++i) {
            parts.push_back(engine::DelayTime::create(0.3f));
            parts.push_back(engine::CallFuncNAction::create(
                ticks.get(), static_cast<engine::SEL_CallFuncN>(&Ticks::tick)));
        }
        node->runAction(engine::Sequence::create(parts));
        const int total = static_cast<int>(200.0f / (dt * scale));
        for (frame = 1; frame <= total; ++frame)
            stepFrames(1, dt);
        engine::Director::sharedDirector()->getScheduler()->setTimeScale(1);
        return ticks->frames;
    }
};

TEST_F(BattleTimingTest, ASequencesCallBacksFireOnceEachAtTheSameGameMomentsAtEitherFrameAndScale) {
    const std::vector<int> slow = run(1.0f / 30, 1);
    const std::vector<int> fast = run(1.0f / 60, 2);
    const std::vector<int> fine = run(1.0f / 60, 1);
    ASSERT_EQ(slow.size(), 600u);
    ASSERT_EQ(fast.size(), 600u);
    ASSERT_EQ(fine.size(), 600u);
    EXPECT_EQ(slow, fast) << "1/60 s at scale 2 is 1/30 s of game time per frame";
    for (std::size_t i = 0; i < 600; ++i) {
        // 0.3 s is 9 frames of 1/30 s and 18 of 1/60 s; the call-back comes in the step that crosses it.
        EXPECT_NEAR(slow[i], 9 * static_cast<int>(i + 1), 1) << i;
        EXPECT_NEAR(fine[i], 18 * static_cast<int>(i + 1), 1) << i;
        if (i > 0) {
            EXPECT_GT(slow[i], slow[i - 1]) << "one call-back per step at most";
        }
    }
}

TEST_F(BattleTimingTest, PauseAllThenResumeOneCarrierLetsOnlyTheCarrierGoOn) {
    engine::Scene* scene = runEmptyScene();
    auto ticks = engine::RefPtr<Ticks>::adopt(new Ticks());
    int frame = 0;
    ticks->frame = &frame;
    std::vector<engine::Node*> nodes;
    for (int i = 0; i < 3; ++i) {
        engine::Node* node = engine::Node::create();
        node->setTag(i);
        scene->addChild(node);
        node->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.5f),
            engine::CallFuncNAction::create(ticks.get(), static_cast<engine::SEL_CallFuncN>(&Ticks::tick)),
            nullptr));
        nodes.push_back(node);
    }
    engine::ActionManager* actions = engine::Director::sharedDirector()->getActionManager();
    std::vector<engine::Node*> paused = actions->pauseAllRunningActions();
    EXPECT_EQ(paused.size(), 3u);
    actions->resumeTarget(nodes[1]);
    for (frame = 1; frame <= 60; ++frame)
        stepFrames(1, 1.0f / 60);
    ASSERT_EQ(ticks->frames.size(), 1u) << "only the carrier ran";
    EXPECT_NEAR(ticks->frames[0], 30, 1);
    paused.erase(std::remove(paused.begin(), paused.end(), nodes[1]), paused.end());
    actions->resumeTargets(paused);
    for (; frame <= 120; ++frame)
        stepFrames(1, 1.0f / 60);
    EXPECT_EQ(ticks->frames.size(), 3u) << "the others go on where they stopped";
    EXPECT_NEAR(ticks->frames[1], 90, 1);
}
