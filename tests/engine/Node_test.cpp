#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"

#include "support/EngineTest.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Records every notification, draw and tick into a shared log, then runs the base.
struct Probe : Node {
    std::string name;
    Log* log;
    std::function<void()> onEnterHook, onExitHook, onCleanupHook, onDrawHook;

    Probe(std::string n, Log* l) : name(std::move(n)), log(l) {}
    static Probe* make(const std::string& name, Log* log) {
        auto* p = new Probe(name, log);
        p->autorelease();
        return p;
    }
    void note(const std::string& what) { log->push_back(name + "." + what); }
    void onEnter() override {
        note("enter");
        if (onEnterHook) onEnterHook();
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("enterDone");
        Node::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("exitStart");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Node::onExit();
        if (onExitHook) onExitHook();
    }
    void cleanup() override {
        note("cleanup");
        if (onCleanupHook) onCleanupHook();
        Node::cleanup();
    }
    void draw() override {
        note("draw");
        if (onDrawHook) onDrawHook();
    }
    void update(float) override { note("update"); }
    void tick(float) { note("tick"); }
};

class NodeTest : public EngineTest {
protected:
    Log log;
    Scene* scene = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
    }
    Probe* probe(const std::string& name) { return Probe::make(name, &log); }
    // The draws of the log, in order.
    Log draws() const {
        Log out;
        for (const std::string& entry : log)
            if (entry.size() > 5 && entry.compare(entry.size() - 5, 5, ".draw") == 0) out.push_back(entry);
        return out;
    }
    std::vector<std::string> childNames(Node* parent) {
        std::vector<std::string> out;
        for (Object* o : *parent->getChildren())
            out.push_back(static_cast<Probe*>(o)->name);
        return out;
    }
};

TEST_F(NodeTest, AddingToARunningParentEntersTheSubtreeAtOnce) {
    Probe* p = probe("p");
    Probe* a = probe("a");
    Probe* b = probe("b");
    Probe* a1 = probe("a1");
    a->addChild(a1);
    p->addChild(a, 0);
    p->addChild(b, -1);
    p->schedule(schedule_selector(Probe::tick));
    bool parentPausedWhileChildrenEnter = false, parentRunningWhileChildrenEnter = false;
    b->onEnterHook = [&] {
        parentPausedWhileChildrenEnter = p->getScheduler()->isTargetPaused(p);
        parentRunningWhileChildrenEnter = p->isRunning();
    };
    EXPECT_TRUE(log.empty()); // not running yet: no notifications

    scene->addChild(p);
    Log expected{"p.enter",     "b.enter",     "a.enter",     "a1.enter",
                 "p.enterDone", "b.enterDone", "a.enterDone", "a1.enterDone"};
    EXPECT_EQ(log, expected);
    // The base enters the children before it resumes the node's own timers.
    EXPECT_TRUE(parentPausedWhileChildrenEnter);
    EXPECT_TRUE(parentRunningWhileChildrenEnter);
    EXPECT_FALSE(p->getScheduler()->isTargetPaused(p));
    EXPECT_TRUE(p->isRunning() && a->isRunning() && b->isRunning() && a1->isRunning());
}

TEST_F(NodeTest, RemovingARunningChildExitsCleansUpThenDetaches) {
    Probe* p = probe("p");
    Probe* a = probe("a");
    Probe* b = probe("b");
    p->addChild(a);
    p->addChild(b);
    scene->addChild(p);
    WeakPtr<Probe> watch(p);
    bool attachedDuringCleanup = false, parentPausedInChildExit = false, parentRunningInChildExit = true;
    p->onCleanupHook = [&] { attachedDuringCleanup = p->getParent() == scene; };
    a->onExitHook = [&] {
        parentPausedInChildExit = p->getScheduler()->isTargetPaused(p);
        parentRunningInChildExit = p->isRunning();
    };
    p->scheduleUpdate();
    log.clear();

    scene->removeChild(p, true);
    AutoreleasePool::current().drain();
    Log expected{"p.exitStart", "a.exitStart", "b.exitStart", "p.exit",   "a.exit",
                 "b.exit",      "p.cleanup",   "a.cleanup",   "b.cleanup"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(attachedDuringCleanup);
    EXPECT_TRUE(parentPausedInChildExit);
    EXPECT_FALSE(parentRunningInChildExit);
    EXPECT_FALSE(watch) << "the scene held the only reference";
}

TEST_F(NodeTest, RemovingWithoutCleanupKeepsTimersPausedUntilReentry) {
    RefPtr<Probe> p = probe("p");
    scene->addChild(p);
    p->schedule(schedule_selector(Probe::tick), 0.5f);
    stepFrames(3, 0.25f); // start, 0.25, 0.5: tick
    EXPECT_EQ(std::count(log.begin(), log.end(), "p.tick"), 1);
    p->removeFromParentAndCleanup(false);
    EXPECT_EQ(std::count(log.begin(), log.end(), "p.cleanup"), 0);
    log.clear();
    stepFrames(3, 0.25f);
    EXPECT_TRUE(log.empty());
    scene->addChild(p);
    log.clear();
    // Time off the scene did not count: 0.25, then 0.5 again.
    stepFrames(2, 0.25f);
    EXPECT_EQ(log, (Log{"p.draw", "p.tick", "p.draw"}));
}

TEST_F(NodeTest, NodeTimersArePausedOffTheSceneAndStartOnEnter) {
    RefPtr<Probe> p = probe("p");
    p->schedule(schedule_selector(Probe::tick), 0.5f);
    p->scheduleUpdate();
    stepFrames(4, 0.25f);
    EXPECT_TRUE(log.empty());
    scene->addChild(p);
    log.clear();
    stepFrames(3, 0.25f); // update from the first pass; the timer starts its clock, then 0.25, 0.5
    EXPECT_EQ(log, (Log{"p.update", "p.draw", "p.update", "p.draw", "p.update", "p.tick", "p.draw"}));
}

TEST_F(NodeTest, CleanupStopsTimersOfTheWholeSubtree) {
    Probe* p = probe("p");
    Probe* c = probe("c");
    p->addChild(c);
    scene->addChild(p);
    p->schedule(schedule_selector(Probe::tick));
    c->schedule(schedule_selector(Probe::tick));
    c->scheduleUpdate();
    p->cleanup();
    log.clear();
    stepFrames(3, 0.25f);
    EXPECT_EQ(log, (Log{"p.draw", "c.draw", "p.draw", "c.draw", "p.draw", "c.draw"}));
}

TEST_F(NodeTest, ScheduleOnceAndUnschedule) {
    Probe* p = probe("p");
    scene->addChild(p);
    p->scheduleOnce(schedule_selector(Probe::tick), 0.5f);
    stepFrames(6, 0.25f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "p.tick"), 1);
    log.clear();
    p->schedule(schedule_selector(Probe::tick));
    stepFrames(2, 0.25f);
    p->unschedule(schedule_selector(Probe::tick));
    stepFrames(2, 0.25f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "p.tick"), 1);
}

