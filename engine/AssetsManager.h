// The asset manager: downloads and unpacks resource archives on a worker thread and reports to its
// delegate on the main thread.
//
// Made with a package URL, a version-file URL and a storage directory ("/" appended). The temporary
// package file "update-temp-package.zip" lives in the storage directory; uncompress() unpacks it with
// the engine's one extractor into the unpack root (the storage directory unless set), dropping the
// leading prefix set with setUnpackRoot.
//
// Messages go through a MessageQueue (one per frame, main thread): kind 0 success (removes the
// temporary file, then onSuccess with the message text), 2 progress (onProgress), 3 error (onError
// with the code); other kinds go to handleMessage, which subclasses extend. Error codes: 0 the
// temporary file cannot be created, 1 network, 2 no new version, 3 uncompress (refused or corrupt
// archives included).
//
// The worker: startWorker runs a function on a thread of the manager's own; one at a time; the
// destructor cancels (downloads see cancelled()) and joins it, so no message outlives the manager.
#pragma once

#include "engine/MessageQueue.h"
#include "engine/Object.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class AssetsManagerDelegateProtocol {
public:
    virtual ~AssetsManagerDelegateProtocol() = default;
    virtual void onError(int code) { (void)code; }
    virtual void onProgress(int percent) { (void)percent; }
    virtual void onSuccess(const std::string& text) { (void)text; }
};

class AssetsManager {
public:
    enum ErrorCode { CREATE_FILE = 0, NETWORK = 1, NO_NEW_VERSION = 2, UNCOMPRESS = 3 };
    static constexpr const char* kTempPackageName = "update-temp-package.zip";

    struct Message {
        int kind = 0;
        int code = 0;
        std::string text;
    };

    AssetsManager(const std::string& packageUrl, const std::string& versionFileUrl,
                  const std::string& storagePath);
    virtual ~AssetsManager();
    AssetsManager(const AssetsManager&) = delete;
    AssetsManager& operator=(const AssetsManager&) = delete;

    void setDelegate(AssetsManagerDelegateProtocol* delegate) { m_delegate = delegate; }
    AssetsManagerDelegateProtocol* getDelegate() const { return m_delegate; }
    const std::string& getStoragePath() const { return m_storagePath; }
    std::string tempPackagePath() const { return m_storagePath + kTempPackageName; }
    void setUnpackRoot(const std::string& dir, const std::string& dropLeading);

    // Any thread.
    void postMessage(const Message& message);
    void sendErrorMessage(ErrorCode code);
    // Worker thread: the progress of the current download as whole percent (nothing for total 0).
    void postProgress(uint64_t now, uint64_t total);
    // Worker thread: the temporary file into the unpack root.
    bool uncompress();

    // Main thread. False (nothing started) while a worker runs.
    bool startWorker(std::function<void()> work);
    bool workerRunning() const { return m_workerRunning.load(); }
    bool cancelled() const { return m_cancel.load(); }
    const std::atomic<bool>* cancelFlag() const { return &m_cancel; }
    MessageQueue* queue() const { return m_queue.get(); }

protected:
    // Cancels and joins the worker. A subclass whose worker uses its members calls it first thing in its
    // destructor, before those members go.
    void stopWorker();
    // Main thread: a message of another kind than 0, 2 and 3.
    virtual void handleMessage(const Message& message) { (void)message; }

private:
    void dispatch(const Message& message);

    std::string m_packageUrl;
    std::string m_versionFileUrl;
    std::string m_storagePath;
    std::string m_unpackRoot;
    std::string m_dropLeading;
    AssetsManagerDelegateProtocol* m_delegate = nullptr;
    RefPtr<MessageQueue> m_queue;
    std::thread m_worker;
    std::atomic<bool> m_workerRunning{false};
    std::atomic<bool> m_cancel{false};
    std::shared_ptr<std::atomic<bool>> m_alive;
};

} // namespace engine
