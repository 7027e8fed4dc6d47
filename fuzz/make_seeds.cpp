// Writes the seed corpora of the fuzz targets, one folder per target under the output folder:
//
//   fuzz_seeds REPO_ROOT OUT_DIR      (scripts/make-fuzz-seeds runs it on fuzz/corpus)
//
// Every seed is made by the project's own code or cut from its fixtures: frames and payloads through
// WireFormat with the default payload key, requests written by CJsonWriter from the containers the
// connections build, replies in the shape the loopback peers send, table files from tests/data (trimmed
// to fit the fuzz runs' 4 KiB limit, and "ENC"-marked through TableFile), and tiny pictures through
// libpng, libjpeg and libwebp. Each seed is checked against the code it feeds before it is written, and
// no seed is larger than 4 KiB.
#include "config/base/TableFile.h"
#include "core/base/ScrambleKeys.h"
#include "core/base/StringUtils.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/ImageCodec.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/PropertyList.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "net/base/CJsonWriter.h"
#include "net/base/FrameCutter.h"
#include "net/base/KData.h"
#include "net/base/WireFormat.h"

#include <jpeglib.h>
#include <png.h>
#include <webp/encode.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;
using engine::ImageCodec;

namespace {

// seed() refuses a larger seed, and plistText trims property lists down to this size by default,
// so changing the number also changes how many rows the table seeds keep.
constexpr std::size_t kMaxSeed = 4096;

// main fills both paths before the first section runs: g_out is where startTarget and seed()
// write, g_root is where readFile's callers find the fixtures.
fs::path g_out;
fs::path g_root;
// seed() adds to both counters after a write, and main prints them at the end. They count writes,
// so a name used twice in one folder would count twice but leave one file.
std::size_t g_total = 0;
int g_files = 0;

// std::exit does not unwind the stack, so the pool is drained by hand first. Seeds written before
// the failure stay on disk, which means a failed run can leave a target's folder partly filled.
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz_seeds: %s\n", what.c_str());
    engine::AutoreleasePool::current().drain();
    std::exit(1);
}

// An ordinary function, not a macro like assert: the condition is evaluated in every build, so
// callers may put work with side effects inside it, as gzipPayloadOf does with deflate. The
// message is built even when the check passes.
void need(bool ok, const std::string& what) {
    if (!ok) fail(what);
}

// Copies the characters as they are, with no terminating NUL, so the size of the result is the
// length of the text.
Bytes bytesOf(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// Joins the parts in the order given, and an empty part adds nothing. Callers write the leading
// selector bytes with braces, since Bytes{5} is one byte of value 5 while Bytes(5) would be five
// zero bytes.
Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Only a file that cannot be opened ends the run here. An empty file comes back as empty bytes,
// and it is up to the caller to refuse it, as plistText does.
Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    need(static_cast<bool>(in), "cannot read " + path.string());
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Deletes the target's folder with everything in it, then makes it again, so seeds dropped from
// the code do not linger. It has to run before the target's first seed(). A section that adds to a
// folder filled elsewhere must not call it, or it would wipe the other seeds.
void startTarget(const std::string& target) {
    const fs::path dir = g_out / target;
    fs::remove_all(dir);
    fs::create_directories(dir);
}

// Writes bytes under OUT_DIR/target/name. The folder must exist already, because opening the
// stream does not create it. A name that is already there is overwritten, so names must differ
// within a target. Empty and oversized seeds end the run before the file is opened.
void seed(const std::string& target, const std::string& name, const Bytes& bytes) {
    need(!bytes.empty(), target + "/" + name + " is empty");
    need(bytes.size() <= kMaxSeed, target + "/" + name + " is " + std::to_string(bytes.size()) + " bytes");
    const fs::path path = g_out / target / name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    need(static_cast<bool>(out), "cannot write " + path.string());
    g_total += bytes.size();
    ++g_files;
}

// ---- Messages -------------------------------------------------------------------------------------

// A request as the game connection (battle = false) or the battle connection writes it: the envelope
// members in the order the connections set them, "test" inside "para".
std::string requestJson(int type, int sequence, long long serverTime, engine::Dictionary* para, bool battle) {
    // The key ties a reply to its request: type 13009 with sequence 7 gives "13009_7", the same
    // text that makeMessages passes to replyJson for the city reply.
    const std::string key = std::to_string(type) + "_" + std::to_string(sequence);
    auto envelope = engine::RefPtr<engine::Dictionary>::adopt(new engine::Dictionary());
    envelope->setObject(engine::String::create(key), "opt_key");
    // The two kinds differ in where stime is set: before para for battle, after it for the game.
    // The time is narrowed to int, which holds for the values used here, such as 1700000201
    // against a maximum of 2147483647.
    if (battle) envelope->setObject(engine::Integer::create(static_cast<int>(serverTime)), "stime");
    envelope->setObject(para, "para");
    if (!battle) envelope->setObject(engine::Integer::create(static_cast<int>(serverTime)), "stime");
    engine::Dictionary* test = engine::Dictionary::create();
    test->setObject(engine::Integer::create(0), "freeMemory");
    test->setObject(engine::Integer::create(0), "usedMemory");
    if (battle) {
        test->setObject(engine::Integer::create(120), "Jcoin");
        test->setObject(engine::Integer::create(35000), "Gcoin");
        test->setObject(engine::Integer::create(88), "GoldCoin");
    }
    // This changes the caller's dictionary, so a para handed to a second call would arrive with
    // the first call's test member in it. makeMessages builds a fresh one for each request.
    para->setObject(test, "test");
    envelope->setObject(engine::Integer::create(type), "opt_id");
    std::string json;
    CJsonWriter::ObjectToJson(envelope.get(), json);
    return json;
}

// Sets the members in list order. The values are base-class pointers, which is why str and num
// return engine::Object*: one braced list can then mix texts and numbers.
engine::Dictionary* dict(std::initializer_list<std::pair<const char*, engine::Object*>> members) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& [k, v] : members)
        d->setObject(v, k);
    return d;
}

engine::Object* str(const char* s) {
    return engine::String::create(s);
}

engine::Object* num(int n) {
    return engine::Integer::create(n);
}

// A reply in the shape the loopback peers write: opt_id, opt_key, flag, body, message, then extras.
std::string replyJson(long long optId, const std::string& optKey, int flag, const std::string& body,
                      const std::string& message = "{}", const std::string& extra = "") {
    // Body, message and extra are pasted in as raw JSON and optKey is not escaped, so the caller
    // must pass well-formed text. For example (98002, "98002_2", 1, "{}") gives
    // {"opt_id":98002,"opt_key":"98002_2","flag":1,"body":{},"message":{}}.
    std::string json = "{\"opt_id\":" + std::to_string(optId) + ",\"opt_key\":\"" + optKey +
                       "\",\"flag\":" + std::to_string(flag) + ",\"body\":" + body +
                       ",\"message\":" + message;
    // The extra members come without a leading comma. When there are none, no comma is written
    // either, which keeps the object well formed.
    if (!extra.empty()) json += "," + extra;
    return json + "}";
}

// A push answers no request, so it has no opt_key, and it has no message member either. The body
// is raw JSON, as in replyJson.
std::string pushJson(long long type, const std::string& body) {
    return "{\"opt_id\":" + std::to_string(type) + ",\"flag\":1,\"body\":" + body + "}";
}

// The key is fetched on the first call and kept for the rest of the run. main therefore clears the
// environment variables before the first frame is built; clearing them later would have no effect
// on this copy.
const std::string& payloadKey() {
    static const std::string key = ScrambleKeys::payloadKey();
    return key;
}

// The frame of json as the connections and the peers send it: 4-byte length, then the scrambled zlib
// stream.
Bytes frameOf(const std::string& json) {
    // The game limit is used for battle messages too. Whether a battle frame fits the battle limit
    // is settled later, when frameSeeds runs it through framesIn with that limit. The bytes are
    // copied out because the KData ends with this function.
    KData frame(32);
    need(WireFormat::encodeFrame(json, payloadKey(), WireFormat::kGamePayloadLimit, frame), "encodeFrame");
    return Bytes(frame.GetDatas(), frame.GetDatas() + frame.GetLength());
}

// Drops the length header from the front of the frame and keeps the scrambled stream, which is the
// form decodePayload takes.
Bytes payloadOf(const std::string& json) {
    const Bytes frame = frameOf(json);
    return Bytes(frame.begin() + FrameCutter::kHeaderSize, frame.end());
}

// json as one gzip stream, scrambled like a payload (the reader detects either header).
Bytes gzipPayloadOf(const std::string& json) {
    // The empty braces zero the allocator fields of the stream, which tells zlib to use its own
    // allocator; left unset they would be read as function pointers.
    z_stream zs{};
    // Window bits of 15 + 16 ask zlib for the full window with a gzip header and trailer in place
    // of the zlib ones.
    need(deflateInit2(&zs, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) == Z_OK, "deflateInit2");
    // deflateBound gives the worst-case size and 32 bytes are added on top, so a single deflate
    // call with Z_FINISH can end the stream. With too little room it would return Z_OK instead of
    // Z_STREAM_END, and the check below would end the run.
    Bytes out(deflateBound(&zs, json.size()) + 32);
    // next_in is not const in zlib's interface unless it is built that way; deflate reads from the
    // input and does not write to it.
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(json.data()));
    zs.avail_in = static_cast<uInt>(json.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    need(deflate(&zs, Z_FINISH) == Z_STREAM_END, "deflate");
    // Cut to the bytes really produced before scrambling, since the buffer was sized for the worst
    // case and its unused tail must not become part of the payload.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    // Scrambling comes last because the receiver undoes the steps in reverse: it unscrambles first
    // and then inflates. checkPayload proves that order for the gzip seed.
    StringUtils::unsignedCharEncode(out.data(), out.size(), payloadKey().c_str());
    return out;
}

Bytes lengthHeader(uint32_t n) {
    // Writes the length with the cutter's own function, so the byte order matches what the cutter
    // reads. Nothing ties n to the bytes that follow, which lets frameSeeds build empty frames and
    // lengths the cutter refuses.
    Bytes h(FrameCutter::kHeaderSize);
    FrameCutter::writeLength(n, h.data());
    return h;
}

// The payload decodes back to want (or, with want empty, does not decode).
void checkPayload(Bytes payload, const std::string& want, std::size_t bound = WireFormat::kInflateLimit) {
    // The payload is taken by value, so whatever decoding does to its buffer, the caller's bytes
    // are the ones that get written as the seed.
    std::string json;
    const WireFormat::Decode d =
        WireFormat::decodePayload(payload.data(), payload.size(), payloadKey(), json, bound);
    // An empty want stands for "must fail", so a payload that decodes to an empty text cannot be
    // described with this function.
    if (want.empty()) {
        need(d != WireFormat::Decode::Ok, "payload should not decode");
    } else {
        need(d == WireFormat::Decode::Ok && json == want,
             "payload does not decode back: " + want.substr(0, 40));
    }
}

// Frames a cutter with limit takes from stream, all at once; -1 when it breaks.
int framesIn(const Bytes& stream, uint32_t limit) {
    // The same cut that the frame target makes in pieces, done here in one go. It settles what a
    // stream should yield before the stream is written as a seed.
    FrameCutter cutter(limit);
    KData buffer(1024);
    buffer.appendData(stream.data(), static_cast<int>(stream.size()));
    int frames = 0;
    for (;;) {
        const FrameCutter::Result r = cutter.next(buffer);
        // Frames taken before the break are forgotten: a good frame followed by a bad length gives
        // -1, not 1.
        if (r == FrameCutter::Result::Broken) return -1;
        if (r == FrameCutter::Result::NeedMore) return frames;
        // Counts what the cutter reports as a frame. A zero length is not counted: the seed with
        // an empty frame before a reply is expected to give 1.
        ++frames;
    }
}

// The sample messages as JSON text, built once and shared by the frame, payload and JSON sections,
// so the same message can be followed through the three targets.
struct Messages {
    std::string loginRequest, cityRequest, battleLoginRequest, battleRequest;
    std::string loginReply, cityReply, refusedReply, heartbeat, push, broadcast;
    std::string battleReply98002, battleNoType, battleReply98001, unicodeReply, listReply;
};

