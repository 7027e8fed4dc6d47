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
    int getBrJcoinLost() const { return m_jcoinLost; }
    int getBrUserId() const { return m_userId; }
    void setBrUserId(int id) { m_userId = id; }
    int getBrFighterId() const { return m_fighterId; }
    int getBrFighterServerId() const { return m_fighterServerId; }
    const std::string& getBrCreateTime() const { return m_createTime; }
    int getBrBattleReportId() const { return m_reportId; }
    void setBrBattleReportId(int id) { m_reportId = id; }
    int getBrFighterLevel() const { return m_fighterLevel; }
    int getBrDefenseResult() const { return m_defenseResult; }
    const std::string& getBrFighterName() const { return m_fighterName; }
    int getBrDefenseScore() const { return m_defenseScore; }
    int getBrCounterAttack() const { return m_counterAttack; }
    void setBrCounterAttack(int value) { m_counterAttack = value; }
    int getIsHolder() const { return m_isHolder; }
    int getFighterIconId() const { return m_fighterIconId; }
    int getBrbattleWay() const { return m_battleWay; }
    engine::Dictionary* getBrDebris() const { return m_pDebris.get(); }
    engine::Dictionary* getFighterSoldierTech() const { return m_pSoldierTech.get(); }
    engine::Dictionary* getFighterSoldierLost() const { return m_pSoldierLost.get(); }
    engine::Array* getFighterReward() const { return m_pReward.get(); }
    int getBrMakeFoe() const { return m_makeFoe; }
    int getBrIsFriend() const { return m_isFriend; }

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
