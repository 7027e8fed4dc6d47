// ArmyModel: one army of the battle set-up, read from its dictionary in the set-up's key order.
//
// Every scalar is read from its text (missing reads 0); the soldier table supplies the move speed, the
// general table the head id (0 for a general type without a row). "-999" armies take the logged-in
// player's figure. The record owns its copy of "SpecialEffect" (empty when missing).
#pragma once

#include "engine/Dictionary.h"
#include "engine/Geometry.h"

#include <string>

// Holds no state that changes in play: initDataFromDict is the one method that writes, and the
// numbers start at zero, so an unfilled record still answers its getters. The rules code reads an
// army's figures through these getters: AttackManageEx takes the soldier type and line index,
// BattleControllerEx the id, target position and starting HP.
class ArmyModel {
public:
    ArmyModel() = default;
    virtual ~ArmyModel() = default;
    // A memberwise copy would share one effects dictionary through m_pSpecialistEffects; the
    // record is reached by pointer instead.
    ArmyModel(const ArmyModel&) = delete;
    ArmyModel& operator=(const ArmyModel&) = delete;

    void initDataFromDict(const engine::Dictionary* army);

    virtual int getGeneralSpeed() const { return m_generalSpeed; }
    virtual int getGeneralCaptain() const { return m_generalCaptain; }
    virtual int getGeneralForce() const { return m_generalForce; }
    virtual int getGeneralIntellect() const { return m_generalIntellect; }
    virtual int getArmyInitHurt() const { return m_armyInitHurt; }
    virtual int getArmyInitDefend() const { return m_armyInitDefend; }
    virtual int getArmyInitSpeed() const { return m_armyInitSpeed; }
    virtual float getArmyAttackFre() const { return m_armyAttackFre; }
    virtual float getArmyCrit() const { return m_armyCrit; }
    virtual float getArmyDodge() const { return m_armyDodge; }
    virtual float getArmyCritDamage() const { return m_armyCritDamage; }
    virtual int getSoldierLevel() const { return m_soldierLevel; }
    // AttackManageEx::initWithArmy looks up the barracks row under this number to get the normal
    // attack distance and frequency; an army without a model uses 0 there.
    virtual int getSoldierType() const { return m_soldierType; }
    virtual int getGeneralType() const { return m_generalType; }
    virtual int getGeneralLevel() const { return m_generalLevel; }
    virtual int getSoldierNum() const { return m_soldierNum; }
    virtual int getGeneralID() const { return m_generalID; }
    virtual const std::string& getModelID() const { return m_modelID; }
    virtual int getQuality() const { return m_quality; }
    virtual int getAdvanceNum() const { return m_advanceNum; }
    virtual const std::string& getArmyUserId() const { return m_armyUserId; }
    // Must differ between the armies of a battle: BattleControllerEx::addArmy stores each army
    // under this id and rebuilds its list from that dictionary.
    virtual int getArmyId() const { return m_armyId; }
    virtual int getArmyTypeEx() const { return m_armyTypeEx; }
    virtual int getGroupNo() const { return m_groupNo; }
    virtual int getGeneralSkill() const { return m_generalSkill; }
    virtual int getSkillHurt() const { return m_skillHurt; }
    virtual int getSkillTriggerType() const { return m_skillTriggerType; }
    virtual float getSkillTriggerRatio() const { return m_skillTriggerRatio; }
    virtual int getSkillTriggerTimes() const { return m_skillTriggerTimes; }
    // The pointer is borrowed. The record keeps the reference, so a caller that may outlive the
    // record has to take its own. Null until initDataFromDict has run.
    virtual engine::Dictionary* getSpecialistEffects() const { return m_pSpecialistEffects.get(); }
    virtual int getMaxBloodNum() const { return m_maxBloodNum; }
    // BattleControllerEx::skipFight sums this as a side's full strength and scales it to set the
    // survivors' HP, so a side whose armies all have 0 here counts as beaten.
    virtual int getInitBloodNum() const { return m_initBloodNum; }
    virtual engine::Point getInitGirdPoint() const { return m_initGirdPoint; }
    virtual engine::Point getInitWorldPoint() const { return m_initWorldPoint; }
    virtual int getArmyDirection() const { return m_armyDirection; }
    virtual int getHeadID() const { return m_headID; }
    virtual int getGeneralPosId() const { return m_generalPosId; }
    // AttackManageEx::checkFight uses the difference between two armies' indexes and takes 30 off
    // the attack reach for each line between them.
    virtual int getLineIndex() const { return m_lineIndex; }
    // Key under which BattleControllerEx::startFight files the army for getArmyByTargetPos; that
    // index reads it once, when the fight starts.
    virtual int getTargetPos() const { return m_targetPos; }
    virtual int getStyleLevel() const { return m_styleLevel; }

private:
    int m_generalSpeed = 0;
    int m_generalCaptain = 0;
    int m_generalForce = 0;
    int m_generalIntellect = 0;
    int m_armyInitHurt = 0;
    int m_armyInitDefend = 0;
    int m_armyInitSpeed = 0;
    float m_armyAttackFre = 0;
    float m_armyCrit = 0;
    float m_armyDodge = 0;
    float m_armyCritDamage = 0;
    int m_soldierLevel = 0;
    int m_soldierType = 0;
    int m_generalType = 0;
    int m_generalLevel = 0;
    int m_soldierNum = 0;
    int m_generalID = 0;
    std::string m_modelID;
    int m_quality = 0;
    int m_advanceNum = 0;
    std::string m_armyUserId;
    int m_armyId = 0;
    int m_armyTypeEx = 0;
    int m_groupNo = 0;
    int m_generalSkill = 0;
    int m_skillHurt = 0;
    int m_skillTriggerType = 0;
    float m_skillTriggerRatio = 0;
    int m_skillTriggerTimes = 0;
    engine::RefPtr<engine::Dictionary> m_pSpecialistEffects;
    int m_maxBloodNum = 0;
    int m_initBloodNum = 0;
    engine::Point m_initGirdPoint;
    engine::Point m_initWorldPoint;
    int m_armyDirection = 0;
    int m_headID = 0;
    int m_generalPosId = 0;
    int m_lineIndex = 0;
    int m_targetPos = 0;
    int m_styleLevel = 0;
};
