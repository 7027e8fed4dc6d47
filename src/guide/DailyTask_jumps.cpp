// The daily tasks' go-to: each daily mission (2001 to 2015) has its row - the task-guide state it
// writes first (if any) and where it leads. Every row closes all panels, this one included.
#include "guide/DailyTask.h"

#include "buildings/BuildingsViewIds.h"
#include "campaign/CampaignViewIds.h"
#include "config/TaskCfg.h"
#include "config/TaskListCfg.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Log.h"
#include "engine/Value.h"
#include "friends/FriendsViewIds.h"
#include "guide/TaskIndexController.h"
#include "legion/LegionViewIds.h"
#include "recruit/RecruitViewIds.h"
#include "tower/TowerViewIds.h"
#include "ui/PopUpViewManager.h"

#include <array>
#include <functional>

namespace {
// The four step values of a mission's config row, from which a table row picks those its guide
// state needs.
struct Steps {
    int s1, s2, s3, s4;
};
using State = std::array<int, 7>;
// One row of the table. gotoTaskfindView calls then without testing it, so each row must supply
// one.
struct DailyJump {
    int mid;
    std::function<State(const Steps&)> state; // null: the guide state is left as it is
    std::function<void()> then;
};

void openPanel(int viewId, const PanelArgs& args = {}) {
    panels()->open(viewId, args);
}
void battleEntry() {
    cityPort().clickAttackHD();
}
void activities() {
    cityPort().callFuncBackBox(1);
}
// Uses steps 1 and 2 only and fixes the fourth value at 1. Steps 7 and 3 give {1, 0, 3, 1, 7, 0,
// 0}.
State boxState(const Steps& s) {
    return {1, 0, s.s2, 1, s.s1, 0, 0};
}
// Picks the friend list's switchID: waiting interactions win over unread friends, so 2 and 4 give
// 1, 0 and 4 give 2, and 0 and 0 give 0. A markflag of 101 overrides them all with 0; it is read
// after mission 2009's guide state has been written.
void friends() {
    // The local hides the function of the same name, even in its own initializer, hence the
    // leading colons.
    Global* global = ::global();
    int switchId = global->getUnGetInteractionNum() >= 1 ? 1 : global->getUnReadFriendNum() >= 1 ? 2 : 0;
    if (tasks()->getNumbyTag("markflag") == 101) switchId = 0;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(28), "operateType");
    params->setObject(engine::Integer::create(switchId), "switchID");
    GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_FRIENDLIST", params);
}

// Looked up by mission number, not by index, so the order of rows is free but each number should
// appear once: the search runs to the end and a later duplicate would win. The lambdas read player
// and guide data at the time of the jump, not when the table is built.
const DailyJump kJumps[] = {
    {2001, nullptr,
     [] {
         engine::Dictionary* map = engine::Dictionary::create();
         map->setObject(engine::Integer::create(1), "mapId");
         map->setObject(engine::Integer::create(1), "storyId");
         map->setObject(engine::Integer::create(1), "campaignModel");
         cityPort().openViewByViewId(0, ViewIds::kWorldMap, 349, 0, map);
     }},
    {2002, [](const Steps& s) { return State{1, 0, s.s2, s.s3, s.s1, 0, s.s4}; }, battleEntry},
    {2003, nullptr, [] { tasks()->askRankFight(); }},
    {2004, nullptr, [] { openPanel(ViewIds::kLimitTimeWar); }},
    {2005, nullptr, [] { cityPort().openEquipStrenXianlian(0, 0, 0); }},
    {2006, nullptr,
     [] {
         global()->setSelectGenInfo(0);
         openPanel(ViewIds::kTraining);
     }},
    {2007, nullptr, [] { openPanel(ViewIds::kSealedNewBook); }},
    // The vassal window of building 1, on its first tab with the guide's hand on it.
    {2008, nullptr, [] { openPanel(ViewIds::kMyVassal, {.first = 1}); }},
    {2009, [](const Steps& s) { return State{1, 0, s.s2, s.s3, s.s1, 0, 0}; }, friends},
    {2010, nullptr, [] { openPanel(ViewIds::kInteraction); }},
    {2011, boxState, activities},
    {2012, boxState,
     [] {
         // The legion controller opens the hub with its hall, or the legion creation.
         panels()->removeAllView();
         GameEventListener::shareGameEventListener()->dispatcherEvent(
             player()->getHasLegion() ? LegionEvents::kShowOverallAudience : "LEGION_SHOW_CREATELEGION",
             nullptr);
     }},
    {2013, boxState, activities},
    {2014, boxState, activities},
    {2015, nullptr, battleEntry},
};
} // namespace

// Finds the mission's row, writes its guide state, closes the panels and then goes to the target.
// An unknown mission returns before anything is written or closed, so the panel stays up.
void DailyTask::gotoTaskfindView(int mid) {
    const DailyJump* jump = nullptr;
    for (const DailyJump& row : kJumps)
        if (row.mid == mid) jump = &row;
    if (!jump) {
        engine::logWarn("DailyTask: no jump for mission %d", mid);
        return;
    }
    TaskCfg* row = Singleton<TaskListCfg>::instance()->getTasksListcfg(mid);
    // Without a config row all four steps are 0; a boxState mission then writes {1, 0, 0, 1, 0, 0,
    // 0}.
    const Steps steps =
        row ? Steps{row->getStep1(), row->getStep2(), row->getStep3(), row->getStep4()} : Steps{};
    if (jump->state) {
        const State v = jump->state(steps);
        // The array's order is the argument order of updateTaskData. It is written before then
        // runs, so the destination opens with the new state in place.
        tasks()->updateTaskData(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    }
    // removeAllView takes this panel down too; hold keeps the object alive until the function
    // returns.
    engine::RefPtr<DailyTask> hold(this);
    // Has to come before then, or it would close the panel that the jump has just opened.
    panels()->removeAllView();
    jump->then();
}
