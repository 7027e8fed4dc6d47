#include "battle/model/MemberInfo.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

MemberInfo* MemberInfo::create() {
    return engine::create<MemberInfo>();
}

void MemberInfo::initWithDict(const engine::Dictionary* info) {
    if (!info) return;
    m_userId = info->valueForKey("UserId")->intValue();
    m_nickName = info->valueForKey("NickName")->getString();
    m_userLevel = info->valueForKey("UserLevel")->intValue();
    m_generalType = info->valueForKey("GeneralType")->intValue();
    m_soldierType = info->valueForKey("SoldierType")->intValue();
    m_posId = info->valueForKey("PosId")->intValue();
    m_mapPoint = engine::Point(static_cast<float>(info->valueForKey("x")->intValue()),
                               static_cast<float>(info->valueForKey("y")->intValue()));
}
