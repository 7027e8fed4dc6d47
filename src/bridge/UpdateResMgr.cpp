#include "bridge/UpdateResMgr.h"

#include "bridge/CommonUserMgr.h"
#include "bridge/UpdateHost.h"
#include "bridge/VerifyMgr.h"
#include "core/Global.h"
#include "core/base/StringUtils.h"
#include "engine/FileUtils.h"
#include "engine/HttpTransfer.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "net/LoginPort.h"
#include "resources/LanguageManager.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

std::atomic<int> UpdateResMgr::s_current{0};
std::atomic<int> UpdateResMgr::s_total{0};
std::atomic<int> UpdateResMgr::s_chooseCode{0};
std::mutex UpdateResMgr::s_chooseMutex;
std::condition_variable UpdateResMgr::s_chooseChanged;

namespace {
enum Kind { kSuccess = 0, kPackage = 2, kError = 3, kPart = 4, kExit = 5, kDownload = 6 };
}

const char* UpdateResMgrDelegate::errorText(int code) {
    switch (code) {
    case 0:
        return "Error caused by creating a file to store downloaded data!";
    case 1:
        return " Error caused by network network unavaivable timeout!";
    case 2:
        return " There is not a new version!";
    case 3:
        return "Error caused in uncompressing stage";
    default:
        return "";
    }
}

void QuietDwnLoadDelegate::onUpResError(int code) {
    if (*errorText(code)) engine::log("%s", errorText(code));
    VerifyMgr::setIsDownloadingRes(false);
}

void QuietDwnLoadDelegate::onUpPartResSuccess(const std::string& number) {
    VerifyMgr::setCurrentUpResAimNum(number);
}

void QuietDwnLoadDelegate::onUpResSuccess(const std::string& number) {
    VerifyMgr::setPkgCompleteFlag();
    VerifyMgr::setCurrentUpResAimNum(number);
    VerifyMgr::setIsDownloadingRes(false);
    engine::log("xloadingBar::onUpResSuccess() Func Success!!");
}

void QuietDwnLoadDelegate::onUpResExit() {
    engine::log("xloadingBar::onUpResExit 退出在线更新");
    loginPort().restartGame();
}

UpdateResMgr::UpdateResMgr() : m_alive(std::make_shared<std::atomic<bool>>(true)) {
    Helper* q = new Helper(this, m_alive);
    m_queue = engine::RefPtr<Helper>(q);
    q->release();
    // Results wait while the application is in the background and are handled on its return.
    q->setHoldWhile([] { return VerifyMgr::IsEnterBackGroundState(); });
    initIsWifi();
    init();
}

UpdateResMgr::~UpdateResMgr() {
    m_alive->store(false);
    {
        std::lock_guard<std::mutex> lock(s_chooseMutex);
        m_cancel.store(true);
    }
    s_chooseChanged.notify_all();
    if (m_worker.joinable()) m_worker.join();
    m_pDelegate = nullptr;
    m_pQuiet.reset();
    CommonUserMgr::outWardRelease();
    m_queue = nullptr;
    m_urlMap.clear();
    m_failedUrls.clear();
    VerifyMgr::setIsDownloadingRes(false);
}

bool UpdateResMgr::init() {
    m_bQuiet = false;
    m_pQuiet = std::make_unique<QuietDwnLoadDelegate>();
    return true;
}

void UpdateResMgr::setUpdateUrlMap(const UrlMap& map) {
    // The worker reads the map: it never changes under a running one, quiet or not.
    if (m_bQuiet || m_workerRunning.load()) return;
    m_urlMap = map;
}

bool UpdateResMgr::checkUpdate() {
    engine::log("UpdateResMgr::checkUpdate m_urlMap.size()=%d", static_cast<int>(m_urlMap.size()));
    if (!m_urlMap.empty()) return true;
    engine::log("UpdateResMgr::checkUpdate there is no anything need to update.");
    return false;
}

void UpdateResMgr::setStoragePath(const std::string& path) {
    m_storagePath = path;
    if (!m_storagePath.empty() && m_storagePath.back() != '/') m_storagePath += '/';
}

