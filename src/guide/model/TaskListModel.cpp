/*
 * Turns the server's task dictionary into TaskModel objects, and mission or guide texts into
 * dialogue rows. Two lists are kept apart: the tasks, and the dialogue rows of newly given
 * missions; filling one leaves the other alone. Both setters replace the earlier content, so null
 * input empties the list. Guide dialogue is built afresh on each call and not stored.
 */
#include "guide/model/TaskListModel.h"

#include "config/TaskcfgInfo.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "guide/model/TaskModel.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"

#include <algorithm>
#include <string>

namespace {
// Anything but a String or an Integer, null included, counts as id 0.
int idOf(engine::Object* object) {
    return dynamic_cast<engine::String*>(object) || dynamic_cast<engine::Integer*>(object)
               ? ReplyNumber::intOf(object)
               : 0;
}

TaskcfgInfo* dialogueRow(int mid, const std::string& title, const std::string& text) {
    auto* row = engine::create<TaskcfgInfo>();
    row->setDlgMid(mid);
    row->setdlgName(title);
    row->setDlgStr(text);
    return row;
}
} // namespace

TaskListModel::TaskListModel()
    : m_pTaskList(engine::Array::create()), m_pNewTaskList(engine::Array::create()) {}

void TaskListModel::readTaskList(const engine::Dictionary* list, engine::Array* tasks) {
    if (!tasks) return;
    tasks->removeAllObjects();
    if (!list) return;
    // Looking up "0", "1", "2" in turn gives numeric order whatever order the dictionary keeps.
    // The first gap ends the reading: with keys 0, 1 and 3, entry 3 is not read.
    for (unsigned i = 0; i < list->count(); ++i) {
        engine::Object* entry = list->objectForKey(std::to_string(i));
        if (!entry) break;
        auto* record = dynamic_cast<engine::Dictionary*>(entry);
        // A mission id names a table row: only an integer above 0 is one.
        const std::string mid = record ? record->valueForKey("MID")->getString() : std::string();
        // At most nine digits keeps std::stoi within int, and the digit test before it keeps it
        // from throwing. "007" passes as 7; "", "-5" and "000" are refused.
        const bool integer = !mid.empty() && mid.size() <= 9 &&
                             mid.find_first_not_of("0123456789") == std::string::npos && std::stoi(mid) > 0;
        if (!integer) {
            // A skipped entry leaves no hole, so positions in tasks can be lower than the server's
            // keys.
            engine::logWarn("TaskListModel: task entry %u without a mission id skipped", i);
            continue;
        }
        tasks->addObject(TaskModel::create(record));
    }
}

void TaskListModel::setTaskListInfo(const engine::Dictionary* list) {
    readTaskList(list, m_pTaskList.get());
}

// With duplicate ids the first task wins. The list keeps ownership of the result, so a caller that
// outlasts the next refill must retain it.
TaskModel* TaskListModel::getTaskInfoFromMID(int mid) const {
    for (engine::Object* o : *m_pTaskList)
        if (auto* task = dynamic_cast<TaskModel*>(o); task && task->getMID() == mid) return task;
    return nullptr;
}

// Tasks behind the removed one move down by one, so indexes held elsewhere go stale.
void TaskListModel::removeTaskListbyindex(int index) {
    if (index < 0 || index >= static_cast<int>(m_pTaskList->count())) return;
    m_pTaskList->removeObjectAtIndex(static_cast<unsigned>(index));
}

// Rows follow the order of ids, up to three for each, and an id given twice gets its rows twice. A
// mission without dialogue lines adds none.
void TaskListModel::setnewTasklistArr(engine::Array* ids) {
    m_pNewTaskList->removeAllObjects();
    if (!ids) return;
    LanguageManager* texts = ::texts();
    for (engine::Object* id : *ids) {
        const int mid = idOf(id);
        const std::string d = std::to_string(mid);
        const std::string title = texts->gettaskLanguageByKey("MIssionName_" + d, nullptr, nullptr);
        for (const char* line : {"Dialog1_", "Dialog2_", "Dialog3_"}) {
            // A task may have fewer lines, or none: probed without counting a miss.
            const std::string text = texts->optionalText("task", line + d);
            if (!text.empty()) m_pNewTaskList->addObject(dialogueRow(mid, title, text));
        }
    }
}

// The array is new but its rows are shared: adding or removing entries leaves the model alone,
// while changing a row changes the model's too.
engine::Array* TaskListModel::getNewTasklist() const {
    engine::Array* rows = engine::Array::create();
    for (engine::Object* row : *m_pNewTaskList)
        rows->addObject(row);
    return rows;
}

engine::Array* TaskListModel::getNewIndexDlgById(int step) const {
    engine::Array* rows = engine::Array::create();
    LanguageManager* texts = ::texts();
    for (int line = 1; line <= 3; ++line) {
        // The guide section answers a missing line with its key: no line, no row.
        // Steps above the last guide (18) read the last one's texts.
        const std::string key =
            "Guide" + std::to_string(std::min(step, 18)) + "_Dialog" + std::to_string(line);
        const std::string text = texts->getGuideDlgById(step, line);
        // For step 20 a missing second line comes back as "Guide18_Dialog2", which is why the key
        // is built with the step capped at 18. Skipping one line does not stop the later ones.
        if (text.empty() || text == key) continue;
        // Guide rows carry mission id 0, as they belong to no mission.
        rows->addObject(dialogueRow(0, texts->getGuideDlgTitleById(step), text));
    }
    return rows;
}
