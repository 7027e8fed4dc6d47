/*
 * Shows a list of generals as one row of cells and keeps track of which is chosen. setGenerals
 * rebuilds the table; the table then asks this class, as its delegate, for each cell and reports
 * taps, which go through choose to the owner's handler. The map of shown cells ties an index to
 * its cell for highlighting and has to follow the table as it reuses cells.
 */
#include "generals/GeneralStrip.h"

#include "core/model/GeneralModel.h"
#include "engine/Create.h"
#include "engine/TableViewCell.h"
#include "generals/TrGeneral.h"
#include "resources/LanguageManager.h"
#include "ui/CellRow.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>

using namespace engine;

GeneralStrip* GeneralStrip::create(const Rect& area, const Point& position, int columns, int cellLayout) {
    return engine::create<GeneralStrip>(&GeneralStrip::initStrip, area, position, columns, cellLayout);
}

bool GeneralStrip::initStrip(const Rect& area, const Point& position, int columns, int cellLayout) {
    if (!Layer::init()) return false;
    m_area = area;
    m_position = position;
    // At least one column, since the area's width is divided by this number.
    m_columns = std::max(1, columns);
    m_cellLayout = cellLayout;
    m_pGenerals = Array::create();
    return true;
}

// With 3 generals, -1 becomes 0 and 7 becomes 2. An empty list gives 0 as well, for which
// generalAt returns null.
int GeneralStrip::clampIndex(int index, int count) {
    if (count <= 0) return 0;
    return std::clamp(index, 0, count - 1);
}

bool GeneralStrip::scrolls() const {
    return getCount() > m_columns;
}

GeneralModel* GeneralStrip::generalAt(int index) const {
    if (index < 0 || index >= getCount()) return nullptr;
    return dynamic_cast<GeneralModel*>(m_pGenerals->objectAtIndex(static_cast<unsigned int>(index)));
}

GeneralModel* GeneralStrip::getSelected() const {
    return generalAt(m_selected);
}

// The choice is kept by position, not by general, so a reordered list can have another general
// chosen. The owner is not told. The index is clamped before reload because fill highlights by it.
void GeneralStrip::setGenerals(Array* generals) {
    m_pGenerals = generals ? Array::createWithArray(generals) : Array::create();
    m_selected = clampIndex(m_selected, getCount());
    reload();
}

GeneralStrip* GeneralStrip::addOver(Node* page, const Node* area, int columns, Object* target,
                                    SEL_CallFuncO onSelect) {
    if (!page || !area) return nullptr;
    const Point offset = panels()->getTargetRelativeViewOffset(page->getContentSize());
    const Point place = area->getPosition();
    const Size size = area->getContentSize();
    GeneralStrip* strip =
        create(Rect(place.x, place.y, size.width, size.height), Point(offset.x + place.x, offset.y + place.y),
               columns, TrGeneral::kPortrait);
    if (!strip) return nullptr;
    strip->setSelectCallback(target, onSelect);
    page->addChild(strip);
    return strip;
}

// Moves the choice without calling the owner's handler, so an owner can set it from its own
// refresh.
void GeneralStrip::setSelectedIndex(int index) {
    m_selected = clampIndex(index, getCount());
    highlight(m_selected);
    if (m_pTable) m_pTable->offsetByIndex(m_selected, false);
}

Rect GeneralStrip::listRect() const {
    Rect rect = m_area;
    const int count = getCount();
    if (m_narrowWhenFew && count < m_columns) {
        const float cell = m_area.size.width / static_cast<float>(m_columns);
        // An area 450 wide with 4 columns and 3 generals has cells of 112.5; the one missing cell
        // takes off 112 and leaves 338.
        rect.size.width -= static_cast<float>(static_cast<int>(static_cast<float>(m_columns - count) * cell));
    }
    if (count == m_shiftCount) rect.origin.x += m_shift;
    return rect;
}

void GeneralStrip::reload() {
    // The map points at children of the table, so it is emptied before the table is removed.
    m_cells.clear();
    if (m_pTable) {
        m_pTable->removeFromParentAndCleanup(true);
        m_pTable = nullptr;
    }
    if (getCount() == 0) return;
    const Point at(m_position.x + (getCount() == m_shiftCount ? m_shift : 0), m_position.y);
    m_pTable =
        ZZ_TableView::createTable(listRect(), at, kScrollViewDirectionHorizontal, kTableViewFillTopDown);
    if (!m_pTable) return;
    m_pTable->setDelegate(this);
    m_pTable->setRowNumber(getCount());
    m_pTable->setIsScroll(scrolls());
    m_pTable->setRowHight(m_area.size.width / static_cast<float>(m_columns));
    m_pTable->reloadData();
    addChild(m_pTable);
    m_pTable->offsetByIndex(m_selected, false);
}

void GeneralStrip::fill(TrGeneral* cell, int index) {
    GeneralModel* general = generalAt(index);
    if (!cell || !general) return;
    cell->setTabelIndex(index);
    cell->updateNameAndLv(texts()->getGeneralNameByType(general->getGeneralType()),
                          general->getGeneralLevel(), general->getGeneralId(), general->getGeneralType());
    cell->updatelightbg(index == m_selected);
    m_cells[index] = cell;
}

void GeneralStrip::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    if (!cell) return;
    GeneralModel* general = generalAt(index);
    if (!general) return;
    bool made = false;
    TrGeneral* item = cellRowMade<TrGeneral>(cell, 1, made, index, general->getGeneralType(), m_cellLayout);
    if (!item) return;
    // Set once, when the cell is made. In an area 300 wide, a portrait 90 wide stands at 300 / 3 -
    // 90 - 5 = 5.
    if (made && m_placeCells)
        item->setPositionX(static_cast<float>(static_cast<int>(m_area.size.width) / 3 -
                                              static_cast<int>(item->getContentSize().width) - 5));
    // A reused cell is still listed under its former index. That entry goes first, or highlight
    // and cellAt would take the cell for the general it showed before.
    for (auto it = m_cells.begin(); it != m_cells.end();)
        it = it->second == item ? m_cells.erase(it) : std::next(it);
    fill(item, index);
}

void GeneralStrip::TableListCellWithSelected(TableViewCell*, int index) {
    choose(index);
}

// Reaches the cells listed now; a cell filled later is lit by the chosen index instead.
void GeneralStrip::highlight(int index) {
    for (auto& [at, cell] : m_cells)
        cell->updatelightbg(at == index);
}

// The choice is moved before the handler runs, so the handler already reads the new index from the
// strip.
void GeneralStrip::choose(int index) {
    if (index < 0 || index >= getCount() || index == m_selected) return;
    setSelectedIndex(index);
    m_onSelect.invoke(getSelected());
}

TrGeneral* GeneralStrip::cellAt(int index) const {
    auto it = m_cells.find(index);
    return it == m_cells.end() ? nullptr : it->second;
}
