#include "legion/LegionRecord.h"

#include "core/model/LegionModel.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "legion/LegionRecordCell.h"
#include "legion/LegionSelectCell.h"
#include "net/base/NetReply.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "widgets/TopAlignedList.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;
using namespace LegionRead;

LegionRecord* LegionRecord::create() {
    return engine::create<LegionRecord>(&LegionRecord::initView);
}

LegionRecord::~LegionRecord() {
    removeAllChildrenWithCleanup(true);
}

bool LegionRecord::initView() {
    if (!BaseView::init()) return false;
    m_pRoot = build({"LegionRecord", "LegionRecord.ccbi", {node(m_pFilterArea, "1"), node(m_pLogArea, "2")}});
    return true;
}

LegionSelectCell* LegionRecord::filterCell(int index) const {
    auto it = m_filterCells.find(index);
    return it == m_filterCells.end() ? nullptr : it->second.get();
}

void LegionRecord::sendPage(int page, SEL_CallFuncO handler) {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(page), "PageNum");
    params->setObject(Integer::create(m_selected), "LogType1");
    request(kLogType, params, handler,
            {.spinner = true, .quiet = true, .failed = callfuncO_selector(LegionRecord::requestRefused)});
}

void LegionRecord::refresh(Object*) {
    m_bPageLoading = false;
    sendPage(1, callfuncO_selector(LegionRecord::getRecordList));
}

void LegionRecord::readRows(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    m_lastPage = ReplyNumber::intOf(body, "MaxPage");
    m_page = ReplyNumber::intOf(body, "PageNum");
    auto* logs = body ? dynamic_cast<Array*>(body->objectForKey("ActionLogs")) : nullptr;
    if (!logs) return;
    for (unsigned int i = 0; i < logs->count(); ++i) {
        auto* row = dynamic_cast<Dictionary*>(logs->objectAtIndex(i));
        if (!row) break;
        m_rows.push_back(RefPtr<RevengeModel>::adopt(new RevengeModel(row)));
    }
}

void LegionRecord::getRecordList(Object* reply) {
    m_rows.clear();
    readRows(reply);
    if (!m_pFilterTable) updateRankTabelView();
    updateRecordTabelView();
    askIfLastShown();
}

void LegionRecord::requestMember(Object* reply) {
    // Only the page after the last one loaded is added: a late reply to a page asked for again adds
    // nothing.
    if (ReplyNumber::intOf(NetReply::body(reply), "PageNum") == m_page + 1) readRows(reply);
    afterPage();
    askIfLastShown();
}

void LegionRecord::askIfLastShown() {
    if (!m_bLastShownOnBuild || !m_pLogTable) return;
    m_bLastShownOnBuild = false;
    // The flag was kept while the list was built: the page it was kept for may have been the last.
    if (m_bPageLoading || m_page >= m_lastPage) return;
    m_place.hold(m_pLogTable);
    requestOtherMember();
}

void LegionRecord::requestRefused(Object*) {
    if (!m_bPageLoading) return;
    // Refused, unanswered or not sent: the counter stays where it was, and the same page is asked again
    // when the last row shows next.
    engine::log("列表出错");
    afterPage();
}

void LegionRecord::afterPage() {
    m_bPageLoading = false;
    updateRecordTabelView();
    m_place.keepRows(m_pLogTable);
}

void LegionRecord::requestOtherMember() {
    if (m_page >= m_lastPage) return;
    const int next = m_page + 1;
    m_bPageLoading = true;
    sendPage(next, callfuncO_selector(LegionRecord::requestMember));
}

void LegionRecord::updateRankTabelView() {
    TopAlignedList::replace(m_pFilterTable, this, m_pFilterArea, kFilterCount, kFiltersInView, this, nullptr,
                            kFilterCellTag);
}

void LegionRecord::updateRecordTabelView() {
    m_bLastShownOnBuild = false;
    TopAlignedList::replace(m_pLogTable, this, m_pLogArea, static_cast<int>(m_rows.size()), kRowsInView, this,
                            nullptr, kLogCellTag);
}

void LegionRecord::unselectAllRankCell() {
    for (auto& [index, weak] : m_filterCells)
        if (LegionSelectCell* cell = weak.get()) cell->showSelect(false);
}

void LegionRecord::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    if (!cell || index < 0) return;
    if (cell->getTag() == kFilterCellTag) {
        LegionSelectCell* filter = cellRowTagged<LegionSelectCell>(cell, kFilterTag, index);
        if (!filter) return;
        m_filterCells[index] = WeakPtr<LegionSelectCell>(filter);
        filter->showSelect(index == m_selected);
        filter->setInfo(index);
        return;
    }
    if (cell->getTag() != kLogCellTag || index >= static_cast<int>(m_rows.size())) return;
    LegionRecordCell* row = cellRowTagged<LegionRecordCell>(cell, kRowTag, index);
    if (!row) return;
    row->refreshTimeAndAward(m_rows[static_cast<std::size_t>(index)].get(), index);
    // New or reused alike: the last row in view asks for what follows. While the list is being built
    // the ask waits for it (after an accepted page only: a refused one is asked again on a later scroll,
    // not at once in a loop).
    if (m_bPageLoading || m_page >= m_lastPage) return;
    if (index < static_cast<int>(m_rows.size()) - 1) return;
    if (!m_pLogTable) {
        m_bLastShownOnBuild = true;
        return;
    }
    m_place.hold(m_pLogTable);
    requestOtherMember();
}

void LegionRecord::TableListCellWithSelected(TableViewCell* cell, int index) {
    if (!cell || cell->getTag() != kFilterCellTag || index == m_selected) return;
    if (index < 0 || index >= kFilterCount) return;
    m_selected = index;
    unselectAllRankCell();
    if (auto* filter = dynamic_cast<LegionSelectCell*>(cell->getChildByTag(kFilterTag)))
        filter->showSelect(true);
    refresh();
}
