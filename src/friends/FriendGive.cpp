/*
 * Runs a two-press exchange with the server beside a timed animation. The first press sends the
 * draw and starts the marker; the reply stores the drawn type and the stop point, which the timer
 * callback chooseNext() then looks for on its own. When the slowing steps are done, chooseEnd()
 * gives back the give button alone, and as m_drawnType is now above 0, the same button callback
 * sends the confirmation. m_phase holds the state of the run: -1 turns freely, 0 looks for the
 * stop point, 1 and up counts ticks between slowing steps.
 */
#include "friends/FriendGive.h"

#include "city/CityContext.h"
#include "city/NewCityLayer.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/views/GeneralTextTip.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "friends/FriendsViewIds.h"
#include "friends/VisitsController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelLayout.h"
#include "ui/ParticleController.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

#include <cstdio>
#include <string>

using namespace engine;

namespace {
constexpr DEFCOLOR kTierColour = 32;
constexpr DEFCOLOR kInfoColour = 33;
constexpr DEFCOLOR kNameColour = 34;

Dictionary* friendParams() {
    Dictionary* params = Dictionary::create();
    params->setObject(
        Integer::create(Singleton<VisitsController>::instance()->getVisitsModel()->getIntervieweeId()),
        "FriendId");
    return params;
}
} // namespace

// Counts six steps back from the drawn kind, round the circle. Type 13 with 6 kinds: kind 3, 3 - 7
// = -4, raised once to 2; six steps from index 2 end on index 2, which is kind 3. Type 2 with 3
// kinds: -5, -2, then 1, and six steps end on 1 again. A count below 1 returns -1, because adding
// it could not bring the value up to 0.
int FriendGive::giveStopPoint(int sendType, int kinds) {
    if (kinds < 1) return -1;
    int stop = giveKind(sendType) - 7;
    while (stop < 0)
        stop += kinds;
    return stop;
}

FriendGive* FriendGive::create() {
    return engine::create<FriendGive>(&FriendGive::initView);
}

FriendGive::~FriendGive() {
    stopTimers();
}

bool FriendGive::initView() {
    if (!BaseView::init()) return false;
    // chooseNext() takes its remainder by this count. All six gifts are built either way; with 3
    // kinds the marker just stays on the first three.
    m_kinds = kindCount(Singleton<VisitsController>::instance()->getVisitsModel()->getFavor());
    setPanelTouch(PanelTouchMode::Modal);
    LabelTTF *low = nullptr, *high = nullptr, *info = nullptr;
    Node *givePlace = nullptr, *helpPlace = nullptr;
    Node* places[kMaxKinds] = {};
    Node* marks[kMaxKinds] = {};
    Node* root =
        build({"FriendGive",
               "FriendGive.ccbi",
               {label(low, "1", nullptr, {0, kTierColour}), label(high, "2", nullptr, {0, kTierColour}),
                label(info, "3", "infoGive", {0, kInfoColour}), node(givePlace, "4"), node(m_pMarker, "5"),
                node(helpPlace, "6"), nodes(places, "", 10), labels(m_pNames, "", 20, {0, kNameColour}),
                nodes(marks, "", 30)}});
    // Without its layout the panel still counts as created; the button and marker pointers stay
    // null, and the methods that use them check for that.
    if (!root) return true;
    char tier[64];
    std::snprintf(tier, sizeof tier, "%s>%d", text("favorabilityHead").c_str(), 1);
    if (low) low->setString(tier);
    std::snprintf(tier, sizeof tier, "%s>%d", text("favorabilityHead").c_str(), 1000);
    if (high) high->setString(tier);
    m_pGiveButton = XButton::create(text("giveBtn"), this, callfunc_selector(FriendGive::buttonCallBack), 1,
                                    50, 37, 3, 0);
    if (m_pGiveButton && givePlace) {
        const Size b = m_pGiveButton->getContentSize();
        m_pGiveButton->setPosition(
            Point(givePlace->getPositionX() - b.width / 2, givePlace->getPositionY() - b.height / 2));
        m_pGiveButton->setAnchorPoint(Point(0.5f, 0.5f));
        root->addChild(m_pGiveButton);
    }
    const int priority = global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) - 2;
    for (int pos = 0; pos < kMaxKinds; ++pos) {
        char frame[32];
        std::snprintf(frame, sizeof frame, "giveLogo%d.png", pos + 1);
        if (Node* place = places[pos]) {
            m_pGifts[pos] = XCustomButton::create(this, callfunc_selector(FriendGive::buttonCallBack), frame,
                                                  frame, frame, "friendGive.plist", 0);
            if (m_pGifts[pos]) {
                m_pGifts[pos]->setButtonPriority(priority, false);
                // The button takes over the place's position and tag, so both are read before the
                // place is removed from its parent.
                m_pGifts[pos]->setPosition(place->getPosition());
                m_pGifts[pos]->setTag(place->getTag());
                place->removeFromParentAndCleanup(true);
                root->addChild(m_pGifts[pos]);
            }
        }
        if (m_pNames[pos]) {
            m_pNames[pos]->setString(text("naemGive" + std::to_string(pos + 1)).c_str());
            m_pNames[pos]->setZOrder(1);
        }
        if (marks[pos]) marks[pos]->setZOrder(2);
    }
    moveMarker();
    m_pSelected = Singleton<ParticleController>::instance()->createCellSelectedEffect();
    if (m_pSelected) {
        m_pSelected->setScale(1.5f);
        m_pSelected->setVisible(false);
        root->addChild(m_pSelected);
    }
    if (helpPlace)
        if (XCustomButton* help =
                XCustomButton::create(this, callfunc_selector(FriendGive::showHelp), "helpunselect.png",
                                      "help_select.png", "", "component.plist", -25)) {
            help->setAnchorPoint(Point(0.5f, 0.5f));
            helpPlace->addChild(help);
        }
    return true;
}

