#include "core/scenes/GameHooks.h"

#include "city/GameMainMenuPanel.h"
#include "city/MainCityHooks.h"
#include "core/base/TipHook.h"
#include "core/scenes/GameFeatureHooks.h"
#include "core/views/CustomTip.h"
#include "core/views/GameMenuHook.h"

void installGameHooks() {
    installCentreTip(&CustomTip::showCentreTip);

    // Player state and Global reach the city's interface, award prompt and level-up effect.
    static MainCityHooks city;
    installCityHooks(&city);

    // Player state and Global ask the guide, legion, buildings, bridge and login for their answers.
    static GameFeatureHooks features;
    installFeatureHooks(&features);

    // Closing the volume panel reopens the city's game menu.
    installGameMenuOpener(&GameMainMenuPanel::open);
}
