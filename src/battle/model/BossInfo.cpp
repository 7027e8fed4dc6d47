/*
 * Reads a boss from a reply dictionary and lowers its HP hit by hit.
 */
#include "battle/model/BossInfo.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

BossInfo* BossInfo::create() {
    return engine::create<BossInfo>();
}

// A null dictionary changes nothing. HP goes through the setters, which turn negatives into 0; the
// current HP is not held to the maximum.
void BossInfo::initWithDict(const engine::Dictionary* info) {
    if (!info) return;
    setCurHp(ReplyNumber::int64Of(info, "BossNowHp"));
    setMaxHp(ReplyNumber::int64Of(info, "BossMaxHp"));
    m_bossName = info->valueForKey("BossName")->getString();
    m_bossGeneralType = ReplyNumber::intOf(info, "BossGeneralType");
    m_bossSoldierType = ReplyNumber::intOf(info, "BossSoldierType");
    m_mapPoint = engine::Point(static_cast<float>(ReplyNumber::intOf(info, "BossCoordX")),
                               static_cast<float>(ReplyNumber::intOf(info, "BossCoordY")));
}

void BossInfo::hit(long long hurt) {
    if (hurt <= 0) return;
    // 800 damage on 500 HP gives 0, 200 gives 300.
    m_curHp = hurt >= m_curHp ? 0 : m_curHp - hurt;
}
