#include "engine/Object.h"
#include "engine/WeakHandles.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> s_nextObjectId{1};

constexpr uint64_t kIdBlock = 4096;
thread_local uint64_t t_weakHandlesCleared = 0;
thread_local uint64_t t_actionTargetsCleared = 0;
} // namespace

namespace detail {
uint64_t takeObjectIdBlock() {
    t_nextObjectId = s_nextObjectId.fetch_add(kIdBlock, std::memory_order_relaxed);
    t_objectIdEnd = t_nextObjectId + kIdBlock;
    return t_nextObjectId++;
}
} // namespace detail

Object& Object::operator=(const Object&) {
    // Identity and count belong to the object, not its value.
    return *this;
}

void Object::clearWeakCell() {
    (*m_weakCell)->object = nullptr;
    ++t_weakHandlesCleared;
    if (m_heldBy & kHeldByActions) ++t_actionTargetsCleared;
    delete m_weakCell;
    m_weakCell = nullptr;
}

uint64_t weakHandlesCleared() {
    return t_weakHandlesCleared;
}

uint64_t actionTargetsCleared() {
    return t_actionTargetsCleared;
}

void Object::releaseLast() {
    if (m_uReference == 0) return;
    if (--m_uReference == 0) {
        if (m_weakCell) (*m_weakCell)->object = nullptr;
        delete this;
    }
}

Object* Object::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

const std::shared_ptr<detail::WeakCell>& Object::weakCell() const {
    if (!m_weakCell) {
        auto cell = std::make_shared<detail::WeakCell>();
        // Asked for by code that the destructor runs: the handle reads null from the start.
        cell->object = m_uReference > 0 ? const_cast<Object*>(this) : nullptr;
        m_weakCell = new std::shared_ptr<detail::WeakCell>(std::move(cell));
    }
    return *m_weakCell;
}

AutoreleasePool& AutoreleasePool::current() {
    thread_local AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Object* object) {
    if (object) m_objects.push_back(object);
}

namespace {
// A drained batch's storage, kept for the next: a frame's pool then grows without allocating.
thread_local std::vector<Object*> t_spareBatch;
} // namespace

void AutoreleasePool::drain() {
    while (!m_objects.empty()) {
        std::vector<Object*> batch;
        batch.swap(t_spareBatch);
        batch.swap(m_objects);
        for (Object* o : batch)
            o->release();
        batch.clear();
        if (batch.capacity() > t_spareBatch.capacity()) t_spareBatch.swap(batch);
    }
}

} // namespace engine
