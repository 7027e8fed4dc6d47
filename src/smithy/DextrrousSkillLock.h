// DextrrousSkillLock: the lock picker of the property re-roll panel (tag 900 on Global's popup layer):
// the item's three properties, each with its check box, under the re-roll's rules (EquipRerollLocks:
// never all the properties the item has, so at most two of three, one of two, none of one). A box that
// cannot change now is greyed; a box of a missing property is hidden.
//
// The locks travel as {"index1", "index2", "index3"}, each "1" (locked) or "0". OK hands the current
// locks to the callback, cancel hands three "0"; neither closes the picker (the callback does). Locks
// passed in count only on properties the item has and only as far as the limit allows, in order.
// While open it takes every touch that begins (modal). Main thread only.
#pragma once

#include "inventory/EquipRerollLocks.h"
#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class XCustomButton;
class xCheckBox;

class DextrrousSkillLock : public BaseView {
public:
    // Targeted and swallowing at the panel grade + 108 (setPanelTouch in init).
    void registerWithTouchDispatcher() override;
    static constexpr int kTag = 900;

    static DextrrousSkillLock* create(int equipId, engine::Dictionary* locks);
    // The locks as the picker hands them ("1"/"0" texts); read back with lockedIn.
    static engine::Dictionary* lockDictionary(const EquipRerollLocks& locks, bool none = false);
    // Whether "index<property>" of a lock dictionary says locked (any integer other than 0).
    static bool lockedIn(engine::Object* locks, int property);

    void addLockSkillState(engine::Object* target, engine::SEL_CallFuncO callback);
    void clickSelectHandler1() { clickSelectHandler(1); }
    void clickSelectHandler2() { clickSelectHandler(2); }
    void clickSelectHandler3() { clickSelectHandler(3); }
    void OkLockSkill();
    void closeWindow();

    int getEquipId() const { return m_nEquipId; }
    const EquipRerollLocks& getLocks() const { return m_locks; }
    xCheckBox* getBox(int property) const;
    engine::LabelTTF* getPropertyLabel(int property) const;

private:
    bool initView(int equipId, engine::Dictionary* locks);
    void clickSelectHandler(int property);
    // Greys every box that cannot change now and shows each box's lock.
    void applyLimit();
    void handBack(bool none);

    int m_nEquipId = 0;
    EquipRerollLocks m_locks;
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFuncO m_callback = nullptr;
    engine::Sprite* m_pBullets[3] = {};
    engine::LabelTTF* m_pLabels[3] = {};
    engine::Node* m_pHolders[3] = {};
    xCheckBox* m_pBoxes[3] = {};
    XCustomButton* m_pOk = nullptr;
    XCustomButton* m_pCancel = nullptr;
};
