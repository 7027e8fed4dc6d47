#include "engine/Scheduler.h"

#include "engine/Log.h"
#include "engine/Node.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct Timer {
    SEL_SCHEDULE selector = nullptr;
    float interval = 0;
    unsigned int repeat = kRepeatForever;
    float delay = 0;
    double elapsed = 0; // double, so that many small steps add up to the interval
    unsigned int fired = 0;
    bool started = false;
    bool removed = false;
};

// The timers of one target. Entries are only marked during a pass and erased after it, so that the
// indices a pass walks stay valid.
struct TimerTarget {
    WeakPtr<Object> target;
    bool paused = false;
    bool removed = false;
    std::vector<Timer> timers;

    bool is(const Object* t) const { return !removed && target.raw() == t && target.get() == t; }
};

struct UpdateEntry {
    WeakPtr<Object> target;
    SEL_SCHEDULE selector = nullptr;
    int priority = 0;
    bool paused = false;
    bool removed = false;

    bool is(const Object* t) const { return !removed && target.raw() == t && target.get() == t; }
};

} // namespace

struct Scheduler::Impl {
    std::vector<UpdateEntry> updates;        // sorted by priority, then registration
    std::vector<UpdateEntry> pendingUpdates; // added during a pass
    std::vector<std::unique_ptr<TimerTarget>> targets;
    bool inPass = false;

    // An object no scheduler ever took is found at once to have nothing here.
    TimerTarget* findTarget(const Object* t) const {
        if (!t->wasEverScheduled()) return nullptr;
        for (const auto& rec : targets)
            if (rec->is(t)) return rec.get();
        return nullptr;
    }
    UpdateEntry* findUpdate(const Object* t) {
        if (!t->wasEverScheduled()) return nullptr;
        for (auto& u : updates)
            if (u.is(t)) return &u;
        for (auto& u : pendingUpdates)
            if (u.is(t)) return &u;
        return nullptr;
    }
    const UpdateEntry* findUpdate(const Object* t) const { return const_cast<Impl*>(this)->findUpdate(t); }

    // A target already known keeps its paused state for new entries.
    bool pausedStateFor(const Object* t, bool requested) const {
        if (const TimerTarget* rec = findTarget(t)) return rec->paused;
        if (const UpdateEntry* u = findUpdate(t)) return u->paused;
        return requested;
    }

    void insertUpdate(UpdateEntry entry) {
        auto pos = std::upper_bound(updates.begin(), updates.end(), entry.priority,
                                    [](int p, const UpdateEntry& e) { return p < e.priority; });
        updates.insert(pos, std::move(entry));
    }

    void removeTarget(TimerTarget& rec) {
        rec.removed = true;
        for (Timer& t : rec.timers)
            t.removed = true;
    }

    // Erases what was marked and takes in the updates added during the pass.
    void compact() {
        if (inPass) return;
        std::erase_if(updates, [](const UpdateEntry& u) { return u.removed || u.target.expired(); });
        std::vector<UpdateEntry> pending;
        pending.swap(pendingUpdates);
        for (auto& u : pending)
            if (!u.removed && !u.target.expired()) insertUpdate(std::move(u));
        for (auto& rec : targets) {
            std::erase_if(rec->timers, [](const Timer& t) { return t.removed; });
            if (rec->timers.empty() || rec->target.expired()) rec->removed = true;
        }
        std::erase_if(targets, [](const std::unique_ptr<TimerTarget>& rec) { return rec->removed; });
    }

    void runUpdates(float dt) {
        // Adds go to pendingUpdates during the pass, so this vector neither grows nor moves.
        for (std::size_t i = 0; i < updates.size(); ++i) {
            if (updates[i].removed || updates[i].paused) continue;
            Object* t = updates[i].target.get();
            if (!t) {
                updates[i].removed = true;
                continue;
            }
            SEL_SCHEDULE selector = updates[i].selector;
            RefPtr<Object> hold(t);
            (t->*selector)(dt);
        }
    }

    void runTimers(float dt) {
        // Targets and timers added during the pass sit past the counts taken here.
        const std::size_t targetCount = targets.size();
        for (std::size_t ti = 0; ti < targetCount; ++ti) {
            TimerTarget* rec = targets[ti].get();
            const std::size_t timerCount = rec->timers.size();
            for (std::size_t k = 0; k < timerCount; ++k) {
                if (rec->removed || rec->paused) break;
                Object* t = rec->target.get();
                if (!t) {
                    removeTarget(*rec);
                    break;
                }
                Timer& timer = rec->timers[k]; // not used after the call: the call may add timers
                if (timer.removed) continue;
                if (!timer.started) {
                    timer.started = true;
                    timer.elapsed = 0;
                    continue;
                }
                timer.elapsed += dt;
                float threshold = (timer.fired == 0 && timer.delay > 0) ? timer.delay : timer.interval;
                if (timer.elapsed < threshold) continue;
                float callDt = static_cast<float>(timer.elapsed);
                timer.elapsed = 0;
                ++timer.fired;
                // Marked before the call, so that a callback scheduling its own selector again gets a
                // fresh timer instead of one that is about to end.
                if (timer.repeat != kRepeatForever && timer.fired > timer.repeat) timer.removed = true;
                SEL_SCHEDULE selector = timer.selector;
                RefPtr<Object> hold(t);
                (t->*selector)(callDt);
            }
        }
    }
};

