// The shared effects on the virtual clock: tagged goods flights and their records, the top layer's
// touch while they run, destinations on the top bar, skipped effects, the looping glows, the follow and
// fight-power callbacks, the coin burst and its number, and the scale pulse.
#include "city/CityContext.h"
#include "ui/ParticleController.h"

#include "GameHooks.h"
#include "city/MainUI.h"
#include "engine/Animate.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/Value.h"
#include "ui/EffectData.h"
#include "ui/GoodsFlyEffectCell.h"
#include "ui/LoadingView.h"

#include "TipTest.h"
#include "support/HeldScreen.h"
#include "support/TouchCounter.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace engine;

namespace {

// Shared by the effect tests below. Flights start at (100, 100), last 0.8 s and report to the
// receiver's onObject, so a landing shows up as a new entry in its arguments.
class ParticleControllerTest : public TipTest {
protected:
    // The controller is a singleton, so tests that look for kFirstTag depend on starting with a
    // fresh tag counter.
    ParticleController* effects() { return Singleton<ParticleController>::instance(); }
    void fly(int awardClass, int awardId, const Point& to, Object* data) {
        effects()->showGoodsFlyMovie(awardClass, awardId, Point(100, 100), receiver.get(),
                                     callfuncO_selector(TipReceiver::onObject), data, to, 0.8f);
    }
    // Steps until t seconds have passed in steps of 0.1 s.
    void run(float seconds) { stepFrames(static_cast<int>(seconds / 0.1f + 0.5f), 0.1f); }
    // Counts by type, since the top layer also holds other children, such as the blessing sprite
    // and the coin labels.
    int flyingCells() const {
        int n = 0;
        for (unsigned int i = 0; i < top->getChildrenCount(); ++i)
            if (dynamic_cast<GoodsFlyEffectCell*>(static_cast<Node*>(top->getChildren()->objectAtIndex(i))))
                ++n;
        return n;
    }
};

TEST_F(ParticleControllerTest, TwoFlightsGetTwoTagsAndRecordsAndTheTopLayerStaysUntouchableUntilTheLastEnds) {
    RefPtr<Object> first = RefPtr<Object>::adopt(new Object());
    RefPtr<Object> second = RefPtr<Object>::adopt(new Object());
    // The first step of a new action starts it at zero elapsed time. After the two steps below the
    // first flight is 0.1 s in, and the second starts from there.
    fly(2, 1710, Point(500, 300), first.get());
    stepFrames(2, 0.1f);
    fly(2, 1710, Point(500, 300), second.get());
    // The counter holds the last tag handed out, so two flights leave it one above kFirstTag.
    EXPECT_EQ(effects()->getTagCounter(), ParticleController::kFirstTag + 1);
    EXPECT_EQ(effects()->getEffectDataCount(), 2u);
    EXPECT_NE(effects()->getEffectData(ParticleController::kFirstTag), nullptr);
    EXPECT_EQ(flyingCells(), 2);
    EXPECT_TRUE(top->isTouchEnabled());

    // Eight more steps put the first flight at 0.9 s, past its 0.8 s, and the second at 0.7 s. The
    // layer must stay touch-enabled here, because it is released by the last effect to end and not
    // by the first.
    run(0.8f); // the first has landed, the second not yet
    ASSERT_EQ(receiver->arguments.size(), 1u);
    EXPECT_EQ(receiver->arguments[0], first.get());
    EXPECT_TRUE(top->isTouchEnabled()) << "the second still flies";
    EXPECT_EQ(flyingCells(), 1);
    run(0.3f);
    ASSERT_EQ(receiver->arguments.size(), 2u);
    EXPECT_EQ(receiver->arguments[1], second.get());
    EXPECT_FALSE(top->isTouchEnabled());
    EXPECT_EQ(effects()->getEffectDataCount(), 0u) << "records go with their effects";
    EXPECT_EQ(flyingCells(), 0);
}

TEST_F(ParticleControllerTest, AFlightMovesAndShrinksToItsDestinationWhileItsPictureFades) {
    fly(2, 1710, Point(500, 300), nullptr);
    GoodsFlyEffectCell* cell = effects()->getGoodsFlyCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getPosition(), Point(100, 100));
    EXPECT_EQ(cell->getAnchorPoint(), Point(0.5f, 0.5f));
    // The fade is applied to the child with tag 1 inside the cell's content, so opacity is read
    // there and not from the cell.
    auto* frame = dynamic_cast<RGBAProtocol*>(cell->getCellContent()->getChildByTag(1));
    ASSERT_NE(frame, nullptr);
    stepFrames(1, 0); // actions start
    run(0.5f);
    EXPECT_EQ(frame->getOpacity(), 255) << "fading starts after 0.7 of the flight (0.56 s)";
    // At 0.7 s the flight is 0.875 done: x is 100 + 400 * 0.875 = 450 and the scale is 1 - 0.5 *
    // 0.875 = 0.5625. The fade is 0.14 s into its 0.24 s, which leaves an opacity of about 149.
    run(0.2f);
    EXPECT_NEAR(cell->getPositionX(), 100 + 400 * 0.7f / 0.8f, 0.5f);
    EXPECT_NEAR(cell->getScale(), 1 - 0.5f * 0.7f / 0.8f, 0.01f) << "explicit destination: end scale 0.5";
    EXPECT_NEAR(frame->getOpacity(), 255 * (1 - 0.14f / 0.24f), 2);
}

