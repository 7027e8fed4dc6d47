/*
 * Turns injected finger positions into Touch objects and hands them to registered delegates. Every
 * inject call ends in Impl::dispatch, which runs process for one event and then flush for the
 * handler changes queued meanwhile. process offers the touches one by one to the targeted
 * handlers, then gives what is left to the standard handlers as a set. The claims stored in each
 * targeted handler link a began to its later phases. While the dispatching counter is above zero,
 * handler changes and new events are queued, because process is walking the lists by index.
 */
#include "engine/TouchDispatcher.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Set.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>

namespace engine {

namespace {

enum class Phase { Began, Moved, Ended, Cancelled };

// One registration in one list; a delegate added both as targeted and as standard has two
// independent handlers. Claims are filled only in the targeted list, and they vanish with the
// handler, so a delegate removed in mid-touch hears no more of that finger.
struct Handler {
    TouchDelegate* delegate = nullptr;
    RefPtr<Object> hold; // keeps the delegate alive while it is registered
    int priority = 0;
    bool swallows = false;
    uint64_t order = 0; // registration sequence: larger is newer
    std::vector<RefPtr<Touch>> claimed;

    // Claims match by object, not by finger id, so a new touch that reuses an id never inherits an
    // older claim.
    bool claims(const Touch* t) const {
        return std::any_of(claimed.begin(), claimed.end(),
                           [&](const RefPtr<Touch>& c) { return c.get() == t; });
    }
    void unclaim(const Touch* t) {
        claimed.erase(std::remove_if(claimed.begin(), claimed.end(),
                                     [&](const RefPtr<Touch>& c) { return c.get() == t; }),
                      claimed.end());
    }
};

enum class OpKind { AddTargeted, AddStandard, Remove, RemoveAll, SetPriority };

// A handler change waiting for its turn. Adds fill hold, which keeps the delegate alive while
// queued; the other kinds leave it null and use the delegate pointer only for lookup.
struct Op {
    OpKind kind;
    TouchDelegate* delegate = nullptr;
    RefPtr<Object> hold;
    int priority = 0;
    bool swallows = false;
};

// Holds raw inputs rather than Touch objects: the touch is created or looked up when the event's
// turn comes. So a began and an ended injected from one callback work, since the began has created
// the touch by then.
struct QueuedEvent {
    Phase phase;
    std::vector<TouchDispatcher::TouchInput> touches;
};

// Lower priority first; among equals the newest registration first.
bool servedBefore(const Handler& a, const Handler& b) {
    if (a.priority != b.priority) return a.priority < b.priority;
    return a.order > b.order;
}

using HandlerList = std::vector<Handler>;

HandlerList::iterator findHandler(HandlerList& list, const TouchDelegate* d) {
    return std::find_if(list.begin(), list.end(), [&](const Handler& h) { return h.delegate == d; });
}

TouchDispatcher* s_shared = nullptr;

} // namespace

struct TouchDispatcher::Impl {
    HandlerList targeted;
    HandlerList standard;
    std::vector<Op> pending;
    std::deque<QueuedEvent> events;
    std::map<int, RefPtr<Touch>> touches; // active touches by id, began to ended/cancelled
    RefPtr<Event> event = RefPtr<Event>::adopt(new Event());
    // Above zero while process is calling delegates; this is the one test that decides between
    // acting now and queueing.
    int dispatching = 0;
    bool enabled = true;
    float windowHeight = -1; // negative: ask the Director
    // Grows with each accepted registration and is not reused, so the order of two handlers with
    // equal priority is never ambiguous.
    uint64_t nextOrder = 1;

