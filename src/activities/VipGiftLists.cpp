/*
 * Fills the two sides of the VIP gift panel through table views that call back for each row they
 * show. The tier list and the reward grid each keep a reference to the array they are given, size
 * their table from it and fill rows in tableListCellWithShowed. Choosing a tier restyles the
 * list's rows and then dispatches VipGift::kTierEvent with the row number. The grid listens for
 * that event and uses the number as an index into its rewards, so tiers and rewards must be in the
 * same order.
 */
#include "activities/VipGiftLists.h"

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
constexpr int kRewardRowsInView = 2;
} // namespace

// --- a tier row -----------------------------------------------------------------------------------------

VipGiftTypeCell* VipGiftTypeCell::create(int row, engine::Array* tiers) {
    return engine::create<VipGiftTypeCell>(&VipGiftTypeCell::initView, row, tiers);
}

bool VipGiftTypeCell::initView(int row, engine::Array* tiers) {
    // Null is refused here because setInfo later reads the count of m_pTiers without a check.
    if (!tiers || !BaseView::init()) return false;
    m_pTiers = tiers;
    if (!build({"VipGiftTypeCell",
                "vipGiftTypeLeftCell.ccbi",
                {node(m_pHighlight, "2"), label(m_pCost, "3", nullptr, {16, 28}), node(m_pHeld, "4")}}))
        return false;
    // Brings highlight, cost colour and flag into agreement from the start, whatever the layout
    // shows by default.
    setSelected(false);
    setInfo(row);
    return true;
}

// Called again whenever the row object is reused for another tier. A row out of range shows cost 0
// and no held mark; the selected look is left as it was.
void VipGiftTypeCell::setInfo(int row) {
    m_row = row;
    VipGiftModel* tier =
        row >= 0 && row < static_cast<int>(m_pTiers->count())
            ? dynamic_cast<VipGiftModel*>(m_pTiers->objectAtIndex(static_cast<unsigned>(row)))
            : nullptr;
    if (m_pHeld) m_pHeld->setVisible(tier && tier->getFinishFlag());
    if (m_pCost)
        m_pCost->setString(
            text("rechargeCostLabel", {std::to_string(tier ? tier->getRechargeCost() : 0)}).c_str());
}

void VipGiftTypeCell::setSelected(bool selected) {
    m_bSelected = selected;
    if (m_pHighlight) m_pHighlight->setVisible(selected);
    // 28 is also the number given to the cost label's look in initView, so unselecting restores
    // it.
    if (m_pCost) style()->setColor(m_pCost, selected ? 1002 : 28);
}

// --- the tier list --------------------------------------------------------------------------------------

VipGiftType* VipGiftType::create(const engine::Point& position, const engine::Rect& rect,
                                 engine::Array* tiers) {
    return engine::create<VipGiftType>(&VipGiftType::initTable, position, rect, tiers);
}

VipGiftType::~VipGiftType() {
    // The table holds a plain pointer back to this list; clearing it stops a table that lives
    // longer from calling a destroyed delegate.
    if (m_pTable) m_pTable->setDelegate(nullptr);
}

// Order matters: the tier and row arrays, the delegate and the row figures must be set before
// reloadData, which makes the table ask for its rows.
bool VipGiftType::initTable(const engine::Point& position, const engine::Rect& rect, engine::Array* tiers) {
    if (!tiers || !BaseView::init()) return false;
    m_pTiers = tiers;
    m_pCells = engine::Array::create();
    m_pTable = ZZ_TableView::createTable(rect, position, engine::kScrollViewDirectionVertical,
                                         engine::kTableViewFillTopDown);
    if (!m_pTable) return false;
    m_pTable->setDelegate(this);
    const int count = static_cast<int>(tiers->count());
    m_pTable->setRowNumber(count);
    // A list 360 high gives rows of 60. Six tiers fit exactly, so scrolling starts with the
    // seventh.
    m_pTable->setRowHight(rect.size.height / kTierRowsInView);
    m_pTable->setIsScroll(count > kTierRowsInView);
    m_pTable->reloadData();
    addChild(m_pTable, 1, kTableTag);
    return true;
}

// Gets the row object inside the table's cell, making one if needed. Only new objects join
// m_pCells, so a reused one is not listed twice, and setInfo then gives either kind its current
// tier.
void VipGiftType::tableListCellWithShowed(engine::TableViewCell* cell, int row, bool) {
    bool made = false;
    VipGiftTypeCell* tierRow = cellRowMade<VipGiftTypeCell>(cell, kCellTag, made, row, m_pTiers.get());
    if (!tierRow) return;
    if (made) {
        m_pCells->addObject(tierRow);
        // Kept for a choice that arrives without a cell, such as the panel's opening choice of
        // tier 0.
        if (row == 0) m_pFirst = tierRow;
    }
    tierRow->setInfo(row);
}

