// TreasureUpConfig: one gem upgrade level, a "Treasure_Up" row of "config/city/goods.plist".
#pragma once

#include "config/UpLevelConfig.h"

class TreasureUpConfig : public UpLevelConfig {
public:
    // Null for a null row.
    static TreasureUpConfig* createByCfg(const engine::Dictionary* row);
    // The shared upgrade row's reading; false for a null row.
    bool init(const engine::Dictionary* row);
};
