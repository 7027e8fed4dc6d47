#include "login/GameController.h"

#include "config/BuildCfgListModel.h"

void GameController::releaseMode() {
    Singleton<BuildCfgListModel>::releaseInstance();
}

void GameController::releaseModeToBattle() {}
