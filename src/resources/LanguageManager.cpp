/*
 * Loads the language table and answers lookups in it; the general path is to find the entry,
 * replace its placeholders and pass the result through m_textBuffer. Getters returning a C string
 * hand out that buffer itself, so a later call that stores a text ends the life of the pointer,
 * while the std::string getters return copies. Two smaller groups sit beside them: per-account
 * flags, read from UserDefault under a prefix naming player and server, and a plain text splitter.
 */
#include "resources/LanguageManager.h"

#include "core/base/PlayerPort.h"
#include "core/base/StringUtils.h"
#include "core/base/TipPort.h"
#include "engine/AssetMisses.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/SmallObjectArena.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "net/base/JsonNull.h"
#include "resources/PathManager.h"

#include <cstdarg>

using engine::Array;
using engine::Dictionary;
using engine::String;

namespace {

// Every occurrence, searching from the start and then right after each inserted text.
void replaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    // An empty placeholder is found at every position, so the loop below would never end.
    if (placeholder.empty()) return;
    std::size_t at = 0;
    while ((at = text.find(placeholder, at)) != std::string::npos) {
        text.replace(at, placeholder.size(), value);
        at += value.size();
    }
}

std::string textOf(engine::Object* object) {
    auto* s = dynamic_cast<String*>(object);
    return s ? s->getString() : std::string();
}

// Null stands for both an unreadable file and one without entries; the callers decide between
// starting with an empty table and keeping the old one.
Dictionary* readTable() {
    const std::string path = Singleton<PathManager>::instance()->getLanguageFile();
    Dictionary* table = nullptr;
    {
        // Its texts laid out in the order they are read.
        engine::SmallObjectArena::Scope inOrder;
        table = engine::PropertyList::dictionaryFromFile(path);
    }
    if (!table || table->count() == 0) {
        engine::log("LanguageManager: no texts in %s", path.c_str());
        return nullptr;
    }
    return table;
}

} // namespace

LanguageManager::LanguageManager() {
    Dictionary* table = readTable();
    // The lookups use m_pLanguage without a null check, so a failed read has to leave an empty
    // dictionary here; each key then simply counts as missing.
    m_pLanguage = table ? table : Dictionary::create();
}

LanguageManager::~LanguageManager() {
    if (m_pLanguage && m_pLanguage->count() > 0) m_pLanguage->removeAllObjects();
    m_pLanguage = nullptr;
}

void LanguageManager::updateLanguageDict() {
    engine::FileUtils::sharedFileUtils()->addNotoCachePath(
        Singleton<PathManager>::instance()->getLanguageFile());
    // An update that left the file unreadable must not take every text away.
    if (Dictionary* fresh = readTable()) m_pLanguage = fresh;
}

// Overwrites the text that earlier C-string results point to. The parameter is taken by value, so
// a text built from the old content is complete before that content is replaced.
const std::string& LanguageManager::buffer(std::string text) {
    m_textBuffer = std::move(text);
    return m_textBuffer;
}

const String* LanguageManager::optionalSectionText(const char* section, const std::string& key) const {
    auto* sec = dynamic_cast<Dictionary*>(m_pLanguage->objectForKey(section));
    if (!sec) return nullptr;
    return dynamic_cast<String*>(sec->objectForKey(key));
}

const String* LanguageManager::sectionText(const char* section, const std::string& key) const {
    const String* text = optionalSectionText(section, key);
    if (!text) engine::recordAssetMiss(engine::AssetKind::LanguageKey, std::string(section) + "/" + key);
    return text;
}

std::string LanguageManager::optionalText(const char* section, const std::string& key) const {
    const String* text = optionalSectionText(section ? section : "", key);
    return text ? text->getString() : std::string();
}

// An empty text in "language" only sends the search on: with "" there and "abc" in "language1" the
// result is "abc"; with no entry in "language1", found turns false and the key comes back.
std::string LanguageManager::generalText(const std::string& key, bool& found) const {
    found = true;
    const String* first = optionalSectionText("language", key);
    if (first && first->length() > 0) return first->getString();
    // The second section answers with any entry it has, even an empty one.
    if (auto* more = dynamic_cast<Dictionary*>(m_pLanguage->objectForKey("language1"))) {
        // Even an entry that is not a text ends the search here as found, giving an empty text.
        if (engine::Object* entry = more->objectForKey(key)) return textOf(entry);
    }
    found = false;
    engine::recordAssetMiss(engine::AssetKind::LanguageKey, key);
    return key;
}

// Later passes also see values inserted earlier: "{S0}" with the values "{S1}" and "x" becomes
// "{S1}" and then "x".
std::string LanguageManager::replaceIndexed(std::string text, Array* values) {
    if (!values) return text;
    for (unsigned int i = 0; i < values->count(); ++i)
        replaceAll(text, "{S" + StringUtils::intToString(static_cast<int>(i)) + "}",
                   textOf(values->objectAtIndex(i)));
    return text;
}

