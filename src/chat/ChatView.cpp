/*
 * Runs the chat window: bindLayout finds the layout's nodes, init dresses them with buttons, a
 * text field and the record table, and showChat and closeChat then move the root and switch the
 * dimming layer. Two channel numbers steer it, m_showChannel for the records listed and
 * m_sendChannel for the channel to write to, both starting at 1. Filter buttons and send tabs
 * carry their channel as tag, which setShowChannel and changeChannel read back. Records come from
 * the controller's model, and the table calls back for a row, which a ChatItem in the cell draws.
 */
#include "chat/ChatView.h"

#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "chat/ChatItem.h"
#include "chat/model/ChatModel.h"
#include "chat/views/ChatIconTip.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/ControlButton.h"
#include "engine/ControlEvent.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/RequestDesk.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

namespace {
constexpr const char* kFont = SystemStyle::kDefFontName;

struct Channel {
    int id;
    const char* key;
};
const Channel kChannels[] = {{1, "chatWard"},        {2, "chatForces"}, {3, "chatLegion"},
                             {4, "chatPrivateChat"}, {5, "chatSystem"}, {6, "chatlaba"}};
// The send menu's tabs: their channel, button tag and label tag in the menu.
struct Tab {
    int channel, button, label;
};
// The order matters: showChannelMenu and hidChannelMenu switch the first four rows and leave the
// last alone, and setHorn takes index 4 as the tab for channel 6.
const Tab kTabs[] = {{1, 9, 10}, {2, 4, 8}, {3, 3, 7}, {4, 1, 5}, {6, 2, 6}};

ChatController* controller() {
    return Singleton<ChatGlobal>::instance()->getChatController();
}

bool pad() {
    return style()->getTagPlatform() == 1;
}

struct Skin {
    const char *normal, *selected, *disabled;
};
} // namespace

// Gives the node's lower left corner in the coordinates of space. A corner at 5, 8 in an unscaled
// parent whose origin is at 100, 50 is at 105, 58 in the world, and so at 85, 48 in an unscaled
// space whose origin is at 20, 10. With no space, no parent, or space itself as the parent, the
// corner comes back unconverted.
Point ChatView::placeIn(Node* space, Node* node) {
    const Point origin = node->boundingBox().origin;
    Node* parent = node->getParent();
    if (!space || !parent || parent == space) return origin;
    return space->convertToNodeSpace(parent->convertToWorldSpace(origin));
}

ChatView::ChatView() = default;

ChatView::~ChatView() {
    if (m_pDesk) m_pDesk->forget();
    // Matches the retain made in tableListCellWithShowed when a row's item is first built.
    for (ChatItem* row : m_rowNodes)
        row->release();
    m_rowNodes.clear();
}

ChatView* ChatView::create() {
    return engine::create<ChatView>(&ChatView::init);
}

std::string ChatView::channelName(int channel) const {
    for (const Channel& c : kChannels)
        if (c.id == channel) return texts()->getCCStringByKeyChar(c.key, nullptr, nullptr);
    return std::string();
}

void ChatView::bindLayout() {
    Node* filter = nullptr;
    m_pRoot = buildLayout(
        this, {"ChatView",
               "ChatLayer.ccbi",
               {node(m_pRecordPanel, "1/1"), node(m_pRecordArea, "1/1/2"), node(filter, "1/1/3"),
                nodes(m_pMarks, "1/1/3/", 6), node(m_pNoLegion, "1/1/3/11"), node(m_pInputPanel, "1/2"),
                node(m_pSelector, "1/2/4"), node(m_pSelectorButton, "1/2/4/1"),
                label(m_pChannelLabel, "1/2/4/2", nullptr, {18, 28}), node(m_pInputBox, "2/1"),
                labels(m_pFilterLabels, "", 3, {18, 28}), node(m_pExpressPanel, "8"), node(m_pSendMenu, "9"),
                node(m_pTableParent, "11"), node(m_pExpressArea, "12")},
               PanelLayout::Load::Plain,
               PanelLayout::Attach::Add});
    m_pFilterMenu = filter;
    if (m_pSendMenu)
        for (int i = 0; i < 5; ++i) {
            // Found by layout tag, so this has to run before init gives the buttons their channels
            // as tags: the tab for channel 1 has layout tag 9 and is retagged 1, which is the
            // layout tag of the tab for channel 4. A missing child or one of another type leaves
            // null, which later code tests for.
            m_pTabs[i] = dynamic_cast<ControlButton*>(m_pSendMenu->getChildByTag(kTabs[i].button));
            m_pTabLabels[i] = dynamic_cast<LabelTTF*>(m_pSendMenu->getChildByTag(kTabs[i].label));
        }
}

