/*
 * Shows the player's tasks, the selected task's description and awards, and a claim or a find
 * button. refresh asks for the list; getTaskList stores it in m_pTasks, then rebuilds the table,
 * the description and the award row from m_selectedIndex, and other changes to the list repeat
 * those three steps. Selecting a new task reports it as seen, and the answer may close the panel
 * and start the task dialogue. A claim goes out through the city hub, and its reply returns to
 * getTaskAwardCallBack, which pays the awards and takes in the new list.
 */
#include "guide/TaskView.h"

#include "config/TaskCfg.h"
#include "config/TaskListCfg.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/model/BackPackModelList.h"
#include "engine/ActionInterval.h"
#include "engine/Application.h"
#include "engine/CallFuncAction.h"
#include "engine/Create.h"
#include "engine/EaseIn.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "guide/GuideSheet.h"
#include "guide/GuideViewIds.h"
#include "guide/NewIndexController.h"
#include "guide/TaskAwardCell.h"
#include "guide/TaskAwards.h"
#include "guide/TaskCell.h"
#include "guide/TaskDialog.h"
#include "guide/TaskIndexController.h"
#include "guide/model/TaskListModel.h"
#include "guide/model/TaskModel.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"
#include "widgets/ShieldingLayer.h"
#include "widgets/TopAlignedList.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

namespace {
// Tags of the row views inside their table cells; TableListCellWithSelected finds the touched row
// by the first.
constexpr int kTaskCellTag = 1;
constexpr int kAwardCellTag = 2;
constexpr int kGlowTag = 100;
constexpr const char* kSheet = "task.plist";
constexpr int kClickSound = 22;

// Ids may come as strings or as integers. Anything else gives 0, which the award code takes as no
// id.
int idOf(Object* object) {
    return dynamic_cast<String*>(object) || dynamic_cast<Integer*>(object) ? ReplyNumber::intOf(object) : 0;
}
} // namespace

TaskView::TaskView()
    : m_pTasks(Array::create()), m_pCells(Dictionary::create()), m_pAwardRows(Array::create()) {}

TaskView* TaskView::create() {
    return engine::create<TaskView>(&TaskView::init);
}

bool TaskView::init() {
    if (!BaseView::init()) return false;
    LabelTTF* heading = nullptr;
    LabelTTF* descHeading = nullptr;
    LabelTTF* awardHeading = nullptr;
    Node* root = build(
        {"TaskView",
         "taskview.ccbi",
         {label(heading, "1", "alreadyTask", {16, 1027}), node(m_pListFrame, "3"),
          label(descHeading, "4", "TaskTag", {18, 1027}), label(awardHeading, "5", "TaskAward", {18, 1027}),
          label(m_pDescription, "6", nullptr, {16, 1031}), node(m_pAwardArea, "7"), node(m_pButtonPlace, "8"),
          node(m_pFoldPlace, "9")}});
    if (!root) return false;
    // The blocker lies above the panel at z 100 and takes touches only while showBlocker has it
    // on, as during a list request.
    m_pBlocker = ShieldingLayer::create();
    if (m_pBlocker) {
        addChild(m_pBlocker, 100);
        m_pBlocker->setTouchEnabled(false);
    }
    // Both buttons stand on the same spot, and updateTaskDes shows at most one of them. They start
    // hidden and disabled because no task is known yet.
    const Point place = m_pButtonPlace ? m_pButtonPlace->getPosition() : Point();
    m_pClaim = XButton::create(text("taskgetaward"), this, callfunc_selector(TaskView::gotoGetaward), 0, 50,
                               37, 3, 0);
    m_pFind = XButton::create(text("taskfind"), this, callfunc_selector(TaskView::gotoTaskfindView), 0, 50,
                              37, 3, 0);
    for (XButton* button : {m_pClaim, m_pFind}) {
        if (!button) continue;
        button->setAnchorPoint(Point(0.5f, 0.5f));
        button->setPosition(place);
        root->addChild(button, 1);
        button->setEnabled(false);
        button->setVisible(false);
        findSelectedEffect(button);
    }
    // The two fold buttons also share one spot. The list starts unfolded, so the unfold button is
    // the one hidden below.
    const Point fold = m_pFoldPlace ? m_pFoldPlace->getPosition() : Point();
    m_pUnfold = XCustomButton::create(this, callfunc_selector(TaskView::openUp), "b_packup.png",
                                      "b_packup.png", "b_packup.png", kSheet, -25);
    m_pFold = XCustomButton::create(this, callfunc_selector(TaskView::roundin), "b_spread.png",
                                    "b_spread.png", "b_spread.png", kSheet, -25);
    for (XCustomButton* button : {m_pUnfold, m_pFold}) {
        if (!button) continue;
        button->setPosition(fold);
        root->addChild(button);
    }
    if (m_pUnfold) {
        m_pUnfold->setEnabled(false);
        m_pUnfold->setVisible(false);
    }
    return true;
}

