/*
 * Gives resource updates their file operations through one shared, lazily created manager.
 * Checksum tests go to a verifier the manager owns, and unpacking goes to the engine's extractor,
 * for which this code supplies the target folder and turns step callbacks and the result into log
 * lines. The path helpers are static and need no instance. split_byKey lists folders parent first,
 * the order needed by createDirectory, which makes a single level per call.
 */
#include "bridge/CommonUserMgr.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ZipExtractor.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

CommonUserMgr* CommonUserMgr::m_pMyself = nullptr;

namespace {
// Guards the shared pointer in both functions below; without it two simultaneous first callers
// could each build a manager and one would leak.
std::mutex g_sharedMutex;
}

CommonUserMgr* CommonUserMgr::shareMyself() {
    std::lock_guard<std::mutex> lock(g_sharedMutex);
    if (!m_pMyself) m_pMyself = new CommonUserMgr();
    return m_pMyself;
}

// Pointers handed out earlier dangle after this. A repeated call is harmless, since deleting null
// does nothing, and the next shareMyself builds a new manager.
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
    // Without a verifier, as after innerRelease, every check answers false instead of
    // dereferencing null.
    return m_pVerifier && m_pVerifier->IsMd5Correct(md5, path);
}

// Takes the part of src after key, cuts it at its last slash, then keeps cutting one folder at a
// time. For src "/sd/a/b/c.txt" and key "/sd/" the pieces are "a/b" and "a", so out ends as
// "/sd/a", "/sd/a/b". The last component counts as a file name and is dropped, unless src ends in
// a slash.
void CommonUserMgr::split_byKey(const std::string& src, const std::string& key,
                                std::vector<std::string>& out) {
    // A src that does not begin with key leaves out untouched, as does a file directly below key.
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
    // Reverses the whole vector, not just the new entries, which is why out has to be empty on
    // entry.
    std::reverse(out.begin(), out.end());
}

std::string CommonUserMgr::unpackRoot() {
    return engine::FileUtils::sharedFileUtils()->getSDcardPkgNameDir() + "Resources/";
}

namespace {
// The log line of a failed unpack, by the step it stopped at; target is the entry being written.
void logFailure(const engine::ExtractResult& r, const std::string& zipPath, const std::string& target) {
    using Step = engine::ExtractStep;
    // The meaning of detail depends on the step: a path for most of them, the reason for refusal
    // in the default case. ReadEntry adds the extractor's code, WriteTarget the system error as
    // text.
    switch (r.step) {
    case Step::OpenArchive:
        engine::log("can not open downloaded zip file %s", zipPath.c_str());
        break;
    case Step::ReadGlobalInfo:
        engine::log("can not read file global info of %s", zipPath.c_str());
        break;
    case Step::ReadEntryInfo:
        engine::log("can not read file info");
        break;
    case Step::MakeRoot:
    case Step::MakeParent:
        engine::log("1.1.0 UpdateResMgr::uncompress can not create directory %s", r.detail.c_str());
        engine::log("1.1.1 UpdateResMgr::uncompress can not create fullPath %s", target.c_str());
        break;
    case Step::MakeDirectory:
        engine::log("1.1 UpdateResMgr::uncompress can not create directory %s", r.detail.c_str());
        break;
    case Step::OpenEntry:
        engine::log("can not open file %s", r.detail.c_str());
        break;
    case Step::OpenTarget:
        engine::log("can not open destination file %s", r.detail.c_str());
        break;
    case Step::ReadEntry:
        engine::log("can not read zip file %s, error code is %d", r.detail.c_str(), r.code);
        break;
    case Step::MoveToNext:
        engine::log("can not read next file");
        break;
    case Step::WriteTarget:
        engine::log("UpdateResMgr::uncompress can not write %s: %s", r.detail.c_str(),
                    std::strerror(r.systemError));
        break;
    default:
        engine::log("UpdateResMgr::uncompress refused the archive: %s", r.detail.c_str());
        break;
    }
}
} // namespace

bool CommonUserMgr::unCompress(const std::string& zipPath) {
    engine::log("UpdateResMgr::uncompress outFileName=%s", zipPath.c_str());
    engine::ExtractOptions options;
    options.dropLeading = "Resources/";
    // The archive is open and its entries listed once the first entry is reached.
    bool started = false;
    // Logs the start line once, however many entries follow.
    const auto start = [&started] {
        if (!started) engine::log("UpdateResMgr start uncompressing");
        started = true;
    };
    options.onEntry = [&](uint64_t, uint64_t) { start(); };
    std::string target;
    options.onStep = [&target](engine::ExtractStep step, const std::string& path) {
        switch (step) {
        case engine::ExtractStep::ReadEntryInfo:
            // Kept for logFailure: when a parent directory cannot be made, the result's detail
            // names the directory, and this names the entry that needed it. It stays empty if the
            // unpack fails before any entry is read.
            target = path;
            engine::log("1.0 UpdateResMgr::uncompress fullPath=%s", path.c_str());
            break;
        case engine::ExtractStep::MakeParent:
        case engine::ExtractStep::MakeDirectory:
            engine::log("UpdateResMgr::uncompress strDirName=%s", path.c_str());
            break;
        case engine::ExtractStep::OpenTarget:
            engine::log("2.0 UpdateResMgr::uncompress fullPath=%s", path.c_str());
            break;
        default:
            break;
        }
    };
    engine::ExtractResult r = engine::ZipExtractor::extract(zipPath, unpackRoot(), options);
    if (!r.ok) {
        logFailure(r, zipPath, target);
        return false;
    }
    // Covers an archive for which no entry callback ran, so the end line still has its start line.
    start();
    engine::log("end uncompressing");
    return true;
}

bool CommonUserMgr::createDirectory(const std::string& path) {
    // The process's file-mode mask stays as it is: changing it here would race with other threads
    // creating files. Only an existing directory counts as created, not a file of that name.
    struct stat st;
    // Makes one level only, so the parent must exist. errno is tested before stat is called,
    // because stat may overwrite it. A link to a directory passes too, since stat follows links.
    if (::mkdir(path.c_str(), 0777) != 0 &&
        !(errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))) {
        engine::log("1.0 UpdateResMgr::createDirectory path=%s", path.c_str());
        return false;
    }
    engine::log("2.0 UpdateResMgr::createDirectory path=%s", path.c_str());
    return true;
}

bool CommonUserMgr::removeFile(const std::string& path) {
    // False also when nothing exists at path, so callers cannot tell a missing file from one that
    // could not be removed. On POSIX systems an empty directory is removed as well.
    return std::remove(path.c_str()) == 0;
}
