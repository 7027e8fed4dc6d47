/*
 * Copies one reply row into plain fields in a single pass, so the getters need no dictionary
 * afterwards. create hands its argument to the reading constructor, which returns at once on null
 * and leaves the defaults from the class.
 */
#include "arena/model/RevengeModel.h"

#include "arena/model/PortraitNumber.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

RevengeModel::RevengeModel(const engine::Dictionary* row) {
    if (!row) return;
    m_nickName = row->valueForKey("NickName")->getCString();
    m_userId = row->valueForKey("UserId")->intValue();
    m_userLevel = row->valueForKey("UserLevel")->intValue();
    // Goes through portraitNumber, not intValue like the numbers around it, because the icon
    // arrives as text that may not be an integer.
    m_userIcon = portraitNumber(row->valueForKey("UserIcon")->getCString());
    m_winRatio = row->valueForKey("winRatio")->doubleValue();
    m_pvpGrade = row->valueForKey("grade")->intValue();
    m_local = row->valueForKey("IsLocal")->intValue();
    m_apoint = row->valueForKey("score")->intValue();
    m_power = row->valueForKey("Power")->intValue();
    m_memberType = row->valueForKey("MemberType")->intValue();
    m_createTime = row->valueForKey("CreateTime")->intValue();
    m_logType1 = row->valueForKey("LogType1")->intValue();
    m_logType2 = row->valueForKey("LogType2")->intValue();
    m_param1 = row->valueForKey("Param1")->getCString();
    m_param2 = row->valueForKey("Param2")->getCString();
}

RevengeModel* RevengeModel::create(const engine::Dictionary* dict) {
    return engine::create<RevengeModel>(dict);
}
