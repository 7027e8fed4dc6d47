/*
 * Fills a general's record from four kinds of server dictionary: the full form in the constructor,
 * and the base, formation and advancement forms in the setters. The constructor walks the entries
 * and touches only fields whose key is present, while each setter overwrites its whole group of
 * fields. The groups overlap, so the last call decides shared fields such as level, state and
 * position. The base form also clears the army values that the formation form fills, so for one
 * general the formation data has to come after it.
 */
#include "core/model/GeneralModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace {
// The result of valueForKey is used without a null check, so this relies on it answering with a
// string even for a missing key.
float floatOf(engine::Dictionary* d, const char* key) {
    return d->valueForKey(key)->floatValue();
}
// The entry's text as valueForKey reads it, without looking the key up again: a reply's values are
// texts, so the walk reads them in place.
const engine::String* textOf(engine::Dictionary* d, engine::DictElement* e) {
    if (auto* text = dynamic_cast<const engine::String*>(e->getObject())) return text;
    // An entry that is not a string goes through the normal lookup, so it reads the same as it
    // would by key.
    return d->valueForKey(e->getStrKey());
}
} // namespace

// The dictionary constructor does not call this one, so these two assignments do not run for it,
// even when its dictionary is null.
GeneralModel::GeneralModel() {
    m_GeneralLevel = 1;
    m_GeneralState = kStateIdle;
}

namespace {
// The full form's keys and their fields, read in one walk of the dictionary.
struct FullFormKeys {
    // Pointers to members let one lookup find the field to write. The string_view keys point at
    // string literals, which last as long as the program, and looking up a std::string through
    // them makes no copy.
    std::unordered_map<std::string_view, int GeneralModel::*> ints;
    std::unordered_map<std::string_view, float GeneralModel::*> floats;
};
} // namespace

