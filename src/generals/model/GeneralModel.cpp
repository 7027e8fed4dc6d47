/*
 * Keeps one general's record and fills it from dictionaries of text values. The constructor reads
 * the full record, while the three set methods each overwrite the group of fields their message
 * carries: the short record, the formation, or the advancement. They all write the same members,
 * so the last call wins for shared fields such as m_AdvanceNum, m_TakeNum and m_poIndex.
 * setBaseDic clears the army figures that setEmbattleDic fills, so it has to run first when both
 * are applied.
 */
#include "generals/model/GeneralModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"

#include <string>

namespace {
// A missing key reads 0, so an absent value looks the same as a real zero and still overwrites the
// field it is assigned to. The dictionary itself must not be null; callers check that first.
int intOf(engine::Dictionary* d, const char* key) {
    return d->valueForKey(key)->intValue();
}
float floatOf(engine::Dictionary* d, const char* key) {
    return d->valueForKey(key)->floatValue();
}
} // namespace

// A general made without a record starts at level 1 and idle.
GeneralModel::GeneralModel() {
    m_GeneralLevel = 1;
    m_GeneralState = kStateIdle;
}

// A null dictionary ends the constructor before any read, so the object exists but holds none of
// the record's values.
GeneralModel::GeneralModel(engine::Dictionary* d) {
    if (!d) return;
    m_GeneralId = intOf(d, "GeneralId");
    m_GeneralType = intOf(d, "GeneralType");
    m_Location = intOf(d, "Location");
    m_LeaderValue = intOf(d, "LeaderValue");
    m_TrainWitvalue = intOf(d, "TrainWitValue");
    m_ArmourId = intOf(d, "ArmourId");
    m_TrainSpeedValue = intOf(d, "TrainSpeedValue");
    m_SpeedValue = intOf(d, "SpeedValue");
    m_ExpValue = intOf(d, "ExpValue");
    m_WeaponId = intOf(d, "WeaponId");
    m_GeneralLevel = intOf(d, "GeneralLevel");
    m_HelmetId = intOf(d, "HelmetId");
    m_BootsId = intOf(d, "BootsId");
    m_JewelryId = intOf(d, "JewelryId");
    m_GeneralState = intOf(d, "GeneralState");
    m_ForceValue = intOf(d, "ForceValue");
    m_TrainForceValue = intOf(d, "TrainForceValue");
    m_TrainLeaderValue = intOf(d, "TrainLeaderValue");
    m_TakeType = intOf(d, "TakeType");
    m_TakeNum = intOf(d, "TakeNum");
    m_SashId = intOf(d, "SashId");
    m_AdvanceNum = intOf(d, "AdvanceNum");
    m_Witvalue = intOf(d, "WitValue");
    m_CreateTime = intOf(d, "CreateTime");
    // An idle general stands in no formation slot, whatever the position says.
    m_poIndex = m_GeneralState == kStateIdle ? 0 : intOf(d, "PosId");
    m_TakeTypeDefense = intOf(d, "TakeTypeDefense");
    m_RawForce = intOf(d, "RawForce");
    m_RawWit = intOf(d, "RawWit");
    m_RawLeader = intOf(d, "RawLeader");
    m_RawSpeed = intOf(d, "RawSpeed");
    m_AddForce = intOf(d, "AddForce");
    m_AddWit = intOf(d, "AddWit");
    m_AddLeader = intOf(d, "AddLeader");
    m_AddSpeed = intOf(d, "AddSpeed");
    m_SoldierSort = intOf(d, "SoldierSort");
    m_EnhanceAttack = floatOf(d, "EnhanceAttack");
    m_EnhanceDefense = floatOf(d, "EnhanceDefense");
    m_EnhanceLife = floatOf(d, "EnhanceLife");
    // The keys count from 1 and the array from 0: SkillC1 lands in m_skillC[0], SkillC2 in
    // m_skillC[1], up to kSkillSlots.
    for (int n = 1; n <= kSkillSlots; ++n)
        m_skillC[n - 1] = intOf(d, ("SkillC" + std::to_string(n)).c_str());
    // The special effect is a dictionary nested in the record. If it is missing or of another
    // type, the cast gives null and its four values stay untouched instead of being read as 0.
    if (auto* effect = dynamic_cast<engine::Dictionary*>(d->objectForKey("SpecialEffect"))) {
        m_DurableValue = floatOf(effect, "DurableValue");
        m_AddAttckValue = floatOf(effect, "AddAttckValue");
        m_AddDefenceValue = floatOf(effect, "AddDefenceValue");
        m_UpSpeedValue = floatOf(effect, "UpSpeedValue");
    }
    m_SkillB = intOf(d, "SkillB");
    engine::logDebug("GeneralModel: general %d of type %d, level %d, state %d", m_GeneralId, m_GeneralType,
                     m_GeneralLevel, m_GeneralState);
}

