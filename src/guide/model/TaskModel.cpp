#include "guide/model/TaskModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

TaskModel::TaskModel(const engine::Dictionary* entry) {
    if (!entry) return;
    m_fin = entry->valueForKey("MST")->intValue();
    m_mid = entry->valueForKey("MID")->intValue();
    m_isn = entry->valueForKey("VAL")->intValue();
}

TaskModel* TaskModel::create(const engine::Dictionary* entry) {
    return engine::create<TaskModel>(entry);
}
