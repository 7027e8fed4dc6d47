// The whole login road over loopback, from the launch on: the application delegate starts the intro, the
// channel login screen's button starts the SDK login (answered from the SDK stand-in's thread), the
// platform login ("LoginUI.MoveLoginUser" on the platform peer) names the game and battle peers, and the
// game-server login leads on. The roads: a new role through role creation and the camp choice into the
// first battle, entered once; the city's re-login after the background; a recharge order from the shop
// position to the SDK's pay; the release of the features before a battle and before a re-login and their
// rebuilding for the city. The fixture fails a test whose log holds the password, the channel token or
// the server token.
#include "academy/AcademyController.h"
#include "barracks/BarracksController.h"
#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/BattleNewIndexScene.h"
#include "battle/scenes/BattlePVEScene.h"
#include "bridge/AppDelegate.h"
#include "bridge/ProductManager.h"
#include "bridge/VerifyMgr.h"
#include "chat/ChatGlobal.h"
#include "city/CityScene.h"
#include "config/BuildCfgListModel.h"
#include "core/PlayerInfo.h"
#include "core/base/ScrambleKeys.h"
#include "core/model/BackPackModelList.h"
#include "core/model/BuildListModel.h"
#include "core/scenes/CloudScene.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "friends/FriendController.h"
#include "generals/model/GeneralListModel.h"
#include "inventory/BackPackController.h"
#include "legion/LegionController.h"
#include "login/CountrySelectPanel.h"
#include "login/CreateRole.h"
#include "login/GameController.h"
#include "login/IntroLayer.h"
#include "login/LoginLayer.h"
#include "login/QuickLoginView.h"
#include "login/QuickSdkController.h"
#include "mail/MailController.h"
#include "net/CAsyncSocket.h"
#include "net/CitySocket.h"
#include "peers/BattlePeer.h"
#include "peers/GamePeer.h"
#include "platform/QuickSdk.h"
#include "resources/LanguageManager.h"
#include "support/NetTest.h"
#include "support/NoAssetMisses.h"
#include "support/PlatformLoginTest.h"
#include "support/StepUntil.h"
#include "support/TouchTap.h"
#include "ui/LoadingView.h"
#include "ui/SystemTip.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

using namespace engine;

