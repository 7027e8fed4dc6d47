// Text formatting: UTF-8 split and clip, the spell formatters, strengthening levels, ten thousands,
// percentages, the random loading tip and the goods shortage toast.
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/base/StringUtils.h"
#include "core/base/TipPort.h"
#include "engine/Clock.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"

#include <cstdio>

using engine::Array;
using engine::String;

namespace {

// Bytes of the character that starts at `at`: the lead byte's leading one bits, 1 for none or one,
// at most 6, and never past the end of the text.
std::size_t characterLength(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t ones = 0;
    // Each pass tests the next bit from the top. Lead byte 0xE4 is 1110 0100 in binary, so the
    // count stops at 3 and the character takes three bytes.
    while (ones < 6 && (lead & (0x80u >> ones)) != 0)
        ++ones;
    // A single leading one marks a UTF-8 continuation byte. Met out of place, it counts as one
    // character, so the callers' loops always move on.
    const std::size_t length = ones <= 1 ? 1 : ones;
    // A last character that is cut short would otherwise reach past the end. Since callers keep at
    // below the size, the result is at least 1.
    return std::min(length, text.size() - at);
}

// The character's piece: a NUL byte counts as a character but carries nothing.
std::string characterPiece(const std::string& text, std::size_t at, std::size_t length) {
    if (text[at] == '\0') return std::string();
    return text.substr(at, length);
}

} // namespace

// The fallback replaces only a lookup that returns null; a stored empty text is returned as empty.
std::string LanguageManager::sectionTextOr(const char* section, const std::string& key,
                                           const std::string& missing) const {
    const String* text = sectionText(section, key);
    return text ? text->getString() : missing;
}

Array* LanguageManager::textList(std::initializer_list<std::string> texts) {
    Array* list = Array::create();
    for (const std::string& text : texts)
        list->addObject(String::create(text));
    return list;
}

// Builds "{S0}", "{S1}" and so on. The spell formatters pair this list with textList by position,
// so count has to equal the number of texts passed beside it. A count of zero or less gives an
// empty list.
Array* LanguageManager::placeholderList(int count) {
    Array* list = Array::create();
    for (int i = 0; i < count; ++i)
        list->addObject(String::create("{S" + StringUtils::intToString(i) + "}"));
    return list;
}

// Yields one entry per character, not per byte. A NUL byte still gets an entry, an empty one, so
// positions in the list stay in step with the characters of the text.
Array* LanguageManager::getincisionStr(const std::string& text) {
    Array* pieces = Array::create();
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterLength(text, at);
        pieces->addObject(String::create(characterPiece(text, at, length)));
        at += length;
    }
    return pieces;
}

std::string LanguageManager::interceptStrByLen(const std::string& text, int count) {
    std::string clipped;
    int taken = 0;
    for (std::size_t at = 0; at < text.size();) {
        // Tested before a character is taken, so the dots appear only when something is left over.
        // With count 3, "abc" stays "abc" and "abcd" becomes "abc...". The dots come on top of
        // count. A count of 0 turns a non-empty text into the dots alone, while an empty text
        // never enters the loop.
        if (taken >= count) return clipped + "...";
        const std::size_t length = characterLength(text, at);
        clipped += characterPiece(text, at, length);
        ++taken;
        at += length;
    }
    return clipped;
}

// The spell formatters all work this way: key picks a template from the catalogue, and the
// arguments fill "{S0}" upwards in the order given. They differ only in how many arguments they
// take and how those become text, so swapping two arguments swaps their places in the sentence.
std::string LanguageManager::getOnespellStringByLanguage(const std::string& value, const std::string& key) {
    return getLanguageByKey(key, placeholderList(1), textList({value}));
}

std::string LanguageManager::getOnespellLanguage(int value, const std::string& key) {
    return getLanguageByKey(key, placeholderList(1), textList({StringUtils::intToString(value)}));
}

std::string LanguageManager::getOnespellLanguagefloat(float value, const std::string& key) {
    return getLanguageByKey(key, placeholderList(1), textList({StringUtils::floatToString(value)}));
}

std::string LanguageManager::getTwoSpellLanguage(int first, int second, const std::string& key) {
    return getLanguageByKey(key, placeholderList(2),
                            textList({StringUtils::intToString(first), StringUtils::intToString(second)}));
}

std::string LanguageManager::getTwoSpellLanguagefloat(float first, float second, const std::string& key) {
    return getLanguageByKey(
        key, placeholderList(2),
        textList({StringUtils::floatToString(first), StringUtils::floatToString(second)}));
}

// All three numbers go through floatToString, including whole ones, so their look depends on that
// helper and not on intToString.
std::string LanguageManager::getThreeSpellLanguage(float first, float second, float third,
                                                   const std::string& key) {
    return getLanguageByKey(key, placeholderList(3),
                            textList({StringUtils::floatToString(first), StringUtils::floatToString(second),
                                      StringUtils::floatToString(third)}));
}

