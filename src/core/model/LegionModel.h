// LegionModel: the player's legion record. The legion hall is a city building, so the record is the
// hall's building record (type 15, read from the building dictionary) with the legion's fields that the
// legion information reply (15062) fills. The controller builds an empty one until the building list
// hands over the hall's. Also the rows of the join list (tagLEGIONINFO) and one legion boss
// (LegionBossModel). Records do no I/O; the only worked-out value is the copper allowance. Main thread
// only.
#pragma once

#include "core/model/BuildingModel.h"
#include "net/base/ReplyNumber.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

struct tagLEGIONTECHIFNO {
    std::string name;
    int value1 = 0;
    int value2 = 0;
};

// One legion of the join list (15063 "Clubs").
struct tagLEGIONINFO {
    std::string name;
    std::string leaderName;
    int leaderId = 0;
    int legionId = 0;
    int curMember = 0;
    int maxMember = 0;
    int level = 0;
    std::vector<tagLEGIONTECHIFNO> techs;
    bool applied = false;
    int logoId = 0;
    int allowState = 0;
    std::string notice;

    static tagLEGIONINFO fromReply(engine::Dictionary* club);
};

// One member or applicant row (15073 "Members"). Honour is -1 on a member row; applicant rows set it.
struct tagLEGIONMEMBERIFNO {
    int userId = 0;
    std::string name;
    int vipLevel = 0;
    int level = 0;
    int devoteCurrent = 0;
    int devoteTotal = 0;
    int online = 0;
    int offlineDays = 0;
    int iconId = 0;
    int memberType = 0;
    int honour = -1;
    int power = 0;

    static tagLEGIONMEMBERIFNO fromReply(engine::Dictionary* member);
};

// One treasure-box record (15083 "BoxLogs"): when, who (id, name, portrait), which box and what reward.
// giftName is worked out by whoever shows the record; the reader leaves it empty.
struct tagPlayerItem {
    int createTime = 0;
    std::string nickName;
    std::string giftName;
    int userId = 0;
    int rewardType = 0;
    int goodsId = 0;
    int goodsNum = 0;
    int userIcon = 0;
    int boxType = 0;

    static tagPlayerItem fromReply(engine::Dictionary* entry);
};

class LegionModel : public BuildingModel {
public:
    LegionModel() { setBuildLevel(0); }
    explicit LegionModel(engine::Dictionary* info) : BuildingModel(info) {}
    LegionModel* initialization() { return this; }

    // The copper that may still be donated today: the day's limit of the main building's level less
    // what was donated, never below 0.
    static int copperAllowance(int donated);

    void setLegionID(int v) { m_legionId = v; }
    int getLegionID() const { return m_legionId; }
    void setLegionCamp(int v) { m_camp = v; }
    int getLegionCamp() const { return m_camp; }
    void setCurExp(int v) { m_curExp = v; }
    int getCurExp() const { return m_curExp; }
    void setMaxExp(int v) { m_maxExp = v; }
    int getMaxExp() const { return m_maxExp; }
    void setLegionLevel(int v) { m_level = v; }
    int getLegonLevel() const { return m_level; }
    void setLegionFlag(int v) { m_flag = v; }
    int getLegionFlag() const { return m_flag; }
    void setLeaderID(int v) { m_leaderId = v; }
    int getLeaderID() const { return m_leaderId; }
    void setCurMember(int v) { m_curMember = v; }
    int getCurMember() const { return m_curMember; }
    void setMaxMember(int v) { m_maxMember = v; }
    int getMaxMember() const { return m_maxMember; }
    void setCanUseContribution(int v) { m_canUse = v; }
    int getCanUseContribution() const { return m_canUse; }
    void setAllowState(int v) { m_allowState = v; }
    int getAllowState() const { return m_allowState; }
    void setLeginFight(int v) { m_fight = v; }
    int getLegionFight() const { return m_fight; }
    void setHasSoldier(int v) { m_hasSoldier = v; }
    int getHasSoldier() const { return m_hasSoldier; }
    void setFightStartTime(int v) { m_fightStart = v; }
    int getFightStartTime() const { return m_fightStart; }
    void setFightEndTime(int v) { m_fightEnd = v; }
    int getFightEndTime() const { return m_fightEnd; }
    void setCurContribution(int v) { m_curContribution = v; }
    int getCurContribution() const { return m_curContribution; }
    void setMaxContribution(int donated) { m_maxContribution = copperAllowance(donated); }
    int getMaxContribution() const { return m_maxContribution; }
    void setLegionName(const char* name) { m_name = name ? name : ""; }
    const char* getLegionName() const { return m_name.c_str(); }
    void setLeaderName(const char* name) { m_leaderName = name ? name : ""; }
    const char* getLeaderName() const { return m_leaderName.c_str(); }
    void setNotice(const std::string& notice) { m_notice = notice; }
    std::string getNotice() const { return m_notice; }

    // The legion fields of a legion information reply's body ("BaseInfo", "MemberNum", "LeaderInfo",
    // "MyInfo"), the war fields aside.
    void applyInfo(engine::Dictionary* body);

private:
    std::vector<tagLEGIONINFO> m_legions;
    std::vector<tagLEGIONMEMBERIFNO> m_members;
    std::vector<tagLEGIONMEMBERIFNO> m_members2;
    std::string m_notice;
    std::string m_leaderName;
    int m_leaderId = 0;
    int m_curContribution = 0;
    int m_maxContribution = 0;
    int m_canUse = 0;
    int m_flag = 0;
    int m_legionId = 0;
    int m_camp = 0;
    int m_curExp = 0;
    int m_maxExp = 0;
    int m_level = 0;
    std::string m_name;
    int m_curMember = 0;
    int m_maxMember = 0;
    int m_allowState = 0;
    int m_fight = 0;
    int m_hasSoldier = 0;
    int m_fightStart = 0;
    int m_fightEnd = 0;
};

// Numbers of a legion reply arrive as decimal texts; anything else reads as 0 (or empty, or null).
namespace LegionRead {
double decimalOf(engine::Dictionary* dict, const char* key);
std::string textOf(engine::Dictionary* dict, const char* key);
engine::Dictionary* dictOf(engine::Dictionary* dict, const char* key);
} // namespace LegionRead