std::string LanguageManager::replaceNamed(std::string text, Array* placeholders, Array* values) {
    if (!placeholders || placeholders->count() == 0) return text;
    const unsigned int valueCount = values ? values->count() : 0;
    for (unsigned int i = 0; i < placeholders->count(); ++i) {
        // The list ends at its first element that is not a text.
        auto* name = dynamic_cast<String*>(placeholders->objectAtIndex(i));
        if (!name) break;
        // A name without a value keeps its placeholder: "{S0}" and "{S1}" with one value leave
        // "{S1}" in the text.
        if (i >= valueCount) continue;
        replaceAll(text, name->getString(), textOf(values->objectAtIndex(i)));
    }
    return text;
}

std::string LanguageManager::getLanguageByKey(const std::string& key, Array*, Array* values) {
    bool found = false;
    std::string text = generalText(key, found);
    if (!found) {
        engine::logOnce(engine::LogLevel::Warn, "没有发现语言包 %s", key.c_str());
        return key;
    }
    return buffer(replaceIndexed(std::move(text), values));
}

// Prefix "grade" and kind 3 look up "grade3". A miss is still recorded by generalText, though the
// caller gets no text.
std::string LanguageManager::getKindText(const std::string& prefix, long long kind, Array* values) {
    bool found = false;
    std::string text = generalText(prefix + std::to_string(kind), found);
    if (!found) {
        engine::logOnce(engine::LogLevel::Warn, "LanguageManager: no text for %s%lld", prefix.c_str(), kind);
        return std::string();
    }
    return buffer(replaceIndexed(std::move(text), values));
}

std::string LanguageManager::getLanguageByKeyReplaceArray(const std::string& key, Array* values) {
    return getLanguageByKey(key, nullptr, values);
}

std::string LanguageManager::getLanguageByKeyChar(const char* key, Array* placeholders, Array* values) {
    return getLanguageByKey(key ? key : "", placeholders, values);
}

std::string LanguageManager::getCCStringByKeyChar(const char* key, Array* placeholders, Array* values) {
    const std::string k = key ? key : "";
    bool found = false;
    std::string text = generalText(k, found);
    if (!found) {
        engine::logOnce(engine::LogLevel::Warn, "没有发现语言包");
        return k;
    }
    return buffer(replaceNamed(std::move(text), placeholders, values));
}

// Arguments are read as const char* up to the first null pointer, so the closing null is required
// and a number passed in would be misread as an address. After the key, "a", "b", nullptr pair
// "{S0}" with "a" and "{S1}" with "b".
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
    const String* text = sectionText("message", key);
    return buffer(replaceNamed(text ? text->getString() : std::string(), placeholders, values)).c_str();
}

const char* LanguageManager::getMessageByServerMsg(Dictionary* message, Array* placeholders, Array* values) {
    if (!message || message->count() == 0) return "";
    const std::string key = message->firstKey();
    engine::Object* value = message->objectForKey(key);
    std::string text = dynamic_cast<JsonNull*>(value) ? key + ":null" : textOf(value);
    return buffer(replaceNamed(std::move(text), placeholders, values)).c_str();
}

void LanguageManager::printMessageByServerMsg(Dictionary* reply) {
    Dictionary* message = reply ? dynamic_cast<Dictionary*>(reply->objectForKey("message")) : nullptr;
    // Copied into a string at once, because the pointer is good only until the buffer is written
    // again. A reply without a message still reaches the tip port, with an empty text.
    const std::string text = getMessageByServerMsg(message, nullptr, nullptr);
    tipPort().showCentreTip(text, 0.2f);
}

std::string LanguageManager::getMessageKey(Dictionary* message) {
    if (!message || message->count() == 0) return "";
    return message->firstKey();
}

// Player 7 on server 3 gives "N7_3_". Stored flags are found by this exact prefix, so changing its
// form would make existing ones read as missing.
std::string LanguageManager::getServerIdAndUserId() {
    const PlayerPort& player = playerPort();
    return "N" + StringUtils::intToString(player.getID()) + "_" +
           StringUtils::intToString(player.getSerVerId()) + "_";
}

bool LanguageManager::isNewIndex(const std::string& first, const std::string& second) {
    return isHandIndex(first) && !isHandIndex(second);
}

bool LanguageManager::isHandIndex(const std::string& key) {
    const std::string name = getServerIdAndUserId() + key;
    return engine::UserDefault::sharedUserDefault()->getIntegerForKey(name.c_str()) == 1;
}

bool LanguageManager::isCompletedIndex() {
    return isHandIndex("isCompleted");
}

Array* LanguageManager::componentsSeparatedByString(const std::string& text, const std::string& separator) {
    Array* pieces = Array::create();
    // An empty separator would be found at start each time without moving on, so the loop below
    // would not end.
    if (separator.empty()) {
        if (!text.empty()) pieces->addObject(String::create(text));
        return pieces;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        const std::size_t end = at == std::string::npos ? text.size() : at;
        // With "," the text "a,,b," gives "a" and "b": zero-length pieces fail this test,
        // including the one after the last separator.
        if (end > start) pieces->addObject(String::create(text.substr(start, end - start)));
        if (at == std::string::npos) break;
        start = at + separator.size();
    }
    return pieces;
}
