// Comparisons of short byte runs (tag names, keys) made in place: two overlapping words for runs of 4 to
// 16 bytes, which reads only the runs' own bytes, and memcmp otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

// The word of sizeof(T) bytes at p, as memory holds it.
template <typename T> inline T wordAt(const char* p) {
    T w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Whether a[0, n) and b[0, n) hold the same bytes.
inline bool sameShortBytes(const char* a, const char* b, std::size_t n) {
    if (n >= 8 && n <= 16)
        return wordAt<uint64_t>(a) == wordAt<uint64_t>(b) &&
               wordAt<uint64_t>(a + n - 8) == wordAt<uint64_t>(b + n - 8);
    if (n >= 4 && n < 8)
        return wordAt<uint32_t>(a) == wordAt<uint32_t>(b) &&
               wordAt<uint32_t>(a + n - 4) == wordAt<uint32_t>(b + n - 4);
    return std::memcmp(a, b, n) == 0;
}

} // namespace engine
