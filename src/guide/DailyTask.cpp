#include "guide/DailyTask.h"

#include "engine/Create.h"

DailyTask* DailyTask::create() {
    return engine::create<DailyTask>(&DailyTask::init);
}

void DailyTask::refresh() {
    // A refused list leaves the one shown; nothing is said.
    request(kDailyListRequest, nullptr, callfuncO_selector(DailyTask::onDailyList), {.quiet = true});
}

bool DailyTask::init() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size());
    return true;
}
