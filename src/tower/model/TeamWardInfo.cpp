#include "tower/model/TeamWardInfo.h"

#include "config/RewardInfo.h"
#include "engine/Create.h"
#include "engine/String.h"

TeamWardInfo* TeamWardInfo::createFrom(engine::Dictionary* entry) {
    TeamWardInfo* ward = engine::create<TeamWardInfo>();
    ward->m_rewards = engine::Array::create();
    if (!entry) return ward;
    ward->m_count = entry->valueForKey("Count")->intValue();
    ward->m_isOpen = entry->valueForKey("IsOpen")->intValue();
    ward->m_defOpen = entry->valueForKey("DefOpen")->intValue();
    ward->m_teamWardId = entry->valueForKey("TeamWardId")->intValue();
    ward->m_actPointNeed = entry->valueForKey("ActPointNeed")->intValue();
    ward->m_generalType = entry->valueForKey("GeneralType")->intValue();
    ward->m_difficult = entry->valueForKey("Difficult")->intValue();
    if (auto* rewards = dynamic_cast<engine::Array*>(entry->objectForKey("Rewards")))
        for (engine::Object* o : *rewards)
            if (auto* row = dynamic_cast<engine::Dictionary*>(o))
                ward->m_rewards->addObject(RewardInfo::createFrom(row));
    return ward;
}
