/*
 * Loads the honour ranking page by page into one growing array and shows it in a table. Choosing
 * the tab runs onPanelCBRefresh, which clears the state and asks page 1; onMsgGetInfo appends the
 * rows of a reply and reloads the table. The table asks tableListCellWithShowed to fill a row, and
 * the last row calls nextPage, which closes the loop. m_pageNum, m_lastPage, m_loadingNext and
 * m_anchor carry the state between these steps, and a failed request comes back through onRefused.
 */
#include "activities/TheAresListView.h"

#include "activities/TheAresListCell.h"
#include "activities/model/TheAresListData.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>

namespace {
// The two arrays run in parallel: entry i names the layout label that gets the text of key i, so
// they must keep the same order and length.
constexpr const char* kCaptionNames[] = {"labelStaticLogo", "labelStaticName", "labelStaticParty",
                                         "labelStaticHonor", "labelStaticRank"};
constexpr const char* kCaptionKeys[] = {"TheAresLogo", "TheAresName", "TheAresParty", "TheAresHonor",
                                        "TheAresRank"};

void style(engine::LabelTTF* label, float size, int colour) {
    if (label) ::style()->setDefaultFont(label, size, colour, SystemStyle::kDefFontName);
}

} // namespace

TheAresListView* TheAresListView::create() {
    return engine::create<TheAresListView>(&TheAresListView::init);
}

TheAresListView::~TheAresListView() {
    // Takes this view out of the table, so that the table cannot call back into a destroyed
    // delegate.
    if (m_pTable) m_pTable->setDelegate(nullptr);
}

bool TheAresListView::init() {
    if (!BaseView::init()) return false;
    // Made before the table gets its delegate, since tableListCellWithShowed reads the row count
    // without a null check.
    m_pRows = engine::Array::create();
    if (!build({"TheAresListView",
                "TheAresListPanel.ccbi",
                {named(node(m_pListArea, "layerReferList")), named(node(m_pMyRanking, "labelMyRanking")),
                 named(node(m_pCaptions[0], kCaptionNames[0])), named(node(m_pCaptions[1], kCaptionNames[1])),
                 named(node(m_pCaptions[2], kCaptionNames[2])), named(node(m_pCaptions[3], kCaptionNames[3])),
                 named(node(m_pCaptions[4], kCaptionNames[4]))},
                PanelLayout::Load::Owned}))
        return false;
    if (m_pListArea) {
        const engine::Point at = m_pListArea->getPosition();
        const engine::Size size = m_pListArea->getContentSize();
        m_pTable =
            ZZ_TableView::createTable(engine::Rect(at.x, at.y, size.width, size.height),
                                      panels()->getTargetRelativeViewOffset(getContentSize()) + at,
                                      engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
        if (m_pTable) {
            m_pTable->setIsScroll(true);
            // This cell is never added to the list; it only gives the row height. A cell 80 high
            // makes rows of 84, and without a cell the height is 1.05 * 60 = 63.
            TheAresListCell* probe = TheAresListCell::create();
            m_pTable->setRowHight(1.05f * (probe ? probe->getContentSize().height : 60));
            m_pTable->setDelegate(this);
            addChild(m_pTable);
        }
    }
    SystemStyle* sheet = style();
    style(m_pMyRanking, sheet->getLabelDefaultFontSize(), 28);
    // Shows the sentence with an empty rank until the first reply fills it in.
    if (m_pMyRanking) m_pMyRanking->setString(text("MyRanking", {""}).c_str());
    for (int i = 0; i < 5; ++i) {
        style(m_pCaptions[i], static_cast<float>(sheet->getFontSize16()), 26);
        if (m_pCaptions[i]) m_pCaptions[i]->setString(text(kCaptionKeys[i]).c_str());
    }
    return true;
}

bool TheAresListView::less(const std::string& a, const std::string& b) {
    // Compares as numbers because as text "10" would come before "9".
    return engine::String(a).intValue() < engine::String(b).intValue();
}

void TheAresListView::sortList(std::vector<std::string>& keys) {
    // Stable, so keys with the same number, such as "7" and "07", keep the order they came in.
    std::stable_sort(keys.begin(), keys.end(), less);
}

bool TheAresListView::ask(int page) {
    auto* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(page), "PageNum");
    return request(
        kPageRequest, params, callfuncO_selector(TheAresListView::onMsgGetInfo),
        {.spinner = true, .quiet = true, .failed = callfuncO_selector(TheAresListView::onRefused)});
}

// Starting over needs all four values reset: with m_pageNum at 0 onMsgGetInfo takes the reply as a
// first page, and with m_lastPage at 0 nextPage returns at once. A list held still by an earlier
// wait scrolls again when page 1 is answered or fails.
void TheAresListView::onPanelCBRefresh(engine::Object*) {
    m_loadingNext = false;
    m_anchor = 0;
    m_pageNum = 0;
    m_lastPage = 0;
    m_pRows = engine::Array::create();
    // The rows of before leave the list now, not when page 1 comes: a refused page 1 shows none.
    if (m_pTable) {
        m_pTable->setRowNumber(0);
        m_pTable->reloadData();
    }
    // Must come before ask, or it would drop the new request as well.
    forgetRequests();
    ask(1);
}

