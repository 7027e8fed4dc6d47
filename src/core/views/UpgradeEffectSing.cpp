/*
 * Starts celebrations and passes finish callbacks on to the newest one through a weak pointer.
 */
#include "core/views/UpgradeEffectSing.h"

#include "core/Global.h"
#include "engine/Log.h"

void UpgradeEffectSing::setUpgradeEffectType(int kind) {
    UpgradeEffectFnt* effect = UpgradeEffectFnt::create();
    if (!effect) return;
    m_pCurrent = effect;
    effect->ChooseEffect(kind);
    engine::Layer* top = global()->getTopLayer();
    if (!top) {
        engine::log("UpgradeEffectSing: no top layer for level-up effect %d", kind);
        return;
    }
    top->addChild(effect, kEffectZOrder);
}

// Call it after setUpgradeEffectType: before that, the callback would go to the previous effect if
// that one is still alive.
void UpgradeEffectSing::addFinishCallFunc(engine::Object* target, engine::SEL_CallFuncO selector,
                                          engine::Object* object) {
    if (UpgradeEffectFnt* effect = m_pCurrent.get()) effect->addCallFunc(target, selector, object);
}
