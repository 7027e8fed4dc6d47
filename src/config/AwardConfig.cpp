/*
 * Creates empty award descriptions, which the caller fills through the setters.
 */
#include "config/AwardConfig.h"

#include "engine/Create.h"

AwardConfig* AwardConfig::create() {
    return engine::create<AwardConfig>();
}
