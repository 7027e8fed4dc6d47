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
// - Typed getters (LanguageManager_*.cpp, by facet) read one section directly, without the general
//   fallback, unless they say they use the general lookup.
// - C-string results point into one text buffer and stay valid only until the next call on the manager;
//   callers copy them at once. Lookups that return a string also pass their result through the buffer.
// The table is read once, at construction, and again by updateLanguageDict after a resource update.
// Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"

#include <initializer_list>
#include <string>

class GeneralModel;
namespace engine {
class LabelTTF;
class Sprite;
class String;
} // namespace engine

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
    // The general lookup of prefix + the decimal kind (a type, a grade, a state read from a reply or a
    // table), values filling the index placeholders; "" when the table has no such key, so a value out of
    // the table's range shows nothing, never the key.
    std::string getKindText(const std::string& prefix, long long kind, engine::Array* values = nullptr);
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
    // Whether the guide's per-account flag first is 1 and second is not (its step is shown, the next
    // one not yet).
    bool isNewIndex(const std::string& first, const std::string& second);
    // Whether the stored integer setting prefix + key is 1 (a missing setting reads 0).
    bool isHandIndex(const std::string& key);
    bool isCompletedIndex();

    // Pieces between separators, searched left to right without overlap, empty pieces dropped; an
    // auto-released array of engine strings. An empty separator gives the whole text as one piece.
    engine::Array* componentsSeparatedByString(const std::string& text, const std::string& separator);

    // ---- Typed getters: LanguageManager_format.cpp, _markup.cpp, _sections.cpp, _names.cpp, _awards.cpp,
    // _skills.cpp. Section getters read their one section directly: no "language1" fallback.

    // Text formatting (LanguageManager_format.cpp). A UTF-8 character runs from a lead byte for as many
    // bytes as the lead has leading one bits (1 for none or one, at most 6), cut at the end of the text;
    // the following bytes are not checked. A NUL byte is a character whose piece is empty.
    engine::Array* getincisionStr(const std::string& text);
    // The text itself when it has at most count characters, else its first count characters and "...".
    std::string interceptStrByLen(const std::string& text, int count);
    // The spell formatters: the values, in argument order, fill "{S0}", "{S1}", "{S2}" of the key's text.
    std::string getOnespellStringByLanguage(const std::string& value, const std::string& key);
    std::string getOnespellLanguage(int value, const std::string& key);
    std::string getOnespellLanguagefloat(float value, const std::string& key);
    std::string getTwoSpellLanguage(int first, int second, const std::string& key);
    std::string getTwoSpellLanguagefloat(float first, float second, const std::string& key);
    std::string getThreeSpellLanguage(float first, float second, float third, const std::string& key);
    std::string getTwoStringSpellLanguage(const std::string& text, int number, const std::string& key);
    std::string getOneTwoStringSpell(const std::string& first, const std::string& second,
                                     const std::string& key);
    // Index substitution into the text itself (not looked up); a null list leaves it unchanged.
    std::string ReplaceStringByNotLanguage(const std::string& text, engine::Array* values);
    // Sets the label to "+" and the strengthening level as equipment of that quality shows it.
    void ShowStrengSection(engine::LabelTTF* label, int level, int quality);
    // "multiplyLable" / "numberWan1" with the value below the threshold, else "myriadLabel" /
    // "numberWan2" with the value in ten thousands (truncated).
    std::string getNumIsWan(int value, int threshold);
    std::string getNumIsWanNoX(int value, int threshold);
    // "AddPercentLabel" with the fraction as a percentage, one decimal ("0" for 0).
    std::string getAddPercentByFloat(float fraction);
    // One text of "common_dialog_cn", picked by the microseconds of the time of day; "" without any.
    std::string getRandomTip();
    // Toast at the screen centre naming the goods that are lacking; nothing when there is no text.
    void showNoEnoughTip(int goodsType);

    // Rich-text markup for HTMLLabelTTF (LanguageManager_markup.cpp). Texts of the language table go in
    // as they are (their own markup stays); every text that is a value (the values of the two-colour
    // form, the second string of SpellHTMlLabel, both strings of SpellHTMlLabelByTwoSpell) is escaped,
    // since values carry server and player text. A caller with such text for the plain form escapes it
    // with escapeMarkup first.
    static std::string escapeMarkup(const std::string& text);
    // "<font size=N color='#rrggbb'>text</font>", the colour from the style sheet.
    std::string getHTMLText(const std::string& text, int colour, int size);
    // The pieces of text between separators, each in the first colour, except a piece that is exactly
    // "{Sj}" for a value j: that value, escaped, in the value colour and size.
    std::string getHTMLText(const std::string& text, int colour, int size, engine::Array* values,
                            int valueColour, int valueSize, const std::string& separator);
    std::string SpellHTMlLabel(const std::string& key, int colour, const std::string& text, int textColour,
                               int size);
    std::string SpellHTMlLabelByTwoSpell(const std::string& first, int colour, const std::string& second,
                                         int secondColour, int size);
    // Empties the label and hangs a new outlined, shadowed rich-text label under it, at its anchor,
    // through the markup port (resources/MarkupPort.h); without a label, or without the port's answer,
    // null and the label is left as it was.
    engine::Sprite* createHTML(engine::LabelTTF* label);

    // Section texts with placeholders (LanguageManager_sections.cpp). A missing key gives what each line
    // says; C-string results point into the text buffer.
    std::string getLanguagePVEDialogueByKeyReplaceArray(const std::string& key, engine::Array* values);
    // As above, then every "{:player}" becomes the player's nickname.
    std::string getStoryTalkLanguage(const char* key, engine::Array* values);
    // Missing: "语言包没有该语言".
    std::string getSystemLanguage(const std::string& key, engine::Array* values);
    std::string getSystemChannelLanguage(const std::string& key, engine::Array* values);
    // Missing: "".
    std::string getCommonLanguageByKeyFromTag(const std::string& key, const std::string& section,
                                              engine::Array* values);
    // Missing: the key.
    const char* getgeneralNameLanguageByKey(const std::string& key, engine::Array* placeholders,
                                            engine::Array* values);
    // Missing: "".
    const char* gettaskLanguageByKey(const std::string& key, engine::Array* placeholders,
                                     engine::Array* values);
    // The text of a key that may be absent by design (a task's optional dialogue lines), or "" without
    // recording an asset miss; no substitution.
    std::string optionalText(const char* section, const std::string& key) const;
    const char* getNewNpcLanguageByKey(const std::string& key, engine::Array* placeholders,
                                       engine::Array* values);
    // "NewNpc": first fills "{S0}", second "{S1}"; the key comes last. Missing: "".
    std::string getNewcityTwoSpellLanguage(const std::string& first, const std::string& second,
                                           const std::string& key);
    // "gem_cn". Missing: the key, logged.
    const char* getWarTreasureLanguageByKey(const std::string& key, engine::Array* placeholders,
                                            engine::Array* values);
    // "skillNameDes". Missing: the key, not logged.
    const char* getSkillNameDesLanguageByKey(const std::string& key, engine::Array* placeholders,
                                             engine::Array* values);
    // "bookskill_sub_cn". Missing: "".
    std::string getBookSkillSubLanguageByKey(const char* key, engine::Array* placeholders,
                                             engine::Array* values);
    // "newIndex". Missing: the key.
    std::string getNewIndexTextTipLanguageByKey(const std::string& key);

    // Names and texts by type and id (LanguageManager_names.cpp); keys written with "%d".
    std::string getGeneralNameByType(int type);
    std::string getAssistNameByType(int type);
    std::string getSoldiersNameByType(int type);
    std::string getSealedBookNameByType(int type);
    std::string getCoinNameByType(int type);
    std::string getBuildingNameByType(int type);
    std::string getEquipNameByType(int type);
    std::string getPropNameByType(int type);
    const char* getGoodsDesByGoodsType(int type);
    const char* getGoodsLackTipByGoodsType(int type);
    const char* getGoodsTipByGoodsType(int type);
    const char* getGoodsTipByGoodsType(int type, engine::Array* placeholders, engine::Array* values);
    std::string getNewIndexLanguageByKey(int step);
    std::string getNewcityLanguageByKey(int n);
    // By the general's portrait id; "" (logged) for a general type the general table lacks.
    std::string getGeneralDialogByKey(int generalType);
    // A random line of the general's quote set ("quote<set>_<1..10>"); "" when missing or when the
    // general table lacks the type.
    std::string createQuoteByTypeAndId(int generalType);
    std::string getMiddesBytagOrType(int tag, int type);
    // Tag 0 gift, 1 impact, 2 honour, 3 general; "" for any other tag.
    std::string getMidNameBytagOrType(int tag, int type);
    // The key of a reward's name, nothing looked up.
    std::string getRewardLanguageKeyByTypeAndId(int awardType, int id);

    // Award names and texts by number (LanguageManager_awards.cpp).
    std::string getBlessingNameByClassAndType(int awardClass, int type);
    std::string getFragmentNameById(int type);
    // Inventory kind 1 equipment, 2 goods, 4 war book, 5 gem; "" for any other or a missing record.
    std::string getGoodsName(int kind, int id);
    std::string getBuffNameByType(int type);
    std::string getBuffDescByType(int type);
    std::string getBuffTitleByType(int type);
    std::string getBuffIconPathByType(int type);
    std::string getLegionNameByLegionId(int id);
    std::string getLegionDescByLegionId(int id, int extra);
    std::string getWarBookNameByType(int type);
    std::string getTreasureNameByType(int type);
    std::string getTreasureGemEffectByType(int type);
    std::string getSoldierTypeDisByType(int type);
    std::string getMulBattleName(int number);
    std::string getEquipPropertDes(int id);
    std::string getMissonNameById(int id);
    std::string getMissonDescById(int id);
    std::string getPveNamebyWardId(int id);
    std::string getRoleTalentDesc(const std::string& key, engine::Array* values);
    std::string getclubTechByReplaceArray(const char* key, engine::Array* placeholders,
                                          engine::Array* values);
    // The player's camp, then the number, then "UnlockDesc" in "pub_desc_cn".
    std::string getJobsMuseumDesc(int number);
    std::string getGeneralCareer(int number);
    // Guide numbers of 18 and above read guide 18. A step has up to three lines and callers probe for
    // them, so a missing line is no asset miss (the title is).
    std::string getGuideDlgById(int guide, int step);
    std::string getGuideDlgTitleById(int guide);

    // Skill texts and skill values (LanguageManager_skills.cpp).
    std::string getSkillNameByType(int skill);
    std::string getzhuanjingNamebyId(int id);
    std::string getskillInNameByType(int type);
    std::string getskillInDescByType(int type);
    std::string getUserSkillDescribeByType(int type, int extra);
    std::string getInterSkillNameByType(int type);
    std::string getSkillDesc(int skill);
    // Kind 1: "{S0}" = wit x 0.3 + hurt x (1 + wit x k), k by the general type's profession; kind 2: the
    // caller's text; any other kind: "".
    std::string getSkillDescribeByType(int skill, int wit, int generalType, const std::string& text);
    // Kind 1: "{S0}" the damage from the general's working attribute, "{S1}" the rate in percent.
    std::string getSkillDescribeByType1(int skill, GeneralModel* general, const std::string& text);
    std::string getSealedBookProfileByType(int type);
    std::string getSealedBookDescByType(int type);

    // The substitution rules, shared by every getter of this class.
    static std::string replaceIndexed(std::string text, engine::Array* values);
    static std::string replaceNamed(std::string text, engine::Array* placeholders, engine::Array* values);

private:
    // The text of a key in one section, or null when the section or key is missing or not a text; a
    // miss is recorded as the asset miss "section/key".
    const engine::String* sectionText(const char* section, const std::string& key) const;
    // The same for a text that may be absent: nothing is recorded.
    const engine::String* optionalSectionText(const char* section, const std::string& key) const;
    // General lookup without substitution; found is false for a key missing from both sections, and
    // that miss is recorded as the asset miss of the key alone.
    std::string generalText(const std::string& key, bool& found) const;
    // Stores text as the buffer's content and returns the buffer.
    const std::string& buffer(std::string text);

    // ---- Helpers of the typed getters.
    // The section's text of key, or missing when the section or key is absent or not a text.
    std::string sectionTextOr(const char* section, const std::string& key, const std::string& missing) const;
    // An auto-released array of engine strings holding the texts, in order.
    static engine::Array* textList(std::initializer_list<std::string> texts);
    // "{S0}", "{S1}", ... up to count - 1, as an auto-released array.
    static engine::Array* placeholderList(int count);

    engine::RefPtr<engine::Dictionary> m_pLanguage;
    std::string m_textBuffer;
};

// The language table.
inline LanguageManager* texts() {
    return Singleton<LanguageManager>::instance();
}