bool UpdateResMgr::startDwnLoad_ResPkg() {
    if (!checkUpdate()) return false;
    if (m_strResPkgAimNum.empty()) {
        engine::log("updateVerPkg func : current version number is null.");
        return false;
    }
    setStoragePath(engine::FileUtils::sharedFileUtils()->getSDcardPkgNameDir());
    engine::log("UpdateResMgr::startDwnLoad_ResPkg _storagePath=%s", m_storagePath.c_str());
    return updateZipByUrlMap(m_strResPkgAimNum);
}

bool UpdateResMgr::updateZipByUrlMap(const std::string& target) {
    engine::log("UpdateResMgr::updateZipByUrlMap strTargetVerNum=%s", target.c_str());
    if (m_workerRunning.load()) {
        engine::log("UpdateResMgr::updateZipByUrlDict can not init  _tid");
        return false;
    }
    if (!target.empty()) m_strTarget = target;
    if (m_urlMap.empty()) {
        engine::log("No res pkg file Url.");
        return false;
    }
    engine::log("UpdateResMgr::updateZipByUrlMap m_urlMap.size()=%d", static_cast<int>(m_urlMap.size()));
    if (m_worker.joinable()) m_worker.join();
    m_loopbackHttp = global()->getLoopbackHttp();
    m_failedUrls.clear();
    std::error_code ec;
    std::filesystem::create_directories(m_storagePath, ec);
    CommonUserMgr::shareMyself();
    VerifyMgr::setIsDownloadingRes(true);
    m_workerRunning.store(true);
    m_worker = std::thread([this] {
        assetsMgrDwnloadAndUncompress();
        VerifyMgr::setIsDownloadingRes(false);
        m_workerRunning.store(false);
    });
    return true;
}

void UpdateResMgr::createQuietThread_Download_ResPkg() {
    if (m_bQuiet) {
        engine::log("UpdateResMgr::createQuietThread_Download_ResPkg is already existing!");
        return;
    }
    engine::log("UpdateResMgr::createQuietThread_Download_ResPkg start");
    m_bQuiet = true;
    if (!startDwnLoad_ResPkg()) engine::log("UpdateResMgr::createQuietThread_Download_ResPkg Failed!!");
}

void UpdateResMgr::closeQuietDwnload_Delegate(UpdateResMgrDelegate* listener) {
    if (!m_workerRunning.load()) {
        engine::log("UpdateResMgr::closeQuietDwnload_Delegate tid = NULL");
        return;
    }
    m_bQuiet = false;
    m_pDelegate = listener;
    if (listener) listener->onUpResUnCompressingProgress(s_current.load(), s_total.load());
}

bool UpdateResMgr::initIsWifi() {
    const UpdateHost host = updateHost();
    const std::optional<bool> wifi = host.isWifi ? host.isWifi() : std::nullopt;
    if (!wifi) {
        engine::log("UpdateResMgr::initIsWifi failed");
        return false;
    }
    m_bWifi = *wifi;
    engine::log("UpdateResMgr::initIsWifi Success!");
    return true;
}

bool UpdateResMgr::IsWifi() {
    initIsWifi();
    return m_bWifi;
}

void UpdateResMgr::showDialog() {
    const UpdateHost host = updateHost();
    auto* lang = LanguageManager::instance();
    if (!host.openNetChoiceDialog ||
        !host.openNetChoiceDialog(lang->getLanguageByKey("IsWifiToUpResPkg", nullptr, nullptr),
                                  lang->getLanguageByKey("okLabel", nullptr, nullptr),
                                  lang->getLanguageByKey("cancelLabel", nullptr, nullptr))) {
        engine::log("UpdateResMgr::showDialog failed");
        return;
    }
    engine::log("UpdateResMgr::showDialog Success!");
}

void UpdateResMgr::onHostNetworkChoice(const std::string& text) {
    const int code = VerifyMgr::integerValue(text);
    {
        std::lock_guard<std::mutex> lock(s_chooseMutex);
        s_chooseCode.store(code);
    }
    s_chooseChanged.notify_all();
    engine::log("UpdateResMgr::UpdateResMgr() JNI nTmp=%d", code);
}

void UpdateResMgr::initChooseCode() {
    s_chooseCode.store(0);
}

