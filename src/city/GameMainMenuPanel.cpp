#include "city/GameMainMenuPanel.h"

#include "engine/Create.h"
#include "resources/LanguageManager.h"
#include "ui/PopUpViewManager.h"

GameMainMenuPanel* GameMainMenuPanel::create() {
    return engine::create<GameMainMenuPanel>();
}

void GameMainMenuPanel::open() {
    GameMainMenuPanel* menu = create();
    if (!menu) return;
    Singleton<PopUpViewManager>::instance()->PopUpView(
        menu,
        Singleton<LanguageManager>::instance()->getLanguageByKey("gamemenuMainMenuTile", nullptr, nullptr),
        kViewId, nullptr, 0, 0, 0, nullptr, true, 45, false, false);
}
