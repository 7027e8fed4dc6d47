// The task panel (162) and the daily-task panel (169) on the sample assets against the loopback game
// peer (tests/data/guide): the lists, a task seen and its "102" push, claims accepted and refused, the
// limits, the go-to rows and the chests.
#include "arena/ArenaViewIds.h"
#include "arena/DefeatedGeneral.h"
#include "arena/MyVassal.h"
#include "buildings/BuildLayerController.h"
#include "buildings/BuildingsViewIds.h"
#include "city/CityContext.h"
#include "config/TaskCfg.h"
#include "config/TaskListCfg.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/BackPackModelList.h"
#include "core/model/EquipListModel.h"
#include "core/model/RankFightModel.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "guide/DailyTask.h"
#include "guide/DailyTaskTip.h"
#include "guide/DailyTasksCell.h"
#include "guide/GuideViewIds.h"
#include "guide/NewIndexController.h"
#include "guide/TaskDialog.h"
#include "guide/TaskIndexController.h"
#include "guide/TaskView.h"
#include "guide/model/TaskModel.h"
#include "legion/LegionController.h"
#include "legion/LegionViewIds.h"
#include "legionhall/LegionHallViewIds.h"
#include "legionhall/LegionOverall.h"
#include "shop/SuperShop.h"
#include "support/CityMapFixture.h"
#include "support/HeldRows.h"
#include "support/PanelNetTest.h"
#include "support/TempDir.h"
#include "support/TouchClaim.h"
#include "support/TouchTap.h"
#include "ui/BaseView.h"
#include "ui/LoadingView.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"
#include "widgets/ShieldingLayer.h"
#include "widgets/XButton.h"
#include "widgets/XmyButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Fixture for the tests below. The peer answers from the sample data, a guide layer and a city hub
// stand in the running scene, and the player starts at level 10 with the guide numbers cleared. A
// test opens a panel with open(), calls the panel's own callbacks as a tap would, and pumps until
// the peer's answer has shown its effect.
class TaskPanelsTest : public testsupport::HeldRows<PanelNetTest> {
protected:
    // The base goes first because the lines after it use the game peer and the running scene. A
    // failed load of the replies is fatal, so no test body runs against a peer without its data.
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        Scene* scene = Director::sharedDirector()->getRunningScene();
        // The scene owns this layer once it is added; the member is a plain pointer, good while
        // the scene holds the layer. The vassal test looks for the guide's hand among its
        // children.
        guide = Layer::create();
        scene->addChild(guide, 10);
        global()->setGuideLayer(guide);
        hub = BuildLayerController::create();
        scene->addChild(hub.get());
        // The hub must be in the context before a task is claimed, because the task panel's claim
        // goes out through it.
        Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
        player()->setLevel(10);
        ::guide()->updateNewTask(0, 0);
        // Zeroes the seven numbers that state() reads, so what a jump writes is not mixed with
        // what an earlier test left.
        tasks()->updateTaskData(0, 0, 0, 0, 0, 0, 0);
    }
    // The panels go while the hub is still set. The context then lets go of the hub before the
    // fixture's own reference ends with the fixture, and the base closes last.
    void TearDown() override {
        panels()->removeAllView();
        Singleton<CityContext>::instance()->setBuildLayerController(nullptr);
        PanelNetTest::TearDown();
    }
    // Returns null when the view did not open or is of another type than P, so callers assert on
    // the result. It waits for the panel's requests to end, so replies must be held or silenced
    // after this call, not before, unless the opening list itself is meant. The wait's own result
    // is not checked here.
    template <class P> P* open(int viewId) {
        panels()->open(viewId);
        auto* panel = dynamic_cast<P*>(panels()->getPanelById(viewId));
        if (panel) pumpUntil([&] { return !panel->isRequestPending(); });
        return panel;
    }
    // Compares the whole text of the toasts now running, so the space that ends an award text such
    // as "获得元宝+20 " has to be in the expected string too.
    bool toastShown(const std::string& text) const {
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == text) return true;
        return false;
    }
    // Gives the guide numbers in the order of the keys below, which is the order of the expected
    // lists in the jump tests. For example {1, 5, 2, 0, 100, 0, 0} reads t_flag 1, t_buildtype 5,
    // t_tag 2, tabtag 0, markflag 100, BuildId 0, zhanyitag 0.
    std::vector<int> state() const {
        std::vector<int> v;
        for (const char* key :
             {"t_flag", "t_buildtype", "t_tag", "tabtag", "markflag", "BuildId", "zhanyitag"})
            v.push_back(tasks()->getNumbyTag(key));
        return v;
    }
    // A task list of the given (mid, state) pairs in the panel.
    static void fill(TaskView* view, std::initializer_list<std::pair<int, int>> list) {
        // Changes the panel's own array in place and calls no update of the panel, so a test that
        // needs the new first task shown calls updateTaskDes(0), and updateAwardlist(0) for its
        // awards, afterwards.
        view->getTasks()->removeAllObjects();
        for (auto [mid, fin] : list) {
            // Only the id and the state are set; the other fields keep what create() gives them.
            TaskModel* task = TaskModel::create();
            task->setMID(mid);
            task->setFIN(fin);
            view->getTasks()->addObject(task);
        }
    }
    // The daily panel on its sample list, the player holding no copper or gold and five runs left.
    DailyTask* openDaily() {
        auto* daily = open<DailyTask>(ViewIds::kDailyTask);
        // Set after the opening replies are in, so the sums the tests expect start from exactly 0.
        player()->setCopperByServer(0);
        player()->setGold(0);
        global()->setRestDailyNum(5);
        return daily;
    }
    // Inside the fixture this name hides the free function guide(), which is why SetUp writes
    // ::guide() to reach it.
    Layer* guide = nullptr;
    // The fixture holds its own reference, so the hub lives until the fixture ends whatever the
    // scene does with it.
    RefPtr<BuildLayerController> hub;
};
} // namespace

TEST_F(TaskPanelsTest, TheListComesInKeyOrderWithTheFirstTaskShown) {
    auto* view = open<TaskView>(ViewIds::kTask);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getTasks()->count(), 3u);
    // The ids do not ascend, so a list sorted by mission id would fail here with 1001 in front.
    EXPECT_EQ(view->getTask(0)->getMID(), 1002);
    EXPECT_EQ(view->getTask(1)->getMID(), 1003);
    EXPECT_EQ(view->getTask(2)->getMID(), 1001);
    // 1002 is under way with steps: the go-to shows, the claim does not.
    EXPECT_TRUE(view->getFindButton()->isVisible());
    EXPECT_FALSE(view->getClaimButton()->isVisible());
    EXPECT_EQ(view->getSelectedMid(), 1002);
    EXPECT_EQ(std::string(view->getDescription()->getString()), "兴建民居，完成后可领取奖励（1/3）");
    // Three tasks: the list is two rows shorter than its frame and does not scroll.
    ASSERT_NE(view->getTaskTable(), nullptr);
    EXPECT_FALSE(view->getTaskTable()->getIsScroll());
    // Two award rows still give four columns.
    EXPECT_EQ(view->getAwardRows()->count(), 2u);
    EXPECT_EQ(view->getAwardTable()->getRowNumber(), TaskView::kAwardColumns);
    EXPECT_FALSE(view->getAwardTable()->getIsScroll());
}

