// BuffConfig: one row of "config/city/tb_cfg_buff.plist" with the buff's id (the row key), kind, level,
// value, duration and sale icon, plus its name and description from the language table.
#pragma once

#include "engine/Dictionary.h"

#include <string>

class BuffConfig : public engine::Object {
public:
    BuffConfig() = default;
    // Always true; a null row changes nothing.
    bool setdata(const engine::Dictionary* row);
    // Stores the id and takes the name and description texts of that id.
    void setBuffId(int id);

    int getBuffId() const { return m_BuffId; }
    int getAccType() const { return m_AccType; }
    void setAccType(int v) { m_AccType = v; }
    int getBuffLevel() const { return m_BuffLevel; }
    void setBuffLevel(int v) { m_BuffLevel = v; }
    int getBuffSort() const { return m_BuffSort; }
    void setBuffSort(int v) { m_BuffSort = v; }
    int getBuffType() const { return m_BuffType; }
    void setBuffType(int v) { m_BuffType = v; }
    float getBuffValue() const { return m_BuffValue; }
    void setBuffValue(int v) { m_BuffValue = static_cast<float>(v); }
    int getPersistTime() const { return m_PersistTime; }
    void setPersistTime(int v) { m_PersistTime = v; }
    int getSaleIcon() const { return m_SaleIcon; }
    void setSaleIcon(int v) { m_SaleIcon = v; }
    std::string getBuffName() const { return m_name; }
    void setBuffName(const std::string& v) { m_name = v; }
    std::string getBuffDesc() const { return m_desc; }
    void setBuffDesc(const std::string& v) { m_desc = v; }

private:
    int m_BuffId = 0;
    int m_AccType = 0;
    int m_BuffLevel = 0;
    int m_BuffSort = 0;
    int m_BuffType = 0;
    float m_BuffValue = 0;
    int m_PersistTime = 0;
    int m_SaleIcon = 0;
    std::string m_name;
    std::string m_desc;
};
