// InteriorBonusController: the interior bonus per interior type (an academy technology id, 1 to 10).
//
// So far the login reply's bonus lists are kept, and no bonus is applied: getBonusValue returns the
// value unchanged. Reached as
// Singleton<InteriorBonusController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

typedef int enumINTERIORTYPE;

// The interior type of the soldier limit.
constexpr enumINTERIORTYPE kInteriorSoldierLimit = 3;

class InteriorBonusController : public Singleton<InteriorBonusController>, public engine::Object {
public:
    // What the city's rebuild of the controllers calls (the controller's bus events join it).
    void initialization() { m_bInitialized = true; }
    bool isInitialized() const { return m_bInitialized; }
    // Replaces the bonus lists with a copy of the login reply's "Inters" (type -> {"Vip", "Tech",
    // "Total"}); null keeps none.
    void setInteriorInfo(engine::Dictionary* inters);
    // "Total" of an interior type; 0 when the type is not listed.
    int getInteriorTotal(enumINTERIORTYPE type) const;

    double getBonusValue(enumINTERIORTYPE type, double value) const;

private:
    engine::RefPtr<engine::Dictionary> m_pInters;
    bool m_bInitialized = false;
};
