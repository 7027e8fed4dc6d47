/*
 * Runs a fold-out player list that loads page by page. Opening it asks for page 1; each answer
 * appends its rows to one dictionary and rebuilds the table, and showing the last row asks for the
 * next page. The current page counts up when a page is asked for and back down when the request
 * fails. Scrolling is off while a further page is under way, and the saved offset brings the list
 * back to its place afterwards.
 */
#include "boss/playerListPanel.h"

#include "battle/scenes/BattleGlobal.h"
#include "boss/LegionFightingFortress.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>
#include <string>

namespace {
constexpr int kRowTag = 0;
constexpr float kClosedArrow = 180;
} // namespace

playerListPanel* playerListPanel::create(engine::Object* owner) {
    return engine::create<playerListPanel>(&playerListPanel::initView, owner);
}

bool playerListPanel::initView(engine::Object* owner) {
    if (!BaseView::init()) return false;
    m_pOwner = owner;
    m_pRows = engine::Dictionary::create();
    m_nNextRow = 1;
    m_nCurPage = 0;
    m_pRoot = build({"playerListPanel",
                     "playerListPanel.ccbi",
                     {node(m_pListNode, "1"), node(m_pTableFrame, "1/1"),
                      label(m_pHeaders[0], "1/2", "playerListName", {16, 45}),
                      label(m_pHeaders[1], "1/3", "Exploits", {16, 45}),
                      label(m_pHeaders[2], "1/4", "Challenge", {16, 45}),
                      label(m_pTitle, "6", "playerList", {18, 26}), node(m_pToggleHolder, "7")},
                     PanelLayout::Load::Plain,
                     PanelLayout::Attach::None});
    if (!m_pRoot) return false;
    setContentSize(m_pRoot->getContentSize());
    // The layout was built unattached and is added here at order 1, so that the table, added later
    // at order 2, draws above it.
    addChild(m_pRoot, 1, kRootTag);
    if ((m_pToggle = XCustomButton::create(this, callfunc_selector(playerListPanel::callFuncPlayerList),
                                           "PlayersListMark.png", "PlayersListMark.png",
                                           "PlayersListMark.png", "LegionWar.plist", 0))) {
        // The arrow is turned by 180 degrees while the list is closed and stands at 0 while it is
        // open.
        m_pToggle->setRotation(kClosedArrow);
        (m_pToggleHolder ? m_pToggleHolder : m_pRoot)->addChild(m_pToggle);
    }
    if (m_pListNode) m_pListNode->setVisible(false);
    return true;
}

void playerListPanel::closeList() {
    m_bShown = false;
    if (m_pToggle) m_pToggle->setRotation(kClosedArrow);
    // The table is a child of the panel, not of the list node, so hiding that node would leave it
    // on screen; it has to be removed as well.
    if (m_pTable) {
        m_pTable->removeFromParentAndCleanup(true);
        m_pTable = nullptr;
    }
    if (m_pListNode) m_pListNode->setVisible(false);
}

void playerListPanel::setEnabled(bool enabled) {
    if (m_pToggle) m_pToggle->setEnabled(enabled);
}

// Toggles the list. Rows and page counters are reset on closing as well as on opening, so each
// opening starts again from page 1 with the map's present side and city.
void playerListPanel::callFuncPlayerList() {
    m_pRows = engine::Dictionary::create();
    if (auto* map = dynamic_cast<LegionFightingFortress*>(m_pOwner.get())) {
        m_nOwnSide = map->getiSideId();
        m_nCityId = map->getCityID();
    }
    m_nCurPage = 0;
    m_nPagesHad = 0;
    m_nNextRow = 1;
    m_savedOffset.y = 0;
    m_savedHeight = 0;
    if (m_bShown) {
        closeList();
        return;
    }
    // The flag is set before the request, because the answer builds the table only while the list
    // counts as shown.
    m_bShown = true;
    if (m_pToggle) m_pToggle->setRotation(0);
    if (m_pListNode) m_pListNode->setVisible(true);
    callFuncSerer();
}

void playerListPanel::callFuncSerer() {
    // Counted before sending, so the first request after the reset to 0 asks for page 1.
    m_nCurPage = ReplyNumber::add(m_nCurPage, 1);
    engine::Dictionary* params = engine::Dictionary::create();
    // The city goes out negated under this key: city 12 is sent as -12.
    params->setObject(engine::Integer::create(-m_nCityId), "WorldBoss");
    params->setObject(engine::Integer::create(m_nCurPage), "Page");
    request(kPageRequest, params, callfuncO_selector(playerListPanel::getServer),
            {.spinner = true, .battle = true, .failed = callfuncO_selector(playerListPanel::onPageRefused)});
}

