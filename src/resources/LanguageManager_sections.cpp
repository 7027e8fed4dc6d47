// Section texts with placeholders: story dialogues, system mails and channel messages, tasks, the guide's
// characters and city dialogues, war treasures, skill names and guide tips, each from its own section.
#include "core/base/PlayerPort.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"

using engine::Array;
using engine::String;

namespace {
// Shown in place of a missing mail or channel message; the other getters here fall back to the key
// or to an empty string.
const char* const kNoSuchText = "语言包没有该语言";
} // namespace

// A missing dialogue returns its key without filling in the values, and the miss goes through
// logOnce.
std::string LanguageManager::getLanguagePVEDialogueByKeyReplaceArray(const std::string& key, Array* values) {
    const String* text = sectionText("pve_dailog_cn", key);
    if (!text) {
        engine::logOnce(engine::LogLevel::Warn, "没有发现语言包 %s", key.c_str());
        return key;
    }
    return replaceIndexed(text->getString(), values);
}

std::string LanguageManager::getStoryTalkLanguage(const char* key, Array* values) {
    // A null key is looked up as an empty one, since a std::string cannot be built from null. The
    // values go in first, so a player marker inside one of them is replaced below as well.
    std::string text = getLanguagePVEDialogueByKeyReplaceArray(key ? key : "", values);
    const std::string marker = "{:player}";
    const std::string name = playerPort().getNickName();
    // The search resumes behind the inserted name. With "Hi {:player}!" and the name "Bo" the
    // marker is at 3 and the next search starts at 5. Starting again at 3 would never end for a
    // name that contains the marker itself.
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + name.size()))
        text.replace(at, marker.size(), name);
    return text;
}

// A miss is not logged; the reader sees the fixed notice and the key is lost.
std::string LanguageManager::getSystemLanguage(const std::string& key, Array* values) {
    const String* text = sectionText("email", key);
    return text ? replaceIndexed(text->getString(), values) : kNoSuchText;
}

std::string LanguageManager::getSystemChannelLanguage(const std::string& key, Array* values) {
    const String* text = sectionText("broadcast_cn", key);
    return text ? replaceIndexed(text->getString(), values) : kNoSuchText;
}

// The caller picks the section. An empty result can mean a missing key or an empty text, and
// nothing is logged to tell them apart.
std::string LanguageManager::getCommonLanguageByKeyFromTag(const std::string& key, const std::string& section,
                                                           Array* values) {
    const String* text = sectionText(section.c_str(), key);
    return text ? replaceIndexed(text->getString(), values) : std::string();
}

const char* LanguageManager::getgeneralNameLanguageByKey(const std::string& key, Array* placeholders,
                                                         Array* values) {
    const String* text = sectionText("generalName", key);
    if (!text) {
        engine::logOnce(engine::LogLevel::Warn, "没有发现语言包 %s", key.c_str());
        // Even the fallback goes through the buffer, because a pointer into key would depend on
        // the caller's string, often a temporary.
        return buffer(key).c_str();
    }
    return buffer(replaceNamed(text->getString(), placeholders, values)).c_str();
}

const char* LanguageManager::gettaskLanguageByKey(const std::string& key, Array* placeholders,
                                                  Array* values) {
    const String* text = sectionText("task", key);
    // A missing task text gives an empty C string, not the key, and leaves no log line.
    return buffer(text ? replaceNamed(text->getString(), placeholders, values) : std::string()).c_str();
}

// Reads the same section as getNewcityLanguageByKey, but a miss gives an empty string here and the
// key there.
const char* LanguageManager::getNewNpcLanguageByKey(const std::string& key, Array* placeholders,
                                                    Array* values) {
    const String* text = sectionText("NewNpc", key);
    return buffer(text ? replaceNamed(text->getString(), placeholders, values) : std::string()).c_str();
}

std::string LanguageManager::getNewcityTwoSpellLanguage(const std::string& first, const std::string& second,
                                                        const std::string& key) {
    // The placeholder count has to match the number of texts, two here, since the two lists are
    // used as pairs.
    return getNewNpcLanguageByKey(key, placeholderList(2), textList({first, second}));
}

const char* LanguageManager::getWarTreasureLanguageByKey(const std::string& key, Array* placeholders,
                                                         Array* values) {
    const String* text = sectionText("gem_cn", key);
    if (!text) {
        // Uses log where the general names use logOnce, so each miss is reported again.
        engine::log("没有%s该语言包", key.c_str());
        return buffer(key).c_str();
    }
    return buffer(replaceNamed(text->getString(), placeholders, values)).c_str();
}

const char* LanguageManager::getSkillNameDesLanguageByKey(const std::string& key, Array* placeholders,
                                                          Array* values) {
    const String* text = sectionText("skillNameDes", key);
    // A miss silently returns the key, and the skill getters inherit this: skill 5 without a name
    // shows "skillName5".
    return buffer(text ? replaceNamed(text->getString(), placeholders, values) : key).c_str();
}

// Accepts a null key, which is read as an empty one; a miss gives an empty string.
std::string LanguageManager::getBookSkillSubLanguageByKey(const char* key, Array* placeholders,
                                                          Array* values) {
    const String* text = sectionText("bookskill_sub_cn", key ? key : "");
    return text ? replaceNamed(text->getString(), placeholders, values) : std::string();
}

std::string LanguageManager::getNewIndexTextTipLanguageByKey(const std::string& key) {
    const String* text = sectionText("newIndex", key);
    if (!text) {
        engine::logOnce(engine::LogLevel::Warn, "没有发现语言包 %s", key.c_str());
        return key;
    }
    // The text is returned as stored, so placeholders in it stay visible.
    return text->getString();
}
