/*
 * Joins a row's chance, icon and type with a name and description looked up by the number in its
 * key.
 */
#include "config/UserSkillCfg.h"

#include "config/base/TableRow.h"
#include "engine/Create.h"
#include "resources/LanguageManager.h"

UserSkillCfg* UserSkillCfg::create(const engine::Dictionary* row, const std::string& key) {
    return engine::create<UserSkillCfg>(&UserSkillCfg::initCfg, row, key);
}

bool UserSkillCfg::initCfg(const engine::Dictionary* row, const std::string& key) {
    TableRow r(row);
    LanguageManager* language = texts();
    // The key is kept as text for the id; its number, 12 for "12", serves the language lookups.
    const int id = TableRow::toInt(key);
    m_id = key;
    m_chance = r.integer("skillChance");
    m_desc = language->getskillInDescByType(id);
    m_icon = r.text("skillIcon");
    m_name = language->getskillInNameByType(id);
    m_type = r.integer("skillType");
    // No path here returns false, unlike the init of TreasureConfig or WarBookConfig.
    return true;
}
