// What the city hub asks of the features above it (the city's main interface, the login's server list,
// the friend list) goes through the ports that start-up installs: with them each call reaches the live
// feature, without them the hub stays as it is and nothing opens.
#include "buildings/BuildLayerController.h"

#include "GameHooks.h"
#include "buildings/UPLevelDialog.h"
#include "chat/ChatGlobal.h"
#include "city/CityContext.h"
#include "city/MainUI.h"
#include "core/CityPort.h"
#include "core/FriendPort.h"
#include "core/Global.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "friends/FriendListPanel.h"
#include "net/LoginPort.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "support/CoreTest.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using namespace engine;

namespace {

PopUpViewManager* manager() {
    return panels();
}

void operate(BuildLayerController& hub, int type) {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(type), "operateType");
    params->setObject(Integer::create(0), "buildingId");
    params->setObject(Integer::create(1), "viewindex");
    hub.openView(params, 0, 0, nullptr);
}

struct City {
    BuildLayerController& hub;
    MainUI& ui;
    Layer& bottom;
    Layer& friends;
    GamePeer& game;
    std::function<void()> settle;
};

struct HubCase {
    const char* name;
    // Makes the hub's call; true when the feature above saw it.
    bool (*reached)(City& city);
    // Takes the answer of the port the call goes through away.
    void (*uninstall)();
};

const HubCase kHubCases[] = {
    {"VipWindow",
     [](City& c) {
         operate(c.hub, 37);
         return manager()->getPanelById(234) != nullptr;
     },
     [] { installCityPort(nullptr); }},
    {"BattleEntry",
     [](City& c) {
         c.hub.openViewByViewId(0, 349, 0, 0, nullptr);
         return manager()->getPanelById(349) != nullptr;
     },
     [] { installCityPort(nullptr); }},
    {"QuickMenu",
     [](City& c) {
         c.hub.openViewByViewId(0, 600, 0, 0, nullptr);
         return manager()->getPanelById(600) != nullptr;
     },
     [] { installCityPort(nullptr); }},
    // With no building chosen the tool bar comes back as the main interface's head button: the lord's
    // function dialog on the bottom menu layer.
    {"HeadButton",
     [](City& c) {
         c.hub.setButtomBtnType(2, nullptr);
         c.hub.showSelectedBuildToolBar();
         return dynamic_cast<UPLevelDialog*>(c.bottom.getChildByTag(UPLevelDialog::kTag)) != nullptr;
     },
     [] { installCityPort(nullptr); }},
    // The lord's menu comes only while the main interface is up.
    {"RoleMenu",
     [](City& c) {
         c.hub.showRoleButtomMenuItem();
         return c.bottom.getChildByTag(BuildLayerController::kRoleMenuTag) != nullptr;
     },
     [] { installCityPort(nullptr); }},
    {"TaskIconOnAnAward",
     [](City& c) {
         c.ui.removeNewTaskIcon(0);
         RefPtr<Object> reply = CJsonReader::CJsonToObject(R"({"flag":0,"message":{"-1":"no"}})");
         c.hub.onGetTaskAwardCallBack(reply.get());
         return c.ui.getTaskIconState() == 1;
     },
     [] { installCityPort(nullptr); }},
    {"ServerList",
     [](City& c) {
         operate(c.hub, 52);
         c.settle();
         return c.game.countOf(13053) == 1 && manager()->getPanelById(230) != nullptr;
     },
     [] { installLoginPort(nullptr); }},
    {"FriendList",
     [](City& c) {
         c.hub.openViewByViewId(0, 173, 0, 0, nullptr);
         return dynamic_cast<FriendListPanel*>(c.friends.getChildByTag(FriendListPanel::kTag)) != nullptr;
     },
     [] { installFriendPort(nullptr); }},
};

class HubCityCallsTest : public PanelNetTest,
                         public ::testing::WithParamInterface<std::tuple<HubCase, bool>> {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        Scene* scene = Director::sharedDirector()->getRunningScene();
        bottom = Layer::create();
        scene->addChild(bottom.get());
        global()->setBottomMenuLayer(bottom.get());
        friends = Layer::create();
        scene->addChild(friends.get());
        global()->setFriendLayer(friends.get());
        hub = BuildLayerController::create();
        scene->addChild(hub.get());
        Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
        Singleton<ChatGlobal>::instance()->init();
        ui = MainUI::create();
        scene->addChild(ui.get());
        Singleton<CityContext>::instance()->setMainUI(ui.get());
        // The VIP window waits for the end of the guide.
        const std::string key = texts()->getServerIdAndUserId() + "isCompleted";
        UserDefault::sharedUserDefault()->setIntegerForKey(key.c_str(), 1);
    }
    void TearDown() override {
        installGameHooks();
        manager()->removeAllView();
        global()->setFriendLayer(nullptr);
        global()->setBottomMenuLayer(nullptr);
        PanelNetTest::TearDown();
    }
    RefPtr<Layer> bottom;
    RefPtr<Layer> friends;
    RefPtr<BuildLayerController> hub;
    RefPtr<MainUI> ui;
};

} // namespace

TEST_P(HubCityCallsTest, TheCallReachesTheFeatureOnlyThroughTheInstalledPort) {
    const auto& [c, installed] = GetParam();
    if (!installed) c.uninstall();
    City city{*hub, *ui, *bottom, *friends, game, [this] { settle(); }};
    EXPECT_EQ(c.reached(city), installed);
}

INSTANTIATE_TEST_SUITE_P(Cases, HubCityCallsTest,
                         ::testing::Combine(::testing::ValuesIn(kHubCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Installed" : "Uninstalled");
                         });

// Without a city the installed answers find no map and no interface, and make nothing from what is not
// a building; the defaults answer as no city and no friends at all.
class CityPortWithoutACityTest : public CoreTest {};

TEST_F(CityPortWithoutACityTest, TheBuildingsFindNoMapNoInterfaceAndMakeNothing) {
    installGameHooks();
    CityPort::Default none;
    for (CityPort* port : {&cityPort(), static_cast<CityPort*>(&none)}) {
        SCOPED_TRACE(port == &none ? "the default" : "the city's answer");
        Point at(3, 4);
        EXPECT_FALSE(port->mainUIUp());
        EXPECT_FALSE(port->taskBottmRightPoint(at));
        EXPECT_EQ(at, Point(3, 4));
        EXPECT_EQ(port->cityMap(), nullptr);
        EXPECT_EQ(port->cityBuilding(14, 1), nullptr);
        RefPtr<Node> notABuilding(Node::create());
        EXPECT_EQ(port->makeBuildMenu(notABuilding.get()), nullptr);
        EXPECT_EQ(port->makeBuildMenu(nullptr), nullptr);
        // Nothing to record on, to remove from or to add to.
        port->setPlatformGeneral(notABuilding.get(), 2, 11);
        port->removeGiveBox(3);
        port->addGiveBox(3, 516, 0, "Ann", 77);
        port->addGoodWineBtn(11);
        EXPECT_EQ(notABuilding->getChildrenCount(), 0u);
    }
    EXPECT_EQ(none.makeSiegeCountdown(10, "Lu Bu"), nullptr);
    FriendPort::Default noFriends;
    EXPECT_EQ(noFriends.visitedCity(), nullptr);
    EXPECT_NE(friendPort().visitedCity(), nullptr)
        << "the friends' answer hands out the visited city's record";
}