// Builds requests first, then replies whose opt_key repeats the type and sequence of the request
// they answer. Changing a sequence number in a request means changing the matching reply key by
// hand.
Messages makeMessages() {
    Messages m;
    m.loginRequest = requestJson(10009, 1, 1700000000,
                                 dict({{"UserName", str("guest_4821")},
                                       {"Token", str("9f2c1e7a")},
                                       {"ServerId", num(3)},
                                       {"Channel", str("android")},
                                       {"Version", str("1.0.6")}}),
                                 false);
    m.cityRequest = requestJson(13009, 7, 1700000123,
                                dict({{"BuildId", num(12)}, {"Level", num(4)}, {"Pos", str("3,5")}}), false);
    m.battleLoginRequest = requestJson(
        10008, 1, 1700000200, dict({{"UserId", str("812")}, {"BattleKey", str("b81f0c2d4e6a7b39c")}}), true);
    m.battleRequest = requestJson(98002, 2, 1700000201,
                                  dict({{"Round", num(1)}, {"Skill", num(1203)}, {"Target", num(5)}}), true);

    // Passed as the extra text of the game replies, so it ends up as their last member, after
    // message.
    const std::string retime = "\"retime\":1700000000";
    // Key "10009_1" belongs to loginRequest, which is type 10009 with sequence 1. The refused
    // reply further down uses "10009_2", a second attempt for which no request is built here.
    m.loginReply = replyJson(10009, "10009_1", 1, R"({"UserId":"812","NickName":"peer"})", "{}", retime);
    m.cityReply =
        replyJson(13009, "13009_7", 1,
                  R"({"BuildId":12,"Level":5,"Copper":35000,"Gold":88,"EndTime":1700003723})", "{}", retime);
    // A refusal has flag 0 and an empty body; the reason sits in message under its code.
    m.refusedReply = replyJson(10009, "10009_2", 0, "{}", R"({"2001":"login refused"})", retime);
    // Written by hand because it has neither flag nor body, which both reply helpers would add.
    m.heartbeat = "{\"opt_id\":1,\"now\":1700000060}";
    m.push =
        pushJson(20011, R"({"MailId":5001,"Title":"Reward","Items":[{"Id":201,"Num":3},{"Id":7,"Num":1}]})");
    m.broadcast = pushJson(98006, R"({"fight":1})");
    // The three battle replies share the key "98002_2" of battleRequest but differ in opt_id: the
    // first repeats the request's type, the second has no opt_id at all, and the third carries
    // 98001 instead.
    m.battleReply98002 = replyJson(98002, "98002_2", 1, "{}");
    m.battleNoType = R"({"opt_key":"98002_2","flag":1})";
    m.battleReply98001 = replyJson(98001, "98002_2", 1, "{}");
    // Mixes two ways to write characters outside ASCII: NickName holds raw UTF-8 bytes, while Sign
    // holds JSON escapes, including a surrogate pair. Big is 2^53 + 1, which a double cannot hold
    // exactly and rounds to 9007199254740992, so it shows whether a reader goes through floating
    // point.
    m.unicodeReply = replyJson(
        10201, "10201_3", 1,
        "{\"NickName\":\"\xe8\xb5\xb5\xe4\xba\x91\",\"Sign\":\"a\\\"b\\\\c\\n\\u00e9\\uD83D\\uDE00\","
        "\"Rate\":0.125,\"Big\":9007199254740993,\"Neg\":-42,\"Exp\":1.5e3,\"On\":true,\"Off\":false,"
        "\"None\":null}");
    std::string list = "[";
    // Forty small objects with nested arrays, computed so that each run gives the same text. Entry
    // 10 is {"Id":1010,"Lv":2,"Pos":[8,13]}: 10 % 9 + 1 is 2, 70 % 31 is 8 and 30 % 17 is 13.
    for (int i = 0; i < 40; ++i) {
        if (i) list += ",";
        list += "{\"Id\":" + std::to_string(1000 + i) + ",\"Lv\":" + std::to_string(i % 9 + 1) +
                ",\"Pos\":[" + std::to_string(i * 7 % 31) + "," + std::to_string(i * 3 % 17) + "]}";
    }
    m.listReply = replyJson(13101, "13101_9", 1, "{\"Generals\":" + list + "}");
    return m;
}

// ---- Frame target: byte 0 picks the limit (0 battle, 1 game, 2 16 bytes, 3 4 bytes), byte 1 seeds
// the piece sizes (bits 0-1 both clear or only bit 0 set: a one-byte starting buffer). -------------

void frameSeeds(const Messages& m) {
    const std::string t = "frame";
    startTarget(t);
    // Checks the stream against the limit the target will pick, then writes it behind its two
    // control bytes. The check feeds the stream whole, so the pieces byte has no influence on
    // wantFrames.
    auto put = [&](const std::string& name, unsigned char limit, unsigned char pieces, const Bytes& stream,
                   int wantFrames) {
        // Indexed by the seed's first byte, so the order has to stay the same as the target's and
        // limit must be 0 to 3.
        static const uint32_t limits[] = {WireFormat::kBattlePayloadLimit, WireFormat::kGamePayloadLimit, 16,
                                          4};
        need(framesIn(stream, limits[limit]) == wantFrames, "frame seed " + name + " cuts differently");
        seed(t, name, cat({Bytes{limit, pieces}, stream}));
    };
    put("game_login_reply", 1, 0x02, frameOf(m.loginReply), 1);
    put("game_login_request", 1, 0x10, frameOf(m.loginRequest), 1);
    put("game_heartbeat_push_merged", 1, 0x07, cat({frameOf(m.heartbeat), frameOf(m.push)}), 2);
    // A zero length followed by a real frame: the empty one is passed over and the reply behind it
    // still comes out, so one frame is expected.
    put("game_empty_frame_then_reply", 1, 0x0b, cat({lengthHeader(0), frameOf(m.cityReply)}), 1);
    // Kept in a variable because the next seed needs two iterators into the same vector; two
    // separate calls of frameOf would give iterators into different objects.
    const Bytes next = frameOf(m.cityReply);
    // The second frame stops after nine bytes, its four-byte length and five bytes of payload, so
    // the cutter must hand out the first frame and then ask for more.
    put("game_reply_then_partial", 1, 0x05,
        cat({frameOf(m.refusedReply), Bytes(next.begin(), next.begin() + 9)}), 1);
    put("battle_broadcast", 0, 0x03, frameOf(m.broadcast), 1);
    put("battle_login_request", 0, 0x00, frameOf(m.battleLoginRequest), 1);
    put("battle_replies_merged", 0, 0x01,
        cat({frameOf(m.battleReply98002), frameOf(m.battleNoType), frameOf(m.battleReply98001)}), 3);
    // The frame's length is above the 16-byte limit, so the cutter has to break on the header
    // instead of waiting for the rest.
    put("limit16_reply_breaks", 2, 0x03, frameOf(m.cityReply), -1);
    // A length equal to the limit is still accepted: two four-byte frames with an empty one
    // between them give 2. The second holds the bytes 0 to 3, so the content need not be text.
    put("limit4_four_byte_frames", 3, 0x01,
        cat({lengthHeader(4), bytesOf("abcd"), lengthHeader(0), lengthHeader(4), Bytes{0, 1, 2, 3}}), 2);
    // The first frame is good, then a length of 3 breaks the stream although it is below the limit
    // of 4. The result is -1 because framesIn drops the count on a break.
    put("limit4_short_length_breaks", 3, 0x02,
        cat({lengthHeader(4), bytesOf("wxyz"), lengthHeader(3), bytesOf("abc")}), -1);
    // A long stream, so that the pieces cut it in several places.
    Bytes many;
    // Takes the heartbeat, the push and the city reply in turn, eight of each, which gives the 24
    // frames expected below.
    for (int i = 0; i < 24; ++i) {
        const std::string json = i % 3 == 0 ? m.heartbeat : i % 3 == 1 ? m.push : m.cityReply;
        const Bytes f = frameOf(json);
        many.insert(many.end(), f.begin(), f.end());
    }
    put("game_many_frames", 1, 0x2a, many, 24);
}

// ---- Payload target: byte 0 bit 0 round trip (the rest is JSON text), else a received payload;
// bit 1 a 4 KiB inflate bound. ----------------------------------------------------------------------

void payloadSeeds(const Messages& m) {
    const std::string t = "payload";
    startTarget(t);
    // The mode byte and the bound describe the same choice twice and have to agree: bit 1 set goes
    // with 4096, bit 1 clear with the default. If they differed, the check would use another bound
    // than the target does for the seed.
    auto received = [&](const std::string& name, unsigned char mode, const Bytes& payload,
                        const std::string& want, std::size_t bound = WireFormat::kInflateLimit) {
        checkPayload(payload, want, bound);
        seed(t, name, cat({Bytes{mode}, payload}));
    };
    received("recv_login_reply", 0, payloadOf(m.loginReply), m.loginReply);
    received("recv_heartbeat", 2, payloadOf(m.heartbeat), m.heartbeat, 4096);
    received("recv_refused_reply", 0, payloadOf(m.refusedReply), m.refusedReply);
    // The one received seed with a gzip header; the others that decode go through encodeFrame.
    // Both forms have to give the text back.
    received("recv_push_gzip", 0, gzipPayloadOf(m.push), m.push);
    received("recv_unicode_reply", 0, payloadOf(m.unicodeReply), m.unicodeReply);
    received("recv_battle_request", 2, payloadOf(m.battleRequest), m.battleRequest, 4096);
    received("recv_list_reply", 0, payloadOf(m.listReply), m.listReply);
    // Larger than the 4 KiB bound once inflated: dropped with bit 1, kept without.
    std::string items;
    // Adds entries until the text reaches 9000 characters, more than twice the small bound. The
    // entries repeat almost word for word, so they compress well and the payload still fits in a
    // seed although its text does not.
    for (int i = 0; items.size() < 9000; ++i)
        items += (i ? ",{\"Id\":" : "{\"Id\":") + std::to_string(i) + ",\"Name\":\"general\",\"Lv\":1}";
    const std::string big = replyJson(13101, "13101_10", 1, "{\"Generals\":[" + items + "]}");
    // The same payload as the next seed, with the other bound: here the empty want demands a
    // refusal, there the whole text must come back.
    received("recv_big_reply_small_bound", 2, payloadOf(big), "", 4096);
    received("recv_big_reply", 0, payloadOf(big), big);
    // A peer that skips the pipeline: plain JSON text where a payload is expected.
    received("recv_plain_text", 0, bytesOf(m.cityReply), "");

    // Here the target does the encoding itself, so the seed is the bare JSON behind a mode byte
    // with bit 0 set. Mode 3 is the same round trip with bit 1 set as well.
    auto roundTrip = [&](const std::string& name, unsigned char mode, const std::string& json) {
        seed(t, name, cat({Bytes{mode}, bytesOf(json)}));
    };
    roundTrip("send_login_request", 1, m.loginRequest);
    roundTrip("send_city_request", 3, m.cityRequest);
    roundTrip("send_battle_request", 1, m.battleRequest);
    roundTrip("send_unicode_reply", 3, m.unicodeReply);
}

// ---- JSON target: byte 0 bit 0 the integer reader, bit 1 a NUL-terminated copy. --------------------

void jsonSeeds(const Messages& m) {
    const std::string t = "json_diff";
    startTarget(t);
    // Real messages first, then documents for single rules. The numbers stand on both sides of a
    // range: 2147483647 and 2147483648 around the top of int, -2147483649 just below its bottom,
    // 1e400 past what a double can hold. The escapes include a lone high surrogate and an escaped
    // NUL, and the last document repeats a key.
    const std::pair<const char*, std::string> docs[] = {
        {"login_reply", m.loginReply},
        {"refused_reply", m.refusedReply},
        {"login_request", m.loginRequest},
        {"battle_request", m.battleRequest},
        {"heartbeat", m.heartbeat},
        {"push", m.push},
        {"battle_no_type", m.battleNoType},
        {"unicode_reply", m.unicodeReply},
        {"numbers",
         R"({"n":[0,-0,1,-1,0.5,-0.25e-3,1E+10,2e-308,1.7976931348623157e308,2147483647,2147483648,)"
         R"(-2147483649,9007199254740993,12345678901234567890,1e400,-1e400]})"},
        {"escapes", R"(["\b\f\n\r\t\"\\\/","\u00e9\u00C9\u20AC","\uD83D\uDE00","\uD83D","a\u0000b"])"},
        {"nested", R"({"a":[[[{"b":[{},[],{"c":[null,true,false]}]}]]],"d":{"e":{"f":{"g":"h"}}}})"},
        {"pretty", "{\n  \"opt_id\" : 13009,\n\t\"body\" : {\n    \"List\" : [ 1 , 2 , 3 ]\n  }\r\n}\n"},
        {"scalars", R"(["",0,"0",true,null,{"":""}])"},
        {"top_number", "-12.5e2"},
        {"top_string", R"("text")"},
        {"duplicate_keys", R"({"k":1,"k":"two","K":[3]})"},
    };
    // The mode is given by position, not by content: the first document gets 0, the second 1, and
    // the fifth starts again at 0. The sixteen documents thus spread evenly, four to a mode.
    // Inserting one in the middle shifts the mode of those after it.
    unsigned char mode = 0;
    for (const auto& [name, json] : docs) {
        seed(t, name, cat({Bytes{mode}, bytesOf(json)}));
        mode = static_cast<unsigned char>((mode + 1) % 4);
    }
}

