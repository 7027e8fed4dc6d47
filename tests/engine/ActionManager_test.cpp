// The action manager: holding, removal, tags, pausing and the pass rules.
#include "engine/ActionManager.h"
#include "engine/CallFuncNAction.h"
#include "engine/DelayTime.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Node.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"

#include "support/EngineTest.h"

#include <algorithm>
#include <functional>
#include <vector>

using namespace engine;

namespace {

class ActionManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = RefPtr<ActionManager>::adopt(new ActionManager());
        a = RefPtr<Node>(Node::create());
        b = RefPtr<Node>(Node::create());
    }
    void TearDown() override {
        manager = nullptr;
        a = b = nullptr;
        EngineTest::TearDown();
    }
    static Action* tagged(Action* action, int tag) {
        action->setTag(tag);
        return action;
    }

    RefPtr<ActionManager> manager;
    RefPtr<Node> a, b;
};

// Runs a function from inside an action step.
class Hook : public Object {
public:
    std::function<void(Node*)> fn;
    void call(Node* n) { fn(n); }
    CallFuncNAction* action() { return CallFuncNAction::create(this, callfuncN_selector(Hook::call)); }
};

TEST_F(ActionManagerTest, HoldsActionsStronglyAndTargetsWeakly) {
    Node* doomed = Node::create();
    WeakPtr<Node> weakNode(doomed);
    Action* move = MoveBy::create(1, Point(1, 0));
    WeakPtr<Action> weakMove(move);
    manager->addAction(move, doomed, false);
    AutoreleasePool::current().drain();
    EXPECT_FALSE(weakNode); // the manager did not keep the node
    ASSERT_TRUE(weakMove);  // but keeps the action
    manager->update(0);     // the dead target's actions are dropped
    EXPECT_FALSE(weakMove);

    // A new node at any address starts with no actions.
    RefPtr<Node> fresh(Node::create());
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(fresh.get()), 0u);
}

TEST_F(ActionManagerTest, StopOneByTagFirstMatchAndAll) {
    Action* first = tagged(MoveBy::create(1, Point(1, 0)), 5);
    Action* second = tagged(MoveBy::create(1, Point(0, 1)), 5);
    Action* other = tagged(DelayTime::create(1), 7);
    manager->addAction(first, a.get(), false);
    manager->addAction(second, a.get(), false);
    manager->addAction(other, a.get(), false);
    manager->addAction(MoveBy::create(1, Point(1, 1)), b.get(), false);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(a.get()), 3u);
    EXPECT_EQ(manager->getActionByTag(5, a.get()), first);

    manager->removeActionByTag(5, a.get());
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(a.get()), 2u);
    EXPECT_EQ(manager->getActionByTag(5, a.get()), second);
    EXPECT_EQ(manager->getActionByTag(5, b.get()), nullptr);

    manager->removeAction(other);
    EXPECT_EQ(manager->getActionByTag(7, a.get()), nullptr);
    manager->removeAllActionsFromTarget(a.get());
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(a.get()), 0u);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(b.get()), 1u);
    manager->removeAllActions();
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(b.get()), 0u);
}

TEST_F(ActionManagerTest, ActionAddedDuringAPassIsFirstSteppedInTheNext) {
    auto* hook = new Hook();
    RefPtr<Hook> keep = RefPtr<Hook>::adopt(hook);
    hook->fn = [&](Node* n) {
        manager->addAction(MoveTo::create(0, Point(9, 9)), n, false);       // same target
        manager->addAction(MoveTo::create(0, Point(3, 3)), b.get(), false); // a target new to the manager
    };
    manager->addAction(hook->action(), a.get(), false);
    manager->update(0);
    EXPECT_EQ(a->getPosition(), Point(0, 0));
    EXPECT_EQ(b->getPosition(), Point(0, 0));
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(a.get()), 1u);
    manager->update(0);
    EXPECT_EQ(a->getPosition(), Point(9, 9));
    EXPECT_EQ(b->getPosition(), Point(3, 3));
}

