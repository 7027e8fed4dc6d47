/*
 * Turns one candidate dictionary into a PartnerInfo, refusing an entry without a usable user id
 * before anything is created. User id and portrait go through the strict TowerNumbers, the other
 * numbers through ReplyNumber.
 */
#include "tower/model/PartnerInfo.h"

#include "engine/Create.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "tower/model/TowerNumbers.h"

PartnerInfo* PartnerInfo::createFrom(engine::Dictionary* entry, int kind) {
    // wholeOf would turn a bad id into 0, the same as a real "0", so isWhole has to decide first.
    if (!entry || !TowerNumbers::isWhole(entry->objectForKey("UserId"))) return nullptr;
    engine::Object* icon = entry->objectForKey("UserIcon");
    PartnerInfo* partner = engine::create<PartnerInfo>();
    partner->m_mCoin = ReplyNumber::intOf(entry, "MCoin");
    partner->m_userId = TowerNumbers::wholeOf(entry->objectForKey("UserId"));
    partner->m_fighting = ReplyNumber::intOf(entry, "Fighting");
    partner->m_friendGrade = ReplyNumber::intOf(entry, "FriendGrade");
    partner->m_userLevel = ReplyNumber::intOf(entry, "UserLevel");
    partner->m_userIcon = TowerNumbers::wholeOf(icon);
    partner->m_kind = kind;
    partner->m_nickName = entry->valueForKey("NickName")->getCString();
    return partner;
}
