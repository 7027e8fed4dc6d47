// ArenaRank: the arena ranking (view 506, "ArenaRank.ccbi"), opened from the arena panel: six column
// captions over a list of ranked players (ArenaRankCell), four rows to the area. The ranking is paged on
// the server (91065 {"PageNum"}): refresh asks for page 1, and showing the last row asks for the next
// while pages remain ("MaxPage"). Each page's rows ("RankInfo", keyed by rank) are put in ascending rank
// and appended; the list is rebuilt with the rows on screen kept in place.
//
// Rules:
// - One page at a time. A failed page (the first included) is asked again the next time the last row
//   shows or the ranking opens: the page number is not advanced by a failure. The list stands still
//   while a further page is out and scrolls again when it is refused, unanswered or not sent.
// - BacktoArena (the frame's return) closes 506 and opens a fresh arena panel.
// Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

namespace engine {
class Array;
class LabelTTF;
} // namespace engine
class RevengeModel;
class ZZ_TableView;

class ArenaRank : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kRankType = 91065;
    static constexpr int kVisibleRows = 4;

    static ArenaRank* create(int kind);
    void refresh();
    void onGetArenaNoticeCallBack(engine::Object* reply);
    void requestOtherMember(int value);
    void requestMember(engine::Object* reply);
    // The records in ascending rank; equal ranks keep their order.
    static std::vector<RevengeModel*> getArenaRankInfoByRank(const std::vector<RevengeModel*>& records);
    void initTabelView();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void BacktoArena();

    int getKind() const { return m_kind; }
    int getPage() const { return m_page; }
    int getMaxPage() const { return m_maxPage; }
    std::size_t getRowCount() const { return m_rows.size(); }
    const RevengeModel* getRow(std::size_t index) const;
    ZZ_TableView* getList() const { return m_pList; }

private:
    bool initView(int kind);
    // Reads a page's counters and appends its rows in rank order; false when the body is missing.
    bool readPage(engine::Object* reply);
    void pageRefused(engine::Object* reply);

    int m_kind = 0;
    engine::LabelTTF* m_pCaptions[6] = {};
    engine::Node* m_pArea = nullptr;
    ZZ_TableView* m_pList = nullptr;
    std::vector<engine::RefPtr<RevengeModel>> m_rows;
    int m_page = 0;
    int m_maxPage = 0;
    int m_asked = 0;
    engine::Point m_offset;
    float m_containerHeight = 0;
};
