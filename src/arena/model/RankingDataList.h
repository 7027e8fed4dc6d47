// RankingDataList: the rows of one leaderboard and its paging state. Each 13020 page adds its rows
// ("RankInfo", keyed by the place on the whole board) after those held, places counted on from the row
// count; the page counters and the player's own place come with every page.
//
// Rules:
// - Rows are read in place order from the row count plus 1; a page whose next place is missing stops
//   there (what follows a gap is not read), so the places held are always 1 to the row count.
// - Only board types 1 to 5 have rows; any other type takes the counters only.
// - HaveNext: no page yet, or the current page is below the page count. A next page is armed for a
//   moment (setDelayLoad) and is due once that moment has passed (isDelayLoad); NextPage disarms it.
// - The moment is read from the engine clock in milliseconds.
// Main thread only.
#pragma once

#include "arena/model/RankingModelBase.h"
#include "engine/Object.h"

#include <cstdint>
#include <vector>

namespace engine {
class Dictionary;
}

class RankingDataList : public engine::Object {
public:
    static RankingDataList* create(int rankType);

    // One page's body; false when it held no "RankInfo".
    bool setListInfo(const engine::Dictionary* body);
    void SelectFun(const engine::Dictionary* rankInfo);
    RankingModelBase* getInfo(int index) const;
    // The rows, in rank order (a row's index is its place in the list).
    const std::vector<engine::RefPtr<RankingModelBase>>& getListInfo() const { return m_rows; }
    unsigned int getRowCount() const { return static_cast<unsigned int>(m_rows.size()); }
    int getCurPage() const { return m_curPage; }
    int getMaxPage() const { return m_maxPage; }
    int getMyRank() const { return m_myRank; }
    int getRankType() const { return m_rankType; }
    bool HaveNext() const;
    void NextPage();
    void setDelayLoad(double ms);
    bool isDelayLoad() const;
    bool isArmed() const { return m_delayLoad; }
    void ClearData();
    static int64_t millisecondNow();

private:
    std::vector<engine::RefPtr<RankingModelBase>> m_rows;
    int m_curPage = 0;
    int m_maxPage = 0;
    int m_myRank = 0;
    double m_delayLoadAt = 0;
    bool m_delayLoad = false;
    int m_rankType = 0;
};
