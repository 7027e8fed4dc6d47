/*
 * Forwards both quality lookups unchanged to PathManager and keeps no state of its own.
 */
#include "inventory/BackPackController.h"

#include "resources/PathManager.h"

std::string BackPackController::getPropQualityUnselected(int quality) {
    return PathManager::getPropQualityUnselected(quality);
}

std::string BackPackController::getPropQualityselected(int quality) {
    return PathManager::getPropQualityselected(quality);
}
