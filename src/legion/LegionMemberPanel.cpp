/*
 * Shows the legion's members page by page and offers a menu of actions on a tapped row. Replies
 * pass through initDate into m_members, which owns the records; the table's rows only point into
 * it, so a cleared list needs its table replaced or reloaded before a row is read again. A first
 * page (refresh, sortBy) replaces everything, while a page asked for by the last row is appended.
 * A tap goes through rowChosen to the menu, whose items lead either to another window or through a
 * confirmation to a request, and an accepted change loads page 1 again.
 */
#include "legion/LegionMemberPanel.h"

#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/ControlButton.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "legion/LegionController.h"
#include "legion/LegionMemberItem.h"
#include "legion/LegionViewIds.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/Menu.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "ui/base/SystemStyle.h"
#include "widgets/TopAlignedList.h"
#include "widgets/ZZ_TableView.h"

#include <string>
#include <utility>

using namespace engine;

namespace {
constexpr int kRowsInView = 4;

// Menu item ids and what each does.
enum Item { kCard = 1, kMail = 2, kChat = 3, kMakeLeader = 4, kExpel = 5, kLeave = 6, kMakeDeputy = 12 };
} // namespace

LegionMemberPanel* LegionMemberPanel::create() {
    return engine::create<LegionMemberPanel>(&LegionMemberPanel::init);
}

LegionMemberPanel::~LegionMemberPanel() {
    // The menu's callbacks are aimed at this panel, so with the flag set an open menu goes with it
    // instead of staying behind to call it.
    if (m_bClosesMenuWhenGone) Singleton<Menu>::instance()->closeMenu();
}

// A page only switched away from: the table and the records go, the requests stay (a reply still
// counts, an appointment's included); the page's next showing asks page 1 again.
void LegionMemberPanel::close() {
    // The table leaves before the records because its rows hold plain pointers into m_members.
    if (m_pTableView) m_pTableView->removeFromParentAndCleanup(true);
    m_pTableView = nullptr;
    m_items.clear();
    m_members.clear();
}

bool LegionMemberPanel::init() {
    return initList(true);
}

float LegionMemberPanel::arrowTextSize() const {
    return static_cast<float>(style()->getFontSize20());
}

tagLEGIONMEMBERIFNO LegionMemberPanel::readRecord(Dictionary* entry) const {
    return tagLEGIONMEMBERIFNO::fromReply(entry);
}

// With requestNow false the panel is built but sends nothing, and the caller has to start the
// first request.
bool LegionMemberPanel::initList(bool requestNow) {
    if (!BaseView::init()) return false;
    PanelTouch::follow(this, 0, false);
    setTouchEnabled(true);
    const LabelLook head{15, 26};
    // A local array, because label() fills LabelTTF pointers while m_pHeads keeps plain nodes; the
    // loop below copies them over.
    LabelTTF* heads[5] = {};
    build({"LegionMemberPanel",
           "LegionMemberPanel.ccbi",
           {label(heads[0], "1", "legionIconHead", head), label(heads[1], "2", "legionIconName", head),
            label(heads[2], "3", "legionzhanli", head), label(heads[3], "4", fourthHeader(), head),
            label(heads[4], "5", "legionIconState", head), node(m_pHeads[5], "6"), node(m_pHeads[6], "7"),
            node(m_pListFrame, "9")}});
    for (int i = 0; i < 5; ++i)
        m_pHeads[i] = heads[i];
    // The sort buttons are wired and stay hidden: the list keeps the server's order.
    const SEL_ControlHandler sorts[] = {control_selector(LegionMemberPanel::clickVipHadler),
                                        control_selector(LegionMemberPanel::clickConHadler)};
    for (int i = 0; i < 2; ++i) {
        // Slots 5 and 6 belong to the sort buttons, after the five headers. The cast skips the
        // wiring when the layout has another kind of node there, but the node is hidden all the
        // same.
        if (auto* button = dynamic_cast<ControlButton*>(m_pHeads[5 + i]))
            button->addTargetWithActionForControlEvents(this, sorts[i], kControlEventTouchUpInside);
        if (m_pHeads[5 + i]) m_pHeads[5 + i]->setVisible(false);
    }
    const char* sheet = Singleton<PathManager>::instance()->getPListFilePath("component.plist");
    if (sheet && SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet)) {
        // The arrays decay to pointers in this list, so pair writes into the members themselves
        // and can be compared with them below. Without the sheet no arrows are made here, and
        // showArrows tests each pointer for that.
        for (auto* pair : {m_pVipArrows, m_pConArrows}) {
            pair[0] = Sprite::createWithSpriteFrameName("listSortUp.png");
            pair[1] = Sprite::createWithSpriteFrameName("listSortDown.png");
            LabelTTF* header = heads[pair == m_pVipArrows ? 2 : 3];
            // Half the header's text to its right, as the arrow's own face measures it.
            RefPtr<LabelTTF> probe(header ? LabelTTF::create(header->getString(), "Arial", arrowTextSize())
                                          : nullptr);
            // The arrow is anchored at its left edge: a header at x 200 whose text measures 80
            // gets its arrows at 240.
            const float half = probe ? probe->getContentSize().width / 2 : 0;
            for (Sprite* arrow : {pair[0], pair[1]}) {
                if (!arrow) continue;
                arrow->setAnchorPoint(Point(0, 0.5f));
                if (header) arrow->setPosition(Point(header->getPositionX() + half, header->getPositionY()));
                arrow->setVisible(false);
                addChild(arrow);
            }
        }
    }
    // Comes last, because refresh already works on the arrows made above.
    if (requestNow) refresh();
    return true;
}

