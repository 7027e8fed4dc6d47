// Arbitrary HTTP bodies through the platform reply's cutter and reader. Byte 0 picks whether the
// line-break marker counts. The start found must hold a marker and no earlier window may; a reply read
// must be a dictionary whose flag, body and every text read without fault; nothing is read past the body.
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/String.h"
#include "login/model/PlatformReply.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}
bool markerAt(const char* p, bool lineBreak) {
    return std::memcmp(p, "{\"flag\":", 8) == 0 || (lineBreak && std::memcmp(p, "\r\n{\"flag", 8) == 0);
}
void touch(engine::Object* o, int depth) {
    if (depth > 64) return;
    if (auto* d = dynamic_cast<engine::Dictionary*>(o)) {
        for (engine::DictElement* e : *d)
            touch(e->getObject(), depth + 1);
    } else if (auto* s = dynamic_cast<engine::String*>(o)) {
        (void)s->intValue();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet;
    if (size < 1) return 0;
    const bool lineBreak = data[0] & 1;
    // An exact-size copy, so that a read past the body shows under the sanitizer.
    std::vector<char> body(data + 1, data + size);
    const char* p = body.empty() ? nullptr : body.data();
    const std::size_t n = body.size();
    const std::size_t start = PlatformReply::findStart(p, n, lineBreak);
    if (start == PlatformReply::npos) {
        for (std::size_t i = 0; i + 8 <= n; ++i)
            check(!markerAt(p + i, lineBreak));
        check(PlatformReply::read(p, n, lineBreak) == nullptr);
    } else {
        check(start + 8 <= n && markerAt(p + start, lineBreak));
        for (std::size_t i = 0; i < start; ++i)
            check(!markerAt(p + i, lineBreak));
        if (engine::Dictionary* reply = PlatformReply::read(p, n, lineBreak)) {
            (void)PlatformReply::flag(reply);
            touch(PlatformReply::body(reply), 0);
            touch(reply, 0);
        }
    }
    engine::AutoreleasePool::current().drain();
    return 0;
}
