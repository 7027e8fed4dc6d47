/*
 * Asks for the weekly rewards, flattens the tiers into one list of records, and shows them through
 * two tables that share this object as delegate and are told apart by cell tag. Each record in
 * m_all carries its tier's range and id, so the tiers themselves are not kept; m_shown is the
 * selected tier's part and feeds the grid. A reply rebuilds the rank list, filters, then rebuilds
 * the grid, while a touch on a rank row repeats only the last two steps.
 */
#include "arena/PeriodReward.h"

#include "arena/ArenaList.h"
#include "arena/ArenaRewardGrid.h"
#include "arena/PeriodRankCell.h"
#include "arena/model/ArenaShopModel.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "widgets/ZZ_TableView.h"

PeriodReward* PeriodReward::create(int dan) {
    return engine::create<PeriodReward>(&PeriodReward::initView, dan);
}

bool PeriodReward::initView(int dan) {
    if (!BaseView::init()) return false;
    // Every touch is claimed and let through: the lists and the buttons still take it.
    PanelTouch::follow(this, 0, false);
    setTouchEnabled(true);
    m_dan = dan;
    engine::Node* root =
        build({"PeriodReward",
               "PeriodReward.ccbi",
               {node(m_pRankArea, "1"), node(m_pRewardArea, "2"), label(m_pTitle, "3/1", nullptr, {15, 45}),
                label(m_pNote, "4", "ArenaRankPublish", {15, 41})}});
    if (!root) return false;
    root->setTag(1);
    return true;
}

void PeriodReward::refresh(engine::Object*) {
    ++m_refreshes;
    request(kRewardsType, nullptr, callfuncO_selector(PeriodReward::getAwardList));
}

void PeriodReward::getAwardList(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    // The old records go only once the reply has a body. A body without the "WeekReward" array
    // leaves no tiers and no records.
    m_all.clear();
    auto* tiers = dynamic_cast<engine::Array*>(body->objectForKey("WeekReward"));
    m_tiers = tiers ? static_cast<int>(tiers->count()) : 0;
    if (tiers)
        for (engine::Object* o : *tiers) {
            auto* tier = dynamic_cast<engine::Dictionary*>(o);
            if (!tier) continue;
            for (auto& record :
                 ArenaRewardGrid::read(dynamic_cast<engine::Array*>(tier->objectForKey("RewardList")))) {
                // Range and id are copied onto each record: three rewards read from a tier of
                // ranks 4 to 10 all carry 4 and 10.
                record->setRankStart(ReplyNumber::intOf(tier, "RankStart"));
                record->setRankEnd(ReplyNumber::intOf(tier, "RankEnd"));
                record->setRewardId(ReplyNumber::intOf(tier, "RewardId"));
                m_all.push_back(record);
            }
        }
    updateRankTabelView();
    // Rows count from 0 and tier ids from 1, so selected row 0 filters for tier 1.
    getPvpShopByType(m_selected + 1);
    onResetShopDic();
}

void PeriodReward::updateRankTabelView() {
    if (m_pRankList) {
        m_pRankList->removeFromParentAndCleanup(true);
        m_pRankList = nullptr;
    }
    // One empty slot for each row, as the old list's cells are gone. The size must be right before
    // rows are shown, because tableListCellWithShowed stores a cell only within it.
    m_rankCells.assign(static_cast<std::size_t>(m_tiers > 0 ? m_tiers : 0), nullptr);
    m_pRankList =
        makeArenaList(this, this, this,
                      {.area = m_pRankArea, .rows = m_tiers, .visible = kRankRows, .cellTag = kRankCellTag});
}

void PeriodReward::getPvpShopByType(int tierId) {
    m_shown.clear();
    for (const auto& record : m_all)
        if (record->getRewardId() == tierId) m_shown.push_back(record);
}

void PeriodReward::onResetShopDic() {
    updateAwardTabelView();
}

void PeriodReward::updateAwardTabelView() {
    m_pGrid = ArenaRewardGrid::rebuild(m_pGrid, this, this, this, m_pRewardArea, m_shown);
}

// Gives the first record of the tier, which is enough for callers that need only the range. A tier
// without rewards has no record and gives null. The pointer is borrowed from m_all, which the next
// reply clears.
ArenaShopModel* PeriodReward::getAwardModelbyIndex(int row) const {
    for (const auto& record : m_all)
        if (record->getRewardId() == row + 1) return record.get();
    return nullptr;
}

void PeriodReward::updateAwardRankName(const ArenaShopModel* record) {
    if (m_pTitle && record)
        m_pTitle->setString(
            text("ArenaRank1", {std::to_string(record->getRankStart()), std::to_string(record->getRankEnd())})
                .c_str());
}

void PeriodReward::unselectAllRankCell() {
    for (auto& cell : m_rankCells)
        if (auto* rank = dynamic_cast<PeriodRankCell*>(cell.get())) rank->showSelect(false);
}

void PeriodReward::tableListCellWithShowed(engine::TableViewCell* cell, int row, bool) {
    if (!cell) return;
    if (cell->getTag() != kRankCellTag) {
        ArenaRewardGrid::showCell(cell, row, m_shown);
        return;
    }
    PeriodRankCell* rank = cellRow<PeriodRankCell>(cell, row);
    if (!rank) return;
    // A reused cell may still be noted under its former row. One that moves from row 0 to row 6 is
    // cleared from slot 0 before it goes into slot 6, so no cell stands in two slots.
    for (auto& shown : m_rankCells)
        if (shown.get() == rank) shown = nullptr;
    if (row >= 0 && static_cast<std::size_t>(row) < m_rankCells.size())
        m_rankCells[static_cast<std::size_t>(row)] = rank;
    ArenaShopModel* record = getAwardModelbyIndex(row);
    rank->showSelect(row == m_selected);
    // getAwardList does not set the title itself; it follows when the selected row is shown again.
    if (row == m_selected) updateAwardRankName(record);
    rank->setInfo(row, record);
}

void PeriodReward::TableListCellWithSelected(engine::TableViewCell* cell, int row) {
    // The grid's touches arrive here too, and the tag keeps a touch on a reward from changing the
    // tier.
    if (!cell || cell->getTag() != kRankCellTag || row == m_selected) return;
    m_selected = row;
    unselectAllRankCell();
    if (auto* rank = cellRow<PeriodRankCell>(cell, row)) rank->showSelect(true);
    getPvpShopByType(row + 1);
    onResetShopDic();
    updateAwardRankName(getAwardModelbyIndex(row));
}

void PeriodReward::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool PeriodReward::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}
