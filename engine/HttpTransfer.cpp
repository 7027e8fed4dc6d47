#include "engine/HttpTransfer.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <curl/curl.h>

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

std::mutex g_caMutex;
std::string g_caFile;

struct Sink {
    FILE* file = nullptr;          // a download's file, or
    std::string* memory = nullptr; // a request's body

    uint64_t written = 0;
    uint64_t cap = 0;
    bool overCap = false;
    const HttpTransfer::Progress* progress = nullptr;
    const std::atomic<bool>* cancel = nullptr;
    double stallSeconds = 30;
    double lastActivity = 0;
    curl_off_t lastNow = -1;
    bool stalled = false;
    bool aborted = false;
};

size_t writeBlock(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t bytes = size * count;
    if (sink->written + bytes > sink->cap) {
        sink->overCap = true;
        return 0;
    }
    size_t n = bytes;
    if (sink->memory) {
        sink->memory->append(data, bytes);
    } else {
        n = std::fwrite(data, 1, bytes, sink->file);
    }
    sink->written += n;
    return n;
}

int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* sink = static_cast<Sink*>(user);
    if (sink->cancel && sink->cancel->load()) {
        sink->aborted = true;
        return 1;
    }
    double t = monotonicSeconds();
    if (now != sink->lastNow) {
        sink->lastNow = now;
        sink->lastActivity = t;
    } else if (t - sink->lastActivity >= sink->stallSeconds) {
        sink->stalled = true;
        return 1;
    }
    if (sink->progress && *sink->progress &&
        !(*sink->progress)(static_cast<uint64_t>(now), static_cast<uint64_t>(total < 0 ? 0 : total))) {
        sink->aborted = true;
        return 1;
    }
    return 0;
}

// scheme, host (without port) of a URL; false when it has no "scheme://host".
bool splitUrl(const std::string& url, std::string& scheme, std::string& host) {
    auto sep = url.find("://");
    if (sep == std::string::npos || sep == 0) return false;
    scheme = url.substr(0, sep);
    for (auto& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string rest = url.substr(sep + 3);
    auto end = rest.find_first_of("/?#");
    std::string authority = rest.substr(0, end);
    if (authority.find('@') != std::string::npos) return false; // no credentials in URLs
    if (!authority.empty() && authority[0] == '[') {
        auto close = authority.find(']');
        if (close == std::string::npos) return false;
        host = authority.substr(0, close + 1);
        std::string after = authority.substr(close + 1);
        if (!after.empty() && after[0] != ':') return false;
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    auto colon = authority.find(':', host.size());
    if (colon != std::string::npos) {
        std::string port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
            return false;
    }
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return !host.empty();
}

} // namespace

void HttpTransfer::globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HttpTransfer::isAllowedUrl(const std::string& url, bool allowLoopbackHttp) {
    std::string scheme, host;
    if (!splitUrl(url, scheme, host)) return false;
    if (scheme == "https") return true;
    return scheme == "http" && allowLoopbackHttp && host == "127.0.0.1";
}

std::string HttpTransfer::loggableUrl(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

int HttpTransfer::percentOf(uint64_t now, uint64_t total) {
    if (total == 0) return -1;
    if (now >= total) return 100;
    return static_cast<int>(static_cast<double>(now) * 100.0 / static_cast<double>(total));
}

void HttpTransfer::setExtraCaFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(g_caMutex);
    g_caFile = path;
}

std::string HttpTransfer::extraCaFile() {
    std::lock_guard<std::mutex> lock(g_caMutex);
    return g_caFile;
}

namespace {

// The one set-up of every transfer: the URL rule as libcurl's protocols, no redirects, verified TLS,
// the time-outs and the stall rule, the body cap. Fills result's code, status and error.
void perform(const std::string& url, const TransferPolicy& policy, Sink& sink,
             const HttpTransfer::Request* post, TransferResult& result) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot init curl";
        return;
    }
    sink.cap = policy.maxBytes;
    sink.stallSeconds = policy.stallSeconds;
    sink.lastActivity = monotonicSeconds();
    const char* protocols = policy.allowLoopbackHttp ? "https,http" : "https";
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, policy.connectTimeoutSeconds);
    if (policy.timeoutSeconds > 0) curl_easy_setopt(curl, CURLOPT_TIMEOUT, policy.timeoutSeconds);
    // The wall-clock backstop of the stall rule.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME,
                     static_cast<long>(policy.stallSeconds < 1 ? 1 : policy.stallSeconds));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(policy.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBlock);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    const std::string ca = HttpTransfer::extraCaFile();
    if (!ca.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, ca.c_str());
    curl_slist* headers = nullptr;
    if (post) {
        if (post->post) {
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(post->body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, post->body.data());
            // Sent at once: no "Expect: 100-continue" round.
            headers = curl_slist_append(headers, "Expect:");
            curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        } else {
            curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        }
    }

    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);
    if (headers) curl_slist_free_all(headers);
    result.curlCode = static_cast<int>(code);
    result.bytes = sink.written;
    if (code != CURLE_OK) {
        result.error = sink.stalled   ? "stalled"
                       : sink.overCap ? "too large"
                       : sink.aborted ? "aborted"
                                      : curl_easy_strerror(code);
    } else if (result.status != 200) {
        result.error = "status " + std::to_string(result.status);
    }
}

} // namespace