void TaskView::showBlocker(bool on) {
    if (m_pBlocker) m_pBlocker->setTouchEnabled(on);
}

// The blocker goes up before the request so the old list cannot be touched meanwhile. If nothing
// was sent but an earlier request is still pending, the blocker stays up for that one.
void TaskView::refresh() {
    showBlocker(true);
    // The blocker goes with the answer, a refusal or the time-out; nothing sent, nothing to wait for.
    if (request(kTaskListRequest, nullptr, callfuncO_selector(TaskView::getTaskList),
                {.refused = callfuncO_selector(TaskView::onTaskListRefused), .spinner = true, .quiet = true}))
        scheduleOnce(schedule_selector(TaskView::onTaskListTimeout), requestTimeout());
    else if (!isRequestPending())
        showBlocker(false);
}

// The timer is stopped here, as in getTaskList, so that it cannot fire later and lift the blocker
// of a newer request.
void TaskView::onTaskListRefused(Object*) {
    unschedule(schedule_selector(TaskView::onTaskListTimeout));
    showBlocker(false);
}

void TaskView::onTaskListTimeout(float) {
    showBlocker(false);
}

// Null for an index outside the list, so callers may pass a selection that the list no longer has.
TaskModel* TaskView::getTask(int index) const {
    if (index < 0 || index >= static_cast<int>(m_pTasks->count())) return nullptr;
    return dynamic_cast<TaskModel*>(m_pTasks->objectAtIndex(static_cast<unsigned>(index)));
}

void TaskView::getTaskList(Object* reply) {
    unschedule(schedule_selector(TaskView::onTaskListTimeout));
    showBlocker(false);
    Dictionary* body = NetReply::body(reply);
    auto* list = body ? dynamic_cast<Dictionary*>(body->objectForKey("MLS")) : nullptr;
    // A reply without a list leaves the tasks already shown as they are.
    if (!list) return;
    TaskListModel::readTaskList(list, m_pTasks.get());
    if (m_pTasks->count() == 0) {
        if (m_pDescription) m_pDescription->setVisible(false);
        return;
    }
    // The selection survives a refresh while it still fits: index 5 in a list now 3 long falls
    // back to 0.
    if (m_selectedIndex >= static_cast<int>(m_pTasks->count())) m_selectedIndex = 0;
    initTabelView();
    updateTaskDes(m_selectedIndex);
    updateAwardlist(m_selectedIndex);
    // The guide comes last because it reads the selected task and points at the button placed for
    // it.
    NewindexTask();
}

// The row map is emptied before the new table is created, since creation already loads rows and
// puts them into the map through tableListCellWithShowed.
void TaskView::initTabelView() {
    m_pCells->removeAllObjects();
    if (m_pTaskTable) m_pTaskTable->removeFromParentAndCleanup(true);
    m_pTaskTable =
        TopAlignedList::create(this, m_pListFrame, static_cast<int>(m_pTasks->count()), kRowsInView, this);
    if (m_pTaskTable) m_pTaskTable->offsetByIndex(m_selectedIndex + 1, false);
}

