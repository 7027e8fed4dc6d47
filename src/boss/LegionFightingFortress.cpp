#include "boss/LegionFightingFortress.h"

#include "battle/scenes/BattleGlobal.h"
#include "core/base/GameEventListener.h"

LegionFightingFortress::LegionFightingFortress(int cityId, int afterWin)
    : m_nCityId(cityId), m_nAfterWin(afterWin) {
    init();
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(LegionFightingFortress::onSceneChangeComplete),
        "LEGION_BATTLE_SCENE_CHANGE_COMPLETE", nullptr);
}

// The bus holds its targets weakly: nothing to unsubscribe when the form goes.
LegionFightingFortress::~LegionFightingFortress() = default;

void LegionFightingFortress::onSceneChangeComplete(engine::Object*) {
    m_bSceneChangeComplete = true;
}

void LegionFightingFortress::ChallengeFortressByNPC(engine::Object* reply) {
    BattleGlobal::enterBattleOnReply(kBattleServiceSceneCorpsFightNpc, reply, "fortress garrison attack");
}

void LegionFightingFortress::ChallengeFortressByPlayer(engine::Object* reply) {
    BattleGlobal::enterBattleOnReply(kBattleServiceSceneCorpsFightPlayer, reply, "fortress player attack");
}
