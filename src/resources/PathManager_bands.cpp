// PathManager: pictures that follow a level band (buildings, walls, soldiers, defences, traps) and the
// general heads with their grey variants.
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "engine/Log.h"
#include "resources/PathManager.h"
#include "ui/base/ResourcePath.h"

#include <climits>
#include <string>

namespace {
std::string dec(int n) {
    return std::to_string(n);
}

const char* rootedC(const std::string& relative) {
    return ResourcePath::getResourcePath(relative.c_str());
}

// Building types 501 to 516 have one picture for every level.
constexpr int kFirstSingleBandType = 501;
constexpr int kLastSingleBandType = 516;
// The wall's building type for the band rule.
constexpr int kWallType = 19;
// From this id up soldier and defence icons carry the band.
constexpr int kFirstBandedSoldier = 201;
// From this id up traps have their own pictures.
constexpr int kFirstTrap = 300;

// Types 2 and 8 take a "Cbuilding" picture while being created. The creation sheet and the
// creation frame both ask this, so the two names stay in step.
bool hasCreationPicture(int buildingType) {
    return buildingType == 2 || buildingType == 8;
}

// The general's portrait id; false (logged) when the general table has no row for the type.
bool headId(int generalType, int& head) {
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    // head keeps its old value here, so a caller must test the result before using it.
    if (!row) {
        engine::log("PathManager: no general of type %d", generalType);
        return false;
    }
    head = row->getHeadId();
    return true;
}

// "soldier/<kind><id>[_<band>](_gray)<ext>", the band for ids from 201 only.
std::string bandedIcon(const char* kind, int id, int band, bool grey, const char* ext) {
    // Soldier 205 in band 3, grey, gives "soldier/soldier205_3_gray.jpg"; soldier 105 gives
    // "soldier/soldier105_gray.jpg" whatever its band.
    std::string name = kind + dec(id);
    if (id >= kFirstBandedSoldier) name += "_" + dec(band);
    return "soldier/" + name + (grey ? "_gray" : "") + ext;
}
} // namespace

// Maps a level to picture band 1, 2 or 3. The type range is tested first, both ends included, so
// type 510 at level 25 still gives 1. For other types 10 and 20 are the last levels of their
// bands: 10 gives 1, 11 gives 2, 21 gives 3. Zero and negative levels give 1.
int PathManager::calculateBuildLv(int level, int buildingType) {
    if (buildingType >= kFirstSingleBandType && buildingType <= kLastSingleBandType) return 1;
    if (level <= 10) return 1;
    if (level <= 20) return 2;
    return 3;
}

// The arguments come in the opposite order to calculateBuildLv. Both are int, so the compiler does
// not notice a swap.
std::string PathManager::getBuildPlistByLvAndType(int buildingType, int level) {
    return ResourcePath::resourcePath("build/building/building" + dec(buildingType) + "_" +
                                      dec(calculateBuildLv(level, buildingType)) + ".plist");
}

// A bare name without the resource prefix. It uses the same band rule as getBuildPlistByLvAndType,
// so type 3 at level 12 gives "building3_2.png" beside "building3_2.plist"; a change to one name
// needs the same change to the other.
std::string PathManager::getBuildingFile(int buildingType, short level) {
    return "building" + dec(buildingType) + "_" + dec(calculateBuildLv(level, buildingType)) + ".png";
}

std::string PathManager::getBuildingLogoFile(int buildingType, short level) {
    return ResourcePath::resourcePath("buildLogo/buildLogo" + dec(buildingType) + "_" +
                                      dec(calculateBuildLv(level, buildingType)) + ".jpg");
}

// The band is fixed at 1 here, whatever the level rule says for the type. The stem must match the
// one in getCreateBuildFile.
std::string PathManager::getCreateBuildPlistByLvAndType(int buildingType) {
    const char* stem =
        hasCreationPicture(buildingType) ? "build/building/Cbuilding" : "build/building/building";
    return ResourcePath::resourcePath(stem + dec(buildingType) + "_1.plist");
}

std::string PathManager::getCreateBuildFile(int buildingType) {
    const char* stem = hasCreationPicture(buildingType) ? "Cbuilding" : "building";
    return stem + dec(buildingType) + "_1.png";
}

// kWallType lies outside 501 to 516, so walls go through all three bands: level 15 gives
// "wall2.plist".
std::string PathManager::getWallFile(short level) {
    return getPListFilePath(("wall" + dec(calculateBuildLv(level, kWallType)) + ".plist").c_str());
}

// Unlike getWallFile, n goes into the name as it is, with no band worked out: 15 gives
// "wall15_1.plist".
std::string PathManager::getWallFile1(short n) {
    return getPListFilePath(("wall" + dec(n) + "_1.plist").c_str());
}

std::string PathManager::getWallFile2(short n) {
    return getPListFilePath(("wall" + dec(n) + "_2.plist").c_str());
}

// Two levels share a band from level 3 on: 3 and 4 give 2, 9 and 10 give 5. Every level outside 3
// to 10 gives 1, including those above 10.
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
    return rootedC(bandedIcon("soldier", soldierId, getFtResourcesLevel(level), grey, ".jpg"));
}

std::string PathManager::getSoldierLogoPath(int soldierId, int level, bool grey) {
    return ResourcePath::resourcePath(
        bandedIcon("soldier", soldierId, getFtResourcesLevel(level), grey, ".jpg"));
}

const char* PathManager::getInterIconPath(int id, int level, bool grey) {
    return rootedC(bandedIcon("inter", id, getFtResourcesLevel(level), grey, ".png"));
}

// Below 300 the band is always written, even for ids under 201, which is why bandedIcon is not
// used. Id 250 at level 5, grey, gives "soldier/soldier250_3_gray.jpg". From 300 up the level has
// no effect: id 301 gives "soldier/trap301_1.jpg".
const char* PathManager::getTrapIconPath(int id, int level, bool grey) {
    std::string name;
    if (id < kFirstTrap)
        name = "soldier" + dec(id) + "_" + dec(getFtResourcesLevel(level));
    else
        name = "trap" + dec(id) + "_1";
    name += grey ? "_gray.jpg" : ".jpg";
    return rootedC("soldier/" + name);
}

std::string PathManager::getGeneralLogoFile(short generalType, bool grey) {
    int head = 0;
    if (!headId(generalType, head)) return std::string();
    return ResourcePath::resourcePath("generalhead/ghead_" + dec(head) + (grey ? "_gray" : "") + ".jpg");
}

std::string PathManager::getGeneralLogoFile(int generalType, bool grey) {
    // The range is tested before narrowing, because a 16-bit short would turn 65537 into 1 and
    // show another general's head.
    if (generalType < SHRT_MIN || generalType > SHRT_MAX) {
        engine::log("PathManager: no general of type %d", generalType);
        return std::string();
    }
    // The cast also picks the short overload; without it this method would call itself without
    // end.
    return getGeneralLogoFile(static_cast<short>(generalType), grey);
}

// Calls headId with the full int, so no range test is needed. Any grey value other than 0 picks
// the grey picture.
std::string PathManager::getGeneralCicleLogoFile(int generalType, int grey) {
    int head = 0;
    if (!headId(generalType, head)) return std::string();
    return ResourcePath::resourcePath("generalhead/rhead_" + dec(head) + (grey != 0 ? "_gray" : "") + ".png");
}
