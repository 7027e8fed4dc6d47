#include "city/GameMainMenuPanel.h"

#include "resources/LanguageManager.h"
#include "ui/PopUpViewManager.h"

GameMainMenuPanel* GameMainMenuPanel::create() {
    auto* panel = new GameMainMenuPanel();
    panel->autorelease();
    return panel;
}

void GameMainMenuPanel::open() {
    GameMainMenuPanel* menu = create();
    if (!menu) return;
    Singleton<PopUpViewManager>::instance()->PopUpView(
        menu,
        Singleton<LanguageManager>::instance()->getLanguageByKey("gamemenuMainMenuTile", nullptr, nullptr),
        kViewId, nullptr, 0, 0, 0, nullptr, true, 45, false, false);
}