// Without a task or its configuration row, the text, the buttons and m_selectedMid stay as they
// were.
void TaskView::updateTaskDes(int index) {
    TaskModel* task = getTask(index);
    TaskCfg* row = task ? Singleton<TaskListCfg>::instance()->getTasksListcfg(task->getMID()) : nullptr;
    if (!row) return;
    if (m_pDescription) {
        m_pDescription->setVisible(true);
        m_pDescription->setString(
            text("tasking", {TaskAwards::missionText("MissionDesc_", task->getMID()),
                             std::to_string(task->getISN()), std::to_string(row->getParamB())})
                .c_str());
    }
    // Any state other than new or seen counts as claimable here; gotoGetaward still checks for
    // kDone before sending.
    const bool underWay = task->getFIN() == TaskModel::kNew || task->getFIN() == TaskModel::kSeen;
    if (m_pClaim) {
        m_pClaim->setEnabled(!underWay);
        m_pClaim->setVisible(!underWay);
    }
    // A task under way whose first step is below 1 has nowhere to lead, so neither button shows.
    const bool findable = underWay && row->getStep1() >= 1;
    if (m_pFind) {
        m_pFind->setEnabled(findable);
        m_pFind->setVisible(findable);
    }
    // m_selectedMid follows the selection only when a button is shown, and it is the mission that
    // gotoGetaward claims.
    if (!underWay || findable) m_selectedMid = task->getMID();
}

// The rows are copied into the panel's own array, so clearing them on the next selection leaves
// the configuration's array untouched.
void TaskView::updateAwardlist(int index) {
    m_pAwardRows->removeAllObjects();
    m_pSelectedTask = getTask(index);
    if (m_pSelectedTask)
        if (Array* rows = Singleton<TaskListCfg>::instance()->getHowAwardbyMID(m_pSelectedTask->getMID()))
            m_pAwardRows->addObjectsFromArray(rows);
    // The summary starts over with its heading, and each award row then appends its part.
    m_awardSummary = text("legionGet");
    for (unsigned i = 0; i < m_pAwardRows->count(); ++i)
        GetAwardInfo(static_cast<int>(i), m_pAwardRows.get(), m_pSelectedTask.get());
    if (m_pAwardTable) m_pAwardTable->removeFromParentAndCleanup(true);
    // Cleared before the early return below, so that no callback compares its list with a table
    // already removed.
    m_pAwardTable = nullptr;
    if (!m_pAwardArea) return;
    const Size size = m_pAwardArea->getContentSize();
    const Point at = panels()->getTargetRelativeViewOffset(getContentSize()) + m_pAwardArea->getPosition();
    m_pAwardTable = ZZ_TableView::createTableView(Rect(m_pAwardArea->getPosition(), size), at, kAwardCellTag,
                                                  kScrollViewDirectionHorizontal, kTableViewFillTopDown);
    if (!m_pAwardTable) return;
    const int rows = static_cast<int>(m_pAwardRows->count());
    m_pAwardTable->setDelegate(this);
    // At least kAwardColumns cells are made, so a short award list still fills the area; it
    // scrolls only when there are more rows than that. The table runs sideways, so the row height
    // is the width of one column.
    m_pAwardTable->setRowNumber(std::max(rows, kAwardColumns));
    m_pAwardTable->setIsScroll(rows > kAwardColumns);
    m_pAwardTable->setRowHight(size.width / kAwardColumns);
    // Reloading asks this panel for cells, so the delegate and m_pAwardTable must both be set by
    // now; the callback tells the two tables apart by that pointer.
    m_pAwardTable->reloadData();
    addChild(m_pAwardTable);
}

