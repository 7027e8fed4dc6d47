#include "arena/MatchPannel.h"

#include "core/CityPort.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "net/CAsyncSocket.h"
#include "ui/NodePlace.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "widgets/XButton.h"

MatchPannel* MatchPannel::create(int kind) {
    return engine::create<MatchPannel>([](MatchPannel* dialog, int k) { return dialog->init(k); }, kind);
}

bool MatchPannel::init(int kind) {
    if (!BaseView::init()) return false;
    m_kind = kind;
    setPanelTouch(PanelTouchMode::Modal);
    engine::Node* root = build({"MatchPannel", "matching.ccbi", {node(m_pCancelPlace, "2")}});
    if (!root) return false;
    // The dialog covers the window: every touch that begins is its own.
    setContentSize(engine::Director::sharedDirector()->getWinSize());
    m_pCancel = XButton::create(panelText("battleCancelMatching"), this,
                                callfunc_selector(MatchPannel::cancelMatching), 0, 50, 49, 1, 0);
    if (m_pCancel) {
        m_pCancel->setAnchorPoint(engine::Point(0.5f, 0.5f));
        if (m_pCancelPlace) placeByCentre(m_pCancel, m_pCancelPlace->getPosition());
        root->addChild(m_pCancel, 2);
    }
    if (m_pCancelPlace) m_pCancelPlace->removeFromParentAndCleanup(true);
    m_pCancelPlace = nullptr;
    // No dialog for a matching that could not be asked.
    return request(kMatchRequest, nullptr, callfuncO_selector(MatchPannel::beginEnterPvpCallBack),
                   {.failed = callfuncO_selector(MatchPannel::onMatchEnded)});
}

void MatchPannel::beginEnterPvpCallBack(engine::Object*) {
    engine::RefPtr<MatchPannel> hold(this);
    cityPort().loginBattlePVPScene(m_kind);
    leave();
}

void MatchPannel::onMatchEnded(engine::Object*) {
    leave();
}

void MatchPannel::cancelMatching() {
    engine::RefPtr<MatchPannel> hold(this);
    // The matching's reply, if it is still to come, starts nothing.
    forgetRequests();
    // Refused, unanswered or not sent (told at once), the withdrawal ends the dialog all the same.
    if (!request(kCancelRequest, nullptr, callfuncO_selector(MatchPannel::cancelMatchingCallBack),
                 {.quiet = true, .battle = true, .failed = callfuncO_selector(MatchPannel::onMatchEnded)}))
        return;
    // A battle server out of reach leaves the cancel queued behind a re-login that failed: nothing
    // will carry it now, so the dialog goes at once.
    if (!CAsyncSocket::GetInstance()->checkConnect()) leave();
}

void MatchPannel::cancelMatchingCallBack(engine::Object*) {
    leave();
}

void MatchPannel::leave() {
    engine::RefPtr<MatchPannel> hold(this);
    forgetRequests();
    removeFromParentAndCleanup(true);
}

void MatchPannel::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}
