// The whole payload pipeline of the server connections against the bare library calls on the same
// message, for a 1 KB and a 64 KB reply:
//   encode: engine containers -> JSON text -> deflate -> scramble -> frame, vs cJSON_Print (the same
//           formatted text) + deflate (a stream kept and reset, as the connections keep theirs);
//   decode: frame cut -> unscramble -> inflate -> JSON -> engine containers, vs uncompress + cJSON parse.
// The goal is a pipeline at most 1.3 times the bare calls. The wire steps alone (text to frame and
// back) are measured beside zlib's own calls too.
#include "core/base/ScrambleKeys.h"
#include "engine/Object.h"
#include "net/base/CJsonReader.h"
#include "net/base/CJsonWriter.h"
#include "net/base/FrameCutter.h"
#include "net/base/KData.h"
#include "net/base/WireFormat.h"

#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>
#include <cstring>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

// A reply such as a list request gets: envelope members and a "body" with arrays of records.
std::string replyOfSize(std::size_t target) {
    std::string records;
    for (int i = 0; records.size() + 200 < target; ++i) {
        if (!records.empty()) records += ",";
        records += "{\"id\":\"" + std::to_string(100000 + i) + "\",\"GeneralID\":\"" + std::to_string(i * 7) +
                   "\",\"name\":\"General " + std::to_string(i) + "\",\"lv\":\"" + std::to_string(i % 90) +
                   "\",\"exp\":\"" + std::to_string(i * 1234) + "\",\"skills\":[\"" + std::to_string(i) +
                   "\",\"" + std::to_string(i + 1) + "\"],\"attr\":{\"atk\":\"" + std::to_string(i * 3) +
                   "\",\"def\":\"" + std::to_string(i * 2) + "\"}}";
    }
    return "{\"opt_id\":\"18003\",\"opt_key\":\"18003_5\",\"flag\":\"1\",\"retime\":\"1457000000\","
           "\"message\":{},"
           "\"body\":{\"MailType\":\"1\",\"Page\":\"1\",\"list\":[" +
           records + "]}}";
}

const std::string& reply(int kb) {
    static const std::string small = replyOfSize(1024);
    static const std::string large = replyOfSize(64 * 1024);
    return kb == 1 ? small : large;
}

// The frame the peer would send for the reply.
std::vector<unsigned char> frameOf(const std::string& json) {
    KData frame(32);
    WireFormat::encodeFrame(json, ScrambleKeys::payloadKey(), WireFormat::kGamePayloadLimit, frame);
    return std::vector<unsigned char>(frame.GetDatas(), frame.GetDatas() + frame.GetLength());
}

// The text as one zlib stream at the default level, as compress2 makes it, from a deflate stream kept
// from call to call and reset between them: the connections keep one per thread as well, so neither side
// pays the stream's set-up (a quarter megabyte allocated and cleared) per message.
std::vector<unsigned char> deflated(const char* text, std::size_t size) {
    struct Kept {
        Kept() { deflateInit(&zs, Z_DEFAULT_COMPRESSION); }
        ~Kept() { deflateEnd(&zs); }
        z_stream zs{};
    };
    static Kept kept;
    z_stream& zs = kept.zs;
    deflateReset(&zs);
    std::vector<unsigned char> out(compressBound(size));
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text));
    zs.avail_in = static_cast<uInt>(size);
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    return out;
}

// The bare inflate call into a buffer of the text's size; the size it filled.
uLongf inflated(const std::vector<unsigned char>& compressed, std::vector<char>& out) {
    uLongf outSize = out.size();
    uncompress(reinterpret_cast<Bytef*>(out.data()), &outSize, compressed.data(), compressed.size());
    return outSize;
}

// The connection's receive side for one reply's frame: cut it from the buffer and decode its payload.
struct FrameReader {
    explicit FrameReader(const std::string& text) : frame(frameOf(text)) {}
    const std::string& read() {
        buffer.appendData(frame.data(), static_cast<int>(frame.size()));
        cutter.next(buffer);
        WireFormat::decodePayload(const_cast<unsigned char*>(cutter.payload()), cutter.payloadLength(), key,
                                  json);
        return json;
    }
    const std::vector<unsigned char> frame;
    const std::string key = ScrambleKeys::payloadKey();
    FrameCutter cutter{WireFormat::kGamePayloadLimit};
    KData buffer{1024};
    std::string json;
};

