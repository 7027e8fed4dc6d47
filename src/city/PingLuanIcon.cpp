/*
 * Turns the fight record kept in PlayerInfo into the icon's text, zoom and visibility, driven by
 * repeated calls to updateTime. onRequestInfo and lister write that record; updateTime reads it
 * and moves it on when a period runs out. Two flags steer the asking: m_bReceived says the record
 * may be used, m_bPending that a request is still out. Times are stored as absolute server
 * seconds, so the remaining time is worked out afresh on each refresh.
 */
#include "city/PingLuanIcon.h"

#include "city/CityViewIds.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/NetMessage.h"
#include "net/base/ReplyNumber.h"
#include "tower/TowerViewIds.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZoomEffectButton.h"

#include <algorithm>
#include <climits>
#include <cstdint>

using namespace engine;

namespace {
constexpr const char* kPush = "219";
constexpr const char* kReset = "PINGLUAN_RESTETSTATE";
constexpr int kButtonHolderTag = 1;
constexpr int kLabelTag = 2;
constexpr int kPacificationFunction = 8;
constexpr int kOnColour = 41;
constexpr int kOffColour = 1006;

// Null when the message is no dictionary or carries no dictionary under "body".
Dictionary* bodyOf(Object* message) {
    auto* dict = dynamic_cast<Dictionary*>(message);
    return dict ? dynamic_cast<Dictionary*>(dict->objectForKey("body")) : nullptr;
}

int serverTime() {
    return Singleton<TimerManager>::instance()->getServerTime();
}
} // namespace

PingLuanIcon* PingLuanIcon::create() {
    return engine::create<PingLuanIcon>(&PingLuanIcon::init);
}

bool PingLuanIcon::init() {
    if (!BaseView::init()) return false;
    on(kPush, callfuncO_selector(PingLuanIcon::lister));
    on(kReset, callfuncO_selector(PingLuanIcon::resetState));
    Node* holder = nullptr;
    build({"PingLuanIcon",
           "PingLuanIcon.ccbi",
           {label(m_pLabel, std::to_string(kLabelTag)), node(holder, std::to_string(kButtonHolderTag))},
           PanelLayout::Load::Owned});
    m_pButton = ZoomEffectButton::create();
    m_pButton->setTarGet(callfuncO_selector(PingLuanIcon::openView), this, "mainUIDaojishi.png",
                         "MainUI.plist", global()->getMainUIPriority(), nullptr);
    m_pButton->setClickSize(10, 10, Color4B(180, 180, 180, 0));
    // Without a holder the button never joins the tree, so the pointer is dropped and the null
    // checks elsewhere skip it.
    if (holder)
        holder->addChild(m_pButton);
    else
        m_pButton = nullptr;
    // Comes after the button is made, so the override disables the button along with hiding the
    // icon.
    setVisible(false);
    return true;
}

void PingLuanIcon::setVisible(bool visible) {
    BaseView::setVisible(visible);
    if (m_pButton) m_pButton->setEnable(visible);
}

void PingLuanIcon::requestInfo() {
    // One that did not go is asked again at the next refresh.
    m_bPending = true;
    // The pending flag is raised before this call; raised after it, it would overwrite the
    // clearing done by a handler that ran during the call.
    request(kRequestType, nullptr, callfuncO_selector(PingLuanIcon::onRequestInfo),
            {.quiet = true, .failed = callfuncO_selector(PingLuanIcon::onRequestRefused)});
}

void PingLuanIcon::onRequestRefused(Object*) {
    // Refused, unanswered or not sent: nothing is known, so the next refresh asks again.
    m_bPending = false;
    m_bReceived = false;
}

