/*
 * Turns around one server list: sendList() asks for it, getFriendList() stores the records, sizes
 * the table and reloads its rows, and refresh() starts the round again. A touch passes through
 * ccTouchBegan(), which keeps its point, then the table's selection callback, which stores the
 * friend's id and opens a menu whose handlers work on that friend. m_selectedFriendId is shared by
 * the highlight, the menu actions and the scroll restoring; 0 means nobody. The panel also takes
 * part in the task guide through its marks. Closing goes through closeWith(), which shuts the chat
 * before the panel itself goes.
 */
#include "friends/FriendListPanel.h"

#include "core/CityPort.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/FriendModel.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/Value.h"
#include "friends/FriendListCell.h"
#include "friends/FriendsChat_New.h"
#include "friends/FriendsViewIds.h"
#include "friends/VisitsController.h"
#include "friends/model/FriendModelList.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/Menu.h"
#include "ui/MessagePrompt.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <string>

using namespace engine;

namespace {
constexpr int kCellTag = 1;
constexpr int kFriendsGuideMark = 101;
constexpr float kBobRise = 7;
constexpr float kBobSeconds = 0.9f;
constexpr int kEffectFrames = 13;
constexpr DEFCOLOR kTextColour = 26;

enum MenuItem { kItemCard = 1, kItemChat = 3, kItemDelete = 9, kItemGather = 13 };

int mark(const char* key) {
    return tasks()->getNumbyTag(key);
}

int uiPriority() {
    return global()->getUiBtnPriority();
}

FriendModelList* friends() {
    return Singleton<FriendModelList>::instance();
}
} // namespace

FriendListPanel* FriendListPanel::create(int friendId, const Point& restore, bool openUnreadChat) {
    return engine::create<FriendListPanel>(&FriendListPanel::initPanel, friendId, restore, openUnreadChat);
}

namespace {
// The list made last; it counts as shown while it stands on the friend layer.
WeakPtr<FriendListPanel> s_lastList;
} // namespace

// Gives null when the last list was destroyed (the pointer is weak), when it no longer stands on
// the friend layer, or when there is no such layer.
FriendListPanel* FriendListPanel::shown() {
    Layer* layer = global()->getFriendLayer();
    FriendListPanel* list = s_lastList.get();
    return layer && list && list->getParent() == layer ? list : nullptr;
}

FriendListPanel::~FriendListPanel() {
    // The table has this panel as its delegate, so it goes before the members its callbacks use.
    if (m_pTable) m_pTable->removeFromParentAndCleanup(true);
    m_pCells = nullptr;
    // hasInstance() avoids creating the records only to release them, and an open chat window
    // keeps them alive.
    if (Singleton<FriendModelList>::hasInstance() && !FriendsChat_New::opened())
        Singleton<FriendModelList>::releaseInstance();
}

