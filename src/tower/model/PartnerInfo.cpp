#include "tower/model/PartnerInfo.h"

#include "engine/Create.h"
#include "engine/String.h"
#include "tower/model/TowerNumbers.h"

PartnerInfo* PartnerInfo::createFrom(engine::Dictionary* entry, int kind) {
    if (!entry || !TowerNumbers::isWhole(entry->objectForKey("UserId"))) return nullptr;
    engine::Object* icon = entry->objectForKey("UserIcon");
    PartnerInfo* partner = engine::create<PartnerInfo>();
    partner->m_mCoin = entry->valueForKey("MCoin")->intValue();
    partner->m_userId = TowerNumbers::wholeOf(entry->objectForKey("UserId"));
    partner->m_fighting = entry->valueForKey("Fighting")->intValue();
    partner->m_friendGrade = entry->valueForKey("FriendGrade")->intValue();
    partner->m_userLevel = entry->valueForKey("UserLevel")->intValue();
    partner->m_userIcon = TowerNumbers::wholeOf(icon);
    partner->m_kind = kind;
    partner->m_nickName = entry->valueForKey("NickName")->getCString();
    return partner;
}
