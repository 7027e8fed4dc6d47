// CMD5Checksum: MD5 digests (RFC 1321, computed by OpenSSL's libcrypto) as 32 lowercase hex digits.
//
// The running state takes bytes (Update) and gives the digest (Final); GetMD5 digests a file's
// content, "" when the file cannot be opened or read. Any thread; one object per thread.
#pragma once

#include <cstddef>
#include <string>

class CMD5Checksum {
public:
    CMD5Checksum();
    virtual ~CMD5Checksum();
    CMD5Checksum(const CMD5Checksum&) = delete;
    CMD5Checksum& operator=(const CMD5Checksum&) = delete;

    static std::string GetMD5(const std::string& path);
    static std::string GetMD5OfString(const std::string& text);

    // False when the digest cannot be computed (libcrypto failure).
    bool Update(const unsigned char* bytes, std::size_t count);
    // The digest of everything given since construction; the state is then spent.
    std::string Final();

private:
    void* m_ctx; // MD5_CTX
    bool m_ok;
};
