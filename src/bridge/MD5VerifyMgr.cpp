#include "bridge/MD5VerifyMgr.h"

#include "bridge/CMD5Checksum.h"
#include "engine/Log.h"

bool MD5VerifyMgr::IsMd5Correct(const std::string& md5, const std::string& path) {
    const std::string fileMd5 = CMD5Checksum::GetMD5(path);
    engine::log("MD5VerifyMgr::IsMd5Correct strMd5=%s, strFileMD5=%s", md5.c_str(), fileMd5.c_str());
    return !fileMd5.empty() && md5 == fileMd5;
}
