/*
 * Supplies names, descriptions, picture prefixes and per-level numbers for the wall's defences.
 * init builds the text dictionary, and the name and detail methods only look into it. The numbers
 * take one of two paths: getFtCfgByWallLevel and getFtNum build a fresh record for the level
 * given, while getFtInfoByWallLevel stores the row from which getFtMaxNumById later reads.
 */
#include "config/GongShiConfig.h"

#include "config/GongShiCfg.h"
#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "engine/Create.h"
#include "net/base/CJsonPrintObject.h"
#include "resources/LanguageManager.h"

GongShiConfig* GongShiConfig::create() {
    return engine::create<GongShiConfig>(&GongShiConfig::init);
}

bool GongShiConfig::init() {
    // Must come before the next line, because the local variable texts hides the function of the
    // same name from there on.
    LanguageManager* language = texts();
    engine::Dictionary* texts = engine::Dictionary::create();
    for (const char* prefix : {"soldiersName", "soldiersDetail"})
        for (int base : {201, 301})
            for (int i = 0; i < 5; ++i) {
                const std::string key = prefix + std::to_string(base + i);
                texts->setObject(
                    engine::String::create(language->getCCStringByKeyChar(key.c_str(), nullptr, nullptr)),
                    key);
            }
    setGongShiConfig(texts);
    return true;
}

engine::String* GongShiConfig::getPathTagByFtType(int type) {
    const bool tower = type >= 201 && type <= 205, trap = type >= 301 && type <= 305;
    if (!tower && !trap) return engine::String::create("");
    // Towers take 19 to 23 and traps 24 to 28: type 203 gives 21 and "B_021", type 302 gives 25
    // and "B_025".
    const int number = tower ? 19 + (type - 201) : 24 + (type - 301);
    return engine::String::createWithFormat("B_%03d", number);
}

engine::String* GongShiConfig::text(const std::string& key) {
    auto* s = m_pTexts ? dynamic_cast<engine::String*>(m_pTexts->objectForKey(key)) : nullptr;
    return s ? s : engine::String::create("");
}

engine::String* GongShiConfig::getGongShiName(int type) {
    return text("soldiersName" + std::to_string(type));
}
// Takes the full text key, such as "soldiersName201", not a bare type number; an unknown key gives
// an empty string.
engine::String* GongShiConfig::getGongShiName(const engine::String* key) {
    return text(key ? key->getString() : "");
}
engine::String* GongShiConfig::getGongShiDetail(int type) {
    return text("soldiersDetail" + std::to_string(type));
}
engine::String* GongShiConfig::getGongShiDetail(const engine::String* key) {
    return text(key ? key->getString() : "");
}

engine::Dictionary* GongShiConfig::wallRow(int wallLevel) {
    return TableRow::child(TableFile::readRelative("config/battle/tb_cfg_wall.plist"), wallLevel);
}

GongShiCfg* GongShiConfig::getFtCfgByWallLevel(int wallLevel) {
    auto* cfg = engine::create<GongShiCfg>(wallRow(wallLevel));
    CJsonPrintObject::Print(cfg);
    return cfg;
}

// Adds up the five tower types only; traps are not counted.
int GongShiConfig::getFtNum(int wallLevel) {
    GongShiCfg* cfg = getFtCfgByWallLevel(wallLevel);
    return cfg->getDefenseType201() + cfg->getDefenseType202() + cfg->getDefenseType203() +
           cfg->getDefenseType204() + cfg->getDefenseType205();
}

// Must run before getFtMaxNumById, and again for each new wall level. A level without a row stores
// null, after which the numbers read as 0.
void GongShiConfig::getFtInfoByWallLevel(int wallLevel) {
    engine::Dictionary* row = wallRow(wallLevel);
    CJsonPrintObject::Print(row);
    setFtMaxNunConfig(row);
}

int GongShiConfig::getFtMaxNumById(int type) {
    TableRow row(getFtMaxNunConfig());
    // The trap types share the one "TrapNum" column, while each tower type has its own, such as
    // "DefenseType203".
    if (type >= 301 && type <= 305) return row.integer("TrapNum");
    return row.integer("DefenseType" + std::to_string(type));
}

engine::String* GongShiConfig::getTipCjconUnEnough() {
    return engine::String::create(texts()->getCCStringByKeyChar("tipCjconUnEnough", nullptr, nullptr));
}
engine::String* GongShiConfig::getTipFtUnMax() {
    return engine::String::create(texts()->getCCStringByKeyChar("tipFtUnMax", nullptr, nullptr));
}
engine::String* GongShiConfig::getTipFtMax() {
    return engine::String::create(texts()->getCCStringByKeyChar("tipFtMax", nullptr, nullptr));
}
engine::String* GongShiConfig::getTipAttactCity() {
    return engine::String::create(texts()->getCCStringByKeyChar("tipAttactCity", nullptr, nullptr));
}
