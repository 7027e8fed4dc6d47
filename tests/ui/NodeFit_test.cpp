// The small placing helpers: a node scaled to a size, added at its holder's centre or at a marker, a
// sprite's picture changed from a file and a nine-slice frame re-made from a cached frame.
#include "ui/NodeFit.h"

#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "support/CoreTest.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class NodeFitTest : public CoreTest {
protected:
    // The node comes back without an owner, so the tests either hold it in a RefPtr or add it to a
    // parent.
    static Node* sized(float width, float height) {
        Node* node = Node::create();
        node->setContentSize(Size(width, height));
        return node;
    }
};

} // namespace

TEST_F(NodeFitTest, FitSizeScalesEachWayAndLeavesANodeWithoutAreaAlone) {
    RefPtr<Node> node(sized(40, 20));
    // The axes are scaled independently: 80 / 40 = 2 across and 10 / 20 = 0.5 up, so the
    // proportions are not kept.
    fitSize(node.get(), Size(80, 10));
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
    // A height of 0 would mean dividing by zero. The width alone could be scaled by 2, yet both
    // scales have to stay at 1.
    RefPtr<Node> flat(sized(40, 0));
    fitSize(flat.get(), Size(80, 10));
    EXPECT_FLOAT_EQ(flat->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(flat->getScaleY(), 1.0f);
    // Nothing to compare here: the call passes by returning without touching the null node.
    fitSize(nullptr, Size(1, 1));
}

TEST_F(NodeFitTest, AddedCentredTheNodeIsAnchoredInItsMiddleAtTheHoldersCentreOrAtTheMarker) {
    RefPtr<Node> holder(sized(120, 60));
    Node* child = sized(10, 10);
    // Half of the holder's 120 x 60 gives the expected (60, 30).
    addCentred(holder.get(), child);
    EXPECT_EQ(child->getParent(), holder.get());
    EXPECT_EQ(child->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(child->getPosition(), Point(60, 30));

    // The parent has no size, so its own centre is (0, 0) and the position (7, 9) can only have
    // come from the marker.
    RefPtr<Node> parent(sized(0, 0));
    RefPtr<Node> marker(sized(0, 0));
    marker->setPosition(Point(7, 9));
    Node* placed = sized(10, 10);
    addCentredAt(parent.get(), placed, marker.get(), 3);
    EXPECT_EQ(placed->getParent(), parent.get());
    EXPECT_EQ(placed->getZOrder(), 3);
    EXPECT_EQ(placed->getPosition(), Point(7, 9));
    Node* unmarked = sized(10, 10);
    unmarked->setPosition(Point(1, 2));
    // Without a marker the node keeps the position it already had, but its anchor is still moved
    // to the middle.
    addCentredAt(parent.get(), unmarked, nullptr);
    EXPECT_EQ(unmarked->getPosition(), Point(1, 2));
    EXPECT_EQ(unmarked->getAnchorPoint(), Point(0.5f, 0.5f));

    // With no holder the node is never added to a parent, so the RefPtr is what keeps it alive for
    // the check.
    RefPtr<Node> orphan(sized(10, 10));
    addCentred(nullptr, orphan.get());
    EXPECT_EQ(orphan->getParent(), nullptr);
}

TEST_F(NodeFitTest, ShowPictureTakesTheWholeFileAndKeepsTheOldPictureWhenTheFileDoesNotRead) {
    // The two pictures differ in both width and height, so the texture's size is enough to tell
    // which one is shown.
    const testsupport::Bytes wide = testsupport::encodePng(testsupport::patternRgba(24, 10), 24, 10);
    const testsupport::Bytes tall = testsupport::encodePng(testsupport::patternRgba(6, 14, 1), 6, 14);
    const std::string widePath = writeTempFile("fit/wide.png", std::string(wide.begin(), wide.end()));
    const std::string tallPath = writeTempFile("fit/tall.png", std::string(tall.begin(), tall.end()));
    // The sprite starts on a 5 x 4 part of the wide picture. Had showPicture swapped only the
    // texture, this old rectangle would remain instead of the full 6 x 14.
    RefPtr<Sprite> sprite(Sprite::create(widePath, Rect(2, 1, 5, 4)));
    ASSERT_TRUE(sprite);
    ASSERT_EQ(sprite->getTextureRect(), Rect(2, 1, 5, 4));

    showPicture(sprite.get(), tallPath);
    Texture2D* shown = sprite->getTexture();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getContentSize(), Size(6, 14));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 6, 14));
    EXPECT_EQ(sprite->getContentSize(), Size(6, 14));

    // No file was written under this name, so the read fails and the same texture object and
    // rectangle must still be in place.
    showPicture(sprite.get(), tempPath("fit/none.png"));
    EXPECT_EQ(sprite->getTexture(), shown);
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 6, 14));
    showPicture(nullptr, tallPath);
}

TEST_F(NodeFitTest, ReframeTakesACachedFrameKeepsTheInsetsAndSetsTheSizeOrLeavesTheFrameAlone) {
    const testsupport::Bytes pixels = testsupport::encodePng(testsupport::patternRgba(64, 32), 64, 32);
    const std::string sheet = writeTempFile("fit/sheet.png", std::string(pixels.begin(), pixels.end()));
    // The sprite is only a means of loading the sheet; the RefPtr holds on to its texture while
    // the frames are cut from it.
    RefPtr<Texture2D> texture(Sprite::create(sheet)->getTexture());
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    // Both frames lie inside the 64 x 32 sheet without overlapping: the first spans x 0 to 30, the
    // second 32 to 56. The insets used below end at 4 + 12 = 16, which fits even the smaller 24 x
    // 24 frame.
    cache->addSpriteFrame(SpriteFrame::createWithTexture(texture.get(), Rect(0, 0, 30, 30)), "fit_a.png");
    cache->addSpriteFrame(SpriteFrame::createWithTexture(texture.get(), Rect(32, 0, 24, 24)), "fit_b.png");
    RefPtr<Scale9Sprite> frame(Scale9Sprite::createWithSpriteFrameName("fit_a.png", Rect(4, 4, 12, 12)));
    ASSERT_TRUE(frame);
    // This is a copy taken before the change, so the later comparison is with the old values and
    // not with the frame's current ones.
    const Rect insets = frame->getCapInsets();

    EXPECT_TRUE(reframe(frame.get(), "fit_b.png", Size(90, 40)));
    EXPECT_EQ(frame->getSpriteFrame(), cache->spriteFrameByName("fit_b.png"));
    EXPECT_EQ(frame->getCapInsets(), insets);
    EXPECT_EQ(frame->getPreferredSize(), Size(90, 40));

    // An unknown name changes nothing at all: the size stays 90 x 40 and does not become 10 x 10,
    // just as the picture stays the second one.
    EXPECT_FALSE(reframe(frame.get(), "fit_none.png", Size(10, 10)));
    EXPECT_EQ(frame->getSpriteFrame(), cache->spriteFrameByName("fit_b.png"));
    EXPECT_EQ(frame->getPreferredSize(), Size(90, 40));
    EXPECT_FALSE(reframe(frame.get(), "", Size(10, 10)));
    EXPECT_FALSE(reframe(nullptr, "fit_b.png", Size(10, 10)));
}
