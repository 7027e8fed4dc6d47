// BattleServiceForArmyModel: one army of a battle set-up as the service would describe it: its general,
// soldiers, blood, start and side. Declared for the set-up records; no battle builds one. Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Object.h"

#include <string>

// Holds one army's figures as plain values: the setters store what they are given, with no range
// check and no effect on another field. A new record has 0 in its numbers, an empty user id and
// three empty dictionaries, so a reader must take 0 as possibly "not set". The dictionaries are
// shared by pointer, while the numbers and the id are the record's own.
class BattleServiceForArmyModel : public engine::Object {
public:
    static BattleServiceForArmyModel* create();

    int getGeneralType() const { return m_generalType; }
    void setGeneralType(int v) { m_generalType = v; }
    int getLevel() const { return m_level; }
    void setLevel(int v) { m_level = v; }
    int getSpeed() const { return m_speed; }
    void setSpeed(int v) { m_speed = v; }
    int getWit() const { return m_wit; }
    void setWit(int v) { m_wit = v; }
    int getForce() const { return m_force; }
    void setForce(int v) { m_force = v; }
    int getLeadership() const { return m_leadership; }
    void setLeadership(int v) { m_leadership = v; }
    // Returns the record's own dictionary, not a copy, so entries a caller adds show up for each
    // later reader. Keep a RefPtr to it if it must outlast this record or the next
    // setSkillTrigger. The same holds for the two dictionaries below.
    engine::Dictionary* getSkillTrigger() const { return m_pSkillTrigger.get(); }
    // A null is stored as null and not replaced by an empty dictionary, so after such a call the
    // getter returns null.
    void setSkillTrigger(engine::Dictionary* v) { m_pSkillTrigger = v; }
    engine::Dictionary* getSpecialist() const { return m_pSpecialist.get(); }
    void setSpecialist(engine::Dictionary* v) { m_pSpecialist = v; }
    engine::Dictionary* getEquipEffect() const { return m_pEquipEffect.get(); }
    void setEquipEffect(engine::Dictionary* v) { m_pEquipEffect = v; }
    int getSoldierType() const { return m_soldierType; }
    void setSoldierType(int v) { m_soldierType = v; }
    int getSoldierLevel() const { return m_soldierLevel; }
    void setSoldierLevel(int v) { m_soldierLevel = v; }
    int getArmyType() const { return m_armyType; }
    void setArmyType(int v) { m_armyType = v; }
    int getMaxBlood() const { return m_maxBlood; }
    void setMaxBlood(int v) { m_maxBlood = v; }
    int getInitBlood() const { return m_initBlood; }
    // Not limited by the maximum: with setMaxBlood(100), setInitBlood(150) leaves 150 stored, so
    // the caller keeps the two in step.
    void setInitBlood(int v) { m_initBlood = v; }
    float getInitPosX() const { return m_initPosX; }
    void setInitPosX(float v) { m_initPosX = v; }
    float getInitPosY() const { return m_initPosY; }
    void setInitPosY(float v) { m_initPosY = v; }
    int getInitHurt() const { return m_initHurt; }
    void setInitHurt(int v) { m_initHurt = v; }
    int getInitDefense() const { return m_initDefense; }
    void setInitDefense(int v) { m_initDefense = v; }
    // Separate from getSpeed: setting either one leaves the other as it was.
    int getInitSpeed() const { return m_initSpeed; }
    void setInitSpeed(int v) { m_initSpeed = v; }
    // A reference to the member: it is valid only as long as the record and changes with the next
    // setArmyUserId, so copy it to keep the old id.
    const std::string& getArmyUserId() const { return m_armyUserId; }
    void setArmyUserId(const std::string& v) { m_armyUserId = v; }
    int getArmyId() const { return m_armyId; }
    void setArmyId(int v) { m_armyId = v; }
    int getDirection() const { return m_direction; }
    void setDirection(int v) { m_direction = v; }
    int getGroupNum() const { return m_groupNum; }
    void setGroupNum(int v) { m_groupNum = v; }

private:
    int m_generalType = 0;
    int m_level = 0;
    int m_speed = 0;
    int m_wit = 0;
    int m_force = 0;
    int m_leadership = 0;
    // Made anew for each record, so two new records do not share entries.
    engine::RefPtr<engine::Dictionary> m_pSkillTrigger = engine::Dictionary::create();
    engine::RefPtr<engine::Dictionary> m_pSpecialist = engine::Dictionary::create();
    engine::RefPtr<engine::Dictionary> m_pEquipEffect = engine::Dictionary::create();
    int m_soldierType = 0;
    int m_soldierLevel = 0;
    int m_armyType = 0;
    int m_maxBlood = 0;
    int m_initBlood = 0;
    float m_initPosX = 0;
    float m_initPosY = 0;
    int m_initHurt = 0;
    int m_initDefense = 0;
    int m_initSpeed = 0;
    std::string m_armyUserId;
    int m_armyId = 0;
    int m_direction = 0;
    int m_groupNum = 0;
};
