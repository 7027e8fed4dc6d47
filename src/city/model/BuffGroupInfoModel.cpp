/*
 * Sorts buff records into child groups by via id, creating a child group on first use, and removes
 * a child group again on request.
 */
#include "city/model/BuffGroupInfoModel.h"

void BuffGroupInfoModel::addChildGroup(int viaId, std::unique_ptr<BuffInfoModel> record) {
    std::unique_ptr<ChildBuffGroupInfoModel>& child = m_childMap[viaId];
    if (!child) {
        child = std::make_unique<ChildBuffGroupInfoModel>();
        child->setViaId_Type(viaId);
        child->setGroup_Id(m_groupId);
    }
    child->add_BuffInfoModel(std::move(record));
}

void BuffGroupInfoModel::delChildGroup(ChildBuffGroupInfoModel* child) {
    if (!child) return;
    auto it = m_childMap.find(child->getViaId_Type());
    // The pointer is compared as well, because a different child group may be filed under the same
    // via id.
    if (it != m_childMap.end() && it->second.get() == child) m_childMap.erase(it);
}
