#include "core/base/SingletonRegistry.h"

#include <algorithm>
#include <vector>

namespace {
// Built on first use so that singletons made during static initialisation find it ready.
std::vector<SingletonRegistry::Releaser>& releasers() {
    static std::vector<SingletonRegistry::Releaser> list;
    return list;
}
} // namespace

void SingletonRegistry::add(Releaser releaser) {
    if (!releaser || contains(releaser)) return;
    releasers().push_back(releaser);
}

void SingletonRegistry::remove(Releaser releaser) {
    auto& list = releasers();
    list.erase(std::remove(list.begin(), list.end(), releaser), list.end());
}

bool SingletonRegistry::contains(Releaser releaser) {
    const auto& list = releasers();
    return std::find(list.begin(), list.end(), releaser) != list.end();
}

std::size_t SingletonRegistry::count() {
    return releasers().size();
}

void SingletonRegistry::releaseAllForTests() {
    auto& list = releasers();
    // A releaser usually removes itself; take it out first so one that does not cannot loop forever.
    while (!list.empty()) {
        Releaser last = list.back();
        list.pop_back();
        last();
    }
}
