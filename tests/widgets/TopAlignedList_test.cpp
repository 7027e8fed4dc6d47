// The top-aligned list of a panel's list area: rows shared out of the area, a short list hanging from
// the area's top, scrolling only with more rows than fit, and a list made again in place of the old one.
#include "widgets/TopAlignedList.h"

#include "engine/Array.h"
#include "engine/Node.h"
#include "engine/TableViewCell.h"
#include "support/CoreTest.h"
#include "support/CountingPanel.h"
#include "widgets/ZZ_TableGrid.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Rows : ZZ_TableViewDelegate {
    int shown = 0;
    void tableListCellWithShowed(TableViewCell*, int, bool) override { ++shown; }
};

class TopAlignedListTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        runEmptyScene();
        panel = RefPtr<testsupport::CountingPanel>(testsupport::CountingPanel::make(Size(800, 600)));
        area = RefPtr<Node>(Node::create());
        area->setPosition(Point(40, 60));
        area->setContentSize(Size(300, 200));
    }
    // The cast is unchecked: it relies on the list keeping its grid as child 0, so any child added
    // before the grid would break each size check below.
    static ZZ_TableGrid* grid(ZZ_TableView* list) {
        return static_cast<ZZ_TableGrid*>(list->getChildren()->objectAtIndex(0));
    }
    RefPtr<testsupport::CountingPanel> panel;
    RefPtr<Node> area;
    Rows rows;
};

} // namespace

TEST_F(TopAlignedListTest, AShortListHangsFromTheTopAndOnlyALongOneScrolls) {
    // The area is 200 high and shares out 4 rows, so a row is 50. Two rows give a view of 100,
    // four fill the 200, and seven would need 350, so the view stays at 200 and scrolls.
    const struct {
        int rows;
        float viewHeight;
        bool scrolls;
    } cases[] = {{2, 100, false}, {4, 200, false}, {7, 200, true}};
    for (const auto& c : cases) {
        ZZ_TableView* list = TopAlignedList::create(panel.get(), area.get(), c.rows, 4, &rows);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getParent(), panel.get());
        EXPECT_EQ(grid(list)->getViewSize(), Size(300, c.viewHeight)) << c.rows;
        EXPECT_EQ(list->cellSizeForTable(nullptr), Size(300, 50)) << c.rows;
        EXPECT_EQ(list->getIsScroll(), c.scrolls) << c.rows;
        // Takes the list off the shared panel, so the next case starts without it.
        list->removeFromParentAndCleanup(true);
    }
    // Without an area there is no height to share, and with 0 rows in view no row height can be
    // worked out; both give null.
    EXPECT_EQ(TopAlignedList::create(panel.get(), nullptr, 3, 4, &rows), nullptr);
    EXPECT_EQ(TopAlignedList::create(panel.get(), area.get(), 3, 0, &rows), nullptr);
}

TEST_F(TopAlignedListTest, AListMadeAgainTakesTheOldOneOffItsParentFirst) {
    RefPtr<Node> holder(Node::create());
    ZZ_TableView* list = TopAlignedList::create(panel.get(), area.get(), 3, 4, &rows, holder.get());
    ASSERT_NE(list, nullptr);
    // Holding the first list keeps it alive after the replacement, so its parent can still be read
    // and its address cannot be reused by the new list.
    RefPtr<ZZ_TableView> first(list);
    ASSERT_EQ(first->getParent(), holder.get());
    // No holder is passed this time, so the new list lands on the panel although the old one stood
    // in the holder.
    TopAlignedList::replace(list, panel.get(), area.get(), 6, 4, &rows);
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list, first.get());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    EXPECT_EQ(list->getParent(), panel.get());
    EXPECT_EQ(list->getRowNumber(), 6);
    EXPECT_TRUE(list->getIsScroll());
    // Without an area the old list still goes and none is made.
    RefPtr<ZZ_TableView> second(list);
    TopAlignedList::replace(list, panel.get(), nullptr, 6, 4, &rows);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(second->getParent(), nullptr);
    // The pointer is null here, so a replacement must also work with nothing to take away.
    TopAlignedList::replace(list, panel.get(), area.get(), 1, 4, &rows);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getRowNumber(), 1);
}
