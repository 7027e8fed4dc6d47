// NewTreasureModel: one gem as the gem panels see it, filled from a gem dictionary of a reply or a row of
// "config/city/tb_cfg_gem.plist" (same keys). Every field starts at 0.
#pragma once

#include "engine/Dictionary.h"

class NewTreasureModel : public engine::Object {
public:
    NewTreasureModel() = default;
    // Gem form: reads the gem keys; null changes nothing. IsGow goes back to 0.
    void retainData(const engine::Dictionary* gem);

    int getGeneralType() const { return m_GeneralType; }
    int getGeneralLevel() const { return m_GeneralLevel; }
    int getGeneralId() const { return m_GeneralId; }
    int getAdvanceNum() const { return m_AdvanceNum; }
    int getGemType() const { return m_GemType; }
    int getProId(int n) const { return n >= 1 && n <= 9 ? m_ProId[n - 1] : 0; }
    int getUserId() const { return m_UserId; }
    int getAddSpeed() const { return m_AddSpeed; }
    int getAddLeader() const { return m_AddLeader; }
    int getAddForce() const { return m_AddForce; }
    int getGemId() const { return m_GemId; }
    int getAddWit() const { return m_AddWit; }
    int getGemSort() const { return m_GemSort; }
    int getGemGrade() const { return m_GemGrade; }
    int getProNum() const { return m_ProNum; }
    int getRefineGrade() const { return m_RefineGrade; }
    int getQuality() const { return m_Quality; }
    int getIsGow() const { return m_IsGow; }
    int getclickCellIndex() const { return m_clickCellIndex; }

private:
    int m_GeneralType = 0;
    int m_GeneralLevel = 0;
    int m_GeneralId = 0;
    int m_AdvanceNum = 0;
    int m_GemType = 0;
    int m_ProId[9] = {};
    int m_UserId = 0;
    int m_AddSpeed = 0;
    int m_AddLeader = 0;
    int m_AddForce = 0;
    int m_GemId = 0;
    int m_AddWit = 0;
    int m_GemSort = 0;
    int m_GemGrade = 0;
    int m_ProNum = 0;
    int m_RefineGrade = 0;
    int m_clickCellIndex = 0;
    int m_Quality = 0;
    int m_IsGow = 0;
};
