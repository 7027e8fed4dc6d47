// Stencil clipping nodes and the drawing node that usually serves as their stencil.
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {

class ClippingNodeTest : public EngineTest {};

// Stands in for a stencil or for content and writes its enter, exit and draw calls to a shared
// log, so a test can compare the order across several nodes.
struct Tracer : Node {
    // The log is kept by address and must outlive the node's last call-back. The pool owns the new
    // reference, so a test that looks at a tracer after a drain has to hold a RefPtr to it.
    static Tracer* create(const std::string& name, std::vector<std::string>& log) {
        auto* t = new Tracer();
        t->init();
        t->m_name = name;
        t->m_log = &log;
        t->autorelease();
        return t;
    }
    // Logs after the base call here and before it in onExit, so both lines fall between the base's
    // enter and exit.
    void onEnter() override {
        Node::onEnter();
        m_log->push_back(m_name + " enter");
    }
    void onExit() override {
        m_log->push_back(m_name + " exit");
        Node::onExit();
    }
    void draw() override { m_log->push_back(m_name + " draw"); }
    std::string m_name;
    std::vector<std::string>* m_log = nullptr;
};

TEST_F(ClippingNodeTest, TheStencilLivesWithTheClippingNodeWithoutBeingAChild) {
    Scene* scene = runEmptyScene();
    std::vector<std::string> log;
    Tracer* hole = Tracer::create("hole", log);
    ClippingNode* clip = ClippingNode::create(hole);
    EXPECT_EQ(clip->getStencil(), hole);
    EXPECT_EQ(hole->getParent(), clip);
    // The parent link is set without an entry in the child list, so the stencil is not counted or
    // visited as content.
    EXPECT_EQ(clip->getChildrenCount(), 0u);
    clip->addChild(Tracer::create("content", log));
    // The clipping node itself is not in the scene yet; the stencil starts running only when its
    // owner enters.
    EXPECT_FALSE(hole->isRunning());
    scene->addChild(clip);
    EXPECT_TRUE(hole->isRunning());
    stepFrames(1, 1.0f / 60);
    // Content enters before the stencil but is drawn after it: the mask has to be in place before
    // anything can be clipped against it.
    EXPECT_EQ(log, (std::vector<std::string>{"content enter", "hole enter", "hole draw", "content draw"}));

    // A new stencil while in the scene: the old one leaves, the new one enters.
    log.clear();
    // setStencil gives up the node's hold on the old stencil, so this reference keeps it alive for
    // the two checks after the swap.
    RefPtr<Tracer> old(hole);
    Tracer* frame = Tracer::create("frame", log);
    clip->setStencil(frame);
    EXPECT_EQ(log, (std::vector<std::string>{"hole exit", "frame enter"}));
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_FALSE(old->isRunning());

    // One that belongs to another tree is refused.
    Node* elsewhere = Node::create();
    // Gives the node a parent, which is the condition for the refusal below.
    scene->addChild(elsewhere);
    {
        LogCapture capture;
        clip->setStencil(elsewhere);
        EXPECT_TRUE(capture.contains("already has a parent"));
    }
    // A refused call leaves the former stencil in place rather than clearing it.
    EXPECT_EQ(clip->getStencil(), frame);

    log.clear();
    clip->removeFromParentAndCleanup(true);
    // Leaving runs in the opposite order to entering: the stencil goes first, then the content.
    EXPECT_EQ(log, (std::vector<std::string>{"frame exit", "content exit"}));
    RefPtr<Tracer> kept(frame);
    // The clipping node is out of the scene, so the drain lets it be destroyed, while kept holds
    // the stencil so that its cleared parent can be read.
    AutoreleasePool::current().drain();
    EXPECT_EQ(kept->getParent(), nullptr) << "a destroyed clipping node lets its stencil go";
}

TEST_F(ClippingNodeTest, ARenderTextureRecordsTheClippingNodeButNotItsStencil) {
    std::vector<std::string> log;
    ClippingNode* clip = ClippingNode::create(Tracer::create("hole", log));
    RenderTexture* picture = RenderTexture::create(8, 8);
    ASSERT_NE(picture, nullptr);
    picture->begin();
    clip->visit();
    picture->end();
    // The stencil's draw still runs, as the log shows, but only the clipping node is listed as
    // drawn into the picture.
    ASSERT_EQ(picture->getDrawnNodes().size(), 1u);
    EXPECT_EQ(picture->getDrawnNodes()[0].get(), clip);
    EXPECT_EQ(log, (std::vector<std::string>{"hole draw"}));
    clip->setVisible(false);
    log.clear();
    clip->visit();
    EXPECT_TRUE(log.empty()) << "hidden: the stencil is not drawn either";
}

TEST_F(ClippingNodeTest, AlphaThresholdAndInversionAreKept) {
    ClippingNode* clip = ClippingNode::create();
    EXPECT_EQ(clip->getStencil(), nullptr);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 1.0f);
    EXPECT_FALSE(clip->isInverted());
    clip->setInverted(true);
    EXPECT_TRUE(clip->isInverted());
    const struct {
        float given, kept;
    } cases[] = {{0.05f, 0.05f}, {0, 0}, {-1, 0}, {2, 1}, {std::numeric_limits<float>::quiet_NaN(), 1}};
    for (const auto& c : cases) {
        clip->setAlphaThreshold(c.given);
        EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), c.kept) << c.given;
    }
}

TEST_F(ClippingNodeTest, ADrawingNodeKeepsItsShapesInOrder) {
    DrawNode* shapes = DrawNode::create();
    const Color4F red(1, 0, 0, 1), half(0, 0, 0, 0.5f);
    shapes->drawDot(Point(5, 5), 3, red);
    shapes->drawSegment(Point(0, 0), Point(10, 0), -2, half);
    const Point square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    shapes->drawPolygon(square, 4, half, 1.5f, red);
    {
        LogCapture capture;
        shapes->drawPolygon(square, 2, half, 1, red);
        shapes->drawPolygon(nullptr, 4, half, 1, red);
        // Two vertices and a null array each log once and add no shape, so three of the five calls
        // leave a shape behind.
        EXPECT_EQ(capture.count("a polygon needs three vertices"), 2);
    }
    const auto& drawn = shapes->getShapes();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].kind, DrawNode::Kind::Dot);
    EXPECT_EQ(drawn[0].points, (std::vector<Point>{Point(5, 5)}));
    EXPECT_FLOAT_EQ(drawn[0].radius, 3);
    EXPECT_EQ(drawn[0].fill, red);
    EXPECT_EQ(drawn[1].kind, DrawNode::Kind::Segment);
    EXPECT_EQ(drawn[1].points, (std::vector<Point>{Point(0, 0), Point(10, 0)}));
    EXPECT_FLOAT_EQ(drawn[1].radius, 0) << "a negative radius counts as 0";
    EXPECT_EQ(drawn[2].kind, DrawNode::Kind::Polygon);
    EXPECT_EQ(drawn[2].points.size(), 4u);
    EXPECT_EQ(drawn[2].points[2], Point(10, 10));
    // A polygon keeps its border width in the radius field, here the 1.5 passed between the fill
    // and the border colour.
    EXPECT_FLOAT_EQ(drawn[2].radius, 1.5f);
    EXPECT_EQ(drawn[2].fill, half);
    EXPECT_EQ(drawn[2].border, red);
    EXPECT_EQ(shapes->getBlendFunc(), (BlendFunc{kBlendSrcAlpha, kBlendOneMinusSrcAlpha}));
    shapes->clear();
    EXPECT_TRUE(shapes->getShapes().empty());
}

} // namespace
