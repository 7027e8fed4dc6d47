#include "config/EvolutionCostInfo.h"

#include "engine/Create.h"

EvolutionCostInfo* EvolutionCostInfo::create() {
    return engine::create<EvolutionCostInfo>(&EvolutionCostInfo::init);
}
