// TheAresListView: the honour ranking's list page (the second tab of view 100001): the player's own
// rank and the ranked players, loaded page by page (23021) as the last row comes into view.
//
// Rules:
// - Choosing the tab (onPanelCBRefresh) starts over from page 1 with no rows: the list empties at once
//   and no next page is asked until page 1 has come.
// - Showing the last row asks the next page while pages remain and none is under way; meanwhile the
//   list does not scroll (a page that cannot be sent, with no connection, leaves it scrolling). Any
//   answer, a refusal or the time-out ends that wait: the list scrolls again.
// - Only a flag-1 reply counts, late or not: the page numbers, the own rank ("--" below 1) and the
//   page's rows in numeric rank order behind those of earlier pages; after a next page the rows in view
//   stay in place. After page 1 a reply adds rows only when it is the next page.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
}
class ZZ_TableView;

class TheAresListView : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kPageRequest = 23021;
    static constexpr int kRowTag = 1;

    static TheAresListView* create();
    ~TheAresListView() override;
    bool init() override;

    void onPanelCBRefresh(engine::Object* unused);
    void onMsgGetInfo(engine::Object* reply);
    void onRefused(engine::Object* reply);
    void nextPage();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell*, int) override {}

    // Keys as integers, ascending.
    static void sortList(std::vector<std::string>& keys);
    static bool less(const std::string& a, const std::string& b);

    // Tests.
    engine::Array* getRows() const { return m_pRows.get(); }
    int getPageNum() const { return m_pageNum; }
    int getLastPage() const { return m_lastPage; }
    bool isLoadingNextPage() const { return m_loadingNext; }
    ZZ_TableView* getTable() const { return m_pTable; }
    engine::LabelTTF* getMyRankingLabel() const { return m_pMyRanking; }

private:
    // Whether the page's request left.
    bool ask(int page);

    ZZ_TableView* m_pTable = nullptr;
    engine::RefPtr<engine::Array> m_pRows;
    int m_lastPage = 0;
    int m_pageNum = 0;
    float m_anchor = 0;
    bool m_loadingNext = false;
    engine::Node* m_pListArea = nullptr;
    engine::LabelTTF* m_pMyRanking = nullptr;
    engine::LabelTTF* m_pCaptions[5] = {};
};
