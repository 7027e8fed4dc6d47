#include "platform/HostThread.h"

namespace platform {

HostThread::HostThread(JavaVirtualMachine& vm) : m_vm(vm), m_thread([this] { loop(); }) {}

HostThread::~HostThread() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

// any thread
std::future<void> HostThread::run(std::function<void(JNIEnv*)> task) {
    std::packaged_task<void(JNIEnv*)> packaged(std::move(task));
    std::future<void> done = packaged.get_future();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks.push_back(std::move(packaged));
    }
    m_wake.notify_one();
    return done;
}

// host thread
void HostThread::loop() {
    JNIEnv* env = m_vm.attach();
    for (;;) {
        std::packaged_task<void(JNIEnv*)> task;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_tasks.empty(); });
            if (m_tasks.empty()) break;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        task(env);
    }
    m_vm.detach();
}

} // namespace platform
