/*
 * Picks the folder the host writes to and proves it usable before a run depends on it. The path
 * choice only builds a string; prepare() is what touches the disk.
 */
#include "app/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

std::string DataFolder::defaultPath(const char* xdgDataHome, const char* home) {
    // An empty value fails this test too. "/d" gives "/d/velmo-headless".
    if (xdgDataHome && xdgDataHome[0] == '/') return (fs::path(xdgDataHome) / kName).string();
    if (home && *home) return (fs::path(home) / ".local" / "share" / kName).string();
    return "";
}

std::string DataFolder::defaultPath() {
    return defaultPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

bool DataFolder::prepare(const std::string& dir, std::string& reason) {
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
        reason = "it is not a folder";
        return false;
    }
    // A folder that already exists is no error, so ec is tested rather than the returned bool.
    fs::create_directories(dir, ec);
    if (ec) {
        reason = "cannot create it: " + ec.message();
        return false;
    }
    // mkstemp replaces the six X's in place, so the string must be writable and the name clashes
    // with no existing file.
    std::string probe = (fs::path(dir) / ".write-probe-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        reason = std::string("cannot write in it: ") + std::strerror(errno);
        return false;
    }
    ::close(fd);
    if (::unlink(probe.c_str()) != 0) {
        reason = std::string("cannot remove a file from it: ") + std::strerror(errno);
        return false;
    }
    return true;
}
