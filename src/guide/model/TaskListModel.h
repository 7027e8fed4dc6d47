// TaskListModel: the task model's dialogue lists.
//
// The task list (TaskModel records in the server's key order), the new-task dialogue list that push "102"
// rebuilds from mission ids, and the dialogue rows of a guide step.
// - setTaskListInfo: a task list in server form ("MLS": entries under "0", "1", ... "n-1") is walked by
//   index, whatever order the dictionary holds its keys in; the walk stops at the first missing key, and
//   an entry whose mission id is not an integer above 0 is skipped (logged).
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

namespace engine {
class Dictionary;
}
class TaskModel;

class TaskListModel : public Singleton<TaskListModel>, public engine::Object {
public:
    TaskListModel();

    // Empties the task list, then appends one record per entry of list, in key order; null: empty.
    void setTaskListInfo(const engine::Dictionary* list);
    // The first task with that mission id; null when none.
    TaskModel* getTaskInfoFromMID(int mid) const;
    // The model's own array (not a copy).
    engine::Array* gettaskListDic() const { return m_pTaskList.get(); }
    // Out-of-range indexes change nothing.
    void removeTaskListbyindex(int index);
    // The records of a task list in server form, in key order, into tasks (emptied first).
    static void readTaskList(const engine::Dictionary* list, engine::Array* tasks);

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
    engine::RefPtr<engine::Array> m_pTaskList;
    engine::RefPtr<engine::Array> m_pNewTaskList;
    int m_newTaskMark = 0;
};
