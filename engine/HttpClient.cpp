#include "engine/HttpClient.h"

#include "engine/Director.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"

namespace engine {

namespace {
HttpClient* g_client = nullptr;
}

HttpClient* HttpClient::getInstance() {
    if (!g_client) g_client = new HttpClient();
    return g_client;
}

void HttpClient::destroyInstance() {
    delete g_client;
    g_client = nullptr;
}

HttpClient::HttpClient() : m_alive(std::make_shared<std::atomic<bool>>(true)) {
    HttpTransfer::globalInit();
    m_thread = std::thread([this] { run(); });
}

HttpClient::~HttpClient() {
    m_alive->store(false);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_jobs.clear();
        m_done.clear();
    }
    m_cancel.store(true);
    m_wake.notify_all();
    m_thread.join();
    m_inFlight.clear();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    Job job;
    job.id = m_nextId++;
    job.request.post = request->getRequestType() == HttpRequest::Type::Post;
    job.request.url = request->getUrl();
    job.request.body = request->getRequestData();
    job.policy = request->getPolicy();
    m_inFlight.emplace_back(job.id, RefPtr<HttpRequest>(request));
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_all();
}

void HttpClient::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping) return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        Done done;
        done.id = job.id;
        done.result = HttpTransfer::fetch(job.request, job.policy, done.body, &m_cancel);
        bool post = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping) return;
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
