// PlatformReply: cuts the platform web service's reply out of an HTTP body and reads it.
//
// The JSON text starts at the first position where eight bytes equal one of the markers: an opening
// brace, "flag" in double quotes and a colon; or (where the caller accepts it) a carriage return, a
// line feed, an opening brace, a double quote and flag. It runs to the end of the body; whatever
// comes before (a byte-order mark, server notices) is skipped. A window that would run past the end
// does not match.
//
// A reply counts only when the text is a JSON object; otherwise read answers null and the caller
// drops the reply without touching its data. Any thread (no shared state).
#pragma once

#include <cstddef>

namespace engine {
class Dictionary;
}

class PlatformReply {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Offset of the JSON text, or npos when neither marker occurs.
    static std::size_t findStart(const char* data, std::size_t size, bool acceptLineBreak);
    // The reply as an auto-released dictionary, or null (no marker, or not a JSON object).
    static engine::Dictionary* read(const char* data, std::size_t size, bool acceptLineBreak);
    // "body" when it is a dictionary, else null.
    static engine::Dictionary* body(engine::Dictionary* reply);
    // "flag" as an integer code (NetReply::flagOf: 0 when absent or not a number).
    static int flag(engine::Dictionary* reply);
};
