/*
 * Shows one tier's rewards in a table whose row count depends on the tier chosen. The grid does
 * not listen for the choice itself: its owner calls toClickButton, which stores the index,
 * recomputes the rows and reloads. Every read of the rewards goes through shownRewards, so m_shown
 * and the array are the only state behind the display.
 */
#include "activities/VipGiftRightInfo.h"

#include "activities/ActivityRewardInfoCell_New.h"
#include "activities/model/VipGiftModel.h"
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
constexpr int kRewardRowsInView = 2;
} // namespace

VipGiftRightInfo::~VipGiftRightInfo() {
    // The table's pointer to its delegate is not owning, so it is cleared before this object goes.
    if (m_pTable) m_pTable->setDelegate(nullptr);
}

VipGiftRightInfo* VipGiftRightInfo::create(const engine::Point& position, const engine::Rect& rect,
                                           engine::Array* rewards) {
    return engine::create<VipGiftRightInfo>(&VipGiftRightInfo::initInfo, position, rect, rewards);
}

bool VipGiftRightInfo::initInfo(const engine::Point& position, const engine::Rect& rect,
                                engine::Array* rewards) {
    // A null array is refused because shownRewards uses m_pRewards unchecked.
    if (!rewards || !CellView::init()) return false;
    m_pRewards = rewards;
    m_pTable = ZZ_TableView::createTable(rect, position, engine::kScrollViewDirectionVertical,
                                         engine::kTableViewFillTopDown);
    if (!m_pTable) return false;
    m_pTable->setDelegate(this);
    m_pTable->setRowHight(rect.size.height / kRewardRowsInView);
    // Must come after m_pRewards is set and before the reload, so that the table asks for the
    // right number of rows.
    fitRows();
    m_pTable->reloadData();
    addChild(m_pTable, 1, kTableTag);
    return true;
}

engine::Dictionary* VipGiftRightInfo::shownRewards() const {
    if (m_shown < 0 || m_shown >= static_cast<int>(m_pRewards->count())) return nullptr;
    return dynamic_cast<engine::Dictionary*>(m_pRewards->objectAtIndex(static_cast<unsigned>(m_shown)));
}

void VipGiftRightInfo::fitRows() {
    engine::Dictionary* rewards = shownRewards();
    // Three dictionary entries make one reward: 27 entries are 9 rewards, which round up to 3 rows
    // and turn scrolling on.
    const int count = rewards ? static_cast<int>(rewards->count() / 3) : 0;
    const int rows = (count + kAcross - 1) / kAcross;
    m_pTable->setRowNumber(rows);
    m_pTable->setIsScroll(rows > kRewardRowsInView);
}

void VipGiftRightInfo::toClickButton(engine::Object* object) {
    auto* index = dynamic_cast<engine::Integer*>(object);
    if (!index || !m_pTable) return;
    // Stored without a range check, since shownRewards tests it at each use.
    m_shown = index->getValue();
    fitRows();
    m_pTable->reloadData();
}

void VipGiftRightInfo::tableListCellWithShowed(engine::TableViewCell* cell, int row, bool) {
    ActivityRewardInfoCell_New* rewardRow = cellRowTagged<ActivityRewardInfoCell_New>(cell, kCellTag, row);
    engine::Dictionary* rewards = shownRewards();
    // Without rewards for the tier, the row is left unfilled.
    if (rewardRow && rewards) rewardRow->setInfo(row, rewards);
}
