/*
 * Reads a reply in layers: one lookup finds the flag, succeeded judges it, and accepted and body
 * build on that verdict. The data readers skip the verdict, so they work on refusals too, and
 * leave number parsing to ReplyNumber. Results are pointers into the reply or plain values.
 */
#include "net/base/NetReply.h"

#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"

namespace {
// The one place the flag is read: the reply's "flag" member, null without a dictionary or a flag.
const engine::Object* flagMember(const engine::Object* reply) {
    // The cast also turns a null reply into a null dictionary, so callers need no check of their
    // own.
    const auto* dictionary = dynamic_cast<const engine::Dictionary*>(reply);
    return dictionary ? dictionary->objectForKey("flag") : nullptr;
}
} // namespace

bool NetReply::succeeded(const engine::Object* reply) {
    const engine::Object* flag = flagMember(reply);
    if (const auto* number = dynamic_cast<const engine::Integer*>(flag)) return number->getValue() == 1;
    // The whole text must match: "01" or " 1" is a refusal, although a numeric parse would give 1.
    if (const auto* text = dynamic_cast<const engine::String*>(flag))
        return text->getCString() == std::string("1");
    return false;
}

bool NetReply::hasFlag(const engine::Object* reply) {
    return flagMember(reply) != nullptr;
}

int NetReply::flagOf(const engine::Object* reply) {
    if (succeeded(reply)) return 1;
    const engine::Object* flag = flagMember(reply);
    int code = 0;
    if (const auto* number = dynamic_cast<const engine::Integer*>(flag)) code = number->getValue();
    if (const auto* text = dynamic_cast<const engine::String*>(flag)) code = ReplyNumber::intOf(text);
    // A parsed 1 here comes from a flag that succeeded turned down, such as "1x", so it is
    // reported as 0 to keep 1 for success.
    return code == 1 ? 0 : code;
}

engine::Dictionary* NetReply::accepted(engine::Object* reply) {
    // The static cast holds because succeeded is true only after the reply has been found to be a
    // dictionary.
    return succeeded(reply) ? static_cast<engine::Dictionary*>(reply) : nullptr;
}

engine::Dictionary* NetReply::body(engine::Object* reply) {
    engine::Dictionary* dictionary = accepted(reply);
    return dictionary ? dynamic_cast<engine::Dictionary*>(dictionary->objectForKey("body")) : nullptr;
}

engine::Object* NetReply::data(const engine::Object* reply) {
    const auto* dictionary = dynamic_cast<const engine::Dictionary*>(reply);
    return dictionary ? dictionary->objectForKey("XcustomData") : nullptr;
}

int NetReply::dataInt(const engine::Object* reply, int fallback) {
    return ReplyNumber::intOf(data(reply), ReplyNumber::kAny, fallback);
}

long long NetReply::dataInt64(const engine::Object* reply, long long fallback) {
    return ReplyNumber::int64Of(data(reply), ReplyNumber::kAny, fallback);
}

std::string NetReply::dataText(const engine::Object* reply) {
    const auto* dictionary = dynamic_cast<const engine::Dictionary*>(reply);
    return dictionary ? dictionary->valueForKey("XcustomData")->getString() : std::string();
}
