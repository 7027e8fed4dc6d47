#include "barracks/BarracksController.h"

#include "config/SoldierBaseCfg.h"
#include "config/base/TableRow.h"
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
