// NewTreasureModel: one gem as the gem panels see it, filled from a gem dictionary of a reply, a general's
// gem-slot entry of the slots reply, or a row of "config/city/tb_cfg_gem.plist" (same keys). Every field
// starts at 0.
//
// - create(entry): the slot form: "GeneralType", "GeneralLevel", "GeneralId", then the entry's "Gem"
//   through retainData when it holds an entry; without one every gem field stays 0.
// - A preview (what a merge or a refining would give) is marked apart: the gem selection registry never
//   lets one take the place of a chosen gem.
#pragma once

#include "engine/Dictionary.h"

#include <vector>

class NewTreasureModel : public engine::Object {
public:
    NewTreasureModel() = default;
    // Slot form, auto-released; null entry: every field 0.
    static NewTreasureModel* create(const engine::Dictionary* entry);
    // Always true.
    bool initCfg(const engine::Dictionary* entry);
    // Gem form: reads the gem keys; null changes nothing. IsGow goes back to 0.
    void retainData(const engine::Dictionary* gem);

    int getGeneralType() const { return m_GeneralType; }
    int getGeneralLevel() const { return m_GeneralLevel; }
    int getGeneralId() const { return m_GeneralId; }
    int getAdvanceNum() const { return m_AdvanceNum; }
    int getGemType() const { return m_GemType; }
    int getProId1() const { return m_ProId[0]; }
    int getProId2() const { return m_ProId[1]; }
    int getProId3() const { return m_ProId[2]; }
    int getProId4() const { return m_ProId[3]; }
    int getProId5() const { return m_ProId[4]; }
    int getProId6() const { return m_ProId[5]; }
    int getProId7() const { return m_ProId[6]; }
    int getProId8() const { return m_ProId[7]; }
    int getProId9() const { return m_ProId[8]; }
    // ProId<n> for n from 1 to 9 (0 outside), for the loops over the nine places.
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

    void setGeneralType(int v) { m_GeneralType = v; }
    void setGeneralLevel(int v) { m_GeneralLevel = v; }
    void setGeneralId(int v) { m_GeneralId = v; }
    void setAdvanceNum(int v) { m_AdvanceNum = v; }
    void setGemType(int v) { m_GemType = v; }
    void setProId1(int v) { m_ProId[0] = v; }
    void setProId2(int v) { m_ProId[1] = v; }
    void setProId3(int v) { m_ProId[2] = v; }
    void setProId4(int v) { m_ProId[3] = v; }
    void setProId5(int v) { m_ProId[4] = v; }
    void setProId6(int v) { m_ProId[5] = v; }
    void setProId7(int v) { m_ProId[6] = v; }
    void setProId8(int v) { m_ProId[7] = v; }
    void setProId9(int v) { m_ProId[8] = v; }
    void setProId(int n, int v) {
        if (n >= 1 && n <= 9) m_ProId[n - 1] = v;
    }
    void setUserId(int v) { m_UserId = v; }
    void setAddSpeed(int v) { m_AddSpeed = v; }
    void setAddLeader(int v) { m_AddLeader = v; }
    void setAddForce(int v) { m_AddForce = v; }
    void setGemId(int v) { m_GemId = v; }
    void setAddWit(int v) { m_AddWit = v; }
    void setGemSort(int v) { m_GemSort = v; }
    void setGemGrade(int v) { m_GemGrade = v; }
    void setProNum(int v) { m_ProNum = v; }
    void setRefineGrade(int v) { m_RefineGrade = v; }
    void setclickCellIndex(int v) { m_clickCellIndex = v; }
    void setQuality(int v) { m_Quality = v; }
    void setIsGow(int v) { m_IsGow = v; }
    // The special property ids above 0, ProId1 to ProId9 in order.
    std::vector<int> propertyIds() const;
    bool isPreview() const { return m_preview; }
    void setPreview(bool preview) { m_preview = preview; }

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
    bool m_preview = false;
};
