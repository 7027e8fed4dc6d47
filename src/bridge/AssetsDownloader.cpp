/*
 * Applies a map of version-to-URL packages on one worker thread, each package being downloaded,
 * unpacked, deleted and announced before the next begins. The main thread fills the map, target
 * version and loopback flag before starting the worker, which then only reads them, so they need
 * no lock. The list of failed URLs is read from other threads too and has its own mutex. That list
 * also decides the ending: the final success message goes out only while it is empty.
 */
#include "bridge/AssetsDownloader.h"

#include "core/Global.h"
#include "engine/HttpTransfer.h"
#include "engine/Log.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

AssetsDownloader::AssetsDownloader(const std::string& storagePath)
    : engine::AssetsManager("", "", storagePath) {
    setUnpackRoot(getStoragePath() + "Resources/", "Resources/");
}

AssetsDownloader::~AssetsDownloader() {
    // Must happen in this destructor: the worker uses the map, mutex and failed list of this
    // class, and those are destroyed before the base class destructor runs.
    stopWorker();
}

bool AssetsDownloader::updateZipByUrlDict(const UrlMap& map, const std::string& version) {
    // Checked before anything is assigned, because a running worker reads the map and the target
    // version without a lock.
    if (workerRunning()) {
        engine::log("can not init _tid");
        return false;
    }
    // An empty version keeps the target of an earlier call, which message 0 then carries.
    if (!version.empty()) m_targetVersion = version;
    m_urlMap = map;
    if (m_urlMap.empty()) {
        engine::log("No version file Url.");
        return false;
    }
    // Read on the main thread: the worker never touches Global.
    m_loopbackHttp = global()->getLoopbackHttp();
    {
        std::lock_guard<std::mutex> lock(m_failedMutex);
        m_failedUrls.clear();
    }
    std::error_code ec;
    // The error code is ignored here: if the directory is missing, opening the package file fails
    // and reports CREATE_FILE.
    std::filesystem::create_directories(getStoragePath(), ec);
    return startWorker([this] { assetsMgrDwnloadAndUncompress(); });
}

void AssetsDownloader::assetsMgrDwnloadAndUncompress() {
    for (const auto& [version, url] : m_urlMap) {
        if (cancelled()) return;
        // A failed download has already recorded and reported itself, whereas a failed unpack is
        // recorded by this loop.
        if (!dwnLoadPkgByUrl(url)) break;
        if (!uncompress()) {
            failPackage(url, UNCOMPRESS);
            break;
        }
        // The next package downloads into the same file: this one goes here, on the worker, before the
        // next download starts (removing it from the main thread could delete the next one before its
        // unpacking).
        removeTempPackage();
        postMessage(Message{4, 0, version});
    }
    // Also reached after a break, hence the look at the failed list; the cancel test covers a
    // cancel that arrives during the last package.
    if (failedUrls().empty() && !cancelled()) postMessage(Message{0, 0, m_targetVersion});
}

bool AssetsDownloader::dwnLoadPkgByUrl(const std::string& url) {
    const std::string path = tempPackagePath();
    if (!engine::HttpTransfer::isAllowedUrl(url, m_loopbackHttp)) {
        engine::log("error when download package");
        failPackage(url, NETWORK);
        return false;
    }
    // Creates or empties the file up front, so an unwritable path is reported as CREATE_FILE
    // before any transfer starts.
    FILE* probe = std::fopen(path.c_str(), "wb");
    if (!probe) {
        failPackage(url, CREATE_FILE);
        engine::log("can not create file %s", path.c_str());
        return false;
    }
    std::fclose(probe);
    engine::TransferPolicy policy;
    policy.allowLoopbackHttp = m_loopbackHttp;
    engine::TransferResult r = engine::HttpTransfer::downloadToFile(
        url, path, policy,
        [this](uint64_t now, uint64_t total) {
            postProgress(now, total);
            return !cancelled();
        },
        cancelFlag());
    if (!r.ok) {
        // Matches the transfer's error by its exact text; any other wording counts as NETWORK.
        failPackage(url, r.error == "cannot create file" ? CREATE_FILE : NETWORK);
        engine::log("error when download package");
        return false;
    }
    engine::log("succeed downloading package %s", engine::HttpTransfer::loggableUrl(url).c_str());
    return true;
}

std::string AssetsDownloader::getZipNameFromUrl(const std::string& url) {
    std::size_t slash = url.rfind('/');
    std::size_t dot = url.rfind('.');
    std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    // A dot before the last slash belongs to the host or a folder, not to an extension. So
    // "a.b/pack" gives "pack", and "a.b/pack.1.zip" gives "pack.1", as only the last extension
    // goes.
    if (dot == std::string::npos || dot < start) return url.substr(start);
    return url.substr(start, dot - start);
}

void AssetsDownloader::removeTempPackage() {
    const std::string temp = tempPackagePath();
    struct stat st;
    // The stat keeps an already missing file from being logged as a failed removal.
    if (::stat(temp.c_str(), &st) == 0 && std::remove(temp.c_str()) != 0)
        engine::log("can not remove downloaded zip file %s", temp.c_str());
}

void AssetsDownloader::handleMessage(const Message& message) {
    if (message.kind == 4) handleUpdatePartSucceed(message);
}

// One package applied (its package file went once it was unpacked, on the worker).
void AssetsDownloader::handleUpdatePartSucceed(const Message& message) {
    // The cast gives null for no delegate and for one that implements only the base protocol; both
    // are skipped.
    if (auto* d = dynamic_cast<AssetsDownloaderDelegate*>(getDelegate()))
        d->onUpdatePartSuccess(message.text);
}

void AssetsDownloader::failPackage(const std::string& url, ErrorCode code) {
    // Recorded before the error goes out: whoever the error reaches finds the address among the failed.
    {
        // The inner block releases the lock before the error is sent, so a receiver calling
        // failedUrls cannot block on this non-recursive mutex.
        std::lock_guard<std::mutex> lock(m_failedMutex);
        m_failedUrls.push_back(url);
    }
    sendErrorMessage(code);
}

std::vector<std::string> AssetsDownloader::failedUrls() const {
    std::lock_guard<std::mutex> lock(m_failedMutex);
    return m_failedUrls;
}
