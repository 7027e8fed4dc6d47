/*
 * Turns a server dictionary into a building record in one pass, with later steps correcting
 * earlier ones. The common fields are read first, the state then decides which end time applies,
 * and a gift box type finally overrides state, end time and id.
 */
#include "buildings/model/BuildingModel.h"

#include "engine/Dictionary.h"
#include "engine/String.h"

namespace {
int intOf(engine::Dictionary* d, const char* key) {
    return d->valueForKey(key)->intValue();
}
uint32_t timeOf(engine::Dictionary* d, const char* key) {
    return d->valueForKey(key)->uintValue();
}
} // namespace

BuildingModel* BuildingModel::create(engine::Dictionary* info) {
    auto* model = new BuildingModel(info);
    model->autorelease();
    return model;
}

BuildingModel::BuildingModel(engine::Dictionary* info) {
    if (!info) return;
    m_buildLevel = static_cast<int16_t>(intOf(info, "BuildingLevel"));
    m_buildId = intOf(info, "BuildingId");
    m_buildType = static_cast<BuildType>(intOf(info, "BuildingType"));
    m_storage = intOf(info, "Storage");
    m_buildPos = engine::Point(info->valueForKey("x")->floatValue(), info->valueForKey("y")->floatValue());

    m_createEndTime = timeOf(info, "CompleteTime");
    m_upTime = 0;
    m_buildState = static_cast<int16_t>(intOf(info, "BuildingState"));
    // This must precede the next test, so that these two types also keep an upgrade end time of 0.
    if ((m_buildType == 13 || m_buildType == 16) && m_buildState == 2) m_buildState = 0;
    if (m_buildState == 2) m_upTime = m_createEndTime;

    if (isGiftBoxType(m_buildType)) {
        m_buildState = 4;
        m_giveName = info->valueForKey("NickName")->getString();
        m_createEndTime = timeOf(info, "EndTime");
        m_friendId = intOf(info, "BuildingId");
        // Widened first: a friend id near the top of the range must not overflow.
        m_buildId = static_cast<int>(static_cast<int64_t>(m_friendId) + int64_t{m_buildType} * 90000);
    }
}
