// Arbitrary JSON replies into the world boss's and the legion war's readers as the connections deliver
// them: the first byte picks the reader (the world boss's state 91022 and the last event's transcript
// 91023; the legion war's cities 91040, a page of a city's players 96013, the fortress map's exploits
// 96014, an empty fortress taken 96015 and a retreat 96016), the rest is the whole reply's JSON text.
// Whatever the reply, nothing crashes, the boss's countdown is not below 0 and the player list's page
// stays within its pages.
#include "boss/LegionFightingFortress.h"
#include "boss/LegionFightingPanel.h"
#include "boss/WorldBossInfo.h"
#include "boss/WorldBossTranscript.h"
#include "boss/playerListPanel.h"
#include "core/PlayerInfo.h"
#include "fuzz/PanelReplies.h"

namespace {
using fuzzpanels::check;

struct Targets {
    engine::RefPtr<engine::Layer> stage;
    engine::RefPtr<WorldBossInfo> boss;
    engine::RefPtr<WorldBossTranscript> transcript;
    engine::RefPtr<LegionFightingPanel> cities;
    engine::RefPtr<LegionFightingFortress> fortress;
    engine::RefPtr<playerListPanel> players;
};

Targets makeTargets() {
    player()->setLevel(30);
    Targets t;
    t.stage = fuzzpanels::newStage();
    t.boss = WorldBossInfo::create();
    t.transcript = WorldBossTranscript::create();
    t.cities = LegionFightingPanel::create();
    t.fortress = engine::RefPtr<LegionFightingFortress>::adopt(new LegionFightingFortress(12, 0));
    check(t.fortress->init());
    t.players = playerListPanel::create(t.fortress.get());
    fuzzpanels::addAll(t.stage.get(),
                       {t.boss.get(), t.transcript.get(), t.cities.get(), t.fortress.get(), t.players.get()});
    return t;
}

void pick(const Targets& t, uint8_t first, engine::Object* reply) {
    switch (first % 7) {
    case 0: // 91022
        t.boss->onRequestServerInfo(reply);
        check(t.boss->getSecondsLeft() >= 0);
        break;
    case 1: // 91023
        t.transcript->onRequstServerInfo(reply);
        break;
    case 2: // 91040
        t.cities->getServerData(reply);
        break;
    case 3: // 96013
        t.players->getServer(reply);
        break;
    case 4: // 96014
        t.fortress->updateClubExploits(reply);
        break;
    case 5: // 96015
        t.fortress->ChallengeNULLFortress(reply);
        break;
    default: // 96016
        t.fortress->getRetreatData(reply);
        break;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Targets t;
    return fuzzpanels::runReply(
        data, size, t, makeTargets, [](uint8_t first, engine::Object* reply) { pick(t, first, reply); },
        [] { return false; });
}