// ---- Property lists: trimming to the seed limit ----------------------------------------------------

// A property-list element of the source text; leaves (no child elements) are kept as written.
struct Element {
    // The offsets are half-open ranges into the source string. They own no text, so the same
    // unchanged string must be passed to the parser and to writeTrimmed.
    std::size_t begin = 0, end = 0;               // the whole element
    // For a self-closing tag both offsets equal end, so the content is empty.
    std::size_t contentBegin = 0, contentEnd = 0; // between its tags
    std::string name;
    // Elements in source order. In a dict the keys and their values are separate children standing
    // side by side; writeTrimmed pairs them up again. Comments between them are not recorded.
    std::vector<Element> children;
    // The name decides, not the content: an empty array counts as a container too, while the plist
    // root does not.
    bool container() const { return name == "dict" || name == "array"; }
};

// Declared ahead because the two parsers call each other: an element parses its content, and the
// content parses each child element. The recursion goes as deep as the elements are nested.
std::size_t parseElement(const std::string& s, std::size_t p, Element& e);

// Parses the children of an element whose content starts at p; returns the start of its end tag.
std::size_t parseContent(const std::string& s, std::size_t p, Element& e) {
    for (;;) {
        // Jumps over whitespace and text to the next tag. Text is not stored, since the offsets
        // are enough to copy it later.
        p = s.find('<', p);
        need(p != std::string::npos, "unterminated element " + e.name);
        // Tested before the other cases, because a comment also starts with an angle bracket and
        // would otherwise be parsed as a child element called "!--".
        if (s.compare(p, 4, "<!--") == 0) {
            p = s.find("-->", p);
            need(p != std::string::npos, "unterminated comment");
            p += 3;
        } else if (s.compare(p, 2, "</") == 0) {
            // p stays on the first character of the end tag, which is what the caller needs as the
            // end of the content.
            return p;
        } else {
            Element child;
            // The return value is the position just past the child, so the search goes on with its
            // next sibling.
            p = parseElement(s, p, child);
            e.children.push_back(std::move(child));
        }
    }
}

std::size_t parseElement(const std::string& s, std::size_t p, Element& e) {
    // p must stand on the opening bracket of a start tag. For <key>a</key> at 0 the start tag
    // closes at 4, so the content runs from 5 to 6 and the element ends at 12, the value returned.
    e.begin = p;
    const std::size_t close = s.find('>', p);
    need(close != std::string::npos, "unterminated tag");
    std::size_t nameEnd = p + 1;
    // The name ends at a blank, a tab, a slash or the closing bracket, so attributes are left out:
    // the root tag with its version attribute is still called "plist", and <string/> is called
    // "string".
    while (nameEnd < close && s[nameEnd] != ' ' && s[nameEnd] != '/' && s[nameEnd] != '\t')
        ++nameEnd;
    e.name = s.substr(p + 1, nameEnd - p - 1);
    // A self-closing tag has no content and no end tag, so it must return here; parsing on would
    // take the following siblings for its children.
    if (s[close - 1] == '/') {
        e.contentBegin = e.contentEnd = e.end = close + 1;
        return e.end;
    }
    e.contentBegin = close + 1;
    e.contentEnd = parseContent(s, e.contentBegin, e);
    const std::size_t endClose = s.find('>', e.contentEnd);
    need(endClose != std::string::npos, "unterminated end tag");
    e.end = endClose + 1;
    return e.end;
}

// The element with at most keep container entries in each dict and array (scalar entries are all kept,
// so a table keeps whole rows), in the source's own text.
void writeTrimmed(const std::string& s, const Element& e, std::size_t keep, std::string& out) {
    // Covers plain values, keys, self-closing tags and containers written with nothing inside.
    // There is nothing to drop in them, so the source text is copied in one piece.
    if (e.children.empty()) {
        out.append(s, e.begin, e.end - e.begin);
        return;
    }
    // Copies the start tag alone. The text between the children is added below together with the
    // child it stands in front of.
    out.append(s, e.begin, e.contentBegin - e.begin);
    std::size_t kept = 0;
    std::size_t previousEnd = e.contentBegin;
    const bool isDict = e.name == "dict";
    for (std::size_t i = 0; i < e.children.size();) {
        // An entry of a dict is a key and its value, so two children are handled as one; dropping
        // one without the other would break the pairing of everything after it. In an array, and
        // in the plist root, an entry is a single child.
        const std::size_t span = isDict && i + 1 < e.children.size() ? 2 : 1;
        const Element& value = e.children[i + span - 1];
        // Scalars pass and so does everything directly under the plist root. Containers inside a
        // dict or array pass until keep is used up: with keep 2, a dict of five rows and one
        // string keeps the first two rows and the string, wherever the string stands.
        const bool take = !e.container() || !value.container() || kept < keep;
        if (value.container() && take) ++kept;
        for (std::size_t j = i; j < i + span; ++j) {
            const Element& c = e.children[j];
            if (take) {
                // The gap in front of a child, its indentation and any comment, goes out only when
                // the child does.
                out.append(s, previousEnd, c.begin - previousEnd);
                // The same keep applies afresh at each level below, as kept is local to this call.
                writeTrimmed(s, c, keep, out);
            }
            // Moved on for dropped children as well, so their text and the gaps before them are
            // skipped instead of being copied in front of the next kept child.
            previousEnd = c.end;
        }
        i += span;
    }
    // The whitespace before the end tag as the source has it after its last entry.
    const std::size_t tail = e.children.back().end;
    out.append(s, tail, e.end - tail);
}

std::string trimPlist(const std::string& text, std::size_t limit) {
    // A text that already fits is returned byte for byte, without being parsed.
    if (text.size() <= limit) return text;
    // Everything in front of the root, such as the XML declaration and the document type, is
    // copied unchanged, and so is what follows the root.
    std::size_t p = text.find("<plist");
    need(p != std::string::npos, "no plist element");
    Element root;
    const std::size_t end = parseElement(text, p, root);
    // Tries six containers per level, then fewer, and takes the first result that fits, so a table
    // keeps as many rows as this range allows. The loop ends when keep reaches 0, before the
    // unsigned value could wrap.
    for (std::size_t keep = 6; keep >= 1; --keep) {
        std::string out = text.substr(0, p);
        writeTrimmed(text, root, keep, out);
        out += text.substr(end);
        if (out.size() <= limit) return out;
    }
    // Reached when even one container per level is too large, for instance because the scalars
    // alone fill the limit. fail does not return, so no value is needed after it.
    fail("cannot trim a plist to " + std::to_string(limit) + " bytes");
}

// The path is relative to the repository root. The limit can be lowered by callers that need room
// for something added to the text afterwards, as configSeeds does.
std::string plistText(const std::string& relative, std::size_t limit = kMaxSeed) {
    const Bytes b = readFile(g_root / relative);
    const std::string text = trimPlist(std::string(b.begin(), b.end()), limit);
    need(!text.empty(), relative + " is empty");
    return text;
}

// Gives 0 both for data that yields no dictionary and for an empty dictionary. The callers treat
// the two alike: a seed with nothing to read is refused.
std::size_t entriesOf(const Bytes& bytes) {
    engine::Dictionary* d =
        engine::PropertyList::dictionaryFromData(bytes.data(), bytes.size(), "seed.plist");
    return d ? d->count() : 0;
}

// ---- Config target: the bytes of a table file. -----------------------------------------------------

void configSeeds() {
    const std::string t = "config";
    startTarget(t);
    const std::string city = "tests/data/config/1024_768/config/city/";
    const std::string battle = "tests/data/config/1024_768/config/battle/";
    // The first name is the seed's file name and also the key that is looked up in the scrambled
    // list below; the second is the fixture it is cut from.
    const std::pair<const char*, std::string> plain[] = {
        {"goods.plist", city + "goods.plist"},
        {"shopSale.plist", city + "shopSale.plist"},
        {"tb_cfg_soldier.plist", city + "tb_cfg_soldier.plist"},
        {"tb_cfg_mission.plist", city + "tb_cfg_mission.plist"},
        {"tb_cfg_tech_soldier.plist", city + "tb_cfg_tech_soldier.plist"},
        {"commonCfg.plist", city + "commonCfg.plist"},
        {"tb_cfg_wall.plist", battle + "tb_cfg_wall.plist"},
        {"tb_cfg_skill.plist", battle + "tb_cfg_skill.plist"},
        {"language.plist", "tests/data/state/1024_768/language/language.plist"},
    };
    // The tables also as the tools write them ("ENC" + scrambled) and as the scrambled body alone (the
    // target puts the marker in front of its input).
    const char* const scrambled[] = {"goods.plist", "tb_cfg_wall.plist", "tb_cfg_soldier.plist"};
    // Each table is trimmed, checked to still hold entries, and written as plain text. The three
    // listed in scrambled get two more seeds made from the same trimmed bytes.
    for (const auto& [name, path] : plain) {
        // Room for the three marker bytes of the encoded copy.
        const Bytes table = bytesOf(plistText(path, kMaxSeed - 3));
        need(entriesOf(table) > 0, std::string("table seed ") + name + " reads no rows");
        seed(t, name, table);
        // A name in the list that matches no table above would simply produce no encoded seed, so
        // the spellings have to be kept the same.
        for (const char* s : scrambled) {
            // Turned into a std::string so that the characters are compared; two const char
            // pointers would compare their addresses.
            if (std::string(s) != name) continue;
            const Bytes file = TableFile::encodeContent(table);
            // Decoding must give back exactly the table that was encoded, which proves the file
            // before both encoded seeds are made from it.
            need(TableFile::decodeContent("/x/config/t.plist", file) == table, "ENC round trip");
            seed(t, std::string("enc_") + name, file);
            // Leaves out the three marker bytes. A table of 4093 bytes gives an encoded file of
            // 4096 and a body of 4093.
            seed(t, std::string("body_") + name, Bytes(file.begin() + 3, file.end()));
        }
    }
}

// ---- Plist target: property lists of every kind the game reads. ------------------------------------

