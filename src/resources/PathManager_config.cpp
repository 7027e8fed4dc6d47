// PathManager: the paths that depend on a configuration row or on a level band.
#include "config/GoodsConfig.h"
#include "config/TreasureData.h"
#include "resources/PathManager.h"
#include "ui/ResourcePath.h"

#include <cstdio>

namespace {
// "soldier/<kind><id>[_<band>][_gray]<ext>" under the resource root.
const char* iconPath(const char* kind, int id, int band, bool grey, const char* ext) {
    char name[96];
    if (band > 0)
        std::snprintf(name, sizeof name, "soldier/%s%d_%d%s%s", kind, id, band, grey ? "_gray" : "", ext);
    else
        std::snprintf(name, sizeof name, "soldier/%s%d%s%s", kind, id, grey ? "_gray" : "", ext);
    return ResourcePath::getResourcePath(name);
}
} // namespace

const char* PathManager::getTreasureFilePath(int gemType) {
    TreasureData* row = Singleton<GoodsConfig>::instance()->getEquipGemCfgBytype(gemType);
    if (!row) return "";
    char name[64];
    std::snprintf(name, sizeof name, "logo/goods/treasure_%d.jpg", row->getIcon());
    return ResourcePath::getResourcePath(name);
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
    return iconPath("soldier", soldierId, soldierId >= 201 ? getFtResourcesLevel(level) : 0, grey, ".jpg");
}

const char* PathManager::getInterIconPath(int id, int level, bool grey) {
    return iconPath("inter", id, id >= 201 ? getFtResourcesLevel(level) : 0, grey, ".png");
}
