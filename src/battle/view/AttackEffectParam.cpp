/*
 * Hands a strike record to its hit receiver.
 */
#include "battle/view/AttackEffectParam.h"

#include "battle/rules/ArmyController.h"
#include "battle/rules/DefenseController.h"

AttackEffectParam::AttackEffectParam() = default;

AttackEffectParam::~AttackEffectParam() = default;

void AttackEffectParam::callBack() {
    engine::RefPtr<engine::Object> target(m_pCallbackTarget.get());
    if (!target || !m_pfnCallback) return;
    // With target's reference, this keeps both objects alive should the callback release them.
    engine::RefPtr<AttackEffectParam> keep(this);
    (target.get()->*m_pfnCallback)(this);
}
