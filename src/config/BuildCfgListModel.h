// BuildCfgListModel: the main residence levels of "config/city/tb_cfg_build_up.plist" (keys "1", "2", ...),
// read at construction. The game controller releases it on a server switch and when the login hands over
// to the city; the next use reads the file again.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Dictionary.h"

class BuildingCfgModel;

class BuildCfgListModel : public Singleton<BuildCfgListModel> {
public:
    BuildCfgListModel();

    // Levels below 1 mean the player's residence level; levels above the highest are the highest. A level
    // without a row raises an assertion and gives null.
    BuildingCfgModel* getConfigByLevel(int level);
    BuildingCfgModel* getConfigWithMaXLevel();
    // The highest level key of the file.
    int getShugunMaxLevel() const { return m_maxLevel; }
    int getCurSoldierLimit();
    int getSoldierSpeed();

private:
    engine::RefPtr<engine::Dictionary> m_pLevels;
    int m_maxLevel = 0;
};
