#include "resources/LanguageManager.h"

#include "core/CustomTip.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "net/JsonNull.h"
#include "resources/PathManager.h"

#include <cstdarg>

using engine::Array;
using engine::Dictionary;
using engine::String;

namespace {

void replaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    if (placeholder.empty()) return;
    std::size_t pos = 0;
    while ((pos = text.find(placeholder, pos)) != std::string::npos) {
        text.replace(pos, placeholder.size(), value);
        pos += value.size();
    }
}

std::string textOf(engine::Object* o) {
    auto* s = dynamic_cast<String*>(o);
    return s ? s->getString() : std::string();
}

} // namespace

LanguageManager::LanguageManager() { load(); }

LanguageManager::~LanguageManager() {
    if (m_languageDict && m_languageDict->count() > 0) m_languageDict->removeAllObjects();
}

void LanguageManager::load() {
    std::string path = Singleton<PathManager>::instance()->getLanguageFile();
    m_languageDict = engine::PropertyList::dictionaryFromFile(path);
}

void LanguageManager::updateLanguageDict() {
    std::string path = Singleton<PathManager>::instance()->getLanguageFile();
    engine::FileUtils::sharedFileUtils()->addNotoCachePath(path);
    engine::RefPtr<Dictionary> fresh = engine::PropertyList::dictionaryFromFile(path);
    m_languageDict = fresh;
}

const std::string& LanguageManager::buffer(std::string text) {
    m_textBuffer = std::move(text);
    return m_textBuffer;
}

std::string LanguageManager::lookUp(const std::string& key, bool& found) const {
    found = true;
    if (m_languageDict) {
        auto* general = dynamic_cast<Dictionary*>(m_languageDict->objectForKey("language"));
        if (general) {
            auto* s = dynamic_cast<String*>(general->objectForKey(key));
            if (s && s->length() > 0) return s->getString();
        }
        auto* more = dynamic_cast<Dictionary*>(m_languageDict->objectForKey("language1"));
        if (more) {
            if (engine::Object* o = more->objectForKey(key)) return textOf(o);
        }
    }
    found = false;
    return key;
}

std::string LanguageManager::replaceByIndex(std::string text, Array* values) {
    if (!values) return text;
    for (unsigned int i = 0; i < values->count(); ++i)
        replaceAll(text, "{S" + std::to_string(i) + "}", textOf(values->objectAtIndex(i)));
    return text;
}

std::string LanguageManager::replaceByName(std::string text, Array* placeholders, Array* values) {
    if (!placeholders || placeholders->count() == 0) return text;
    unsigned int valueCount = values ? values->count() : 0;
    for (unsigned int i = 0; i < placeholders->count(); ++i) {
        if (i >= valueCount) continue;
        replaceAll(text, textOf(placeholders->objectAtIndex(i)), textOf(values->objectAtIndex(i)));
    }
    return text;
}

std::string LanguageManager::getLanguageByKey(const std::string& key, Array*, Array* values) {
    bool found;
    std::string text = lookUp(key, found);
    if (!found) {
        engine::log("没有发现语言包 %s", key.c_str());
        return key;
    }
    return buffer(replaceByIndex(std::move(text), values));
}

std::string LanguageManager::getLanguageByKeyReplaceArray(const std::string& key, Array* values) {
    return getLanguageByKey(key, nullptr, values);
}

std::string LanguageManager::getLanguageByKeyChar(const char* key, Array* placeholders, Array* values) {
    return getLanguageByKey(key ? key : "", placeholders, values);
}

std::string LanguageManager::getCCStringByKeyChar(const char* key, Array* placeholders, Array* values) {
    std::string k = key ? key : "";
    bool found;
    std::string text = lookUp(k, found);
    if (!found) {
        engine::log("没有发现语言包");
        return k;
    }
    return buffer(replaceByName(std::move(text), placeholders, values));
}

std::string LanguageManager::getCCStringByKeyCharEx(const char* key, ...) {
    Array* names = Array::create();
    Array* values = Array::create();
    va_list args;
    va_start(args, key);
    int i = 0;
    for (const char* v = va_arg(args, const char*); v; v = va_arg(args, const char*), ++i) {
        names->addObject(String::createWithFormat("{S%d}", i));
        values->addObject(String::create(v));
    }
    va_end(args);
    return getCCStringByKeyChar(key, names, values);
}

const char* LanguageManager::getMessageByKey(const std::string& key, Array* placeholders, Array* values) {
    std::string text;
    if (m_languageDict) {
        if (auto* section = dynamic_cast<Dictionary*>(m_languageDict->objectForKey("message")))
            text = textOf(section->objectForKey(key));
    }
    return buffer(replaceByName(std::move(text), placeholders, values)).c_str();
}

const char* LanguageManager::getMessageByServerMsg(Dictionary* message, Array* placeholders, Array* values) {
    if (!message || message->count() == 0) return "";
    auto first = message->begin();
    engine::Object* value = first->getObject();
    std::string text = dynamic_cast<JsonNull*>(value) ? first->getStrKey() + ":null" : textOf(value);
    return buffer(replaceByName(std::move(text), placeholders, values)).c_str();
}

void LanguageManager::printMessageByServerMsg(Dictionary* reply) {
    Dictionary* message = reply ? dynamic_cast<Dictionary*>(reply->objectForKey("message")) : nullptr;
    std::string text = getMessageByServerMsg(message, nullptr, nullptr);
    CustomTip::showTip(text.c_str(), Singleton<Global>::instance()->getScreenCenter(), 0.2f, 0);
}

std::string LanguageManager::getMessageKey(Dictionary* message) {
    if (!message || message->count() == 0) return "";
    return message->firstKey();
}

std::string LanguageManager::getServerIdAndUserId() {
    PlayerInfo* player = Singleton<PlayerInfo>::instance();
    return "N" + std::to_string(player->getID()) + "_" + std::to_string(player->getSerVerId()) + "_";
}

bool LanguageManager::isHandIndex(const std::string& key) {
    std::string name = getServerIdAndUserId() + key;
    return engine::UserDefault::sharedUserDefault()->getIntegerForKey(name.c_str()) == 1;
}

bool LanguageManager::isCompletedIndex() { return isHandIndex("isCompleted"); }

Array* LanguageManager::componentsSeparatedByString(const std::string& text, const std::string& separator) {
    Array* pieces = Array::create();
    if (separator.empty()) {
        if (!text.empty()) pieces->addObject(String::create(text));
        return pieces;
    }
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t at = text.find(separator, start);
        std::size_t end = at == std::string::npos ? text.size() : at;
        if (end > start) pieces->addObject(String::create(text.substr(start, end - start)));
        if (at == std::string::npos) break;
        start = at + separator.size();
    }
    return pieces;
}
