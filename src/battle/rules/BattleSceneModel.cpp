/*
 * Reads a set-up dictionary into the record in two ways: initDataWithData starts a new battle and
 * replaces what was there, while insertAdditionInfo adds to the battle under way. Both go through
 * the same insert methods, which only append, so clearing a list is the caller's task.
 */
#include "battle/rules/BattleSceneModel.h"

#include "battle/rules/BattleNumber.h"

#include "engine/String.h"
#include "net/base/ReplyNumber.h"

namespace {

using N = BattleNumber;

} // namespace

void BattleSceneModel::initDataWithData(const engine::Dictionary* setup) {
    m_mapID = N::readInt(setup, "mapId");
    m_serverStartTime = N::readDouble(setup, "ServerTime");
    m_battleId = N::readInt(setup, "BattleId");
    m_battleType = N::readInt(setup, "btype");
    m_hasIndexPlayerSkill = true;
    // Each list is emptied before it is filled. Without this the armies, skills and towers of the
    // previous battle would stay in front of the new ones.
    removeAllArmys();
    insertArmyInfo(setup);
    removeAllPlayerSkills(m_myPlayerSkillModels);
    insertPlayerSkillInfo(N::readDict(setup, "MyPlayerSkill"), m_myPlayerSkillModels);
    removeAllPlayerSkills(m_opPlayerSkillModels);
    insertPlayerSkillInfo(N::readDict(setup, "OpPlayerSkill"), m_opPlayerSkillModels);
    // Reset first, so that a set-up with a missing or empty "PreReward" leaves null and not the
    // reward of the battle before.
    m_pPreReward = nullptr;
    engine::Dictionary* reward = N::readDict(setup, "PreReward");
    if (reward && reward->count() > 0) m_pPreReward = reward->copy();
    removeAllDefenses();
    insertDefenseInfo(N::readDict(setup, "DefenseInfo"), m_defenseModels);
    // Only the value 1 switches a button on; a missing key reads 0 and leaves it off.
    m_canSkipBtn = N::readInt(setup, "CanSkip") == 1;
    m_canSpeedBtn = N::readInt(setup, "CanSpeed") == 1;
    m_canAutoBtn = N::readInt(setup, "CanAuto") == 1;
    m_myPower = N::readInt(setup, "myPower");
    m_npcPower = N::readInt(setup, "npcPower");
}

// Armies and towers are added to those present, but a skill list is replaced, and only when its
// key holds a dictionary. An empty dictionary therefore clears that side's skills, while a missing
// one leaves them alone.
void BattleSceneModel::insertAdditionInfo(const engine::Dictionary* extra) {
    insertArmyInfo(extra);
    if (engine::Dictionary* mine = N::readDict(extra, "MyPlayerSkill")) {
        removeAllPlayerSkills(m_myPlayerSkillModels);
        insertPlayerSkillInfo(mine, m_myPlayerSkillModels);
    }
    if (engine::Dictionary* theirs = N::readDict(extra, "OpPlayerSkill")) {
        removeAllPlayerSkills(m_opPlayerSkillModels);
        insertPlayerSkillInfo(theirs, m_opPlayerSkillModels);
    }
    // An empty dictionary is taken over here too, unlike at set-up, where it leaves the reward
    // null.
    if (engine::Dictionary* reward = N::readDict(extra, "PreReward")) m_pPreReward = reward->copy();
    insertDefenseInfo(N::readDict(extra, "DefenseInfo"), m_defenseModels);
}

void BattleSceneModel::insertArmyInfo(const engine::Dictionary* setup) {
    engine::Dictionary* armies = N::readDict(setup, "armyInfo");
    if (!armies) return;
    for (const auto* element : *armies) {
        auto* army = dynamic_cast<engine::Dictionary*>(element->getObject());
        // Entries that are no dictionaries are skipped, so the list can be shorter than the
        // message's.
        if (!army) continue;
        auto model = std::make_unique<ArmyModel>();
        model->initDataFromDict(army);
        m_armyModels.push_back(std::move(model));
    }
}

void BattleSceneModel::insertPlayerSkillInfo(const engine::Dictionary* skills, SkillList& list) {
    if (!skills) return;
    for (const auto* element : *skills) {
        auto* skill = dynamic_cast<engine::Dictionary*>(element->getObject());
        if (!skill) continue;
        auto model = std::make_unique<PlayerSkillModel>();
        model->initWithDictData(skill);
        list.push_back(std::move(model));
    }
}

void BattleSceneModel::insertDefenseInfo(const engine::Dictionary* towers, DefenseList& list) {
    if (!towers) return;
    for (const auto* element : *towers) {
        auto* tower = dynamic_cast<engine::Dictionary*>(element->getObject());
        if (!tower) continue;
        auto model = std::make_unique<DefenseModel>();
        // A tower's number is not in its own data: it is the key it is stored under, converted to
        // an integer here.
        const engine::String key(element->getStrKey());
        model->initWithDefenseInfo(tower, ReplyNumber::intOf(&key));
        list.push_back(std::move(model));
    }
}

// Compares the group number alone; which side an army belongs to plays no part.
bool BattleSceneModel::hasGroupEnemy(int group) const {
    for (const auto& army : m_armyModels)
        if (army->getGroupNo() == group) return true;
    return false;
}
