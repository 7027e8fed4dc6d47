// TreasureConfig: one row of the gem table "config/city/tb_cfg_gem.plist", priced by the server's gem sale
// cost of its grade (0 when the server sent none).
#pragma once

#include "engine/Dictionary.h"

// Copies its row into integers and keeps no pointer to it. The setters each change one field and
// recompute nothing.
class TreasureConfig : public engine::Object {
public:
    // Null for a null row.
    static TreasureConfig* createByCfg(const engine::Dictionary* row);
    // Returns false for a null row before any field is written. A second call overwrites the
    // fields, the price included.
    bool init(const engine::Dictionary* row);

    int getGemGrade() const { return m_GemGrade; }
    // Changes the grade alone; the price stays the one looked up for the grade that init read.
    void setGemGrade(int v) { m_GemGrade = v; }
    int getGemSort() const { return m_GemSort; }
    void setGemSort(int v) { m_GemSort = v; }
    int getAddSpeed() const { return m_AddSpeed; }
    void setAddSpeed(int v) { m_AddSpeed = v; }
    int getAddLeader() const { return m_AddLeader; }
    void setAddLeader(int v) { m_AddLeader = v; }
    int getAddForce() const { return m_AddForce; }
    void setAddForce(int v) { m_AddForce = v; }
    int getAddWit() const { return m_AddWit; }
    void setAddWit(int v) { m_AddWit = v; }
    int getRefineGrade() const { return m_RefineGrade; }
    void setRefineGrade(int v) { m_RefineGrade = v; }
    int getAdvanceNum() const { return m_AdvanceNum; }
    void setAdvanceNum(int v) { m_AdvanceNum = v; }
    // Comes from the row's "GemType", whereas the treasure type in TreasureData comes from "GemId"
    // or "EquipType".
    int getTreasureType() const { return m_gemType; }
    void setTreasureType(int v) { m_gemType = v; }
    int getQuality() const { return m_quality; }
    void setQuality(int v) { m_quality = v; }
    int getPrice() const { return m_price; }
    // Replaces the looked-up cost until init runs again.
    void setPrice(int v) { m_price = v; }

private:
    // This and the fields below read 0 until init or a setter fills them.
    int m_GemGrade = 0;
    int m_GemSort = 0;
    int m_AddSpeed = 0;
    int m_AddLeader = 0;
    int m_AddForce = 0;
    int m_AddWit = 0;
    int m_RefineGrade = 0;
    int m_AdvanceNum = 0;
    int m_gemType = 0;
    int m_quality = 0;
    int m_price = 0;
};
