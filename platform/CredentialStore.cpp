/*
 * Reads the key from its file on each request and makes a new one when that fails. Nothing is
 * cached, so the file alone decides which key is in use.
 */
#include "platform/CredentialStore.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace platform {

CredentialStore::CredentialStore(std::string dir) : m_dir(std::move(dir)) {
    if (!m_dir.empty() && m_dir.back() != '/') m_dir += '/';
}

std::optional<CredentialStore::Key> CredentialStore::key() {
    if (auto existing = readKey()) return existing;
    return makeKey();
}

std::optional<CredentialStore::Key> CredentialStore::readKey() {
    const std::string path = keyPath();
    // O_NOFOLLOW makes a symbolic link in the key's place fail to open. The checks below use the
    // descriptor, so they concern the very file that is read.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    Key key{};
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == static_cast<off_t>(kKeySize) &&
              read(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size());
    // The mask covers group and other: 0644 leaves 044 and is narrowed, 0600 leaves 0. If
    // narrowing fails, the key is refused.
    if (ok && (st.st_mode & 077) != 0) {
        engine::log("CredentialStore: the key file was readable by others; narrowed to the owner");
        ok = fchmod(fd, 0600) == 0;
    }
    close(fd);
    if (!ok) {
        engine::log("CredentialStore: the key file does not read as a key; a new key is made");
        return std::nullopt;
    }
    return key;
}

std::optional<CredentialStore::Key> CredentialStore::makeKey() {
    std::error_code ec;
    std::filesystem::create_directories(m_dir, ec);
    Key key{};
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
        engine::log("CredentialStore: no random source for a key");
        return std::nullopt;
    }
    // Written private from the start (mkstemp's mode) and kept so.
    if (!engine::FileUtils::writeFileAtomically(
            keyPath(), std::string(reinterpret_cast<const char*>(key.data()), key.size()), 0600)) {
        engine::log("CredentialStore: cannot write a key in %s", m_dir.c_str());
        // A key that could not be stored is not handed out, as the next request could not read it
        // back.
        return std::nullopt;
    }
    return key;
}

} // namespace platform
