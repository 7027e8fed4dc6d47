/*
 * Answers questions about skills from two dictionaries loaded in the constructor. Look-ups by
 * skill id go through row(), which asks the virtual getSkillCfg() each time, so a table swapped in
 * by setSkillCfg counts from the next call. getUserSkillByType instead walks the whole
 * introduction table. Only getSkillInfo asserts on a missing row; the single-column getters go on
 * with an empty row.
 */
#include "config/SkillCfg.h"

#include "config/UserSkillCfg.h"
#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "engine/Log.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/base/ResourcePath.h"

SkillCfg::SkillCfg() {
    // A virtual call during construction runs SkillCfg's own version, even when a subclass
    // overrides it.
    setSkillCfg(TableFile::readRelative("config/battle/tb_cfg_skill.plist"));
    m_pIntroductions = TableFile::read(Singleton<PathManager>::instance()->getUserSkillCfgFile());
}

void SkillCfg::setSkillCfg(engine::Dictionary* skills) {
    // Setting the table already held changes nothing; another one replaces it and is kept
    // referenced by the member.
    if (skills != m_pSkills.get()) m_pSkills = skills;
}

engine::Dictionary* SkillCfg::row(int skillId) const {
    return TableRow::child(getSkillCfg(), skillId);
}

SkillInfoS SkillCfg::getSkillInfo(int skillId) {
    SkillInfoS info;
    TableRow r(row(skillId));
    if (!r) {
        ENGINE_ASSERT(false, "是不是配置表不是最新的？");
        return info;
    }
    info.affectId = r.integer("AffectId");
    info.attackRange = r.integer("AttackRange");
    info.attackRangeType = r.integer("AttackRangeType");
    info.effectId = r.text("EffectId");
    info.hurt = r.integer("Hurt");
    info.skillIcon = r.text("SkillIcon");
    info.skillId = r.integer("SkillId");
    info.skillQuality = r.integer("SkillQuality");
    info.skillType = r.integer("SkillType");
    info.sound = r.integer("Sound");
    info.triggerRatio = r.real("TriggerRatio");
    info.triggerTimes = r.integer("TriggerTimes");
    info.triggerType = r.integer("TriggerType");
    info.attackType = r.integer("AttackType");
    return info;
}

int SkillCfg::getGeneralSkillType(int skillId) {
    // An id below 1 gives -1, but a positive id without a row reads 0, so -1 is not the only sign
    // of an unknown skill.
    if (skillId < 1) return -1;
    return TableRow(row(skillId)).integer("SkillType");
}

int SkillCfg::getGeneralSkillHurt(int skillId) {
    return TableRow(row(skillId)).integer("Hurt");
}
int SkillCfg::getGeneralSkillHurtR(int skillId) {
    return TableRow(row(skillId)).integer("AttackRange");
}
int SkillCfg::getGeneralSkillShowR(int skillId) {
    return TableRow(row(skillId)).integer("PlayRange");
}
// Reads "AffectId", a single number, not the "EffectId" list that getEffectId splits.
int SkillCfg::getSpeciallyEffectId(int skillId) {
    return TableRow(row(skillId)).integer("AffectId");
}
int SkillCfg::getSoundId(int skillId) {
    return TableRow(row(skillId)).integer("Sound");
}
int SkillCfg::getSkillQuality(int skillId) {
    return TableRow(row(skillId)).integer("SkillQuality");
}

engine::Array* SkillCfg::getEffectId(int skillId) {
    const std::string effects = TableRow(row(skillId)).text("EffectId");
    // Only the leading number decides: "12,15" converts to 12 and is split into "12" and "15",
    // while "0,15" converts to 0 and gives an empty array.
    if (TableRow::toInt(effects) == 0) return engine::Array::create();
    return texts()->componentsSeparatedByString(effects, ",");
}

std::string SkillCfg::getEffectpng(int skillId) {
    return ResourcePath::getResourcePath(("skill/" + TableRow(row(skillId)).text("SkillIcon")).c_str());
}

// Icon name "7" with suffix ".png" gives "skill_7.png"; unlike getEffectpng, no resource root is
// put in front.
std::string SkillCfg::getSkillIcon(int skillId, const std::string& suffix) {
    return "skill_" + TableRow(row(skillId)).text("SkillIcon") + suffix;
}

// The argument serves as a skill id, since it selects the row.
std::string SkillCfg::getSpecializationNextAdd(int value) {
    return TableRow(row(value)).text("SpeLower");
}

engine::Array* SkillCfg::getUserSkillByType(int type) {
    engine::Array* out = engine::Array::create();
    // A missing introduction file gives an empty array, so callers can loop over the result
    // without a null check.
    if (!m_pIntroductions) return out;
    for (engine::DictElement* e : *m_pIntroductions) {
        UserSkillCfg* skill = UserSkillCfg::create(TableRow::asDictionary(e->getObject()), e->getStrKey());
        if (skill && skill->getskillType() == type) out->addObject(skill);
    }
    return out;
}
