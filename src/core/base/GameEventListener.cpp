/*
 * Keeps the subscription list and delivers named events to it. A delivery walks a copy of raw
 * Monitor pointers, so whatever leaves the list meanwhile goes through unlinkAt, which parks it in
 * m_retired instead of freeing it. Two depth counters tell whether a delivery is running, and the
 * outermost one frees the parked entries and sweeps out subscriptions whose target has died.
 */
#include "core/base/GameEventListener.h"

#include "core/base/Monitor.h"
#include "core/base/SingletonRegistry.h"

#include <algorithm>
#include <cstring>

namespace {
GameEventListener* s_bus = nullptr;
} // namespace

GameEventListener* GameEventListener::shareGameEventListener() {
    if (!s_bus) {
        s_bus = new GameEventListener();
        // The game keeps the bus for the whole process; tests drop it between cases.
        SingletonRegistry::add(&GameEventListener::releaseForTests);
    }
    return s_bus;
}

void GameEventListener::releaseForTests() {
    SingletonRegistry::remove(&GameEventListener::releaseForTests);
    GameEventListener* bus = s_bus;
    // Cleared before the release, so a later shareGameEventListener makes a new bus rather than
    // returning this one.
    s_bus = nullptr;
    if (bus) bus->release();
}

GameEventListener::~GameEventListener() {
    for (Monitor* m : m_subscriptions)
        delete m;
    for (Monitor* m : m_retired)
        delete m;
}

std::ptrdiff_t GameEventListener::find(engine::Object* target, const char* name) const {
    if (!target || !name) return -1;
    for (std::size_t i = 0; i < m_subscriptions.size(); ++i) {
        const Monitor* m = m_subscriptions[i];
        // A dead target's address may be reused by a new object: only live targets match.
        if (m->getTarget() == target && std::strcmp(m->getName(), name) == 0)
            return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

void GameEventListener::unlinkAt(std::size_t index) {
    Monitor* m = m_subscriptions[index];
    m_subscriptions.erase(m_subscriptions.begin() + static_cast<std::ptrdiff_t>(index));
    // With no delivery running, no copy of the list holds this pointer, so it can be freed at
    // once.
    if (m_callbackDepth < 1 && m_deliveryDepth < 1) {
        delete m;
        return;
    }
    // A delivery may still hold it in its copy: disarm now, free when the outermost one ends.
    m->setTarget(nullptr);
    m_retired.push_back(m);
}

void GameEventListener::dropOrphans() {
    // Walks from the back because unlinkAt shifts later entries down: with orphans at 1 and 2,
    // removing 2 first leaves 1 in place.
    for (std::size_t i = m_subscriptions.size(); i-- > 0;)
        if (m_subscriptions[i]->isOrphaned()) unlinkAt(i);
}

void GameEventListener::addEventListener(engine::Object* target, engine::SEL_CallFuncO selector,
                                         const char* name, engine::Object* param) {
    if (!target || !selector || !name) return;
    dropOrphans();
    if (checkMonitorExist(target, name)) return;
    m_subscriptions.push_back(new Monitor(target, selector, name, param));
}

void GameEventListener::removeEventListener(engine::Object* target, const char* name) {
    std::ptrdiff_t i = find(target, name);
    if (i >= 0) unlinkAt(static_cast<std::size_t>(i));
}

bool GameEventListener::checkMonitorExist(engine::Object* target, const char* name) const {
    return find(target, name) >= 0;
}

std::size_t GameEventListener::subscriptionCount() const {
    std::size_t n = 0;
    for (const Monitor* m : m_subscriptions)
        if (m->getTarget()) ++n;
    return n;
}

std::vector<std::string> GameEventListener::subscribedNames() const {
    std::vector<std::string> names;
    for (const Monitor* m : m_subscriptions) {
        if (!m->getTarget()) continue;
        const std::string name = m->getName();
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

void GameEventListener::dispatcherEvent(const char* name, engine::Object* object) {
    if (!name) return;
    // The bus outlives any delivery, even one whose callback drops it in a test.
    engine::RefPtr<GameEventListener> keep(this);
    ++m_deliveryDepth;
    // The copied pointers stay valid throughout, since m_deliveryDepth is already above 0 and
    // unlinkAt therefore only retires.
    const std::vector<Monitor*> snapshot = m_subscriptions;
    for (Monitor* m : snapshot) {
        if (!m->isArmed()) continue;
        if (std::strcmp(m->getName(), name) != 0) continue;
        // A filter that has died matches only deliveries without an object.
        engine::Object* filter = m->getParam();
        // With filter A, dispatching A or null calls the subscription and dispatching B skips it.
        // The live check rejects a new object that happens to sit at a dead filter's address.
        if (filter && object && (filter != object || !m->getLiveParam())) continue;
        if (m->isOrphaned()) continue;
        ++m_callbackDepth;
        m->callBackFun(object);
        --m_callbackDepth;
    }
    // A nested delivery stops here: its end takes the depth from 2 to 1, and the outer walk may
    // still reach the retired entries.
    if (--m_deliveryDepth > 0) return;
    std::vector<Monitor*> retired;
    retired.swap(m_retired);
    for (Monitor* m : retired)
        delete m;
    // Both depths are back to 0, so targets that died during the callbacks have their
    // subscriptions freed directly.
    dropOrphans();
}
