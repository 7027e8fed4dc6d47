/*
 * Reads single fields out of a reply dictionary with stateless helpers, each testing the
 * dictionary for null so that callers can chain nested lookups.
 */
#include "login/LoginReplyReader.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

float LoginReplyReader::floatOf(engine::Dictionary* d, const char* key) {
    return d ? d->valueForKey(key)->floatValue() : 0.0f;
}

std::string LoginReplyReader::textOf(engine::Dictionary* d, const char* key) {
    return d ? d->valueForKey(key)->getString() : std::string();
}

// A string under this key gives null, the same as a missing entry, so a caller can't tell the two
// apart.
engine::Dictionary* LoginReplyReader::dictOf(engine::Dictionary* d, const char* key) {
    return d ? dynamic_cast<engine::Dictionary*>(d->objectForKey(key)) : nullptr;
}

engine::Array* LoginReplyReader::arrayOf(engine::Dictionary* d, const char* key) {
    return d ? dynamic_cast<engine::Array*>(d->objectForKey(key)) : nullptr;
}

engine::Object* LoginReplyReader::objectOf(engine::Dictionary* d, const char* key) {
    return d ? d->objectForKey(key) : nullptr;
}
