/*
 * Builds a one-row horizontal table from two fixed lists of entry ids and shows one id from each
 * list in every column. The constructor's steps depend on their order: the layout comes first,
 * because the table takes its place and size from the layout's list area. The delegate method
 * fills the columns and remembers each cell by its column number. Placing the guide's hand relies
 * on that record, as it searches the remembered cells for the wanted entry.
 */
#include "city/GameMainMenuPanel.h"

#include "city/CityViewIds.h"
#include "city/GameMainMenuPanelCell.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/TableViewCell.h"
#include "guide/TaskIndexController.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

namespace {
constexpr int kCellTag = 0;
constexpr int kGuideHandKind = 6;
// More entries than this scroll the row.
constexpr int kEntriesWithoutScroll = 8;
} // namespace

GameMainMenuPanel::GameMainMenuPanel() : m_pShownCells(engine::Dictionary::create()) {
    init();
    initView();
    updateCell();
}

GameMainMenuPanel::~GameMainMenuPanel() {
    m_pShownCells->removeAllObjects();
    m_upper.clear();
    m_lower.clear();
}

GameMainMenuPanel* GameMainMenuPanel::create() {
    return engine::create<GameMainMenuPanel>();
}

void GameMainMenuPanel::open() {
    panels()->open(ViewIds::kGameMainMenu);
}

void GameMainMenuPanel::initView() {
    m_pLayoutRoot = build({"GameMainMenuPanel",
                           "GameMenuPanel.ccbi",
                           {node(m_pListArea, "1"), nodes(m_pScrollMarks, "", kScrollMarkFirstTag)}});
    // Both lists are read by the same column number, so column 1 gets 6 above and 0 below. Zeros
    // count as entries too: 4 + 4 = 8 is not more than 8, which hides the marks here and keeps the
    // table still in updateCell.
    m_upper = {10, 6, 3, 0};
    m_lower = {0, 0, 0, 0};
    m_upperCount = static_cast<int>(m_upper.size());
    m_lowerCount = static_cast<int>(m_lower.size());
    if (m_upperCount + m_lowerCount <= kEntriesWithoutScroll) {
        for (engine::Node* mark : m_pScrollMarks)
            if (mark) mark->setVisible(false);
    }
}

void GameMainMenuPanel::updateCell() {
    // A panel that fails here stays without a table, which is why resetUnReadNum checks for one.
    if (!m_pLayoutRoot || !m_pListArea) {
        engine::log("GameMainMenuPanel: GameMenuPanel.ccbi has no list area");
        return;
    }
    const engine::Point offset = panels()->getTargetRelativeViewOffset(m_pLayoutRoot->getContentSize());
    const engine::Point area = m_pListArea->getPosition();
    const engine::Size size = m_pListArea->getContentSize();
    m_pTable =
        ZZ_TableView::createTable(engine::Rect(area.x, area.y, size.width, size.height),
                                  engine::Point(offset.x + area.x, offset.y + area.y),
                                  engine::kScrollViewDirectionHorizontal, engine::kTableViewFillTopDown);
    if (!m_pTable) return;
    // Delegate, row number and column width have to be in place before reloadData, which works
    // with them.
    m_pTable->setDelegate(this);
    m_pTable->setRowNumber(m_upperCount);
    m_pTable->setIsScroll(m_upperCount + m_lowerCount > kEntriesWithoutScroll);
    // The row runs horizontally, so this is a column's width: a list area 800 wide gives 800 / 4 =
    // 200.
    m_pTable->setRowHight(size.width / kColumns);
    m_pTable->reloadData();
    addChild(m_pTable);
}

void GameMainMenuPanel::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    GameMainMenuPanelCell* column = cellRowTagged<GameMainMenuPanelCell>(cell, kCellTag, index, 0);
    if (!column) return;
    column->setInfo(index, m_upper, m_lower);
    m_pShownCells->setObject(column, index);
}

GameMainMenuPanelCell* GameMainMenuPanel::getShownCell(int column) const {
    return dynamic_cast<GameMainMenuPanelCell*>(m_pShownCells->objectForKey(column));
}

void GameMainMenuPanel::resetUnReadNum(engine::Object*) {
    if (m_pTable) m_pTable->reloadData();
}

void GameMainMenuPanel::PosToCell() {
    TaskIndexController* tasks = ::tasks();
    if (tasks->getNumbyTag("markflag") != GameMainMenuPanelCell::kGuideMarkFlag) return;
    const int entry = tasks->getNumbyTag("t_tag");
    // Empty entries carry the id 0, so a tag of 0 would otherwise match one of them and point the
    // hand at a hidden icon.
    if (entry < 1) return;
    for (int column = 0; column < kColumns; ++column) {
        GameMainMenuPanelCell* cell = getShownCell(column);
        if (!cell) continue;
        const int which = cell->getUpperId() == entry ? 1 : cell->getLowerId() == entry ? 2 : 0;
        if (which == 0) continue;
        engine::Node* icon = cell->getlogo(which);
        if (!icon || !icon->getParent()) return;
        // The icon's position is relative to its parent, so the parent has to convert it.
        tasks->setButtonPos(icon->getParent()->convertToWorldSpace(icon->getPosition()), 0, kGuideHandKind,
                            nullptr);
        return;
    }
}