bool ChatView::init() {
    for (int& t : m_lastSendTimes)
        t = 0;
    m_pRoot = nullptr;
    m_bTouchOnExpress = false;
    if (!Layer::init()) return false;
    m_pDesk = RefPtr<RequestDesk>::adopt(new RequestDesk(this));
    setTouchMode(kTouchesOneByOne);
    setTouchPriorityFrom([] { return global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) + 1; });
    setTouchEnabled(true);
    m_sendChannel = 1;
    m_showChannel = 1;
    PathManager* paths = Singleton<PathManager>::instance();
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        paths->getPListFilePath("chatExpressions.plist"));
    bindLayout();
    if (!m_pRoot) return false;
    const Size win = Director::sharedDirector()->getWinSize();
    const Size rootSize = m_pRoot->getContentSize();
    m_pDim = LayerColor::create(Color4B(0, 0, 0, 128), win.width, win.height);
    // registerChatPanels centres the view by its width, so this layer has to start left of the
    // view to cover the window: a root 900 wide in a window 1200 wide sits at 150, and -150 here
    // brings the layer back to the window's edge.
    m_pDim->setPositionX((rootSize.width - win.width) / 2);
    m_pDim->setVisible(false);
    addChild(m_pDim, -1);
    setContentSize(rootSize);

    if (m_pRecordArea) {
        const Rect area = m_pRecordArea->boundingBox();
        if (ChatController* chat = controller()) chat->setReceiveRect(area);
        // The table lies over the record area wherever the layout nests it: the area's place in the
        // table's parent.
        Node* parent = m_pTableParent ? m_pTableParent : m_pRoot;
        const Point at = placeIn(parent, m_pRecordArea);
        m_pTable = ZZ_TableView::createTable(Rect(at.x, at.y, area.size.width, area.size.height), at,
                                             kScrollViewDirectionVertical, kTableViewFillTopDown);
        if (m_pTable) {
            m_pTable->setTouchEnabled(true);
            m_pTable->setRowHight(static_cast<float>(style()->getChatRecordH()));
            m_pTable->setDelegate(this);
            m_pTable->setIsScroll(false);
            parent->addChild(m_pTable);
        }
    }
    const char* sheet = pad() ? "chat.plist" : "chat_iphone.plist";
    const Skin close = pad()
                           ? Skin{"closeBtn.png", "closeBtn.png", "closeBtn.png"}
                           : Skin{"chatclose_iphone.png", "chatclose_iphone.png", "chatcloseDis_iphone.png"};
    const Skin send = pad() ? Skin{"sendBtnNomal.png", "sendBtnNomal.png", "sendBtnNomal.png"}
                            : Skin{"sendnomal_iphone.png", "sendnomal_iphone.png", "sendnomal_iphone.png"};
    const Skin express = pad() ? Skin{"expressionBtn.png", "expressionBtn.png", ""}
                               : Skin{"express_iphone.png", "express_iphone.png", ""};
    const Skin item = pad() ? Skin{"mainMenuNomal.png", "MainMenuSelected.png", "mainMenuDisable.png"}
                            : Skin{"mainmenuselectedNormal_iphone.png", "mainmenuselectedlight_iphone.png",
                                   "mainmenuselecteddisable_iphone.png"};
    // Walks the layout by one-digit tags, so 125 means child 1, its child 2, then that one's child
    // 5; a tag above 9 cannot be written this way. The anchor's position is copied without
    // conversion into the new parent, and a button whose anchor is missing is still added, at its
    // default position.
    auto place = [&](Node* parent, const char* path, XCustomButton* b) {
        Node* anchor = m_pRoot;
        for (const char* p = path; anchor && *p; ++p)
            if (*p != '/') anchor = anchor->getChildByTag(*p - '0');
        if (!b) return;
        if (anchor) b->setPosition(anchor->getPosition());
        parent->addChild(b, 2);
    };
    if (m_pRecordPanel)
        place(m_pRecordPanel, "111",
              XCustomButton::create(this, callfuncO_selector(ChatView::closeChat), close.normal,
                                    close.selected, close.disabled, sheet, -25));
    place(m_pRoot, "125",
          XCustomButton::create(this, callfunc_selector(ChatView::sendChatInfo), send.normal, send.selected,
                                send.disabled, sheet, -25));
    m_pExpressButton = XCustomButton::create(this, callfunc_selector(ChatView::touchExpressSwitch),
                                             express.normal, express.selected, express.disabled, sheet, -500);
    place(m_pRoot, "126", m_pExpressButton);

    if (m_pInputBox) {
        m_pText = xTextField::create("", m_pInputBox->getContentSize(), kTextAlignmentLeft, "arial",
                                     static_cast<float>(style()->getFontSize18()), true);
        if (m_pText) {
            m_pText->setMaxChar(kMaxBytes);
            m_pText->setPosition(m_pInputBox->getPosition());
            m_pText->setMoveText(true);
            m_pInputBox->getParent()->addChild(m_pText);
        }
    }
    if (m_pSelectorButton)
        m_pSelectorButton->addTargetWithActionForControlEvents(
            this, control_selector(ChatView::showChannelMenu), kControlEventTouchUpInside);
    if (m_pFilterMenu)
        for (int i = 0; i < 5; ++i) {
            Node* anchor = m_pFilterMenu->getChildByTag(i + 1);
            if (!anchor) continue;
            // The layout's node only marks the place: it is hidden, and a button with the same tag
            // takes its spot. The button's z order, one below the mark's, keeps the mark drawn on
            // top.
            anchor->setVisible(false);
            XCustomButton* b = XCustomButton::create(this, callfuncO_selector(ChatView::setShowChannel),
                                                     item.normal, item.selected, item.disabled, sheet, -25);
            if (!b) continue;
            b->setPosition(anchor->getPosition());
            b->closeButtonMovie(true);
            b->setTag(i + 1);
            m_pFilterMenu->addChild(b, m_pMarks[i] ? m_pMarks[i]->getZOrder() - 1 : 0);
            m_pFilterButtons[i] = b;
        }
    for (Node* mark : m_pMarks)
        if (mark) mark->setVisible(false);
    if (m_pExpressPanel) {
        m_pExpressPanel->setVisible(false);
        m_fExpressRest = m_pExpressPanel->getPositionY();
    }
    SystemStyle* style = ::style();
    for (int i = 0; i < 5; ++i) {
        if (m_pFilterLabels[i]) m_pFilterLabels[i]->setString(channelName(i + 1).c_str());
        if (m_pTabLabels[i]) {
            style->setDefaultFont(m_pTabLabels[i], style->getFontSizeOf(17), 26, kFont);
            m_pTabLabels[i]->setString(channelName(kTabs[i].channel).c_str());
        }
        if (ControlButton* tab = m_pTabs[i]) {
            if (kTabs[i].channel <= 4) tab->setZoomOnTouchDown(false);
            tab->setTag(kTabs[i].channel);
            tab->addTargetWithActionForControlEvents(this, control_selector(ChatView::changeChannel),
                                                     kControlEventTouchUpInside);
        }
    }
    if (m_pSendMenu) m_pSendMenu->setVisible(false);
    pressLegionChannel();
    setCurChannel();
    m_pRoot->setVisible(false);
    m_bShown = false;
    // Closed, the root stays visible but is moved to the window height less the express panel's
    // rest height, for example 640 - 40 = 600. closeChat sends it back to this same place.
    m_pRoot->setPosition(Point(0, win.height - m_fExpressRest));
    m_pRoot->setVisible(true);
    createExpress();
    hidChannelMenu();
    return true;
}

