// LoginReplyReader: the reading rules of the login reply.
//
// An integer is read with ReplyNumber (a field held as unsigned 32-bit in kUnsigned, so "-1" reads 0);
// a float reads as a decimal number, a text as the text; a missing key reads as 0.0 or "". A dictionary
// or an array is type-checked: a missing entry or one of the other kind reads as null. An object is
// passed on as found (null when missing). A null dictionary reads as empty.
#pragma once

#include "net/base/ReplyNumber.h"

#include <climits>
#include <string>

namespace engine {
class Array;
class Dictionary;
class Object;
} // namespace engine

class LoginReplyReader {
public:
    // The range of a field the reply holds as unsigned 32-bit.
    // Read into an int, such a field is clamped to INT_MAX (never wrapped negative).
    static constexpr ReplyNumber::Range kUnsigned{0, UINT_MAX};
    // A field kept in 16 bits: a larger value reads as the top, not as its low bits.
    static constexpr ReplyNumber::Range kUnsigned16 = ReplyNumber::kUnsigned16;

    static float floatOf(engine::Dictionary* d, const char* key);
    static std::string textOf(engine::Dictionary* d, const char* key);
    static engine::Dictionary* dictOf(engine::Dictionary* d, const char* key);
    static engine::Array* arrayOf(engine::Dictionary* d, const char* key);
    static engine::Object* objectOf(engine::Dictionary* d, const char* key);
};