// One award and the top bar element its flight should reach; element indexes the array built in
// the test body.
struct Destination {
    const char* name;
    int awardClass;
    int awardId;
    int element; // 0 gold label, 1 copper label, 2 head
    float endScale;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name on failure instead
// of the raw bytes, so it has to stay in the same namespace as the type.
void PrintTo(const Destination& d, std::ostream* os) {
    *os << d.name;
}

// Adds a main UI to the scene and hands it to the city context, so that flights without an
// explicit destination have top bar elements to land on.
class FlyToTopBarTest : public ParticleControllerTest, public ::testing::WithParamInterface<Destination> {
protected:
    void SetUp() override {
        ParticleControllerTest::SetUp();
        mainUI = MainUI::create();
        scene->addChild(mainUI);
        Singleton<CityContext>::instance()->setMainUI(mainUI);
    }
    void TearDown() override {
        // Back to the game's ports, which the suites after this one rely on.
        installGameHooks();
        ParticleControllerTest::TearDown();
    }
    MainUI* mainUI = nullptr;
};

TEST_P(FlyToTopBarTest, ToTheOriginItLandsOnItsTopBarElement) {
    const Destination& d = GetParam();
    // The order must match the numbering of Destination::element: gold label, copper label, head.
    Node* elements[] = {mainUI->getGoldLabel(), mainUI->getCopperLabel(), mainUI->getUserHead()};
    Node* element = elements[d.element];
    // A destination of (0, 0) does not mean the corner of the screen: it asks the controller to
    // pick the top bar element from the award's class and id.
    fly(d.awardClass, d.awardId, Point(0, 0), nullptr);
    GoodsFlyEffectCell* cell = effects()->getGoodsFlyCell();
    ASSERT_NE(cell, nullptr);
    // The raw pointer is good for the checks in flight, but the cell is destroyed on landing. The
    // weak handle turns null then, which lets the test see it go.
    WeakPtr<GoodsFlyEffectCell> handle(cell);
    stepFrames(1, 0);
    run(0.7f);
    EXPECT_NEAR(cell->getScale(), 1 - (1 - d.endScale) * 0.7f / 0.8f, 0.01f);
    // The element's position is relative to its parent, so it is converted to world space before
    // it is compared with the flight's path.
    const Point target = element->getParent()->convertToWorldSpace(element->getPosition());
    EXPECT_NEAR(cell->getPositionX(), 100 + (target.x - 100) * 0.7f / 0.8f, 1.0f);
    EXPECT_NEAR(cell->getPositionY(), 100 + (target.y - 100) * 0.7f / 0.8f, 1.0f);
    run(0.1f);
    EXPECT_EQ(handle.get(), nullptr) << "landed and gone";
}

INSTANTIATE_TEST_SUITE_P(Elements, FlyToTopBarTest,
                         ::testing::Values(Destination{"gold", 3, 1, 0, 0.5f},
                                           Destination{"copper", 3, 3, 1, 0.5f},
                                           Destination{"junZiToHead", 3, 2, 2, 0.8f},
                                           Destination{"goodsToHead", 2, 1710, 2, 0.8f}),
                         [](const ::testing::TestParamInfo<Destination>& info) { return info.param.name; });

TEST_F(ParticleControllerTest, WithoutATopLayerTheEffectIsSkippedAndItsCallbackRunsAtOnce) {
    top->removeFromParent();
    // Draining the pool releases the reference left from the layer's creation. Without it the
    // layer could outlive its removal, and the check for a null top layer below would fail.
    AutoreleasePool::current().drain();
    ASSERT_EQ(global()->getTopLayer(), nullptr);
    RefPtr<Object> data = RefPtr<Object>::adopt(new Object());
    fly(2, 1710, Point(0, 0), data.get());
    effects()->showLegionBlessingOpenEffect(Point(10, 10), receiver.get(),
                                            callfuncO_selector(TipReceiver::onLeave), data.get(), 0.05f);
    // No frame has been stepped, so both callbacks ran inside the calls themselves, in call order.
    // A caller waiting for an effect to end is therefore not left hanging when there is no layer
    // to play it on.
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"object", "leave"}));
    EXPECT_EQ(effects()->getEffectDataCount(), 0u);
}