// The sort field is read from m_sortField, so a caller must set it before calling, whereas the
// direction comes as an argument: 0 for ascending, 1 for descending.
void LegionMemberPanel::sendList(int page, int sortWay, SEL_CallFuncO handler, SEL_CallFuncO refused,
                                 bool spinner, SEL_CallFuncO failed) {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(listView()), "ListView");
    params->setObject(Integer::create(page), "PageNum");
    params->setObject(Integer::create(m_sortField), "SortField");
    params->setObject(Integer::create(sortWay), "SortWay");
    // The applicant list only writes a failed page to the log.
    request(kListType, params, handler,
            {.refused = refused,
             .spinner = spinner,
             .quiet = listView() == 2,
             .alongside = true,
             .failed = failed});
}

// Drops the chosen row and goes back to sort field 1, descending. The rows on show stay until the
// reply arrives, when onBackInfo replaces them.
void LegionMemberPanel::refresh(Object*) {
    m_sortField = 1;
    m_selected = -1;
    showArrows(nullptr, false);
    // The first page of a tab's visit comes without the spinner; a sort or a later page holds it.
    sendList(1, 1, callfuncO_selector(LegionMemberPanel::onBackInfo),
             callfuncO_selector(LegionMemberPanel::onBackRefused), false);
}

// Lights one arrow at most: the con pair with up true shows m_pConArrows[0] and hides the other
// three. A null pair matches neither, so all of them are hidden.
void LegionMemberPanel::showArrows(Sprite* const* shown, bool up) {
    for (auto* pair : {m_pVipArrows, m_pConArrows})
        for (int i = 0; i < 2; ++i)
            if (pair[i]) pair[i]->setVisible(pair == shown && i == (up ? 0 : 1));
}

// Each column remembers its own direction. The flag is stored before sending because
// requestOtherMember takes the direction of the further pages from it. Page 1 is asked again, as
// the new order applies to the whole list and not just to the loaded part.
void LegionMemberPanel::sortBy(int field, bool ascending) {
    m_sortField = field;
    if (field == conSortField())
        m_bConUp = ascending;
    else
        m_bVipUp = ascending;
    showArrows(field == conSortField() ? m_pConArrows : m_pVipArrows, ascending);
    sendList(1, ascending ? 0 : 1, callfuncO_selector(LegionMemberPanel::onBackInfo),
             callfuncO_selector(LegionMemberPanel::onBackRefused));
}

void LegionMemberPanel::sortVip(bool ascending) {
    sortBy(1, ascending);
}

void LegionMemberPanel::sortCon(bool ascending) {
    sortBy(conSortField(), ascending);
}

