/*
 * Puts layers into a running scene, injects touches into the shared dispatcher and checks who is
 * registered and who is called, in what order. A recording layer appends its name and the callback
 * to a log in the fixture, so an expected log reads as the order of delivery. A layer is
 * registered only while it is both switched on and in the running scene, so it matters whether a
 * test switches touch on before or after adding the layer. Lower priority numbers are served
 * first, and among equals the newest registration. The last test leaves touches aside and checks
 * layer defaults and the colour layer.
 */
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

#include "support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Records the callbacks it gets. It does not override the set form of "ended", so a tap on an
// all-at-once layer leaves one entry, not two. The log is borrowed and must outlive any callback.
struct TouchLayer : Layer {
    std::string name;
    Log* log;
    // Returned from ccTouchBegan(). With false the layer does not take the touch: the next one is
    // asked, and this one gets no "ended".
    bool claims = true;
    Point lastInNode;
    int registrations = 0;
    std::function<void()> onBegan;
    TouchLayer(std::string n, Log* l) : name(std::move(n)), log(l) {}
    // The new layer's reference goes to the autorelease pool, so the caller must give it to a
    // parent or a RefPtr before the pool is drained.
    static TouchLayer* make(const std::string& name, Log* log) {
        auto* layer = new TouchLayer(name, log);
        layer->init();
        layer->autorelease();
        return layer;
    }
    // Counts the calls, then registers as a plain layer would, so tests can tell a repeated
    // registration from one that was simply kept.
    void registerWithTouchDispatcher() override {
        ++registrations;
        Layer::registerWithTouchDispatcher();
    }
    bool ccTouchBegan(Touch* touch, Event*) override {
        log->push_back(name + ".began");
        lastInNode = convertTouchToNodeSpace(touch);
        // The hook may remove this layer from its parent, and claims is still read after it, so
        // the layer must outlive the whole call.
        if (onBegan) onBegan();
        return claims;
    }
    void ccTouchEnded(Touch*, Event*) override { log->push_back(name + ".ended"); }
    void ccTouchesBegan(Set*, Event*) override { log->push_back(name + ".touchesBegan"); }
};

class LayerTest : public EngineTest {
protected:
    Log log;
    Scene* scene = nullptr;
    TouchDispatcher* dispatcher = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
        dispatcher = TouchDispatcher::sharedDispatcher();
        // View y runs downwards and node y upwards, so the dispatcher needs the window height to
        // turn one into the other.
        dispatcher->setWindowHeight(Director::sharedDirector()->getWinSize().height);
    }
    TouchLayer* layer(const std::string& name) { return TouchLayer::make(name, &log); }
    // Both events carry id 1, which is how the end is matched to the layer that took the
    // beginning.
    void tap(const Point& viewPoint) {
        dispatcher->injectTouchBegan(1, viewPoint);
        dispatcher->injectTouchEnded(1, viewPoint);
    }
};

TEST_F(LayerTest, SwitchingOnWhileRunningRegistersAtOnce) {
    TouchLayer* l = layer("l");
    scene->addChild(l);
    // Entering the running scene does not register a layer whose touch is off.
    EXPECT_FALSE(dispatcher->isStandardRegistered(l));
    l->setTouchEnabled(true);
    EXPECT_TRUE(l->isTouchEnabled());
    EXPECT_TRUE(dispatcher->isStandardRegistered(l));
    EXPECT_FALSE(dispatcher->isTargetedRegistered(l));
    l->setTouchEnabled(false);
    EXPECT_FALSE(dispatcher->isStandardRegistered(l));
}

