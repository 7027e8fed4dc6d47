// CommonUserMgr: the file services of resource updates: MD5 checks, unpacking a downloaded archive,
// making directories, removing files.
//
// Archives unpack through the engine's one extractor (engine/ZipExtractor.h) into the search root of
// the package directory, getSDcardPkgNameDir() + "Resources/", dropping a leading "Resources/" from
// entry names, so both archive layouts land in the same place and none reaches the settings file or
// the resource map beside that folder. A refused or corrupt archive is a failure (the updaters report
// their unpack error).
//
// Threads: shareMyself is guarded, so the update worker may be the first caller; IsMd5Correct and
// unCompress run on the update worker; outWardRelease on the main thread once no worker runs.
#pragma once

#include "bridge/MD5VerifyMgr.h"

#include <memory>
#include <string>
#include <vector>

class CommonUserMgr {
public:
    static CommonUserMgr* shareMyself();
    static void outWardRelease();

    CommonUserMgr();
    ~CommonUserMgr();

    bool init();
    void innerRelease();

    bool IsMd5Correct(const std::string& md5, const std::string& path);
    // Appends the directory prefixes of src below key, shortest first (callers pass out empty).
    static void split_byKey(const std::string& src, const std::string& key, std::vector<std::string>& out);
    bool unCompress(const std::string& zipPath);
    // The folder unCompress writes into.
    static std::string unpackRoot();
    static bool createDirectory(const std::string& path);
    static bool removeFile(const std::string& path);

private:
    static CommonUserMgr* m_pMyself;
    std::unique_ptr<MD5VerifyMgr> m_pVerifier;
};