GeneralModel* GeneralModel::create() {
    return engine::create<GeneralModel>();
}

// The model is autoreleased, so a caller that keeps it beyond the current pool must retain it. The
// result is a model even when info is null.
GeneralModel* GeneralModel::create(engine::Dictionary* info) {
    auto* model = new GeneralModel(info);
    model->autorelease();
    return model;
}

// Applies the short record. Attributes other than leadership, the equipment and the skills keep
// their earlier values, as this message does not touch them.
void GeneralModel::setBaseDic(engine::Dictionary* d) {
    if (!d) return;
    m_LeaderValue = intOf(d, "LeaderValue");
    m_GeneralLevel = intOf(d, "GeneralLevel");
    m_GeneralType = intOf(d, "GeneralType");
    m_GeneralState = intOf(d, "GeneralState");
    m_Location = intOf(d, "Location");
    m_TakeType = intOf(d, "TakeType");
    m_poIndex = intOf(d, "PosId");
    m_AdvanceNum = intOf(d, "AdvanceNum");
    // The formation has six slots; a position past them is none.
    if (m_poIndex >= 7) {
        m_poIndex = 0;
        m_GeneralState = kStateIdle;
    }
    // The short record brings no soldier count or army figures, so those of an earlier formation
    // are dropped here until setEmbattleDic supplies new ones.
    m_TakeNum = 0;
    m_armyAttackFre = 0;
    m_armyLife = 0;
    m_armyInitAttack = 0;
    m_armyDefense = 0;
    m_armySpeed = 0;
}

// Applies the general's formation entry, whose keys are spelled differently from those of the
// record. An empty dictionary is turned away like a null one, because its missing keys would read
// 0 and wipe the position, soldiers and army figures.
void GeneralModel::setEmbattleDic(engine::Dictionary* d) {
    if (!d || d->count() == 0) return;
    m_poIndex = intOf(d, "generalPosId");
    m_TakeNum = intOf(d, "soldierNum");
    m_TakeType = intOf(d, "soldierType");
    m_armyAttackFre = static_cast<float>(intOf(d, "armyAttackFre"));
    m_armyLife = intOf(d, "armyLife");
    m_armyInitAttack = intOf(d, "armyInitAttack");
    m_armyDefense = intOf(d, "armyDefense");
    m_armySpeed = intOf(d, "armySpeed");
    m_AdvanceNum = intOf(d, "AdvanceNum");
}

// Applies an advancement message: the general's present values together with what the next step
// needs and adds. Position, soldiers and army figures stay as they were. Two keys differ from
// their fields: NextGoodsNum goes to m_NextGCardNum and HGoodsNum to m_HGCardNum.
void GeneralModel::setAdvaceDic(engine::Dictionary* d) {
    if (!d) return;
    m_LeaderValue = intOf(d, "LeaderValue");
    m_NextPropertyAdd = intOf(d, "NextPropertyAdd");
    m_NextGCardNum = intOf(d, "NextGoodsNum");
    m_ForceValue = intOf(d, "ForceValue");
    m_LevelUp = intOf(d, "LevelUp");
    m_SpeedValue = intOf(d, "SpeedValue");
    m_Witvalue = intOf(d, "WitValue");
    m_GeneralLevel = intOf(d, "GeneralLevel");
    m_AdvanceNum = intOf(d, "AdvanceNum");
    m_GeneralType = intOf(d, "GeneralType");
    m_Quality = intOf(d, "Quality");
    m_GeneralId = intOf(d, "GeneralId");
    m_NextLevelUp = intOf(d, "NextLevelUp");
    m_HGCardNum = intOf(d, "HGoodsNum");
    m_GeneralState = intOf(d, "GeneralState");
    m_NextCostType = intOf(d, "NextCostType");
    m_NextGoodsId = intOf(d, "NextGoodsId");
}

int GeneralModel::getSkillC(int index) const {
    // The index counts from 0, so SkillC1 is index 0. The range check comes before the cast, since
    // a negative index would turn into a huge unsigned one.
    if (index < 0 || index >= kSkillSlots) return 0;
    return m_skillC[static_cast<std::size_t>(index)];
}

void GeneralModel::setSkillC(int index, int value) {
    // An index outside the slots is ignored, matching getSkillC, which reads 0 there.
    if (index < 0 || index >= kSkillSlots) return;
    m_skillC[static_cast<std::size_t>(index)] = value;
}