TEST_F(LayerTest, AnOffSceneLayerRegistersOnEnterAndUnregistersOnExit) {
    // Held by a RefPtr because the test takes the layer out of its parent and uses it again.
    RefPtr<TouchLayer> l = layer("l");
    l->setTouchEnabled(true);
    EXPECT_FALSE(dispatcher->isStandardRegistered(l.get()));
    EXPECT_EQ(l->registrations, 0);
    scene->addChild(l);
    EXPECT_TRUE(dispatcher->isStandardRegistered(l.get()));
    l->removeFromParentAndCleanup(false);
    EXPECT_FALSE(dispatcher->isStandardRegistered(l.get()));
    scene->addChild(l);
    EXPECT_TRUE(dispatcher->isStandardRegistered(l.get()));
    // One registration for each entry with touch on; switching it on while off the scene added
    // none.
    EXPECT_EQ(l->registrations, 2);
    // Switched off while away: no registration on the next entry.
    l->removeFromParentAndCleanup(false);
    l->setTouchEnabled(false);
    scene->addChild(l);
    EXPECT_FALSE(dispatcher->isStandardRegistered(l.get()));
    EXPECT_EQ(l->registrations, 2);
}

TEST_F(LayerTest, AllAtOnceLayersGetTheTouchSet) {
    TouchLayer* l = layer("l");
    l->setTouchEnabled(true);
    scene->addChild(l);
    tap(Point(10, 10));
    EXPECT_EQ(log, (Log{"l.touchesBegan"}));
}

TEST_F(LayerTest, ParentsRegisterBeforeChildrenSoChildrenAreServedFirst) {
    TouchLayer* parent = layer("parent");
    TouchLayer* child = layer("child");
    for (TouchLayer* l : {parent, child}) {
        l->setTouchMode(kTouchesOneByOne);
        l->setTouchEnabled(true);
    }
    // Joined before either is in the scene, so a single addChild() brings both in and their order
    // comes from the walk down the tree.
    parent->addChild(child);
    scene->addChild(parent);
    EXPECT_TRUE(dispatcher->isTargetedRegistered(parent));
    EXPECT_TRUE(dispatcher->isTargetedRegistered(child));
    // Equal priority: the newer registration (the child) first; it claims and swallows.
    tap(Point(10, 10));
    EXPECT_EQ(log, (Log{"child.began", "child.ended"}));
    child->claims = false;
    log.clear();
    tap(Point(10, 10));
    // The child refused, so it is asked first but only the parent sees the end.
    EXPECT_EQ(log, (Log{"child.began", "parent.began", "parent.ended"}));
}

TEST_F(LayerTest, ChangingPriorityOrModeWhileRegisteredRegistersAgain) {
    TouchLayer* first = layer("first");
    TouchLayer* second = layer("second");
    for (TouchLayer* l : {first, second}) {
        l->setTouchMode(kTouchesOneByOne);
        l->setTouchEnabled(true);
        scene->addChild(l);
    }
    tap(Point(10, 10));
    EXPECT_EQ(log, (Log{"second.began", "second.ended"}));
    // Takes effect without leaving the scene: -128 now comes before the 0 of the newer layer,
    // which had won as the later registration.
    first->setTouchPriority(-128);
    EXPECT_EQ(first->getTouchPriority(), -128);
    log.clear();
    tap(Point(10, 10));
    EXPECT_EQ(log, (Log{"first.began", "first.ended"}));
    // The change of mode must also remove the old registration, or the layer would be served in
    // both ways.
    first->setTouchMode(kTouchesAllAtOnce);
    EXPECT_TRUE(dispatcher->isStandardRegistered(first));
    EXPECT_FALSE(dispatcher->isTargetedRegistered(first));
}

