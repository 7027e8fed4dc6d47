/*
 * Fills an opponent record from one dictionary without refusing any entry: a user id that is not a
 * whole number simply becomes 0.
 */
#include "tower/model/SnatchListInfo.h"

#include "engine/Create.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "tower/model/TowerNumbers.h"

SnatchListInfo* SnatchListInfo::create(engine::Dictionary* entry) {
    return engine::create<SnatchListInfo>(&SnatchListInfo::initWith, entry);
}

bool SnatchListInfo::initWith(engine::Dictionary* entry) {
    // A null entry still counts as success and leaves an empty nickname and zeros.
    if (!entry) return true;
    m_nickName = entry->valueForKey("NickName")->getCString();
    m_userId = TowerNumbers::wholeOf(entry->objectForKey("UserId"));
    m_fighting = ReplyNumber::intOf(entry, "Fighting");
    m_userIcon = TowerNumbers::wholeOf(entry->objectForKey("UserIcon"));
    m_successPro = ReplyNumber::intOf(entry, "SuccessPro");
    m_userLevel = ReplyNumber::intOf(entry, "UserLevel");
    return true;
}
