/*
 * Builds one boss instance from its entry, reading the numbers and turning each reward dictionary
 * into a RewardInfo. A null entry still gives a record, with zeros and no rewards.
 */
#include "tower/model/TeamWardInfo.h"

#include "config/RewardInfo.h"
#include "engine/Create.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

TeamWardInfo* TeamWardInfo::createFrom(engine::Dictionary* entry) {
    TeamWardInfo* ward = engine::create<TeamWardInfo>();
    // Made before the entry is tested, so that m_rewards is set on the early return too.
    ward->m_rewards = engine::Array::create();
    if (!entry) return ward;
    ward->m_count = ReplyNumber::intOf(entry, "Count");
    ward->m_isOpen = ReplyNumber::intOf(entry, "IsOpen");
    ward->m_defOpen = ReplyNumber::intOf(entry, "DefOpen");
    ward->m_teamWardId = ReplyNumber::intOf(entry, "TeamWardId");
    ward->m_actPointNeed = ReplyNumber::intOf(entry, "ActPointNeed");
    ward->m_generalType = ReplyNumber::intOf(entry, "GeneralType");
    ward->m_difficult = ReplyNumber::intOf(entry, "Difficult");
    // Rows that are not dictionaries are skipped, so the list can be shorter than the reply's.
    if (auto* rewards = dynamic_cast<engine::Array*>(entry->objectForKey("Rewards")))
        for (engine::Object* o : *rewards)
            if (auto* row = dynamic_cast<engine::Dictionary*>(o))
                ward->m_rewards->addObject(RewardInfo::createFrom(row));
    return ward;
}
