// The paged equipment grid and its goods cells: the cell count and places, free positions and
// insertion, a lifted item and where it is dropped; the cell's pictures, numbers and switches.
#include "config/base/TableRow.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Value.h"
#include "gems/model/GoodsModel.h"
#include "gems/views/GoodsCell.h"
#include "net/base/CJsonReader.h"
#include "smithy/views/XCustomScrollView.h"
#include "widgets/XScrollView.h"

#include "support/Touches.h"

#include "inventory/EquipNetTest.h"

#include <gtest/gtest.h>

namespace {

// Notes the position each drop callback reports, in order, so a test sees both which of the two
// was called and how often. It derives from engine::Object because callback targets must; the
// parameter has to be an Integer, as the cast is unchecked.
class Drops : public engine::Object {
public:
    void onTarget(engine::Object* p) { targets.push_back(static_cast<engine::Integer*>(p)->getValue()); }
    void onElsewhere(engine::Object* p) { elsewhere.push_back(static_cast<engine::Integer*>(p)->getValue()); }
    std::vector<int> targets, elsewhere;
};

class XCustomScrollViewTest : public EquipNetTest {
protected:
    // Piece 70 + i stands at position i with level i, so the number on a cell tells which piece it
    // shows: position 7 reads "+7". The types run through ten values and start again at position
    // 10. With n = 0 the array is empty.
    engine::Array* itemsOf(int n) {
        std::vector<Piece> pieces;
        for (int i = 0; i < n; ++i)
            pieces.push_back(piece(70 + i, 1001 + i % 10, 0, {0, 0, 0}, i));
        own(pieces);
        engine::Array* items = engine::Array::create();
        for (int i = 0; i < n; ++i)
            items->addObject(equips()->getEquipModelById(70 + i));
        return items;
    }
    // `holder` points to the newest grid's layer only. Earlier layers stay on the popup until a
    // test removes them, which matters where touches are sent or the popup's children are counted.
    XCustomScrollView* gridOf(engine::Array* items) {
        holder = engine::Layer::create();
        popup->addChild(holder);
        XCustomScrollView* grid = XCustomScrollView::createView(items, engine::Point(), 0);
        holder->addChild(grid);
        return grid;
    }
    engine::Layer* holder = nullptr;
};

TEST_F(XCustomScrollViewTest, TheGridHasAPageOfSixteenCellsAndGrowsByRowsOfFour) {
    // There are never fewer than 16 cells; past that, the count is rounded up to whole rows of
    // four, so 17 items give 20 cells and 21 give 24.
    const struct { int items, cells; } cases[] = {{0, 16}, {1, 16}, {16, 16}, {17, 20}, {21, 24}};
    for (const auto& c : cases) {
        engine::RefPtr<engine::Array> items(itemsOf(c.items));
        XCustomScrollView* grid = gridOf(items.get());
        EXPECT_EQ(grid->getCellCount(), c.cells) << c.items;
        // -1 stands for no cell picked, since 0 is a real position.
        EXPECT_EQ(grid->getSelected(), -1);
    }
}

TEST_F(XCustomScrollViewTest, PositionZeroIsTopLeftAndFourStartsTheSecondRow) {
    engine::RefPtr<engine::Array> items(itemsOf(5));
    XCustomScrollView* grid = gridOf(items.get());
    const int g = XCustomScrollView::getRolGap();
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    // Both sides of the window must reach 1024 for the wide gap: 1024 x 768 still gets 16.
    EXPECT_EQ(g, win.width >= 1024 && win.height >= 1024 ? 32 : 16);
    GoodsCell* first = grid->cellAt(0);
    GoodsCell* second = grid->cellAt(1);
    GoodsCell* fifth = grid->cellAt(4);
    ASSERT_TRUE(first && second && fifth);
    const engine::Size cell = first->getContentSize();
    EXPECT_FLOAT_EQ(first->getPositionX(), 0);
    EXPECT_FLOAT_EQ(second->getPositionX(), cell.width + static_cast<float>(g));
    EXPECT_FLOAT_EQ(fifth->getPositionX(), 0);
    // Y grows upwards, so the second row lies lower by one cell and one gap.
    EXPECT_FLOAT_EQ(first->getPositionY() - fifth->getPositionY(), cell.height + static_cast<float>(g));
    // Five items still get the full page of four rows. The bottom row stands at 0, which puts the
    // top row three steps up.
    EXPECT_FLOAT_EQ(first->getPositionY(), 3 * (cell.height + static_cast<float>(g)));
    // The first cell shows its piece's level.
    EXPECT_EQ(std::string(first->getNumber()->getString()), "+0");
    EXPECT_EQ(std::string(second->getNumber()->getString()), "+1");
}

TEST_F(XCustomScrollViewTest, InsertionFillsTheFirstFreePositionThenAppendsARow) {
    engine::RefPtr<engine::Array> items(itemsOf(16));
    XCustomScrollView* grid = gridOf(items.get());
    // Removing doesn't shorten the array. The place is kept and holds a record of type 0, which is
    // what marks a position as free, so the items behind it keep their positions.
    grid->removeCellInfoByindex(5);
    grid->removeCellInfoByindex(99); // ignored
    EXPECT_EQ(static_cast<EquipModel*>(items->objectAtIndex(5))->getEquipType(), 0);
    // The search also sets the append flag, so the flag is read after it: a free place found
    // inside the items means no append.
    EXPECT_EQ(grid->findEmptyPositionFromCellData(), 5);
    EXPECT_FALSE(grid->getAppend());
    EquipModel* extra = EquipModel::createZeroModel();
    extra->setEquipType(1003);
    grid->insertCellInfo(extra);
    // The grid works on the caller's own array, and the very record passed in now stands at
    // position 5, with no growth in cells.
    EXPECT_EQ(items->objectAtIndex(5), extra);
    EXPECT_EQ(grid->getCellCount(), 16);
    // Read before the insertion, because the new row shifts all the cells above it.
    const float topBefore = grid->cellAt(0)->getPositionY();
    EquipModel* seventeenth = EquipModel::createZeroModel();
    seventeenth->setEquipType(1004);
    // All 16 positions are taken again, so this one goes to the end: 17 items need a fifth row,
    // which makes 20 cells and lifts the top row from 3 steps to 4.
    grid->insertCellInfo(seventeenth);
    EXPECT_TRUE(grid->getAppend());
    EXPECT_EQ(items->count(), 17u);
    EXPECT_EQ(grid->getCellCount(), 20);
    // The earlier rows move up by one row.
    EXPECT_FLOAT_EQ(grid->cellAt(0)->getPositionY() - topBefore,
                    grid->cellAt(0)->getContentSize().height +
                        static_cast<float>(XCustomScrollView::getRolGap()));
    // With no items at all, the first free position is 0 and taking it already counts as an
    // append.
    engine::RefPtr<engine::Array> none(engine::Array::create());
    XCustomScrollView* empty = gridOf(none.get());
    EXPECT_EQ(empty->findEmptyPositionFromCellData(), 0);
    EXPECT_TRUE(empty->getAppend());
}

TEST_F(XCustomScrollViewTest, EveryFilledPositionShowsAPictureOwnedOrNot) {
    engine::RefPtr<engine::Array> items(itemsOf(2));
    EquipModel* unowned = EquipModel::createZeroModel(); // a type without an owned record
    unowned->setEquipType(1003);
    items->addObject(unowned);
    items->addObject(EquipModel::createZeroModel()); // a free position
    XCustomScrollView* grid = gridOf(items.get());
    // Cells without an item have a picture node too, so the texture is what tells a filled
    // position from a free one.
    auto pictured = [&](int i) { return grid->cellAt(i)->getPicture()->getTexture() != nullptr; };
    EXPECT_TRUE(pictured(0));
    EXPECT_TRUE(pictured(1));
    EXPECT_TRUE(pictured(2));
    EXPECT_FALSE(pictured(3));
    EXPECT_FALSE(pictured(4)); // past the items
    EXPECT_EQ(grid->getCellCount(), 16);
}

TEST_F(XCustomScrollViewTest, ALiftedItemIsDroppedOnTheTargetOrElsewhere) {
    engine::RefPtr<engine::Array> items(itemsOf(3));
    XCustomScrollView* grid = gridOf(items.get());
    engine::RefPtr<Drops> drops(new Drops());
    // `new` leaves one reference and the RefPtr takes its own; giving up the first makes the
    // RefPtr the sole owner, so the object goes with it at the end of the test.
    drops->release();
    // The rectangle reaches 100000 points to each side of the origin, so a release at (0, 0) falls
    // inside it.
    grid->setCompareRect(engine::Rect(-100000, -100000, 200000, 200000), drops.get(),
                         callfuncO_selector(Drops::onTarget), callfuncO_selector(Drops::onElsewhere));
    // A drop with nothing picked calls nothing on the target.
    grid->toTouchEnded(nullptr);
    EXPECT_TRUE(drops->targets.empty());
    // A press on cell 1 (in the view's space) lifts it and hides its picture.
    GoodsCell* cell = grid->cellAt(1);
    const engine::Point offset = grid->getScrollView()->getContentOffset();
    // A cell's position is in the scrolled content; adding the content offset brings it into the
    // view's space, which the press is given in. The 10 points move it off the corner and into the
    // cell.
    const engine::Point at = cell->getPosition() + engine::Point(10, 10) + offset;
    engine::Dictionary* press = engine::Dictionary::create();
    press->setObject(engine::PointValue::create(at), "position");
    grid->toBeenTouch(press);
    // The answer comes back in the caller's own dictionary: toBeenTouch adds "flag" when it has
    // lifted an item and leaves it out when it hasn't, as the free position below shows.
    EXPECT_EQ(TableRow(press).text("flag"), "1");
    EXPECT_EQ(grid->getSelected(), 1);
    EXPECT_FALSE(cell->getPicture()->isVisible());
    ASSERT_NE(grid->getDragNode(), nullptr);
    EXPECT_NE(grid->getDragNode()->getParent(), nullptr);
    grid->toTouchEnded(nullptr); // (0, 0) lies in the target
    // The callback gets the position of the lifted item, 1, and not the item itself.
    EXPECT_EQ(drops->targets, (std::vector<int>{1}));
    EXPECT_EQ(grid->getDragNode(), nullptr);
    // A free position lifts nothing; a press on no cell picks nothing, and elsewhere reports -1.
    grid->setCompareRect(engine::Rect(5000, 5000, 1, 1), drops.get(), callfuncO_selector(Drops::onTarget),
                         callfuncO_selector(Drops::onElsewhere));
    // Position 9 exists as a cell but lies past the three items, so there is nothing to lift
    // there.
    engine::Dictionary* free = engine::Dictionary::create();
    free->setObject(
        engine::PointValue::create(grid->cellAt(9)->getPosition() + engine::Point(10, 10) + offset),
        "position");
    grid->toBeenTouch(free);
    EXPECT_EQ(TableRow(free).text("flag"), "");
    EXPECT_EQ(grid->getDragNode(), nullptr);
    engine::Dictionary* outside = engine::Dictionary::create();
    outside->setObject(engine::PointValue::create(engine::Point(-5000, -5000)), "position");
    grid->toBeenTouch(outside);
    // A press off the cells also clears the earlier pick. The release then reports -1 to the
    // elsewhere callback, whereas with nothing picked a release inside the target called nothing;
    // an owner must expect -1 in the one but not in the other.
    EXPECT_EQ(grid->getSelected(), -1);
    grid->toTouchEnded(nullptr);
    EXPECT_EQ(drops->elsewhere, (std::vector<int>{-1}));
}

TEST_F(XCustomScrollViewTest, AGoodsCellDimsAnotherClassAndSwitchesByLayout) {
    // The picture is dimmed to 100 when the fourth argument differs from the second, here 1
    // against 2. With 2 against 2, further down, it keeps the full 255.
    GoodsCell* prop = GoodsCell::create(1710, 2, 0, 1, 0);
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->getPicture()->getOpacity(), 100);
    EXPECT_EQ(std::string(prop->getNumber()->getString()), "+11"); // its use level
    EXPECT_EQ(prop->getFrameName(), "e_OrangeUnselected.png");     // quality 5
    GoodsCell* active = GoodsCell::create(1710, 2, 0, 2, 0);
    EXPECT_EQ(active->getPicture()->getOpacity(), 255);
    // The same cell is filled anew. For 1711 a third argument of 0 leaves the number blank and 3
    // shows "3", so the "+11" of the earlier item must not stay behind.
    prop->updataCell(1711, 2, 0);
    EXPECT_EQ(std::string(prop->getNumber()->getString()), "");
    prop->updataCell(1711, 2, 3);
    EXPECT_EQ(std::string(prop->getNumber()->getString()), "3");
    // What is hidden depends on the last argument given at creation: with 0 the picture and the
    // number go, with 1 just the mark goes and the picture stays.
    prop->hideCellLogo();
    EXPECT_FALSE(prop->getPicture()->isVisible());
    EXPECT_FALSE(prop->getNumber()->isVisible());
    GoodsCell* marked = GoodsCell::create(1710, 2, 0, 2, 1);
    ASSERT_NE(marked->getMark(), nullptr);
    marked->hideCellLogo();
    EXPECT_FALSE(marked->getMark()->isVisible());
    EXPECT_TRUE(marked->getPicture()->isVisible());
    marked->showCellLogo();
    EXPECT_TRUE(marked->isMarkShown());
    // An unknown class or a missing record sets nothing.
    GoodsCell* unknown = GoodsCell::create(1710, 3, 0, 3, 0);
    EXPECT_EQ(std::string(unknown->getNumber()->getString()), "");
    EXPECT_EQ(unknown->getFrameName(), "equip_Unselected.png");
    GoodsCell* gone = GoodsCell::create(4242, 1, 0, 1, 0);
    EXPECT_EQ(std::string(gone->getNumber()->getString()), "");
}