// On a pad 16 rows take the plain reload, while 17 take reloadDataEx and turn scrolling on; on
// other devices the switch comes at 14. changeChannel tests the same limits as more than 16 and
// more than 13, so the two must change together. With no controller or model the count is 0 and
// the table is emptied.
void ChatView::reloadRule() {
    ChatController* chat = controller();
    ChatModel* model = chat ? chat->getChatModel() : nullptr;
    m_rowCount = model ? static_cast<int>(model->getRecordNum(m_showChannel)) : 0;
    if (!m_pTable) return;
    m_pTable->setRowNumber(m_rowCount);
    if (m_rowCount < (pad() ? 17 : 14)) {
        m_pTable->reloadData();
    } else {
        m_pTable->reloadDataEx();
        m_pTable->setIsScroll(true);
    }
}

void ChatView::showChat() {
    if (!m_pRoot) return;
    if (cityPort().hubUp()) {
        cityPort().removeRoleButtomMenuItem();
        cityPort().removeButtomMenuItem();
    }
    m_bShown = true;
    m_pRoot->setPosition(Point(0, 0));
    m_pRoot->setVisible(true);
    if (m_pDim) m_pDim->setVisible(true);
    // The player may have joined or left a legion since init, so the legion filter is brought up
    // to date at each opening.
    pressLegionChannel();
    refreshRecordView();
}

