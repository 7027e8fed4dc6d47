// BuffManage: the buffs one army holds, by attribute id in the order attributes were first asked for.
// Sums attributes for the formulas (one effect id without overlay counts its strongest buff), applies
// instant and ticking heals and damage, counts time down, dispels, blocks immune loss effects, and
// lists icons, special effects and texts for the view.
// Main thread only.
#pragma once

#include <cstdint>

#include "battle/rules/BuffObj.h"
#include "engine/Dictionary.h"

#include <utility>
#include <vector>

class ArmyController;

class BuffManage {
public:
    using BuffList = std::vector<engine::RefPtr<BuffObj>>;

    BuffManage() = default;
    virtual ~BuffManage() = default;

    void initBuffDelegate(ArmyController* owner);
    virtual ArmyController* getOwner() const { return m_pOwner; }

    static void triggerEffect(ArmyController* caster, ArmyController* target, int effectId, float value,
                              float time);
    void addBuff(ArmyController* caster, ArmyController* target, ArmyController* holder, int effectId,
                 float value, float time);
    void update(float dt);
    float getAttributeValue(int attributeId);
    bool hasAttribute(int attributeId) const;
    BuffList& getBuffsByAttribute(int attributeId);
    void removeBuff(BuffObj* buff);
    void removeBuffByAttribute(int attributeId);
    void cleanAllBuff();
    // {"StatuIcon", "SpecialEffect", "WordTips"}: arrays of integers (auto-released).
    engine::Dictionary* getBuffEffectList();
    // The same three lists as plain ids (the army's per-frame step, without engine objects).
    void collectBuffEffects(std::vector<int>& icons, std::vector<int>& specials, std::vector<int>& words);
    std::size_t buffCount() const;
    // Moves on whenever a buff is added or removed, and at every getBuffsByAttribute (its caller may
    // change the list): while it stays, collectBuffEffects gives the same icons and specials and no words
    // (a buff's word is given once).
    uint64_t lookStamp() const { return m_lookStamp; }

private:
    const BuffList* find(int attributeId) const;
    // The attribute's list, added (empty) when there is none.
    BuffList& listOf(int attributeId);

    ArmyController* m_pOwner = nullptr;
    std::vector<std::pair<int, BuffList>> m_buffs;
    float m_damageTimer = 0;
    float m_healTimer = 0;
    int m_sumDepth = 0;
    uint64_t m_lookStamp = 0;
    static constexpr int kMaxSumDepth = 4;
};
