// BattlePosTarget: which formation positions each position attacks, in order of preference, from
// "1024_768/battle/config/battle_pos_target.plist" (keys "1", "2", ... without gaps; values "7,8,9").
// A row off the table is logged and is empty, so such an army finds no target.
#pragma once

#include "core/base/Singleton.h"

#include <vector>

class BattlePosTarget : public Singleton<BattlePosTarget> {
public:
    BattlePosTarget();

    const std::vector<int>& getTargetsByIndex(int index) const;
    std::size_t rowCount() const { return m_rows.size(); }

private:
    std::vector<std::vector<int>> m_rows;
};
