/*
 * Runs the daily task panel: a list with three tasks to a row, and three chests earned at 5, 10
 * and 15 finished tasks. refresh asks for the data and getDailyTaskData sorts it into m_pTaskDic,
 * keyed from 1 in display order, and m_pAwardDic, keyed by threshold; the table rows draw from the
 * first. A tap opens a tip, and the tip's button leads to a claim or to the task's view. Claim
 * replies mark the record taken, credit the goods, lower the daily counters and update the city's
 * flashing, in that order.
 */
#include "guide/DailyTask.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "config/TaskCfg.h"
#include "config/TaskListCfg.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/BackPackModelList.h"
#include "engine/ActionInterval.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "guide/DailyTaskTip.h"
#include "guide/DailyTasksCell.h"
#include "guide/GuideSheet.h"
#include "guide/TaskAwards.h"
#include "guide/model/TaskModel.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "widgets/TopAlignedList.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr int kCellTag = 1;
constexpr int kThresholds[3] = {5, 10, 15};
constexpr int kLegionTask = 2012;
constexpr int kLegionBuilding = 15;
constexpr int kBagRequest = 13061;

// Maps a threshold to its chest index: 5 gives 0, 10 gives 1, and everything else gives 2. Callers
// must therefore pass only the three thresholds.
int chestOf(int threshold) {
    return threshold == 5 ? 0 : threshold == 10 ? 1 : 2;
}
} // namespace

DailyTask::DailyTask()
    : m_pTaskDic(Dictionary::create()), m_pAwardDic(Dictionary::create()), m_pCellDic(Dictionary::create()) {}

DailyTask* DailyTask::create() {
    return engine::create<DailyTask>(&DailyTask::init);
}

bool DailyTask::init() {
    // The base view has to be set up before build can place the layout's nodes in it.
    if (!BaseView::init()) return false;
    Node* root = build(
        {"DailyTask",
         "DailyTasks.ccbi",
         {node(m_pListFrame, "1"), nodes(m_pChestAnchor, "", 2),
          label(m_pChestTitle[0], "5", nullptr, {17, 45}), label(m_pChestCount[0], "6", nullptr, {15, 41}),
          label(m_pChestTitle[1], "7", nullptr, {17, 45}), label(m_pChestCount[1], "8", nullptr, {15, 41}),
          label(m_pChestTitle[2], "9", nullptr, {17, 45}),
          label(m_pChestCount[2], "10", nullptr, {15, 41})}});
    if (!root) return false;
    const SEL_CallFunc opens[3] = {callfunc_selector(DailyTask::OpenAward1),
                                   callfunc_selector(DailyTask::OpenAward2),
                                   callfunc_selector(DailyTask::OpenAward3)};
    const bool tablet = Application::getTargetPlatform() == kTargetIpad;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        if (m_pChestTitle[i]) m_pChestTitle[i]->setString(text("completedtask" + n).c_str());
        if (m_pChestCount[i]) {
            m_pChestCount[i]->setString(text("taskComplete" + n, {"0"}).c_str());
            // The count is placed at the title's right end, so the title needs its text first; its
            // width depends on it.
            if (m_pChestTitle[i])
                m_pChestCount[i]->setPosition(m_pChestTitle[i]->getPosition() +
                                              Point(m_pChestTitle[i]->getContentSize().width, 0));
        }
        const Point at = m_pChestAnchor[i] ? m_pChestAnchor[i]->getPosition() : Point();
        // The glow sprite starts empty and hidden; showEffect gives it pictures once a chest can
        // be claimed.
        m_pChestEffect[i] = Sprite::create();
        m_pChestEffect[i]->setPosition(at + Point(0, 20));
        m_pChestEffect[i]->setVisible(false);
        root->addChild(m_pChestEffect[i], 0, 100 + i);
        const std::string frame = "taskTreasure" + n + ".png";
        m_pChestButton[i] =
            XCustomButton::create(this, opens[i], frame, frame, frame, "DailyTask.plist", -25);
        // A chest whose button cannot be made is passed over, and the remaining chests are still
        // set up.
        if (!m_pChestButton[i]) continue;
        m_pChestButton[i]->setPosition(at);
        if (tablet) {
            m_pChestButton[i]->setScale(0.781f);
            m_pChestButton[i]->setDefaultScale(0.781f);
        }
        root->addChild(m_pChestButton[i]);
    }
    return true;
}

