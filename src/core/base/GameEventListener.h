// GameEventListener: the process-wide named-event bus.
//
// Rules:
// - Subscriptions are kept in subscription order; a second subscription of the same target to the
//   same name is ignored (the first keeps its selector and filter).
// - dispatcherEvent walks a copy of the list taken when it starts, so subscriptions added during a
//   delivery are first called by the next one. A subscription is called when its filter is the very
//   object dispatched (identity), or its filter is null, or the object is null.
// - A subscription removed inside a callback is unlinked and disarmed at once (never called again,
//   not even later in the same delivery) and freed when the outermost delivery ends.
// - Targets are held weakly, and strongly during each call: a subscription whose target was
//   destroyed without unsubscribing is skipped and dropped, never called.
// - Callbacks may subscribe, unsubscribe and dispatch (nested deliveries run to completion first).
// - Main thread only; nothing is locked.
#pragma once

#include "engine/Callback.h"
#include "engine/Object.h"

#include <string>
#include <vector>

class Monitor;

class GameEventListener : public engine::Object {
public:
    static GameEventListener* shareGameEventListener();

    void addEventListener(engine::Object* target, engine::SEL_CallFuncO selector, const char* name,
                          engine::Object* param);
    void removeEventListener(engine::Object* target, const char* name);
    void dispatcherEvent(const char* name, engine::Object* object);
    bool checkMonitorExist(engine::Object* target, const char* name) const;

    // Armed subscriptions whose target is alive (tests and diagnostics).
    std::size_t subscriptionCount() const;
    // The names with an armed subscription of a live target, each once, in the order first subscribed
    // (tests, diagnostics and the fuzz targets that feed every handler of a name).
    std::vector<std::string> subscribedNames() const;
    // Removed subscriptions waiting for the outermost delivery to end.
    std::size_t retiredCount() const { return m_retired.size(); }

    ~GameEventListener() override;

private:
    GameEventListener() = default;
    static void releaseForTests();

    // Finds the armed subscription of a live target under a name; subscriptions and index.
    std::ptrdiff_t find(engine::Object* target, const char* name) const;
    // Takes the subscription at index out of the list: freed now, or retired while a call runs.
    void unlinkAt(std::size_t index);
    // Drops subscriptions whose target died without unsubscribing.
    void dropOrphans();

    std::vector<Monitor*> m_subscriptions;
    std::vector<Monitor*> m_retired;
    int m_deliveryDepth = 0;
    int m_callbackDepth = 0;
};
