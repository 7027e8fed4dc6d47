/*
 * Keeps the lucky list's building and altar type in the user settings and decides, on reading them
 * back, whether the pair can be used.
 */
#include "academy/LuckListReturn.h"

#include "engine/UserDefault.h"

bool LuckListReturn::read(int& buildingId, int& altarType) {
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    buildingId = settings->getIntegerForKey("LNBuildId");
    altarType = settings->getIntegerForKey("LNType");
    // Both outputs have been overwritten even when this is false.
    return buildingId >= 0 && (altarType == 1 || altarType == 2);
}

void LuckListReturn::store(int buildingId, int altarType) {
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    settings->setIntegerForKey("LNBuildId", buildingId);
    settings->setIntegerForKey("LNType", altarType);
}
