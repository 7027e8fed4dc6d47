#include "guide/DailyTask.h"

#include "engine/Create.h"

DailyTask* DailyTask::create() {
    return engine::create<DailyTask>(&DailyTask::init);
}

void DailyTask::refresh() {
    send(kDailyListRequest, this, callfuncO_selector(DailyTask::onDailyList), nullptr, nullptr);
}

bool DailyTask::init() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size());
    return true;
}