void TaskView::GetAwardInfo(int index, Array* rows, TaskModel* task) {
    if (!rows || !task || index < 0 || index >= static_cast<int>(rows->count())) return;
    m_awardSummary +=
        TaskAwards::summaryPart(task->getMID(), rows->objectAtIndex(static_cast<unsigned>(index)));
}

// Serves both tables. A new cell is emptied first, then gets a row view under the tag of its
// table.
void TaskView::tableListCellWithShowed(ZZ_TableView* list, TableViewCell* cell, int index, bool isNew) {
    if (!cell) return;
    if (isNew) cell->removeAllChildrenWithCleanup(true);
    if (list == m_pAwardTable) {
        if (TaskAwardCell* row = cellRowTagged<TaskAwardCell>(cell, kAwardCellTag, 0))
            row->updateAwardInfo(index, m_pAwardRows.get(), m_pSelectedTask.get());
        return;
    }
    // The task list (it loads its first rows before it is handed back).
    TaskCell* row = cellRowTagged<TaskCell>(cell, kTaskCellTag, 0);
    if (!row) return;
    if (TaskModel* task = getTask(index)) {
        row->updateTaskNameStare(task);
        row->setIsSelected(index == m_selectedIndex);
    }
    // Rows are kept by index so that unselectAllTaskCell can reach them without asking the table.
    m_pCells->setObject(row, index);
}

void TaskView::unselectAllTaskCell() {
    for (DictElement* e : *m_pCells)
        if (auto* row = dynamic_cast<TaskCell*>(e->getObject())) row->setIsSelected(false);
}

void TaskView::TableListCellWithSelected(ZZ_TableView* list, TableViewCell* cell, int index) {
    Singleton<MusicController>::instance()->playEffect(kClickSound);
    if (list == m_pAwardTable) return;
    TaskModel* task = getTask(index);
    if (!task) return;
    const int old = m_selectedIndex;
    m_selectedIndex = index;
    // Touching the selected row again changes nothing, except for a task still marked new: that
    // one has yet to be reported as seen.
    if (index == old && task->getFIN() != TaskModel::kNew) return;
    unselectAllTaskCell();
    if (auto* row = dynamic_cast<TaskCell*>(cell ? cell->getChildByTag(kTaskCellTag) : nullptr))
        row->setIsSelected(true);
    // The row's new flag goes at once, but the task stays kNew until lookNewTaskCallBack runs,
    // whether the report was accepted or refused.
    if (task->getFIN() == TaskModel::kNew) {
        if (auto* row = dynamic_cast<TaskCell*>(cell ? cell->getChildByTag(kTaskCellTag) : nullptr))
            row->setFlagVisibale(false);
        Dictionary* params = Dictionary::create();
        params->setObject(Integer::create(task->getMID()), "MID");
        // The seen report is answered whatever its flag; the task rides with it, since the player may
        // select another meanwhile.
        request(kTaskSeenRequest, params, callfuncO_selector(TaskView::lookNewTaskCallBack),
                {.refused = callfuncO_selector(TaskView::lookNewTaskCallBack),
                 .quiet = true,
                 .data = task,
                 .alongside = true});
    }
    updateTaskDes(index);
    updateAwardlist(index);
}

// Marks the task as seen, then checks whether its mission brings new-task rows. If it does, the
// panel gives way to the dialogue; if not, it stays open.
void TaskView::lookNewTaskCallBack(Object* reply) {
    TaskModel* task = NetReply::dataAs<TaskModel>(reply);
    if (!task) return;
    // The listed record of that mission, should the list have been read again meanwhile.
    for (Object* o : *m_pTasks)
        if (auto* listed = dynamic_cast<TaskModel*>(o); listed && listed->getMID() == task->getMID()) {
            task = listed;
            break;
        }
    task->setFIN(TaskModel::kSeen);
    Array* ids = Array::create();
    ids->addObject(String::create(std::to_string(task->getMID())));
    TaskListModel* model = Singleton<TaskListModel>::instance();
    model->setnewTasklistArr(ids);
    if (model->getNewTasklist()->count() == 0) return;
    // Closing may drop the panel's last reference while this method is still running, so it is
    // held until the end.
    RefPtr<TaskView> hold(this);
    closeSelf();
    // Created after the panel has closed: the dialogue opens the task panel again when it ends
    // with no panel shown.
    TaskDialog::create();
}

