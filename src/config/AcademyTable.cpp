/*
 * Reads two technology tables into three in-memory lists and answers look-ups from them. The
 * constructor loads both files through readTech, which turns one table entry into a technology
 * with its level rows. The level look-ups scan these lists and return copies, so a caller keeps no
 * pointer into them.
 */
#include "config/AcademyTable.h"

#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"

AcademyTable::AcademyTable() {
    loadDataFromTable();
}

void AcademyTable::loadDataFromTable() {
    loadSoldierTech();
    loadInterTech();
}

namespace {
// Builds one technology from its entry, whose key is the id and whose value maps level numbers to
// rows. An entry without such a map is still returned, with a maximum level of 0 and no levels.
// kindMax refers to the caller's member and is written here.
tagTECHNOLOGYINFO readTech(engine::DictElement* e, const char* nameKey, bool inter, int& kindMax) {
    tagTECHNOLOGYINFO tech;
    tech.id = TableRow::toInt(e->getStrKey());
    tech.name = texts()->getLanguageByKeyReplaceArray(nameKey + std::to_string(tech.id), nullptr);
    tech.maxLevel = 0;
    engine::Dictionary* levels = TableRow::asDictionary(e->getObject());
    if (!levels) return tech;
    for (engine::DictElement* l : *levels) {
        TableRow r(l->getObject());
        tagTECHNOLOGYSIMPLEINFO level;
        level.level = TableRow::toInt(l->getStrKey());
        // maxLevel restarts at 0 for each technology, so its first level above 0 replaces whatever
        // the previous technology left in kindMax: levels 1 to 10 followed by a technology with 1
        // to 5 end at 5.
        if (level.level > tech.maxLevel) {
            tech.maxLevel = level.level;
            kindMax = level.level;
        }
        level.learnCost = r.integer("LearnCost");
        level.learnTime = r.integer("LearnTime");
        level.bookLevelNeed = r.integer("BookLevelNeed");
        level.costType = r.integer("CostType");
        if (inter) level.interEffect = r.real("InterEffect");
        tech.levels.push_back(level);
    }
    return tech;
}
} // namespace

void AcademyTable::loadSoldierTech() {
    // Cleared before the read, so loading again does not append duplicates, and a failed read
    // leaves both lists empty.
    m_soldierTech.clear();
    m_machineTech.clear();
    engine::RefPtr<engine::Dictionary> file =
        TableFile::readRelativeHeld("config/city/tb_cfg_tech_soldier.plist");
    if (!file) return;
    for (engine::DictElement* e : *file) {
        // Id 99 goes to the soldier list and id 100 to the machine list; the same test selects
        // which maximum readTech updates.
        const bool soldier = TableRow::toInt(e->getStrKey()) < 100;
        tagTECHNOLOGYINFO tech = readTech(e, "soldiersName", false, soldier ? m_soldierMax : m_machineMax);
        (soldier ? m_soldierTech : m_machineTech).push_back(std::move(tech));
    }
}

void AcademyTable::loadInterTech() {
    m_interTech.clear();
    engine::RefPtr<engine::Dictionary> file =
        TableFile::readRelativeHeld("config/city/tb_cfg_tech_inter.plist");
    if (!file) return;
    for (engine::DictElement* e : *file)
        m_interTech.push_back(readTech(e, "interTechName", true, m_interMax));
}

tagTECHNOLOGYSIMPLEINFO AcademyTable::levelOf(const std::vector<tagTECHNOLOGYINFO>& list, int id, int level) {
    for (const auto& tech : list) {
        if (tech.id != id) continue;
        for (const auto& l : tech.levels)
            if (l.level == level) return l;
    }
    return tagTECHNOLOGYSIMPLEINFO();
}

tagTECHNOLOGYSIMPLEINFO AcademyTable::getSoldierTechByIDAddLevel(int id, int level) {
    return levelOf(m_soldierTech, id, level);
}
tagTECHNOLOGYSIMPLEINFO AcademyTable::getInterTechByIDAddLevel(int id, int level) {
    return levelOf(m_interTech, id, level);
}
tagTECHNOLOGYSIMPLEINFO AcademyTable::getMachineTechByIDAddLevel(int id, int level) {
    return levelOf(m_machineTech, id, level);
}

tagTECHNOLOGYSIMPLEINFO AcademyTable::getTech(int kind, int id, int level) {
    if (kind == 1) return getSoldierTechByIDAddLevel(id, level);
    if (kind == 3) return getMachineTechByIDAddLevel(id, level);
    return getInterTechByIDAddLevel(id, level);
}

int AcademyTable::getMaxLevel(int kind, int) {
    if (kind == 1) return m_soldierMax;
    if (kind == 3) return m_machineMax;
    return m_interMax;
}

engine::RefPtr<engine::Dictionary> AcademyTable::getCurOpenTech(int academyLevel) {
    engine::RefPtr<engine::Dictionary> out = engine::Dictionary::create();
    PathManager* paths = Singleton<PathManager>::instance();
    // In kind order, so that index kind - 1 picks the list: 0 soldier, 1 internal affairs, 2
    // machine.
    const std::vector<tagTECHNOLOGYINFO>* lists[] = {&m_soldierTech, &m_interTech, &m_machineTech};
    for (int kind = 1; kind <= 3; ++kind) {
        engine::Array* icons = engine::Array::create();
        for (const auto& tech : *lists[kind - 1]) {
            bool opens = false;
            for (const auto& l : tech.levels)
                opens = opens || (l.level == 1 && l.bookLevelNeed == academyLevel);
            if (!opens) continue;
            const std::string icon = kind == 2 ? paths->getInterIconPath(tech.id, 1, false)
                                               : paths->getSoldierIconPath(tech.id, 1, false);
            icons->addObject(engine::String::create(icon));
        }
        // Set also when no technology opens, so the keys 1, 2 and 3 are all filled, if need be
        // with an empty array.
        out->setObject(icons, static_cast<intptr_t>(kind));
    }
    return out;
}