void playerListPanel::onPageRefused(engine::Object*) {
    // Refused, unanswered or not sent: the page was not had; it is asked again when the last row shows
    // next, and the list scrolls again.
    m_nCurPage = ReplyNumber::subtract(m_nCurPage, 1);
    if (m_pTable) m_pTable->setIsScroll(true);
}

void playerListPanel::getServer(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    const int page = ReplyNumber::intOf(body, "CurPage");
    // A page had already (the late answer to a page asked again after its time-out) adds nothing.
    if (page >= 1 && page <= m_nPagesHad) return;
    // The highest page taken so far is what a repeated answer is measured against; after page 2,
    // another answer for page 1 or 2 is dropped.
    m_nPagesHad = std::max(m_nPagesHad, page);
    m_nMaxPage = ReplyNumber::intOf(body, "MaxPage");
    m_nCurPage = page;
    auto* rows = dynamic_cast<engine::Dictionary*>(body->objectForKey("RoomInfo"));
    const int count = rows ? static_cast<int>(rows->count()) : 0;
    // Each page numbers its rows from "1", so they get running keys here: after a first page of 10
    // rows, the next page's "1" is stored as "11". The counter moves only for rows found, which
    // keeps the keys free of gaps, as the cells look them up by index plus 1.
    for (int k = 1; k <= count; ++k)
        if (engine::Object* row = rows->objectForKey(std::to_string(k)))
            m_pRows->setObject(row, std::to_string(m_nNextRow++));
    // An answer that comes after closing still adds its rows but builds no table; the next toggle
    // discards them.
    if (m_bShown) updateCell();
}

void playerListPanel::updateCell() {
    if (m_pTable) {
        m_pTable->removeFromParentAndCleanup(true);
        m_pTable = nullptr;
    }
    if (!m_pTableFrame) return;
    const engine::Size size = m_pTableFrame->getContentSize();
    const engine::Point origin =
        panels()->getTargetRelativeViewOffset(m_pRoot->getContentSize()) + m_pTableFrame->getPosition();
    if (!(m_pTable =
              ZZ_TableView::createTable(engine::Rect(m_pTableFrame->getPosition(), size), origin,
                                        engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown)))
        return;
    m_pTable->setDelegate(this);
    m_pTable->setRowNumber(static_cast<int>(m_pRows->count()));
    m_pTable->setIsScroll(true);
    // The height is chosen so that exactly kRowsShown rows fill the frame.
    m_pTable->setRowHight(size.height / kRowsShown);
    addChild(m_pTable, 2, kTableTag);
    m_pTable->reloadData();
    // From page 2 on the saved offset is moved by the growth in content height, so the list keeps
    // its place although the table is new. Saved at 0 with height 500, a content of 900 gives 0 -
    // (900 - 500) = -400.
    if (m_nCurPage >= 2 && m_pTable->getContainer()) {
        engine::Point offset = m_savedOffset;
        offset.y -= m_pTable->getContainer()->getContentSize().height - m_savedHeight;
        m_pTable->setContentOffset(offset, false);
    }
}

void playerListPanel::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    playerListCell* row = cellRowTagged<playerListCell>(cell, kRowTag, m_nCityId, m_pOwner.get());
    // Asks for the next page once the last loaded row shows: with 20 rows held that is index 19.
    // The scroll flag doubles as a guard, as it is off from the request until the table is rebuilt
    // or the request fails.
    if (m_nCurPage < m_nMaxPage && index >= static_cast<int>(m_pRows->count()) - 1 && m_pTable &&
        m_pTable->getIsScroll() && !isRequestPending()) {
        m_pTable->setIsScroll(false);
        // Offset and height are saved before the request, since the answer replaces this table and
        // they would be lost with it.
        m_savedOffset = m_pTable->getContentOffset();
        m_savedHeight = m_pTable->getContainer() ? m_pTable->getContainer()->getContentSize().height : 0;
        callFuncSerer();
    }
    // Tested after the paging step, so the next page is asked for even when no cell could be made.
    if (!row) return;
    // Side and data are set each time a row is shown, so a cell used again for another index takes
    // on that index's player.
    row->setSideId(m_nOwnSide);
    row->setInfo(index, m_pRows.get());
}
