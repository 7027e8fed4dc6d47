// CorpsModel: a boss room as the room's set-up and pushes give it: the room's members, the boss, the
// damage dealt (each member's and the own last challenge's), the room's and a challenge's times, the
// map and the world boss's inspire offer.
//
// Set-up keys: "RestTime" (the room's seconds left), "FightTime" (a challenge's seconds),
// "FightRestTime" (the room's challenge countdown), "mapId", "Members" (array of {"UserId",
// "NickName", "Level"}), "BossInfo" {"BossId", "Name", "MaxHp", "CurHp"}, "InspireInfo". Pushes:
// "203"/"209" a member in, "204"/"210" out ({"UserId"}), "201" a hit {"UserId", "NickName", "Hurt",
// "BossCurHp"}, "202" the fight-over summary. Numbers as numbers or decimal text, missing 0; the boss's
// HP stays within 0 and its maximum, times at 0 or more; a member's name is kept as sent (escape it
// before markup).
// Main thread only.
#pragma once

#include "boss/model/InspireInfoModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

#include <map>
#include <string>
#include <vector>

class CorpsModel : public engine::Object {
public:
    struct Member {
        std::string userId;
        std::string nickName;
        int level = 0;
    };

    CorpsModel();
    void initWithServiceData(engine::Dictionary* body);
    void joinPlayerByInfo(engine::Dictionary* body);
    void quitPlayer(engine::Dictionary* body);
    void handelBossHurtedDatas(engine::Dictionary* push);
    void handelCorpsFighOverDatas(engine::Dictionary* push);
    void handlePerHurtReward(engine::Dictionary* reply);

    void setHasInspire(bool on) { m_hasInspire = on; }
    bool getHasInspire() const { return m_hasInspire; }
    void setHasRevive(bool on) { m_hasRevive = on; }
    bool getHasRevive() const { return m_hasRevive; }
    int getMapId() const { return m_mapId; }
    float getRestTime() const { return m_restTime; }
    int getFightTime() const { return m_fightTime; }
    int getFightRestTime() const { return m_fightRestTime; }
    const std::vector<Member>& getMembers() const { return m_members; }
    // The boss record ({"BossId", "Name", "MaxHp", "CurHp"}), or null without one.
    engine::Dictionary* getBossInfo() const { return m_pBoss.get(); }
    int getBossCurHp() const { return m_bossCurHp; }
    int getBossMaxHp() const { return m_bossMaxHp; }
    // Damage by user id, as the "201" pushes added it.
    const std::map<std::string, long long>& getHurts() const { return m_hurts; }
    long long getLastHurtReward() const { return m_lastReward; }
    engine::Dictionary* getFightOver() const { return m_pFightOver.get(); }
    InspireInfoModel* getInspireInfo() const { return m_pInspire.get(); }

private:
    static int readInt(engine::Dictionary* d, const char* key);

    bool m_hasInspire = false;
    bool m_hasRevive = false;
    int m_mapId = 0;
    float m_restTime = 0;
    int m_fightTime = 0;
    int m_fightRestTime = 0;
    std::vector<Member> m_members;
    engine::RefPtr<engine::Dictionary> m_pBoss;
    int m_bossCurHp = 0;
    int m_bossMaxHp = 0;
    std::map<std::string, long long> m_hurts;
    long long m_lastReward = 0;
    engine::RefPtr<engine::Dictionary> m_pFightOver;
    engine::RefPtr<InspireInfoModel> m_pInspire;
};
