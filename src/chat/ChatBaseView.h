// ChatBaseView: the scrolling conversation of the private chat with a friend (kind 12) and of the legion
// chat (kind 3): one speech bubble a row (ChatCell), the newest at the bottom. It loads the newest
// history page (11005 {"FriendId", "PageNum"} / 11006 {"PageNum"}) when shown, and an older page
// ("ChatId" of the oldest message) when the list is pulled beyond its top while older messages exist,
// keeping the reading position.
//
// Rules:
// - A page's "MsgInfo" comes newest first; it is put in front of the records oldest first. A reply
//   without "MsgInfo" changes no record; a refused one shows the server's message; the table is
//   reloaded either way.
// - Only one older page is asked for at a time, never beyond the last page. Scrolling stops while it is
//   out; one that ends without a success (refused, unanswered or not sent) gives scrolling back, and the
//   next pull asks the same page again.
// - Each page fills the records and talk id it was asked for: one answered after another conversation
//   was shown fills its own records only, leaving the table and the page counters to the one shown.
// - A history message is broken into lines on its own channel: a legion notice (13) is drawn as a
//   notice, with its head, as when it came as a push. A go-to link of a product type other than 1 to 3
//   opens nothing.
// - The table covers the scroll layer's rectangle: the view goes at (0, 0) of the layer's parent.
// - The records array belongs to the window that shows the view; the view only reads and fills it.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class Layer;
}
class ChatCell;
class RequestDesk;
class ZZ_TableView;

class ChatBaseView : public engine::Layer, public ZZ_TableViewDelegate {
public:
    static constexpr int kFriendHistory = 11005;
    static constexpr int kLegionHistory = 11006;

    static ChatBaseView* create(engine::Layer* scrollLayer);
    using engine::Layer::init;
    bool init(engine::Layer* scrollLayer);
    // The layer whose rectangle the table covers.
    void setScrollLayer(engine::Layer* layer) { m_pScrollLayer = layer; }
    engine::Layer* getScrollLayer() const { return m_pScrollLayer; }
    void show(engine::Array* records, int kind, int talkId);
    // After the window appended a message to the records (the argument is not read).
    void insertData(engine::Array* = nullptr);
    int getTalkID() const { return m_nTalkID; }
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    ZZ_TableView* getTable() const { return m_pTableView; }
    int getPageNum() const { return m_nPageNum; }
    int getMaxPageNum() const { return m_nMaxPageNum; }
    int getMinChatId() const { return m_nMinChatId; }
    int getOldestChatId() const { return m_nOldestChatId; }
    bool isLoadingOlder() const { return m_bLoadingOlder; }
    // Asks for the next older page when the list is past its top and older messages exist.
    void checkOlder();
    void requestOtherInfo();
    // Drops the replies still pending.
    void forgetRequests();

private:
    void requestInfo();
    void onRequestInfo(engine::Object* reply);
    void onRequestRefused(engine::Object* reply);
    void onRequestOtherInfo(engine::Object* reply);
    // An older page that ended without a success: its page number back, scrolling on.
    void onOtherFailed(engine::Object* reply);
    void afterFirstPage();
    class HistoryAsk;
    // Whether the ask's conversation is the one shown.
    bool isShown(const HistoryAsk* ask) const;
    // An older page ended: its wait goes, and the shown conversation's table is redrawn.
    void afterOlderPage(const HistoryAsk* ask);
    // Puts a page in front of records; the counters follow it only for the shown conversation.
    void initDate(engine::Dictionary* body, engine::Array* records, bool shown);
    void scorllLastRecord();
    void openWorkshop(int paramType, int playerId);

    engine::RefPtr<RequestDesk> m_pDesk;
    ZZ_TableView* m_pTableView = nullptr;
    engine::RefPtr<engine::Array> m_pRecords;
    engine::Layer* m_pScrollLayer = nullptr;
    int m_nKind = 1;
    int m_nTalkID = 0;
    int m_nPageNum = 1;
    int m_nMaxPageNum = 0;
    engine::Point m_tSavedOffset;
    float m_fBubbleWidth = 445;
    float m_fRowHeight = 105;
    float m_fRefOffsetY = 0;
    bool m_bLoadingOlder = false;
    engine::RefPtr<HistoryAsk> m_pOlderAsk; // the older page under way
    bool m_bInserting = false;
    int m_nMinChatId = 0;
    int m_nOldestChatId = 0;
};
