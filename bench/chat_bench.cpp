// Filing a full list of 99 marked-up chat lines (every received message is scanned and broken, and a
// full list is laid again on every reload), beside measuring the same texts with the bare text metrics
// character by character, as the breaker measures its line, in the same run: what the scanner, the
// segments and the record store cost over the measuring itself. Each message carries a name segment, an
// item segment, two emoticons and plain text, broken at the chat window's width.
#include "chat/model/ChatModel.h"
#include "chat/model/ChatText.h"
#include "chat/model/ChatTool.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/TextMetrics.h"
#include "engine/Value.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kLines = 99;
constexpr float kWidth = 555;

std::string content(int i) {
    return "\x01"
           "10100Rider" +
           std::to_string(i) +
           "\x02 sends &07 a word to everyone, about the \x01"
           "10301" +
           "Green Dragon Blade\x02 &12 he found " + std::to_string(i * 7) + " li away";
}

engine::Dictionary* message(int i) {
    engine::Dictionary* d = engine::Dictionary::create();
    d->setObject(engine::String::create("1"), "Channel");
    d->setObject(engine::String::create("Rider" + std::to_string(i)), "PlayerName");
    d->setObject(engine::Integer::create(1), "ShowChannel");
    return d;
}

void BM_FileFullList(benchmark::State& state) {
    std::vector<std::string> texts;
    for (int i = 0; i < kLines; ++i)
        texts.push_back(content(i));
    for (auto _ : state) {
        engine::RefPtr<ChatModel> store(ChatModel::create());
        for (int i = 0; i < kLines; ++i)
            store->convertText(engine::String::create(texts[static_cast<std::size_t>(i)]), 1,
                               engine::Size(kWidth, 0), message(i));
        benchmark::DoNotOptimize(store->getRecordNum(1));
        engine::AutoreleasePool::current().drain();
    }
}
BENCHMARK(BM_FileFullList)->Unit(benchmark::kMicrosecond);

// The bare side: each text measured from its start to every character, as one line at a time.
void BM_MeasureSameTexts(benchmark::State& state) {
    std::vector<std::string> texts;
    for (int i = 0; i < kLines; ++i)
        texts.push_back(ChatTool::stripControl(content(i)));
    for (auto _ : state) {
        float total = 0;
        for (const std::string& text : texts) {
            std::size_t start = 0;
            for (std::size_t end = 1; end <= text.size(); ++end) {
                const float w = engine::measureText(text.substr(start, end - start), "Arial", 20,
                                                    engine::kTextAlignmentLeft, engine::Size(0, 0))
                                    .width;
                if (w > kWidth) start = end - 1;
                total += w;
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_MeasureSameTexts)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
