#include "tower/model/SelectPartnerInfo.h"

#include "engine/String.h"
#include "tower/model/PartnerInfo.h"

SelectPartnerInfo::SelectPartnerInfo() : m_partners(engine::Array::create()) {}

void SelectPartnerInfo::read(engine::Dictionary* body) {
    m_partners = engine::Array::create();
    if (!body) return;
    m_pageNum = body->valueForKey("PageNum")->intValue();
    m_fighting = body->valueForKey("Fighting")->intValue();
    m_maxPage = body->valueForKey("MaxPage")->intValue();
    m_canSweep = body->valueForKey("CanSweep")->intValue();
    m_friendInviteCount = body->valueForKey("FriendInviteCount")->intValue();
    const char* lists[] = {"Friends", "Players", "FriendsInviteUp"};
    for (int kind = 0; kind < 3; ++kind)
        if (auto* list = dynamic_cast<engine::Array*>(body->objectForKey(lists[kind])))
            for (engine::Object* o : *list)
                if (PartnerInfo* p = PartnerInfo::createFrom(dynamic_cast<engine::Dictionary*>(o), kind))
                    m_partners->addObject(p);
}
