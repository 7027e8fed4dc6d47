// AssetsDownloader: the version update's additions to the engine asset manager: several packages in
// one run, each downloaded into the temporary package file, unpacked, and announced on its own.
//
// Packages are applied in version order (VersionOrder: "1.9" before "1.10"). A package URL is used only
// when it is https, or plain http to 127.0.0.1 with Global's loopback switch (tests); any other URL
// fails that package with error 1 without touching the network. Downloads keep the engine's rules
// (30 s connect time-out, stall abort, body cap). Unpacks go into the package directory's search root,
// dropping a leading "Resources/".
//
// Messages: 0 all applied (text: the target version), 2 progress, 3 error, 4 one package applied
// (text: its version). The worker stops at the first failure; packages before it stay applied.
// Threads: updateZipByUrlDict on the main thread, the loop on the manager's worker, results on the
// main thread.
#pragma once

#include "bridge/VersionOrder.h"
#include "engine/AssetsManager.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

class AssetsDownloaderDelegate : public engine::AssetsManagerDelegateProtocol {
public:
    virtual void onUpdatePartSuccess(const std::string& version) { (void)version; }
};

class AssetsDownloader : public engine::AssetsManager {
public:
    using UrlMap = std::map<std::string, std::string, VersionOrder>;

    explicit AssetsDownloader(const std::string& storagePath);
    ~AssetsDownloader() override;

    virtual bool updateZipByUrlDict(const UrlMap& map, const std::string& version);
    // Worker thread.
    bool dwnLoadPkgByUrl(const std::string& url);
    static std::string getZipNameFromUrl(const std::string& url);
    // Any thread.
    std::vector<std::string> failedUrls() const;

protected:
    void handleMessage(const Message& message) override;
    // Kind 4, on the main thread: the delegate hears the package's version.
    void handleUpdatePartSucceed(const Message& message);

private:
    void assetsMgrDwnloadAndUncompress(); // worker thread
    // Deletes the downloaded package file once it is unpacked (worker thread).
    void removeTempPackage();
    // Records url as failed, then reports code (worker thread).
    void failPackage(const std::string& url, ErrorCode code);

    UrlMap m_urlMap;
    mutable std::mutex m_failedMutex;
    std::vector<std::string> m_failedUrls; // m_failedMutex
    std::string m_targetVersion;
    bool m_loopbackHttp = false;
};
