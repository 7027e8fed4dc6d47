// UpgradeEffectSing: the entry point of the level-up celebrations. Each request builds a new
// UpgradeEffectFnt on Global's top layer (z-order 100); overlapping requests show overlapping effects, and
// only the last one is remembered (weakly: an effect removes itself when it ends).
// Kinds in use: 1 barracks science, 2 building upgrade, 6 player level, 11 general advancement.
// Reached as Singleton<UpgradeEffectSing>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "core/views/UpgradeEffectFnt.h"
#include "engine/Callback.h"
#include "engine/Layer.h"

class UpgradeEffectSing : public engine::Layer, public Singleton<UpgradeEffectSing> {
public:
    static constexpr int kEffectZOrder = 100;

    // Without a top layer the effect plays its sound and is not shown.
    void setUpgradeEffectType(int kind);
    // Hands a finish callback to the effect made last (nothing when it is gone).
    void addFinishCallFunc(engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* object);
    UpgradeEffectFnt* getCurrentEffect() const { return m_pCurrent.get(); }

private:
    engine::WeakPtr<UpgradeEffectFnt> m_pCurrent;
};
