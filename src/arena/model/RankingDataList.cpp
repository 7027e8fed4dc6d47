/*
 * Turns leaderboard pages into row models and times the load of the next page. setListInfo takes a
 * page's counters, then SelectFun appends a RankingModelBase for each place it can read. Paging is
 * driven by the caller, through HaveNext, setDelayLoad, isDelayLoad and NextPage; no method here
 * sends a request.
 */
#include "arena/model/RankingDataList.h"

#include "engine/Clock.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

#include <string>

RankingDataList* RankingDataList::create(int rankType) {
    auto* list = engine::create<RankingDataList>();
    list->m_rankType = rankType;
    return list;
}

// The counters are stored before "RankInfo" is looked for, so they change even when this returns
// false.
bool RankingDataList::setListInfo(const engine::Dictionary* body) {
    if (!body) return false;
    m_curPage = ReplyNumber::intOf(body, "PageNum", ReplyNumber::kCount);
    m_maxPage = ReplyNumber::intOf(body, "MaxPage", ReplyNumber::kCount);
    m_myRank = ReplyNumber::intOf(body, "MyRank", ReplyNumber::kCount);
    auto* rankInfo = dynamic_cast<engine::Dictionary*>(body->objectForKey("RankInfo"));
    if (!rankInfo) {
        engine::log("RankingDataList::setListInfo  pDic == NULL");
        return false;
    }
    SelectFun(rankInfo);
    return true;
}

void RankingDataList::SelectFun(const engine::Dictionary* rankInfo) {
    if (!rankInfo || m_rankType < 1 || m_rankType > 5) return;
    const unsigned int entries = rankInfo->count();
    for (unsigned int n = 0; n < entries; ++n) {
        // Taken from the row count on every pass, which grows with each row added: with 20 rows
        // held, a page of 3 entries is read under "21", "22" and "23".
        const int place = static_cast<int>(m_rows.size()) + 1;
        auto* row = dynamic_cast<engine::Dictionary*>(rankInfo->objectForKey(std::to_string(place)));
        if (!row) {
            engine::logWarn("leaderboard %d: no row for place %d", m_rankType, place);
            return;
        }
        RankingModelBase* model = RankingModelBase::create();
        model->readRow(m_rankType, row);
        model->setRank(place);
        m_rows.emplace_back(model);
    }
}

RankingModelBase* RankingDataList::getInfo(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_rows.size()) return nullptr;
    return m_rows[static_cast<std::size_t>(index)].get();
}

bool RankingDataList::HaveNext() const {
    // Compared without the "+ 1" that wraps at the last page a reply can name.
    return m_curPage == 0 || m_curPage < m_maxPage;
}

void RankingDataList::NextPage() {
    m_delayLoad = false;
    m_delayLoadAt = 0;
}

// Arming again replaces the earlier moment: at clock 1000, a wait of 500 is due from 1501, as
// isDelayLoad wants the clock strictly past 1500.
void RankingDataList::setDelayLoad(double ms) {
    m_delayLoad = true;
    m_delayLoadAt = static_cast<double>(millisecondNow()) + ms;
}

bool RankingDataList::isDelayLoad() const {
    return m_delayLoad && static_cast<double>(millisecondNow()) > m_delayLoadAt;
}

void RankingDataList::ClearData() {
    m_curPage = m_maxPage = m_myRank = 0;
}

int64_t RankingDataList::millisecondNow() {
    return engine::wallMillis();
}
