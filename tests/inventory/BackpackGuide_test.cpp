// The backpack's part in the guides over loopback: the task guide's hand on the guided item's cell (and
// its clearing when the bag has none), the guide step's mask, the pre-selection of resource items and
// the one-based cell of a bag position.
#include "engine/Director.h"
#include "guide/NewCityDialog.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "inventory/BackpackTest.h"
#include "inventory/InventoryViewIds.h"
#include "support/TouchTap.h"
#include "ui/Shade.h"
#include "widgets/XItemIcon.h"
#include "widgets/XmyButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

namespace {

class BackpackGuideTest : public BackpackTest {
protected:
    void SetUp() override {
        BackpackTest::SetUp();
        guide = engine::Layer::create();
        engine::Director::sharedDirector()->getRunningScene()->addChild(guide);
        global()->setGuideLayer(guide);
    }
    void TearDown() override {
        tasks()->updateTaskData(0, 0, 0, 0, 0, 0, 0);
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
    TaskIndexController* task = tasks();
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
    panels()->closeView(ViewIds::kBackpack, true, false);

    // No guided item in the bag: the task guide is cleared.
    game.bag().set(20, 1, props({{1710, 1}}));
    task->setNumbyTag("markflag", 101);
    const int updates = task->getUpdates();
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(task->getUpdates(), updates + 1);
    EXPECT_EQ(task->getNumbyTag("markflag"), 0);
}

TEST_F(BackpackGuideTest, ASaleUnderTheTaskGuideEndsItsStepAndTakesItsHand) {
    TaskIndexController* task = tasks();
    const struct {
        int mark;
        bool ends;
    } cases[] = {{101, true}, {102, false}};
    for (const auto& c : cases) {
        // A sellable prop first, the guided item (goods id 1105) after it.
        game.bag().set(20, 1, props({{1712, 1}, {1105, 1}}));
        task->updateTaskData(0, 0, 0, 0, c.mark, 0, 0);
        task->createTaskCell(1, engine::Point(5, 5), nullptr);
        ASSERT_NE(hand(), nullptr);
        BackpackPanel* panel = open();
        ASSERT_NE(panel, nullptr);
        panel->selectGoods(0, 0);
        const int updates = task->getUpdates();
        const std::size_t sales = game.countOf(BackpackPanel::kSellType);
        panel->onBtnSell();
        EXPECT_EQ(task->getUpdates(), updates + (c.ends ? 1 : 0)) << c.mark;
        EXPECT_EQ(task->getNumbyTag("markflag"), c.ends ? 0 : c.mark);
        EXPECT_EQ(hand() == nullptr, c.ends) << c.mark;
        // The sale itself goes on either way.
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(BackpackPanel::kSellType) > sales; }));
        waitFor(panel);
        panels()->closeView(ViewIds::kBackpack, true, false);
        task->removeTaskHand();
    }
}

// Between the first and the second hand the shade leaves the grid and the pointed cell's lower part
// clear, by the height of the icon in the guided entry's own slot: the same in every column, the last
// one included.
TEST_F(BackpackGuideTest, TheFirstHandsShadeReachesThePointedCellInEveryColumn) {
    setAccountFlag("hand1", 1);
    setAccountFlag("hand2", 0);
    float heights[4] = {};
    for (int column = 1; column <= 4; ++column) {
        SCOPED_TRACE(column);
        std::vector<std::pair<int, int>> entries;
        for (int before = 1; before < column; ++before)
            entries.push_back({1709 + before, 1});
        entries.push_back({1105, 1}); // the guided item
        game.bag().set(20, 1, props(entries));
        BackpackPanel* panel = open();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->getGuidePosition(), column);
        auto* shade = dynamic_cast<Shade*>(guide->getChildByTag(Shade::kTag));
        ASSERT_NE(shade, nullptr);
        XItemIcon* icon = panel->iconAt(0, column - 1);
        ASSERT_NE(icon, nullptr);
        ASSERT_GT(icon->getContentSize().height, 0);
        heights[column - 1] = shade->getHole().size.height;
        panels()->closeView(ViewIds::kBackpack, true, false);
        Shade::hideTip();
    }
    for (int column = 2; column <= 4; ++column)
        EXPECT_FLOAT_EQ(heights[column - 1], heights[0]) << column;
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

TEST_F(BackpackGuideTest, DuringTheSecondHandATouchStopsTheGridAndOnlyACompletedGuideLetsItScrollAgain) {
    game.bag().set(40, 1, props({{1710, 1}, {1711, 1}}));
    BackpackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    engine::RefPtr<BackpackPanel> hold(panel);
    const engine::Point at = testsupport::centreOf(panel);
    const struct {
        int hand2, hand3, completed;
        bool scrollsWhileHeld, scrollsAfter;
    } cases[] = {
        {1, 0, 1, false, true}, // the second hand: held still, free once done
        {1, 0, 0, false, false},
        {0, 0, 1, true, true},  // no guide step: the touch changes nothing
        {0, 0, 0, true, false}, // the guide not completed: still after the touch
    };
    int id = 1;
    for (const auto& c : cases) {
        setAccountFlag("hand2", c.hand2);
        setAccountFlag("hand3", c.hand3);
        setAccountFlag("isCompleted", c.completed);
        panel->getGrid()->setIsScroll(true);
        testsupport::touchBegan(id, at);
        EXPECT_EQ(panel->getGrid()->getIsScroll(), c.scrollsWhileHeld) << c.hand2 << c.completed;
        testsupport::touchEnded(id, at);
        EXPECT_EQ(panel->getGrid()->getIsScroll(), c.scrollsAfter) << c.hand2 << c.completed;
        ++id;
    }
}