bool FriendListPanel::initPanel(int friendId, const Point& restore, bool openUnreadChat) {
    if (!BaseView::init()) return false;
    m_selectedFriendId = friendId;
    m_restore = restore;
    m_openUnreadChat = openUnreadChat;
    m_pCells = Dictionary::create();
    s_lastList = this;
    on("REFRESH_FRI_CELL_UNREAD", callfuncO_selector(FriendListPanel::refreshCellUnRead));
    on("CLEAN_UNREAD_CHAT_TIP", callfuncO_selector(FriendListPanel::cleanUnReadChatTip));
    GameEventListener::shareGameEventListener()->dispatcherEvent("CLOSE_CHAT_ENTER_EVENT", nullptr);
    Node *closePlace = nullptr, *visitPlace = nullptr;
    m_pRoot = build({"FriendListPanel",
                     "FriendList.ccbi",
                     {label(m_pTitle, "1", "friendListTitle", {24, kTextColour}), node(m_pTableHolder, "2"),
                      node(closePlace, "3"), node(m_pLookUpHolder, "4"), node(m_pInteractHolder, "5"),
                      node(visitPlace, "6"), nodes(m_pGuideTargets, "", 4),
                      label(m_pCount, "10", nullptr, {14, kTextColour})}});
    // The panel then stays an empty area: the touch setup and the list request further down are
    // not reached.
    if (!m_pRoot) {
        // The list's width of the city screen without its layout.
        setContentSize(Size(360, 640));
        return true;
    }
    if (m_pTitle) m_pTitle->enableStroke(Color3B(0, 32, 32), 1);
    // The resting heights are read before the first bobbing, which moves the holders; bob() sets
    // them back to these values.
    if (m_pLookUpHolder) m_lookUpRest = m_pLookUpHolder->getPositionY();
    if (m_pInteractHolder) m_interactRest = m_pInteractHolder->getPositionY();
    // Priorities count down from the shared button value: the panel takes that value - 1, these
    // buttons - 2, and once the list has arrived the table gets - 2 and the buttons - 3.
    const int priority = uiPriority() - 2;
    auto make = [&](SEL_CallFunc handler, const char* normal, const char* pressed) {
        XCustomButton* b =
            XCustomButton::create(this, handler, normal, pressed, normal, "FriendsNew.plist", 0);
        if (b) b->setButtonPriority(priority, false);
        return b;
    };
    m_pClose = make(callfunc_selector(FriendListPanel::btnCallBackClose), "FriendsClose.png",
                    "FriendsCloseDown.png");
    if (m_pClose && closePlace) {
        m_pClose->setPosition(closePlace->getPosition());
        m_pRoot->addChild(m_pClose);
    }
    m_pLookUp = make(callfunc_selector(FriendListPanel::btnCallBackLookUp), "See_Btn.png", "See_Btn.png");
    if (m_pLookUp && m_pLookUpHolder) m_pLookUpHolder->addChild(m_pLookUp);
    m_pInteract = make(callfunc_selector(FriendListPanel::btnCallBackInteract), "MakeFriends_Btn.png",
                       "MakeFriends_Btn.png");
    if (m_pInteract && m_pInteractHolder) m_pInteractHolder->addChild(m_pInteract);
    m_pVisit = make(callfunc_selector(FriendListPanel::btnCallBackVisit), "friendList_visits.png",
                    "friendList_visits.png");
    if (m_pVisit && visitPlace) {
        m_pVisit->setPosition(visitPlace->getPosition());
        m_pVisit->setEnabled(false);
        m_pVisit->setVisible(false);
        m_pRoot->addChild(m_pVisit);
    }
    if (m_pTableHolder) {
        const Size area = m_pTableHolder->getContentSize();
        // Its touch area is the holder's place on the screen.
        m_pTable =
            ZZ_TableView::createTable(Rect(0, 0, area.width, area.height), m_pTableHolder->getPosition(),
                                      kScrollViewDirectionVertical, kTableViewFillTopDown);
        if (m_pTable) {
            m_pTableHolder->addChild(m_pTable);
            m_pTable->setRowNumber(0);
            m_pTable->setIsScroll(false);
            // Made only to measure the row height; it is not added to the table.
            FriendListCell* probe = FriendListCell::create(0, true);
            m_pTable->setRowHight(probe ? probe->getContentSize().height : 0);
            m_pTable->setDelegate(this);
            m_pTable->reloadData();
        }
    }
    setTouchMode(kTouchesOneByOne);
    setTouchPriorityFrom([] { return uiPriority() - 1; });
    setTouchEnabled(true);
    sendList();
    checkUnRFriend();
    m_pChat = nullptr;
    return true;
}

// The list is a query beside the panel's actions: it never keeps a delete from going, and a refresh
// while another list or a delete is out sends it all the same, dropping no reply.
void FriendListPanel::sendList() {
    // A refusal goes to the same handler: without a body it leaves the table alone and still does
    // the unread-chat step at the end.
    request(
        kListType, Dictionary::create(), callfuncO_selector(FriendListPanel::getFriendList),
        {.refused = callfuncO_selector(FriendListPanel::getFriendList), .quiet = true, .alongside = true});
}

// The menu closes first because its handlers act on m_selectedFriendId, which is cleared here. The
// stored cells are dropped too, as in the new list an index may belong to another friend.
void FriendListPanel::refresh() {
    Singleton<Menu>::instance()->closeMenu();
    m_pCells->removeAllObjects();
    m_selectedFriendId = 0;
    sendList();
    checkUnRFriend();
}

FriendListCell* FriendListPanel::cellAt(int row) const {
    return dynamic_cast<FriendListCell*>(m_pCells->objectForKey(std::to_string(row)));
}

