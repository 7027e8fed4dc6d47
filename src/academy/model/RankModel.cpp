#include "academy/model/RankModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

RankModel* RankModel::create(engine::Dictionary* entry) {
    auto* model = engine::create<RankModel>();
    if (!entry) return model;
    model->m_awardType = entry->valueForKey("AwardType")->intValue();
    model->m_awardId = entry->valueForKey("AwardId")->intValue();
    model->m_awardTime = entry->valueForKey("AwardTime")->intValue();
    model->m_userId = entry->valueForKey("UserId")->intValue();
    model->m_gainId = entry->valueForKey("GainId")->intValue();
    model->m_userIcon = entry->valueForKey("UserIcon")->intValue();
    model->m_nickName = entry->valueForKey("NickName")->getString();
    return model;
}
