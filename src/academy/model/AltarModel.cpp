/*
 * Copies an award's four numbers out of a server dictionary, either into a new model or over an
 * existing one.
 */
#include "academy/model/AltarModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

AltarModel* AltarModel::create(engine::Dictionary* entry) {
    auto* model = engine::create<AltarModel>();
    // A null entry still returns a model, with its four fields at 0.
    if (entry) {
        model->m_awardType = ReplyNumber::intOf(entry, "AwardType");
        model->m_awardId = ReplyNumber::intOf(entry, "AwardId");
        model->m_gainNum = ReplyNumber::intOf(entry, "GainNum");
        model->m_gainId = ReplyNumber::intOf(entry, "GainId");
    }
    return model;
}

void AltarModel::setData(engine::Dictionary* entry) {
    if (!entry) return;
    // All four fields are overwritten, so a reused model keeps nothing of its previous award.
    m_awardType = ReplyNumber::intOf(entry, "SkyAwardType");
    m_awardId = ReplyNumber::intOf(entry, "AwardId");
    m_gainNum = ReplyNumber::intOf(entry, "GainNum");
    m_gainId = ReplyNumber::intOf(entry, "GainId");
}
