// TreasureData: an equipment gem row of "config/city/tb_cfg_equip_gem.plist" (setGemCfg) or a gem the
// player owns (setData, completed from the gem's row). The treasure type is the row's "GemId" or the
// owned gem's "EquipType": both name the same gem type.
#pragma once

#include "engine/Dictionary.h"

#include <string>

class TreasureData : public engine::Object {
public:
    TreasureData() = default;
    // Null rows and records change nothing.
    void setGemCfg(const engine::Dictionary* row);
    void setData(const engine::Dictionary* record);

    int getPrice() const { return m_price; }
    void setPrice(int v) { m_price = v; }
    int getGemEffectId3() const { return m_GemEffectId3; }
    void setGemEffectId3(int v) { m_GemEffectId3 = v; }
    int getGemEffectId2() const { return m_GemEffectId2; }
    void setGemEffectId2(int v) { m_GemEffectId2 = v; }
    int getGemEffectId1() const { return m_GemEffectId1; }
    void setGemEffectId1(int v) { m_GemEffectId1 = v; }
    int getEquipId() const { return m_EquipId; }
    void setEquipId(int v) { m_EquipId = v; }
    int getEquipType() const { return m_treasureType; }
    void setEquipType(int v) { m_treasureType = v; }
    int getSaleType() const { return m_SaleType; }
    int getSaleId() const { return m_SaleId; }
    int getGeneralId() const { return m_GeneralId; }
    void setGeneralId(int v) { m_GeneralId = v; }
    int getGemQuality() const { return m_GemQuality; }
    void setGemQuality(int v) { m_GemQuality = v; }
    int getAdvanceNum() const { return m_AdvanceNum; }
    void setAdvanceNum(int v) { m_AdvanceNum = v; }
    int getIcon() const { return m_Icon; }
    void setIcon(int v) { m_Icon = v; }
    std::string getGemlogoPath() const { return m_logoPath; }
    void setGemlogoPath(std::string v) { m_logoPath = std::move(v); }
    std::string getGemName() const { return m_name; }
    void setGemName(std::string v) { m_name = std::move(v); }

private:
    int m_price = 0;
    int m_GemEffectId3 = 0;
    int m_GemEffectId2 = 0;
    int m_GemEffectId1 = 0;
    int m_EquipId = 0;
    int m_treasureType = 0;
    int m_SaleType = 0;
    int m_SaleId = 0;
    int m_GeneralId = 0;
    int m_GemQuality = 1;
    int m_AdvanceNum = 0;
    int m_Icon = 1;
    std::string m_logoPath;
    std::string m_name;
};
