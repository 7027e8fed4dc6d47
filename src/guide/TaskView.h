// TaskView: the task panel (view 162).
//
// So far the refresh that push "102" hands it with finished mission ids, which it keeps; its list and
// claims join this same class. Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/BaseView.h"

class TaskView : public BaseView {
public:
    static constexpr unsigned int kViewId = 162;
    static TaskView* create();
    // ids: finished mission ids; kept as a copy (null: none).
    void updateTaskList(engine::Array* ids);
    engine::Array* getFinishedIds() const { return m_pFinished.get(); }

private:
    engine::RefPtr<engine::Array> m_pFinished;
};
