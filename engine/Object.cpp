#include "engine/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> s_nextObjectId{1};
}

Object::Object() : m_objectId(s_nextObjectId.fetch_add(1)) {}

Object::Object(const Object&) : m_objectId(s_nextObjectId.fetch_add(1)) {}

Object& Object::operator=(const Object&) {
    // Identity and count belong to the object, not its value.
    return *this;
}

Object::~Object() {
    if (m_weakCell) m_weakCell->object = nullptr;
}

void Object::releaseLast() {
    if (m_uReference == 0) return;
    if (--m_uReference == 0) {
        if (m_weakCell) m_weakCell->object = nullptr;
        delete this;
    }
}

Object* Object::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

const std::shared_ptr<detail::WeakCell>& Object::weakCell() const {
    if (!m_weakCell) {
        m_weakCell = std::make_shared<detail::WeakCell>();
        // Asked for by code that the destructor runs: the handle reads null from the start.
        m_weakCell->object = m_uReference > 0 ? const_cast<Object*>(this) : nullptr;
    }
    return m_weakCell;
}

AutoreleasePool& AutoreleasePool::current() {
    thread_local AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Object* object) {
    if (object) m_objects.push_back(object);
}

void AutoreleasePool::drain() {
    while (!m_objects.empty()) {
        std::vector<Object*> batch;
        batch.swap(m_objects);
        for (Object* o : batch)
            o->release();
    }
}

} // namespace engine