TEST_F(NodeTest, ChildrenStayOrderedByZThenArrival) {
    Node* parent = scene;
    Probe* a = probe("a");
    Probe* b = probe("b");
    Probe* c = probe("c");
    Probe* d = probe("d");
    Probe* e = probe("e");
    parent->addChild(a, 0);
    parent->addChild(b, -1);
    parent->addChild(c, 0);
    parent->addChild(d, 2);
    parent->addChild(e, -1);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "e", "a", "c", "d"}));
    // A reorder is a new arrival: a goes after c although its z stays 0.
    parent->reorderChild(a, 0);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "e", "c", "a", "d"}));
    // Already the last of its z: it stays, a new arrival all the same.
    const uint64_t arrived = a->getOrderOfArrival();
    parent->reorderChild(a, 0);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "e", "c", "a", "d"}));
    EXPECT_GT(a->getOrderOfArrival(), arrived);
    b->setZOrder(2);
    EXPECT_EQ(b->getZOrder(), 2);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"e", "c", "a", "d", "b"}));
    // After the siblings before it moved, a reorder at its depth still finds where it stands.
    parent->reorderChild(a, 0);
    RefPtr<Node> keep(e);
    parent->removeChild(e);
    parent->reorderChild(a, 0);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"c", "a", "d", "b"}));
    parent->addChild(e, -1);
    parent->reorderChild(c, 0);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"e", "a", "c", "d", "b"})) << "c goes after a";
    parent->reorderChild(a, 0);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"e", "c", "a", "d", "b"}));
    log.clear();
    stepFrames(1, 0.25f);
    EXPECT_EQ(log, (Log{"e.draw", "c.draw", "a.draw", "d.draw", "b.draw"}));
}

// A reorder goes after the last sibling of lower or equal z, before the higher ones, as a new arrival,
// wherever it stood: at its own z among siblings of that z, and to a new z up or down.
TEST_F(NodeTest, AReorderGoesAfterTheLastSiblingOfLowerOrEqualZ) {
    Node* parent = scene;
    const char* names[] = {"p", "q", "r", "s", "t", "u", "v"};
    const int zs[] = {-1, 0, 0, 0, 0, 1, 1};
    std::vector<Probe*> nodes;
    for (int i = 0; i < 7; ++i) {
        nodes.push_back(probe(names[i]));
        parent->addChild(nodes.back(), zs[i]);
    }
    struct Case {
        int child;
        int z;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {1, 0, {"p", "r", "s", "t", "q", "u", "v"}}, // the first of four goes last of them
        {3, 0, {"p", "r", "t", "q", "s", "u", "v"}}, // one from the middle
        {2, 0, {"p", "t", "q", "s", "r", "u", "v"}},
        {5, 1, {"p", "t", "q", "s", "r", "v", "u"}}, // among the highest, to the very end
        {6, 1, {"p", "t", "q", "s", "r", "u", "v"}},
        {0, -1, {"p", "t", "q", "s", "r", "u", "v"}}, // alone at its z: it stays
        {1, 1, {"p", "t", "s", "r", "u", "v", "q"}},  // a new z: after the last of lower or equal z
        {6, -1, {"p", "v", "t", "s", "r", "u", "q"}}, // down, past a run of another z
        {0, 0, {"v", "t", "s", "r", "p", "u", "q"}},
    };
    for (const Case& c : cases) {
        Probe* moved = nodes[static_cast<std::size_t>(c.child)];
        const uint64_t arrived = moved->getOrderOfArrival();
        parent->reorderChild(moved, c.z);
        EXPECT_EQ(childNames(parent), c.after) << names[c.child];
        EXPECT_GT(moved->getOrderOfArrival(), arrived) << names[c.child];
        EXPECT_EQ(moved->getZOrder(), c.z);
    }
    log.clear();
    stepFrames(1, 0.25f);
    EXPECT_EQ(log, (Log{"v.draw", "t.draw", "s.draw", "r.draw", "p.draw", "u.draw", "q.draw"}));
}

