#include "legion/LegionController.h"

#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"

void LegionController::setLegionID(int id) {
    m_legionId = id;
    Singleton<PlayerInfo>::instance()->setHasLegion(id > 0);
    if (id <= 0) GameEventListener::shareGameEventListener()->dispatcherEvent("206", nullptr);
}

void LegionController::setClubBossOpen(bool open, bool announce) {
    m_bClubBossOpen = open;
    if (announce)
        GameEventListener::shareGameEventListener()->dispatcherEvent("CLUB_BOSS_RESETSTATE", nullptr);
}