void ChatView::closeChat(Object*) {
    if (!m_pRoot) return;
    if (cityPort().hubUp()) {
        cityPort().showRoleButtomMenuItem();
        cityPort().removeButtomMenuItem();
    }
    if (ChatController* chat = controller()) chat->setIsOpen(false);
    m_pRoot->setVisible(false);
    m_bShown = false;
    m_pRoot->setPosition(Point(0, Director::sharedDirector()->getWinSize().height - m_fExpressRest));
    m_pRoot->setVisible(true);
    if (m_pDim) m_pDim->setVisible(false);
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHAT_SHOW_CHATENTRY", nullptr);
    Singleton<ChatIconTip>::instance()->closeTip();
}

// Skips the refill when the window lists one channel while writing to another: showing 3 and
// sending to 2 leaves the table as it is. Channel 1 is the exception and is refilled whatever the
// send channel is.
void ChatView::refreshRecordView() {
    if (m_sendChannel != m_showChannel && m_showChannel != 1) return;
    reloadRule();
}

void ChatView::closeKeyBoard() {
    if (m_pText) m_pText->closeIME();
}

void ChatView::setShowChannel(Object* button) {
    auto* node = dynamic_cast<Node*>(button);
    if (!node) return;
    m_showChannel = node->getTag();
    SystemStyle* style = ::style();
    // All labels go back to style number 28 first, so that the one chosen before does not keep 45.
    for (LabelTTF* l : m_pFilterLabels)
        if (l) style->setDefaultFont(l, style->getFontSizeOf(18), 28, kFont);
    // The range check keeps the label index within 0 to 4. Channel 6 has no filter of its own
    // here, so it clears every mark instead.
    if (m_showChannel >= 1 && m_showChannel <= 5) {
        for (int i = 0; i < 5; ++i)
            if (m_pMarks[i]) m_pMarks[i]->setVisible(i + 1 == m_showChannel);
        if (LabelTTF* l = m_pFilterLabels[m_showChannel - 1])
            style->setDefaultFont(l, style->getFontSizeOf(18), 45, kFont);
    } else {
        for (Node* mark : m_pMarks)
            if (mark) mark->setVisible(false);
    }
    reloadRule();
}

// Switches where messages go, but any refill lists the records of m_showChannel, which stays as it
// was. The refill happens when the new channel is the one shown or when 1 is shown, except for
// channel 6, which leaves the list alone.
void ChatView::changeChannel(Object* button, unsigned int event) {
    auto* node = dynamic_cast<Node*>(button);
    if (!node) return;
    m_sendChannel = node->getTag();
    if (m_pChannelLabel) m_pChannelLabel->setString(channelName(m_sendChannel).c_str());
    if ((m_sendChannel == m_showChannel || m_showChannel == 1) && m_sendChannel != 6) {
        ChatController* chat = controller();
        ChatModel* model = chat ? chat->getChatModel() : nullptr;
        m_rowCount = model ? static_cast<int>(model->getRecordNum(m_showChannel)) : 0;
        if (m_pTable) {
            m_pTable->setRowNumber(m_rowCount);
            m_pTable->reloadData();
            if (m_rowCount > (pad() ? 16 : 13)) {
                m_pTable->setIsScroll(true);
                m_pTable->setContentOffset(Point(0, 0), false);
            }
        }
    }
    // Drops the draft on a tab press; setHorn passes 0 as the event and so keeps what is typed.
    if (m_pText && event != 0) m_pText->setContentText("");
    hidChannelMenu();
}

