/*
 * Passes one report's rewards to a table of slots: callFuncUpdateRewardInfo() stores the array,
 * and the row count and each slot are then read from it.
 */
#include "arena/BattleReportReward.h"

#include "arena/BattleReportRewardCell.h"
#include "engine/Create.h"
#include "engine/TableViewCell.h"
#include "ui/CellRow.h"
#include "widgets/ZZ_TableView.h"

BattleReportReward* BattleReportReward::create(engine::Node* placeholder, engine::Node* root) {
    return engine::create<BattleReportReward>(
        [](BattleReportReward* list, engine::Node* p, engine::Node* r) { return list->init(p, r); },
        placeholder, root);
}

void BattleReportReward::callFuncUpdateRewardInfo(engine::Array* rewards) {
    // The array is stored before updateCell(), so that a rebuild sees the new rewards. The
    // reference keeps them alive while they are shown.
    m_pRewards = rewards;
    updateCell();
}

int BattleReportReward::entries() const {
    return m_pRewards ? static_cast<int>(m_pRewards->count()) : 0;
}

void BattleReportReward::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    auto* row = cellRowTagged<BattleReportRewardCell>(cell, 0, index);
    if (!row) return;
    row->setInfo(index, m_pRewards.get());
}
