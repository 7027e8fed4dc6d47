/*
 * Adds yield and collection time to the base record; a null info or an invalid record leaves both
 * 0.
 */
#include "core/model/YieldBuildingModel.h"

#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

YieldBuildingModel::YieldBuildingModel(engine::Dictionary* info) : BuildingModel(info) {
    if (!info || !isValid()) return;
    m_yieldSum = static_cast<float>(ReplyNumber::intOf(info, "Storage"));
    m_collectionTime = ReplyNumber::intOf(info, "CalTime");
}