void DailyTask::refresh() {
    request(kDailyListRequest, nullptr, callfuncO_selector(DailyTask::getDailyTaskData), {.spinner = true});
}

void DailyTask::askBag() {
    // The equipment a claim gave comes only with the bag.
    request(kBagRequest, nullptr, callfuncO_selector(DailyTask::onBag),
            {.quiet = true, .alongside = true, .stores = true});
}

void DailyTask::onBag(Object* reply) {
    if (Dictionary* body = NetReply::body(reply)) bag()->setBackPackListInfo(body);
}

// Handles the list reply. Without a body everything on screen stays as it was; otherwise the old
// tasks are dropped before the new ones are numbered, so no record of a longer earlier list
// survives.
void DailyTask::getDailyTaskData(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    m_pTaskDic->removeAllObjects();
    m_nDoneNum = ReplyNumber::intOf(body, "DN");
    for (int i = 0; i < 3; ++i) {
        // Each chest's progress stops at its own threshold: 7 finished tasks show as 5, 7 and 7.
        m_nChestNum[i] = std::min(m_nDoneNum, kThresholds[i]);
        if (m_pChestCount[i])
            m_pChestCount[i]->setString(
                text("taskComplete" + std::to_string(i + 1), {std::to_string(m_nChestNum[i])}).c_str());
    }
    // The number grows only for usable entries, which keeps the keys 1 to n without gaps. The row
    // layout and the selection arithmetic count on that.
    int number = 0;
    if (auto* list = dynamic_cast<Dictionary*>(body->objectForKey("MLS")))
        for (DictElement* e : *list) {
            auto* entry = dynamic_cast<Dictionary*>(e->getObject());
            if (!entry) continue;
            TaskModel* task = TaskModel::create(entry);
            task->setPosition(++number);
            m_pTaskDic->setObject(task, number);
        }
    // Comes after the whole list is in, since the number of fillers depends on the final count.
    onResetShopDic(m_pTaskDic.get());
    if (auto* chests = dynamic_cast<Dictionary*>(body->objectForKey("AMLS")))
        for (DictElement* e : *chests) {
            const std::string& key = e->getStrKey();
            auto* entry = dynamic_cast<Dictionary*>(e->getObject());
            // The key is compared with the three known texts before std::stoi sees it, so the
            // conversion cannot throw and chestOf gets a threshold it knows.
            if (!entry || (key != "5" && key != "10" && key != "15")) {
                engine::logWarn("DailyTask: chest \"%s\" skipped", key.c_str());
                continue;
            }
            const int threshold = std::stoi(key);
            TaskModel* chest = TaskModel::create(entry);
            // A chest's position is its threshold, not a place in the list. getProgressCallBack
            // later uses it as the key into m_pAwardDic and to find the glow.
            chest->setPosition(threshold);
            m_pAwardDic->setObject(chest, threshold);
            showEffect(threshold, chest->getFIN());
        }
}

// Pads the list to full rows of three and then rebuilds the table.
void DailyTask::onResetShopDic(Dictionary* tasks) {
    const int n = static_cast<int>(tasks->count());
    if (n == 0) return;
    // The loop ends at the first key that would start a new row. With 4 tasks it adds 5 and 6 and
    // stops at 7; with 6 tasks it stops at 7 at once and adds nothing.
    for (int k = n + 1; k % 3 != 1; ++k) {
        TaskModel* filler = TaskModel::create();
        // Position -1 sets a filler apart from real tasks, whose positions start at 1.
        filler->setPosition(-1);
        tasks->setObject(filler, k);
    }
    updateCell();
}

