// An arrow's flight as one action against the timeline of engine actions it stands for: the same place,
// rotation, scales and opacity after every frame, the landing call and the end in the same frames.
#include "battle/view/ArrowFlight.h"
#include "engine/BezierTo.h"
#include "engine/CallFuncNAction.h"
#include "engine/DelayTime.h"
#include "engine/FadeTo.h"
#include "engine/MoveTo.h"
#include "engine/RotateTo.h"
#include "engine/ScaleTo.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "support/EngineTest.h"

#include <map>
#include <string>
#include <vector>

using engine::FiniteTimeAction;
using engine::Node;
using engine::Point;
using Leaf = ArrowFlight::Leaf;

namespace {

// Notes the frame of each arrow's landing and end; an end removes the arrow, as a volley's does.
class FlightProbe : public engine::Object {
public:
    void land(Node* arrow) { landed[arrow] = frame; }
    // Stops the arrow's actions from inside one of them, since the callback runs within the
    // flight's own step. After the removal the test's reference keeps the arrow alive.
    void end(Node* arrow) {
        ended[arrow] = frame;
        arrow->stopAllActions();
        arrow->removeFromParentAndCleanup(true);
    }
    int frame = -1;
    std::map<Node*, int> landed;
    std::map<Node*, int> ended;
};

// The kinds of flight a volley flies.
enum class Kind { Straight, CurveTurnedTwice, CurveTurnedOnce, TowerShot };

// One description feeds both planOf and timelineOf, so the action and its reference are built from
// the same choices. Straight flights and tower shots take a fixed 0.4 s and ignore flightTime.
struct Flight {
    Kind kind;
    float delay;
    float flightTime; // the curves'
    float startRotation = -170;
};

const Point kStart(100, 120);
const Point kLanding(460, 40);
const Point kControl(250, 340);
const float kMidRotation = 100;
const float kEndRotation = 175;

// Each add puts a part beside the others from the start of the flight, and chain strings its parts
// one after another. A straight flight moves for 0.4 s while the arrow grows to 1.0 in 0.2 s and
// shrinks back to 0.6 in 0.1 s, holding that size for the last 0.1 s.
ArrowFlight::Plan planOf(const Flight& f) {
    ArrowFlight::Plan plan;
    plan.wait = f.delay;
    switch (f.kind) {
    case Kind::Straight:
        plan.fadeIn = 0.01f;
        plan.add(Leaf::move(0.4f, kLanding)).chain(Leaf::zoom(0.2f, 1.0f), Leaf::zoom(0.1f, 0.6f));
        break;
    case Kind::CurveTurnedTwice:
        plan.fadeIn = 0.01f;
        // The second turn takes what the first leaves, 0.4 s of a 0.8 s curve or 0.3 s of a 0.7 s
        // one, so turn and curve end together. flightTime has to be above 0.4 s for this.
        plan.add(Leaf::curve(f.flightTime, {kLanding, kStart, kControl}))
            .chain(Leaf::turn(0.4f, kMidRotation), Leaf::turn(f.flightTime - 0.4f, kEndRotation));
        break;
    case Kind::CurveTurnedOnce:
        plan.fadeIn = 0.01f;
        plan.add(Leaf::curve(f.flightTime, {kLanding, kStart, kControl}))
            .add(Leaf::turn(f.flightTime, kEndRotation));
        break;
    case Kind::TowerShot:
        // No fade-in comes before this flight: the arrow starts moving at opacity 0, stays so for
        // 0.05 s and is fully shown at 0.15 s, while still in the air.
        plan.add(Leaf::move(0.4f, kLanding)).chain(Leaf::wait(0.05f), Leaf::fade(0.1f, 255));
        break;
    }
    return plan;
}

// The timeline written out in engine actions, as the volleys ran it before.
FiniteTimeAction* timelineOf(const Flight& f, FlightProbe* probe) {
    using namespace engine;
    FiniteTimeAction* flight = nullptr;
    switch (f.kind) {
    case Kind::Straight:
        flight = Spawn::create(
            MoveTo::create(0.4f, kLanding),
            Sequence::create(ScaleTo::create(0.2f, 1.0f), ScaleTo::create(0.1f, 0.6f), nullptr), nullptr);
        break;
    case Kind::CurveTurnedTwice:
        flight = Spawn::create(BezierTo::create(f.flightTime, {kLanding, kStart, kControl}),
                               Sequence::create(RotateTo::create(0.4f, kMidRotation),
                                                RotateTo::create(f.flightTime - 0.4f, kEndRotation), nullptr),
                               nullptr);
        break;
    case Kind::CurveTurnedOnce:
        flight = Spawn::create(BezierTo::create(f.flightTime, {kLanding, kStart, kControl}),
                               RotateTo::create(f.flightTime, kEndRotation), nullptr);
        break;
    case Kind::TowerShot:
        flight = Spawn::create(MoveTo::create(0.4f, kLanding),
                               Sequence::create(DelayTime::create(0.05f), FadeTo::create(0.1f, 255), nullptr),
                               nullptr);
        break;
    }
    std::vector<FiniteTimeAction*> parts{DelayTime::create(f.delay)};
    // Leaves out the fade for the tower shot, matching the plan that sets no fadeIn. An extra 0.01
    // s here would move the landing and the end against the action under test.
    if (f.kind != Kind::TowerShot) parts.push_back(FadeTo::create(0.01f, 255));
    parts.push_back(flight);
    parts.push_back(CallFuncNAction::create(probe, static_cast<SEL_CallFuncN>(&FlightProbe::land)));
    parts.push_back(DelayTime::create(0.5f));
    parts.push_back(CallFuncNAction::create(probe, static_cast<SEL_CallFuncN>(&FlightProbe::end)));
    return Sequence::create(parts);
}

// Opacity 0 and scale 0.6 are the state the flights start from: the fades bring the arrow up, and
// the straight flight's zoom returns to 0.6. The position is kStart, which the curves also name as
// one of their points.
engine::Sprite* newArrow(Node* parent, float rotation) {
    engine::Sprite* arrow = engine::Sprite::create();
    arrow->setAnchorPoint({1.0f, 0.5f});
    arrow->setScale(0.6f);
    parent->addChild(arrow, 1);
    arrow->setPosition(kStart);
    arrow->setRotation(rotation);
    arrow->setOpacity(0);
    return arrow;
}

const char* nameOf(Kind kind) {
    switch (kind) {
    case Kind::Straight:
        return "straight";
    case Kind::CurveTurnedTwice:
        return "curve turned twice";
    case Kind::CurveTurnedOnce:
        return "curve turned once";
    case Kind::TowerShot:
        return "tower shot";
    }
    return "";
}

} // namespace

class ArrowFlightTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
        probe = engine::RefPtr<FlightProbe>::adopt(new FlightProbe());
    }
    engine::Scene* scene = nullptr;
    engine::RefPtr<FlightProbe> probe;
};

// Every kind of flight, with the waits a volley draws, at frame lengths from a fine one to one that
// crosses several parts at once and ones that fall on the parts' ends.
TEST_F(ArrowFlightTest, EachFlightShowsWhatItsTimelineWouldAtEveryStep) {
    // With the default start of -170 the turns to 100 and 175 span 270 and 345 degrees. The two
    // special starts span 230 degrees down, from 330 to 100, and 185 up, from -10 to 175, so each
    // of these has a shorter way round.
    const Flight flights[] = {
        {Kind::Straight, 0, 0},
        {Kind::Straight, 0.2f, 0},
        {Kind::CurveTurnedTwice, 0.1f, 0.8f},
        {Kind::CurveTurnedTwice, 0, 0.7f},
        {Kind::CurveTurnedOnce, 0.4f, 0.8f},
        {Kind::CurveTurnedOnce, 0, 0.7f},
        // Turns that go the other way round, and one just past half a turn.
        {Kind::CurveTurnedTwice, 0, 0.8f, 330},
        {Kind::CurveTurnedOnce, 0.1f, 0.8f, -10},
        {Kind::TowerShot, 0, 0},
        {Kind::TowerShot, 0.3f, 0},
    };
    // At 0.25 s a single step can finish a 0.1 s wait, the 0.01 s fade and the first 0.14 s of the
    // flight, so leftover time must be carried from part to part.
    const float steps[] = {1.0f / 60, 1.0f / 30, 0.01f, 0.05f, 0.013f, 0.1f, 0.25f};
    for (const Flight& f : flights) {
        for (float dt : steps) {
            const std::string tag = std::string(nameOf(f.kind)) + " wait " + std::to_string(f.delay) +
                                    " flight " + std::to_string(f.flightTime) + " from " +
                                    std::to_string(f.startRotation) + " dt " + std::to_string(dt);
            // Held here because the end callback takes the arrow out of the scene, and its parent,
            // position and running actions are still read afterwards.
            engine::RefPtr<engine::Sprite> shown(newArrow(scene, f.startRotation));
            engine::RefPtr<engine::Sprite> reference(newArrow(scene, f.startRotation));
            shown->runAction(ArrowFlight::create(planOf(f), 0.5f, probe.get(),
                                                 static_cast<engine::SEL_CallFuncN>(&FlightProbe::land),
                                                 static_cast<engine::SEL_CallFuncN>(&FlightProbe::end)));
            reference->runAction(timelineOf(f, probe.get()));
            bool went = false;
            int moves = 0;
            // The limit only guards against a flight that does not end: the longest is 0.4 + 0.01
            // + 0.8 + 0.5 = 1.71 s, about 172 steps of 0.01 s.
            for (int frame = 0; frame < 400 && !went; ++frame) {
                probe->frame = frame;
                const Point before = reference->getPosition();
                stepFrames(1, dt);
                went = reference->getParent() == nullptr;
                ASSERT_EQ(shown->getParent() == nullptr, went) << tag << " frame " << frame;
                ASSERT_EQ(probe->landed.count(shown.get()), probe->landed.count(reference.get()))
                    << tag << " frame " << frame;
                if (went) break;
                if (reference->getPosition() != before) ++moves;
                // Exact equality, not a tolerance: the action has to arrive at the same floats as
                // the engine's actions, so even a rearranged formula can fail here.
                ASSERT_EQ(shown->getPosition(), reference->getPosition()) << tag << " frame " << frame;
                ASSERT_EQ(shown->getRotation(), reference->getRotation()) << tag << " frame " << frame;
                ASSERT_EQ(shown->getScaleX(), reference->getScaleX()) << tag << " frame " << frame;
                ASSERT_EQ(shown->getScaleY(), reference->getScaleY()) << tag << " frame " << frame;
                ASSERT_EQ(shown->getOpacity(), reference->getOpacity()) << tag << " frame " << frame;
            }
            ASSERT_TRUE(went) << tag;
            // It flew, landed and ended (the comparison saw more than a still arrow).
            EXPECT_GT(moves, 0) << tag;
            EXPECT_EQ(reference->getPosition(), kLanding) << tag;
            EXPECT_EQ(probe->landed.at(shown.get()), probe->landed.at(reference.get())) << tag;
            EXPECT_EQ(probe->ended.at(shown.get()), probe->ended.at(reference.get())) << tag;
            EXPECT_EQ(shown->numberOfRunningActions(), 0u) << tag;
            // The maps are keyed by address, and a later arrow may get the address of a freed one,
            // so old entries must not remain.
            probe->landed.clear();
            probe->ended.clear();
        }
    }
}

// A callback target that is gone is not called, and the arrow still runs to its end.
TEST_F(ArrowFlightTest, AGoneCallbackTargetIsNotCalled) {
    auto gone = engine::RefPtr<FlightProbe>::adopt(new FlightProbe());
    engine::RefPtr<engine::Sprite> arrow(newArrow(scene, 0));
    arrow->runAction(ArrowFlight::create(planOf({Kind::Straight, 0, 0}), 0.5f, gone.get(),
                                         static_cast<engine::SEL_CallFuncN>(&FlightProbe::land),
                                         static_cast<engine::SEL_CallFuncN>(&FlightProbe::end)));
    // Drops the test's only reference. If the flight kept its target alive, end would still be
    // called and take the arrow out of the scene, so a parent that is still the scene shows that
    // it was not.
    gone.reset();
    stepFrames(120, 1.0f / 60);
    EXPECT_EQ(arrow->getParent(), scene);
    EXPECT_EQ(arrow->numberOfRunningActions(), 0u);
    EXPECT_EQ(arrow->getPosition(), kLanding);
}
