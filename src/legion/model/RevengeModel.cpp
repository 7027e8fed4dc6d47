/*
 * Copies one reply row into a plain record while it is being constructed; the row is not kept, so
 * later changes to it do not reach the record.
 */
#include "legion/model/RevengeModel.h"

#include "core/model/PortraitNumber.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

RevengeModel::RevengeModel(const engine::Dictionary* row) {
    // The in-class defaults, 0 and empty text, stand when there is no row.
    if (!row) return;
    m_power = ReplyNumber::intOf(row, "Power");
    m_userId = ReplyNumber::intOf(row, "UserId");
    m_userLevel = ReplyNumber::intOf(row, "UserLevel");
    m_vipLevel = ReplyNumber::intOf(row, "VipLevel");
    // The result is used without a null check: valueForKey yields an empty String for a missing
    // key, unlike objectForKey, which yields null.
    m_nickName = row->valueForKey("NickName")->getCString();
    m_userIcon = portraitNumber(row->valueForKey("UserIcon")->getCString());
    m_winRatio = row->valueForKey("winRatio")->doubleValue();
    m_pvpGrade = ReplyNumber::intOf(row, "grade");
    m_local = ReplyNumber::intOf(row, "IsLocal");
    m_apoint = ReplyNumber::intOf(row, "score");
    m_clubId = ReplyNumber::toInt(row->valueForKey("ClubId")->doubleValue());
    m_memberType = ReplyNumber::intOf(row, "MemberType");
    m_createTime = ReplyNumber::intOf(row, "CreateTime");
    m_logId = ReplyNumber::intOf(row, "LogId");
    m_logType1 = ReplyNumber::intOf(row, "LogType1");
    m_logType2 = ReplyNumber::intOf(row, "LogType2");
    m_param1 = row->valueForKey("Param1")->getCString();
    m_param2 = row->valueForKey("Param2")->getCString();
}

RevengeModel* RevengeModel::create(const engine::Dictionary* dict) {
    return engine::create<RevengeModel>(dict);
}
