/*
 * Turns one server dictionary into a building record, checking the numbers before they are
 * narrowed to the record's smaller types. The constructor cannot return a failure, so it clears
 * m_bValid and create turns that into null.
 */
#include "core/model/BuildingModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

#include <limits>

namespace {
long long wideOf(engine::Dictionary* d, const char* key) {
    return ReplyNumber::int64Of(d, key);
}
uint32_t timeOf(engine::Dictionary* d, const char* key) {
    return static_cast<uint32_t>(ReplyNumber::int64Of(d, key, {0, UINT32_MAX}));
}
// Compares in 64 bits with both ends allowed: for int16_t, 32767 passes and 32768 does not.
template <class T> bool fits(long long v) {
    return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
}
} // namespace

BuildingModel* BuildingModel::create(engine::Dictionary* info) {
    auto* model = engine::create<BuildingModel>(info);
    return model->isValid() ? model : nullptr;
}

// The types are tested here as well because the constructor resets only state 2 for 13 and 16; one
// of them in state 1 keeps that state.
bool BuildingModel::occupiesWorker() const {
    return (m_buildState == 1 || m_buildState == 2) && m_buildType != 13 && m_buildType != 16;
}

BuildingModel::BuildingModel(engine::Dictionary* info) {
    // A null dictionary leaves m_bValid true, so create returns an empty record here, not null.
    if (!info) return;
    const long long type = wideOf(info, "BuildingType");
    const long long level = wideOf(info, "BuildingLevel");
    const long long state = wideOf(info, "BuildingState");
    const long long id = wideOf(info, "BuildingId");
    // All four are checked before any field is written, so a refused record holds nothing but
    // defaults.
    if (!fits<int16_t>(type) || !fits<int16_t>(level) || !fits<int16_t>(state) || !fits<int32_t>(id)) {
        engine::log("BuildingModel: a building value outside its range, record skipped");
        m_bValid = false;
        return;
    }
    m_buildLevel = static_cast<int16_t>(level);
    m_buildId = static_cast<int>(id);
    m_buildType = static_cast<BuildType>(type);
    m_storage = ReplyNumber::intOf(info, "Storage");
    m_buildPos = engine::Point(info->valueForKey("x")->floatValue(), info->valueForKey("y")->floatValue());

    m_createEndTime = timeOf(info, "CompleteTime");
    m_upTime = 0;
    m_buildState = static_cast<buildingState>(state);
    // This has to come before m_upTime is copied: type 13 sent with state 2 ends in state 0 with
    // m_upTime 0.
    if ((m_buildType == 13 || m_buildType == 16) && m_buildState == 2) m_buildState = 0;
    if (m_buildState == 2) m_upTime = m_createEndTime;

    if (isGiftBoxType(m_buildType)) {
        m_buildState = 4;
        m_giveName = info->valueForKey("NickName")->getString();
        m_createEndTime = timeOf(info, "EndTime");
        // The plain friend id is saved first because m_buildId is replaced below: friend 1000 with
        // type 501 gets 1000 + 501 x 90000 = 45091000.
        m_friendId = m_buildId;
        // In 64 bits: a friend id near the top of the range gives an id that does not fit.
        const long long boxId = static_cast<long long>(m_friendId) + (long long)m_buildType * kGiftIdFactor;
        if (!fits<int32_t>(boxId)) {
            engine::log("BuildingModel: a gift box id outside 32 bits, record skipped");
            m_bValid = false;
            return;
        }
        m_buildId = static_cast<int>(boxId);
    }
}
