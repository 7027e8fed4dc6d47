#include "city/GameMainMenuPanel.h"

GameMainMenuPanel* GameMainMenuPanel::create() {
    auto* panel = new GameMainMenuPanel();
    panel->autorelease();
    return panel;
}
