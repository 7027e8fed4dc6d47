// QuickFun: the quick menu (view 600, "quickFunTile"): the features the player has opened, two per
// column in a horizontal list over the list area (tag 1) of "QuickFun.ccbi", columns as wide as the
// column template (tag 4), each entry jumping straight to its panel.
//
// Rules:
// - Entries: recruitment (101) and the formation (102) always, the treasure (103) from its open level,
//   then sealed books (1), barracks science (2) and the generals (11) as the guide opens them.
// - With n entries and k = max(4, ceil(n / 2)): column c shows entry c on top and entry c + k below
//   (when there is one); n columns up to 4, then 4 up to 8, then ceil(n / 2); scrolling only beyond 4.
// - A touch picks the visible entry of the touched column whose box spans the touch's height; the
//   menu closes before the entry's panel opens. An id without an action opens nothing.
// - getLogoByType answers the picture of the column that shows the id now, or null when the id is
//   not shown or its column has not been shown, so the guide's marks never land on another entry.
// - A layout without its list area or column template is logged and gives no list.
// Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <map>
#include <vector>

namespace engine {
class Sprite;
}
class QuickFunCell;
class ZZ_TableView;

class QuickFun : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kViewId = 600;
    static constexpr const char* kLayoutFile = "QuickFun.ccbi";
    static constexpr const char* kTitleKey = "quickFunTile";
    static constexpr int kListAreaTag = 1;
    static constexpr int kTemplateTag = 4;
    static constexpr int kCellTag = 1;

    static QuickFun* create();
    // Opens the menu as view 600 (its catalog row: its title, the guide's marks); null when it cannot be
    // built.
    static QuickFun* openQuickFun();

    QuickFun();
    ~QuickFun() override;

    bool initView();
    int getUpIndex(int column) const;
    int getDownIndex(int column) const;
    void tableListCellWithShowed(engine::TableViewCell* cell, int column, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int column) override;
    void toClickEntry(int column, int entryTag);
    engine::Sprite* getLogoByType(int id);
    void NewindexTask();

    // The columns and the bottom-row offset k for n entries.
    static int columnCount(int entries);
    static int lowerRowOffset(int entries);

    const std::vector<int>& getEntries() const { return m_entries; }
    ZZ_TableView* getTable() const { return m_pTable; }
    QuickFunCell* getShownCell(int column) const;

private:
    void runEntry(int id);
    void openFormation();

    bool m_bBuilt = false;
    engine::Node* m_pRoot = nullptr;     // a child
    engine::Node* m_pListArea = nullptr; // in the layout
    engine::Node* m_pTemplate = nullptr;
    ZZ_TableView* m_pTable = nullptr; // a child of the list area
    std::vector<int> m_entries;
    std::vector<int> m_candidates;
    std::map<int, int> m_openLevels;
    std::map<int, engine::RefPtr<QuickFunCell>> m_shownCells;
};
