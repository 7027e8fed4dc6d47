// Action timing and the behaviour of each action class, stepped through an ActionManager pass by pass.
#include "engine/ActionInstant.h"
#include "engine/ActionManager.h"
#include "engine/BezierTo.h"
#include "engine/Blink.h"
#include "engine/CallFuncAction.h"
#include "engine/CallFuncNAction.h"
#include "engine/CallFuncNDAction.h"
#include "engine/CallFuncOAction.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EaseIn.h"
#include "engine/EaseInOut.h"
#include "engine/EaseOut.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/FadeTo.h"
#include "engine/Hide.h"
#include "engine/JumpTo.h"
#include "engine/MoveTo.h"
#include "engine/Node.h"
#include "engine/RGBAProtocol.h"
#include "engine/RemoveSelf.h"
#include "engine/Repeat.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/RotateTo.h"
#include "engine/ScaleBy.h"
#include "engine/ScaleTo.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sequence.h"
#include "engine/Show.h"
#include "engine/Spawn.h"
#include "engine/String.h"
#include "engine/ToggleVisibility.h"

#include "engine/Log.h"

#include "support/EngineTest.h"

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A node with opacity, as sprites and labels have.
class TintedNode : public Node, public RGBAProtocol {
public:
    // The new object starts with one reference and autorelease hands that to the pool, so a test
    // that needs the node for longer holds it in a RefPtr or adds it to a parent.
    static TintedNode* create() {
        auto* n = new TintedNode();
        n->init();
        n->autorelease();
        return n;
    }
    uint8_t getOpacity() const override { return m_opacity; }
    void setOpacity(uint8_t o) override { m_opacity = o; }
    const Color3B& getColor() const override { return m_color; }
    void setColor(const Color3B& c) override { m_color = c; }
    // Returns the node's own opacity with no parent's mixed in, so a test reads back exactly what
    // a fade has set.
    uint8_t getDisplayedOpacity() const override { return m_opacity; }

private:
    uint8_t m_opacity = 255;
    Color3B m_color;
};

// Counts calls in each call-back form.
class Counter : public Object {
public:
    // Each form appends its own text instead of bumping a number, so one comparison of the vector
    // checks which forms ran, in which order and with what argument.
    void hit() { calls.push_back("hit"); }
    void hitNode(Node* n) { calls.push_back(n ? "node" : "null"); }
    // The data must point to a std::string that is still alive when the call fires, since it is
    // read at that moment and not when the action is created.
    void hitNodeData(Node*, void* data) { calls.push_back(*static_cast<std::string*>(data)); }
    void hitObject(Object* o) { calls.push_back(static_cast<String*>(o)->getCString()); }
    std::vector<std::string> calls;
};

// Drives an ActionManager of its own, so time moves only when a test calls pass() and no frame
// loop interferes. The node is in no scene.
class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // adopt takes over the reference that new created. Node::create() returns an autoreleased
        // object, so the plain constructor is used there to hold a reference of its own.
        manager = RefPtr<ActionManager>::adopt(new ActionManager());
        node = RefPtr<Node>(Node::create());
    }
    // Both are dropped here because members are otherwise destroyed with the fixture object, which
    // happens after the base class has torn down.
    void TearDown() override {
        manager = nullptr;
        node = nullptr;
        EngineTest::TearDown();
    }
    // Leaving out the target means the fixture's own node; running() uses the same rule, so the
    // two must be given the same target.
    void run(Action* a, Node* target = nullptr) {
        manager->addAction(a, target ? target : node.get(), false);
    }
    void pass(float dt) { manager->update(dt); }
    unsigned int running(Node* target = nullptr) const {
        return manager->numberOfRunningActionsInTarget(target ? target : node.get());
    }

    RefPtr<ActionManager> manager;
    RefPtr<Node> node;
};

// Had the first step been counted, 0.75 s would have passed after the second one and x would be 75
// instead of 25.
TEST_F(ActionTest, FirstStepOnlyStartsTheClock) {
    run(MoveTo::create(1.0f, Point(100, 0)));
    pass(0.5f); // starts the clock: the half second is not used
    EXPECT_FLOAT_EQ(node->getPosition().x, 0);
    pass(0.25f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 25);
    EXPECT_EQ(running(), 1u);
}

