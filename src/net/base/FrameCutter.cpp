#include "net/base/FrameCutter.h"

#include <algorithm>
#include <cstring>

// The cut buffer starts as the terminator alone: a connection's frames are mostly small, and a buffer of
// the limit's size made up front was hundreds of kilobytes zeroed (and faulted in) for each connection.
FrameCutter::FrameCutter(uint32_t limit) : m_limit(limit), m_cut(1, 0) {}

uint32_t FrameCutter::readLength(const unsigned char* header) {
    return (static_cast<uint32_t>(header[0]) << 24) | (static_cast<uint32_t>(header[1]) << 16) |
           (static_cast<uint32_t>(header[2]) << 8) | static_cast<uint32_t>(header[3]);
}

void FrameCutter::writeLength(uint32_t length, unsigned char* header) {
    header[0] = static_cast<unsigned char>(length >> 24);
    header[1] = static_cast<unsigned char>(length >> 16);
    header[2] = static_cast<unsigned char>(length >> 8);
    header[3] = static_cast<unsigned char>(length);
}

FrameCutter::Result FrameCutter::next(KData& buffer) {
    for (;;) {
        const auto stored = static_cast<uint32_t>(buffer.GetLength());
        if (stored < kHeaderSize) return Result::NeedMore;
        const uint32_t n = readLength(buffer.GetDatas());
        if (n == 0) {
            buffer.RemoveBytes(static_cast<int>(kHeaderSize));
            continue;
        }
        if (n > m_limit || n < kMinPayload) return Result::Broken;
        if (stored - kHeaderSize < n) return Result::NeedMore;
        const std::size_t needed = static_cast<std::size_t>(n) + 1;
        if (m_cut.size() < needed)
            m_cut.resize(std::min(std::max(needed, 2 * m_cut.size()), static_cast<std::size_t>(m_limit) + 1));
        std::memcpy(m_cut.data(), buffer.GetDatas() + kHeaderSize, n);
        m_cut[n] = 0;
        m_length = n;
        buffer.RemoveBytes(static_cast<int>(kHeaderSize + n));
        return Result::Frame;
    }
}
