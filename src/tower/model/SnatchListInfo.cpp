#include "tower/model/SnatchListInfo.h"

#include "engine/Create.h"
#include "engine/String.h"
#include "tower/model/TowerNumbers.h"

SnatchListInfo* SnatchListInfo::create(engine::Dictionary* entry) {
    return engine::create<SnatchListInfo>(&SnatchListInfo::initWith, entry);
}

bool SnatchListInfo::initWith(engine::Dictionary* entry) {
    if (!entry) return true;
    m_nickName = entry->valueForKey("NickName")->getCString();
    m_userId = TowerNumbers::wholeOf(entry->objectForKey("UserId"));
    m_fighting = entry->valueForKey("Fighting")->intValue();
    m_userIcon = TowerNumbers::wholeOf(entry->objectForKey("UserIcon"));
    m_successPro = static_cast<int>(entry->valueForKey("SuccessPro")->doubleValue());
    m_userLevel = static_cast<int>(entry->valueForKey("UserLevel")->doubleValue());
    return true;
}
