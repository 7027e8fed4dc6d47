/*
 * Steps the shared Director through cross-fade transitions and checks what the fade draws, how
 * long it lasts and what it leaves behind. Scenes and a logging fade write into one log owned by
 * the fixture, so the order of notifications can be compared with a literal list. Each cross-fade
 * test first runs scene "a", then replaces it with a transition to "b" and advances whole frames
 * of 0.1 s. The last test uses RenderTexture without running a scene.
 */
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "engine/TransitionCrossFade.h"

#include "support/EngineTest.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Each override logs before it calls the base, so its entry precedes whatever the base call sets
// off. The log is borrowed and must outlive the scene.
struct NoteScene : Scene {
    std::string name;
    Log* log;
    NoteScene(std::string n, Log* l) : name(std::move(n)), log(l) {}
    static NoteScene* make(const std::string& name, Log* log) {
        auto* s = new NoteScene(name, log);
        s->init();
        // The creation reference goes to the autorelease pool, so a caller that needs the scene
        // for longer must have something else retain it.
        s->autorelease();
        return s;
    }
    void onEnter() override {
        log->push_back(name + ".enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        log->push_back(name + ".enterDone");
        Scene::onEnterTransitionDidFinish();
    }
    void onExit() override {
        log->push_back(name + ".exit");
        Scene::onExit();
    }
};

// Logs the two steps the fade calls, to show that overrides are reached.
struct StepLogFade : TransitionCrossFade {
    Log* log;
    explicit StepLogFade(Log* l) : log(l) {}
    static StepLogFade* make(float duration, Scene* in, Log* log) {
        auto* t = new StepLogFade(log);
        t->initWithDuration(duration, in);
        t->autorelease();
        return t;
    }
    void hideOutShowIn() override {
        log->push_back("fade.hideOutShowIn");
        TransitionCrossFade::hideOutShowIn();
    }
    void finish() override {
        log->push_back("fade.finish");
        TransitionCrossFade::finish();
    }
};

class TransitionCrossFadeTest : public EngineTest {
protected:
    Log log;
    Director* director() { return Director::sharedDirector(); }
    // The zero-length step makes "a" the running scene without advancing time. A transition
    // created afterwards can then take it as its outgoing scene.
    NoteScene* runA() {
        NoteScene* a = NoteScene::make("a", &log);
        director()->runWithScene(a);
        director()->step(0);
        return a;
    }
    Node* fadeLayer(Scene* t) { return t->getChildByTag(TransitionCrossFade::kSceneFade); }
    // Index 0 is the incoming picture and index 1 the outgoing one. A missing layer, too few
    // children or a child of another type gives null, which tests must check before use.
    RenderTexture* picture(Scene* t, unsigned int i) {
        Node* layer = fadeLayer(t);
        if (!layer || layer->getChildrenCount() <= i) return nullptr;
        return dynamic_cast<RenderTexture*>(static_cast<Node*>(layer->getChildren()->objectAtIndex(i)));
    }
};

TEST_F(TransitionCrossFadeTest, DrawsBothScenesIntoWindowSizedPicturesWithTheirBlendPairs) {
    NoteScene* a = runA();
    NoteScene* b = NoteScene::make("b", &log);
    TransitionCrossFade* t = TransitionCrossFade::create(0.8f, b);
    director()->replaceScene(t);
    stepFrames(1, 0.1f);

    ASSERT_NE(fadeLayer(t), nullptr);
    EXPECT_EQ(fadeLayer(t)->getZOrder(), 2);
    RenderTexture* in = picture(t, 0);
    RenderTexture* out = picture(t, 1);
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(in->wasDrawn(b));
    EXPECT_FALSE(in->wasDrawn(a));
    EXPECT_TRUE(out->wasDrawn(a));
    EXPECT_EQ(in->getTexture()->getPixelsWide(), 960);
    EXPECT_EQ(in->getTexture()->getPixelsHigh(), 640);
    // The centre of a 960 by 640 window: 960 / 2 = 480 and 640 / 2 = 320.
    EXPECT_EQ(in->getPosition(), Point(480, 320));
    EXPECT_EQ(in->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(in->getSprite()->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(in->getSprite()->getBlendFunc(), (BlendFunc{kBlendOne, kBlendOne}));
    // The outgoing picture is weighted by its alpha and what lies behind it by one minus that
    // alpha. Lowering this picture's opacity alone therefore uncovers the incoming one, which can
    // stay at 255.
    EXPECT_EQ(out->getSprite()->getBlendFunc(), (BlendFunc{kBlendSrcAlpha, kBlendOneMinusSrcAlpha}));
    EXPECT_EQ(in->getSprite()->getOpacity(), 255);
}

TEST_F(TransitionCrossFadeTest, TheOutgoingPictureFadesOverTheDurationThenTheStepsRunAndTheSceneIsReplaced) {
    runA();
    NoteScene* b = NoteScene::make("b", &log);
    StepLogFade* t = StepLogFade::make(0.8f, b, &log);
    director()->replaceScene(t);
    stepFrames(1, 0.1f); // entered
    RenderTexture* out = picture(t, 1);
    ASSERT_NE(out, nullptr);
    stepFrames(1, 0.1f); // the fade starts its clock
    stepFrames(4, 0.1f);
    // Four counted frames of 0.1 s are half of 0.8 s, and 255 * 0.5 = 127.5, so the tolerance of 1
    // accepts either rounding.
    EXPECT_NEAR(out->getSprite()->getOpacity(), 128, 1) << "half-way";
    EXPECT_FALSE(TouchDispatcher::sharedDispatcher()->isDispatchEvents());
    log.clear();
    stepFrames(4, 0.1f);
    EXPECT_EQ(out->getSprite()->getOpacity(), 0);
    EXPECT_EQ(log, (Log{"fade.hideOutShowIn", "fade.finish"}));
    // finish() does not switch scenes itself; the transition keeps running until the new-scene
    // step fires.
    EXPECT_EQ(director()->getRunningScene(), t);
    log.clear();
    stepFrames(2, 0.1f); // the new-scene step: first pass starts its clock, the second fires
    EXPECT_EQ(log, (Log{"a.exit", "b.enterDone"}));
    EXPECT_EQ(director()->getRunningScene(), b);
    EXPECT_TRUE(TouchDispatcher::sharedDispatcher()->isDispatchEvents());
}

TEST_F(TransitionCrossFadeTest, TheFadeLayerIsRemovedWhenTheTransitionLeaves) {
    runA();
    NoteScene* b = NoteScene::make("b", &log);
    // The reference keeps the transition alive after the director drops it, so its children can
    // still be inspected.
    RefPtr<TransitionCrossFade> t = TransitionCrossFade::create(0.2f, b);
    director()->replaceScene(t.get());
    // Six frames: one to enter, one to start the fade's clock, two for the 0.2 s fade and two for
    // the new-scene step.
    stepFrames(6, 0.1f);
    ASSERT_EQ(director()->getRunningScene(), b);
    EXPECT_EQ(fadeLayer(t.get()), nullptr);
}

TEST_F(TransitionCrossFadeTest, WithoutAPictureTheIncomingSceneComesAtOnceInsteadOfNever) {
    runA();
    director()->setContentScaleFactor(10.0f); // a window of 9600 pixels cannot be pictured
    NoteScene* b = NoteScene::make("b", &log);
    // Three frames cover only 0.3 s of these 5 s, so reaching "b" by then proves that the fade was
    // skipped rather than played.
    RefPtr<TransitionCrossFade> t = TransitionCrossFade::create(5.0f, b);
    director()->replaceScene(t.get());
    stepFrames(1, 0.1f);
    EXPECT_EQ(fadeLayer(t.get()), nullptr);
    EXPECT_FALSE(t->getOutScene()->isVisible());
    stepFrames(2, 0.1f);
    EXPECT_EQ(director()->getRunningScene(), b);
    EXPECT_TRUE(TouchDispatcher::sharedDispatcher()->isDispatchEvents());
}

class RenderTextureTest : public EngineTest {};

TEST_F(RenderTextureTest, RecordsTopLevelVisitsBetweenBeginAndEndOnly) {
    RenderTexture* texture = RenderTexture::create(4, 4);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), Size(4, 4));
    Node* root = Node::create();
    Node* child = Node::create();
    root->addChild(child);
    Node* hidden = Node::create();
    hidden->setVisible(false);
    root->visit(); // not begun: nothing recorded
    texture->beginWithClear(0, 0, 0, 1);
    root->visit();
    hidden->visit();
    texture->end();
    // The child was also visited inside the recording, but nested under root. This later visit is
    // top level yet comes after end(), so neither one records it.
    child->visit();
    ASSERT_EQ(texture->getDrawnNodes().size(), 1u);
    EXPECT_TRUE(texture->wasDrawn(root));
    EXPECT_FALSE(texture->wasDrawn(child)) << "drawn as part of its parent";
    EXPECT_FALSE(texture->wasDrawn(hidden));
    EXPECT_EQ(texture->getClearColor().a, 1.0f);
    texture->begin();
    texture->end();
    EXPECT_TRUE(texture->getDrawnNodes().empty()) << "a new begin starts a new record";
    EXPECT_EQ(RenderTexture::create(0, 4), nullptr);
    EXPECT_EQ(RenderTexture::create(4, 100000), nullptr);
}

} // namespace