    // Released references are collected and dropped after the lists are consistent again, since a
    // delegate's destructor may call back into the dispatcher.
    void apply(const Op& op, std::vector<RefPtr<Object>>& released);
    void insert(HandlerList& list, TouchDelegate* d, const RefPtr<Object>& hold, int priority, bool swallows);
    void flush();
    void process(Phase phase, const std::vector<TouchInput>& inputs);
    void offer(Phase phase, Touch* touch, Set* remaining);
    void dispatch(Phase phase, std::vector<TouchInput> inputs);
};

void TouchDispatcher::Impl::insert(HandlerList& list, TouchDelegate* d, const RefPtr<Object>& hold,
                                   int priority, bool swallows) {
    // The first registration keeps its priority and swallowing; use setPriority to move a handler.
    if (findHandler(list, d) != list.end()) return; // a second add to the same list is ignored
    Handler h;
    h.delegate = d;
    h.hold = hold;
    h.priority = priority;
    h.swallows = swallows;
    h.order = nextOrder++;
    // The list is kept sorted at all times. With priorities 0, 0, 5 in it, a new handler of
    // priority 0 has the largest order and lands at index 0, while one of priority 3 lands at
    // index 2.
    auto pos = std::upper_bound(list.begin(), list.end(), h, servedBefore);
    list.insert(pos, std::move(h));
}

void TouchDispatcher::Impl::apply(const Op& op, std::vector<RefPtr<Object>>& released) {
    switch (op.kind) {
    case OpKind::AddTargeted:
        insert(targeted, op.delegate, op.hold, op.priority, op.swallows);
        break;
    case OpKind::AddStandard:
        insert(standard, op.delegate, op.hold, op.priority, false);
        break;
    case OpKind::Remove:
        for (HandlerList* list : {&targeted, &standard}) {
            auto it = findHandler(*list, op.delegate);
            if (it == list->end()) continue;
            // The reference is moved out before the erase, so erasing cannot destroy the delegate
            // while the list is being changed.
            released.push_back(std::move(it->hold));
            list->erase(it);
        }
        break;
    case OpKind::RemoveAll:
        for (HandlerList* list : {&targeted, &standard}) {
            for (Handler& h : *list)
                released.push_back(std::move(h.hold));
            list->clear();
        }
        break;
    case OpKind::SetPriority:
        for (HandlerList* list : {&targeted, &standard}) {
            auto it = findHandler(*list, op.delegate);
            if (it == list->end()) continue;
            // The order number stays, so a handler moved to a priority already in use takes its
            // place by age of registration, not as the newest. The list must be sorted again here
            // because insert's binary search relies on it.
            it->priority = op.priority;
            std::stable_sort(list->begin(), list->end(), servedBefore);
        }
        break;
    }
}

void TouchDispatcher::Impl::flush() {
    std::vector<RefPtr<Object>> released;
    while (!pending.empty()) {
        std::vector<Op> ops;
        // Swapping leaves pending empty and gives the loop a vector that nobody else can grow. The
        // operations run in call order, so an add followed by a remove leaves the delegate
        // unregistered.
        ops.swap(pending);
        for (const Op& op : ops)
            apply(op, released);
    }
    released.clear();
}

void TouchDispatcher::Impl::offer(Phase phase, Touch* touch, Set* remaining) {
    // The lists do not change during a dispatch (changes are queued), so indices stay valid.
    for (std::size_t i = 0; i < targeted.size(); ++i) {
        Handler& h = targeted[i];
        bool claimed = false;
        if (phase == Phase::Began) {
            // A handler that returns false here gets none of the later phases of this touch, since
            // those go by claim.
            if (h.delegate->ccTouchBegan(touch, event.get())) {
                claimed = true;
                if (!h.claims(touch)) h.claimed.emplace_back(touch);
            }
        } else if (h.claims(touch)) {
            claimed = true;
            if (phase == Phase::Moved) {
                h.delegate->ccTouchMoved(touch, event.get());
            } else if (phase == Phase::Ended) {
                // The claim is dropped before the callback, so during it swallowerOf no longer
                // names this handler. The local flag still remembers the claim, which the
                // swallowing test below needs.
                h.unclaim(touch);
                h.delegate->ccTouchEnded(touch, event.get());
            } else {
                h.unclaim(touch);
                h.delegate->ccTouchCancelled(touch, event.get());
            }
        }
        // Applies to every phase: a swallowed touch stays hidden from the standard handlers when
        // it moves and ends too, not just when it begins.
        if (claimed && h.swallows) {
            remaining->removeObject(touch);
            break;
        }
    }
}

void TouchDispatcher::Impl::process(Phase phase, const std::vector<TouchInput>& inputs) {
    if (!enabled) return; // dropped; claims stay for when dispatch is back on

    // Read once per event, so all its touches are converted alike. With height 320, a view y of
    // 100 becomes a screen y of 220.
    const float height = windowHeight >= 0 ? windowHeight : Director::sharedDirector()->getWinSize().height;
    std::vector<RefPtr<Touch>> batch;
    std::vector<int> seen;
    for (const TouchInput& in : inputs) {
        // The first entry for an id wins: for id 1 at (10, 10) and again at (20, 20), the second
        // is ignored.
        if (std::find(seen.begin(), seen.end(), in.id) != seen.end()) continue; // one entry per finger
        seen.push_back(in.id);
        auto found = touches.find(in.id);
        RefPtr<Touch> touch;
        if (phase == Phase::Began) {
            if (found != touches.end()) {
                // The host never ended that finger; its old claims cannot be finished any more.
                log("touch %d began again without ending; the earlier touch is dropped", in.id);
                for (HandlerList* list : {&targeted, &standard})
                    for (Handler& h : *list)
                        h.unclaim(found->second.get());
                touches.erase(found);
            }
            touch = RefPtr<Touch>::adopt(new Touch());
            touches[in.id] = touch;
        } else {
            if (found == touches.end()) continue; // a finger we never saw begin
            // The same object is reused through the whole touch; claims depend on that, and so do
            // its previous and start positions.
            touch = found->second;
        }
        touch->setTouchInfo(in.id, in.viewPoint, height);
        batch.push_back(touch);
    }
    // Happens when no input names a known finger, for example a move whose began was dropped while
    // dispatch was off.
    if (batch.empty()) return;

    // From here to the matching decrement delegates may call back into the dispatcher, and their
    // changes and events are queued.
    ++dispatching;
    RefPtr<Set> remaining = RefPtr<Set>::adopt(new Set());
    for (const RefPtr<Touch>& t : batch)
        remaining->addObject(t.get());

    // Each touch passes through the whole targeted list before the next one starts, so one finger
    // can be swallowed while another of the same event goes on.
    for (const RefPtr<Touch>& t : batch)
        offer(phase, t.get(), remaining.get());

    // If every touch was swallowed, standard handlers are not called at all, not even with an
    // empty set.
    if (remaining->count() > 0) {
        for (std::size_t i = 0; i < standard.size(); ++i) {
            TouchDelegate* d = standard[i].delegate;
            switch (phase) {
            case Phase::Began:
                d->ccTouchesBegan(remaining.get(), event.get());
                break;
            case Phase::Moved:
                d->ccTouchesMoved(remaining.get(), event.get());
                break;
            case Phase::Ended:
                d->ccTouchesEnded(remaining.get(), event.get());
                break;
            case Phase::Cancelled:
                d->ccTouchesCancelled(remaining.get(), event.get());
                break;
            }
        }
    }

    if (phase == Phase::Ended || phase == Phase::Cancelled) {
        for (const RefPtr<Touch>& t : batch) {
            // Claimers skipped behind a swallower lose the claim too: the finger is gone.
            for (Handler& h : targeted)
                h.unclaim(t.get());
            // Forgetting the id lets the next began with it start a fresh touch.
            auto it = touches.find(t->getID());
            if (it != touches.end() && it->second == t) touches.erase(it);
        }
    }
    --dispatching;
}

void TouchDispatcher::Impl::dispatch(Phase phase, std::vector<TouchInput> inputs) {
    if (dispatching > 0) {
        // An event injected from inside a callback waits until the current one has reached all its
        // handlers, so phases never interleave.
        events.push_back({phase, std::move(inputs)});
        return;
    }
    process(phase, inputs);
    // Queued changes take effect between events: a delegate added in a callback already takes part
    // in the next queued event.
    flush();
    while (!events.empty()) {
        QueuedEvent e = std::move(events.front());
        events.pop_front();
        process(e.phase, e.touches);
        flush();
    }
}

TouchDispatcher::TouchDispatcher() : m_impl(new Impl()) {}

TouchDispatcher::~TouchDispatcher() {
    // Move the handlers out first: releasing them may run destructors that call removeDelegate.
    HandlerList targeted, standard;
    targeted.swap(m_impl->targeted);
    standard.swap(m_impl->standard);
    std::vector<Op> pending;
    pending.swap(m_impl->pending);
    targeted.clear();
    standard.clear();
    pending.clear();
    m_impl->touches.clear();
    // Comes last because destructors run by the clears above may still reach m_impl through
    // removeDelegate.
    delete m_impl;
}

TouchDispatcher* TouchDispatcher::sharedDispatcher() {
    if (!s_shared) s_shared = new TouchDispatcher();
    return s_shared;
}

void TouchDispatcher::resetShared() {
    TouchDispatcher* d = s_shared;
    if (!d) return;
    // process goes on using m_impl after a delegate returns, so the dispatcher has to outlive the
    // dispatch.
    ENGINE_ASSERT(d->m_impl->dispatching == 0, "touch dispatcher reset during a dispatch");
    d->release();
    // Cleared after the release, so a delegate destructor that asks for the shared dispatcher
    // during teardown gets this one instead of creating another.
    s_shared = nullptr;
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate) return;
    // TouchDelegate does not derive from Object, so this is a cross cast: it succeeds only if the
    // concrete class inherits from both.
    Object* object = dynamic_cast<Object*>(delegate);
    ENGINE_ASSERT(object, "touch delegate is not an engine Object");
    if (!object) return;
    Op op{OpKind::AddTargeted, delegate, RefPtr<Object>(object), priority, swallowsTouches};
    if (m_impl->dispatching > 0) {
        m_impl->pending.push_back(std::move(op));
        return;
    }
    std::vector<RefPtr<Object>> released;
    m_impl->apply(op, released);
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    if (!delegate) return;
    Object* object = dynamic_cast<Object*>(delegate);
    ENGINE_ASSERT(object, "touch delegate is not an engine Object");
    if (!object) return;
    Op op{OpKind::AddStandard, delegate, RefPtr<Object>(object), priority, false};
    if (m_impl->dispatching > 0) {
        m_impl->pending.push_back(std::move(op));
        return;
    }
    std::vector<RefPtr<Object>> released;
    m_impl->apply(op, released);
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    // During a dispatch the delegate stays in the lists, so it can still be called for the rest of
    // the current event.
    Op op{OpKind::Remove, delegate, nullptr, 0, false};
    if (m_impl->dispatching > 0) {
        m_impl->pending.push_back(std::move(op));
        return;
    }
    // Destroyed on return, after apply has finished with the lists, so a delegate whose last
    // reference goes here finds them consistent.
    std::vector<RefPtr<Object>> released;
    m_impl->apply(op, released);
}

