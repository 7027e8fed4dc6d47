/*
 * Turns JSON text into a scrambled, length-prefixed frame and a received payload back into JSON.
 * The two directions mirror each other: encoding compresses before it scrambles, so decoding must
 * unscramble before it inflates, with the same key. Inflating grows its buffer step by step and
 * clears the output on every failure, so a caller never sees partial text.
 */
#include "net/base/WireFormat.h"

#include "core/base/StringUtils.h"
#include "net/base/FrameCutter.h"

#include <algorithm>
#include <climits>
#include <zlib.h>

bool WireFormat::encodeFrame(const std::string& json, const std::string& key, unsigned long maxCompressed,
                             KData& frame) {
    unsigned char* compressed = nullptr;
    // No larger than the stream can get: the limit check stays the same, the block is smaller.
    const unsigned long outSize = std::min<unsigned long>(maxCompressed, compressBound(json.size()));
    const long n = StringUtils::zLibCompress(reinterpret_cast<const unsigned char*>(json.data()), json.size(),
                                             &compressed, outSize);
    if (n <= 0 || !compressed) {
        delete[] compressed;
        return false;
    }
    // The same length bound is checked by decodePayload before it unscrambles.
    if (n >= static_cast<long>(FrameCutter::kMinPayload))
        StringUtils::unsignedCharEncode(compressed, static_cast<std::size_t>(n), key.c_str());
    unsigned char header[FrameCutter::kHeaderSize];
    FrameCutter::writeLength(static_cast<uint32_t>(n), header);
    frame.appendData(header, sizeof header);
    frame.appendData(compressed, static_cast<int>(n));
    delete[] compressed;
    return true;
}

WireFormat::Decode WireFormat::decodePayload(unsigned char* payload, std::size_t n, const std::string& key,
                                             std::string& json, std::size_t inflateLimit) {
    json.clear();
    if (!payload || n < FrameCutter::kMinPayload) return Decode::NotInflatable;
    StringUtils::unsignedCharDecode(payload, n, key.c_str());
    return inflateBounded(payload, n, json, inflateLimit);
}

WireFormat::Decode WireFormat::inflateBounded(const unsigned char* data, std::size_t n, std::string& out,
                                              std::size_t limit) {
    out.clear();
    if (!data || n == 0 || n > UINT_MAX) return Decode::NotInflatable;
    z_stream zs{};
    // 15-bit window; +32 lets zlib detect a zlib or a gzip header.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return Decode::NotInflatable;
    zs.next_in = const_cast<unsigned char*>(data);
    zs.avail_in = static_cast<uInt>(n);
    // Replies are mostly a few kilobytes: start near the likely size and double up to the bound.
    std::size_t size = std::min<std::size_t>(std::max<std::size_t>(n * 8, 4096), 256 * 1024);
    // The byte beyond limit leaves room for a stream of exactly limit bytes to reach its end,
    // while a longer one fills it.
    size = std::min(size, limit + 1);
    out.resize(size);
    int rc = Z_OK;
    for (;;) {
        // A resize can move the buffer, so the write position is rebuilt on each pass from
        // total_out.
        zs.next_out = reinterpret_cast<unsigned char*>(out.data()) + zs.total_out;
        zs.avail_out = static_cast<uInt>(out.size() - zs.total_out);
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc == Z_STREAM_END) break;
        if (rc != Z_OK && rc != Z_BUF_ERROR) break;
        if (zs.avail_out > 0) {
            // No progress possible: the input ended inside the stream.
            rc = Z_DATA_ERROR;
            break;
        }
        // Here the buffer is full without a stream end; at limit + 1 bytes that proves the output
        // is too large.
        if (out.size() > limit) {
            rc = Z_MEM_ERROR;
            break;
        }
        out.resize(std::min(out.size() * 2, limit + 1));
    }
    const std::size_t produced = zs.total_out;
    inflateEnd(&zs);
    // A stream can also end exactly on byte limit + 1, which only the produced check catches.
    if (rc == Z_MEM_ERROR || produced > limit) {
        out.clear();
        return Decode::TooLarge;
    }
    if (rc != Z_STREAM_END) {
        out.clear();
        return Decode::NotInflatable;
    }
    out.resize(produced);
    return produced == 0 ? Decode::Empty : Decode::Ok;
}

long long WireFormat::typeOfKey(const std::string& key) {
    const std::size_t underscore = key.find('_');
    // At most ten digits, so the sum cannot overflow: "15137_2" gives 15137, "_2" and "15a_2" give
    // -1.
    if (underscore == std::string::npos || underscore == 0 || underscore > 10) return -1;
    long long type = 0;
    for (std::size_t i = 0; i < underscore; ++i) {
        const char c = key[i];
        if (c < '0' || c > '9') return -1;
        type = type * 10 + (c - '0');
    }
    return type;
}
