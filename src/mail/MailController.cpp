/*
 * Connects the mail events of the bus to the mail window, the recipient picker and the unread
 * counters. Opening goes out by view id and comes back in two steps: a build method makes the
 * pages and their tab, then a shown method switches, fills and hooks the close callback once the
 * tab is framed. Contact replies fill two vectors that the picker pages read through pointers;
 * ticks are kept in those records, and addContact collects the names from them. Window and pages
 * are held weakly, so methods test a pointer before using it.
 */
#include "mail/MailController.h"

#include "city/CityContext.h"
#include "city/MainUI.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "mail/MailPlayerList.h"
#include "mail/MailView.h"
#include "mail/MailViewIds.h"
#include "mail/MailWriteBox.h"
#include "mail/model/MailModel.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"
#include "ui/StyleCommon.h"
#include "ui/Tip.h"
#include "widgets/xTab.h"

#include <algorithm>

using namespace engine;

namespace {
// Entry i pairs with entry i of handlers in registerEvent, so a name added, removed or moved here
// needs the same change there. The destructor walks this table to unsubscribe.
const char* const kEvents[] = {
    "MAIL_SHOW_MAILLIST",      "MAIL_WRITE_TO_EVENT",    "MAIL_SHOW_ANSWER",
    "MAIL_SHOW_SHOUJIAN_LIST", "MAIL_SHOW_PLALYER_LIST", "MAIL_ADD_RECIPIENT_NAMES",
    "MAIL_AELECT_EVENT",       "MAIL_CLOSE_PLAYLIST",    "101"};

// Hides or shows the mail window without closing it, so a draft stays in place while the picker is
// in front. With no such view open it does nothing.
void setWindowVisible(bool visible) {
    if (Node* frame = panels()->getViewById(ViewIds::kMailWindow)) frame->setVisible(visible);
}
} // namespace

MailController::MailController() : m_pDesk(RefPtr<RequestDesk>::adopt(new RequestDesk(this))) {}

MailController::~MailController() {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    for (const char* name : kEvents)
        bus->removeEventListener(this, name);
}

void MailController::registerEvent() {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    const SEL_CallFuncO handlers[] = {callfuncO_selector(MailController::showMail),
                                      callfuncO_selector(MailController::showWriteView),
                                      callfuncO_selector(MailController::answerMail),
                                      callfuncO_selector(MailController::showShouJian),
                                      callfuncO_selector(MailController::requestContactInfo),
                                      callfuncO_selector(MailController::addContact),
                                      callfuncO_selector(MailController::selectedHandler),
                                      callfuncO_selector(MailController::clockCloseBtn),
                                      callfuncO_selector(MailController::receiveMail)};
    for (std::size_t i = 0; i < std::size(kEvents); ++i)
        bus->addEventListener(this, handlers[i], kEvents[i], nullptr);
    m_bInitialized = true;
}

void MailController::showMail(Object*) {
    panels()->open(ViewIds::kMailWindow, PanelArgs{});
}

void MailController::showWriteView(Object* dict) {
    panels()->open(ViewIds::kMailWindow, PanelArgs{.first = 1, .obj = dict});
}

xTab* MailController::buildWindow(bool forWrite) {
    RefPtr<MailView> received(MailView::create(kMailReceived));
    RefPtr<MailView> sent(MailView::create(kMailSent));
    RefPtr<MailWriteBox> write(MailWriteBox::create());
    if (!received || !sent || !write) return nullptr;
    xTab* tab = xTab::create(received->getContentSize(), 1);
    if (!tab) return nullptr;
    if (forWrite) m_bOpenedForWrite = true;
    m_pMailTab = tab;
    m_pReceivedView = received.get();
    m_pSentView = sent.get();
    m_pWriteBox = write.get();
    // The window takes over one reference of every page.
    received->retain();
    sent->retain();
    write->retain();
    tab->initWithLayers(received.get(), sent.get(), write.get(), nullptr);
    const std::string inbox = panelText("mailshoujianxiang");
    if (forWrite) {
        const std::string outbox = panelText("mailfajianxiang"), writing = panelText("mailxieyoujian");
        tab->intiLabel(inbox.c_str(), outbox.c_str(), writing.c_str(), nullptr);
    } else {
        tab->intiLabel(inbox.c_str(), nullptr);
    }
    // Every page has its callback, also where only the first has a tab button: the window reaches the
    // others by switching (answering, back from a draft), and a page shown again must rebuild what it
    // took down when it was left (the write page's fields).
    tab->addFun(received.get(), callfuncO_selector(MailView::refrech), nullptr);
    tab->addFun(sent.get(), callfuncO_selector(MailView::refrech), nullptr);
    tab->addFun(write.get(), callfuncO_selector(MailWriteBox::openEvnet), nullptr);
    tab->setShowTipFun(this, callfuncO_selector(MailController::showWranTip));
    // The window asks before closing only once the player came back from the picker.
    tab->setShowTip(false);
    return tab;
}