// Turns round the direction last stored for this column; sortBy stores the new one, so the next
// click turns it back.
void LegionMemberPanel::clickVipHadler(Object*, unsigned int) {
    sortVip(!m_bVipUp);
}

void LegionMemberPanel::clickConHadler(Object*, unsigned int) {
    sortCon(!m_bConUp);
}

void LegionMemberPanel::sortInfo() {
    const bool byCon = m_sortField == conSortField();
    const bool up = byCon ? m_bConUp : m_bVipUp;
    auto value = [&](const tagLEGIONMEMBERIFNO& r) { return byCon ? r.devoteCurrent : vipValue(r); };
    // From the end towards the front, neighbours swapped only when strictly out of order: ties keep
    // the server's order.
    const std::size_t n = m_members.size();
    // After pass i the first i records are in their final places: 5, 9, 7 descending becomes 9, 5,
    // 7 and then 9, 7, 5. The pointers are swapped and not the records, so rows already showing
    // them stay valid. Starting at 1 means an empty list never reaches n - 1.
    for (std::size_t i = 1; i < n; ++i)
        for (std::size_t j = n - 1; j >= i; --j) {
            const int before = value(*m_members[j - 1]), after = value(*m_members[j]);
            if (up ? after < before : after > before) std::swap(m_members[j - 1], m_members[j]);
        }
}

void LegionMemberPanel::onBackInfo(Object* reply) {
    // initDate appends, so a first page has to clear the old records itself. From here until
    // initTabelView the old rows point at freed records, and nothing in between may read them;
    // with m_items emptied too, shownRows no longer hands them out.
    m_members.clear();
    m_items.clear();
    initDate(reply);
    initTabelView();
    if (!m_pTableView) return;
    m_pTableView->setRowNumber(static_cast<int>(m_members.size()));
    m_pTableView->reloadData();
}

void LegionMemberPanel::onBackRefused(Object*) {
    engine::log("申请成员列表出错");
    // A refused first page leaves an empty list rather than the old rows, and the table is set up
    // again for no rows.
    m_members.clear();
    m_items.clear();
    initTabelView();
}

// Serves first and further pages alike: it adds to m_members and takes the page numbers from the
// reply, so m_page moves only when a reply has been taken in.
void LegionMemberPanel::initDate(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    m_page = ReplyNumber::intOf(body, "PageNum");
    m_lastPage = ReplyNumber::intOf(body, "MaxPage");
    readExtra(body);
    const int me = player()->getID();
    bool ownSeen = false;
    auto* members = body ? dynamic_cast<Dictionary*>(body->objectForKey("Members")) : nullptr;
    const int count = members ? static_cast<int>(members->count()) : 0;
    // The entries are keyed "1", "2" and so on, and not from 0. A key that is missing or holds
    // something else is skipped without ending the loop.
    for (int i = 1; i <= count; ++i) {
        auto* entry = dynamic_cast<Dictionary*>(members->objectForKey(std::to_string(i)));
        if (!entry) continue;
        auto record = std::make_unique<tagLEGIONMEMBERIFNO>(readRecord(entry));
        // The player's own post decides which menu the other rows get, so it is picked up here
        // while the rows are read.
        if (!ownSeen && record->userId == me) {
            m_ownType = record->memberType;
            ownSeen = true;
        }
        m_members.push_back(std::move(record));
    }
    // The own row may be on a page not loaded: the reply names the player's post beside the rows.
    if (!ownSeen)
        if (auto* mine = body ? dynamic_cast<Dictionary*>(body->objectForKey("MyInfo")) : nullptr)
            if (mine->objectForKey("MemberType")) m_ownType = ReplyNumber::intOf(mine, "MemberType");
}

void LegionMemberPanel::initTabelView() {
    TopAlignedList::replace(m_pTableView, this, m_pListFrame, static_cast<int>(m_members.size()), kRowsInView,
                            this);
}

// Entries whose row no longer exists give null and are left out, so a caller can use each pointer
// it gets without a test.
std::vector<LegionMemberItem*> LegionMemberPanel::shownRows() const {
    std::vector<LegionMemberItem*> rows;
    for (const auto& weak : m_items)
        if (LegionMemberItem* row = weak.get()) rows.push_back(row);
    return rows;
}

