// The engine's notification centre: named notifications with an optional object filter.
//
// Rules:
// - addObserver(target, selector, name, object): the same target and name twice is ignored.
// - postNotification(name, object) calls, in registration order, the observers of that name whose filter
//   object is null or is the posted object; the selector receives the posted object.
// - A post runs over the observers registered when it started: observers added during it are called from
//   the next post on, and removals during it apply after it (a removed observer still hears this post).
// - Targets are held weakly, strongly during each call; a dead target is skipped and dropped. Filter
//   objects are compared by identity and not held.
// - Main thread only.
#pragma once

#include "engine/Callback.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
public:
    static NotificationCenter* sharedNotificationCenter();
    // Destroys the shared instance (tests, shut-down); the next access makes a new one.
    static void resetShared();

    void addObserver(Object* target, SEL_CallFuncO selector, const std::string& name, Object* object);
    void removeObserver(Object* target, const std::string& name);
    // Returns how many observers were removed.
    int removeAllObservers(Object* target);

    void postNotification(const std::string& name);
    void postNotification(const std::string& name, Object* object);

    // Observers currently registered (dead targets not yet dropped included).
    unsigned int observerCount() const { return static_cast<unsigned int>(m_observers.size()); }

private:
    struct Observer {
        CallFuncO callback;
        std::string name;
        const Object* filter = nullptr;
        uint64_t filterId = 0;
    };
    using ObserverPtr = std::shared_ptr<Observer>;

    void erase(const ObserverPtr& observer);

    std::vector<ObserverPtr> m_observers;
};

} // namespace engine
