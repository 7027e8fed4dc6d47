/*
 * Runs one piece of work at a time on a thread and carries its results to the delegate through a
 * message queue. The worker posts messages; dispatch() handles them when the queue runs them. Two
 * flags govern the end: one tells the worker to stop, the other turns messages still queued into
 * no-ops.
 */
#include "engine/AssetsManager.h"

#include "engine/Log.h"
#include "engine/ZipExtractor.h"

#include <cstdio>
#include <sys/stat.h>

namespace engine {

AssetsManager::AssetsManager(const std::string& packageUrl, const std::string& versionFileUrl,
                             const std::string& storagePath)
    : m_packageUrl(packageUrl), m_versionFileUrl(versionFileUrl), m_storagePath(storagePath),
      m_alive(std::make_shared<std::atomic<bool>>(true)) {
    // Done before the unpack root copies it, since file names are appended directly to both. An
    // empty path stays empty.
    if (!m_storagePath.empty() && m_storagePath.back() != '/') m_storagePath += '/';
    m_unpackRoot = m_storagePath;
    MessageQueue* q = new MessageQueue();
    m_queue = RefPtr<MessageQueue>(q);
    q->release();
}

// The flag falls first, so queued messages do nothing from here on. The join must follow, as
// destroying a joinable std::thread ends the process.
AssetsManager::~AssetsManager() {
    m_alive->store(false);
    stopWorker();
}

// Blocks until the work returns, so long work has to watch cancelled(). A second call finds
// nothing to join, which lets a subclass call it before the base destructor does.
void AssetsManager::stopWorker() {
    m_cancel.store(true);
    if (m_worker.joinable()) m_worker.join();
}

void AssetsManager::setUnpackRoot(const std::string& dir, const std::string& dropLeading) {
    m_unpackRoot = dir;
    if (!m_unpackRoot.empty() && m_unpackRoot.back() != '/') m_unpackRoot += '/';
    m_dropLeading = dropLeading;
}

void AssetsManager::postMessage(const Message& message) {
    // The closure shares ownership of the flag, so it can read it after the manager is gone and
    // touch this only while it is true.
    std::shared_ptr<std::atomic<bool>> alive = m_alive;
    m_queue->post([this, alive, message] {
        if (alive->load()) dispatch(message);
    });
}

void AssetsManager::sendErrorMessage(ErrorCode code) {
    postMessage(Message{3, code, ""});
}

void AssetsManager::postProgress(uint64_t now, uint64_t total) {
    if (total == 0) return;
    // Rounds down, so 199 of 200 gives 99, and 100 appears only at the full size. Doubles keep the
    // multiplication by 100 from overflowing.
    int percent =
        now >= total ? 100 : static_cast<int>(static_cast<double>(now) * 100.0 / static_cast<double>(total));
    postMessage(Message{2, percent, ""});
}

// Posts nothing on failure; reporting the error is left to the caller.
bool AssetsManager::uncompress() {
    ExtractOptions options;
    options.dropLeading = m_dropLeading;
    options.cancel = &m_cancel;
    ExtractResult r = ZipExtractor::extract(tempPackagePath(), m_unpackRoot, options);
    return r.ok;
}

bool AssetsManager::startWorker(std::function<void()> work) {
    if (m_workerRunning.load()) return false;
    // A finished thread is still joinable, and assigning over it would end the process.
    if (m_worker.joinable()) m_worker.join();
    // Set before the thread exists; set afterwards, it could overwrite the false of a quick worker
    // and block later starts.
    m_workerRunning.store(true);
    m_worker = std::thread([this, work = std::move(work)] {
        work();
        m_workerRunning.store(false);
    });
    return true;
}

void AssetsManager::dispatch(const Message& message) {
    switch (message.kind) {
    case 0: {
        const std::string temp = tempPackagePath();
        struct stat st;
        // The stat keeps a missing file from being logged as a failed removal. The file is dealt
        // with before the delegate hears of success.
        if (::stat(temp.c_str(), &st) == 0 && std::remove(temp.c_str()) != 0)
            log("can not remove downloaded zip file %s", temp.c_str());
        if (m_delegate) m_delegate->onSuccess(message.text);
        break;
    }
    case 2:
        if (m_delegate) m_delegate->onProgress(message.code);
        break;
    case 3:
        if (m_delegate) m_delegate->onError(message.code);
        break;
    default:
        handleMessage(message);
        break;
    }
}

} // namespace engine
