/*
 * Shows a server-paged ranking as a table that grows at its end. refresh asks for page 1, whose
 * reply replaces the rows; when the last row shows, tableListCellWithShowed asks for the next
 * page, whose reply goes to requestMember and is appended. Both replies pass through readPage and
 * end in a table rebuilt from m_rows. The offset and container height saved before a further page
 * is requested let requestMember put the view back.
 */
#include "arena/ArenaRank.h"

#include "arena/ArenaList.h"
#include "arena/ArenaPanel.h"
#include "arena/ArenaRankCell.h"
#include "arena/ArenaViewIds.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "legion/model/RevengeModel.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "widgets/ZZ_TableView.h"

#include <utility>

namespace {
engine::Dictionary* pageParams(int page) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(page), "PageNum");
    return params;
}
} // namespace

ArenaRank* ArenaRank::create(int kind) {
    return engine::create<ArenaRank>(&ArenaRank::initView, kind);
}

bool ArenaRank::initView(int kind) {
    if (!BaseView::init()) return false;
    m_kind = kind;
    const LabelLook caption{16, 26};
    return build({"ArenaRank",
                  "ArenaRank.ccbi",
                  {label(m_pCaptions[0], "1", "legionIconHead", caption),
                   label(m_pCaptions[1], "2", "NameServer", caption),
                   label(m_pCaptions[2], "3", "rankDan", caption),
                   label(m_pCaptions[3], "4", "rankwin", caption),
                   label(m_pCaptions[4], "5", "Integration", caption),
                   label(m_pCaptions[5], "6", "Rank", caption), node(m_pArea, "7")}}) != nullptr;
}

// Null past the end, so a table index with no record behind it leaves its row unfilled. A negative
// index cast to size_t is huge and gives null too.
const RevengeModel* ArenaRank::getRow(std::size_t index) const {
    return index < m_rows.size() ? m_rows[index].get() : nullptr;
}

void ArenaRank::refresh() {
    m_asked = 1;
    request(kRankType, pageParams(1), callfuncO_selector(ArenaRank::onGetArenaNoticeCallBack),
            {.spinner = true, .quiet = true});
}

std::vector<RevengeModel*> ArenaRank::getArenaRankInfoByRank(const std::vector<RevengeModel*>& records) {
    std::vector<RevengeModel*> sorted = records;
    const std::size_t n = sorted.size();
    // Pass i carries the smallest remaining rank up to place i - 1: ranks 3, 1, 2 become 1, 3, 2
    // after the first pass and 1, 2, 3 after the second. With no records the loop ends before n -
    // 1 could wrap.
    for (std::size_t i = 1; i < n; ++i)
        for (std::size_t j = n - 1; j >= i; --j)
            if (sorted[j]->getRank() < sorted[j - 1]->getRank()) std::swap(sorted[j], sorted[j - 1]);
    return sorted;
}

bool ArenaRank::readPage(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    // Without a body the counters stay untouched, so m_page still names the last page read and
    // requestOtherMember computes the same next page again.
    if (!body) return false;
    m_maxPage = ReplyNumber::intOf(body, "MaxPage");
    m_page = ReplyNumber::intOf(body, "PageNum");
    std::vector<RevengeModel*> page;
    if (auto* info = dynamic_cast<engine::Dictionary*>(body->objectForKey("RankInfo")))
        for (engine::DictElement* entry : *info) {
            RevengeModel* record =
                RevengeModel::create(dynamic_cast<engine::Dictionary*>(entry->getObject()));
            // The rank is the entry's key, not a field of its value: the entry under "7" gets rank
            // 7. It must be set before the sort below, which compares getRank.
            const engine::String rank(entry->getStrKey());
            record->setRank(ReplyNumber::intOf(&rank));
            page.push_back(record);
        }
    // The sort covers this page alone. Rows of earlier pages stay where they are, so the whole
    // list ascends as long as the pages themselves come in order of rank.
    for (RevengeModel* record : getArenaRankInfoByRank(page))
        m_rows.emplace_back(record);
    return true;
}

void ArenaRank::onGetArenaNoticeCallBack(engine::Object* reply) {
    // readPage appends, so without this a refresh would put page 1 behind the rows already held.
    m_rows.clear();
    if (readPage(reply)) initTabelView();
}

void ArenaRank::initTabelView() {
    if (m_pList) {
        m_pList->removeFromParentAndCleanup(true);
        // Cleared before building, because rows shown during the build reach
        // tableListCellWithShowed, which reads m_pList and would otherwise use the removed table.
        m_pList = nullptr;
    }
    m_pList =
        makeArenaList(this, this, this,
                      {.area = m_pArea, .rows = static_cast<int>(m_rows.size()), .visible = kVisibleRows});
}

void ArenaRank::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    ArenaRankCell* row = cellRow<ArenaRankCell>(cell, index);
    if (!row) return;
    // With 20 rows loaded from page 1 of 3, showing index 19 asks for page 2. The pending check is
    // needed because the last row can show again before the reply.
    if (m_page < m_maxPage && index >= static_cast<int>(m_rows.size()) - 1 && !isRequestPending()) {
        // While the list is being built (m_pList not yet set) it shows from its top.
        m_offset = engine::Point();
        m_containerHeight = 0;
        if (m_pList) {
            // Scrolling stops before the offset is read, so that the saved position still holds
            // when the reply comes.
            m_pList->setIsScroll(false);
            m_offset = m_pList->getContentOffset();
            if (engine::Node* container = m_pList->getContainer())
                m_containerHeight = container->getContentSize().height;
        }
        requestOtherMember(0);
    }
    if (const RevengeModel* record = getRow(static_cast<std::size_t>(index)))
        row->refreshTimeAndAward(record, m_kind);
}

void ArenaRank::requestOtherMember(int) {
    const int next = m_page + 1;
    if (next > m_maxPage) return;
    m_asked = next;
    request(kRankType, pageParams(next), callfuncO_selector(ArenaRank::requestMember),
            {.spinner = true, .quiet = true, .failed = callfuncO_selector(ArenaRank::pageRefused)});
}

void ArenaRank::pageRefused(engine::Object*) {
    // Refused, unanswered or not sent: the page stays to be asked for; the list comes back as it was.
    if (m_pList) m_pList->setIsScroll(m_rows.size() > kVisibleRows);
}

void ArenaRank::requestMember(engine::Object* reply) {
    readPage(reply);
    initTabelView();
    if (!m_pList) return;
    if (engine::Node* container = m_pList->getContainer()) {
        // New rows lengthen the container below the old ones, so the offset drops by the growth:
        // when the height goes from 500 to 900, an offset of -100 becomes -500.
        const float grown = container->getContentSize().height - m_containerHeight;
        m_pList->setContentOffset(engine::Point(m_offset.x, m_offset.y - grown), false);
    }
}

void ArenaRank::BacktoArena() {
    ArenaPanel::backFrom(ViewIds::kArenaRank);
}