// Rebuilds the table from m_pTaskDic. The old table and its registered row cells go first, so
// getRowCell and setIsunselect do not reach cells of the removed table.
void DailyTask::updateCell() {
    if (m_pTableView) m_pTableView->removeFromParentAndCleanup(true);
    m_pCellDic->removeAllObjects();
    // The division is exact because onResetShopDic has padded the count to a multiple of three.
    const int rows = static_cast<int>(m_pTaskDic->count()) / 3;
    m_pTableView = TopAlignedList::create(this, m_pListFrame, rows, kRowsInView, this);
    if (m_pTableView) m_pTableView->offsetByIndex(m_nSelectRow + 1, false);
}

// Null when no cell is registered for the row, as m_pCellDic holds only rows that have been shown
// since the last rebuild.
DailyTasksCell* DailyTask::getRowCell(int row) const {
    return dynamic_cast<DailyTasksCell*>(m_pCellDic->objectForKey(row));
}

// Fills a table cell for its row. Table cells are reused for other rows, so contents and selection
// mark are set anew on every call.
void DailyTask::tableListCellWithShowed(TableViewCell* cell, int row, bool isNew) {
    if (!cell) return;
    m_pTouchModel = nullptr;
    if (isNew) cell->removeAllChildrenWithCleanup(true);
    DailyTasksCell* rowCell = cellRowTagged<DailyTasksCell>(
        cell, kCellTag, row, this, callfuncO_selector(DailyTask::TouchCellCallBack), m_pListFrame);
    if (!rowCell) return;
    rowCell->setInfo(row, m_pTaskDic.get(), this, callfuncO_selector(DailyTask::TouchCellCallBack),
                     m_pListFrame);
    if (row == m_nSelectRow)
        rowCell->SelectCell((m_nSelectTask - 1) % 3);
    else
        rowCell->unSelectAllcell();
    // The row's cell is registered so that setIsunselect can clear its mark when another task is
    // chosen.
    m_pCellDic->setObject(rowCell, row);
}

// Only remembers the touched record. TableListCellWithSelected, which knows the row, takes it from
// here, so this callback has to come first for a tip to open.
void DailyTask::TouchCellCallBack(Object* record) {
    m_pTouchModel = dynamic_cast<TaskModel*>(record);
}

void DailyTask::TableListCellWithSelected(TableViewCell*, int row) {
    // The touched task goes with its touch: a later tap on a filler or a gap finds none.
    RefPtr<TaskModel> touched = m_pTouchModel;
    // The local RefPtr keeps the record alive for the rest of the method after the member is
    // cleared.
    m_pTouchModel = nullptr;
    if (!touched) return;
    m_nCurFIN = touched->getFIN();
    m_nCurMID = touched->getMID();
    // Finds the dictionary key of the touched task by its position; tableListCellWithShowed
    // derives the column to mark from that key.
    for (DictElement* e : *m_pTaskDic)
        if (auto* task = dynamic_cast<TaskModel*>(e->getObject());
            task && task->getPosition() == touched->getPosition())
            m_nSelectTask = static_cast<int>(e->getIntKey());
    m_nSelectRow = row;
    // Clears the marks of all registered rows before the touched one is shown; the other way
    // round, the new mark would be hidden again.
    setIsunselect(0);
    if (auto* selected = dynamic_cast<Node*>(touched->getCurObject())) selected->setVisible(true);
    if (DailyTaskTip* tip = DailyTaskTip::create(1, 1)) {
        tip->setinfo(touched.get(), this, callfuncO_selector(DailyTask::TouchBtnCallBack));
        openTip(tip);
    }
}

