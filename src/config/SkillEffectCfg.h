// SkillEffectCfg: the skill effect table "config/battle/tb_cfg_skill_effect.plist" (by decimal effect id),
// read at construction and kept.
#pragma once

#include "config/SkillEffectInfo.h"
#include "core/base/Singleton.h"
#include "engine/Dictionary.h"

class SkillEffectCfg : public Singleton<SkillEffectCfg> {
public:
    SkillEffectCfg();
    virtual ~SkillEffectCfg() = default;

    virtual engine::Dictionary* getSkillEffectCfg() const { return m_pEffects.get(); }
    // Keeps a reference, so that the table never reads a dictionary freed behind it.
    virtual void setSkillEffectCfg(engine::Dictionary* effects) { m_pEffects = effects; }

    // An id without a row raises an assertion and gives the empty record.
    SkillEffectInfo getSkillEffectInfo(int effectId);
    float getEffectValue(int effectId);
    int getEffectTime(int effectId);
    int getEffectR(int effectId);
    int getEffectTo(int effectId);
    int getEffectAffectType(int effectId);
    int getIsTip(int effectId);
    int getSkillType(int effectId);
    int getTriggerType(int) { return 0; }
    int getTriggerProcs(int) { return 0; }

private:
    // The row of an effect id, or null.
    engine::Dictionary* row(int effectId) const;

    engine::RefPtr<engine::Dictionary> m_pEffects;
};
