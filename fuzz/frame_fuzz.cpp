// Arbitrary byte streams into the frame cutter, arriving in arbitrary pieces, with each of the
// connections' payload limits. Every frame cut must lie within the limits and end in a 0 byte; a
// broken stream must stay broken; no byte may be read past the buffer.
#include "net/base/FrameCutter.h"
#include "net/base/KData.h"
#include "net/base/WireFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // Byte 0 picks the limit, byte 1 seeds the piece sizes; the rest is the stream.
    static const uint32_t limits[] = {WireFormat::kBattlePayloadLimit, WireFormat::kGamePayloadLimit, 16, 4};
    const uint32_t limit = limits[data[0] % 4];
    uint32_t seed = data[1] | 1u;
    data += 2;
    size -= 2;

    FrameCutter cutter(limit);
    KData buffer(seed % 4 == 1 ? 1 : 1024);
    std::size_t offset = 0;
    uint64_t consumed = 0;
    bool broken = false;
    while (offset < size) {
        seed = seed * 1103515245u + 12345u;
        std::size_t piece = 1 + (seed >> 16) % 1500;
        if (piece > size - offset) piece = size - offset;
        buffer.appendData(data + offset, static_cast<int>(piece));
        offset += piece;
        for (;;) {
            const int before = buffer.GetLength();
            const FrameCutter::Result r = cutter.next(buffer);
            if (r == FrameCutter::Result::NeedMore) break;
            if (r == FrameCutter::Result::Broken) {
                broken = true;
                check(cutter.next(buffer) == FrameCutter::Result::Broken);
                break;
            }
            const uint32_t n = cutter.payloadLength();
            check(n >= FrameCutter::kMinPayload && n <= limit);
            check(cutter.payload()[n] == 0);
            check(buffer.GetLength() <= before - static_cast<int>(n) - 4);
            consumed += n + 4;
        }
        if (broken) break;
        check(buffer.GetLength() < buffer.GetCapacity());
    }
    if (!broken) check(consumed + static_cast<uint64_t>(buffer.GetLength()) <= size);
    return 0;
}
