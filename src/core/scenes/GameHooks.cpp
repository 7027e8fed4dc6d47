#include "core/scenes/GameHooks.h"

#include "core/PlayerInfoFacts.h"
#include "core/base/PlayerFacts.h"
#include "core/base/TipHook.h"
#include "core/views/CustomTip.h"

void installGameHooks() {
    installCentreTip(&CustomTip::showCentreTip);

    // Tables, records and texts: the player's values.
    {
        static const PlayerInfoFacts player;
        installPlayerFacts(&player);
    }
}
