// DexterousEquip: the property re-roll page of the strengthening window (view 150, tab 1): the player's
// generals, the chosen general's worn items, and the chosen item's three properties, re-rolled with
// locks chosen in the lock picker (DextrrousSkillLock); the re-roll itself is EquipRerollPage's.
//
// Rules:
// - The chosen general, part and item live in Global (shared with the strengthening page).
// - The re-roll items held are read once from the hub's goods counts ("1719" of
//   BuildListModel::getEquipPropDic), then counted down by each accepted re-roll.
// - A change of general or item, and every ended attempt (accepted or refused), clears the locks and
//   their price and shows the item again from its record.
// - The lock picker opens only for a shown item that has a record.
// Main thread only.
#pragma once

#include "inventory/EquipRerollPage.h"

class GeneralModel;

class DexterousEquip : public EquipRerollPage {
public:
    static constexpr int kLockTag = 900;

    static DexterousEquip* create();
    ~DexterousEquip() override;

    void refreshEquipInfo(engine::Object* sender = nullptr);
    // A tap on the general at a position of the list.
    void selectGeneral(int position);
    // A tap on a worn item (0: an empty slot).
    void toClickCell(int equipId);
    void showSelectEquipInfo(int equipId);
    void equipSkillLock();
    void showLockSkillState(engine::Object* locks);
    void closeTip();

    GeneralModel* getShownGeneral() const;
    engine::Array* getGeneralList() const { return m_pGenerals.get(); }

protected:
    void afterReroll(bool accepted) override;
    void showHeldItems() override {}
    void refreshHeldItems() override;

private:
    bool initView();

    engine::RefPtr<engine::Array> m_pGenerals;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pItemCost = nullptr;
    XCustomButton* m_pLockBtn = nullptr;
};
