// Arbitrary bytes into the property-list reader: both root kinds, and the file path's filter step. The
// direct road must read only what the tree road reads, and read it the same; the slots read the same again.
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/PropertyList.h"
#include "tests/engine/ContainerDifference.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {
void sameOnBothRoads(const std::string& text, bool wantDictionary) {
    engine::Object* direct = engine::PropertyList::readDirect(text.c_str(), text.size(), wantDictionary);
    // The slots read reads a dictionary document exactly when the direct road does, and the same.
    if (wantDictionary) {
        engine::PlistSlots slots;
        const bool bySlots = engine::PropertyList::readSlots(text.c_str(), text.size(), slots);
        if (bySlots != (direct != nullptr)) {
            std::fprintf(stderr, "slots read %d, direct read %d\n", bySlots, direct != nullptr);
            __builtin_trap();
        }
        if (bySlots) {
            engine::Object* made = engine::PropertyList::objectFromSlot(slots, slots.root);
            const std::string difference = container_difference::difference(made, direct);
            if (!difference.empty()) {
                std::fprintf(stderr, "slots differ: %s\n", difference.c_str());
                __builtin_trap();
            }
            made->release();
        }
    }
    if (!direct) return;
    std::string copy = text;
    bool clean = false;
    engine::Object* tree = engine::PropertyList::readTree(copy.data(), "fuzz.plist", wantDictionary, &clean);
    const std::string difference = container_difference::difference(direct, tree);
    if (!clean || !difference.empty()) {
        std::fprintf(stderr, "roads differ (clean %d): %s\n", clean, difference.c_str());
        __builtin_trap();
    }
    direct->release();
    tree->release();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet; // malformed input logs on every run
    engine::PropertyList::dictionaryFromData(data, size, "fuzz.plist");
    engine::PropertyList::arrayFromData(data, size, "fuzz.plist");
    engine::PropertyList::dictionaryFromFileBytes("/fuzz/config/t.plist",
                                                  std::vector<unsigned char>(data, data + size));
    const std::string text(reinterpret_cast<const char*>(data), size);
    sameOnBothRoads(text, true);
    sameOnBothRoads(text, false);
    engine::AutoreleasePool::current().drain();
    quiet.clear();
    return 0;
}
