#include "ui/RequestDesk.h"

#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "net/CAsyncSocket.h"
#include "net/CitySocket.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "ui/BaseView.h"
#include "ui/LoadingView.h"
#include "ui/PanelRequest.h"
#include "ui/PanelText.h"

#include <algorithm>

RequestDesk::RequestDesk(engine::Object* owner) : m_pOwner(owner) {}

RequestDesk::~RequestDesk() {
    forget();
}

bool RequestDesk::request(int type, engine::Dictionary* params, engine::SEL_CallFuncO handler,
                          const RequestOptions& options) {
    engine::RefPtr<PanelRequest> made = begin(handler, options);
    if (!made) {
        refuseToBegin(options);
        return false;
    }
    if (options.battle) {
        // The battle connection queues what it cannot send yet and holds its target weakly.
        CAsyncSocket::GetInstance()->sendWithType(type, made.get(), callfuncO_selector(PanelRequest::onReply),
                                                  params, options.data);
    } else {
        send(type, made.get(), callfuncO_selector(PanelRequest::onReply), params, options.data);
        if (m_pendingKeys.back().empty()) {
            // Nothing went out (the connection said why): the button works again.
            notSent(made.get());
            return false;
        }
    }
    sent(made);
    return true;
}

bool RequestDesk::battleLogin(engine::SEL_CallFuncO handler, const RequestOptions& options) {
    RequestOptions login = options;
    login.battle = true;
    login.alongside = false;
    engine::RefPtr<PanelRequest> made = begin(handler, login);
    if (!made) {
        refuseToBegin(login);
        return false;
    }
    made->endAsRefusedOnTimeout();
    CAsyncSocket* socket = CAsyncSocket::GetInstance();
    socket->login(made.get(), callfuncO_selector(PanelRequest::onReply));
    if (!socket->checkConnect()) {
        // Nothing can answer a battle server out of reach.
        notSent(made.get());
        return false;
    }
    sent(made);
    return true;
}

void RequestDesk::refuseToBegin(const RequestOptions& options) {
    if (!options.failed || !m_pOwner.get()) return;
    // Not under way and never kept: it only tells its owner, and leaves alone the button, shield and
    // spinner that the request under way may hold.
    RequestOptions told;
    told.failed = options.failed;
    told.data = options.data;
    engine::Object* target = options.target ? options.target : m_pOwner.get();
    auto made = engine::RefPtr<PanelRequest>::adopt(new PanelRequest(this, target, nullptr, told));
    made->notSent();
}

void RequestDesk::notSent(PanelRequest* request) {
    engine::RefPtr<PanelRequest> hold(request);
    endRequest(request);
    request->notSent();
}

bool RequestDesk::isLoggingIn() const {
    return m_pRequest && m_pRequest->endsAsRefusedOnTimeout();
}

engine::RefPtr<PanelRequest> RequestDesk::begin(engine::SEL_CallFuncO handler,
                                                const RequestOptions& options) {
    engine::Object* owner = m_pOwner.get();
    if (!owner || (m_pRequest && !options.alongside)) return nullptr;
    engine::Object* target = options.target ? options.target : owner;
    auto made = engine::RefPtr<PanelRequest>::adopt(new PanelRequest(this, target, handler, options));
    if (!options.alongside) m_pRequest = made;
    return made;
}

void RequestDesk::sent(const engine::RefPtr<PanelRequest>& request) {
    m_requests.push_back(request);
    request->startTimeout(BaseView::requestTimeout());
}

void RequestDesk::send(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                       engine::Dictionary* params, engine::Object* data) {
    m_pendingKeys.push_back(
        Singleton<CitySocket>::instance()->sendWithType(type, target, selector, params, data));
}

// The desk's one hold: a close by hand (closeLoading) ends it, so the next wait holds the spinner again
// and a release after such a close takes nothing from another holder.
bool RequestDesk::holdsSpinner() const {
    return m_spinner.held();
}

void RequestDesk::holdSpinner() {
    m_spinner.take();
}

void RequestDesk::releaseSpinner() {
    m_spinner.give();
}

void RequestDesk::forget() {
    engine::RefPtr<RequestDesk> hold(this);
    releaseSpinner();
    std::vector<engine::RefPtr<PanelRequest>> dropped;
    dropped.swap(m_requests);
    if (m_pRequest && std::find(dropped.begin(), dropped.end(), m_pRequest) == dropped.end())
        dropped.push_back(m_pRequest);
    m_pRequest = nullptr;
    for (const engine::RefPtr<PanelRequest>& request : dropped) {
        request->stopTimeout();
        request->unlock();
    }
    if (!m_pendingKeys.empty()) {
        // Keys come only from the connection, so it exists whenever there is one to forget.
        if (Singleton<CitySocket>::hasInstance()) {
            CitySocket* socket = Singleton<CitySocket>::instance();
            for (const std::string& key : m_pendingKeys)
                socket->removeCallBack(key);
        }
        m_pendingKeys.clear();
    }
    // Told last, so that a request its owner makes again from there is kept as any other.
    if (m_tellOnForget)
        for (const engine::RefPtr<PanelRequest>& request : dropped)
            request->notSent();
}

RequestDesk::TellOnForget::TellOnForget(RequestDesk* desk) : m_pDesk(desk), m_before(desk->m_tellOnForget) {
    desk->m_tellOnForget = true;
}

RequestDesk::TellOnForget::~TellOnForget() {
    m_pDesk->m_tellOnForget = m_before;
}

void RequestDesk::showRefusal(engine::Object* reply, float fadeSeconds) {
    auto* refused = dynamic_cast<engine::Dictionary*>(reply);
    if (!refused) return;
    auto* message = dynamic_cast<engine::Dictionary*>(refused->objectForKey("message"));
    // Copied at once: the text lives in the language manager's buffer.
    const std::string text = texts()->getMessageByServerMsg(message, nullptr, nullptr);
    toastText(text, fadeSeconds);
}

bool RequestDesk::isStandIn(const engine::Object* reply) {
    return dynamic_cast<const engine::Dictionary*>(reply) && !NetReply::hasFlag(reply);
}

void RequestDesk::endRequest(PanelRequest* request) {
    engine::RefPtr<PanelRequest> hold(request);
    request->stopTimeout();
    request->unlock();
    m_requests.erase(std::remove(m_requests.begin(), m_requests.end(), request), m_requests.end());
    if (m_pRequest == request) m_pRequest = nullptr;
}

void RequestDesk::timedOut(PanelRequest* request) {
    engine::RefPtr<PanelRequest> hold(request);
    if (m_pRequest == request) {
        engine::log("request: no answer within %.0f s, the owner takes requests again",
                    static_cast<double>(BaseView::requestTimeout()));
        m_pRequest = nullptr;
    }
    request->timeOut();
}