// Folding sets the list's offset to (0, 0) and slides it from there by the frame's height in 0.2 s, then
// hides it; unfolding slides it back and shows it at (0, 0).
TEST_F(TaskPanelsTest, FoldingSlidesTheListFromTheOffsetZeroAndUnfoldingShowsItThere) {
    // Eight tasks: more than the frame holds, so the first row stands elsewhere than (0, 0).
    std::string list;
    int key = 0;
    for (const char* mid : {"1001", "1002", "1003", "2001", "2002", "2003", "2004", "2005"}) {
        // Builds entries such as "0":{"MST":"2","MID":"1001","VAL":"0"}, with a comma before every
        // one but the first, so the joined text is valid JSON.
        list += std::string(key ? "," : "") + "\"" + std::to_string(key) + R"(":{"MST":"2","MID":")" + mid +
                R"(","VAL":"0"})";
        ++key;
    }
    // Scripted before the panel opens, because opening it is what asks for the list.
    game.accept(TaskView::kTaskListRequest, R"({"MLS":{)" + list + "}}");
    auto* view = open<TaskView>(ViewIds::kTask);
    ASSERT_NE(view, nullptr);
    ZZ_TableView* table = view->getTaskTable();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->getContainer(), nullptr);
    ASSERT_EQ(view->getTasks()->count(), 8u);
    // A precondition: were the offset already (0, 0), the check after roundin() would pass without
    // roundin() having set it.
    ASSERT_FALSE(table->getContentOffset() == Point(0, 0)) << "the list stands at its first row";
    // The offset is checked with no time stepped in between, so the jump to (0, 0) has to happen
    // in the call itself and not as part of the slide.
    view->roundin();
    EXPECT_TRUE(table->getContentOffset() == Point(0, 0)) << "the slide starts at (0, 0)";
    EXPECT_TRUE(table->isVisible());
    // 0.3 s outlasts the slide of 0.2 s, so the hiding that follows it has run as well.
    stepSeconds(0.3, 0.05f);
    EXPECT_FALSE(table->isVisible());
    // Five rows fill the frame.
    EXPECT_NEAR(table->getContainer()->getPositionY(), table->getRowHeight() * TaskView::kRowsInView,
                TaskView::kRowsInView)
        << "slid up by the frame's height";
    view->roundin();
    stepSeconds(0.3, 0.05f);
    EXPECT_FALSE(table->isVisible()) << "folded already: no slide";
    // Only the end of the slide is checked: the table visible and back at offset (0, 0), not at
    // the offset it had before it was folded.
    view->openUp();
    stepSeconds(0.3, 0.05f);
    EXPECT_TRUE(table->isVisible());
    EXPECT_TRUE(table->getContentOffset() == Point(0, 0));
}

// A new task touched (reported seen), then another task touched while the report is out, and again
// after its time-out; then the answer: the task reported becomes seen, the one selected now stays as it
// was.
TEST_F(TaskPanelsTest, TheSeenReportsAnswerMarksTheTaskItWasFor) {
    // Both passes run the same steps; the second also lets the report's time-out go by before the
    // other task is touched, so the answer comes in after the panel has stopped waiting.
    for (const bool afterTimeOut : {false, true}) {
        SCOPED_TRACE(afterTimeOut ? "after the time-out" : "while out");
        auto* view = open<TaskView>(ViewIds::kTask);
        ASSERT_NE(view, nullptr);
        // Kept for the end of the pass, where an answer applied to the current selection would
        // show as a change of this state.
        const int before = view->getTask(0)->getFIN();
        ASSERT_EQ(view->getTask(1)->getFIN(), TaskModel::kNew);
        // The peer keeps counting across both passes, so the wait below compares with the count at
        // the start of this pass.
        const std::size_t sent = game.countOf(TaskView::kTaskSeenRequest);
        // Held only now, because the list asked for by open() must be answered first.
        game.holdReplies(true);
        // The cell may be null: the row index is what picks the task.
        view->TableListCellWithSelected(view->getTaskTable(), nullptr, 1);
        // The report has to reach the peer before the test goes on, or there would be no held
        // answer to release later.
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(TaskView::kTaskSeenRequest) == sent + 1; }));
        if (afterTimeOut) stepSeconds(BaseView::requestTimeout() + 1);
        view->TableListCellWithSelected(view->getTaskTable(), nullptr, 0);
        EXPECT_EQ(view->getSelectedIndex(), 0);
        // Holding ends before the release, so a request that follows from the answer is served
        // normally.
        game.holdReplies(false);
        game.releaseHeld();
        ASSERT_TRUE(pumpUntil([&] { return view->getTask(1)->getFIN() == TaskModel::kSeen; }));
        // Gives a wrong write time to happen before the test states that there was none.
        settle();
        EXPECT_EQ(view->getTask(0)->getFIN(), before) << "the task selected now";
        EXPECT_EQ(view->getSelectedIndex(), 0);
        // The next pass needs a new panel with a newly loaded list, in which task 1 is new again;
        // the assertion near the top of the loop checks that.
        panels()->removeAllView();
    }
}

TEST_F(TaskPanelsTest, AnUnansweredListTakesTheBlockerDownAtTheTimeOut) {
    // The time-out is shared by the panels, not owned by this view, so it has to be put back. A
    // destructor does that even when a failed ASSERT leaves the test early.
    struct RestoreTimeout {
        ~RestoreTimeout() { BaseView::setRequestTimeout(0); }
    } restore;
    auto* view = open<TaskView>(ViewIds::kTask);
    ASSERT_NE(view, nullptr);
    // Shortened after open(), so the first list still loads under the usual time-out.
    BaseView::setRequestTimeout(2);
    game.setSilent(TaskView::kTaskListRequest);
    view->refresh();
    // Two requests: the one made by opening, which was answered, and this refresh, which the peer
    // ignores.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TaskView::kTaskListRequest) == 2; }));
    EXPECT_TRUE(view->getBlocker()->isTouchEnabled());
    // 3 s in steps of half a second, one second past the time-out of 2 s set above.
    stepSeconds(3, 0.5f);
    EXPECT_FALSE(view->getBlocker()->isTouchEnabled());
    // The three tasks of the first answer are still there; a refresh without an answer empties
    // nothing.
    EXPECT_EQ(view->getTasks()->count(), 3u);
}

TEST_F(TaskPanelsTest, ARefusedListLeavesTheListAsItWas) {
    auto* view = open<TaskView>(ViewIds::kTask);
    ASSERT_NE(view, nullptr);
    // Refused only after the first list has loaded, so there are three tasks that the refusal
    // could lose.
    game.refuse(TaskView::kTaskListRequest, R"({"-22001001":"任务列表失败"})");
    view->refresh();
    // Both conditions are needed: the count reaches 2 as soon as the peer has the request, while
    // the panel may still be waiting for the refusal.
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(TaskView::kTaskListRequest) == 2 && !view->isRequestPending(); }));
    EXPECT_EQ(view->getTasks()->count(), 3u);
    EXPECT_FALSE(view->getBlocker()->isTouchEnabled());
}