void TouchDispatcher::removeAllDelegates() {
    Op op{OpKind::RemoveAll, nullptr, nullptr, 0, false};
    if (m_impl->dispatching > 0) {
        m_impl->pending.push_back(std::move(op));
        return;
    }
    std::vector<RefPtr<Object>> released;
    m_impl->apply(op, released);
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    if (!delegate) return;
    // Affects the delegate in both lists; one that is in neither is ignored.
    Op op{OpKind::SetPriority, delegate, nullptr, priority, false};
    if (m_impl->dispatching > 0) {
        m_impl->pending.push_back(std::move(op));
        return;
    }
    std::vector<RefPtr<Object>> released;
    m_impl->apply(op, released);
}

bool TouchDispatcher::isTargetedRegistered(TouchDelegate* delegate) const {
    return findHandler(m_impl->targeted, delegate) != m_impl->targeted.end();
}

bool TouchDispatcher::isStandardRegistered(TouchDelegate* delegate) const {
    return findHandler(m_impl->standard, delegate) != m_impl->standard.end();
}

TouchDispatcher::Registration TouchDispatcher::registrationOf(TouchDelegate* delegate) const {
    Registration registration;
    auto targeted = findHandler(m_impl->targeted, delegate);
    // A delegate in both lists is reported as targeted only, and the standard flag stays false.
    if (targeted != m_impl->targeted.end()) {
        registration.targeted = true;
        registration.priority = targeted->priority;
        registration.swallows = targeted->swallows;
        return registration;
    }
    auto standard = findHandler(m_impl->standard, delegate);
    if (standard != m_impl->standard.end()) {
        registration.standard = true;
        registration.priority = standard->priority;
    }
    return registration;
}

