#include "academy/model/AltarModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

AltarModel* AltarModel::create(engine::Dictionary* entry) {
    auto* model = engine::create<AltarModel>();
    if (entry) {
        model->m_awardType = entry->valueForKey("AwardType")->intValue();
        model->m_awardId = entry->valueForKey("AwardId")->intValue();
        model->m_gainNum = entry->valueForKey("GainNum")->intValue();
        model->m_gainId = entry->valueForKey("GainId")->intValue();
    }
    return model;
}

void AltarModel::setData(engine::Dictionary* entry) {
    if (!entry) return;
    m_awardType = entry->valueForKey("SkyAwardType")->intValue();
    m_awardId = entry->valueForKey("AwardId")->intValue();
    m_gainNum = entry->valueForKey("GainNum")->intValue();
    m_gainId = entry->valueForKey("GainId")->intValue();
}
