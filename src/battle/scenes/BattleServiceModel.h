// BattleServiceModel: a battle set-up as the campaign service would keep it: map, armies (room for 10),
// battle and shown enemy, and the defences by kind. The campaign controller makes one; nothing reads it. Main
// thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Node.h"
#include "engine/Object.h"

// Keeps a battle set-up as numbers and one array for each kind of piece, with setters that only
// store. The arrays start empty and not null, so a new record can be filled through its getters at
// once. Although it is an engine::Node, putting an object into one of these arrays does not make
// it a child of the node.
class BattleServiceModel : public engine::Node {
public:
    static BattleServiceModel* create();

    int getMapId() const { return m_mapId; }
    void setMapId(int v) { m_mapId = v; }
    int getArmyCount() const { return m_armyCount; }
    // Stored apart from the army list: neither setArmies nor adding to the list changes it.
    // getArmiesByID goes by the list's own count, so the caller sets both.
    void setArmyCount(int v) { m_armyCount = v; }
    engine::Array* getArmies() const { return m_pArmies.get(); }
    // Null is accepted; getArmiesByID then returns null for every index.
    void setArmies(engine::Array* v) { m_pArmies = v; }
    int getBattleId() const { return m_battleId; }
    void setBattleId(int v) { m_battleId = v; }
    int getShowEnemyId() const { return m_showEnemyId; }
    void setShowEnemyId(int v) { m_showEnemyId = v; }
    engine::Array* getBastions() const { return m_pBastions.get(); }
    void setBastions(engine::Array* v) { m_pBastions = v; }
    engine::Array* getDefendHorses() const { return m_pDefendHorses.get(); }
    void setDefendHorses(engine::Array* v) { m_pDefendHorses = v; }
    engine::Array* getKnifeWalls() const { return m_pKnifeWalls.get(); }
    void setKnifeWalls(engine::Array* v) { m_pKnifeWalls = v; }
    engine::Array* getFences() const { return m_pFences.get(); }
    void setFences(engine::Array* v) { m_pFences = v; }
    engine::Array* getArrowTowers() const { return m_pArrowTowers.get(); }
    void setArrowTowers(engine::Array* v) { m_pArrowTowers = v; }
    engine::Array* getFireOils() const { return m_pFireOils.get(); }
    void setFireOils(engine::Array* v) { m_pFireOils = v; }
    // The army at index; null outside the list.
    engine::Object* getArmiesByID(int index) const;

private:
    int m_mapId = 0;
    int m_armyCount = 0;
    // The 10 is reserved room, not a number of entries: the list starts with none, so
    // getArmiesByID(0) is null until an army is added.
    engine::RefPtr<engine::Array> m_pArmies = engine::Array::createWithCapacity(10);
    int m_battleId = 0;
    int m_showEnemyId = 0;
    engine::RefPtr<engine::Array> m_pBastions = engine::Array::create();
    engine::RefPtr<engine::Array> m_pDefendHorses = engine::Array::create();
    engine::RefPtr<engine::Array> m_pKnifeWalls = engine::Array::create();
    engine::RefPtr<engine::Array> m_pFences = engine::Array::create();
    engine::RefPtr<engine::Array> m_pArrowTowers = engine::Array::create();
    engine::RefPtr<engine::Array> m_pFireOils = engine::Array::create();
};
