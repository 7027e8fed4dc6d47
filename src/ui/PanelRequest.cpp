#include "ui/PanelRequest.h"

#include "net/base/NetReply.h"
#include "ui/LoadingView.h"
#include "ui/RequestDesk.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

void PanelRequest::holdSpinner() {
    Singleton<LoadingView>::instance()->hold();
}

void PanelRequest::releaseSpinner() {
    if (Singleton<LoadingView>::hasInstance()) Singleton<LoadingView>::instance()->release();
}

PanelRequest::PanelRequest(RequestDesk* desk, engine::Object* owner, engine::SEL_CallFuncO handler,
                           const RequestOptions& options)
    : m_pDesk(desk), m_pOwner(owner), m_handler(handler), m_refused(options.refused),
      m_quiet(options.quiet || options.battle), m_refusalFade(options.refusalFade),
      m_spinner(options.spinner), m_pButton(options.button), m_pTextButton(options.textButton),
      m_pShield(options.shield) {
    if (options.button) options.button->setEnabled(false);
    if (options.textButton) options.textButton->setEnabled(false);
    if (options.shield) options.shield->setTouchEnabled(true);
    if (m_spinner) holdSpinner();
}

PanelRequest::~PanelRequest() {
    unlock();
}

int PanelRequest::spinnerHolders() {
    return Singleton<LoadingView>::hasInstance() ? Singleton<LoadingView>::instance()->getHolds() : 0;
}

void PanelRequest::unlock() {
    if (XCustomButton* button = m_pButton.get()) button->setEnabled(true);
    if (XButton* button = m_pTextButton.get()) button->setEnabled(true);
    if (engine::Layer* shield = m_pShield.get()) shield->setTouchEnabled(false);
    m_pButton = nullptr;
    m_pTextButton = nullptr;
    m_pShield = nullptr;
    if (m_spinner) releaseSpinner();
    m_spinner = false;
}

void PanelRequest::timeOut() {
    engine::RefPtr<PanelRequest> hold(this);
    unlock();
    if (!m_refusedOnTimeout) return;
    m_timedOut = true;
    engine::RefPtr<engine::Object> owner(m_pOwner.get());
    if (owner && m_refused) (owner.get()->*m_refused)(nullptr);
}

void PanelRequest::onReply(engine::Object* reply) {
    engine::RefPtr<PanelRequest> hold(this);
    engine::RefPtr<RequestDesk> desk(m_pDesk.get());
    engine::RefPtr<engine::Object> owner(m_pOwner.get());
    if (!desk) return;
    // The desk takes requests again even when the reply's target has gone (a row that asked through
    // its panel): only the handler is skipped.
    desk->endRequest(this);
    if (!owner) return;
    const bool succeeded = NetReply::succeeded(reply);
    // A refusal after the time-out: the time-out has ended the request as refused already.
    if (!succeeded && m_timedOut) return;
    if (!succeeded && !m_quiet) RequestDesk::showRefusal(reply, m_refusalFade);
    const engine::SEL_CallFuncO call = succeeded ? m_handler : m_refused;
    if (call) (owner.get()->*call)(reply);
}