void TheAresListView::nextPage() {
    // With page 3 of 3 loaded, 3 >= 3 ends the call. The pending test keeps the last row from
    // asking the same page again each time it is shown.
    if (m_pageNum >= m_lastPage || isRequestPending() || !m_pTable) return;
    // The list holds still until the page ends; one that is refused, unanswered or could not be asked
    // lets it scroll again (onRefused).
    m_pTable->setIsScroll(false);
    engine::Node* container = m_pTable->getContainer();
    // Container height plus offset is where the top edge of the content lies in the view. A height
    // of 1000 at offset -300 gives 700; onMsgGetInfo uses it to put the content back once it has
    // grown.
    m_anchor = (container ? container->getContentSize().height : 0) + m_pTable->getContentOffset().y;
    // Set before ask, because a request that cannot be sent ends in onRefused, which clears the
    // flag; set afterwards, it would stay true with no page on its way.
    m_loadingNext = true;
    m_pTable->stopScrolling();
    ask(m_pageNum + 1);
}

// Rows and m_pageNum stay as they are, so the next showing of the last row asks for the same page
// again.
void TheAresListView::onRefused(engine::Object*) {
    engine::logWarn("TheAresListView: a ranking page was refused, unanswered or not sent");
    // The wait for the page is over: the list scrolls again.
    m_loadingNext = false;
    if (m_pTable) m_pTable->setIsScroll(true);
}

void TheAresListView::onMsgGetInfo(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) {
        onRefused(reply);
        return;
    }
    // After page 1 only the page after the last one loaded counts: a late reply to a page asked for
    // again adds nothing.
    if (m_pageNum > 0 && ReplyNumber::intOf(body, "PageNum") != m_pageNum + 1) {
        onRefused(reply);
        return;
    }
    m_lastPage = ReplyNumber::intOf(body, "MaxPage");
    m_pageNum = ReplyNumber::intOf(body, "PageNum");
    const std::string mine = body->valueForKey("MyRank")->getCString();
    if (m_pMyRanking)
        m_pMyRanking->setString(
            text("MyRanking", {ReplyNumber::intOf(body, "MyRank") >= 1 ? mine : "--"}).c_str());
    // The page arrives as a dictionary keyed by rank, whose key order is not relied on: the keys
    // are collected and sorted first. A reply without this dictionary still updates the page
    // numbers and the own rank.
    if (auto* ranking = dynamic_cast<engine::Dictionary*>(body->objectForKey("MarsRanking"))) {
        std::vector<std::string> keys;
        if (engine::Array* all = ranking->allKeys())
            for (engine::Object* key : *all)
                if (auto* text = dynamic_cast<engine::String*>(key)) keys.push_back(text->getCString());
        sortList(keys);
        for (const std::string& key : keys) {
            auto* entry = dynamic_cast<engine::Dictionary*>(ranking->objectForKey(key));
            TheAresListData* row = TheAresListData::create();
            const engine::String rank(key);
            // The rank is read from the key, not from the entry. Rows are sorted within their page
            // and appended, so the whole list is in order only as long as the pages themselves
            // come in ascending order.
            row->m_rank = ReplyNumber::intOf(&rank);
            row->m_clubId = ReplyNumber::intOf(entry, "ClubId");
            row->m_honour = ReplyNumber::intOf(entry, "Honour");
            row->m_userId = ReplyNumber::intOf(entry, "UserId");
            row->m_userIcon = ReplyNumber::intOf(entry, "UserIcon");
            row->m_userLevel = ReplyNumber::intOf(entry, "UserLevel");
            row->m_nickName = entry ? entry->valueForKey("NickName")->getCString() : "";
            row->m_clubName = entry ? entry->valueForKey("ClubName")->getCString() : "";
            m_pRows->addObject(row);
        }
    }
    // Copied and cleared before the reload, since reloadData can show the last row and so reach
    // nextPage, which sets the flag anew. Clearing it later would wipe out that new wait.
    const bool next = m_loadingNext;
    m_loadingNext = false;
    if (!m_pTable) return;
    m_pTable->setRowNumber(static_cast<int>(m_pRows->count()));
    m_pTable->reloadData();
    engine::Node* container = m_pTable->getContainer();
    const float height = container ? container->getContentSize().height : 0;
    if (next) {
        // Continues the example of nextPage: with the anchor at 700 and the content grown to 1400
        // the offset becomes -700, so the top edge stays at 700 and the new rows are added below.
        m_pTable->setContentOffset(engine::Point(0, m_anchor - height), false);
    } else {
        const float view = m_pListArea ? m_pListArea->getContentSize().height : 0;
        // Puts the top of the content at the top of the view: a view of 400 and content of 1000
        // give -600. Content of only 300 gives +100, which still starts at the top.
        m_pTable->setContentOffset(engine::Point(0, view - height), false);
        m_pTable->stopScrolling();
    }
    // The reload may have asked for the next page already (its last row came into view): the list then
    // holds still for it.
    m_pTable->setIsScroll(!m_loadingNext);
}

void TheAresListView::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (index < 0 || index >= static_cast<int>(m_pRows->count())) return;
    TheAresListCell* row = cellRowTagged<TheAresListCell>(cell, kRowTag);
    if (!row) return;
    // The unchecked cast rests on onMsgGetInfo, which adds nothing but TheAresListData to this
    // array.
    auto* data = static_cast<TheAresListData*>(m_pRows->objectAtIndex(static_cast<unsigned int>(index)));
    row->setLevel(data->m_userLevel);
    row->setLogo(data->m_userIcon);
    row->setName(data->m_nickName);
    row->setGroup(data->m_clubName);
    row->setHonor(data->m_honour);
    row->setRanking(data->m_rank);
    // With 20 rows loaded, index 19 triggers the next page; nextPage itself decides whether there
    // is one to ask.
    if (index + 1 == static_cast<int>(m_pRows->count())) nextPage();
}
