/*
 * Reads one skill's fields from the set-up dictionary, then works out value and time of both
 * effects from the effect table and the grow rules.
 */
#include "battle/rules/PlayerSkillModel.h"

#include "battle/rules/BattleNumber.h"
#include "config/SkillEffectCfg.h"

namespace {

// The value and time of an effect row raised by its grow rule; both 0 without an effect.
void effectOf(int effectId, int growType, float growValue, float& value, float& time) {
    value = 0;
    time = 0;
    if (effectId < 1) return;
    const SkillEffectInfo row = Singleton<SkillEffectCfg>::instance()->getSkillEffectInfo(effectId);
    value = row.effectValue;
    time = row.effectTime;
    // Other grow types leave the row as it is. A row of value 20 and time 5 with grow value 3
    // becomes 23 and 5 for type 1, 20 and 8 for type 2.
    if (growType == 1) value += growValue;
    if (growType == 2) time += growValue;
}

} // namespace

void PlayerSkillModel::initWithDictData(const engine::Dictionary* skill) {
    using N = BattleNumber;
    m_effectId1 = N::readInt(skill, "EffectId1");
    m_growType1 = N::readInt(skill, "GrowType1");
    m_growValue1 = N::readFloat(skill, "GrowValue1");
    m_effectId2 = N::readInt(skill, "EffectId2");
    m_growType2 = N::readInt(skill, "GrowType2");
    m_growValue2 = N::readFloat(skill, "GrowValue2");
    m_normalCD = N::readInt(skill, "NormalCD");
    m_skillLevel = N::readInt(skill, "SkillLevel");
    m_skillType = N::readInt(skill, "SkillType");
    m_angerExpend = N::readInt(skill, "AngerExpend");
    auto* detail = skill ? dynamic_cast<engine::Array*>(skill->objectForKey("ProDetail")) : nullptr;
    // A null skill or a missing list gives an empty array, so readers need not handle null after
    // this.
    m_pProDetail = detail ? engine::Array::createWithArray(detail) : engine::Array::create();
    // Done last, because it needs the ids and grow fields read above.
    effectOf(m_effectId1, m_growType1, m_growValue1, m_effectValue1, m_effectTime1);
    effectOf(m_effectId2, m_growType2, m_growValue2, m_effectValue2, m_effectTime2);
}
