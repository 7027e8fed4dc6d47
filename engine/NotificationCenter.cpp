/*
 * Delivers a named post to the observers registered under that name, calling each through a weakly
 * held target. A post works on a copied list of shared entries, so handlers can change the
 * registered list meanwhile; an entry whose call returns false is then dropped from the registered
 * list.
 */
#include "engine/NotificationCenter.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine {

namespace {
NotificationCenter* s_shared = nullptr;
}

NotificationCenter* NotificationCenter::sharedNotificationCenter() {
    if (!s_shared) s_shared = new NotificationCenter();
    return s_shared;
}

void NotificationCenter::resetShared() {
    delete s_shared;
    s_shared = nullptr;
}

void NotificationCenter::addObserver(Object* target, SEL_CallFuncO selector, const std::string& name,
                                     Object* object) {
    if (!target || !selector) {
        log("NotificationCenter: ignoring an observer without target or selector for %s", name.c_str());
        return;
    }
    // Entries of dead targets go first, so that they neither count as duplicates nor pile up.
    std::erase_if(m_observers, [](const ObserverPtr& o) { return !o->callback.alive(); });
    // The selector and filter are not compared: a second registration of a target for the same
    // name is dropped even if they differ.
    for (const ObserverPtr& o : m_observers)
        if (o->name == name && o->callback.hasTarget(target)) return;
    auto observer = std::make_shared<Observer>();
    observer->callback = CallFuncO(target, selector);
    observer->name = name;
    observer->filter = object;
    // The filter is not retained, and a new object may get a dead one's address; the id tells them
    // apart.
    observer->filterId = object ? object->getObjectId() : 0;
    m_observers.push_back(std::move(observer));
}

void NotificationCenter::removeObserver(Object* target, const std::string& name) {
    std::erase_if(m_observers,
                  [&](const ObserverPtr& o) { return o->name == name && o->callback.hasTarget(target); });
}

int NotificationCenter::removeAllObservers(Object* target) {
    return static_cast<int>(
        std::erase_if(m_observers, [&](const ObserverPtr& o) { return o->callback.hasTarget(target); }));
}

void NotificationCenter::postNotification(const std::string& name) {
    postNotification(name, nullptr);
}

void NotificationCenter::postNotification(const std::string& name, Object* object) {
    // A snapshot: handlers may add or remove observers, or post again, while this runs.
    std::vector<ObserverPtr> snapshot;
    for (const ObserverPtr& o : m_observers)
        if (o->name == name) snapshot.push_back(o);
    for (const ObserverPtr& o : snapshot) {
        if (o->filter) {
            // The pointer test comes first: a null object differs from the non-null filter and is
            // skipped before its id would be read.
            if (o->filter != object || object->getObjectId() != o->filterId) continue;
        }
        if (!o->callback.invoke(object)) erase(o);
    }
}

void NotificationCenter::erase(const ObserverPtr& observer) {
    // A handler may have removed the entry already, so not finding it is normal.
    auto it = std::find(m_observers.begin(), m_observers.end(), observer);
    if (it != m_observers.end()) m_observers.erase(it);
}

} // namespace engine