void PingLuanIcon::onRequestInfo(Object* reply) {
    m_bReceived = true;
    m_bPending = false;
    Dictionary* body = bodyOf(reply);
    const int rest = ReplyNumber::intOf(body, "RestTime");
    const int fighting = ReplyNumber::intOf(body, "Fighting");
    const int finish = ReplyNumber::intOf(body, "Finish");
    PlayerInfo* p = player();
    p->setPingLuanIsPassGuide(p->getGuideProcessId() >
                              guide()->getFrighGuideProcessID(kPacificationFunction));
    p->setPingLuanFinish(finish == 1);
    p->setPingLuanFight(fighting);
    // "RestTime" is relative and is stored as an end time: 600 at server time 1000000 becomes
    // 1000600. The sum is made in 64 bits and clamped, so it cannot overflow int.
    p->setPingLuanCD(static_cast<int>(std::clamp<int64_t>(int64_t{rest} + serverTime(), INT_MIN, INT_MAX)));
    // Must follow the plain store of "Fighting": a negative rest overrides that value with state
    // 2.
    if (rest < 0) p->setPingLuanFight(2);
}

// "EndTime" is already absolute, so no server time is added. The received flag stays as it was: an
// icon that has had no reply still asks on its next refresh.
void PingLuanIcon::lister(Object* message) {
    PlayerInfo* p = player();
    p->setPingLuanFinish(false);
    p->setPingLuanFight(1);
    p->setPingLuanCD(ReplyNumber::intOf(bodyOf(message), "EndTime"));
}

// Clearing the pending flag too lets the next refresh send a request even while an earlier one is
// unanswered. The record in PlayerInfo is left alone.
void PingLuanIcon::resetState(Object*) {
    m_bPending = false;
    m_bReceived = false;
}

void PingLuanIcon::showText(const char* key, int colour) {
    if (!m_pLabel) return;
    SystemStyle* style = ::style();
    style->setDefaultFont(m_pLabel, static_cast<float>(style->getFontSize16()), colour,
                          style->getDefFontName().c_str());
    m_pLabel->setString(text(key).c_str());
}

void PingLuanIcon::updateTime() {
    if (!m_bReceived) {
        if (!m_bPending) requestInfo();
        return;
    }
    PlayerInfo* p = player();
    // Up to and including level 14 the text depends on the guide alone, and the return comes
    // before visibility, zoom or period end are looked at.
    if (p->getLevel() <= kGuideLevel) {
        showText(p->getPingLuanIsPassGuide() ? "PingLUanZhanWPL" : "PingLuanIconTime", kOnColour);
        return;
    }
    const int64_t remaining = int64_t{p->getPingLuanCD()} - serverTime();
    // A pending request keeps an ended period in this branch. Otherwise state 1 would reach the
    // request below again on each refresh until the reply came.
    if (remaining > 0 || m_bPending) {
        switch (p->getPingLuanFight()) {
        case 1:
            // Started only when no action is running, so the refresh does not restart the zoom.
            if (m_pButton && !m_pButton->isRuningAct()) m_pButton->runAction(ZoomEffectButton::kZoom, 0);
            showText(p->getPingLuanFinish() ? "PINGLUANyiPingDing" : "PingLuanIconTime", kOnColour);
            break;
        case 2:
            showText("PINGLUANJJKS", kOnColour);
            break;
        default:
            if (m_pButton) m_pButton->stopAction();
            showText("PINGLUANJJKS", kOffColour);
            break;
        }
        // With 1801 seconds left the icon is hidden, with 1800 it shows; it also stays visible at
        // zero or below while a reply is awaited.
        setVisible(remaining <= kShowWithin);
        return;
    }
    // The period is over. State 1 needs the server's word on what follows, while state 0 moves to
    // 2 locally and gets its text in this same call.
    if (p->getPingLuanFight() == 1)
        requestInfo();
    else if (p->getPingLuanFight() == 0)
        p->setPingLuanFight(2);
    if (p->getPingLuanFight() == 2) showText("PINGLUANJJKS", kOnColour);
}

void PingLuanIcon::openView(Object*) {
    if (!isVisible()) return;
    tasks()->removeAndUpdate();
    panels()->close(ViewIds::kBattleEntry);
    panels()->open(ViewIds::kLimitTimeWar);
}
