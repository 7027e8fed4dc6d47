// The top layer: while its touch is on it claims every touch before the panels' menus; off, touches pass;
// going, it takes its children off with clean-up.
#include "city/EffectLayer.h"
#include "core/Global.h"
#include "engine/DelayTime.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "support/CoreTest.h"
#include "support/TouchCounter.h"
#include "support/TouchTap.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class EffectLayerTest : public CoreTest {};
} // namespace

TEST_F(EffectLayerTest, WhileOnItClaimsEveryTouchBeforeThePanelsMenus) {
    Scene* scene = runEmptyScene();
    // Just after the top layer's priority: the first a panel's menu could take.
    const int menuPriority = global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel);
    testsupport::TouchCounter* under = testsupport::TouchCounter::make(menuPriority - 65534);
    scene->addChild(under);
    EffectLayer* top = EffectLayer::create();
    scene->addChild(top);
    stepFrames(1, 0);
    testsupport::tap(1, Point(100, 100));
    EXPECT_EQ(under->began, 1);

    top->setTouchEnabled(true);
    stepFrames(1, 0);
    testsupport::tap(2, Point(100, 100));
    testsupport::tap(3, Point(900, 600));
    EXPECT_EQ(under->began, 1);

    top->setTouchEnabled(false);
    stepFrames(1, 0);
    testsupport::tap(4, Point(100, 100));
    EXPECT_EQ(under->began, 2);
}

TEST_F(EffectLayerTest, GoingItTakesItsChildrenOffWithCleanUp) {
    runEmptyScene();
    RefPtr<Node> child(Node::create());
    {
        RefPtr<EffectLayer> top(EffectLayer::create());
        top->addChild(child.get());
        child->runAction(DelayTime::create(10));
        ASSERT_EQ(child->numberOfRunningActions(), 1u);
    }
    AutoreleasePool::current().drain();
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(child->numberOfRunningActions(), 0u);
}