struct MoveCase {
    const char* label;
    float duration;
    std::vector<float> steps;
    // May be shorter than steps: steps without an entry run with no position check, and an empty
    // list leaves only the running count to be checked.
    std::vector<float> xs; // x after each step (as many as given), moving from 0 to 100
    unsigned int runningAfter;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MoveCase. Failures then show the label instead of the raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.label;
}

class MoveToFrames : public ActionTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveToFrames, ProgressIsElapsedOverDurationCappedAtOne) {
    const MoveCase& c = GetParam();
    run(MoveTo::create(c.duration, Point(100, 0)));
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        pass(c.steps[i]);
        if (i < c.xs.size()) {
            // A tolerance is needed because elapsed time is a sum of floats: ten steps of .1f do
            // not add up to exactly 1.
            EXPECT_NEAR(node->getPosition().x, c.xs[i], 1e-3) << c.label << " step " << i;
        }
    }
    EXPECT_EQ(running(), c.runningAfter) << c.label;
}

// Most cases open with a step of 0 that only starts the clock, and the 0.04 case has 26 steps
// because the first one is used up that way. Test names may not hold spaces or punctuation, so the
// index names each case and the label appears in the failure text.
INSTANTIATE_TEST_SUITE_P(
    Timing, MoveToFrames,
    ::testing::Values(
        MoveCase{"quarters", 1.0f, {0.f, 0.25f, 0.25f, 0.25f, 0.25f}, {0, 25, 50, 75, 100}, 0},
        MoveCase{"overshoot is capped", 1.0f, {0.f, 0.6f, 0.6f}, {0, 60, 100}, 0},
        MoveCase{"ten tenths finish on the tenth",
                 1.0f,
                 {0.f, .1f, .1f, .1f, .1f, .1f, .1f, .1f, .1f, .1f, .1f},
                 {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
                 0},
        // 0.04f is a little under 0.04: 25 of them fall short of 1 s by a rounding.
        MoveCase{"twenty-five steps of 0.04 finish on the last", 1.0f, std::vector<float>(26, 0.04f), {}, 0},
        MoveCase{"not yet done", 2.0f, {0.f, 0.5f, 1.0f}, {0, 25, 75}, 1},
        MoveCase{"duration 0 completes at the first step", 0.f, {0.5f}, {100}, 0},
        MoveCase{"negative steps use no time", 1.0f, {0.f, -1.f, 0.5f}, {0, 0, 50}, 1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The end is worked out from (10, 10), the position when the action was added: 10 + 10 x 0.5 = 15.
// A start taken at the first step would give (505, 500), and the step also overwrites the position
// set in between.
TEST_F(ActionTest, StartStateIsTakenAtRun) {
    node->setPosition(Point(10, 10));
    run(MoveBy::create(1.0f, Point(10, 0)));
    node->setPosition(Point(500, 500)); // moved after the run, before the first step
    pass(0);
    pass(0.5f);
    EXPECT_EQ(node->getPosition(), Point(15, 10));
}

// The three timed steps add up to exactly 2 s, the sum of both parts. The first part must be
// brought to its full offset before the second reads its start, or the x of 10 would be lost.
TEST_F(ActionTest, SequenceCrossingABoundaryStartsTheNextPartWithTheTimeLeft) {
    run(Sequence::create(MoveBy::create(1.0f, Point(10, 0)), MoveBy::create(1.0f, Point(0, 10)), nullptr));
    pass(0);
    pass(0.5f);
    EXPECT_EQ(node->getPosition(), Point(5, 0));
    pass(0.75f); // 1.25 s: the first part finishes, the second starts and runs 0.25 s
    EXPECT_FLOAT_EQ(node->getPosition().x, 10);
    EXPECT_FLOAT_EQ(node->getPosition().y, 2.5f);
    pass(0.75f);
    EXPECT_EQ(node->getPosition(), Point(10, 10));
    EXPECT_EQ(running(), 0u);
}

// Unlike an action run directly, a part inside a sequence reads the node when its turn comes. A
// start taken when the sequence was added would give 5 here, not 105.
TEST_F(ActionTest, SequencePartTakesItsStartStateWhenReached) {
    run(Sequence::createWithTwoActions(DelayTime::create(1.0f), MoveBy::create(1.0f, Point(10, 0))));
    pass(0);
    pass(0.5f);
    node->setPosition(Point(100, 0)); // during the delay
    pass(1.0f);                       // 1.5 s: the move started from 100 and ran 0.5 s
    EXPECT_FLOAT_EQ(node->getPosition().x, 105);
}

TEST_F(ActionTest, CallBackFiresInTheStepThatCrossesIt) {
    auto* c = new Counter();
    // The call-back action does not keep its target alive, as CallToADeadTargetIsDropped relies
    // on, so the test holds the counter itself until the checks are done.
    RefPtr<Counter> keep = RefPtr<Counter>::adopt(c);
    run(Sequence::create(DelayTime::create(0.5f), CallFuncAction::create(c, callfunc_selector(Counter::hit)),
                         DelayTime::create(0.5f), CallFuncAction::create(c, callfunc_selector(Counter::hit)),
                         nullptr));
    pass(0);
    pass(0.3f);
    EXPECT_EQ(c->calls.size(), 0u);
    pass(0.3f); // 0.6 s
    EXPECT_EQ(c->calls.size(), 1u);
    pass(0.5f); // 1.1 s: the second call and the end in the same step
    EXPECT_EQ(c->calls.size(), 2u);
    EXPECT_EQ(running(), 0u);
}

// The whole sequence has duration 0, so the very first step completes it even though that step is
// 0 s long. The second call shows that Hide in the middle does not end the row.
TEST_F(ActionTest, InstantsInARowAllFireInOneStep) {
    auto* c = new Counter();
    RefPtr<Counter> keep = RefPtr<Counter>::adopt(c);
    run(Sequence::create(CallFuncAction::create(c, callfunc_selector(Counter::hit)), Hide::create(),
                         CallFuncAction::create(c, callfunc_selector(Counter::hit)), nullptr));
    pass(0);
    EXPECT_EQ(c->calls.size(), 2u);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(running(), 0u);
}

TEST_F(ActionTest, CurtainFinishesAfterTheSumOfItsDurations) {
    // 0.8 s wait and a 1.3 s move: done at 2.1 s of 60 fps frames, i.e. on the 126th after the first.
    run(Sequence::create(DelayTime::create(0.8f), MoveBy::create(1.3f, Point(0, -640)), nullptr));
    // This frame starts the clock and is left out of the count; the 126 frames after it cover 126
    // / 60 = 2.1 s.
    pass(1.0f / 60);
    int frames = 0;
    // The limit of 1000 makes an action that never ends fail the count below instead of hanging
    // the test.
    while (running() > 0 && frames < 1000) {
        pass(1.0f / 60);
        ++frames;
    }
    EXPECT_EQ(frames, 126);
    EXPECT_FLOAT_EQ(node->getPosition().y, -640);
}

// At 1.5 s the move is already over and must hold at 10 rather than run on to 15, while the
// rotation is at 1.5 / 2 x 90 = 67.5. The spawn keeps running until the rotation is done.
TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestPart) {
    Spawn* s = Spawn::create(MoveBy::create(1.0f, Point(10, 0)), RotateBy::create(2.0f, 90), nullptr);
    EXPECT_FLOAT_EQ(s->getDuration(), 2.0f);
    run(s);
    pass(0);
    pass(1.5f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 10);
    EXPECT_FLOAT_EQ(node->getRotation(), 67.5f);
    EXPECT_EQ(running(), 1u);
    pass(0.5f);
    EXPECT_FLOAT_EQ(node->getRotation(), 90);
    EXPECT_EQ(running(), 0u);
}

TEST_F(ActionTest, RepeatRunsNTimesEachFromWhereTheLastLeftOff) {
    Repeat* r = Repeat::create(MoveBy::create(1.0f, Point(10, 0)), 3);
    EXPECT_FLOAT_EQ(r->getDuration(), 3.0f);
    run(r);
    pass(0);
    pass(1.5f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 15);
    pass(1.0f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 25);
    pass(1.0f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 30);
    EXPECT_EQ(running(), 0u);
}

// With a duration of 0 there is no time to divide into rounds, so all four calls have to come from
// the single step.
TEST_F(ActionTest, RepeatOfAnInstantFiresEveryTimeAtOnce) {
    auto* c = new Counter();
    RefPtr<Counter> keep = RefPtr<Counter>::adopt(c);
    run(Repeat::create(CallFuncAction::create(c, callfunc_selector(Counter::hit)), 4));
    pass(0);
    EXPECT_EQ(c->calls.size(), 4u);
    EXPECT_EQ(running(), 0u);
}

// The last step starts 0.25 s into the second loop, finishes that loop and the third, and ends
// 0.75 s into the fourth: 3 x 10 + 7.5 = 37.5. The action has no end of its own, so the running
// count stays at 1.
TEST_F(ActionTest, RepeatForeverCarriesTheOvershootIntoTheNextLoop) {
    run(RepeatForever::create(MoveBy::create(1.0f, Point(10, 0))));
    pass(0);
    pass(0.75f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 7.5f);
    pass(0.5f); // 1.25 s: one loop done, the next 0.25 s in
    EXPECT_FLOAT_EQ(node->getPosition().x, 12.5f);
    pass(2.5f); // 3.75 s: two more loops within one step
    EXPECT_FLOAT_EQ(node->getPosition().x, 37.5f);
    EXPECT_EQ(running(), 1u);
}

TEST_F(ActionTest, RepeatForeverCallBackKeepsItsRhythm) {
    // A call every second, stepped by 0.6 s: carrying the overshoot gives calls at 1.2, 2.4 and 3.0 s.
    auto* c = new Counter();
    RefPtr<Counter> keep = RefPtr<Counter>::adopt(c);
    run(RepeatForever::create(Sequence::createWithTwoActions(
        DelayTime::create(1.0f), CallFuncAction::create(c, callfunc_selector(Counter::hit)))));
    pass(0);
    // The totals are 0.6, 1.2, 1.8, 2.4 and 3.0 s. If every loop began again at zero, a call would
    // need two steps each time and five steps would give only two calls.
    for (int i = 0; i < 5; ++i)
        pass(0.6f);
    EXPECT_EQ(c->calls.size(), 3u);
}

struct EaseCase {
    const char* label;
    int kind; // 0 in, 1 out, 2 in-out
    float rate;
    // Length of the one timed step. The move lasts 1 s, so this is also the progress before
    // easing.
    float at;
    float x; // of a move from 0 to 100
};
void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << c.label;
}

class EaseShapes : public ActionTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseShapes, ReshapeProgress) {
    const EaseCase& c = GetParam();
    ActionInterval* move = MoveTo::create(1.0f, Point(100, 0));
    // The casts give the branches of the conditional one common type; the ease classes are
    // different types, so their pointers do not convert to each other.
    ActionInterval* eased = c.kind == 0   ? static_cast<ActionInterval*>(EaseIn::create(move, c.rate))
                            : c.kind == 1 ? static_cast<ActionInterval*>(EaseOut::create(move, c.rate))
                                          : static_cast<ActionInterval*>(EaseInOut::create(move, c.rate));
    run(eased);
    pass(0);
    pass(c.at);
    EXPECT_NEAR(node->getPosition().x, c.x, 1e-3) << c.label;
}

// With rate 2, in gives 0.5 x 0.5 = 0.25 and out gives the square root of 0.25, which is 0.5. The
// in-out values mirror each other around the middle: 12.5 at a quarter and 100 - 12.5 = 87.5 at
// three quarters.
INSTANTIATE_TEST_SUITE_P(Timing, EaseShapes,
                         ::testing::Values(EaseCase{"in: progress^rate", 0, 2, 0.5f, 25},
                                           EaseCase{"in, rate 3", 0, 3, 0.5f, 12.5f},
                                           EaseCase{"out: progress^(1/rate)", 1, 2, 0.25f, 50},
                                           EaseCase{"in-out, first half", 2, 2, 0.25f, 12.5f},
                                           EaseCase{"in-out, middle", 2, 2, 0.5f, 50},
                                           EaseCase{"in-out, second half", 2, 2, 0.75f, 87.5f},
                                           EaseCase{"in ends at the end", 0, 2, 1.0f, 100}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Two blinks in 1 s take 0.5 s each, hidden for the first half and shown for the second: hidden up
// to 0.25 s, shown up to 0.5 s, hidden again up to 0.75 s. The last step passes the end, where the
// visibility found at the start is put back.
TEST_F(ActionTest, BlinkTogglesThenRestoresTheVisibilityItFound) {
    run(Blink::create(1.0f, 2));
    pass(0);
    pass(0.1f); // first quarter of the first blink: hidden
    EXPECT_FALSE(node->isVisible());
    pass(0.2f); // 0.3 s: shown
    EXPECT_TRUE(node->isVisible());
    pass(0.3f); // 0.6 s: hidden
    EXPECT_FALSE(node->isVisible());
    pass(0.5f);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(running(), 0u);

    // A hidden node stays hidden after blinking, also when the blink is stopped half-way.
    node->setVisible(false);
    Blink* b = Blink::create(1.0f, 3);
    run(b);
    pass(0);
    // Three blinks take a third of a second each, so 0.3 s lies in the shown half of the first
    // one. The node is visible just before the removal, and the check after it proves that
    // stopping restores the hidden state.
    pass(0.3f);
    manager->removeAction(b);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, FadesChangeOpacityOrOnlyTakeTheirTime) {
    RefPtr<TintedNode> tinted(TintedNode::create());
    run(Sequence::create(FadeOut::create(1.0f), FadeTo::create(1.0f, 100), FadeIn::create(1.0f), nullptr),
        tinted.get());
    pass(0);
    pass(0.5f);
    EXPECT_EQ(tinted->getOpacity(), 128); // 127.5 rounded
    pass(1.0f);                           // the fade-to from 0 to 100, half-way
    EXPECT_EQ(tinted->getOpacity(), 50);
    // Now at 2.5 s, half-way through the fade-in. It runs from 0 and not from the 100 that the
    // fade-to left: 255 x 0.5 = 127.5 rounds to 128, while a start at 100 would give about 178.
    pass(1.0f);
    EXPECT_EQ(tinted->getOpacity(), 128);
    pass(0.5f);
    EXPECT_EQ(tinted->getOpacity(), 255);

    // A plain node has no opacity: the fade only takes its time before the call.
    auto* c = new Counter();
    RefPtr<Counter> keep = RefPtr<Counter>::adopt(c);
    run(Sequence::createWithTwoActions(FadeOut::create(0.5f),
                                       CallFuncAction::create(c, callfunc_selector(Counter::hit))));
    pass(0);
    pass(0.4f);
    EXPECT_TRUE(c->calls.empty());
    pass(0.1f);
    EXPECT_EQ(c->calls.size(), 1u);
}

TEST_F(ActionTest, ScaleAndRotate) {
    node->setScale(2);
    // Scale-by multiplies the scale of 2 per axis, giving 3 and 1. Scale-to then heads for 1 on
    // both axes, so half-way x is 2 and y does not move.
    run(Sequence::create(ScaleBy::create(1.0f, 1.5f, 0.5f), ScaleTo::create(1.0f, 1.0f), nullptr));
    pass(0);
    pass(1.0f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 3);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1);
    pass(0.5f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1);
    pass(0.5f);

    // Rotate-to goes the short way and ends on the angle asked for.
    node->setRotation(350);
    run(RotateTo::create(1.0f, 10));
    pass(0);
    pass(0.5f);
    // The way from 350 to 10 is +20, so half-way is 360, which is the same angle as 0. Adding 720
    // before the fmod accepts either form, and negative angles too.
    EXPECT_FLOAT_EQ(std::fmod(node->getRotation() + 720, 360.0f), 0);
    pass(0.5f);
    EXPECT_FLOAT_EQ(node->getRotation(), 10);
    run(RotateTo::create(1.0f, 270)); // from 10: the short way is back through 0
    pass(0);
    pass(0.5f);
    // The turn is -100 degrees, so half-way is 10 - 50 = -40, which folds to 320. The end is
    // checked without folding: the node must hold 270 itself and not -90.
    EXPECT_FLOAT_EQ(std::fmod(node->getRotation() + 720, 360.0f), 320);
    pass(0.5f);
    EXPECT_FLOAT_EQ(node->getRotation(), 270);
}

TEST_F(ActionTest, JumpAndBezierEndOnTheirTargets) {
    // Two hops in 1 s take 0.5 s each, so x moves evenly over the whole second while the height
    // rises and falls once per half second.
    run(JumpBy::create(1.0f, Point(100, 0), 20, 2));
    pass(0);
    pass(0.125f); // a quarter of the first hop
    EXPECT_FLOAT_EQ(node->getPosition().x, 12.5f);
    EXPECT_FLOAT_EQ(node->getPosition().y, 15); // 20 x 4 x 0.25 x 0.75
    pass(0.125f);                               // the top of the first hop
    EXPECT_FLOAT_EQ(node->getPosition().y, 20);
    pass(0.75f);
    EXPECT_EQ(node->getPosition(), Point(100, 0));

    // The target is absolute: the node stands at (100, 0) from the jump before and must land on
    // (0, 50), not be offset by it.
    run(JumpTo::create(0.5f, Point(0, 50), 10, 1));
    pass(0);
    pass(0.5f);
    EXPECT_EQ(node->getPosition(), Point(0, 50));

    // The end point comes first, followed by the two control points. The curve starts at (0, 50),
    // where the last jump ended, and finishes on (100, 0).
    BezierConfig curve{Point(100, 0), Point(0, 100), Point(100, 100)};
    run(BezierTo::create(1.0f, curve));
    pass(0);
    pass(0.5f); // from (0, 50): 1/8 start + 3/8 c1 + 3/8 c2 + 1/8 end
    EXPECT_FLOAT_EQ(node->getPosition().x, 50);
    EXPECT_FLOAT_EQ(node->getPosition().y, 50.0f / 8 + 75);
    pass(0.5f);
    EXPECT_EQ(node->getPosition(), Point(100, 0));
}

TEST_F(ActionTest, ReversesUndo) {
    node->setPosition(Point(5, 5));
    node->setScale(2);
    RefPtr<TintedNode> tinted(TintedNode::create());

    FiniteTimeAction* move = MoveBy::create(1.0f, Point(10, -4));
    FiniteTimeAction* scale = ScaleBy::create(1.0f, 4, 0.5f);
    FiniteTimeAction* jump = JumpBy::create(1.0f, Point(7, 3), 5, 2);
    // The reverses are made before anything has run, so they come from the parameters alone: (10,
    // -4) becomes (-10, 4), and factors 4 and 0.5 become 0.25 and 2. They need not run in mirrored
    // order, as position and scale do not affect each other and the offsets simply add up.
    run(Sequence::create(move, scale, jump, move->reverse(), scale->reverse(), jump->reverse(), nullptr));
    // One pass starts the clock and six cover the six parts of 1 s. The eighth is spare and must
    // change nothing.
    for (int i = 0; i < 8; ++i)
        pass(1.0f);
    EXPECT_EQ(running(), 0u);
    EXPECT_FLOAT_EQ(node->getPosition().x, 5);
    EXPECT_FLOAT_EQ(node->getPosition().y, 5);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    EXPECT_FLOAT_EQ(node->getScaleY(), 2);

    FiniteTimeAction* out = FadeOut::create(1.0f);
    FiniteTimeAction* in = out->reverse();
    ASSERT_NE(dynamic_cast<FadeIn*>(in), nullptr);
    EXPECT_NE(dynamic_cast<FadeOut*>(in->reverse()), nullptr);
    run(in, tinted.get());
    tinted->setOpacity(0);
    pass(0);
    pass(1.0f);
    EXPECT_EQ(tinted->getOpacity(), 255);

    // An action that names an absolute target has no amount to negate, and a scale factor of 0
    // cannot be undone by any other factor, so these give null. A caller has to check before
    // putting the result in a sequence, where a null would end the argument list.
    EXPECT_EQ(MoveTo::create(1, Point())->reverse(), nullptr);
    EXPECT_EQ(JumpTo::create(1, Point(), 1, 1)->reverse(), nullptr);
    EXPECT_EQ(ScaleBy::create(1, 0)->reverse(), nullptr);
}

TEST_F(ActionTest, InstantsShowHideToggle) {
    run(Sequence::create(Hide::create(), ActionInstant::create(), nullptr));
    pass(0);
    EXPECT_FALSE(node->isVisible());
    run(Show::create());
    pass(0);
    EXPECT_TRUE(node->isVisible());
    // Toggle depends on the state it finds: the node is visible from the Show before, so it ends
    // hidden.
    run(ToggleVisibility::create());
    pass(0);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, CallBackFormsPassNodeDataAndObject) {
    auto* c = new Counter();
    RefPtr<Counter> keep = RefPtr<Counter>::adopt(c);
    // Handed over by address, so this local has to outlive the pass that makes the call.
    std::string data = "data";
    String* payload = String::create("payload");
    // A weak pointer watches the payload without keeping it alive, so the check after the drain
    // shows that something else still holds it.
    WeakPtr<String> weakPayload(payload);
    run(Sequence::create(CallFuncNAction::create(c, callfuncN_selector(Counter::hitNode)),
                         CallFuncNDAction::create(c, callfuncND_selector(Counter::hitNodeData), &data),
                         DelayTime::create(1.0f),
                         CallFuncOAction::create(c, callfuncO_selector(Counter::hitObject), payload),
                         nullptr));
    AutoreleasePool::current().drain(); // the action keeps the payload
    ASSERT_TRUE(weakPayload);
    pass(0);
    pass(1.0f);
    EXPECT_EQ(c->calls, (std::vector<std::string>{"node", "data", "payload"}));
}

TEST_F(ActionTest, CallToADeadTargetIsDropped) {
    // Deliberately held by no RefPtr: the one reference from new is given up below, which destroys
    // the counter while the sequence still waits for its call. Only the running count can be
    // checked afterwards.
    auto* c = new Counter();
    run(Sequence::createWithTwoActions(DelayTime::create(1.0f),
                                       CallFuncAction::create(c, callfunc_selector(Counter::hit))));
    pass(0);
    c->release(); // gone before the call is due
    pass(1.0f);   // nothing is called: the sanitizer would flag a call on freed memory
    EXPECT_EQ(running(), 0u);
}

TEST_F(ActionTest, RemoveSelfDetachesTheNodeAndStopsItsActions) {
    RefPtr<Node> parent(Node::create());
    Node* child = Node::create();
    WeakPtr<Node> weakChild(child);
    parent->addChild(child);
    // The move after the removal must never start, since detaching the child ends the sequence in
    // the middle of its own step.
    run(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create(), MoveBy::create(1, Point(1, 1)),
                         nullptr),
        child);
    // A second action with most of its time left, so that the removal has to stop more than the
    // sequence that asked for it.
    run(MoveBy::create(10, Point(5, 5)), child);
    AutoreleasePool::current().drain(); // only the parent holds the child
    pass(0);
    pass(0.5f);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_FALSE(weakChild); // released once its step was over
    // The child is gone by now, so this pass shows that the manager no longer steps an action
    // aimed at it.
    pass(1.0f);
}

TEST_F(ActionTest, StoppingAllActionsFromACallBackEndsTheRestOfTheSequence) {
    auto* c = new Counter();
    RefPtr<Counter> keep = RefPtr<Counter>::adopt(c);
    struct Stopper : Object {
        ActionManager* m;
        // Runs from inside the manager's own update, so the actions of the node are removed while
        // the manager is still stepping them.
        void stopAll(Node* n) { m->removeAllActionsFromTarget(n); }
    };
    auto* stopper = new Stopper();
    stopper->m = manager.get();
    RefPtr<Stopper> keepStopper = RefPtr<Stopper>::adopt(stopper);
    run(Sequence::create(CallFuncNAction::create(stopper, callfuncN_selector(Stopper::stopAll)),
                         CallFuncAction::create(c, callfunc_selector(Counter::hit)), nullptr));
    // Added after the sequence and stopped in the first pass, before it has used any time, so the
    // node is still at (0, 0) a second later.
    run(MoveBy::create(1.0f, Point(10, 0)));
    pass(0);
    pass(1.0f);
    EXPECT_TRUE(c->calls.empty());
    EXPECT_EQ(node->getPosition(), Point(0, 0));
    EXPECT_EQ(running(), 0u);
}

TEST_F(ActionTest, EmptyCompositesAreRefused) {
    LogCapture capture;
    // The argument list is ended by a null, so this is a sequence with no parts at all.
    EXPECT_EQ(Sequence::create(nullptr), nullptr);
    EXPECT_EQ(Spawn::createWithTwoActions(nullptr, nullptr), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
    // One part is enough.
    ASSERT_NE(Sequence::createWithTwoActions(MoveBy::create(1, Point()), nullptr), nullptr);
}

// Through the frame loop: Director::step runs the actions of nodes in the running scene.
class ActionFrameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
    }
    // Frames of dt until the condition holds; the count, or -1 after a limit.
    template <typename F> int framesUntil(float dt, F done) {
        // Steps before it tests, so the count includes the frame in which the condition came true
        // and is never 0. Running into the limit gives -1, which fails a comparison with an
        // expected count.
        for (int n = 1; n <= 10000; ++n) {
            stepFrames(1, dt);
            if (done()) return n;
        }
        return -1;
    }
    Scene* scene = nullptr;
};

