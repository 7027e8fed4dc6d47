/*
 * Creates a blank reward entry through engine::create, for the setters to fill.
 */
#include "activities/model/RewardCfgT.h"

#include "engine/Create.h"

RewardCfgT* RewardCfgT::create() {
    return engine::create<RewardCfgT>();
}