std::string UpdateResMgr::getZipNameFromUrl(const std::string& url) {
    std::size_t slash = url.rfind('/');
    std::size_t dot = url.rfind('.');
    std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    if (dot == std::string::npos || dot < start) return url.substr(start);
    return url.substr(start, dot - start);
}

namespace {
constexpr const char* kVersionKey = "current-resources-version-code";
}

std::string UpdateResMgr::getVersion() {
    return engine::UserDefault::sharedUserDefault()->getStringForKey(kVersionKey);
}

void UpdateResMgr::deleteVersion() {
    engine::UserDefault::sharedUserDefault()->setStringForKey(kVersionKey, "");
}

void UpdateResMgr::Helper::sendMessage(const UpdateResMgr::Message& m) {
    post([this, alive = m_alive, m] {
        if (alive->load()) handle(m);
    });
}

void UpdateResMgr::sendUpdteResSuccessMsg() {
    m_queue->sendMessage(Message{kSuccess, 0, 0, ""});
}

void UpdateResMgr::sendUnCompressProcessMsg(int current, int total) {
    s_current.store(current);
    s_total.store(total);
    engine::log("UpdateResMgr::sendUnCompressProcessMsg nCount=%d nTotal=%d", current, total);
    m_queue->sendMessage(Message{kPackage, current, total, ""});
}

void UpdateResMgr::sendErrorMessage(ErrorCode code) {
    m_queue->sendMessage(Message{kError, code, 0, ""});
}

void UpdateResMgr::sendUpdate_Part_SuccessMsg(const std::string& number) {
    m_queue->sendMessage(Message{kPart, 0, 0, number});
}

void UpdateResMgr::sendUpdateExitMsg() {
    m_queue->sendMessage(Message{kExit, 0, 0, ""});
}

void UpdateResMgr::setUpResDwnLoadingProgressMsg(int percent) {
    engine::log("UpdateResMgr::setUpResDwnLoadingProgressMsg nPercent=%d", percent);
    m_queue->sendMessage(Message{kDownload, percent, 0, ""});
}

bool UpdateResMgr::uncompress(const std::string& path) {
    return CommonUserMgr::shareMyself()->unCompress(path);
}

void UpdateResMgr::removeTemp() {
    const std::string temp = tempPath();
    struct stat st;
    if (::stat(temp.c_str(), &st) == 0 && std::remove(temp.c_str()) != 0)
        engine::log("UpdateResMgr ::Helper::handleUpdateSucceed can not remove downloaded zip file %s",
                    temp.c_str());
}

void UpdateResMgr::Helper::handleUpdateSucceed() {
    UpdateResMgr* manager = m_pManager;
    engine::log("UpdateResMgr ::Helper::handleUpdateSucceed manager->_storagePath=%s",
                manager->m_storagePath.c_str());
    engine::log("UpdateResMgr ::Helper::handleUpdateSucceed TEMP_PACKAGE_FILE_NAME=%s", kTempPackageName);
    manager->removeTemp();
    if (UpdateResMgrDelegate* d = manager->m_pDelegate) d->onUpResSuccess(manager->m_strTarget);
}

void UpdateResMgr::Helper::handleUpdatePartSucceed(const UpdateResMgr::Message& m) {
    if (UpdateResMgrDelegate* d = m_pManager->m_pDelegate) d->onUpPartResSuccess(m.text);
}

void UpdateResMgr::Helper::handleUpdateExit() {
    if (UpdateResMgrDelegate* d = m_pManager->m_pDelegate) d->onUpResExit();
}

void UpdateResMgr::Helper::handle(const UpdateResMgr::Message& m) {
    UpdateResMgrDelegate* d = m_pManager->m_pDelegate;
    switch (m.kind) {
    case kSuccess:
        handleUpdateSucceed();
        break;
    case kPackage:
        if (d) d->onUpResUnCompressingProgress(m.a, m.b);
        break;
    case kError:
        if (!d) break;
        m_pManager->removeTemp();
        d->onUpResError(m.a);
        break;
    case kPart:
        handleUpdatePartSucceed(m);
        break;
    case kExit:
        handleUpdateExit();
        break;
    case kDownload:
        if (d) d->onUpResDwnLoadingProgress(m.a);
        break;
    default:
        break;
    }
}