void ChatView::setCurChannel() {
    for (int i = 0; i < 5; ++i)
        if (m_pMarks[i]) m_pMarks[i]->setVisible(i + 1 == m_sendChannel);
    if (m_pChannelLabel) m_pChannelLabel->setString(channelName(m_sendChannel).c_str());
}

void ChatView::pressLegionChannel() {
    const bool legion = player()->getHasLegion();
    // Index 2 stands for channel 3, since the filter arrays run by channel number from 1.
    if (m_pFilterButtons[2]) m_pFilterButtons[2]->setEnabled(legion);
    if (m_pNoLegion) m_pNoLegion->setVisible(!legion);
    if (LabelTTF* l = m_pFilterLabels[2]) {
        style()->setDefaultFont(l, style()->getFontSizeOf(18), legion ? 28 : 42, kFont);
        l->setString(channelName(3).c_str());
    }
}

void ChatView::showChannelMenu(Object*, unsigned int) {
    const bool legion = player()->getHasLegion();
    if (m_pSelector) m_pSelector->setVisible(false);
    if (m_pSendMenu) m_pSendMenu->setVisible(true);
    // Channel 3 can be picked only by a player with a legion. The fifth tab, for channel 6, is not
    // switched here.
    for (int i = 0; i < 4; ++i)
        if (m_pTabs[i]) m_pTabs[i]->setEnabled(kTabs[i].channel != 3 || legion);
    if (m_pNoLegion) m_pNoLegion->setVisible(!legion);
    if (m_pSelectorButton) m_pSelectorButton->setEnabled(false);
}

void ChatView::hidChannelMenu() {
    if (m_pSelector) m_pSelector->setVisible(true);
    if (m_pSendMenu) m_pSendMenu->setVisible(false);
    // The tabs are disabled as well as hidden; showChannelMenu enables them again.
    for (int i = 0; i < 4; ++i)
        if (m_pTabs[i]) m_pTabs[i]->setEnabled(false);
    if (m_pSelectorButton) m_pSelectorButton->setEnabled(true);
}

// changeChannel reads 6 from the tab's tag, so init must have retagged it first. If the layout has
// no such tab, changeChannel returns at once and only the shown channel changes.
void ChatView::setHorn() {
    m_showChannel = 6;
    changeChannel(m_pTabs[4], 0);
}

void ChatView::tableListCellWithShowed(TableViewCell* cell, int row, bool) {
    ChatController* chat = controller();
    ChatModel* model = chat ? chat->getChatModel() : nullptr;
    ChatText* record = model ? model->getRecord(m_showChannel, static_cast<unsigned int>(row)) : nullptr;
    if (!record || !cell) return;
    bool made = false;
    ChatItem* item = cellRowMade<ChatItem>(cell, 1, made, -1);
    if (!item) return;
    if (made) {
        // Cells are reused, so an item is retained and listed only when it was just made. The
        // reference keeps the entries of m_rowNodes valid after the table drops a cell.
        item->retain();
        m_rowNodes.push_back(item);
    }
    item->setData(record, false);
    item->setRowIndex(row);
}

void ChatView::TableListCellWithSelected(TableViewCell* cell, int row) {
    if (!m_bShown) return;
    m_pTouchCell = cell;
    m_selectedRow = row;
}

// An item listed here can outlive its place in a cell and still hold an old row number, so one
// with no parent is passed over. Null means no item in place shows that row.
ChatItem* ChatView::getChatItemByIndex(int row) const {
    for (ChatItem* item : m_rowNodes)
        if (item->getRowIndex() == row && item->getParent()) return item;
    return nullptr;
}

void ChatView::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}
