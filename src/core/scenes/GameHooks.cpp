#include "core/scenes/GameHooks.h"

#include "barracks/BarracksController.h"
#include "bridge/UpdateFlow.h"
#include "buildings/BuildLayerController.h"
#include "chat/ChatGlobal.h"
#include "city/GameMainMenuPanel.h"
#include "city/MainCityHooks.h"
#include "config/SoldierUnitHook.h"
#include "core/Global.h"
#include "core/PlayerInfoFacts.h"
#include "core/base/PlayerFacts.h"
#include "core/base/TipHook.h"
#include "core/scenes/GameFeatureHooks.h"
#include "core/views/CustomTip.h"
#include "core/views/GameMenuHook.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "login/GameController.h"
#include "net/ConnectionHooks.h"
#include "resources/LanguageManager.h"
#include "shop/BuyResource.h"
#include "shop/SuperShop.h"
#include "ui/BaseView.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/LoadingView.h"
#include "ui/PanelHooks.h"
#include "widgets/ButtonGuideHooks.h"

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

    // Player state and Global reach the city's interface, award prompt and level-up effect.
    static MainCityHooks city;
    installCityHooks(&city);

    // Player state and Global ask the guide, legion, buildings, bridge and login for their answers.
    static GameFeatureHooks features;
    installFeatureHooks(&features);

    // A completed button click takes the guide's mask, pointers and task hand away.
    {
        static const ButtonGuideHooks guide{
            [] { Singleton<NewIndexController>::instance()->removeClipAndNewindexCellByGuid(); },
            [] { Singleton<NewIndexController>::instance()->removeTaskIndex(); },
            [] { Singleton<TaskIndexController>::instance()->removeTaskHand(); },
        };
        installButtonGuideHooks(&guide);
    }

    // Closing the volume panel reopens the city's game menu.
    installGameMenuOpener(&GameMainMenuPanel::open);

    // The panel manager and frame reach the hub of the running city and the guide.
    {
        PanelHooks panels;
        panels.removeAllButtomMenuItem = [] {
            if (BuildLayerController* hub = Singleton<Global>::instance()->getBuildLayerController())
                hub->removeAllButtomMenuItem();
        };
        panels.showSelectedBuildToolBar = [] {
            if (BuildLayerController* hub = Singleton<Global>::instance()->getBuildLayerController())
                hub->showSelectedBuildToolBar();
        };
        panels.showRoleButtomMenuItem = [] {
            if (BuildLayerController* hub = Singleton<Global>::instance()->getBuildLayerController())
                hub->showRoleButtomMenuItem();
        };
        panels.removeTableTag = [] { Singleton<TaskIndexController>::instance()->removeTableTag(); };
        panels.removeAndUpdate = [] { Singleton<TaskIndexController>::instance()->removeAndUpdate(); };
        panels.getObjPoint = &NewIndexController::getObjPoint;
        panels.createClipNewindexCell = [](const engine::Point& point, const engine::Size& size, int kind,
                                           int tipId, int layout) {
            Singleton<NewIndexController>::instance()->CreateClipNewindexCell(point, size, kind, tipId,
                                                                              layout);
        };
        panels.makeResourcePurchasePages = [](PanelHooks::ShopPage& props, PanelHooks::ShopPage& resources) {
            props = {new SuperShop(3), callfuncO_selector(SuperShop::refresh)};
            resources = {new BuyResource(), callfuncO_selector(BuyResource::refresh)};
            return true;
        };
        PanelHooks::install(panels);
    }

    // The updaters restart and show the lock dialog through the game controller; a finished update
    // posts the platform login again (login mode 0) from the running login scene.
    {
        UpdateFlow flow;
        flow.restartGame = [] { Singleton<GameController>::instance()->reStartGame(nullptr); };
        flow.showLockError = [](int kind, const std::string& text) {
            Singleton<GameController>::instance()->showLockError(kind, text, nullptr);
        };
        flow.loginAgain = [] {
            GameController* game = Singleton<GameController>::instance();
            engine::Node* login = game->getLoginScene();
            if (!login || login != engine::Director::sharedDirector()->getRunningScene()) return false;
            game->postClicked(0);
            return true;
        };
        installUpdateFlow(flow);
    }

    // A panel's return road reopens its target through the hub of the running city, when there is one.
    BaseView::installOpenViewHook([](int operation, int viewId, int first, int second, engine::Object* obj) {
        if (BuildLayerController* hub = Singleton<Global>::instance()->getBuildLayerController())
            hub->openViewByViewId(operation, viewId, first, second, obj);
    });
}
