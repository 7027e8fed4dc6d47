// The stroked outline: the picture's size and place, the 24 additive draws round the circle, the label
// given back.
#include "ui/Myfont.h"

#include "engine/LabelTTF.h"
#include "engine/Node.h"
#include "engine/RenderTexture.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

// A label that notes where and in what colour it is drawn.
struct NotedLabel : LabelTTF {
    // The label is autoreleased, so a test that needs it beyond the pool's next drain has to
    // retain it or give it a parent.
    static NotedLabel* make(const char* text, float fontSize) {
        auto* l = new NotedLabel();
        l->initWithString(text, "Arial", fontSize);
        l->autorelease();
        return l;
    }
    // Each pass appends one entry to all three lists before the real drawing, so index k describes
    // the same draw in each of them.
    void visit() override {
        drawnAt.push_back(getPosition());
        drawnColour.push_back(getColor());
        drawnBlend.push_back(getBlendFunc());
        LabelTTF::visit();
    }
    std::vector<Point> drawnAt;
    std::vector<Color3B> drawnColour;
    std::vector<BlendFunc> drawnBlend;
};

class MyfontTest : public EngineTest {};

TEST_F(MyfontTest, TheOutlineIsDrawnRoundTheCircleAndPlacedBelowLeftOfTheLabel) {
    Node* parent = Node::create();
    // Ten characters at size 20 come out 10 wide each. The check that follows stops the test early
    // if the metrics change, since the picture sizes below are worked out from 100 x 20.
    NotedLabel* label = NotedLabel::make("0123456789", 20); // 100 x 20 by the fixed metrics
    ASSERT_EQ(label->getContentSize(), Size(100, 20));
    // Position, colour and blend all differ from what the outline draws with, so the checks at the
    // end can tell a restored label from one left altered.
    label->setPosition(Point(30, 40));
    label->setColor(Color3B(1, 2, 3));
    label->setBlendFunc({kBlendOne, kBlendOneMinusSrcAlpha});
    parent->addChild(label);

    RenderTexture* stroke = Myfont::createStroke(label, 2, Color3B(255, 0, 0));
    ASSERT_NE(stroke, nullptr);
    // The stroke width is added on both sides: 100 + 2 * 2 = 104 and 20 + 2 * 2 = 24.
    EXPECT_EQ(stroke->getTexture()->getPixelsWide(), 104);
    EXPECT_EQ(stroke->getTexture()->getPixelsHigh(), 24);
    EXPECT_EQ(stroke->getPosition(), Point(28, 38));
    EXPECT_EQ(stroke->getParent(), parent);
    EXPECT_FALSE(stroke->isBegun());

    ASSERT_EQ(label->drawnAt.size(), 24u);
    // Half the picture plus the stroke width gives (54, 14), the point the draws circle round.
    const Point centre(104 / 2.0f + 2, 24 / 2.0f + 2);
    for (std::size_t k = 0; k < label->drawnAt.size(); ++k) {
        // Steps of 15 degrees turned into radians: 24 of them make the full 360, with the last
        // draw at 345, so the first is not repeated.
        const float a = static_cast<float>(k) * 15 * 0.017453292f;
        // Sine goes with x and cosine with y, so the angle starts at the top and runs clockwise.
        EXPECT_NEAR(label->drawnAt[k].x, centre.x + std::sin(a) * 2, 1e-4) << k;
        EXPECT_NEAR(label->drawnAt[k].y, centre.y + std::cos(a) * 2, 1e-4) << k;
        EXPECT_EQ(label->drawnColour[k], Color3B(255, 0, 0));
        EXPECT_EQ(label->drawnBlend[k], (BlendFunc{kBlendSrcAlpha, kBlendOne})) << k;
    }
    EXPECT_NEAR(label->drawnAt[0].y, centre.y + 2, 1e-4) << "0 degrees is straight up";
    EXPECT_NEAR(label->drawnAt[6].x, centre.x + 2, 1e-4) << "90 degrees is to the right";
    EXPECT_EQ(label->getPosition(), Point(30, 40));
    EXPECT_EQ(label->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(label->getBlendFunc(), (BlendFunc{kBlendOne, kBlendOneMinusSrcAlpha}));
}

TEST_F(MyfontTest, BadInputGivesNoOutline) {
    EXPECT_EQ(Myfont::createStroke(nullptr, 2, Color3B(0, 0, 0)), nullptr);
    NotedLabel* empty = NotedLabel::make("", 20); // 0 x 20
    EXPECT_EQ(Myfont::createStroke(empty, -1, Color3B(0, 0, 0)), nullptr) << "a width below one";
    // NAN compares false with everything, so a plain "less than one" test would let it through.
    EXPECT_EQ(Myfont::createStroke(empty, NAN, Color3B(0, 0, 0)), nullptr);
    // Refused input must not draw the label even once.
    EXPECT_TRUE(empty->drawnAt.empty());
    NotedLabel* alone = NotedLabel::make("ab", 10);
    alone->setPosition(Point(5, 5));
    RenderTexture* stroke = Myfont::createStroke(alone, 1, Color3B(0, 0, 0));
    ASSERT_NE(stroke, nullptr) << "a label without a parent still gets its picture";
    EXPECT_EQ(stroke->getParent(), nullptr);
    EXPECT_EQ(stroke->getPosition(), Point(4, 4));
}

} // namespace