GeneralModel::GeneralModel(engine::Dictionary* d) {
    if (!d) return;
    // The table is built on the first call with a dictionary and then shared by all later ones. A
    // new number in the full form needs only a row here, in the map that matches the type of its
    // field.
    static const FullFormKeys keys = [] {
        FullFormKeys k;
        k.ints = {{"GeneralId", &GeneralModel::m_GeneralId},
                  {"GeneralType", &GeneralModel::m_GeneralType},
                  {"Location", &GeneralModel::m_Location},
                  {"LeaderValue", &GeneralModel::m_LeaderValue},
                  {"TrainWitValue", &GeneralModel::m_TrainWitvalue},
                  {"ArmourId", &GeneralModel::m_ArmourId},
                  {"TrainSpeedValue", &GeneralModel::m_TrainSpeedValue},
                  {"SpeedValue", &GeneralModel::m_SpeedValue},
                  {"ExpValue", &GeneralModel::m_ExpValue},
                  {"WeaponId", &GeneralModel::m_WeaponId},
                  {"GeneralLevel", &GeneralModel::m_GeneralLevel},
                  {"HelmetId", &GeneralModel::m_HelmetId},
                  {"BootsId", &GeneralModel::m_BootsId},
                  {"JewelryId", &GeneralModel::m_JewelryId},
                  {"GeneralState", &GeneralModel::m_GeneralState},
                  {"ForceValue", &GeneralModel::m_ForceValue},
                  {"TrainForceValue", &GeneralModel::m_TrainForceValue},
                  {"TrainLeaderValue", &GeneralModel::m_TrainLeaderValue},
                  {"TakeType", &GeneralModel::m_TakeType},
                  {"TakeNum", &GeneralModel::m_TakeNum},
                  {"SashId", &GeneralModel::m_SashId},
                  {"AdvanceNum", &GeneralModel::m_AdvanceNum},
                  {"WitValue", &GeneralModel::m_Witvalue},
                  {"CreateTime", &GeneralModel::m_CreateTime},
                  {"PosId", &GeneralModel::m_poIndex},
                  {"TakeTypeDefense", &GeneralModel::m_TakeTypeDefense},
                  {"RawForce", &GeneralModel::m_RawForce},
                  {"RawWit", &GeneralModel::m_RawWit},
                  {"RawLeader", &GeneralModel::m_RawLeader},
                  {"RawSpeed", &GeneralModel::m_RawSpeed},
                  {"AddForce", &GeneralModel::m_AddForce},
                  {"AddWit", &GeneralModel::m_AddWit},
                  {"AddLeader", &GeneralModel::m_AddLeader},
                  {"AddSpeed", &GeneralModel::m_AddSpeed},
                  {"SoldierSort", &GeneralModel::m_SoldierSort},
                  {"SkillB", &GeneralModel::m_SkillB}};
        // These go through floatValue instead of intOf, so a fractional part is kept.
        k.floats = {{"EnhanceAttack", &GeneralModel::m_EnhanceAttack},
                    {"EnhanceDefense", &GeneralModel::m_EnhanceDefense},
                    {"EnhanceLife", &GeneralModel::m_EnhanceLife}};
        return k;
    }();
    // Keys found in neither map nor among the skills are ignored. Entries come in the dictionary's
    // own order, so the rule linking state and position has to wait until the walk is over and
    // both have been read.
    for (engine::DictElement* e : *d) {
        const std::string& key = e->getStrKey();
        if (auto it = keys.ints.find(key); it != keys.ints.end()) {
            this->*(it->second) = ReplyNumber::intOf(textOf(d, e));
        } else if (auto f = keys.floats.find(key); f != keys.floats.end()) {
            this->*(f->second) = textOf(d, e)->floatValue();
        } else if (key.size() == 7 && key.compare(0, 6, "SkillC") == 0 && key[6] >= '1' && key[6] <= '5') {
            // The digit is counted from 1 and the array from 0: "SkillC3" fills m_skillC[2].
            // "SkillC6" fails the digit test and "SkillC10" the length test, so both are passed
            // over.
            m_skillC[static_cast<std::size_t>(key[6] - '1')] = ReplyNumber::intOf(textOf(d, e));
        }
    }
    // An idle general stands in no formation slot, whatever the position says.
    if (m_GeneralState == kStateIdle) m_poIndex = 0;
    // The cast gives null when the entry is missing or is not a dictionary, and the four effect
    // values are then left as they were.
    if (auto* effect = dynamic_cast<engine::Dictionary*>(d->objectForKey("SpecialEffect"))) {
        m_DurableValue = floatOf(effect, "DurableValue");
        m_AddAttckValue = floatOf(effect, "AddAttckValue");
        m_AddDefenceValue = floatOf(effect, "AddDefenceValue");
        m_UpSpeedValue = floatOf(effect, "UpSpeedValue");
    }
    engine::logDebug("GeneralModel: general %d of type %d, level %d, state %d", m_GeneralId, m_GeneralType,
                     m_GeneralLevel, m_GeneralState);
}

GeneralModel* GeneralModel::create() {
    return engine::create<GeneralModel>();
}

// Unlike BuildingModel::create there is no validity check: a null dictionary still gives a record.
GeneralModel* GeneralModel::create(engine::Dictionary* info) {
    auto* model = engine::create<GeneralModel>(info);
    return model;
}

// The general's id is not among these keys, so the record keeps the one it had. Equipment, skills
// and trained values are left alone as well.
void GeneralModel::setBaseDic(engine::Dictionary* d) {
    if (!d) return;
    m_LeaderValue = ReplyNumber::intOf(d, "LeaderValue");
    m_GeneralLevel = ReplyNumber::intOf(d, "GeneralLevel");
    m_GeneralType = ReplyNumber::intOf(d, "GeneralType");
    m_GeneralState = ReplyNumber::intOf(d, "GeneralState");
    m_Location = ReplyNumber::intOf(d, "Location");
    m_TakeType = ReplyNumber::intOf(d, "TakeType");
    m_poIndex = ReplyNumber::intOf(d, "PosId");
    m_AdvanceNum = ReplyNumber::intOf(d, "AdvanceNum");
    // The formation has six slots; a position past them is none.
    if (m_poIndex >= 7) {
        // Here the position decides the state, while in the constructor the state decides the
        // position. A position of 6 is kept; 7 becomes 0 and the general is made idle.
        m_poIndex = 0;
        m_GeneralState = kStateIdle;
    }
    // This form brings no soldier count or army values, so old ones are cleared instead of being
    // shown beside the new state. Calling this after setEmbattleDic therefore loses what that call
    // stored.
    m_TakeNum = 0;
    m_armyAttackFre = 0;
    m_armyLife = 0;
    m_armyInitAttack = 0;
    m_armyDefense = 0;
    m_armySpeed = 0;
}