bool UpdateResMgr::waitForNetworkChoice() {
    std::unique_lock<std::mutex> lock(s_chooseMutex);
    for (;;) {
        s_chooseChanged.wait(lock, [&] {
            int c = s_chooseCode.load();
            return m_cancel.load() || c == emYes || c == emNo;
        });
        if (m_cancel.load()) return false;
        const int code = s_chooseCode.exchange(0);
        if (code == emYes) {
            engine::log("UpdateResMgr assetsMgrDwnloadAndUncompress self->getChooseCode() == emYes");
            return true;
        }
        if (code == emNo) {
            engine::log("UpdateResMgr assetsMgrDwnloadAndUncompress self->getChooseCode() == emNo");
            sendUpdateExitMsg();
            return false;
        }
    }
}

void UpdateResMgr::assetsMgrDwnloadAndUncompress() {
    if (m_urlMap.empty()) return;
    if (!m_bWifi && !waitForNetworkChoice()) return;
    const int count = static_cast<int>(m_urlMap.size());
    int i = 0;
    for (const auto& [number, info] : m_urlMap) {
        if (m_cancel.load()) return;
        sendUnCompressProcessMsg(++i, count);
        bool verified = false;
        for (int attempt = 0; attempt < kDownloadsPerPackage && !verified; ++attempt) {
            if (!dwnLoadPkgByUrl(info.m_strUrl)) {
                m_failedUrls.push_back(info.m_strUrl);
                return;
            }
            verified = CommonUserMgr::shareMyself()->IsMd5Correct(info.m_strMd5, tempPath());
            if (!verified)
                engine::log("UpdateResMgr Goto strUrlVal=%s",
                            engine::HttpTransfer::loggableUrl(info.m_strUrl).c_str());
        }
        if (!verified) {
            // Every download came with another digest: the package counts as not downloaded.
            m_failedUrls.push_back(info.m_strUrl);
            sendErrorMessage(UpdateResMgrDelegate::kNetwork);
            return;
        }
        engine::log("UpdateResMgr_uncompress_");
        if (!uncompress(tempPath())) {
            m_failedUrls.push_back(info.m_strUrl);
            sendErrorMessage(UpdateResMgrDelegate::kUncompress);
            return;
        }
        engine::log("UpdateResMgr_sendUpdate_Part_SuccessMsg_");
        sendUpdate_Part_SuccessMsg(StringUtils::intToString(number));
    }
    if (m_failedUrls.empty()) sendUpdteResSuccessMsg();
}

bool UpdateResMgr::dwnLoadPkgByUrl(const std::string& url) {
    const std::string path = tempPath();
    engine::log("UpdateResMgr::dwnLoadPkgByUrl outFileName=%s", path.c_str());
    if (!engine::HttpTransfer::isAllowedUrl(url, m_loopbackHttp)) {
        sendErrorMessage(UpdateResMgrDelegate::kNetwork);
        engine::log("error when download package");
        return false;
    }
    FILE* probe = std::fopen(path.c_str(), "wb");
    if (!probe) {
        sendErrorMessage(UpdateResMgrDelegate::kCreateFile);
        engine::log("can not create file %s", path.c_str());
        return false;
    }
    std::fclose(probe);
    engine::TransferPolicy policy;
    policy.allowLoopbackHttp = m_loopbackHttp;
    int lastPercent = -1;
    engine::TransferResult r = engine::HttpTransfer::downloadToFile(
        url, path, policy,
        [&](uint64_t now, uint64_t total) {
            const int percent = engine::HttpTransfer::percentOf(now, total);
            if (percent >= 0 && percent != lastPercent) {
                lastPercent = percent;
                engine::log("UpdateResMgr assetsManagerProgressFunc nPercent=%d", percent);
                setUpResDwnLoadingProgressMsg(percent);
            }
            return !m_cancel.load();
        },
        &m_cancel);
    if (!r.ok) {
        if (!m_cancel.load())
            sendErrorMessage(r.error == "cannot create file" ? UpdateResMgrDelegate::kCreateFile
                                                             : UpdateResMgrDelegate::kNetwork);
        engine::log("error when download package");
        return false;
    }
    engine::log("UpdateResMgr succeed downloading package %s",
                engine::HttpTransfer::loggableUrl(url).c_str());
    return true;
}
