#include "login/model/PlatformReply.h"

#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/CJsonReader.h"
#include "net/base/NetReply.h"

#include <cstring>

namespace {
constexpr char kBraceMarker[] = "{\"flag\":";
constexpr char kLineBreakMarker[] = "\r\n{\"flag";
constexpr std::size_t kMarkerBytes = 8;
static_assert(sizeof kBraceMarker - 1 == kMarkerBytes && sizeof kLineBreakMarker - 1 == kMarkerBytes);
} // namespace

std::size_t PlatformReply::findStart(const char* data, std::size_t size, bool acceptLineBreak) {
    if (!data || size < kMarkerBytes) return npos;
    for (std::size_t i = 0; i + kMarkerBytes <= size; ++i) {
        if (std::memcmp(data + i, kBraceMarker, kMarkerBytes) == 0) return i;
        if (acceptLineBreak && std::memcmp(data + i, kLineBreakMarker, kMarkerBytes) == 0) return i;
    }
    return npos;
}

engine::Dictionary* PlatformReply::read(const char* data, std::size_t size, bool acceptLineBreak) {
    const std::size_t start = findStart(data, size, acceptLineBreak);
    if (start == npos) return nullptr;
    engine::Object* parsed = CJsonReader::CJsonToObject(data + start, size - start);
    return dynamic_cast<engine::Dictionary*>(parsed);
}

engine::Dictionary* PlatformReply::body(engine::Dictionary* reply) {
    return reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("body")) : nullptr;
}

int PlatformReply::flag(engine::Dictionary* reply) {
    return NetReply::flagOf(reply);
}
