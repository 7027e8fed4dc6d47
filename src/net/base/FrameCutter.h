// Cuts length-prefixed frames out of a receive buffer.
//
// A frame is a 4-byte big-endian payload length n followed by n payload bytes. Each complete frame is
// copied once into the cut buffer (a 0 stored after the payload; it grows to the largest frame so far,
// at most limit + 1 bytes) and removed from the receive buffer. The length is checked before anything is
// copied:
// - n == 0: the frame is dropped and cutting goes on;
// - n > limit, or n < kMinPayload (too short for the payload scramble): the stream is broken and
//   nothing more can be cut from it; the caller treats it as a lost connection.
#pragma once

#include "net/base/KData.h"

#include <cstdint>
#include <vector>

class FrameCutter {
public:
    enum class Result { Frame, NeedMore, Broken };

    static constexpr uint32_t kHeaderSize = 4;
    static constexpr uint32_t kMinPayload = 4;

    explicit FrameCutter(uint32_t limit);

    // Takes the next complete frame out of buffer; on Frame the payload is in payload().
    Result next(KData& buffer);

    const unsigned char* payload() const { return m_cut.data(); }
    uint32_t payloadLength() const { return m_length; }
    uint32_t limit() const { return m_limit; }

    static uint32_t readLength(const unsigned char* header);
    static void writeLength(uint32_t length, unsigned char* header);

private:
    uint32_t m_limit;
    uint32_t m_length = 0;
    std::vector<unsigned char> m_cut;
};
