// The backpack's part in the guides over loopback: the task guide's hand on the guided item's cell (and
// its clearing when the bag has none), the guide step's mask, the pre-selection of resource items and
// the one-based cell of a bag position.
#include "engine/Director.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "inventory/BackpackTest.h"

#include <gtest/gtest.h>

namespace {

class BackpackGuideTest : public BackpackTest {
protected:
    void SetUp() override {
        BackpackTest::SetUp();
        guide = engine::Layer::create();
        engine::Director::sharedDirector()->getRunningScene()->addChild(guide);
        Singleton<Global>::instance()->setGuideLayer(guide);
    }
    void TearDown() override {
        Singleton<TaskIndexController>::instance()->updateTaskData(0, 0, 0, 0, 0, 0, 0);
        BackpackTest::TearDown();
    }
    engine::Node* hand() const { return guide->getChildByTag(201); }
    engine::Layer* guide = nullptr;
};

TEST_F(BackpackGuideTest, APositionLiesInItsOneBasedRowAndColumn) {
    const struct {
        int position, row, col;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {4, 1, 4}, {5, 2, 1}, {6, 2, 2}, {17, 5, 1}};
    for (const auto& c : cases) {
        const engine::Point rc = BackpackPanel::rowAndColumnOf(c.position);
        EXPECT_EQ(static_cast<int>(rc.x), c.row) << c.position;
        EXPECT_EQ(static_cast<int>(rc.y), c.col) << c.position;
    }
}

TEST_F(BackpackGuideTest, TheTaskHandGoesToTheGuidedItemOrTheGuideEnds) {
    TaskIndexController* task = Singleton<TaskIndexController>::instance();
    // The guided item (goods id 1105) is the third entry: the hand on row 1, column 3.
    game.bag().set(20, 1, props({{1710, 1}, {1711, 1}, {1105, 1}}));
    task->setNumbyTag("markflag", 101);
    BackpackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getGuidePosition(), 3);
    ASSERT_NE(hand(), nullptr);
    const engine::Point cell = panel->getTaskCellPosToView(2, 0);
    EXPECT_NE(cell, engine::Point(0, 0));
    const engine::Point at = guide->convertToWorldSpace(hand()->getPosition());
    EXPECT_NEAR(at.x, cell.x, 0.5);
    EXPECT_NEAR(at.y, cell.y, 0.5);
    Singleton<PopUpViewManager>::instance()->closeView(BackpackPanel::kViewId, true, false);

    // No guided item in the bag: the task guide is cleared.
    game.bag().set(20, 1, props({{1710, 1}}));
    task->setNumbyTag("markflag", 101);
    const int updates = task->getUpdates();
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(task->getUpdates(), updates + 1);
    EXPECT_EQ(task->getNumbyTag("markflag"), 0);
}

TEST_F(BackpackGuideTest, TheResourcePreselectionPicksTheHighestOfTheThreeIds) {
    game.bag().set(20, 1, props({{1710, 1}, {302, 1}, {301, 1}, {1711, 1}, {302, 1}}));
    BackpackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->setSelectOpenType(3);
    panel->refresh(false, 0, 0);
    // 303 is missing; the last 302 is the fifth entry: row 1, column 0.
    EXPECT_EQ(panel->getSelectedRow(), 1);
    EXPECT_EQ(panel->getSelectedCol(), 0);
    panel->setSelectOpenType(2); // 201-203: none, the first cell
    panel->refresh(false, 1, 1);
    EXPECT_EQ(panel->getSelectedRow(), 0);
    EXPECT_EQ(panel->getSelectedCol(), 0);
}

} // namespace
