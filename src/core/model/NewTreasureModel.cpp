#include "core/model/NewTreasureModel.h"

#include "config/base/TableRow.h"
#include "engine/Create.h"

void NewTreasureModel::retainData(const engine::Dictionary* gem) {
    TableRow r(gem);
    if (!r) return;
    m_AdvanceNum = r.integer("AdvanceNum");
    m_GemType = r.integer("GemType");
    for (int i = 0; i < 9; ++i)
        m_ProId[i] = r.integer("ProId" + std::to_string(i + 1));
    m_GemGrade = r.integer("GemGrade");
    m_GemSort = r.integer("GemSort");
    m_UserId = r.integer("UserId");
    m_AddSpeed = r.integer("AddSpeed");
    m_AddLeader = r.integer("AddLeader");
    m_AddForce = r.integer("AddForce");
    m_GemId = r.integer("GemId");
    m_AddWit = r.integer("AddWit");
    m_GeneralId = r.integer("GeneralId");
    m_ProNum = r.integer("ProNum");
    m_RefineGrade = r.integer("RefineGrade");
    m_Quality = r.integer("GemQuality");
    m_IsGow = 0;
}

NewTreasureModel* NewTreasureModel::create(const engine::Dictionary* entry) {
    return engine::create<NewTreasureModel>(&NewTreasureModel::initCfg, entry);
}

bool NewTreasureModel::initCfg(const engine::Dictionary* entry) {
    TableRow r(entry);
    if (!r) return true;
    m_GeneralType = r.integer("GeneralType");
    m_GeneralLevel = r.integer("GeneralLevel");
    m_GeneralId = r.integer("GeneralId");
    const engine::Dictionary* gem = TableRow::asDictionary(entry->objectForKey("Gem"));
    if (gem && gem->count() > 0) {
        retainData(gem);
        return true;
    }
    m_AdvanceNum = m_GemType = m_UserId = m_AddSpeed = m_AddLeader = m_AddForce = m_GemId = m_AddWit = 0;
    for (int& id : m_ProId)
        id = 0;
    m_GemSort = m_GemGrade = m_Quality = 0;
    return true;
}

std::vector<int> NewTreasureModel::propertyIds() const {
    std::vector<int> ids;
    for (int id : m_ProId)
        if (id > 0) ids.push_back(id);
    return ids;
}
