// WarBookConfig: one war book, a "WarBook" row of "config/city/goods.plist".
#pragma once

#include "engine/Dictionary.h"

// Has no setters, so its values change only when init runs again. They are copies, and the row
// need not outlive the call.
class WarBookConfig : public engine::Object {
public:
    // Null for a null row.
    static WarBookConfig* createByCfg(const engine::Dictionary* row);
    // createByCfg passes this method's address to engine::create together with the row, so a
    // changed signature has to be matched there.
    bool init(const engine::Dictionary* row);

    // Base and growth values are handed out separately as the row gives them; no total for a level
    // is worked out here.
    float getBaseAttack() const { return m_BaseAttack; }
    float getBaseDefense() const { return m_BaseDefense; }
    int getBaseExp() const { return m_BaseExp; }
    float getBaseLife() const { return m_BaseLife; }
    float getGrowAttack() const { return m_GrowAttack; }
    float getGrowDefense() const { return m_GrowDefense; }
    float getGrowLife() const { return m_GrowLife; }
    int getNeedCost() const { return m_NeedCost; }
    int getNeedCostType() const { return m_NeedCostType; }
    int getPrice() const { return m_Price; }
    int getQuality() const { return m_Quality; }
    int getRequireLevel() const { return m_RequireLevel; }
    // Filled from the row's "SoldierSort", so search for that key when tracing the value.
    int getSoldierType() const { return m_soldierType; }
    int getStrengthenLimit() const { return m_StrengthenLimit; }
    int getWarBookSort() const { return m_WarBookSort; }
    int getWarBookType() const { return m_WarBookType; }

private:
    // The initialisers here and below give an object made without createByCfg defined zeros.
    float m_BaseAttack = 0;
    float m_BaseDefense = 0;
    int m_BaseExp = 0;
    float m_BaseLife = 0;
    float m_GrowAttack = 0;
    float m_GrowDefense = 0;
    float m_GrowLife = 0;
    int m_NeedCost = 0;
    int m_NeedCostType = 0;
    int m_Price = 0;
    int m_Quality = 0;
    int m_RequireLevel = 0;
    int m_soldierType = 0;
    int m_StrengthenLimit = 0;
    int m_WarBookSort = 0;
    int m_WarBookType = 0;
};
