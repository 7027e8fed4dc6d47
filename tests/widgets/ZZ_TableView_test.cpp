// The game's list: cell supply and reuse, selection, the scroll switch, reloads, offsets by row and the
// grid's touch registration.
#include "widgets/ZZ_TableView.h"

#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "support/CoreTest.h"
#include "support/TouchCounter.h"
#include "widgets/ZZ_TableGrid.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Stands in for a game panel: a layer that can be both the list's delegate and the target of its
// touch callback. It implements both forms of each delegate call, and the list forms log with a
// "list" prefix so that their order can be checked.
struct Panel : Layer, ZZ_TableViewDelegate {
    std::vector<std::string> log;
    int touchCallbacks = 0;
    void tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) override {
        log.push_back("showed " + std::to_string(index) + (isNew ? " new" : " reused"));
        // Content is added only to a new cell, because a reused one still has its child and would
        // collect a second.
        if (isNew) {
            Node* content = Node::create();
            content->setTag(0);
            cell->addChild(content);
        }
        // The row's data is written for new and reused cells alike, since a reused one still holds
        // the value of its former row. One is added so that row 0 does not store a null pointer:
        // row 4 stores 5.
        cell->getChildByTag(0)->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(index + 1)));
    }
    void TableListCellWithSelected(TableViewCell*, int index) override {
        log.push_back("selected " + std::to_string(index));
    }
    void tableListCellWithShowed(ZZ_TableView*, TableViewCell*, int index, bool) override {
        log.push_back("list showed " + std::to_string(index));
    }
    void TableListCellWithSelected(ZZ_TableView*, TableViewCell*, int index) override {
        log.push_back("list selected " + std::to_string(index));
    }
    void onTouch() { ++touchCallbacks; }
};

class ZZ_TableViewTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        scene = runEmptyScene();
        panel = RefPtr<Panel>::adopt(new Panel());
        panel->init();
    }
    // Delegate, row count and row height are set before reloadData(), which asks the delegate for
    // the visible cells. With ten rows the content is 500 high and the list starts at its top,
    // offset 200 - 500 = -300. The scene owns the list that is returned.
    ZZ_TableView* vertical(int rows, int cellTag = 0) {
        ZZ_TableView* list =
            ZZ_TableView::createTableView(Rect(100, 100, 300, 200), Point(100, 100), cellTag,
                                          kScrollViewDirectionVertical, kTableViewFillTopDown);
        list->setDelegate(panel.get());
        list->setRowNumber(rows);
        list->setRowHight(50);
        list->setIsScroll(true);
        list->reloadData();
        scene->addChild(list);
        return list;
    }
    // The cast is valid because the grid is the list's first child.
    static ZZ_TableGrid* grid(ZZ_TableView* list) {
        return static_cast<ZZ_TableGrid*>(list->getChildren()->objectAtIndex(0));
    }
    // Tests name points with y counted from the bottom of the screen, and the dispatcher is fed y
    // counted from the top.
    Point toView(const Point& screen) const {
        return Point(screen.x, Director::sharedDirector()->getWinSize().height - screen.y);
    }
    void tap(int id, const Point& at) {
        TouchDispatcher::sharedDispatcher()->injectTouchBegan(id, toView(at));
        TouchDispatcher::sharedDispatcher()->injectTouchEnded(id, toView(at));
    }
    // Hands over the log and leaves it empty, so the next check sees only what happened since.
    // Tests also call it just to discard the entries of the first reload.
    std::vector<std::string> take() { return std::exchange(panel->log, {}); }
    Scene* scene = nullptr;
    RefPtr<Panel> panel;
};

} // namespace

TEST_F(ZZ_TableViewTest, NewCellsArriveEmptyAndTaggedReusedOnesWithTheirContentBothFormsInOrder) {
    ZZ_TableView* list = vertical(10, 7);
    EXPECT_EQ(take(),
              (std::vector<std::string>{"showed 0 new", "list showed 0", "showed 1 new", "list showed 1",
                                        "showed 2 new", "list showed 2", "showed 3 new", "list showed 3"}));
    EXPECT_EQ(list->cellAtIndex(0)->getTag(), 7);
    list->setContentOffset(Point(0, -250), false); // rows 0 gone, 4 in
    EXPECT_EQ(take(), (std::vector<std::string>{"showed 4 reused", "list showed 4"}));
    TableViewCell* reused = list->cellAtIndex(4);
    EXPECT_EQ(reused->getTag(), 7);
    // The child was added when the cell was new and is still there under tag 0. Its value is 5,
    // from row 4, so the data was renewed while the content was kept.
    EXPECT_EQ(reused->getChildByTag(0)->getUserData(), reinterpret_cast<void*>(5));
    EXPECT_EQ(list->cellAtIndex(0), nullptr); // scrolled out of view
}

