// UnZipResMgr: the first-start install: every "assets/" entry of the application package copied into
// the writable resource directory (store path + application package name + "/Resources") on a worker
// thread, behind the install screen, with the total, the progress and one outcome reported through a
// main-thread queue (one message per frame, in posting order).
//
// The queue follows the work: at most one progress message waits at a time (the worker posts the next
// only when the last one has been taken), and it shows the latest index when taken, so a package of
// thousands of entries reaches its outcome a few frames after the worker ends, not one frame an entry.
//
// The copy goes through the engine's one extractor (names checked before anything is written, parents
// made, files renamed into place). Checks first: an installed version above 102 fails with
// "curVerIsTooOld", a free-space figure under 150 with "sdcardMemoryNoEnough" (kind 5, shown); an
// archive that cannot be read or is refused fails with kind 1 (logged; the screen shows its own text).
// Progress is not reported while the application is in the background; the total and the outcome are.
//
// Threads: the worker only posts; everything else on the main thread. releaseSelf joins the worker.
#pragma once

#include "bridge/UnZipResProcessDelegate.h"
#include "engine/MessageQueue.h"
#include "engine/Object.h"
#include "engine/ZipExtractor.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class UnZipResMgr {
public:
    enum Kind {
        kProgress = 0,
        kError = 1,
        kError2 = 2,
        kSuccess = 3,
        kTotal = 4,
        kFailed = 5,
        kMixEnd = 6,
        kMixStart = 7
    };
    static constexpr int kMinFreeSpace = 150;

    static UnZipResMgr* sharedUnZipResMgr();
    static void releaseSelf();
    // The shared manager, or null when none was made.
    static UnZipResMgr* current() { return m_pMyslef; }
    bool init();

    // Runs the install screen (replacing a running scene) and starts the worker; true.
    bool unZipRes();
    // Starts the worker only, for a delegate set by the caller; false while one runs.
    bool startWorker();
    void setProcessDelegate(UnZipResProcessDelegate* d) { m_pProcessDelegate = d; }
    UnZipResProcessDelegate* getProcessDelegate() const { return m_pProcessDelegate; }
    // The shared manager, if any, stops reporting to d when d is its delegate (a screen going away must
    // not receive what is still queued).
    static void forgetProcessDelegate(UnZipResProcessDelegate* d) {
        if (m_pMyslef && m_pMyslef->m_pProcessDelegate == d) m_pMyslef->m_pProcessDelegate = nullptr;
    }
    bool workerRunning() const { return m_running.load(); }
    // The worker runs, or reports of it still wait for the screen.
    bool isInstalling() const { return m_running.load() || (_schedule && _schedule->pendingCount() > 0); }

    void sendProcessByStr(int index);
    // Posts the progress message of index (kind 0); at most one waits at a time, carrying the latest
    // index when the screen reads it.
    void sendProcessMessage(int index);
    void sendTotalFilesNumMsg(int count);
    void sendErrorMessage(const std::string& text);
    void sendFailedMessage(const std::string& text);
    void sendUnZipSuccessMsg();
    void sendStartMixResMsg();
    void sendMixResSuccessMsg();

    static bool createDirectory(const std::string& path);
    static bool startWith_string(const std::string& text, const std::string& prefix);
    static void split_byKey(const std::string& path, const std::string& root, std::vector<std::string>& list);

    bool initIsExistSDCardJNI();
    bool initGetAvailableSizeOnSDCardJNI();
    bool initGetTotalSizeOnSDCardJNI();

    // The failure or error text of kinds 1, 2 and 5, with its manager.
    struct unZipErrorMessage {
        std::string strMessage;
        UnZipResMgr* pManager = nullptr;
    };

private:
    // One report of the worker, a value (nothing of it is freed by hand).
    struct Message {
        int kind;
        int value;
        unZipErrorMessage error;
    };
    // The main-thread queue: the engine's message queue (one message a frame), with the reports'
    // handlers; a report finds no screen once the delegate is gone.
    class Helper2 : public engine::MessageQueue {
    public:
        explicit Helper2(UnZipResMgr* manager) : m_pManager(manager) {}
        void sendMessage(const UnZipResMgr::Message& m); // any thread
        void handleUpdateSucceed();
        void handleSetTotalCount(const UnZipResMgr::Message& m);
        void handleMixSucceed();
        void handleStartMixRes();

    private:
        void handle(const UnZipResMgr::Message& m);
        UnZipResMgr* m_pManager;
    };

    UnZipResMgr();
    ~UnZipResMgr();
    void post(int kind, int value, const std::string& text); // any thread
    void work();                                             // worker thread
    std::string failureText(const engine::ExtractResult& r) const;

    static UnZipResMgr* m_pMyslef;
    std::string m_strResDir;
    std::string m_packagePath;
    // The failure texts, taken on the main thread: the worker touches no singleton.
    std::string m_tooOldText;
    std::string m_noSpaceText;
    UnZipResProcessDelegate* m_pProcessDelegate = nullptr;
    engine::RefPtr<Helper2> _schedule;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    // The last index the worker reached, and whether a progress message waits in the queue.
    std::atomic<int> m_latestIndex{0};
    std::atomic<bool> m_progressQueued{false};
    int m_nTotalSizeOnSDCard = 0;
    int m_nAvailableSizeOnSDCard = 0;
};