// Runs after the tab has been framed. The write page gets its text box before the switch and its
// addressee after it; a null addressee is passed on as it is. Page indexes follow the order given
// to initWithLayers in buildWindow: 0 received, 1 sent, 2 write.
void MailController::windowShown(bool forWrite, Dictionary* addressee) {
    xTab* tab = m_pMailTab.get();
    if (!tab) return;
    if (MailView* received = m_pReceivedView.get()) received->showMailBox(nullptr);
    if (MailWriteBox* write = m_pWriteBox.get()) write->creatTextBox();
    tab->switchTo(forWrite ? 2 : 0);
    if (forWrite)
        if (MailWriteBox* write = m_pWriteBox.get()) write->answerMail(addressee);
    tab->setCloseCallBackFun(this, callfunc_selector(MailController::closeMailList));
    if (!forWrite)
        if (MailView* received = m_pReceivedView.get()) received->pointtabIndex(ViewIds::kMailWindow);
}

void MailController::answerMail(Object* dict) {
    MailWriteBox* write = m_pWriteBox.get();
    if (!write) return;
    // The switch comes before the addressee is filled in, because switching runs the page's
    // openEvnet callback, which rebuilds the fields that answerMail then fills.
    if (xTab* tab = m_pMailTab.get()) tab->switchTo(2);
    write->answerMail(dynamic_cast<Dictionary*>(dict));
    panels()->setBackFun(ViewIds::kMailWindow, nullptr, nullptr, nullptr);
}

void MailController::showShouJian(Object*) {
    if (!m_pReceivedView.get()) return;
    if (xTab* tab = m_pMailTab.get()) tab->switchTo(0);
}

void MailController::requestContactInfo(Object*) {
    // A refusal is just logged: no picker opens, and the contacts of the last good reply stay,
    // because cleanList runs in onContactInfoBack.
    m_pDesk->request(kContactType, nullptr, callfuncO_selector(MailController::onContactInfoBack),
                     {.refused = callfuncO_selector(MailController::onContactInfoRefused),
                      .spinner = true,
                      .quiet = true});
}

void MailController::onContactInfoRefused(Object*) {
    engine::log("申请信息好友 和军团列表 失败");
}

void MailController::onContactInfoBack(Object* reply) {
    // The old records go first, so a repeated reply replaces the contacts instead of adding a
    // second copy.
    cleanList();
    Dictionary* body = NetReply::body(reply);
    m_nContactCount = 0;
    if (Array* friends = MailRead::arrayOf(body, "friends")) {
        for (unsigned int i = 0; i < friends->count(); ++i) {
            auto* entry = dynamic_cast<Dictionary*>(friends->objectAtIndex(i));
            if (!entry) continue;
            m_pFriends.emplace_back(MailPlayerModel::createFriend(entry));
            ++m_nContactCount;
        }
    }
    Array* members = MailRead::arrayOf(body, "clubMembers");
    if (!members || members->count() == 0) {
        showPlayerList(0);
        return;
    }
    for (unsigned int i = 0; i < members->count(); ++i) {
        auto* entry = dynamic_cast<Dictionary*>(members->objectAtIndex(i));
        if (!entry) continue;
        RefPtr<MailPlayerModel> member(MailPlayerModel::createMember(entry));
        // A member who is also a friend is stored in both vectors but counted once. With 3 friends
        // and 4 members, 1 of them a friend, the count goes from 3 to 3 + 3 = 6, while the two
        // pages list 7 rows together.
        const bool isFriend = std::any_of(m_pFriends.begin(), m_pFriends.end(), [&](const auto& f) {
            return f->getPlayerID() == member->getPlayerID();
        });
        if (!isFriend) ++m_nContactCount;
        m_pLegionMembers.push_back(member);
    }
    showPlayerList(1);
}

