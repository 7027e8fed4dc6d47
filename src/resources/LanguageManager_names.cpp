// Names and texts by type and id: each getter reads its own section of the language table.
#include "resources/LanguageManager.h"

#include "engine/Log.h"
#include "engine/String.h"

std::string LanguageManager::getGeneralNameByType(int type) {
    const std::string key = "g_" + std::to_string(type);
    const engine::String* s = sectionText("generalName", key);
    return s ? s->getString() : key;
}

std::string LanguageManager::getEquipNameByType(int type) {
    const engine::String* s = sectionText("equipName", "equipName" + std::to_string(type));
    return s ? s->getString() : std::string();
}

std::string LanguageManager::getPropNameByType(int type) {
    const std::string key = "goodsName" + std::to_string(type);
    const engine::String* s = sectionText("GoodsNameDes", key);
    return s ? s->getString() : key;
}

std::string LanguageManager::getCoinNameByType(int type) {
    return getLanguageByKey("coin" + std::to_string(type), nullptr, nullptr);
}

std::string LanguageManager::getWarTreasureLanguageByKey(const std::string& key, engine::Array* placeholders,
                                                         engine::Array* values) {
    const engine::String* s = sectionText("gem_cn", key);
    if (!s) {
        engine::log("没有%s该语言包", key.c_str());
        return key;
    }
    return replaceNamed(s->getString(), placeholders, values);
}

std::string LanguageManager::getWarBookNameByType(int type) {
    return getWarTreasureLanguageByKey("WarBookName_" + std::to_string(type), nullptr, nullptr);
}

std::string LanguageManager::getTreasureNameByType(int type) {
    return getWarTreasureLanguageByKey("GemName_" + std::to_string(type), nullptr, nullptr);
}

std::string LanguageManager::getTreasureGemEffectByType(int type) {
    return getWarTreasureLanguageByKey("GemEffect_" + std::to_string(type), nullptr, nullptr);
}

std::string LanguageManager::getBuffNameByType(int type) {
    const engine::String* s = sectionText("buff_cn", "BuffName_" + std::to_string(type));
    return s ? s->getString() : std::string();
}

std::string LanguageManager::getBuffDescByType(int type) {
    const engine::String* s = sectionText("buff_cn", "BuffDesc_" + std::to_string(type));
    return s ? s->getString() : std::string();
}

std::string LanguageManager::getLegionNameByLegionId(int id) {
    return getBuffNameByType(id);
}

std::string LanguageManager::getskillInNameByType(int type) {
    const engine::String* s = sectionText("skill_intro_cn", "skillInName" + std::to_string(type));
    return s ? s->getString() : std::string();
}

std::string LanguageManager::getskillInDescByType(int type) {
    const engine::String* s = sectionText("skill_intro_cn", "skillInDesc" + std::to_string(type));
    return s ? s->getString() : std::string();
}

std::string LanguageManager::getNewNpcLanguageByKey(const std::string& key, engine::Array* placeholders,
                                                    engine::Array* values) {
    const engine::String* s = sectionText("NewNpc", key);
    return s ? replaceNamed(s->getString(), placeholders, values) : std::string();
}

std::string LanguageManager::getBlessingNameByClassAndType(int awardClass, int type) {
    switch (awardClass) {
    case 1:
        return getEquipNameByType(type);
    case 2:
        return getPropNameByType(type);
    case 3:
        return getCoinNameByType(type);
    case 4:
        return getWarBookNameByType(type);
    case 5:
    case 10:
        return getTreasureNameByType(type);
    case 6:
        return getGeneralNameByType(type / 100) +
               getLanguageByKey("generalsFragment_" + std::to_string(type % 10), nullptr, nullptr);
    case 7:
    case 8:
        return getLanguageByKey("awardType" + std::to_string(awardClass), nullptr, nullptr);
    case 9:
        return getLanguageByKeyReplaceArray("sealedBookName" + std::to_string(type), nullptr);
    case 11:
        return getLegionNameByLegionId(type);
    default:
        return std::string();
    }
}
