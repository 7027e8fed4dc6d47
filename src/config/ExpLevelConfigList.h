// ExpLevelConfigList: the experience figure of each player level, "config/city/tb_cfg_exp_level.plist"
// (rows "1".."n" with "Exp"), read at construction.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Dictionary.h"

class ExpLevelConfigList : public Singleton<ExpLevelConfigList> {
public:
    ExpLevelConfigList();
    ~ExpLevelConfigList();
    // "Exp" of row level + 1, lowered to the last row; 0 when there is no such row (levels below 0).
    int getExp(int level);

private:
    engine::RefPtr<engine::Dictionary> m_pRows;
    engine::RefPtr<engine::Dictionary> m_pFile;
};