TEST_F(ZZ_TableViewTest, NoRowsAskForNoCell) {
    ZZ_TableView* list = vertical(0);
    list->reloadDataEx();
    EXPECT_TRUE(take().empty());
    // Neither reload left a cell behind: the delegate was not asked and the container is empty.
    EXPECT_EQ(list->getContainer()->getChildrenCount(), 0u);
}

TEST_F(ZZ_TableViewTest, ATapSelectsWithBothFormsAndTagsTheCell) {
    ZZ_TableView* list = vertical(10, 3);
    take();
    // A tag other than 3 is set first, so finding 3 after the tap shows that selecting restores
    // the tag given at creation.
    list->cellAtIndex(1)->setTag(55);
    tap(1, Point(200, 225)); // row 1: the top row covers 250..300
    EXPECT_EQ(take(), (std::vector<std::string>{"selected 1", "list selected 1"}));
    EXPECT_EQ(list->cellAtIndex(1)->getTag(), 3);
    list->setDelegate(nullptr);
    tap(2, Point(200, 225));
    EXPECT_TRUE(take().empty());
}

TEST_F(ZZ_TableViewTest, WithScrollingOffADragMovesNothingAndStillSelectsTheCellItBeganOn) {
    ZZ_TableView* list = vertical(10);
    list->setIsScroll(false);
    take();
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    touches->injectTouchBegan(1, toView(Point(200, 275)));
    // This moves the finger 125 points, yet with scrolling off the offset stays at -300. The touch
    // then ends at its starting point on row 0.
    touches->injectTouchMoved(1, toView(Point(200, 150)));
    EXPECT_EQ(list->getContentOffset(), Point(0, -300));
    touches->injectTouchEnded(1, toView(Point(200, 275)));
    EXPECT_EQ(take(), (std::vector<std::string>{"selected 0", "list selected 0"}));

    list->setIsScroll(true);
    touches->injectTouchBegan(2, toView(Point(200, 275)));
    // The finger goes up by 20, so the offset goes from -300 to -280 and the view covers 280 to
    // 480 of the content. Row 0 (450 to 500) is still partly visible and keeps its cell, which is
    // why row 4 (250 to 300) needs a new one and not a reused one.
    touches->injectTouchMoved(2, toView(Point(200, 295)));
    touches->injectTouchEnded(2, toView(Point(200, 295)));
    EXPECT_EQ(list->getContentOffset(), Point(0, -280));
    // Row 4 comes into view; a moved touch selects nothing.
    EXPECT_EQ(take(), (std::vector<std::string>{"showed 4 new", "list showed 4"}));
}

TEST_F(ZZ_TableViewTest, RegistersTwentyAheadOfThePanelWithoutSwallowingAndClaimsOnlyInsideItsView) {
    ZZ_TableView* list = vertical(10);
    stepFrames(1, 0);
    // Lower values are served first, so -170 is twenty ahead of -150.
    EXPECT_EQ(grid(list)->getTouchPriority(), -170);
    // One step behind the grid, this counter receives a touch only if the grid lets it through.
    testsupport::TouchCounter* after = testsupport::TouchCounter::make(-169);
    scene->addChild(after);
    take();
    tap(1, Point(200, 275));
    EXPECT_EQ(take().size(), 2u);
    EXPECT_EQ(after->began, 1); // not swallowed

    // The view starts at x = 100, so this touch misses it and must reach the counter without
    // selecting a cell.
    tap(2, Point(50, 275)); // outside the view
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(after->began, 2);

    // A second finger: the engine's own handling declines it, the grid still claims it.
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    touches->injectTouchBegan(3, toView(Point(200, 275)));
    touches->injectTouchBegan(4, toView(Point(210, 275)));
    // The second finger lifts first and logs nothing. The only pair of selections comes from the
    // finger that was down before it.
    touches->injectTouchEnded(4, toView(Point(210, 275)));
    touches->injectTouchEnded(3, toView(Point(200, 275)));
    EXPECT_EQ(take(), (std::vector<std::string>{"selected 0", "list selected 0"}));

    // One step ahead of the grid, this counter takes the touch first and keeps it.
    testsupport::TouchCounter* before = testsupport::TouchCounter::make(-171);
    scene->addChild(before);
    tap(5, Point(200, 275));
    EXPECT_TRUE(take().empty()); // swallowed ahead of the list
    // At -200 the grid is ahead of the counter at -171, so the next tap selects again.
    list->resetTouchPriority(-200);
    tap(6, Point(200, 275));
    EXPECT_EQ(take().size(), 2u);
}