void FriendListPanel::getFriendList(Object* reply) {
    RefPtr<FriendListPanel> hold(this);
    if (Dictionary* body = NetReply::body(reply)) {
        FriendModelList* list = friends();
        list->setFriendListInfo(body);
        player()->setCanOneKeyVisit(ReplyNumber::intOf(body, "CanOnkeyVisit"));
        const int n = list->getFriendNum();
        if (m_pCount)
            m_pCount->setString((std::to_string(n) + "/" + std::to_string(list->getFriendMaxNum())).c_str());
        if (m_pVisit) {
            m_pVisit->setEnabled(n > 0);
            m_pVisit->setVisible(n > 0);
        }
        if (m_pTable) {
            m_pTable->setRowNumber(n);
            m_pTable->setIsScroll(n > kFitRows);
            m_pTable->reloadData();
            m_pTable->resetTouchPriority(uiPriority() - 2);
            // The saved offset is used only with a chosen friend and a list long enough to scroll,
            // and after the reload has given the table its new rows.
            if (m_selectedFriendId != 0 && n > kFitRows)
                m_pTable->setContentOffset(Point(0, m_restore.y), false);
        }
        for (XCustomButton* b : {m_pClose, m_pLookUp, m_pInteract, m_pVisit})
            if (b) resetTocuhPriority(b, uiPriority() - 3);
        const int tab = mark("tabtag");
        if (mark("markflag") == kFriendsGuideMark && tab > 0) {
            // Step 3 points at the place of the visit button, which is hidden without friends, so
            // the step is passed over. Steps count from 1: tab 2 takes m_pGuideTargets[1].
            if (tab == 3 && n == 0) {
                tasks()->removeAndUpdate();
            } else if (Node* target = tab <= kGuideTargets ? m_pGuideTargets[tab - 1] : nullptr) {
                const float lift = m_pLookUp ? m_pLookUp->getContentSize().height / 4 : 0;
                tasks()->setButtonPos(Point(target->getPositionX(), target->getPositionY() + lift), 0, 5,
                                      this);
                m_bHandPlaced = true;
            }
        }
    }
    Dictionary* unread = global()->getUnReadFriChat();
    // Opens the chat of the first friend with unread messages. atoi() gives 0 for a key that is no
    // number, and a friend without a row in the table is passed over.
    if (m_openUnreadChat && unread && unread->count() > 0) {
        const int friendId = std::atoi(unread->firstKey().c_str());
        const int row = friends()->getFriendListIndex(friendId);
        if (friendId >= 1 && row >= 0 && m_pTable && row < m_pTable->getRowNumber())
            openPrivaitChat(row, friendId);
    }
}

// setInfo() has to come before setCellBg(), as it sets the friend id the highlight compares. The
// test for 0 keeps a row that found no record, and so still has id 0, from being lit while nobody
// is chosen.
void FriendListPanel::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    FriendListCell* row = cellRowTagged<FriendListCell>(cell, kCellTag, index, true);
    if (!row) return;
    m_pCells->setObject(row, std::to_string(index));
    row->setInfo(index);
    row->setCellBg(m_selectedFriendId != 0 && row->getFriendId() == m_selectedFriendId);
}

Array* FriendListPanel::disabledMenuItems(int level) {
    Array* disabled = Array::create();
    if (level < kGatherLevel) disabled->addObject(Integer::create(kItemGather));
    return disabled;
}

void FriendListPanel::TableListCellWithSelected(TableViewCell*, int index) {
    Singleton<MusicController>::instance()->playEffect(22);
    FriendModel* record = friends()->getFriendInfo(std::to_string(index));
    if (!record) return;
    m_selectedFriendId = record->getUserId();
    // All known rows are darkened before the chosen one is lit, so nothing has to remember which
    // row was lit before.
    for (DictElement* e : *m_pCells)
        if (auto* c = dynamic_cast<FriendListCell*>(e->getObject())) c->setCellBg(false);
    if (FriendListCell* c = cellAt(index)) c->setCellBg(true);
    Menu* menu = Singleton<Menu>::instance();
    // The chat, card and delete handlers read m_selectedFriendId and ignore what they are given;
    // the gather handler passes its argument on, so it gets the friend id itself and not the row.
    menu->show(kMenuFriend, m_lastTouch, disabledMenuItems(player()->getLevel()), 0);
    menu->setCBFun(kItemChat, this, callfuncO_selector(FriendListPanel::privaitChat), Integer::create(index));
    menu->setCBFun(kItemCard, this, callfuncO_selector(FriendListPanel::showCard), nullptr);
    menu->setCBFun(kItemGather, this, callfuncO_selector(FriendListPanel::showGather),
                   Integer::create(m_selectedFriendId));
    menu->setCBFun(kItemDelete, this, callfuncO_selector(FriendListPanel::deleteFriend),
                   Integer::create(index));
}

