// StrengthenPanel: the strengthening page of the strengthening window (view 150, tab 0,
// "StrengthenEquip.ccbi"): the player's generals in a horizontal strip, the chosen general's six slots,
// and the chosen piece with its bonuses and the cost of its next step. It strengthens the piece by one
// level (16008 {"EquipId", "Op": 1}), by the configured number of levels in one request ("Op": 2,
// commonCfg "StrengthenCount"), evolves it at its "StrengthenLimit" (16012 {"EId"}) with the result
// popup, and opens the piece's attribute tip.
//
// Rules:
// - The chosen general row, slot part and piece id live in Global (shared with the re-roll page); the
//   destructor sets them back to 0 and asks for the fighting power (13014). A strengthen reply keeps the
//   piece on show for the next redraw of the slots; showing the page again drops that and follows Global.
// - The goods counts are a copy of the hub's (BuildListModel::getEquipPropDic) made on the first show;
//   each accepted reply takes what it spent off them and off the purse.
// - Before a request each cost is checked locally: a goods cost against the counts (an id the counts
//   lack is held 0), a coin cost against the stock of its own coin (1 gold, 2 general souls, 3 copper).
//   A goods shortage names the goods; a copper shortage opens the copper prompt for what is missing
//   and repeats the request after a purchase; a gold shortage opens the gold prompt.
// - Strengthening once at the limit shows "strengthenLimitLabel"; the one-key request is refused unless
//   "StrengthenLimit" >= level + N, the same rule that enables its button.
// - Only a reply with "flag" 1 changes anything. Every key of "SuitPro" is stored on the piece; a skill
//   id of 1 or more also shows "EquipProperty" with its description.
// - A reply acts on the piece its request was sent for, late or not. When another piece is on show by
//   then, that piece's record and slot change without the roll, and the panel is given back.
// - After a strengthen the gains roll for 0.5 s in steps of the measured tick (steps = 0.5 / dt, at
//   least 1); meanwhile the panel's shield and Global's top layer take the touches, until 0.6 s.
// - Display states from the level L and the limit S: strengthening (L < S, L <= 298), evolution
//   (L >= S, L <= 298), maximum (L >= 299). A piece without its record, type row or cost row is shown
//   without costs and its buttons off (logged); an icon sheet that fails to load leaves the previous
//   display whole.
// - Guide step 6: the weapon slot, then the one-key button; an accepted one-key report ends step 6 and
//   points at the window's close button.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine
class EquipCell;
class EquipModel;
class GeneralLogoCell;
class GeneralModel;
class ShieldingLayer;
class XButton;
class XCustomButton;
class XItemIcon;
class ZZ_TableView;

class StrengthenPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kStrengthenType = 16008;
    static constexpr int kEvolveType = 16012;
    static constexpr int kCeiling = 299;
    static constexpr int kCopper = 3;

    enum class DisplayState { Strengthen, Evolve, Maximum };
    struct Cost {
        int kind = 0; // 3 a coin (id its type), 2 goods, 0 none
        int id = 0;
        int amount = 0;
    };

    static StrengthenPanel* create();
    ~StrengthenPanel() override;
    void onExit() override;

    // Opening and the window's hooks.
    void sendMsgStrengthenSum(engine::Object* sender = nullptr);
    void refreshEquipInfo(engine::Object* sender = nullptr);
    void NewindexTask();
    void TraversalGeneral();
    void closeview();

    // Player actions.
    void toClickCell(engine::Object* equipId);
    void toStrengthenEquip();
    void toStrengthenEquipS();
    void EquipEvolution();
    void showSuitTip();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    // Replies and timers.
    void onStrengthenEquip(engine::Object* reply);
    void onStrengthenEquipS(engine::Object* reply);
    void getMsgEvolution(engine::Object* reply);
    // A strengthening that ended without a success: refused, unanswered or not sent.
    void onStrengthenRefused(engine::Object* reply);
    void updataChangeDigital(float dt);
    void removeEvotionAnima();

    // The display.
    void showEquipInfo(int equipId);
    void showEquipNameColor(engine::LabelTTF* label, int quality);
    void showMaxSteng(bool raisable);
    void showStrengthenValue(int levels, int equipType);
    void showStrengthenUpdataValue(engine::Node* sender = nullptr);
    // The evolution's gains: each shown attribute's base value of the piece's type less its bonus.
    // Nothing of the page starts it.
    void showEvolutionValue(int, int);
    void showEvolutionUpdataValue(engine::Node* sender = nullptr);
    void initPropertyValue();

    // Internal operations, open for the tests.
    std::array<int, 2> countOneKeyCost();
    void setOneKeyState();
    bool findEvolutionEquip(int equipId);
    void subStrengGoodsNum(int goodsId, int amount);
    void showGeneralImg(unsigned generalType);
    void updataEquipInfoByGeneralModel(GeneralModel* general, int part);
    void unselectAllCell(int part);
    void unselectAllGeneralCell();
    void updataEquipItem(EquipModel* equip);
    void initArrows();
    void playGetSkillAnimo(engine::Dictionary* skills);
    int seakHaveEquip();

    // Rules as functions.
    static int rollSteps(float dt);
    static DisplayState stateOf(int level, int limit);
    // The language key of the strengthen tier suffix ("" for none).
    static std::string suffixKey(int quality, int part, int level);
    // A cost line: "preTimes" with the name and the amount, in ten-thousands above 100000.
    static std::string costText(const std::string& name, int amount);
    // The stock of a coin type (1 gold, 2 general souls, 3 copper; another type holds nothing).
    static int coinStock(int coinType);

    int getSelectedEquipId() const { return m_nSelectedEquipId; }
    engine::Array* getGeneralList() const { return m_pGeneralList.get(); }
    engine::Dictionary* getGoodsCounts() const { return m_pGoodsCounts.get(); }
    engine::Array* getRollIncreases() const { return m_pRollIncreases.get(); }
    XButton* getOnceButton() const { return m_pOnceButton; }
    XButton* getOneKeyButton() const { return m_pOneKeyButton; }
    XButton* getEvolveButton() const { return m_pEvolveButton; }
    ShieldingLayer* getShieldLayer() const { return m_pShieldLayer; }
    ZZ_TableView* getGeneralTable() const { return m_pGeneralTable; }
    EquipCell* getSlotCell(int part) const;
    engine::LabelTTF* getSecondCostText() const { return m_pSecondCostText; }
    engine::Sprite* getSecondCostIcon() const { return m_pSecondCostIcon; }
    engine::LabelTTF* getLimitLabel() const { return m_pLimitLabel; }
    // The layout's members, in the page's order.
    VELMO_NODE_PROPERTY(engine::Sprite, generalLogo, generalLogo)
    VELMO_NODE_PROPERTY(engine::LabelTTF, equipName, equipName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, equipNameValue, equipNameValue)
    VELMO_NODE_PROPERTY(engine::LabelTTF, firstPropertyLabel, m_pRowNames[0])
    VELMO_NODE_PROPERTY(engine::LabelTTF, firstPropertyValue, m_pGains[0])
    VELMO_NODE_PROPERTY(engine::LabelTTF, secondPropertyLabel, m_pRowNames[1])
    VELMO_NODE_PROPERTY(engine::LabelTTF, secondPropertyValue, m_pGains[1])
    VELMO_NODE_PROPERTY(engine::LabelTTF, thirdPropertyLabel, m_pRowNames[2])
    VELMO_NODE_PROPERTY(engine::LabelTTF, thirdPropertyValue, m_pGains[2])
    VELMO_NODE_PROPERTY(engine::LabelTTF, fourthPropertyLabel, fourthPropertyLabel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, fourthPropertyValue, fourthPropertyValue)
    VELMO_NODE_PROPERTY(engine::LabelTTF, strengthenLabel, strengthenLabel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, strengthenSum, strengthenSum)
    VELMO_NODE_PROPERTY(engine::Node, tableViewLayer, tableViewLayer)
    VELMO_NODE_PROPERTY(engine::LabelTTF, strengthenCostLabel, strengthenCostLabel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, strengthenCostText, strengthenCostText)
    VELMO_NODE_PROPERTY(engine::Node, buttonNode, buttonNode)
    VELMO_NODE_PROPERTY(engine::Node, gotoButtonsNode, gotoButtonsNode)
    VELMO_NODE_PROPERTY(engine::Node, equips, equips)
    VELMO_NODE_PROPERTY(engine::Node, armour, m_pSlots[1])
    VELMO_NODE_PROPERTY(engine::Node, wapon, m_pSlots[2])
    VELMO_NODE_PROPERTY(engine::Node, helmet, m_pSlots[0])
    VELMO_NODE_PROPERTY(engine::Node, boots, m_pSlots[4])
    VELMO_NODE_PROPERTY(engine::Node, jeewlry, m_pSlots[5])
    VELMO_NODE_PROPERTY(engine::Node, sash, m_pSlots[3])
    engine::LabelTTF* getRowName(int row) const;
    engine::LabelTTF* getRowValue(int row) const;
    engine::LabelTTF* getGainLabel(int row) const;
    engine::Node* getArrow(int row) const;
    XCustomButton* getLookUpButton() const { return m_pLookUpButton; }
    engine::Node* getLookUpNode() const { return m_pLookUpNode; }
    // The colour id last given to a cost line (1 or 2).
    int getCostColour(int line) const { return line == 1 ? m_costColour[0] : m_costColour[1]; }
    DisplayState getDisplayState() const { return m_state; }