namespace {

constexpr const char* kUid = "road-uid-31";
constexpr const char* kPlaceholderAccount = "rd4417";

// T as the running scene or one of its children, or null.
template <class T> T* onStage() {
    Scene* scene = Director::sharedDirector()->getRunningScene();
    if (!scene) return nullptr;
    if (auto* self = dynamic_cast<T*>(scene)) return self;
    if (!scene->getChildren()) return nullptr;
    for (Object* child : *scene->getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

platform::QuickSdk* standIn() {
    return platform::QuickSdk::shared();
}
GameController* controller() {
    return Singleton<GameController>::instance();
}
int countOf(const std::vector<std::string>& list, const std::string& item) {
    int n = 0;
    for (const std::string& s : list)
        n += s == item ? 1 : 0;
    return n;
}

// The feature singletons of the release tables that a battle takes and a re-login takes too.
struct Feature {
    const char* name;
    bool (*alive)();
};
template <class T> bool alive() {
    return Singleton<T>::hasInstance();
}
const Feature kReleasedForBattle[] = {
    {"AcademyController", &alive<AcademyController>},   {"LegionController", &alive<LegionController>},
    {"MailController", &alive<MailController>},         {"FriendController", &alive<FriendController>},
    {"BackPackController", &alive<BackPackController>}, {"BuildListModel", &alive<BuildListModel>},
    {"GeneralListModel", &alive<GeneralListModel>},
};
const Feature kKeptForBattle[] = {
    {"BarracksController", &alive<BarracksController>},
    {"BattleGlobal", &alive<BattleGlobal>},
    {"BackPackModelList", &alive<BackPackModelList>},
    {"BuildCfgListModel", &alive<BuildCfgListModel>},
};

class LoginRoadTest : public PlatformLoginTest {
protected:
    void SetUp() override {
        // An installed game: no first start.
        config().firstStart = false;
        PlatformLoginTest::SetUp();
        ScrambleKeys::resetForTests();
        platform::QuickSdk::resetForTests();
        // The sample package alone: the road meets what the game ships.
        FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        // The login replies, with the guide of a new role at its start (the first battle's condition).
        const std::string replies = tempPath("replies");
        std::filesystem::create_directories(replies);
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(VELMO_TEST_DATA) + "/login")) {
            std::string text = readFile(entry.path().string());
            const std::string from = "\"GuideProcessId\":\"9\"";
            if (const auto at = text.find(from); at != std::string::npos)
                text.replace(at, from.size(), "\"GuideProcessId\":\"1\"");
            std::ofstream(replies + "/" + entry.path().filename().string(), std::ios::binary) << text;
        }
        ASSERT_TRUE(game.loadLoginReplies(replies));
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(battle.start());
        platform->setGame("127.0.0.1", game.port(), battle.port());
        platform->setLoginExtra(
            R"("RechargeConfig":{"1":{"ProductId":"gold60","ProductName":"60 Gold",)"
            R"("Cash":"6"},"2":{"ProductId":"gold300","ProductName":"300 Gold","Cash":"30"}})");
        UserDefault::sharedUserDefault()->setIntegerForKey("server-ID", 1);
        UserDefault::sharedUserDefault()->setStringForKey("server-name", "Peer Server One");
        launch();
    }
    void TearDown() override {
        EXPECT_TRUE(testsupport::noAssetMisses(misses));
        standIn()->joinAnswer();
        delegate = nullptr;
        PlatformLoginTest::TearDown();
        platform::QuickSdk::resetForTests();
        ScrambleKeys::resetForTests();
    }
    // The application's launch: the hooks, the game controller and the channel SDK's notifiers, the
    // intro scene; the SDK answers the login button with the test account.
    void launch() {
        Director::resetShared();
        FileUtils::sharedFileUtils()->setStorePath(host().storePath() + "/");
        delegate = RefPtr<AppDelegate>::adopt(new AppDelegate());
        ASSERT_TRUE(delegate->applicationDidFinishLaunching());
        ASSERT_TRUE(VerifyMgr::writeIntoConfigFile());
        Singleton<QuickSdkController>::instance()->setPlaceholderAccount(kPlaceholderAccount, kPassword);
        standIn()->setLoginAnswer(platform::QuickSdkUser{kUid, "Road Runner", kChannelToken});
    }
    // Frames of 0.05 s on the virtual clock until pred holds, a reply on its way given real time first
    // (false after kDriveSeconds of game time or the hang guard).
    bool driveUntil(const std::function<bool()>& pred) {
        return driveWithReplyGrace([this](float dt) { frame(dt); }, pred);
    }
    // One frame; a new running scene that is the first battle or holds the city is counted.
    void frame(float dt = 0.05f) {
        stepFrames(1, dt);
        Scene* scene = Director::sharedDirector()->getRunningScene();
        if (scene == lastScene) return;
        lastScene = scene;
        battleEntries += dynamic_cast<BattleNewIndexScene*>(scene) != nullptr;
        cityEntries += onStage<CityScene>() != nullptr;
    }
    // From the intro to the game-server login: the login button touched, the SDK's answer, the
    // platform login and its 10000 reply.
    void touchLoginButton() {
        // A spinner up (a reply of the start still on its way, as under load) would swallow the touch.
        ASSERT_TRUE(driveUntil([] {
            return onStage<QuickLoginView>() != nullptr && !Singleton<LoadingView>::instance()->isLoading();
        }));
        ASSERT_NE(onStage<IntroLayer>(), nullptr); // the login screen sits on the intro scene
        XCustomButton* button = onStage<QuickLoginView>()->getLoginButton();
        ASSERT_NE(button, nullptr);
        testsupport::tap(1, testsupport::centreOf(button));
        ASSERT_TRUE(driveUntil([&] { return platform->callCount("LoginUI.MoveLoginUser") == 1; }));
    }
    // The road of a player who has a role into the city.
    void intoTheCity() {
        game.setLoginAnswer(GamePeer::LoginAnswer::Success);
        // The first battle is behind this account.
        UserDefault::sharedUserDefault()->setIntegerForKey("N812_1_Fistbattle", 1);
        touchLoginButton();
        ASSERT_TRUE(driveUntil([] { return onStage<CityScene>() && onStage<CityScene>()->isStarted(); }));
    }

    // Every road from the launch on meets only what the assets hold.
    AssetMisses misses;
    GamePeer game;
    BattlePeer battle;
    RefPtr<AppDelegate> delegate;
    // Compared only, never read: the scene may be gone.
    const Scene* lastScene = nullptr;
    int battleEntries = 0;
    int cityEntries = 0;
};

} // namespace

