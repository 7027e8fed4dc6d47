#include "boss/model/InspireInfoModel.h"

#include "engine/String.h"

#include <algorithm>
#include <cmath>

void InspireInfoModel::initWithDict(engine::Dictionary* info, bool inspire) {
    if (!info) return;
    if (info->objectForKey("CanEmbrave")) m_canEmbrave = info->valueForKey("CanEmbrave")->intValue() == 1;
    if (info->objectForKey("CanRelive")) m_canRelive = info->valueForKey("CanRelive")->intValue() == 1;
    engine::Dictionary* next = dynamic_cast<engine::Dictionary*>(info->objectForKey("NextInfo"));
    engine::Dictionary* fees = next ? next : info;
    if (fees->objectForKey("NextEmbraveFee"))
        m_nextEmbraveFee = std::max(0, fees->valueForKey("NextEmbraveFee")->intValue());
    if (fees->objectForKey("NextReliveFee"))
        m_nextReliveFee = std::max(0, fees->valueForKey("NextReliveFee")->intValue());
    m_pay = std::max(0, info->valueForKey("Pay")->intValue());
    if (inspire || info->objectForKey("AddPercent")) {
        const float percent = info->valueForKey("AddPercent")->floatValue();
        m_addPercent = std::isfinite(percent) ? std::clamp(percent, 0.0f, 10.0f) : 0.0f;
    }
}