TEST_F(LayerTest, APriorityFunctionIsReadAtEachRegistration) {
    int state = -10;
    TouchLayer* follower = layer("follower");
    TouchLayer* fixed = layer("fixed");
    fixed->setTouchMode(kTouchesOneByOne);
    fixed->setTouchPriority(-20);
    follower->setTouchMode(kTouchesOneByOne);
    // state is captured by reference, so the function sees each later assignment to it.
    follower->setTouchPriorityFrom([&state] { return state; });
    follower->setTouchEnabled(true);
    fixed->setTouchEnabled(true);
    // Not yet read: the layer is off the stage.
    EXPECT_EQ(follower->getTouchPriority(), 0);
    // Changed after the function was set but before entry. Read now, -30 beats fixed at -20; the
    // earlier -10 would have lost. Being added first does not help follower, since newer
    // registrations win ties.
    state = -30;
    scene->addChild(follower);
    scene->addChild(fixed);
    EXPECT_EQ(follower->getTouchPriority(), -30);
    tap(Point(10, 10));
    EXPECT_EQ(log, (Log{"follower.began", "follower.ended"}));

    // The state moves while it is registered: nothing changes until it registers again.
    state = 5;
    log.clear();
    tap(Point(10, 10));
    EXPECT_EQ(log, (Log{"follower.began", "follower.ended"}));
    follower->removeFromParent();
    scene->addChild(follower);
    EXPECT_EQ(follower->getTouchPriority(), 5);
    log.clear();
    tap(Point(10, 10));
    // Entering again read 5, which comes after -20, so fixed takes the touch and swallows it.
    EXPECT_EQ(log, (Log{"fixed.began", "fixed.ended"}));

    // Dropping the function keeps the priority last read.
    follower->setTouchPriorityFrom({});
    // If the function were still read, the next entry would give -100 instead of 5.
    state = -100;
    follower->removeFromParent();
    scene->addChild(follower);
    EXPECT_EQ(follower->getTouchPriority(), 5);
}

TEST_F(LayerTest, AOneByOneLayerThatDoesNotSwallowLetsTheTouchOn) {
    TouchLayer* front = layer("front");
    TouchLayer* back = layer("back");
    front->setTouchPriority(-10);
    back->setTouchPriority(0);
    for (TouchLayer* l : {front, back}) {
        l->setTouchMode(kTouchesOneByOne);
        l->setTouchEnabled(true);
        scene->addChild(l);
    }
    tap(Point(10, 10));
    EXPECT_EQ(log, (Log{"front.began", "front.ended"}));
    // Changed while registered and in force for the next tap, with the layer still targeted.
    front->setSwallowsTouches(false);
    EXPECT_TRUE(dispatcher->isTargetedRegistered(front));
    log.clear();
    tap(Point(10, 10));
    // Both layers claimed the touch, so both get its end; all beginnings are delivered before the
    // first end.
    EXPECT_EQ(log, (Log{"front.began", "back.began", "front.ended", "back.ended"}));
}

TEST_F(LayerTest, TheRegistrationHookIsOverridable) {
    // Registers itself directly and skips the base method, so it ends up targeted although its
    // touch mode is still the all-at-once default.
    struct Custom : Layer {
        void registerWithTouchDispatcher() override {
            TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, -5, false);
        }
    };
    RefPtr<Custom> c = RefPtr<Custom>::adopt(new Custom());
    c->init();
    c->setTouchEnabled(true);
    scene->addChild(c);
    EXPECT_TRUE(dispatcher->isTargetedRegistered(c.get()));
    EXPECT_FALSE(dispatcher->isStandardRegistered(c.get()));
    // Leaving the scene must undo a registration that the override made, not just one made by the
    // base method.
    c->removeFromParent();
    EXPECT_FALSE(dispatcher->isTargetedRegistered(c.get()));
}

TEST_F(LayerTest, TouchesConvertToTheLayersSpace) {
    TouchLayer* l = layer("l");
    l->setTouchMode(kTouchesOneByOne);
    l->setTouchEnabled(true);
    l->setPosition(100, 80);
    scene->addChild(l);
    // View y runs down from the top of the 640-high window.
    tap(Point(110, 540));
    // View y 540 is 640 - 540 = 100 from the bottom. Taking off the layer's position (100, 80)
    // leaves (110 - 100, 100 - 80) = (10, 20).
    EXPECT_EQ(l->lastInNode, Point(10, 20));
}

