// SkillManageEx: an army's unique skill and its passive skills grouped by trigger type (in the order
// the types first appear), and the one way any skill is applied (useSkill: its effects become buffs).
//
// A trigger ratio whose integer part is 0 never fires the counting types 4, 5 and 7.
// Main thread only.
#pragma once

#include <utility>
#include <vector>

class ArmyController;

class SkillManageEx {
public:
    // One passive skill: id, triggers left (-99 unlimited), and its row's trigger type and ratio, read
    // once when it is registered (a trigger is tried every frame for some types).
    struct SkillObj {
        int skillId = 0;
        int remaining = 0;
        int triggerType = 0;
        float triggerRatio = 0;
    };

    SkillManageEx() = default;
    virtual ~SkillManageEx() = default;

    void initWithArmy(ArmyController* army);
    void useSpecialSkill(int skillId, float value);
    static void useSkill(ArmyController* caster, ArmyController* target, int skillId);
    bool triggerPassivitySkill(int type, ArmyController* target, float value, void* other);
    virtual int getUniqueSkillID() const { return m_uniqueSkillId; }
    void update(float) {}
    std::size_t passiveCount() const;

private:
    int m_uniqueSkillId = 0;
    ArmyController* m_pOwner = nullptr;
    std::vector<std::pair<int, std::vector<SkillObj>>> m_passives;
};
