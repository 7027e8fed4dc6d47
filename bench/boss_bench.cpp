// A boss room of 100 members taking 1,000 "201" hits while the fight runs (each hit lowers the boss,
// enters the feed and moves its member's ranking row), beside decoding the same push texts with no
// model in the same run. Each iteration decodes every push afresh; the room starts from the same
// enter reply each time.
#include "battle/model/CorpsModel.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"
#include "net/base/CJsonReader.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {
constexpr int kMembers = 100;
constexpr int kHits = 1000;

// The fixed seed and a plain modulo give the same 1,000 texts on each call, so both benchmarks
// decode identical input.
std::vector<std::string> pushTexts() {
    std::mt19937 random(201);
    std::vector<std::string> texts;
    texts.reserve(kHits);
    for (int i = 0; i < kHits; ++i) {
        // Ids run from 1000 to 1099, the same range enterText() seats, so each hit names a member
        // already in the room.
        const int user = 1000 + static_cast<int>(random() % kMembers);
        // Between 500 and 20499. The reward below is a tenth in integer division: a hit of 509
        // carries 50.
        const int hurt = 500 + static_cast<int>(random() % 20000);
        texts.push_back(R"({"opt_id":201,"flag":1,"body":{"UserId":)" + std::to_string(user) +
                        R"(,"Nickname":"member)" + std::to_string(user) + R"(","Hurt":)" +
                        std::to_string(hurt) +
                        R"(,"BossDie":0,"Reward":[{"RewardType":2,"GoodsId":0,"GoodsNum":)" +
                        std::to_string(hurt / 10) + "}]}}");
    }
    return texts;
}

std::string enterText() {
    std::string members;
    for (int i = 0; i < kMembers; ++i) {
        if (i) members += ",";
        members += "\"" + std::to_string(i) + R"(":{"UserId":)" + std::to_string(1000 + i) + R"(,"PosId":)" +
                   std::to_string(i) + R"(,"NickName":"member)" + std::to_string(1000 + i) + "\"}";
    }
    // Even 1,000 hits of 20499 take about 20.5 million from these 2,000,000,000,000 points, so the
    // boss outlives the run, in keeping with the "BossDie":0 of every push.
    return R"({"BossInfo":{"BossNowHp":2000000000000,"BossMaxHp":2000000000000},"MemberInfo":{)" + members +
           R"(},"Config":{"FightTime":30,"WaitTime":10,"MapId":3},"RestTime":600})";
}

void BM_BossRoomHits(benchmark::State& state) {
    const std::vector<std::string> texts = pushTexts();
    const std::string enter = enterText();
    for (auto _ : state) {
        state.PauseTiming();
        engine::RefPtr<CorpsModel> room = engine::RefPtr<CorpsModel>::adopt(new CorpsModel());
        room->initWithServiceData(dynamic_cast<engine::Dictionary*>(
            CJsonReader::CJsonToObjectHaveInt(enter.c_str(), enter.size())));
        // Frees what decoding the enter reply left in the pool while the clock is stopped;
        // otherwise the timed drain below would pay for it. The RefPtr keeps the room itself
        // alive.
        engine::AutoreleasePool::current().drain();
        state.ResumeTiming();
        for (const std::string& text : texts) {
            auto* push = dynamic_cast<engine::Dictionary*>(
                CJsonReader::CJsonToObjectHaveInt(text.c_str(), text.size()));
            room->handelBossHurtedDatas(push);
        }
        benchmark::DoNotOptimize(room->getHurtRankingList());
        // Timed on purpose, as in BM_DecodeHitsOnly, so freeing the decoded pushes weighs on both
        // sides. The room's own destruction at the end of the iteration is timed too.
        engine::AutoreleasePool::current().drain();
    }
}
BENCHMARK(BM_BossRoomHits);

void BM_DecodeHitsOnly(benchmark::State& state) {
    const std::vector<std::string> texts = pushTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            // The same decoder call as in BM_BossRoomHits, so the gap between the two results is
            // the model's share.
            engine::Object* push = CJsonReader::CJsonToObjectHaveInt(text.c_str(), text.size());
            benchmark::DoNotOptimize(push);
        }
        engine::AutoreleasePool::current().drain();
    }
}
BENCHMARK(BM_DecodeHitsOnly);
} // namespace

BENCHMARK_MAIN();