TEST_F(ActionManagerTest, RemovingAnotherActionDuringAPassStopsItBeforeItsStep) {
    auto* hook = new Hook();
    RefPtr<Hook> keep = RefPtr<Hook>::adopt(hook);
    Action* later = MoveBy::create(1, Point(10, 0));
    hook->fn = [&](Node*) { manager->removeAction(later); };
    manager->addAction(hook->action(), a.get(), false);
    manager->addAction(later, a.get(), false);
    manager->update(0);
    manager->update(1);
    EXPECT_EQ(a->getPosition(), Point(0, 0));
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(a.get()), 0u);
}

TEST_F(ActionManagerTest, PauseAndResume) {
    manager->addAction(MoveBy::create(2, Point(10, 0)), a.get(), false);
    manager->addAction(MoveBy::create(4, Point(10, 0)), b.get(), false);
    RefPtr<Node> alreadyPaused(Node::create());
    manager->addAction(MoveBy::create(2, Point(10, 0)), alreadyPaused.get(), true);
    manager->update(0);

    manager->pauseTarget(a.get());
    manager->update(1);
    EXPECT_FLOAT_EQ(a->getPosition().x, 0);
    EXPECT_FLOAT_EQ(b->getPosition().x, 2.5f);
    manager->resumeTarget(a.get());
    manager->update(1);
    EXPECT_FLOAT_EQ(a->getPosition().x, 5);
    EXPECT_FLOAT_EQ(b->getPosition().x, 5);

    // Pause all returns the targets it paused: not those already paused.
    std::vector<Node*> paused = manager->pauseAllRunningActions();
    EXPECT_EQ(paused, (std::vector<Node*>{a.get(), b.get()}));
    manager->update(1);
    EXPECT_FLOAT_EQ(a->getPosition().x, 5);
    EXPECT_FLOAT_EQ(b->getPosition().x, 5);
    manager->resumeTargets(paused);
    manager->update(1);
    EXPECT_FLOAT_EQ(a->getPosition().x, 10);
    EXPECT_FLOAT_EQ(b->getPosition().x, 7.5f);
    EXPECT_FLOAT_EQ(alreadyPaused->getPosition().x, 0);
    // Never stepped while paused: its first pass after the resume only starts its clock.
    manager->resumeTarget(alreadyPaused.get());
    manager->update(1);
    EXPECT_FLOAT_EQ(alreadyPaused->getPosition().x, 0);
    manager->update(1);
    EXPECT_FLOAT_EQ(alreadyPaused->getPosition().x, 5);
}

TEST_F(ActionManagerTest, OneInstanceRunsOnOneNodeAtATime) {
    LogCapture capture;
    Action* move = MoveBy::create(1, Point(10, 0));
    manager->addAction(move, a.get(), false);
    manager->addAction(move, b.get(), false);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(b.get()), 0u);
    EXPECT_TRUE(capture.contains("already running"));
    // Once finished it may run again, from the node's new start.
    manager->update(0);
    manager->update(1);
    manager->addAction(move, a.get(), false);
    manager->update(0);
    manager->update(1);
    EXPECT_FLOAT_EQ(a->getPosition().x, 20);
}

TEST_F(ActionManagerTest, NullActionOrTargetIsLoggedAndIgnored) {
    LogCapture capture;
    manager->addAction(nullptr, a.get(), false);
    manager->addAction(MoveBy::create(1, Point()), nullptr, false);
    EXPECT_EQ(capture.count("addAction without"), 2);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(a.get()), 0u);
}

TEST_F(ActionManagerTest, TargetsAreSteppedInTheOrderTheyFirstGotAnAction) {
    std::vector<std::string> order;
    auto* hook = new Hook();
    RefPtr<Hook> keep = RefPtr<Hook>::adopt(hook);
    hook->fn = [&](Node* n) { order.push_back(n == a.get() ? "a" : "b"); };
    manager->addAction(hook->action(), b.get(), false);
    manager->addAction(hook->action(), a.get(), false);
    manager->addAction(hook->action(), b.get(), false);
    manager->update(0);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "b", "a"}));
}

