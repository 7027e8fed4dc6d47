// Every player-visible text, looked up by key in the language table "language/language.plist".
//
// General lookup: section "language" first (a non-empty string), then "language1" (any entry, even
// empty); a key missing from both is logged and returned as it stands, without substitution.
// Index substitution fills "{S0}", "{S1}", ... from a value list; named substitution pairs a
// placeholder list with a value list by position. C-string results point into one text buffer and
// stay valid only until the next call on the manager. Main thread only.
#pragma once

#include "core/Singleton.h"
#include "engine/Object.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class String;
} // namespace engine

class LanguageManager : public Singleton<LanguageManager> {
public:
    LanguageManager();
    ~LanguageManager();

    void initManager() {}
    engine::Dictionary* getLanguageDict() const { return m_languageDict.get(); }
    void updateLanguageDict();

    std::string getLanguageByKey(const std::string& key, engine::Array* placeholders, engine::Array* values);
    std::string getLanguageByKeyReplaceArray(const std::string& key, engine::Array* values);
    std::string getLanguageByKeyChar(const char* key, engine::Array* placeholders, engine::Array* values);
    std::string getCCStringByKeyChar(const char* key, engine::Array* placeholders, engine::Array* values);
    // Values are C strings ended by a null pointer; they fill "{S0}", "{S1}", ...
    std::string getCCStringByKeyCharEx(const char* key, ...);

    const char* getMessageByKey(const std::string& key, engine::Array* placeholders, engine::Array* values);
    const char* getMessageByServerMsg(engine::Dictionary* message, engine::Array* placeholders,
                                      engine::Array* values);
    void printMessageByServerMsg(engine::Dictionary* reply);
    std::string getMessageKey(engine::Dictionary* message);

    // "N<player id>_<server id>_": the per-account prefix of stored-setting keys.
    std::string getServerIdAndUserId();
    bool isNewIndex(const std::string& first, const std::string& second) { return false; }
    bool isHandIndex(const std::string& key);
    bool isCompletedIndex();

    // Pieces between separators, empty pieces dropped; an auto-released array of engine strings.
    engine::Array* componentsSeparatedByString(const std::string& text, const std::string& separator);

    // Names and texts by type and id, each from its own section (LanguageManager_names.cpp).
    std::string getGeneralNameByType(int type);
    std::string getEquipNameByType(int type);
    std::string getPropNameByType(int type);
    std::string getCoinNameByType(int type);
    std::string getWarBookNameByType(int type);
    std::string getTreasureNameByType(int type);
    std::string getTreasureGemEffectByType(int type);
    std::string getBuffNameByType(int type);
    std::string getBuffDescByType(int type);
    std::string getLegionNameByLegionId(int id);
    std::string getskillInNameByType(int type);
    std::string getskillInDescByType(int type);
    std::string getNewNpcLanguageByKey(const std::string& key, engine::Array* placeholders, engine::Array* values);
    // "gem_cn": a missing key is logged and comes back as itself.
    std::string getWarTreasureLanguageByKey(const std::string& key, engine::Array* placeholders,
                                            engine::Array* values);
    // The display name of an award class and type.
    std::string getBlessingNameByClassAndType(int awardClass, int type);

    // The substitution rules, shared by the typed getters of this class.
    static std::string replaceByIndex(std::string text, engine::Array* values);
    static std::string replaceByName(std::string text, engine::Array* placeholders, engine::Array* values);
    // General lookup without substitution; found is false for a key missing from both sections.
    std::string lookUp(const std::string& key, bool& found) const;

private:
    // The text of a key in one section, or null when the section or the key is missing.
    const engine::String* sectionText(const char* section, const std::string& key) const;
    void load();
    const std::string& buffer(std::string text);

    engine::RefPtr<engine::Dictionary> m_languageDict;
    std::string m_textBuffer;
};
