#include "bridge/CommonUserMgr.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ZipExtractor.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>

CommonUserMgr* CommonUserMgr::m_pMyself = nullptr;

namespace {
std::mutex g_sharedMutex;
}

CommonUserMgr* CommonUserMgr::shareMyself() {
    std::lock_guard<std::mutex> lock(g_sharedMutex);
    if (!m_pMyself) m_pMyself = new CommonUserMgr();
    return m_pMyself;
}

void CommonUserMgr::outWardRelease() {
    std::lock_guard<std::mutex> lock(g_sharedMutex);
    delete m_pMyself;
    m_pMyself = nullptr;
}

CommonUserMgr::CommonUserMgr() {
    init();
}

CommonUserMgr::~CommonUserMgr() {
    innerRelease();
}

bool CommonUserMgr::init() {
    m_pVerifier = std::make_unique<MD5VerifyMgr>();
    return true;
}

void CommonUserMgr::innerRelease() {
    m_pVerifier.reset();
}

bool CommonUserMgr::IsMd5Correct(const std::string& md5, const std::string& path) {
    return m_pVerifier && m_pVerifier->IsMd5Correct(md5, path);
}

void CommonUserMgr::split_byKey(const std::string& src, const std::string& key,
                                std::vector<std::string>& out) {
    if (src.size() < key.size() || src.compare(0, key.size(), key) != 0) return;
    std::string rest = src.substr(key.size());
    std::size_t last = rest.rfind('/');
    if (last == std::string::npos) return;
    std::string piece = rest.substr(0, last);
    for (;;) {
        out.push_back(key + piece);
        std::size_t cut = piece.rfind('/');
        if (cut == std::string::npos) break;
        piece = piece.substr(0, cut);
    }
    std::reverse(out.begin(), out.end());
}

std::string CommonUserMgr::unpackRoot() {
    return engine::FileUtils::sharedFileUtils()->getSDcardPkgNameDir() + "Resources/";
}

bool CommonUserMgr::unCompress(const std::string& zipPath) {
    engine::log("UpdateResMgr::uncompress outFileName=%s", zipPath.c_str());
    engine::ExtractOptions options;
    options.dropLeading = "Resources/";
    engine::log("UpdateResMgr start uncompressing");
    engine::ExtractResult r = engine::ZipExtractor::extract(zipPath, unpackRoot(), options);
    if (!r.ok) {
        if (r.error == engine::ExtractError::CannotOpen)
            engine::log("can not open downloaded zip file %s", zipPath.c_str());
        return false;
    }
    engine::log("end uncompressing");
    return true;
}

bool CommonUserMgr::createDirectory(const std::string& path) {
    // The process's file-mode mask stays as it is: changing it here would race with other threads
    // creating files. Only an existing directory counts as created, not a file of that name.
    struct stat st;
    if (::mkdir(path.c_str(), 0777) != 0 &&
        !(errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))) {
        engine::log("1.0 UpdateResMgr::createDirectory path=%s", path.c_str());
        return false;
    }
    engine::log("2.0 UpdateResMgr::createDirectory path=%s", path.c_str());
    return true;
}

bool CommonUserMgr::removeFile(const std::string& path) {
    return std::remove(path.c_str()) == 0;
}
