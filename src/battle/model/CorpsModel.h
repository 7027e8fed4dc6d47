// CorpsModel: one boss room (a legion boss, the world boss, a legion-war defender) as the battle
// server's enter reply, the room's pushes and the player's own results give it: the own record, the
// boss, the members by room slot, the room's times, the inspire and revive offer, the damage ranking
// kept sorted as hits come, the feed of the latest hits, the own last result and the fight-over summary.
//
// Enter reply: "UserInfo" {"UserId", "UserLevel", "UserIcon", "NickName", and the inspire offer's
// "Pay", "AddPercent", "NextInfo"}, "BossInfo" {"BossNowHp", "BossMaxHp", "BossName", ...},
// "MemberInfo" (members, their keys unused), "HurtRank" (keyed by user id: {"NickName", "UserLevel",
// "Hurt"}), "Config" {"FightTime", "WaitTime", "PrepareTime", "MapId"}, "RestTime", "RoomPeople",
// "FightRestTime", "HurtMine", "AutoFight" (on only at 1). Pushes: "203"/"209" a member in,
// "204"/"210" out (by "PosId"), "201" another member's hit {"UserId", "Nickname", "Hurt", "BossDie",
// "Reward"}, "202" the fight-over summary {"FinalHurt", "HurtRank" keyed "1", "2", ...}. The own
// result: 96009's {"ThisTimeHurt", "BossDie", "Reward"}.
//
// Rules:
// - The ranking is highest damage first; among equal totals the one changed last ranks first. A hit
//   moves its row up only as far as its new total takes it; a user has one row; a damage of 0 (or
//   below, read as 0) makes or changes no row. Damage and HP are 64-bit; the boss's HP never goes
//   below 0.
// - The feed keeps the latest kFeedLength hits, oldest first; a hit of 0 still enters it.
// - A member joins under its slot, replacing whoever stood there; a quit removes the slot's member.
// - Times read below 0 are 0. Numbers as numbers or decimal text, missing 0; names are kept as sent
//   (escape them before markup).
// - The logged-in player (setLoggedInPlayer, from the owner) names the own hit and finds the own rank.
// - An enter reply without "BossInfo" leaves the model without a boss; the entrances refuse such a
//   reply (carriesBoss) and stay in the city.
// Main thread only.
#pragma once

#include "battle/model/BossFinishInfo.h"
#include "battle/model/BossInfo.h"
#include "battle/model/HurtDetailInfo.h"
#include "battle/model/HurtRankingInfo.h"
#include "battle/model/InspireInfoModel.h"
#include "battle/model/PerHurtRewardInfo.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

#include <string>
#include <unordered_map>

class CorpsModel : public engine::Object {
public:
    static constexpr unsigned int kFeedLength = 12;
    // Bounds against a runaway server: members by slot and ranking rows.
    static constexpr unsigned int kMaxMembers = 500;
    static constexpr unsigned int kMaxRankingRows = 5000;

    struct UserInfo {
        int userId = 0;
        int userLevel = 0;
        std::string nickName;
        int userIcon = 0;
    };

    CorpsModel();

    // Whether an enter reply (or its body) names the room's boss: a room is entered only with one.
    static bool carriesBoss(engine::Dictionary* reply);

    void setLoggedInPlayer(int userId, const std::string& nickName);

    void initWithServiceData(engine::Dictionary* body);
    void joinPlayerByInfo(engine::Dictionary* member);
    void joinPlayer(engine::Dictionary* members);
    void quitPlayer(engine::Dictionary* member);
    void handelBossHurtedDatas(engine::Dictionary* push);
    void handlePerHurtReward(engine::Dictionary* reply);
    void handelCorpsFighOverDatas(engine::Dictionary* message);

    void addHurtRankingInfo(HurtRankingInfo* row);
    unsigned int getNewRankingInList(unsigned int fromIndex, long long hurt) const;
    void updateRankingMap(unsigned int fromIndex, unsigned int toIndex);
    // Moves the row at `at` up to `place` (at most at), the rows between one down.
    void raiseRow(unsigned int at, unsigned int place);
    // One hit's damage into the ranking, as addHurtRankingInfo merges a row.
    void mergeHit(int userId, const std::string& name, long long hurt);
    void addHurtDetail(HurtDetailInfo* entry);
    long long getMyTotalHurt() const;
    // The ranking index of a user, or engine::Array::kNotFound.
    unsigned int rankIndexOf(int userId) const;

