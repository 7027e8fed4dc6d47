/*
 * Loads the legion's members page by page and shows them in a table that is rebuilt for each page
 * added. callServer() asks for m_page; getServerData() appends the members to m_pRows and calls
 * updateCell(), and showing the last row raises m_page and asks again. m_loadedPage trails m_page
 * while a request is out, and onRefused() brings the two back together when it fails. Row keys run
 * from "1" without gaps, which the cells rely on to find their member.
 */
#include "legionhall/LegionChatMembers.h"

#include "config/base/TableRow.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "legionhall/LegionChatMembersCell.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/CellRow.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

#include <string>

using namespace engine;

LegionChatMembers* LegionChatMembers::create(Node* chatRoot, Node* frame) {
    return engine::create<LegionChatMembers>([=](LegionChatMembers* m) { return m->init(chatRoot, frame); });
}

bool LegionChatMembers::init(Node* chatRoot, Node* frame) {
    if (!BaseView::init()) return false;
    m_pChatRoot = chatRoot;
    m_pFrame = frame;
    m_pRows = Dictionary::create();
    callServer();
    return true;
}

void LegionChatMembers::callServer() {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(1), "ListView");
    params->setObject(Integer::create(m_page), "PageNum");
    params->setObject(Integer::create(1), "SortField");
    params->setObject(Integer::create(1), "SortWay");
    request(kListType, params, callfuncO_selector(LegionChatMembers::getServerData),
            {.spinner = true, .failed = callfuncO_selector(LegionChatMembers::onRefused)});
}

// If page 3 fails with page 2 loaded, m_page returns to 2, so the last row's check asks for 3
// again. Before anything is loaded it stays at 1.
void LegionChatMembers::onRefused(Object*) {
    // Refused, unanswered or not sent: the page stays unasked; the list scrolls again so that the end
    // can ask once more.
    m_page = m_loadedPage > 0 ? m_loadedPage : 1;
    if (m_pTable) m_pTable->setIsScroll(true);
}

void LegionChatMembers::getServerData(Object* reply) {
    TableRow body(NetReply::body(reply));
    // After page 1 only the page after the last one added counts: a late reply to a page asked for
    // again adds nothing.
    if (m_loadedPage > 0 && ReplyNumber::intOf(body.dictionary(), "PageNum") != m_loadedPage + 1) {
        // Treated like a failed request, so that m_page and scrolling are restored for a stale
        // reply too.
        onRefused(reply);
        return;
    }
    removeChildByTag(kTableTag, true);
    // The pointer is cleared because updateCell() may return without making a new table.
    m_pTable = nullptr;
    m_lastPage = ReplyNumber::intOf(body.dictionary(), "MaxPage");
    m_page = ReplyNumber::intOf(body.dictionary(), "PageNum");
    m_loadedPage = m_page;
    Dictionary* members = TableRow::child(body.dictionary(), "Members");
    const int count = members ? static_cast<int>(members->count()) : 0;
    // The reply numbers its members from "1" on each page, while m_nextKey continues across pages:
    // after 20 rows, the next page's "1" is stored as "21". A missing entry uses up no key.
    for (int i = 1; i <= count; ++i)
        if (Dictionary* member = TableRow::child(members, std::to_string(i)))
            m_pRows->setObject(member, std::to_string(m_nextKey++));
    updateCell();
}

// The height covers only the rows present. With a frame of 400 and 5 visible at most, 12 rows give
// 5 shown in 400, and 3 rows give 3 shown in 240; a row is 80 high both times.
void LegionChatMembers::rowsShown(int n, float h, int v, int& shown, int& height) {
    if (n > v) {
        shown = v;
        height = static_cast<int>(h);
    } else {
        shown = n;
        height = static_cast<int>(h / v * n);
    }
}

void LegionChatMembers::updateCell() {
    if (!m_pFrame || !m_pChatRoot) return;
    const int v = onPad() ? 7 : 5;
    const int n = static_cast<int>(m_pRows->count());
    const Size frame = m_pFrame->getContentSize();
    int shown = 0, height = 0;
    rowsShown(n, frame.height, v, shown, height);
    // Without members there is no table, and the division by shown below is never reached with 0.
    if (shown < 1 || height <= 0) return;
    const Point origin =
        panels()->getTargetRelativeViewOffset(m_pChatRoot->getContentSize()) + m_pFrame->getPosition();
    m_pTable = ZZ_TableView::createTable(Rect(0, 0, frame.width, frame.height), origin,
                                         kScrollViewDirectionVertical, kTableViewFillTopDown);
    if (!m_pTable) return;
    m_pTable->setDelegate(this);
    m_pTable->setRowNumber(n);
    m_pTable->setIsScroll(n > shown);
    // Whole-number division: a height of 403 over 5 rows gives 80.
    m_pTable->setRowHight(static_cast<float>(height / shown));
    m_pTable->reloadData();
    // From the second page on, the rebuilt table is moved to the index noted when the page was
    // asked for, instead of starting at the top again.
    if (m_page >= 2) m_pTable->offsetByIndex(m_scrollIndex, false);
    addChild(m_pTable, 1, kTableTag);
}

void LegionChatMembers::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    LegionChatMembersCell* row = cellRowTagged<LegionChatMembersCell>(cell, kCellTag);
    const int n = static_cast<int>(m_pRows->count());
    // The table calls this for every cell it shows, so the pending check keeps a last row shown
    // twice from asking for two pages.
    if (m_page < m_lastPage && index >= n - 1 && !isRequestPending()) {
        // Scrolling stops until the answer: a new page brings a new table, and a failure turns it
        // back on in onRefused().
        if (m_pTable) m_pTable->setIsScroll(false);
        ++m_page;
        // The count before the new page is the zero-based index of its first row: with 20 rows
        // loaded, row 20.
        m_scrollIndex = n;
        callServer();
    }
    if (row) row->setInfo(index, m_pRows.get());
}

void LegionChatMembers::TableListCellWithSelected(TableViewCell* cell, int) {
    if (auto* row = cell ? dynamic_cast<LegionChatMembersCell*>(cell->getChildByTag(kCellTag)) : nullptr)
        engine::log("legion chat: member %d", row->getUserId());
}