TEST_F(XCustomScrollViewTest, AGoodsRecordKeepsTheLowBitsOfItsSixteenBitFields) {
    GoodsModel* goods = GoodsModel::creat();
    EXPECT_EQ(goods->getGoodsId(), 0u);
    // 4000000000 is above the largest signed 32-bit value, 2147483647, so it survives only in an
    // unsigned field.
    goods->setGoodsId(4000000000u);
    // The field keeps 16 bits: 70000 - 65536 = 4464 is what remains. In the same way 65537 comes
    // back as 1 below, while -2 fits and is unchanged.
    goods->setGoodsType(70000);
    goods->setGoodsClass(-2);
    goods->setStrengthenSum(65537);
    EXPECT_EQ(goods->getGoodsId(), 4000000000u);
    EXPECT_EQ(goods->getGoodsType(), static_cast<int16_t>(70000 - 65536));
    EXPECT_EQ(goods->getGoodsClass(), -2);
    EXPECT_EQ(goods->getStrengthenSum(), 1);
}

// The grid under a finger, through the touch dispatcher: the grid sits at (10, 20) in a holder at (40, 30)
// on the popup layer, so its grandparent is the popup layer.
class GridOwner : public engine::Object {
public:
    void onTarget(engine::Object* p) { targets.push_back(static_cast<engine::Integer*>(p)->getValue()); }
    void onElsewhere(engine::Object* p) { elsewhere.push_back(static_cast<engine::Integer*>(p)->getValue()); }
    void onTap(engine::Object* p) { taps.push_back(static_cast<engine::Integer*>(p)->getValue()); }
    // Taps are kept apart from drops, so a test can show that a long press ends in one drop and no
    // tap.
    std::vector<int> targets, elsewhere, taps;
};

