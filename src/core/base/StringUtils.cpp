/*
 * Turns numbers, times, ids and payload bytes into the forms the game displays, logs or sends.
 * Text results go through one small bounded formatter, and the date helpers first shift the time
 * by the zone difference held in TimerManager. The byte scramble works in place and its two
 * directions mirror each other step by step. Compression borrows a deflate stream kept per thread,
 * and must leave it without buffer pointers or counts for the next call.
 */
#include "core/base/StringUtils.h"

#include "core/base/TimerManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/TextMetrics.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <openssl/evp.h>
#include <regex.h>
#include <vector>
#include <zlib.h>

namespace {

// snprintf returns the length it wanted, not what it wrote, so the result is capped at 63
// characters, the buffer less its terminator. Callers pass short numeric formats that fit.
template <typename... Args> std::string format(const char* fmt, Args... args) {
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, fmt, args...);
    return n < 0 ? std::string()
                 : std::string(buf, static_cast<std::size_t>(std::min<int>(n, sizeof buf - 1)));
}

// A server time shifted to the server's zone, broken down as universal time.
std::tm serverLocal(int time) {
    // Widened to 64 bits before the sum: 2147483647 plus 8 hours would overflow an int. Time 0
    // with a difference of 8 reads as 08:00. The instance call builds a TimerManager if none
    // exists yet, with a difference of 0.
    int64_t shifted = static_cast<int64_t>(time) +
                      static_cast<int64_t>(Singleton<TimerManager>::instance()->getTimezoneDif()) * 3600;
    return engine::utcTime(shifted);
}