TEST_F(TaskPanelsTest, ANewTaskSeenIsReportedAndThePushMakesTheFirstClaimable) {
    auto* view = open<TaskView>(ViewIds::kTask);
    ASSERT_NE(view, nullptr);
    // Row 1 is new (1003, no dialogue lines): touching it reports it seen; the peer then pushes the first
    // task done.
    view->TableListCellWithSelected(view->getTaskTable(), nullptr, 1);
    ASSERT_TRUE(pumpUntil([&] { return view->getTask(1)->getFIN() == TaskModel::kSeen; }));
    // Read from the message the peer received, which shows that the row's mission id was sent and
    // not its index, 1.
    EXPECT_EQ(game.messagesOfType(TaskView::kTaskSeenRequest).at(0).paraNumber("MID"), 1003);
    EXPECT_EQ(view->getSelectedIndex(), 1);
    EXPECT_NE(panels()->getPanelById(ViewIds::kTask), nullptr);
    // What the city hands on of the peer's "102" push (the first task done) moves the selection to task 0,
    // now claimable.
    RefPtr<Array> done(Array::create());
    done->addObject(String::create("1002"));
    // Called directly with an array of mission ids as strings, so the test does not depend on the
    // way the push takes through the city.
    view->update(done.get());
    EXPECT_EQ(view->getTask(0)->getFIN(), TaskModel::kDone);
    // Row 1 was selected before the update, so the panel itself has moved the selection to the
    // finished task.
    EXPECT_EQ(view->getSelectedIndex(), 0);
    EXPECT_TRUE(view->getClaimButton()->isVisible());
    EXPECT_FALSE(view->getFindButton()->isVisible());
}

TEST_F(TaskPanelsTest, ANewTaskWithDialogueLinesHandsOverToTheAdviser) {
    // Held by the test, so its children can still be looked up after the task panel has closed.
    RefPtr<Layer> dialogs(Layer::create());
    Director::sharedDirector()->getRunningScene()->addChild(dialogs.get(), 9);
    global()->setDialogLayer(dialogs.get());
    auto* view = open<TaskView>(ViewIds::kTask);
    ASSERT_NE(view, nullptr);
    fill(view, {{1001, TaskModel::kNew}}); // 1001 has two dialogue lines
    view->TableListCellWithSelected(view->getTaskTable(), nullptr, 0);
    // The panel closes by itself here, whereas the task without lines in the test before leaves it
    // open.
    ASSERT_TRUE(pumpUntil([&] { return panels()->getPanelById(ViewIds::kTask) == nullptr; }));
    auto* dialog = dynamic_cast<TaskDialog*>(dialogs->getChildByTag(TaskDialog::kTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getRows()->count(), 2u);
    // Takes the layer out of the global state before the local reference ends with the test.
    global()->setDialogLayer(nullptr);
}

TEST_F(TaskPanelsTest, AClaimCreditsEachAwardAndTakesTheNewList) {
    auto* view = open<TaskView>(ViewIds::kTask);
    ASSERT_NE(view, nullptr);
    // One finished task replaces the sample list, so the list that comes with the award can be
    // told from this one by its count.
    fill(view, {{1002, TaskModel::kDone}});
    view->updateTaskDes(0);
    view->updateAwardlist(0);
    // Known starting values make the sums exact: 100 + 99999 = 100099 copper and 5 + 120000 =
    // 120005 experience.
    player()->setCopperByServer(100);
    player()->setUserExp(5);
    // The banner keeps the height where task awards are told.
    global()->setTaskAwardPos(333);
    view->gotoGetaward();
    // The button goes off in the call itself, before any reply, so a second tap cannot send the
    // same claim again.
    EXPECT_FALSE(view->getClaimButton()->getEnabled());
    // Two tasks with 1001 in front match neither the single task filled in nor the sample list,
    // which has three and starts with 1002, so this can only be the list brought by the award.
    ASSERT_TRUE(
        pumpUntil([&] { return view->getTasks()->count() == 2 && view->getTask(0)->getMID() == 1001; }));
    EXPECT_EQ(game.messagesOfType(TaskView::kTaskAwardRequest).at(0).paraNumber("MID"), 1002);
    EXPECT_EQ(player()->getCopper(), 100 + 99999);
    EXPECT_EQ(player()->getUserExp(), 5 + 120000);
    EXPECT_TRUE(toastShown("获得宝箱+120000 铜钱+99999 "));
    // Told across the middle of the window at the banner's height, not at the screen centre.
    const Size win = Director::sharedDirector()->getWinSize();
    // The toast is found by its text because others may be running at the same moment.
    CustomTip* told = nullptr;
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == "获得宝箱+120000 铜钱+99999 ") told = tip;
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->getPosition(), Point(win.width / 2, 333));
    // "EIds": equipment 9001 of type 101 is the player's now.
    EXPECT_NE(Singleton<EquipListModel>::instance()->getEquipModelById(9001), nullptr);
}

TEST_F(TaskPanelsTest, ARefusedClaimEnablesTheButtonAndChangesNothing) {
    game.refuse(TaskView::kTaskAwardRequest, R"({"-22003001":"不能领取"})");
    auto* view = open<TaskView>(ViewIds::kTask);
    ASSERT_NE(view, nullptr);
    fill(view, {{1002, TaskModel::kDone}});
    view->updateTaskDes(0);
    player()->setCopperByServer(100);
    view->gotoGetaward();
    // gotoGetaward() turns the button off, so finding it on again means that the refusal has been
    // handled. The count of one request below rules out a claim that was never sent.
    ASSERT_TRUE(pumpUntil([&] { return view->getClaimButton()->getEnabled(); }));
    EXPECT_EQ(game.countOf(TaskView::kTaskAwardRequest), 1u);
    EXPECT_EQ(view->getTasks()->count(), 1u);
    EXPECT_EQ(player()->getCopper(), 100);
    // The toast shows the text from the refusal's body, without the error code that is its key.
    EXPECT_TRUE(toastShown("不能领取"));
}

// The claim goes through the city hub beside the panel's requests: unanswered it gives the button back
// at its time-out, and a late award is still taken; one that cannot leave gives it back at once.
TEST_F(TaskPanelsTest, AnUnansweredOrUnsentClaimGivesTheButtonBack) {
    auto* view = open<TaskView>(ViewIds::kTask);
    ASSERT_NE(view, nullptr);
    fill(view, {{1002, TaskModel::kDone}});
    view->updateTaskDes(0);
    view->updateAwardlist(0);
    player()->setCopperByServer(100);
    // The claim reaches the peer but its answer stays there, which lets one reply serve both as
    // missing and, further down, as late.
    game.holdReplies(true);
    view->gotoGetaward();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TaskView::kTaskAwardRequest) == 1; }));
    EXPECT_FALSE(view->getClaimButton()->getEnabled());
    // The two steps bracket the time-out: one second before it the button is still off, one second
    // after it the button is on.
    stepSeconds(BaseView::requestTimeout() - 1);
    EXPECT_FALSE(view->getClaimButton()->getEnabled());
    stepSeconds(2);
    EXPECT_TRUE(view->getClaimButton()->getEnabled());
    // The time-out tells the player nothing, and the task stays in the list below, because it is
    // not known yet whether the server paid.
    EXPECT_TRUE(runningToasts().empty());
    EXPECT_EQ(view->getTasks()->count(), 1u);
    // The server gave the award after all: it is the player's, and the new list comes in.
    game.holdReplies(false);
    // Exactly one reply was held, so the panel did not repeat the claim by itself when the time
    // ran out.
    EXPECT_EQ(game.releaseHeld(), 1u);
    ASSERT_TRUE(
        pumpUntil([&] { return view->getTasks()->count() == 2 && view->getTask(0)->getMID() == 1001; }));
    EXPECT_EQ(player()->getCopper(), 100 + 99999);

    // The late award replaced the list, so a finished task is put back for the second half, where
    // the claim cannot be sent.
    fill(view, {{1002, TaskModel::kDone}});
    view->updateTaskDes(0);
    ASSERT_TRUE(dropGameConnection());
    view->gotoGetaward();
    // Checked with nothing pumped since the call: a failed send gives the button back at once and
    // does not wait for a time-out.
    EXPECT_TRUE(view->getClaimButton()->getEnabled());
    EXPECT_EQ(view->getTasks()->count(), 1u);
}

