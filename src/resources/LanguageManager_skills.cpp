// Skill texts: skill names, inner skills, sealed skill books, and skill descriptions whose numbers come
// from the skill table and, for a general's own skill, from that general's attributes.
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/SkillCfg.h"
#include "config/base/TableRow.h"
#include "core/base/StringUtils.h"
#include "core/model/GeneralModel.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"

using engine::Dictionary;
using engine::String;

namespace {
std::string dec(int n) {
    return StringUtils::intToString(n);
}

// Skill kinds as getGeneralSkillType reports them: for this one the number in the description is
// worked out here, for the next one the caller supplies the text. Any other kind has no
// description in getSkillDescribeByType.
constexpr int kKindComputed = 1;
constexpr int kKindCallerText = 2;
} // namespace

std::string LanguageManager::getSkillNameByType(int skill) {
    return getSkillNameDesLanguageByKey("skillName" + dec(skill), nullptr, nullptr);
}

// The id is used directly as a skill number, so it shares the names and the key fallback of
// getSkillNameByType.
std::string LanguageManager::getzhuanjingNamebyId(int id) {
    return getSkillNameByType(id);
}

std::string LanguageManager::getskillInNameByType(int type) {
    return sectionTextOr("skill_intro_cn", "skillInName" + dec(type), std::string());
}

std::string LanguageManager::getskillInDescByType(int type) {
    return sectionTextOr("skill_intro_cn", "skillInDesc" + dec(type), std::string());
}

// Reads the same entry as getskillInDescByType; the second argument has no effect.
std::string LanguageManager::getUserSkillDescribeByType(int type, int) {
    return buffer(sectionTextOr("skill_intro_cn", "skillInDesc" + dec(type), std::string()));
}

std::string LanguageManager::getInterSkillNameByType(int type) {
    return getLanguageByKey("interTechName" + dec(type), nullptr, nullptr);
}

// Returns the entry that getSkillDescribeByType fills in, but unfilled, so its placeholders are
// still in the text.
std::string LanguageManager::getSkillDesc(int skill) {
    return buffer(sectionTextOr("skillNameDes", "skillDescription" + dec(skill), std::string()));
}

// Caller text is handled before any general is looked up, so wit and generalType matter only for
// the computed kind.
std::string LanguageManager::getSkillDescribeByType(int skill, int wit, int generalType,
                                                    const std::string& text) {
    const std::string key = "skillDescription" + dec(skill);
    SkillCfg* skills = Singleton<SkillCfg>::instance();
    const int kind = skills->getGeneralSkillType(skill);
    if (kind == kKindCallerText)
        return getSkillNameDesLanguageByKey(key, placeholderList(1), textList({text}));
    if (kind != kKindComputed) return std::string();

    // The higher growth applies when no general is given, when its row is missing and for
    // profession 1; only a row with another profession lowers it.
    float growth = 0.0013f;
    if (generalType >= 1) {
        GeneralConfig* general = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
        if (!general)
            engine::log("LanguageManager: no general of type %d for a skill text", generalType);
        else if (general->getProfessionI() != 1)
            growth = 0.0008f;
    }
    const auto hurt = static_cast<float>(skills->getGeneralSkillHurt(skill));
    const auto w = static_cast<float>(wit);
    // With wit 100 and hurt 200 this is 30 + 200 * 1.13, about 256; at the lower growth it is 30 +
    // 200 * 1.08, about 246.
    const float value = w * 0.3f + hurt * (1.0f + w * growth);
    return getSkillNameDesLanguageByKey(key, placeholderList(1), textList({dec(ReplyNumber::toInt(value))}));
}

// Shows damage and a percentage from the general's own attributes and the training row of its work
// position, where the form above has one number and a fixed growth.
std::string LanguageManager::getSkillDescribeByType1(int skill, GeneralModel* general,
                                                     const std::string& text) {
    SkillCfg* skills = Singleton<SkillCfg>::instance();
    // Other kinds read no general: they read as in the first form.
    if (skills->getGeneralSkillType(skill) != kKindComputed) return getSkillDescribeByType(skill, 0, 0, text);
    // Checked only after the kind, so a null general is fine for skills that need no attributes.
    if (!general) return std::string();

    GeneralConfigList* generals = Singleton<GeneralConfigList>::instance();
    // Stays 0 when the general has no row; the training row is then asked for with 0 and wit is
    // the attribute used.
    int workPos = 0;
    if (GeneralConfig* row = generals->getGeneralFromType(general->getGeneralType()))
        workPos = row->getWorkPos();
    else
        engine::log("LanguageManager: no general of type %d for a skill text", general->getGeneralType());
    // What the training row lacks (or a missing row) reads as 0.
    const TableRow train(generals->getTrainTipDataByTag(workPos));

    // Positions 1, 2 and 3 use force, leadership and speed; wit serves every other position.
    int attribute = general->getWitvalue();
    if (workPos == 1)
        attribute = general->getForceValue();
    else if (workPos == 2)
        attribute = general->getLeaderValue();
    else if (workPos == 3)
        attribute = general->getSpeedValue();

    const auto hurt = static_cast<float>(skills->getGeneralSkillHurt(skill));
    const auto wit = static_cast<float>(general->getWitvalue());
    const float e = train.real("e");
    // With hurt 200, attribute 100 and "ee" 0.002 this gives 240. If "ee" reads as 0, the plain
    // hurt is shown.
    const float damage = hurt * (1.0f + static_cast<float>(attribute) * train.real("ee"));
    // The last term levels off: as e * wit grows it nears "MaxSD" but does not reach it. With
    // "InitSD" 0.5, "MaxSD" 1 and e * wit at 1, the rate is 1.5 + 0.5 = 2, shown as "200%". A
    // missing row gives 1, shown as "100%".
    const float rate = (train.real("InitSD") + 1.0f) + (train.real("MaxSD") * e * wit) / (1.0f + e * wit);
    const std::string shownRate = dec(ReplyNumber::toInt(rate * 100.0f)) + "%";
    // The order matters: damage fills the first placeholder and the rate the second.
    return getSkillNameDesLanguageByKey("skillDescription" + dec(skill), placeholderList(2),
                                        textList({dec(ReplyNumber::toInt(damage)), shownRate}));
}

std::string LanguageManager::getSealedBookProfileByType(int type) {
    return buffer(sectionTextOr("bookskill_intro_cn", "bookskill_intro_" + dec(type), std::string()));
}

// The key is the bare number, so type 12 reads "12"; getBookSkillSubLanguageByKey reads the same
// section with a key from its caller.
std::string LanguageManager::getSealedBookDescByType(int type) {
    return buffer(sectionTextOr("bookskill_sub_cn", dec(type), std::string()));
}