void DailyTask::setIsunselect(int) {
    for (DictElement* e : *m_pCellDic)
        if (auto* cell = dynamic_cast<DailyTasksCell*>(e->getObject())) cell->unSelectAllcell();
}

// Centres a tip on the panel. A tip already open is removed first, so a single one stands under
// kTipTag at a time.
void DailyTask::openTip(Node* tip) {
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(Point(0.5f, 0.5f));
    tip->setPosition(Point(getContentSize().width / 2, getContentSize().height / 2));
    if (getChildByTag(kTipTag)) removeChildByTag(kTipTag, true);
    addChild(tip, 1000, kTipTag);
}

// Answers the button in a task's tip by the task's state: kSeen leads to the place where it is
// done, kDone sends the claim, and other states do nothing.
void DailyTask::TouchBtnCallBack(Object* record) {
    auto* task = dynamic_cast<TaskModel*>(record);
    if (!task) return;
    m_nCurFIN = task->getFIN();
    m_nCurMID = task->getMID();
    m_nCurPosition = task->getPosition();
    if (m_nCurFIN == TaskModel::kSeen) {
        // The legion task has nowhere to lead unless its building is open and the player has a
        // legion, so a message takes the place of the jump.
        if (m_nCurMID == kLegionTask) {
            if (!cityPort().cityBuildingOpen(kLegionBuilding) || !player()->getHasLegion()) {
                toast("haveNoWaishiyuan");
                return;
            }
        }
        gotoTaskfindView(m_nCurMID);
        return;
    }
    if (m_nCurFIN != TaskModel::kDone) return;
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_nCurMID), "MID");
    // The task claimed travels with the claim: a tap on another task meanwhile moves nothing of it.
    request(kClaimRequest, params, callfuncO_selector(DailyTask::getTaskAwardCallBack),
            {.data = task, .stores = true});
}

// Gives back the record that request was handed as data. Both claim replies use it instead of the
// current selection, which may have changed while the claim was under way.
TaskModel* DailyTask::claimedRecord(Object* reply) {
    return NetReply::dataAs<TaskModel>(reply);
}

// Completes a task claim. A reply without its record changes nothing; a task without a
// configuration row gets no goods or message here, but is still marked taken and counted.
void DailyTask::getTaskAwardCallBack(Object* reply) {
    TaskModel* claimed = claimedRecord(reply);
    if (!claimed) return;
    const int mid = claimed->getMID();
    TaskCfg* row = Singleton<TaskListCfg>::instance()->getTasksListcfg(mid);
    if (row) {
        // The bag is asked for only when creditMissionGoods returns true.
        if (TaskAwards::creditMissionGoods(mid)) askBag();
        AwardConfig* award = goods()->getAwardConfigByClassAndType(row->getRewardType1(), row->getGoodsId1());
        // The award's configuration can be null; the message then shows the amount with an empty
        // name.
        toast("youHaveAward",
              {std::to_string(row->getGoodsNum1()), award ? award->getAwardName() : std::string()});
    }
    // Looks the record up again by position, because a refresh during the claim fills the
    // dictionary with new objects and the rows draw from those.
    if (auto* task = dynamic_cast<TaskModel*>(m_pTaskDic->objectForKey(claimed->getPosition())))
        task->setFIN(TaskModel::kTaken);
    // Reloading follows the state change so that the redrawn rows show the task as taken.
    if (m_pTableView) m_pTableView->reloadData();
    countDown();
    getRestCanRunCircle();
}

// Lowers the two daily counters after a claim, whether of a task or of a chest.
void DailyTask::countDown() {
    Global* global = ::global();
    // The login's count of daily runs left, one fewer without wrapping.
    const int rest = ReplyNumber::subtract(global->getRestDailyNum(), 1);
    global->setRestDailyNum(rest);
    PlayerInfo* player = ::player();
    // The player's own count is lowered only while above 0, so it does not go negative.
    if (player->getRewardDailyNum() > 0) player->setRewardDailyNum(player->getRewardDailyNum() - 1);
    // Once no runs are left the city's ground is refreshed: a rest of 1 becomes 0 and triggers it,
    // a rest of 2 becomes 1 and does not.
    if (rest < 1) cityPort().refrechGainGround();
}

