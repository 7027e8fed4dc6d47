// LanguageManager: the language table ("language/language.plist" under the resource root), a dictionary
// of sections, each a dictionary from key to text.
//
// - General lookup: section "language", then "language1" when the first has no non-empty text; a key
//   missing from both is logged and comes back as the key itself, without substitution.
// - Index substitution fills "{S0}", "{S1}", ... from a value list in index order; named substitution
//   pairs a placeholder list with a value list by position.
// - Section getters read one section directly, without the general fallback.
// - Server messages: a reply's "message" entry maps codes to texts composed by the server (the table
//   is not consulted); getMessageByServerMsg returns a C string into one text buffer, valid until its
//   next call.
// Main thread only.
#pragma once

#include "core/Singleton.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"

#include <string>

class LanguageManager : public Singleton<LanguageManager> {
public:
    LanguageManager();

    engine::Dictionary* getLanguageDict() const { return m_pLanguage.get(); }
    void updateLanguageDict();

    // General lookup; the first list is not read, the second fills the index placeholders.
    std::string getLanguageByKey(const std::string& key, engine::Array* placeholders, engine::Array* values);
    std::string getLanguageByKeyReplaceArray(const std::string& key, engine::Array* values);
    // General lookup with named substitution.
    std::string getCCStringByKeyChar(const char* key, engine::Array* placeholders, engine::Array* values);

    // Pieces between the separators, empty pieces dropped; an auto-released array of texts.
    engine::Array* componentsSeparatedByString(const std::string& text, const std::string& separator);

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
    std::string getNewNpcLanguageByKey(const std::string& key, engine::Array* placeholders,
                                       engine::Array* values);
    // "gem_cn": a missing key is logged and comes back as itself.
    std::string getWarTreasureLanguageByKey(const std::string& key, engine::Array* placeholders,
                                            engine::Array* values);
    // The display name of an award class and type.
    std::string getBlessingNameByClassAndType(int awardClass, int type);

    // The text of the first entry of message (its key + ":null" for a JSON null), with named
    // substitution; "" for a null or empty message.
    const char* getMessageByServerMsg(engine::Dictionary* message, engine::Array* placeholders,
                                      engine::Array* values);
    // Shows the text of reply["message"] as a toast at the screen centre (0.2 s, default size).
    void printMessageByServerMsg(engine::Dictionary* reply);

    static std::string replaceIndexed(std::string text, engine::Array* values);
    static std::string replaceNamed(std::string text, engine::Array* placeholders, engine::Array* values);

private:
    // The text of a key in one section, or null when the section or key is missing or not a text.
    const engine::String* sectionText(const char* section, const std::string& key) const;
    // General lookup without substitution; found is false for a missing key.
    std::string generalText(const std::string& key, bool& found) const;

    engine::RefPtr<engine::Dictionary> m_pLanguage;
    std::string m_buffer;
};
