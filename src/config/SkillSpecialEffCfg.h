// SkillSpecialEffCfg: the special effect table "config/battle/tb_cfg_skill_effect_special.plist" (by
// decimal id), read at construction and kept. A missing row gives the all-zero record, silently.
#pragma once

#include "config/SkillSpecialEffInfo.h"
#include "core/base/Singleton.h"
#include "engine/Dictionary.h"

class SkillSpecialEffCfg : public Singleton<SkillSpecialEffCfg> {
public:
    SkillSpecialEffCfg();
    SkillSpecialEffInfo getSpecialEffInof(int specialId);

private:
    engine::RefPtr<engine::Dictionary> m_pEffects;
};