// A node may be made where a gone one stood (the allocator hands out its memory again) while the gone
// node's actions are still listed: the new node starts with none of them, and its own are found,
// stepped and stopped as its own, before and after the gone node's list is dropped.
TEST_F(ActionManagerTest, ANodeMadeWhereAGoneOneStoodHasOnlyItsOwnActions) {
    int reused = 0;
    for (int round = 0; round < 8; ++round) {
        Node* doomed = Node::create();
        const void* place = doomed;
        manager->addAction(tagged(MoveBy::create(10, Point(100, 0)), 5), doomed, false);
        AutoreleasePool::current().drain();
        RefPtr<Node> fresh(Node::create());
        reused += fresh.get() == place ? 1 : 0;
        EXPECT_EQ(manager->getActionByTag(5, fresh.get()), nullptr) << round;
        EXPECT_EQ(manager->numberOfRunningActionsInTarget(fresh.get()), 0u) << round;
        manager->addAction(tagged(MoveBy::create(1, Point(0, 10)), 6), fresh.get(), false);
        EXPECT_EQ(manager->numberOfRunningActionsInTarget(fresh.get()), 1u) << round;
        manager->update(0);
        manager->update(0.5f); // the gone node's list is dropped in these passes
        EXPECT_FLOAT_EQ(fresh->getPosition().x, 0) << round;
        EXPECT_FLOAT_EQ(fresh->getPosition().y, 5) << round;
        ASSERT_NE(manager->getActionByTag(6, fresh.get()), nullptr) << round;
        manager->pauseTarget(fresh.get());
        manager->update(0.25f);
        EXPECT_FLOAT_EQ(fresh->getPosition().y, 5) << round << ": paused";
        manager->resumeTarget(fresh.get());
        manager->removeActionByTag(6, fresh.get());
        EXPECT_EQ(manager->numberOfRunningActionsInTarget(fresh.get()), 0u) << round;
        manager->update(0.25f);
        EXPECT_FLOAT_EQ(fresh->getPosition().y, 5) << round << ": stopped";
        manager->addAction(tagged(MoveBy::create(1, Point(0, 10)), 7), fresh.get(), false);
        manager->update(0);
        manager->update(1);
        EXPECT_FLOAT_EQ(fresh->getPosition().y, 15) << round << ": a new action after the emptied list";
    }
    // Not asserted (the allocator decides); it says whether the rounds tried what they are for.
    RecordProperty("reused", reused);
}

// Hundreds of actions running at once and stopped in a scrambled order: each is known to be running
// (a second add is refused) exactly until it stops, and may then run again.
TEST_F(ActionManagerTest, EveryRunningActionIsKnownUntilItStopsWhateverTheOrder) {
    LogCapture capture;
    constexpr int kActions = 300;
    std::vector<RefPtr<Node>> nodes;
    std::vector<RefPtr<Action>> actions;
    for (int i = 0; i < kActions; ++i) {
        if (i % 10 == 0) nodes.emplace_back(Node::create());
        actions.emplace_back(tagged(MoveBy::create(10, Point(1, 0)), i));
        manager->addAction(actions.back().get(), nodes.back().get(), false);
    }
    // 7 is prime to 300: every index once, far from the order of adding.
    std::vector<bool> stopped(kActions, false);
    for (int k = 0; k < kActions / 2; ++k) {
        const int i = (k * 7) % kActions;
        manager->removeAction(actions[static_cast<std::size_t>(i)].get());
        stopped[static_cast<std::size_t>(i)] = true;
    }
    int refused = 0;
    for (int i = 0; i < kActions; ++i) {
        const unsigned int before = manager->numberOfRunningActionsInTarget(b.get());
        manager->addAction(actions[static_cast<std::size_t>(i)].get(), b.get(), false);
        const bool taken = manager->numberOfRunningActionsInTarget(b.get()) == before + 1;
        EXPECT_EQ(taken, stopped[static_cast<std::size_t>(i)]) << i;
        refused += taken ? 0 : 1;
    }
    EXPECT_EQ(refused, kActions / 2);
    EXPECT_EQ(capture.count("already running"), kActions / 2);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(b.get()), static_cast<unsigned int>(kActions / 2));
}

