#include "resources/LanguageManager.h"

#include "config/TableFile.h"
#include "core/CustomTip.h"
#include "core/Global.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "net/JsonNull.h"
#include "resources/PathManager.h"

namespace {
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    std::size_t at = text.find(from);
    while (at != std::string::npos) {
        text.replace(at, from.size(), to);
        at = text.find(from, at + to.size());
    }
    return text;
}

std::string textOf(engine::Object* object) {
    auto* s = dynamic_cast<engine::String*>(object);
    return s ? s->getString() : std::string();
}
} // namespace

LanguageManager::LanguageManager() {
    updateLanguageDict();
}

void LanguageManager::updateLanguageDict() {
    engine::Dictionary* fresh = TableFile::read(Singleton<PathManager>::instance()->getLanguageFile());
    m_pLanguage = fresh ? fresh : engine::Dictionary::create();
}

const engine::String* LanguageManager::sectionText(const char* section, const std::string& key) const {
    auto* sec = dynamic_cast<engine::Dictionary*>(m_pLanguage->objectForKey(section));
    if (!sec) return nullptr;
    return dynamic_cast<engine::String*>(sec->objectForKey(key));
}

std::string LanguageManager::generalText(const std::string& key, bool& found) const {
    found = true;
    const engine::String* first = sectionText("language", key);
    if (first && first->length() > 0) return first->getString();
    if (const engine::String* second = sectionText("language1", key)) return second->getString();
    found = false;
    return key;
}

std::string LanguageManager::replaceIndexed(std::string text, engine::Array* values) {
    if (!values) return text;
    for (unsigned int i = 0; i < values->count(); ++i)
        text = replaceAll(std::move(text), "{S" + std::to_string(i) + "}", textOf(values->objectAtIndex(i)));
    return text;
}

std::string LanguageManager::replaceNamed(std::string text, engine::Array* placeholders,
                                          engine::Array* values) {
    if (!placeholders) return text;
    const unsigned int valueCount = values ? values->count() : 0;
    for (unsigned int i = 0; i < placeholders->count() && i < valueCount; ++i)
        text = replaceAll(std::move(text), textOf(placeholders->objectAtIndex(i)),
                          textOf(values->objectAtIndex(i)));
    return text;
}

std::string LanguageManager::getLanguageByKey(const std::string& key, engine::Array*, engine::Array* values) {
    return getLanguageByKeyReplaceArray(key, values);
}

std::string LanguageManager::getLanguageByKeyReplaceArray(const std::string& key, engine::Array* values) {
    bool found = false;
    std::string text = generalText(key, found);
    if (!found) {
        engine::log("没有发现语言包 %s", key.c_str());
        return key;
    }
    return replaceIndexed(std::move(text), values);
}

std::string LanguageManager::getCCStringByKeyChar(const char* key, engine::Array* placeholders,
                                                  engine::Array* values) {
    const std::string k = key ? key : "";
    bool found = false;
    std::string text = generalText(k, found);
    if (!found) {
        engine::log("没有发现语言包");
        return k;
    }
    return replaceNamed(std::move(text), placeholders, values);
}

engine::Array* LanguageManager::componentsSeparatedByString(const std::string& text,
                                                            const std::string& separator) {
    engine::Array* out = engine::Array::create();
    if (separator.empty()) {
        if (!text.empty()) out->addObject(engine::String::create(text));
        return out;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        std::size_t end = at == std::string::npos ? text.size() : at;
        if (end > start) out->addObject(engine::String::create(text.substr(start, end - start)));
        if (at == std::string::npos) break;
        start = at + separator.size();
    }
    return out;
}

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

const char* LanguageManager::getMessageByServerMsg(engine::Dictionary* message, engine::Array* placeholders,
                                                   engine::Array* values) {
    static const std::string empty;
    if (!message || message->count() == 0) return empty.c_str();
    const std::string key = message->firstKey();
    engine::Object* value = message->objectForKey(key);
    const std::string text = dynamic_cast<JsonNull*>(value) ? key + ":null" : textOf(value);
    m_buffer = replaceNamed(text, placeholders, values);
    return m_buffer.c_str();
}

void LanguageManager::printMessageByServerMsg(engine::Dictionary* reply) {
    auto* message = reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("message")) : nullptr;
    const std::string text = getMessageByServerMsg(message, nullptr, nullptr);
    CustomTip::showTip(text.c_str(), Singleton<Global>::instance()->getScreenCenter(), 0.2f, 0);
}