TEST_F(ZZ_TableViewTest, AHiddenListTakesNoTouch) {
    ZZ_TableView* list = vertical(10);
    take();
    list->setVisible(false);
    // Hiding the list also hides its grid, which is the node that receives the touches.
    EXPECT_FALSE(grid(list)->isVisible());
    testsupport::TouchCounter* after = testsupport::TouchCounter::make(0);
    scene->addChild(after);
    tap(1, Point(200, 275));
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(after->began, 1);
}

// The grid declines a touch at once only when it is hidden and has no owner; a visible grid without an
// owner still selects, and a hidden one with an owner tells it of the touch but selects nothing.
TEST_F(ZZ_TableViewTest, TheGridDeclinesOnlyWhenHiddenAndWithoutAnOwner) {
    // Each case pairs an owner and a visibility with the selections and the number of touch
    // notices that one tap must produce.
    struct Case {
        bool owned;
        bool visible;
        std::vector<std::string> selections;
        int touchNotices;
    };
    const Case cases[] = {
        {true, true, {"selected 0", "list selected 0"}, 1},
        {false, true, {"selected 0", "list selected 0"}, 0},
        {true, false, {}, 1},
        {false, false, {}, 0},
    };
    // Every tap gets a touch id of its own.
    int id = 0;
    for (const Case& c : cases) {
        ZZ_TableView* list = vertical(10);
        list->setTouchCallBack(panel.get(), callfunc_selector(Panel::onTouch));
        // The list is the grid's owner, and the touch callback runs through it. Without the owner
        // no notice arrives, although a visible grid still reports its selection to the delegate.
        if (!c.owned) grid(list)->setGridDelegate(nullptr);
        // Visibility is set on the grid itself and not through the list, so that it varies
        // independently of the owner.
        grid(list)->setVisible(c.visible);
        take();
        panel->touchCallbacks = 0;
        tap(++id, Point(200, 275));
        EXPECT_EQ(take(), c.selections) << c.owned << c.visible;
        EXPECT_EQ(panel->touchCallbacks, c.touchNotices) << c.owned << c.visible;
        // All the lists lie in the same place and their grids do not swallow touches, so one left
        // in the scene could answer the next case's tap as well.
        list->removeFromParentAndCleanup(true);
    }
}

TEST_F(ZZ_TableViewTest, FewRowsShowFromTheTopAfterReloadAndAtTheBottomAfterReloadEx) {
    ZZ_TableView* list = vertical(2);
    // Two rows are 100 high in a view of 200. The offset 200 - 100 = 100 lifts them to the top,
    // and row 0 then has its lower edge at 100 + 100 + 50 = 250 on the screen.
    EXPECT_EQ(list->getContentOffset(), Point(0, 100));
    EXPECT_EQ(list->getContainer()->convertToWorldSpace(list->cellAtIndex(0)->getPosition()),
              Point(100, 250));
    list->reloadDataEx();
    // With offset 0 the content rests on the bottom edge of the view, so the last row starts at
    // the view's own origin (100, 100).
    EXPECT_EQ(list->getContentOffset(), Point(0, 0));
    EXPECT_EQ(list->getContainer()->convertToWorldSpace(list->cellAtIndex(1)->getPosition()),
              Point(100, 100));
}

namespace {
// Holds a row or column index and the offset expected along the scrolling axis.
struct OffsetCase {
    int index;
    float expected;
};
} // namespace

TEST_F(ZZ_TableViewTest, OffsetByIndexOnTwentyColumnsFourInView) {
    const float h = 50;
    ZZ_TableView* list = ZZ_TableView::createTable(Rect(0, 0, 200, 80), Point(0, 0),
                                                   kScrollViewDirectionHorizontal, kTableViewFillTopDown);
    list->setRowNumber(20);
    list->setRowHight(h);
    list->reloadData();
    // Four columns of 50 fit in 200. Columns 0 to 3 already show at offset 0, and from 4 on the
    // column moves to the left edge, so column 10 gives -500. The last useful offset is 200 - 1000
    // = -800, or -16 x h, so 18 and 25 stop there, and a negative index gives 0.
    for (const OffsetCase& c : {OffsetCase{2, 0}, OffsetCase{3, 0}, OffsetCase{4, -4 * h},
                                OffsetCase{10, -10 * h}, OffsetCase{15, -15 * h}, OffsetCase{16, -16 * h},
                                OffsetCase{18, -16 * h}, OffsetCase{-3, 0}, OffsetCase{25, -16 * h}}) {
        list->offsetByIndex(c.index, false);
        EXPECT_EQ(list->getContentOffset(), Point(c.expected, 0)) << "index " << c.index;
    }
}

