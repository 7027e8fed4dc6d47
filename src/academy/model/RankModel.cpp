/*
 * Copies a lucky-record entry into a model that has getters only, so a record does not change
 * after create.
 */
#include "academy/model/RankModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

RankModel* RankModel::create(engine::Dictionary* entry) {
    auto* model = engine::create<RankModel>();
    // A null entry gives a model of zeros and an empty name, not a null result.
    if (!entry) return model;
    model->m_awardType = ReplyNumber::intOf(entry, "AwardType");
    model->m_awardId = ReplyNumber::intOf(entry, "AwardId");
    model->m_awardTime = ReplyNumber::intOf(entry, "AwardTime");
    model->m_userId = ReplyNumber::intOf(entry, "UserId");
    model->m_gainId = ReplyNumber::intOf(entry, "GainId");
    model->m_userIcon = ReplyNumber::intOf(entry, "UserIcon");
    // For a missing key valueForKey returns an empty string object, so getString can be called
    // directly.
    model->m_nickName = entry->valueForKey("NickName")->getString();
    return model;
}
