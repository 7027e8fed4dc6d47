// BattleReportModel: one defence report (a 92009 list entry): who attacked ("FighterId",
// "FighterServerId", "FighterName", "FighterLevel", "FighterIconId", "IsFriend", "IsHolder", "MakeFoe"),
// when ("CreateTime", the server's text), how it ended ("DefenseResult" 1: the defence failed;
// "DefenseScore", "BattleType"), whether the player may strike back ("Revenge"), the currencies the
// defender lost ("GcoinLost", "JcoinLost") and the attacker's technology, losses and takings
// ("FighterSoldierTech", "FighterSoldierLost", "FighterReward", kept as the reply carries them).
//
// Rules: read() writes every field, a missing number as 0 and a missing container as null (readers
// treat null as empty); the portrait number takes only an integer. A record made by create() alone
// may strike back (1) and is not the holder (0). Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"
#include "engine/String.h"

#include <string>

class BattleReportModel : public engine::Object {
public:
    static BattleReportModel* create();
    // Fills every field from a report dictionary.
    void read(const engine::Dictionary* report);

    int getBrGcinLost() const { return m_gcoinLost; }
    void setBrGcinLost(int value) { m_gcoinLost = value; }
    int getBrJcoinLost() const { return m_jcoinLost; }
    void setBrJcoinLost(int value) { m_jcoinLost = value; }
    int getBrUserId() const { return m_userId; }
    void setBrUserId(int id) { m_userId = id; }
    int getBrFighterId() const { return m_fighterId; }
    void setBrFighterId(int value) { m_fighterId = value; }
    int getBrFighterServerId() const { return m_fighterServerId; }
    void setBrFighterServerId(int value) { m_fighterServerId = value; }
    const std::string& getBrCreateTime() const { return m_createTime; }
    void setBrCreateTime(const std::string& value) { m_createTime = value; }
    int getBrBattleReportId() const { return m_reportId; }
    void setBrBattleReportId(int id) { m_reportId = id; }
    int getBrFighterLevel() const { return m_fighterLevel; }
    void setBrFighterLevel(int value) { m_fighterLevel = value; }
    int getBrDefenseResult() const { return m_defenseResult; }
    void setBrDefenseResult(int value) { m_defenseResult = value; }
    const std::string& getBrFighterName() const { return m_fighterName; }
    void setBrFighterName(const std::string& value) { m_fighterName = value; }
    int getBrDefenseScore() const { return m_defenseScore; }
    void setBrDefenseScore(int value) { m_defenseScore = value; }
    int getBrCounterAttack() const { return m_counterAttack; }
    void setBrCounterAttack(int value) { m_counterAttack = value; }
    int getIsHolder() const { return m_isHolder; }
    int getFighterIconId() const { return m_fighterIconId; }
    int getBrbattleWay() const { return m_battleWay; }
    void setBrbattleWay(int value) { m_battleWay = value; }
    // The container setters keep the new one (counted) and let go of the old.
    engine::Dictionary* getBrDebris() const { return m_pDebris.get(); }
    void setBrDebris(engine::Dictionary* value) { m_pDebris = value; }
    engine::Dictionary* getFighterSoldierTech() const { return m_pSoldierTech.get(); }
    void setFighterSoldierTech(engine::Dictionary* value) { m_pSoldierTech = value; }
    engine::Dictionary* getFighterSoldierLost() const { return m_pSoldierLost.get(); }
    void setFighterSoldierLost(engine::Dictionary* value) { m_pSoldierLost = value; }
    engine::Array* getFighterReward() const { return m_pReward.get(); }
    void setFighterReward(engine::Array* value) { m_pReward = value; }
    int getBrMakeFoe() const { return m_makeFoe; }
    void setBrMakeFoe(int value) { m_makeFoe = value; }
    int getBrIsFriend() const { return m_isFriend; }
    void setBrIsFriend(int value) { m_isFriend = value; }

private:
    friend BattleReportModel* engine::create<BattleReportModel>();
    BattleReportModel();

    int m_gcoinLost = 0;
    int m_jcoinLost = 0;
    int m_userId = 0;
    int m_fighterId = 0;
    int m_fighterServerId = 0;
    std::string m_createTime;
    int m_reportId = 0;
    int m_fighterLevel = 0;
    int m_defenseResult = 0;
    std::string m_fighterName;
    int m_defenseScore = 0;
    int m_counterAttack = 1;
    int m_isHolder = 0;
    int m_fighterIconId = 0;
    int m_battleWay = 0;
    engine::RefPtr<engine::Dictionary> m_pDebris;
    engine::RefPtr<engine::Dictionary> m_pSoldierTech;
    engine::RefPtr<engine::Dictionary> m_pSoldierLost;
    engine::RefPtr<engine::Array> m_pReward;
    int m_makeFoe = 0;
    int m_isFriend = 0;
};
