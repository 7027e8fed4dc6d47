// UpResInfoType: one downloadable resource package of the platform login reply ("UpResUrlList"): its
// number, the archive's MD5 digest as the reply gives it, and its address. A new record is 0 and two
// empty texts.
#pragma once

#include <string>

struct UpResInfoType {
    int m_nPkgNum = 0;
    std::string m_strMd5;
    std::string m_strUrl;
};
