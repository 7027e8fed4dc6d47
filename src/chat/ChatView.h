// ChatView: the chat window of the city and of the boss fight. The chat controller makes one per scene,
// puts it on the popup layer (tag 4321) and opens and closes it; closed, it rests out of sight in the
// scene graph, so the records, both channels and the typed text survive between openings.
//
// Open, it shows a dim layer over the screen, the records of the channel chosen in the view filter
// (1 world, 2 faction, 3 legion, 4 private, 5 system) and the input bar: the send channel's selector
// (1, 2, 3, 4, 6 horn), the text entry (60 characters), the send and emoticon buttons.
//
// Rules:
// - Sending (ChatView_send.cpp): private messages are addressed "name:text"; an empty addressee or text,
//   or a channel still waiting (the chat table's seconds for the player's level), is refused with a
//   toast and leaves the entry as it was. Only an accepted 11001 starts the channel's wait; a refusal
//   shows the server's message.
// - Emoticons append "&NN" while the text stays within 60 bytes.
// - A tap on a record acts on the link under it, only in the city: a name opens the sender menu (known by
//   the link's player id; the player's own name disables private chat and add friend), a medal the
//   medal tip, a go-to link the workshop pages (view 168) when its page is 1 to 3.
// Main thread only.
#pragma once

#include "engine/Layer.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>
#include <vector>

namespace engine {
class ControlButton;
class LabelTTF;
class LayerColor;
class TableViewCell;
} // namespace engine
class ChatItem;
class RequestDesk;
class XCustomButton;
class ZZ_TableView;
class ExpressingList;
class xTextField;

class ChatView : public engine::Layer, public ZZ_TableViewDelegate {
public:
    static constexpr int kFriendCardOperation = 30;
    static constexpr int kMaxBytes = 60;

    ChatView();
    ~ChatView() override;
    static ChatView* create();
    bool init() override;

    virtual engine::TableViewCell* getTouchCell() const { return m_pTouchCell; }
    virtual void setTouchCell(engine::TableViewCell* cell) { m_pTouchCell = cell; }
    virtual ZZ_TableView* getTableView() const { return m_pTable; }
    virtual void setTableView(ZZ_TableView* table) { m_pTable = table; }
    virtual engine::Node* getChatMinContainer() const { return m_pRecordPanel; }
    virtual void setChatMinContainer(engine::Node* node) { m_pRecordPanel = node; }
    virtual engine::Node* getChatContainer() const { return m_pInputPanel; }
    virtual void setChatContainer(engine::Node* node) { m_pInputPanel = node; }
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int row) override;

    void showChat();
    // sender is not read.
    void closeChat(engine::Object* sender);
    void refreshRecordView();
    void closeKeyBoard();
    void privateChat(const std::string& name);
    void setHorn();
    int getCurChannel() const { return m_sendChannel; }
    int getCurShowChannel() const { return m_showChannel; }
    ChatItem* getChatItemByIndex(int row) const;
    bool isShown() const { return m_bShown; }
    int getRowCount() const { return m_rowCount; }
    xTextField* getTextField() const { return m_pText; }
    engine::Node* getRoot() const { return m_pRoot; }

    // The view filter (button tag 1 to 5) and the send menu (tab tag 1, 2, 3, 4, 6; event 0 from the
    // window itself keeps the typed text).
    void setShowChannel(engine::Object* button);
    void changeChannel(engine::Object* button, unsigned int event);
    void showChannelMenu(engine::Object* = nullptr, unsigned int = 0);
    void hidChannelMenu();

    // Sending.
    void sendChatInfo();
    void sendChatInfoCallBack(engine::Object* reply);
    static std::string getPlayerName(std::string& text);
    int getFreequency(int channel) const;
    int getLastSendTime(int channel) const;

    // Emoticons.
    void touchExpressSwitch();
    void clickExpressSwitch(bool forceClose);
    void clickExpress(engine::Object* button);
    void clickEpIphone(engine::Object* number);
    bool isExpressOpen() const { return m_bExpressOpen; }

    // Targeted and swallowing at the panel grade + 1 (ChatWindowParts::takeTouches in init).
    void registerWithTouchDispatcher() override;
    // Links and the sender menu.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Acts on the link of row under point (world); false when there is none.
    bool touchLink(int row, const engine::Point& point);
    void clickMenuPriChat(engine::Object* name);
    // id: the player's id as an engine integer (or its text); anything else looks at nobody.
    void clickMenuLook(engine::Object* id);
    void clickMenuAddFriend(engine::Object* name);
    void addFriendBack(engine::Object* reply);

    // The lower-left corner of node's box in space's coordinates (the two in one layout).
    static engine::Point placeIn(engine::Node* space, engine::Node* node);

private:
    void bindLayout();
    void reloadRule();
    void setCurChannel();
    void pressLegionChannel();
    void showExpress();
    void hidExpress();
    void showExpressCallBack();
    void hidExpressCallBack();
    void createExpress();
    void appendExpression(int n);
    void openWorkshop(int paramType, int playerId);
    void setEntry(const std::string& text);
    void toastOverInput(const std::string& text);
    std::string channelName(int channel) const;

    engine::TableViewCell* m_pTouchCell = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    engine::Node* m_pRecordPanel = nullptr;
    engine::Node* m_pInputPanel = nullptr;
    bool m_bShown = false;
    xTextField* m_pText = nullptr;
    XCustomButton* m_pFilterButtons[5] = {};
    engine::Node* m_pNoLegion = nullptr;
    engine::Node* m_pMarks[5] = {};
    engine::LabelTTF* m_pFilterLabels[5] = {};
    engine::Node* m_pInputBox = nullptr;
    int m_sendChannel = 1;
    int m_showChannel = 1;
    int m_selectedRow = -1;
    int m_rowCount = 0;
    engine::Node* m_pRoot = nullptr;
    std::vector<ChatItem*> m_rowNodes;
    engine::Node* m_pExpressPanel = nullptr;
    float m_fExpressRest = 0;
    bool m_bExpressOpen = false;
    XCustomButton* m_pExpressButton = nullptr;
    engine::Node* m_pSendMenu = nullptr;
    engine::ControlButton* m_pTabs[5] = {};
    engine::Node* m_pSelector = nullptr;
    engine::LabelTTF* m_pChannelLabel = nullptr;
    engine::ControlButton* m_pSelectorButton = nullptr;
    engine::LabelTTF* m_pTabLabels[5] = {};
    engine::Node* m_pExpressArea = nullptr;
    int m_lastSendTimes[7] = {};
    engine::RefPtr<RequestDesk> m_pDesk;
    engine::LayerColor* m_pDim = nullptr;
    bool m_bTouchOnExpress = false;
    engine::Node* m_pRecordArea = nullptr;
    engine::Node* m_pTableParent = nullptr;
    engine::Node* m_pFilterMenu = nullptr;
};
