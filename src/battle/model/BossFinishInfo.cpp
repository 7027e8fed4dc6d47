/*
 * Makes an empty record whose values come later through its setters.
 */
#include "battle/model/BossFinishInfo.h"

#include "engine/Create.h"

BossFinishInfo* BossFinishInfo::create() {
    return engine::create<BossFinishInfo>(&BossFinishInfo::init);
}