// Copies up to the terminator or eight bytes, whichever comes first, so a short key is not read
// past its end and anything after the eighth byte has no effect.
void keyBytes(const char* key, unsigned char k[8]) {
    std::memset(k, 0, 8);
    if (!key) return;
    for (int i = 0; i < 8 && key[i]; ++i)
        k[i] = static_cast<unsigned char>(key[i]);
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string StringUtils::intToString(int value) {
    return format("%d", value);
}

std::string StringUtils::floatToString(float value) {
    return format("%g", static_cast<double>(value));
}

std::string StringUtils::formatTime(int seconds) {
    // 90061 seconds gives 25:01:01.
    return format("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string StringUtils::timeToHourAddMin(int seconds) {
    // Leftover seconds are dropped, not rounded: 3659 gives 01:00.
    return format("%02d:%02d", seconds / 3600, seconds % 3600 / 60);
}

std::string StringUtils::SecondToToday(int time) {
    std::tm t = serverLocal(time);
    return format("%02d:%02d", t.tm_hour, t.tm_min);
}

std::string StringUtils::SecondToTodayHMS(int time) {
    std::tm t = serverLocal(time);
    return format("%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
}

std::string StringUtils::SecondToDate(int time) {
    std::tm t = serverLocal(time);
    // tm_year counts from 1900 and tm_mon from 0, so a tm_year of 124 with tm_mon 0 prints as
    // 24-01.
    return format("%02d-%02d-%02d %02d:%02d", t.tm_year + 1900 - 2000, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                  t.tm_min);
}

std::string StringUtils::SecondToDay(int time) {
    std::tm t = serverLocal(time);
    return format("%02d-%02d-%02d", t.tm_year + 1900 - 2000, t.tm_mon + 1, t.tm_mday);
}

std::string StringUtils::SecondToDAndH(int time) {
    std::tm t = serverLocal(time);
    return format("%02d-%02d %02d:%02d", t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min);
}

std::string StringUtils::SecondToDayFormat(int time) {
    std::tm t = serverLocal(time);
    return format("%02d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

std::string StringUtils::Base64Encode(const std::string& text) {
    return Base64Encode(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::string StringUtils::Base64Encode(const unsigned char* bytes, std::size_t count) {
    std::string out;
    if (!bytes || count == 0) return out;
    // Four characters for each started group of three bytes: 4 bytes reserve 8.
    out.reserve((count + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < count because count - 2 would wrap around for a single byte. Each pass
    // packs three bytes into 24 bits and cuts them into four 6-bit indexes: "Man" becomes "TWFu".
    for (; i + 2 < count; i += 3) {
        uint32_t v = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        out += kBase64[v >> 18];
        out += kBase64[(v >> 12) & 63];
        out += kBase64[(v >> 6) & 63];
        out += kBase64[v & 63];
    }
    // One or two bytes remain. Missing low bits stay zero and '=' fills the group: "M" gives
    // "TQ==" and "Ma" gives "TWE=".
    if (i < count) {
        uint32_t v = uint32_t(bytes[i]) << 16;
        if (i + 1 < count) v |= uint32_t(bytes[i + 1]) << 8;
        out += kBase64[v >> 18];
        out += kBase64[(v >> 12) & 63];
        out += i + 1 < count ? kBase64[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Collects the offset where each character starts, skipping UTF-8 continuation bytes (10xxxxxx),
// so the visible tail begins on a whole character. "abcde" becomes "***de". The early return for
// two or fewer also keeps count - 2 from wrapping.
std::string StringUtils::maskedId(const std::string& id) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < id.size(); ++i)
        if ((static_cast<unsigned char>(id[i]) & 0xC0) != 0x80) starts.push_back(i);
    const std::size_t count = starts.size();
    if (count <= 2) return std::string(count, '*');
    return std::string(count - 2, '*') + id.substr(starts[count - 2]);
}

bool StringUtils::regUtil(const char* pattern, const char* text) {
    if (!pattern || !text) return false;
    regex_t re;
    int rc = regcomp(&re, pattern, REG_EXTENDED | REG_NOSUB);
    if (rc != 0) {
        engine::log("StringUtils::regUtil compile error %d", rc);
        return false;
    }
    // The search is unanchored; a pattern that must cover the whole text needs ^ and $. Any
    // nonzero result, including a matcher error, counts as no match.
    bool matched = regexec(&re, text, 0, nullptr, 0) == 0;
    regfree(&re);
    engine::log("StringUtils::regUtil %s", matched ? "matches" : "no match");
    return matched;
}

engine::Size StringUtils::getStringSize(const char* text, const char* fontName, float fontSize) {
    // 0x33: centred both ways, as labels take it; alignment does not change the measure.
    engine::Size s =
        engine::measureText(text ? text : "", fontName ? fontName : "", fontSize, 0x33, engine::Size(-1, -1));
    // The casts cut off the fraction: a width of 41.7 becomes 41.
    return engine::Size(static_cast<float>(static_cast<int>(s.width)),
                        static_cast<float>(static_cast<int>(s.height)));
}

// The forward pass chains each byte to the already encoded one before it, so a change carries on
// to the bytes after it; the last four lines then mix bytes 3 down to 0 backwards. With key
// "12345678", the bytes 01 02 03 04 become 30 00 30 00 after the pass and 04 02 37 33 at the end
// (hex).
void StringUtils::unsignedCharEncode(unsigned char* bytes, std::size_t count, const char* key,
                                     unsigned char** out) {
    if (out) *out = bytes;
    if (!bytes || count < 4) return;
    unsigned char k[8];
    keyBytes(key, k);
    bytes[0] ^= k[0];
    for (std::size_t i = 1; i < count; ++i)
        bytes[i] = bytes[i - 1] ^ bytes[i] ^ k[i % 8];
    bytes[3] ^= k[2];
    bytes[2] ^= bytes[3] ^ k[3];
    bytes[1] ^= bytes[2] ^ k[4];
    bytes[0] ^= bytes[1] ^ k[5];
}

void StringUtils::unsignedCharDecode(unsigned char* bytes, std::size_t count, const char* key,
                                     unsigned char** out) {
    if (out) *out = bytes;
    if (!bytes || count < 4) return;
    unsigned char k[8];
    keyBytes(key, k);
    // Undoes the encoder's closing steps in reverse order, 0 up to 3: each line needs its
    // right-hand neighbour still in encoded form.
    bytes[0] ^= bytes[1] ^ k[5];
    bytes[1] ^= bytes[2] ^ k[4];
    bytes[2] ^= bytes[3] ^ k[3];
    bytes[3] ^= k[2];
    // Runs from the end down because bytes[i - 1] must still hold its encoded value; going upwards
    // would mix in plain bytes. Byte 0 has no predecessor and is finished after the loop.
    for (std::size_t i = count - 1; i >= 1; --i)
        bytes[i] = bytes[i - 1] ^ bytes[i] ^ k[i % 8];
    bytes[0] ^= k[0];
}

namespace {
// One deflate stream per thread, reset between messages: its set-up (about a quarter megabyte of state,
// allocated and cleared) is paid once per thread instead of once per message. A reset stream writes the
// same bytes as a fresh one at the same settings. Never shared: each thread owns its own.
class ThreadDeflater {
public:
    ThreadDeflater() = default;
    // A copy would share zlib's internal state, and both destructors would end it.
    ThreadDeflater(const ThreadDeflater&) = delete;
    ThreadDeflater& operator=(const ThreadDeflater&) = delete;
    ~ThreadDeflater() {
        if (m_ready) deflateEnd(&m_zs);
    }

    // The stream, ready for a new message; null with rc set when zlib cannot set one up.
    z_stream* acquire(int& rc) {
        if (m_ready) {
            rc = deflateReset(&m_zs);
            if (rc == Z_OK) return &m_zs;
            // A stream that cannot be reset is ended here and a new one is built below, so one
            // failure does not disable the thread's compressor.
            deflateEnd(&m_zs);
            m_ready = false;
        }
        // deflateInit reads the allocator fields; zeroed, they select zlib's default allocator.
        m_zs = z_stream{};
        rc = deflateInit(&m_zs, Z_DEFAULT_COMPRESSION);
        if (rc != Z_OK) return nullptr;
        m_ready = true;
        return &m_zs;
    }

private:
    z_stream m_zs{};
    bool m_ready = false;
};

thread_local ThreadDeflater t_deflater;
} // namespace

long StringUtils::zLibCompress(const unsigned char* source, unsigned long count, unsigned char** out,
                               unsigned long outSize) {
    if (!out) return Z_STREAM_ERROR;
    *out = nullptr;
    // A null source is accepted when count is 0 and yields a valid empty stream. Sizes above
    // LONG_MAX are refused because the length is returned as a long.
    if ((!source && count > 0) || outSize == 0 || outSize > LONG_MAX) {
        engine::log("deflate error: %d", outSize == 0 ? Z_BUF_ERROR : Z_STREAM_ERROR);
        return outSize == 0 ? Z_BUF_ERROR : Z_STREAM_ERROR;
    }
    int rc = Z_OK;
    z_stream* zs = t_deflater.acquire(rc);
    if (!zs) {
        engine::log("deflateInit error: %d", rc);
        return rc;
    }
    // Allocated after the stream is ready, so the earlier returns have nothing to free.
    auto* buffer = new unsigned char[outSize];
    zs->next_out = buffer;
    // zlib counts in 32 bits: feed and drain in slices.
    unsigned long inLeft = count, outLeft = outSize;
    const unsigned char* next = source;
    // Each pass refills whichever side has run dry, then calls deflate. When both sizes fit in 32
    // bits, the first pass hands over everything and already asks for Z_FINISH; larger input goes
    // with Z_NO_FLUSH until its last slice is loaded.
    for (;;) {
        if (zs->avail_in == 0 && inLeft > 0) {
            zs->next_in = const_cast<unsigned char*>(next);
            zs->avail_in = static_cast<uInt>(std::min<unsigned long>(inLeft, UINT_MAX));
            next += zs->avail_in;
            inLeft -= zs->avail_in;
        }
        if (zs->avail_out == 0 && outLeft > 0) {
            zs->avail_out = static_cast<uInt>(std::min<unsigned long>(outLeft, UINT_MAX));
            outLeft -= zs->avail_out;
        }
        int flush = (inLeft == 0) ? Z_FINISH : Z_NO_FLUSH;
        rc = deflate(zs, flush);
        if (rc == Z_STREAM_END) break;
        // Tested after Z_STREAM_END, so a stream that fills the buffer exactly still succeeds.
        if (rc == Z_OK && zs->avail_out == 0 && outLeft == 0) rc = Z_BUF_ERROR; // does not fit
        if (rc != Z_OK) break;
    }
    const long written = static_cast<long>(zs->total_out);
    // The stream keeps no pointer into the caller's buffers past this call.
    zs->next_in = nullptr;
    // deflateReset does not clear these counts. A leftover avail_in would make the next call skip
    // loading its own input, and a leftover avail_out would pass for room in a different buffer.
    zs->avail_in = 0;
    zs->next_out = nullptr;
    zs->avail_out = 0;
    if (rc != Z_STREAM_END) {
        engine::log("deflate error: %d", rc);
        delete[] buffer;
        return rc;
    }
    *out = buffer;
    return written;
}

std::string StringUtils::battleVTKey(long long number) {
    // Neither the intermediate texts nor the digest are logged: they give the key away.
    std::string b64 = Base64Encode(format("%lld", number));
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(b64.data(), b64.size(), digest, &length, EVP_md5(), nullptr) != 1 || length != 16) {
        engine::log("StringUtils::battleVTKey: MD5 is unavailable");
        return std::string();
    }
    static const char hex[] = "0123456789abcdef";
    std::string md5;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, as hex is usually written.
        md5 += hex[digest[i] >> 4];
        md5 += hex[digest[i] & 15];
    }
    // These five characters are the low half of digest[2] followed by all of digest[3] and
    // digest[4].
    return md5.substr(5, 5);
}
