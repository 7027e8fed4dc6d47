#include "guide/TaskView.h"

#include "engine/Create.h"

TaskView* TaskView::create() {
    return engine::create<TaskView>(&TaskView::init);
}

void TaskView::refresh() {
    // A refused list leaves the one shown; nothing is said.
    request(kTaskListRequest, nullptr, callfuncO_selector(TaskView::onTaskList), {.quiet = true});
}

bool TaskView::init() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size());
    return true;
}

void TaskView::updateTaskList(engine::Array* ids) {
    m_pFinished = ids ? static_cast<engine::Array*>(ids->copy()) : engine::Array::create();
}
