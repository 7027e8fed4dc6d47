/*
 * Lays out a shop list in columns of two cards and refills those columns as the list reuses its
 * cells. createList sizes the table; showInCell then finds or makes the column of a table cell,
 * tells it the goods count and calls updataCell. The count decides whether the last column has a
 * second card, so it must be set before the refill. Cards are children of the layout root and are
 * also held in m_cells.
 */
#include "shop/SuperGrid.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "shop/SuperGridCell.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <cmath>

using namespace engine;

SuperGrid* SuperGrid::create(Object* target, SEL_CallFuncO selector, int left, int right, int kind,
                             Node* area) {
    return engine::create<SuperGrid>(&SuperGrid::initView, target, selector, left, right, kind, area);
}

// The held references are dropped first, then the children are removed with their actions and
// callbacks cleaned up.
SuperGrid::~SuperGrid() {
    for (int i = 0; i < 2; ++i) {
        m_cells[i] = nullptr;
        m_bgs[i] = nullptr;
    }
    removeAllChildrenWithCleanup(true);
}

bool SuperGrid::initView(Object* target, SEL_CallFuncO selector, int left, int right, int kind, Node* area) {
    if (!Layer::init()) return false;
    m_pTarget = target;
    m_selector = selector;
    Sprite* bgs[2] = {nullptr, nullptr};
    m_pRoot = buildLayout(this, {"SuperGrid",
                                 "supergrid.ccbi",
                                 {node(bgs[0], "1"), node(bgs[1], "2")},
                                 PanelLayout::Load::Plain,
                                 PanelLayout::Attach::None});
    if (!m_pRoot) return false;
    for (int i = 0; i < 2; ++i) {
        // The background sprites are kept though hidden: createWarPackGrid reads their positions
        // to place the cards, also for a card made later.
        setgridBg(i, bgs[i]);
        if (bgs[i]) bgs[i]->setVisible(false);
    }
    createWarPackGrid(0, left, kind, area);
    createWarPackGrid(1, right, kind, area);
    setContentSize(m_pRoot->getContentSize());
    addChild(m_pRoot);
    return true;
}

// kNoCell makes no card and leaves the slot null, which updataCell later takes as the sign to make
// one.
void SuperGrid::createWarPackGrid(int slot, int index, int kind, Node* area) {
    if (index == kNoCell) return;
    SuperGridCell* cell = SuperGridCell::create(m_pTarget.get(), m_selector, index, kind, area);
    if (!cell) return;
    const float f = Director::sharedDirector()->getContentScaleFactor();
    // The card's size is the root's size times f, so the anchor is divided by f. With f = 2 and a
    // root 100 wide the card is 200 wide, and 0.25 of that is 50, the root's middle.
    cell->setAnchorPoint(Point(0.5f / f, 0.5f / f));
    setGridcell(slot, cell);
    if (Sprite* bg = getgridBg(slot)) cell->setPosition(bg->getPosition());
    m_pRoot->addChild(cell);
    cell->updataCell(index, kind, area);
}

void SuperGrid::updataCell(Object* target, SEL_CallFuncO selector, int left, int right, int kind,
                           Node* area) {
    m_pTarget = target;
    m_selector = selector;
    if (SuperGridCell* first = getGridcell(0)) first->updataCell(left, kind, area);
    // With 5 goods the third column has left 4 and right 5; index 5 does not exist, so the second
    // card is hidden and its clicks are blocked.
    if (m_propCount % 2 == 1 && right == m_propCount) {
        if (SuperGridCell* second = getGridcell(1)) {
            second->setVisible(false);
            second->setNoTouch(1);
        }
        return;
    }
    // A column first built for an odd last place has one card; reused for a full place, it gets
    // its second here.
    if (!getGridcell(1)) createWarPackGrid(1, right, kind, area);
    if (SuperGridCell* second = getGridcell(1)) {
        second->setNoTouch(0);
        second->setVisible(true);
        second->updataCell(right, kind, area);
    }
}

SuperGridCell* SuperGrid::getGridcell(int i) const {
    return i == 0 || i == 1 ? m_cells[i].get() : nullptr;
}

void SuperGrid::setGridcell(int i, SuperGridCell* cell) {
    if ((i == 0 || i == 1) && m_cells[i].get() != cell) m_cells[i] = cell;
}

Sprite* SuperGrid::getgridBg(int i) const {
    return i == 0 || i == 1 ? m_bgs[i].get() : nullptr;
}

void SuperGrid::setgridBg(int i, Sprite* sprite) {
    if ((i == 0 || i == 1) && m_bgs[i].get() != sprite) m_bgs[i] = sprite;
}

ZZ_TableView* SuperGrid::createList(Node* page, Node* area, int count, ZZ_TableViewDelegate* delegate) {
    if (!page || !area) return nullptr;
    // Rounds up, so an odd last item gets a column: 5 goods make 3 columns.
    const int columns = (count + 1) / 2;
    Rect rect(area->getPosition(), area->getContentSize());
    const float width = rect.size.width / 3;
    // For an area 300 wide a column takes 100. Three goods make 2 columns, so the list shrinks by
    // 100 to 200; 7 goods make 4, which keep the full 300 and scroll.
    if (columns <= 3) rect.size.width -= std::trunc((3 - columns) * width);
    const Point offset = panels()->getTargetRelativeViewOffset(page->getContentSize());
    ZZ_TableView* list = ZZ_TableView::createTable(rect, offset + area->getPosition(),
                                                   kScrollViewDirectionHorizontal, kTableViewFillTopDown);
    if (!list) return nullptr;
    list->setDelegate(delegate);
    list->setRowNumber(columns);
    list->setIsScroll(columns > 3);
    list->setRowHight(width);
    list->reloadData();
    page->addChild(list);
    return list;
}
SuperGrid* SuperGrid::showInCell(TableViewCell* cell, int column, bool, int count, Object* target,
                                 SEL_CallFuncO selector, int kind, Node* area, Array* cells) {
    const int left = 2 * column;
    const int right = 2 * column + 1;
    bool made = false;
    // The arguments after made serve a newly built column; one found in the cell gets its indexes
    // from updataCell below.
    SuperGrid* grid = cellRowMade<SuperGrid>(cell, 1, made, target, selector, left,
                                             right == count ? kNoCell : right, kind, area);
    if (!grid) return nullptr;
    if (made)
        for (int slot = 0; slot < (right == count ? 1 : 2); ++slot)
            if (SuperGridCell* card = grid->getGridcell(slot); card && cells) cells->addObject(card);
    // updataCell compares right with this count, so a reused column must have the current one
    // first.
    grid->setPropCont(count);
    grid->updataCell(target, selector, left, right, kind, area);
    return grid;
}
