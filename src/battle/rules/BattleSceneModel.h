// BattleSceneModel: the battle's set-up record, filled from the set-up dictionary (the start reply's
// "body"). Lists are read in the message's order; the record owns its army, skill and tower records and
// refills them for every battle. insertAdditionInfo extends a running battle.
#pragma once

#include "battle/rules/ArmyModel.h"
#include "battle/rules/DefenseModel.h"
#include "battle/rules/PlayerSkillModel.h"
#include "engine/Dictionary.h"

#include <memory>
#include <vector>

// Plain data holder that the set-up methods write and the getters expose. The lists hold their
// elements through unique_ptr, so the record cannot be copied, and a pointer to one element stays
// valid while its list grows. Such a pointer dies when the list is cleared, which happens at every
// new set-up.
class BattleSceneModel {
public:
    using ArmyList = std::vector<std::unique_ptr<ArmyModel>>;
    using SkillList = std::vector<std::unique_ptr<PlayerSkillModel>>;
    using DefenseList = std::vector<std::unique_ptr<DefenseModel>>;

    BattleSceneModel() = default;
    virtual ~BattleSceneModel() = default;

    void initDataWithData(const engine::Dictionary* setup);
    void insertAdditionInfo(const engine::Dictionary* extra);
    void insertArmyInfo(const engine::Dictionary* setup);
    // The target list is a parameter, so one method serves both sides' skills. It appends and does
    // not clear.
    void insertPlayerSkillInfo(const engine::Dictionary* skills, SkillList& list);
    void insertDefenseInfo(const engine::Dictionary* towers, DefenseList& list);
    void removeAllArmys() { m_armyModels.clear(); }
    // Destroys the skill models in the given list; pointers to them must not be used afterwards.
    void removeAllPlayerSkills(SkillList& list) { list.clear(); }
    void removeAllDefenses() { m_defenseModels.clear(); }
    bool hasGroupEnemy(int group) const;

    virtual int getMapID() const { return m_mapID; }
    virtual void setMapID(int id) { m_mapID = id; }
    virtual bool getHasIndexPlayerSkill() const { return m_hasIndexPlayerSkill; }
    virtual void setHasIndexPlayerSkill(bool has) { m_hasIndexPlayerSkill = has; }
    virtual double getServerStartTime() const { return m_serverStartTime; }
    virtual int getBattleId() const { return m_battleId; }
    virtual int getBattleType() const { return m_battleType; }
    // This and the other list getters return the live list, not a snapshot. Do not hold an
    // iterator across insertAdditionInfo, since appending can move the storage.
    virtual const ArmyList& getArmyModels() const { return m_armyModels; }
    virtual const SkillList& getMyPlayerSkillModels() const { return m_myPlayerSkillModels; }
    virtual const SkillList& getOpPlayerSkillModels() const { return m_opPlayerSkillModels; }
    virtual const DefenseList& getDefenseModels() const { return m_defenseModels; }
    // Null unless a set-up or an addition carried a reward. The record keeps its own reference,
    // which the next set-up drops.
    virtual engine::Dictionary* getPreReward() const { return m_pPreReward.get(); }
    virtual bool getCanSkipBtn() const { return m_canSkipBtn; }
    virtual bool getCanSpeedBtn() const { return m_canSpeedBtn; }
    virtual bool getCanAutoBtn() const { return m_canAutoBtn; }
    virtual int getMyPower() const { return m_myPower; }
    virtual int getNpcPower() const { return m_npcPower; }

private:
    int m_mapID = 0;
    // False until the first set-up; each set-up turns it back to true, whatever the setter stored
    // in between.
    bool m_hasIndexPlayerSkill = false;
    // Kept as a double because a float holds whole numbers exactly only up to 16777216.
    double m_serverStartTime = 0;
    int m_battleId = 0;
    int m_battleType = 0;
    ArmyList m_armyModels;
    SkillList m_myPlayerSkillModels;
    SkillList m_opPlayerSkillModels;
    DefenseList m_defenseModels;
    // Refers to a copy of the message's dictionary, not to the dictionary inside the message.
    engine::RefPtr<engine::Dictionary> m_pPreReward;
    bool m_canSkipBtn = false;
    bool m_canSpeedBtn = false;
    bool m_canAutoBtn = false;
    int m_myPower = 0;
    int m_npcPower = 0;
};
