// Table views: cells only for rows in view, recycling, fill orders, reloads and selection.
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TableView.h"
#include "engine/TouchDispatcher.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Rows of 50 in a 300 x 200 view; records what the table asks and tells.
struct Rows : Object, TableViewDataSource, TableViewDelegate {
    // Tests change this and then tell the table, which learns of the new number only by asking
    // again.
    unsigned int count = 10;
    std::vector<unsigned int> asked;
    std::vector<std::string> log;
    // Counts cells newly created, not handed out, so the difference from the size of asked is the
    // number reused.
    int made = 0;
    Size cellSizeForTable(TableView*) override { return Size(300, 50); }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned int idx) override {
        asked.push_back(idx);
        // A recycled cell is tried first; null means none is spare. The index isn't set here,
        // although note() later reads it from the cell, so giving the cell its row is the table's
        // job.
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            // The tag on the cell and on its child lets a test see that recycling leaves both
            // untouched.
            cell->setTag(999);
            Node* content = Node::create();
            content->setTag(999);
            cell->addChild(content);
            ++made;
        }
        return cell;
    }
    unsigned int numberOfCellsInTableView(TableView*) override { return count; }
    void tableCellTouched(TableView*, TableViewCell* cell) override { note("touched", cell); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { note("highlight", cell); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { note("unhighlight", cell); }
    void tableCellWillRecycle(TableView*, TableViewCell* cell) override { note("recycle", cell); }
    void scrollViewDidScroll(ScrollView*) override {}
    void scrollViewDidZoom(ScrollView*) override {}
    // Reads the index at the moment of the notice, so the recycle entries are right only if the
    // table notifies before it clears the cell's row.
    void note(const char* what, TableViewCell* cell) {
        log.push_back(std::string(what) + " " + std::to_string(cell->getIdx()));
    }
};

class TableViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
        rows = RefPtr<Rows>::adopt(new Rows());
        table = TableView::create(rows.get(), Size(300, 200));
        table->setDelegate(rows.get());
        // Moves the view to x 100..400 and y 100..300, so that touch tests can tell screen
        // positions from positions inside the table.
        table->setPosition(Point(100, 100));
        scene->addChild(table);
    }
    // Touches are injected with y counted downwards from the top, while the tests think in y from
    // the bottom, so y is mirrored in the window height.
    Point toView(const Point& screen) const {
        return Point(screen.x, Director::sharedDirector()->getWinSize().height - screen.y);
    }
    std::vector<unsigned int> shown() const {
        std::vector<unsigned int> out;
        // Probes a fixed range instead of asking the data source, so rows beyond the current count
        // would be found too. The limit covers the largest table used here, 1000 rows.
        for (unsigned int i = 0; i < 1000; ++i)
            if (table->cellAtIndex(i)) out.push_back(i);
        return out;
    }
    Scene* scene = nullptr;
    RefPtr<Rows> rows;
    TableView* table = nullptr;
};

} // namespace

TEST_F(TableViewTest, BottomUpReloadShowsTheRowsInViewInAscendingOrder) {
    table->reloadData();
    EXPECT_EQ(table->getContentSize(), Size(300, 500));
    EXPECT_EQ(table->getContentOffset(), Point(0, 0)); // within [min, max]: kept
    // 200 / 50 = 4 rows fill the view. Row 4 begins exactly at the upper edge, 200, and doesn't
    // count as in view.
    EXPECT_EQ(rows->asked, (std::vector<unsigned int>{0, 1, 2, 3}));
    EXPECT_EQ(shown(), (std::vector<unsigned int>{0, 1, 2, 3}));
    EXPECT_EQ(table->cellAtIndex(2)->getPosition(), Point(0, 100));
    EXPECT_EQ(table->cellAtIndex(4), nullptr);
}

