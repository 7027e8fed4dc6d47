// WarBookUpConfig: one war-book upgrade level, a "WarBook_Up" row of "config/city/goods.plist".
#pragma once

#include "config/UpLevelConfig.h"

class WarBookUpConfig : public UpLevelConfig {
public:
    // Null for a null row.
    static WarBookUpConfig* createByCfg(const engine::Dictionary* row);
    // The shared upgrade row's reading; false for a null row.
    bool init(const engine::Dictionary* row);
};