TEST_F(NodeTest, ChildByTagIsTheFirstInOrder) {
    Probe* late = probe("late");
    Probe* early = probe("early");
    scene->addChild(late, 1, 7);
    scene->addChild(early, 0, 7);
    scene->addChild(probe("other"), -1, 8);
    EXPECT_EQ(scene->getChildByTag(7), early);
    EXPECT_EQ(scene->getChildByTag(99), nullptr);
    EXPECT_EQ(probe("fresh")->getTag(), kNodeTagInvalid);
    scene->removeChildByTag(7);
    EXPECT_EQ(scene->getChildByTag(7), late);
    scene->removeChildByTag(99); // logs, nothing else
    EXPECT_EQ(scene->getChildrenCount(), 2u);
}

// Childless nodes share one empty list until their first child: nothing added to one node may show in
// another's list, and a reservation adds no child.
TEST_F(NodeTest, ChildListsAreEachNodesOwn) {
    Node* first = Node::create();
    Node* second = Node::create();
    ASSERT_NE(first->getChildren(), nullptr);
    EXPECT_EQ(first->getChildren()->count(), 0u);
    second->reserveChildren(4);
    EXPECT_EQ(second->getChildrenCount(), 0u);
    EXPECT_EQ(second->getChildByTag(kNodeTagInvalid), nullptr);
    Node* child = Node::create();
    first->addChild(child, 0, 5);
    EXPECT_EQ(first->getChildrenCount(), 1u);
    EXPECT_EQ(first->getChildren()->objectAtIndex(0), child);
    EXPECT_EQ(second->getChildren()->count(), 0u);
    EXPECT_EQ(Node::create()->getChildren()->count(), 0u);
    EXPECT_EQ(child->getChildren()->count(), 0u);
    second->addChild(Node::create());
    EXPECT_EQ(second->getChildrenCount(), 1u);
    EXPECT_EQ(first->getChildByTag(5), child);
    first->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(first->getChildrenCount(), 0u);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(second->getChildrenCount(), 1u);
}

TEST_F(NodeTest, ShortAddFormsGoThroughTheLongOne) {
    struct Counting : Node {
        int calls = 0;
        using Node::addChild;
        void addChild(Node* child, int z, int tag) override {
            ++calls;
            Node::addChild(child, z, tag);
        }
    };
    RefPtr<Counting> parent = RefPtr<Counting>::adopt(new Counting());
    Node* one = Node::create();
    one->setZOrder(3);
    one->setTag(5);
    parent->addChild(one);
    parent->addChild(Node::create(), 1);
    parent->addChild(Node::create(), 2, 9);
    EXPECT_EQ(parent->calls, 3);
    EXPECT_EQ(one->getZOrder(), 3);
    EXPECT_EQ(parent->getChildByTag(5), one);
}

TEST_F(NodeTest, VisitDrawsNegativeZBeforeTheNodeAndSkipsHiddenSubtrees) {
    Probe* root = probe("root");
    Probe* a = probe("a");
    Probe* b = probe("b");
    Probe* c = probe("c");
    Probe* d = probe("d");
    Probe* c1 = probe("c1");
    Probe* c2 = probe("c2");
    root->addChild(c, 0);
    root->addChild(d, 1);
    root->addChild(b, -1);
    root->addChild(a, -2);
    c->addChild(c2, 1);
    c->addChild(c1, -1);
    scene->addChild(root);
    log.clear();
    stepFrames(1, 0.25f);
    EXPECT_EQ(log, (Log{"a.draw", "b.draw", "root.draw", "c1.draw", "c.draw", "c2.draw", "d.draw"}));
    c->setVisible(false);
    log.clear();
    stepFrames(1, 0.25f);
    EXPECT_EQ(log, (Log{"a.draw", "b.draw", "root.draw", "d.draw"}));
}

TEST_F(NodeTest, AVisitFollowsTheChildListAsItsDrawsChangeIt) {
    Probe* root = probe("root");
    Probe* leaf = probe("leaf");
    Probe* late = probe("late");
    Probe* early = probe("early");
    // Held: they leave the tree and come back.
    RefPtr<Probe> keepLate(late), keepEarly(early);
    root->addChild(leaf);
    scene->addChild(root);
    // A node without children whose draw adds one: the new child is visited in the same visit.
    leaf->onDrawHook = [&] {
        if (!late->getParent()) leaf->addChild(late, 1);
    };
    log.clear();
    stepFrames(1, 0.25f);
    EXPECT_EQ(draws(), (Log{"root.draw", "leaf.draw", "late.draw"}));
    // A draw that empties the list: nothing after it is visited; refilled, the children come back,
    // below-zero ones before the node.
    leaf->onDrawHook = [&] { leaf->removeAllChildrenWithCleanup(true); };
    log.clear();
    stepFrames(1, 0.25f);
    EXPECT_EQ(draws(), (Log{"root.draw", "leaf.draw"}));
    EXPECT_EQ(leaf->getChildrenCount(), 0u);
    leaf->onDrawHook = nullptr;
    leaf->addChild(late, 1);
    leaf->addChild(early, 2);
    leaf->reorderChild(early, -1);
    log.clear();
    stepFrames(1, 0.25f);
    EXPECT_EQ(draws(), (Log{"root.draw", "early.draw", "leaf.draw", "late.draw"}));
    // The last child taken away one by one.
    leaf->removeChild(late, true);
    early->removeFromParentAndCleanup(true);
    log.clear();
    stepFrames(1, 0.25f);
    EXPECT_EQ(draws(), (Log{"root.draw", "leaf.draw"}));
}

