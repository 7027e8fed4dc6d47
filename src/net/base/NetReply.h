// NetReply: the one reading of a game or battle server reply's outcome. A reply succeeds only when its
// "flag" is 1, whether the JSON reader made it an engine Integer or the server sent it as the text "1";
// any other value, a missing flag, a reply that is not a dictionary or no reply is a refusal. The
// platform web service has codes of its own: PlatformReply::flag reads them through flagOf.
// What a request was for (the request helper's options.data, the data of a send) comes back in every reply
// to it as "XcustomData", on a success, a refusal and the request helper's stand-in alike; data, dataAs,
// dataInt and dataText are the one reading of it, and a reply handler that acts on a record takes the
// record from there, never from a selection the player can move while the request is out.
// Any thread; reads only.
#pragma once

#include <string>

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

    // The data the request carried: null when it carried none or the reply is not a dictionary.
    static engine::Object* data(const engine::Object* reply);
    // The data as a T (a model record, a dictionary of the request's own): null when absent or another kind.
    template <class T> static T* dataAs(const engine::Object* reply) { return dynamic_cast<T*>(data(reply)); }
    // The data as a number, read as ReplyNumber reads one (a boxed number or a text holding one); fallback
    // when there is none or it holds no number.
    static int dataInt(const engine::Object* reply, int fallback = 0);
    static long long dataInt64(const engine::Object* reply, long long fallback = 0);
    // The data as text: a String's text, a number's decimal; "" when there is none or it is a container.
    static std::string dataText(const engine::Object* reply);
};
