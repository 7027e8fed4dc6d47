// LegionRecord: the log page of the management window ("LegionRecord.ccbi"): three filters
// (LegionSelectCell: all, contributions, events) beside the legion's log of the chosen filter, eight
// rows to a view (LegionRecordCell), loaded page by page with request 15088 {"PageNum", "LogType1"}.
//
// Rules:
// - refresh (the tab's callback) asks for page 1 of the chosen filter; its accepted reply replaces the
//   rows. The filter table is built once, by the first accepted reply; the log table for every page.
// - Showing the last row while pages remain asks for the next one; the list holds still until that
//   page ends (its reply, a refusal, the time-out, or at once when it cannot go). The page counter
//   follows accepted replies only, so a failed page is asked again, never skipped, and a late reply is
//   added only when it is the next page. The rows in view stay in view.
// - Touching another filter chooses it and asks for its page 1; the chosen one or a log row does nothing.
// Main thread only.
#pragma once

#include "legion/model/RevengeModel.h"
#include "ui/BaseView.h"
#include "widgets/TablePlace.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <map>
#include <vector>

class LegionSelectCell;
class ZZ_TableView;

class LegionRecord : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kLogType = 15088;
    static constexpr int kFilterCount = 3;
    static constexpr int kFiltersInView = 6;
    static constexpr int kRowsInView = 8;
    static constexpr int kFilterTag = 100;
    static constexpr int kRowTag = 101;
    static constexpr int kFilterCellTag = 1;
    static constexpr int kLogCellTag = 2;

    static LegionRecord* create();
    bool initView();
    ~LegionRecord() override;

    void refresh(engine::Object* = nullptr);
    void getRecordList(engine::Object* reply);
    void requestMember(engine::Object* reply);
    void requestRefused(engine::Object* reply);
    void requestOtherMember();
    void unselectAllRankCell();
    void updateRankTabelView();
    void updateRecordTabelView();
    // A tab page: leaving it changes nothing.
    void close() override {}

    // Both lists: a cell tagged kFilterCellTag is a filter, one tagged kLogCellTag a log row.
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    int getPage() const { return m_page; }
    int getLastPage() const { return m_lastPage; }
    // A later page asked for and not yet ended.
    bool isPageLoading() const { return m_bPageLoading; }
    std::size_t getRowCount() const { return m_rows.size(); }
    const RevengeModel* rowAt(std::size_t i) const { return m_rows[i].get(); }
    ZZ_TableView* getFilterTable() const { return m_pFilterTable; }
    ZZ_TableView* getLogTable() const { return m_pLogTable; }
    LegionSelectCell* filterCell(int index) const;

private:
    void sendPage(int page, engine::SEL_CallFuncO handler);
    void readRows(engine::Object* reply);
    void afterPage();
    // The last row was shown while its list was being built: ask for the next page now.
    void askIfLastShown();

    engine::Node* m_pRoot = nullptr;
    ZZ_TableView* m_pFilterTable = nullptr; // children
    ZZ_TableView* m_pLogTable = nullptr;
    engine::Node* m_pFilterArea = nullptr;
    engine::Node* m_pLogArea = nullptr;
    std::vector<engine::RefPtr<RevengeModel>> m_rows;
    std::map<int, engine::WeakPtr<LegionSelectCell>> m_filterCells;
    int m_selected = 0;
    int m_page = 0;
    int m_lastPage = 0;
    TablePlace m_place;
    bool m_bPageLoading = false;
    bool m_bLastShownOnBuild = false;
};
