// PasswordSeal: the protected form of the stored account password: AES-256-GCM (libcrypto) under the
// credential store's 32-byte key, a fresh 12-byte nonce each time, written as "GCM1:" followed by the
// Base64 of nonce, cipher text and 16-byte tag. The marker tells it from a plain legacy text.
// Any thread.
#pragma once

#include <string>

class PasswordSeal {
public:
    static constexpr const char* kMarker = "GCM1:";

    static bool isSealed(const std::string& text);
    // False (out empty) when the key is not 32 bytes or the cipher fails.
    static bool seal(const std::string& plain, const std::string& key, std::string& out);
    // False (out empty) when the text is not sealed, the key is wrong or the text was changed.
    static bool open(const std::string& sealed, const std::string& key, std::string& out);
};
