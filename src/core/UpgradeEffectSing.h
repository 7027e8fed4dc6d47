// UpgradeEffectSing: the entry point of the level-up celebrations (1 barracks science, 2 building,
// 6 player level, 11 general advancement).
//
// So far the kinds requested are recorded; the effect itself (title and bursts on Global's top layer)
// joins this same class. Reached as Singleton<UpgradeEffectSing>::instance(). Main thread only.
#pragma once

#include "core/Singleton.h"
#include "engine/Layer.h"

#include <vector>

class UpgradeEffectSing : public engine::Layer, public Singleton<UpgradeEffectSing> {
public:
    void setUpgradeEffectType(int kind);
    const std::vector<int>& getRequestedKinds() const { return m_requested; }

private:
    std::vector<int> m_requested;
};
