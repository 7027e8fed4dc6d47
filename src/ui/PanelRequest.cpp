/*
 * Takes one request from the locks set in its constructor to its end by reply, time-out or failed
 * send. A time-out and a failed send unlock here and then call the owner's handlers; a reply first
 * passes through the desk's endRequest. unlock forgets what it gives back, so several ends and the
 * destructor can all call it. Desk, owner, button and shield are held weakly and are checked
 * before each use.
 */
#include "ui/PanelRequest.h"

#include "core/Global.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "net/CitySocket.h"
#include "net/base/NetReply.h"
#include "ui/LoadingView.h"
#include "ui/RequestDesk.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

namespace {
engine::Scheduler* scheduler() {
    return engine::Director::sharedDirector()->getScheduler();
}
} // namespace

void PanelRequest::holdSpinner() {
    Singleton<LoadingView>::instance()->hold();
}

void PanelRequest::releaseSpinner() {
    if (Singleton<LoadingView>::hasInstance()) Singleton<LoadingView>::instance()->release();
}

PanelRequest::PanelRequest(RequestDesk* desk, engine::Object* owner, engine::SEL_CallFuncO handler,
                           const RequestOptions& options)
    : m_pDesk(desk), m_pOwner(owner), m_handler(handler), m_refused(options.refused),
      m_failed(options.failed), m_pData(options.data), m_quiet(options.quiet || options.battle),
      m_refusalFade(options.refusalFade), m_stores(options.stores), m_pButton(options.button),
      m_pTextButton(options.textButton) {
    if (options.button) options.button->setEnabled(false);
    if (options.textButton) options.textButton->setEnabled(false);
    // A shield that is the top layer goes by ticket instead of by its touch switch. m_pShield then
    // stays null, so unlock does not switch the top layer's touch off.
    const bool topShield = options.shield && options.shield == global()->getTopLayer();
    if (options.shield && !topShield) {
        m_pShield = options.shield;
        options.shield->setTouchEnabled(true);
    }
    // One ticket serves both reasons, so a storing request with the top layer as its shield still
    // holds it once.
    if (topShield || m_stores) m_topTicket = global()->holdTopTouch();
    // A storing request without a spinner of its own gets one only after kLoadingDelay; an unlock
    // before that cancels it.
    if (options.spinner)
        m_spinner.take();
    else if (m_stores)
        scheduler()->scheduleSelector(schedule_selector(PanelRequest::onSlowTick), this, 0, 0,
                                      CitySocket::kLoadingDelay, false);
}

void PanelRequest::onSlowTick(float) {
    scheduler()->unscheduleSelector(schedule_selector(PanelRequest::onSlowTick), this);
    m_spinner.take();
}

// The scheduler holds its target weakly: a time-out left scheduled reaches nothing once it has gone.
PanelRequest::~PanelRequest() {
    unlock();
}

int PanelRequest::spinnerHolders() {
    return Singleton<LoadingView>::hasInstance() ? Singleton<LoadingView>::instance()->getHolds() : 0;
}

void PanelRequest::unlock() {
    // Each lock is forgotten once given back. A second unlock, such as the destructor's, therefore
    // cannot turn on a button that other code has switched off in the meantime.
    if (XCustomButton* button = m_pButton.get()) button->setEnabled(true);
    if (XButton* button = m_pTextButton.get()) button->setEnabled(true);
    if (engine::Layer* shield = m_pShield.get()) shield->setTouchEnabled(false);
    m_pButton = nullptr;
    m_pTextButton = nullptr;
    m_pShield = nullptr;
    if (m_topTicket != -1) global()->releaseTopTouch(m_topTicket);
    m_topTicket = -1;
    // A tick left pending would raise the spinner for a request that is already over.
    if (m_stores) scheduler()->unscheduleSelector(schedule_selector(PanelRequest::onSlowTick), this);
    m_spinner.give();
}

void PanelRequest::startTimeout(float seconds) {
    // Interval 0 and repeat 0 with the wait as the delay: one tick, the given seconds from now.
    scheduler()->scheduleSelector(schedule_selector(PanelRequest::onTimeoutTick), this, 0, 0, seconds, false);
}

void PanelRequest::stopTimeout() {
    scheduler()->unscheduleSelector(schedule_selector(PanelRequest::onTimeoutTick), this);
}

void PanelRequest::onTimeoutTick(float) {
    // The desk may drop its reference while it ends the request; this one keeps the object alive
    // until the method returns.
    engine::RefPtr<PanelRequest> hold(this);
    stopTimeout();
    if (RequestDesk* desk = m_pDesk.get())
        desk->timedOut(this);
    else
        timeOut();
}

void PanelRequest::fail(engine::Object* reply) {
    if (m_failedRan || !m_failed) return;
    // Set before the handler is called, so a handler that leads back here does not run it again.
    m_failedRan = true;
    // A strong reference for the length of the call, since the handler may close the panel that is
    // the owner.
    engine::RefPtr<engine::Object> owner(m_pOwner.get());
    if (!owner) return;
    engine::RefPtr<engine::Dictionary> standIn;
    if (!reply) {
        standIn = engine::Dictionary::create();
        if (m_pData) standIn->setObject(m_pData.get(), "XcustomData");
        reply = standIn.get();
    }
    (owner.get()->*m_failed)(reply);
}

void PanelRequest::timeOut() {
    engine::RefPtr<PanelRequest> hold(this);
    // Comes before the handlers, so they find the controls usable again and can send a new
    // request.
    unlock();
    if (m_timedOut) return;
    m_timedOut = true;
    engine::RefPtr<engine::Object> owner(m_pOwner.get());
    // The refused handler gets a null reply here and must accept that; the failed handler after it
    // gets a dictionary.
    if (owner && m_refusedOnTimeout && m_refused) (owner.get()->*m_refused)(nullptr);
    fail(nullptr);
}

void PanelRequest::notSent() {
    engine::RefPtr<PanelRequest> hold(this);
    unlock();
    fail(nullptr);
}

void PanelRequest::onReply(engine::Object* reply) {
    engine::RefPtr<PanelRequest> hold(this);
    engine::RefPtr<RequestDesk> desk(m_pDesk.get());
    engine::RefPtr<engine::Object> owner(m_pOwner.get());
    // Without a desk the whole reply is dropped, the success handler included.
    if (!desk) return;
    // The desk takes requests again even when the reply's target has gone (a row that asked through
    // its panel): only the handler is skipped.
    desk->endRequest(this);
    if (!owner) return;
    // The battle login's reply comes without the data the connection keeps for other replies.
    auto* message = dynamic_cast<engine::Dictionary*>(reply);
    if (m_pData && message && !message->objectForKey("XcustomData"))
        message->setObject(m_pData.get(), "XcustomData");
    const bool succeeded = NetReply::succeeded(reply);
    if (succeeded) {
        // Late or not: the request was real.
        if (m_handler) (owner.get()->*m_handler)(reply);
        return;
    }
    // A battle login's time-out has ended it as refused already.
    if (m_timedOut && m_refusedOnTimeout) return;
    // An ordinary request refused after its time-out still shows the message and runs its refused
    // handler. Only the failed handler is left out, because fail already ran it at the time-out.
    if (!m_quiet) RequestDesk::showRefusal(reply, m_refusalFade);
    if (m_refused) (owner.get()->*m_refused)(reply);
    fail(reply);
}
