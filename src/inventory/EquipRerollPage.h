// EquipRerollPage: what the two property re-roll pages share (the forge window's EquipForgeDexterous and
// the strengthening window's DexterousEquip): the chosen piece, its locks (EquipRerollLocks), the
// re-roll items held (13065 {"GoodsId": 1719}) and the re-roll itself (16011 {"SID", "Keep"}).
//
// Rules:
// - EquipForgeResult: one or two locks ask to pay their price (the prompt leads to the gold shop when
//   the gold is short); none asks to confirm when a shown property is of quality 4 or more; then
//   sendmsg, which sends nothing but the shortage tip when the items are short.
// - An accepted 16011 replaces the named properties (EquipReplyReader), takes the price fixed at
//   sending from the gold, refreshes the items held and calls afterReroll(true); any other end of the attempt
//   (refusal) calls afterReroll(false). Nothing is charged at sending.
// Main thread only.
#pragma once

#include "inventory/EquipRerollLocks.h"
#include "inventory/views/EquipSkillQualityColor.h"
#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
} // namespace engine
class XCustomButton;

class EquipRerollPage : public BaseView {
public:
    static constexpr int kHeldType = 13065;
    static constexpr int kRerollType = 16011;

    void EquipForgeResult();
    void sendmsg();
    void sendCanel() {}
    void GetMsgDexterous(engine::Object* reply);
    void onRerollRefused(engine::Object* reply);
    void sendHeldItems();
    void GetMsgDexterGoodsNum(engine::Object* reply);

    int getChosenId() const { return m_chosenId; }
    int getHeldItems() const { return m_heldItems; }
    const EquipRerollLocks& getLocks() const { return m_locks; }
    XCustomButton* getRerollButton() const { return m_pRerollBtn; }
    engine::LabelTTF* getPropertyLabel(int property) const;
    engine::LabelTTF* getCostLabel() const { return m_pCost; }

protected:
    // Shows the piece's three properties in the labels and clears the locks; false for no record.
    bool showProperties(int equipId, const char* emptyKeyPrefix);
    void showCost();
    virtual void afterReroll(bool accepted) = 0;
    virtual void showHeldItems() {}
    // After an accepted re-roll: asks 13065 again (a page that counts its own items counts down).
    virtual void refreshHeldItems() { sendHeldItems(); }

    EquipRerollLocks m_locks;
    int m_chosenId = 0;
    int m_heldItems = 0;
    int m_pendingPrice = 0;
    int m_pendingId = 0;
    engine::LabelTTF* m_pProps[3] = {};
    engine::LabelTTF* m_pCost = nullptr;
    XCustomButton* m_pRerollBtn = nullptr;
    EquipSkillQualityColor::Form m_colourForm = EquipSkillQualityColor::kShared;
};
