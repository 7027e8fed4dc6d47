/*
 * Keeps its own padded list of award rows and feeds it to a horizontal table. initLayer fixes the
 * slot geometry first, then updataInfo builds the list and creates or reloads the table. The table
 * hands cells back through tableListCellWithShowed, which puts a GeneralAwardCell into each or
 * refills the one there.
 */
#include "widgets/GeneralAwardLayer.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "ui/CellRow.h"
#include "widgets/GeneralAwardCell.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>

namespace {
// The row takes the same path through GeneralAwardCell as a real one; its count of 0 gives an
// empty count text.
engine::Dictionary* emptyRow() {
    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create("0"), "RewardType");
    row->setObject(engine::String::create("0"), "GoodsNum");
    row->setObject(engine::String::create("0"), "GoodsId");
    return row;
}
} // namespace

GeneralAwardLayer* GeneralAwardLayer::create(const engine::Rect& rect, engine::Array* rows, int minCount) {
    return engine::create<GeneralAwardLayer>(&GeneralAwardLayer::initLayer, rect, rows, minCount);
}

bool GeneralAwardLayer::initLayer(const engine::Rect& rect, engine::Array* rows, int minCount) {
    m_rect = rect;
    m_nMinCount = std::max(1, minCount);
    if (!Layer::init()) return false;
    setContentSize(rect.size);
    // A 500 x 80 strip with a minimum of 5 has slots 100 wide, so the 80 x 80 frame starts at x =
    // 10. Slots narrower than the strip's height make x negative.
    m_cellRect = engine::Rect((rect.size.width / m_nMinCount - rect.size.height) / 2, 0, rect.size.height,
                              rect.size.height);
    updataInfo(rows);
    return true;
}

float GeneralAwardLayer::slotWidth() const {
    return m_rect.size.width / m_nMinCount;
}

void GeneralAwardLayer::updataInfo(engine::Array* rows) {
    // Padding goes into a new array, so the caller's list does not grow. Null rows give a strip of
    // empty slots.
    m_pAwards = rows ? engine::Array::createWithArray(rows) : engine::Array::create();
    while (static_cast<int>(m_pAwards->count()) < m_nMinCount)
        m_pAwards->addObject(emptyRow());
    const int count = static_cast<int>(m_pAwards->count());
    if (m_pTableView) {
        m_pTableView->setRowNumber(count);
        m_pTableView->reloadData();
        return;
    }
    m_pTableView =
        ZZ_TableView::createTable(engine::Rect(0, 0, m_rect.size.width, m_rect.size.height), m_rect.origin,
                                  engine::kScrollViewDirectionHorizontal, engine::kTableViewFillTopDown);
    if (!m_pTableView) return;
    m_pTableView->setRowNumber(count);
    // The width is cut to a whole number: 320 / 3 becomes 106.
    m_pTableView->setRowHight(static_cast<float>(static_cast<int>(slotWidth())));
    m_pTableView->setDelegate(this);
    m_pTableView->setIsScroll(count > m_nMinCount);
    m_pTableView->reloadData();
    addChild(m_pTableView);
}

void GeneralAwardLayer::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (!cell || !m_pAwards || index < 0 || index >= static_cast<int>(m_pAwards->count())) return;
    auto* row = dynamic_cast<engine::Dictionary*>(m_pAwards->objectAtIndex(static_cast<unsigned int>(index)));
    // A slot made for this row shows it already; a reused one shows the row it is given now.
    const bool reused = dynamic_cast<GeneralAwardCell*>(cell->getChildByTag(kSlotTag)) != nullptr;
    // The reuse check has to come before this call, which may itself put a slot under the tag.
    GeneralAwardCell* slot = cellRowTagged<GeneralAwardCell>(
        cell, kSlotTag, row, engine::Size(slotWidth(), m_rect.size.height), m_cellRect);
    if (slot && reused) slot->updataCell(row);
}