void label(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.SetLabel(std::to_string(bytes) + " bytes of JSON");
}

void BM_PipelineEncode(benchmark::State& state) {
    const std::string& text = reply(static_cast<int>(state.range(0)));
    engine::RefPtr<engine::Object> message(CJsonReader::CJsonToObject(text.data(), text.size()));
    const std::string key = ScrambleKeys::payloadKey();
    std::string json;
    for (auto _ : state) {
        CJsonWriter::ObjectToJson(message.get(), json);
        KData frame(32);
        WireFormat::encodeFrame(json, key, WireFormat::kGamePayloadLimit, frame);
        benchmark::DoNotOptimize(frame.GetDatas());
    }
    engine::AutoreleasePool::current().drain();
    label(state, text.size());
}

void BM_BareEncode(benchmark::State& state) {
    const std::string& text = reply(static_cast<int>(state.range(0)));
    cJSON* root = cJSON_ParseWithLength(text.data(), text.size());
    for (auto _ : state) {
        char* printed = cJSON_Print(root);
        const std::vector<unsigned char> out = deflated(printed, std::strlen(printed));
        cJSON_free(printed);
        benchmark::DoNotOptimize(out.data());
    }
    cJSON_Delete(root);
    label(state, text.size());
}

void BM_PipelineDecode(benchmark::State& state) {
    const std::string& text = reply(static_cast<int>(state.range(0)));
    FrameReader reader(text);
    for (auto _ : state) {
        const std::string& json = reader.read();
        benchmark::DoNotOptimize(CJsonReader::CJsonToObject(json.data(), json.size()));
        engine::AutoreleasePool::current().drain();
    }
    label(state, text.size());
}

void BM_BareDecode(benchmark::State& state) {
    const std::string& text = reply(static_cast<int>(state.range(0)));
    const std::vector<unsigned char> compressed = deflated(text.data(), text.size());
    for (auto _ : state) {
        std::vector<char> out(text.size());
        const uLongf outSize = inflated(compressed, out);
        cJSON* root = cJSON_ParseWithLength(out.data(), outSize);
        benchmark::DoNotOptimize(root);
        cJSON_Delete(root);
    }
    label(state, text.size());
}

// The wire steps alone, on JSON text (no containers): what the connections add to zlib.
void BM_WireEncode(benchmark::State& state) {
    const std::string& text = reply(static_cast<int>(state.range(0)));
    const std::string key = ScrambleKeys::payloadKey();
    for (auto _ : state) {
        KData frame(32);
        WireFormat::encodeFrame(text, key, WireFormat::kGamePayloadLimit, frame);
        benchmark::DoNotOptimize(frame.GetDatas());
    }
    label(state, text.size());
}

void BM_BareDeflate(benchmark::State& state) {
    const std::string& text = reply(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(deflated(text.data(), text.size()).data());
    label(state, text.size());
}

void BM_WireDecode(benchmark::State& state) {
    const std::string& text = reply(static_cast<int>(state.range(0)));
    FrameReader reader(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.read().data());
    label(state, text.size());
}

void BM_BareInflate(benchmark::State& state) {
    const std::string& text = reply(static_cast<int>(state.range(0)));
    const std::vector<unsigned char> compressed = deflated(text.data(), text.size());
    for (auto _ : state) {
        std::vector<char> out(text.size());
        inflated(compressed, out);
        benchmark::DoNotOptimize(out.data());
    }
    label(state, text.size());
}

} // namespace

BENCHMARK(BM_WireEncode)->Arg(1)->Arg(64);
BENCHMARK(BM_BareDeflate)->Arg(1)->Arg(64);
BENCHMARK(BM_WireDecode)->Arg(1)->Arg(64);
BENCHMARK(BM_BareInflate)->Arg(1)->Arg(64);
BENCHMARK(BM_PipelineEncode)->Arg(1)->Arg(64);
BENCHMARK(BM_BareEncode)->Arg(1)->Arg(64);
BENCHMARK(BM_PipelineDecode)->Arg(1)->Arg(64);
BENCHMARK(BM_BareDecode)->Arg(1)->Arg(64);

BENCHMARK_MAIN();
