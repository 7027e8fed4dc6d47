#include "barracks/BarracksController.h"

#include "config/SoldierBaseCfg.h"
#include "config/base/TableRow.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "ui/base/ResourcePath.h"

BarracksController::BarracksController()
    : m_soldiers(ResourcePath::getResourcePath("config/city/tb_cfg_soldier.plist")),
      m_levels(ResourcePath::getResourcePath("config/city/tb_cfg_soldier_up.plist")) {}

SoldierBaseCfg* BarracksController::getCfgBySoldiertype(int type) {
    engine::Dictionary* file = m_soldiers.load();
    if (!file) return nullptr;
    for (engine::DictElement* e : *file) {
        if (TableRow::toInt(e->getStrKey()) != type) continue;
        if (!TableRow::asDictionary(e->getObject())) continue;
        return SoldierBaseCfg::create(TableRow::asDictionary(e->getObject()));
    }
    return nullptr;
}

SoldierBaseCfg* BarracksController::getCfgBySoldiertypeLvel(int type, int level) {
    engine::Dictionary* levels = TableRow::child(m_levels.load(), type);
    if (!levels) return nullptr;
    for (engine::DictElement* e : *levels) {
        if (TableRow::toInt(e->getStrKey()) != level) continue;
        SoldierBaseCfg* cfg = SoldierBaseCfg::create(TableRow::asDictionary(e->getObject()));
        if (cfg->getSoldierType() == type && cfg->getSoldierLevel() == level) return cfg;
    }
    return nullptr;
}

void BarracksController::setSoldiersInfo(engine::Dictionary* soldier) {
    auto* info = soldier ? dynamic_cast<engine::Dictionary*>(soldier->objectForKey("SoldierInfo")) : nullptr;
    auto* soldiers = info ? dynamic_cast<engine::Dictionary*>(info->objectForKey("Soldiers")) : nullptr;
    if (!soldiers) return;
    m_soldierCounts.clear();
    for (engine::DictElement* e : *soldiers) {
        auto* count = dynamic_cast<engine::String*>(e->getObject());
        m_soldierCounts[TableRow::toInt(e->getStrKey())] = count ? count->intValue() : 0;
    }
}

int BarracksController::getSoldierCount(int type) const {
    auto it = m_soldierCounts.find(type);
    return it == m_soldierCounts.end() ? 0 : it->second;
}
