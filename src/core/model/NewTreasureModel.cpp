/*
 * Fills a gem record from one of two dictionary shapes. create hands the slot entry to initCfg,
 * which reads the general's keys and then passes the nested gem to retainData, the same reader
 * that serves a bare gem dictionary. When the slot holds no gem, initCfg resets gem fields itself.
 */
#include "core/model/NewTreasureModel.h"

#include "config/base/TableRow.h"
#include "engine/Create.h"
#include "net/base/ReplyNumber.h"

// A gem of a reply (or a table row of the same keys): each number in its range; the gem id goes back to
// the server, so it is never wrapped onto another gem.
void NewTreasureModel::retainData(const engine::Dictionary* gem) {
    using R = ReplyNumber;
    if (!TableRow(gem)) return;
    m_AdvanceNum = R::intOf(gem, "AdvanceNum", R::kCount);
    m_GemType = R::intOf(gem, "GemType", R::kId);
    // Keys count from 1 and the array from 0: i = 0 reads "ProId1" and i = 8 reads "ProId9".
    for (int i = 0; i < 9; ++i)
        m_ProId[i] = R::intOf(gem, "ProId" + std::to_string(i + 1), R::kId);
    m_GemGrade = R::intOf(gem, "GemGrade", R::kCount);
    m_GemSort = R::intOf(gem, "GemSort");
    m_UserId = R::intOf(gem, "UserId", R::kId);
    m_AddSpeed = R::intOf(gem, "AddSpeed");
    m_AddLeader = R::intOf(gem, "AddLeader");
    m_AddForce = R::intOf(gem, "AddForce");
    m_GemId = R::intOf(gem, "GemId", R::kId);
    m_AddWit = R::intOf(gem, "AddWit");
    m_GeneralId = R::intOf(gem, "GeneralId", R::kId);
    m_ProNum = R::intOf(gem, "ProNum", R::kCount);
    m_RefineGrade = R::intOf(gem, "RefineGrade", R::kCount);
    m_Quality = R::intOf(gem, "GemQuality", R::kCount);
    m_IsGow = 0;
}

NewTreasureModel* NewTreasureModel::create(const engine::Dictionary* entry) {
    return engine::create<NewTreasureModel>(&NewTreasureModel::initCfg, entry);
}

bool NewTreasureModel::initCfg(const engine::Dictionary* entry) {
    using R = ReplyNumber;
    if (!TableRow(entry)) return true;
    m_GeneralType = R::intOf(entry, "GeneralType", R::kId);
    m_GeneralLevel = R::intOf(entry, "GeneralLevel", R::kCount);
    m_GeneralId = R::intOf(entry, "GeneralId", R::kId);
    const engine::Dictionary* gem = TableRow::asDictionary(entry->objectForKey("Gem"));
    // An empty "Gem" dictionary counts as no gem, the same as an absent one.
    if (gem && gem->count() > 0) {
        retainData(gem);
        return true;
    }
    // Needed when a record that already held a gem is filled again from an empty slot; otherwise
    // these old values would remain.
    m_AdvanceNum = m_GemType = m_UserId = m_AddSpeed = m_AddLeader = m_AddForce = m_GemId = m_AddWit = 0;
    for (int& id : m_ProId)
        id = 0;
    m_GemSort = m_GemGrade = m_Quality = 0;
    return true;
}

// Zeros are skipped, so a position in the result is not a place number: places 5, 0, 7 give 5, 7.
std::vector<int> NewTreasureModel::propertyIds() const {
    std::vector<int> ids;
    for (int id : m_ProId)
        if (id > 0) ids.push_back(id);
    return ids;
}