// The task claimed leaves the list when its award comes, and its awards are the ones told, even when
// another task is chosen meanwhile.
TEST_F(TaskPanelsTest, TheClaimedTaskLeavesTheListWhereverTheSelectionMoved) {
    // An award reply without a list, so the panel has to take the claimed task out of its own list
    // and then ask for a new one.
    game.accept(TaskView::kTaskAwardRequest, "{}");
    auto* view = open<TaskView>(ViewIds::kTask);
    ASSERT_NE(view, nullptr);
    // Both tasks are finished, so the panel would have something to pay for either one; only the
    // claim decides whose awards are told.
    fill(view, {{1002, TaskModel::kDone}, {1003, TaskModel::kDone}});
    view->updateTaskDes(0);
    view->updateAwardlist(0);
    game.holdReplies(true);
    view->gotoGetaward();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TaskView::kTaskAwardRequest) == 1; }));
    EXPECT_EQ(game.messagesOfType(TaskView::kTaskAwardRequest).back().paraNumber("MID"), 1002);
    // Moves the selection while the claim for 1002 is still unanswered.
    view->TableListCellWithSelected(view->getTaskTable(), nullptr, 1);
    ASSERT_EQ(view->getSelectedMid(), 1003);
    // The award, then the list it asks again (held).
    EXPECT_EQ(game.releaseHeld(), 1u);
    // Holding is still on, so the list the panel asks for next stays at the peer. That keeps the
    // step with one task left visible; the new list would otherwise replace it.
    ASSERT_TRUE(pumpUntil([&] { return view->getTasks()->count() == 1; }));
    EXPECT_EQ(view->getTask(0)->getMID(), 1003);
    EXPECT_TRUE(toastShown("获得宝箱+120000 铜钱+99999 ")) << "1002's awards";
    EXPECT_FALSE(toastShown("获得元宝+20 ")) << "not the awards of the task chosen since";
    // Lets the list request be answered, so none is left open when the panel is torn down.
    game.holdReplies(false);
    game.releaseHeld();
    settle();
}

// What a daily claim is for travels with it: a tap on another task while a task's claim is out, or a
// second chest claimed after the first went unanswered, moves nothing of the first.
TEST_F(TaskPanelsTest, EachDailyClaimsReplyLandsOnTheTaskOrChestItClaimed) {
    DailyTask* daily = openDaily();
    ASSERT_NE(daily, nullptr);
    // The tasks are stored under whole numbers from 1 in the order of the reply, so key 2 is the
    // second task.
    auto* claimed = static_cast<TaskModel*>(daily->getTasks()->objectForKey(2)); // 2005, done
    auto* other = static_cast<TaskModel*>(daily->getTasks()->objectForKey(1));   // 2001, seen
    ASSERT_EQ(claimed->getFIN(), TaskModel::kDone);
    game.holdReplies(true);
    daily->TouchBtnCallBack(claimed);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(DailyTask::kClaimRequest) == 1; }));
    // A tap comes in two calls: the cell first names the task touched, then the table names the
    // row. Together they move the panel's selection to 2001 while the claim for 2005 is out.
    daily->TouchCellCallBack(other);
    daily->TableListCellWithSelected(nullptr, 0);
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return claimed->getFIN() == TaskModel::kTaken; }));
    settle();
    // 2005's two rewards, not 2001's.
    EXPECT_EQ(player()->getCopper(), 505);
    // Copper comes from the first reward of 2005 and gold from the second, so both were paid for
    // the claimed task.
    EXPECT_EQ(player()->getGold(), 5);
    EXPECT_EQ(other->getFIN(), 2);

    // The chests are stored under the number of tasks they ask for, here 5 and 10.
    auto* first = static_cast<TaskModel*>(daily->getChests()->objectForKey(5));
    auto* second = static_cast<TaskModel*>(daily->getChests()->objectForKey(10));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The claim callback is called without opening the chest's tip, so the position, which equals
    // the chest's key, is set by hand.
    first->setPosition(5);
    game.holdReplies(true);
    daily->GetRewardCellCallBack(first);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(DailyTask::kClaimRequest) == 2; }));
    // Past the time-out the panel no longer waits for the first chest, which frees it to send the
    // second claim while the first reply is still held.
    stepSeconds(BaseView::requestTimeout() + 1);
    ASSERT_FALSE(daily->isRequestPending());
    // Seven tasks are done and this chest asks for ten, so it is made ready by hand to have a
    // second chest to claim.
    second->setFIN(TaskModel::kDone);
    second->setPosition(10);
    daily->GetRewardCellCallBack(second);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(DailyTask::kClaimRequest) == 3; }));
    EXPECT_EQ(game.messagesOfType(DailyTask::kClaimRequest).back().paraNumber("MID"), 2102);
    game.holdReplies(false);
    // Two replies go out: the late one for the first chest and the one for the second. Each has to
    // find its own chest, although the second was claimed last.
    EXPECT_EQ(game.releaseHeld(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return !daily->isRequestPending(); }));
    settle();
    EXPECT_EQ(first->getFIN(), TaskModel::kTaken);
    EXPECT_EQ(second->getFIN(), TaskModel::kTaken);
    // Both effects go off, so the late reply also hid the effect of its own chest and not only
    // that of the last one claimed.
    EXPECT_FALSE(daily->getChestEffect(0)->isVisible());
    EXPECT_FALSE(daily->getChestEffect(1)->isVisible());
}

// A daily task's claim and a chest's hold the screen from their send until their reply, which takes
// the record and pays its rewards.
TEST_F(TaskPanelsTest, EachDailyClaimHoldsTheScreenUntilItsReplyPays) {
    // Stands before the panel opens, so the screen's state is already being watched when the first
    // claim is sent.
    testsupport::HeldScreen screen;
    DailyTask* daily = openDaily();
    ASSERT_NE(daily, nullptr);
    auto* task = static_cast<TaskModel*>(daily->getTasks()->objectForKey(2)); // 2005, done
    auto* chest = static_cast<TaskModel*>(daily->getChests()->objectForKey(5));
    ASSERT_TRUE(task && chest);
    chest->setPosition(5);
    // Each row gives a name, the request type, the action that sends it and the condition that
    // shows it was paid. The order matters: the chest's sum, 505 + 1000 = 1505 copper, counts on
    // the task above having been paid first.
    const testsupport::HeldRow rows[] = {
        {"a task (22003)", DailyTask::kClaimRequest, nullptr, [&] { daily->TouchBtnCallBack(task); },
         [&] { return task->getFIN() == TaskModel::kTaken && player()->getCopper() == 505; }},
        {"a chest (22003)", DailyTask::kClaimRequest, nullptr, [&] { daily->GetRewardCellCallBack(chest); },
         [&] { return chest->getFIN() == TaskModel::kTaken && player()->getCopper() == 505 + 1000; }},
    };
    for (const testsupport::HeldRow& row : rows)
        expectHeld(row);
}

