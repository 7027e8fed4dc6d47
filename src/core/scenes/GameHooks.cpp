#include "core/scenes/GameHooks.h"

#include "barracks/BarracksController.h"
#include "buildings/BuildLayerController.h"
#include "chat/ChatGlobal.h"
#include "config/SoldierUnitHook.h"
#include "core/Global.h"
#include "core/PlayerInfoFacts.h"
#include "core/base/PlayerFacts.h"
#include "core/base/TipHook.h"
#include "core/views/CustomTip.h"
#include "login/GameController.h"
#include "net/ConnectionHooks.h"
#include "resources/LanguageManager.h"
#include "ui/BaseView.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/LoadingView.h"

void installGameHooks() {
    installCentreTip(&CustomTip::showCentreTip);

    // The connections: the login controller's addresses and error handling, the spinner, chat pushes.
    ConnectionHooks::installLogin(GameController::connectionHooks());
    ConnectionHooks::installSpinner(LoadingView::connectionSpinner());
    ConnectionHooks::installChat(&ChatGlobal::deliverChat);

    // Tables, records and texts: the player's values, the soldier unit factor, the rich-text label.
    {
        static const PlayerInfoFacts player;
        installPlayerFacts(&player);
        installSoldierUnit([] { return Singleton<BarracksController>::instance()->getUnitNum(); });
        LanguageManager::installHTMLMaker(&HTMLLabelTTF::createUnder);
    }

    // A panel's return road reopens its target through the hub of the running city, when there is one.
    BaseView::installOpenViewHook([](int operation, int viewId, int first, int second, engine::Object* obj) {
        if (BuildLayerController* hub = Singleton<Global>::instance()->getBuildLayerController())
            hub->openViewByViewId(operation, viewId, first, second, obj);
    });
}
