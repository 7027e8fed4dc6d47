// Property-list reading against a bare RapidXML parse of the same bytes (copy + parse, no containers).
#include "engine/Dictionary.h"
#include "engine/Object.h"
#include "engine/PropertyList.h"

#include <benchmark/benchmark.h>
#include <rapidxml/rapidxml.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {
// A table shaped like the game's: rows keyed by id, each a dictionary of short fields.
const std::string& table() {
    // Built once, on the first call, then shared, so each benchmark reads identical bytes. The
    // callers fetch it ahead of their loops, which keeps the building out of the timing.
    static const std::string xml = [] {
        std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
        for (int i = 0; i < 5000; ++i) {
            s += "\t<key>" + std::to_string(100000 + i) + "</key>\n\t<dict>\n";
            for (int f = 0; f < 10; ++f) {
                s += "\t\t<key>field_" + std::to_string(f) + "</key>\n";
                // Fields 0, 3, 6 and 9 are strings, the other six integers: row 7 has 14 in
                // field_2 and "text 7" in field_3.
                s += f % 3 ? "\t\t<integer>" + std::to_string(i * f) + "</integer>\n"
                           : "\t\t<string>text " + std::to_string(i) + "</string>\n";
            }
            s += "\t</dict>\n";
        }
        return s + "</dict>\n</plist>\n";
    }();
    return xml;
}

void BM_BareRapidXml(benchmark::State& state) {
    const std::string& xml = table();
    for (auto _ : state) {
        // The parse writes terminators into its input, so every iteration needs a fresh copy; the
        // nodes point into buf, which must outlive doc.
        std::vector<char> buf(xml.begin(), xml.end());
        // RapidXML finds the end of the text by its zero byte.
        buf.push_back(0);
        auto doc = std::make_unique<rapidxml::xml_document<char>>();
        doc->parse<0>(buf.data());
        benchmark::DoNotOptimize(doc->first_node());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_BareRapidXml)->Unit(benchmark::kMillisecond);

// The same parse with the node pool in memory that is already mapped: the parser's own work alone.
std::vector<char> s_arena;
std::size_t s_used = 0;
void* arenaAlloc(std::size_t size) {
    void* p = s_arena.data() + s_used;
    // Rounds up to a multiple of 16, so the next block's offset stays aligned: a request for 20
    // bytes advances s_used by 32.
    s_used += (size + 15) & ~std::size_t(15);
    return s_used <= s_arena.size() ? p : nullptr;
}
// Blocks are not freed singly; setting s_used to 0 reclaims them all.
void arenaFree(void*) {}

void BM_BareRapidXmlWarmPool(benchmark::State& state) {
    const std::string& xml = table();
    // Writing a nonzero byte throughout the 64 MiB touches its pages before timing starts.
    s_arena.assign(64u << 20, 1);
    std::vector<char> buf;
    for (auto _ : state) {
        // Reuse is possible here because the previous iteration's document is already destroyed.
        s_used = 0;
        buf.assign(xml.begin(), xml.end());
        buf.push_back(0);
        auto doc = std::make_unique<rapidxml::xml_document<char>>();
        // Must precede the parse: RapidXML accepts an allocator only while its pool is unused.
        doc->set_allocator(arenaAlloc, arenaFree);
        doc->parse<0>(buf.data());
        benchmark::DoNotOptimize(doc->first_node());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_BareRapidXmlWarmPool)->Unit(benchmark::kMillisecond);

void BM_PropertyList(benchmark::State& state) {
    const std::string& xml = table();
    for (auto _ : state) {
        engine::Dictionary* d = engine::PropertyList::dictionaryFromData(
            reinterpret_cast<const unsigned char*>(xml.data()), xml.size(), "bench.plist");
        benchmark::DoNotOptimize(d->count());
        // Comes after the last use of d, and inside the loop, so releasing the autoreleased
        // objects counts in the time.
        engine::AutoreleasePool::current().drain();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_PropertyList)->Unit(benchmark::kMillisecond);

void BM_NestingCheck(benchmark::State& state) {
    const std::string& xml = table();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::PropertyList::nestingWithin(xml.c_str(), 256));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_NestingCheck)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
