// The task guide's calls from the generals' and barracks' panels.
#include "guide/TaskIndexController.h"

void TaskIndexController::updateTaskData1() {
    for (auto& mark : m_marks)
        mark.second = 0;
}

void TaskIndexController::setSoldierItemPos(const engine::Point& point, engine::Node* parent) {
    setButtonPos(point, getNumbyTag("t_buildtype"), 2, parent);
}
