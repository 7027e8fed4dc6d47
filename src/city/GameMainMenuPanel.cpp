#include "city/GameMainMenuPanel.h"

#include "engine/Create.h"

GameMainMenuPanel* GameMainMenuPanel::create() {
    return engine::create<GameMainMenuPanel>();
}
