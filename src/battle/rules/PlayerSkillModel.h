// PlayerSkillModel: one lord skill of the battle set-up ("MyPlayerSkill" or "OpPlayerSkill").
//
// Its two effects take value and time from the skill effect table, raised by their grow rule (1 the
// value, 2 the time). The record owns its copy of "ProDetail" (empty when missing).
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"

class PlayerSkillModel {
public:
    PlayerSkillModel() = default;
    virtual ~PlayerSkillModel() = default;

    void initWithDictData(const engine::Dictionary* skill);

    virtual int getEffectId1() const { return m_effectId1; }
    virtual int getGrowType1() const { return m_growType1; }
    virtual float getGrowValue1() const { return m_growValue1; }
    virtual int getEffectId2() const { return m_effectId2; }
    virtual int getGrowType2() const { return m_growType2; }
    virtual float getGrowValue2() const { return m_growValue2; }
    virtual int getNormalCD() const { return m_normalCD; }
    virtual int getSkillLevel() const { return m_skillLevel; }
    virtual int getSkillType() const { return m_skillType; }
    virtual int getAngerExpend() const { return m_angerExpend; }
    virtual engine::Array* getProDetail() const { return m_pProDetail.get(); }
    virtual float getEffectValue1() const { return m_effectValue1; }
    virtual float getEffectTime1() const { return m_effectTime1; }
    virtual float getEffectValue2() const { return m_effectValue2; }
    virtual float getEffectTime2() const { return m_effectTime2; }

private:
    int m_effectId1 = 0;
    int m_growType1 = 0;
    float m_growValue1 = 0;
    int m_effectId2 = 0;
    int m_growType2 = 0;
    float m_growValue2 = 0;
    int m_normalCD = 0;
    int m_skillLevel = 0;
    int m_skillType = 0;
    int m_angerExpend = 0;
    engine::RefPtr<engine::Array> m_pProDetail;
    float m_effectValue1 = 0;
    float m_effectTime1 = 0;
    float m_effectValue2 = 0;
    float m_effectTime2 = 0;
};
