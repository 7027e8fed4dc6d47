// The task panel's go-to: by the first step value of the selected mission, which task-guide state is
// written and where the hand goes (a table of rows, one per target), after the panel has closed.
#include "guide/TaskView.h"

#include "config/TaskCfg.h"
#include "config/TaskListCfg.h"
#include "core/CityPort.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/BuildListModel.h"
#include "core/model/BuildingModel.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"

#include <array>
#include <functional>

namespace {
struct Steps {
    int s1, s2, s3, s4;
};
using State = std::array<int, 7>;
struct JumpRow {
    int first; // s1 of the mission; 0 stands for every building type (below 100)
    std::function<State(const Steps&)> state;
    std::function<void(const Steps&)> then;
};

// The seven numbers go to the shared tasks() object in slot order, and a second call replaces what
// the first one handed over. The handlers below rely on that when the row's usual state does not
// fit.
void write(const State& v) {
    tasks()->updateTaskData(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
}

// Runs after the row's state is written. Building type 15 needs either a legion or
// cityBuildingOpen(15); with neither, the fresh state is overwritten with zeros, a toast explains,
// and no hand is placed.
void buildingTask(const Steps& s) {
    if (s.s1 == 15 && !player()->getHasLegion()) {
        if (!cityPort().cityBuildingOpen(15)) {
            write({0, 0, 0, 0, 0, 0, 0});
            toastText(panelText("haveNoJuntuan"), 2.0f);
            return;
        }
    }
    tasks()->setHandInBuildingbyBuildtype(s.s1, 5);
}

void buildTask(const Steps& s) {
    BuildingModel* creating = Singleton<BuildListModel>::instance()->getBuildinginfoCreatingByType(
        ReplyNumber::narrow<int16_t>(s.s3));
    // A building of type s3 still under creation gets the hand on itself, by its build id. The
    // state is written again because its third slot must now be 2 instead of s2. In every other
    // case the row's state stands and setBuildOrBattle(1) takes over.
    if (creating && creating->getCreatingFlag()) {
        write({1, s.s3, 2, 0, 100, s.s4, 0});
        tasks()->setHandInBuildingCreatebyBuildId(creating->getBuildId(), 5);
        return;
    }
    tasks()->setBuildOrBattle(1);
}

void campaignTask(const Steps&) {
    // Level 6 already takes the second branch, unless the guide's process id is 9.
    if (player()->getLevel() < 6 || guide()->getNewTaskProcessid() == 9)
        guide()->PointToZhanyi();
    else
        tasks()->setBuildOrBattle(2);
}

// Each row pairs a state, computed from the steps alone, with the action that follows it. Steps
// 12, 3, 1, 0 use the first row and give {1, 12, 3, 1, 0, 0, 0}; steps 100, 1, 12, 4 give {1, 12,
// 1, 0, 100, 4, 0}. Rows 100 to 105 carry their own number in the fifth slot, row 107 in the
// third.
const JumpRow kJumps[] = {
    {0, [](const Steps& s) { return State{1, s.s1, s.s2, s.s3, 0, 0, 0}; }, buildingTask},
    {100, [](const Steps& s) { return State{1, s.s3, s.s2, 0, 100, s.s4, 0}; }, buildTask},
    {101, [](const Steps& s) { return State{1, 0, s.s2, s.s3, 101, 0, 0}; },
     [](const Steps&) { cityPort().showRoleButtomMenuItem(); }},
    {102, [](const Steps& s) { return State{1, 0, s.s2, s.s3, 102, 0, s.s4}; }, campaignTask},
    {103, [](const Steps& s) { return State{1, 0, s.s2, 1, 103, 0, 0}; },
     [](const Steps&) { tasks()->setBoxAccountNum(); }},
    {104, [](const Steps& s) { return State{1, 0, s.s2, 1, 104, 0, 0}; },
     [](const Steps&) { tasks()->getActivitypos(); }},
    {105, [](const Steps& s) { return State{1, 0, s.s2, s.s3, 105, 0, 0}; },
     [](const Steps&) { tasks()->pointUserIcon(); }},
    {107, [](const Steps&) { return State{1, 0, 107, 0, 0, 0, 0}; },
     [](const Steps&) { tasks()->pointToSoldierIcon(); }},
};

const JumpRow* jumpOf(int s1) {
    if (s1 < 1) return nullptr;
    // 45 becomes key 0 and finds the building row, while 103 finds its own. 106 or 108 matches no
    // row, so the caller gets null.
    const int key = s1 < 100 ? 0 : s1;
    for (const JumpRow& row : kJumps)
        if (row.first == key) return &row;
    return nullptr;
}
} // namespace

void TaskView::gotoTaskfindView() {
    Singleton<MusicController>::instance()->playEffect(22);
    guide()->removeClipAndNewindexCell();
    TaskCfg* row = Singleton<TaskListCfg>::instance()->getTasksListcfg(m_selectedMid);
    const Steps steps =
        row ? Steps{row->getStep1(), row->getStep2(), row->getStep3(), row->getStep4()} : Steps{};
    // This reference keeps the panel alive until the method returns, even if closing drops the
    // last other one.
    engine::RefPtr<TaskView> hold(this);
    // The panel closes before the lookup results are checked, so a mission without a config row or
    // a jump still closes it and leaves the task-guide state unwritten.
    closeSelf();
    if (!row) return;
    const JumpRow* jump = jumpOf(steps.s1);
    if (!jump) return;
    // The state must come before the action: buildingTask and buildTask may replace it, and a
    // later write here would undo theirs.
    write(jump->state(steps));
    jump->then(steps);
}

void TaskView::openSupermaket(int tab) {
    panels()->open(ViewIds::kResourcePurchase, {.first = tab, .panel = "gold shop tabs"});
}

void TaskView::openFriend() {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(28), "operateType");
    GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_FRIENDLIST", params);
}

void TaskView::closeTaskview() {
    guide()->removePointerText();
}
