// GameMainMenuPanel: the in-city game menu (view 240): a one-row table of four columns, each a
// GameMainMenuPanelCell with an upper and a lower entry (an icon from "gameMenu.plist" and a name).
//
// Rules:
// - The contents are fixed at construction: upper entries 10, 6, 3, 0 and lower entries 0, 0, 0, 0, so
//   the menu shows the feature tips, the volume settings and the leaderboards and an empty fourth
//   column. An entry of 0 or below is hidden.
// - The table fills "GameMenuPanel.ccbi"'s list area (root tag 1) centred in the window; a column is a
//   quarter of its width; with at most 8 entries in all it does not scroll and root tags 2 and 3 (the
//   scroll marks) are hidden.
// - Tapping an entry closes the menu and opens the entry's panel (GameMainMenuPanelCell::showPanel);
//   the panels it leads to open a new menu when they close, so the player comes back here.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

class ZZ_TableView;

class GameMainMenuPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kColumns = 4;
    // The scroll marks, root tags 2 and 3.
    static constexpr int kScrollMarkFirstTag = 2;

    // Builds the whole panel.
    GameMainMenuPanel();
    ~GameMainMenuPanel() override;
    static GameMainMenuPanel* create();
    // Opens a new menu as view 240 (its catalog row: the title "gamemenuMainMenuTile").
    static void open();

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    // Reloads the table when there is one.
    void resetUnReadNum(engine::Object* sender);
    // While the guide's "markflag" is 103 and its "t_tag" names a shown entry, puts the guide's
    // pointing hand (kind 6) on that entry's icon.
    void PosToCell();

    ZZ_TableView* getTable() const { return m_pTable; }
    engine::Node* getLayoutRoot() const { return m_pLayoutRoot; }
    // The cell last shown for a column, or null.
    class GameMainMenuPanelCell* getShownCell(int column) const;

private:
    void initView();
    void updateCell();

    engine::Node* m_pLayoutRoot = nullptr; // child
    engine::Node* m_pListArea = nullptr;   // within the layout
    engine::Node* m_pScrollMarks[2] = {};
    ZZ_TableView* m_pTable = nullptr; // child
    std::vector<int> m_upper;
    std::vector<int> m_lower;
    int m_upperCount = 0;
    int m_lowerCount = 0;
    engine::RefPtr<engine::Dictionary> m_pShownCells;
};
