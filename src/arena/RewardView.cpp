/*
 * Lays out a rank-reward box as a grid of RewardCells in a table. The box is looked up by id and
 * kept in m_pBox, which the table callback reads while creating cells; a later id refills the same
 * cells without rebuilding the table.
 */
#include "arena/RewardView.h"

#include "arena/RewardCell.h"
#include "core/model/RankFightModel.h"
#include "engine/Create.h"
#include "engine/TableViewCell.h"
#include "ui/PanelLayout.h"
#include "widgets/AreaList.h"
#include "widgets/ZZ_TableView.h"

RewardView::~RewardView() {
    // The table may outlive this view through another reference, so it must not keep a delegate
    // that is gone.
    if (m_pTable) m_pTable->setDelegate(nullptr);
}

RewardView* RewardView::create(int id) {
    return engine::create<RewardView>([id](RewardView* v) { return v->init(id); });
}

bool RewardView::init(int id) {
    if (!Layer::init()) return false;
    m_index = id;
    if (!buildLayout(this, {"RewardView", "rewardPanel.ccbi", {node(m_pContainer, "1")}})) return false;
    // Fetched before the table is made, because the cells take their items from m_pBox.
    m_pBox = Singleton<RankFightModel>::instance()->getRankRewardModelByIndex(id);
    initTableView(id);
    return true;
}

void RewardView::initTableView(int) {
    if (m_pTable && m_pTable->getParent()) m_pTable->removeFromParentAndCleanup(true);
    m_pTable = nullptr;
    if (!m_pContainer) return;
    m_pTable = makeAreaList(m_pContainer, getContentSize(), this,
                            {.rows = kRows, .rowsInView = kRows, .drawnAtArea = false});
    if (!m_pTable) return;
    addChild(m_pTable);
}

void RewardView::tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) {
    // A cell that is not new keeps its items; refreshData is what changes them.
    if (!cell || !isNew) return;
    cell->removeAllChildrenWithCleanup(true);
    for (int i = 1; i <= kPerRow; ++i) {
        // Slots count from 1 across the rows: with four to a row, row 1 would hold slots 5 to 8.
        // The tag given below is the place within the row, which slot() relies on.
        RewardCell* item = RewardCell::create(row * kPerRow + i);
        if (!item) continue;
        item->initView(m_pBox ? m_pBox->boxRewardModelByIndex(row * kPerRow + i) : nullptr);
        cell->addChild(item, 0, i);
        item->setPositionX(static_cast<float>(i - 1) * item->getContentSize().width);
    }
}

void RewardView::refreshData(int id) {
    m_index = id;
    m_pBox = Singleton<RankFightModel>::instance()->getRankRewardModelByIndex(id);
    for (int row = 0; row < kRows; ++row)
        for (int i = 1; i <= kPerRow; ++i)
            if (RewardCell* item = slot(row * kPerRow + i))
                item->refreshView(m_pBox ? m_pBox->boxRewardModelByIndex(row * kPerRow + i) : nullptr);
}

// Reverses that numbering: with four to a row, slot 6 gives row 5 / 4 = 1 and tag 5 % 4 + 1 = 2.
// Gives null for a number outside the grid or a row the table has no cell for, and refreshData
// skips it.
RewardCell* RewardView::slot(int n) const {
    if (!m_pTable || n < 1 || n > kRows * kPerRow) return nullptr;
    engine::TableViewCell* cell = m_pTable->cellAtIndex(static_cast<unsigned>((n - 1) / kPerRow));
    return cell ? dynamic_cast<RewardCell*>(cell->getChildByTag((n - 1) % kPerRow + 1)) : nullptr;
}
