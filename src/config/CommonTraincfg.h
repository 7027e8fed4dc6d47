// CommonTraincfg: one row of the common training configuration ("config/city/commonCfg.plist"), in one of
// two forms: 1 a training cost by attribute sum, any other a level advance.
#pragma once

#include "engine/Dictionary.h"

#include <string>

class CommonTraincfg : public engine::Object {
public:
    static CommonTraincfg* create(const engine::Dictionary* row, int form);
    // Always succeeds; no row leaves every field 0.
    bool initCfg(const engine::Dictionary* row, int form);

    int getCostValue() const { return m_costValue; }
    int getMaxTotalAttr() const { return m_maxTotalAttr; }
    int getMinTotalAttr() const { return m_minTotalAttr; }
    int getCostId1() const { return m_costId1; }
    int getCostId2() const { return m_costId2; }
    int getCostNum1() const { return m_costNum1; }
    int getCostNum2() const { return m_costNum2; }
    int getCostType1() const { return m_costType1; }
    int getCostType2() const { return m_costType2; }
    int getMaxExp() const { return m_maxExp; }
    int getForward() const { return m_forward; }
    void setForward(int v) { m_forward = v; }
    int getNeedLevel() const { return m_needLevel; }
    void setNeedLevel(int v) { m_needLevel = v; }
    int getAdvaceLevel() const { return m_advanceLevel; }
    void setAdvaceLevel(int v) { m_advanceLevel = v; }
    std::string getAdvacePath() const { return m_advancePath; }
    void setAdvacePath(std::string v) { m_advancePath = std::move(v); }

private:
    int m_costValue = 0;
    int m_maxTotalAttr = 0;
    int m_minTotalAttr = 0;
    int m_costId1 = 0, m_costId2 = 0;
    int m_costNum1 = 0, m_costNum2 = 0;
    int m_costType1 = 0, m_costType2 = 0;
    int m_maxExp = 0;
    int m_forward = 0;
    int m_needLevel = 0;
    int m_advanceLevel = 0;
    std::string m_advancePath;
};
