// The city and the legion boss's flow (its rewards 15085, a summon 15086 that the peer follows with push
// "205") played while the loopback game peer sends pushes of every kind the started city listens to, one
// every few frames, each with another reply's body. Every reply still reaches its panel, no spinner is
// left up, the connection reads every byte the peer wrote and the frame loop keeps up with the stream.
#include "boss/BossViewIds.h"
#include "boss/LegionBoss.h"
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "net/CitySocket.h"
#include "support/PanelNetTest.h"
#include "support/StartedCity.h"
#include "ui/LoadingView.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// Pushes that end the session by design (114 the account locked, 117 a login elsewhere): the client
// closes its connection and shows why, so nothing after them is the stream's.
const std::set<int> kSessionEnders = {114, 117};
// A push that takes the screen from whatever shows (901, the arena's opponent found, opens the match;
// 123, a step of the guide, closes every window): the stream sends it between the flows, not while one is
// under way, so that how many flows it cuts short does not depend on how many frames the machine takes
// for a reply (a fast build's frames run ahead of the loopback replies as a loaded machine's fall behind).
const std::set<int> kWindowOpeners = {123, 901};

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(VELMO_TEST_DATA) + "/" + name + ".json");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class PushStreamTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        player()->setShugunLevel(1);
        player()->setCurrScene(kSceneCity);
        player()->setGold(1000);
        testsupport::startCity();
        ASSERT_NE(Singleton<CityContext>::instance()->getCityScene(), nullptr);
        for (const std::string& name : GameEventListener::shareGameEventListener()->subscribedNames()) {
            if (name.empty() || name.size() > 4 || name.find_first_not_of("0123456789") != std::string::npos)
                continue;
            const int type = std::atoi(name.c_str());
            if (((type >= 99 && type <= 999) || type == 1100) && kSessionEnders.count(type) == 0)
                pushes.push_back(type);
        }
        ASSERT_GE(pushes.size(), 10u) << "the started city listens to its pushes";
        bodies = {"{}", "[]", "null", "\"text\"", "2147483648"};
        for (const char* name : {"boss/91022", "arena/91062", "legionhall/24020", "activities/23012",
                                 "boss/91023", "tower/91054"}) {
            const std::string body = fixture(name);
            ASSERT_FALSE(body.empty()) << name;
            bodies.push_back(body);
        }
    }
    void TearDown() override {
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    // One frame's share of the stream: a push every third frame, the kinds and bodies in turn.
    void stream() {
        if (frame++ % 3 != 0) return;
        const int type = pushes[sent % pushes.size()];
        if (flowUnderWay && kWindowOpeners.count(type)) {
            ++sent;
            return;
        }
        const std::string& body = bodies[(sent / pushes.size() + sent) % bodies.size()];
        ASSERT_TRUE(game.push(type, body)) << "push " << type << " (push " << sent << ") after " << lastType;
        lastType = type;
        ++sent;
    }
    // Frames under the stream until pred holds (false after the hang guard).
    bool underStream(const std::function<bool()>& pred) {
        return pumpUntil([&] {
            stream();
            return pred();
        });
    }
    static bool spinnerUp() { return Singleton<LoadingView>::instance()->loadingIsShow(); }

    std::vector<int> pushes;
    std::vector<std::string> bodies;
    long frame = 0;
    bool flowUnderWay = false;
    std::size_t sent = 0;
    int lastType = 0;
};

TEST_F(PushStreamTest, TheLegionBossFlowEndsUnderAStreamOfEveryPush) {
    const std::string rewards =
        R"({"Gold":"180","Devote":"35","ClubDevote":"1200","Fighting":"56000",)"
        R"("CveHurtRCfg":[{"GoodsId":"2","RewardType":"1","GoodsNum":"1"}],"CveOtherRCfg1":[],"CveOtherRCfg2":[]})";
    game.accept(LegionBoss::kAwardRequest, rewards);
    game.accept(LegionBoss::kCallRequest, "{}");
    // A while of the stream alone: the city keeps up.
    ASSERT_TRUE(underStream([&] { return sent >= 3 * pushes.size(); }));
    int done = 0;
    int closedByAPush = 0;
    for (int attempt = 0; attempt < 12 && done < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        // Whatever windows the pushes opened are closed; the flow opens its panel.
        panels()->removeAllView();
        player()->setGold(1000);
        const std::size_t asked = game.countOf(LegionBoss::kAwardRequest);
        ASSERT_TRUE(panels()->open(ViewIds::kLegionBoss, PanelArgs{.first = 3}));
        auto* boss = dynamic_cast<LegionBoss*>(panels()->getPanelById(ViewIds::kLegionBoss));
        ASSERT_NE(boss, nullptr);
        engine::RefPtr<LegionBoss> hold(boss);
        // A push whose own window takes the screen closes the panel: not a fault of the stream; the flow
        // starts again. The window openers wait for the end of the flow.
        flowUnderWay = true;
        const auto open = [&] { return panels()->getPanelById(ViewIds::kLegionBoss) == boss; };
        ASSERT_TRUE(underStream([&] {
            return !open() ||
                   (game.countOf(LegionBoss::kAwardRequest) == asked + 1 && !boss->isRequestPending());
        }));
        if (!open()) {
            ++closedByAPush;
            continue;
        }
        EXPECT_EQ(boss->getPrice(), 180) << "the reply reached its panel";
        ASSERT_NE(boss->getTiers(), nullptr);
        EXPECT_EQ(boss->getTiers()->count(), 1u);
        // The summon: its reply takes the gold and the peer's push "205" follows.
        const std::size_t called = game.countOf(LegionBoss::kCallRequest);
        boss->bossCall();
        ASSERT_TRUE(underStream([&] {
            return !open() ||
                   (game.countOf(LegionBoss::kCallRequest) == called + 1 && !boss->isRequestPending());
        }));
        if (!open()) {
            ++closedByAPush;
            continue;
        }
        EXPECT_EQ(player()->getGold(), 1000 - 180);
        ++done;
        flowUnderWay = false;
        ASSERT_TRUE(underStream([&] { return frame % (3 * static_cast<long>(pushes.size())) == 0; }))
            << "a stretch of every push, the window openers too, between the flows";
    }
    EXPECT_EQ(done, 3) << closedByAPush << " flows closed by a push's window";
    // A few frames more of the stream, then it stops: no spinner is left waiting for a reply that came,
    // and every reply asked for has come.
    const long until = frame + 30;
    ASSERT_TRUE(underStream([&] { return frame >= until; }));
    settle();
    panels()->removeAllView();
    settle();
    EXPECT_FALSE(spinnerUp());
    EXPECT_EQ(Singleton<CitySocket>::instance()->awaitedReplyCount(), 0u);
    EXPECT_NE(Singleton<CityContext>::instance()->getCityScene(), nullptr);
    EXPECT_GE(sent, 3 * pushes.size());
}

} // namespace