void MailController::showPlayerList(int withLegion) {
    if (xTab* tab = m_pMailTab.get()) tab->setShowTip(false);
    setWindowVisible(false);
    // Set before the open, because buildPicker reads it to decide on the legion page.
    m_bWithLegion = withLegion != 0;
    panels()->open(ViewIds::kMailPlayerList, PanelArgs{});
}

xTab* MailController::buildPicker() {
    // The pages get the address of the vector, not a copy, so whatever cleanList removes is gone
    // for an open page too.
    RefPtr<MailPlayerList> friends(MailPlayerList::create(&m_pFriends, 1));
    RefPtr<MailPlayerList> legion;
    if (m_bWithLegion) legion = MailPlayerList::create(&m_pLegionMembers, 2);
    if (!friends || (m_bWithLegion && !legion)) return nullptr;
    xTab* tab = xTab::create(friends->getContentSize(), 1);
    if (!tab) return nullptr;
    friends->retain();
    if (legion) legion->retain();
    // The list ends at the first null, so without a legion page the same call yields one page and,
    // below, one title.
    tab->initWithLayers(friends.get(), legion.get(), nullptr);
    const std::string friendTitle = panelText("mailFriendTile"), legionTitle = panelText("mailLegionTile");
    tab->intiLabel(friendTitle.c_str(), legion ? legionTitle.c_str() : nullptr, nullptr);
    tab->addFun(friends.get(), callfuncO_selector(MailPlayerList::refrech), nullptr);
    if (legion) tab->addFun(legion.get(), callfuncO_selector(MailPlayerList::refrech), nullptr);
    m_pContactTab = tab;
    m_pFriendList = friends.get();
    m_pLegionList = legion.get();
    return tab;
}

void MailController::pickerShown() {
    xTab* tab = m_pContactTab.get();
    if (!tab) return;
    tab->switchTo(0);
    tab->setCloseCallBackFun(this, callfunc_selector(MailController::closeContactViewHandler));
    MailPlayerList::setSelectedNum(0);
    MailPlayerList::setAllNum(m_nContactCount);
    for (MailPlayerList* page : {m_pFriendList.get(), m_pLegionList.get()})
        if (page) page->updateSelectedNum();
}

// Anything but an Integer of 1 or more counts as an untick, null included. The clamp keeps the
// number in range when one person is ticked on both pages: with 2 contacts the ticks give 1, then
// 2, and a third stays at 2.
void MailController::selectedHandler(Object* value) {
    auto* ticked = dynamic_cast<Integer*>(value);
    const int count = MailPlayerList::getSelectedNum();
    if (ticked && ticked->getValue() >= 1)
        MailPlayerList::setSelectedNum(std::min(count + 1, m_nContactCount));
    else
        MailPlayerList::setSelectedNum(std::max(count - 1, 0));
    for (MailPlayerList* page : {m_pFriendList.get(), m_pLegionList.get()})
        if (page) page->updateSelectedNum();
}

void MailController::addContact(Object*) {
    if (xTab* tab = m_pMailTab.get()) tab->setShowTip(true);
    // Must be set before the picker closes: closeContactViewHandler, the picker's close callback,
    // then skips showing the window again and resets the flag for the next pick.
    m_bRecipientsAdded = true;
    setWindowVisible(true);
    if (MailWriteBox* write = m_pWriteBox.get()) write->refrech();
    // The names first: closing the picker may take its pages with it.
    // A player ticked on both pages (a friend who is also a member) is handed over once.
    Array* names = Array::create();
    std::vector<int> taken;
    for (const auto* list : {&m_pFriends, &m_pLegionMembers})
        for (const auto& model : *list) {
            if (!model->isSelect()) continue;
            // Matching goes by player ID, so two different players with the same name are both
            // handed over.
            if (std::find(taken.begin(), taken.end(), model->getPlayerID()) != taken.end()) continue;
            taken.push_back(model->getPlayerID());
            names->addObject(String::create(model->getName()));
        }
    // Keeps a reference across the close, so the array is still alive when the write page takes
    // it.
    RefPtr<Array> hold(names);
    panels()->close(ViewIds::kMailPlayerList);
    if (MailWriteBox* write = m_pWriteBox.get()) write->addContact(names);
}

