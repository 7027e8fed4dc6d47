#include "config/BuildCfgListModel.h"

#include "config/BuildingCfgModel.h"
#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "core/base/PlayerPort.h"
#include "engine/Log.h"

#include <algorithm>

BuildCfgListModel::BuildCfgListModel()
    : m_pLevels(TableFile::readRelative("config/city/tb_cfg_build_up.plist")) {
    if (!m_pLevels) m_pLevels = engine::Dictionary::create();
    // The highest key, not the row count: a gap in the keys must not hide the top levels.
    for (engine::DictElement* e : *m_pLevels)
        if (TableRow::asDictionary(e->getObject()))
            m_maxLevel = std::max(m_maxLevel, TableRow::toInt(e->getStrKey()));
}

BuildingCfgModel* BuildCfgListModel::getConfigByLevel(int level) {
    if (level < 1) level = playerPort().getShugunLevel();
    if (level > m_maxLevel) level = m_maxLevel;
    engine::Dictionary* row = TableRow::child(m_pLevels.get(), level);
    if (!row) {
        ENGINE_ASSERT(false, "配置表出错没有对应项");
        return nullptr;
    }
    return BuildingCfgModel::createWithDictionary(row);
}

BuildingCfgModel* BuildCfgListModel::getConfigWithMaXLevel() {
    return getConfigByLevel(m_maxLevel);
}

int BuildCfgListModel::getCurSoldierLimit() {
    BuildingCfgModel* cfg = getConfigByLevel(0);
    return cfg ? cfg->getSoldierStorage() : 0;
}

int BuildCfgListModel::getSoldierSpeed() {
    BuildingCfgModel* cfg = getConfigByLevel(0);
    return cfg ? cfg->getSoldierSpeed() : 0;
}
