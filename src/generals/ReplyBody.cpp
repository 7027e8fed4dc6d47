/*
 * Tries the reply's success body first; failing that, prints the server's message only if the
 * reply is a dictionary, then returns null.
 */
#include "generals/ReplyBody.h"

#include "engine/Dictionary.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"

engine::Dictionary* ReplyBody::orMessage(engine::Object* reply) {
    if (engine::Dictionary* body = NetReply::body(reply)) return body;
    if (auto* refused = dynamic_cast<engine::Dictionary*>(reply))
        Singleton<LanguageManager>::instance()->printMessageByServerMsg(refused);
    return nullptr;
}