TouchDelegate* TouchDispatcher::swallowerOf(int id) const {
    auto touch = m_impl->touches.find(id);
    if (touch == m_impl->touches.end()) return nullptr;
    for (const Handler& h : m_impl->targeted)
        if (h.swallows && h.claims(touch->second.get())) return h.delegate;
    return nullptr;
}

bool TouchDispatcher::isDispatchEvents() const {
    return m_impl->enabled;
}

void TouchDispatcher::setDispatchEvents(bool on) {
    // process checks this on entry, so switching off in a callback does not cut the current event
    // short, but events queued behind it are dropped. A finger whose ended is dropped stays in the
    // touch map until its id ends or begins again.
    m_impl->enabled = on;
}

void TouchDispatcher::injectTouchBegan(int id, const Point& viewPoint) {
    injectTouchesBegan({{id, viewPoint}});
}
void TouchDispatcher::injectTouchMoved(int id, const Point& viewPoint) {
    injectTouchesMoved({{id, viewPoint}});
}
void TouchDispatcher::injectTouchEnded(int id, const Point& viewPoint) {
    injectTouchesEnded({{id, viewPoint}});
}
void TouchDispatcher::injectTouchCancelled(int id, const Point& viewPoint) {
    injectTouchesCancelled({{id, viewPoint}});
}

void TouchDispatcher::injectTouchesBegan(const std::vector<TouchInput>& touches) {
    m_impl->dispatch(Phase::Began, touches);
}
void TouchDispatcher::injectTouchesMoved(const std::vector<TouchInput>& touches) {
    m_impl->dispatch(Phase::Moved, touches);
}
void TouchDispatcher::injectTouchesEnded(const std::vector<TouchInput>& touches) {
    m_impl->dispatch(Phase::Ended, touches);
}
void TouchDispatcher::injectTouchesCancelled(const std::vector<TouchInput>& touches) {
    m_impl->dispatch(Phase::Cancelled, touches);
}

void TouchDispatcher::setWindowHeight(float height) {
    // Every negative value is stored as -1, the mark for asking the Director; zero counts as a
    // height that was set.
    m_impl->windowHeight = height < 0 ? -1 : height;
}

float TouchDispatcher::getWindowHeight() const {
    return m_impl->windowHeight >= 0 ? m_impl->windowHeight : Director::sharedDirector()->getWinSize().height;
}

} // namespace engine
