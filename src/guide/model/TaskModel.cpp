/*
 * Builds a task record from a server dictionary, reading each number through ReplyNumber::intOf;
 * without a dictionary, the header's zero defaults stand.
 */
#include "guide/model/TaskModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

TaskModel::TaskModel(const engine::Dictionary* entry) {
    if (!entry) return;
    m_fin = ReplyNumber::intOf(entry, "MST");
    m_mid = ReplyNumber::intOf(entry, "MID");
    m_isn = ReplyNumber::intOf(entry, "VAL");
}

TaskModel* TaskModel::create(const engine::Dictionary* entry) {
    return engine::create<TaskModel>(entry);
}
