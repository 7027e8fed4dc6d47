// HostThread: the Android host's own thread, on which it calls the core's natives, as the Java side
// would. Tasks run in order; run() hands back a future the caller may wait on (a condition variable, no
// sleeping). The thread is attached to the VM while it runs and joined by the destructor, after the
// tasks already queued.
#pragma once

#include "platform/JavaVirtualMachine.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace platform {

class HostThread {
public:
    explicit HostThread(JavaVirtualMachine& vm);
    ~HostThread();
    HostThread(const HostThread&) = delete;
    HostThread& operator=(const HostThread&) = delete;

    // any thread; the task gets the host thread's environment.
    std::future<void> run(std::function<void(JNIEnv*)> task);
    // any thread
    std::thread::id id() const { return m_thread.get_id(); }

private:
    // host thread
    void loop();

    JavaVirtualMachine& m_vm;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::packaged_task<void(JNIEnv*)>> m_tasks;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace platform
