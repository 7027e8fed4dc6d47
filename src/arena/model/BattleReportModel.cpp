/*
 * Copies a defence report from a reply dictionary into typed fields, sharing the nested containers
 * instead of copying them.
 */
#include "arena/model/BattleReportModel.h"

#include "engine/Create.h"

#include "core/model/PortraitNumber.h"
#include "net/base/ReplyNumber.h"

// adopt takes over the reference that new already holds; counting it once more would leak the
// dictionary. read leaves the debris and the user id alone, so those change only through their
// setters.
BattleReportModel::BattleReportModel()
    : m_pDebris(engine::RefPtr<engine::Dictionary>::adopt(new engine::Dictionary())) {}

BattleReportModel* BattleReportModel::create() {
    return engine::create<BattleReportModel>();
}

void BattleReportModel::read(const engine::Dictionary* report) {
    // A null report changes nothing, so a fresh record keeps its strike-back value of 1.
    if (!report) return;
    auto number = [report](const char* key) { return ReplyNumber::intOf(report, key); };
    m_gcoinLost = number("GcoinLost");
    m_jcoinLost = number("JcoinLost");
    m_fighterId = number("FighterId");
    m_fighterServerId = number("FighterServerId");
    m_createTime = report->valueForKey("CreateTime")->getCString();
    m_reportId = number("BattleReportId");
    m_fighterLevel = number("FighterLevel");
    m_defenseResult = number("DefenseResult");
    m_fighterName = report->valueForKey("FighterName")->getCString();
    m_defenseScore = number("DefenseScore");
    m_counterAttack = number("Revenge");
    m_isHolder = number("IsHolder");
    m_fighterIconId = portraitNumber(report->valueForKey("FighterIconId")->getCString());
    m_battleWay = number("BattleType");
    // A value of another type casts to null, which also replaces a container left from an earlier
    // read.
    m_pSoldierTech = dynamic_cast<engine::Dictionary*>(report->objectForKey("FighterSoldierTech"));
    m_pSoldierLost = dynamic_cast<engine::Dictionary*>(report->objectForKey("FighterSoldierLost"));
    m_pReward = dynamic_cast<engine::Array*>(report->objectForKey("FighterReward"));
    m_makeFoe = number("MakeFoe");
    m_isFriend = number("IsFriend");
}
