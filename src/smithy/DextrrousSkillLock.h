// DextrrousSkillLock: the lock picker of the property re-roll panel (tag 900 on Global's popup layer):
// the shown item's three properties, each with its lock, under the same rules as the re-roll
// (EquipRerollLocks: never all the properties the item has). OK hands {"index1", "index2", "index3"}
// (1 locked, 0 not) to the opener's callback; cancel only closes. Main thread only.
#pragma once

#include "inventory/EquipRerollLocks.h"
#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
} // namespace engine
class XCustomButton;

class DextrrousSkillLock : public BaseView {
public:
    static constexpr int kTag = 900;

    static DextrrousSkillLock* create(const EquipRerollLocks& locks, engine::Object* target,
                                      engine::SEL_CallFuncO callback);

    bool toggle(int property);
    const EquipRerollLocks& getLocks() const { return m_locks; }
    void onOk();
    void onCancel();

private:
    bool initView(const EquipRerollLocks& locks, engine::Object* target, engine::SEL_CallFuncO callback);

    EquipRerollLocks m_locks;
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFuncO m_callback = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    XCustomButton* m_pOk = nullptr;
    XCustomButton* m_pCancel = nullptr;
};
