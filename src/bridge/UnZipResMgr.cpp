/*
 * Copies the package's assets into the resource directory on a worker thread and reports to an
 * install screen on the main thread. startWorker launches work, which checks version and space,
 * extracts, and ends in one outcome message. The send functions go through post into the Helper2
 * queue, whose handle method calls the delegate. Worker and queue share the latest index and a
 * flag saying that a progress message is waiting. init must run before the worker, as it makes the
 * queue and reads the paths and sizes.
 */
#include "bridge/UnZipResMgr.h"

#include "bridge/UnZipingLayer.h"
#include "bridge/UpdateHost.h"
#include "bridge/VerifyMgr.h"
#include "core/base/SingletonRegistry.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ZipExtractor.h"
#include "resources/LanguageManager.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

UnZipResMgr* UnZipResMgr::m_pMyslef = nullptr;

// A null format gives an empty text, and anything beyond 1023 characters is cut off.
std::string UnZipResProcessDelegate::formatText(const char* format, va_list args) {
    char buf[1024];
    std::vsnprintf(buf, sizeof buf, format ? format : "", args);
    return buf;
}

// Made on first use and registered with releaseSelf, so the registry can destroy it; a call after
// a release makes a new manager.
UnZipResMgr* UnZipResMgr::sharedUnZipResMgr() {
    if (!m_pMyslef) {
        m_pMyslef = new UnZipResMgr();
        m_pMyslef->init();
        SingletonRegistry::add(&UnZipResMgr::releaseSelf);
    }
    return m_pMyslef;
}

void UnZipResMgr::releaseSelf() {
    SingletonRegistry::remove(&UnZipResMgr::releaseSelf);
    delete m_pMyslef;
    m_pMyslef = nullptr;
}

UnZipResMgr::UnZipResMgr() = default;

UnZipResMgr::~UnZipResMgr() {
    engine::logDebug("UnZipResMgr::~UnZipResMgr");
    // The worker only posts; it ends on its own and is joined before the queue goes.
    if (m_thread.joinable()) m_thread.join();
    m_pProcessDelegate = nullptr;
    _schedule = nullptr;
}

bool UnZipResMgr::init() {
    Helper2* q = new Helper2(this);
    _schedule = engine::RefPtr<Helper2>(q);
    // RefPtr took a reference of its own, so the one from new is given back and the queue goes
    // when _schedule is cleared.
    q->release();
    m_pProcessDelegate = nullptr;
    const UpdateHost host = updateHost();
    const std::string pkg = host.appPackageName ? host.appPackageName() : std::string();
    // Has no "/" at its end; work relies on that when it appends "/phone".
    m_strResDir = engine::FileUtils::sharedFileUtils()->getStorePath() + pkg + "/" + "Resources";
    m_packagePath = host.packageFilePath ? host.packageFilePath() : std::string();
    m_nAvailableSizeOnSDCard = 0;
    m_nTotalSizeOnSDCard = 0;
    initIsExistSDCardJNI();
    initGetAvailableSizeOnSDCardJNI();
    initGetTotalSizeOnSDCardJNI();
    return true;
}

bool UnZipResMgr::initIsExistSDCardJNI() {
    const UpdateHost host = updateHost();
    const std::optional<bool> exists = host.isExistSDCard ? host.isExistSDCard() : std::nullopt;
    if (!exists) {
        engine::log("UnZipResMgr::initIsExistSDCardJNI failed");
        return false;
    }
    return *exists;
}

// Without a callback or an answer the figure stays at the 0 that init set. As 0 is below
// kMinFreeSpace, work then refuses the install with the no-space text.
bool UnZipResMgr::initGetAvailableSizeOnSDCardJNI() {
    const UpdateHost host = updateHost();
    const std::optional<int> size = host.availableSizeOnSDCard ? host.availableSizeOnSDCard() : std::nullopt;
    if (!size) {
        engine::log("UnZipResMgr::initGetAvailableSizeOnSDCardJNI failed");
        return false;
    }
    m_nAvailableSizeOnSDCard = *size;
    return true;
}

bool UnZipResMgr::initGetTotalSizeOnSDCardJNI() {
    const UpdateHost host = updateHost();
    const std::optional<int> size = host.totalSizeOnSDCard ? host.totalSizeOnSDCard() : std::nullopt;
    if (!size) {
        engine::log("UnZipResMgr::initGetTotalSizeOnSDCardJNI failed");
        return false;
    }
    m_nTotalSizeOnSDCard = *size;
    return true;
}

bool UnZipResMgr::unZipRes() {
    UnZipingLayer* layer = UnZipingLayer::create();
    if (layer) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer);
        // The install replaces whatever runs or is about to (the launch's intro), or runs first.
        engine::Director::sharedDirector()->replaceScene(scene);
        // The delegate is set before the worker starts, so its first report already finds the
        // screen.
        setProcessDelegate(layer);
    }
    return startWorker();
}

