/*
 * Feeds the loss list: it keeps references to the report's two dictionaries, derives the sorted
 * soldier types from the keys, and hands all three to each cell shown.
 */
#include "arena/BattleReportLoss.h"

#include "arena/BattleReportLossCell.h"
#include "engine/Create.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "net/base/ReplyNumber.h"
#include "ui/CellRow.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>

BattleReportLoss* BattleReportLoss::create(engine::Node* placeholder, engine::Node* root) {
    return engine::create<BattleReportLoss>(
        [](BattleReportLoss* list, engine::Node* p, engine::Node* r) { return list->init(p, r); },
        placeholder, root);
}

void BattleReportLoss::callFuncUpdateRewardInfo(engine::Dictionary* losses, engine::Dictionary* techLevels) {
    m_pLosses = losses;
    m_pTech = techLevels;
    // The types must be complete before updateCell, which sizes the list from their count.
    m_types.clear();
    if (losses)
        for (engine::DictElement* entry : *losses) {
            const engine::String type(entry->getStrKey());
            m_types.push_back(ReplyNumber::intOf(&type));
        }
    // A slot's index is a position in this order. Sorting numbers puts type 9 before type 10,
    // which sorting the text keys would not.
    std::sort(m_types.begin(), m_types.end());
    updateCell();
}

void BattleReportLoss::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    auto* row = cellRowTagged<BattleReportLossCell>(cell, 0, index);
    if (!row) return;
    row->setInfo(index, m_pLosses.get(), m_pTech.get(), m_types);
}