// A target that goes right after its last action was removed (an effect removing itself) and another
// that goes meanwhile with an action still running: the second's actions are dropped too, in the same
// pass, and what is left runs on.
TEST_F(ActionManagerTest, ATargetGoneWithItsActionsRunningIsDroppedBesideOneThatStoppedItsOwn) {
    for (const bool alsoAnother : {false, true}) {
        Node* running = Node::create();
        RefPtr<Node> keepRunning(running);
        Action* long_ = MoveBy::create(10, Point(1, 0));
        WeakPtr<Action> longGone(long_);
        manager->addAction(long_, running, false); // stepped before the effect below

        Node* effect = Node::create();
        RefPtr<Node> keepEffect(effect);
        WeakPtr<Node> effectGone(effect);
        auto* hook = new Hook();
        RefPtr<Hook> keepHook = RefPtr<Hook>::adopt(hook);
        hook->fn = [&](Node* n) {
            manager->removeAllActionsFromTarget(n);
            keepEffect = nullptr; // goes once its step is over
            if (alsoAnother) keepRunning = nullptr;
        };
        Action* ends = Sequence::create(DelayTime::create(0.5f), hook->action(), nullptr);
        WeakPtr<Action> endsGone(ends);
        manager->addAction(ends, effect, false);
        manager->addAction(MoveBy::create(1, Point(0, 10)), a.get(), false);
        AutoreleasePool::current().drain();

        manager->update(0);
        manager->update(0.5f);
        EXPECT_FALSE(effectGone) << alsoAnother;
        EXPECT_FALSE(endsGone) << alsoAnother << ": the effect's list is dropped";
        EXPECT_EQ(static_cast<bool>(longGone), !alsoAnother) << alsoAnother;
        if (!alsoAnother) {
            EXPECT_FLOAT_EQ(running->getPosition().x, 0.05f);
        }
        manager->update(0.5f);
        EXPECT_FLOAT_EQ(a->getPosition().y, 10) << alsoAnother << ": the rest runs on";
        if (!alsoAnother) {
            EXPECT_FLOAT_EQ(running->getPosition().x, 0.1f);
        }
        manager->removeAllActions();
        a->setPosition(Point());
    }
}

} // namespace

// A delay at the head of a timeline only takes time: whatever follows it happens on the very step that
// reaches its end, as with a step of every frame. Steps of 1/60 s (a float just above it): 0.5 s is
// reached on step 30, 20 s on step 1200, a quarter second of 0.05 s steps on every fifth step.
TEST_F(ActionManagerTest, WhatFollowsADelayHappensOnTheStepThatReachesItsEnd) {
    struct Case {
        float delay;
        float dt;
        bool forever;
        std::vector<int> steps; // the steps the call-back runs on, counted from 1
        int stepsRun;
    };
    const Case cases[] = {
        {0.5f, 1.0f / 60, false, {30}, 40},
        {20.0f, 1.0f / 60, false, {1200}, 1210},
        {0.25f, 0.05f, true, {5, 10, 15, 20}, 22},
    };
    for (const Case& c : cases) {
        int step = 0;
        std::vector<int> fired;
        RefPtr<Hook> hook = RefPtr<Hook>::adopt(new Hook());
        hook->fn = [&](Node*) { fired.push_back(step); };
        RefPtr<Node> node(Node::create());
        ActionInterval* timeline = Sequence::create(DelayTime::create(c.delay), hook->action(), nullptr);
        manager->addAction(c.forever ? static_cast<Action*>(RepeatForever::create(timeline)) : timeline,
                           node.get(), false);
        manager->update(0); // starts the clock
        for (step = 1; step <= c.stepsRun; ++step)
            manager->update(c.dt);
        EXPECT_EQ(fired, c.steps) << c.delay;
        EXPECT_EQ(manager->numberOfRunningActionsInTarget(node.get()), c.forever ? 1u : 0u) << c.delay;
    }
}

TEST_F(ActionManagerTest, ADelayStoppedWhileItWaitsRunsNothingMore) {
    int calls = 0;
    RefPtr<Hook> hook = RefPtr<Hook>::adopt(new Hook());
    hook->fn = [&](Node*) { ++calls; };
    Action* timeline = Sequence::create(DelayTime::create(0.5f), hook->action(), nullptr);
    manager->addAction(timeline, a.get(), false);
    manager->update(0);
    for (int i = 0; i < 10; ++i)
        manager->update(1.0f / 60);
    manager->removeAction(timeline);
    for (int i = 0; i < 60; ++i)
        manager->update(1.0f / 60);
    EXPECT_EQ(calls, 0);
    // Started again, it waits its whole delay anew.
    timeline = Sequence::create(DelayTime::create(0.5f), hook->action(), nullptr);
    manager->addAction(timeline, a.get(), false);
    manager->update(0);
    for (int i = 0; i < 29; ++i)
        manager->update(1.0f / 60);
    EXPECT_EQ(calls, 0);
    manager->update(1.0f / 60);
    EXPECT_EQ(calls, 1);
}

