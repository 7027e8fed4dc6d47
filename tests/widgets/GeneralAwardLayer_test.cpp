// The award strip and its slots: padding to the minimum, slot geometry, count texts, scrolling only with
// more rows than the minimum, reused cells and a missing icon sheet.
#include "widgets/GeneralAwardLayer.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "widgets/GeneralAwardCell.h"
#include "widgets/ItemWidgetTest.h"
#include "widgets/XScale9Sprite.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The numbers are stored as strings, the form in which the cell reads its fields.
Dictionary* row(int awardClass, int id, int count) {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create(std::to_string(awardClass)), "RewardType");
    d->setObject(String::create(std::to_string(id)), "GoodsId");
    d->setObject(String::create(std::to_string(count)), "GoodsNum");
    return d;
}

class GeneralAwardLayerTest : public ItemWidgetTest {
protected:
    GeneralAwardLayer* strip(std::initializer_list<Dictionary*> rows) {
        Array* a = Array::create();
        for (Dictionary* r : rows)
            a->addObject(r);
        // Width 300 over a minimum of 3 gives slots 100 wide. Fewer rows than 3 are padded, more
        // make the strip scroll.
        GeneralAwardLayer* layer = GeneralAwardLayer::create(Rect(10, 20, 300, 90), a, 3);
        holder->addChild(layer);
        return layer;
    }
    // Null has several causes: no table cell at the index, a cell without a tagged child, or a
    // child of another type.
    static GeneralAwardCell* slot(GeneralAwardLayer* layer, unsigned int index) {
        TableViewCell* cell = layer->getTableView()->cellAtIndex(index);
        return cell ? dynamic_cast<GeneralAwardCell*>(cell->getChildByTag(GeneralAwardLayer::kSlotTag))
                    : nullptr;
    }
    // Drags across the strip (screen y 115) from x 250 to 150.
    void drag(int id) {
        // The finger moves 100 to the left and stays down: the caller reads the offset first and
        // then ends the touch with the same id.
        testsupport::touchBegan(id, Point(250, 115));
        testsupport::touchMoved(id, Point(200, 115));
        testsupport::touchMoved(id, Point(150, 115));
    }
};

TEST_F(GeneralAwardLayerTest, TwoRewardsInAStripOfThreeGetAnEmptyThirdSlotAndDoNotScroll) {
    GeneralAwardLayer* layer = strip({row(2, 201, 5), row(1, 101, 1)});
    ASSERT_EQ(layer->getAwards()->count(), 3u);
    // A square as high as the strip, 90, centred in a slot 100 wide: (100 - 90) / 2 = 5 on each
    // side.
    EXPECT_EQ(layer->getCellRect(), Rect(5, 0, 90, 90));
    for (unsigned int i = 0; i < 3; ++i)
        ASSERT_NE(slot(layer, i), nullptr) << i;
    GeneralAwardCell* first = slot(layer, 0);
    EXPECT_EQ(first->getContentSize(), Size(100, 90));
    EXPECT_EQ(first->getFrame()->getPreferredSize(), Size(90, 90));
    EXPECT_EQ(first->getFrame()->getPosition(), Point(5, 0));
    // 10 in from the frame's lower-left corner at (5, 0).
    EXPECT_EQ(first->getIcon()->getPosition(), Point(15, 10));
    EXPECT_FLOAT_EQ(first->getIcon()->getScaleX(), 0.7f);
    EXPECT_FLOAT_EQ(first->getIcon()->getScaleY(), 0.7f);
    // 10 in from the frame's right edge, 5 + 90 - 10 = 85.
    EXPECT_EQ(first->getCountLabel()->getPosition(), Point(85, 6));
    EXPECT_STREQ(first->getCountLabel()->getString(), "x5");
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    // The expected frames are fetched by name from the shared cache and compared as pointers, so
    // the cell must have taken its frame from that same cache.
    EXPECT_EQ(first->getFrame()->getSpriteFrame(), cache->spriteFrameByName("e_BlueUnselected.png"));
    EXPECT_EQ(slot(layer, 1)->getFrame()->getSpriteFrame(),
              cache->spriteFrameByName("e_PurpleUnselected.png"));
    EXPECT_STREQ(slot(layer, 2)->getCountLabel()->getString(), ""); // the padding: class 0, no count

    drag(1);
    // Three rows, padding included, fill the strip exactly, so the drag must not move it at all.
    EXPECT_EQ(layer->getTableView()->getContentOffset(), Point(0, 0));
    testsupport::touchEnded(1, Point(150, 115));
}

TEST_F(GeneralAwardLayerTest, FourRewardsInAStripOfThreeTakeAThirdEachAndScroll) {
    GeneralAwardLayer* layer = strip({row(2, 201, 1), row(2, 201, 2), row(2, 201, 3), row(2, 201, 4)});
    EXPECT_EQ(layer->getAwards()->count(), 4u);
    // The row height is the step along the strip, here 300 / 3 = 100. Four rows need 400 in a
    // width of 300, which leaves 100 to scroll.
    EXPECT_EQ(layer->getTableView()->getRowHeight(), 100);
    drag(1);
    // Dragging left moves the content left, so the offset falls below 0.
    EXPECT_LT(layer->getTableView()->getContentOffset().x, 0);
    testsupport::touchEnded(1, Point(150, 115));
}

