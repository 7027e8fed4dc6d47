#include "battle/scenes/WarModel.h"

#include "engine/Create.h"

#include <cmath>

WarModel* WarModel::create() {
    return engine::create<WarModel>();
}

int WarModel::campaignKindOf(int warId) {
    return static_cast<int>(std::ceil(static_cast<float>(warId) / 10000.0f));
}