// A daily claim that gives equipment asks for the bag, which alone brings the pieces: that bag holds
// the screen until it comes.
TEST_F(TaskPanelsTest, TheBagAfterADailyClaimThatGaveEquipmentHoldsTheScreenUntilItComes) {
    // Daily mission 2005's first goods made equipment.
    testsupport::TempDir dir;
    // The test changes a copy of the mission table held in memory; the sample file is only read.
    std::string missions =
        testsupport::readAll(std::string(VELMO_ASSETS) + "/1024_768/config/city/tb_cfg_mission.plist");
    const std::string from = "<key>RewardType1</key>\n        <integer>3</integer>";
    // The inner search finds the key of mission 2005 and the outer one the first matching reward
    // after it, so an earlier mission with the same lines is left alone. If the key is missing,
    // the outer search starts at npos and gives npos, which the assertion below catches.
    const std::size_t at = missions.find(from, missions.find("<key>2005</key>"));
    ASSERT_TRUE(dir.ok() && at != std::string::npos);
    // Changes the reward's class from 3 to 1, the class that makes it equipment.
    missions.replace(at, from.size(), "<key>RewardType1</key>\n        <integer>1</integer>");
    dir.write("1024_768/config/city/tb_cfg_mission.plist", missions);
    // Has to come before the panel opens, so the changed table is the one its rewards are read
    // from.
    testsupport::useSampleAssets(dir.path() + "/");
    // Puts the piece in the peer's bag only. The player's bag stays without it until a bag reply
    // arrives, as the null check further down shows.
    game.bag().addEntry(1, 1001, 1, 1);
    testsupport::HeldScreen screen;
    auto* daily = open<DailyTask>(ViewIds::kDailyTask);
    ASSERT_NE(daily, nullptr);
    auto* task = static_cast<TaskModel*>(daily->getTasks()->objectForKey(2)); // 2005, done
    ASSERT_NE(task, nullptr);
    // The bag request is left unanswered, so the time between the claim's reply and the bag's can
    // be looked at.
    game.setSilent(13061);
    daily->TouchBtnCallBack(task);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(13061) == 1; }));
    // The task is already taken, so the claim's own reply has been handled and what still holds
    // the screen is the bag request.
    EXPECT_EQ(task->getFIN(), TaskModel::kTaken);
    EXPECT_TRUE(testsupport::screenHeld()) << "held while the bag is out";
    EXPECT_EQ(bag()->getModelByGoodsId(1001, 1), nullptr);
    // The answer is built from the request actually received, so it is matched to that request and
    // not taken for an unasked message.
    const auto asked = game.messagesOfType(13061).back();
    ASSERT_TRUE(game.sendJson(game.asReplyTo(asked, "{\"flag\":1,\"body\":" + game.bag().bodyOf(-1) + "}")));
    ASSERT_TRUE(pumpUntil([&] { return bag()->getModelByGoodsId(1001, 1) != nullptr; }));
    EXPECT_FALSE(testsupport::screenHeld());
    game.clearScript(13061);
}

TEST_F(TaskPanelsTest, AClaimWithoutANewListAsksForTheListAgain) {
    game.accept(TaskView::kTaskAwardRequest, "{}");
    auto* view = open<TaskView>(ViewIds::kTask);
    ASSERT_NE(view, nullptr);
    fill(view, {{1002, TaskModel::kDone}});
    view->updateTaskDes(0);
    view->gotoGetaward();
    // The first request came from opening the panel; the second is the one the panel makes because
    // the award reply carried no list.
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(TaskView::kTaskListRequest) == 2 && !view->isRequestPending(); }));
    // Three tasks again: the answer has replaced the single task filled in above.
    EXPECT_EQ(view->getTasks()->count(), 3u);
}

TEST_F(TaskPanelsTest, AwardsPastTheLimitsStopTheClaimBeforeAnyRequest) {
    auto* view = open<TaskView>(ViewIds::kTask);
    ASSERT_NE(view, nullptr);
    fill(view, {{1002, TaskModel::kDone}});
    view->updateTaskDes(0);
    // Leaves room for 99998, so the award of 99999 would end one above the limit, the smallest
    // amount that has to be stopped.
    player()->setCopperByServer(player()->getCopperLimit() - 99998); // 1002 pays 99999 copper
    view->gotoGetaward();
    // Lets a request that was sent after all reach the peer, so the count of 0 below means
    // something.
    settle();
    EXPECT_EQ(game.countOf(TaskView::kTaskAwardRequest), 0u);
    EXPECT_TRUE(toastShown("铜钱将超出上限"));
}

TEST_F(TaskPanelsTest, TheGoToWritesTheTaskGuideStateByTheFirstStep) {
    // The first step decides where the rest go. With 1 it is itself t_buildtype and the second
    // step is t_tag. With 100 it goes to markflag, and the third step, 5, becomes t_buildtype.
    // With 102 it goes to markflag too, t_buildtype stays 0 and the last step, 2, becomes
    // zhanyitag.
    struct Case {
        int mid, fin;
        std::vector<int> state;
    } cases[] = {
        {1001, TaskModel::kSeen, {1, 1, 2, 0, 0, 0, 0}},   // a building: steps 1, 2, 0, 0
        {1002, TaskModel::kSeen, {1, 5, 2, 0, 100, 0, 0}}, // through the task button: 100, 2, 5, 0
        {1003, TaskModel::kSeen, {1, 0, 1, 1, 102, 0, 2}}, // a campaign: 102, 1, 1, 2
    };
    // The numbers are not reset between cases, so each case also has to overwrite what the one
    // before it left: markflag goes 0, 100, 102 and t_buildtype 1, 5, 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mid);
        auto* view = open<TaskView>(ViewIds::kTask);
        ASSERT_NE(view, nullptr);
        fill(view, {{c.mid, c.fin}});
        view->updateTaskDes(0);
        view->gotoTaskfindView();
        // The panel is gone as soon as the call returns; nothing is pumped before this check.
        EXPECT_EQ(panels()->getPanelById(ViewIds::kTask), nullptr);
        EXPECT_EQ(state(), c.state);
        settle();
    }
}

TEST_F(TaskPanelsTest, TheDailyListCountsTheChestsAndPadsTheRows) {
    auto* daily = open<DailyTask>(ViewIds::kDailyTask);
    ASSERT_NE(daily, nullptr);
    // DN 7: 5, 7, 7.
    EXPECT_EQ(daily->getChestCount(0), 5);
    // A count is capped at what its chest asks for: 7 done gives 5 for the chest of 5 and 7 for
    // the chest of 10.
    EXPECT_EQ(daily->getChestCount(1), 7);
    EXPECT_EQ(daily->getChestCount(2), 7);
    EXPECT_EQ(std::string(daily->getChestCountLabel(1)->getString()), "（7/10）");
    // Four tasks in the reply's order, two fillers: two rows that do not scroll.
    ASSERT_EQ(daily->getTasks()->count(), 6u);
    // The order the peer sent, which becomes the keys 1 to 4 and the positions checked in the
    // loop.
    const int mids[] = {2001, 2005, 2006, 2009};
    for (int k = 1; k <= 4; ++k) {
        auto* task = static_cast<TaskModel*>(daily->getTasks()->objectForKey(k));
        EXPECT_EQ(task->getMID(), mids[k - 1]);
        EXPECT_EQ(task->getPosition(), k);
    }
    for (int k : {5, 6})
        EXPECT_EQ(static_cast<TaskModel*>(daily->getTasks()->objectForKey(k))->getPosition(), -1);
    // Three tasks stand in a row, so the 6 entries make 2 rows; the fillers round 4 up to a
    // multiple of three.
    EXPECT_EQ(daily->getTable()->getRowNumber(), 2);
    EXPECT_FALSE(daily->getTable()->getIsScroll());
    // The chest of 5 is ready: its effect shows; the others not.
    EXPECT_TRUE(daily->getChestEffect(0)->isVisible());
    EXPECT_FALSE(daily->getChestEffect(1)->isVisible());
    EXPECT_EQ(daily->getChests()->count(), 3u);
}

