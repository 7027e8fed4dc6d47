#include "config/EvolutionCostInfo.h"

EvolutionCostInfo* EvolutionCostInfo::create() {
    auto* info = new EvolutionCostInfo();
    info->init();
    info->autorelease();
    return info;
}
