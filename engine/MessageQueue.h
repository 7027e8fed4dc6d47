// A mutex-guarded list of messages from worker threads, drained on the main thread one message per
// frame by the scheduler's per-frame update (priority 0), for as long as the queue lives.
//
// post() may be called from any thread; everything else on the main thread. A gate set with
// setDropWhile() is asked before each drain: while it holds, every waiting message is dropped
// unhandled. A gate set with setHoldWhile() makes messages wait instead, handled once it opens.
// Messages still waiting when the queue goes are dropped.
#pragma once

#include "engine/Object.h"

#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class MessageQueue : public Object {
public:
    using Message = std::function<void()>;

    MessageQueue();
    ~MessageQueue() override;

    void post(Message message); // any thread
    void setDropWhile(std::function<bool()> gate);
    void setHoldWhile(std::function<bool()> gate);
    std::size_t pendingCount() const; // any thread
    // One message, the oldest; the per-frame update.
    void update(float dt);

private:
    mutable std::mutex m_mutex;
    std::deque<Message> m_messages;
    std::function<bool()> m_dropWhile;
    std::function<bool()> m_holdWhile;
};

} // namespace engine
