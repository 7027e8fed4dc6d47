// HttpClient: the shared HTTP client. Requests go out one at a time, in the order they were sent, on
// the client's one worker thread (engine/HttpTransfer.h does the transfer); each reply reaches its
// request's selector on the main thread, at most one reply per frame, in completion order.
//
// The client retains a request from send until its reply has been delivered; the worker sees only a
// copy of the method, URL, body and policy, never the objects. Destroying the client (engine shutdown)
// aborts the running transfer and drops every undelivered reply: no selector runs after it.
//
// Main thread only, except where a function says otherwise.
#pragma once

#include "engine/HttpTransfer.h"
#include "engine/Object.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class HttpRequest;

class HttpClient {
public:
    static HttpClient* getInstance();
    // The client if one was made, else null (asking makes none).
    static HttpClient* existing();
    // Stops the worker and forgets every request (engine::shutdown).
    static void destroyInstance();

    // Queues the request; its selector runs later on the main thread. A null request does nothing.
    void send(HttpRequest* request);
    // Requests sent and not yet delivered.
    int pending() const { return static_cast<int>(m_inFlight.size()); }

    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    HttpClient();
    struct Done {
        uint64_t id = 0;
        TransferResult result;
        std::string body;
    };
    void finished(Done done); // worker thread
    void deliverOne();        // main thread

    // Main thread only.
    std::vector<std::pair<uint64_t, RefPtr<HttpRequest>>> m_inFlight;
    uint64_t m_nextId = 1;

    std::mutex m_mutex;
    std::deque<Done> m_done;
    bool m_drainPosted = false;
    std::shared_ptr<std::atomic<bool>> m_alive;
    TransferWorker m_worker; // last: joined first
};

} // namespace engine
