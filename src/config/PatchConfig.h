// PatchConfig: a general patch conversion row of "config/city/tb_cfg_general_patch.plist".
#pragma once

#include "engine/Dictionary.h"

// Offers getters but no setters, so init is what fills the fields. Patch ids and patch numbers are
// parallel arrays: the id at one index belongs with the number at the same index.
class PatchConfig : public engine::Object {
public:
    // Null for a null row.
    static PatchConfig* createByCfg(const engine::Dictionary* row);
    // False means the row was null and the fields were left as they were; a missing column does
    // not make it fail.
    bool init(const engine::Dictionary* row);

    int getItemId() const { return m_ItemId; }
    int getPatchId1() const { return m_PatchId[0]; }
    int getPatchId2() const { return m_PatchId[1]; }
    int getPatchId3() const { return m_PatchId[2]; }
    int getPatchId4() const { return m_PatchId[3]; }
    int getPatchNum1() const { return m_PatchNum[0]; }
    int getPatchNum2() const { return m_PatchNum[1]; }
    int getPatchNum3() const { return m_PatchNum[2]; }
    int getPatchNum4() const { return m_PatchNum[3]; }
    int getConvertItemId() const { return m_ConvertItemId; }
    int getConvertMax() const { return m_ConvertMax; }
    int getConvertMin() const { return m_ConvertMin; }

private:
    int m_ItemId = 0;
    int m_PatchId[4] = {};
    // Element i is the number that goes with m_PatchId[i].
    int m_PatchNum[4] = {};
    int m_ConvertItemId = 0;
    int m_ConvertMax = 0;
    int m_ConvertMin = 0;
};
