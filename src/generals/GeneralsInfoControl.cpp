/*
 * Opens the windows about generals and routes the server's reply to their pages. openPanel stores
 * the user and opens a view; prepare then records the layout, and showPages takes the pages and
 * sends the request. The reply comes back through getGeneralInfo, which replaces the shared roster
 * before a page reads it. Closing the window drops the request and, if another player's generals
 * were lent to the roster, restores the player's own. The roster's reload runs on a second desk,
 * so closing a window does not cancel it.
 */
#include "generals/GeneralsInfoControl.h"

#include "core/base/GameEventListener.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/GeneralDetailsInfo.h"
#include "generals/GeneralExclusiveSkill.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"

using namespace engine;

// Two desks keep the two requests apart: onWindowClosed forgets the window's one while a reload
// goes on. adopt takes over the reference that new created, so none is left to release by hand.
GeneralsInfoControl::GeneralsInfoControl()
    : m_pDesk(engine::RefPtr<RequestDesk>::adopt(new RequestDesk(this))),
      m_pReloadDesk(engine::RefPtr<RequestDesk>::adopt(new RequestDesk(this))) {}

// The desks are reference counted and were given this object as their owner; both must drop it in
// case one outlives the controller.
GeneralsInfoControl::~GeneralsInfoControl() {
    m_pDesk->forget();
    m_pReloadDesk->forget();
}

void GeneralsInfoControl::registerReload() {
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(GeneralsInfoControl::updateGeneralListFromServe),
        GeneralListModel::kReloadEvent, nullptr);
}

void GeneralsInfoControl::updateGeneralListFromServe(Object*) {
    // The roster's reload goes beside the window's own request; the model logs a refusal.
    m_pReloadDesk->request(
        GeneralListModel::kListType, nullptr,
        callfuncO_selector(GeneralsInfoControl::onGeneralListFromServeBack),
        {.refused = callfuncO_selector(GeneralsInfoControl::onGeneralListFromServeBack), .quiet = true});
}

// Success and refusal both arrive here, and the model tells them apart.
void GeneralsInfoControl::onGeneralListFromServeBack(Object* reply) {
    Singleton<GeneralListModel>::instance()->onGeneralListFromServeBack(reply);
}

// The user id must be stored before the switch, because the init methods read it from m_userId to
// build their arguments.
void GeneralsInfoControl::openPanel(eOpenPanelType type, int userId, bool closeAll) {
    if (closeAll) panels()->removeAllView();
    m_userId = userId;
    switch (type) {
    case kOpenPanelSkill:
        initSkillView();
        break;
    case kOpenPanelInfoAndSkill:
        initInfoAndSkillView();
        break;
    case kOpenPanelDetailAndSkill:
        initDetailsAndSkillView();
        break;
    default:
        // Layout 1 has no catalog row that would call prepare, so its call is recorded here.
        prepare(type, userId);
        initInfoView();
        break;
    }
}

void GeneralsInfoControl::initSkillView() {
    panels()->open(viewIdOf(kOpenPanelSkill), PanelArgs{.first = kOpenPanelSkill, .second = m_userId});
}

void GeneralsInfoControl::initInfoAndSkillView() {
    // Layouts 3 and 4 share one view id, so the first argument is what tells them apart.
    panels()->open(viewIdOf(kOpenPanelInfoAndSkill),
                   PanelArgs{.first = kOpenPanelInfoAndSkill, .second = m_userId});
}

void GeneralsInfoControl::initDetailsAndSkillView() {
    panels()->open(viewIdOf(kOpenPanelDetailAndSkill),
                   PanelArgs{.first = kOpenPanelDetailAndSkill, .second = m_userId});
}

void GeneralsInfoControl::prepare(eOpenPanelType type, int userId) {
    // Any id but 0 is a player named, the player's own included: his pages are locked as well.
    m_userId = userId;
    m_openedType = type;
    ++m_openRequests;
    engine::log("GeneralsInfoControl: layout %d for user %d", static_cast<int>(type), m_userId);
}

// Must follow prepare, since the request sent here reads the user and layout recorded there. The
// pages are held weakly, and a layout with one page leaves the other null.
void GeneralsInfoControl::showPages(GeneralDetailsInfo* details, GeneralExclusiveSkill* skill) {
    m_pDetails = details;
    m_pSkill = skill;
    callGeneralInfo();
}

// User 0 sends 15017 without parameters; user 7, for example, sends 15013 with "UserId" 7.
void GeneralsInfoControl::callGeneralInfo() {
    Dictionary* params = nullptr;
    if (m_userId != 0) {
        params = Dictionary::create();
        params->setObject(Integer::create(m_userId), "UserId");
    }
    // The window asked for travels with its request (its layout, the player named, its pages): a later
    // window may be opened before a late reply.
    Dictionary* window = Dictionary::create();
    window->setObject(Integer::create(m_openedType), kLayoutKey);
    window->setObject(Integer::create(m_userId), kUserKey);
    // A page that is absent or already gone gets no entry, and pageOf later returns null for it.
    if (GeneralDetailsInfo* details = m_pDetails.get()) window->setObject(details, kDetailsKey);
    if (GeneralExclusiveSkill* skill = m_pSkill.get()) window->setObject(skill, kSkillKey);
    m_pDesk->request(m_userId != 0 ? kOtherType : kOwnType, params,
                     callfuncO_selector(GeneralsInfoControl::getGeneralInfo),
                     {.spinner = true, .data = window});
}