TEST_F(TaskPanelsTest, ADailyClaimCreditsBothRewardsAndMarksTheTaskTaken) {
    auto* daily = open<DailyTask>(ViewIds::kDailyTask);
    ASSERT_NE(daily, nullptr);
    player()->setCopperByServer(0);
    player()->setGold(0);
    // Both counts start above zero and differ, so each must fall by one on its own: 3 to 2 for the
    // runs left and 2 to 1 for the rewards waiting.
    global()->setRestDailyNum(3);
    player()->setRewardDailyNum(2);
    auto* task = static_cast<TaskModel*>(daily->getTasks()->objectForKey(2)); // 2005, done
    ASSERT_EQ(task->getFIN(), TaskModel::kDone);
    daily->TouchBtnCallBack(task);
    // The panel changes the same model object that was passed in, so the pointer taken before the
    // claim shows the new state.
    ASSERT_TRUE(pumpUntil([&] { return task->getFIN() == TaskModel::kTaken; }));
    EXPECT_EQ(game.messagesOfType(DailyTask::kClaimRequest).at(0).paraNumber("MID"), 2005);
    EXPECT_EQ(player()->getCopper(), 505); // class 3 kind 3: copper
    EXPECT_EQ(player()->getGold(), 5);     // the second reward, class 3 kind 1: gold
    EXPECT_EQ(global()->getRestDailyNum(), 2);
    EXPECT_EQ(player()->getRewardDailyNum(), 1u);
}

TEST_F(TaskPanelsTest, ARefusedDailyClaimKeepsTheTaskAndTheCounts) {
    game.refuse(DailyTask::kClaimRequest, R"({"-22003002":"已领取过"})");
    auto* daily = open<DailyTask>(ViewIds::kDailyTask);
    ASSERT_NE(daily, nullptr);
    player()->setCopperByServer(0);
    global()->setRestDailyNum(3);
    auto* task = static_cast<TaskModel*>(daily->getTasks()->objectForKey(2));
    daily->TouchBtnCallBack(task);
    // The count says that the peer got the claim, and the end of the pending request that its
    // refusal was handled. The checks that nothing changed need both.
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(DailyTask::kClaimRequest) == 1 && !daily->isRequestPending(); }));
    EXPECT_EQ(task->getFIN(), TaskModel::kDone);
    EXPECT_EQ(player()->getCopper(), 0);
    EXPECT_EQ(global()->getRestDailyNum(), 3);
    EXPECT_TRUE(toastShown("已领取过"));
}

TEST_F(TaskPanelsTest, AChestOpensItsTipAndItsClaimTakesIt) {
    auto* daily = open<DailyTask>(ViewIds::kDailyTask);
    ASSERT_NE(daily, nullptr);
    // The panel adds the tip as its own child under kTipTag, which is how the tests find it and
    // how they tell that none is open.
    daily->OpenAward1();
    auto* tip = dynamic_cast<DailyTaskTip*>(daily->getChildByTag(DailyTask::kTipTag));
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->getButton()->getEnabled());
    // Seven tasks are done, but the title shows the capped count, 5/5.
    EXPECT_EQ(std::string(tip->getTitle()->getString()), "完成5个任务（5/5）");
    // Stands for a press of the tip's button. The tip is gone when the call returns, before the
    // claim has been answered.
    tip->callFunc();
    EXPECT_EQ(daily->getChildByTag(DailyTask::kTipTag), nullptr);
    auto* chest = static_cast<TaskModel*>(daily->getChests()->objectForKey(5));
    ASSERT_TRUE(pumpUntil([&] { return chest->getFIN() == TaskModel::kTaken; }));
    EXPECT_EQ(game.messagesOfType(DailyTask::kClaimRequest).at(0).paraNumber("MID"), 2101);
    EXPECT_FALSE(daily->getChestEffect(0)->isVisible());
    // A chest not ready: its tip's button is off, and pressing it claims nothing.
    daily->OpenAward2();
    // Looked up again, because the first chest's tip was removed by its claim and the old pointer
    // must not be used.
    tip = dynamic_cast<DailyTaskTip*>(daily->getChildByTag(DailyTask::kTipTag));
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->getButton()->getEnabled());
    tip->callFunc();
    settle();
    // The one claim counted is the first chest's.
    EXPECT_EQ(game.countOf(DailyTask::kClaimRequest), 1u);
}

TEST_F(TaskPanelsTest, TheSelectionSurvivesAReload) {
    auto* daily = open<DailyTask>(ViewIds::kDailyTask);
    ASSERT_NE(daily, nullptr);
    // Key 4 is the first place of the second row: with three to a row, (4 - 1) / 3 gives row 1 and
    // the remainder 0 gives slot 0.
    auto* fourth = static_cast<TaskModel*>(daily->getTasks()->objectForKey(4)); // row 1, slot 0
    daily->TouchCellCallBack(fourth);
    daily->TableListCellWithSelected(nullptr, 1);
    EXPECT_EQ(daily->getSelectRow(), 1);
    EXPECT_EQ(daily->getSelectTask(), 4);
    ASSERT_NE(daily->getChildByTag(DailyTask::kTipTag), nullptr);
    // Asks for the list a second time, which brings new data while row 1 and task 4 are selected.
    daily->refresh();
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(DailyTask::kDailyListRequest) == 2 && !daily->isRequestPending(); }));
    settle();
    // The row is fetched only after the reload, so it is the cell the table shows now.
    DailyTasksCell* row = daily->getRowCell(1);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->getSelectNode(0)->isVisible());
    EXPECT_FALSE(row->getSelectNode(1)->isVisible());
}

TEST_F(TaskPanelsTest, ATouchedTaskGoesWithItsTouchSoAFillerOrAGapOpensNothing) {
    auto* daily = open<DailyTask>(ViewIds::kDailyTask);
    ASSERT_NE(daily, nullptr);
    settle();
    DailyTasksCell* first = daily->getRowCell(0);  // tasks 1 to 3
    DailyTasksCell* second = daily->getRowCell(1); // task 4 and two fillers
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // A real touch this time, not a direct call, so the cell itself has to find the slot under the
    // finger. Slot 1 of row 0 is task 0 * 3 + 1 + 1 = 2.
    testsupport::tap(1, testsupport::centreOf(first->getSelectNode(1)));
    settle(2);
    ASSERT_NE(daily->getChildByTag(DailyTask::kTipTag), nullptr) << "task 2's tip";
    EXPECT_EQ(daily->getSelectRow(), 0);
    EXPECT_EQ(daily->getSelectTask(), 2);
    // The tip is taken away so that its absence after the next taps shows that they opened
    // nothing.
    daily->removeChildByTag(DailyTask::kTipTag, true);
    settle(2);
    // A filler's slot, then the gap between the second row's first two slots.
    const Rect left = second->getSlot(0)->boundingBox(), right = second->getSlot(1)->boundingBox();
    // Without a gap between the slots the second point would lie on one of them, and the test
    // would no longer try an empty place.
    ASSERT_LT(left.getMaxX(), right.getMinX()) << "the layout leaves a gap between the slots";
    // The slots' boxes are in the coordinates of their parent, so the point between them is
    // converted from the parent's space to the world space that the taps use.
    const Point gap = second->getSlot(0)->getParent()->convertToWorldSpace(
        Point((left.getMaxX() + right.getMinX()) / 2, left.getMidY()));
    for (const Point& at : {testsupport::centreOf(second->getSelectNode(1)), gap}) {
        testsupport::tap(2, at);
        settle(2);
        EXPECT_EQ(daily->getChildByTag(DailyTask::kTipTag), nullptr) << at.x << "," << at.y;
        // The selection is still the one made by the first tap, row 0 and task 2, so neither point
        // was taken for a choice.
        EXPECT_EQ(daily->getSelectRow(), 0);
        EXPECT_EQ(daily->getSelectTask(), 2);
    }
}

