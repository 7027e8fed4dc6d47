#include "core/scenes/GameHooks.h"

#include "barracks/BarracksController.h"
#include "config/SoldierUnitHook.h"
#include "core/PlayerInfoFacts.h"
#include "core/base/PlayerFacts.h"
#include "core/base/TipHook.h"
#include "core/views/CustomTip.h"
#include "resources/LanguageManager.h"
#include "ui/HTMLLabelTTF.h"

void installGameHooks() {
    installCentreTip(&CustomTip::showCentreTip);

    // Tables, records and texts: the player's values, the soldier unit factor, the rich-text label.
    {
        static const PlayerInfoFacts player;
        installPlayerFacts(&player);
        installSoldierUnit([] { return Singleton<BarracksController>::instance()->getUnitNum(); });
        LanguageManager::installHTMLMaker(&HTMLLabelTTF::createUnder);
    }
}
