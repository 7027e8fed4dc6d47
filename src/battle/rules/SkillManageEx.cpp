/*
 * Loads an army's skills from its model and fires them. Set-up passes each specialist effect id to
 * useSpecialSkill, which applies the skill at once or files it under its trigger type;
 * triggerPassivitySkill later tries the filed skills of one type. Both ways end in useSkill, which
 * hands each effect of the skill to BuffManage. initWithArmy must run first, since it stores the
 * owner that is passed as caster.
 */
#include "battle/rules/SkillManageEx.h"

#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/BattleNumber.h"
#include "battle/rules/BuffManage.h"
#include "config/SkillCfg.h"
#include "config/SkillEffectCfg.h"
#include "engine/Array.h"
#include "engine/Random.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

void SkillManageEx::initWithArmy(ArmyController* army) {
    // Set before the loop below, which may already cast skills on the owner.
    m_pOwner = army;
    m_passives.clear();
    ArmyModel* model = army ? army->getArmyModel() : nullptr;
    m_uniqueSkillId = model ? model->getGeneralSkill() : 0;
    engine::Dictionary* specials = model ? model->getSpecialistEffects() : nullptr;
    if (!specials) return;
    for (const auto* element : *specials) {
        const engine::String key(element->getStrKey());
        const int id = ReplyNumber::intOf(&key);
        const auto* text = dynamic_cast<engine::String*>(element->getObject());
        useSpecialSkill(id, text ? text->floatValue() : 0.0f);
    }
}

void SkillManageEx::useSpecialSkill(int skillId, float) {
    const SkillInfoS row = Singleton<SkillCfg>::instance()->getSkillInfo(skillId);
    // Type -99 is cast by the owner on itself and never filed, so passiveCount leaves it out.
    if (row.triggerType == -99) {
        useSkill(m_pOwner, m_pOwner, skillId);
        return;
    }
    const SkillObj passive{skillId, row.triggerTimes, row.triggerType, row.triggerRatio};
    for (auto& entry : m_passives) {
        if (entry.first == row.triggerType) {
            entry.second.push_back(passive);
            return;
        }
    }
    m_passives.emplace_back(row.triggerType, std::vector<SkillObj>{passive});
}

bool SkillManageEx::triggerPassivitySkill(int type, ArmyController* target, float value, void*) {
    std::vector<SkillObj>* list = nullptr;
    for (auto& entry : m_passives)
        if (entry.first == type) list = &entry.second;
    if (!list) return false;
    bool fired = false;
    for (std::size_t i = 0; i < list->size(); ++i) {
        // A copy, because useSkill may grow the list and move its entries.
        const SkillObj skill = (*list)[i];
        if (skill.remaining != -99 && skill.remaining < 1) continue;
        const int t = skill.triggerType;
        const float triggerRatio = skill.triggerRatio;
        const int ratio = BattleNumber::toInt(triggerRatio);
        bool fire = false;
        if (t == 1 || t == 2) {
            // A ratio of 0.25 becomes 250, so remainders below 250 fire.
            fire = engine::Random::shared().nextLong() % 1000 < BattleNumber::toInt(triggerRatio * 1000.0f);
        } else if (t == 4 || t == 5 || t == 7) {
            // With ratio 3, values 3, 6 and 9 fire, and so does 0; the test for 0 prevents a
            // division by zero.
            fire = ratio != 0 && BattleNumber::toInt(value) % ratio == 0;
        } else if (t == 6) {
            fire = value >= triggerRatio;
        } else if (t == 8 || t == 9) {
            fire = true;
        }
        if (!fire) continue;
        // The trigger is spent before the skill runs, so a nested trigger already sees the lower
        // count.
        if (skill.remaining != -99) (*list)[i].remaining -= 1;
        fired = true;
        useSkill(m_pOwner, target, skill.skillId);
        // useSkill may have registered passives: find this type's list again.
        list = nullptr;
        for (auto& entry : m_passives)
            if (entry.first == type) list = &entry.second;
        if (!list) break;
    }
    return fired;
}

void SkillManageEx::useSkill(ArmyController* caster, ArmyController* target, int skillId) {
    engine::Array* effects = Singleton<SkillCfg>::instance()->getEffectId(skillId);
    if (!effects) return;
    // Holds the array while the effects run, whatever they do to its other owners.
    engine::RefPtr<engine::Array> keep(effects);
    for (unsigned int i = 0; i < effects->count(); ++i) {
        auto* text = dynamic_cast<engine::String*>(effects->objectAtIndex(i));
        if (!text) continue;
        const int effectId = ReplyNumber::intOf(text);
        const SkillEffectInfo row = Singleton<SkillEffectCfg>::instance()->getSkillEffectInfo(effectId);
        BuffManage::triggerEffect(caster, target, effectId, row.effectValue, row.effectTime);
    }
}

// Skills with no triggers left stay filed and are still counted.
std::size_t SkillManageEx::passiveCount() const {
    std::size_t n = 0;
    for (const auto& entry : m_passives)
        n += entry.second.size();
    return n;
}
