// Arbitrary bytes into the property-list reader: both root kinds, and the file path's filter step.
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/PropertyList.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet; // malformed input logs on every run
    engine::PropertyList::dictionaryFromData(data, size, "fuzz.plist");
    engine::PropertyList::arrayFromData(data, size, "fuzz.plist");
    engine::PropertyList::dictionaryFromFileBytes("/fuzz/config/t.plist",
                                                  std::vector<unsigned char>(data, data + size));
    engine::AutoreleasePool::current().drain();
    quiet.clear();
    return 0;
}
