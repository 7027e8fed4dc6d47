/*
 * Reads one opponent entry into a record that can be filled again. The user id is checked before
 * the first write, so a refused entry leaves the record unchanged.
 */
#include "tower/model/SnatchInfo.h"

#include "engine/Create.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "tower/model/TowerNumbers.h"

SnatchInfo::SnatchInfo() : m_pArr(engine::Array::create()) {}

SnatchInfo* SnatchInfo::create() {
    return engine::create<SnatchInfo>();
}

void SnatchInfo::setArr(engine::Array* rewards) {
    // A new array is made each time, so one obtained earlier from getArr is not emptied under its
    // holder. The dictionaries are added as they are, not copied.
    m_pArr = engine::Array::create();
    if (!rewards) return;
    for (engine::Object* o : *rewards)
        if (dynamic_cast<engine::Dictionary*>(o)) m_pArr->addObject(o);
}

bool SnatchInfo::setSnatchInfo(engine::Dictionary* entry) {
    if (!entry || !TowerNumbers::isWhole(entry->objectForKey("UserId"))) return false;
    m_power = ReplyNumber::intOf(entry, "Power");
    m_userId = TowerNumbers::wholeOf(entry->objectForKey("UserId"));
    m_fighting = ReplyNumber::intOf(entry, "Fighting");
    m_userLevel = ReplyNumber::intOf(entry, "UserLevel");
    m_nickName = entry->valueForKey("NickName")->getCString();
    m_userIcon = TowerNumbers::wholeOf(entry->objectForKey("UserIcon"));
    setArr(dynamic_cast<engine::Array*>(entry->objectForKey("Rewards")));
    return true;
}
