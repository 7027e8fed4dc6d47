// NetReply: the one reading of a game or battle server reply's outcome. A reply succeeds only when its
// "flag" is 1, whether the JSON reader made it an engine Integer or the server sent it as the text "1";
// any other value, a missing flag, a reply that is not a dictionary or no reply is a refusal. The
// platform web service has codes of its own: PlatformReply::flag reads them through flagOf.
// Any thread; reads only.
#pragma once

namespace engine {
class Dictionary;
class Object;
} // namespace engine

class NetReply {
public:
    static bool succeeded(const engine::Object* reply);
    // Whether the reply carries a flag at all, whatever its value (a server's answer does; the request
    // helper's stand-in for a request that got none does not).
    static bool hasFlag(const engine::Object* reply);
    // The reply as a dictionary when it succeeded, else null.
    static engine::Dictionary* accepted(engine::Object* reply);
    // The flag as a code for telling refusals apart: 1 exactly when the reply succeeded, else the flag's
    // integer (0 when missing or not a number; never 1, so "1x" or 1.0 read as 0).
    static int flagOf(const engine::Object* reply);
    // The "body" dictionary of a reply that succeeded; null when it failed or has no dictionary body.
    static engine::Dictionary* body(engine::Object* reply);
};
