/*
 * Draws a mission's name and state mark in the task list. The owner calls updateTaskNameStare to
 * fill the row from a TaskModel and setIsSelected to move the highlight; the two do not affect
 * each other.
 */
#include "guide/TaskCell.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "guide/GuideSheet.h"
#include "guide/TaskAwards.h"
#include "guide/model/TaskModel.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

#include <string>

namespace {
constexpr const char* kSheet = "task.plist";
}

TaskCell* TaskCell::create(int unused) {
    return engine::create<TaskCell>(&TaskCell::initView, unused);
}

bool TaskCell::initView(int) {
    if (!Layer::init()) return false;
    if (!buildLayout(this, {"TaskCell",
                            "taskcell.ccbi",
                            {node(m_pBackground, "0"), node(m_pHighlight, "1"),
                             label(m_pName, "2", nullptr, {15, 1029}), node(m_pMark, "3")}}))
        return false;
    // Hidden from the start, because an unknown state leaves the mark untouched and a fresh row
    // would otherwise show the layout's picture.
    if (m_pMark) m_pMark->setVisible(false);
    setIsSelected(false);
    return true;
}

void TaskCell::setIsSelected(bool on) {
    if (m_pHighlight) m_pHighlight->setVisible(on);
    if (m_pName) style()->setColor(m_pName, on ? 1030 : 1029);
}

// The highlight's visibility is the only record of the selection, so a row whose layout lacks that
// node is never reported as selected.
bool TaskCell::isSelected() const {
    return m_pHighlight && m_pHighlight->isVisible();
}

void TaskCell::setFlagVisibale(bool on) {
    if (m_pMark) m_pMark->setVisible(on);
}

void TaskCell::updateTaskNameStare(const TaskModel* task) {
    if (!task) return;
    if (m_pName) m_pName->setString(TaskAwards::missionText("MIssionName_", task->getMID()).c_str());
    const char* mark = nullptr;
    switch (task->getFIN()) {
    case TaskModel::kNew:
        mark = "i_new.png";
        break;
    case TaskModel::kSeen:
        // Returns early because this state has no picture; the cases that go on past the switch
        // have all set a frame name.
        setFlagVisibale(false);
        return;
    case TaskModel::kDone:
        mark = "i_draw.png";
        break;
    case TaskModel::kTaken:
        mark = "icon_finish.png";
        break;
    default:
        return;
    }
    if (!m_pMark) return;
    if (engine::SpriteFrame* frame = GuideSheet::frame(kSheet, mark)) m_pMark->setDisplayFrame(frame);
    // A mark hidden by initView or by the seen state has to be switched on again.
    m_pMark->setVisible(true);
}