    virtual const UserInfo& getUserInfo() const { return m_user; }
    virtual void setUserInfo(const UserInfo& info) { m_user = info; }
    // The boss, or null before an enter reply that had one.
    virtual BossInfo* getBossInfo() const { return m_pBoss.get(); }
    virtual void setBossInfo(BossInfo* boss) { m_pBoss = boss; }
    // MemberInfo by slot ("PosId", integer keys).
    virtual engine::Dictionary* getMemberInfos() const { return m_pMembers.get(); }
    virtual void setMemberInfos(engine::Dictionary* members) {
        if (members) m_pMembers = members;
    }
    virtual int getRestTime() const { return m_restTime; }
    virtual void setRestTime(int seconds) { m_restTime = seconds > 0 ? seconds : 0; }
    virtual int getRoomCurPeople() const { return m_roomPeople; }
    virtual void setRoomCurPeople(int people) { m_roomPeople = people; }
    virtual int getFightRestTime() const { return m_fightRestTime; }
    virtual void setFightRestTime(int seconds) { m_fightRestTime = seconds > 0 ? seconds : 0; }
    virtual long long getMyHurt() const { return m_myHurt; }
    virtual void setMyHurt(long long hurt) { m_myHurt = hurt; }
    virtual int getFightTime() const { return m_fightTime; }
    virtual void setFightTime(int seconds) { m_fightTime = seconds > 0 ? seconds : 0; }
    virtual int getWaitTime() const { return m_waitTime; }
    virtual void setWaitTime(int seconds) { m_waitTime = seconds > 0 ? seconds : 0; }
    virtual int getPrepareTime() const { return m_prepareTime; }
    virtual void setPrepareTime(int seconds) { m_prepareTime = seconds > 0 ? seconds : 0; }
    virtual int getMapId() const { return m_mapId; }
    virtual void setMapId(int id) { m_mapId = id; }
    virtual InspireInfoModel* getInspireInfo() const { return m_pInspire.get(); }
    virtual bool getAutoFight() const { return m_autoFight; }
    virtual long long getBossTotalHurt() const { return m_bossTotalHurt; }
    virtual void setBossTotalHurt(long long hurt) { m_bossTotalHurt = hurt; }
    virtual bool getHasInspire() const { return m_hasInspire; }
    virtual void setHasInspire(bool on) { m_hasInspire = on; }
    virtual bool getHasRevive() const { return m_hasRevive; }
    virtual void setHasRevive(bool on) { m_hasRevive = on; }

    // HurtRankingInfo rows, highest first.
    engine::Array* getHurtRankingList() const { return m_pRanking.get(); }
    // HurtDetailInfo entries, oldest first, at most kFeedLength.
    engine::Array* getHurtDetailList() const { return m_pFeed.get(); }
    PerHurtRewardInfo* getLastHurtReward() const { return m_pLastReward.get(); }
    BossFinishInfo* getBossFinishInfo() const { return m_pFinish.get(); }

private:
    // The feed's oldest entry, out of the feed, when the feed is full and alone in holding it.
    engine::RefPtr<HurtDetailInfo> takeOldestEntry();

    UserInfo m_user;
    engine::RefPtr<BossInfo> m_pBoss;
    engine::RefPtr<engine::Dictionary> m_pMembers;
    int m_restTime = 0;
    int m_roomPeople = 0;
    int m_fightRestTime = 0;
    long long m_myHurt = 0;
    int m_fightTime = 0;
    int m_waitTime = 0;
    int m_prepareTime = 0;
    int m_mapId = 0;
    engine::RefPtr<InspireInfoModel> m_pInspire;
    bool m_autoFight = false;
    long long m_bossTotalHurt = 0;
    engine::RefPtr<engine::Array> m_pRanking;
    // Each user's ranking row (held by m_pRanking, which never drops a row); the row knows its index.
    std::unordered_map<int, HurtRankingInfo*> m_rankingMap;
    engine::RefPtr<engine::Array> m_pFeed;
    engine::RefPtr<PerHurtRewardInfo> m_pLastReward;
    engine::RefPtr<BossFinishInfo> m_pFinish;
    bool m_hasInspire = false;
    bool m_hasRevive = false;
    int m_selfId = 0;
    std::string m_selfName;
};
