#include "smithy/DextrrousSkillLock.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Value.h"
#include "ui/PanelLayout.h"

DextrrousSkillLock* DextrrousSkillLock::create(const EquipRerollLocks& locks, engine::Object* target,
                                               engine::SEL_CallFuncO callback) {
    return engine::create<DextrrousSkillLock>(&DextrrousSkillLock::initView, locks, target, callback);
}

bool DextrrousSkillLock::initView(const EquipRerollLocks& locks, engine::Object* target,
                                  engine::SEL_CallFuncO callback) {
    if (!BaseView::init()) return false;
    m_locks = locks;
    m_pTarget = target;
    m_callback = callback;
    setPanelTouch(PanelTouchMode::Modal);
    return build({"DextrrousSkillLock",
                  "DextrrousSkillLock.ccbi",
                  {
                      label(m_pTitle, "1", "equipLockTitle", {16, 45}),
                      button(m_pOk, "8", callfunc_selector(DextrrousSkillLock::onOk), ButtonSkins::kConfirm),
                      button(m_pCancel, "9", callfunc_selector(DextrrousSkillLock::onCancel),
                             ButtonSkins::kCancel),
                  }}) != nullptr;
}

bool DextrrousSkillLock::toggle(int property) {
    return m_locks.toggle(property);
}

void DextrrousSkillLock::onOk() {
    engine::RefPtr<DextrrousSkillLock> hold(this);
    engine::Dictionary* chosen = engine::Dictionary::create();
    for (int k = 1; k <= 3; ++k)
        chosen->setObject(engine::Integer::create(m_locks.isLocked(k) ? 1 : 0), "index" + std::to_string(k));
    if (engine::Object* target = m_pTarget.get(); target && m_callback) (target->*m_callback)(chosen);
    onCancel();
}

void DextrrousSkillLock::onCancel() {
    if (getParent()) removeFromParentAndCleanup(true);
}
