// The bare sides' file read: the whole file in one read of its size into out, with one byte past it set
// to 0 for an in-place parse, as the engine's file utilities read.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

inline bool readBySize(const std::string& path, std::vector<char>& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0;
    if (ok) {
        out.resize(static_cast<std::size_t>(st.st_size) + 1);
        ok = ::read(fd, out.data(), out.size()) == st.st_size;
        out.back() = 0;
    }
    ::close(fd);
    return ok;
}
