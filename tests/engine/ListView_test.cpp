// The paged list view: row layout, taps, slides that snap, the slide lock and scrolling a row to the front.
#include "engine/Director.h"
#include "engine/ListView.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Serves equal rows of 100 by 80 and writes taps and rows brought to the front into one log, so a
// test checks their order too. Six rows make a strip 600 points long; in a view 300 wide the
// scroll amount therefore runs from 0 to 300.
struct Pages : ListViewDelegate {
    unsigned int count = 6;
    Size size{100, 80};
    std::vector<std::string> log;
    unsigned int listViewNumberOfCells(ListView*) override { return count; }
    ListViewCell* listViewCellForRow(ListView*, unsigned int) override {
        ListViewCell* cell = ListViewCell::create();
        cell->setContentSize(size);
        return cell;
    }
    void listViewDidClickCellAtRow(ListView*, unsigned int row) override {
        log.push_back("tap " + std::to_string(row));
    }
    void listViewDidScrollToRow(ListView*, unsigned int row) override {
        log.push_back("front " + std::to_string(row));
    }
};

class ListViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
        list = ListView::create(kListViewModeHorizontal);
        // The delegate goes in before reload, which asks it for the row count and the cells. The
        // view spans x 100 to 400 and y 100 to 180, so unscrolled row 0 starts at screen x 100,
        // row 1 at 200 and row 2 at 300.
        list->setDelegate(&pages);
        list->setContentSize(Size(300, 80));
        list->setPosition(Point(100, 100));
        list->reload();
        scene->addChild(list);
    }
    // Tests give points with y growing upwards, as nodes are placed, while injected touches count
    // y down from the top. In a window 768 high, y 140 would go in as 628.
    Point toView(const Point& screen) const {
        return Point(screen.x, Director::sharedDirector()->getWinSize().height - screen.y);
    }
    void began(int id, const Point& p) {
        TouchDispatcher::sharedDispatcher()->injectTouchBegan(id, toView(p));
    }
    void moved(int id, const Point& p) {
        TouchDispatcher::sharedDispatcher()->injectTouchMoved(id, toView(p));
    }
    void ended(int id, const Point& p) {
        TouchDispatcher::sharedDispatcher()->injectTouchEnded(id, toView(p));
    }
    // Hands over the log and leaves it empty, so each check sees just the events since the last
    // one.
    std::vector<std::string> take() { return std::exchange(pages.log, {}); }
    Scene* scene = nullptr;
    Pages pages;
    ListView* list = nullptr;
};

} // namespace

TEST_F(ListViewTest, RowsLieSideBySideFromTheFront) {
    EXPECT_EQ(list->getNumberOfRows(), 6u);
    EXPECT_EQ(list->cellAtRow(2)->getPosition(), Point(200, 0));
    EXPECT_EQ(list->cellAtRow(6), nullptr);
    ListView* column = ListView::create(kListViewModeVertical);
    column->setDelegate(&pages);
    column->setContentSize(Size(100, 160));
    column->reload();
    // Row 0 at the top: its lower edge 80 below the container, which sits at the view's top.
    EXPECT_EQ(column->cellAtRow(0)->getPosition(), Point(0, -80));
    EXPECT_EQ(column->cellAtRow(0)->convertToWorldSpace(Point(0, 0)), Point(0, 80));
}

TEST_F(ListViewTest, ATapOnTheStartRowWithoutSlidingIsReportedAndHighlightsWhileDown) {
    began(1, Point(250, 140)); // row 1
    EXPECT_TRUE(list->cellAtRow(1)->isHighlighted());
    EXPECT_EQ(list->getSelectedRow(), 1);
    moved(1, Point(253, 140)); // under 7 points
    ended(1, Point(253, 140));
    EXPECT_FALSE(list->cellAtRow(1)->isHighlighted());
    EXPECT_EQ(take(), (std::vector<std::string>{"tap 1"}));

    list->setSlideLocked(true); // a locked list does not slide: ending on another row is no tap
    began(2, Point(250, 140));
    // x 330 lies in row 2 (300 to 400) while the touch began in row 1; with the list locked, the
    // 80 points neither scroll it nor make a tap.
    moved(2, Point(330, 140));
    ended(2, Point(330, 140));
    EXPECT_FLOAT_EQ(list->getScrollAmount(), 0);
    EXPECT_TRUE(take().empty());
}

