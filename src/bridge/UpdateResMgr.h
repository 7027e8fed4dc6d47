// UpdateResMgr: brings the numbered resource packages up to a target number: each package downloaded
// on a worker thread, its MD5 checked before it is unpacked, unpacked into the package directory's
// search root, reported to one listener on the main thread.
//
// Rules: packages in ascending number; a URL must be verified https (plain http only to 127.0.0.1 with
// Global's loopback switch); a digest mismatch downloads the package again, three downloads in all,
// then error 1; an archive the extractor refuses, or a CRC error, is error 3. Off Wi-Fi the worker
// waits for the player's choice (a condition variable, which teardown also wakes): 2 goes on, 1 ends
// with the exit message. Every message, quiet progress included, goes through the main-thread queue;
// messages wait while the application is in the background. The downloading flag of VerifyMgr is set
// while the worker runs and cleared on every end.
//
// Threads: main thread, except the worker's own functions and onHostNetworkChoice (any thread). The
// destructor wakes, cancels and joins the worker.
#pragma once

#include "bridge/UpResInfoType.h"
#include "bridge/UpdateResMgrDelegate.h"
#include "engine/MessageQueue.h"
#include "engine/Object.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class QuietDwnLoadDelegate : public UpdateResMgrDelegate {
public:
    void onUpResError(int code) override;
    void onUpPartResSuccess(const std::string& number) override;
    void onUpResSuccess(const std::string& number) override;
    void onUpResExit() override;
};

class UpdateResMgr {
public:
    using UrlMap = std::map<int, UpResInfoType>;
    enum ChooseCode { emNone = 0, emNo = 1, emYes = 2 };
    // The listener's error codes (the listener's header comes first, so they are declared there).
    using ErrorCode = UpdateResMgrDelegate::ErrorCode;
    static constexpr int kDownloadsPerPackage = 3;
    static constexpr const char* kTempPackageName = "update-temp-package.zip";

    UpdateResMgr();
    virtual ~UpdateResMgr();
    UpdateResMgr(const UpdateResMgr&) = delete;
    UpdateResMgr& operator=(const UpdateResMgr&) = delete;

    virtual bool init();
    void setUpdateUrlMap(const UrlMap& map);
    void setResPkgAimNum(const std::string& number) { m_strResPkgAimNum = number; }
    const std::string& getResPkgAimNum() const { return m_strResPkgAimNum; }
    const UrlMap& getUpdateUrlMap() const { return m_urlMap; }
    bool checkUpdate();
    bool startDwnLoad_ResPkg();
    virtual bool updateZipByUrlMap(const std::string& target);
    void createQuietThread_Download_ResPkg();
    void closeQuietThread_Download_ResPkg() {}
    bool IsQuietDwnloading() const { return m_bQuiet; }

    void setDelegate(UpdateResMgrDelegate* listener) { m_pDelegate = listener; }
    void openQuietDwnload_Delegate() { m_pDelegate = m_pQuiet.get(); }
    void closeQuietDwnload_Delegate(UpdateResMgrDelegate* listener);
    UpdateResMgrDelegate* getDelegate() const { return m_pDelegate; }

    bool initIsWifi();
    bool IsWifi();
    void showDialog();
    // The host's answer to the network-choice dialog (decimal text; others read 0). Any thread.
    static void onHostNetworkChoice(const std::string& text);
    static int getChooseCode() { return s_chooseCode.load(); }
    static void initChooseCode();
    // The same code under its message name.
    static int getChooseMsgCode() { return getChooseCode(); }
    static void initChooseMsgCode() { initChooseCode(); }

    std::string getStoragePath() const { return m_storagePath; }
    void setStoragePath(const std::string& path);
    int getConnectionTimeout() const { return m_nTimeout; }
    void setConnectionTimeout(int seconds) { m_nTimeout = seconds; }
    static std::string getZipNameFromUrl(const std::string& url);
    // Kept for the host; the download road uses the package map.
    const std::string& getPackageUrl() const { return m_strPackageUrl; }
    void setPackageUrl(const std::string& url) { m_strPackageUrl = url; }
    const std::string& getVersionFileUrl() const { return m_strVersionFileUrl; }
    void setVersionFileUrl(const std::string& url) { m_strVersionFileUrl = url; }
    // The stored setting "current-resources-version-code"; deleteVersion stores "" there.
    static std::string getVersion();
    static void deleteVersion();
    bool workerRunning() const { return m_workerRunning.load(); }

private:
    // One report of the worker, a value (nothing of it is freed by hand).
    struct Message {
        int kind;
        int a;
        int b;
        std::string text;
    };
    // The main-thread queue: the engine's message queue (its per-frame update drains one message a
    // frame), with the reports' handlers. Messages of a manager that has gone are dropped.
    class Helper : public engine::MessageQueue {
    public:
        Helper(UpdateResMgr* manager, std::shared_ptr<std::atomic<bool>> alive)
            : m_pManager(manager), m_alive(std::move(alive)) {}
        void sendMessage(const UpdateResMgr::Message& m); // any thread
        void handleUpdateSucceed();
        void handleUpdatePartSucceed(const UpdateResMgr::Message& m);
        void handleUpdateExit();

    private:
        void handle(const UpdateResMgr::Message& m);
        UpdateResMgr* m_pManager;
        std::shared_ptr<std::atomic<bool>> m_alive;
    };
    // The worker's reports, each posted through the queue (worker thread).
    void sendUpdteResSuccessMsg();
    void sendUnCompressProcessMsg(int current, int total);
    void sendErrorMessage(ErrorCode code);
    void sendUpdate_Part_SuccessMsg(const std::string& number);
    void sendUpdateExitMsg();
    void setUpResDwnLoadingProgressMsg(int percent);
    bool uncompress(const std::string& path);
    void assetsMgrDwnloadAndUncompress(); // worker thread
    bool waitForNetworkChoice();          // worker thread; false when declined or torn down
    bool dwnLoadPkgByUrl(const std::string& url);
    void removeTemp();
    std::string tempPath() const { return m_storagePath + kTempPackageName; }

    std::unique_ptr<QuietDwnLoadDelegate> m_pQuiet;
    std::string m_strResPkgAimNum;
    bool m_bQuiet = false; // main thread
    std::atomic<bool> m_bWifi{false};
    UrlMap m_urlMap;
    std::vector<std::string> m_failedUrls;
    std::string m_strTarget;
    std::string m_storagePath;
    std::string m_strPackageUrl;
    std::string m_strVersionFileUrl;
    bool m_loopbackHttp = false;
    engine::RefPtr<Helper> m_queue;
    std::thread m_worker;
    std::atomic<bool> m_workerRunning{false};
    std::atomic<bool> m_cancel{false};
    std::shared_ptr<std::atomic<bool>> m_alive;
    int m_nTimeout = 120;
    UpdateResMgrDelegate* m_pDelegate = nullptr;

    static std::atomic<int> s_current;
    static std::atomic<int> s_total;
    static std::atomic<int> s_chooseCode;
    static std::mutex s_chooseMutex;
    static std::condition_variable s_chooseChanged;
};