TEST_F(GeneralAwardLayerTest, CountsAreWrittenWithTheTenThousandUnitAboveNinetyNineThousand) {
    // 99999 is still written out and 100000 is the first to be shortened. The division by 10000
    // drops the rest: 1234567 becomes 123. Zero and negative counts give no text.
    const struct {
        int count;
        const char* text;
    } cases[] = {{1, "x1"}, {99999, "x99999"}, {100000, "x10万"}, {1234567, "x123万"}, {0, ""}, {-4, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(GeneralAwardCell::countText(c.count), c.text) << c.count;
}

// The reward rows of a boss's reply: a field past 32 bits is held at the int range, never read as its
// low bits (a count of 4294967301 is not 5, a class of 4294967298 not class 2).
TEST_F(GeneralAwardLayerTest, AFieldPastThirtyTwoBitsIsHeldNeverWrapped) {
    // Takes the fields as text because the values tested do not fit an int, which row() would
    // require.
    auto cellOf = [](const char* awardClass, const char* id, const char* count) {
        Dictionary* d = Dictionary::create();
        d->setObject(String::create(awardClass), "RewardType");
        d->setObject(String::create(id), "GoodsId");
        d->setObject(String::create(count), "GoodsNum");
        return GeneralAwardCell::create(d, Size(80, 80), Rect());
    };
    // What the low bits would name: class 2, goods 201.
    GeneralAwardCell* lowBits = cellOf("2", "201", "5");
    ASSERT_NE(lowBits, nullptr);
    // The later comparison is by texture, so the reference cell must really have one, or a
    // difference would mean nothing.
    ASSERT_NE(lowBits->getIcon()->getTexture(), nullptr);
    // 4294967301 is held at 2147483647, and that over 10000 is 214748. The negative count is held
    // at the lower end and, being below 0, shows no text. For a class or id out of range there is
    // no text to expect, only that the award is not the one the low bits would name.
    const struct {
        const char* use;
        const char *awardClass, *id, *count;
        const char* shown; // null: the cell is not the low bits' award
    } cases[] = {
        {"a count of 2^32 + 5", "2", "201", "4294967301", "x214748万"},
        {"a count of -2^32 + 5", "2", "201", "-4294967291", ""},
        {"a class of 2^32 + 2", "4294967298", "201", "3", nullptr},
        {"an id of 2^32 + 201", "2", "4294967497", "3", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.use);
        GeneralAwardCell* cell = cellOf(c.awardClass, c.id, c.count);
        if (!c.shown) {
            // Both outcomes are accepted, no cell at all or one with another icon.
            if (cell) {
                EXPECT_NE(cell->getIcon()->getTexture(), lowBits->getIcon()->getTexture());
            }
            continue;
        }
        ASSERT_NE(cell, nullptr);
        EXPECT_STREQ(cell->getCountLabel()->getString(), c.shown);
    }
}

TEST_F(GeneralAwardLayerTest, ARefillReusesTheCellsWithTheNewRowsAndNoExtraChildren) {
    GeneralAwardLayer* layer = strip({row(2, 201, 5)});
    // Kept to compare pointers after the refill: the same slot object must come back with new
    // contents.
    GeneralAwardCell* before = slot(layer, 0);
    Array* next = Array::create();
    next->addObject(row(1, 101, 100000));
    // The new list has one row as well and is padded again, as the count of 3 at the end shows.
    layer->updataInfo(next);
    GeneralAwardCell* after = slot(layer, 0);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after, before);
    // Still the frame, the icon and the label; adding new ones at each refill would raise this
    // number.
    EXPECT_EQ(after->getChildrenCount(), 3u);
    EXPECT_EQ(layer->getTableView()->cellAtIndex(0)->getChildrenCount(), 1u);
    EXPECT_STREQ(after->getCountLabel()->getString(), "x10万");
    EXPECT_EQ(after->getFrame()->getSpriteFrame(),
              SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("e_PurpleUnselected.png"));
    // Changing the sprite frame must not put the size back to that of the new picture.
    EXPECT_EQ(after->getFrame()->getPreferredSize(), Size(90, 90));
    EXPECT_EQ(layer->getAwards()->count(), 3u);
}

TEST_F(GeneralAwardLayerTest, ASlotWithoutTheIconSheetIsNotMadeAndTheStripStaysUp) {
    GeneralAwardCell* whole = GeneralAwardCell::create(row(2, 201, 3), Size(80, 80), Rect());
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getFrame()->getPreferredSize(), Size(80, 80)); // no frame rectangle: the whole slot
    // Both steps are needed: the new path hides the sheet's file, and the purge drops the frames
    // already loaded, which would otherwise still be found.
    FileUtils::sharedFileUtils()->setSearchPaths({tempDir()});
    SpriteFrameCache::purgeSharedSpriteFrameCache();
    EXPECT_EQ(GeneralAwardCell::create(row(2, 201, 3), Size(80, 80), Rect()), nullptr);
    // A null list is accepted and treated as empty, so the strip consists of padding alone.
    GeneralAwardLayer* layer = GeneralAwardLayer::create(Rect(0, 0, 300, 90), nullptr, 3);
    ASSERT_NE(layer, nullptr);
    // The table cell itself is still there; only the slot inside it is absent, so code that uses
    // the slot has to allow for null.
    EXPECT_EQ(layer->getTableView()->cellAtIndex(0)->getChildByTag(GeneralAwardLayer::kSlotTag), nullptr);
}

} // namespace
