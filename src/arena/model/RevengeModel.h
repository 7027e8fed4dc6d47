// RevengeModel: another player's record row as a reply gives it: as the arena ranking (and the rivals'
// lists) read it, "NickName", "UserLevel", "UserIcon" (the portrait number), "winRatio" (0 to 1), "grade"
// (the dan), "IsLocal" (1 for a player of this server), "score" (the arena points), "UserId", "Power" (a
// foe's combat power); as a legion log entry reads it, "MemberType", "CreateTime", "LogType1", "LogType2",
// "Param1", "Param2". The rank is kept beside them by whoever lists the records.
//
// Rules: a missing key reads as 0 or an empty text; the portrait number takes only an integer (text
// that is not one reads as 0). Main thread only.
#pragma once

#include "engine/Object.h"

#include <string>

namespace engine {
class Dictionary;
}

class RevengeModel : public engine::Object {
public:
    RevengeModel() = default;
    // The caller holds the one reference; a null row gives an empty record.
    explicit RevengeModel(const engine::Dictionary* row);
    // Auto-released; never null (a null dictionary gives an empty record).
    static RevengeModel* create(const engine::Dictionary* dict);

    const std::string& getNickName() const { return m_nickName; }
    int getUserId() const { return m_userId; }
    int getUserLevel() const { return m_userLevel; }
    int getUserIcon() const { return m_userIcon; }
    double getWinRatio() const { return m_winRatio; }
    int getPvpGrade() const { return m_pvpGrade; }
    int getLocal() const { return m_local; }
    int getApoint() const { return m_apoint; }
    int getRank() const { return m_rank; }
    int getPower() const { return m_power; }
    void setRank(int rank) { m_rank = rank; }

    int getMemberType() const { return m_memberType; }
    int getCreateTime() const { return m_createTime; }
    int getLogType1() const { return m_logType1; }
    int getLogType2() const { return m_logType2; }
    const std::string& getParam1() const { return m_param1; }
    const std::string& getParam2() const { return m_param2; }

private:
    std::string m_nickName;
    int m_userId = 0;
    int m_userLevel = 0;
    int m_userIcon = 0;
    double m_winRatio = 0;
    int m_pvpGrade = 0;
    int m_local = 0;
    int m_apoint = 0;
    int m_rank = 0;
    int m_power = 0;
    int m_memberType = 0;
    int m_createTime = 0;
    int m_logType1 = 0;
    int m_logType2 = 0;
    std::string m_param1;
    std::string m_param2;
};
