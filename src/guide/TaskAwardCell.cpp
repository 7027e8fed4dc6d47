/*
 * Shows one award of a mission in a column of the list. The cell is built empty and filled by
 * updateAwardInfo, which can be called again for other rows; the name, icon and amount come from
 * TaskAwards::shownOf.
 */
#include "guide/TaskAwardCell.h"

#include "config/TaskcfgInfo.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "guide/TaskAwards.h"
#include "guide/model/TaskModel.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"

TaskAwardCell* TaskAwardCell::create(int unused) {
    return engine::create<TaskAwardCell>(&TaskAwardCell::initView, unused);
}

bool TaskAwardCell::initView(int) {
    if (!Layer::init()) return false;
    return buildLayout(this, {"TaskAwardCell",
                              "taskawardcell.ccbi",
                              {node(m_pBackground, "1"), node(m_pIcon, "2"),
                               label(m_pAmount, "3", nullptr, {15, 1031}),
                               label(m_pName, "4", nullptr, {14, 1032}), node(m_pFrame, "5")}}) != nullptr;
}

// The background and the frame are left alone, so an empty column still shows its box.
void TaskAwardCell::setAwardVisible(bool on) {
    if (m_pIcon) m_pIcon->setVisible(on);
    if (m_pAmount) m_pAmount->setVisible(on);
    if (m_pName) m_pName->setVisible(on);
}

void TaskAwardCell::updateAwardInfo(int column, engine::Array* rows, const TaskModel* task) {
    if (!rows || column < 0 || column >= static_cast<int>(rows->count())) {
        setAwardVisible(false);
        return;
    }
    // Needed when the cell is filled again after an empty column had hidden these nodes.
    setAwardVisible(true);
    auto* row = dynamic_cast<TaskcfgInfo*>(rows->objectAtIndex(static_cast<unsigned>(column)));
    const TaskAwards::Shown shown =
        row && task ? TaskAwards::shownOf(task->getMID(), row->gettindex(), row->getmultiple())
                    : TaskAwards::Shown{};
    if (!shown.name.empty()) {
        if (m_pName) m_pName->setString(shown.name.c_str());
        // The width is fitted after the load, because the new picture brings its own size; without
        // a frame there is nothing to measure against.
        if (m_pIcon && m_pIcon->initWithFile(shown.icon) && m_pFrame) {
            fitWidth(m_pIcon, m_pFrame);
        }
    }
    if (m_pAmount) m_pAmount->setString(TaskAwards::amountText(shown.amount).c_str());
}
