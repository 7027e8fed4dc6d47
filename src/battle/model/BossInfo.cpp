#include "battle/model/BossInfo.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

BossInfo* BossInfo::create() {
    return engine::create<BossInfo>();
}

void BossInfo::initWithDict(const engine::Dictionary* info) {
    if (!info) return;
    setCurHp(info->valueForKey("BossNowHp")->int64Value());
    setMaxHp(info->valueForKey("BossMaxHp")->int64Value());
    m_bossName = info->valueForKey("BossName")->getString();
    m_bossGeneralType = info->valueForKey("BossGeneralType")->intValue();
    m_bossSoldierType = info->valueForKey("BossSoldierType")->intValue();
    m_mapPoint = engine::Point(static_cast<float>(info->valueForKey("BossCoordX")->intValue()),
                               static_cast<float>(info->valueForKey("BossCoordY")->intValue()));
}

void BossInfo::hit(long long hurt) {
    if (hurt <= 0) return;
    m_curHp = hurt >= m_curHp ? 0 : m_curHp - hurt;
}
