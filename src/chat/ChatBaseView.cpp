/*
 * Turns server history pages into table rows and handles taps on the links inside them. show sets
 * the conversation and asks for page 1; each request carries a HistoryAsk, and the reply handlers
 * compare it with the current records and talk id before they touch the table or the counters.
 * initDate converts a page and puts it in front of the records, then afterFirstPage or
 * afterOlderPage reloads the table. Drawing a row calls checkOlder, so a reload could itself start
 * a request; m_bLoadingOlder and m_bInserting hold that back.
 */
#include "chat/ChatBaseView.h"

#include "chat/ChatCell.h"
#include "chat/ChatItem.h"
#include "chat/model/ChatLinkModel.h"
#include "chat/model/ChatText.h"
#include "chat/model/ChatTool.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "legionhall/LegionHallViewIds.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/CellRow.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

namespace {
// Drawing and tapping both find the ChatCell of a table cell by this tag, so the two must keep
// using the same one.
constexpr int kCellTag = 1;

// Null when the message is null or empty, or when its first element is not a ChatText.
ChatText* firstLine(Array* message) {
    return message && message->count() ? dynamic_cast<ChatText*>(message->objectAtIndex(0)) : nullptr;
}
} // namespace

// What a history page is asked for: the conversation's own records and talk id (another may be shown
// when it comes) and, for an older page, the page number before the ask.
class ChatBaseView::HistoryAsk : public Object {
public:
    HistoryAsk(Array* records, int talkId, int pageBefore)
        : m_pRecords(records), m_talkId(talkId), m_pageBefore(pageBefore) {}
    Array* records() const { return m_pRecords.get(); }
    int talkId() const { return m_talkId; }
    int pageBefore() const { return m_pageBefore; }

private:
    // The reference keeps the array alive as long as the ask, so isShown can compare addresses
    // without a new array turning up at an old address.
    RefPtr<Array> m_pRecords;
    int m_talkId;
    int m_pageBefore;
};

ChatBaseView* ChatBaseView::create(Layer* scrollLayer) {
    return engine::create<ChatBaseView>([scrollLayer](ChatBaseView* v) {
        v->setScrollLayer(scrollLayer);
        return v->init(scrollLayer);
    });
}

// Fails on a null scrollLayer. The layer is held as a plain pointer and read again for drawn rows
// and taps, so it must outlive this view.
bool ChatBaseView::init(Layer* scrollLayer) {
    if (!Layer::init() || !scrollLayer) return false;
    m_pDesk = RefPtr<RequestDesk>::adopt(new RequestDesk(this));
    setScrollLayer(scrollLayer);
    const float scale = Director::sharedDirector()->getContentScaleFactor();
    // Both sizes grow with the content scale: at 2 a bubble is 890 wide and a row 210 high.
    m_fBubbleWidth = 445 * scale;
    m_fRowHeight = 105 * scale;
    // Over the layer's own rectangle: the view stands at (0, 0) of the layer's parent, so the rows are
    // drawn, clipped and touched where the layer is, and a touch in the table is one in the layer.
    m_pTableView = ZZ_TableView::createTable(Rect(scrollLayer->getPosition(), scrollLayer->getContentSize()),
                                             scrollLayer->getPosition(), kScrollViewDirectionVertical,
                                             kTableViewFillTopDown);
    if (!m_pTableView) return false;
    m_pTableView->setTouchEnabled(true);
    m_pTableView->setRowHight(m_fRowHeight);
    m_pTableView->setDelegate(this);
    m_pTableView->setIsScroll(true);
    addChild(m_pTableView);
    return true;
}

// The array is shared with the caller and filled in place. requestInfo comes last because it reads
// the kind, talk id and page number set here; for a kind other than 12 or 3 it asks nothing, and
// the table is not reloaded.
void ChatBaseView::show(Array* records, int kind, int talkId) {
    m_pRecords = records;
    m_nKind = kind;
    m_nTalkID = talkId;
    m_nPageNum = 1;
    requestInfo();
}

void ChatBaseView::requestInfo() {
    if (m_nKind != 12 && m_nKind != 3) return;
    Dictionary* params = Dictionary::create();
    if (m_nKind == 12) params->setObject(Integer::create(m_nTalkID), "FriendId");
    params->setObject(Integer::create(m_nPageNum), "PageNum");
    RefPtr<HistoryAsk> ask =
        RefPtr<HistoryAsk>::adopt(new HistoryAsk(m_pRecords.get(), m_nTalkID, m_nPageNum));
    m_pDesk->request(m_nKind == 12 ? kFriendHistory : kLegionHistory, params,
                     callfuncO_selector(ChatBaseView::onRequestInfo),
                     {.refused = callfuncO_selector(ChatBaseView::onRequestRefused),
                      .data = ask.get(),
                      .alongside = true});
}

// Array and talk id must both match, so a late reply stays out of the table even if two
// conversations were shown with the same array.
bool ChatBaseView::isShown(const HistoryAsk* ask) const {
    return ask && ask->records() == m_pRecords.get() && ask->talkId() == m_nTalkID;
}

