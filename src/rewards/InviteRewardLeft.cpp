/*
 * Turns the reward table and the server's status reply into tier rows, and passes the chosen tier
 * on to the detail list. initView caches the rows of each tier; an accepted reply then refills the
 * done lists and captions, derives the completion from them, and only after that brings both lists
 * up to date. The per-tier vectors share one index, the table's tier number minus one.
 */
#include "rewards/InviteRewardLeft.h"

#include "engine/Create.h"
#include "engine/TableViewCell.h"
#include "net/base/NetReply.h"
#include "rewards/AreaList.h"
#include "rewards/InviteRewardLeftCell.h"
#include "rewards/InviteRewardRight.h"
#include "rewards/RewardsLook.h"
#include "ui/CellRow.h"
#include "widgets/ZZ_TableView.h"

namespace {
constexpr float kFade = 2.0f;
} // namespace

InviteRewardLeft* InviteRewardLeft::create(engine::Node* listArea, engine::Node* panelRoot,
                                           engine::Dictionary* rewardTable, InviteRewardRight* detailList) {
    return engine::create<InviteRewardLeft>(&InviteRewardLeft::initWithTable, listArea, panelRoot,
                                            rewardTable, detailList);
}

bool InviteRewardLeft::initWithTable(engine::Node* listArea, engine::Node* panelRoot,
                                     engine::Dictionary* rewardTable, InviteRewardRight* detailList) {
    if (!BaseView::init()) return false;
    m_listArea = listArea;
    m_panelRoot = panelRoot;
    m_rewardTable = rewardTable ? rewardTable : engine::Dictionary::create();
    m_detailList = detailList;
    initView();
    return true;
}

void InviteRewardLeft::initView() {
    m_tierCount = static_cast<int>(m_rewardTable->count());
    m_tierRows.clear();
    m_tierRowCounts.clear();
    // Keys start at "1" and the vectors at 0: key "3" lands at index 2. A key that is absent or
    // holds no array still adds an empty array, so that later tiers keep their positions.
    for (int n = 1; n <= m_tierCount; ++n) {
        auto* rows = dynamic_cast<engine::Array*>(m_rewardTable->objectForKey(std::to_string(n)));
        m_tierRows.emplace_back(rows ? rows : engine::Array::create());
        m_tierRowCounts.push_back(static_cast<int>(m_tierRows.back()->count()));
    }
}

void InviteRewardLeft::RequestServer() {
    request(
        kStatusType, nullptr, callfuncO_selector(InviteRewardLeft::getRequestServer),
        {.refused = callfuncO_selector(InviteRewardLeft::refused), .spinner = true, .refusalFade = kFade});
}

void InviteRewardLeft::refused(engine::Object*) {
    // The selection goes back to the first tier, though the lists keep what they show.
    m_selectedTier = 0;
}

void InviteRewardLeft::getRequestServer(engine::Object* reply) {
    // Set before the body check, so that a reply without a body also returns the selection to the
    // first tier.
    m_selectedTier = 0;
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    // One progress for each tier of the table: a reply of fewer tiers leaves the rest at none, one of
    // more tiers has its extra lists ignored.
    m_completedLists.clear();
    m_tierCaptions.clear();
    for (int n = 1; n <= m_tierCount; ++n) {
        auto* done = dynamic_cast<engine::Array*>(body->objectForKey("InviteReward" + std::to_string(n)));
        m_completedLists.emplace_back(done ? done : engine::Array::create());
        // Two completed ids in a tier of five rows give the tier's text followed by "（2/5）". The
        // left number is the length of the server's list, not a count of the rows matched.
        m_tierCaptions.push_back(text("InviteReward" + std::to_string(n)) + "（" +
                                 std::to_string(m_completedLists.back()->count()) + "/" +
                                 std::to_string(m_tierRowCounts[static_cast<std::size_t>(n - 1)]) + "）");
    }
    // The completion must be derived first, since updateRewardData hands it to the detail list.
    isCompleteInfo();
    updateRewardData(0);
    updateCell();
}