TEST_F(LayerTest, ALayerRemovedInsideItsOwnHandlerRunsOnAndIsReleasedAfter) {
    TouchLayer* l = layer("l");
    // Holds no reference, so it turns empty when the layer is destroyed and does not keep it
    // alive.
    WeakPtr<TouchLayer> watch(l);
    l->setTouchMode(kTouchesOneByOne);
    l->setTouchEnabled(true);
    scene->addChild(l);
    // Without this the pool's reference would keep the layer alive after the dispatch, and the
    // check that watch is empty would fail.
    AutoreleasePool::current().drain(); // the scene and the dispatcher hold it now
    bool aliveAfterDetach = false;
    // This function is stored in the layer itself, so destroying the layer during the call would
    // destroy the code's own captures while they are in use.
    l->onBegan = [&] {
        l->removeFromParent();
        aliveAfterDetach = static_cast<bool>(watch);
        l->name = "closed"; // still safe: the dispatcher holds it until the dispatch is over
    };
    dispatcher->injectTouchBegan(1, Point(1, 1));
    EXPECT_TRUE(aliveAfterDetach);
    EXPECT_FALSE(watch);
    // The layer that claimed this touch no longer exists, so the end must reach nobody; the log
    // keeps its single entry.
    dispatcher->injectTouchEnded(1, Point(1, 1));
    EXPECT_EQ(log, (Log{"l.began"}));
}

TEST_F(LayerTest, LayerDefaultsAndColourLayer) {
    // Set before any layer is made, because a layer created without a size takes it from here.
    Director::sharedDirector()->setDesignResolutionSize(480, 320);
    Layer* plain = Layer::create();
    EXPECT_EQ(plain->getContentSize(), Size(480, 320));
    EXPECT_EQ(plain->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_TRUE(plain->isIgnoreAnchorPointForPosition());
    EXPECT_FALSE(plain->isTouchEnabled());
    EXPECT_EQ(plain->getTouchMode(), kTouchesAllAtOnce);
    EXPECT_EQ(plain->getTouchPriority(), 0);
    // Going through Node* makes this a check at run time of the actual object: a plain layer does
    // not offer the colour interface, while the colour layer below does.
    EXPECT_EQ(dynamic_cast<RGBAProtocol*>(static_cast<Node*>(plain)), nullptr);

    LayerColor* clear = LayerColor::create();
    // Created without a colour, it is black and fully transparent, so it shows nothing until its
    // opacity is raised.
    EXPECT_EQ(clear->getOpacity(), 0);
    EXPECT_EQ(clear->getColor(), Color3B(0, 0, 0));
    EXPECT_EQ(clear->getContentSize(), Size(480, 320));

    LayerColor* shade = LayerColor::create(Color4B(10, 20, 30, 128), 100, 40);
    // The four-part colour is split: the first three parts become the colour and the fourth, 128,
    // the opacity.
    EXPECT_EQ(shade->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(shade->getOpacity(), 128);
    EXPECT_EQ(shade->getContentSize(), Size(100, 40));
    auto* rgba = dynamic_cast<RGBAProtocol*>(static_cast<Node*>(shade));
    ASSERT_NE(rgba, nullptr);
    rgba->setOpacity(200);
    rgba->setColor(Color3B(1, 2, 3));
    EXPECT_EQ(shade->getDisplayedOpacity(), 200);
    EXPECT_EQ(shade->getColor(), Color3B(1, 2, 3));
    shade->changeWidth(60);
    shade->changeHeight(30);
    EXPECT_EQ(shade->getContentSize(), Size(60, 30));
    shade->changeWidthAndHeight(5, 6);
    // The box starts at (0, 0) rather than (-2.5, -3), so the anchor does not shift the layer from
    // its position.
    EXPECT_EQ(shade->boundingBox(), Rect(0, 0, 5, 6));
}

} // namespace