void ChatBaseView::onRequestInfo(Object* reply) {
    HistoryAsk* ask = NetReply::dataAs<HistoryAsk>(reply);
    Dictionary* body = NetReply::body(reply);
    if (!ask || !ask->records()) return;
    const bool shown = isShown(ask);
    if (body && dynamic_cast<Array*>(body->objectForKey("MsgInfo"))) {
        // The first page replaces the records, while initDate only adds in front, so they are
        // emptied here, and only once MsgInfo is known to be an array.
        ask->records()->removeAllObjects();
        initDate(body, ask->records(), shown);
    }
    // A page of a conversation no longer shown fills its records only.
    if (shown) afterFirstPage();
}

void ChatBaseView::onRequestRefused(Object* reply) {
    if (isShown(NetReply::dataAs<HistoryAsk>(reply))) afterFirstPage();
}

void ChatBaseView::afterFirstPage() {
    m_pTableView->setRowNumber(m_pRecords ? static_cast<int>(m_pRecords->count()) : 0);
    m_pTableView->reloadData();
    scorllLastRecord();
}

// Walks the page from its last entry, the oldest, to its first, then appends the records already
// held. A page of 9, 8, 7 in front of records 10, 11 gives 7, 8, 9, 10, 11.
void ChatBaseView::initDate(Dictionary* body, Array* records, bool shown) {
    auto* page = body ? dynamic_cast<Array*>(body->objectForKey("MsgInfo")) : nullptr;
    if (!page || !records) return;
    // The counters are the shown conversation's.
    if (shown) {
        m_nPageNum = ReplyNumber::intOf(body, "PageNum");
        m_nMaxPageNum = ReplyNumber::intOf(body, "MaxPageNum");
        m_nMinChatId = ReplyNumber::intOf(body, "MinChatId");
    }
    ChatTool* tool = Singleton<ChatTool>::instance();
    Array* older = Array::create();
    bool first = true;
    // The test comes before the decrement, so the unsigned index ends at 0 without wrapping, and
    // an empty page makes no pass.
    for (unsigned int i = page->count(); i-- > 0;) {
        auto* received = dynamic_cast<Dictionary*>(page->objectAtIndex(i));
        Dictionary* message = received ? tool->dealInfo(received, 1) : nullptr;
        if (!message) continue;
        // The oldest id is taken from the first entry dealInfo accepts, even if that message then
        // yields no lines and gets no row.
        if (first && shown) m_nOldestChatId = ReplyNumber::intOf(received, "ChatId");
        first = false;
        // Each message keeps its own channel, so a legion notice (13) in the history is drawn as one.
        const int channel = ReplyNumber::intOf(message, "Channel");
        Array* lines = Array::create();
        // Lines break 75 short of the bubble's width, at 370 for a scale of 1, since ChatCell
        // insets the text. A message without lines gets no row.
        if (tool->dealText(m_fBubbleWidth - 75, message, lines, channel) == 0 || lines->count() == 0)
            continue;
        older->addObject(lines);
    }
    older->addObjectsFromArray(records);
    // The same array object is refilled, not replaced: the window that owns it and isShown both
    // depend on its identity.
    records->removeAllObjects();
    records->addObjectsFromArray(older);
}

// Meant to run right after a reload. The offset found then becomes the reference for checkOlder,
// so it is read before the list moves. A negative offset means rows reach below the visible part,
// and 0 brings the newest into view; a list that fits stays where it is.
void ChatBaseView::scorllLastRecord() {
    const Point offset = m_pTableView->getContentOffset();
    m_fRefOffsetY = offset.y;
    if (offset.y < 0) m_pTableView->setContentOffset(Point(0, 0), false);
}

// Asks only when no older page is out, no insert is reloading, the list is pulled below the
// reference offset, and the server holds a lower id than the oldest loaded. With a MinChatId of 5,
// an oldest id of 20 asks and an oldest id of 5 does not.
void ChatBaseView::checkOlder() {
    if (m_bLoadingOlder || m_bInserting || !m_pRecords) return;
    if (m_pTableView->getContentOffset().y >= m_fRefOffsetY) return;
    if (m_nMinChatId >= m_nOldestChatId) return;
    m_pTableView->setIsScroll(false);
    m_tSavedOffset = m_pTableView->getContentOffset();
    requestOtherInfo();
}

