// TeamWardInfo: one boss instance of the team instances: its id (also its battle id), whether it is
// unlocked, the boss general, the action points an attempt costs, the attempts left today and per day,
// the difficulty (1 to 3) and its rewards (RewardInfo, owned). Read and written field by field.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"

class TeamWardInfo : public engine::Object {
public:
    // From one "TeamWards" entry (missing keys read as 0, no "Rewards" an empty list); auto-released.
    static TeamWardInfo* createFrom(engine::Dictionary* entry);
    int m_teamWardId = 0;
    int m_isOpen = 0;
    int m_generalType = 0;
    int m_actPointNeed = 0;
    int m_count = 0;
    int m_defOpen = 0;
    int m_difficult = 0;
    engine::RefPtr<engine::Array> m_rewards;
};