namespace {
struct SnapCase {
    float drag;      // finger move to the left
    float slid;      // scroll amount when lifted
    unsigned int to; // row snapped to the front
    float rest;
};
} // namespace

// The nearest row wins: 40 of 100 goes back to row 0, 60 goes on to row 1, 149 is still nearer 100
// than 200, and 260 is nearer 300. A drag of 900 stops at the end of the strip, 600 - 300 = 300,
// which is row 3.
TEST_F(ListViewTest, ASlideSnapsTheNearestRowToTheFrontInAFifthOfASecond) {
    for (const SnapCase& c : {SnapCase{40, 40, 0, 0}, SnapCase{60, 60, 1, 100}, SnapCase{149, 149, 1, 100},
                              SnapCase{260, 260, 3, 300}, SnapCase{900, 300, 3, 300}}) {
        // Each case starts from row 0 again. The jump itself can report a row, so take() throws
        // that away before the drag.
        list->scrollCellToFront(0, false);
        take();
        began(1, Point(300, 140));
        moved(1, Point(300 - c.drag, 140));
        EXPECT_TRUE(list->isSliding());
        EXPECT_FLOAT_EQ(list->getScrollAmount(), c.slid) << c.drag;
        ended(1, Point(300 - c.drag, 140));
        EXPECT_FALSE(list->isSliding());
        stepFrames(1, 0); // the move's first step only starts it
        stepFrames(1, 0.1f);
        EXPECT_TRUE(take().empty()) << c.drag;
        stepFrames(1, 0.1f);
        EXPECT_EQ(take(), (std::vector<std::string>{"front " + std::to_string(c.to)})) << c.drag;
        // Cells hang in a container that moves against the scroll, so a rest of 100 is a container
        // x of -100.
        EXPECT_FLOAT_EQ(-list->cellAtRow(0)->getParent()->getPosition().x, c.rest) << c.drag;
    }
}

TEST_F(ListViewTest, ScrollingARowToTheFrontKeepsTheLastPageFull) {
    list->scrollCellToFront(2, false);
    EXPECT_FLOAT_EQ(list->getScrollAmount(), 200);
    EXPECT_EQ(take(), (std::vector<std::string>{"front 2"}));
    // Row 5 would need 500, but the strip ends at 300, so the list stops there and still reports
    // row 5. Row 99 is past the end and counts as the last row.
    list->scrollCellToFront(5, false);
    EXPECT_FLOAT_EQ(list->getScrollAmount(), 300);
    list->scrollCellToFront(99, false);
    EXPECT_EQ(take(), (std::vector<std::string>{"front 5", "front 5"}));
    list->scrollCellToFront(1, true);
    EXPECT_TRUE(take().empty());
    stepFrames(1, 0);
    stepFrames(1, 0.2f);
    EXPECT_EQ(take(), (std::vector<std::string>{"front 1"}));
}

TEST_F(ListViewTest, TouchesAreRefusedWhenDisabledHiddenOutsideEmptyOrAlreadyTracking) {
    list->setEnabled(false);
    began(1, Point(150, 140));
    ended(1, Point(150, 140));
    list->setEnabled(true);
    list->setVisible(false);
    began(2, Point(150, 140));
    ended(2, Point(150, 140));
    list->setVisible(true);
    began(3, Point(50, 140)); // outside
    ended(3, Point(50, 140));
    EXPECT_TRUE(take().empty());
    began(4, Point(150, 140));
    // This point is on row 1, so a tracked second finger would add "tap 1". Its lift must not
    // disturb the first finger either, whose tap on row 0 still comes.
    began(5, Point(250, 140)); // a second finger is not tracked
    ended(5, Point(250, 140));
    ended(4, Point(150, 140));
    EXPECT_EQ(take(), (std::vector<std::string>{"tap 0"}));
    pages.count = 0;
    list->reload();
    began(6, Point(150, 140));
    ended(6, Point(150, 140));
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(list->getSeparatorStyle(), kListViewCellSeparatorStyleSingleLine);
}

TEST_F(ListViewTest, ACancelEndsTheTouchWithoutATap) {
    began(1, Point(150, 140));
    // Lifting at this same point would be "tap 0"; a cancel clears the tracking and the highlight
    // and reports nothing.
    TouchDispatcher::sharedDispatcher()->injectTouchCancelled(1, toView(Point(150, 140)));
    EXPECT_FALSE(list->isTracking());
    EXPECT_FALSE(list->cellAtRow(0)->isHighlighted());
    EXPECT_TRUE(take().empty());
}
