// The list over a layout area: sized and placed by the area and the framed window, its rows, scroll
// switch and row extent as asked, loaded but not added; the bare form added to the area, left empty;
// nothing without an area.
#include "widgets/AreaList.h"

#include "engine/Array.h"
#include "engine/Node.h"
#include "engine/TableViewCell.h"
#include "support/CoreTest.h"
#include "widgets/ZZ_TableGrid.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Counts the cells the list reports as shown. The count runs on across lists, so a test that
// checks it sets it to zero first.
struct Rows : ZZ_TableViewDelegate {
    int shown = 0;
    void tableListCellWithShowed(TableViewCell*, int, bool) override { ++shown; }
};

class AreaListTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        runEmptyScene();
        area = RefPtr<Node>(Node::create());
        // Position and size are chosen so that rows divide evenly and offsets are easy to tell
        // apart: 300 by 200 at (40, 60).
        area->setPosition(Point(40, 60));
        area->setContentSize(Size(300, 200));
    }
    static ZZ_TableGrid* grid(ZZ_TableView* list) {
        // Relies on the grid being the first child of the list. The cast is unchecked, so another
        // child put in front of it would be read as a grid.
        return static_cast<ZZ_TableGrid*>(list->getChildren()->objectAtIndex(0));
    }
    static Point gridAt(ZZ_TableView* list) { return grid(list)->getPosition(); }
    RefPtr<Node> area;
    Rows rows;
};

} // namespace

TEST_F(AreaListTest, RowsShareTheAreaTheWayTheListRunsAndTheListIsLoadedButNotAdded) {
    // The area is divided along the direction the list runs and kept whole across it: 200 / 4 = 50
    // high at the full width of 300, or 300 / 3 = 100 wide at the full height of 200.
    const struct {
        ScrollViewDirection direction;
        int rowsInView;
        Size cell;
    } cases[] = {{kScrollViewDirectionVertical, 4, Size(300, 50)},
                 {kScrollViewDirectionHorizontal, 3, Size(100, 200)}};
    for (const auto& c : cases) {
        // Has to come before makeAreaList, because the rows are asked for while the list is being
        // made.
        rows.shown = 0;
        // The list has no parent to hold it, so the RefPtr keeps it alive for the checks.
        RefPtr<ZZ_TableView> list(
            makeAreaList(area.get(), Size(800, 600), &rows,
                         {.rows = 9, .scrolls = true, .rowsInView = c.rowsInView, .direction = c.direction}));
        ASSERT_NE(list.get(), nullptr);
        EXPECT_EQ(list->cellSizeForTable(nullptr), c.cell);
        EXPECT_EQ(list->getRowNumber(), 9);
        EXPECT_TRUE(list->getIsScroll());
        EXPECT_EQ(grid(list.get())->getViewSize(), Size(300, 200));
        EXPECT_EQ(rows.shown, c.rowsInView); // the rows in view were asked for
        EXPECT_EQ(list->getParent(), nullptr);
    }
}

TEST_F(AreaListTest, ItStandsAtTheAreaInTheFramedWindow) {
    RefPtr<ZZ_TableView> narrow(makeAreaList(area.get(), Size(600, 400), &rows, {.rowsInView = 2}));
    RefPtr<ZZ_TableView> wide(makeAreaList(area.get(), Size(800, 500), &rows, {.rowsInView = 2}));
    // The first two lists took their place when they were made and do not follow the area, so
    // narrow still marks the old position for the comparison below.
    area->setPosition(Point(50, 80));
    RefPtr<ZZ_TableView> moved(makeAreaList(area.get(), Size(600, 400), &rows, {.rowsInView = 2}));
    ASSERT_TRUE(narrow && wide && moved);
    // A window 200 wider and 100 taller is framed 100 further left and 50 lower.
    EXPECT_EQ(gridAt(wide.get()) - gridAt(narrow.get()), Point(-100, -50));
    // The grid moves by just what the area moved: from (40, 60) to (50, 80).
    EXPECT_EQ(gridAt(moved.get()) - gridAt(narrow.get()), Point(10, 20));
    // What a list gets when neither rows nor scrolling is asked for: no rows and no scrolling.
    EXPECT_FALSE(narrow->getIsScroll());
    EXPECT_EQ(narrow->getRowNumber(), 0);
}

