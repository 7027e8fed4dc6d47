/*
 * Runs one leaderboard as a list that grows page by page. The first page is sent by onData; after
 * that, showing the last row arms a delay in the store, the timer's updateData sends the request
 * once it has passed, and BindData adds the reply and reloads the list. The store holds the rows
 * and the page position, while the panel keeps the scroll offset and container height needed to
 * restore the view after a reload.
 */
#include "arena/RankingPanel.h"

#include "arena/ArenaViewIds.h"
#include "arena/PlayPorceView.h"
#include "arena/RankingCell.h"
#include "arena/base/CustomTimer.h"
#include "city/CityViewIds.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>

namespace {
constexpr int kVisibleRows = 4;
// The entrance's boards by type: their view ids.
constexpr int kBoardIds[] = {0,
                             ViewIds::kLevelBoard,
                             ViewIds::kHonourBoard,
                             ViewIds::kRankFightBoard,
                             ViewIds::kPowerBoard,
                             ViewIds::kLegionBoard,
                             ViewIds::kEmptyBoard};
} // namespace

RankingPanel* RankingPanel::create(int source, int rankType) {
    return engine::create<RankingPanel>(&RankingPanel::initView, source, rankType);
}

RankingPanel::~RankingPanel() {
    // Without this the timer could still call updateData on a destroyed panel. The check avoids
    // reaching for the timer when it does not exist.
    if (Singleton<CustomTimer>::hasInstance()) Singleton<CustomTimer>::instance()->stopUpdate(this);
}

int RankingPanel::viewIdOf(int rankType) {
    // The bounds match the table's seven entries; entry 0 only fills the place of a type that does
    // not exist.
    return rankType >= 1 && rankType <= 6 ? kBoardIds[rankType] : 0;
}

bool RankingPanel::initView(int source, int rankType) {
    if (!BaseView::init()) return false;
    m_source = source;
    m_rankType = rankType;
    // Made before the list, whose cell callback reads the store.
    m_pStore = RankingDataList::create(rankType);
    engine::Node* root = build({"RankingPanel",
                                "PanelContentBg.ccbi",
                                {label(m_pOwnPlace, "1", nullptr, {16, 28}), node(m_pArea, "2")}});
    if (!root || !m_pArea) return false;
    updateTable();
    m_pStore->NextPage();
    Singleton<CustomTimer>::instance()->addTarGet(this, callfuncO_selector(RankingPanel::updateData), 0.001f);
    return true;
}

void RankingPanel::updateTable() {
    if (!m_pArea) return;
    const engine::Size size = m_pArea->getContentSize();
    m_pList = ZZ_TableView::createTable(engine::Rect(0, 0, size.width, size.height),
                                        m_pArea->getPosition() + panels()->getTargetRelativeViewOffset(size),
                                        engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
    if (m_pList) {
        m_pList->setDelegate(this);
        // Four rows fill the area exactly: a height of 320 gives rows of 80.
        m_pList->setRowHight(size.height / kVisibleRows);
        m_pArea->addChild(m_pList);
        m_pList->reloadData();
    }
}

void RankingPanel::onData() {
    if (m_pStore->getRowCount() == 0) callServer();
}

void RankingPanel::callServer() {
    engine::Dictionary* params = engine::Dictionary::create();
    // Sends the page the store stands on, counted from 1, so store page 0 goes out as PageNum 1.
    // This method does not advance the page; updateData calls NextPage first.
    params->setObject(engine::Integer::create(m_pStore->getCurPage() + 1), "PageNum");
    params->setObject(engine::Integer::create(m_rankType), "RankType");
    request(kPageType, params, callfuncO_selector(RankingPanel::BindData),
            {.refused = callfuncO_selector(RankingPanel::pageRefused), .spinner = true});
}

void RankingPanel::pageRefused(engine::Object*) {
    if (m_pList) m_pList->setIsScroll(true);
}

void RankingPanel::BindData(engine::Object* reply) {
    // The store takes the rows first, because the row count and the reload below both read from
    // it.
    m_pStore->setListInfo(NetReply::body(reply));
    if (m_pList) {
        const int rows = static_cast<int>(std::min<unsigned int>(m_pStore->getRowCount(), kMaxRows));
        m_pList->setRowNumber(rows);
        if (m_pArea) m_pList->setRowHight(m_pArea->getContentSize().height / kVisibleRows);
        m_pList->setDelegate(this);
        m_pList->reloadData();
        m_pList->setIsScroll(true);
        // The rows that were on screen stay in place.
        if (engine::Node* container = m_pList->getContainer()) {
            const float height = container->getContentSize().height;
            // The offset is measured from the container's bottom while rows are added below, so it
            // must drop by the growth in height. If the container grows from 800 to 1600 and the
            // saved offset was 0, the new one is -800 and the same rows stay in view. The first
            // page has no earlier position to restore.
            m_offset.y -= height - m_containerHeight;
            if (!m_firstLoad) m_pList->setContentOffset(m_offset, false);
        }
    }
    if (!m_firstLoad) return;
    m_firstLoad = false;
    if (m_pList) m_pList->reloadData();
    const std::string place = m_pStore->getMyRank() == 0 ? "--" : std::to_string(m_pStore->getMyRank());
    if (m_pOwnPlace)
        m_pOwnPlace->setString((text(m_rankType == 5 ? "LegionRank" : "MyRank") + place).c_str());
}

void RankingPanel::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    RankingCell* row = cellRow<RankingCell>(cell, m_rankType);
    if (!row) return;
    row->setInfo(index, m_pStore.get());
    // With 20 rows held, index 19 arms the next page. The count is made signed before 1 is taken
    // off, so an empty store gives -1 and not a huge number.
    if (m_pStore->HaveNext() && index >= static_cast<int>(m_pStore->getRowCount()) - 1) {
        m_pStore->setDelayLoad(kDelayMs);
        if (m_pList) {
            m_pList->setIsScroll(true);
            // Saved as the list stands before the next page, for BindData to work out the shifted
            // offset.
            m_offset = m_pList->getContentOffset();
            if (engine::Node* container = m_pList->getContainer())
                m_containerHeight = container->getContentSize().height;
        }
    }
}

void RankingPanel::updateData(engine::Object*) {
    if (!m_pStore->isDelayLoad() || isRequestPending()) return;
    if (m_pList) m_pList->stopScrolling();
    // Asked again here, since the store may have changed between the arming and this tick.
    if (!m_pStore->HaveNext()) return;
    m_pStore->NextPage();
    callServer();
}

void RankingPanel::returnToMenu(int viewId) {
    panels()->close(viewId);
    panels()->open(ViewIds::kGameMainMenu);
}

void RankingPanel::callBackFun() {
    returnToMenu(ViewIds::kRankingEntrance);
}

void RankingPanel::backToEntrance() {
    // Closing the board may release this panel, so it is held until the entrance has been opened.
    engine::RefPtr<RankingPanel> hold(this);
    panels()->close(viewIdOf(m_rankType));
    panels()->open(ViewIds::kRankingEntrance);
}

void RankingPanel::backToRankFight() {
    PlayPorceView::retuenProceView(this);
}

void RankingPanel::onRankFightInfo(engine::Object* reply) {
    // An accepted reply closes this board while the call is still running.
    engine::RefPtr<RankingPanel> hold(this);
    PlayPorceView::OnData(reply);
}
