/*
 * Shows three consecutive tasks of the panel's dictionary as one table row and reports touches on
 * them. initView builds the nodes once; setInfo can then refill the same cell for any row, so it
 * sets or hides again what an earlier row left behind. The row's records are kept in m_pRowTasks
 * under keys 1 to 3, and both setInfo and ccTouchBegan read them through getRowTask. The highlight
 * is changed only by unSelectAllcell and SelectCell, which the owner calls.
 */
#include "guide/DailyTasksCell.h"

#include "config/TaskCfg.h"
#include "config/TaskListCfg.h"
#include "core/Global.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "guide/GuideSheet.h"
#include "guide/TaskAwards.h"
#include "guide/model/TaskModel.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/ResourcePath.h"
#include "widgets/BaseButton.h"

using namespace engine;

DailyTasksCell* DailyTasksCell::create(int row, Object* target, SEL_CallFuncO selector, Node* layer) {
    return engine::create<DailyTasksCell>(&DailyTasksCell::initView, row, target, selector, layer);
}

bool DailyTasksCell::initView(int, Object* target, SEL_CallFuncO selector, Node*) {
    if (!Layer::init()) return false;
    m_pTarget = target;
    m_pfnSelector = selector;
    // Has to exist before the first getRowTask or setInfo, since both use it without a test.
    m_pRowTasks = Dictionary::create();
    GuideSheet::load("legionInfo.plist");
    buildLayout(
        this, {"DailyTasksCell",
               "DailyTasksCell.ccbi",
               {nodes(m_pSlot, "", 0), nodes(m_pSelectNode, "", 0, "/0"), nodes(m_pIcon, "", 0, "/2"),
                labels(m_pNameLabel, "", 0, {15, 26}, "/3"), labels(m_pProgressLabel, "", 0, {15, 28}, "/4"),
                nodes(m_pIconFrame, "", 0, "/5"), nodes(m_pStateMark, "", 0, "/6")}});
    setTouchMode(kTouchesOneByOne);
    setTouchPriorityFrom([] { return global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel); });
    // A claimed touch still travels on to handlers of later priority, so a row does not keep it
    // from the table it sits in.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

// Slots count from 0 and keys from 1. An empty key gives null.
TaskModel* DailyTasksCell::getRowTask(int slot) const {
    return dynamic_cast<TaskModel*>(m_pRowTasks->objectForKey(slot + 1));
}

// Row 2 takes the tasks numbered 7, 8 and 9 and files them under 1, 2 and 3. A null dictionary
// leaves no records, so all three slots are hidden.
void DailyTasksCell::setInfo(int row, Dictionary* tasks, Object* target, SEL_CallFuncO selector, Node*) {
    GuideSheet::load("legionInfo.plist");
    GuideSheet::load("fightPanel.plist");
    GuideSheet::load("dailyAward.plist");
    m_pTarget = target;
    m_pfnSelector = selector;
    // Without this a refilled cell could still answer for records of the row it showed before.
    m_pRowTasks->removeAllObjects();
    for (int k = 1; k <= 3; ++k)
        if (Object* record = tasks ? tasks->objectForKey(3 * row + k) : nullptr)
            m_pRowTasks->setObject(record, k);
    for (int s = 0; s < 3; ++s) {
        TaskModel* task = getRowTask(s);
        // A filler is hidden here but stays in m_pRowTasks; ccTouchBegan tests the position again.
        if (!task || task->getPosition() < 1) {
            if (m_pSlot[s]) m_pSlot[s]->setVisible(false);
            continue;
        }
        if (m_pSlot[s]) m_pSlot[s]->setVisible(true);
        // Given anew at each fill, because the same record may now be shown in another cell or
        // slot.
        task->setCurObject(m_pSelectNode[s]);
        if (Sprite* mark = m_pStateMark[s]) {
            // The claimable picture is set first in every case, since a reused sprite may still
            // show the taken one; state 4 then replaces it. In other states than 3 and 4 the mark
            // is hidden.
            if (SpriteFrame* f = GuideSheet::frame("DailyTask.plist", "taskCanget.png"))
                mark->setDisplayFrame(f);
            mark->setVisible(task->getFIN() == TaskModel::kDone || task->getFIN() == TaskModel::kTaken);
            if (task->getFIN() == TaskModel::kTaken)
                if (SpriteFrame* f = GuideSheet::frame("DailyTask.plist", "taskHaveget.png"))
                    mark->setDisplayFrame(f);
        }
        TaskCfg* mission = Singleton<TaskListCfg>::instance()->getTasksListcfg(task->getMID());
        if (!mission) continue;
        if (m_pNameLabel[s])
            m_pNameLabel[s]->setString(TaskAwards::missionText("MIssionName_", task->getMID()).c_str());
        if (m_pProgressLabel[s])
            m_pProgressLabel[s]->setString(
                panelText("friendNum", {std::to_string(task->getISN()), std::to_string(mission->getParamB())})
                    .c_str());
        // Mission 2003 ends in "task_2003.png".
        const std::string picture = std::string(ResourcePath::getResourcePath("dailyTask/task_")) +
                                    std::to_string(task->getMID()) + ".png";
        // Fitted only after a successful load, because the scale depends on the new picture's
        // width.
        if (Sprite* icon = m_pIcon[s]; icon && icon->initWithFile(picture) && m_pIconFrame[s]) {
            fitWidth(icon, m_pIconFrame[s]);
        }
    }
}

void DailyTasksCell::unSelectAllcell() {
    for (Node* n : m_pSelectNode)
        if (n) n->setVisible(false);
}

// Clears this row only; highlights in other rows are the owner's concern. A slot outside 0 to 2,
// such as -1, just clears.
void DailyTasksCell::SelectCell(int slot) {
    unSelectAllcell();
    if (slot >= 0 && slot < 3 && m_pSelectNode[slot]) m_pSelectNode[slot]->setVisible(true);
}

void DailyTasksCell::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

// Reports on touch-down, not on release. The first slot whose area contains the point wins, and
// the touch is claimed even when the target is gone.
bool DailyTasksCell::ccTouchBegan(Touch* touch, Event*) {
    if (!touch || !BaseButton::shownForTouch(this)) return false;
    for (int s = 0; s < 3; ++s) {
        Node* area = m_pSelectNode[s];
        if (!area || !m_pSlot[s]) continue; // a filler's hidden slot still answers, with null
        // The highlight is a child of the slot and its bounding box is in the slot's coordinates,
        // so the point is converted to the same space.
        const Point at = m_pSlot[s]->convertToNodeSpace(touch->getLocation());
        // Only the box is read, so a hidden highlight serves as touch area just as well.
        if (!area->boundingBox().containsPoint(at)) continue;
        TaskModel* task = getRowTask(s);
        Object* record = task && task->getPosition() >= 1 ? task : nullptr;
        if (Object* target = m_pTarget.get(); target && m_pfnSelector) (target->*m_pfnSelector)(record);
        return true;
    }
    return false;
}