TEST_F(ParticleControllerTest, ACallbackOfAGoneTargetIsDroppedAndTheEffectStillEnds) {
    fly(2, 1710, Point(500, 300), nullptr);
    // Dropping the fixture's reference destroys the receiver in mid-flight. The landing must then
    // skip the callback but still remove the cell, the record and the layer's touch.
    receiver = nullptr;
    stepFrames(1, 0);
    run(0.9f);
    EXPECT_EQ(flyingCells(), 0);
    EXPECT_FALSE(top->isTouchEnabled());
    EXPECT_EQ(effects()->getEffectDataCount(), 0u);
}

TEST_F(ParticleControllerTest, TheBlessingPlaysItsNineFramesThenCallsBack) {
    effects()->showLegionBlessingOpenEffect(Point(200, 200), receiver.get(),
                                            callfuncO_selector(TipReceiver::onObject), nullptr, 0.05f);
    EXPECT_TRUE(top->isTouchEnabled());
    // The sprite carries the effect's tag on the top layer, so the first effect of a test can be
    // found under kFirstTag.
    auto* sprite = dynamic_cast<Sprite*>(top->getChildByTag(ParticleController::kFirstTag));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getPosition(), Point(200, 200));
    stepFrames(1, 0);
    // Nine frames of 0.05 s last 0.45 s: at 0.4 s the callback must not have run yet, and at 0.5 s
    // it must have.
    run(0.4f);
    EXPECT_TRUE(receiver->calls.empty());
    run(0.1f);
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"object"});
    EXPECT_EQ(top->getChildByTag(ParticleController::kFirstTag), nullptr);
    EXPECT_FALSE(top->isTouchEnabled());
}

TEST_F(ParticleControllerTest, TheGlowsLoopForEver) {
    Sprite* cell = effects()->createCellSelectedEffect();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getContentSize(), Size(100, 100));
    Sprite* achieve = effects()->createAchieveEffect();
    ASSERT_NE(achieve, nullptr);
    EXPECT_EQ(achieve->getContentSize(), Size(24, 18)) << "the first frame's size";
    scene->addChild(cell);
    scene->addChild(achieve);
    // Ten seconds is far longer than a single pass, so an action still running on each sprite
    // shows that it repeats.
    run(10.0f);
    EXPECT_EQ(cell->numberOfRunningActions(), 1u);
    EXPECT_EQ(achieve->numberOfRunningActions(), 1u);
}

// Target for callbacks without an argument. It derives from Object because the selector macros
// take member functions of Object subclasses.
struct Counter : Object {
    int calls = 0;
    void onDone() { ++calls; }
};