// One chat window serves all friends: an open one just gets the friend added, and the row is not
// used. If the window cannot be laid, nothing else happens.
void FriendListPanel::openPrivaitChat(int, int friendId) {
    if (!FriendsChat_New::opened()) {
        auto* window = panels()->lay<FriendsChat_New>(ViewIds::kFriendsChat);
        if (!window) return;
        m_pChat = window;
        FriendsChat_New::setOpened(window);
    }
    FriendsChat_New::opened()->addData(friendId);
}

void FriendListPanel::privaitChat(Object*) {
    openPrivaitChat(0, m_selectedFriendId);
}

void FriendListPanel::showCard(Object*) {
    Dictionary* request = Dictionary::create();
    request->setObject(Integer::create(30), "operateType");
    request->setObject(Integer::create(0), "switchID");
    request->setObject(Integer::create(m_selectedFriendId), "FriendUserId");
    // The scroll place goes along as a whole number, so -120.5 becomes -120; without a table it is
    // 0.
    request->setObject(Integer::create(m_pTable ? static_cast<int>(m_pTable->getContentOffset().y) : 0),
                       "setPoint");
    GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_FRIENDCARD", request);
}

void FriendListPanel::showGather(Object* friendId) {
    GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_JUBAO_PANEL", friendId);
}

void FriendListPanel::deleteFriend(Object*) {
    panels()->removeAllView();
    Tip::showTip(text("deleteFriendContent"), this, callfunc_selector(FriendListPanel::clickOkButton),
                 nullptr, nullptr, false);
}

// Nothing changes before the server accepts, so a delete that could not leave (another delete under
// way, or the connection down, which says so itself) leaves the friend selected to confirm again.
void FriendListPanel::clickOkButton() {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_selectedFriendId), "FriendUserId");
    if (!request(kDeleteType, params, callfuncO_selector(FriendListPanel::getDeleteFriendResult),
                 {.data = Integer::create(m_selectedFriendId), .stores = true}))
        engine::log("FriendListPanel: the delete of %d did not leave", m_selectedFriendId);
}

void FriendListPanel::getDeleteFriendResult(Object* reply) {
    RefPtr<FriendListPanel> hold(this);
    // The friend the delete was for: the player may have chosen another meanwhile.
    const int gone = NetReply::dataInt(reply);
    global()->removeUnReadFriChat(gone);
    if (FriendsChat_New* chat = FriendsChat_New::opened()) chat->closeWhoChat(gone);
    m_selectedFriendId = 0;
    toast("friendDeleteTip");
    refresh();
}

// Goes to the friend at getMaxFavorIndex(), not to the selected row; without such a record nothing
// is sent.
void FriendListPanel::visitFriend() {
    FriendModel* favourite = friends()->getFriendInfo(std::to_string(friends()->getMaxFavorIndex()));
    if (favourite)
        Singleton<VisitsController>::instance()->VisitsPlayer(
            static_cast<unsigned int>(favourite->getUserId()), false);
}

void FriendListPanel::visitFriendOneKey() {
    // The visit clears the one-key flag as it goes and gives it back if it does not go through.
    FriendModel* favourite = friends()->getFriendInfo(std::to_string(friends()->getMaxFavorIndex()));
    if (favourite)
        Singleton<VisitsController>::instance()->VisitsPlayer(
            static_cast<unsigned int>(favourite->getUserId()), true);
}

