/*
 * Lists the tiers in a table and keeps the chosen one as a row number in m_chosen, not as a row
 * object. Table cells are reused for different tiers while scrolling, so each row takes its
 * selected look from that number whenever it is shown. A choice updates the number, restyles the
 * existing rows and then dispatches the event.
 */
#include "activities/VipGiftType.h"

#include "activities/ActivityRewardInfoCell_New.h"
#include "activities/VipGift.h"
#include "activities/model/VipGiftModel.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

#include <string>

namespace {
constexpr int kTierRowsInView = 6;
} // namespace

VipGiftType::~VipGiftType() {
    if (m_pTable) m_pTable->setDelegate(nullptr);
}

VipGiftType* VipGiftType::create(const engine::Point& position, const engine::Rect& rect,
                                 engine::Array* tiers) {
    return engine::create<VipGiftType>(&VipGiftType::initTable, position, rect, tiers);
}

bool VipGiftType::initTable(const engine::Point& position, const engine::Rect& rect, engine::Array* tiers) {
    // Null is refused up front, as the count is read from tiers below.
    if (!tiers || !CellView::init()) return false;
    m_pTiers = tiers;
    // Needed before reloadData, whose callback adds rows to it.
    m_pCells = engine::Array::create();
    m_pTable = ZZ_TableView::createTable(rect, position, engine::kScrollViewDirectionVertical,
                                         engine::kTableViewFillTopDown);
    if (!m_pTable) return false;
    m_pTable->setDelegate(this);
    const int count = static_cast<int>(tiers->count());
    m_pTable->setRowNumber(count);
    m_pTable->setRowHight(rect.size.height / kTierRowsInView);
    m_pTable->setIsScroll(count > kTierRowsInView);
    m_pTable->reloadData();
    addChild(m_pTable, 1, kTableTag);
    return true;
}

void VipGiftType::tableListCellWithShowed(engine::TableViewCell* cell, int row, bool) {
    bool made = false;
    VipGiftTypeCell* tierRow = cellRowMade<VipGiftTypeCell>(cell, kCellTag, made, row, m_pTiers.get());
    if (!tierRow) return;
    // Only new objects are added, so each row object is listed once however often it is reused.
    if (made) m_pCells->addObject(tierRow);
    tierRow->setInfo(row);
    // A reused row takes the look of the tier it shows now.
    tierRow->setSelected(row == m_chosen);
}

void VipGiftType::unselectCell() {
    // Clears the look only: m_chosen stays, so the chosen tier is highlighted again when its row
    // is next shown.
    for (engine::Object* o : *m_pCells)
        static_cast<VipGiftTypeCell*>(o)->setSelected(false);
}

// The cell is not used, so a null one works. If the chosen tier has no row at the moment, nothing
// is highlighted until it scrolls into view.
void VipGiftType::TableListCellWithSelected(engine::TableViewCell*, int row) {
    m_chosen = row;
    for (engine::Object* o : *m_pCells) {
        auto* shown = static_cast<VipGiftTypeCell*>(o);
        shown->setSelected(shown->getRow() == m_chosen);
    }
    // Sent last, when the list already shows the new choice.
    GameEventListener::shareGameEventListener()->dispatcherEvent(VipGift::kTierEvent,
                                                                 engine::Integer::create(row));
}