std::string LanguageManager::getTwoStringSpellLanguage(const std::string& text, int number,
                                                       const std::string& key) {
    return getLanguageByKey(key, placeholderList(2), textList({text, StringUtils::intToString(number)}));
}

std::string LanguageManager::getOneTwoStringSpell(const std::string& first, const std::string& second,
                                                  const std::string& key) {
    return getLanguageByKey(key, placeholderList(2), textList({first, second}));
}

// The first argument is the text itself, not a catalogue key. Null values return it unchanged and
// skip buffer().
std::string LanguageManager::ReplaceStringByNotLanguage(const std::string& text, Array* values) {
    if (!values) return text;
    return buffer(replaceIndexed(text, values));
}

void LanguageManager::ShowStrengSection(engine::LabelTTF* label, int level, int quality) {
    if (!label) return;
    int shown = 0;
    // Below quality 6 the level is shown as it is, so 130 reads "+130". From quality 6 on, each
    // hundred starts a new count: 130 reads "+30", 200 reads "+0" and 250 reads "+50". Levels
    // below 1 at these qualities match no branch and keep the initial 0.
    if (quality < 6 || (level >= 1 && level <= 99))
        shown = level;
    else if (level >= 100 && level <= 199)
        shown = level - 100;
    else if (level >= 200)
        shown = level - 200;
    label->setString(("+" + StringUtils::intToString(shown)).c_str());
}

// Values under the threshold are shown in full, and the others as whole ten thousands. Integer
// division drops the rest, so 25999 becomes 2. The threshold only picks the template and doesn't
// change the divisor, so one under 10000 lets through values that show as 0.
std::string LanguageManager::getNumIsWan(int value, int threshold) {
    if (value < threshold)
        return getLanguageByKeyReplaceArray(
            "multiplyLable", textList({StringUtils::floatToString(static_cast<float>(value))}));
    return getLanguageByKeyReplaceArray("myriadLabel", textList({StringUtils::intToString(value / 10000)}));
}

// Same rule as getNumIsWan with another pair of templates; a change to the division belongs in
// both.
std::string LanguageManager::getNumIsWanNoX(int value, int threshold) {
    if (value < threshold)
        return getLanguageByKeyReplaceArray(
            "numberWan1", textList({StringUtils::floatToString(static_cast<float>(value))}));
    return getLanguageByKeyReplaceArray("numberWan2", textList({StringUtils::intToString(value / 10000)}));
}

// Takes a fraction, not a percentage: 0.125 gives "12.5". Exactly zero skips the formatting and
// reads "0" instead of "0.0". A tiny non-zero value such as 0.0001 is still formatted and reads
// "0.0".
std::string LanguageManager::getAddPercentByFloat(float fraction) {
    std::string value = "0";
    if (fraction != 0) {
        const float percent = fraction * 100.0f;
        char text[64];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(percent));
        value = text;
    }
    return getLanguageByKeyReplaceArray("AddPercentLabel", textList({value}));
}

std::string LanguageManager::getRandomTip() {
    auto* tips = dynamic_cast<engine::Dictionary*>(m_pLanguage->objectForKey("common_dialog_cn"));
    // The count is the divisor below, so an empty section has to leave here, before the remainder
    // is taken.
    if (!tips || tips->count() == 0) return std::string();
    const auto micros = static_cast<unsigned long long>(engine::clock().now().microseconds);
    // The clock's microseconds serve as the random source. With 10 tips and a reading of 1000007
    // the index is 7, the eighth entry met. The unsigned cast before this keeps the remainder from
    // being negative, so the index is always below the count.
    const unsigned int index = static_cast<unsigned int>(micros % tips->count());
    unsigned int at = 0;
    for (engine::DictElement* entry : *tips) {
        // The entry is reached by stepping through the dictionary. The counter rises on every
        // pass, also on those that are skipped.
        if (at++ != index) continue;
        auto* text = dynamic_cast<String*>(entry->getObject());
        return text ? text->getString() : std::string();
    }
    return std::string();
}

void LanguageManager::showNoEnoughTip(int goodsType) {
    std::string text;
    // Class 2 is the prop class, as in getBlessingNameByClassAndType, so goodsType has to be a
    // prop type. The record's name fills the template's single placeholder.
    if (AwardConfig* record = goods()->getAwardConfigByClassAndType(2, goodsType))
        text = getOnespellStringByLanguage(record->getAwardName(), "EvolutGoodsNotEnough");
    // Only some goods have a hint of their own, hence the optional lookup. When there is one, it
    // follows the first sentence after a comma.
    if (const String* lack =
            optionalSectionText("GoodsNameDes", "goodsLackTip" + StringUtils::intToString(goodsType)))
        text += "," + lack->getString();
    tipPort().showCentreTip(text, 0.2f);
}