bool UnZipResMgr::startWorker() {
    if (m_running.load()) return false;
    // A worker that has finished is still joinable, and assigning a new thread over a joinable one
    // would terminate the program.
    if (m_thread.joinable()) m_thread.join();
    m_latestIndex.store(0);
    auto* lang = LanguageManager::instance();
    m_tooOldText = lang->getLanguageByKey("curVerIsTooOld", nullptr, nullptr);
    m_noSpaceText = lang->getLanguageByKey("sdcardMemoryNoEnough", nullptr, nullptr);
    // Set before the thread exists: set afterwards, it could overwrite the false of a worker that
    // had already finished and block every later start.
    m_running.store(true);
    m_thread = std::thread([this] {
        work();
        // Cleared only after work has posted its outcome, so isInstalling sees either a running
        // worker or a waiting message, with no gap between them.
        m_running.store(false);
    });
    return true;
}

void UnZipResMgr::post(int kind, int value, const std::string& text) {
    if (_schedule) _schedule->sendMessage(Message{kind, value, unZipErrorMessage{text, this}});
}

// The queue lives inside its manager and goes with it, so the manager outlives every message handled.
void UnZipResMgr::Helper2::sendMessage(const UnZipResMgr::Message& m) {
    // The message is captured by value, so its text outlives the worker's call that posted it.
    post([this, m] { handle(m); });
}

void UnZipResMgr::Helper2::handleUpdateSucceed() {
    m_pManager->m_pProcessDelegate->unZipSuccess("%s", "Success!");
}

void UnZipResMgr::Helper2::handleSetTotalCount(const UnZipResMgr::Message& m) {
    m_pManager->m_pProcessDelegate->setTotalFilesCount(m.value);
}

void UnZipResMgr::Helper2::handleMixSucceed() {
    m_pManager->m_pProcessDelegate->endMixRes("%s", "Mix Res Success!");
}

void UnZipResMgr::Helper2::handleStartMixRes() {
    m_pManager->m_pProcessDelegate->startMixRes("%s", "Start_Mix_Res!");
}

void UnZipResMgr::Helper2::handle(const UnZipResMgr::Message& m) {
    UnZipResMgr* manager = m_pManager;
    UnZipResProcessDelegate* d = manager->m_pProcessDelegate;
    if (!d) {
        // The report is dropped, but the flag must still be cleared; left set, it would keep any
        // later progress message from being posted, even for a new delegate.
        if (m.kind == kProgress) manager->m_progressQueued.store(false);
        return;
    }
    switch (m.kind) {
    case kProgress:
        // Taken: the worker may post the next one; cleared before the index is read, so an index the
        // worker stores after this read gets a message of its own.
        manager->m_progressQueued.store(false);
        d->updateUnzipProcessByStr(manager->m_latestIndex.load());
        break;
    case kError:
    case kError2:
        // The text goes in as an argument, not as the format, so a "%" in a file name is printed
        // as it stands.
        d->unZipError("%s", m.error.strMessage.c_str());
        break;
    case kSuccess:
        handleUpdateSucceed();
        break;
    case kTotal:
        handleSetTotalCount(m);
        break;
    case kFailed:
        d->unZipFailed("%s", m.error.strMessage.c_str());
        break;
    case kMixEnd:
        handleMixSucceed();
        break;
    case kMixStart:
        handleStartMixRes();
        break;
    default:
        break;
    }
}

// An index skipped in the background is not made up for; the next one sent carries the current
// position anyway.
void UnZipResMgr::sendProcessByStr(int index) {
    if (!m_pProcessDelegate || VerifyMgr::IsEnterBackGroundState()) return;
    sendProcessMessage(index);
}
void UnZipResMgr::sendProcessMessage(int index) {
    // The index is stored before the flag is tried. If the worker stores 5 and posts, then stores
    // 6 and 7 while that message waits, the exchange fails twice and the one message shows 7.
    m_latestIndex.store(index);
    bool queued = false;
    if (m_progressQueued.compare_exchange_strong(queued, true)) post(kProgress, index, "");
}
void UnZipResMgr::sendTotalFilesNumMsg(int count) {
    post(kTotal, count, "");
}
void UnZipResMgr::sendErrorMessage(const std::string& text) {
    post(kError, 0, text);
}
void UnZipResMgr::sendFailedMessage(const std::string& text) {
    post(kFailed, 0, text);
}
void UnZipResMgr::sendUnZipSuccessMsg() {
    post(kSuccess, 0, "");
}
void UnZipResMgr::sendStartMixResMsg() {
    post(kMixStart, 0, "");
}
void UnZipResMgr::sendMixResSuccessMsg() {
    post(kMixEnd, 0, "");
}

