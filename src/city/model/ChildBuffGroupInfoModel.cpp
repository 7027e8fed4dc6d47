/*
 * Keeps the records of one child group in a map, and writes the map key into the record's id field
 * so that removal can find the entry again.
 */
#include "city/model/ChildBuffGroupInfoModel.h"

#include "engine/Log.h"

void ChildBuffGroupInfoModel::add_BuffInfoModel(std::unique_ptr<BuffInfoModel> record) {
    if (!record) return;
    int key = 0;
    if (!m_buffInfoModel_Map.empty()) {
        // A known buff id reuses its key, so the assignment below destroys the older record and
        // pointers to it become invalid.
        if (BuffInfoModel* same = checkBuffInfoModelById(record->getBuffId()))
            key = same->getId();
        else
            key = static_cast<int>(m_buffInfoModel_Map.size());
    }
    // Key and parent are written first, because record is null once it has been moved into the
    // map.
    record->setId(key);
    record->setParentGroupPtr(this);
    m_buffInfoModel_Map[key] = std::move(record);
}

BuffInfoModel* ChildBuffGroupInfoModel::checkBuffInfoModelById(int buffId) const {
    for (const auto& [key, record] : m_buffInfoModel_Map)
        if (record && record->getBuffId() == buffId) return record.get();
    return nullptr;
}

void ChildBuffGroupInfoModel::delete_BuffIndoModel(BuffInfoModel* record) {
    if (!record) return;
    // Logged before the erase, which destroys the record.
    engine::log(
        "ChildBuffGroupInfoModel::delete_BuffIndoModel m_buffInfoModel_Map.size()=%ld pInfo->getId()=%d",
        static_cast<long>(m_buffInfoModel_Map.size()), record->getId());
    auto it = m_buffInfoModel_Map.find(record->getId());
    if (it != m_buffInfoModel_Map.end() && it->second.get() == record) m_buffInfoModel_Map.erase(it);
}
