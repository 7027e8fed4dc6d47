// The hub's arena match: the confirmation, the entry timer and the entry.
#include "buildings/BuildLayerController.h"

#include "arena/ArenaMatch.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/scenes/CloudScene.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"

void BuildLayerController::UpdatePvpCallBack(engine::Object* reply) {
    // A refusal never gets here: the match state stays as it is. The opponent confirmed is the one its
    // push named.
    auto* opponent = NetReply::dataAs<engine::Dictionary>(reply);
    ArenaMatch::confirmed(ReplyNumber::intOf(opponent, "UserIcon"),
                          opponent ? opponent->valueForKey("NickName")->getString() : std::string(),
                          ReplyNumber::intOf(opponent, "UserLevel"));
    global()->setMatchState(0);
}

void BuildLayerController::addArenaTime() {
    if (player()->getArenaTime() <= Singleton<TimerManager>::instance()->getServerTime()) return;
    TimerManager* timers = Singleton<TimerManager>::instance();
    timers->removeTimerObjectForKey(this, callfuncO_selector(BuildLayerController::getArenaRelation));
    timers->addTimerObjectForKey(this, callfuncO_selector(BuildLayerController::getArenaRelation));
}

void BuildLayerController::getArenaRelation(engine::Object*) {
    TimerManager* timers = Singleton<TimerManager>::instance();
    if (player()->getArenaTime() > timers->getServerTime()) return;
    // Off before it sends: the entry goes once.
    timers->removeTimerObjectForKey(this, callfuncO_selector(BuildLayerController::getArenaRelation));
    EnterPvp();
}

void BuildLayerController::EnterPvp() {
    request(kArenaEntryType, nullptr, callfuncO_selector(BuildLayerController::PvpCallBack),
            {.refused = callfuncO_selector(BuildLayerController::onPvpRefused),
             .alongside = true,
             .battle = true});
}

void BuildLayerController::onPvpRefused(engine::Object* reply) {
    engine::log("BuildLayerController: arena set-up refused, flag %d", NetReply::flagOf(reply));
}

void BuildLayerController::PvpCallBack(engine::Object* reply) {
    auto* dict = dynamic_cast<engine::Dictionary*>(reply);
    engine::log("BuildLayerController: arena set-up, flag %d, %u entries", NetReply::flagOf(reply),
                dict ? dict->count() : 0u);
    // The arena match is a fight against another player's army, which the rank fight's scene plays
    // from the battle server's set-up; the arena's own type has no scene.
    CloudScene::transToCloudScene(kBattleServiceScenePVG, dict, true);
}
