/*
 * Links the port slots into a list through their own constructors, and answers queries by walking
 * it.
 */
#include "core/base/PortRegistry.h"

#include <algorithm>

namespace {
// Constant-initialised, so a slot made during any other file's start-up finds it ready.
constinit PortRegistry::Entry* g_first = nullptr;
} // namespace

// Adds itself at the front without allocating: after A, then B, the list reads B, A.
PortRegistry::Entry::Entry(const char* name) : m_name(name), m_pNext(g_first) {
    g_first = this;
}

std::vector<std::string> PortRegistry::names() {
    std::vector<std::string> out;
    for (const Entry* e = g_first; e; e = e->m_pNext)
        out.emplace_back(e->m_name);
    // Sorted because the list order follows start-up order, which C++ leaves open between source
    // files.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> PortRegistry::missing() {
    std::vector<std::string> out;
    for (const Entry* e = g_first; e; e = e->m_pNext)
        if (!e->installed()) out.emplace_back(e->m_name);
    std::sort(out.begin(), out.end());
    return out;
}

void PortRegistry::uninstallAllForTests() {
    for (Entry* e = g_first; e; e = e->m_pNext)
        e->uninstall();
}
