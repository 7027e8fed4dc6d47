// SkillCfg: the skill table "config/battle/tb_cfg_skill.plist" (by decimal skill id) and the skill
// introduction table "config/city/skill_intro.plist", both read at construction and kept.
// Look-ups do not cache: each finds the row and builds a fresh result.
#pragma once

#include "config/SkillInfoS.h"
#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"

#include <string>

class SkillCfg : public Singleton<SkillCfg> {
public:
    SkillCfg();
    virtual ~SkillCfg() = default;

    virtual engine::Dictionary* getSkillCfg() const { return m_pSkills.get(); }
    virtual void setSkillCfg(engine::Dictionary* skills);

    // A skill id without a row raises an assertion and gives the empty record.
    SkillInfoS getSkillInfo(int skillId);
    // -1 for an id below 1.
    int getGeneralSkillType(int skillId);
    int getGeneralSkillHurt(int skillId);
    int getGeneralSkillHurtR(int skillId);
    int getGeneralSkillShowR(int skillId);
    // The effect ids as texts; empty unless "EffectId" starts with a non-zero number.
    engine::Array* getEffectId(int skillId);
    int getSpeciallyEffectId(int skillId);
    int getSoundId(int skillId);
    // The resource root, then "skill/" and the icon name.
    std::string getEffectpng(int skillId);
    // "skill_" + icon name + suffix.
    std::string getSkillIcon(int skillId, const std::string& suffix);
    int getSkillQuality(int skillId);
    std::string getSpecializationNextAdd(int value);
    // Introduction rows of a kind, in file order; new records on every call.
    engine::Array* getUserSkillByType(int type);

private:
    engine::Dictionary* row(int skillId) const;

    engine::RefPtr<engine::Dictionary> m_pIntroductions;
    engine::RefPtr<engine::Dictionary> m_pSkills;
};