void FriendListPanel::btnCallBackVisit() {
    removeHandAndUpdate();
    PlayerInfo* player = ::player();
    // Below 1 the visit is a plain one. Otherwise the pay prompt gets two callbacks: the first
    // makes the one-key visit, the second still makes the plain one. Coin type 3 is asked for in
    // copper, any other in gold.
    if (player->getCanOneKeyVisit() < 1) {
        visitFriend();
        return;
    }
    panels()->showPayGoldMsg(
        player->getOneKeyVisitCost(), this, callfunc_selector(FriendListPanel::visitFriendOneKey),
        callfunc_selector(FriendListPanel::visitFriend), text("tipOneKeyVisite"),
        player->getOneKeyVisitCoinType() == 3 ? MessagePrompt::kPayCopper : MessagePrompt::kPayGold);
}

void FriendListPanel::btnCallBackLookUp() {
    removeHandAndUpdate();
    const int unread = global()->getUnRFriendNum();
    // The number of requests last seen decides where the button leads. With 2 waiting and 0 seen,
    // the first press stores 2 and opens the audit list; the next goes on to adding friends; a
    // third request makes 3 differ from 2 and leads to the audit list again. The number is stored
    // before checkUnRFriend(), or the button would go on bobbing.
    if (unread > 0 && unread != m_appliesSeen) {
        m_appliesSeen = unread;
        checkUnRFriend();
        panels()->open(ViewIds::kAuditList);
        return;
    }
    if (mark("markflag") == kFriendsGuideMark && mark("tabtag") == 10) {
        TaskIndexController* guide = tasks();
        guide->removeTaskHand();
        for (const char* key :
             {"t_flag", "t_buildtype", "t_tag", "tabtag", "markflag", "BuildId", "zhanyitag"})
            guide->setNumbyTag(key, 0);
    }
    Dictionary* request = Dictionary::create();
    request->setObject(Integer::create(29), "operateType");
    request->setObject(Integer::create(0), "switchID");
    GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_ADDFRIEND", request);
}

void FriendListPanel::btnCallBackInteract() {
    Global* global = ::global();
    // Opening the view counts as seeing the news: the bobbing stops and the count drops to 0, so
    // that checkUnRFriend() does not start it again.
    if (global->getUnGetInteractionNum() >= 1) {
        if (m_pInteract && m_pInteractHolder) bob(m_pInteractHolder, m_interactRest, false);
        global->setUnGetInteractionNum(0);
    }
    removeHandAndUpdate();
    panels()->open(ViewIds::kInteraction);
}

// Stops the holder and puts it back to its rest height first; otherwise a repeated call would
// start from a half-raised place with two moves running at once. Up 7 in 0.9 s and back the same
// way makes a cycle of 1.8 s that ends where it began.
void FriendListPanel::bob(Node* holder, float rest, bool on) {
    holder->stopAllActions();
    holder->setPositionY(rest);
    setIconEff(holder, on);
    if (!on) return;
    MoveBy* up = MoveBy::create(kBobSeconds, Point(0, kBobRise));
    holder->runAction(RepeatForever::create(Sequence::create(up, up->reverse(), nullptr)));
}

void FriendListPanel::checkUnRFriend() {
    Global* global = ::global();
    if (!m_pLookUpHolder) return;
    const int unread = global->getUnRFriendNum();
    // Fresh means waiting requests whose number differs from the one last seen; only then does the
    // button change its picture and bob.
    const bool fresh = unread > 0 && unread != m_appliesSeen && m_pLookUp;
    if (m_pLookUp)
        m_pLookUp->changeButtonBg(fresh ? "TheNew_Btn.png" : "See_Btn.png",
                                  fresh ? "TheNew_Btn.png" : "See_Btn.png", "", "FriendsNew.plist");
    bob(m_pLookUpHolder, m_lookUpRest, fresh);
    if (!m_pInteractHolder) return;
    bob(m_pInteractHolder, m_interactRest, global->getUnGetInteractionNum() >= 1);
}

void FriendListPanel::setIconEff(Node* node, bool on) {
    if (!node) return;
    if (!on) {
        node->removeChildByTag(kEffectTag, true);
        return;
    }
    // One effect per node: the tag finds the one already there, so calling this again does not
    // stack sprites.
    if (node->getChildByTag(kEffectTag)) return;
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("friendIconEff.plist"));
    Sprite* effect = Sprite::createWithSpriteFrameName("friendIconEff_1.png");
    if (!effect) return;
    Array* frames = Array::create();
    // Frames missing from the sheet are skipped; with all 13 at 0.15 s, one loop lasts 1.95 s.
    for (int i = 1; i <= kEffectFrames; ++i)
        if (SpriteFrame* f = cache->spriteFrameByName("friendIconEff_" + std::to_string(i) + ".png"))
            frames->addObject(f);
    effect->runAction(
        RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.15f))));
    node->addChild(effect, 0, kEffectTag);
}