void plistSeeds() {
    const std::string t = "plist";
    startTarget(t);
    // Real files of different uses, each under a name that says which kind it is. They are trimmed
    // to the seed limit as needed, and one that no longer reads as a dictionary with entries ends
    // the run.
    const std::pair<const char*, std::string> files[] = {
        {"sheet_component.plist", "tests/data/package/1024_768/skin1024_768/component.plist"},
        {"sheet_changeSceen.plist", "tests/data/scenes/1024_768/skin1024_768/changeSceen.plist"},
        {"sheet_UpgradeEffect.plist", "tests/data/package/1024_768/skin1024_768/UpgradeEffect.plist"},
        {"font_UpgradeEffectFnt.plist", "tests/data/package/1024_768/skin1024_768/UpgradeEffectFnt.plist"},
        {"language.plist", "tests/data/package/1024_768/language/language.plist"},
        {"ProductionLimitTable.plist", "tests/data/config/1024_768/ProductionLimitTable.plist"},
        {"commonCfg.plist", "tests/data/state/1024_768/config/city/commonCfg.plist"},
        {"pve_coord.plist", "tests/data/config/1024_768/config/battle/pve_coord.plist"},
        {"tb_cfg_act_signin_reward.plist",
         "tests/data/config/1024_768/config/city/tb_cfg_act_signin_reward.plist"},
    };
    for (const auto& [name, path] : files) {
        const Bytes b = bytesOf(plistText(path));
        need(entriesOf(b) > 0, std::string("plist seed ") + name + " reads nothing");
        seed(t, name, b);
    }
    // Shared by the two lists written here by hand, for shapes that the check on the fixtures does
    // not ask for.
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    const Bytes array =
        bytesOf(head + "<array>\n  <string>first</string>\n  <integer>-7</integer>\n"
                       "  <real>2.5e-1</real>\n  <true/>\n  <false/>\n  <array><dict/></array>\n"
                       "  <dict><key>k</key><string>v</string></dict>\n</array>\n</plist>\n");
    // The root is an array, so entriesOf, which reads a dictionary, cannot check it.
    need(engine::PropertyList::arrayFromData(array.data(), array.size(), "seed.plist") != nullptr,
         "array root");
    seed(t, "array_root.plist", array);
    // One member for each kind of value, among them an empty string, an empty array, escaped
    // characters, a raw UTF-8 character, a comment between entries and dictionaries nested in each
    // other. The integer 2147483648 is one past the top of int.
    const Bytes kinds =
        bytesOf(head + "<dict>\n  <key>s</key><string>a &amp; b &lt;c&gt; \xe5\x9f\x8e</string>\n"
                       "  <key>empty</key><string/>\n  <key>i</key><integer>2147483648</integer>\n"
                       "  <key>r</key><real>-0.5</real>\n  <key>d</key><date>2024-01-02T03:04:05Z</date>\n"
                       "  <key>b</key><data>AAECAw==</data>\n  <key>t</key><true/>\n  <key>f</key><false/>\n"
                       "  <!-- a comment -->\n  <key>a</key><array><integer>1</integer><array/></array>\n"
                       "  <key>n</key><dict><key>x</key><dict><key>y</key><string>z</string></dict></dict>\n"
                       "</dict>\n</plist>\n");
    need(entriesOf(kinds) > 0, "value kinds plist");
    seed(t, "value_kinds.plist", kinds);
}

// ---- Pictures --------------------------------------------------------------------------------------

Bytes pattern(int width, int height, int channels, int salt) {
    // Pixels row by row with the channels of a pixel side by side. Each byte follows from its
    // position and the salt, so runs are repeatable: x 1, y 2, channel 1 and salt 1 give 37 + 142
    // + 113 + 29 = 321, kept as 65. Another salt gives another picture of the same size.
    Bytes p(static_cast<std::size_t>(width) * height * channels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c)
                p[(static_cast<std::size_t>(y) * width + x) * channels + c] =
                    static_cast<unsigned char>((x * 37 + y * 71 + c * 113 + salt * 29) & 0xff);
    return p;
}

// A palette picture may have at most 4 bits here, because encodePng holds sixteen colours.
// Transparency is for the colour types without an alpha channel, since PNG does not allow a tRNS
// chunk beside one.
struct PngSpec {
    int width, height, colourType, bitDepth;
    bool interlaced, transparency, text;
};

// libpng calls this for each piece it writes. The pointer it returns is the Bytes object given to
// png_set_write_fn, so that object must live until the picture is finished.
void pngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

