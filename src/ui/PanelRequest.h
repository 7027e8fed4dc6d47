// PanelRequest: one request sent through the request helper (RequestDesk), the target of its reply. The
// desk owns it until the reply comes or the desk goes; the connection holds it weakly, so a reply to an
// owner that has gone reaches nothing. While it is under way its button is off, its shield swallows
// touches and its spinner (one count of the loading spinner) is up, until its reply or its time-out.
// A shield that is the top layer, and a request whose reply writes what is stored, hold the top layer's
// touch by a count of their own (Global::holdTopTouch), which no other switch lifts; the latter also
// takes a count of the spinner once it is still out after the connection's slow-reply delay.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"
#include "engine/Object.h"
#include "ui/LoadingView.h"

class RequestDesk;
class XButton;
class XCustomButton;
struct RequestOptions;

class PanelRequest : public engine::Object {
public:
    PanelRequest(RequestDesk* desk, engine::Object* owner, engine::SEL_CallFuncO handler,
                 const RequestOptions& options);
    ~PanelRequest() override;

    void onReply(engine::Object* reply);
    // The buttons come back on, the shield lets touches through and the spinner goes (once).
    void unlock();
    // Its time-out, counted from its send; the desk ends it (see timeOut).
    void startTimeout(float seconds);
    void stopTimeout();
    // The time-out: unlocked, then the failed handler runs with a stand-in reply; a battle login's
    // refused handler runs first, with no reply, and a refusal that comes later runs nothing more.
    void timeOut();
    // Nothing left: the failed handler runs with a stand-in reply.
    void notSent();
    // A battle login ends as refused when its time-out comes.
    void endAsRefusedOnTimeout() { m_refusedOnTimeout = true; }
    bool endsAsRefusedOnTimeout() const { return m_refusedOnTimeout; }

    // How many holders keep the loading spinner up now; a holder that takes a count gives it back.
    static int spinnerHolders();
    static void holdSpinner();
    static void releaseSpinner();

private:
    void onTimeoutTick(float dt);
    // The connection's slow-reply delay has passed with the request still out.
    void onSlowTick(float dt);
    // The failed handler, at most once: with the refused reply, or with a stand-in (no "flag"; the
    // request's data as "XcustomData").
    void fail(engine::Object* reply);

    engine::WeakPtr<RequestDesk> m_pDesk;
    engine::WeakPtr<engine::Object> m_pOwner;
    engine::SEL_CallFuncO m_handler;
    engine::SEL_CallFuncO m_refused;
    engine::SEL_CallFuncO m_failed;
    engine::RefPtr<engine::Object> m_pData;
    bool m_quiet;
    float m_refusalFade;
    LoadingView::Count m_spinner;
    bool m_stores;
    int m_topTicket = -1; // its hold of the top layer's touch (-1: none)
    bool m_refusedOnTimeout = false;
    bool m_timedOut = false;
    bool m_failedRan = false;
    engine::WeakPtr<XCustomButton> m_pButton;
    engine::WeakPtr<XButton> m_pTextButton;
    engine::WeakPtr<engine::Layer> m_pShield;
};
