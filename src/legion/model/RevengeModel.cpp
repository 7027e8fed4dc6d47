#include "legion/model/RevengeModel.h"

#include "core/model/PortraitNumber.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

#include <limits>

namespace {
// A decimal truncated toward zero into 32 bits; not a number reads 0.
int truncated(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
} // namespace

RevengeModel::RevengeModel(const engine::Dictionary* row) {
    if (!row) return;
    m_power = row->valueForKey("Power")->intValue();
    m_userId = row->valueForKey("UserId")->intValue();
    m_userLevel = row->valueForKey("UserLevel")->intValue();
    m_vipLevel = row->valueForKey("VipLevel")->intValue();
    m_nickName = row->valueForKey("NickName")->getCString();
    m_userIcon = portraitNumber(row->valueForKey("UserIcon")->getCString());
    m_winRatio = row->valueForKey("winRatio")->doubleValue();
    m_pvpGrade = row->valueForKey("grade")->intValue();
    m_local = row->valueForKey("IsLocal")->intValue();
    m_apoint = row->valueForKey("score")->intValue();
    m_clubId = truncated(row->valueForKey("ClubId")->doubleValue());
    m_memberType = row->valueForKey("MemberType")->intValue();
    m_createTime = row->valueForKey("CreateTime")->intValue();
    m_logId = row->valueForKey("LogId")->intValue();
    m_logType1 = row->valueForKey("LogType1")->intValue();
    m_logType2 = row->valueForKey("LogType2")->intValue();
    m_param1 = row->valueForKey("Param1")->getCString();
    m_param2 = row->valueForKey("Param2")->getCString();
}

RevengeModel* RevengeModel::create(const engine::Dictionary* dict) {
    return engine::create<RevengeModel>(dict);
}
