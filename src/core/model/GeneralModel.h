// GeneralModel: one general: identity and type, level and state, the four stats with their trained and
// advancement values, six equipment slots, the soldiers it leads, its formation position and army values,
// five exclusive skill slots and what the training ground and the advancement panel attach to it.
//
// Four readers fill it from server dictionaries: the full form (the constructor), the formation reply's
// base and army forms, and the advancement form. Every value arrives as text: an int field takes the
// leading integer (a fraction is dropped), a float the full number, a missing key 0. The empty record
// has level 1 and state 2 (idle); a record read from a dictionary has 0 wherever the form reads nothing.
// States: 1 in the formation, 2 idle, 3 assisting. Reference-counted; main thread only.
#pragma once

#include "engine/Object.h"

#include <array>

namespace engine {
class Dictionary;
}

// One field with its get/set pair, named as the records' readers and writers name it.
#define GENERAL_FIELD(Type, Name)                                                                            \
public:                                                                                                      \
    Type get##Name() const {                                                                                 \
        return m_##Name;                                                                                     \
    }                                                                                                        \
    void set##Name(Type value) {                                                                             \
        m_##Name = value;                                                                                    \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    Type m_##Name = 0;

class GeneralModel : public engine::Object {
public:
    static constexpr int kSkillSlots = 5;
    static constexpr int kStateFormation = 1;
    static constexpr int kStateIdle = 2;
    static constexpr int kStateAssist = 3;

    // The empty record.
    GeneralModel();
    // The full form; a null dictionary gives a record of zeros.
    explicit GeneralModel(engine::Dictionary* info);
    static GeneralModel* create();
    static GeneralModel* create(engine::Dictionary* info);

    // Formation base form: a position of 7 or more means none (state 2); soldiers and army values go to 0.
    void setBaseDic(engine::Dictionary* info);
    // Formation army form; an absent or empty dictionary changes nothing.
    void setEmbattleDic(engine::Dictionary* info);
    // Advancement form; an absent dictionary changes nothing.
    void setAdvaceDic(engine::Dictionary* info);

    // Slot 0 to 4 ("SkillC1" to "SkillC5"); below 1 the slot is empty. An index out of range reads 0 and
    // writes nothing.
    int getSkillC(int index) const;
    void setSkillC(int index, int value);
    // The piece worn on part 1 to 6 (helmet, armour, weapon, sash, boots, jewellery); 0 for another part.
    int getEquipIdOfPart(int part) const;

    virtual int getSkillB() const { return m_SkillB; }
    virtual void setSkillB(int value) { m_SkillB = value; }

    GENERAL_FIELD(int, GeneralId)
    GENERAL_FIELD(int, GeneralType)
    GENERAL_FIELD(int, Location)
    GENERAL_FIELD(int, LeaderValue)
    GENERAL_FIELD(int, TrainWitvalue)
    GENERAL_FIELD(int, ArmourId)
    GENERAL_FIELD(int, TrainSpeedValue)
    GENERAL_FIELD(int, SpeedValue)
    GENERAL_FIELD(int, ExpValue)
    GENERAL_FIELD(int, TraningMaxLevel)
    GENERAL_FIELD(int, TrainingState)
    GENERAL_FIELD(int, StartTime)
    GENERAL_FIELD(int, CompleteTime)
    GENERAL_FIELD(int, TrainExp)
    GENERAL_FIELD(int, WeaponId)
    GENERAL_FIELD(int, GeneralLevel)
    GENERAL_FIELD(int, HelmetId)
    GENERAL_FIELD(int, BootsId)
    GENERAL_FIELD(int, JewelryId)
    GENERAL_FIELD(int, GeneralState)
    GENERAL_FIELD(int, ForceValue)
    GENERAL_FIELD(int, TrainForceValue)
    GENERAL_FIELD(int, TrainLeaderValue)
    GENERAL_FIELD(int, TakeType)
    GENERAL_FIELD(int, TakeNum)
    GENERAL_FIELD(int, SashId)
    GENERAL_FIELD(int, Witvalue)
    GENERAL_FIELD(int, CreateTime)
    GENERAL_FIELD(int, poIndex)
    GENERAL_FIELD(int, TakeTypeDefense)
    GENERAL_FIELD(int, RawForce)
    GENERAL_FIELD(int, RawWit)
    GENERAL_FIELD(int, RawLeader)
    GENERAL_FIELD(int, RawSpeed)
    GENERAL_FIELD(int, AddForce)
    GENERAL_FIELD(int, AddWit)
    GENERAL_FIELD(int, AddLeader)
    GENERAL_FIELD(int, AddSpeed)
    GENERAL_FIELD(int, SoldierSort)
    GENERAL_FIELD(float, EnhanceAttack)
    GENERAL_FIELD(float, EnhanceDefense)
    GENERAL_FIELD(float, EnhanceLife)
    GENERAL_FIELD(float, DurableValue)
    GENERAL_FIELD(float, AddAttckValue)
    GENERAL_FIELD(float, AddDefenceValue)
    GENERAL_FIELD(float, UpSpeedValue)
    GENERAL_FIELD(float, armyAttackFre)
    GENERAL_FIELD(int, armyLife)
    GENERAL_FIELD(int, armyInitAttack)
    GENERAL_FIELD(int, armyDefense)
    GENERAL_FIELD(int, armySpeed)
    GENERAL_FIELD(int, NextPropertyAdd)
    GENERAL_FIELD(int, NextGCardNum)
    GENERAL_FIELD(int, LevelUp)
    GENERAL_FIELD(int, HGCardNum)
    GENERAL_FIELD(int, AdvanceNum)
    GENERAL_FIELD(int, Quality)
    GENERAL_FIELD(int, NextLevelUp)
    GENERAL_FIELD(int, NextCostType)
    GENERAL_FIELD(int, NextGoodsId)
    GENERAL_FIELD(int, SortKey)

private:
    std::array<int, kSkillSlots> m_skillC{};
    int m_SkillB = 0;
};

#undef GENERAL_FIELD
