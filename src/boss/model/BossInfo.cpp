/*
 * Fills a boss from one dictionary; a null one leaves the fields as they were, and the map point
 * comes through its setter alone.
 */
#include "boss/model/BossInfo.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

BossInfo* BossInfo::create() {
    return engine::create<BossInfo>();
}

void BossInfo::initWithDict(const engine::Dictionary* info) {
    if (!info) return;
    m_bossName = info->valueForKey("BossName")->getString();
    m_bossGeneralType = info->valueForKey("BossGeneralType")->intValue();
    m_bossSoldierType = info->valueForKey("BossSoldierType")->intValue();
}