void FriendGive::setButtonsEnabled(bool on) {
    for (XCustomButton* gift : m_pGifts)
        if (gift) gift->setEnabled(on);
    if (m_pGiveButton) m_pGiveButton->setEnabled(on);
}

void FriendGive::moveMarker() {
    XCustomButton* gift = getGiftButton(m_highlight);
    if (m_pMarker && gift) m_pMarker->setPosition(gift->getPosition());
}

void FriendGive::stopTimers() {
    m_bTurning = false;
    unschedule(schedule_selector(FriendGive::chooseNext));
    unschedule(schedule_selector(FriendGive::chooseSlow));
}

// Old timers are cleared first, so that no leftover chooseSlow() cuts into the new run. A normal
// run starts at phase -1 and gets 0 from chooseSlow() after kSlowAfter; a late reply already knows
// its stop point and starts at 0.
void FriendGive::startWheel(bool slowing) {
    stopTimers();
    m_phase = slowing ? 0 : -1;
    m_slowSteps = 0;
    m_wait = 1;
    m_bStopped = false;
    m_bTurning = true;
    schedule(schedule_selector(FriendGive::chooseNext), kTick);
    if (!slowing) scheduleOnce(schedule_selector(FriendGive::chooseSlow), kSlowAfter);
}

// m_drawnType decides what the press means: 0 draws, above 0 confirms. The buttons go off before
// anything is sent; the handlers that end a request turn them on again or close the panel.
void FriendGive::buttonCallBack() {
    if (isRequestPending()) return;
    setButtonsEnabled(false);
    if (m_drawnType > 0)
        sureGive();
    else
        chooseStrat();
}

void FriendGive::chooseStrat() {
    // The wheel turns only for a draw that went; a draw that did not go, or that ends refused or
    // unanswered, leaves the panel as it was with its buttons on again (onDrawRefused).
    if (!request(kDrawType, friendParams(), callfuncO_selector(FriendGive::getGiveCallback),
                 {.failed = callfuncO_selector(FriendGive::onDrawRefused)}))
        return;
    m_stopPoint = -1;
    startWheel(false);
}

void FriendGive::chooseSlow(float) {
    m_phase = 0;
}

