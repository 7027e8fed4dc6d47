// MD5VerifyMgr: whether a file's MD5 digest is the expected text, compared byte for byte (so a digest
// in capital letters never matches). Any thread.
#pragma once

#include <string>

class MD5VerifyMgr {
public:
    bool IsMd5Correct(const std::string& md5, const std::string& path);
};
