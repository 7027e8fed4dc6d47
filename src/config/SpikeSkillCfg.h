// SpikeSkillCfg: the boss skill table "config/battle/skill_boss.plist" ("BossEffect", "EffectIds"), read
// at construction and kept.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Dictionary.h"

class SpikeSkillCfg : public Singleton<SpikeSkillCfg> {
public:
    SpikeSkillCfg();
    virtual ~SpikeSkillCfg() = default;

    virtual engine::Dictionary* getCfgDic() const { return m_pTable.get(); }
    virtual void setCfgDic(engine::Dictionary* table) {
        if (table != m_pTable.get()) m_pTable = table;
    }

    // The object under "EffectId" of "BossEffect", or null.
    engine::Object* getBossSpikeEffectIds();
    int getEffectShowType(int effectId);
    int getEffectShowDis(int effectId);

private:
    engine::RefPtr<engine::Dictionary> m_pTable;
};