void TaskView::closeSelf() {
    panels()->close(ViewIds::kTask);
}

// Sends the claim only after three checks: no limit on the awards, a finished task, and a city hub
// to carry the request. The guide's pointer goes first, whatever the outcome.
void TaskView::gotoGetaward() {
    guide()->removeClipAndNewindexCell();
    TaskModel* task = getTask(m_selectedIndex);
    if (!task) {
        closeSelf();
        return;
    }
    // Results 1 and 3 share one message and 2 has its own; in all three cases nothing is sent and
    // the task stays claimable.
    switch (TaskAwards::limitNotes(task->getMID())) {
    case 1:
    case 3:
        toast("getjCoinEnough");
        return;
    case 2:
        toast("getCoinEnough");
        return;
    default:
        break;
    }
    if (task->getFIN() != TaskModel::kDone) return;
    if (!cityPort().hubUp()) {
        engine::logWarn("TaskView: no city hub to claim mission %d", m_selectedMid);
        return;
    }
    // Disabled while the claim is out, so a second touch cannot send it twice;
    // getTaskAwardCallBack enables it again.
    if (m_pClaim) m_pClaim->setEnabled(false);
    cityPort().claimTaskAward(m_selectedMid);
}

// Takes the claim's reply: shows and credits the awards, drops the claimed task, then takes in the
// list that came along. The order matters, since the last steps may close this panel.
void TaskView::getTaskAwardCallBack(Object* reply) {
    if (m_pClaim) m_pClaim->setEnabled(true);
    if (!NetReply::succeeded(reply)) {
        // The claim ended unanswered or did not leave: only the button comes back.
        if (!RequestDesk::isStandIn(reply))
            texts()->printMessageByServerMsg(dynamic_cast<Dictionary*>(reply));
        return;
    }
    // The claimed mission rides with the request: its awards, wherever the selection has moved meanwhile.
    const int mid = NetReply::dataInt(reply);
    toastTextAt(TaskAwards::summary(mid), global()->getTaskAwardPos());
    Dictionary* body = NetReply::body(reply);
    bool bagHasEquipment = false;
    // "EIds" maps an equipment type to an array of ids; each positive id becomes one record in the
    // bag.
    if (auto* equipment = body ? dynamic_cast<Dictionary*>(body->objectForKey("EIds")) : nullptr)
        for (DictElement* e : *equipment) {
            const std::string& type = e->getStrKey();
            auto* ids = dynamic_cast<Array*>(e->getObject());
            // Only integer types and ids name an equipment record.
            if (!ids || type.empty() || type.find_first_not_of("0123456789") != std::string::npos ||
                type.size() > 9)
                continue;
            for (Object* id : *ids)
                if (idOf(id) > 0) {
                    // stoi cannot throw here: the key was checked to be 1 to 9 digits, at most
                    // 999999999, which fits an int.
                    bag()->insertEquipModelByIdAndType(idOf(id), std::stoi(type));
                    bagHasEquipment = true;
                }
        }
    // creditMissionAwards has to stand first in the condition: it pays the awards, and behind a
    // false test it would be skipped.
    if (TaskAwards::creditMissionAwards(mid) && !bagHasEquipment)
        engine::logWarn("TaskView: mission %d pays equipment but the reply brought none", mid);
    // The task claimed goes, wherever the selection has moved meanwhile.
    for (unsigned i = 0; i < m_pTasks->count(); ++i)
        if (auto* task = dynamic_cast<TaskModel*>(m_pTasks->objectAtIndex(i));
            task && task->getMID() == mid) {
            // The loop ends after the removal, since the later indices have shifted.
            m_pTasks->removeObjectAtIndex(i);
            break;
        }
    // The award row's task may be the one just removed, so it is let go until updateAwardlist sets
    // the next.
    m_pSelectedTask = nullptr;
    auto* list = body ? dynamic_cast<Dictionary*>(body->objectForKey("MLS")) : nullptr;
    NewIndexController* guide = ::guide();
    // The step is read before the branches below, which may close the panel, and is acted on after
    // them.
    const bool guideAtTen = guide->getNewTaskProcessid() == 10;
    // Three cases: no list in the reply asks for one, an empty list closes everything, and a
    // filled list is shown from its first task.
    if (!list) {
        // No new list: ask for it again.
        refresh();
    } else if (list->count() == 0) {
        m_pTasks->removeAllObjects();
        if (m_pDescription) m_pDescription->setVisible(false);
        if (m_pTaskTable) m_pTaskTable->removeFromParentAndCleanup(true);
        if (m_pAwardTable) m_pAwardTable->removeFromParentAndCleanup(true);
        m_pTaskTable = m_pAwardTable = nullptr;
        if (m_pClaim) {
            m_pClaim->setEnabled(false);
            m_pClaim->setVisible(false);
        }
        cityPort().StopTaskVissual(false, 0);
        // removeAllView takes this panel away too, so it is held until the call returns. The code
        // after this block uses only the guide and the player, no member.
        RefPtr<TaskView> hold(this);
        panels()->removeAllView();
    } else {
        TaskListModel::readTaskList(list, m_pTasks.get());
        // The icon call gets 2 while a finished task still waits to be claimed, and 1 when there
        // is none.
        cityPort().removeNewTaskIcon(removeTaskAction() == 0 ? 2 : 1);
        m_selectedIndex = 0;
        initTabelView();
        updateTaskDes(0);
        updateAwardlist(0);
    }
    // Step 10 of the guide ends with a successful claim. The server is told, then the guide and
    // the player both move to 11, so the two stay in step.
    if (guideAtTen) {
        guide->informServerbyIndex(10);
        guide->updateNewTask(11, 0);
        player()->setGuideProcessId(11);
        guide->removeAllTaskandNew();
    }
}

