// Player state, Global and the battles ask the features above them through the ports that start-up installs;
// without them the answers are those of features freshly made with nothing loaded.
#include "core/GuidePort.h"
#include "core/LegionPort.h"
#include "core/ProductPort.h"
#include "core/TowerPort.h"
#include "net/LoginPort.h"

#include "GameHooks.h"
#include "battle/scenes/BattleGlobal.h"
#include "bridge/Platforms_Login.h"
#include "bridge/ProductManager.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "legion/LegionController.h"
#include "login/GameController.h"
#include "login/QuickSdkController.h"
#include "support/StateTest.h"
#include "tower/MushoudenController.h"

#include <tuple>

namespace {

engine::Dictionary* dict(std::initializer_list<std::pair<const char*, engine::Object*>> pairs) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (auto& [k, v] : pairs)
        d->setObject(v, k);
    return d;
}

struct FeatureCase {
    const char* name;
    // Asks through the lower layer and reads the result.
    int (*run)();
    int installed;
    int uninstalled;
    // Takes the answer of the feature's port away.
    void (*uninstall)();
};

const FeatureCase kFeatureCases[] = {
    // Mode 3 opens at guide step 7 of the guide table; without the guide no step gates it.
    {"GuideGate",
     [] {
         player()->setGuideProcessId(4);
         return static_cast<int>(global()->checkFightIsOpen(3));
     },
     0, 1, [] { installGuidePort(nullptr); }},
    {"LegionContribution",
     [] {
         Singleton<LegionController>::instance()->setCurContribution(100);
         global()->attaptAttachment(3, 6, 25);
         return Singleton<LegionController>::instance()->getCurContribution();
     },
     125, 100, [] { installLegionPort(nullptr); }},
    // Product 1 costs 6, not yet recharged: doubled; without products nothing is.
    {"RechargeProduct",
     [] {
         engine::Dictionary* row =
             dict({{"Cash", engine::String::create("6.00")}, {"Coin", engine::String::create("60")}});
         Singleton<ProductManager>::instance()->getProductInfFromServer(
             dict({{"RechargeConfig", dict({{"1", row}})}}));
         player()->setRechargeDoubleInfo(nullptr);
         return static_cast<int>(player()->isRechargeDouble(0));
     },
     1, 0, [] { installProductPort(nullptr); }},
    {"RoleReport",
     [] {
         player()->updateLevelByEvent(dict({{"body", dict({{"UserLevel", engine::String::create("8")}})}}));
         return Singleton<QuickSdkController>::instance()->getRoleReportCount();
     },
     1, 0, [] { installLoginPort(nullptr); }},
    // The battle entry's team-instance button enters the tower's team instance; without the tower it
    // enters nothing.
    {"TeamInstanceEntry",
     [] {
         Singleton<BattleGlobal>::instance()->openMengJianZhuan();
         return Singleton<MushoudenController>::instance()->getEntries();
     },
     1, 0, [] { installTowerPort(nullptr); }},
    // The platform bridge's server choice posts the login in mode 5; without the login road nothing is
    // posted (and no login controller is made).
    {"ServerChoiceLogin",
     [] {
         Platforms_Login::shareMyself()->loginWhenSelectServer();
         if (!Singleton<GameController>::hasInstance()) return -1;
         GameController* game = Singleton<GameController>::instance();
         return game->getPostCount() * 10 + game->getLastPostMode();
     },
     15, -1, [] { installLoginPort(nullptr); }},
};

} // namespace

class FeaturePortsTest : public StateTest,
                         public ::testing::WithParamInterface<std::tuple<FeatureCase, bool>> {
protected:
    void TearDown() override {
        installGameHooks();
        StateTest::TearDown();
    }
};

TEST_P(FeaturePortsTest, AnswersComeFromTheInstalledFeaturesOrTheFreshDefaults) {
    const auto& [c, installed] = GetParam();
    if (!installed) c.uninstall();
    EXPECT_EQ(c.run(), installed ? c.installed : c.uninstalled);
}

INSTANTIATE_TEST_SUITE_P(Cases, FeaturePortsTest,
                         ::testing::Combine(::testing::ValuesIn(kFeatureCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Installed" : "Uninstalled");
                         });