void LegionMemberPanel::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    if (!cell || index < 0 || index >= static_cast<int>(m_members.size())) return;
    const tagLEGIONMEMBERIFNO* record = m_members[static_cast<std::size_t>(index)].get();
    bool made = false;
    LegionMemberItem* row = cellRowMade<LegionMemberItem>(cell, kRowTag, made);
    if (!row) return;
    // Noted once, when the row is made; a recycled cell brings back a row that is already in the
    // list.
    if (made) m_items.emplace_back(row);
    row->setDate(record);
    // Must follow setDate, which switches the highlight off. The choice is kept as a user id, so
    // it survives reloading and recycling.
    if (record->userId == m_selected) row->setSelect(true);
    // A freshly made cell does not ask for a page, nor does a row shown while a page is loading or
    // after the last page has come.
    if (isNew || made || m_bPageLoading || m_page >= m_lastPage) return;
    // With 20 records loaded from page 1 of 3, only the row at index 19 asks for page 2.
    if (index < static_cast<int>(m_members.size()) - 1 || !m_pTableView) return;
    requestOtherMember();
}

void LegionMemberPanel::requestOtherMember() {
    if (m_page >= m_lastPage) return; // also keeps the next page's number in range
    const int next = m_page + 1;
    // Until the page ends (its reply, a refusal, the time-out, or at once when it cannot go) the list
    // holds still where it stands and asks for nothing more.
    m_place.hold(m_pTableView);
    // Set before sending, because the request can end at once when it cannot go; set afterwards,
    // the flag would stay on and block further pages.
    m_bPageLoading = true;
    const bool up = m_sortField == conSortField() ? m_bConUp : m_bVipUp;
    sendList(next, up ? 0 : 1, callfuncO_selector(LegionMemberPanel::onRequestOtherMember), nullptr, true,
             callfuncO_selector(LegionMemberPanel::onRequestOtherRefused));
}

void LegionMemberPanel::onRequestOtherMember(Object* reply) {
    // Only the page after the last one loaded is added: a late reply to a page asked for again, or one
    // from before page 1 came again, adds nothing.
    if (ReplyNumber::intOf(NetReply::body(reply), "PageNum") == m_page + 1) initDate(reply);
    // Runs for a reply that was not added as well, so that the list is not left held.
    afterPage();
}

void LegionMemberPanel::onRequestOtherRefused(Object*) {
    // The page counter stays: the same page is asked for again the next time the last row shows.
    engine::log("申请其他成员列表出错");
    afterPage();
}

void LegionMemberPanel::afterPage() {
    // Cleared before the table test: close() may have removed the table while the page was on its
    // way, and the flag must not outlast the request.
    m_bPageLoading = false;
    if (!m_pTableView) return;
    m_pTableView->setIsScroll(true);
    // The new row count has to be known before the reload, and the kept place is restored after
    // it, since it refers to the reloaded rows.
    m_pTableView->setRowNumber(static_cast<int>(m_members.size()));
    m_pTableView->reloadData();
    m_place.keepRows(m_pTableView);
}

void LegionMemberPanel::unSelect() {
    for (LegionMemberItem* row : shownRows())
        row->setSelect(false);
}

// Null when the user is not among the loaded pages. The pointer is good only until m_members is
// cleared, so callers use it at once and keep the id instead.
const tagLEGIONMEMBERIFNO* LegionMemberPanel::findInfoByID(int userId) const {
    for (const auto& record : m_members)
        if (record->userId == userId) return record.get();
    return nullptr;
}

// The order of the tests matters: the own row wins over every post, and a leader's row gives 1
// whoever taps it. A leader gets 7 on a deputy's row and 0 on an ordinary one; a deputy gets 8 on
// an ordinary row but 1 on another deputy's; an ordinary member gets 1 on both.
int LegionMemberPanel::menuKindFor(int rowType, bool ownRow, int ownType) {
    if (ownRow) return 2;
    if (rowType == 1) return 1;
    if (rowType == 2) return ownType == 1 ? 7 : 1;
    if (ownType == 1) return 0;
    if (ownType == 2) return 8;
    return 1;
}