TEST_F(NodeTest, TreeChangesDuringNotificationsReachEveryNodeOnce) {
    Probe* p = probe("p");
    Probe* a = probe("a");
    Probe* b = probe("b");
    p->addChild(a);
    p->addChild(b);
    Probe* late = probe("late");
    // Entering a adds a sibling; exiting a removes the sibling that has not exited yet.
    a->onEnterHook = [&] {
        if (!late->getParent()) p->addChild(late);
    };
    a->onExitHook = [&] { b->removeFromParent(); };
    scene->addChild(p);
    EXPECT_EQ(std::count(log.begin(), log.end(), "late.enter"), 1);
    EXPECT_TRUE(late->isRunning());
    log.clear();
    RefPtr<Probe> keepB(b);
    scene->removeChild(p, false);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b.exit"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "late.exit"), 1);
    EXPECT_FALSE(b->isRunning());
    EXPECT_FALSE(late->isRunning());
}

TEST_F(NodeTest, MisusedAddsAreRefused) {
    expectAssertions(4);
    Node* p = Node::create();
    Node* c = Node::create();
    p->addChild(c);
    p->addChild(nullptr);
    scene->addChild(c); // already has a parent
    c->addChild(p);     // would make a cycle
    p->addChild(p);
    EXPECT_EQ(p->getChildrenCount(), 1u);
    EXPECT_EQ(c->getParent(), p);
    EXPECT_EQ(c->getChildrenCount(), 0u);
}

TEST_F(NodeTest, UserObjectIsRetainedAndParentsDropDetachedChildren) {
    Node* n = Node::create();
    Object* payload = new Object();
    WeakPtr<Object> watch(payload);
    n->setUserObject(payload);
    payload->release();
    EXPECT_TRUE(watch);
    n->setUserObject(nullptr);
    EXPECT_FALSE(watch);

    Node* parent = Node::create();
    parent->addChild(Node::create());
    parent->addChild(Node::create());
    Node* kept = Node::create();
    parent->addChild(kept);
    kept->retain();
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(kept->getParent(), nullptr);
    kept->release();
}

// ---- Actions ----

// An action that never ends and records its steps.
struct Stepper : Action {
    Log* log;
    std::string name;
    Stepper(std::string n, Log* l, int tag) : log(l), name(std::move(n)) { setTag(tag); }
    static Stepper* make(const std::string& name, Log* log, int tag = kInvalidTag) {
        auto* a = new Stepper(name, log, tag);
        a->autorelease();
        return a;
    }
    bool isDone() const override { return false; }
    void step(float) override { log->push_back(name + ".step"); }
};

TEST_F(NodeTest, ActionsWaitOffTheSceneAndRunOnceTheNodeEnters) {
    RefPtr<Probe> p = probe("p");
    p->runAction(Stepper::make("move", &log));
    EXPECT_EQ(p->numberOfRunningActions(), 1u);
    stepFrames(3, 0.25f);
    EXPECT_TRUE(log.empty());
    scene->addChild(p);
    log.clear();
    stepFrames(2, 0.25f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "move.step"), 2);
    // Detached without clean-up: kept, paused.
    p->removeFromParentAndCleanup(false);
    log.clear();
    stepFrames(2, 0.25f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(p->numberOfRunningActions(), 1u);
}

TEST_F(NodeTest, ActionsByTagAndStopping) {
    Probe* p = probe("p");
    scene->addChild(p);
    Action* first = p->runAction(Stepper::make("first", &log, 3));
    p->runAction(Stepper::make("second", &log, 3));
    Action* other = p->runAction(Stepper::make("other", &log, 4));
    EXPECT_EQ(p->numberOfRunningActions(), 3u);
    EXPECT_EQ(p->getActionByTag(3), first);
    p->stopActionByTag(3);
    EXPECT_EQ(p->numberOfRunningActions(), 2u);
    EXPECT_NE(p->getActionByTag(3), nullptr);
    EXPECT_NE(p->getActionByTag(3), first);
    p->stopAction(other);
    EXPECT_EQ(p->getActionByTag(4), nullptr);
    p->stopAllActions();
    EXPECT_EQ(p->numberOfRunningActions(), 0u);
}

TEST_F(NodeTest, CleanupStopsActionsOfTheWholeSubtree) {
    Probe* p = probe("p");
    Probe* c = probe("c");
    p->addChild(c);
    scene->addChild(p);
    p->runAction(Stepper::make("pa", &log));
    c->runAction(Stepper::make("ca", &log));
    scene->removeChild(p, true);
    EXPECT_EQ(p->numberOfRunningActions(), 0u);
    EXPECT_EQ(c->numberOfRunningActions(), 0u);
}

// Timers and actions given to the node through the director's scheduler and action manager, not its own
// calls, and after it entered: exit still pauses them, enter resumes them and clean-up ends them.
TEST_F(NodeTest, TimersAndActionsGivenPastTheNodeFollowItsNotifications) {
    Director* director = Director::sharedDirector();
    RefPtr<Probe> p = probe("p");
    scene->addChild(p);
    director->getScheduler()->scheduleSelector(schedule_selector(Probe::tick), p, 0.0f, false);
    director->getActionManager()->addAction(Stepper::make("move", &log), p, false);
    log.clear();
    stepFrames(2, 0.25f); // the timer starts its clock, then ticks; the action steps in both
    EXPECT_EQ(log, (Log{"move.step", "p.draw", "move.step", "p.tick", "p.draw"}));
    p->removeFromParentAndCleanup(false);
    log.clear();
    stepFrames(2, 0.25f);
    EXPECT_TRUE(log.empty());
    scene->addChild(p);
    log.clear();
    stepFrames(1, 0.25f);
    EXPECT_EQ(log, (Log{"move.step", "p.tick", "p.draw"}));
    p->cleanup();
    log.clear();
    stepFrames(2, 0.25f);
    EXPECT_EQ(log, (Log{"p.draw", "p.draw"}));
    EXPECT_FALSE(director->getScheduler()->isTargetPaused(p));
    EXPECT_EQ(p->numberOfRunningActions(), 0u);
}