Scheduler::Scheduler() : m_impl(std::make_unique<Impl>()) {}

Scheduler::~Scheduler() = default;

void Scheduler::update(float dt) {
    if (m_impl->inPass) {
        ENGINE_ASSERT(false, "Scheduler::update called from inside a pass");
        return;
    }
    dt *= m_fTimeScale;
    m_impl->inPass = true;
    m_impl->runUpdates(dt);
    m_impl->runTimers(dt);
    m_impl->inPass = false;
    m_impl->compact();
}

void Scheduler::noteHeld(Object* target) {
    if (target->wasEverScheduled()) return;
    target->noteHeldBy(kHeldByScheduler);
    // Once in each object's life: most targets are never scheduled.
    if (auto* node = dynamic_cast<Node*>(target)) node->heldForTheFirstTime();
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Object* target, float interval, unsigned int repeat,
                                 float delay, bool paused) {
    if (!selector || !target) {
        ENGINE_ASSERT(false, "Scheduler: null selector or target");
        return;
    }
    interval = std::max(0.0f, interval);
    TimerTarget* rec = m_impl->findTarget(target);
    if (rec) {
        for (Timer& t : rec->timers) {
            if (!t.removed && t.selector == selector) {
                t.interval = interval;
                return;
            }
        }
    } else {
        bool state = m_impl->pausedStateFor(target, paused);
        noteHeld(target);
        m_impl->targets.push_back(std::make_unique<TimerTarget>());
        rec = m_impl->targets.back().get();
        rec->target = WeakPtr<Object>(target);
        rec->paused = state;
    }
    Timer timer;
    timer.selector = selector;
    timer.interval = interval;
    timer.repeat = repeat;
    timer.delay = std::max(0.0f, delay);
    rec->timers.push_back(timer);
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Object* target, float interval, bool paused) {
    scheduleSelector(selector, target, interval, kRepeatForever, 0.0f, paused);
}

void Scheduler::scheduleUpdateForTarget(Object* target, SEL_SCHEDULE selector, int priority, bool paused) {
    if (!selector || !target) {
        ENGINE_ASSERT(false, "Scheduler: null selector or target");
        return;
    }
    if (m_impl->findUpdate(target)) return;
    UpdateEntry entry;
    entry.target = WeakPtr<Object>(target);
    entry.selector = selector;
    entry.priority = priority;
    entry.paused = m_impl->pausedStateFor(target, paused);
    noteHeld(target);
    if (m_impl->inPass)
        m_impl->pendingUpdates.push_back(std::move(entry));
    else
        m_impl->insertUpdate(std::move(entry));
}

void Scheduler::unscheduleSelector(SEL_SCHEDULE selector, Object* target) {
    if (!selector || !target) return;
    TimerTarget* rec = m_impl->findTarget(target);
    if (!rec) return;
    bool any = false;
    for (Timer& t : rec->timers) {
        if (!t.removed && t.selector == selector) t.removed = true;
        any = any || !t.removed;
    }
    if (!any) rec->removed = true;
    m_impl->compact();
}

void Scheduler::unscheduleUpdateForTarget(Object* target) {
    if (!target) return;
    if (UpdateEntry* u = m_impl->findUpdate(target)) u->removed = true;
    m_impl->compact();
}

void Scheduler::unscheduleAllForTarget(Object* target) {
    if (!target) return;
    TimerTarget* rec = m_impl->findTarget(target);
    UpdateEntry* u = m_impl->findUpdate(target);
    // Every node asks this as it is cleaned up and again as it goes, mostly with nothing scheduled: then
    // there is nothing to erase (what expired is erased by the next change or pass).
    if (!rec && !u) return;
    if (rec) m_impl->removeTarget(*rec);
    if (u) u->removed = true;
    m_impl->compact();
}

void Scheduler::unscheduleAll() {
    for (auto& rec : m_impl->targets)
        m_impl->removeTarget(*rec);
    for (auto& u : m_impl->updates)
        u.removed = true;
    for (auto& u : m_impl->pendingUpdates)
        u.removed = true;
    m_impl->compact();
}

void Scheduler::pauseTarget(Object* target) {
    if (!target) return;
    if (TimerTarget* rec = m_impl->findTarget(target)) rec->paused = true;
    if (UpdateEntry* u = m_impl->findUpdate(target)) u->paused = true;
}

void Scheduler::resumeTarget(Object* target) {
    if (!target) return;
    if (TimerTarget* rec = m_impl->findTarget(target)) rec->paused = false;
    if (UpdateEntry* u = m_impl->findUpdate(target)) u->paused = false;
}

bool Scheduler::isTargetPaused(Object* target) const {
    if (const TimerTarget* rec = m_impl->findTarget(target)) return rec->paused;
    if (const UpdateEntry* u = m_impl->findUpdate(target)) return u->paused;
    return false;
}

} // namespace engine