TEST_F(ActionFrameTest, ToastRisesWaitsFadesAndRemovesItself) {
    // A plain node has no opacity: the fade only takes its time. 0.01 + 1.0 + 0.5 + 0.5 = 2.01 s.
    Node* toast = Node::create();
    WeakPtr<Node> weak(toast);
    scene->addChild(toast);
    toast->runAction(Sequence::create(DelayTime::create(0.01f), MoveBy::create(1.0f, Point(0, 32)),
                                      DelayTime::create(0.5f), FadeOut::create(0.5f), RemoveSelf::create(),
                                      nullptr));
    stepFrames(1, 1.0f / 60);  // starts the clock
    // 70 / 60 = 1.17 s lies between the end of the rise at 1.01 s and the end of the wait at 1.51
    // s.
    stepFrames(70, 1.0f / 60); // 1.17 s: risen, waiting
    EXPECT_FLOAT_EQ(toast->getPosition().y, 32);
    EXPECT_EQ(toast->getParent(), scene);
    int frames =
        framesUntil(1.0f / 60, [&] { return weak.get() == nullptr || toast->getParent() == nullptr; });
    EXPECT_EQ(70 + frames, 121); // 120.6 frames of 1/60 s, rounded up
    EXPECT_FALSE(weak);          // removed and released by the end of that frame
}

