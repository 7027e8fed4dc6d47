// The payload pipeline of both server connections, as pure functions shared by the clients and the
// test peers.
//
// Outgoing: JSON text -> one zlib stream -> keyed scramble (same length) -> frame (4-byte big-endian
// length, then the bytes). Incoming payload: unscramble in place -> inflate (zlib or gzip header,
// detected) -> JSON text. Limits:
// - a request's compressed form must fit in kRequestCompressLimit bytes (the send is refused, not cut);
// - payloads below FrameCutter::kMinPayload bytes never reach here (the cutter breaks the stream);
// - inflating stops at kInflateLimit: a small frame must not expand without bound, and the message
//   is dropped.
// Any thread: nothing here touches shared state.
#pragma once

#include "net/base/KData.h"

#include <cstddef>
#include <cstdint>
#include <string>

class WireFormat {
public:
    static constexpr uint32_t kGamePayloadLimit = 655349;
    static constexpr uint32_t kBattlePayloadLimit = 65534;
    static constexpr unsigned long kRequestCompressLimit = 10240;
    static constexpr std::size_t kInflateLimit = 16u * 1024u * 1024u;

    enum class Decode { Ok, NotInflatable, TooLarge, Empty };

    // Appends the frame of json to frame; false (frame unchanged) when compression fails or the
    // compressed form exceeds maxCompressed bytes.
    static bool encodeFrame(const std::string& json, const std::string& key, unsigned long maxCompressed,
                            KData& frame);
    // Unscrambles payload in place (n >= 4) and inflates it into json.
    static Decode decodePayload(unsigned char* payload, std::size_t n, const std::string& key,
                                std::string& json, std::size_t inflateLimit = kInflateLimit);
    // Inflates one zlib or gzip stream into out; stops with TooLarge past limit bytes.
    static Decode inflateBounded(const unsigned char* data, std::size_t n, std::string& out,
                                 std::size_t limit);

    // The type a request key names: the decimal text before "_"; -1 when the key has no such prefix.
    static long long typeOfKey(const std::string& key);
};