class XCustomScrollViewPressTest : public XCustomScrollViewTest {
protected:
    // The holder and the grid both stand off the origin, so a touch or a picture converted through
    // the wrong parent would land 10 to 50 points away and fail the position checks.
    XCustomScrollView* placedGrid(engine::Array* items) {
        XCustomScrollView* grid = gridOf(items);
        holder->setPosition(engine::Point(40, 30));
        grid->setPosition(engine::Point(10, 20));
        // adopt takes over the reference that `new` made, so no release is needed. Each grid gets
        // a fresh owner, which starts the records empty for each case of a loop.
        owner = engine::RefPtr<GridOwner>::adopt(new GridOwner());
        // The target: a rectangle of the popup layer right of the grid.
        target = engine::Rect(50 + grid->getContentSize().width + 100, 50, 100, 100);
        grid->setCompareRect(target, owner.get(), callfuncO_selector(GridOwner::onTarget),
                             callfuncO_selector(GridOwner::onElsewhere));
        grid->setTapCallBack(owner.get(), callfuncO_selector(GridOwner::onTap));
        return grid;
    }
    // The centre of a cell in world (screen) points, wherever the list has scrolled.
    static engine::Point centreOf(GoodsCell* cell) {
        const engine::Size size = cell->getContentSize();
        return cell->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    // The target is given in the popup layer's space while touches are sent in world points, so
    // its centre is converted before a finger goes there.
    engine::Point targetCentre() const {
        return popup->convertToWorldSpace(engine::Point(target.getMidX(), target.getMidY()));
    }
    // A node's position is in its parent's space, so the parent does the conversion; the node must
    // be on a parent.
    static engine::Point worldOf(engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    // Frames of 0.1 s.
    void hold(float seconds) { stepFrames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }
    // Taking all the cells at once also catches a lift that hides a second picture or a cancel
    // that forgets one.
    std::vector<bool> picturesShown(XCustomScrollView* grid) const {
        std::vector<bool> shown;
        for (int i = 0; i < grid->getCellCount(); ++i)
            shown.push_back(grid->cellAt(i)->getPicture()->isVisible());
        return shown;
    }
    // allBut(16, 5) expects sixteen pictures with the one at 5 hidden; a `hidden` of -1 expects
    // all of them shown.
    static std::vector<bool> allBut(int n, int hidden) {
        std::vector<bool> shown(static_cast<size_t>(n), true);
        if (hidden >= 0) shown[static_cast<size_t>(hidden)] = false;
        return shown;
    }

    engine::RefPtr<GridOwner> owner;
    engine::Rect target;
};

TEST_F(XCustomScrollViewPressTest, AHeldPressLiftsTheItemUnderTheFingerOnce) {
    // The two ends of the first row, an inner cell and one in the bottom row, so that both the
    // column and the row are worked out from the finger.
    for (int position : {0, 3, 5, 14}) {
        SCOPED_TRACE(position);
        engine::RefPtr<engine::Array> items(itemsOf(16));
        XCustomScrollView* grid = placedGrid(items.get());
        const engine::Point at = centreOf(grid->cellAt(position));
        testsupport::touchBegan(1, at);
        hold(0.5f); // the check counts from the frame after the press
        // Five frames aren't enough and the sixth lifts the item, which pins the time from both
        // sides.
        EXPECT_EQ(grid->getSelected(), -1);
        EXPECT_EQ(grid->getDragNode(), nullptr);
        hold(0.1f);
        EXPECT_EQ(grid->getSelected(), position);
        ASSERT_NE(grid->getDragNode(), nullptr);
        // The lifted picture hangs on the popup layer, the grid's grandparent, and not in the
        // list. That is the space the target rectangle is given in as well.
        EXPECT_EQ(grid->getDragNode()->getParent(), popup);
        EXPECT_EQ(worldOf(grid->getDragNode()), at); // under the finger
        EXPECT_EQ(picturesShown(grid), allBut(16, position));
        // Two more seconds under a still finger must not lift a second picture.
        hold(2.0f);
        EXPECT_EQ(popup->getChildrenCount(), 2u); // the holder and one lifted picture
        testsupport::touchEnded(1, at);
        EXPECT_EQ(grid->getDragNode(), nullptr);
        EXPECT_EQ(popup->getChildrenCount(), 1u);
        EXPECT_TRUE(owner->taps.empty()); // the release after a long press is no tap
        // The finger is released over its own cell, which is outside the target, so the drop is
        // reported as elsewhere with the cell's position.
        EXPECT_EQ(owner->elsewhere, (std::vector<int>{position}));
        EXPECT_TRUE(owner->targets.empty());
        // Without this the old grid would lie at the same place under the next round's finger, and
        // the count of the popup's children would be one too high.
        holder->removeFromParentAndCleanup(true);
    }
}

TEST_F(XCustomScrollViewPressTest, ThePressFindsTheCellWhereverTheListHasScrolled) {
    engine::RefPtr<engine::Array> items(itemsOf(24)); // six rows, four shown
    XCustomScrollView* grid = placedGrid(items.get());
    XScrollView* scroll = grid->getScrollView();
    // The content is taller than the view, so showing its top needs a negative offset; an offset
    // of 0 shows the bottom rows.
    EXPECT_LT(scroll->getContentOffset().y, 0);    // the top shows first
    scroll->setContentOffset(engine::Point(0, 0)); // the owner turns to the last rows
    // Cell 21 is in the last of the six rows, which is out of view until the list has been turned.
    // Its centre is read after the turn, as the offset moves it on the screen.
    const engine::Point at = centreOf(grid->cellAt(21));
    testsupport::touchBegan(1, at);
    hold(0.6f);
    EXPECT_EQ(grid->getSelected(), 21);
    ASSERT_NE(grid->getDragNode(), nullptr);
    EXPECT_EQ(worldOf(grid->getDragNode()), at);
    testsupport::touchEnded(1, at);
}

namespace {
// One press and what must come of it. `selected` is the pick after the release: a tap leaves it at
// -1, while a press held long enough leaves the cell's position there.
struct TapCase {
    int items;
    int position; // the cell pressed, or -1 for the gap right of cell 0
    float held;
    std::vector<int> taps;
    std::vector<int> elsewhere;
    int selected;
};
} // namespace

TEST_F(XCustomScrollViewPressTest, AShorterPressIsATapOnThePositionUnderTheFinger) {
    // Five frames, at 0.5, still end in a tap and six, at 0.6, in a lift dropped elsewhere. A tap
    // reports free positions too, such as 9 with three items, but the gap between cells reports
    // nothing.
    const TapCase cases[] = {
        {16, 2, 0.0f, {2}, {}, -1}, {16, 6, 0.4f, {6}, {}, -1}, {16, 15, 0.5f, {15}, {}, -1},
        {3, 9, 0.2f, {9}, {}, -1},  {16, -1, 0.2f, {}, {}, -1}, {16, 6, 0.6f, {}, {6}, 6},
        {3, 9, 1.0f, {}, {}, 9}, // held on a free position: picked, nothing lifted, no tap
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items << " items, position " << c.position << ", " << c.held);
        engine::RefPtr<engine::Array> items(itemsOf(c.items));
        XCustomScrollView* grid = placedGrid(items.get());
        engine::Point at;
        if (c.position >= 0) {
            at = centreOf(grid->cellAt(c.position));
        } else {
            GoodsCell* first = grid->cellAt(0);
            // In cell 0's own space this point is half a gap beyond its right edge: 8 points with
            // the gap of 16.
            at = first->convertToWorldSpace(engine::Point(
                first->getContentSize().width + static_cast<float>(XCustomScrollView::getRolGap()) / 2,
                first->getContentSize().height / 2));
        }
        testsupport::touchBegan(1, at);
        // A time of 0 steps no frame at all, since 0 x 10 + 0.5 is cut down to 0; 0.4 steps four.
        hold(c.held);
        testsupport::touchEnded(1, at);
        EXPECT_EQ(owner->taps, c.taps);
        EXPECT_EQ(owner->elsewhere, c.elsewhere);
        EXPECT_EQ(grid->getSelected(), c.selected);
        EXPECT_EQ(grid->getDragNode(), nullptr);
        holder->removeFromParentAndCleanup(true);
    }
}

TEST_F(XCustomScrollViewPressTest, TheLiftedItemFollowsTheFingerAndFallsOnTheTarget) {
    engine::RefPtr<engine::Array> items(itemsOf(16));
    XCustomScrollView* grid = placedGrid(items.get());
    const engine::Point at = centreOf(grid->cellAt(5));
    const engine::Point offset = grid->getScrollView()->getContentOffset();
    testsupport::touchBegan(1, at);
    hold(0.6f);
    ASSERT_EQ(grid->getSelected(), 5);
    // A point between the cell and the target shows that the picture follows each move, and not
    // just the last one.
    const engine::Point halfway = (at + targetCentre()) * 0.5f;
    testsupport::touchMoved(1, halfway);
    EXPECT_EQ(worldOf(grid->getDragNode()), halfway);
    testsupport::touchMoved(1, targetCentre());
    EXPECT_EQ(worldOf(grid->getDragNode()), targetCentre());
    EXPECT_EQ(grid->getScrollView()->getContentOffset(), offset); // the list stays while an item is lifted
    testsupport::touchEnded(1, targetCentre());
    EXPECT_EQ(owner->targets, (std::vector<int>{5}));
    EXPECT_TRUE(owner->elsewhere.empty());
    EXPECT_TRUE(owner->taps.empty());
    EXPECT_EQ(grid->getDragNode(), nullptr);
    // The owner takes the item out of the grid.
    grid->removeCellInfoByindex(5);
    EXPECT_EQ(grid->findEmptyPositionFromCellData(), 5);
}

TEST_F(XCustomScrollViewPressTest, AMoveOrAPageTurnBeforeTheTimeLiftsNothing) {
    engine::RefPtr<engine::Array> items(itemsOf(24));
    XCustomScrollView* grid = placedGrid(items.get());
    XScrollView* scroll = grid->getScrollView();
    const engine::Point start = scroll->getContentOffset();
    // A finger that trembles stays a press.
    engine::Point at = centreOf(grid->cellAt(1));
    testsupport::touchBegan(1, at);
    // A move of 3 and 4 points is 5 points in all, which is below the threshold for scrolling, so
    // the time goes on counting.
    testsupport::touchMoved(1, at + engine::Point(3, -4));
    hold(0.6f);
    EXPECT_EQ(grid->getSelected(), 1);
    testsupport::touchEnded(1, at + engine::Point(3, -4));
    // That release was a drop outside the target and was recorded; the checks below are about the
    // next two touches, so the record is emptied.
    owner->elsewhere.clear();
    // The lift hid the picture of cell 1 and the drop elsewhere doesn't count as putting it back.
    // Cell 1 is filled again here, because the last check expects all 24 pictures shown.
    grid->updataScrollViewCellInfo(1);

    // A move of the drag threshold scrolls the list and lifts nothing.
    at = centreOf(grid->cellAt(2));
    testsupport::touchBegan(2, at);
    hold(0.2f);
    testsupport::touchMoved(2, at + engine::Point(0, 30));
    // A full second is well past the time for a lift, so the missing picture comes from the
    // scrolling and not from too short a wait.
    hold(1.0f);
    EXPECT_EQ(grid->getDragNode(), nullptr);
    // The list has moved with the finger by the whole 30 points, the threshold included.
    EXPECT_EQ(scroll->getContentOffset(), start + engine::Point(0, 30));
    testsupport::touchEnded(2, at + engine::Point(0, 30));
    // The list must be at rest before its offset is set again, or the glide would go on moving the
    // cells while the next press is aimed.
    hold(3.0f); // the glide ends
    EXPECT_TRUE(owner->taps.empty());
    EXPECT_TRUE(owner->elsewhere.empty());

    // The owner turning the page while the finger is down lifts nothing either.
    scroll->setContentOffset(start);
    at = centreOf(grid->cellAt(3));
    testsupport::touchBegan(3, at);
    hold(0.2f);
    // This turn is animated, so the list moves under a finger that stays still. The grid must
    // notice the scrolling itself, as no touch move tells it, and the later release is no tap
    // either.
    scroll->setContentOffset(engine::Point(0, 0), true);
    hold(1.0f);
    EXPECT_EQ(grid->getDragNode(), nullptr);
    testsupport::touchEnded(3, at);
    EXPECT_TRUE(owner->taps.empty());
    EXPECT_TRUE(owner->elsewhere.empty());
    EXPECT_TRUE(owner->targets.empty());
    EXPECT_EQ(picturesShown(grid), allBut(24, -1));
}

TEST_F(XCustomScrollViewPressTest, ACancelledLiftPutsTheItemBackAndCallsNothing) {
    engine::RefPtr<engine::Array> items(itemsOf(16));
    XCustomScrollView* grid = placedGrid(items.get());
    const engine::Point at = centreOf(grid->cellAt(7));
    testsupport::touchBegan(1, at);
    hold(0.6f);
    ASSERT_NE(grid->getDragNode(), nullptr);
    // The finger is over the target when the touch is cancelled, so the empty records prove that a
    // cancel isn't taken for a drop.
    testsupport::touchMoved(1, targetCentre());
    testsupport::touchCancelled(1, targetCentre());
    EXPECT_EQ(grid->getDragNode(), nullptr);
    EXPECT_EQ(popup->getChildrenCount(), 1u);
    // A cancel clears the pick, unlike a release, which leaves the position set.
    EXPECT_EQ(grid->getSelected(), -1);
    EXPECT_EQ(picturesShown(grid), allBut(16, -1));
    EXPECT_EQ(std::string(grid->cellAt(7)->getNumber()->getString()), "+7"); // its level as before
    EXPECT_TRUE(owner->targets.empty());
    EXPECT_TRUE(owner->elsewhere.empty());

    // The grid leaving the scene with an item lifted takes the picture with it.
    testsupport::touchBegan(2, at);
    hold(0.6f);
    ASSERT_NE(grid->getDragNode(), nullptr);
    // The popup holds the layer and the layer holds the grid; without this reference, taking the
    // layer off could free both, and `grid` is still used below.
    engine::RefPtr<engine::Layer> keep(holder);
    // No cleanup is asked for, since the same layer goes back on the popup further down.
    holder->removeFromParentAndCleanup(false);
    // The lifted picture is a child of the popup and doesn't leave with the layer, so the grid has
    // to take it off itself when it leaves the scene; otherwise the count here would be 1.
    EXPECT_EQ(popup->getChildrenCount(), 0u);
    EXPECT_EQ(grid->getDragNode(), nullptr);
    // The finger was still down when the grid left. Its release over the target must not report a
    // drop of an item that is no longer lifted.
    testsupport::touchEnded(2, targetCentre());
    EXPECT_TRUE(owner->targets.empty());
    // Back on the scene it lifts again.
    popup->addChild(holder);
    // A new touch has to run the whole way again, from the press through the lift to the drop,
    // which shows that leaving the scene left no half-finished press behind.
    testsupport::touchBegan(3, at);
    hold(0.6f);
    EXPECT_EQ(grid->getSelected(), 7);
    testsupport::touchEnded(3, targetCentre());
    EXPECT_EQ(owner->targets, (std::vector<int>{7}));
}

} // namespace
