// ExcitingActivitiesData: one server-opening activity of the 25001 reply: its period ("ActiveTime"), the
// player's rank ("Rank", empty when 0), its name and description (the language section "openserv_cn"
// "Desc"), and its reward rows in ascending numeric order of their keys: state ("Flag": 0 not met, 1 to
// claim, 2 claimed, -1 no button), "RLevel" and "RewardId" (sent back with a claim), the go-to feature
// ("TabIndex"), progress ("Cur/Max") and rewards ("RewardInfo", padded to four slots with
// {"GoodsType": "0"}), with each row's condition text ("openserv_cn" "Title" by row key). The record
// keeps copies: the reply stays as it was given. Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Object.h"

#include <string>
#include <vector>

class ExcitingActivitiesData : public engine::Object {
public:
    static constexpr int kRewardPlaid = 4;

    static ExcitingActivitiesData* create(engine::Dictionary* activity, engine::Dictionary* texts,
                                          engine::Dictionary* titles);

    int getRewardCellNum() const { return static_cast<int>(m_vecFlag.size()); }
    int isFlag(int row) const { return valid(row) ? m_vecFlag[static_cast<std::size_t>(row)] : 0; }
    void setFlag(int row, int value) {
        if (valid(row)) m_vecFlag[static_cast<std::size_t>(row)] = value;
    }
    int getTabIndex(int row) const { return valid(row) ? m_vecTabIndex[static_cast<std::size_t>(row)] : 0; }
    int getProgressMax(int row) const {
        return valid(row) ? m_vecProgressMax[static_cast<std::size_t>(row)] : 0;
    }
    std::string getRLevel(int row) const { return at(m_vecRLevel, row); }
    std::string getRewardId(int row) const { return at(m_vecRewardId, row); }
    std::string getProgress(int row) const { return at(m_vecProgress, row); }
    std::string getActivitiesConditions(int row) const { return at(m_vecActivitiesConditions, row); }
    engine::Dictionary* getRewardInfo(int row) const {
        return valid(row) ? m_vecRewardInfo[static_cast<std::size_t>(row)].get() : nullptr;
    }
    std::string GetActivitiesName() const { return m_strActivitiesName; }
    std::string getActivitiesDate() const { return m_strActivitiesDate; }
    std::string getActivitiesDesc() const { return m_strActivitiesDesc; }
    std::string getMyRank() const { return m_strMyRank; }

private:
    bool init(engine::Dictionary* activity, engine::Dictionary* texts, engine::Dictionary* titles);
    bool valid(int row) const { return row >= 0 && static_cast<std::size_t>(row) < m_vecFlag.size(); }
    std::string at(const std::vector<std::string>& v, int row) const {
        return valid(row) ? v[static_cast<std::size_t>(row)] : std::string();
    }

    std::vector<int> m_vecFlag;
    std::vector<std::string> m_vecRLevel;
    std::vector<std::string> m_vecRewardId;
    std::vector<engine::RefPtr<engine::Dictionary>> m_vecRewardInfo;
    std::vector<int> m_vecTabIndex;
    std::vector<std::string> m_vecProgress;
    std::vector<int> m_vecProgressMax;
    std::string m_strActivitiesDate;
    std::string m_strMyRank;
    std::string m_strActivitiesDesc;
    std::vector<std::string> m_vecActivitiesConditions;
    std::string m_strActivitiesName;
};
