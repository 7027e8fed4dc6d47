// TaskView: the task panel (view 162).
//
// So far the panel and its list request: refresh asks the game server for the task list (22001). The
// list itself and its cells join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class TaskView : public BaseView {
public:
    static constexpr int kViewId = 162;
    static constexpr int kTaskListRequest = 22001;

    static TaskView* create();
    // Without content yet the panel has no size of its own.
    bool init() override;
    void refresh();

private:
    void onTaskList(engine::Object* reply) {}
};
