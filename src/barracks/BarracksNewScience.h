// BarracksNewScience: the barracks science tree (view 170, "BarracksScience.ccbi"): technology positions
// on four tabs, each with its level out of a maximum and lit or not. It asks the tree (15055) at
// construction and opens a position's upgrade window (BarracksUpWindow) on a touch, one at a time.
//
// Rules:
// - Tabs 1 to 3: the root position 10 x tab and the grid ids x1 to x4 (row r, column c: x1 + r + 2c);
//   tab 4: the grid ids 40 to 45 (40 + r + 3c) and no root. A tab's list holds its grid records row by
//   row (index 2r + c).
// - Only a reply with "flag" 1 replaces the tree; a refusal shows the server's message.
// - An upgrade's changed positions are merged into the selected tab's records only.
// - A position without a record (an empty icon) opens nothing.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <array>
#include <vector>

class BarracksUpWindow;
class XItemIcon;
class XmyButton;
class ZZ_TableView;

class BarracksNewScience : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kTreeType = 15055;
    static constexpr int kTabs = 4;

    // The caller holds the one reference. Builds the view and sends the request.
    BarracksNewScience();
    ~BarracksNewScience() override;

    void sendMsgBarrackScience();
    void getMsgBarrackScience(engine::Object* reply);
    void TreeSelctBtn(engine::Object* sender);
    void selectTab(int tab);
    void startBtn(engine::Object* = nullptr);
    void RefreshBarrckInfo();
    // The tree tabs (1-3) and the fourth tab: their buttons, decorations and table.
    void refresh();
    void refresh1();
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int row) override;
    // Opens the window of the grid cell (row, column) of the selected tab; false when nothing opens.
    bool openUpdataWindow(int index, int offset);
    void updataBarracks(engine::Object* positions);
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    static void upDataPdic(engine::Dictionary* target, engine::Dictionary* source);
    // Guide (the science step: "t_buildtype" 6, "t_tag" 1 or more): the mask on the start button or
    // on position 40, the hand taken by a choice, the pointer on the close button after an upgrade;
    // closing ends the step and points on at the task icon.
    void PointToBtn();
    void PointToQixieBtn();
    void removeHandAndUpdate();
    void removeallView();
    void clickBlackBack();
    void close() override;

    // The grid id of (row, column) on a tab, and the ids of a tab in list order.
    static int gridIdOf(int tab, int row, int column);
    static std::vector<int> listIdsOf(int tab);
    static int rootIdOf(int tab) { return 10 * tab; }

    engine::Array* getList(int tab) const { return m_lists[static_cast<std::size_t>(tab - 1)].get(); }
    engine::Dictionary* getRecord(int id) const;
    int getSelectedPosition() const { return m_selectedId; }
    XmyButton* getStartBtn() const { return m_pStartBtn; }
    XmyButton* getTabButton(int tab) const {
        return tab >= 1 && tab <= kTabs ? m_tabButtons[static_cast<std::size_t>(tab - 1)] : nullptr;
    }

private:
    void buildView();
    void fillLists();
    void showTreeTab(bool fourth);
    void showIcon(XItemIcon* icon, engine::Dictionary* record, int id);
    static bool scienceGuided();
    static void maskAllBut(const engine::Node* target, const engine::Point& at);
    XmyButton* m_pStartBtn = nullptr;
    engine::WeakPtr<XItemIcon> m_pFirstFourth;
    engine::WeakPtr<BarracksUpWindow> m_pWindow;

    int m_tab = 1;
    engine::RefPtr<engine::Dictionary> m_pTable;
    std::array<engine::RefPtr<engine::Array>, kTabs> m_lists;
    std::array<XmyButton*, kTabs> m_tabButtons{};
    engine::Node* m_pRootPlace = nullptr;
    engine::Node* m_pTreeArea = nullptr;
    engine::Node* m_pTreeDecoration = nullptr;
    engine::Node* m_pFourthArea = nullptr;
    std::array<engine::Node*, 4> m_fourthDecorations{};
    XItemIcon* m_pRootIcon = nullptr;
    ZZ_TableView* m_pTree = nullptr;
    ZZ_TableView* m_pFourth = nullptr;
    bool m_start = false;
    int m_selectedId = 0;
    engine::Point m_touchPoint;
};
