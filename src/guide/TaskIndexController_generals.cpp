// The task guide's calls from the generals' and barracks' panels.
#include "guide/TaskIndexController.h"

#include "engine/Node.h"

void TaskIndexController::updateTaskData1() {
    for (auto& mark : m_marks)
        mark.second = 0;
}

void TaskIndexController::setBuildOtBattleItemPos(int kind, const engine::Point& point, int markValue,
                                                  engine::Node* parent) {
    if (getNumbyTag("markflag") != markValue) return;
    createTaskCell(kind, parent ? parent->convertToNodeSpace(point) : point, parent);
}

void TaskIndexController::setSoldierItemPos(const engine::Point& point, engine::Node* parent) {
    setButtonPos(point, getNumbyTag("t_buildtype"), 2, parent);
}