TEST_F(ActionFrameTest, ButtonBounceAndTimeScale) {
    Node* button = Node::create();
    scene->addChild(button);
    button->runAction(
        Sequence::createWithTwoActions(ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, 1.0f)));
    // The first frame only starts the clock, hence the leading 1.0. After that every frame of 0.05
    // s is half of a 0.1 s part.
    const float expected[] = {1.0f, 1.05f, 1.1f, 1.05f, 1.0f};
    for (float scale : expected) {
        stepFrames(1, 0.05f);
        EXPECT_NEAR(button->getScale(), scale, 1e-5);
    }
    EXPECT_EQ(button->numberOfRunningActions(), 0u);

    // At time scale 2 a 0.8 s flight lands after 0.4 s of frames.
    Director::sharedDirector()->getScheduler()->setTimeScale(2);
    button->runAction(MoveTo::create(0.8f, Point(80, 0)));
    // Starts the clock of the move and is not counted. The four frames after it bring 4 x 0.1 x 2
    // = 0.8 s of scaled time.
    stepFrames(1, 0.1f);
    EXPECT_EQ(framesUntil(0.1f, [&] { return button->numberOfRunningActions() == 0; }), 4);
    EXPECT_EQ(button->getPosition(), Point(80, 0));
}

// A scale-to with a step of its own: the zoom of the battle camera applies the scale through its own
// update; the base's timing (first step starts the clock, progress capped at 1) stays.
class RecordingScaleTo : public ScaleTo {
public:
    static RecordingScaleTo* create(float duration, float scale) {
        auto* a = new RecordingScaleTo();
        a->initWithDuration(duration, scale, scale);
        a->autorelease();
        return a;
    }
    // Does not call the base update, so the node's scale is never written. The value the scale
    // would have had goes into x instead, where a test can read what the base class prepared in
    // its start and delta fields.
    void update(float progress) override {
        steps.push_back(progress);
        getTarget()->setPositionX(m_fStartScaleX + m_fDeltaX * progress);
    }
    std::vector<float> steps;
};

TEST_F(ActionTest, AScaleToWithItsOwnStepKeepsTheTimingAndLeavesTheScale) {
    // Holds the action past its end, since its recorded steps are read after the manager has
    // finished with it.
    RefPtr<RecordingScaleTo> zoom(RecordingScaleTo::create(1.0f, 3.0f));
    run(zoom.get());
    pass(0.5f);
    pass(0.5f);
    // Brings the elapsed time to 1.25 s, which the override must receive as 1. With a start of 1
    // and a delta of 2, x ends at 1 + 2 x 1 = 3.
    pass(0.75f);
    ASSERT_EQ(zoom->steps.size(), 3u);
    EXPECT_FLOAT_EQ(zoom->steps[0], 0);
    EXPECT_FLOAT_EQ(zoom->steps[1], 0.5f);
    EXPECT_FLOAT_EQ(zoom->steps[2], 1);
    EXPECT_FLOAT_EQ(node->getScale(), 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 3);
    EXPECT_EQ(running(), 0u);
}

} // namespace