TEST_F(ParticleControllerTest, FollowAndFightPowerCallBackWhenTheirAnimationEnds) {
    RefPtr<Counter> follow = RefPtr<Counter>::adopt(new Counter());
    RefPtr<Counter> power = RefPtr<Counter>::adopt(new Counter());
    effects()->showFollow(follow.get(), callfunc_selector(Counter::onDone));
    Node* bar = Node::create();
    scene->addChild(bar);
    Node* fightPower = Node::create();
    fightPower->setPosition(Point(40, 30));
    bar->addChild(fightPower);
    effects()->showFightPowerEffect(power.get(), callfunc_selector(Counter::onDone), fightPower, 1234);
    // The effect is added beside the fight power node, not under it. The bar then holds the node
    // at index 0 and the effect at index 1, at the same position.
    ASSERT_EQ(bar->getChildrenCount(), 2u);
    EXPECT_EQ(static_cast<Node*>(bar->getChildren()->objectAtIndex(1))->getPosition(), Point(40, 30));
    stepFrames(1, 0);
    // Both animations started together. At 0.9 s the 0.8 s one has ended and removed its node
    // while the 1.5 s one still plays; the further 0.7 s makes 1.6 s and ends that one too.
    run(0.9f);
    EXPECT_EQ(power->calls, 1) << "8 frames of 0.1 s";
    EXPECT_EQ(bar->getChildrenCount(), 1u);
    EXPECT_EQ(follow->calls, 0);
    run(0.7f);
    EXPECT_EQ(follow->calls, 1) << "15 frames of 0.1 s";
    // With no node the callback is not run at all, unlike an effect skipped for want of a top
    // layer, which calls back at once.
    effects()->showFightPowerEffect(power.get(), callfunc_selector(Counter::onDone), nullptr, 1);
    EXPECT_EQ(power->calls, 1) << "no node, nothing";
}

TEST_F(ParticleControllerTest, ACoinBurstReplacesTheLastAndStopsEmittingAfterAFifthOfASecond) {
    effects()->CollectMoneyByParticleSystem(Point(300, 200), 2, 30, 20, 3);
    ParticleSystemQuad* first = effects()->getCoinBurst();
    ASSERT_NE(first, nullptr);
    WeakPtr<ParticleSystemQuad> firstHandle(first);
    EXPECT_EQ(first->getParent(), top);
    EXPECT_EQ(first->getTotalParticles(), 30u);
    // A duration of -1 makes the particle system emit without end, so the stop after 0.2 s has to
    // come from the controller.
    EXPECT_EQ(first->getDuration(), -1);
    EXPECT_EQ(first->getGravity(), Point(0, -230));
    EXPECT_EQ(first->getSpeed(), 300);
    EXPECT_EQ(first->getAngle(), 90);
    EXPECT_EQ(first->getAngleVar(), 35);
    EXPECT_FLOAT_EQ(first->getEmissionRate(), 15.0f) << "count / (life + 1)";
    EXPECT_EQ(first->getEndColor(), Color4F(1, 1, 1, 0.4f));
    EXPECT_FLOAT_EQ(first->getStartSize(), 40.0f);
    EXPECT_NE(first->getTexture(), nullptr);
    EXPECT_TRUE(first->isActive());

    // One burst is kept at a time: starting the second takes the first off the layer before a
    // frame has passed.
    effects()->CollectMoneyByParticleSystem(Point(300, 200), 3, 10, 5, 1);
    EXPECT_EQ(first->getParent(), nullptr) << "the first goes at once";
    ParticleSystemQuad* second = effects()->getCoinBurst();
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->getStartSize(), 22.0f);
    stepFrames(1, 0);
    // The step of zero length starts the timing, so this is 0.1 s, before the stop at 0.2 s. The
    // two steps after it reach 0.3 s, when emission is off but the system stays on the layer.
    stepFrames(1, 0.1f);
    EXPECT_TRUE(second->isActive());
    stepFrames(2, 0.1f);
    EXPECT_FALSE(second->isActive());
    EXPECT_EQ(second->getParent(), top) << "particles out finish their lives";
}

// The amount and multiplier handed to the effect, with the exact text its label must show.
struct NumberCase {
    int amount;
    int multiplier;
    const char* text;
};
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.text;
}

class CoinNumberTest : public ParticleControllerTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(CoinNumberTest, TheRisingNumberReadsThePlusAndAmount) {
    const NumberCase& c = GetParam();
    effects()->showCoinAddEffect(Point(50, 60), c.amount, c.multiplier);
    // The label is found by its type among the top layer's children, as the call returns no handle
    // to it.
    LabelBMFont* label = nullptr;
    for (unsigned int i = 0; i < top->getChildrenCount(); ++i)
        if (auto* l = dynamic_cast<LabelBMFont*>(static_cast<Node*>(top->getChildren()->objectAtIndex(i))))
            label = l;
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), c.text);
    EXPECT_FLOAT_EQ(label->getScale(), 0.6f);
    WeakPtr<LabelBMFont> handle(label);
    stepFrames(1, 0);
    // At 1.4 s the fade is 0.4 s into its 0.5 s, which leaves a fifth of the opacity, about 51.
    run(1.4f);
    EXPECT_NEAR(label->getOpacity(), 255 * 0.2f, 3) << "rises 1.0 s, then fades over 0.5 s";
    run(0.2f);
    EXPECT_EQ(handle.get(), nullptr) << "gone after 1.5 s";
}