// A row claims a touch only while it and every node above it are shown.
TEST_F(TaskPanelsTest, ADailyTaskRowInAHiddenNodeClaimsNoTouch) {
    auto* daily = open<DailyTask>(ViewIds::kDailyTask);
    ASSERT_NE(daily, nullptr);
    settle();
    DailyTasksCell* row = daily->getRowCell(0);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getParent(), nullptr);
    const Point at = testsupport::centreOf(row->getSelectNode(1));
    EXPECT_TRUE(testsupport::claimsAt(row, at, 1)) << "shown";
    // Takes away a tip that the first touch may have opened, so the check for none below speaks
    // only of the touch inside the hidden node.
    daily->removeChildByTag(DailyTask::kTipTag, true);
    row->getParent()->setVisible(false);
    EXPECT_FALSE(testsupport::claimsAt(row, at, 2)) << "inside a hidden node";
    EXPECT_EQ(daily->getChildByTag(DailyTask::kTipTag), nullptr);
    // The parent is shown again, so in the last check only the row's own flag keeps it from taking
    // the touch.
    row->getParent()->setVisible(true);
    row->setVisible(false);
    EXPECT_FALSE(testsupport::claimsAt(row, at, 3)) << "hidden";
}

TEST_F(TaskPanelsTest, DailyJumpsWriteTheirRowsStateAndCloseEveryPanel) {
    struct Case {
        int mid;
        std::vector<int> state; // empty: left as it was
    } cases[] = {
        {2002, {1, 0, 2, 1, 1, 0, 0}}, // steps 1, 2, 1, 0: s4 as "zhanyitag"
        {2015, {}},
        {2011, {1, 0, 2, 1, 1, 0, 0}},
        {2009, {1, 0, 2, 1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mid);
        // Fills each number with 7, a value none of the cases writes, so a number left alone can
        // be told from one set to 0.
        tasks()->updateTaskData(7, 7, 7, 7, 7, 7, 7);
        auto* daily = open<DailyTask>(ViewIds::kDailyTask);
        ASSERT_NE(daily, nullptr);
        daily->gotoTaskfindView(c.mid);
        // The count covers all the views, so the jump closes every panel, even for 2015, which
        // writes no guide numbers.
        EXPECT_EQ(panels()->getViewCount(), 0u);
        EXPECT_EQ(state(), c.state.empty() ? std::vector<int>(7, 7) : c.state);
    }
    // A mission without a row of the table leaves everything, the panel included.
    auto* daily = open<DailyTask>(ViewIds::kDailyTask);
    ASSERT_NE(daily, nullptr);
    // Without a row there is nowhere to go, so the panel stays open and the player is not left
    // with an empty screen.
    daily->gotoTaskfindView(2099);
    EXPECT_NE(panels()->getPanelById(ViewIds::kDailyTask), nullptr);
}

TEST_F(TaskPanelsTest, TheLegionRowOpensTheHubWithItsHallOrTheLegionCreation) {
    // The legion row is served by the legion controller's event handlers, which have to be
    // registered before the jump.
    Singleton<LegionController>::instance()->registerEvent();
    const struct {
        bool hasLegion;
        int viewId;
    } cases[] = {{true, ViewIds::kLegionOverall}, {false, ViewIds::kLegionCreateJoin}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hasLegion);
        player()->setHasLegion(c.hasLegion);
        auto* daily = open<DailyTask>(ViewIds::kDailyTask);
        ASSERT_NE(daily, nullptr);
        daily->gotoTaskfindView(2012);
        EXPECT_EQ(panels()->getPanelById(ViewIds::kDailyTask), nullptr);
        EXPECT_NE(panels()->getViewById(c.viewId), nullptr);
        if (c.hasLegion) {
            // This local name hides the fixture's city hub inside the block; it is the legion's
            // window.
            auto* hub = dynamic_cast<LegionOverall*>(panels()->getPanelById(ViewIds::kLegionOverall));
            ASSERT_NE(hub, nullptr);
            EXPECT_EQ(hub->getOpenAudience(), 1);
        }
        // Closes the window opened by this case, so the next one starts without it.
        panels()->removeAllView();
    }
}

namespace {
// Records what each event asks for. A payload that is not a dictionary is recorded as -1, so it
// fails the comparison instead of going unnoticed.
class FriendListAsked : public Object {
public:
    void onEvent(Object* object) {
        auto* d = dynamic_cast<Dictionary*>(object);
        switches.push_back(d ? d->valueForKey("switchID")->intValue() : -1);
        operations.push_back(d ? d->valueForKey("operateType")->intValue() : -1);
    }
    std::vector<int> switches, operations;
};
} // namespace

// Unclaimed interactions first, then unread messages; a guide that leads (mark 101) always opens page 0.
TEST_F(TaskPanelsTest, TheFriendJumpsSwitchTakesInteractionsThenMessagesAndTheGuidesMarkLast) {
    FriendListAsked asked;
    // The listener is a local object registered by its address, so it is removed again before the
    // test ends.
    GameEventListener::shareGameEventListener()->addEventListener(
        &asked, callfuncO_selector(FriendListAsked::onEvent), "OPEN_FRIENDLIST", nullptr);
    // The cases cover both counts at once, each alone and neither, a mark of 7 that changes
    // nothing, the mark 101 that overrides the counts, and an interaction count of -2, which is
    // treated as none, so the one unread message decides.
    const struct {
        int interactions, unread, mark, expected;
    } cases[] = {{3, 5, 0, 1},   {1, 0, 0, 1},   {0, 5, 0, 2},   {0, 1, 7, 2}, {0, 0, 0, 0},
                 {3, 5, 101, 0}, {0, 5, 101, 0}, {3, 0, 101, 0}, {-2, 1, 0, 2}};
    // The jump writes "markflag" from its mission row's first step before it asks: the mark is planted
    // there (the sample row's first step is 1).
    TaskCfg* row = Singleton<TaskListCfg>::instance()->getTasksListcfg(2009);
    ASSERT_NE(row, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.interactions << "/" << c.unread << "/" << c.mark);
        global()->setUnGetInteractionNum(c.interactions);
        global()->setUnReadFriendNum(c.unread);
        // A new set of steps for each case; only the first step differs, the other two stay 2 and
        // 1.
        RefPtr<Dictionary> steps(Dictionary::create());
        for (auto [key, value] :
             {std::pair<const char*, int>{"Arrow1", c.mark}, {"Arrow2", 2}, {"Arrow3", 1}})
            steps->setObject(Integer::create(value), key);
        row->setTaskCfg(steps.get());
        auto* daily = open<DailyTask>(ViewIds::kDailyTask);
        ASSERT_NE(daily, nullptr);
        const std::size_t before = asked.switches.size();
        daily->gotoTaskfindView(2009);
        // Exactly one more event, and it is there as soon as the jump returns, so it is sent in
        // the call itself.
        ASSERT_EQ(asked.switches.size(), before + 1);
        EXPECT_EQ(asked.switches.back(), c.expected);
        EXPECT_EQ(asked.operations.back(), 28);
        EXPECT_EQ(tasks()->getNumbyTag("markflag"), c.mark);
    }
    GameEventListener::shareGameEventListener()->removeEventListener(&asked, "OPEN_FRIENDLIST");
    // The two counts are global, so they go back to 0 for the tests that follow.
    global()->setUnGetInteractionNum(0);
    global()->setUnReadFriendNum(0);
}