TEST_F(LoginRoadTest, ANewRoleGoesFromTheSdkLoginThroughCreationAndCampIntoTheFirstBattleOnce) {
    // Launch: the game controller registered its init notifier before the SDK controller's six.
    EXPECT_EQ(standIn()->registrations(),
              (std::vector<std::string>{"init", "login", "switchAccount", "init", "logout", "exit", "pay"}));
    game.setLoginAnswer(GamePeer::LoginAnswer::NoRole);
    touchLoginButton();
    ASSERT_FALSE(standIn()->requests().empty());
    EXPECT_EQ(standIn()->requests().front(), "login");
    EXPECT_EQ(lastParam("LoginType"), "4");
    EXPECT_EQ(lastParam("ServerId"), "1");
    EXPECT_EQ(lastParam("QuickUid"), kUid);
    EXPECT_EQ(lastParam("UserName"), kPlaceholderAccount);

    // 10000: both connections at the peers the platform named; the game-server login with its token.
    ASSERT_TRUE(driveUntil([&] { return game.countOf(10009) == 1; }));
    CitySocket* city = Singleton<CitySocket>::instance();
    EXPECT_EQ(city->getSocketIp(), "127.0.0.1");
    EXPECT_EQ(city->getSocketPort(), game.port());
    EXPECT_EQ(CAsyncSocket::GetInstance()->getSocketIp(), "127.0.0.1");
    EXPECT_EQ(CAsyncSocket::GetInstance()->getSocketPort(), battle.port());
    EXPECT_EQ(game.messagesOfType(10009)[0].paraText("pyKey"), PlatformPeer::kServerToken);
    EXPECT_EQ(controller()->getCurServerName(), "Peer Server One");
    EXPECT_EQ(UserDefault::sharedUserDefault()->getIntegerForKey("server-ID"), 1);

    // No role: the bar runs full, then role creation with the server's first name.
    ASSERT_TRUE(driveUntil([] { return onStage<CreateRole>() != nullptr; }));
    CreateRole* role = onStage<CreateRole>();
    ASSERT_TRUE(driveUntil([&] { return role->getName() == "Zhao Yun"; }));
    EXPECT_EQ(game.countOf(10003), 1u);
    role->setName("Road Lord");
    role->OnCreateBtnClick(nullptr);
    ASSERT_TRUE(driveUntil([] { return onStage<CountrySelectPanel>() != nullptr; }));
    ASSERT_EQ(game.countOf(10006), 1u);
    EXPECT_EQ(game.messagesOfType(10006)[0].paraText("NickName"), "Road Lord");
    EXPECT_EQ(game.messagesOfType(10006)[0].paraText("pyKey"), PlatformPeer::kServerToken);

    // The camp: its reply is the second login, into the first battle (guide 1, never fought).
    CountrySelectPanel* camp = onStage<CountrySelectPanel>();
    camp->OnBtnClick(Integer::create(2));
    camp->JoinCamp();
    ASSERT_TRUE(driveUntil([] { return onStage<BattleNewIndexScene>() != nullptr; }));
    ASSERT_EQ(game.countOf(13007), 1u);
    EXPECT_EQ(game.messagesOfType(13007)[0].paraNumber("UserCamp"), 2);
    EXPECT_EQ(player()->getNickName(), "Road Lord");
    EXPECT_EQ(player()->getUserCamp(), 2);
    EXPECT_EQ(player()->getID(), 812);
    // The new role is reported to the SDK once, as new.
    EXPECT_EQ(countOf(standIn()->requests(), "createRole"), 1);
    EXPECT_EQ(standIn()->lastRole().getGameRoleName(), "Road Lord");
    EXPECT_EQ(standIn()->lastRole().getServerName(), "Peer Server One");
    const std::string key = texts()->getServerIdAndUserId() + "Fistbattle";
    EXPECT_EQ(UserDefault::sharedUserDefault()->getIntegerForKey(key.c_str()), 1);
    // The battle runs on; nothing enters it a second time.
    for (int i = 0; i < 60; ++i)
        frame();
    EXPECT_EQ(battleEntries, 1);
    EXPECT_NE(onStage<BattleNewIndexScene>(), nullptr);
    EXPECT_EQ(cityEntries, 0);

    // A later login of the same account goes to the city: the first battle is behind it.
    controller()->loginAccount(nullptr);
    ASSERT_TRUE(driveUntil([] { return onStage<CityScene>() != nullptr; }));
    EXPECT_EQ(game.countOf(10009), 2u);
    EXPECT_EQ(battleEntries, 1);
    EXPECT_EQ(cityEntries, 1);
    // The capture the fixture searches for secrets saw the whole road.
    EXPECT_TRUE(capture->contains("http: LoginUI.MoveLoginUser 200 10000"));
    EXPECT_TRUE(capture->contains("tcp: 10009 1"));
    EXPECT_TRUE(capture->contains("tcp: 13007 1"));
}

