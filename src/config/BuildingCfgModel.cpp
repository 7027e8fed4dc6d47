#include "config/BuildingCfgModel.h"

#include "config/base/TableRow.h"
#include "engine/Create.h"

BuildingCfgModel* BuildingCfgModel::createWithDictionary(const engine::Dictionary* row) {
    return engine::create<BuildingCfgModel>(&BuildingCfgModel::initWithDictionary, row);
}

bool BuildingCfgModel::initWithDictionary(const engine::Dictionary* row) {
    TableRow r(row);
    if (!r) return false;
    m_clubDevoteLimit = r.integer("ClubDevoteLimit");
    m_copperSpeed = r.integer("GcoinSpeed");
    m_upgradeCost = r.integer("HomeUpCost");
    m_soldierSpeed = r.integer("SoldierSpeed");
    m_soldierStorage = r.integer("SoldierStorage");
    m_trainCost = r.integer("TrainCost");
    m_trainExp = r.integer("TrainExp");
    return true;
}
