// JSON to engine containers and back, and the keyed scramble, on reply-shaped messages of 1 KB and
// 64 KB; bare cJSON parse of the same text is the readers' baseline, and cJSON_Print of the same tree
// (the formatted form, the very bytes the writer writes) the writer's.
#include "core/base/ScrambleKeys.h"
#include "core/base/StringUtils.h"
#include "engine/Object.h"
#include "net/base/CJsonReader.h"
#include "net/base/CJsonWriter.h"

#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>
#include <string>
#include <vector>

namespace {

// A reply such as a list request gets: envelope members and a "body" with arrays of records.
std::string replyOfSize(std::size_t target) {
    std::string records;
    // The 200 bytes leave room for the envelope and the last record, so the result lands near the
    // target, not exactly on it. For 1024, records are added while they hold fewer than 824 bytes;
    // a target of 200 or less gives an empty list.
    for (int i = 0; records.size() + 200 < target; ++i) {
        if (!records.empty()) records += ",";
        // Each record mixes quoted and bare numbers, a fraction, a boolean, an array and a nested
        // object, so a reader meets each of these kinds throughout the message.
        records += "{\"id\":\"" + std::to_string(100000 + i) + "\",\"GeneralID\":" + std::to_string(i * 7) +
                   ",\"name\":\"General " + std::to_string(i) + "\",\"lv\":" + std::to_string(i % 90) +
                   ",\"exp\":" + std::to_string(i * 1234) + ",\"rate\":0.25,\"open\":true,\"skills\":[" +
                   std::to_string(i) + "," + std::to_string(i + 1) + "],\"attr\":{\"atk\":\"" +
                   std::to_string(i * 3) + "\",\"def\":\"" + std::to_string(i * 2) + "\"}}";
    }
    return "{\"opt_id\":\"18003\",\"opt_key\":\"18003_5\",\"flag\":1,\"retime\":1457000000,\"message\":{},"
           "\"body\":{\"MailType\":\"1\",\"Page\":1,\"list\":[" +
           records + "]}}";
}

// Any argument other than 1 selects the large text. Both are built on the first call, which the
// benchmarks make before their loops, and live until exit, so the returned reference stays valid.
const std::string& reply(int kb) {
    static const std::string small = replyOfSize(1024);
    static const std::string large = replyOfSize(64 * 1024);
    return kb == 1 ? small : large;
}

// Call this after the timed loop, when the iteration count is final: 10 passes over 1,000 bytes
// count as 10,000 bytes processed. The label shows the real size, as the texts only approximate 1
// KB and 64 KB.
void setLabel(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.SetLabel(std::to_string(text.size()) + " bytes");
}

void BM_CJsonToObject(benchmark::State& state) {
    const std::string& text = reply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CJsonReader::CJsonToObject(text.data(), text.size()));
        // Draining within the pass times the destruction of the containers too, matching
        // cJSON_Delete in the baseline.
        engine::AutoreleasePool::current().drain();
    }
    setLabel(state, text);
}

void BM_CJsonToObjectHaveInt(benchmark::State& state) {
    const std::string& text = reply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CJsonReader::CJsonToObjectHaveInt(text.data(), text.size()));
        engine::AutoreleasePool::current().drain();
    }
    setLabel(state, text);
}

void BM_BareCJsonParse(benchmark::State& state) {
    const std::string& text = reply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        cJSON* root = cJSON_ParseWithLength(text.data(), text.size());
        benchmark::DoNotOptimize(root);
        cJSON_Delete(root);
    }
    setLabel(state, text);
}

void BM_ObjectToJson(benchmark::State& state) {
    const std::string& text = reply(static_cast<int>(state.range(0)));
    // The RefPtr keeps the message alive through the drain after the loop. Parsing stays outside,
    // so only writing is timed.
    engine::RefPtr<engine::Object> message = CJsonReader::CJsonToObjectHaveInt(text.data(), text.size());
    std::string out;
    for (auto _ : state) {
        CJsonWriter::ObjectToJson(message.get(), out);
        benchmark::DoNotOptimize(out.data());
    }
    engine::AutoreleasePool::current().drain();
    // The rate is based on the written text, not on the reply: formatting adds white space, so the
    // two sizes differ.
    setLabel(state, out);
}

void BM_BareCJsonPrint(benchmark::State& state) {
    // The tree of the containers BM_ObjectToJson writes: the reply as the integer reader holds it.
    const std::string& text = reply(static_cast<int>(state.range(0)));
    engine::RefPtr<engine::Object> message = CJsonReader::CJsonToObjectHaveInt(text.data(), text.size());
    std::string written;
    CJsonWriter::ObjectToJson(message.get(), written);
    engine::AutoreleasePool::current().drain();
    // Parsing the writer's own output, not the reply, gives cJSON a tree with the same members,
    // order and number forms as the text it is compared with.
    cJSON* root = cJSON_ParseWithLength(written.data(), written.size());
    std::string out;
    for (auto _ : state) {
        char* printed = cJSON_Print(root);
        // The copy into a string is timed on purpose of parity, since the writer also delivers its
        // text in a std::string.
        out.assign(printed);
        // cJSON_Print allocates its result, and the caller must give it back through cJSON's own
        // free function.
        cJSON_free(printed);
        benchmark::DoNotOptimize(out.data());
    }
    cJSON_Delete(root);
    // The two timings are comparable only if both sides produced identical bytes, so a mismatch
    // marks the run as an error.
    if (out != written) state.SkipWithError("cJSON_Print and CJsonWriter wrote different text");
    setLabel(state, out);
}

void BM_ScrambleEncode(benchmark::State& state) {
    const std::string& text = reply(static_cast<int>(state.range(0)));
    std::vector<unsigned char> buffer(text.begin(), text.end());
    // Fetched once before the loop, so building the key is not part of the time.
    const std::string key = ScrambleKeys::payloadKey();
    for (auto _ : state) {
        // Works in place, so each pass scrambles the output of the one before. The length stays
        // the same, and with it the number of bytes handled per pass.
        StringUtils::unsignedCharEncode(buffer.data(), buffer.size(), key.c_str());
        benchmark::DoNotOptimize(buffer.data());
    }
    setLabel(state, text);
}

void BM_ScrambleDecode(benchmark::State& state) {
    const std::string& text = reply(static_cast<int>(state.range(0)));
    // The buffer starts as the plain reply, not as scrambled text. The decoded bytes are never
    // compared with anything; only the time per byte is of interest.
    std::vector<unsigned char> buffer(text.begin(), text.end());
    const std::string key = ScrambleKeys::payloadKey();
    for (auto _ : state) {
        StringUtils::unsignedCharDecode(buffer.data(), buffer.size(), key.c_str());
        benchmark::DoNotOptimize(buffer.data());
    }
    setLabel(state, text);
}

} // namespace

// The arguments are the sizes in KB that reply() takes. Readers, writers and their baselines use
// the same pair, so their rows can be compared size by size.
BENCHMARK(BM_CJsonToObject)->Arg(1)->Arg(64);
BENCHMARK(BM_CJsonToObjectHaveInt)->Arg(1)->Arg(64);
BENCHMARK(BM_BareCJsonParse)->Arg(1)->Arg(64);
BENCHMARK(BM_ObjectToJson)->Arg(1)->Arg(64);
BENCHMARK(BM_BareCJsonPrint)->Arg(1)->Arg(64);
BENCHMARK(BM_ScrambleEncode)->Arg(1)->Arg(64);
BENCHMARK(BM_ScrambleDecode)->Arg(1)->Arg(64);

BENCHMARK_MAIN();
