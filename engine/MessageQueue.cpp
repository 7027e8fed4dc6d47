/*
 * Closures cross threads through one locked list: post() appends, and update() takes one from the
 * front and runs it after the lock is released.
 */
#include "engine/MessageQueue.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace engine {

MessageQueue::MessageQueue() {
    Director::sharedDirector()->getScheduler()->scheduleUpdateForTarget(
        this, schedule_selector(MessageQueue::update), 0, false);
}

MessageQueue::~MessageQueue() {
    if (Scheduler* s = Director::sharedDirector()->getScheduler()) s->unscheduleUpdateForTarget(this);
}

void MessageQueue::post(Message message) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.push_back(std::move(message));
}

void MessageQueue::setDropWhile(std::function<bool()> gate) {
    // Needs no lock, as update() reads the gate on the thread that sets it. An empty function
    // removes the gate.
    m_dropWhile = std::move(gate);
}

void MessageQueue::setHoldWhile(std::function<bool()> gate) {
    m_holdWhile = std::move(gate);
}

std::size_t MessageQueue::pendingCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages.size();
}

void MessageQueue::update(float) {
    Message message;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_messages.empty()) return;
        // The gates run with the mutex held, so they must not call post() or pendingCount().
        // Dropping is asked first: when both gates hold, the messages go rather than wait.
        if (m_dropWhile && m_dropWhile()) {
            m_messages.clear();
            return;
        }
        if (m_holdWhile && m_holdWhile()) return;
        message = std::move(m_messages.front());
        m_messages.pop_front();
    }
    // Handled outside the lock: a handler may post, or destroy its owner.
    RefPtr<Object> keep(this);
    // An empty function is skipped but still uses up this frame's turn.
    if (message) message();
}

} // namespace engine
