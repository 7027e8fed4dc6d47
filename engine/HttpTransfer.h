// The engine's one libcurl set-up: the download of a URL into a file, and a request whose answer is
// kept in memory (the HTTP client, engine/HttpClient.h).
//
// Rules every transfer keeps:
// - URLs: https with a host only; plain http only to 127.0.0.1 when the policy allows it (a switch for
//   tests against a local peer). The same rule restricts libcurl's protocols; redirects are not followed.
// - TLS: the peer's certificate and host name are verified (system store, plus an extra CA file that
//   tests set for their self-signed peer).
// - Connect time-out 30 s; a transfer that receives nothing for the stall time (30 s) is aborted. The
//   stall is measured on the engine clock, so tests drive it with the virtual clock.
// - Bodies are capped; a status other than 200 is a failure. A download is written atomically
//   (FileUtils::writeFileAtomically) and takes the place of path only when complete, so a broken one
//   never leaves a partial file at path and leaves an older file there as it was.
// - URLs are logged without their query; bodies never.
//
// Threads: downloadToFile blocks and runs on any thread (update workers call it directly).
// HttpDownloader runs downloads on its own worker thread, in order, and hands each result to the main
// thread through Director::performInMainThread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

struct TransferPolicy {
    bool allowLoopbackHttp = false;
    long connectTimeoutSeconds = 30;
    double stallSeconds = 30;
    uint64_t maxBytes = 512ull * 1024 * 1024;
    long timeoutSeconds = 0; // the whole transfer; 0 for none
};

struct TransferResult {
    bool ok = false;
    int curlCode = 0;   // CURLE_OK on success
    long status = 0;    // HTTP status, 0 when none arrived
    uint64_t bytes = 0; // body bytes written
    std::string error;  // short reason for logs and tests
};

class HttpTransfer {
public:
    // Byte counts; answering false aborts the transfer.
    using Progress = std::function<bool(uint64_t now, uint64_t total)>;

    // libcurl's global set-up, once per process (any thread, safe to call many times).
    static void globalInit();
    // Whether the URL may be fetched under the rule above.
    static bool isAllowedUrl(const std::string& url, bool allowLoopbackHttp);
    // The URL without its query and fragment, for logs.
    static std::string loggableUrl(const std::string& url);
    // Whole percent of now out of total, clamped to 0-100; -1 when total is 0 (nothing to report).
    static int percentOf(uint64_t now, uint64_t total);

    // An extra PEM file of trusted certificates (tests' self-signed peers); "" for none. Any thread.
    static void setExtraCaFile(const std::string& path);
    static std::string extraCaFile();

    // A request whose answer is kept in memory (the HTTP client's).
    struct Request {
        bool post = false;
        std::string url;
        std::string body; // POST only; sent as it stands
    };

    // Any thread; blocks. cancel (optional) aborts when it becomes true.
    static TransferResult fetch(const Request& request, const TransferPolicy& policy, std::string& body,
                                const std::atomic<bool>* cancel = nullptr);
    // Any thread; blocks. cancel (optional) aborts when it becomes true.
    static TransferResult downloadToFile(const std::string& url, const std::string& path,
                                         const TransferPolicy& policy, const Progress& progress = nullptr,
                                         const std::atomic<bool>* cancel = nullptr);
};

// One worker thread running jobs in the order they were posted: the HTTP client's and the
// downloader's. Destroying it drops the queued jobs, raises the cancel flag the running one was given
// and joins the thread.
class TransferWorker {
public:
    using Job = std::function<void(const std::atomic<bool>& cancel)>;

    TransferWorker();
    ~TransferWorker();
    TransferWorker(const TransferWorker&) = delete;
    TransferWorker& operator=(const TransferWorker&) = delete;

    // Any thread.
    void post(Job job);
    // Any thread: jobs queued or running.
    int pending() const;

private:
    void run(); // worker thread

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    int m_running = 0;
    bool m_stopping = false;
    std::atomic<bool> m_cancel{false};
    std::thread m_thread;
};

class HttpDownloader {
public:
    using Done = std::function<void(const TransferResult&)>;

    HttpDownloader();
    // Cancels the running download, drops queued ones (their callbacks never run) and joins the worker.
    ~HttpDownloader();
    HttpDownloader(const HttpDownloader&) = delete;
    HttpDownloader& operator=(const HttpDownloader&) = delete;

    // main thread. Queues a download; done runs on the main thread with its result.
    void download(const std::string& url, const std::string& path, const TransferPolicy& policy, Done done);
    // Any thread: downloads queued or running.
    int pending() const { return m_worker.pending(); }

private:
    std::shared_ptr<std::atomic<bool>> m_alive;
    TransferWorker m_worker; // last: joined first
};

} // namespace engine