TEST_F(LoginRoadTest, TheCityLogsInAgainAfterTheBackground) {
    intoTheCity();
    CityScene* cityLayer = onStage<CityScene>();
    ASSERT_EQ(game.countOf(10009), 1u);
    const int connections = game.acceptedCount();
    player()->setNickName("before the background");

    delegate->applicationDidEnterBackground();
    ASSERT_TRUE(driveUntil([] { return !Singleton<CitySocket>::instance()->checkConnect(); }));
    delegate->applicationWillEnterForeground();
    EXPECT_TRUE(Singleton<LoadingView>::instance()->isLoading());
    // A new connection and the same login again; its reply refills the player and closes the spinner.
    ASSERT_TRUE(driveUntil([&] { return player()->getNickName() == "Peer Lord"; }));
    EXPECT_EQ(game.countOf(10009), 2u);
    EXPECT_EQ(game.acceptedCount(), connections + 1);
    EXPECT_EQ(game.messagesOfType(10009)[1].paraText("pyKey"), PlatformPeer::kServerToken);
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    EXPECT_EQ(SystemTip::findOn(nullptr), nullptr);
    EXPECT_EQ(onStage<CityScene>(), cityLayer); // still the same city
    EXPECT_EQ(controller()->getResetCityDataCount(), 1);
    EXPECT_EQ(platform->callCount("LoginUI.MoveLoginUser"), 1); // no platform login again
}