// A delegate the dispatcher does not hold is left alone, as it has no entry whose priority could
// change.
void FriendListPanel::resetTocuhPriority(TouchDelegate* delegate, int priority) {
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    if (delegate && touches->isTargetedRegistered(delegate)) touches->setPriority(priority, delegate);
}

void FriendListPanel::refreshCellUnRead(Object* friendId) {
    auto* id = dynamic_cast<String*>(friendId);
    // An older list that still lives may hear this event too; only the shown one acts, and only on
    // a string id.
    if (shown() != this || !id || !m_pTable) return;
    const int row = friends()->getFriendListIndex(ReplyNumber::intOf(id));
    if (row < 0 || row >= m_pTable->getRowNumber()) return;
    if (FriendListCell* c = cellAt(row)) c->refreshUnReadNum();
}

void FriendListPanel::cleanUnReadChatTip(Object* friendId) {
    auto* id = dynamic_cast<String*>(friendId);
    if (shown() != this || !id || !m_pTable) return;
    // The messages are dropped even if the friend has no row; the checks below matter only for
    // clearing the number on the row.
    global()->removeUnReadFriChat(ReplyNumber::intOf(id));
    const int row = friends()->getFriendListIndex(ReplyNumber::intOf(id));
    if (row < 0 || row >= m_pTable->getRowNumber()) return;
    if (FriendListCell* c = cellAt(row)) c->setUnReadChat(0);
}

void FriendListPanel::removeHandAndUpdate() {
    if (mark("markflag") == kFriendsGuideMark && mark("tabtag") >= 1 && m_bHandPlaced) {
        // Cleared before the guide moves on, so that one placed hand counts once, however many
        // buttons are pressed after it.
        m_bHandPlaced = false;
        removeChildByTag(kHandTag, true);
        tasks()->removeAndUpdate();
    }
}

// The opened chat is set to null before the panel goes, because the destructor releases the friend
// records only when no chat is open. The hold keeps the panel alive through
// removeFromParentAndCleanup(), which may drop its last owner.
void FriendListPanel::closeWith(bool showBottom) {
    RefPtr<FriendListPanel> hold(this);
    if (FriendsChat_New* chat = FriendsChat_New::opened()) {
        FriendsChat_New::setOpened(nullptr);
        chat->close();
        m_pChat = nullptr;
    }
    removeHandAndUpdate();
    closePanel();
    if (getParent()) removeFromParentAndCleanup(true);
    if (showBottom) cityPort().showRoleButtomMenuItem();
}

void FriendListPanel::btnCallBackClose() {
    closeWith(true);
}

void FriendListPanel::btnCallBackCloseNoBottom() {
    closeWith(false);
}

// Open requests are forgotten, and the table goes at once instead of waiting for the destructor;
// with m_pTable null, the event handlers and the destructor skip it.
void FriendListPanel::closePanel() {
    Singleton<Menu>::instance()->closeMenu();
    forgetRequests();
    if (m_pTable) {
        m_pTable->removeFromParentAndCleanup(true);
        m_pTable = nullptr;
    }
}

void FriendListPanel::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

// The point is kept for touches outside too, and the menu opens at the last one. The panel's
// origin is turned from its parent's space to the screen before the test, so only a touch within
// the panel is claimed.
bool FriendListPanel::ccTouchBegan(Touch* touch, Event*) {
    m_lastTouch = touch->getLocation();
    Rect box = boundingBox();
    if (getParent()) box.origin = getParent()->convertToWorldSpace(box.origin);
    return box.containsPoint(m_lastTouch);
}

// This and the two closing helpers below act on the shown list, whichever that is, and do nothing
// when there is none.
void FriendListPanel::refreshList() {
    if (FriendListPanel* list = shown()) list->refresh();
}

void FriendListPanel::closeFriendPanel() {
    if (FriendListPanel* list = shown()) list->btnCallBackClose();
}

void FriendListPanel::closeFriendPanelNoShowBottom() {
    if (FriendListPanel* list = shown()) list->btnCallBackCloseNoBottom();
}