TEST_F(ZZ_TableViewTest, OffsetByIndexOnTwentyRowsFourInView) {
    const float h = 50;
    ZZ_TableView* list = vertical(20);
    // The offset is -n x h with n = rows - index - (rows in view - 1), and not less than 0. Row 10
    // gives 20 - 10 - 3 = 7, so -350, while rows 17 and 18 give 0.
    for (const OffsetCase& c : {OffsetCase{18, 0}, OffsetCase{16, -1 * h}, OffsetCase{17, 0},
                                OffsetCase{15, -2 * h}, OffsetCase{10, -7 * h}, OffsetCase{0, -17 * h}}) {
        list->offsetByIndex(c.index, false);
        EXPECT_EQ(list->getContentOffset(), Point(0, c.expected)) << "index " << c.index;
    }
    // The loop ended at row 0, so the animated move has some way to go. After a frame of no length
    // and one of 0.15 s, it must stand exactly where the direct jump to row 10 did.
    list->offsetByIndex(10, true);
    stepFrames(1, 0);
    stepFrames(1, 0.15f);
    EXPECT_EQ(list->getContentOffset(), Point(0, -7 * h));
}

TEST_F(ZZ_TableViewTest, OffsetByIndexTruncatesAndDoesNothingWithoutARowHeight) {
    ZZ_TableView* list = vertical(20);
    // Two values lose their fraction: 200 / 33.7 = 5.9 counts as 5 rows, so n = 20 - 10 - 4 = 6,
    // and -6 x 33.7 = -202.2 becomes -202.
    list->setRowHight(33.7f); // 200 / 33.7 = 5 rows in view; row 10: n = 6
    list->offsetByIndex(10, false);
    EXPECT_EQ(list->getContentOffset(), Point(0, -202));
    // With a height of zero or less no number of rows in view can be worked out, so the call must
    // leave the offset alone. It is set to -40 beforehand to make any change visible.
    for (float bad : {0.0f, -5.0f}) {
        list->setContentOffset(Point(0, -40), false);
        list->setRowHight(bad);
        list->offsetByIndex(3, false);
        EXPECT_EQ(list->getContentOffset(), Point(0, -40));
    }
}

TEST_F(ZZ_TableViewTest, RowHeightReadsAsWholePoints) {
    ZZ_TableView* list = vertical(1);
    list->setRowHight(72.6f);
    // The fraction is cut off and not rounded: 72.6 reads as 72.
    EXPECT_EQ(list->getRowHeight(), 72);
    EXPECT_EQ(list->getRowNumber(), 1);
}

TEST_F(ZZ_TableViewTest, TheTouchCallbackRunsWhenATouchBeginsOnACellAndIsDroppedWithItsTarget) {
    ZZ_TableView* list = vertical(10);
    list->setTouchCallBack(panel.get(), callfunc_selector(Panel::onTouch));
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    touches->injectTouchBegan(1, toView(Point(200, 275)));
    // The callback has run before the finger lifts, so it belongs to the start of the touch and
    // not to the selection.
    EXPECT_EQ(panel->touchCallbacks, 1);
    touches->injectTouchEnded(1, toView(Point(200, 275)));
    tap(2, Point(200, 150)); // row 2
    EXPECT_EQ(panel->touchCallbacks, 2);

    RefPtr<Panel> other = RefPtr<Panel>::adopt(new Panel());
    list->setTouchCallBack(other.get(), callfunc_selector(Panel::onTouch));
    // This drops the last reference, so the panel is destroyed while the list still has its
    // callback set. The list does not keep the target alive, and the tap that follows must not
    // call into it.
    other = nullptr;
    tap(3, Point(200, 275)); // its target is gone: nothing runs
    EXPECT_EQ(panel->touchCallbacks, 2);
}