TEST_F(TableViewTest, TopDownPutsRowZeroAtTheTopOfTheContent) {
    table->setVerticalFillOrder(kTableViewFillTopDown);
    table->reloadData();
    table->setContentOffset(table->minContainerOffset()); // the top of the content in view
    // View height less content height, 200 - 500. At that offset the view covers 300..500 of the
    // content, which holds rows 0 to 3 when filled from the top.
    EXPECT_EQ(table->minContainerOffset(), Point(0, -300));
    EXPECT_EQ(shown(), (std::vector<unsigned int>{0, 1, 2, 3}));
    // With this order a row lies at 500 - 50 x (index + 1): row 0 at 450, row 9 at 0.
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Point(0, 450));
    EXPECT_EQ(table->offsetFromIndex(9), Point(0, 0));
    // A row owns its lower edge but not its upper one: 460 falls in 450..500 and gives row 0, 449
    // gives row 1. The content's own upper edge, 500, therefore belongs to no row, and neither
    // does -1.
    EXPECT_EQ(table->indexFromOffset(Point(10, 460)), 0u);
    EXPECT_EQ(table->indexFromOffset(Point(10, 449)), 1u);
    EXPECT_EQ(table->indexFromOffset(Point(10, 0)), 9u);
    EXPECT_EQ(table->indexFromOffset(Point(10, 500)), TableViewCell::kInvalidIndex);
    EXPECT_EQ(table->indexFromOffset(Point(10, -1)), TableViewCell::kInvalidIndex);
}

TEST_F(TableViewTest, ScrollingRecyclesRowsThatLeaveAndHandsTheSameCellsBackWithTheirChildren) {
    table->reloadData();
    TableViewCell* first = table->cellAtIndex(0);
    rows->asked.clear();
    rows->log.clear();
    table->setContentOffset(Point(0, -120)); // rows 2..6 in view
    EXPECT_EQ(shown(), (std::vector<unsigned int>{2, 3, 4, 5, 6}));
    // The view now covers 120..320. Rows 2 and 3 were already shown and must not be asked for
    // again.
    EXPECT_EQ(rows->asked, (std::vector<unsigned int>{4, 5, 6}));
    EXPECT_EQ(rows->log, (std::vector<std::string>{"recycle 0", "recycle 1"}));
    EXPECT_EQ(table->cellAtIndex(4), first); // first recycled, first handed back
    EXPECT_EQ(first->getTag(), 999);
    EXPECT_NE(first->getChildByTag(999), nullptr);
    // Rows 4 and 5 take the cells of rows 0 and 1, and row 6 finds none spare, so one cell is
    // added to the first four.
    EXPECT_EQ(rows->made, 5);
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 5u);
}

TEST_F(TableViewTest, AThousandRowsMakeOnlyTheCellsInView) {
    rows->count = 1000;
    table->reloadData();
    // Steps of 37 don't divide the row height, so the view often cuts through rows at both ends.
    // The last offset, -7400, is far from the end of the 50000 tall content, so no clamping
    // interferes.
    for (int step = 1; step <= 200; ++step)
        table->setContentOffset(Point(0, -step * 37.0f));
    // A view of 200 touches at most five rows of 50; the limit leaves one cell of slack.
    EXPECT_LE(rows->made, 6);
    EXPECT_EQ(table->getContainer()->getChildrenCount(), shown().size());
}

TEST_F(TableViewTest, ReloadRecyclesEveryShownCellAndClampsTheOffset) {
    table->reloadData();
    table->setContentOffset(Point(0, -300));
    rows->count = 5;
    rows->log.clear();
    rows->asked.clear();
    table->reloadData();
    // Five rows are 250 tall, so the lowest offset allowed is 200 - 250 = -50 and the old -300 is
    // pulled back to it. The view then covers 50..250, which is rows 1 to 4.
    EXPECT_EQ(table->getContentOffset(), Point(0, -50));
    EXPECT_EQ(rows->log.size(), 4u);
    EXPECT_EQ(rows->asked, (std::vector<unsigned int>{1, 2, 3, 4}));
    rows->count = 0;
    table->reloadData();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(table->getContentSize(), Size(300, 0));
}

