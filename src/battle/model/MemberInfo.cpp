/*
 * Fills a room member from the dictionary the server sends for it.
 */
#include "battle/model/MemberInfo.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

MemberInfo* MemberInfo::create() {
    return engine::create<MemberInfo>();
}

void MemberInfo::initWithDict(const engine::Dictionary* info) {
    // Null changes nothing: a new member keeps its defaults, a filled one its old values.
    if (!info) return;
    m_userId = ReplyNumber::intOf(info, "UserId");
    m_nickName = info->valueForKey("NickName")->getString();
    m_userLevel = ReplyNumber::intOf(info, "UserLevel");
    m_generalType = ReplyNumber::intOf(info, "GeneralType");
    m_soldierType = ReplyNumber::intOf(info, "SoldierType");
    m_posId = ReplyNumber::intOf(info, "PosId");
    // Both coordinates pass through int, so the point always has whole-number values.
    m_mapPoint = engine::Point(static_cast<float>(ReplyNumber::intOf(info, "x")),
                               static_cast<float>(ReplyNumber::intOf(info, "y")));
}