// The multiplier is written only when it is above 1 in these cases: 3 gives "+20X3", while 1 and 0
// leave the plain amount.
INSTANTIATE_TEST_SUITE_P(Numbers, CoinNumberTest,
                         ::testing::Values(NumberCase{20, 3, "+20X3"}, NumberCase{20, 1, "+20"},
                                           NumberCase{7, 0, "+7"}),
                         [](const ::testing::TestParamInfo<NumberCase>& info) {
                             // The name is built from the numbers because the label text contains
                             // a plus sign, which GoogleTest does not allow in test names.
                             return std::to_string(info.param.amount) + "x" +
                                    std::to_string(info.param.multiplier);
                         });

TEST_F(ParticleControllerTest, ASecondPulseFirstGivesBackTheScaleFromBeforeTheFirst) {
    Node* node = Node::create();
    node->setScale(1.5f);
    node->setAnchorPoint(Point(0.25f, 0.75f));
    scene->addChild(node);
    // The node starts at scale 1.5, different from the base scale of 1.0 passed here, so the test
    // can tell giving back the old scale from settling on the base scale.
    effects()->showScaleEffect(node, 1.2f, 0.2f, 0.2f, 1.0f, 1.0f);
    stepFrames(1, 0);
    run(0.1f);
    EXPECT_NE(node->getScale(), 1.5f);
    // Started while the first pulse is still under way. The 1.5 must be back before any step, or
    // the second pulse would take a half-scaled value as its start. The single running action
    // shows that the first pulse was stopped and not stacked.
    effects()->showScaleEffect(node, 2.0f, 0.2f, 0.2f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(node->getScale(), 1.5f) << "the scale it had before the first pulse";
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    stepFrames(1, 0);
    run(0.5f);
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f) << "the base scale at the end";
    // The pulse must leave the node's own anchor point and anchor handling as they were, since the
    // layout around it depends on them.
    EXPECT_EQ(node->getAnchorPoint(), Point(0.25f, 0.75f));
    EXPECT_FALSE(node->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ParticleControllerTest, TheSmokePuffPlaysOnItsParentAndRunsTheFollowCallbackAgain) {
    RefPtr<Counter> follow = RefPtr<Counter>::adopt(new Counter());
    // Stores the callback that the smoke puff will run. The follow animation itself takes 1.5 s,
    // so the single call seen 0.5 s later comes from the puff.
    effects()->showFollow(follow.get(), callfunc_selector(Counter::onDone));
    Node* parent = Node::create();
    scene->addChild(parent);
    effects()->showBuildSmokeEffect(parent, Point(5, 6), 1.5f);
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(static_cast<Node*>(parent->getChildren()->objectAtIndex(0))->getScale(), 1.5f);
    // This flag is static and applies to textures loaded later as well, so the effect must not
    // leave it switched on.
    EXPECT_FALSE(Texture2D::getPVRImagesHavePremultipliedAlpha());
    stepFrames(1, 0);
    run(0.5f);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(follow->calls, 1) << "9 frames of 0.05 s, then the stored follow callback";
}

} // namespace

namespace {

TEST_F(ParticleControllerTest, ARecordUnderATakenTagReplacesTheEarlierOneAndHoldsItsValuesWeakly) {
    RefPtr<Object> first = RefPtr<Object>::adopt(new Object());
    effects()->addEffectData(first.get(), receiver.get(), callfuncO_selector(TipReceiver::onObject), 7);
    // Same tag 7 with another callback: the count stays at 1 and the record now answers with
    // onLeave, so the later call wins.
    effects()->addEffectData(nullptr, receiver.get(), callfuncO_selector(TipReceiver::onLeave), 7);
    EXPECT_EQ(effects()->getEffectDataCount(), 1u);
    EffectData* record = effects()->getEffectData(7);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getCallBack(), callfuncO_selector(TipReceiver::onLeave));
    EXPECT_EQ(record->getTarget(), receiver.get());
    RefPtr<Object> data = RefPtr<Object>::adopt(new Object());
    record->setEffectData(data.get());
    // This was the last strong reference. The record holds the data weakly and reads null from
    // here on, so a caller must keep the data alive until the callback has run.
    data = nullptr;
    EXPECT_EQ(record->getEffectData(), nullptr) << "not retained";
    receiver = nullptr;
    EXPECT_EQ(record->getTarget(), nullptr);
    // With the target gone there is nothing to call, and run reports that by returning false.
    EXPECT_FALSE(record->run());
}

} // namespace

