#include "engine/HttpClient.h"

#include "engine/Director.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"

namespace engine {

namespace {
HttpClient* g_client = nullptr;
}

HttpClient* HttpClient::getInstance() {
    if (!g_client) g_client = new HttpClient();
    return g_client;
}

HttpClient* HttpClient::existing() {
    return g_client;
}

void HttpClient::destroyInstance() {
    delete g_client;
    g_client = nullptr;
}

HttpClient::HttpClient() : m_alive(std::make_shared<std::atomic<bool>>(true)) {}

HttpClient::~HttpClient() {
    m_alive->store(false);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done.clear();
    }
    m_inFlight.clear();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    const uint64_t id = m_nextId++;
    HttpTransfer::Request transfer;
    transfer.post = request->getRequestType() == HttpRequest::Type::Post;
    transfer.url = request->getUrl();
    transfer.body = request->getRequestData();
    const TransferPolicy policy = request->getPolicy();
    m_inFlight.emplace_back(id, RefPtr<HttpRequest>(request));
    std::shared_ptr<std::atomic<bool>> alive = m_alive;
    m_worker.post([this, alive, id, transfer, policy](const std::atomic<bool>& cancel) {
        Done done;
        done.id = id;
        done.result = HttpTransfer::fetch(transfer, policy, done.body, &cancel);
        if (alive->load()) finished(std::move(done));
    });
}

void HttpClient::finished(Done done) {
    bool post = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done.push_back(std::move(done));
        post = !m_drainPosted;
        m_drainPosted = true;
    }
    if (post) {
        std::shared_ptr<std::atomic<bool>> alive = m_alive;
        Director::sharedDirector()->performInMainThread([this, alive] {
            if (alive->load()) deliverOne();
        });
    }
}

void HttpClient::deliverOne() {
    Done done;
    bool more = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_done.empty()) {
            m_drainPosted = false;
            return;
        }
        done = std::move(m_done.front());
        m_done.pop_front();
        more = !m_done.empty();
        if (!more) m_drainPosted = false;
    }
    if (more) {
        // One reply per frame: the next waits for the next frame's hand-off step.
        std::shared_ptr<std::atomic<bool>> alive = m_alive;
        Director::sharedDirector()->performInMainThread([this, alive] {
            if (alive->load()) deliverOne();
        });
    }
    RefPtr<HttpRequest> request;
    for (auto it = m_inFlight.begin(); it != m_inFlight.end(); ++it) {
        if (it->first == done.id) {
            request = it->second;
            m_inFlight.erase(it);
            break;
        }
    }
    if (!request) return;
    HttpResponse* response = HttpResponse::create(request.get(), done.result, std::move(done.body));
    RefPtr<Object> target(request->getTarget());
    SEL_HttpResponse selector = request->getSelector();
    if (target && selector) (target.get()->*selector)(nullptr, response);
}

} // namespace engine