TEST_F(ZZ_TableViewTest, RealPositionsAnswerGetPositionWhileTheGridIsDrawnAtTheRectOrigin) {
    Node* parent = Node::create();
    parent->setPosition(Point(30, 40));
    scene->addChild(parent);
    ZZ_TableView* a = ZZ_TableView::createTable(Rect(10, 20, 100, 100), parent, kScrollViewDirectionVertical,
                                                kTableViewFillTopDown);
    // With a parent, the grid reports the rect's origin plus the parent's position: (10 + 30, 20 +
    // 40).
    EXPECT_EQ(grid(a)->getPosition(), Point(40, 60));
    ZZ_TableView* b = ZZ_TableView::createListView(Rect(10, 20, 100, 100), parent, 42,
                                                   kScrollViewDirectionVertical, kTableViewFillTopDown);
    EXPECT_EQ(grid(b)->getTag(), 42);
    EXPECT_EQ(grid(b)->getPosition(), Point(40, 60)); // the parent's anchor is (0, 0)
    ZZ_TableView* c = ZZ_TableView::createTable(Rect(10, 20, 100, 100), Point(7, 8),
                                                kScrollViewDirectionVertical, kTableViewFillTopDown);
    // The position given at creation is only what getPosition() answers. The world point checked
    // below is still the rect's origin, (10, 20).
    EXPECT_EQ(grid(c)->getPosition(), Point(7, 8));
    EXPECT_EQ(c->getContentSize(), Size(100, 100));
    EXPECT_EQ(grid(c)->convertToWorldSpace(Point(0, 0)), Point(10, 20)); // drawn at the rect's origin
    c->setContainer(parent);
    EXPECT_EQ(grid(c)->getPosition(), Point(40, 60));
    // The cast picks the form that takes a node. With no parent to add, the rect's origin is used
    // alone.
    ZZ_TableView* d = ZZ_TableView::createTable(Rect(10, 20, 100, 100), static_cast<Node*>(nullptr),
                                                kScrollViewDirectionVertical, kTableViewFillTopDown);
    EXPECT_EQ(grid(d)->getPosition(), Point(10, 20));
}

TEST_F(ZZ_TableViewTest, StopScrollingEndsAGlideWhereItIsAndTheTouchPointIsTheGrids) {
    ZZ_TableView* list = vertical(20);
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    touches->injectTouchBegan(1, toView(Point(200, 150)));
    touches->injectTouchMoved(1, toView(Point(200, 170)));
    touches->injectTouchMoved(1, toView(Point(200, 190)));
    // The touch point is measured from the grid's origin at (100, 100), so (200, 190) on the
    // screen becomes (100, 90).
    EXPECT_EQ(list->getTouchPos(), Point(100, 90));
    touches->injectTouchEnded(1, toView(Point(200, 190)));
    // These frames let the glide run for a moment after the finger lifts, so there is movement
    // left to stop.
    stepFrames(3, 1 / 60.0f);
    list->stopScrolling();
    const Point at = list->getContentOffset();
    // Twenty more frames would carry a live glide further, so an unchanged offset shows that it
    // ended.
    stepFrames(20, 1 / 60.0f);
    EXPECT_EQ(list->getContentOffset(), at);
    // Twenty rows start at 200 - 1000 = -800 and the drag of 40 brings them to -760. An offset
    // above that proves the list was gliding before it was stopped.
    EXPECT_GT(at.y, -760);

    touches->injectTouchBegan(2, toView(Point(200, 150)));
    // Forgets the finger that is still down, so the next one counts as the first and the grid
    // holds one touch, not two. The dispatcher still knows both fingers, so both are ended below.
    list->clearTouch();
    touches->injectTouchBegan(3, toView(Point(220, 150)));
    EXPECT_EQ(grid(list)->getTouchCount(), 1u);
    touches->injectTouchEnded(3, toView(Point(220, 150)));
    touches->injectTouchEnded(2, toView(Point(200, 150)));
}

TEST_F(ZZ_TableViewTest, UpdateInsertAndRemovePassToTheGrid) {
    ZZ_TableView* list = vertical(10);
    take();
    // Updating a row gives its cell back and asks for it again, so the delegate sees a reused cell
    // and no new one.
    list->updateCellAtIndex(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"showed 2 reused", "list showed 2"}));
    // The content grows at the top: row 0 leaves the view and its cell comes back for the new row 2.
    list->setRowNumber(11);
    // The row count is raised before the call. Eleven rows are 550 high, and at offset -300 the
    // view covers 300 to 500, so row 0, now at 500 to 550, lies above it.
    list->insertCellAtIndex(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"showed 2 reused", "list showed 2"}));
    EXPECT_EQ(list->cellAtIndex(0), nullptr);
    list->setRowNumber(10);
    // The content shrinks to 500 again and row 0 returns to the view, taking over the removed
    // row's cell. The other visible rows are not asked for again.
    list->removeCellAtIndex(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"showed 0 reused", "list showed 0"}));
}
