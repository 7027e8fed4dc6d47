/*
 * Fills a member from one dictionary; a null one leaves the fields as they were, and the map point
 * comes through its setter alone.
 */
#include "boss/model/MemberInfo.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

MemberInfo* MemberInfo::create() {
    return engine::create<MemberInfo>();
}

void MemberInfo::initWithDict(const engine::Dictionary* info) {
    if (!info) return;
    m_nickName = info->valueForKey("NickName")->getString();
    m_generalType = info->valueForKey("GeneralType")->intValue();
    m_soldierType = info->valueForKey("SoldierType")->intValue();
}
