// The scissor stack and the rectangle-clipping node that pushes it around its visit.
#include "engine/ClippingRectNode.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scissor.h"
#include "engine/ScrollView.h"

#include "support/EngineTest.h"
#include "support/ScissorProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The scissor stack is static and shared by all tests, so each one starts from a reset. TearDown
// checks the depth before it resets, since a reset first would hide a push that was never popped.
class ScissorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scissor::reset();
    }
    void TearDown() override {
        EXPECT_EQ(Scissor::depth(), 0u) << "every push was popped";
        Scissor::reset();
        EngineTest::TearDown();
    }
};

// Each push puts the overlap of the new rectangle and the one in force on the stack. In the row
// three deep levels, the first two give x 20 to 100 and y 0 to 50; the third cuts that to x 20 to
// 60 and y 30 to 50, which is Rect(20, 30, 40, 20). Rectangles that do not meet give a zero size,
// and a negative size is turned into the same area with a positive one.
TEST_F(ScissorTest, PushedRectanglesNarrowWhatIsInForceAndPopsGoBack) {
    struct Case {
        const char* what;
        std::vector<Rect> pushes;
        Rect inForce;
    };
    const std::vector<Case> cases = {
        {"one rectangle", {Rect(10, 20, 100, 50)}, Rect(10, 20, 100, 50)},
        {"overlapping", {Rect(0, 0, 100, 100), Rect(50, 60, 100, 100)}, Rect(50, 60, 50, 40)},
        {"inside", {Rect(0, 0, 100, 100), Rect(10, 10, 20, 20)}, Rect(10, 10, 20, 20)},
        {"three deep",
         {Rect(0, 0, 100, 100), Rect(20, 0, 100, 50), Rect(0, 30, 60, 60)},
         Rect(20, 30, 40, 20)},
        {"apart: nothing may draw", {Rect(0, 0, 10, 10), Rect(50, 50, 10, 10)}, Rect(10, 10, 0, 0)},
        {"a flipped rectangle", {Rect(100, 100, -40, -30)}, Rect(60, 70, 40, 30)},
    };
    for (const Case& c : cases) {
        std::vector<Rect> seen;
        // Remembers the rectangle after every push, so the loop below can check that each pop
        // brings back the level beneath it exactly.
        for (const Rect& r : c.pushes) {
            Scissor::push(r);
            seen.push_back(Scissor::getRect());
        }
        EXPECT_TRUE(Scissor::isEnabled()) << c.what;
        EXPECT_EQ(Scissor::depth(), c.pushes.size()) << c.what;
        EXPECT_EQ(Scissor::getRect(), c.inForce) << c.what;
        // Counts down with an unsigned index: the test comes before the decrement, so the body
        // sees size - 1 down to 0 and the index never wraps inside it.
        for (std::size_t i = seen.size(); i-- > 0;) {
            EXPECT_EQ(Scissor::getRect(), seen[i]) << c.what << " level " << i;
            Scissor::pop();
        }
        EXPECT_FALSE(Scissor::isEnabled()) << c.what;
        EXPECT_EQ(Scissor::getRect(), Rect()) << c.what;
    }
    // A pop on an empty stack is logged and otherwise ignored; the depth must stay 0 and not wrap
    // around.
    LogCapture capture;
    Scissor::pop();
    EXPECT_TRUE(capture.contains("a pop with nothing pushed"));
    EXPECT_EQ(Scissor::depth(), 0u);
}

using Probe = ScissorProbe;