TEST_F(NodeTest, RunningANullActionLogsAndDoesNothing) {
    LogCapture capture;
    Probe* p = probe("p");
    scene->addChild(p);
    EXPECT_EQ(p->runAction(nullptr), nullptr);
    EXPECT_EQ(p->numberOfRunningActions(), 0u);
    EXPECT_TRUE(capture.contains("runAction"));
}

// ---- Transforms ----

using NodeGeometryTest = EngineTest;

struct TransformCase {
    const char* label;
    Point position;
    Point anchor;
    Size size;
    bool ignoreAnchor;
    float scaleX, scaleY, rotationX, rotationY;
    Point local;
    Point expected; // in the parent's space
};

class NodeTransformTest : public EngineTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(NodeTransformTest, MapsLocalPointsIntoTheParent) {
    const TransformCase& tc = GetParam();
    Node* n = Node::create();
    n->setContentSize(tc.size);
    n->setAnchorPoint(tc.anchor);
    n->setPosition(tc.position);
    n->ignoreAnchorPointForPosition(tc.ignoreAnchor);
    n->setScaleX(tc.scaleX);
    n->setScaleY(tc.scaleY);
    n->setRotationX(tc.rotationX);
    n->setRotationY(tc.rotationY);
    Point got = n->nodeToParentTransform().apply(tc.local);
    EXPECT_NEAR(got.x, tc.expected.x, 1e-3) << tc.label;
    EXPECT_NEAR(got.y, tc.expected.y, 1e-3) << tc.label;
    // Without a parent, world space is the parent space, and the conversions invert each other.
    Point world = n->convertToWorldSpace(tc.local);
    EXPECT_NEAR(world.x, tc.expected.x, 1e-3) << tc.label;
    Point back = n->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, tc.local.x, 1e-3) << tc.label;
    EXPECT_NEAR(back.y, tc.local.y, 1e-3) << tc.label;
}