bool UnZipResMgr::createDirectory(const std::string& path) {
    // The process's file-mode mask stays: changing it would race with other threads' files.
    struct stat st;
    if (::mkdir(path.c_str(), 0777) == 0) return true;
    // A directory that already exists counts as success, while a plain file of that name does not.
    // Missing parents are not made.
    return errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool UnZipResMgr::startWith_string(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// Lists the directories between root and the file, outermost first, so that each can be made
// before its child. With root "/r/" and path "/r/a/b/c.txt", the loop adds "/r/a/b" and "/r/a",
// and the reversal puts "/r/a" first. Only the length is compared, so path must begin with root,
// and list should come in empty because the whole of it is reversed.
void UnZipResMgr::split_byKey(const std::string& path, const std::string& root,
                              std::vector<std::string>& list) {
    if (path.size() < root.size()) return;
    std::string part = path.substr(root.size());
    for (std::size_t slash = part.rfind('/'); slash != std::string::npos; slash = part.rfind('/')) {
        part = part.substr(0, slash);
        list.push_back(root + part);
    }
    std::reverse(list.begin(), list.end());
}

// The kind-1 text of a failed unpack, by the step it stopped at. Beyond the copy's own steps: a refused
// archive (nothing written), and a target that could not be written in full or put in place, with the
// system's reason (a full disk, a file-size limit).
std::string UnZipResMgr::failureText(const engine::ExtractResult& r) const {
    using Step = engine::ExtractStep;
    switch (r.step) {
    case Step::OpenArchive:
        return "UnZipResMgr::unZipAssets can not open zip file=" + m_packagePath;
    case Step::ReadGlobalInfo:
        return "can not read file global info of strApkPath=" + m_packagePath;
    case Step::ReadEntryInfo:
        return "can not read file info";
    case Step::MoveToNext:
        return r.passedOver ? "can not read next fileName=" + r.detail : "can not read next file";
    case Step::MakeRoot: // the resource directory itself, named without its "/"
        // "/x/Resources/" has its last other character at 11, so 12 characters are kept:
        // "/x/Resources". A text of slashes only becomes empty, as npos + 1 is 0.
        return "can not create directory DirName=" + r.detail.substr(0, r.detail.find_last_not_of('/') + 1);
    case Step::MakeParent:
        return "can not create directory DirName=" + r.detail;
    case Step::MakeDirectory:
        return "UnZipResMgr::unZipAssets can not create directory FullPath=" + r.detail + "/";
    case Step::OpenEntry:
        return "UnZipResMgr::unZipAssets can not open file fullPath=" + r.detail;
    case Step::OpenTarget:
        return "UnZipResMgr::unZipAssets can not open destination file" + r.detail;
    case Step::ReadEntry:
        return "UnZipResMgr::unZipAssets can not read zip file Path=" + r.detail + " Error Code is " +
               std::to_string(r.code);
    case Step::WriteTarget:
        return "UnZipResMgr::unZipAssets can not write destination file " + r.detail +
               (r.systemError ? std::string(": ") + std::strerror(r.systemError) : std::string());
    default:
        return "UnZipResMgr::unZipAssets refused entry " + r.detail;
    }
}

// Each way out posts exactly one outcome: failed, error or success. The two checks come first, so
// a refused install has touched no file.
void UnZipResMgr::work() {
    const int installed = VerifyMgr::integerValue(VerifyMgr::getCurrentVerNum());
    // Only a newer installed version stops the install; an equal one is installed again, and a
    // number below 1 skips the check.
    if (installed >= 1 && installed > VerifyMgr::kResVersionNum) {
        sendFailedMessage(m_tooOldText);
        return;
    }
    if (m_nAvailableSizeOnSDCard < kMinFreeSpace) {
        sendFailedMessage(m_noSpaceText);
        return;
    }
    const std::string phone = m_strResDir + "/phone";
    // A failed removal does not end the install; errno only chooses the log level and is read
    // before another call can change it.
    if (std::remove(phone.c_str()) != 0) {
        // A first install has no such folder: said for the log's reader only.
        const engine::LogLevel level = errno == ENOENT ? engine::LogLevel::Debug : engine::LogLevel::Info;
        engine::logAt(level, "UnZipResMgr::unZipAssets Delete the strTobeDeleted_DirPath=%s failed!",
                      phone.c_str());
    }

    engine::ExtractOptions options;
    options.onlyUnder = "assets/";
    bool totalSent = false;
    // Runs inside extract on this thread and captures totalSent by reference, so it must not be
    // called once work has returned. The total goes out before the first index, and the queue
    // keeps that order for the screen.
    options.onEntry = [&](uint64_t index, uint64_t count) {
        if (!totalSent) {
            sendTotalFilesNumMsg(static_cast<int>(count));
            totalSent = true;
        }
        sendProcessByStr(static_cast<int>(index));
    };
    engine::ExtractResult r = engine::ZipExtractor::extract(m_packagePath, m_strResDir, options);
    if (!r.ok) {
        sendErrorMessage(failureText(r));
        return;
    }
    // If the callback never ran, the total is sent here, so the screen still gets it before the
    // success message.
    if (!totalSent) sendTotalFilesNumMsg(static_cast<int>(r.entryCount));
    sendUnZipSuccessMsg();
}
