// TaskView: the task panel (view 162).
//
// So far the panel and its list request: refresh asks the game server for the task list (22001). The
// list itself and its cells join this same class. Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "ui/BaseView.h"

class TaskView : public BaseView {
public:
    static constexpr int kTaskListRequest = 22001;

    static TaskView* create();
    // Without content yet the panel has no size of its own.
    bool init() override;
    void refresh();
    // ids: the finished mission ids of push "102"; kept as a copy (null: none).
    void updateTaskList(engine::Array* ids);
    engine::Array* getFinishedIds() const { return m_pFinished.get(); }
    // A task's award (22003) that the city hub hands on: the list is asked again.
    void getTaskAwardCallBack(engine::Object*) { refresh(); }
    // What the city hands the open panel: the hub's award reply (a dictionary) asks the list again; the
    // ids of push "102" (an array, or null for none) are the finished missions.
    using BaseView::update;
    void update(engine::Object* handed) override {
        if (dynamic_cast<engine::Dictionary*>(handed))
            getTaskAwardCallBack(handed);
        else
            updateTaskList(dynamic_cast<engine::Array*>(handed));
    }

private:
    void onTaskList(engine::Object* reply) {}
    engine::RefPtr<engine::Array> m_pFinished;
};
