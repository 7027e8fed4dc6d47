// RankingModelBase: one row of a leaderboard, read from a row dictionary of a 13020 page by the reader
// of its board: level ("UserLevel"), honour ("UserHonour"), rank fight ("TotalNum"), combat power
// ("Power") or legion ("ClubLevel", with the legion's id, name, camp and badge under "Club..." keys).
// Every board reads "UserLevel" and "RankChanged". The place is set by the store, not read.
//
// Rules: a missing key reads as 0 or an empty text; the portrait and badge numbers take only an
// integer. Main thread only.
#pragma once

#include "engine/Object.h"

#include <string>

namespace engine {
class Dictionary;
}

class RankingModelBase : public engine::Object {
public:
    static RankingModelBase* create();

    void setLevelRank(const engine::Dictionary* row);
    void setHonorRank(const engine::Dictionary* row);
    void setEnbuRank(const engine::Dictionary* row);
    void setCombatRank(const engine::Dictionary* row);
    void setLegionRank(const engine::Dictionary* row);
    // The reader of a board type (1 to 5); false for any other type.
    bool readRow(int rankType, const engine::Dictionary* row);

    int getRank() const { return m_rank; }
    void setRank(int rank) { m_rank = rank; }
    int getId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    int getCamp() const { return m_camp; }
    int getLevel() const { return m_level; }
    int getIcon() const { return m_icon; }
    int getRankChanged() const { return m_rankChanged; }
    int getValue() const { return m_value; }
    int getBadge() const { return m_badge; }

private:
    void readPlayer(const engine::Dictionary* row, const char* valueKey);

    int m_rank = 0;
    int m_id = 0;
    std::string m_name;
    int m_camp = 0;
    int m_level = 0;
    int m_icon = 0;
    int m_rankChanged = 0;
    int m_value = 0;
    int m_badge = 0;
};