void VipGiftType::unselectCell() {
    // The static_cast holds because tableListCellWithShowed is the one place that adds to
    // m_pCells, and it adds only tier rows.
    for (engine::Object* o : *m_pCells)
        static_cast<VipGiftTypeCell*>(o)->setSelected(false);
}

void VipGiftType::TableListCellWithSelected(engine::TableViewCell* cell, int row) {
    VipGiftTypeCell* chosen = cell ? dynamic_cast<VipGiftTypeCell*>(cell->getChildByTag(kCellTag)) : m_pFirst;
    if (chosen) {
        // All rows are cleared first, so the former choice loses its highlight without having to
        // be remembered.
        unselectCell();
        chosen->setInfo(row);
        chosen->setSelected(true);
    }
    // Sent even when no row object was found, so listeners still learn the index.
    GameEventListener::shareGameEventListener()->dispatcherEvent(VipGift::kTierEvent,
                                                                 engine::Integer::create(row));
}

// --- the reward grid ------------------------------------------------------------------------------------

VipGiftRightInfo* VipGiftRightInfo::create(const engine::Point& position, const engine::Rect& rect,
                                           engine::Array* rewards) {
    return engine::create<VipGiftRightInfo>(&VipGiftRightInfo::initInfo, position, rect, rewards);
}

VipGiftRightInfo::~VipGiftRightInfo() {
    if (m_pTable) m_pTable->setDelegate(nullptr);
}

// The rewards must be stored before fitRows, which reads them, and the row count set before
// reloadData, which uses it. m_shown starts at 0, so the first tier is on view before any event.
bool VipGiftRightInfo::initInfo(const engine::Point& position, const engine::Rect& rect,
                                engine::Array* rewards) {
    if (!rewards || !BaseView::init()) return false;
    m_pRewards = rewards;
    m_pTable = ZZ_TableView::createTable(rect, position, engine::kScrollViewDirectionVertical,
                                         engine::kTableViewFillTopDown);
    if (!m_pTable) return false;
    m_pTable->setDelegate(this);
    m_pTable->setRowHight(rect.size.height / kRewardRowsInView);
    fitRows();
    m_pTable->reloadData();
    addChild(m_pTable, 1, kTableTag);
    on(VipGift::kTierEvent, callfuncO_selector(VipGiftRightInfo::toClickButton));
    return true;
}

// Null for an index outside the array or an element that is not a dictionary; callers treat that
// as no rewards.
engine::Dictionary* VipGiftRightInfo::shownRewards() const {
    if (m_shown < 0 || m_shown >= static_cast<int>(m_pRewards->count())) return nullptr;
    return dynamic_cast<engine::Dictionary*>(m_pRewards->objectAtIndex(static_cast<unsigned>(m_shown)));
}

void VipGiftRightInfo::fitRows() {
    engine::Dictionary* rewards = shownRewards();
    // Each full reward takes three keys (type, id, number), so 15 entries are 5 rewards.
    const int count = rewards ? static_cast<int>(rewards->count() / 3) : 0;
    // Integer division rounded up: 5 rewards give (5 + 3) / 4 = 2 rows, and 0 give 3 / 4 = 0.
    const int rows = (count + kAcross - 1) / kAcross;
    m_pTable->setRowNumber(rows);
    m_pTable->setIsScroll(rows > kRewardRowsInView);
}

// An object that is not an Integer is ignored and the present tier stays. An index out of range is
// stored, and the grid then has no rows.
void VipGiftRightInfo::toClickButton(engine::Object* object) {
    auto* index = dynamic_cast<engine::Integer*>(object);
    if (!index || !m_pTable) return;
    m_shown = index->getValue();
    fitRows();
    m_pTable->reloadData();
}

void VipGiftRightInfo::tableListCellWithShowed(engine::TableViewCell* cell, int row, bool) {
    ActivityRewardInfoCell_New* rewardRow = cellRowTagged<ActivityRewardInfoCell_New>(cell, kCellTag, row);
    engine::Dictionary* rewards = shownRewards();
    // The row gets the whole dictionary together with its row number, not a slice of it.
    if (rewardRow && rewards) rewardRow->setInfo(row, rewards);
}
