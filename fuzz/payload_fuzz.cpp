// Arbitrary payloads into the incoming pipeline (unscramble, bounded inflate) and the JSON readers,
// and arbitrary texts through a full encode and decode round trip.
// Byte 0 picks the mode: even - the rest is a received payload; odd - the rest is a JSON text that is
// framed like a request, cut, decoded and read back.
#include "core/base/ScrambleKeys.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/String.h"
#include "net/base/CJsonReader.h"
#include "net/base/CJsonWriter.h"
#include "net/base/FrameCutter.h"
#include "net/base/KData.h"
#include "net/base/WireFormat.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

void readBoth(const std::string& json) {
    CJsonReader::CJsonToObject(json.data(), json.size());
    engine::Object* object = CJsonReader::CJsonToObjectHaveInt(json.data(), json.size());
    if (auto* message = dynamic_cast<engine::Dictionary*>(object)) {
        // What a connection does with a message it keeps: read members and write it again.
        message->valueForKey("opt_id")->intValue();
        message->valueForKey("opt_key");
        std::string again;
        CJsonWriter::ObjectToJson(message, again);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet;
    static const std::string key = ScrambleKeys::payloadKey();
    if (size < 1) return 0;
    const bool roundTrip = data[0] & 1;
    // A small inflate bound on some inputs, so the bound itself is exercised.
    const std::size_t bound = (data[0] & 2) ? 4096 : WireFormat::kInflateLimit;
    ++data;
    --size;

    if (!roundTrip) {
        std::vector<unsigned char> payload(data, data + size);
        std::string json;
        const WireFormat::Decode d =
            WireFormat::decodePayload(payload.data(), payload.size(), key, json, bound);
        check(d == WireFormat::Decode::Ok || json.empty());
        check(json.size() <= bound);
        if (d == WireFormat::Decode::Ok) readBoth(json);
        // The payload may also be plain text when a peer skips the pipeline.
        readBoth(std::string(reinterpret_cast<const char*>(data), size));
    } else {
        const std::string text(reinterpret_cast<const char*>(data), size);
        KData frame(32);
        if (WireFormat::encodeFrame(text, key, WireFormat::kRequestCompressLimit, frame)) {
            FrameCutter cutter(WireFormat::kGamePayloadLimit);
            const FrameCutter::Result r = cutter.next(frame);
            if (text.empty()) {
                check(r != FrameCutter::Result::Frame || cutter.payloadLength() >= FrameCutter::kMinPayload);
            } else {
                check(r == FrameCutter::Result::Frame);
                std::string json;
                check(WireFormat::decodePayload(const_cast<unsigned char*>(cutter.payload()),
                                                cutter.payloadLength(), key, json) == WireFormat::Decode::Ok);
                check(json == text);
                readBoth(json);
            }
        }
    }
    engine::AutoreleasePool::current().drain();
    quiet.clear();
    return 0;
}
