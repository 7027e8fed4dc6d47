// LanguageManager: every text the player sees, looked up by key in the language table
// "language/language.plist" under the resource prefix: a dictionary of sections, each a dictionary from
// key to text.
//
// - General lookup: section "language" first (a non-empty text), then "language1" (any entry, even an
//   empty one); a key missing from both is logged and comes back as the key itself, without substitution.
// - Index substitution fills "{S0}", "{S1}", ... from a value list, index by index, each pass on the text
//   the earlier passes left; named substitution pairs a placeholder list with a value list by position.
//   Both search from the start and go on right after each inserted text, so a value holding its own
//   placeholder is inserted once.
// - Server messages: the first entry of a reply's "message" dictionary, in the dictionary's order.
// - Section getters (LanguageManager_names.cpp) read one section directly, without the general fallback.
// - C-string results point into one text buffer and stay valid only until the next call on the manager;
//   callers copy them at once. Lookups that return a string also pass their result through the buffer.
// The table is read once, at construction, and again by updateLanguageDict after a resource update.
// Main thread only.
#pragma once

#include "core/Singleton.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"

#include <string>

class LanguageManager : public Singleton<LanguageManager> {
public:
    LanguageManager();
    ~LanguageManager();

    // Nothing: the table is loaded by the first use.
    void initManager() {}
    // The whole table (not retained for the caller).
    engine::Dictionary* getLanguageDict() const { return m_pLanguage.get(); }
    // Reads the table again (its path skips the file utilities' cache, so a downloaded copy is found).
    // A file that cannot be read leaves the table in place.
    void updateLanguageDict();

    // General lookup; the first list is not read, the values fill the index placeholders.
    std::string getLanguageByKey(const std::string& key, engine::Array* placeholders, engine::Array* values);
    std::string getLanguageByKeyReplaceArray(const std::string& key, engine::Array* values);
    std::string getLanguageByKeyChar(const char* key, engine::Array* placeholders, engine::Array* values);
    // General lookup with named substitution.
    std::string getCCStringByKeyChar(const char* key, engine::Array* placeholders, engine::Array* values);
    // Values are C strings ended by a null pointer; they fill "{S0}", "{S1}", ... by named substitution.
    std::string getCCStringByKeyCharEx(const char* key, ...);

    // The key's text in section "message" ("" when missing), named substitution; into the buffer.
    const char* getMessageByKey(const std::string& key, engine::Array* placeholders, engine::Array* values);
    // The text of the first entry of a server message (its key + ":null" for a JSON null, "" for a value
    // that is not a text), named substitution; "" for a null or empty message, the buffer untouched.
    const char* getMessageByServerMsg(engine::Dictionary* message, engine::Array* placeholders,
                                      engine::Array* values);
    // Shows the text of reply["message"] as a toast at the screen centre (0.2 s, default size).
    void printMessageByServerMsg(engine::Dictionary* reply);
    // The first key of the message, or "".
    std::string getMessageKey(engine::Dictionary* message);

    // "N<player id>_<server id>_": the per-account prefix of stored-setting keys.
    std::string getServerIdAndUserId();
    // False whatever the settings hold.
    bool isNewIndex(const std::string& first, const std::string& second);
    // Whether the stored integer setting prefix + key is 1 (a missing setting reads 0).
    bool isHandIndex(const std::string& key);
    bool isCompletedIndex();

    // Pieces between separators, searched left to right without overlap, empty pieces dropped; an
    // auto-released array of engine strings. An empty separator gives the whole text as one piece.
    engine::Array* componentsSeparatedByString(const std::string& text, const std::string& separator);

    // Names and texts by type and id, each from its own section.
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

    // The substitution rules, shared by every getter of this class.
    static std::string replaceIndexed(std::string text, engine::Array* values);
    static std::string replaceNamed(std::string text, engine::Array* placeholders, engine::Array* values);

private:
    // The text of a key in one section, or null when the section or key is missing or not a text.
    const engine::String* sectionText(const char* section, const std::string& key) const;
    // General lookup without substitution; found is false for a key missing from both sections.
    std::string generalText(const std::string& key, bool& found) const;
    // Stores text as the buffer's content and returns the buffer.
    const std::string& buffer(std::string text);

    engine::RefPtr<engine::Dictionary> m_pLanguage;
    std::string m_textBuffer;
};