TEST_F(TableViewTest, UpdateInsertAndRemoveMoveTheShownRows) {
    table->reloadData();
    TableViewCell* second = table->cellAtIndex(1);
    rows->asked.clear();
    // The row's cell goes to the spare ones and is at once dequeued for the same row, so the data
    // source is asked exactly once and the cell object stays.
    table->updateCellAtIndex(1);
    EXPECT_EQ(rows->asked, (std::vector<unsigned int>{1}));
    EXPECT_EQ(table->cellAtIndex(1), second); // handed back to the same row
    // The count is changed before the table is told, so that it can agree with the 11 rows, 550
    // tall, expected after the insertion.
    rows->count = 11;
    table->insertCellAtIndex(1);
    // The existing cell isn't remade: it moves from row 1 to row 2, and so from y 50 to 100.
    // Removing row 0 below moves it back.
    EXPECT_EQ(table->cellAtIndex(2), second);
    EXPECT_EQ(second->getPosition(), Point(0, 100));
    EXPECT_NE(table->cellAtIndex(1), nullptr);
    EXPECT_EQ(table->getContentSize(), Size(300, 550));
    rows->count = 10;
    table->removeCellAtIndex(0);
    EXPECT_EQ(table->cellAtIndex(1), second);
    EXPECT_EQ(second->getPosition(), Point(0, 50));
    table->updateCellAtIndex(500); // out of range: nothing
    EXPECT_EQ(shown(), (std::vector<unsigned int>{0, 1, 2, 3}));
}

TEST_F(TableViewTest, AnUnmovedTapSelectsTheCellUnderItADragOrACancelOnlyUnhighlights) {
    table->reloadData();
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    rows->log.clear();
    // 175 less the view's bottom at 100 is 75 inside the table, hence row 1. The move that follows
    // is only two units each way and still counts as a tap.
    touches->injectTouchBegan(1, toView(Point(150, 175))); // row 1 (50..100 above the view's bottom)
    touches->injectTouchMoved(1, toView(Point(152, 177)));
    touches->injectTouchEnded(1, toView(Point(152, 177)));
    // The order matters to delegates: the highlight has gone by the time the touch is reported.
    EXPECT_EQ(rows->log, (std::vector<std::string>{"highlight 1", "unhighlight 1", "touched 1"}));

    rows->log.clear();
    touches->injectTouchBegan(2, toView(Point(150, 175)));
    // Twenty units upwards make it a drag, so the highlight ends and no selection follows.
    touches->injectTouchMoved(2, toView(Point(150, 195)));
    touches->injectTouchEnded(2, toView(Point(150, 195)));
    EXPECT_EQ(rows->log, (std::vector<std::string>{"highlight 1", "unhighlight 1"}));

    // The drag may have moved the content, so the offset is put back before the next touch is
    // expected to hit row 0, at 125 - 100 = 25.
    table->setContentOffset(Point(0, 0));
    rows->log.clear();
    touches->injectTouchBegan(3, toView(Point(150, 125)));
    touches->injectTouchCancelled(3, toView(Point(150, 125)));
    EXPECT_EQ(rows->log, (std::vector<std::string>{"highlight 0", "unhighlight 0"}));

    rows->log.clear();
    touches->injectTouchBegan(4, toView(Point(50, 125))); // outside the view
    touches->injectTouchEnded(4, toView(Point(50, 125)));
    EXPECT_TRUE(rows->log.empty());
}

TEST_F(TableViewTest, HorizontalTablesLayRowsLeftToRight) {
    struct Columns : Rows {
        Size cellSizeForTable(TableView*) override { return Size(80, 200); }
    };
    RefPtr<Columns> cols = RefPtr<Columns>::adopt(new Columns());
    TableView* strip = TableView::create(cols.get(), Size(300, 200));
    // The direction is set before the reload so that the first layout already runs left to right.
    strip->setDirection(kScrollViewDirectionHorizontal);
    strip->reloadData();
    EXPECT_EQ(strip->getContentSize(), Size(800, 200));
    // Columns are 80 wide, so a view of 300 reaches into the fourth, and ten of them make the 800
    // wide content.
    EXPECT_EQ(cols->asked, (std::vector<unsigned int>{0, 1, 2, 3}));
    EXPECT_EQ(strip->cellAtIndex(3)->getPosition(), Point(240, 0));
    strip->setContentOffset(Point(-500, 0));
    // The view now covers 500..800. Column 6 spans 480..560 and is kept because part of it shows.
    EXPECT_EQ(strip->cellAtIndex(6)->getPosition(), Point(480, 0));
    EXPECT_EQ(strip->cellAtIndex(5), nullptr); // 400..480 left of the view's 500
    EXPECT_NE(strip->cellAtIndex(9), nullptr);
}

