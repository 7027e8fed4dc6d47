/*
 * Copies one gem dictionary into plain integer members for the panels to read.
 */
#include "gems/model/NewTreasureModel.h"

#include "config/base/TableRow.h"

void NewTreasureModel::retainData(const engine::Dictionary* gem) {
    TableRow r(gem);
    // Returns before any write, so the values of an earlier gem stay whole.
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
