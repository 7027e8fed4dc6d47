#include "bridge/CMD5Checksum.h"

// The digest's own calls, not EVP: EVP's first use sets up the algorithm providers and reads the
// OpenSSL configuration (several million instructions and hundreds of page faults, paid on the login
// before the city) to reach the same MD5 code.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>

#include <cstdio>
#include <vector>

namespace {
// Large blocks: the digest then runs at libcrypto's own speed.
constexpr std::size_t kBlock = 256 * 1024;

MD5_CTX* ctxOf(void* p) {
    return static_cast<MD5_CTX*>(p);
}
} // namespace

CMD5Checksum::CMD5Checksum() : m_ctx(new MD5_CTX), m_ok(false) {
    m_ok = MD5_Init(ctxOf(m_ctx)) == 1;
}

CMD5Checksum::~CMD5Checksum() {
    delete ctxOf(m_ctx);
}

bool CMD5Checksum::Update(const unsigned char* bytes, std::size_t count) {
    m_ok = m_ok && MD5_Update(ctxOf(m_ctx), bytes, count) == 1;
    return m_ok;
}

std::string CMD5Checksum::Final() {
    constexpr unsigned int length = MD5_DIGEST_LENGTH;
    unsigned char digest[length];
    if (!m_ok || MD5_Final(digest, ctxOf(m_ctx)) != 1) {
        m_ok = false;
        return std::string();
    }
    m_ok = false;
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

std::string CMD5Checksum::GetMD5(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::string();
    CMD5Checksum sum;
    std::vector<unsigned char> block(kBlock);
    std::size_t n;
    bool ok = true;
    while ((n = std::fread(block.data(), 1, block.size(), f)) > 0)
        ok = ok && sum.Update(block.data(), n);
    ok = ok && !std::ferror(f);
    std::fclose(f);
    return ok ? sum.Final() : std::string();
}

std::string CMD5Checksum::GetMD5OfString(const std::string& text) {
    CMD5Checksum sum;
    sum.Update(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return sum.Final();
}