TEST_F(TableViewTest, AReloadCanGoToTheTopOrTheOriginAskingOnlyForTheRowsShownThere) {
    table->setVerticalFillOrder(kTableViewFillTopDown);
    table->reloadData(kTableViewReloadTop);
    EXPECT_EQ(table->getContentOffset(), Point(0, -300));
    // If the table first laid itself out at its old offset of 0 and only then moved, rows 6 to 9
    // would have been asked for as well.
    EXPECT_EQ(rows->asked, (std::vector<unsigned int>{0, 1, 2, 3}));
    rows->asked.clear();
    table->reloadData(kTableViewReloadOrigin);
    EXPECT_EQ(table->getContentOffset(), Point(0, 0));
    EXPECT_EQ(rows->asked, (std::vector<unsigned int>{6, 7, 8, 9}));
    rows->count = 2; // shorter than the view: the top is above the origin
    table->reloadData(kTableViewReloadTop);
    // Two rows are 100 tall in a view of 200, so lining up their top needs the content raised by
    // 200 - 100 = 100.
    EXPECT_EQ(table->getContentOffset(), Point(0, 100));
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Point(0, 50));
}

namespace {
// Shrinks the table and reloads from inside its own answers, once each.
struct Reloader : Rows {
    TableView* table = nullptr;
    // Each flag triggers one reload and is cleared before it. The reload enters the same callbacks
    // again, so clearing it afterwards would recurse without end.
    bool inCell = false, inRecycle = false;
    TableViewCell* tableCellAtIndex(TableView* t, unsigned int idx) override {
        if (inCell) {
            inCell = false;
            count = 2;
            table->reloadData();
        }
        // The outer request is still answered after the nested reload, possibly for a row that the
        // smaller count no longer has. The table has to cope with that cell.
        return Rows::tableCellAtIndex(t, idx);
    }
    void tableCellWillRecycle(TableView* t, TableViewCell* cell) override {
        // Logs first, while the cell still carries its row; the nested reload may change that.
        Rows::tableCellWillRecycle(t, cell);
        if (inRecycle) {
            inRecycle = false;
            count = 1;
            table->reloadData();
        }
    }
};
} // namespace

TEST_F(TableViewTest, ADataSourceThatReloadsFromInsideItsAnswersLeavesOnlyRowsThatExist) {
    RefPtr<Reloader> src = RefPtr<Reloader>::adopt(new Reloader());
    TableView* t = TableView::create(src.get(), Size(300, 200));
    // Must be set before either flag is raised, since the callbacks reload through this pointer.
    src->table = t;
    t->setDelegate(src.get());
    scene->addChild(t);
    src->inCell = true;
    t->reloadData();
    t->setContentOffset(Point(0, 0)); // the next layout drops what no longer exists
    // Runs up to the old count of ten, because the rows dropped by the nested reload are the ones
    // that might linger.
    for (unsigned int i = 2; i < 10; ++i)
        EXPECT_EQ(t->cellAtIndex(i), nullptr) << i;
    EXPECT_NE(t->cellAtIndex(0), nullptr);

    src->count = 10;
    t->reloadData();
    src->inRecycle = true;
    t->setContentOffset(Point(0, -150)); // rows 0..2 leave; the first notice reloads with one row
    t->setContentOffset(Point(0, 0));
    EXPECT_NE(t->cellAtIndex(0), nullptr);
    for (unsigned int i = 1; i < 10; ++i)
        EXPECT_EQ(t->cellAtIndex(i), nullptr) << i;
    // Looking up rows alone would miss a cell that has lost its index but is still attached, so
    // the container's children are counted too.
    EXPECT_EQ(t->getContainer()->getChildrenCount(), 1u);
}
