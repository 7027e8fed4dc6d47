/*
 * Reads one reply into plain fields and a single flat candidate array, in which each partner
 * carries the number of the list it came from.
 */
#include "tower/model/SelectPartnerInfo.h"

#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "tower/model/PartnerInfo.h"

SelectPartnerInfo::SelectPartnerInfo() : m_partners(engine::Array::create()) {}

void SelectPartnerInfo::read(engine::Dictionary* body) {
    // A new array replaces the old one, so a holder of the former list sees no change. With a null
    // body the numeric fields keep their earlier values.
    m_partners = engine::Array::create();
    if (!body) return;
    m_pageNum = ReplyNumber::intOf(body, "PageNum");
    m_fighting = ReplyNumber::intOf(body, "Fighting");
    m_maxPage = ReplyNumber::intOf(body, "MaxPage");
    m_canSweep = ReplyNumber::intOf(body, "CanSweep");
    m_friendInviteCount = ReplyNumber::intOf(body, "FriendInviteCount");
    // The position in this table becomes the partner's kind, so an entry of "FriendsInviteUp" gets
    // 2; reordering the names would change the kinds.
    const char* lists[] = {"Friends", "Players", "FriendsInviteUp"};
    for (int kind = 0; kind < 3; ++kind)
        if (auto* list = dynamic_cast<engine::Array*>(body->objectForKey(lists[kind])))
            for (engine::Object* o : *list)
                if (PartnerInfo* p = PartnerInfo::createFrom(dynamic_cast<engine::Dictionary*>(o), kind))
                    m_partners->addObject(p);
}
