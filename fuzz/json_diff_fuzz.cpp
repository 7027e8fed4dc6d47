// Arbitrary bytes through CJsonReader's direct reader and through the cJSON tree it replaced: both
// readers must accept the same texts and give the same containers. Byte 0 picks the mode: bit 0 the
// integer reader, bit 1 a NUL-terminated copy read through the text-only entry point. What was read is
// written back by CJsonWriter, which must give cJSON_Print's bytes for the same containers.
#include "engine/Log.h"
#include "engine/Object.h"
#include "net/base/CJsonReader.h"
#include "net/base/CJsonWriter.h"
#include "tests/net/CJsonOracle.h"
#include "tests/net/CJsonWriterOracle.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet;
    if (size < 1) return 0;
    const bool haveInt = data[0] & 1;
    const bool terminated = data[0] & 2;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    engine::Object* direct;
    engine::Object* oracle;
    if (terminated) {
        direct = haveInt ? CJsonReader::CJsonToObjectHaveInt(text.c_str())
                         : CJsonReader::CJsonToObject(text.c_str());
        oracle = cjson_oracle::read(text.c_str(), std::char_traits<char>::length(text.c_str()), haveInt);
    } else {
        direct = haveInt ? CJsonReader::CJsonToObjectHaveInt(text.data(), text.size())
                         : CJsonReader::CJsonToObject(text.data(), text.size());
        oracle = cjson_oracle::read(text.data(), text.size(), haveInt);
    }
    const std::string difference = cjson_oracle::difference(direct, oracle);
    if (!difference.empty()) {
        std::fprintf(stderr, "readers differ: %s\n", difference.c_str());
        __builtin_trap();
    }
    if (direct) {
        std::string written;
        std::string printed;
        CJsonWriter::ObjectToJson(direct, written);
        cjson_writer_oracle::write(direct, printed);
        if (written != printed) {
            std::fprintf(stderr, "writers differ:\n%s\n%s\n", written.c_str(), printed.c_str());
            __builtin_trap();
        }
    }
    engine::AutoreleasePool::current().drain();
    quiet.clear();
    return 0;
}
