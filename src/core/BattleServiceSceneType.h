// BattleServiceSceneType: the kind of a scene switch through the cloud scene (CloudScene).
#pragma once

enum BattleServiceSceneType {
    kBattleServiceSceneNone = -1,
    // The arena's player-versus-player entry: it has no scene of its own.
    kBattleServiceSceneArena = 0,
    kBattleServiceScenePVE = 1,
    kBattleServiceScenePVC = 3,
    kBattleServiceSceneNewIndex = 7,
    kBattleServiceScenePVG = 8,
    kBattleServiceSceneLegionBoss = 9,
    kBattleServiceSceneTeamInstance = 10,
    kBattleServiceSceneHeroTower = 11,
    kBattleServiceSceneWorldBoss = 12,
    kBattleServiceSceneCorpsFightNpc = 13,
    kBattleServiceSceneCorpsFightPlayer = 14,
    kBattleServiceSceneFortressMap = 15,
    kBattleServiceSceneCity = 16,
    kBattleServiceSceneLimitTime = 17,
};
