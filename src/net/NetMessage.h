// Helpers both server connections use to build requests and read messages.
//
// - readPayload: the incoming pipeline (unscramble, inflate with its bound, JSON to engine
//   containers); only a dictionary is a message. A payload that does not decode is dropped with a
//   line naming its size and why, never its bytes.
// - encodeRequest: the outgoing pipeline of a request envelope into a frame, refusing a compressed
//   form over 10,240 bytes.
// - Every message is logged as one line carrying only its direction, type, request key, flag and
//   size; the whole message goes through the redacting dump (CJsonPrintObject) at its debug level.
// Main thread.
#pragma once

#include "net/base/KData.h"

#include <cstddef>
#include <string>

namespace engine {
class Dictionary;
class Object;
} // namespace engine

class NetMessage {
public:
    enum class Read { Message, Dropped, NotAnObject };

    // Decodes the payload (changed in place); on Message, *out is the auto-released dictionary.
    static Read readPayload(const char* connection, unsigned char* data, int length,
                            engine::Dictionary** out);
    // The JSON text of the envelope, framed into frame; false when it does not fit the limit.
    static bool encodeRequest(const char* connection, engine::Dictionary* envelope, int type,
                              const std::string& key, KData& frame);

    // Adds the stored battle result to para when type carries it and the result reads as a JSON
    // object; otherwise makes sure para carries none.
    static void applyBattleResult(engine::Dictionary* para, int type);

    // The text of a member when it is a string; null otherwise.
    static const std::string* textOf(engine::Dictionary* message, const char* key);

    static void logLine(const char* connection, const char* direction, int type, const std::string& key,
                        int flag, std::size_t size);
};