// The result reads in reverse: 0 when a finished task is in the list, 1 when there is none or the
// list is empty.
int TaskView::removeTaskAction() const {
    for (Object* o : *m_pTasks)
        if (auto* task = dynamic_cast<TaskModel*>(o); task && task->getFIN() == TaskModel::kDone) return 0;
    return 1;
}

// Marks the listed missions as done in the tasks already held, without asking the server. An id
// that matches no task changes nothing, but the selection still returns to the first row.
void TaskView::updateTaskList(Array* ids) {
    if (!ids || m_pTasks->count() == 0) return;
    for (Object* id : *ids) {
        const int mid = idOf(id);
        for (Object* o : *m_pTasks)
            if (auto* task = dynamic_cast<TaskModel*>(o); task && task->getMID() == mid)
                task->setFIN(TaskModel::kDone);
    }
    m_selectedIndex = 0;
    initTabelView();
    updateTaskDes(0);
    updateAwardlist(0);
}

// Folds the list. The buttons swap before the move starts, so the one shown already offers the
// opposite action.
void TaskView::roundin() {
    if (!m_pTaskTable) return;
    if (m_pUnfold) {
        m_pUnfold->setEnabled(true);
        m_pUnfold->setVisible(true);
    }
    if (m_pFold) {
        m_pFold->setEnabled(false);
        m_pFold->setVisible(false);
    }
    showTaskItem(true);
}

void TaskView::openUp() {
    if (!m_pTaskTable) return;
    if (m_pUnfold) {
        m_pUnfold->setEnabled(false);
        m_pUnfold->setVisible(false);
    }
    if (m_pFold) {
        m_pFold->setEnabled(true);
        m_pFold->setVisible(true);
    }
    // afterItemMove hid the table when it was folded, so it must be shown before it slides back.
    m_pTaskTable->setVisible(true);
    showTaskItem(false);
}

