// The task guide's calls from the generals' and barracks' panels.
#include "guide/TaskIndexController.h"

#include "engine/Node.h"

// Values are zeroed in place, so keys added through setNumbyTag stay too, unlike in
// updateTaskData.
void TaskIndexController::updateTaskData1() {
    for (auto& mark : m_marks)
        mark.second = 0;
}

// Both marks must agree: with "markflag" 3 a call with markValue 2 places nothing.
void TaskIndexController::setBuildOtBattleItemPos(int, const engine::Point& point, int markValue,
                                                  engine::Node* parent) {
    if (getNumbyTag("t_flag") == 0 || getNumbyTag("markflag") != markValue) return;
    createTaskCellAtWorld(1, point, parent);
}

// Any guided task will do here; "markflag" is not checked.
void TaskIndexController::setSoldierItemPos(const engine::Point& point, engine::Node* parent) {
    if (getNumbyTag("t_flag") == 0) return;
    createTaskCellAtWorld(2, point, parent);
}
