// InteriorBonusController: the interior bonus per interior type (an academy interior technology id, 1 to
// 10), in its parts (InteriorBonusModel), and the one place that applies it to a value: the soldier
// limit (type 3), the building upgrade cost (7), general training copper (10).
//
// The bonus lists come with the login reply ("Inters": type -> {"Vip", "Tech", "Total"}) and one part
// changes when an interior technology finishes ("INTERIOR_BONUS_RESET"). Entries keep their arrival
// order; two of one type answer by the first. Applying: effect kind 1 (types 1 to 3) raises the value
// by the total, kind 2 (types 4 to 10) lowers it, never below 0; any other type leaves it.
// Reached as Singleton<InteriorBonusController>::instance(). Main thread only.
#pragma once

#include "buildings/model/InteriorBonusModel.h"
#include "core/base/Singleton.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

#include <memory>
#include <vector>

// The interior type of the soldier limit, of the main building's upgrade cost, of training copper.
constexpr enumINTERIORTYPE kInteriorSoldierLimit = 3;
constexpr enumINTERIORTYPE kInteriorUpgradeCost = 7;
constexpr enumINTERIORTYPE kInteriorTrainCopper = 10;

class InteriorBonusController : public Singleton<InteriorBonusController>, public engine::Object {
public:
    ~InteriorBonusController() override;

    // After login: asks for nothing (the login reply carries the lists) and subscribes the reset event.
    void initialization();
    bool isInitialized() const { return m_bInitialized; }
    void requestInteriorInfo() {}
    void registerEvent();
    // Replaces the whole list from type -> record (records that are not dictionaries skipped); null
    // leaves it empty.
    void setInteriorInfo(engine::Dictionary* inters);
    // A reply carrying the lists in its body, applied only when its "flag" is 1.
    void onInteriorInfoBack(engine::Object* reply);
    // "INTERIOR_BONUS_RESET": {"interiorType", "bonusType", "bonusValue"}.
    void resetBonus(engine::Object* object);
    // Sets one part (1 VIP, 2 technology, 3 general, 4 total) of the first entry of the type; nothing
    // without one or for another bonus type.
    void resetBonus(enumINTERIORTYPE type, enumBONUSTYPE bonusType, float value);

    double getBonusValue(enumINTERIORTYPE type, double value);
    static int getBonusEffect(int type);
    // The first entry's total in thousandths; 0 when no entry has the type.
    int getTotalBonusByType(enumINTERIORTYPE type);
    std::size_t getEntryCount() const { return m_list.size(); }
    void cleanList() { m_list.clear(); }

private:
    InteriorBonusModel* find(enumINTERIORTYPE type);

    std::vector<std::unique_ptr<InteriorBonusModel>> m_list;
    bool m_bInitialized = false;
    bool m_bSubscribed = false;
};