TEST_F(TaskPanelsTest, TheVassalJumpOpensBothPagesOfTheFirstBuildingOnTheFirstTabWithTheGuidesHand) {
    // A task guide that leads to the second tab: the window's guide call puts the hand on it.
    tasks()->updateTaskData(1, 0, 0, 2, 0, 0, 0);
    auto* daily = open<DailyTask>(ViewIds::kDailyTask);
    ASSERT_NE(daily, nullptr);
    // Taken before the jump, so only the list asked for by the new window is counted.
    const std::size_t asked = game.countOf(MyVassal::kListType);
    daily->gotoTaskfindView(2008);
    PopUpViewManager* views = panels();
    EXPECT_EQ(views->getPanelById(ViewIds::kDailyTask), nullptr);
    auto* window = dynamic_cast<xTab*>(views->getPanelById(ViewIds::kMyVassal));
    ASSERT_NE(window, nullptr);
    auto* vassals = dynamic_cast<MyVassal*>(window->getViewByIndex(0));
    auto* defeated = dynamic_cast<DefeatedGeneral*>(window->getViewByIndex(1));
    ASSERT_NE(vassals, nullptr);
    ASSERT_NE(defeated, nullptr);
    EXPECT_EQ(vassals->getBuildingId(), 1);
    EXPECT_EQ(defeated->getBuildingId(), 1);
    // The guide leads to the second tab, but the window still opens on the first; the guide only
    // puts its hand on the other one.
    EXPECT_EQ(window->getCurrentIndex(), 0);
    ASSERT_NE(window->getTabBtnByIndex(0), nullptr);
    ASSERT_NE(window->getTabBtnByIndex(1), nullptr);
    EXPECT_EQ(window->getTabBtnByIndex(0)->getLabel()->getString(), panelText("myVassal"));
    EXPECT_EQ(window->getTabBtnByIndex(1)->getLabel()->getString(), panelText("defeatedGeneral"));
    EXPECT_TRUE(pumpUntil([&] { return game.countOf(MyVassal::kListType) == asked + 1; }))
        << "the first tab asks its list";
    // The hand is a child of the guide layer made in SetUp, not of the window, so it is looked for
    // there.
    Node* hand = guide->getChildByTag(TaskIndexController::kTabHandTag);
    ASSERT_NE(hand, nullptr) << "the guide's hand on the window's tab";
    // The tab number in the guide state counts from 1 and the window's index from 0, so the 2 set
    // above is index 1 here.
    EXPECT_EQ(hand->getPosition(), window->getBtnPosByIndex(1));
}

TEST_F(TaskPanelsTest, TheRankFightJumpHoldsTheSpinnerUntilItsReplyThenOpensTheDrillGround) {
    // The two values are looked for in the rank fight model at the end, which shows that the reply
    // was stored.
    game.accept(TaskIndexController::kRankFightType, R"({"RankFightInfo":{"RestTimes":4,"RankId":77}})");
    auto* daily = open<DailyTask>(ViewIds::kDailyTask);
    ASSERT_NE(daily, nullptr);
    // Held after the panel has loaded, so the only reply kept back is the rank fight's.
    game.holdReplies(true);
    daily->gotoTaskfindView(2003);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TaskIndexController::kRankFightType) == 1; }));
    LoadingView* spinner = Singleton<LoadingView>::instance();
    EXPECT_TRUE(spinner->isLoading()) << "the spinner is up while the reply is due";
    // The daily panel is closed already while the drill ground waits for the reply, so no panel is
    // open in between.
    EXPECT_EQ(panels()->getViewCount(), 0u);
    // A second jump while the first is due sends nothing more.
    tasks()->askRankFight();
    game.holdReplies(false);
    game.releaseHeld();
    // The drill ground opens only once the reply has been released.
    ASSERT_TRUE(pumpUntil([&] { return panels()->getPanelById(ViewIds::kPlayPorce) != nullptr; }));
    EXPECT_FALSE(spinner->isLoading());
    // No hold is left, so the second call while the first was due did not add one that nobody
    // takes back.
    EXPECT_EQ(spinner->getHolds(), 0);
    EXPECT_EQ(game.countOf(TaskIndexController::kRankFightType), 1u);
    EXPECT_EQ(Singleton<RankFightModel>::instance()->getRestTimes(), 4);
    EXPECT_EQ(Singleton<RankFightModel>::instance()->getCurRankId(), 77);
}

TEST_F(TaskPanelsTest, ARefusedRankFightJumpShowsTheServersMessageAndOpensNothing) {
    // Neither flag stands for success, so both have to end in the same way.
    for (int flag : {0, 2}) {
        SCOPED_TRACE(flag);
        // The flag is part of the text, so a toast still running from the first pass cannot
        // satisfy the wait of the second.
        const std::string message = "arena shut " + std::to_string(flag);
        game.refuseWith(TaskIndexController::kRankFightType, flag, R"({"-24001001":")" + message + R"("})");
        const std::size_t sent = game.countOf(TaskIndexController::kRankFightType);
        tasks()->askRankFight();
        ASSERT_TRUE(pumpUntil([&] { return toastShown(message); }));
        // Gives a panel opened by mistake time to appear before the test states that there is
        // none.
        settle();
        EXPECT_EQ(game.countOf(TaskIndexController::kRankFightType), sent + 1);
        EXPECT_EQ(panels()->getPanelById(ViewIds::kPlayPorce), nullptr);
        EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    }
}

// The gold shop's pages are the item shop's pages of the lottery, the props and the building
// resources; the third asked shows the resources with their goods, and every tab loads on its show.
TEST_F(TaskPanelsTest, TheGoldShopOpensOnTheTabAskedForAndEachTabLoadsWhenShown) {
    auto* view = open<TaskView>(ViewIds::kTask);
    ASSERT_NE(view, nullptr);
    // The argument counts the tabs from 1, so 3 opens the page at index 2.
    view->openSupermaket(3);
    auto* window = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kResourcePurchase));
    ASSERT_NE(window, nullptr);
    std::vector<SuperShop*> pages;
    // getViewByIndex() gives null past the last page, which ends the loop. A page of another type
    // is stored as null and caught by the assertion further down.
    for (int i = 0; window->getViewByIndex(i); ++i)
        pages.push_back(dynamic_cast<SuperShop*>(window->getViewByIndex(i)));
    ASSERT_EQ(pages.size(), 3u);
    std::vector<int> kinds;
    for (SuperShop* page : pages) {
        ASSERT_NE(page, nullptr);
        kinds.push_back(page->getKind());
    }
    // The tabs' order from left to right: 4 is the lottery, 3 the props and 2 the building
    // resources.
    EXPECT_EQ(kinds, (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(window->getCurrentIndex(), 2);
    EXPECT_EQ(pages[2]->getRefreshCount(), 1);
    EXPECT_GT(pages[2]->getGoodsCount(), 0);
    EXPECT_NE(pages[2]->getTable(), nullptr);
    // The hidden pages have not loaded anything yet; building the window alone makes no refresh.
    EXPECT_EQ(pages[0]->getRefreshCount(), 0);
    EXPECT_EQ(pages[1]->getRefreshCount(), 0);
    // Tab 2 was loaded by the opening and checked above, so only the other two are left to show.
    for (int tab : {0, 1}) {
        window->switchTo(tab);
        // Exactly one refresh for each page: switching to it loads it once, and the opening did
        // not do so before.
        EXPECT_EQ(pages[static_cast<std::size_t>(tab)]->getRefreshCount(), 1) << tab;
        EXPECT_GT(pages[static_cast<std::size_t>(tab)]->getGoodsCount(), 0) << tab;
    }
}