// One call per tick. Up to phase 0 the marker moves each time; while the reply is out m_stopPoint
// is -1, which no index equals, so it goes on turning. From phase 1 the calls are counted up to
// m_wait, which grows by one between steps: the steps come after 1, 2, 3, 4, 5 and 6 ticks, 21
// ticks or 2.1 s in all.
void FriendGive::chooseNext(float) {
    if (m_phase <= 0) {
        m_highlight = (m_highlight + 1) % m_kinds;
        moveMarker();
        if (m_phase == 0 && m_highlight == m_stopPoint) m_phase = 1;
        return;
    }
    const int p = m_phase;
    m_phase = p + 1;
    if (p < m_wait) return;
    m_highlight = (m_highlight + 1) % m_kinds;
    moveMarker();
    m_phase = 1;
    if (m_slowSteps++ == kSlowSteps - 1) {
        stopTimers();
        chooseEnd();
        return;
    }
    ++m_wait;
}

void FriendGive::getGiveCallback(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body || !body->objectForKey("SendType")) {
        onDrawRefused(reply);
        return;
    }
    m_drawnType = ReplyNumber::intOf(body, "SendType");
    m_finalIndex = giveKind(m_drawnType) - 1;
    m_stopPoint = giveStopPoint(m_drawnType, m_kinds);
    // Still turning: chooseNext() finds the new stop point by itself, so nothing is restarted.
    if (m_bTurning) return;
    // A draw answered after its time-out, which stopped the wheel: it turns again to the drawn kind.
    setButtonsEnabled(false);
    startWheel(true);
}

void FriendGive::onDrawRefused(Object*) {
    stopTimers();
    // Back to 0, so that the next press draws again instead of confirming.
    m_drawnType = 0;
    m_stopPoint = -1;
    m_phase = -1;
    setButtonsEnabled(true);
}

void FriendGive::chooseEnd() {
    m_bStopped = true;
    if (m_pGiveButton) {
        m_pGiveButton->setLabelText(text("loginsureBtn"));
        m_pGiveButton->setEnabled(true);
    }
    if (m_pSelected) {
        if (XCustomButton* gift = getGiftButton(m_finalIndex)) m_pSelected->setPosition(gift->getPosition());
        m_pSelected->setVisible(true);
    }
}

void FriendGive::sureGive() {
    request(kConfirmType, friendParams(), callfuncO_selector(FriendGive::callbackSureGive),
            {.refused = callfuncO_selector(FriendGive::onConfirmRefused),
             .failed = callfuncO_selector(FriendGive::onConfirmFailed),
             .stores = true});
}

void FriendGive::callbackSureGive(Object* reply) {
    // Keeps the panel alive to the end of the method, as closing the view may drop its last owner.
    RefPtr<FriendGive> hold(this);
    if (Dictionary* body = NetReply::body(reply)) {
        PlayerInfo* player = ::player();
        Dictionary* box = Dictionary::create();
        box->setObject(String::create(body->valueForKey("PosId")->getString()), "PosId");
        // The box's type is the drawn type itself plus 500, not the gift kind: type 13 gives 513.
        box->setObject(
            String::create(std::to_string(ReplyNumber::add(ReplyNumber::intOf(body, "SendType"), 500))),
            "BuildType");
        box->setObject(String::create(body->valueForKey("EndTime")->getString()), "EndTime");
        box->setObject(String::create(player->getNickName()), "NickName");
        box->setObject(String::create(std::to_string(player->getID())), "UserId");
        if (NewCityLayer* city = Singleton<CityContext>::instance()->getCityMapLayer()) city->addGiveBox(box);
        GameEventListener::shareGameEventListener()->dispatcherEvent("MINUS_GIVECOUNT", String::create("1"));
    }
    // Reached with and without a body: a refusal, which comes here through onConfirmRefused(),
    // closes the panel too but places no box and sends no event.
    panels()->closeView(ViewIds::kFriendGive, false, true);
}

void FriendGive::onConfirmRefused(Object* reply) {
    callbackSureGive(reply);
}

// Unanswered or not sent (a refusal has closed the panel): the drawn gift may be confirmed again.
void FriendGive::onConfirmFailed(Object*) {
    if (m_pGiveButton) m_pGiveButton->setEnabled(true);
}

void FriendGive::showHelp() {
    Array* lines = Array::create();
    for (int i = 1; i <= 4; ++i)
        lines->addObject(String::create(text("giveHelp" + std::to_string(i))));
    GeneralTextTip::showTextTip(lines, Size(0, 300), this);
}