void GeneralModel::setEmbattleDic(engine::Dictionary* d) {
    // An empty dictionary counts as no formation data. Without this test the fields below would
    // all be overwritten from keys that are not there.
    if (!d || d->count() == 0) return;
    // The formation form names its keys differently from the other forms: the position is
    // "generalPosId" here and "PosId" there. The state is not changed by this method.
    m_poIndex = ReplyNumber::intOf(d, "generalPosId");
    m_TakeNum = ReplyNumber::intOf(d, "soldierNum");
    m_TakeType = ReplyNumber::intOf(d, "soldierType");
    // The field is a float, but the value is read through intOf, so only whole numbers reach it.
    m_armyAttackFre = static_cast<float>(ReplyNumber::intOf(d, "armyAttackFre"));
    m_armyLife = ReplyNumber::intOf(d, "armyLife");
    m_armyInitAttack = ReplyNumber::intOf(d, "armyInitAttack");
    m_armyDefense = ReplyNumber::intOf(d, "armyDefense");
    m_armySpeed = ReplyNumber::intOf(d, "armySpeed");
    m_AdvanceNum = ReplyNumber::intOf(d, "AdvanceNum");
}

void GeneralModel::setAdvaceDic(engine::Dictionary* d) {
    // Only null is turned away. An empty dictionary goes on and overwrites each field below,
    // unlike in setEmbattleDic.
    if (!d) return;
    m_LeaderValue = ReplyNumber::intOf(d, "LeaderValue");
    m_NextPropertyAdd = ReplyNumber::intOf(d, "NextPropertyAdd");
    m_NextGCardNum = ReplyNumber::intOf(d, "NextGoodsNum");
    m_ForceValue = ReplyNumber::intOf(d, "ForceValue");
    m_LevelUp = ReplyNumber::intOf(d, "LevelUp");
    m_SpeedValue = ReplyNumber::intOf(d, "SpeedValue");
    m_Witvalue = ReplyNumber::intOf(d, "WitValue");
    m_GeneralLevel = ReplyNumber::intOf(d, "GeneralLevel");
    m_AdvanceNum = ReplyNumber::intOf(d, "AdvanceNum");
    m_GeneralType = ReplyNumber::intOf(d, "GeneralType");
    m_Quality = ReplyNumber::intOf(d, "Quality");
    // The id is replaced too, so the record takes on the identity of whichever general the
    // dictionary describes.
    m_GeneralId = ReplyNumber::intOf(d, "GeneralId");
    m_NextLevelUp = ReplyNumber::intOf(d, "NextLevelUp");
    m_HGCardNum = ReplyNumber::intOf(d, "HGoodsNum");
    // The state changes without m_poIndex being adjusted, since this form carries no position.
    m_GeneralState = ReplyNumber::intOf(d, "GeneralState");
    m_NextCostType = ReplyNumber::intOf(d, "NextCostType");
    m_NextGoodsId = ReplyNumber::intOf(d, "NextGoodsId");
}

// Parts run from 1 to 6. Any other number gives 0, which EquipListModel's lookups treat as no
// equipment, so the result can be passed to them unchecked.
int GeneralModel::getEquipIdOfPart(int part) const {
    switch (part) {
    case 1:
        return m_HelmetId;
    case 2:
        return m_ArmourId;
    case 3:
        return m_WeaponId;
    case 4:
        return m_SashId;
    case 5:
        return m_BootsId;
    case 6:
        return m_JewelryId;
    default:
        return 0;
    }
}

// The index starts at 0 although the server's keys start at 1: the value of "SkillC1" is read with
// index 0.
int GeneralModel::getSkillC(int index) const {
    if (index < 0 || index >= kSkillSlots) return 0;
    return m_skillC[static_cast<std::size_t>(index)];
}

void GeneralModel::setSkillC(int index, int value) {
    // A write outside the slots is dropped without a log line, and getSkillC with the same index
    // gives 0.
    if (index < 0 || index >= kSkillSlots) return;
    m_skillC[static_cast<std::size_t>(index)] = value;
}
