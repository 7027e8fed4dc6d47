/*
 * Binds the highlight and the range label once at creation and ignores the row number, so the same
 * cell can take another record later through setInfo.
 */
#include "arena/PeriodRankCell.h"

#include "arena/model/ArenaShopModel.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/PanelLayout.h"

PeriodRankCell* PeriodRankCell::create(int row) {
    return engine::create<PeriodRankCell>(&PeriodRankCell::initView, row);
}

bool PeriodRankCell::initView(int) {
    if (!CellView::init()) return false;
    return build({"PeriodRankCell",
                  "PeriodRankCell.ccbi",
                  {node(m_pSelect, "1"), label(m_pRange, "2", nullptr, {16, 26})}}) != nullptr;
}

// The text depends on the record alone; the row is not read. The string made here is a temporary
// that lives until the whole statement ends, so its c_str() is still valid inside setString.
void PeriodRankCell::setInfo(int, const ArenaShopModel* record) {
    // A range with no reward record shows no text.
    if (m_pRange)
        m_pRange->setString(record ? text("ArenaRank1", {std::to_string(record->getRankStart()),
                                                         std::to_string(record->getRankEnd())})
                                         .c_str()
                                   : "");
}

void PeriodRankCell::showSelect(bool on) {
    if (m_pSelect) m_pSelect->setVisible(on);
}

bool PeriodRankCell::isSelectShown() const {
    return m_pSelect && m_pSelect->isVisible();
}
