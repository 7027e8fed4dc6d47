// CredentialStore: the stand-in for the platform's keystore: one 32-byte key that protects the stored
// account password, kept in a file only its owner may read (mode 0600) in the host's folder. The key
// is made on first use from the system's random source and written atomically
// (FileUtils::writeFileAtomically, private from the start); a key file of the wrong size is replaced (what it
// protected then reads as lost), one with wider permissions is narrowed to 0600. The key never leaves through
// the log. Main thread.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace platform {

class CredentialStore {
public:
    static constexpr std::size_t kKeySize = 32;
    using Key = std::array<unsigned char, kKeySize>;

    explicit CredentialStore(std::string dir);
    // The key, made when there is none; empty when it can neither be read nor made.
    std::optional<Key> key();
    std::string keyPath() const { return m_dir + "credential.key"; }

private:
    std::optional<Key> readKey();
    std::optional<Key> makeKey();
    std::string m_dir;
};

} // namespace platform