Bytes encodePng(const PngSpec& spec) {
    Bytes out;
    // With no error functions given, libpng uses its defaults: an error prints a message and jumps
    // to the setjmp point set further down.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    need(png && info, "png_create_write_struct");
    // Grey and palette pictures keep the one channel set here; a palette pixel is a single index.
    int channels = 1;
    if (spec.colourType == PNG_COLOR_TYPE_RGB) channels = 3;
    if (spec.colourType == PNG_COLOR_TYPE_GRAY_ALPHA) channels = 2;
    if (spec.colourType == PNG_COLOR_TYPE_RGB_ALPHA) channels = 4;
    // Rounded up to whole bytes, because pixels narrower than a byte are packed: nine grey pixels
    // of 1 bit need 2 bytes, ten palette pixels of 2 bits need 3, and four grey-alpha pixels of 16
    // bits need 16.
    const std::size_t rowBytes = (static_cast<std::size_t>(spec.width) * channels * spec.bitDepth + 7) / 8;
    // libpng gets pointers into these rows, so neither the outer vector nor a row may change size
    // once rowPointers is filled.
    std::vector<Bytes> rows(static_cast<std::size_t>(spec.height), Bytes(rowBytes));
    // Arbitrary bytes are valid pixels in the palette pictures too: a 4-bit index stays within 16
    // colours and a 2-bit index within 4.
    for (int y = 0; y < spec.height; ++y)
        for (std::size_t i = 0; i < rowBytes; ++i)
            rows[y][i] = static_cast<unsigned char>((i * 53 + static_cast<std::size_t>(y) * 97) & 0xff);
    std::vector<png_bytep> rowPointers;
    for (Bytes& r : rows)
        rowPointers.push_back(r.data());
    png_color palette[16];
    png_byte alphas[16];
    // The casts keep the low byte: entry 15 has red 240, green 15 and blue 600 - 512 = 88. The
    // alphas fall from 255 to 30, so no entry is fully transparent.
    for (int i = 0; i < 16; ++i) {
        palette[i] = png_color{static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 16),
                               static_cast<png_byte>(i * 40)};
        alphas[i] = static_cast<png_byte>(255 - i * 15);
    }
    // An error in the libpng calls below comes back here by a long jump, so this must stand ahead
    // of them and the function must still be running when they fail.
    if (setjmp(png_jmpbuf(png))) fail("png write");
    png_set_write_fn(png, &out, pngWrite, nullptr);
    // The header is set before the palette and the transparency, whose meaning depends on the
    // colour type given here.
    png_set_IHDR(png, info, static_cast<png_uint_32>(spec.width), static_cast<png_uint_32>(spec.height),
                 spec.bitDepth, spec.colourType, spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (spec.colourType == PNG_COLOR_TYPE_PALETTE) {
        // The palette has exactly as many colours as the depth can address: 16 for 4 bits, 4 for 2
        // bits. The transparency list below uses the same count, one alpha for each colour.
        png_set_PLTE(png, info, palette, 1 << spec.bitDepth);
        if (spec.transparency) png_set_tRNS(png, info, alphas, 1 << spec.bitDepth, nullptr);
    } else if (spec.transparency) {
        // Without a palette, transparency is a single key colour: pixels equal to it count as
        // transparent. libpng reads gray for grey pictures and the other three for RGB, so setting
        // all four serves both.
        png_color_16 key{};
        key.gray = 1;
        key.red = key.green = key.blue = 1;
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    if (spec.text) {
        png_text text[1];
        text[0].compression = PNG_TEXT_COMPRESSION_NONE;
        text[0].key = const_cast<char*>("Software");
        text[0].text = const_cast<char*>("velmo");
        // The length of the text above without its terminator; it has to be changed together with
        // the text.
        text[0].text_length = 5;
        png_set_text(png, info, text, 1);
        png_set_gAMA(png, info, 0.45455);
    }
    png_set_rows(png, info, rowPointers.data());
    // Writes the whole picture from what was stored in info, including the rows, so everything
    // must be set before this call. It also splits the rows into passes when the header asks for
    // interlacing.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// hSample and vSample matter for three-component pictures only, and restartRows 0 means no restart
// markers. The seeds fill these fields by position, so their order must not change.
struct JpegSpec {
    int width, height, components;
    J_COLOR_SPACE space;
    int quality;
    bool progressive, arithmetic, optimize;
    int restartRows;
    int hSample, vSample; // luma sampling factors (2, 2: 4:2:0)
};

// The salt picks the pixels, so pictures made from the same spec can still differ in content.
Bytes encodeJpeg(const JpegSpec& spec, int salt) {
    const Bytes pixels = pattern(spec.width, spec.height, spec.components, salt);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // The error manager must be in place before the compressor is created. Its default handler
    // prints a message and ends the program, which is why the calls below are not checked one by
    // one.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer the library allocates one and enlarges it as needed. It belongs to this
    // function afterwards and is released with free.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(spec.width);
    cinfo.image_height = static_cast<JDIMENSION>(spec.height);
    cinfo.input_components = spec.components;
    cinfo.in_color_space = spec.space;
    // Picks its defaults from in_color_space, so that must be set first, and it overwrites
    // quality, sampling and coding settings, so those must come after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, spec.quality, TRUE);
    // Changes the first component and leaves the other two at the default of 1 by 1. Factors 2, 2
    // halve the colour in both directions, 2, 1 across only, and 1, 1 keep it in full.
    if (spec.components == 3) {
        cinfo.comp_info[0].h_samp_factor = spec.hSample;
        cinfo.comp_info[0].v_samp_factor = spec.vSample;
    }
    if (spec.progressive) jpeg_simple_progression(&cinfo);
    // Needs a libjpeg built with arithmetic coding; without it the library's error handler ends
    // the run when compression starts.
    cinfo.arith_code = spec.arithmetic ? TRUE : FALSE;
    cinfo.optimize_coding = spec.optimize ? TRUE : FALSE;
    cinfo.restart_in_rows = spec.restartRows;
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines moves next_scanline on, which is what ends the loop. The row starts at
    // line × width × components in the packed pixels.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels.data() + static_cast<std::size_t>(cinfo.next_scanline) *
                                                                spec.width * spec.components);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The size and the buffer pointer are final only after jpeg_finish_compress, so the copy is
    // made after it.
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// Lossless when quality < 0.
Bytes encodeWebp(int width, int height, int channels, float quality, int salt) {
    // Expects 3 or 4 channels: 4 is encoded as RGBA and anything else as RGB.
    const Bytes pixels = pattern(width, height, channels, salt);
    uint8_t* output = nullptr;
    const int stride = width * channels;
    std::size_t size;
    // Encoder and pixel layout are chosen together. All four functions report failure by returning
    // size 0, and on success they allocate the output, which must be released with WebPFree.
    if (quality < 0)
        size = channels == 4 ? WebPEncodeLosslessRGBA(pixels.data(), width, height, stride, &output)
                             : WebPEncodeLosslessRGB(pixels.data(), width, height, stride, &output);
    else
        size = channels == 4 ? WebPEncodeRGBA(pixels.data(), width, height, stride, quality, &output)
                             : WebPEncodeRGB(pixels.data(), width, height, stride, quality, &output);
    need(size > 0, "WebP encode");
    Bytes out(output, output + size);
    WebPFree(output);
    return out;
}

// A split picture as the picture target reads it: the colour part (WebP) in the first half, the alpha
// part (greyscale JPEG) in the second; the shorter part is padded at its end, after its own data.
Bytes splitPicture(const Bytes& colour, const Bytes& alpha) {
    // The target splits its input in the middle, so both parts need the same length. A colour part
    // of 90 bytes and an alpha part of 300 give two halves of 300, a seed of 600 bytes, with 210
    // zeros after the colour data.
    const std::size_t half = std::max(colour.size(), alpha.size());
    Bytes c = colour, a = alpha;
    c.resize(half, 0);
    a.resize(half, 0);
    return cat({c, a});
}

void checkSplit(const Bytes& b) {
    // splitPicture makes the length even, so the middle is exactly where the alpha part starts.
    const std::size_t half = b.size() / 2;
    int cw = 0, ch = 0, aw = 0, ah = 0;
    need(ImageCodec::readWebpSize(b.data(), half, cw, ch), "split colour part size");
    need(ImageCodec::readJpegSize(b.data() + half, b.size() - half, aw, ah), "split alpha part size");
    // Both parts describe the same pixels, so their sizes have to match before they are decoded
    // into one buffer.
    need(cw == aw && ch == ah, "split parts differ in size");
    // Four bytes for each pixel; the colour part is decoded into it first and the alpha part is
    // then decoded into the same buffer.
    Bytes rgba(static_cast<std::size_t>(cw) * ch * 4);
    need(ImageCodec::decodeWebpInto(b.data(), half, cw, ch, 4, rgba.data(), rgba.size()),
         "split colour decode");
    need(ImageCodec::decodeJpegGreyInto(b.data() + half, b.size() - half, cw, ch, rgba.data(), rgba.size(), 4,
                                        3),
         "split alpha decode");
}

void pictureSeeds() {
    const std::string t = "picture";
    startTarget(t);
    // Shared by the checks below and overwritten by them. Only whether decoding succeeds matters
    // here, not the pixels.
    ImageCodec::Decoded d;
    // Encodes the spec with libpng and requires the project's decoder to accept it. The extension
    // is added here, so names are given without one.
    auto png = [&](const std::string& name, const PngSpec& spec) {
        const Bytes b = encodePng(spec);
        need(ImageCodec::decodePng(b.data(), b.size(), d), "PNG seed " + name + " does not decode");
        seed(t, name + ".png", b);
    };
    // This picture comes from the project's own encoder instead of libpng directly, so its output
    // is covered as well.
    Bytes own;
    const Bytes rgba = pattern(8, 8, 4, 1);
    need(ImageCodec::encodePng(rgba.data(), 8, 8, 4, own), "encodePng");
    need(ImageCodec::decodePng(own.data(), own.size(), d), "own PNG");
    seed(t, "rgba8_8x8.png", own);
    png("rgb8_interlaced_7x5", {7, 5, PNG_COLOR_TYPE_RGB, 8, true, false, false});
    png("grey1_9x3", {9, 3, PNG_COLOR_TYPE_GRAY, 1, false, false, false});
    png("grey8_trns_text_5x5", {5, 5, PNG_COLOR_TYPE_GRAY, 8, false, true, true});
    png("palette4_trns_6x6", {6, 6, PNG_COLOR_TYPE_PALETTE, 4, false, true, false});
    png("palette2_interlaced_10x4", {10, 4, PNG_COLOR_TYPE_PALETTE, 2, true, false, false});
    png("grey_alpha16_4x4", {4, 4, PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, false, false});
    // At 3 by 3 some interlace passes are empty: the second pass starts at column 4 and the third
    // at row 4, both outside the picture.
    png("rgb16_trns_interlaced_3x3", {3, 3, PNG_COLOR_TYPE_RGB, 16, true, true, false});

    // The caller states whether the picture should decode, and a result other than the stated one
    // ends the run.
    auto jpeg = [&](const std::string& name, const JpegSpec& spec, bool decodes) {
        const Bytes b = encodeJpeg(spec, 2);
        need(ImageCodec::decodeJpeg(b.data(), b.size(), d, false) == decodes,
             "JPEG seed " + name + " decodes unexpectedly");
        seed(t, name + ".jpg", b);
    };
    jpeg("rgb_420_16x16", {16, 16, 3, JCS_RGB, 75, false, false, false, 0, 2, 2}, true);
    jpeg("rgb_444_restart_9x7", {9, 7, 3, JCS_RGB, 90, false, false, true, 1, 1, 1}, true);
    // Factors 2, 1 share the colour between neighbours across but not down, so this covers a third
    // sampling beside the 2, 2 and 1, 1 above.
    jpeg("rgb_progressive_16x8", {16, 8, 3, JCS_RGB, 80, true, false, false, 0, 2, 1}, true);
    jpeg("rgb_arithmetic_8x8", {8, 8, 3, JCS_RGB, 70, false, true, false, 0, 2, 2}, true);
    jpeg("grey_8x8", {8, 8, 1, JCS_GRAYSCALE, 90, false, false, false, 0, 1, 1}, true);
    jpeg("grey_progressive_13x5", {13, 5, 1, JCS_GRAYSCALE, 60, true, false, false, 0, 1, 1}, true);
    {
        // Written directly instead of through the jpeg helper, so nothing is asserted about
        // whether this four-component picture decodes.
        JpegSpec cmyk{6, 6, 4, JCS_CMYK, 80, false, false, false, 0, 1, 1};
        const Bytes b = encodeJpeg(cmyk, 3);
        seed(t, "cmyk_6x6.jpg", b);
    }
    {
        // Cut inside the scan: a truncated file counts as an error.
        Bytes b = encodeJpeg({16, 16, 3, JCS_RGB, 75, false, false, false, 0, 2, 2}, 4);
        // Keeps the first two thirds of the file. The check below insists that decoding fails, so
        // a cut that still gave a picture would end the run.
        b.resize(b.size() * 2 / 3);
        need(!ImageCodec::decodeJpeg(b.data(), b.size(), d, false), "truncated JPEG decodes");
        seed(t, "rgb_truncated.jpg", b);
    }

    // A negative quality selects the lossless encoder in encodeWebp, as the first two pictures
    // below use it. The check asks the decoder for four channels, also for pictures made from
    // three.
    auto webp = [&](const std::string& name, int w, int h, int channels, float quality) {
        const Bytes b = encodeWebp(w, h, channels, quality, 5);
        need(ImageCodec::decodeWebp(b.data(), b.size(), d, 4), "WebP seed " + name + " does not decode");
        seed(t, name + ".webp", b);
    };
    webp("lossless_rgba_8x8", 8, 8, 4, -1);
    webp("lossless_rgb_5x3", 5, 3, 3, -1);
    webp("lossy_rgb_16x16", 16, 16, 3, 60);
    webp("lossy_alpha_8x6", 8, 6, 4, 80);

    // The game's split pictures (a "_RGB.kpg" WebP colour part and an "_Alpha.kpg" greyscale JPEG).
    auto split = [&](const std::string& name, const Bytes& colour, const Bytes& alpha) {
        const Bytes b = splitPicture(colour, alpha);
        checkSplit(b);
        seed(t, name, b);
    };
    split("split_lossless_8x8.kpg", encodeWebp(8, 8, 3, -1, 6),
          encodeJpeg({8, 8, 1, JCS_GRAYSCALE, 95, false, false, false, 0, 1, 1}, 7));
    split("split_lossy_16x8.kpg", encodeWebp(16, 8, 3, 70, 8),
          encodeJpeg({16, 8, 1, JCS_GRAYSCALE, 85, false, false, false, 0, 1, 1}, 9));

    // A TIFF header: recognised, then refused.
    seed(t, "header_only.tif", Bytes{'I', 'I', '*', 0, 8, 0, 0, 0, 0, 0});
}

// The city's push bodies. The target picks the push by the first byte over the pushes the started city
// subscribed (their order is the subscription order), so each body goes out under several first bytes.
void cityPushSeeds() {
    const std::string t = "city_push";
    startTarget(t);
    // Bodies alone, without opt_id or flag. Several mix numbers with numbers written as text, and
    // "items" also has a key that is not a number.
    const std::pair<const char*, std::string> bodies[] = {
        {"new_tasks", R"({"MT":1,"MIDS":["1001","1"]})"},
        {"finished_tasks", R"({"MT":2,"MIDS":["2005","1999"]})"},
        {"finished_numbers", R"({"MT":"2","MIDS":[3000,1001]})"},
        {"items", R"({"4001":"5","4002":7,"x":"-1"})"},
        {"guide_step", R"({"GuideProcessId":"12"})"},
        {"match", R"({"opUser":{"UserLevel":"31","NickName":"Lu Bu","UserIcon":"4"}})"},
        {"buffs", R"({"BuffInfo":[{"BuffId":"1","EndTime":"1700003600","Type":"1"}]})"},
        {"empty", "{}"},
    };
    for (const auto& [name, body] : bodies) {
        // Eight bodies under four first bytes give 32 seeds, named for example "match_0" to
        // "match_3". The first byte sits in front of the JSON and is not part of it.
        for (unsigned char pick = 0; pick < 4; ++pick) {
            Bytes bytes{pick};
            const Bytes text = bytesOf(body);
            bytes.insert(bytes.end(), text.begin(), text.end());
            seed(t, std::string(name) + "_" + std::to_string(pick), bytes);
        }
    }
    // Push 120 (the embattled end) with a soul loss past the int range.
    seed(t, "embattled_soul_overflow", cat({Bytes{0x0c}, bytesOf(R"({"8":"-2147483649"})")}));
}

// The task replies' bodies and the mission ids of push "102".
void taskReplySeeds() {
    const std::string t = "task_reply";
    startTarget(t);
    // These go out with no selector byte in front. "pushed" mixes a text, a number and a word in
    // one id list, and "bad_keys" holds a negative id and an array where the other entries are
    // objects.
    const std::pair<const char*, std::string> bodies[] = {
        {"list",
         R"({"MLS":{"0":{"MST":"2","MID":"1002","VAL":"1"},"1":{"MST":"1","MID":"1003","VAL":"0"}}})"},
        {"claim", R"({"EIds":{"101":["9001"]},"MLS":{"0":{"MST":"1","MID":"1001","VAL":"0"}}})"},
        {"daily", R"({"DN":7,"MLS":{"a":{"MST":"2","MID":"2001"}},"AMLS":{"5":{"MST":"3","MID":"2101"}}})"},
        {"general", R"({"generalType":"101","equipIds":{"1":["5"]}})"},
        {"pushed", R"({"MT":1,"MIDS":["1001",1003,"x"]})"},
        {"bad_keys", R"({"MLS":{"1":{"MID":"1"},"0":{"MID":"-3"},"2":[]}})"},
    };
    for (const auto& [name, body] : bodies)
        seed(t, name, bytesOf(body));
}

// A flag-1 reply with a test fixture's body under the first byte of the reader that takes it.
void replySeeds(const std::string& t, std::initializer_list<std::pair<unsigned char, const char*>> replies) {
    // For (0, "activities/23001") it reads tests/data/activities/23001.json and writes
    // "activities_23001_0", holding the byte 0 followed by {"flag":1,"body":…} around the file's
    // text. The text goes in unparsed, so the fixture has to be a complete JSON value, small
    // enough for the seed limit.
    for (const auto& [pick, file] : replies) {
        const Bytes body = readFile(g_root / "tests/data" / (std::string(file) + ".json"));
        std::string name = file;
        // Turns the folder separator into an underscore so that the name stays a plain file name.
        // The path must contain a slash: without one, find returns npos and replace throws.
        name.replace(name.find('/'), 1, "_");
        // The first byte is part of the name so that one fixture can serve several readers without
        // overwriting itself. It is written in decimal: 0xf0 gives a name ending in "_240".
        seed(t, name + "_" + std::to_string(pick),
             cat({Bytes{pick}, bytesOf(R"({"flag":1,"body":)"), body, bytesOf("}")}));
    }
}

// The activities target's replies: the tests' flag-1 bodies under the first byte of their reader, and
// push "109" with two gifts.
void activitiesSeeds() {
    const std::string t = "activities";
    startTarget(t);
    // Fixture 23001 is used under 0 and 2, so two readers get the same body.
    replySeeds(t, {{0, "activities/23001"},
                   {1, "activities/23012"},
                   {2, "activities/23001"},
                   {3, "activities/25001"},
                   {4, "activities/20010"},
                   {5, "arena/91021"},
                   {6, "arena/15124"},
                   {0xf0, "arena/15123"}});
    // A push has no flag member, so it cannot go through replySeeds, which writes one around the
    // body.
    seed(t, "push_109",
         cat({Bytes{7}, bytesOf(R"({"body":{"GiftNum":"2","GiftInfo":[{"GiftId":"3","RestTime":"90"},)"
                                R"({"GiftId":"4","RestTime":"1000000"}]}})")}));
}

// The shop target's replies (the first byte's last digit picks the reader) and pushes "118" and "119".
void shopSeeds() {
    const std::string t = "shop";
    startTarget(t);
    // Since the last digit decides, 0 and 10 reach the same reader with different replies, and so
    // do 4 and 14 or 7 and 17. The tens keep the choices apart for the target and in the file
    // names.
    replySeeds(t, {{0, "shop/20009"},
                   {10, "formation/20006"},
                   {1, "formation/20006"},
                   {11, "formation/20006"},
                   {2, "shop/20008"},
                   {3, "shop/13052"},
                   {4, "shop/15113"},
                   {14, "shop/15114"},
                   {5, "rewards/15161"},
                   {15, "rewards/15160"},
                   {6, "rewards/23039"},
                   {7, "rewards/23035"},
                   {17, "rewards/23036"}});
    seed(t, "push_118",
         cat({Bytes{8}, bytesOf(R"({"opt_id":118,"body":{"Gold":60,"VipLevel":2,"RechargeNum":5,)"
                                R"("RechargeDoubleInfo":["6"]}})")}));
    seed(t, "push_119", cat({Bytes{9}, bytesOf(R"({"opt_id":119,"body":{"Result":1}})")}));
    // 19 has the last digit 9, the same reader as the accepted push above, here with Result 0.
    seed(t, "push_119_refused", cat({Bytes{19}, bytesOf(R"({"opt_id":119,"body":{"Result":0}})")}));
}

// The reward games' replies under the first byte of their reader (the pick 23017 is 12 with the high bit).
void rewardsSeeds() {
    const std::string t = "rewards";
    startTarget(t);
    replySeeds(t, {{0, "rewards/23010"},
                   {1, "rewards/23011"},
                   {2, "rewards/23018"},
                   {3, "rewards/23019"},
                   {4, "rewards/23037"},
                   {5, "rewards/23038"},
                   {6, "rewards/23009"},
                   {7, "rewards/23008"},
                   {8, "rewards/23014"},
                   {9, "rewards/23015"},
                   {10, "rewards/22101"},
                   {11, "rewards/23033"},
                   {12, "rewards/23016"},
                   {138, "rewards/23017"},
                   {13, "rewards/23021"},
                   {137, "rewards/23022"},
                   {193, "rewards/23030"}});
    // The online lottery's draws left at the ends of int (once a signed overflow).
    seed(t, "lottery_count_extremes",
         cat({Bytes{0},
              bytesOf(R"({"flag":1,"body":{"LotteryCount":"-2147483648","DayOnlineTime":"2147483647",)"
                      R"("LotteryInfo":"1,2,3"}})")}));
    // A gallery box whose wait is the lowest int: the tick counts down from 0.
    seed(t, "gallery_wait_extremes",
         cat({Bytes{2}, bytesOf(R"({"flag":1,"body":{"1":{"ReceiveTimes":"0","MaxReceiveTimes":"3",)"
                                R"("NeedTime":"86400","NextReceiveTime":"-2147483648"}}})")}));
}

// The task panels' replies under the first byte of their reader (the target system's data 22101 is 5
// with the high bit), refusals, and numbers at the ends of int.
void taskPanelsSeeds() {
    const std::string t = "tasks";
    startTarget(t);
    // Fixture 22003 goes under four first bytes, 1, 3, 4 and 5; the names differ by that byte.
    replySeeds(t, {{0, "guide/22001"},
                   {1, "guide/22003"},
                   {2, "guide/22102"},
                   {3, "guide/22003"},
                   {4, "guide/22003"},
                   {5, "guide/22003"},
                   {131, "rewards/22101"}});
    // Refusals with flag 0 and a message in place of a body, then accepted replies with values at
    // or just past the ends of int: 2147483648 is one too high and -2147483649 one too low.
    const std::pair<unsigned char, const char*> written[] = {
        {1, R"({"flag":0,"message":{"-22003001":"no"}})"},
        {5, R"({"flag":0,"message":{"-22003001":"no"}})"},
        {2, R"({"flag":1,"body":{"DN":"-2147483648","MLS":{"1":{"MST":"2","MID":"2001","VAL":"2147483647"}},)"
            R"("AMLS":{"5":{"MST":"3","MID":"2101"},"7":{"MST":"3","MID":"1"}}}})"},
        {131, R"({"flag":1,"body":{"D":"-2147483648","MLS":[{"MID":"1","VAL":"-2147483649","MST":"3"}]}})"},
        {0, R"({"flag":1,"body":{"MLS":{"0":{"MST":"2","MID":"-1"},"1":{"MST":"9","MID":"2147483648"}}}})"},
    };
    // The number in the name is the position in the list, so inserting an entry in the middle
    // renames the seeds after it.
    int n = 0;
    for (const auto& [pick, json] : written) {
        need(CJsonReader::CJsonToObjectHaveInt(json) != nullptr, t + " seed is not JSON");
        seed(t, "written_" + std::to_string(n++), cat({Bytes{pick}, bytesOf(json)}));
    }
}

// A reply written here (no fixture has its shape) under the first byte of the reader that takes it.
void inlineSeed(const std::string& t, const std::string& name, unsigned char pick, const char* json) {
    // The text must be JSON that the integer reader accepts, so a deliberately broken document has
    // to go through seed() instead. The check catches slips in the long literals below, which are
    // split over several lines.
    need(CJsonReader::CJsonToObjectHaveInt(json) != nullptr, t + "/" + name + " is not JSON");
    seed(t, name, cat({Bytes{pick}, bytesOf(json)}));
}

// The legion hall's stores: the tests' bodies of 24020 to 24028 under their reader, on both kinds (the
// high bit picks the second).
void legionStoresSeeds() {
    const std::string t = "legion_stores";
    startTarget(t);
    // 128 added to a first byte sets the high bit: fixture 24020 under 0 and 128 is the same reply
    // on the first and the second kind.
    replySeeds(t, {{0, "legionhall/24020"},
                   {128, "legionhall/24020"},
                   {1, "legionhall/24021"},
                   {129, "legionhall/24022"},
                   {1 + 8, "legionhall/24023"},
                   {2, "legionhall/24024"},
                   {130, "legionhall/24024"},
                   {3, "legionhall/24025"},
                   {4, "legionhall/24026"},
                   {133, "legionhall/24026"},
                   {6, "legionhall/24027"},
                   {134, "legionhall/24027"},
                   {7, "legionhall/24028"}});
    inlineSeed(t, "refused_24027", 6, R"({"flag":0,"message":{"-24027001":"no"}})");
}

// The world boss and the legion war.
void bossWarSeeds() {
    const std::string t = "boss_war";
    startTarget(t);
    // The first three replies have fixtures; the rest of this section is written out below, one or
    // more to a first byte.
    replySeeds(t, {{0, "boss/91022"}, {1, "boss/91023"}, {2, "boss/91040"}});
    inlineSeed(
        t, "96013", 3,
        R"({"flag":1,"body":{"CurPage":"1","MaxPage":"2","RoomInfo":{"1":{"UserId":"5","NickName":"a",)"
        R"("UserLevel":"9"},"2":{"UserId":"6","NickName":"b","UserLevel":"12"}}}})");
    inlineSeed(t, "96014", 4,
               R"({"flag":1,"body":{"MyClub":{"ClubName":"Wei","ClubRank":"2","Exploits":"300"},)"
               R"("MineInfo":{"Exploits":"12","NowHP":"50","MaxHP":"100"},"MyLegion":[{"ClubName":"Wu",)"
               R"("ClubRank":"1","Exploits":"900"}]}})");
    inlineSeed(t, "96015", 5, R"({"flag":1,"body":{"CityId":"12","sideId":"3","ShowNpcId":"101"}})");
    // XcustomData stands beside body, not inside it, in this and the 96003 replies.
    inlineSeed(t, "96016", 6, R"({"flag":1,"body":{},"XcustomData":"3"})");
    inlineSeed(t, "refused_96015", 5, R"({"flag":0,"message":{"-96015001":"taken"}})");
    inlineSeed(t, "96003", 7, R"({"flag":1,"body":{"Type":"12","BattleInfo":{}},"XcustomData":"2"})");
    inlineSeed(t, "refused_96003", 7, R"({"flag":0,"message":{"-96003001":"busy"},"XcustomData":"9"})");
    inlineSeed(t, "96012", 8, R"({"flag":1,"body":{"ReliveFee":"20"}})");
    // One below the lowest int, given as text, under the same reader as the ordinary fee above.
    inlineSeed(t, "96012_wide", 8, R"({"flag":1,"body":{"ReliveFee":"-2147483649"}})");
    // The sides come in three forms: an empty object, one with isNpc 1 and no names, and one with
    // isNpc 0 and a full set of player fields.
    inlineSeed(t, "96001", 9,
               R"({"flag":1,"body":{"RestTime":120,"BattleEnd":0,"RewardInfo":{"CityId":12},"MyClub":40,)"
               R"("MineInfo":{"SideId":0,"CityId":12,"NowHP":80,"MaxHP":100,"CdTime":0,"ClubId":9},)"
               R"("ClubRank":{"1":{"ClubName":"Wei","Exploits":50}},"SideInfo":{"1":{},"2":{"isNpc":1,)"
               R"("ClubId":0,"UserId":101,"NowHP":500,"MaxHP":900,"SideId":2},"3":{"isNpc":0,"ClubId":77,)"
               R"("UserId":5001,"NickName":"Lu","UserLevel":"21","ClubName":"Red","ClubLogoId":2,)"
               R"("NowHP":60,"MaxHP":100,"SideId":3},"4":{},"5":{}}}})");
    // Same reader as the full reply above, but with most members absent and numbers out of range:
    // one above int, one below it, and 1e300 written as text.
    inlineSeed(t, "96001_dead", 9,
               R"({"flag":1,"body":{"RestTime":"2147483648","MineInfo":{"SideId":"-2147483649",)"
               R"("CdTime":"30","ReliveFee":"2147483647","NowHP":"1e300","MaxHP":"-1"}}})");
    inlineSeed(t, "push_211", 10,
               R"({"flag":1,"body":{"4":{"isNpc":0,"ClubId":9,"UserId":5002,"NickName":"Ma",)"
               R"("UserLevel":"19","ClubName":"Own","ClubLogoId":1,"NowHP":70,"MaxHP":100,"SideId":4}}})");
    // The side is present but empty, beside the filled side of the seed above.
    inlineSeed(t, "push_211_empty", 10, R"({"flag":1,"body":{"2":{}}})");
    inlineSeed(t, "push_212", 11, R"({"flag":1,"body":{"CdTime":"20","ReliveFee":"15"}})");
    inlineSeed(t, "push_213", 12,
               R"({"flag":1,"body":{"CityId":"12","Rewards":{"1":{"RewardType":"1","GoodsId":"2",)"
               R"("GoodsNum":"2147483647"}},"HoldInfo":{"ClubName":"Wei","NickName":"Cao"}}})");
}

// The tower and boss rooms' remaining replies; the battle set-ups accepted and refused.
void towerRoomsSeeds() {
    const std::string t = "tower_rooms";
    startTarget(t);
    // Fixture 91054 is given to three readers, under 4, 5 and 6.
    replySeeds(t, {{3, "tower/91052"}, {4, "tower/91054"}, {5, "tower/91054"}, {6, "tower/91054"}});
    inlineSeed(t, "91014", 0, R"({"flag":1,"body":{"TeamWardId":"1","Count":"3","Gold":"20"}})");
    inlineSeed(t, "95001", 1, R"({"flag":1,"body":{"Type":"15","BattleInfo":{}}})");
    // This refusal shares the first byte 1 with its accepted form, while the refused 97001 below
    // has the byte 8 of its own.
    inlineSeed(t, "95001_refused", 1, R"({"flag":0,"message":{"-95001001":"no"}})");
    inlineSeed(t, "91031", 2, R"({"flag":1,"body":{"SiegeNum":"5","Gold":"40"}})");
    inlineSeed(t, "97001", 7, R"({"flag":1,"body":{"Type":"17","BattleInfo":{}}})");
    inlineSeed(t, "97001_refused", 8, R"({"flag":0,"message":{"-97001001":"closed"}})");
}

// The tower's readers: the tests' bodies under their reader's first byte, push "219" with an end and a
// start whose difference does not fit, and the legion boss's tiers (a first byte of 0xf8 or more).
void towerSeeds() {
    const std::string t = "tower";
    startTarget(t);
    // 0xf8 is written in decimal in the file name, which ends in "_248".
    replySeeds(t, {{0, "tower/91051"},
                   {8, "tower/91053"},
                   {1, "tower/91016"},
                   {3, "tower/91018"},
                   {4, "tower/91012"},
                   {5, "tower/91013"},
                   {0xf8, "boss/15085"}});
    inlineSeed(t, "push_219", 2,
               R"({"flag":1,"body":{"WarId":"3","EndTime":"1700003600","StartTime":"1700000000",)"
               R"("NpcLeader":"101","Rewards":[{"GoodsId":"2","GoodsNum":"10","RewardType":"1"}]}})");
    // 2147483647 minus -5 is 2147483652, five past the top of int. The ordinary push above has a
    // difference of 3600.
    inlineSeed(t, "push_219_wide", 2, R"({"flag":1,"body":{"EndTime":2147483647,"StartTime":-5}})");
}

// The arena's own panels, and the own vassals' list with its tribute and release (15123, 15121).
void arenaSeeds() {
    const std::string t = "arena";
    startTarget(t);
    replySeeds(t, {{0, "arena/91061"},
                   {1, "arena/91062"},
                   {3, "arena/91065"},
                   {4, "arena/91064"},
                   {6, "arena/13020"},
                   {7, "arena/23029"},
                   {9, "arena/15123"},
                   {10, "arena/15121"},
                   {11, "arena/15121"}});
    // One past each end of int, under the first byte that the fixture 15121 also uses.
    inlineSeed(t, "15121_wide", 10, R"({"flag":1,"body":{"Gcoin":"2147483648","Jcoin":"-2147483649"}})");
}

// The arena's reports, rewards, matching and purchases.
void arenaReportsSeeds() {
    const std::string t = "arena_reports";
    startTarget(t);
    replySeeds(
        t,
        {{2, "arena/19019"}, {4, "arena/30001"}, {5, "arena/91062"}, {6, "arena/91063"}, {7, "arena/24001"}});
    // The lowest int appears as an object key as well as a value, so the reader meets it where it
    // reads ids from member names.
    inlineSeed(t, "24001_wide", 7,
               R"({"flag":1,"body":{"RankFightInfo":{"SpeendCostValue":"2147483648","Opponent":)"
               R"({"-2147483648":{"RankId":"-1"}}},"RankReward":{"CanGetReward":"1","RewardBoxList":)"
               R"({"1":{"Bright":"1","RewardId":"-2147483648","RankTo":"2147483648"}}}}})");
    // Two reports in one list: the first has its full set of fields, the second lacks most of
    // them. The same text goes out twice below, under first bytes 0 and 1.
    const char* reports =
        R"({"flag":1,"body":{"BattleReport":[{"BattleReportId":"7","BattleType":"1",)"
        R"("CreateTime":"1700000000","DefenseResult":"1","FighterId":"9","FighterName":"a",)"
        R"("FighterLevel":"20","FighterIconId":"3","FighterServerId":"1","MakeFoe":"0",)"
        R"("Revenge":"0","FighterReward":[]},{"BattleReportId":"9","BattleType":"2",)"
        R"("FighterId":"4","FighterName":"b"}]}})";
    inlineSeed(t, "92009", 0, reports);
    inlineSeed(t, "92009_keeper", 1, reports);
    inlineSeed(t, "24003", 3,
               R"({"flag":1,"body":{"gainRewardList":[{"RewardType":"1","GoodsId":"2","GoodsNum":"3"}]}})");
}

// The city's information panels, the hub and the city's own boxes: the tests' flag-1 bodies under the
// first byte of their reader, and the numbers at the ends of the int range that once wrapped.
void buildingsReplySeeds() {
    const std::string t = "buildings_reply";
    startTarget(t);
    // The same body of 15092 goes to two readers, under 0 and 1.
    replySeeds(t, {{0, "buildings/15092"},
                   {1, "buildings/15092"},
                   {2, "buildings/15093"},
                   {3, "buildings/15090"},
                   {4, "buildings/15094"},
                   {5, "buildings/15111"},
                   {7, "buildings/15126"},
                   {8, "buildings/92010"},
                   {10, "buildings/21009"},
                   {11, "buildings/13003"},
                   {13, "buildings/15091"},
                   {14, "buildings/15099"},
                   {15, "city/15146"},
                   {18, "city/21002"},
                   {19, "city/24004"},
                   {20, "city/91017"}});
    // The maximum less a count of -1 would be 2147483648, one past the top of int.
    inlineSeed(t, "rapid_left_overflow", 0,
               R"({"flag":1,"body":{"PraDetail":{"MaxRapidPractiseCount":"2147483647","RapidCout":"-1"}}})");
    inlineSeed(t, "train_cost_overflow", 3, R"({"flag":1,"body":{"Cost":"-2147483649"}})");
    inlineSeed(t, "speed_cost_overflow", 4, R"({"flag":1,"body":{"GoldenCost":"-2147483649"}})");
    inlineSeed(t, "cancel_gain_overflow", 13, R"({"flag":1,"body":{"GainValue":"2147483647"}})");
    inlineSeed(t, "rapid_paid_overflow", 2,
               R"({"flag":1,"body":{"CostValue":"-2147483649","General":{"GeneralId":"1",)"
               R"("GeneralLevel":"-2147483648"}}})");
    inlineSeed(t, "action_points", 16, R"({"flag":1,"body":{"RestPoint":"2147483647"}})");
    inlineSeed(t, "task_award", 17, R"({"flag":1,"body":{},"XcustomData":"1001"})");
    inlineSeed(t, "pacification_rest_overflow", 20, R"({"flag":1,"body":{"RestTime":"2147483647"}})");
    inlineSeed(t, "treasure_chest", 21, R"({"flag":1,"body":{"GiftNum":"-5"}})");
    // Eleven digits, far beyond what 32 bits hold, not just one step past the end.
    inlineSeed(t, "fight_power", 12, R"({"flag":1,"body":{"P":"99999999999"}})");
}

// The battle entry's readers: the campaign progress, the boss room, the plunder set-up, the boss scene's
// fight-over and challenge replies and the world boss scene's inspire and revive replies (bit 8: accepted).
void battleEntrySeeds() {
    const std::string t = "battle_entry";
    startTarget(t);
    // These are bodies alone, without a flag or body member around them. Where a reader needs to
    // know whether the reply was accepted, the first byte says so: 3 + 8 is reader 3 with an
    // accepted reply, plain 5 is reader 5 with a refused one.
    inlineSeed(t, "pvewar", 0,
               R"({"warInfo":{"2":[{"warId":201,"star":3,"fight":1},{"warId":10201,"star":1,"fight":1}],)"
               R"("3":[{"warId":301,"fight":0}]},"BuyTimesPrice":{"1":10,"2":20},"storyPass":{"2":1}})");
    inlineSeed(t, "room", 1,
               R"({"UserId":"7","PosId":2,"Nickname":"a","Hurt":50,"ThisTimeHurt":"70","BossDie":1,)"
               R"("Reward":[{"RewardType":1,"GoodsId":3,"GoodsNum":2,"EquipIds":[1]}],)"
               R"("MemberInfo":{"1":{"UserId":"1","PosId":1}},"BossInfo":{"BossMaxHp":5,"BossNowHp":9},)"
               R"("HurtRank":{"7":{"Hurt":5},"8":{"Hurt":"9"}},"FinalHurt":{"Hurt":4,"NickName":"b"}})");
    // The name contains angle brackets, so text that looks like markup reaches the panel.
    inlineSeed(t, "plunder", 2, R"({"UserInfo":{"UserId":"2","NickName":"<b>","Level":"9"},"CanFind":1})");
    inlineSeed(t, "fightover", 3 + 8,
               R"({"RestTime":"500","ThisTimeHurt":3,"BossDie":1,"Reward":[{"GoodsNum":3}]})");
    inlineSeed(t, "inspire", 4, R"({"Pay":20,"AddPercent":"0.1","NextInfo":{"NextEmbraveFee":-3}})");
    inlineSeed(t, "96003", 5 + 8,
               R"({"Config":{"FightTime":"40"},"BossInfo":{"BossMaxHp":"2147483648","BossNowHp":"-1"}})");
    inlineSeed(t, "refused_96003", 5, R"({})");
    inlineSeed(t, "96011", 6 + 8,
               R"({"Pay":"2147483648","AddPercent":"-2147483649","NextInfo":{"CanEmbrave":1,)"
               R"("NextEmbraveFee":"1e300"}})");
    inlineSeed(t, "96012", 7 + 8,
               R"({"Pay":-20,"NextInfo":{"CanRelive":"1","NextReliveFee":"-2147483649"}})");
    inlineSeed(t, "refused_96012", 7, R"({"Pay":20})");
}

// The campaign's replies into their panels (bag_sweep, the first byte's top bit) and the plunder scene's
// start reply on the sample battle (battle, road 3 under the first byte's top bit, then the button byte);
// both folders hold other seeds too, so these only add to them.
void campaignAndPlunderSeeds() {
    // Makes neither of its two folders, so both must be there under the output folder before this
    // runs, or the first write ends the run. Calling startTarget here would delete the seeds they
    // already hold.
    const std::string t = "bag_sweep";
    inlineSeed(t, "sweep_91005", 0x80, R"({"RestPoint":12,"Power":"3000"})");
    inlineSeed(t, "sweep_91005_wide", 0x80, R"({"RestPoint":"-2147483649","Power":"1e300"})");
    inlineSeed(t, "sweep_91006", 0x81, R"({"Power":100})");
    inlineSeed(t, "pass_91024", 0x82, R"({"BagFull":1})");
    inlineSeed(t, "chapter_91004", 0x83, R"({"RestPoint":170,"CanBuy":0})");
    inlineSeed(t, "map_91004_wide", 0x84, R"({"RestPoint":"2147483648","CanBuy":"-1"})");
    // 0xc3 is 0x83, the byte of the chapter reply above, with bit 0x40 added. The refused plunder
    // reply differs from its accepted form in the same bit.
    inlineSeed(t, "refused_91004", 0xc3, R"({})");
    const std::string b = "battle";
    // Like inlineSeed, but with two bytes in front of the JSON: the road byte and then 5 as the
    // button byte.
    const auto plunder = [&b](const std::string& name, unsigned char road, const char* json) {
        need(CJsonReader::CJsonToObjectHaveInt(json) != nullptr, b + "/" + name + " is not JSON");
        seed(b, name, cat({Bytes{road, 5}, bytesOf(json)}));
    };
    plunder("plunder_93002", 0x80,
            R"({"MyPlayerSkill":{"1":{"EffectId1":5111,"GrowType1":2,"GrowValue1":2.0,"NormalCD":20,)"
            R"("SkillLevel":1,"SkillType":1,"AngerExpend":60,"ProDetail":["3011"]}}})");
    plunder("plunder_93002_wide", 0x80,
            R"({"armyInfo":{"9":{"armyId":"2147483648","cur_armyLife":"-2147483649","ful_armyLife":"1e300",)"
            R"("soldierNum":"-1","armyType":3}},"DefenseInfo":{"5":{"Attack":"2147483648"}}})");
    plunder("plunder_93002_refused", 0xc0, R"({})");
}

// The generals' and the recruitment's panels: the tests' bodies and replies written here under the
// reader's first byte (generals_panels_fuzz.cpp), and the sealed book training's level sum into the
// academy_altar target's book reader (its own folder is made by its section; these only add to it).
void generalsPanelsSeeds() {
    const std::string t = "generals_panels";
    startTarget(t);
    replySeeds(t, {{3, "generals/15007"},
                   {4, "generals/15007"},
                   {5, "generals/15097"},
                   {6, "generals/15097"},
                   {16, "generals/15098"},
                   {8, "generals/17003"},
                   {9, "generals/17001"}});
    inlineSeed(t, "13070", 0,
               R"({"flag":1,"body":{"Skills":[{"PosId":0,"BookSkillId":5,"SkillType":4,"CurLv":2,)"
               R"("Quality":4},{"PosId":1,"BookSkillId":6,"SkillType":2,"CurLv":3,"Quality":3}]}})");
    inlineSeed(t, "13072", 1, R"({"flag":1,"body":{"GC":"53"}})");
    // The same member as the seed above with the highest int, under first byte 11 instead of 1.
    inlineSeed(t, "13072_wide", 11, R"({"flag":1,"body":{"GC":"2147483647"}})");
    inlineSeed(t, "13071", 2, R"({"flag":1,"body":{}})");
    inlineSeed(t, "15096", 15, R"({"flag":1,"body":{"GeneralType":"102","ItemNum":"3","Scoin":"10"}})");
    inlineSeed(t, "15136", 7,
               R"({"flag":1,"body":{"GeneralType":"101","CostId":"1","CostValue":"26","UnlockType":"1",)"
               R"("ItemInfos":{"1":"26"},"PosId":"1","InviteType":"1","GeneralId":"9"}})");
    // A price at the lowest int cannot be negated within int, and the item count beside it is at
    // the highest.
    inlineSeed(t, "15136_negative_price", 17,
               R"({"flag":1,"body":{"CostId":"1","CostValue":"-2147483648","UnlockType":"1",)"
               R"("ItemInfos":{"1":"2147483647"},"PosId":"1"}})");
    inlineSeed(t, "17003_wide", 18, R"({"flag":1,"body":{"SkillId":"2147483647"}})");
}

void academyAltarBookSeeds() {
    const std::string t = "academy_altar";
    // Makes the folder when it is missing and leaves an existing one alone. startTarget would wipe
    // the seeds that academyAltarSeeds has just written, and for the same reason main must call
    // that section first.
    fs::create_directories(g_out / t);
    inlineSeed(t, "13073_level_sum", 9,
               R"({"flag":1,"body":{"CurLv":"2147483647","Skills":[{"PosId":1,"BookSkillId":1,)"
               R"("CurLv":"-1"}]}})");
}

// The academy and the altars (the academy_altar target; the first byte's value modulo 12 picks the
// reader): the technology levels, the heaven and the earth draws with their latest awards and costs, the
// altar hub's charge, the lucky records' pages and the blessing.
void academyAltarSeeds() {
    const std::string t = "academy_altar";
    startTarget(t);
    // The one seed in this section without flag and body around it.
    inlineSeed(t, "tech_info", 0,
               R"({"SoldierTechs":{"101":"3","102":"1"},"InterTechs":{"201":"2"},)"
               R"("BookUp":{"TechType":"101","TechCategory":"1","LastEndTime":"1700000100"}})");
    inlineSeed(t, "sky_draw", 3,
               R"({"flag":1,"body":{"NextLoterryPay":{"NextCost":"20","TenCost":"180"},)"
               R"("LotteryList":[{"AwardType":"1","AwardId":"1","GainNum":"1","GainId":"5"}],)"
               R"("Result":[{"SkyAwardType":"2","AwardId":"1","GainId":"7","GainNum":"1"}]}})");
    // Same reader as the draw above, with the two costs at opposite ends of int, an award type of
    // 9 and most members of the result left out.
    inlineSeed(t, "sky_draw_costs", 3,
               R"({"flag":1,"body":{"NextLoterryPay":{"NextCost":"2147483647","TenCost":"-2147483648"},)"
               R"("Result":[{"SkyAwardType":"9","AwardId":"1"}]}})");
    inlineSeed(t, "ground_draw", 4,
               R"({"flag":1,"body":{"AwardType":"3","AwardId":"1","Cost":"50",)"
               R"("NextLoterryPay":{"NextCost":"20"},"Result":{"GainId":"5001","AddNum":"20"}}})");
    inlineSeed(t, "hub_draws", 5,
               R"({"flag":1,"body":{"Cost":"2147483647","CostType":"4","AwardType":"1","AwardId":"2",)"
               R"("Result":[{"SkyAwardType":"1","AwardId":"2","GainId":"3"}]}})");
    inlineSeed(t, "lucky_records", 6,
               R"({"flag":1,"body":{"TotalPage":"3","Page":"1","Rank":[{"AwardType":"1","AwardId":"1",)"
               R"("AwardTime":"1700000000","UserId":"9","GainId":"2","UserIcon":"3","NickName":"a"}]}})");
    // Page at the highest int, so the page after it would overflow, with a negative page total and
    // an empty object where the seed above has a list.
    inlineSeed(t, "lucky_pages", 7, R"({"flag":1,"body":{"TotalPage":"-1","Page":"2147483647","Rank":{}}})");
    inlineSeed(t, "blessing", 8,
               R"({"flag":1,"body":{"Cost":"15","CostType":"8","BuffId":"11","RestTime":"60"}})");
    inlineSeed(t, "blessing_refused", 8, R"({"flag":0,"message":{"-15021007":"full"}})");
}

// The gem replies: the readers' forms (the body alone) and the pages' own handlers (8 to 11, whole
// replies), with grades and sums past their ranges.
void gemSeeds() {
    const std::string t = "gem";
    startTarget(t);
    // One complete gem, spliced into most of the seeds below so that they agree on its members.
    const char* gem = R"({"GemId":"7","GemType":"3","GemGrade":"4","GemSort":"1","ProNum":"3",)"
                      R"("ProId1":"101","ProId2":"205","AddForce":"9","AdvanceNum":"2","GemQuality":"3"})";
    // A std::string, so that + can join it with the literals around it.
    const std::string g(gem);
    // c_str() points into a temporary string that lives until the end of this whole call, which is
    // long enough for inlineSeed to copy it. Keeping the pointer in a variable first would leave
    // it dangling.
    inlineSeed(
        t, "slots", 0,
        (R"({"RefinedCost":{"4":["3","120"]},"SaleCost":{"4":["3","60"]},"GemInfo":[{"GeneralId":"11",)"
         R"("GeneralType":"101","GeneralLevel":"20","Gem":)" +
         g + "}]}")
            .c_str());
    inlineSeed(t, "merge", 1, (R"({"newGem":)" + g + "}").c_str());
    inlineSeed(t, "refine_grades", 2,
               R"({"newGem":{"GemId":"8","GemType":"3","GemGrade":"2147483647","ProNum":"-5"}})");
    inlineSeed(t, "one_key", 3, R"({"AffectNum":"-2147483648"})");
    inlineSeed(t, "bag", 4, (R"({"GemBag":[)" + g + R"(,{"GemId":"9","GemGrade":"11"}]})").c_str());
    inlineSeed(t, "candidates", 5, (R"({"GemList":{"a":)" + g + "}}").c_str());
    // From here on the seeds are whole replies with a flag, because first bytes 8 to 11 go to the
    // pages' handlers instead of the readers.
    inlineSeed(t, "page_merge", 8, (R"({"flag":1,"body":{"newGem":)" + g + R"(,"AffectNum":"3"}})").c_str());
    inlineSeed(t, "page_refine", 9,
               (R"({"flag":1,"body":{"newGem":)" + g + R"(,"GemList":[)" + g + "]}}").c_str());
    inlineSeed(t, "page_slots", 10,
               (R"({"flag":1,"body":{"SaleCost":{"4":["3","2147483647"]},"GemInfo":[{"GeneralId":"11",)"
                R"("Gem":)" +
                g + "}]}}")
                   .c_str());
    inlineSeed(t, "page_bag", 11,
               (R"({"flag":1,"body":{"GemBag":[)" + g + R"(],"Gain":"2147483647"}})").c_str());
    inlineSeed(t, "page_refused", 11, R"({"flag":0,"message":{"-16016001":"no"}})");
}

// The friends' panels: the tests' flag-1 bodies under the first byte of the handler that takes them, a
// give id the server does not know (19014) and a redraw count past the int range (19031).
void friendsPanelsSeeds() {
    const std::string t = "friends_panels";
    startTarget(t);
    // Fixture 19031 is used under 8 and 9; the other fixtures appear once.
    replySeeds(t, {{0, "friends/19006"},
                   {1, "friends/19007"},
                   {2, "friends/19012"},
                   {3, "friends/19010"},
                   {4, "friends/19013"},
                   {5, "friends/19014"},
                   {6, "friends/19017"},
                   {7, "friends/19030"},
                   {8, "friends/19031"},
                   {9, "friends/19031"},
                   {10, "friends/19032"},
                   {11, "friends/19033"},
                   {12, "friends/19034"},
                   {13, "friends/21003"},
                   {14, "friends/21004"},
                   {15, "friends/21007"},
                   {16, "friends/21008"}});
    // 2147483648 is one past the top of int. It stands in XcustomData beside the body, and the
    // seed 11001 below gives that member as a number instead of text.
    inlineSeed(t, "19014_give_id", 5, R"({"flag":1,"body":{},"XcustomData":"2147483648"})");
    inlineSeed(t, "19031_redraws", 8,
               R"({"flag":1,"body":{"RewardType":"1","GoodsId":"1","ReSelect":"-2147483648",)"
               R"("CollectId":"-2147483648","NeedTime":"9999999999"}})");
    inlineSeed(t, "19034_slot", 12, R"({"flag":1,"body":{"Pay":"1e300","CollectId":"-2147483648"}})");
    inlineSeed(t, "11001", 17, R"({"flag":1,"body":{},"XcustomData":3})");
}

// The mail and legion panels' handlers (a first byte of 0x80 and more; its rest after 0x80 picks the
// handler): the tests' bodies, and one mail read and received on the same reply.
void mailLegionPanelsSeeds() {
    const std::string t = "mail_legion";
    // The readers' seeds in this folder are kept as they were committed: only the panels' are written.
    fs::create_directories(g_out / t);
    // Written as 0x80 plus the handler's number to keep that number readable. In the file names
    // the sum is decimal, so the first one ends in "_129".
    replySeeds(t, {{0x80 + 1, "mail/18002"},
                   {0x80 + 2, "mail/18008"},
                   {0x80 + 3, "legion/15060"},
                   {0x80 + 4, "legion/15061"},
                   {0x80 + 5, "legion/15061"},
                   {0x80 + 6, "legion/15063"},
                   {0x80 + 7, "legion/15063"},
                   {0x80 + 8, "legion/15064"},
                   {0x80 + 9, "legion/15062"},
                   {0x80 + 10, "legion/15082"},
                   {0x80 + 11, "legion/15083"}});
    // The two amounts stand at the ends of the signed 64-bit range, the highest in an attachment
    // and the lowest in the result for the same attachment, so adding or narrowing them is put to
    // the test.
    inlineSeed(t, "18004_18005", 0x80,
               R"({"flag":1,"body":{"mailInfoDict":{"MailContent":"x","Subject":"s","attachments":[)"
               R"({"AttachmentId":1,"GoodsType":3,"GoodsId":3,"GoodsNum":500},)"
               R"({"AttachmentId":2,"GoodsType":3,"GoodsId":1,"GoodsNum":"9223372036854775807"}]},)"
               R"("Result":[{"AttachmentId":1,"GoodsType":3,"GoodsId":3,"GoodsNum":500,"EquipId":[]},)"
               R"({"AttachmentId":2,"GoodsType":3,"GoodsId":1,"GoodsNum":"-9223372036854775808"}]}})");
    inlineSeed(t, "18002_counts", 0x80 + 1, R"({"flag":1,"body":{"result":"1"}})");
}

} // namespace

// The role creation target's replies under the first byte of their reader: 10003's names (0, and 1 as
// the random-name answer), 10006's role made (2, with a recommended camp out of range too) and the
// recommended camp's answer (3).
void roleCreationSeeds() {
    // Defined after the unnamed namespace closes, so it has external linkage, yet it can still use
    // the helpers because they are in the same source file.
    const std::string t = "role_creation";
    startTarget(t);
    // One text for two readers: the same names go out as the list, under 0, and as the random-name
    // answer, under 1.
    const char* names = R"({"flag":1,"body":{"MN":["Zhao Yun","Ma Chao"],"WN":["Diao Chan","Xiao Qiao"]}})";
    inlineSeed(t, "names", 0, names);
    inlineSeed(t, "names_refused", 0, R"({"flag":2,"body":{},"message":{"-10003001":"No names"}})");
    inlineSeed(t, "random_name", 1, names);
    inlineSeed(t, "role_made", 2, R"({"flag":1,"body":{"RCKey":"rc-key-1","RC":2}})");
    inlineSeed(t, "role_made_wide", 2, R"({"flag":1,"body":{"RCKey":"k","RC":"-2147483649"}})");
    // The bare answer without flag and body, unlike the seeds above; RC is given as text here and
    // as a number in "role_made".
    inlineSeed(t, "recommended", 3, R"({"RC":"3","RCKey":"rc-key-2"})");
}

int main(int argc, char** argv) {
    // A wrong call returns 2, while a failed check ends with 1 through fail, so a script can tell
    // the two apart.
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds REPO_ROOT OUT_DIR\n");
        return 2;
    }
    // The seeds use today's default keys, whatever this shell has set.
    unsetenv("VELMO_PAYLOAD_KEY");
    // Must happen before the sections run, since payloadKey keeps the first value it gets.
    unsetenv("VELMO_TABLE_KEY");
    engine::LogCapture quiet;
    // Set before the first section, because startTarget, seed and the fixture readers take their
    // paths from these globals.
    g_root = argv[1];
    g_out = argv[2];
    fs::create_directories(g_out);
    // Built once, after the output folder exists and before the three sections that share the
    // messages.
    const Messages m = makeMessages();
    frameSeeds(m);
    payloadSeeds(m);
    jsonSeeds(m);
    configSeeds();
    plistSeeds();
    pictureSeeds();
    cityPushSeeds();
    taskReplySeeds();
    activitiesSeeds();
    shopSeeds();
    rewardsSeeds();
    taskPanelsSeeds();
    legionStoresSeeds();
    bossWarSeeds();
    towerRoomsSeeds();
    towerSeeds();
    arenaSeeds();
    arenaReportsSeeds();
    buildingsReplySeeds();
    roleCreationSeeds();
    generalsPanelsSeeds();
    // Clears and fills the academy_altar folder, so it has to stay ahead of academyAltarBookSeeds,
    // which adds one more seed to it.
    academyAltarSeeds();
    gemSeeds();
    academyAltarBookSeeds();
    friendsPanelsSeeds();
    mailLegionPanelsSeeds();
    battleEntrySeeds();
    campaignAndPlunderSeeds();
    // On the way to a successful end this is the only place where the pool is drained, so pooled
    // engine objects stay valid through all the sections and can be passed around as plain
    // pointers.
    engine::AutoreleasePool::current().drain();
    std::printf("fuzz_seeds: %d files, %zu bytes in %s\n", g_files, g_total, g_out.string().c_str());
    return 0;
}