void TaskView::showTaskItem(bool fold) {
    // A repeated call for the state already reached, or already on its way, does nothing.
    if (m_folded == fold || !m_pTaskTable) return;
    m_folded = fold;
    Node* container = m_pTaskTable->getContainer();
    if (!container) return;
    // Without this a fold still running would finish after an unfold began, and its afterItemMove
    // would hide the list again.
    container->stopAllActions();
    const float h = m_pListFrame ? m_pListFrame->getContentSize().height : 0;
    // Folding starts from the offset (0, 0) and ends hidden; unfolding ends shown at (0, 0).
    if (fold) settaskItemVisible();
    // With a frame 300 high, folding moves the container from 0 to 300 in 0.2 s and unfolding
    // brings it back to 0. The callback runs only once the move is over.
    container->runAction(Sequence::createWithTwoActions(
        EaseIn::create(MoveTo::create(0.2f, Point(0, fold ? h : 0)), 0.1f),
        CallFuncAction::create(this, fold ? callfunc_selector(TaskView::afterItemMove)
                                          : callfunc_selector(TaskView::settaskItemVisible))));
}

// Used at the start of a fold and at the end of an unfold. Setting the offset through the table
// puts the list exactly at (0, 0), wherever it was scrolled.
void TaskView::settaskItemVisible() {
    if (!m_pTaskTable) return;
    m_pTaskTable->setVisible(true);
    m_pTaskTable->setContentOffset(Point(0, 0), false);
}

void TaskView::afterItemMove() {
    if (!m_pTaskTable) return;
    m_pTaskTable->setVisible(false);
}

// Guides players up to level 5 only. The find button gives the position even when the claim button
// is the one shown, since both share the spot; a finished task gets tip 65 and any other 59.
void TaskView::NewindexTask() {
    if (player()->getLevel() > 5 || !m_pFind) return;
    TaskModel* task = getTask(m_selectedIndex);
    const Size size = m_pFind->getContentSize();
    const Point point = m_pFind->convertToWorldSpace(
        Point(size.width * m_pFind->getAnchorPoint().x, size.height * m_pFind->getAnchorPoint().y));
    // The highlighted box is 5 larger than the button each way: 100 by 40 becomes 105 by 45.
    guide()->CreateClipNewindexCell(point, Size(size.width + 5, size.height + 5), 2,
                                    task && task->getFIN() == TaskModel::kDone ? 65 : 59, 0);
}

// The glow is a child of the button, so it shows, hides and moves with it. When the animation
// cannot be had, the button simply has none.
void TaskView::findSelectedEffect(XButton* button) {
    ActionInterval* glow = GuideSheet::animation("taskfind.plist", "find_%d.png", 1, 12, 0.08f);
    if (!button || !glow) return;
    Sprite* sprite = Sprite::create();
    sprite->setAnchorPoint(Point(0.5f, 0.5f));
    const Size size = button->getContentSize();
    if (Application::getTargetPlatform() == kTargetIpad) {
        sprite->setPosition(Point(size.width / 2, size.height / 2 + 2));
        sprite->setScaleX(1.15f);
        sprite->setScaleY(1.2f);
    } else {
        // The height is not centred here: a button 50 high puts the glow at 50 / 2.5 + 9 = 29,
        // against 27 on an iPad.
        sprite->setPosition(Point(size.width / 2, size.height / 2.5f + 9));
        sprite->setScaleX(1.53f);
        sprite->setScaleY(1.43f);
    }
    sprite->runAction(glow);
    button->addChild(sprite, 100, kGlowTag);
}

// kind is sent as the EID, so 3 reports the technology pair and any other value the building type.
// The request key is not kept.
void TaskView::informServerTaskFinish(int kind, int buildingType, int techCategory, int techType) {
    tasks()->informServerTaskFinish(kind, buildingType, techCategory, techType);
}
