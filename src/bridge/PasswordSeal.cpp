#include "bridge/PasswordSeal.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>
#include <vector>

namespace {

constexpr int kNonce = 12;
constexpr int kTag = 16;
constexpr std::size_t kMaxSealed = 64 * 1024;

std::string base64(const unsigned char* bytes, std::size_t n) {
    std::string out(4 * ((n + 2) / 3), '\0');
    int len = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes, static_cast<int>(n));
    out.resize(len < 0 ? 0 : static_cast<std::size_t>(len));
    return out;
}

bool unbase64(const std::string& text, std::vector<unsigned char>& out) {
    if (text.empty() || text.size() % 4 != 0 || text.size() > kMaxSealed) return false;
    out.assign(text.size() / 4 * 3, 0);
    int len = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                              static_cast<int>(text.size()));
    if (len < 0) return false;
    std::size_t pad = 0;
    if (text[text.size() - 1] == '=') ++pad;
    if (text[text.size() - 2] == '=') ++pad;
    out.resize(static_cast<std::size_t>(len) - pad);
    return true;
}

} // namespace

bool PasswordSeal::isSealed(const std::string& text) {
    return text.rfind(kMarker, 0) == 0;
}

bool PasswordSeal::seal(const std::string& plain, const std::string& key, std::string& out) {
    out.clear();
    if (key.size() != 32 || plain.size() > kMaxSealed / 2) return false;
    std::vector<unsigned char> buf(kNonce + plain.size() + kTag);
    if (RAND_bytes(buf.data(), kNonce) != 1) return false;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0, fin = 0;
    bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx, nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                                 buf.data()) == 1 &&
              EVP_EncryptUpdate(ctx, buf.data() + kNonce, &len,
                                reinterpret_cast<const unsigned char*>(plain.data()),
                                static_cast<int>(plain.size())) == 1 &&
              EVP_EncryptFinal_ex(ctx, buf.data() + kNonce + len, &fin) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTag, buf.data() + kNonce + plain.size()) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return false;
    out = std::string(kMarker) + base64(buf.data(), buf.size());
    return true;
}

bool PasswordSeal::open(const std::string& sealed, const std::string& key, std::string& out) {
    out.clear();
    std::vector<unsigned char> buf;
    if (key.size() != 32 || !isSealed(sealed) || !unbase64(sealed.substr(std::strlen(kMarker)), buf) ||
        buf.size() < static_cast<std::size_t>(kNonce + kTag))
        return false;
    const std::size_t n = buf.size() - kNonce - kTag;
    std::string plain(n, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0, fin = 0;
    bool ok = ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx, nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                                 buf.data()) == 1 &&
              EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &len,
                                buf.data() + kNonce, static_cast<int>(n)) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTag, buf.data() + kNonce + n) == 1 &&
              EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + len, &fin) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return false;
    out = plain;
    return true;
}