TEST_F(LoginRoadTest, ARechargeOrderGoesFromTheShopPositionToTheSdksPay) {
    intoTheCity();
    // The products came with the platform login.
    ASSERT_NE(Singleton<ProductManager>::instance()->getProductModelByIndex(2), nullptr);
    const std::size_t roleReports = standIn()->requests().size();

    ASSERT_TRUE(Singleton<QuickSdkController>::instance()->CreateOrder(1));
    ASSERT_TRUE(driveUntil([&] {
        return platform->callCount("RechargeUI.CreateOrder") == 1 &&
               HttpClient::getInstance()->pending() == 0;
    }));
    EXPECT_EQ(lastParam("AccountId"), kUid);
    EXPECT_EQ(lastParam("ProductId"), "1");
    EXPECT_EQ(lastParam("Cash"), "30.000000");
    EXPECT_EQ(lastParam("ServerId"), std::to_string(player()->getSerVerId()));
    EXPECT_EQ(lastParam("UserId"), "812");
    EXPECT_EQ(lastParam("PlayerLevel"), std::to_string(player()->getLevel()));

    // The SDK is asked to pay, and for nothing else: a payment is no role report.
    ASSERT_EQ(standIn()->requests().size(), roleReports + 1);
    EXPECT_EQ(standIn()->requests().back(), "pay");
    const platform::OrderInfo& order = standIn()->lastOrder();
    EXPECT_EQ(order.getGoodsID(), "gold300");
    EXPECT_EQ(order.getGoodsName(), "300 Gold");
    EXPECT_EQ(order.getCpOrderID(), "ORD-1001");
    EXPECT_EQ(order.getAmount(), 30.0);
    EXPECT_EQ(standIn()->lastPayRole().getGameRoleName(), "Peer Lord");
    EXPECT_EQ(standIn()->lastPayRole().getGameRoleID(), "812");
    EXPECT_EQ(standIn()->lastPayRole().getServerName(), "Peer Server One");
    EXPECT_EQ(order.getCallbackUrl(), "http://127.0.0.1:" + std::to_string(http.port()) +
                                          "/kw_platform/interface/Notify/payQuickSDK.php");
    EXPECT_EQ(UserDefault::sharedUserDefault()->getStringForKey("OrdersNum", ""), "ORD-1001");

    // The payment itself credits nothing; the game server's push "118" does.
    const int gold = player()->getGold();
    standIn()->completePay("sdk-order-1");
    stepFrames(2, 0.05f);
    EXPECT_EQ(player()->getGold(), gold);
    ASSERT_TRUE(game.pushRecharge(300));
    ASSERT_TRUE(driveUntil([&] { return player()->getGold() == gold + 300; }));
}

TEST_F(LoginRoadTest, FeaturesGoBeforeABattleAndARelogInAndTheCityBuildsThemAgain) {
    intoTheCity();
    // The city builds the features.
    controller()->registeredModel();
    for (const Feature& f : kReleasedForBattle)
        EXPECT_TRUE(f.alive()) << f.name;
    Singleton<BattleGlobal>::instance();
    bag();
    Singleton<BuildCfgListModel>::instance();
    BarracksController* barracks = Singleton<BarracksController>::instance();
    BattleGlobal* battleGlobal = Singleton<BattleGlobal>::instance();

    // On the way to a battle the clouds take the city's features; the barracks, the battle globals,
    // the inventory list and the building table stay.
    CloudScene::transToCloudScene(kBattleServiceScenePVE, nullptr, false);
    ASSERT_TRUE(driveUntil([] { return onStage<CloudScene>() != nullptr; }));
    for (const Feature& f : kReleasedForBattle)
        EXPECT_FALSE(f.alive()) << f.name;
    for (const Feature& f : kKeptForBattle)
        EXPECT_TRUE(f.alive()) << f.name;
    EXPECT_EQ(Singleton<BarracksController>::instance(), barracks);
    EXPECT_EQ(Singleton<BattleGlobal>::instance(), battleGlobal);
    ASSERT_TRUE(driveUntil([] { return onStage<BattlePVEScene>() != nullptr; }));

    // Back from the battle, the scene change logs in again (13009): everything goes first, then the
    // new city builds it again.
    controller()->changeSceen(nullptr);
    for (const Feature& f : kKeptForBattle)
        EXPECT_FALSE(f.alive()) << f.name;
    for (const Feature& f : kReleasedForBattle)
        EXPECT_FALSE(f.alive()) << f.name;
    ASSERT_TRUE(driveUntil([&] { return game.countOf(13009) == 1; }));
    ASSERT_TRUE(
        driveUntil([] { return onStage<CityScene>() != nullptr && !controller()->isSceneChanging(); }));
    // The new city initialised the features again when it was made.
    EXPECT_TRUE(Singleton<BarracksController>::instance()->isInitialized());
    EXPECT_EQ(Singleton<AcademyController>::instance()->getInitializationCount(), 1);
    EXPECT_TRUE(Singleton<MailController>::instance()->isInitialized());
    EXPECT_NE(Singleton<ChatGlobal>::instance()->getChatController(), nullptr);
}
