// PathManager: the paths that depend on a configuration row or on a level band.
#include "config/GoodsConfig.h"
#include "config/TreasureData.h"
#include "resources/PathManager.h"
#include "ui/ResourcePath.h"

#include <string>

namespace {
const char* rooted(const std::string& relative) {
    return ResourcePath::getResourcePath(relative.c_str());
}
} // namespace

const char* PathManager::getTreasureFilePath(int gemType) {
    TreasureData* row = Singleton<GoodsConfig>::instance()->getEquipGemCfgBytype(gemType);
    if (!row) return "";
    return rooted("logo/goods/treasure_" + std::to_string(row->getIcon()) + ".jpg");
}

int PathManager::getFtResourcesLevel(int level) {
    switch (level) {
    case 3:
    case 4:
        return 2;
    case 5:
    case 6:
        return 3;
    case 7:
    case 8:
        return 4;
    case 9:
    case 10:
        return 5;
    default:
        return 1;
    }
}

const char* PathManager::getSoldierIconPath(int soldierId, int level, bool grey) {
    std::string name = "soldier" + std::to_string(soldierId);
    if (soldierId >= 201) name += "_" + std::to_string(getFtResourcesLevel(level));
    name += grey ? "_gray.jpg" : ".jpg";
    return rooted("soldier/" + name);
}

const char* PathManager::getInterIconPath(int id, int level, bool grey) {
    std::string name = "inter" + std::to_string(id);
    if (id >= 201) name += "_" + std::to_string(getFtResourcesLevel(level));
    name += grey ? "_gray.png" : ".png";
    return rooted("soldier/" + name);
}
