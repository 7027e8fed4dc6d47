#include "bridge/UpdateHost.h"

#include <mutex>

namespace {
std::mutex g_mutex;
UpdateHost g_host;
} // namespace

UpdateHost updateHost() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_host;
}

void installUpdateHost(const UpdateHost& host) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_host = host;
}
