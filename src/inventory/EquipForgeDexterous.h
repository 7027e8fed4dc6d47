// EquipForgeDexterous: the re-roll page of the forge window (view 182, tab 2, "EquipForgeDexterous.ccbi"):
// every suit piece the player owns, worn or not, two a row ("EquipForgeDeterousCell.ccbi"), and the
// chosen piece with its wearer, its three properties and a lock box each; the re-roll is
// EquipRerollPage's.
//
// Rules:
// - A tap on a slot's background chooses the piece (its locks cleared); a tap on its picture also opens
//   the piece's forge tip at the touch point.
// - Locks: never all the properties the piece has (EquipRerollLocks); the lock line shows the one price.
//   Locks survive a re-roll and a return to the tab while the first piece is still the locked one.
// - Re-roll: one or two locks ask to pay their price (the prompt leads to the gold shop when the gold is
//   short); without locks a property of quality 4 or more asks to confirm; sending needs the items
//   (goods 1719, counted by 13065, asked again after each accepted re-roll, and when the tab is chosen
//   while no count came since the last ask and none is out), else the shortage tip.
// Its property labels use the page's own colour form (qualities 1 to 5). Main thread only.
#pragma once

#include "inventory/EquipRerollPage.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

class XItemIcon;
class ZZ_TableView;
class xCheckBox;

class EquipForgeDexterous : public EquipRerollPage, public ZZ_TableViewDelegate {
public:
    static constexpr int kListTag = 1;

    static EquipForgeDexterous* create();
    ~EquipForgeDexterous() override;
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void onPanelFresh(engine::Object* sender = nullptr);
    void showEquipForge();
    void refreshTop(bool, int, int);
    int getEquipModeltype(int row, int slot) const;
    int getEquipModelgoodsId2(int row, int slot) const;
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    // Chooses the piece at an index of the list (locks cleared).
    void selectPiece(int index);
    void ShowSelectLogo(int type, int id);
    void SetEquipInfo(int id, int clearLocks);
    void clickSelectHandler1() { clickSelectHandler(1); }
    void clickSelectHandler2() { clickSelectHandler(2); }
    void clickSelectHandler3() { clickSelectHandler(3); }
    // A tap on the lock box of a property; false when that lock cannot change now.
    bool clickSelectHandler(int property);
    void EquipForgeResult();
    void sendmsg();
    void sendCanel() {}

    // n / 2 + 1 rows for n pieces; 3 rows without scrolling for none.
    static int rowsFor(int pieces, bool* scrolls = nullptr);
    engine::LabelTTF* getNoSuitLabel() const { return m_pNoSuit; }
    engine::LabelTTF* getCostLabel() const { return m_pCost; }
    engine::LabelTTF* getWearerLabel() const { return m_pWearer; }
    engine::LabelTTF* getHeldLabel() const { return m_pItemHeld; }
    ZZ_TableView* getList() const { return m_pList; }
    xCheckBox* getLockBox(int property) const;
    XItemIcon* getChosenIcon() const { return m_pChosenIcon; }
    engine::Node* getTip() const { return m_pTip.get(); }

protected:
    PropertyLook lookOf(int propertyId) const override;
    void afterReroll(bool accepted, engine::Object* reply) override;
    void showHeldItems() override;

private:
    bool initView();
    void showCost();
    // Boxes: shown for the properties the piece has, greyed where the lock cannot change.
    void showBoxes();
    void openTip(int equipId);

    std::vector<int> m_types;
    std::vector<int> m_ids;
    engine::RefPtr<engine::Array> m_pCellRoots;
    engine::Point m_touchPoint;
    engine::WeakPtr<engine::Node> m_pTip;
    ZZ_TableView* m_pList = nullptr;
    XItemIcon* m_pChosenIcon = nullptr;
    XItemIcon* m_pItemIcon = nullptr;
    xCheckBox* m_pBoxes[3] = {};

    engine::Node* m_pListArea = nullptr;
    engine::Node* m_pChosenHolder = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pPart = nullptr;
    engine::LabelTTF* m_pWearer = nullptr;
    engine::Node* m_pBoxPlaces[3] = {};
    engine::LabelTTF* m_pCostCaption = nullptr;
    engine::LabelTTF* m_pCost = nullptr;
    engine::Node* m_pCostEnd = nullptr;
    engine::Node* m_pItemHolder = nullptr;
    engine::LabelTTF* m_pItemName = nullptr;
    engine::LabelTTF* m_pItemNeed = nullptr;
    engine::LabelTTF* m_pItemHeld = nullptr;
    engine::Node* m_pRerollPlace = nullptr;
    engine::LabelTTF* m_pNoSuit = nullptr;
    engine::Node* m_pShown[2] = {};
    engine::Node* m_pNoSuitPlace = nullptr;
};