private:
    // The level arrow after the name and the first three gains of values (those of 1 or more, each
    // with its arrow); placeLevelGain also puts the level gain after the arrow.
    void showGainRows(const std::vector<int>& values, bool placeLevelGain);

    bool initPanel(int);
    void initEquipCell();
    GeneralModel* generalAt(int row) const;
    EquipModel* selectedEquip() const;
    // Each cost checked in turn; false after its refusal was shown. retry repeats the request.
    bool costsPayable(const Cost& first, const Cost& second, engine::SEL_CallFunc retry);
    int heldGoods(int goodsId) const;
    bool startStrengthen(int op);
    // An accepted strengthening of equipId (the request's piece): true when that piece is on show and
    // its gains roll.
    bool afterStrengthen(engine::Dictionary* body, int levels, int equipId);
    void raise(EquipModel* equip, int levels, engine::Dictionary* suitPro);
    // The shield off and the buttons as the piece on show allows.
    void givePanelBack();
    void applySuitPro(EquipModel* equip, engine::Dictionary* suitPro);
    void spend(engine::Dictionary* amounts);
    void showCostLine(int line, const Cost& cost);
    void placeCostLines();
    void selectGeneralRow(int row, int part);
    void showRows(const std::vector<std::pair<int, int>>& listed);

    engine::Node* m_pCcbRoot = nullptr;
    engine::RefPtr<engine::Array> m_pGeneralList;
    int m_nSelectedEquipId = 0;
    engine::RefPtr<engine::Array> m_pLogoCells;
    GeneralLogoCell* m_pSelectedLogoCell = nullptr;
    XButton* m_pOnceButton = nullptr;
    XButton* m_pOneKeyButton = nullptr;
    ShieldingLayer* m_pShieldLayer = nullptr;
    ZZ_TableView* m_pGeneralTable = nullptr;
    XButton* m_pEvolveButton = nullptr;
    engine::RefPtr<engine::Dictionary> m_pStrengthenCostDic;
    engine::RefPtr<engine::Dictionary> m_pEquipTypeDic;
    bool m_bKeepEquipSelection = false;
    engine::RefPtr<engine::Dictionary> m_pGoodsCounts;
    bool m_bNeedsLoad = true;
    engine::RefPtr<engine::Array> m_pRollIncreases;
    engine::RefPtr<engine::Array> m_pRollStarts;
    float m_fRollElapsed = 0;
    int m_nRollTicks = 0;
    XCustomButton* m_pLookUpButton = nullptr;

    // Layout members (children of the layout).
    engine::Sprite* generalLogo = nullptr;
    engine::LabelTTF* equipName = nullptr;
    engine::LabelTTF* equipNameValue = nullptr;
    engine::LabelTTF* strengthenLabel = nullptr;
    engine::LabelTTF* strengthenSum = nullptr;
    engine::Node* tableViewLayer = nullptr;
    engine::LabelTTF* strengthenCostLabel = nullptr;
    engine::LabelTTF* strengthenCostText = nullptr;
    engine::Node* buttonNode = nullptr;
    engine::Node* gotoButtonsNode = nullptr;
    engine::Node* equips = nullptr;
    // Declared for the page's accessors; the layout has no node for them.
    engine::LabelTTF* fourthPropertyLabel = nullptr;
    engine::LabelTTF* fourthPropertyValue = nullptr;
    engine::Node* m_pSlots[6] = {};
    // The three attribute rows: names (4/0-2), markers (9/0-2), values (21/0-2), gains (5/0-2), arrows
    // (18/0-2).
    static constexpr int kRows = 3;
    engine::LabelTTF* m_pRowNames[kRows] = {};
    engine::Sprite* m_pRowMarkers[kRows] = {};
    engine::LabelTTF* m_pRowValues[kRows] = {};
    engine::LabelTTF* m_pGains[kRows] = {};
    engine::Node* m_pArrowAt[kRows] = {};
    engine::Node* m_pArrows = nullptr;
    engine::LabelTTF* m_pNameSuffix = nullptr;
    engine::Node* m_pCurrentValues = nullptr;
    engine::LabelTTF* m_pNoteLabel = nullptr;
    engine::Node* m_pLookUpNode = nullptr;
    engine::Sprite* m_pFirstCostIcon = nullptr;
    engine::Sprite* m_pSecondCostIcon = nullptr;
    engine::LabelTTF* m_pSecondCostText = nullptr;
    engine::LabelTTF* m_pLimitLabel = nullptr;
    XItemIcon* m_pItemIcon = nullptr;
    engine::LabelTTF* m_pEvolutionHint = nullptr;
    engine::Node* m_pLevelArrow = nullptr;

    int m_costColour[2] = {0, 0};
    DisplayState m_state = DisplayState::Strengthen;
};