INSTANTIATE_TEST_SUITE_P(
    Table, NodeTransformTest,
    ::testing::Values(
        TransformCase{"origin at position", {10, 20}, {0, 0}, {100, 50}, false, 1, 1, 0, 0, {0, 0}, {10, 20}},
        TransformCase{"far corner", {10, 20}, {0, 0}, {100, 50}, false, 1, 1, 0, 0, {100, 50}, {110, 70}},
        TransformCase{
            "anchor at position", {10, 20}, {0.5f, 0.5f}, {100, 50}, false, 1, 1, 0, 0, {50, 25}, {10, 20}},
        TransformCase{
            "anchored origin", {10, 20}, {0.5f, 0.5f}, {100, 50}, false, 1, 1, 0, 0, {0, 0}, {-40, -5}},
        TransformCase{
            "anchor ignored", {10, 20}, {0.5f, 0.5f}, {100, 50}, true, 1, 1, 0, 0, {0, 0}, {10, 20}},
        TransformCase{"scale about the anchor",
                      {10, 20},
                      {0.5f, 0.5f},
                      {100, 50},
                      false,
                      2,
                      2,
                      0,
                      0,
                      {0, 0},
                      {-90, -30}},
        TransformCase{"scale x and y", {10, 20}, {0, 0}, {100, 50}, false, 2, 3, 0, 0, {1, 1}, {12, 23}},
        TransformCase{
            "rotation is clockwise", {0, 0}, {0, 0}, {10, 10}, false, 1, 1, 90, 90, {1, 0}, {0, -1}},
        TransformCase{
            "rotation of the y axis", {0, 0}, {0, 0}, {10, 10}, false, 1, 1, 90, 90, {0, 1}, {1, 0}},
        TransformCase{"rotation about the anchor",
                      {10, 20},
                      {0.5f, 0.5f},
                      {100, 50},
                      false,
                      1,
                      1,
                      90,
                      90,
                      {100, 25},
                      {10, -30}},
        TransformCase{
            "Y 180 mirrors left-right", {0, 0}, {0, 0}, {10, 10}, false, 1, 1, 0, 180, {1, 1}, {-1, 1}},
        TransformCase{
            "X 180 mirrors top-bottom", {0, 0}, {0, 0}, {10, 10}, false, 1, 1, 180, 0, {1, 1}, {1, -1}},
        TransformCase{"negative scale", {5, 5}, {0, 0}, {10, 10}, false, -1, 1, 0, 0, {2, 3}, {3, 8}}),
    [](const ::testing::TestParamInfo<TransformCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(NodeGeometryTest, NestedConversionsComposeParents) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setPosition(10, 10);
    child->setRotation(90);
    parent->addChild(child);
    Point world = child->convertToWorldSpace(Point(1, 0));
    EXPECT_NEAR(world.x, 120, 1e-3);
    EXPECT_NEAR(world.y, 68, 1e-3);
    Point local = child->convertToNodeSpace(Point(120, 68));
    EXPECT_NEAR(local.x, 1, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    // The parent's space, not the world's: the child's box sits at its position inside the parent.
    child->setContentSize(Size(4, 2));
    Rect box = child->boundingBox();
    EXPECT_NEAR(box.origin.x, 10, 1e-3);
    EXPECT_NEAR(box.origin.y, 6, 1e-3);
    EXPECT_NEAR(box.size.width, 2, 1e-3);
    EXPECT_NEAR(box.size.height, 4, 1e-3);
}

TEST_F(NodeGeometryTest, AnchorRelativeConversions) {
    Node* n = Node::create();
    n->setContentSize(Size(100, 50));
    n->setAnchorPoint(Point(0.5f, 0.5f));
    n->setPosition(10, 20);
    EXPECT_EQ(n->getAnchorPointInPoints(), Point(50, 25));
    EXPECT_EQ(n->convertToWorldSpaceAR(Point(0, 0)), Point(10, 20));
    EXPECT_EQ(n->convertToNodeSpaceAR(Point(15, 20)), Point(5, 0));
    EXPECT_EQ(n->convertToNodeSpace(Point(15, 20)), Point(55, 25));
}

TEST_F(NodeGeometryTest, BoundingBoxIsInTheParentSpaceAndFollowsRotation) {
    Node* n = Node::create();
    n->setContentSize(Size(100, 50));
    n->setAnchorPoint(Point(0.5f, 0.5f));
    n->setPosition(10, 20);
    EXPECT_EQ(n->boundingBox(), Rect(-40, -5, 100, 50));
    n->setRotation(90);
    Rect box = n->boundingBox();
    EXPECT_NEAR(box.origin.x, -15, 1e-3);
    EXPECT_NEAR(box.origin.y, -30, 1e-3);
    EXPECT_NEAR(box.size.width, 50, 1e-3);
    EXPECT_NEAR(box.size.height, 100, 1e-3);
}

// The battle camera's clamps rely on this: a node that ignores its anchor for position still scales
// about its anchor, so its box moves by anchor x size x (1 - scale) and grows by the scale.
TEST_F(NodeGeometryTest, AScaledNodeIgnoringItsAnchorScalesAboutTheAnchor) {
    struct Case {
        float scale;
        Rect box;
    } cases[] = {{1.0f, Rect(-100, -50, 2048, 1536)},
                 {0.5f, Rect(412, 334, 1024, 768)},
                 {2.0f, Rect(-1124, -818, 4096, 3072)}};
    Node* n = Node::create();
    n->setContentSize(Size(2048, 1536));
    n->setAnchorPoint(Point(0.5f, 0.5f));
    n->ignoreAnchorPointForPosition(true);
    n->setPosition(-100, -50);
    for (const Case& c : cases) {
        n->setScale(c.scale);
        EXPECT_EQ(n->boundingBox(), c.box) << c.scale;
        EXPECT_EQ(n->convertToWorldSpace(Point(1024, 768)), Point(924, 718)) << "the anchor stays put";
    }
}

TEST_F(NodeGeometryTest, TransformsReadTheStoredFieldsNotTheVirtualGetters) {
    // Like a grid cell that answers a logical position while drawn elsewhere.
    struct Answering : Node {
        Point getPosition() const override { return Point(999, 999); }
        Size getContentSize() const override { return Size(1, 1); }
    };
    RefPtr<Answering> n = RefPtr<Answering>::adopt(new Answering());
    n->setPosition(Point(10, 20));
    n->setContentSize(Size(30, 40));
    EXPECT_EQ(n->getPositionX(), 999);
    EXPECT_EQ(n->boundingBox(), Rect(10, 20, 30, 40));
    EXPECT_EQ(n->convertToWorldSpace(Point(0, 0)), Point(10, 20));
}

TEST_F(NodeGeometryTest, SceneDefaultsToAWindowSizedIgnoredCentreAnchor) {
    Director::sharedDirector()->setDesignResolutionSize(480, 320);
    Scene* s = Scene::create();
    EXPECT_EQ(s->getContentSize(), Size(480, 320));
    EXPECT_EQ(s->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_TRUE(s->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(s->boundingBox(), Rect(0, 0, 480, 320));
    Node* n = Node::create();
    EXPECT_EQ(n->getAnchorPoint(), Point(0, 0));
    EXPECT_FALSE(n->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(n->isVisible());
}

} // namespace

TEST_F(NodeTest, VisibleUpwardsNeedsEveryAncestorVisible) {
    Node* root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    EXPECT_TRUE(leaf->isVisibleUpwards());
    root->setVisible(false);
    EXPECT_FALSE(leaf->isVisibleUpwards());
    EXPECT_TRUE(Node::create()->isVisibleUpwards());
    root->setVisible(true);
    leaf->setVisible(false);
    EXPECT_FALSE(leaf->isVisibleUpwards());
    EXPECT_TRUE(mid->isVisibleUpwards());
}

// A kind declared to draw nothing of its own is skipped only for its exact kind: a subclass that draws
// is visited and drawn, childless or not, and so is a childless node of an undeclared kind.
class DrawlessKind : public Node {
public:
    static DrawlessKind* make() {
        auto* n = new DrawlessKind();
        n->init();
        n->autorelease();
        return n;
    }
};
class DrawingSubkind : public DrawlessKind {
public:
    static DrawingSubkind* make(Log* log) {
        auto* n = new DrawingSubkind();
        n->init();
        n->autorelease();
        n->m_log = log;
        return n;
    }
    void draw() override { m_log->push_back("sub drew"); }
    Log* m_log = nullptr;
};

TEST_F(NodeTest, ASubclassOfADrawlessKindStillDraws) {
    Node::declareDrawless(typeid(DrawlessKind));
    DrawlessKind* plain = DrawlessKind::make();
    DrawingSubkind* drawing = DrawingSubkind::make(&log);
    Probe* leaf = probe("leaf");
    scene->addChild(plain);
    scene->addChild(drawing);
    scene->addChild(leaf);
    log.clear();
    stepFrames(1, 0.25f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "sub drew"), 1);
    EXPECT_EQ(draws(), (Log{"leaf.draw"}));
    // With a child the drawless node is visited, and its child drawn.
    plain->addChild(probe("inner"));
    log.clear();
    stepFrames(1, 0.25f);
    EXPECT_EQ(draws(), (Log{"inner.draw", "leaf.draw"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "sub drew"), 1);
}

// A subtree of drawless kinds is skipped whole; a drawing node added anywhere below is drawn from the next
// frame on, and once it goes (or moves to another branch) the branch is skipped again.
TEST_F(NodeTest, ADrawlessBranchIsSkippedOnlyWhileNothingBelowDraws) {
    Node::declareDrawless(typeid(DrawlessKind));
    DrawlessKind* top = DrawlessKind::make();
    DrawlessKind* mid = DrawlessKind::make();
    Node* deep = Node::create();
    scene->addChild(top);
    top->addChild(mid);
    mid->addChild(deep);
    deep->addChild(Sprite::create());
    stepFrames(1, 0.25f);
    Probe* inner = probe("inner");
    deep->addChild(inner);
    log.clear();
    stepFrames(1, 0.25f);
    EXPECT_EQ(draws(), (Log{"inner.draw"}));
    // Moved to another branch of drawless kinds: drawn there, and the old branch keeps nothing of it.
    DrawlessKind* other = DrawlessKind::make();
    scene->addChild(other);
    stepFrames(1, 0.25f);
    RefPtr<Probe> hold(inner);
    inner->removeFromParentAndCleanup(false);
    log.clear();
    stepFrames(1, 0.25f);
    EXPECT_TRUE(draws().empty());
    other->addChild(inner);
    log.clear();
    stepFrames(1, 0.25f);
    EXPECT_EQ(draws(), (Log{"inner.draw"}));
    // Gone with the whole branch's children.
    other->removeAllChildrenWithCleanup(true);
    log.clear();
    stepFrames(1, 0.25f);
    EXPECT_TRUE(draws().empty());
}

// A draw that only a render texture would record, of a kind declared drawless once its first node was
// drawn: nodes made after the declaration are skipped.
class LateDeclaredKind : public Node {
public:
    static LateDeclaredKind* make(std::string name, Log* log) {
        auto* n = new LateDeclaredKind();
        n->init();
        n->autorelease();
        n->m_name = std::move(name);
        n->m_log = log;
        return n;
    }
    void draw() override { m_log->push_back(m_name + ".draw"); }
    std::string m_name;
    Log* m_log = nullptr;
};

TEST_F(NodeTest, AKindDeclaredDrawlessLateIsSkippedFromItsNextNodes) {
    // A declaration lasts for the process: a repeated run has nothing left to declare late.
    static bool declared = false;
    if (declared) GTEST_SKIP() << "the kind was declared drawless by an earlier run of this test";
    declared = true;
    scene->addChild(LateDeclaredKind::make("early", &log));
    log.clear();
    stepFrames(1, 0.25f);
    EXPECT_EQ(draws(), (Log{"early.draw"}));
    Node::declareDrawless(typeid(LateDeclaredKind));
    scene->addChild(LateDeclaredKind::make("late", &log));
    log.clear();
    stepFrames(1, 0.25f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "late.draw"), 0);
}

// A subtree of the engine's plain kinds takes its notifications without a virtual call; a node with
// notifications of its own added deep below still gets every one of them, and the nodes around it are
// entered, exited, paused and resumed as before.
TEST_F(NodeTest, ANodeOfItsOwnDeepBelowPlainNodesGetsEveryNotification) {
    Scheduler* scheduler = Director::sharedDirector()->getScheduler();
    Node* top = Node::create();
    Sprite* mid = Sprite::create();
    Node* deep = Node::create();
    top->addChild(mid);
    mid->addChild(deep);
    deep->scheduleUpdate();
    RefPtr<Node> hold(top);
    scene->addChild(top);
    EXPECT_TRUE(deep->isRunning());
    EXPECT_FALSE(scheduler->isTargetPaused(deep));
    Probe* inner = probe("inner");
    deep->addChild(inner);
    EXPECT_EQ(log, (Log{"inner.enter", "inner.enterDone"}));
    log.clear();
    scene->removeChild(top, false);
    EXPECT_EQ(log, (Log{"inner.exitStart", "inner.exit"}));
    EXPECT_FALSE(deep->isRunning());
    EXPECT_TRUE(scheduler->isTargetPaused(deep));
    log.clear();
    scene->addChild(top);
    EXPECT_EQ(log, (Log{"inner.enter", "inner.enterDone"}));
    EXPECT_TRUE(mid->isRunning());
    EXPECT_FALSE(scheduler->isTargetPaused(deep));
    // Gone again: the plain nodes still leave and come back.
    inner->removeFromParent();
    scene->removeChild(top, false);
    EXPECT_FALSE(deep->isRunning());
    EXPECT_TRUE(scheduler->isTargetPaused(deep));
    scene->addChild(top);
    EXPECT_TRUE(deep->isRunning());
    EXPECT_FALSE(scheduler->isTargetPaused(deep));
}

// An action that does something of its own as it is stopped.
struct StopHook : Action {
    std::function<void()> onStop;
    static StopHook* make(std::function<void()> hook) {
        auto* a = new StopHook();
        a->onStop = std::move(hook);
        a->autorelease();
        return a;
    }
    bool isDone() const override { return false; }
    void stop() override {
        Action::stop();
        if (onStop) onStop();
    }
};

// Clean-up below plain nodes ends every timer down the subtree; with an action below, whose stop may
// change the tree, every node is still cleaned up once and nothing is touched after it went.
TEST_F(NodeTest, CleanupBelowPlainNodesReachesEveryNodeWhateverTheirActionsDo) {
    Scheduler* scheduler = Director::sharedDirector()->getScheduler();
    Node* top = Node::create();
    Node* a = Node::create();
    Sprite* b = Sprite::create();
    Node* underA = Node::create();
    Node* underB = Node::create();
    top->addChild(a);
    top->addChild(b);
    a->addChild(underA);
    b->addChild(underB);
    for (Node* n : {top, a, static_cast<Node*>(b), underA, underB})
        n->scheduleUpdate();
    RefPtr<Node> hold(top);
    scene->addChild(top);
    AutoreleasePool::current().drain(); // the tree is the only hold on its nodes
    scene->removeChild(top, false);
    EXPECT_TRUE(scheduler->isTargetPaused(underA));
    top->cleanup();
    for (Node* n : {top, a, static_cast<Node*>(b), underA, underB})
        EXPECT_FALSE(scheduler->isTargetPaused(n)) << "a timer was left";

    // An action on a leaf of the first branch that takes the second away as it stops.
    for (Node* n : {top, a, static_cast<Node*>(b), underA, underB})
        n->scheduleUpdate();
    scene->addChild(top);
    scene->removeChild(top, false);
    WeakPtr<Node> watchB(b);
    underA->runAction(StopHook::make([top, b] { top->removeChild(b, true); }));
    top->cleanup();
    EXPECT_FALSE(watchB) << "the removed branch was the tree's only hold";
    EXPECT_EQ(top->getChildrenCount(), 1u);
    EXPECT_EQ(underA->numberOfRunningActions(), 0u);
    for (Node* n : {top, a, underA})
        EXPECT_FALSE(scheduler->isTargetPaused(n)) << "a timer was left";
}

// A plain subtree keeps, from its enter, that nothing below it had a timer or an action, and its
// clean-up then stops nothing below. Each way of giving a node below a timer or an action after that
// (through the node, through the scheduler or action manager, a child brought in with one, while the
// tree is off the scene) must still be ended by the clean-up of the top.
TEST_F(NodeTest, CleanupEndsWhatNodesBelowGotAfterTheTreeEntered) {
    Director* director = Director::sharedDirector();
    Scheduler* scheduler = director->getScheduler();
    struct Case {
        const char* what;
        bool offTheScene;                                 // given after the tree left the scene
        std::function<Node*(Node* mid, Node* leaf)> give; // returns the node that got it
        bool action;
    };
    const Case cases[] = {
        {"a leaf's own update", false,
         [](Node*, Node* leaf) {
             leaf->scheduleUpdate();
             return leaf;
         },
         false},
        {"a timer through the scheduler", false,
         [scheduler](Node* mid, Node*) {
             scheduler->scheduleSelector(schedule_selector(Node::update), mid, 0.0f, false);
             return mid;
         },
         false},
        {"an action through the node", false,
         [this](Node*, Node* leaf) {
             leaf->runAction(Stepper::make("leaf", &log));
             return leaf;
         },
         true},
        {"an action through the manager", false,
         [this, director](Node* mid, Node*) {
             director->getActionManager()->addAction(Stepper::make("mid", &log), mid, false);
             return mid;
         },
         true},
        {"a child brought in with a timer", false,
         [](Node*, Node* leaf) {
             Node* late = Node::create();
             late->scheduleUpdate();
             leaf->addChild(late);
             return late;
         },
         false},
        {"a leaf's update while off the scene", true,
         [](Node*, Node* leaf) {
             leaf->scheduleUpdate();
             return leaf;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefPtr<Node> top(Node::create());
        Sprite* mid = Sprite::create();
        Node* leaf = Node::create();
        top->addChild(Node::create());
        top->addChild(mid);
        mid->addChild(leaf);
        scene->addChild(top);
        // The clean-up of a tree that never had anything below stops nothing and leaves it whole.
        top->cleanup();
        EXPECT_TRUE(leaf->isRunning());
        if (c.offTheScene) scene->removeChild(top, false);
        RefPtr<Node> given(c.give(mid, leaf));
        if (!c.offTheScene) scene->removeChild(top, false);
        if (c.action) {
            EXPECT_EQ(given->numberOfRunningActions(), 1u);
        } else {
            EXPECT_TRUE(scheduler->isTargetPaused(given));
        }
        top->cleanup();
        if (c.action) {
            EXPECT_EQ(given->numberOfRunningActions(), 0u) << "the action was left";
        } else {
            EXPECT_FALSE(scheduler->isTargetPaused(given)) << "the timer was left";
        }
    }
}

// A branch of plain kinds is skipped by the visit on its plain answer alone, without its nodes keeping
// answers of their own: a drawing node added at any depth below it, on the scene or off it, is drawn
// from the next frame on.
TEST_F(NodeTest, ADrawingNodeAddedAnywhereBelowAPlainBranchIsDrawn) {
    for (int depth = 0; depth < 3; ++depth)
        for (bool offTheScene : {false, true}) {
            SCOPED_TRACE("depth " + std::to_string(depth) + (offTheScene ? ", off the scene" : ""));
            RefPtr<Node> top(Node::create());
            Node* mid = Node::create();
            Sprite* deep = Sprite::create();
            top->addChild(mid);
            mid->addChild(deep);
            deep->addChild(Node::create());
            scene->addChild(top);
            log.clear();
            stepFrames(1, 0.25f);
            EXPECT_TRUE(draws().empty());
            if (offTheScene) scene->removeChild(top, false);
            Node* at[] = {top.get(), mid, deep};
            at[depth]->addChild(probe("inner"));
            if (offTheScene) scene->addChild(top);
            log.clear();
            stepFrames(1, 0.25f);
            EXPECT_EQ(draws(), (Log{"inner.draw"}));
            scene->removeChild(top, true);
        }
}
