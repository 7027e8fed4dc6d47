#include "arena/model/RevengeModel.h"

#include "arena/model/PortraitNumber.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

RevengeModel* RevengeModel::create(const engine::Dictionary* dict) {
    auto* model = new RevengeModel();
    model->autorelease();
    if (!dict) return model;
    model->m_nickName = dict->valueForKey("NickName")->getCString();
    model->m_userId = dict->valueForKey("UserId")->intValue();
    model->m_userLevel = dict->valueForKey("UserLevel")->intValue();
    model->m_userIcon = portraitNumber(dict->valueForKey("UserIcon")->getCString());
    model->m_winRatio = dict->valueForKey("winRatio")->doubleValue();
    model->m_pvpGrade = dict->valueForKey("grade")->intValue();
    model->m_local = dict->valueForKey("IsLocal")->intValue();
    model->m_apoint = dict->valueForKey("score")->intValue();
    return model;
}
