// TaskListModel: the task model's dialogue lists.
//
// So far the new-task dialogue list that push "102" rebuilds from mission ids, and the dialogue rows of a
// guide step; the task list itself joins this same class.
// - setnewTasklistArr: for each mission id m (its integer value), the texts "Dialog1_m" to "Dialog3_m"
//   of the task section, each one that is not empty a row titled "MIssionName_m", in that order.
// - getNewIndexDlgById: the guide texts "Guide%d_Dialog1" to "Guide%d_Dialog3" of the step, each one
//   that the table has (neither empty nor its own key, the table's answer for a missing text) a row
//   titled "Guide%d_Title". An empty array: the step has no dialogue.
// Both give rows as TaskcfgInfo. Reached as Singleton<TaskListModel>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Object.h"

class TaskListModel : public Singleton<TaskListModel>, public engine::Object {
public:
    TaskListModel();

    // ids: an array of mission ids (strings or numbers); null empties the list.
    void setnewTasklistArr(engine::Array* ids);
    // A new auto-released array of the current rows.
    engine::Array* getNewTasklist() const;
    // A new auto-released array.
    engine::Array* getNewIndexDlgById(int step) const;

    // Set to 1 when new tasks arrived.
    int getNewTaskMark() const { return m_newTaskMark; }
    void setNewTaskMark(int mark) { m_newTaskMark = mark; }

private:
    engine::RefPtr<engine::Array> m_pNewTaskList;
    int m_newTaskMark = 0;
};