// The chest number counts from 1, the arrays from 0: chest 2 reads kThresholds[1], which is 10.
// Nothing opens until a list reply has brought that chest's record.
void DailyTask::openChest(int chest) {
    const int threshold = kThresholds[chest - 1];
    auto* record = dynamic_cast<TaskModel*>(m_pAwardDic->objectForKey(threshold));
    if (!record) return;
    record->setPosition(threshold);
    createTip(chest, m_nChestNum[chest - 1], record);
}

void DailyTask::createTip(int chest, int count, TaskModel* record) {
    // Chest tips are created with a second argument of 2, task tips with 1, and are filled by
    // setBtnInfo instead of setinfo.
    if (DailyTaskTip* tip = DailyTaskTip::create(1, 2)) {
        tip->setBtnInfo(chest, count, record, this, callfuncO_selector(DailyTask::GetRewardCellCallBack));
        openTip(tip);
    }
}

void DailyTask::GetRewardCellCallBack(Object* record) {
    auto* chest = dynamic_cast<TaskModel*>(record);
    if (!chest) return;
    m_nAwardMID = chest->getMID();
    m_nAwardPosition = chest->getPosition();
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_nAwardMID), "MID");
    // The chest travels with the claim: a second claim meanwhile moves nothing of the first.
    request(kClaimRequest, params, callfuncO_selector(DailyTask::getProgressCallBack),
            {.data = chest, .stores = true});
}

// Completes a chest claim on the same path as a task claim, but there is no table to reload; the
// chest's glow is switched off instead.
void DailyTask::getProgressCallBack(Object* reply) {
    TaskModel* claimed = claimedRecord(reply);
    if (!claimed) return;
    const int position = claimed->getPosition();
    toast("getSucessful");
    if (TaskAwards::creditMissionGoods(claimed->getMID())) askBag();
    if (auto* chest = dynamic_cast<TaskModel*>(m_pAwardDic->objectForKey(position)))
        chest->setFIN(TaskModel::kTaken);
    // kTaken is not kDone, so this call stops the glow and hides it.
    showEffect(position, TaskModel::kTaken);
    countDown();
    getRestCanRunCircle();
}

// Shows the glow of a chest that can be claimed and hides it in every other state.
void DailyTask::showEffect(int threshold, int state) {
    Sprite* effect = m_pChestEffect[chestOf(threshold)];
    if (!effect) return;
    // Stops the running glow first, so repeated refreshes do not pile up animations on one sprite.
    effect->stopAllActions();
    if (state != TaskModel::kDone) {
        effect->setVisible(false);
        return;
    }
    ActionInterval* glow = GuideSheet::animation("dailyAward.plist", "getAward_%d.png", 1, 14, 0.1f);
    effect->setScale(Application::getTargetPlatform() == kTargetIpad ? 1.0f : 1.3f);
    effect->setVisible(true);
    if (glow) effect->runAction(glow);
}

// Counts finished but unclaimed records over tasks and chests together: two such tasks and one
// such chest give 3.
int DailyTask::claimableCount() const {
    int count = 0;
    for (Dictionary* records : {m_pTaskDic.get(), m_pAwardDic.get()})
        for (DictElement* e : *records)
            if (auto* task = dynamic_cast<TaskModel*>(e->getObject());
                task && task->getFIN() == TaskModel::kDone)
                ++count;
    return count;
}

void DailyTask::getRestCanRunCircle() {
    // Must run after a claimed record is set to kTaken, or that record would still count and keep
    // the ground flashing.
    cityPort().flashingGround(3, claimableCount() > 0);
}
