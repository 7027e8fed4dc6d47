/*
 * Loads the soldier table into a list and answers queries by scanning it. The getters for a single
 * soldier go through find and fall back to a default for an unknown id; the list getters filter on
 * sort, class, building type, open level or side. Where the side matters, otherCamps reads the
 * player's camp anew at each call.
 */
#include "config/BarracksTable.h"

#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "core/base/PlayerPort.h"
#include "engine/Value.h"
#include "resources/LanguageManager.h"

#include <algorithm>

BarracksTable::BarracksTable() {
    loadDataFromTable();
}

void BarracksTable::loadDataFromTable() {
    // Cleared first, so loading again replaces the list; if the read then fails, it stays empty.
    m_list.clear();
    engine::RefPtr<engine::Dictionary> file = TableFile::readRelativeHeld("config/city/tb_cfg_soldier.plist");
    if (!file) return;
    LanguageManager* language = texts();
    for (engine::DictElement* e : *file) {
        TableRow r(e->getObject());
        tagSOLDIERSDETAILEDINFO info;
        info.id = TableRow::toInt(e->getStrKey());
        info.name = language->getLanguageByKeyReplaceArray("soldiersName" + std::to_string(info.id), nullptr);
        info.soldierSort = r.integer("SoldierSort");
        info.spawnBuildingType = r.integer("SpawnBuildingType");
        info.warnRadius = r.integer("WarnRadius");
        info.attackDistance = r.integer("AttackDistance");
        info.attackRange = r.integer("AttackRange");
        info.attackFre = r.real("AttackFre");
        info.speed = r.real("Speed");
        info.spawnNeedTime = r.integer("SpawnNeedTime");
        info.openLevel = r.integer("OpenLevel");
        info.soldierClass = r.integer("SoldierClass");
        info.soldierSide = r.integer("SoldierSide");
        // Negative texts read as 0 rather than wrapping to a huge unsigned value.
        info.attackRangeType =
            static_cast<unsigned int>(std::max(0, TableRow::truncate(r.real64("AttackRangeType"))));
        info.rangeTypeR = static_cast<float>(std::max(0, TableRow::truncate(r.real64("RangeTypeR"))));
        info.landForm = r.integer("LandForm");
        m_list.push_back(info);
    }
}

// The pointer leads into m_list and is valid only until the list is loaded again; the public
// getters copy what they need before returning.
const tagSOLDIERSDETAILEDINFO* BarracksTable::find(int id) const {
    for (const auto& info : m_list)
        if (info.id == id) return &info;
    return nullptr;
}

tagSOLDIERSDETAILEDINFO BarracksTable::getInfoByID(int id) {
    const tagSOLDIERSDETAILEDINFO* info = find(id);
    return info ? *info : tagSOLDIERSDETAILEDINFO();
}

int BarracksTable::getSoldierType(int id) {
    const tagSOLDIERSDETAILEDINFO* info = find(id);
    return info ? info->soldierSort : 0;
}

// An unknown id gives building type 6, which getOtherSideID also looks for in rows, so the result
// does not tell whether the id exists.
int BarracksTable::getTypeByID(int id) {
    const tagSOLDIERSDETAILEDINFO* info = find(id);
    return info ? info->spawnBuildingType : 6;
}

int BarracksTable::getOpenLevelByID(int id) {
    const tagSOLDIERSDETAILEDINFO* info = find(id);
    return info ? info->openLevel : 0;
}

std::string BarracksTable::getNameByID(int id) {
    const tagSOLDIERSDETAILEDINFO* info = find(id);
    return info ? info->name : std::string();
}

std::vector<int> BarracksTable::getSameTypeSoldier(int sort) {
    std::vector<int> ids;
    for (const auto& info : m_list)
        if (info.soldierSort == sort) ids.push_back(info.id);
    return ids;
}

// Like getSameTypeSoldier, but limited to rows with building type 9.
std::vector<int> BarracksTable::getYongBinByType(int sort) {
    std::vector<int> ids;
    for (const auto& info : m_list)
        if (info.soldierSort == sort && info.spawnBuildingType == 9) ids.push_back(info.id);
    return ids;
}

// The two camps that are not the player's, as soldier sides. The order within the pair has no
// meaning, since the callers test both values.
std::pair<int, int> BarracksTable::otherCamps() {
    switch (playerPort().getUserCamp()) {
    case 1:
        return {2, 3};
    case 2:
        return {1, 3};
    case 3:
        return {2, 1};
    default:
        // With no camp from 1 to 3, the pair matches none of the sides 1 to 3, so none of them
        // counts as foreign.
        return {-1, -1};
    }
}

std::vector<tagSOLDIERSDETAILEDINFO> BarracksTable::getAllInfoByType(int buildType) {
    const auto [a, b] = otherCamps();
    std::vector<tagSOLDIERSDETAILEDINFO> out;
    for (const auto& info : m_list) {
        if (info.spawnBuildingType != buildType) continue;
        // For camp 1 the pair is 2 and 3, so those sides are dropped; side 1 stays, as does a side
        // outside the pair such as 0.
        if (info.soldierSide == a || info.soldierSide == b) continue;
        // Building type 8 additionally leaves out class 3; for other building types that class
        // stays.
        if (buildType == 8 && info.soldierClass == 3) continue;
        out.push_back(info);
    }
    return out;
}

// Keeps the sides that getAllInfoByType drops, for building type 6 only, and returns ids instead
// of whole records.
std::vector<int> BarracksTable::getOtherSideID() {
    const auto [a, b] = otherCamps();
    std::vector<int> ids;
    for (const auto& info : m_list)
        if (info.spawnBuildingType == 6 && (info.soldierSide == a || info.soldierSide == b))
            ids.push_back(info.id);
    return ids;
}

std::vector<tagSOLDIERSDETAILEDINFO> BarracksTable::getAllInfoByClass(int soldierClass) {
    std::vector<tagSOLDIERSDETAILEDINFO> out;
    for (const auto& info : m_list)
        if (info.soldierClass == soldierClass) out.push_back(info);
    return out;
}

// Both conditions must hold; when no soldier matches, the array is empty rather than null.
engine::Array* BarracksTable::getCheckSoldierOpenLv(int openLevel, int type) {
    engine::Array* ids = engine::Array::create();
    for (const auto& info : m_list)
        if (info.openLevel == openLevel && info.spawnBuildingType == type)
            ids->addObject(engine::Integer::create(info.id));
    return ids;
}
