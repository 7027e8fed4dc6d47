// A render texture honours the scissor: what a clipping rectangle node or a scroll view clips does not
// reach the picture outside the clip, wherever the clipped nodes sit.
#include "engine/ClippingRectNode.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/RenderTexture.h"
#include "engine/Scissor.h"
#include "engine/ScrollView.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class RenderTextureScissorTest : public EngineTest {
protected:
    // The picture's rows top first: '#' where something was drawn, '.' where it stays clear.
    static std::vector<std::string> rows(RenderTexture* rt, int w, int h) {
        std::vector<std::string> out;
        for (int y = h - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < w; ++x) {
                unsigned char rgba[4] = {0, 0, 0, 0};
                EXPECT_TRUE(rt->readPixel(x, y, rgba));
                row += rgba[3] ? '#' : '.';
            }
            out.push_back(row);
        }
        return out;
    }
    // An opaque colour layer over w x h points from the origin.
    static LayerColor* fill(float w, float h) {
        LayerColor* layer = LayerColor::create(Color4B(255, 0, 0, 255), w, h);
        return layer;
    }
    static void draw(RenderTexture* rt, Node* node) {
        rt->beginWithClear(0, 0, 0, 0);
        node->visit();
        rt->end();
    }
};

TEST_F(RenderTextureScissorTest, AClippingNodeLimitsWhatItsChildrenDraw) {
    struct Case {
        const char* name;
        Rect region;
        bool enabled;
        float scale; // content scale factor
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"inside the region only", Rect(1, 1, 2, 2), true, 1, {"....", ".##.", ".##.", "...."}},
        {"clipping off clips nothing", Rect(1, 1, 2, 2), false, 1, {"####", "####", "####", "####"}},
        {"an empty region lets nothing draw", Rect(1, 1, 0, 2), true, 1, {"....", "....", "....", "...."}},
        {"a region past the picture is cut to it",
         Rect(2, -5, 10, 7),
         true,
         1,
         {"....", "....", "..##", "..##"}},
        {"half-pixel edges take the pixels whose centres are inside",
         Rect(0.6f, 0, 1.0f, 4),
         true,
         1,
         {".#..", ".#..", ".#..", ".#.."}},
        {"points become pixels by the content scale",
         Rect(0, 0, 1, 1),
         true,
         2,
         {"....", "....", "##..", "##.."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Director::sharedDirector()->setContentScaleFactor(c.scale);
        RenderTexture* rt = RenderTexture::create(4, 4);
        ASSERT_NE(rt, nullptr);
        ClippingRectNode* clip = ClippingRectNode::create(c.region);
        clip->setClippingEnabled(c.enabled);
        clip->addChild(fill(4, 4));
        draw(rt, clip);
        EXPECT_EQ(rows(rt, 4, 4), c.expected);
        Director::sharedDirector()->setContentScaleFactor(1);
    }
}

TEST_F(RenderTextureScissorTest, NestedClipsIntersectAndDrawsAfterAClipAreFree) {
    Node* root = Node::create();
    ClippingRectNode* outer = ClippingRectNode::create(Rect(0, 0, 3, 4));
    ClippingRectNode* inner = ClippingRectNode::create(Rect(2, 2, 4, 4));
    inner->addChild(fill(6, 6));
    outer->addChild(inner);
    root->addChild(outer);
    // Drawn after the clipping node, in the same visit: its scissor is gone by then.
    LayerColor* after = fill(1, 1);
    after->setPosition(Point(5, 0));
    root->addChild(after, 1);
    RenderTexture* rt = RenderTexture::create(6, 6);
    draw(rt, root);
    EXPECT_EQ(rows(rt, 6, 6),
              (std::vector<std::string>{"......", "......", "..#...", "..#...", "......", ".....#"}));
    EXPECT_FALSE(Scissor::isEnabled()) << "every push was popped";
}

TEST_F(RenderTextureScissorTest, TheClipFollowsTheVisitedNodeWhereverItsParentsPutIt) {
    // The visited node draws in its own space; its clip, made in world points, moves with it.
    Node* far = Node::create();
    far->setPosition(Point(300, 200));
    far->setScale(3);
    ClippingRectNode* clip = ClippingRectNode::create(Rect(0, 0, 2, 1));
    clip->setPosition(Point(1, 1));
    clip->addChild(fill(4, 4));
    far->addChild(clip);
    RenderTexture* rt = RenderTexture::create(4, 4);
    draw(rt, clip);
    EXPECT_EQ(rows(rt, 4, 4), (std::vector<std::string>{"....", "....", ".##.", "...."}));
}

TEST_F(RenderTextureScissorTest, AScrollViewShowsItsContainerOnlyThroughItsView) {
    ScrollView* view = ScrollView::create(Size(2, 3));
    view->setPosition(Point(1, 0));
    view->setContentSize(Size(8, 8));
    view->getContainer()->addChild(fill(8, 8));
    view->setContentOffset(Point(-3, -3));
    RenderTexture* rt = RenderTexture::create(4, 4);
    draw(rt, view);
    EXPECT_EQ(rows(rt, 4, 4), (std::vector<std::string>{"....", ".##.", ".##.", ".##."}));
}

} // namespace