// Serves both ways out of the picker. After a cancel the hidden window is shown here and its tip
// switched on; after addContact that is already done.
void MailController::closeContactViewHandler() {
    if (!m_bRecipientsAdded) {
        if (xTab* tab = m_pMailTab.get()) tab->setShowTip(true);
        setWindowVisible(true);
    }
    m_bRecipientsAdded = false;
    if (MailWriteBox* write = m_pWriteBox.get()) write->refrech();
}

void MailController::receiveMail(Object*) {
    Global* global = ::global();
    // Both counters take the sum made from the first. With UnReadMailNum at 4 and UnRMailNum at 0,
    // as closeMailList leaves it, a push sets both to 5.
    const int n = ReplyNumber::add(global->getUnReadMailNum(), 1);
    global->setUnReadMailNum(n);
    global->setUnRMailNum(n);
    if (MailView* received = m_pReceivedView.get()) received->reFrechData();
    cityPort().lordMailArrived();
    if (player()->getCurrScene() == kSceneCity)
        if (MainUI* main = Singleton<CityContext>::instance()->getMainUI()) main->refreshGantanhao();
}

// The tab's callback for a close tried while the tip flag is on. A draft leads to the question,
// and sureClose or cancelClose then carries out the answer.
void MailController::showWranTip(Object*) {
    MailWriteBox* write = m_pWriteBox.get();
    if (write) write->setTextAfterInput(nullptr);
    if (write && write->checkHadWrite()) {
        Tip::showTip(panelText("mailFangqitaogaotip"), this, callfunc_selector(MailController::sureClose),
                     callfunc_selector(MailController::cancelClose), nullptr, false);
        return;
    }
    // No draft: the flag goes off and the close under way goes on, once, whichever road opened it.
    if (xTab* tab = m_pMailTab.get()) tab->setShowTip(false);
    m_bOpenedForWrite = false;
}

void MailController::sureClose() {
    // Off first, or the close below would ask the same question again.
    if (xTab* tab = m_pMailTab.get()) tab->setShowTip(false);
    // Copied before the close, because closing can run closeMailList, whose forgetWindow clears
    // the flag; read afterwards it would be false and the city menu branch would run for a write
    // window.
    const bool forWrite = m_bOpenedForWrite;
    panels()->close(ViewIds::kMailWindow);
    if (forWrite)
        m_bOpenedForWrite = false;
    else
        cityPort().showRoleButtomMenuItem();
}

void MailController::cancelClose() {
    if (xTab* tab = m_pMailTab.get()) tab->switchTo(2);
}

void MailController::closeMailList() {
    global()->setUnRMailNum(0);
    forgetWindow();
}

void MailController::forgetWindow() {
    m_pReceivedView = nullptr;
    m_pSentView = nullptr;
    m_pWriteBox = nullptr;
    m_bOpenedForWrite = false;
}

void MailController::showBackToReadBox(Object*) {
    xTab* tab = m_pMailTab.get();
    if (!tab) return;
    tab->switchTo(0);
    panels()->setBackFun(ViewIds::kMailWindow, nullptr, nullptr, nullptr);
}

void MailController::getUnReadMailNum(Object* reply) {
    if (!NetReply::succeeded(reply)) return;
    cleanList();
    // A count below 0 is no count: none unread.
    const int unread = std::max(ReplyNumber::intOf(NetReply::body(reply), "UnReadNum"), 0);
    Global* global = ::global();
    global->setUnReadMailNum(unread);
    global->setUnRMailNum(unread);
}

// Drops the references but leaves m_nContactCount alone; onContactInfoBack sets that to 0 itself
// before counting.
void MailController::cleanList() {
    m_pFriends.clear();
    m_pLegionMembers.clear();
}
