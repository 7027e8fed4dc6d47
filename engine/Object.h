// The engine's reference-counted object.
//
// Rules the game code relies on:
// - A new object has a count of 1; release() to zero destroys it at once.
// - create() functions construct, init and autorelease through engine::create (Create.h); the pool
//   drains at the end of every frame (Director::step) and on demand in tests (AutoreleasePool::drain).
// - Copying an Object gives a fresh count of 1 and a new identity; weak handles are never copied.
// - Every object can hand out a weak handle (WeakPtr) that reads null once the object is destroyed,
//   so timers, actions, bus events and replies drop calls to targets that are gone. A handle reads null
//   from the moment the last release starts the destruction: nothing calls into a half-destroyed object.
// - While an object is being destroyed by its last release, retain and release on it do nothing, so a
//   temporary hold taken by code its destructor runs (removing itself from a parent) cannot delete it twice.
// - Main thread only: counts are not atomic.
#pragma once

#include "engine/SmallObjectPool.h"

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace engine {

class Object;

namespace detail {
// Shared between an object and its weak handles; the object clears it in its destructor.
struct WeakCell {
    Object* object = nullptr;
};
} // namespace detail

namespace detail {
// Each thread takes object ids in blocks (an atomic step for every object cost more than a table's
// whole parse of it): ids stay unique and rise in the order a thread makes its objects. Inline, as is
// the destructor's check: a table load makes and drops ten thousand objects.
inline thread_local uint64_t t_nextObjectId = 0;
inline thread_local uint64_t t_objectIdEnd = 0;
uint64_t takeObjectIdBlock();
inline uint64_t nextObjectId() {
    if (t_nextObjectId == t_objectIdEnd) [[unlikely]]
        return takeObjectIdBlock();
    return t_nextObjectId++;
}
} // namespace detail

class Object {
public:
    Object() : m_objectId(detail::nextObjectId()) {}
    Object(const Object&) : m_objectId(detail::nextObjectId()) {}
    Object& operator=(const Object& other);
    virtual ~Object() {
        if (m_weakCell) clearWeakCell();
    }

    // Objects are made and dropped by the thousand: their memory comes from the small-object pool where
    // the build uses it.
    static void* operator new(std::size_t size) {
        return SmallObjectPool::enabled() ? SmallObjectPool::allocate(size) : ::operator new(size);
    }
    static void operator delete(void* p, std::size_t size) {
        if (SmallObjectPool::enabled())
            SmallObjectPool::release(p, size);
        else
            ::operator delete(p); // the sized form is not declared by every compiler's default mode
    }

    // Inline: every visit, action step and container copy passes here.
    void retain() {
        // A count of 0 means the destructor is running: a hold taken from there must not revive it.
        if (m_uReference != 0) ++m_uReference;
    }
    void release() {
        if (m_uReference > 1)
            --m_uReference;
        else
            releaseLast();
    }
    // Hands one reference to the current auto-release pool; returns this for chaining.
    Object* autorelease();
    unsigned int retainCount() const { return m_uReference; }
    // A process-unique id, never reused.
    uint64_t getObjectId() const { return m_objectId; }

    // A new, unpooled copy (count 1) for value objects and containers; null for other objects,
    // which containers copy by sharing.
    virtual Object* duplicate() const { return nullptr; }

    // Shared cell for weak handles; created on first request.
    const std::shared_ptr<detail::WeakCell>& weakCell() const;

    // Whether a scheduler ever took a timer or update of this object, and whether an action manager
    // ever took an action for it (never cleared; a copy starts without). One never taken has nothing
    // to pause, resume, unschedule or stop: nodes skip those look-ups, most of them never use either.
    bool wasEverScheduled() const { return m_heldBy & kHeldByScheduler; }
    bool hadActions() const { return m_heldBy & kHeldByActions; }

private:
    friend class Scheduler;
    friend class ActionManager;
    static constexpr unsigned char kHeldByScheduler = 1, kHeldByActions = 2;
    void noteHeldBy(unsigned char holder) { m_heldBy |= holder; }

    // The release of a count of 1 (the destruction) or of 0 (during it: nothing).
    void releaseLast();
    // The destructor's part for an object that handed out weak handles.
    void clearWeakCell();

    unsigned int m_uReference = 1;
    unsigned char m_heldBy = 0; // kHeldBy* bits; sits in the padding before the id
    uint64_t m_objectId;
    // Made on the first weak handle: most objects (a table's cells) never have one, and one pointer
    // instead of a shared handle in every object keeps a text cell at 64 bytes, one cache line.
    mutable std::shared_ptr<detail::WeakCell>* m_weakCell = nullptr;
};

// Retains while held. Adopt() takes over a reference without retaining.
template <typename T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : m_p(p) {
        if (m_p) m_p->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.m_p) {}
    RefPtr(RefPtr&& o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    template <typename U> RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr() {
        if (m_p) m_p->release();
    }
    RefPtr& operator=(const RefPtr& o) {
        reset(o.m_p);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            T* old = std::exchange(m_p, std::exchange(o.m_p, nullptr));
            if (old) old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* p) {
        reset(p);
        return *this;
    }
    static RefPtr adopt(T* p) {
        RefPtr r;
        r.m_p = p;
        return r;
    }
    void reset(T* p = nullptr) {
        if (p) p->retain();
        T* old = std::exchange(m_p, p);
        if (old) old->release();
    }
    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    operator T*() const { return m_p; }

private:
    T* m_p = nullptr;
};

// Reads null once the object is destroyed. Does not keep it alive.
template <typename T> class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* p) : m_p(p) {
        if (p) m_cell = static_cast<const Object*>(p)->weakCell();
    }
    T* get() const { return (m_cell && m_cell->object) ? m_p : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    // The pointer it was made from, alive or not; for identity comparisons only.
    T* raw() const { return m_p; }
    bool expired() const { return !m_cell || !m_cell->object; }
    void reset() {
        m_p = nullptr;
        m_cell.reset();
    }

private:
    T* m_p = nullptr;
    std::shared_ptr<detail::WeakCell> m_cell;
};

// The pool that autorelease() feeds. One per thread of use: the main thread's is drained by the Director.
class AutoreleasePool {
public:
    static AutoreleasePool& current();
    void add(Object* object);
    // Releases every pooled reference, in the order they were added; objects autoreleased while
    // draining are released in the same call.
    void drain();
    std::size_t size() const { return m_objects.size(); }

private:
    std::vector<Object*> m_objects;
};

} // namespace engine
