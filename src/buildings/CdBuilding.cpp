#include "buildings/CdBuilding.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

CdBuilding* CdBuilding::create(engine::Dictionary* info, bool open) {
    if (!info) return nullptr;
    return engine::create<CdBuilding>([&](CdBuilding* b) {
        b->m_bTiming = info->valueForKey("isTiming")->intValue() == 1;
        b->m_endTime = info->valueForKey("EndTime")->intValue();
        b->m_nickName = info->valueForKey("NickName")->getCString();
        b->m_userId = info->valueForKey("UserId")->intValue();
        b->m_position = info->valueForKey("BuildId")->intValue();
        return b->initBuilding(static_cast<BuildType>(info->valueForKey("BuildType")->intValue()), open);
    });
}