TEST_F(AreaListTest, TheBareListIsAddedToTheAreaWithNoRowsAndStandsAtTheAreaInTheFramedWindow) {
    // Plain pointers are enough here, as the area becomes the parent and holds the lists.
    ZZ_TableView* narrow = addBareAreaList(area.get(), Size(600, 400), kScrollViewDirectionHorizontal);
    ZZ_TableView* wide = addBareAreaList(area.get(), Size(800, 500), kScrollViewDirectionVertical);
    ASSERT_TRUE(narrow && wide);
    EXPECT_EQ(narrow->getParent(), area.get());
    EXPECT_EQ(wide->getParent(), area.get());
    EXPECT_EQ(grid(narrow)->getViewSize(), Size(300, 200));
    EXPECT_EQ(grid(narrow)->getDirection(), kScrollViewDirectionHorizontal);
    EXPECT_EQ(grid(wide)->getDirection(), kScrollViewDirectionVertical);
    EXPECT_EQ(narrow->getRowNumber(), 0);
    // Half the difference in window size, (800 - 600) / 2 and (500 - 400) / 2, taken off the
    // position. The different directions do not affect it.
    EXPECT_EQ(gridAt(wide) - gridAt(narrow), Point(-100, -50));
    area->setPosition(Point(50, 80));
    ZZ_TableView* moved = addBareAreaList(area.get(), Size(600, 400), kScrollViewDirectionHorizontal);
    ASSERT_TRUE(moved);
    EXPECT_EQ(gridAt(moved) - gridAt(narrow), Point(10, 20));
    EXPECT_EQ(addBareAreaList(nullptr, Size(600, 400), kScrollViewDirectionVertical), nullptr);
}

TEST_F(AreaListTest, NoAreaOrNoRowsInViewMakesNoList) {
    EXPECT_EQ(makeAreaList(nullptr, Size(800, 600), &rows, {.rowsInView = 3}), nullptr);
    // The area is divided by the number of rows in view, so zero has no cell size and gives no
    // list.
    EXPECT_EQ(makeAreaList(area.get(), Size(800, 600), &rows, {.rowsInView = 0}), nullptr);
}

TEST_F(AreaListTest, AReloadedListTakesItsNewRowsAndScrollsOnlyWithMoreThanFitInView) {
    // Made without a delegate and without rows; both come with the reload.
    RefPtr<ZZ_TableView> list(makeAreaList(area.get(), Size(800, 600), nullptr, {.rowsInView = 4}));
    ASSERT_TRUE(list);
    // Four rows fill the view exactly and do not scroll, the fifth turns scrolling on. The rows
    // shown are the smaller of the row count and 4. Going down to two rows must also switch
    // scrolling off again.
    const struct {
        int rows;
        bool scrolls;
        int shown;
    } cases[] = {{4, false, 4}, {5, true, 4}, {2, false, 2}};
    for (const auto& c : cases) {
        rows.shown = 0;
        reloadAreaList(list.get(), area.get(), &rows, c.rows, 4);
        EXPECT_EQ(list->getRowNumber(), c.rows);
        EXPECT_EQ(list->getIsScroll(), c.scrolls);
        EXPECT_EQ(list->cellSizeForTable(nullptr), Size(300, 50));
        EXPECT_EQ(rows.shown, c.shown);
    }
    // The width of 300 stays from the earlier reload, and only the height falls to zero.
    reloadAreaList(list.get(), nullptr, &rows, 3, 4); // no area: rows of no height
    EXPECT_EQ(list->cellSizeForTable(nullptr), Size(300, 0));
    // Without a list the call simply has to return.
    reloadAreaList(nullptr, area.get(), &rows, 3, 4);
}
