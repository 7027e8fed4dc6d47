/*
 * Resolves a host name on a detached worker while the caller waits for a limited time. Caller and
 * worker share one LookUp record, whose mutex guards the answer and the finished flag. Whichever
 * side lets go last frees the record.
 */
#include "core/base/GethostByname.h"

#include "engine/Log.h"

#include <arpa/inet.h>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <sys/socket.h>
#include <thread>

namespace {

struct LookUp {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::string answer;
};

double s_timeout = GethostByname::kDefaultTimeoutSeconds;
GethostByname::Resolver s_resolver;

} // namespace

std::string GethostByname::systemResolve(const std::string& name) {
    addrinfo hints{};
    // Asks for IPv4 only, because the result is read as a sockaddr_in below.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &result) != 0 || !result) return "";
    std::string answer;
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(result->ai_addr);
    if (result->ai_family == AF_INET && inet_ntop(AF_INET, &address->sin_addr, text, sizeof text))
        answer = text;
    freeaddrinfo(result);
    return answer;
}

std::string GethostByname::hostname2ipaddr(const std::string& name) {
    if (name.empty()) return "";
    auto lookUp = std::make_shared<LookUp>();
    // The worker gets its own copy of the resolver, so a later setResolver does not affect a
    // look-up already running.
    Resolver resolve = s_resolver ? s_resolver : Resolver(&GethostByname::systemResolve);
    // The worker keeps the shared record alive, so giving up on it leaves nothing dangling.
    std::thread([lookUp, resolve, name] {
        // Resolved before taking the lock; holding it here would keep the caller from returning
        // when its time runs out.
        std::string answer = resolve(name);
        std::lock_guard<std::mutex> lock(lookUp->mutex);
        lookUp->answer = std::move(answer);
        lookUp->finished = true;
        lookUp->done.notify_all();
    }).detach();

    std::unique_lock<std::mutex> lock(lookUp->mutex);
    const auto limit = std::chrono::duration<double>(s_timeout > 0 ? s_timeout : 0);
    // The predicate covers a worker that finishes before the wait begins, and spurious wake-ups. A
    // timeout of 0 or less checks the flag without waiting.
    if (!lookUp->done.wait_for(lock, limit, [&] { return lookUp->finished; })) {
        engine::log("GethostByname: no answer for a host name within %g s", s_timeout);
        return "";
    }
    return lookUp->answer;
}

void GethostByname::setLookUpTimeout(double seconds) {
    s_timeout = seconds;
}

void GethostByname::setResolver(Resolver resolver) {
    s_resolver = std::move(resolver);
}