void ChatBaseView::requestOtherInfo() {
    if (m_bLoadingOlder) return;
    // The page number before the ask rides with it: an ask that fails asks the same page next time.
    RefPtr<HistoryAsk> ask =
        RefPtr<HistoryAsk>::adopt(new HistoryAsk(m_pRecords.get(), m_nTalkID, m_nPageNum));
    m_pOlderAsk = ask;
    // From page 2 of 5 this asks for page 3, and a failure puts 2 back from the ask. On the last
    // page the number stays, and only the ChatId moves the request further back.
    if (m_nPageNum < m_nMaxPageNum) ++m_nPageNum;
    m_bLoadingOlder = true;
    Dictionary* params = Dictionary::create();
    if (m_nKind == 12) {
        params->setObject(Integer::create(m_nTalkID), "FriendId");
        ChatText* top = m_pRecords && m_pRecords->count()
                            ? firstLine(dynamic_cast<Array*>(m_pRecords->objectAtIndex(0)))
                            : nullptr;
        // A friend's history is asked from the message in the top row, or from 0 when there is
        // none; the legion's goes by the m_nOldestChatId counter.
        Dictionary* info = top ? top->getInfoObj() : nullptr;
        params->setObject(Integer::create(info ? ReplyNumber::intOf(info, "ChatId") : 0), "ChatId");
    } else {
        params->setObject(Integer::create(m_nOldestChatId), "ChatId");
    }
    params->setObject(Integer::create(m_nPageNum), "PageNum");
    // Refused, unanswered or not sent: scrolling comes back and the next scroll asks again.
    m_pDesk->request(
        m_nKind == 12 ? kFriendHistory : kLegionHistory, params,
        callfuncO_selector(ChatBaseView::onRequestOtherInfo),
        {.spinner = true, .data = ask.get(), .failed = callfuncO_selector(ChatBaseView::onOtherFailed)});
}

void ChatBaseView::onRequestOtherInfo(Object* reply) {
    HistoryAsk* ask = NetReply::dataAs<HistoryAsk>(reply);
    if (!ask) return;
    initDate(NetReply::body(reply), ask->records(), isShown(ask));
    afterOlderPage(ask);
}

void ChatBaseView::onOtherFailed(Object* reply) {
    HistoryAsk* ask = NetReply::dataAs<HistoryAsk>(reply);
    if (!ask) return;
    // The page number belongs to the conversation on screen, so a failed ask for another one must
    // not overwrite it.
    if (isShown(ask)) m_nPageNum = ask->pageBefore();
    afterOlderPage(ask);
}

void ChatBaseView::afterOlderPage(const HistoryAsk* ask) {
    // The wait ends with its own ask, whichever conversation is shown by then; it still stands while
    // the table reloads, so the reload asks for nothing.
    const bool own = ask == m_pOlderAsk.get();
    if (own) m_pTableView->setIsScroll(true);
    if (isShown(ask)) {
        m_pTableView->setRowNumber(m_pRecords ? static_cast<int>(m_pRecords->count()) : 0);
        m_pTableView->reloadData();
        // The reference moves to the top of the longer list before the saved offset returns, so
        // the next pull is measured against the new top and the reader stays at the same messages.
        m_fRefOffsetY = m_pTableView->minContainerOffset().y;
        m_pTableView->setContentOffset(m_tSavedOffset, false);
    }
    if (!own) return;
    m_bLoadingOlder = false;
    m_pOlderAsk = nullptr;
}

void ChatBaseView::insertData(Array*) {
    m_pTableView->setRowNumber(m_pRecords ? static_cast<int>(m_pRecords->count()) : 0);
    // Rows drawn by this reload call checkOlder, which could take the list's passing position for
    // a pull; the flag covers just the reload.
    m_bInserting = true;
    m_pTableView->reloadData();
    m_bInserting = false;
    scorllLastRecord();
}

void ChatBaseView::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    // The table may ask for a row the records do not have, so the index is checked before it is
    // used.
    if (!cell || !m_pRecords || index < 0 || static_cast<unsigned int>(index) >= m_pRecords->count()) return;
    auto* message = dynamic_cast<Array*>(m_pRecords->objectAtIndex(static_cast<unsigned int>(index)));
    auto* row = cellRowTagged<ChatCell>(cell, kCellTag, m_fBubbleWidth, m_fRowHeight,
                                        m_pScrollLayer->getContentSize().width);
    if (!row) return;
    row->setData(message);
    checkOlder();
}

void ChatBaseView::TableListCellWithSelected(TableViewCell* cell, int) {
    auto* row = cell ? dynamic_cast<ChatCell*>(cell->getChildByTag(kCellTag)) : nullptr;
    if (!row) return;
    // The touch and the link rectangles have different parents, so both are turned into world
    // coordinates before they are compared.
    const Point touch = m_pScrollLayer->convertToWorldSpace(m_pTableView->getTouchPos());
    for (ChatItem* item : row->getItemList()) {
        std::vector<ChatLinkModel*>* links = item->getTouchRect();
        if (!links) continue;
        for (ChatLinkModel* link : *links) {
            const Rect& r = link->getLinkRect();
            const Point origin = item->convertToWorldSpace(r.origin);
            if (!Rect(origin.x, origin.y, r.size.width, r.size.height).containsPoint(touch)) continue;
            // Only the first three characters count, so "501" and "5012" both open the workshop.
            // The first link under the touch ends the search, whatever its command.
            if (link->getCommand().compare(0, 3, "501") == 0)
                openWorkshop(link->getParamType(), link->getPlayerID());
            return;
        }
    }
}

void ChatBaseView::openWorkshop(int paramType, int playerId) {
    if (paramType < 1 || paramType > 3) return;
    panels()->open(ViewIds::kArmsProduction, PanelArgs{.first = paramType, .second = playerId});
}

void ChatBaseView::forgetRequests() {
    if (m_pDesk) m_pDesk->forget();
}
