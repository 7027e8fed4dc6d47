// StringUtils: the small text and byte helpers shared by the whole game.
//
// Numbers and durations, server-time dates (shifted by TimerManager's time-zone difference and broken
// down as universal time), standard Base64, a POSIX regular-expression search, a label's measure,
// the keyed byte scramble of socket payloads, settings file and tables (keys: ScrambleKeys), zlib
// compression of payloads and the battle verification key.
// Reached as Singleton<StringUtils>::instance(); it holds no state, so every helper is also static.
// Main thread (the date helpers read TimerManager); the byte helpers work on their arguments only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Geometry.h"

#include <cstddef>
#include <string>

class StringUtils : public Singleton<StringUtils> {
public:
    static std::string intToString(int value);
    // As a text stream writes a float by default (%g, 6 significant digits): 1.5, 2, 1.23457e+06.
    static std::string floatToString(float value);

    // Durations in seconds: "%02d:%02d:%02d" (hours not wrapped at 24) and "%02d:%02d".
    static std::string formatTime(int seconds);
    static std::string timeToHourAddMin(int seconds);

    // Server times (seconds since 1970) shifted by the server's time-zone difference.
    static std::string SecondToToday(int time);     // HH:MM
    static std::string SecondToTodayHMS(int time);  // HH:MM:SS
    static std::string SecondToDate(int time);      // YY-MM-DD HH:MM, YY = year - 2000
    static std::string SecondToDay(int time);       // YY-MM-DD, YY = year - 2000
    static std::string SecondToDAndH(int time);     // MM-DD HH:MM
    static std::string SecondToDayFormat(int time); // YYYY-MM-DD

    // RFC 4648 Base64 with "=" padding.
    static std::string Base64Encode(const std::string& text);
    static std::string Base64Encode(const unsigned char* bytes, std::size_t count);

    // Whether the POSIX extended expression matches anywhere in text. An invalid pattern is false.
    // Only the outcome is logged ("matches", "no match" or the compile error code), never the text:
    // passwords go through here.
    static bool regUtil(const char* pattern, const char* text);

    // An id for the log: every character but the last two as '*' (UTF-8 aware), an id of two
    // characters or fewer entirely, so that no id is ever logged in full.
    static std::string maskedId(const std::string& id);

    // The size a label needs for text (centred, unconstrained), in whole points.
    static engine::Size getStringSize(const char* text, const char* fontName, float fontSize);

    // Keyed scramble, in place, with the first 8 bytes of key (a shorter key counts as padded with
    // zero bytes); out (when given) is set to bytes. Buffers of fewer than 4 bytes are left unchanged:
    // the final mixing steps need bytes 0 to 3. Decode undoes encode with the same key.
    static void unsignedCharEncode(unsigned char* bytes, std::size_t count, const char* key,
                                   unsigned char** out = nullptr);
    static void unsignedCharDecode(unsigned char* bytes, std::size_t count, const char* key,
                                   unsigned char** out = nullptr);

    // One zlib stream (level 6, 15-bit window, memory level 8) of count source bytes, written into a
    // new buffer of outSize bytes stored in *out; the caller frees it with delete[]. Any thread: each
    // thread keeps one stream of its own and resets it per call (the bytes are those of a fresh stream).
    // Returns the compressed length (> 0) on success. On failure returns a negative zlib code
    // (Z_BUF_ERROR when the stream does not fit in outSize, Z_STREAM_ERROR for bad arguments,
    // Z_MEM_ERROR, Z_VERSION_ERROR) and sets *out to null: nothing to free, never a cut stream.
    static long zLibCompress(const unsigned char* source, unsigned long count, unsigned char** out,
                             unsigned long outSize);

    // Characters 5..9 of the lower-case hex MD5 of the Base64 of the decimal text of number.
    static std::string battleVTKey(long long number);
};
