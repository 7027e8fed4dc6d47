// GoodsConfig: the market offers of "config/city/shopSale.plist".
#include "config/GoodsConfig.h"

#include "config/SellGold.h"
#include "config/SellPropEquipcfg.h"
#include "config/SellResourcecfg.h"
#include "config/TableRow.h"

engine::Dictionary* GoodsConfig::shopSection(const char* name) {
    return TableRow::child(m_shopFile.load(), name);
}

SellGold* GoodsConfig::getGoldByType(int id) {
    engine::Dictionary* row = TableRow::child(shopSection("Gold"), id);
    return row ? SellGold::create(row) : nullptr;
}

SellPropEquipcfg* GoodsConfig::getPropEquipcfgByType(int id) {
    engine::Dictionary* row = TableRow::child(shopSection("Goods"), id);
    return row ? SellPropEquipcfg::create(row) : nullptr;
}

SellPropEquipcfg* GoodsConfig::getLotteryByType(int id) {
    engine::Dictionary* row = TableRow::child(shopSection("Lottery"), id);
    return row ? SellPropEquipcfg::create(row) : nullptr;
}

SellPropEquipcfg* GoodsConfig::getPropEquipcfgByGoodId(int goodsId) {
    engine::Dictionary* goods = shopSection("Goods");
    if (!goods) return nullptr;
    for (engine::DictElement* e : *goods) {
        engine::Dictionary* row = TableRow::asDictionary(e->getObject());
        if (!row) continue;
        SellPropEquipcfg* cfg = SellPropEquipcfg::create(row);
        if (cfg->getGoodsId() == goodsId) return cfg;
    }
    return nullptr;
}

SellResourcecfg* GoodsConfig::getResourcecfgByType(int position) {
    engine::Dictionary* res = shopSection("Res");
    if (!res) return nullptr;
    for (engine::DictElement* e : *res) {
        engine::Dictionary* row = TableRow::asDictionary(e->getObject());
        if (!row) continue;
        SellResourcecfg* cfg = SellResourcecfg::create(row);
        if (cfg->getPosition() == position) return cfg;
    }
    return nullptr;
}

SellResourcecfg* GoodsConfig::getSellResourcecfgByTypePer(int coinType, float addPercent) {
    engine::Dictionary* res = shopSection("Res");
    if (!res) return nullptr;
    for (engine::DictElement* e : *res) {
        engine::Dictionary* row = TableRow::asDictionary(e->getObject());
        if (!row) continue;
        SellResourcecfg* cfg = SellResourcecfg::create(row);
        if (cfg->getCoinType() == coinType && cfg->getAddPercent() == addPercent) return cfg;
    }
    return nullptr;
}

engine::Dictionary* GoodsConfig::getNexPercenceByType(int coinType, int tenths) {
    engine::Dictionary* res = shopSection("Res");
    if (!res) return nullptr;
    const float target = static_cast<float>(tenths / 10.0);
    for (unsigned int i = 1; i <= res->count(); ++i) {
        TableRow row(TableRow::child(res, static_cast<long long>(i)));
        if (!row || row.dictionary()->count() == 0) continue;
        if (row.real("AddPercent") == target && row.integer("CoinType") == coinType)
            return const_cast<engine::Dictionary*>(row.dictionary());
    }
    // No price row: the caller reads nothing rather than the section's empty "kPrice1".
    return nullptr;
}

engine::Dictionary* GoodsConfig::getshopsaleCfgByType(int shopType) {
    switch (shopType) {
    case 1:
        return shopSection("Gold");
    case 2: {
        engine::Dictionary* out = engine::Dictionary::create();
        if (engine::Dictionary* res = shopSection("Res")) {
            for (engine::DictElement* e : *res) {
                engine::Dictionary* row = TableRow::asDictionary(e->getObject());
                if (!row) continue;
                SellResourcecfg* cfg = SellResourcecfg::create(row);
                if (cfg->getPosition() >= 1) out->setObject(cfg, static_cast<intptr_t>(cfg->getPosition()));
            }
        }
        return out;
    }
    case 3:
        return shopSection("Goods");
    case 4:
    case 5:
        return shopSection("Lottery");
    default:
        return nullptr;
    }
}