// The probes log the scissor rectangle in force when they are drawn. The clip covers 50 by 40 at
// scale 2 from (100, 50), so 100 by 80 in the world. The inner region starts at 100 + 30 * 2 = 160
// and 50 + 30 * 2 = 110, and of its 200 by 200 only 40 by 20 lies inside the outer one. A child
// with negative z order is clipped too, and a sibling drawn later is not.
TEST_F(ScissorTest, AClippingNodeLimitsItsSubtreeToItsRegionInWorldPoints) {
    Scene* scene = runEmptyScene();
    std::vector<std::string> drawn;
    ClippingRectNode* clip = ClippingRectNode::create();
    clip->setContentSize(Size(50, 40));
    clip->setPosition(Point(100, 50));
    clip->setScale(2);
    scene->addChild(clip);
    clip->addChild(Probe::create("below", drawn), -1);
    clip->addChild(Probe::create("inside", drawn));
    ClippingRectNode* inner = ClippingRectNode::create(Rect(30, 30, 100, 100));
    clip->addChild(inner);
    inner->addChild(Probe::create("nested", drawn));
    scene->addChild(Probe::create("after", drawn));

    stepFrames(1, 1.0f / 60);
    EXPECT_EQ(drawn, (std::vector<std::string>{"below {100,50,100,80}", "inside {100,50,100,80}",
                                               "nested {160,110,40,20}", "after unclipped"}));
    EXPECT_EQ(clip->getLastScissorRect(), Rect(100, 50, 100, 80));
    EXPECT_EQ(inner->getLastScissorRect(), Rect(160, 110, 200, 200)) << "its own region, before narrowing";

    // The default region follows the content size; a set one stays until reset.
    clip->setContentSize(Size(10, 10));
    EXPECT_EQ(clip->getClippingRegion(), Rect(0, 0, 10, 10));
    EXPECT_EQ(inner->getClippingRegion(), Rect(30, 30, 100, 100));
    // inner has no content size, so going back to the default leaves it an empty region.
    inner->resetClippingRegion();
    EXPECT_EQ(inner->getClippingRegion(), Rect(0, 0, 0, 0));

    drawn.clear();
    clip->setClippingEnabled(false);
    inner->setVisible(false);
    stepFrames(1, 1.0f / 60);
    EXPECT_EQ(drawn, (std::vector<std::string>{"below unclipped", "inside unclipped", "after unclipped"}));
}

// The window depends on the view's place in the world and not on the scroll offset. The outer one
// starts at (10 + 100, 20 + 50). The inner view sits at y 230 in content shifted by -200, so 30
// above the outer window's bottom, at (150, 100); the outer window cuts its 50 by 40 down to 40 by
// 30.
TEST_F(ScissorTest, AScrollViewShowsItsContainerOnlyThroughItsView) {
    Scene* scene = runEmptyScene();
    std::vector<std::string> drawn;
    Node* panel = Node::create();
    panel->setPosition(Point(10, 20));
    scene->addChild(panel);
    Node* content = Node::create();
    content->setContentSize(Size(80, 300));
    ScrollView* view = ScrollView::create(Size(80, 60), content);
    view->setPosition(Point(100, 50));
    view->setContentOffset(Point(0, -200));
    panel->addChild(view);
    content->addChild(Probe::create("row", drawn));
    // A smaller view inside the content, partly scrolled out of the outer one.
    ScrollView* inner = ScrollView::create(Size(50, 40));
    inner->setPosition(Point(40, 230));
    content->addChild(inner);
    inner->getContainer()->addChild(Probe::create("inner row", drawn));
    scene->addChild(Probe::create("after", drawn));

    stepFrames(1, 1.0f / 60);
    EXPECT_EQ(drawn, (std::vector<std::string>{"row {110,70,80,60}", "inner row {150,100,40,30}",
                                               "after unclipped"}));
    EXPECT_EQ(view->getLastScissorRect(), Rect(110, 70, 80, 60));
    EXPECT_EQ(inner->getLastScissorRect(), Rect(150, 100, 50, 40));

    // Scrolling moves the content under a window that stays; moving the panel moves the window.
    drawn.clear();
    view->setContentOffset(Point(0, -100));
    panel->setPosition(Point(0, 0));
    // Scaling keeps the centre fixed: the 80 by 60 view at (100, 50) has its centre at (140, 80),
    // so at scale 2 the window is 160 by 120 and starts at (60, 20).
    view->setScale(2);
    stepFrames(1, 1.0f / 60);
    EXPECT_EQ(drawn.front(), "row {60,20,160,120}") << "scaled about its centre";
    EXPECT_EQ(Scissor::depth(), 0u);

    drawn.clear();
    view->setVisible(false);
    stepFrames(1, 1.0f / 60);
    EXPECT_EQ(drawn, (std::vector<std::string>{"after unclipped"}));
}

// A scissor rectangle cannot be turned, so the region's corners are transformed and their bounding
// box is used. A positive rotation goes clockwise: the 40 by 20 region turns downwards from (200,
// 100) and covers x 200 to 220 and y 60 to 100. The tolerance allows for rounding in the rotation.
TEST_F(ScissorTest, ARotatedRegionClipsToItsBoundingBox) {
    ClippingRectNode* clip = ClippingRectNode::create(Rect(0, 0, 40, 20));
    clip->setPosition(Point(200, 100));
    clip->setRotation(90);
    const Rect world = clip->getWorldClippingRect();
    EXPECT_NEAR(world.origin.x, 200, 1e-3);
    EXPECT_NEAR(world.origin.y, 60, 1e-3);
    EXPECT_NEAR(world.size.width, 20, 1e-3);
    EXPECT_NEAR(world.size.height, 40, 1e-3);
}

} // namespace