// A delay that rests between its first step and its end keeps its time through whatever happens to its
// target meanwhile: an action added beside it, a pause (paused passes do not count) and a new duration
// (which holds from the next step, sooner or later than the old end).
TEST_F(ActionManagerTest, ARestingDelayKeepsItsTimeThroughChangesToItsTarget) {
    struct Case {
        const char* what;
        int atStep;        // the step after which the change is made
        int pausedFor;     // passes paused from atStep on (0: none)
        float newDuration; // set on the delay at atStep (0: left)
        bool addBeside;    // a move added beside the delay at atStep
        int endsOn;        // the step in which the manager retires the delay
    };
    const Case cases[] = {
        {"nothing", 10, 0, 0, false, 30},
        {"an action added beside it", 10, 0, 0, true, 30},
        {"paused and resumed", 10, 20, 0, false, 50},
        {"paused just before its end", 29, 5, 0, false, 35},
        {"shortened", 10, 0, 0.25f, false, 15},
        {"shortened below the time it has taken", 20, 0, 0.1f, false, 21},
        {"lengthened", 10, 0, 1.0f, false, 60},
    };
    for (const Case& c : cases) {
        std::vector<int> ends; // the steps in which the manager retired the delay
        RefPtr<Node> node(Node::create());
        // A delay of its own on the node: its duration is what the manager reads.
        RefPtr<DelayTime> delay(DelayTime::create(0.5f));
        manager->addAction(delay.get(), node.get(), false);
        MoveTo* move = MoveTo::create(1.0f, Point(60, 0));
        manager->update(0); // starts the clock
        for (int step = 1; step <= 80; ++step) {
            if (step == c.atStep + 1 && c.pausedFor > 0) manager->pauseTarget(node.get());
            if (step == c.atStep + 1 + c.pausedFor && c.pausedFor > 0) manager->resumeTarget(node.get());
            manager->update(1.0f / 60);
            // Retired by the manager: only the move (once added, until its end at step 71) is left.
            const unsigned int others = c.addBeside && step > c.atStep && step < 71 ? 1 : 0;
            if (ends.empty() && manager->numberOfRunningActionsInTarget(node.get()) <= others)
                ends.push_back(step);
            if (step == c.atStep) {
                if (c.newDuration > 0) delay->setDuration(c.newDuration);
                if (c.addBeside) manager->addAction(move, node.get(), false);
            }
        }
        EXPECT_EQ(ends, std::vector<int>{c.endsOn}) << c.what;
        if (c.addBeside) {
            // Added after step 10, first stepped (its clock started) in step 11: 1 s later, at step 71.
            EXPECT_FLOAT_EQ(node->getPositionX(), 60) << c.what;
            EXPECT_TRUE(move->isDone()) << c.what;
        }
    }
}

// A sequence resting in its delay, removed from its node while it rests, or its node gone meanwhile,
// runs nothing more and is let go at the end of the next pass.
TEST_F(ActionManagerTest, ASequenceRemovedOrLeftWithoutItsNodeWhileItRestsRunsNothingMore) {
    for (const bool nodeGoes : {false, true}) {
        int calls = 0;
        RefPtr<Hook> hook = RefPtr<Hook>::adopt(new Hook());
        hook->fn = [&](Node*) { ++calls; };
        RefPtr<Node> node(Node::create());
        WeakPtr<Action> timeline(Sequence::create(DelayTime::create(0.5f), hook->action(), nullptr));
        manager->addAction(timeline.get(), node.get(), false);
        AutoreleasePool::current().drain(); // the manager holds the only reference
        manager->update(0);
        for (int i = 0; i < 10; ++i)
            manager->update(1.0f / 60);
        if (nodeGoes)
            node = nullptr;
        else
            manager->removeAllActionsFromTarget(node.get());
        manager->update(1.0f / 60);
        EXPECT_FALSE(timeline) << "released once it is out, node gone " << nodeGoes;
        for (int i = 0; i < 60; ++i)
            manager->update(1.0f / 60);
        EXPECT_EQ(calls, 0) << nodeGoes;
    }
}
