// PropConfig: one goods item, a "Goods" row of "config/city/goods.plist".
#pragma once

#include "engine/Dictionary.h"

class PropConfig : public engine::Object {
public:
    static PropConfig* create(const engine::Dictionary* row);
    bool initCfg(const engine::Dictionary* row);

    // "FeatureValue": meaning depends on the goods kind.
    int getResultValue() const { return m_featureValue; }
    short getQuality() const { return m_quality; }
    int getUseLevel() const { return m_UseLevel; }
    int getBidPrice() const { return m_marketPrice; }
    bool getCanSell() const { return m_canSell; }
    int getSellingPrice() const { return m_sellingPrice; }
    bool getBindingFlag() const { return m_bound; }
    int getOverlyingSum() const { return m_stackSize; }
    int getSaleType() const { return m_SaleType; }
    int getSaleId() const { return m_SaleId; }

private:
    int m_featureValue = 0;
    // Kept in 16 bits, as the item quality always was.
    short m_quality = 0;
    int m_UseLevel = 0;
    int m_marketPrice = 0;
    bool m_canSell = false;
    int m_sellingPrice = 0;
    bool m_bound = false;
    int m_stackSize = 0;
    int m_SaleType = 0;
    int m_SaleId = 0;
};