void InviteRewardLeft::isCompleteInfo() {
    // Starts again from zeros, so nothing of an earlier reply lingers. Positions follow the
    // table's rows, not the reply: rows with ids 11, 12, 13 and a done list of 13, 11 give {11, 0,
    // 13}.
    m_completion.assign(m_tierRows.size(), {});
    for (std::size_t t = 0; t < m_tierRows.size(); ++t) {
        engine::Array* rows = m_tierRows[t].get();
        std::vector<int>& tier = m_completion[t];
        tier.assign(rows->count(), 0);
        engine::Array* done = t < m_completedLists.size() ? m_completedLists[t].get() : nullptr;
        const int doneCount = done ? static_cast<int>(done->count()) : 0;
        for (int k = 0; k < doneCount; ++k) {
            const int id = rewards_look::intAt(done, k);
            // The search goes on after a match, so rows that share a "RewardId" are all marked.
            for (unsigned int r = 0; r < rows->count(); ++r)
                if (ReplyNumber::intOf(dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(r)),
                                       "RewardId") == id)
                    tier[r] = id;
        }
    }
}

void InviteRewardLeft::updateRewardData(int tierIndex) {
    InviteRewardRight* detail = m_detailList.get();
    // The detail list is held weakly and may be gone. In a table without tiers even index 0 is out
    // of range, and nothing is shown.
    if (!detail || tierIndex < 0 || tierIndex >= static_cast<int>(m_tierRows.size())) return;
    const auto t = static_cast<std::size_t>(tierIndex);
    // While no completion has been derived an empty list goes along, which the detail rows read as
    // not completed.
    detail->callFuncUpdateDta(tierIndex, m_tierRows[t].get(),
                              t < m_completion.size() ? m_completion[t] : std::vector<int>{});
}

ZZ_TableView* InviteRewardLeft::getList() const {
    return dynamic_cast<ZZ_TableView*>(getChildByTag(kListTag));
}

void InviteRewardLeft::updateCell() {
    // Tiers past the fourth are reached by scrolling.
    const float height = m_listArea ? m_listArea->getContentSize().height : 0;
    // An area 400 high gives rows of 100.
    ZZ_TableView* list = rewards_look::areaList(
        this, kListTag, m_listArea, m_panelRoot, this,
        {.rows = m_tierCount, .rowSize = height / kRowsInView, .scroll = m_tierCount > kRowsInView});
    if (list) addChild(list, 1, kListTag);
    m_tableView = list;
}

InviteRewardLeftCell* InviteRewardLeft::cellOf(int index) const {
    ZZ_TableView* list = getList();
    engine::TableViewCell* cell =
        list && index >= 0 ? list->cellAtIndex(static_cast<unsigned int>(index)) : nullptr;
    // The row is the cell's child with tag 0, the tag tableListCellWithShowed passes to
    // cellRowTagged. Callers must expect null: there may be no list, or no cell at that index.
    return cell ? dynamic_cast<InviteRewardLeftCell*>(cell->getChildByTag(0)) : nullptr;
}

void InviteRewardLeft::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (InviteRewardLeftCell* row = cellRowTagged<InviteRewardLeftCell>(cell, 0, index)) {
        row->setInfo(index, m_tierCaptions);
        // Taken from m_selectedTier at each showing, so the mark belongs to the tier and not to
        // the cell that happens to display it.
        row->setSelected(index == m_selectedTier);
    }
}

void InviteRewardLeft::TableListCellWithSelected(engine::TableViewCell* cell, int index) {
    if (index < 0 || index >= m_tierCount) return;
    // Clears the row of every tier, not just that of m_selectedTier: a refusal sets m_selectedTier
    // to 0 while the mark may still stand on index 2, and that mark would otherwise stay beside
    // the new one.
    for (int i = 0; i < m_tierCount; ++i)
        if (InviteRewardLeftCell* row = cellOf(i)) row->setSelected(false);
    m_selectedTier = index;
    if (auto* row = cell ? dynamic_cast<InviteRewardLeftCell*>(cell->getChildByTag(0)) : nullptr)
        row->setSelected(true);
    updateRewardData(index);
}
