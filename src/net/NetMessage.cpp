/*
 * Turns received payloads into engine dictionaries and request envelopes into frames, with the
 * same scramble key in both directions. Reading goes from decoding to JSON to a type check, and
 * *out is set only at the end of that path; writing goes from JSON to a frame that must fit the
 * limit. Both directions finish with the one-line log and the full dump.
 */
#include "net/NetMessage.h"

#include "core/PlayerInfo.h"
#include "core/base/ScrambleKeys.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "net/CAsyncSocket.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/CJsonReader.h"
#include "net/base/CJsonWriter.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "net/base/WireFormat.h"

NetMessage::Read NetMessage::readPayload(const char* connection, unsigned char* data, int length,
                                         engine::Dictionary** out) {
    *out = nullptr;
    std::string json;
    const WireFormat::Decode decoded =
        WireFormat::decodePayload(data, static_cast<std::size_t>(length), ScrambleKeys::payloadKey(), json);
    if (decoded == WireFormat::Decode::TooLarge) {
        engine::log("%s: a message of %d bytes inflates past %zu bytes, dropped", connection, length,
                    WireFormat::kInflateLimit);
        return Read::Dropped;
    }
    // TooLarge has returned above, so what is left here is an empty result or a stream that cannot
    // be inflated.
    if (decoded != WireFormat::Decode::Ok) {
        // Only the size: the bytes may be anything, secrets included.
        engine::log("%s: a message of %d bytes does not decode (%s), dropped", connection, length,
                    decoded == WireFormat::Decode::Empty ? "nothing inflated" : "not a compressed stream");
        return Read::Dropped;
    }
    engine::Object* object = CJsonReader::CJsonToObject(json.data(), json.size());
    // The cast also turns a null from the reader into null, so both that and a value of another
    // type, such as an array, end as NotAnObject.
    auto* message = dynamic_cast<engine::Dictionary*>(object);
    if (!message) return Read::NotAnObject;
    const std::string* key = textOf(message, "opt_key");
    // A message without a text opt_key is still delivered; it is logged with an empty key.
    logLine(connection, "received", ReplyNumber::intOf(message, "opt_id"), key ? *key : std::string(),
            NetReply::flagOf(message), json.size());
    CJsonPrintObject::dumpMessage("后台数据：", message);
    *out = message;
    return Read::Message;
}

// Sends nothing itself: it fills frame and leaves the transmission to the caller. The request is
// logged as sent only once the frame has been built, so a refused one leaves just the refusal
// line.
bool NetMessage::encodeRequest(const char* connection, engine::Dictionary* envelope, int type,
                               const std::string& key, KData& frame) {
    std::string json;
    CJsonWriter::ObjectToJson(envelope, json);
    if (!WireFormat::encodeFrame(json, ScrambleKeys::payloadKey(), WireFormat::kRequestCompressLimit,
                                 frame)) {
        engine::log("%s: request %s of %zu bytes does not fit the send limit, not sent", connection,
                    key.c_str(), json.size());
        return false;
    }
    logLine(connection, "sent", type, key, 0, json.size());
    CJsonPrintObject::dumpMessage("发送数据：", envelope);
    return true;
}

void NetMessage::applyBattleResult(engine::Dictionary* para, int type) {
    engine::Dictionary* result = nullptr;
    if (CAsyncSocket::isSendBattleResult(type)) {
        // The result is stored as JSON text; empty text, or text that gives no dictionary, leaves
        // result null and leads to the removal below.
        const std::string stored = player()->getBattleInfo();
        if (!stored.empty())
            result = dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(stored.c_str()));
    }
    if (result)
        para->setObject(result, "asynResult");
    else
        para->removeObjectForKey("asynResult");
}

// The pointer leads into the string object held by message: use it only while the message lives
// and the member is not replaced.
const std::string* NetMessage::textOf(engine::Dictionary* message, const char* key) {
    auto* s = message ? dynamic_cast<engine::String*>(message->objectForKey(key)) : nullptr;
    return s ? &s->getString() : nullptr;
}

void NetMessage::logLine(const char* connection, const char* direction, int type, const std::string& key,
                         int flag, std::size_t size) {
    // Compared as std::string because comparing the bare pointers would not compare the text. A
    // request has no flag, so its line omits it.
    if (std::string(direction) == "sent")
        engine::log("%s %s type=%d key=%s size=%zu", connection, direction, type, key.c_str(), size);
    else
        engine::log("%s %s type=%d key=%s flag=%d size=%zu", connection, direction, type, key.c_str(), flag,
                    size);
}
