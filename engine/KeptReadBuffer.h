// The bytes of a thread's last file read, lent to its next one: a reader that parses a file and lets its
// bytes go takes their memory again instead of asking for (and zero-filling) a block of the file's size
// on every read. A read made while the buffer is lent (a read during a read) gets a buffer of its own.
#pragma once

#include <utility>
#include <vector>

namespace engine {

class KeptReadBuffer {
public:
    KeptReadBuffer() : m_bytes(s_lent ? m_own : s_kept), m_lender(!std::exchange(s_lent, true)) {}
    ~KeptReadBuffer() {
        if (m_lender) s_lent = false;
    }
    KeptReadBuffer(const KeptReadBuffer&) = delete;
    KeptReadBuffer& operator=(const KeptReadBuffer&) = delete;

    std::vector<unsigned char>& bytes() { return m_bytes; }

private:
    static inline thread_local std::vector<unsigned char> s_kept;
    static inline thread_local bool s_lent = false;
    std::vector<unsigned char> m_own;
    std::vector<unsigned char>& m_bytes;
    bool m_lender;
};

} // namespace engine
