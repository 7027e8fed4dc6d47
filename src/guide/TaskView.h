// TaskView: the task panel (view 162).
//
// So far the panel and its list request: refresh asks the game server for the task list (22001). The
// list itself and its cells join this same class. Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/BaseView.h"

class TaskView : public BaseView {
public:
    static constexpr int kViewId = 162;
    static constexpr int kTaskListRequest = 22001;

    static TaskView* create();
    // Without content yet the panel has no size of its own.
    bool init() override;
    void refresh();
    // ids: the finished mission ids of push "102"; kept as a copy (null: none).
    void updateTaskList(engine::Array* ids);
    engine::Array* getFinishedIds() const { return m_pFinished.get(); }
    // The city hands the ids of push "102" to the open panel through the panel's update.
    using BaseView::update;
    void update(engine::Object* ids) override { updateTaskList(dynamic_cast<engine::Array*>(ids)); }
    // A task's award (22003) that the city hub hands on: the list is asked again.
    void getTaskAwardCallBack(engine::Object*) { refresh(); }

private:
    void onTaskList(engine::Object* reply) {}
    engine::RefPtr<engine::Array> m_pFinished;
};
