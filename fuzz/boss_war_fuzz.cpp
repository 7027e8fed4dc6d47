// Arbitrary JSON replies into the world boss's and the legion war's readers as the connections deliver
// them: the first byte picks the reader (the world boss's state 91022 and the last event's transcript
// 91023; the legion war's cities 91040, a page of a city's players 96013, the fortress map's exploits
// 96014, an empty fortress taken 96015, a retreat 96016, a garrison challenged 96003 and a revival 96012
// on the revive tip; the map's own enter reply 96001 and its pushes "211" a holder changed, "212" the
// player killed (the map's revive tip) and "213" the war over (the reward panel, 511, closed again)),
// the rest is the whole reply's JSON text. Whatever the reply, nothing crashes, the
// boss's countdown is not below 0, the revive tip's countdown is not below 0 and the player list's page
// stays within its pages. A reply that starts a battle leaves the stage's scene: the panels are made again.
#include "boss/BossViewIds.h"
#include "boss/LegionFightingFortress.h"
#include "boss/LegionFightingPanel.h"
#include "boss/LegionFightingTip.h"
#include "boss/WorldBossInfo.h"
#include "boss/WorldBossTranscript.h"
#include "boss/playerListPanel.h"
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "fuzz/PanelReplies.h"
#include "ui/PopUpViewManager.h"

namespace {
using fuzzpanels::check;

struct Targets {
    engine::RefPtr<engine::Layer> stage;
    engine::RefPtr<WorldBossInfo> boss;
    engine::RefPtr<WorldBossTranscript> transcript;
    engine::RefPtr<LegionFightingPanel> cities;
    engine::RefPtr<LegionFightingFortress> fortress;
    engine::RefPtr<playerListPanel> players;
    engine::RefPtr<LegionFightingTip> revive;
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
    engine::Dictionary* dead = engine::Dictionary::create();
    dead->setObject(engine::String::create("30"), "CdTime");
    dead->setObject(engine::String::create("20"), "ReliveFee");
    t.revive = LegionFightingTip::create(12, dead);
    fuzzpanels::addAll(t.stage.get(), {t.boss.get(), t.transcript.get(), t.cities.get(), t.fortress.get(),
                                       t.players.get(), t.revive.get()});
    return t;
}

void pick(const Targets& t, uint8_t first, engine::Object* reply) {
    switch (first % 13) {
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
    case 6: // 96016
        t.fortress->getRetreatData(reply);
        break;
    case 7: // 96003
        t.fortress->ChallengeFortressByNPC(reply);
        break;
    case 8: // 96012
        t.revive->NowResurrection(reply);
        check(t.revive->getSecondsLeft() >= 0);
        break;
    case 9: // 96001
        t.fortress->getServerData(reply);
        break;
    case 10: // push "211"
        t.fortress->updateFortressInfo(reply);
        break;
    case 11: { // push "212"
        t.fortress->getCountdownData(reply);
        auto* tip = dynamic_cast<LegionFightingTip*>(
            t.fortress->getChildByTag(LegionFightingFortress::kReviveTipTag));
        check(!tip || tip->getSecondsLeft() >= 0);
        break;
    }
    default: // push "213", the reward panel closed again so that the next one is built
        t.fortress->openRewardPanel(reply);
        panels()->close(ViewIds::kLegReward);
        break;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Targets t;
    return fuzzpanels::runReply(
        data, size, t, makeTargets, [](uint8_t first, engine::Object* reply) { pick(t, first, reply); },
        [] { return t.stage->getParent() != engine::Director::sharedDirector()->getRunningScene(); });
}