TEST_F(BackpackGuideTest, ClosingDuringTheSecondHandOpensTheAdvisersDialogue) {
    game.bag().set(20, 1, props({{1710, 1}}));
    for (int step : {0, 1}) {
        setAccountFlag("hand2", step);
        setAccountFlag("hand3", 0);
        BackpackPanel* panel = open();
        ASSERT_NE(panel, nullptr);
        ::guide()->setNewIndexPos(engine::Point(10, 10), nullptr, nullptr, 1, 1);
        ASSERT_NE(guide->getChildByTag(NewIndexController::kGuidePointerTag), nullptr);
        panels()->closeView(ViewIds::kBackpack, true, false);
        EXPECT_EQ(panels()->getPanelById(ViewIds::kBackpack), nullptr);
        NewCityDialog* dialog = nullptr;
        for (engine::Object* o : *guide->getChildren())
            if (auto* d = dynamic_cast<NewCityDialog*>(o)) dialog = d;
        EXPECT_EQ(dialog != nullptr, step == 1) << step;
        EXPECT_EQ(guide->getChildByTag(NewIndexController::kGuidePointerTag) == nullptr, step == 1) << step;
        if (dialog) {
            EXPECT_EQ(dialog->getValue(0), 7);
            EXPECT_EQ(dialog->getValue(1), 2);
            EXPECT_EQ(dialog->getValue(2), 0);
            // Its end is the guide's, with no city building to point at here: nothing breaks.
            dialog->closeDialog();
            EXPECT_EQ(dialog->getParent(), nullptr);
        }
    }
}

TEST_F(BackpackGuideTest, TheTabHandGoesOnTheTaskGuidesTab) {
    game.bag().set(20, 1, props({{1710, 1}}));
    BackpackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // A two-page window as view 999 for the hand to point into; it takes over one reference of each page.
    xTab* window = xTab::create(engine::Size(400, 300), 1);
    ASSERT_NE(window, nullptr);
    engine::Layer* pages[] = {engine::Layer::create(), engine::Layer::create()};
    for (engine::Layer* page : pages)
        page->retain();
    window->initWithLayers(pages[0], pages[1], nullptr);
    window->intiLabel("a", "b", nullptr);
    panels()->PopUpView(window, 999, {});
    TaskIndexController* task = tasks();
    engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
    const struct {
        int flag, buildType, tabTag, mark;
        bool hand;
    } cases[] = {
        {0, 0, 2, 102, false},  // another guide's mark
        {0, 0, 2, 101, true},   // no building named: the mark is enough
        {1, 11, 2, 101, true},  // the guided building
        {0, 11, 2, 101, false}, // a building named but no task guided
        {1, 0, 1, 101, false},  // the first tab needs no hand
    };
    for (const auto& c : cases) {
        guide->removeAllChildrenWithCleanup(true);
        task->updateTaskData(c.flag, c.buildType, 0, c.tabTag, c.mark, 0, 0);
        task->createTaskCell(1, engine::Point(5, 5), nullptr); // a task hand the tab hand replaces
        panel->pointtabIndex(999);
        engine::Node* hand = guide->getChildByTag(TaskIndexController::kTabHandTag);
        EXPECT_EQ(hand != nullptr, c.hand) << c.flag << c.buildType << c.tabTag << c.mark;
        EXPECT_EQ(guide->getChildByTag(TaskIndexController::kTaskHandTag) == nullptr, c.hand);
        if (!hand) continue;
        // Just under the second tab's centre, pointing up at it.
        EXPECT_EQ(guide->convertToWorldSpace(hand->getPosition()), window->getBtnPosByIndex(1));
        EXPECT_EQ(hand->getAnchorPoint(), engine::Point(0.5f, 1));
        // A page closing takes it away.
        task->removeTableTag();
        EXPECT_EQ(guide->getChildByTag(TaskIndexController::kTabHandTag), nullptr);
    }
    // With a parent named, the hand goes on the running scene under its own tag.
    task->updateTaskData(0, 0, 0, 2, 101, 0, 0);
    task->setTabIndexPos(999, panel, 101);
    engine::Node* onScene = scene->getChildByTag(TaskIndexController::kSceneTabHandTag);
    ASSERT_NE(onScene, nullptr);
    EXPECT_EQ(scene->convertToWorldSpace(onScene->getPosition()), window->getBtnPosByIndex(1));
    onScene->removeFromParent();
    // The campaign's tab hand: the second tab as the task hand, whatever the marks.
    task->updateTaskData(0, 0, 0, 0, 0, 0, 0);
    guide->removeAllChildrenWithCleanup(true);
    task->setZhanyiTabIndexPos(999, nullptr, 7);
    engine::Node* campaign = guide->getChildByTag(TaskIndexController::kTaskHandTag);
    ASSERT_NE(campaign, nullptr);
    EXPECT_EQ(guide->convertToWorldSpace(campaign->getPosition()), window->getBtnPosByIndex(1));
    task->removeTaskHand();
    panels()->close(999);
}

} // namespace
