// RevengeModel: another player's record row as a reply gives it: as the foes' list reads it, "Power",
// "UserId", "UserLevel", "VipLevel", "NickName", "UserIcon" (the portrait number); as the arena ranking
// reads it, those and "winRatio" (0 to 1), "grade" (the dan), "IsLocal" (1 for a player of this server),
// "score" (the arena points); as a legion log entry reads it, "ClubId", "MemberType", "CreateTime",
// "LogId", "LogType1", "LogType2", "Param1", "Param2". The rank is kept beside them by whoever lists the
// records (never read from the row).
//
// Rules: a missing key reads as 0 or an empty text; the portrait number takes only an integer (text
// that is not one reads as 0); "ClubId" is read as a decimal and truncated toward zero (12.9 -> 12,
// -3.5 -> -3), saturating at the ends of 32 bits. Main thread only.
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

    int getPower() const { return m_power; }
    void setPower(int v) { m_power = v; }
    int getUserId() const { return m_userId; }
    void setUserId(int v) { m_userId = v; }
    int getUserLevel() const { return m_userLevel; }
    void setUserLevel(int v) { m_userLevel = v; }
    int getVipLevel() const { return m_vipLevel; }
    void setVipLevel(int v) { m_vipLevel = v; }
    const std::string& getNickName() const { return m_nickName; }
    void setNickName(const std::string& v) { m_nickName = v; }
    int getUserIcon() const { return m_userIcon; }
    void setUserIcon(int v) { m_userIcon = v; }
    double getWinRatio() const { return m_winRatio; }
    void setWinRatio(double v) { m_winRatio = v; }
    int getPvpGrade() const { return m_pvpGrade; }
    void setPvpGrade(int v) { m_pvpGrade = v; }
    int getLocal() const { return m_local; }
    void setLocal(int v) { m_local = v; }
    int getApoint() const { return m_apoint; }
    void setApoint(int v) { m_apoint = v; }
    int getRank() const { return m_rank; }
    void setRank(int rank) { m_rank = rank; }

    int getClubId() const { return m_clubId; }
    void setClubId(int v) { m_clubId = v; }
    int getMemberType() const { return m_memberType; }
    void setMemberType(int v) { m_memberType = v; }
    int getCreateTime() const { return m_createTime; }
    void setCreateTime(int v) { m_createTime = v; }
    int getLogId() const { return m_logId; }
    void setLogId(int v) { m_logId = v; }
    const std::string& getParam1() const { return m_param1; }
    void setParam1(const std::string& v) { m_param1 = v; }
    const std::string& getParam2() const { return m_param2; }
    void setParam2(const std::string& v) { m_param2 = v; }
    int getLogType1() const { return m_logType1; }
    void setLogType1(int v) { m_logType1 = v; }
    int getLogType2() const { return m_logType2; }
    void setLogType2(int v) { m_logType2 = v; }

private:
    int m_power = 0;
    int m_vipLevel = 0;
    int m_clubId = 0;
    int m_logId = 0;
    std::string m_nickName;
    int m_userId = 0;
    int m_userLevel = 0;
    int m_userIcon = 0;
    double m_winRatio = 0;
    int m_pvpGrade = 0;
    int m_local = 0;
    int m_apoint = 0;
    int m_rank = 0;
    int m_memberType = 0;
    int m_createTime = 0;
    int m_logType1 = 0;
    int m_logType2 = 0;
    std::string m_param1;
    std::string m_param2;
};