void GeneralsInfoControl::getGeneralInfo(Object* reply) {
    // The layout is read from the request's own data and not from m_openedType, which a later
    // prepare may have changed.
    switch (ReplyNumber::intOf(NetReply::dataAs<Dictionary>(reply), kLayoutKey)) {
    case kOpenPanelInfo:
        setGeneralInfo(reply);
        break;
    case kOpenPanelSkill:
    case kOpenPanelDetailAndSkill:
        setGeneralSkill(reply);
        break;
    case kOpenPanelInfoAndSkill:
        setGeneralInfo(reply);
        setGeneralSkill(reply);
        break;
    default:
        break;
    }
}

bool GeneralsInfoControl::takeRoster(Object* reply) {
    if (!NetReply::succeeded(reply)) {
        // A reply that is null or not a dictionary carries no message, so nothing is shown for it.
        if (auto* refused = dynamic_cast<Dictionary*>(reply)) texts()->printMessageByServerMsg(refused);
        return false;
    }
    // The generals shown become the roster, another player's too. The player's own are kept at the
    // first lend (layout 3 hands one reply over twice), to come back when the window closes.
    GeneralListModel* roster = Singleton<GeneralListModel>::instance();
    // The flag keeps the copy to the first lend. For user 7 in layout 3, the first pass saves the
    // player's own generals; without the flag the second pass would save user 7's in their place.
    if (userOf(reply) != 0 && !m_rosterLent) {
        m_pOwnRoster = Dictionary::create();
        for (DictElement* e : *roster->getGeneralListInfo())
            m_pOwnRoster->setObject(e->getObject(), e->getIntKey());
        m_rosterLent = true;
    }
    Dictionary* body = NetReply::body(reply);
    // The copy above has to be complete before this call replaces the list. A reply without
    // "Generals" passes null, the same argument giveRosterBack uses to empty the roster.
    roster->updateGeneralListInfo(body ? dynamic_cast<Array*>(body->objectForKey("Generals")) : nullptr);
    return true;
}

// Empties the roster first, so that the lent generals do not mix with the kept ones, then inserts
// the kept records in their saved order and lets the copy go.
void GeneralsInfoControl::giveRosterBack() {
    GeneralListModel* roster = Singleton<GeneralListModel>::instance();
    roster->updateGeneralListInfo(nullptr);
    if (m_pOwnRoster)
        for (DictElement* e : *m_pOwnRoster)
            roster->insertGeneralInfo(dynamic_cast<GeneralModel*>(e->getObject()));
    m_pOwnRoster = nullptr;
}

int GeneralsInfoControl::userOf(Object* reply) {
    return ReplyNumber::intOf(NetReply::dataAs<Dictionary>(reply), kUserKey);
}

// Null when the request carried no data, the page was not in it, or the object under the key is of
// another type.
template <class Page> Page* GeneralsInfoControl::pageOf(Object* reply, const char* key) {
    auto* window = NetReply::dataAs<Dictionary>(reply);
    return window ? dynamic_cast<Page*>(window->objectForKey(key)) : nullptr;
}

void GeneralsInfoControl::setGeneralInfo(Object* reply) {
    // The roster is updated even when the page is gone; the page check comes afterwards and ends
    // just the display part.
    if (!takeRoster(reply)) return;
    auto* details = pageOf<GeneralDetailsInfo>(reply, kDetailsKey);
    if (!details) return;
    details->setGeneralInfo(reply);
    if (userOf(reply) != 0) details->setIsLock(true);
}

void GeneralsInfoControl::setGeneralSkill(Object* reply) {
    if (!takeRoster(reply)) return;
    auto* skill = pageOf<GeneralExclusiveSkill>(reply, kSkillKey);
    if (!skill) return;
    skill->setGeneralInfo(reply);
    if (userOf(reply) != 0) skill->setSuccinctBtnByEnabled(false);
}

void GeneralsInfoControl::onTabClosed() {
    // Layout 4 ends the exclusive-skill guide step as it closes.
    if (m_openedType == kOpenPanelDetailAndSkill)
        if (GeneralExclusiveSkill* skill = m_pSkill.get()) skill->closeGeneralSkill();
    onWindowClosed();
}

void GeneralsInfoControl::onWindowClosed(Object*) {
    // A reply still on its way finds no callback.
    m_pDesk->forget();
    m_pSkill = nullptr;
    m_pDetails = nullptr;
    // A named player's generals held the roster while the window was up: the player's own come back,
    // as kept, then as the server has them.
    if (m_rosterLent) {
        // Clearing the flag lets the next lend take a fresh copy. The kept records go back before
        // the reload is sent, so the roster is the player's own while the answer is awaited.
        m_rosterLent = false;
        giveRosterBack();
        updateGeneralListFromServe();
    }
}