void LegionMemberPanel::TableListCellWithSelected(TableViewCell* cell, int) {
    // The tag is the one under which tableListCellWithShowed puts the row into its cell.
    auto* row = cell ? dynamic_cast<LegionMemberItem*>(cell->getChildByTag(kRowTag)) : nullptr;
    if (!row) return;
    // Clears the rows that exist now; a row scrolled out of sight gets its state from m_selected
    // when it is shown again.
    unSelect();
    row->setSelect(true);
    m_selected = row->getID();
    rowChosen(row);
}

void LegionMemberPanel::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool LegionMemberPanel::ccTouchBegan(Touch* touch, Event*) {
    // The selection callback brings only the cell and its index, so the point is kept here for
    // rowChosen to open the menu at.
    if (touch) m_touchPoint = touch->getLocation();
    return true;
}

void LegionMemberPanel::rowChosen(LegionMemberItem* row) {
    const bool own = row->getID() == player()->getID();
    const int kind = menuKindFor(row->isLeader(), own, m_ownType);
    Menu* menu = Singleton<Menu>::instance();
    menu->show(kind, m_touchPoint, nullptr, 0);
    Integer* id = Integer::create(row->getID());
    struct {
        int item;
        SEL_CallFuncO action;
        Object* data;
    } const actions[] = {
        {kCard, callfuncO_selector(LegionMemberPanel::showCard), id},
        {kMail, callfuncO_selector(LegionMemberPanel::sendEmail), id},
        {kChat, callfuncO_selector(LegionMemberPanel::chatWith), String::create(row->getName())},
        {kMakeLeader, callfuncO_selector(LegionMemberPanel::applyLeader), id},
        {kExpel, callfuncO_selector(LegionMemberPanel::fireLegion), id},
        {kLeave, callfuncO_selector(LegionMemberPanel::quitLegion), nullptr},
        {kMakeDeputy, callfuncO_selector(LegionMemberPanel::applyDeputyLeader), id},
    };
    // Every action is bound whatever the menu kind, so a new kind needs no change here. The items
    // carry the user's id or name and not the record, which may be gone by the time one is tapped.
    for (const auto& a : actions)
        menu->setCBFun(a.item, this, a.action, a.data);
}

void LegionMemberPanel::chatWith(Object* name) {
    auto* nickname = dynamic_cast<String*>(name);
    panels()->removeAllView();
    if (ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController())
        chat->privateChat(nickname ? nickname->getString() : std::string());
}

void LegionMemberPanel::sendEmail(Object* id) {
    auto* user = dynamic_cast<Integer*>(id);
    const tagLEGIONMEMBERIFNO* record = user ? findInfoByID(user->getValue()) : nullptr;
    // The name is needed for the mail, so a member who has dropped out of the loaded list ends it
    // here with the window still open.
    if (!record) return;
    RefPtr<Dictionary> addressee(Dictionary::create());
    addressee->setObject(String::create(record->name), "Name");
    addressee->setObject(String::create(""), "MailID");
    RefPtr<LegionMemberPanel> hold(this);
    // The addressee is complete before the window closes, as the record may not outlast it. The
    // two RefPtr keep the dictionary and the panel alive until the event has been dispatched.
    panels()->close(ViewIds::kLegionMembers);
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_WRITE_TO_EVENT", addressee.get());
}

void LegionMemberPanel::showCard(Object* id) {
    auto* user = dynamic_cast<Integer*>(id);
    // The card needs the id alone, so unlike the mail it does not depend on the record being
    // loaded.
    if (!user) return;
    RefPtr<Dictionary> card(Dictionary::create());
    card->setObject(Integer::create(30), "operateType");
    card->setObject(Integer::create(user->getValue()), "FriendUserId");
    RefPtr<LegionMemberPanel> hold(this);
    panels()->close(ViewIds::kLegionMembers);
    GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_FRIENDCARD", card.get());
}

// Asks before acting on a member. The sure callback takes no argument, so the id waits in m_target
// for it. Without a record there is no name to show and no dialog opens, which means neither
// callback will come.
void LegionMemberPanel::confirm(const char* key, int userId, SEL_CallFunc sure) {
    m_target = userId;
    const tagLEGIONMEMBERIFNO* record = findInfoByID(userId);
    if (!record) return;
    Tip::showTip(text(key, {record->name}), this, sure,
                 callfunc_selector(LegionMemberPanel::cancelAppointment), nullptr, false);
}

