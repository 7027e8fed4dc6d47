#include "core/model/YieldBuildingModel.h"

#include "engine/Dictionary.h"
#include "engine/String.h"

YieldBuildingModel::YieldBuildingModel(engine::Dictionary* info) : BuildingModel(info) {
    if (!info || !isValid()) return;
    m_yieldSum = static_cast<float>(info->valueForKey("Storage")->intValue());
    m_collectionTime = info->valueForKey("CalTime")->intValue();
}
