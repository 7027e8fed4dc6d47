#include "boss/LegionFightingFortress.h"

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
