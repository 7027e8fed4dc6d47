// Player state and Global reach the city through the port that start-up installs; without it the
// state still changes and the city sees nothing, as when no city is up.
#include "city/CityContext.h"
#include "core/CityPort.h"

#include "GameHooks.h"
#include "activities/RechargeMgr.h"
#include "city/GetAwardPrompt.h"
#include "city/MainUI.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/UserDefault.h"
#include "resources/LanguageManager.h"
#include "support/StateTest.h"
#include "ui/PopUpViewManager.h"

#include <tuple>

namespace {

// The level push "108" as the server sends it.
engine::Dictionary* levelPush(const char* level) {
    engine::Dictionary* body = engine::Dictionary::create();
    body->setObject(engine::String::create(level), "UserLevel");
    engine::Dictionary* push = engine::Dictionary::create();
    push->setObject(body, "body");
    return push;
}

struct CityCase {
    const char* name;
    // Makes the lower layer's call with ui live as Global's interface; true when the city saw it.
    bool (*reached)(MainUI& ui);
};

const CityCase kCityCases[] = {
    {"NickName",
     [](MainUI& ui) {
         player()->setNickName("Ma Chao");
         return ui.getName() == "Ma Chao";
     }},
    {"Camp",
     [](MainUI& ui) {
         player()->setUserCamp(2);
         return ui.getCamp() == 2;
     }},
    {"DailyRewardFlash",
     [](MainUI& ui) {
         // The interface's entry row, whose daily-task icon (3) glows.
         if (!ui.getGainGround()) return false;
         player()->setRewardDailyNum(1);
         return ui.isGroundFlashing(3);
     }},
    {"ButtonPriority", [](MainUI&) { return global()->getUiBtnPriority() == 50; }},
    {"ShoppingMall",
     [](MainUI&) {
         const std::string key = texts()->getServerIdAndUserId() + "isCompleted";
         engine::UserDefault::sharedUserDefault()->setIntegerForKey(key.c_str(), 1);
         const int before = RechargeMgr::entranceCallsForTests();
         global()->openShoppingMall();
         return RechargeMgr::entranceCallsForTests() == before + 1;
     }},
    {"OtherMoney",
     [](MainUI&) {
         global()->otherMoney();
         return panels()->getViewById(161) != nullptr;
     }},
    {"AwardPromptRecheck",
     [](MainUI&) {
         engine::Dictionary* target = engine::Dictionary::create();
         target->setObject(engine::String::create("20"), "1");
         global()->setTodyTarget(target);
         // The interface placed the prompt and had it check once already.
         const int before = GetAwardPrompt::shareGetAwardPrompt()->getCheckCount();
         player()->setFightPower(300);
         return GetAwardPrompt::shareGetAwardPrompt()->getCheckCount() == before + 1;
     }},
    {"LevelUpEffect",
     [](MainUI&) {
         engine::Layer* top = engine::Layer::create();
         global()->setTopLayer(top);
         player()->setCurrScene(MAIN_CITY_SCENE);
         player()->updateLevelByEvent(levelPush("9"));
         return top->getChildrenCount() == 1;
     }},
};

} // namespace

class CityPortTest : public StateTest {
protected:
    void TearDown() override {
        installGameHooks();
        StateTest::TearDown();
    }
};

class CityPortCaseTest : public CityPortTest,
                         public ::testing::WithParamInterface<std::tuple<CityCase, bool>> {};

TEST_P(CityPortCaseTest, TheCitySeesTheCallOnlyThroughTheInstalledPort) {
    const auto& [c, installed] = GetParam();
    if (!installed) installCityPort(nullptr);
    // The currency tabs need the sample frames and a running scene.
    engine::FileUtils::sharedFileUtils()->addSearchPath(std::string(VELMO_ASSETS) + "/");
    runEmptyScene();
    engine::RefPtr<MainUI> mainUI = MainUI::create();
    Singleton<CityContext>::instance()->setMainUI(mainUI);
    EXPECT_EQ(c.reached(*mainUI), installed);
}

INSTANTIATE_TEST_SUITE_P(Cases, CityPortCaseTest,
                         ::testing::Combine(::testing::ValuesIn(kCityCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Installed" : "Uninstalled");
                         });

TEST_F(CityPortTest, WithoutThePortThePlayerStateStillChanges) {
    installCityPort(nullptr);
    engine::RefPtr<MainUI> mainUI = MainUI::create();
    Singleton<CityContext>::instance()->setMainUI(mainUI);
    player()->setNickName("Ma Chao");
    player()->setUserCamp(2);
    player()->setRewardDailyNum(4);
    EXPECT_EQ(player()->getNickName(), "Ma Chao");
    EXPECT_EQ(player()->getUserCamp(), 2);
    EXPECT_EQ(player()->getRewardDailyNum(), 4u);
    EXPECT_EQ(mainUI->getName(), "");
}
