// DexterousEquip: the property re-roll page of the strengthening window (view 150, tab 1,
// "DexterousEquip.ccbi"): the player's generals in a horizontal strip, the chosen general's six slots,
// and the chosen item with its three properties, re-rolled (16011) with the locks chosen in the lock
// picker (DextrrousSkillLock, tag 900 on Global's popup layer).
//
// Rules:
// - The chosen general, part and item live in Global (shared with the strengthening page); the
//   destructor sets them back to 0.
// - The re-roll items held are read once from the hub's goods counts ("1719" of
//   BuildListModel::getEquipPropDic), then counted down by each accepted re-roll.
// - One price: EquipRerollLocks::price (the discounted configured "CostNum" of one or two locks) is
//   shown on the gold line, checked against the gold and, once accepted, charged.
// - A change of general or item and every ended attempt (accepted or refused) clear the locks and their
//   price and show the item afresh from its record; a general who wears nothing shows no item and no
//   selected slot. Tapping the item already shown changes nothing; tapping an empty slot clears the
//   locks and keeps the item.
// - Re-roll: too few items toast "EquipDexteroTile"; an unlocked property of quality 4 or more asks to
//   confirm; too little gold opens the gold prompt; then 16011. A refusal toasts the server's message.
// - The lock picker opens only for a shown item that has a record.
// - A tab switch keeps the page's replies (EquipRerollPage): a re-roll answered after its time-out and
//   a switch still re-rolls its item, takes its price and counts its item down.
// Main thread only.
#pragma once

#include "inventory/EquipRerollPage.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class Sprite;
} // namespace engine
class EquipCell;
class GeneralLogoCell;
class GeneralModel;
class XItemIcon;
class ZZ_TableView;

class DexterousEquip : public EquipRerollPage, public ZZ_TableViewDelegate {
public:
    static constexpr int kLockTag = 900;

    static DexterousEquip* create();
    ~DexterousEquip() override;

    void refreshEquipInfo(engine::Object* sender = nullptr);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    // A tap on a general at a position of the list (as the list reports it).
    void selectGeneral(int position);
    // The slot cells' callback: an engine Integer with the tapped item's id (0 for an empty slot).
    void toClickCell(engine::Object* equipId);
    void updataEquipInfoByGeneralModel(GeneralModel* general, int slot);
    void showSelectEquipInfo(int equipId);
    // Unselects the six slot cells and selects the cell of part (none for a part outside 1 to 6).
    void unselectAllCell(int part);
    void unselectAllGeneralCell();
    void showGeneralImg(unsigned generalType);

    void equipSkillLock();
    void showLockSkillState(engine::Object* locks);
    void equipDexterous();
    void sendMsgDexterous();
    // The 16011 reply, read by the re-roll pages' shared handler.
    void getMsgDexterous(engine::Object* reply) { GetMsgDexterous(reply); }
    void closeTip();

    // The strengthen tier title's key ("" for none) of a part and a strengthen level.
    static std::string tierKey(int part, int level);

    GeneralModel* getShownGeneral() const;
    engine::Array* getGeneralList() const { return m_pGenerals.get(); }
    ZZ_TableView* getGeneralTable() const { return m_pGeneralTable; }
    EquipCell* getSlotCell(int part) const;
    XItemIcon* getItemIcon() const { return m_pItemIcon; }
    engine::LabelTTF* getGoldLabel() const { return m_pGoldCost; }
    engine::LabelTTF* getItemCostLabel() const { return m_pItemCost; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getTierLabel() const { return m_pTier; }
    engine::LabelTTF* getLimitLabel() const { return m_pLimit; }
    engine::Sprite* getLockMark(int property) const;
    int getGoldCost() const { return m_nGoldCost; }
    // The slot container (tag 1) and its six slot places, part 1 to 6.
    VELMO_NODE_PROPERTY(engine::Node, equips, m_pEquips)
    VELMO_NODE_PROPERTY(engine::Node, armour, m_pSlots[1])
    VELMO_NODE_PROPERTY(engine::Node, wapon, m_pSlots[2])
    VELMO_NODE_PROPERTY(engine::Node, helmet, m_pSlots[0])
    VELMO_NODE_PROPERTY(engine::Node, boots, m_pSlots[4])
    VELMO_NODE_PROPERTY(engine::Node, jeewlry, m_pSlots[5])
    VELMO_NODE_PROPERTY(engine::Node, sash, m_pSlots[3])

protected:
    PropertyLook lookOf(int propertyId) const override;
    void afterReroll(bool accepted, engine::Object* reply) override;
    void refreshHeldItems() override;

private:
    bool initView();
    void initEquipCell();
    void clearLocks();
    void showGoldCost(int amount);
    GeneralModel* generalAt(int position) const;

    engine::RefPtr<engine::Array> m_pGenerals;
    engine::RefPtr<engine::Array> m_pGeneralCells;
    GeneralLogoCell* m_pSelectedGeneralCell = nullptr;
    int m_nGoldCost = 0;
    ZZ_TableView* m_pGeneralTable = nullptr;
    XItemIcon* m_pItemIcon = nullptr;
    XButton* m_pLockBtn = nullptr;

    engine::Sprite* m_pPortrait = nullptr;
    engine::LabelTTF* m_pGoldCaption = nullptr;
    engine::Node* m_pGoldGap = nullptr;
    engine::LabelTTF* m_pGoldCost = nullptr;
    engine::LabelTTF* m_pItemCaption = nullptr;
    engine::Sprite* m_pItemPicture = nullptr;
    engine::LabelTTF* m_pItemCost = nullptr;
    engine::Sprite* m_pBullets[3] = {};
    engine::Sprite* m_pLockMarks[3] = {};
    engine::LabelTTF* m_pTitle = nullptr;
    engine::Node* m_pRerollPlace = nullptr;
    engine::Node* m_pLockPlace = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::Node* m_pIconHolder = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pTier = nullptr;
    engine::LabelTTF* m_pLimit = nullptr;
    // The six slot places (tags 1/1 to 1/6) and the cells in them.
    static constexpr int kParts = 6;
    engine::Node* m_pEquips = nullptr;
    engine::Node* m_pSlots[kParts] = {};
    EquipCell* m_pSlotCells[kParts] = {};
};
