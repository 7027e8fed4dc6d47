// Arbitrary replies to the task panels' own handlers on live panels: the first byte picks the reader (its
// value modulo 6: the task list 22001 and a task's award 22003 of the task panel, the daily list 22102,
// a daily task's claim and a chest's claim 22003 of the daily panel, the target system's claim 22003;
// with the high bit the target system's data 22101 instead of its claim), the rest is the whole reply's
// JSON text.
// Whatever the reply, nothing crashes, the task list holds only tasks of a mission id above 0 with the
// selection among them, the daily list fills whole rows of three and its chests count no more than their
// thresholds, and the target system's current day is one of its days; a claim the server refuses
// leaves the current target's status as it stood.
#include "PanelReplies.h"
#include "activities/TargetSysMgr.h"
#include "activities/TargetSystemView.h"
#include "activities/model/TargetSysModels.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "guide/DailyTask.h"
#include "guide/TaskView.h"
#include "guide/model/TaskModel.h"
#include "net/base/NetReply.h"

#include <cstddef>
#include <cstdint>

namespace {
using fuzzpanels::check;

struct Targets {
    engine::Layer* stage = nullptr;
    engine::RefPtr<TaskView> tasks;
    engine::RefPtr<DailyTask> daily;
    engine::RefPtr<TargetSystemView> targets;
};

Targets makeTargets() {
    Targets t;
    t.stage = fuzzpanels::newStage();
    t.tasks = TaskView::create();
    t.daily = DailyTask::create();
    t.targets = TargetSystemView::create();
    fuzzpanels::addAll(t.stage, {t.tasks.get(), t.daily.get(), t.targets.get()});
    return t;
}

// After a list reply the selection is one of the tasks (a claim's reply may leave it past the end until
// the list comes again).
void checkTasks(const TaskView& panel, bool listed) {
    engine::Array* tasks = panel.getTasks();
    check(tasks != nullptr);
    for (engine::Object* o : *tasks) {
        auto* task = dynamic_cast<TaskModel*>(o);
        check(task && task->getMID() > 0);
    }
    if (listed && tasks->count() > 0)
        check(panel.getSelectedIndex() >= 0 && panel.getSelectedIndex() < static_cast<int>(tasks->count()));
}

void checkDaily(const DailyTask& panel) {
    check(panel.getTasks()->count() % 3 == 0);
    const int thresholds[3] = {5, 10, 15};
    for (int i = 0; i < 3; ++i)
        check(panel.getChestCount(i) <= thresholds[i]);
    for (engine::DictElement* e : *panel.getChests()) {
        const auto key = e->getIntKey();
        check(key == 5 || key == 10 || key == 15);
    }
}

void checkTargets(TargetSystemView& panel) {
    TargetSysMgr* mgr = panel.getMgr();
    check(mgr != nullptr);
    TargetSysBaseClass::DayMap& days = mgr->getDayInfoModel_Map();
    if (DayInfoModel* current = mgr->getCurrentDayInfoModel())
        check(days.count(current->getId()) && days[current->getId()].get() == current);
}

int statusOf(TargetSystemView& panel) {
    TargetInfoModel* target = panel.getMgr()->getCurrentTargetInfoModel();
    return target ? target->getTaskStatus() : -1;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Targets t;
    return fuzzpanels::runReply(
        data, size, t, makeTargets,
        [](uint8_t pick, engine::Object* reply) {
            switch (pick % 6) {
            case 0: {
                engine::Dictionary* body = NetReply::body(reply);
                const bool listed = body && dynamic_cast<engine::Dictionary*>(body->objectForKey("MLS"));
                t.tasks->getTaskList(reply);
                checkTasks(*t.tasks, listed);
                break;
            }
            case 1:
                t.tasks->getTaskAwardCallBack(reply);
                checkTasks(*t.tasks, false);
                break;
            case 2:
                t.daily->getDailyTaskData(reply);
                checkDaily(*t.daily);
                break;
            case 3:
                t.daily->getTaskAwardCallBack(reply);
                checkDaily(*t.daily);
                break;
            case 4:
                t.daily->getProgressCallBack(reply);
                checkDaily(*t.daily);
                break;
            default: {
                if (pick & 0x80) {
                    t.targets->askForDataFromSever_Event(reply);
                } else {
                    const int before = statusOf(*t.targets);
                    t.targets->getInfoOnServer_RecvReward_Btn_Event(reply);
                    if (!NetReply::succeeded(reply)) check(statusOf(*t.targets) == before);
                }
                checkTargets(*t.targets);
                break;
            }
            }
        },
        [] { return !t.tasks->getParent() || !t.daily->getParent() || !t.targets->getParent(); });
}
