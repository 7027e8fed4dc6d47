/*
 * Keeps settings in memory as a map from key to text and writes them out only on request. Getters
 * go through find() and setters through store(), which marks the table dirty only on a real
 * change; flush() relies on that mark to skip needless writes. load() runs in the constructor and
 * may set the corrupt mark, which makes the next writing flush() move the old file aside first.
 */
#include "engine/UserDefault.h"

#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/PropertyList.h"
#include "engine/String.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace engine {

namespace {
std::unique_ptr<UserDefault> s_shared;

// Called without a precision, to_chars gives the shortest text that parses back to the same value,
// so 0.1f is stored as "0.1". The 64 bytes are ample: the longest double takes 24 characters.
template <typename T> std::string shortest(T value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}
} // namespace

UserDefault* UserDefault::sharedUserDefault() {
    if (!s_shared) s_shared = std::make_unique<UserDefault>(getXMLFilePath());
    return s_shared.get();
}

void UserDefault::resetShared() {
    s_shared.reset();
}

void UserDefault::closeShared() {
    // The flush has to come before the reset, since destroying the instance writes nothing.
    if (s_shared) s_shared->flush();
    s_shared.reset();
}

std::string UserDefault::getXMLFilePath() {
    return FileUtils::sharedFileUtils()->getWritablePath() + "UserDefault.xml";
}

UserDefault::UserDefault(const std::string& filePath) : m_filePath(filePath) {
    load();
}

void UserDefault::load() {
    // Writes that a crash cut short would otherwise pile up beside the file.
    FileUtils::removeStaleTemporaries(m_filePath);
    std::vector<unsigned char> bytes;
    if (!FileUtils::sharedFileUtils()->getFileData(m_filePath, bytes)) return; // no settings yet
    Dictionary* dict = PropertyList::dictionaryFromDataOrNull(bytes.data(), bytes.size(), m_filePath);
    if (!dict) {
        m_bCorruptFile = true;
        log("UserDefault: %s does not read as settings; starting from the defaults", m_filePath.c_str());
        return;
    }
    RefPtr<Dictionary> keep(dict);
    for (DictElement* e : *dict) {
        // Entries whose value is not a String are passed over and never enter the table.
        if (auto* s = dynamic_cast<String*>(e->getObject())) m_values[e->getStrKey()] = s->getString();
    }
}

const std::string* UserDefault::find(const char* key) const {
    if (!key) return nullptr;
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

void UserDefault::store(const char* key, std::string text) {
    if (!key) {
        log("UserDefault: ignoring a value without a key");
        return;
    }
    auto it = m_values.find(key);
    if (it != m_values.end()) {
        // Setting the value already stored leaves the table clean, so code may set a key
        // repeatedly without causing a file write.
        if (it->second == text) return;
        it->second = std::move(text);
    } else {
        m_values.emplace(key, std::move(text));
    }
    m_bDirty = true;
}

bool UserDefault::getBoolForKey(const char* key, bool def) {
    const std::string* v = find(key);
    // The default covers a missing key only: a stored "1" or "TRUE" reads as false even when def
    // is true.
    return v ? *v == "true" : def;
}

void UserDefault::setBoolForKey(const char* key, bool value) {
    store(key, value ? "true" : "false");
}

int UserDefault::getIntegerForKey(const char* key, int def) {
    const std::string* v = find(key);
    // Parsing stops at the first character that does not fit: "12px" gives 12, and "abc" gives 0
    // rather than def.
    return v ? static_cast<int>(std::strtol(v->c_str(), nullptr, 10)) : def;
}

void UserDefault::setIntegerForKey(const char* key, int value) {
    store(key, std::to_string(value));
}

float UserDefault::getFloatForKey(const char* key, float def) {
    const std::string* v = find(key);
    return v ? std::strtof(v->c_str(), nullptr) : def;
}

void UserDefault::setFloatForKey(const char* key, float value) {
    store(key, shortest(value));
}

double UserDefault::getDoubleForKey(const char* key, double def) {
    const std::string* v = find(key);
    return v ? std::strtod(v->c_str(), nullptr) : def;
}

void UserDefault::setDoubleForKey(const char* key, double value) {
    store(key, shortest(value));
}

std::string UserDefault::getStringForKey(const char* key, const std::string& def) {
    const std::string* v = find(key);
    return v ? *v : def;
}

void UserDefault::setStringForKey(const char* key, const std::string& value) {
    store(key, value);
}

bool UserDefault::keepCorruptFile() {
    const std::string kept = m_filePath + ".bad";
    // A file gone meanwhile leaves nothing to keep.
    if (std::rename(m_filePath.c_str(), kept.c_str()) != 0 && errno != ENOENT) {
        // Copied at once, because the calls made for the log line may change errno.
        const int error = errno;
        log("UserDefault: cannot keep %s as %s (%s); not writing over it", m_filePath.c_str(), kept.c_str(),
            std::strerror(error));
        return false;
    }
    log("UserDefault: kept the unreadable %s as %s", m_filePath.c_str(), kept.c_str());
    // Cleared so that a later flush does not rename the good file, written after this, to ".bad"
    // as well.
    m_bCorruptFile = false;
    return true;
}

void UserDefault::flush() {
    if (!m_bDirty) return;
    // Reached only with changed values, so a corrupt file stays in place as long as nothing is
    // set.
    if (m_bCorruptFile && !keepCorruptFile()) return; // the next flush tries again
    RefPtr<Dictionary> dict = RefPtr<Dictionary>::adopt(new Dictionary());
    for (const auto& [key, text] : m_values) {
        RefPtr<String> s = RefPtr<String>::adopt(new String(text));
        dict->setObject(s.get(), key);
    }
    // The dirty mark survives a failed write, which is what makes the next flush try again.
    if (PropertyList::writeToFile(dict.get(), m_filePath)) m_bDirty = false;
}

} // namespace engine
