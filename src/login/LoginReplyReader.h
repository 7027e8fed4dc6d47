// LoginReplyReader: the reading rules of the login reply.
//
// A scalar is read from the dictionary's text form: int the leading decimal digits as a signed 32-bit
// integer, uint the same taken as unsigned, float a decimal number, text the text; a missing key reads
// as 0, 0.0 or "". A dictionary or an array is type-checked: a missing entry or one of the other kind
// reads as null. An object is passed on as found (null when missing). A null dictionary reads as empty.
#pragma once

#include <string>

namespace engine {
class Array;
class Dictionary;
class Object;
} // namespace engine

class LoginReplyReader {
public:
    static int intOf(engine::Dictionary* d, const char* key);
    static unsigned int uintOf(engine::Dictionary* d, const char* key);
    static float floatOf(engine::Dictionary* d, const char* key);
    static std::string textOf(engine::Dictionary* d, const char* key);
    static engine::Dictionary* dictOf(engine::Dictionary* d, const char* key);
    static engine::Array* arrayOf(engine::Dictionary* d, const char* key);
    static engine::Object* objectOf(engine::Dictionary* d, const char* key);
};