// A scene torn down during an effect never ends it: what ran on its top layer does not keep the next
// top layer's touches swallowed once that layer's own effect ends, and ends on the old layer leave the
// new one alone.
TEST_F(ParticleControllerTest, AnEffectLeftRunningOnAnEarlierTopLayerKeepsNoTouchOfTheNextOne) {
    fly(2, 1710, Point(500, 300), nullptr);
    stepFrames(1, 0.1f);
    ASSERT_TRUE(top->isTouchEnabled());
    // The scene goes mid-flight: its top layer and the flight with it, whose end never runs.
    RefPtr<Layer> gone(top);
    // Removing the flight with cleanup stops its actions, so the step that would release the
    // layer's touch and run the callback is never reached.
    top->removeAllChildrenWithCleanup(true);
    top->removeFromParent();
    global()->setTopLayer(nullptr);
    Layer* next = Layer::create();
    Director::sharedDirector()->getRunningScene()->addChild(next, 2);
    global()->setTopLayer(next);
    // The fixture's pointer has to follow the new layer, because its helpers read the top layer
    // through it.
    top = next;
    EXPECT_FALSE(next->isTouchEnabled()) << "a new top layer starts untouched";

    RefPtr<Object> data = RefPtr<Object>::adopt(new Object());
    fly(2, 1710, Point(500, 300), data.get());
    EXPECT_TRUE(next->isTouchEnabled());
    run(1.2f);
    // Exactly one argument, the second flight's data, shows that the abandoned flight did not call
    // back late.
    ASSERT_EQ(receiver->arguments.size(), 1u);
    EXPECT_EQ(receiver->arguments[0], data.get());
    EXPECT_FALSE(next->isTouchEnabled()) << "the old layer's flight does not keep the new one swallowing";
}

// The spinner and a tagged effect each switch only their own part of the top layer: whichever ends
// first, the screen swallows every touch until the other ends too.
TEST_F(ParticleControllerTest, AnEffectAndTheSpinnerEachKeepTheScreenHeldUntilTheOtherEnds) {
    testsupport::HeldScreen screen;
    // The fixture's pointer is switched to the held screen's layer, which is the top layer for
    // this test.
    top = screen.layer();
    // Sits at the menu priority beneath the top layer, so its count rises only when a tap is not
    // swallowed above it.
    testsupport::TouchCounter* under = testsupport::TouchCounter::make(kMenuPriority);
    scene->addChild(under);
    LoadingView* spinner = Singleton<LoadingView>::instance();
    const Point at(window().width / 2, window().height / 3);
    // Sends a real tap and compares the count before and after. Checking the touch flag alone
    // would miss the spinner's part in holding the screen.
    auto getsThrough = [&] {
        const int before = under->began;
        tapAt(at);
        return under->began > before;
    };
    const struct {
        const char* name;
        bool effectEndsFirst;
    } orders[] = {{"the effect lands first", true}, {"the spinner closes first", false}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        // The receiver is shared by both orders, so landings are counted from here and not from
        // zero.
        const std::size_t landed = receiver->arguments.size();
        fly(2, 1710, Point(500, 300), nullptr);
        spinner->showLoading();
        EXPECT_FALSE(getsThrough());
        if (order.effectEndsFirst) {
            // One second covers the 0.8 s flight and its starting step, so the effect has surely
            // landed while the spinner is still open.
            run(1.0f);
            ASSERT_EQ(receiver->arguments.size(), landed + 1);
            EXPECT_FALSE(getsThrough()) << "the spinner still turns";
            spinner->closeLoading();
        } else {
            spinner->closeLoading();
            EXPECT_FALSE(getsThrough()) << "the effect still plays";
            run(1.0f);
            ASSERT_EQ(receiver->arguments.size(), landed + 1);
        }
        // Checked after both orders: neither may leave a hold behind, which would also spoil the
        // next round.
        EXPECT_TRUE(getsThrough()) << "both have ended";
    }
}
