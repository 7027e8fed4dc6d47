// Inheritance: the equipment inheritance panel ("Inheritance.ccbi"): the strengthen levels of a pass-on
// piece go to a receiving piece for a gold fee (16006). The player's generals (15013) show in a strip of
// portraits; the chosen one's six worn pieces sit in EquipCellbyInheritance cells, dragged onto the
// pass-on box (tag 10) or the receive box (tag 9). The exchange button swaps the general view for the bag
// picker (UniversalBackpack over UniversalBackpackModel's rows), whose pieces drop on the same boxes.
//
// Rules:
// - The choice lives in BuildListModel's inheritance fields and in UniversalBackpackModel; the cells and
//   the picker write it, the panel reads it to send and clears it after an accepted inheritance.
// - The fee is one value: Global::getGoldDiscount of the login's "DivertCost" (gold only; another
//   currency shows "error"); the label, the gold test and the colour 1006 of a short purse all use it.
// - 16006 sends "AfterLevel" and "FromCost" as the model computed them, "From" and "To"; the server
//   checks them. Only "FromInfo" and "ToInfo" change the records (the two the request named, whatever
//   the boxes hold by the reply); the gold goes down by the reply's
//   "Cost". A box still holding the piece sent is cleared (its flag, picture, level and the picker's
//   choice; a worn piece goes back to its cell) and with it the preview; a box filled again during the
//   round trip keeps its new piece. The button comes back on any reply or a time-out; a refusal toasts
//   the server's message and changes nothing.
// - A general id to select first that is not in the roster selects the first general; the strip
//   scrolls only with four generals or more. A tap on a portrait always shows the general view.
// - Closing the panel resets the picker's two choices (0); its cells reset the rest.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class EquipCellbyInheritance;
class GeneralLogoCell;
class GeneralModel;
class UniversalBackpack;
class XButton;
class XCustomButton;
class ZZ_TableView;

class Inheritance : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kGeneralsType = 15013;
    static constexpr int kInheritType = 16006;
    static constexpr int kExchangeTag = 100;
    static constexpr int kCellTag = 1;
    static constexpr int kVisibleRows = 3;

    static Inheritance* create(int generalId);
    ~Inheritance() override;
    bool initPanel(int generalId);

    // Start-up steps.
    void callGeneralInfo();
    void getGeneralInfo(engine::Object* reply);
    void initEquipCell();
    void initTable();
    void saveDateByPoint();

    // The general strip.
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void unselectAllGeneralCell();
    void showGeneralImg(int generalType);
    // The six cells show the general's worn pieces; a slot whose piece lies in a box stays empty.
    void callUpdataEquipInfoByGeneralModel(GeneralModel* general);
    void toClickCell(engine::Object* equipId);
    void unselectAllCell(int part);

    bool getSwitchPanel() const { return m_bSwitchPanel; }
    void setSwitchPanel(bool generalView);
    void setSourceEquipQiangHuaLvTTF();
    void setTarEquipQiangHuaLvTTF();
    engine::LabelTTF* getSourceEquipQiangHuaLvTTF() const { return m_pSourceLevel; }
    engine::LabelTTF* getTarEquipQiangHuaLvTTF() const { return m_pTargetLevel; }

    void callInheritanceBut();
    void Exchange();
    void getServerInfo(engine::Object* reply);

    // The fee shown, tested and coloured.
    static int fee();
    // The picker's rows for a bag of that size: every piece the model holds has its row.
    static int pickerRows(int bagSize, int modelRows);

    engine::Node* getRoot() const { return m_pRoot; }
    engine::Node* getChuanBox() const { return m_pChuanBox; }
    engine::Node* getChengBox() const { return m_pChengBox; }
    engine::LabelTTF* getFeeLabel() const { return m_pFee; }
    engine::LabelTTF* getNameLabel() const { return m_pEquipName; }
    engine::LabelTTF* getTipLabel() const { return m_pTip; }
    engine::LabelTTF* getOldNumber() const { return m_pOldNum; }
    engine::LabelTTF* getNewNumber() const { return m_pNewNum; }
    engine::Sprite* getArrow() const { return m_pArrow; }
    XButton* getInheritButton() const { return m_pInheritBtn; }
    XCustomButton* getExchangeButton() const { return m_pExchangeBtn; }
    UniversalBackpack* getPicker() const { return m_pPicker; }
    ZZ_TableView* getGeneralTable() const { return m_pTable; }
    int getSelectedIndex() const { return m_selected; }
    engine::Array* getGenerals() const { return m_pGenerals.get(); }
    EquipCellbyInheritance* getSlotCell(int part) const;
    engine::Node* getSlotNode() const { return m_pSlotNode; }
    engine::Node* getPickerHost() const { return m_pPickerHost; }

private:
    GeneralModel* generalAt(int index) const;
    void removePicker();
    UniversalBackpack* buildPicker();
    void colourFee();

    bool m_bSwitchPanel = true;
    engine::Node* m_pRoot = nullptr;
    int m_selected = 0;
    engine::RefPtr<engine::Array> m_pLogoCells;
    GeneralLogoCell* m_pRememberedLogo = nullptr;
    engine::Node* m_pChuanBox = nullptr;
    engine::Node* m_pChengBox = nullptr;
    engine::Sprite* m_pChuanPicture = nullptr;
    engine::Sprite* m_pChengPicture = nullptr;
    engine::LabelTTF* m_pFee = nullptr;
    engine::LabelTTF* m_pEquipName = nullptr;
    engine::LabelTTF* m_pTip = nullptr;
    engine::LabelTTF* m_pGeneralName = nullptr;
    engine::LabelTTF* m_pOldNum = nullptr;
    engine::LabelTTF* m_pNewNum = nullptr;
    engine::Sprite* m_pArrow = nullptr;
    XButton* m_pInheritBtn = nullptr;
    engine::Sprite* m_pQualityFrame = nullptr;
    engine::Node* m_pSlotNode = nullptr;
    engine::Node* m_pHolders[6] = {};
    engine::Node* m_pListHost = nullptr;
    engine::RefPtr<engine::Array> m_pGenerals;
    engine::Sprite* m_pWhole = nullptr;
    std::vector<EquipCellbyInheritance*> m_cells;
    engine::Node* m_pPickerHost = nullptr;
    UniversalBackpack* m_pPicker = nullptr;
    XCustomButton* m_pExchangeBtn = nullptr;
    engine::Node* m_pExchangeHolder = nullptr;
    engine::LabelTTF* m_pSourceLevel = nullptr;
    engine::LabelTTF* m_pTargetLevel = nullptr;
    engine::LabelTTF* m_pGeneralLevel = nullptr;
    engine::Node* m_pListShade = nullptr;
    engine::Node* m_pExchangeWidth = nullptr;
    engine::LabelTTF* m_pBagLabel = nullptr;
    engine::Node* m_pButtonHolder = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    int m_firstGeneralId = 0;
    int m_pickerSpacing = 50;
    int m_pickerScale = 0;
};