void LegionMemberPanel::applyLeader(Object* id) {
    auto* user = dynamic_cast<Integer*>(id);
    // The flag is shared with applyDeputyLeader, so just one appointment dialog can be open at a
    // time, whichever of the two it is.
    if (m_bAppointPending || !user) return;
    m_bAppointPending = true;
    confirm("legionApplyLeader", user->getValue(), callfunc_selector(LegionMemberPanel::sureApplyLeader));
    // confirm opened no dialog in this case, so no button would ever release the flag.
    if (!findInfoByID(user->getValue())) m_bAppointPending = false;
}

void LegionMemberPanel::applyDeputyLeader(Object* id) {
    auto* user = dynamic_cast<Integer*>(id);
    if (m_bAppointPending || !user) return;
    m_bAppointPending = true;
    confirm("legionDeputyLeader", user->getValue(), callfunc_selector(LegionMemberPanel::sureDeputyLeader));
    // Released here for the same reason as in applyLeader: no dialog, no callback.
    if (!findInfoByID(user->getValue())) m_bAppointPending = false;
}

// The answer no to a question from confirm: nothing was sent, so giving back the flag is enough.
void LegionMemberPanel::cancelAppointment() {
    m_bAppointPending = false;
}

void LegionMemberPanel::fireLegion(Object* id) {
    auto* user = dynamic_cast<Integer*>(id);
    if (!user) return;
    confirm("legionFireMember", user->getValue(), callfunc_selector(LegionMemberPanel::sureFireLegion));
}

namespace {
Dictionary* userParams(int id) {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(id), "UserId");
    return params;
}
} // namespace

void LegionMemberPanel::sureApplyLeader() {
    // The flag covers the open dialog and not the request, so it is free again before the sending.
    m_bAppointPending = false;
    request(kLeaderType, userParams(m_target), callfuncO_selector(LegionMemberPanel::onApplyLeaderBack));
}

void LegionMemberPanel::sureDeputyLeader() {
    m_bAppointPending = false;
    request(kDeputyType, userParams(m_target), callfuncO_selector(LegionMemberPanel::onApplyDeputyBack));
}

void LegionMemberPanel::sureFireLegion() {
    request(kFireType, userParams(m_target), callfuncO_selector(LegionMemberPanel::onFireLegionBack),
            {.refused = callfuncO_selector(LegionMemberPanel::onFireRefused)});
}

void LegionMemberPanel::onApplyLeaderBack(Object*) {
    // Handing over the leadership makes the player an ordinary member. The value serves the menus
    // until page 1 arrives, where initDate reads the post from the reply if it is there.
    m_ownType = 3;
    refresh();
}

void LegionMemberPanel::onApplyDeputyBack(Object*) {
    // Naming a deputy leaves the player the leader; the list is loaded again to show the new
    // badge.
    m_ownType = 1;
    refresh();
}

void LegionMemberPanel::onFireLegionBack(Object*) {
    refresh();
}

void LegionMemberPanel::onFireRefused(Object*) {
    // Nothing changed on the list, so it is not loaded again.
    engine::log("开除成员失败");
}

// Needs no target and no pending flag, so the dialog gets no cancel callback: there is nothing to
// undo.
void LegionMemberPanel::quitLegion(Object*) {
    Tip::showTip(text("legiontuichujuntuanerchitip"), this,
                 callfunc_selector(LegionMemberPanel::sureQuitLegion), nullptr, nullptr, false);
}

void LegionMemberPanel::sureQuitLegion() {
    request(kQuitType, nullptr, callfuncO_selector(LegionMemberPanel::onQuitLegionBack), {.spinner = true});
}

void LegionMemberPanel::onQuitLegionBack(Object*) {
    // Only an accepted leave changes the legion state.
    RefPtr<LegionMemberPanel> hold(this);
    // The views go before the legion state changes, and the reference above keeps the panel alive
    // if it goes with them.
    panels()->removeAllView();
    Singleton<LegionController>::instance()->leftLegion();
}