TransferResult HttpTransfer::downloadToFile(const std::string& url, const std::string& path,
                                            const TransferPolicy& policy, const Progress& progress,
                                            const std::atomic<bool>* cancel) {
    TransferResult result;
    if (!isAllowedUrl(url, policy.allowLoopbackHttp)) {
        result.error = "refused url";
        log("HttpTransfer: refused %s", loggableUrl(url).c_str());
        return result;
    }
    globalInit();
    Sink sink;
    sink.progress = &progress;
    sink.cancel = cancel;
    bool started = false;
    const bool written = FileUtils::writeFileAtomically(path, [&](std::FILE* file) {
        started = true;
        sink.file = file;
        perform(url, policy, sink, nullptr, result);
        return result.error.empty();
    });
    if (written) {
        result.ok = true;
        return result;
    }
    if (result.error.empty()) result.error = started ? "cannot write file" : "cannot create file";
    log("HttpTransfer: %s failed: %s", loggableUrl(url).c_str(), result.error.c_str());
    return result;
}

TransferResult HttpTransfer::fetch(const Request& request, const TransferPolicy& policy, std::string& body,
                                   const std::atomic<bool>* cancel) {
    TransferResult result;
    body.clear();
    if (!isAllowedUrl(request.url, policy.allowLoopbackHttp)) {
        result.error = "refused url";
        log("HttpTransfer: refused %s", loggableUrl(request.url).c_str());
        return result;
    }
    globalInit();
    Sink sink;
    sink.memory = &body;
    sink.cancel = cancel;
    perform(request.url, policy, sink, &request, result);
    result.ok = result.error.empty();
    if (!result.ok)
        log("HttpTransfer: %s failed: %s", loggableUrl(request.url).c_str(), result.error.c_str());
    return result;
}

TransferWorker::TransferWorker() {
    HttpTransfer::globalInit();
    m_thread = std::thread([this] { run(); });
}

TransferWorker::~TransferWorker() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_jobs.clear();
    }
    m_cancel.store(true);
    m_wake.notify_all();
    m_thread.join();
}

void TransferWorker::post(Job job) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_all();
}

int TransferWorker::pending() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_jobs.size()) + m_running;
}

void TransferWorker::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping) return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            m_running = 1;
        }
        job(m_cancel);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = 0;
    }
}

HttpDownloader::HttpDownloader() : m_alive(std::make_shared<std::atomic<bool>>(true)) {}

HttpDownloader::~HttpDownloader() {
    m_alive->store(false);
}

void HttpDownloader::download(const std::string& url, const std::string& path, const TransferPolicy& policy,
                              Done done) {
    std::shared_ptr<std::atomic<bool>> alive = m_alive;
    m_worker.post([url, path, policy, done = std::move(done), alive](const std::atomic<bool>& cancel) {
        TransferResult result = HttpTransfer::downloadToFile(url, path, policy, nullptr, &cancel);
        Director::sharedDirector()->performInMainThread([alive, done, result]() {
            if (alive->load() && done) done(result);
        });
    });
}

} // namespace engine
