// The battle login through the request helper (RequestDesk::battleLogin) on every road that waits for it
// under the spinner, over the loopback battle peer: a login that never answers takes the spinner down at
// the time-out and clears its road's flag, and a flag-1 login that comes after the time-out still goes
// on to the road's next request; with the battle server out of reach nothing is held at all. The campaign
// battle, whose time-out gives the action points back, starts nothing from a late login and gives the points
// back once.
#include "arena/ArenaViewIds.h"
#include "arena/BattleReportPanel.h"
#include "arena/PlayPorceView.h"
#include "battle/scenes/BattleGlobal.h"
#include "boss/LegionFightingFortress.h"
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "city/MainUI.h"
#include "city/NewCityLayer.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/RankFightModel.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "tower/HeroTowerPanel.h"
#include "tower/LimitTimeWarView.h"
#include "tower/MushoudenController.h"
#include "tower/SelectPartnerView.h"
#include "tower/TowerViewIds.h"
#include "ui/BaseView.h"
#include "ui/LoadingView.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr long long kBattleLogin = 10008;

class BattleLoginTest : public PanelNetTest {
public:
    using PanelNetTest::game;
    void SetUp() override {
        PanelNetTest::SetUp();
        std::vector<std::string> paths = engine::FileUtils::sharedFileUtils()->getSearchPaths();
        paths.push_back(std::string(VELMO_TEST_DATA) + "/scenes/");
        engine::FileUtils::sharedFileUtils()->setSearchPaths(paths);
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        PlayerInfo* player = ::player();
        player->setCurrScene(kSceneCity);
        player->setLevel(60);
        player->setActionPoint(1000);
        player->setGold(100);
        player->setFightPower(1000);
        if (!global()->getTopLayer()) {
            engine::Layer* top = engine::Layer::create();
            engine::Director::sharedDirector()->getRunningScene()->addChild(top);
            global()->setTopLayer(top);
        }
    }
    // What a road made goes before the engine is reset: a city's destructor would otherwise build the
    // process-wide state again after the test.
    void TearDown() override {
        panels()->removeAllView();
        for (const engine::RefPtr<engine::Node>& node : m_kept)
            node->removeFromParentAndCleanup(true);
        m_kept.clear();
        PanelNetTest::TearDown();
    }

    static bool spinning() { return Singleton<LoadingView>::instance()->isLoading(); }
    static engine::Scene* running() { return engine::Director::sharedDirector()->getRunningScene(); }
    template <class T> T* keep(T* node, bool onScene = true) {
        if (!node) return nullptr;
        m_kept.emplace_back(node);
        if (onScene && !node->getParent()) running()->addChild(node);
        return node;
    }
    template <class T> T* opened(int viewId, const PanelArgs& args = {}) {
        EXPECT_TRUE(panels()->open(viewId, args));
        engine::Node* panel = panels()->getPanelById(viewId);
        if (auto* tabs = dynamic_cast<xTab*>(panel)) return dynamic_cast<T*>(tabs->getViewByIndex(0));
        return dynamic_cast<T*>(panel);
    }
    // The campaign battle started on 6 points taken (none left), every answer held: its login is out.
    static constexpr int kCampaignRefund = 6;
    BattleGlobal* startHeldCampaign() {
        const std::size_t logins = battle.countOf(kBattleLogin);
        battle.holdReplies(true);
        player()->setActionPoint(0);
        BattleGlobal* pve = Singleton<BattleGlobal>::instance();
        pve->setPveWarId(101);
        pve->loginBattlePVEScene(nullptr, nullptr, kCampaignRefund);
        EXPECT_TRUE(pumpUntil([&] { return battle.countOf(kBattleLogin) == logins + 1; }));
        return pve;
    }
    // Once the panel's opening requests have their answers.
    bool settled(BaseView* view) {
        if (!view || !pumpUntil([&] { return !view->isRequestPending(); })) return false;
        settle();
        return pumpUntil([&] { return !view->isRequestPending(); });
    }
    CityScene* city() {
        CityScene* scene = keep(CityScene::create());
        Singleton<CityContext>::instance()->setCityScene(scene);
        return scene;
    }
    void guideDone() {
        const std::string key = texts()->getServerIdAndUserId() + "isCompleted";
        engine::UserDefault::sharedUserDefault()->setIntegerForKey(key.c_str(), 1);
    }

private:
    std::vector<engine::RefPtr<engine::Node>> m_kept;
};

// A road: what starts its battle login (returning its own flag, which stands while the login is under
// way), and the request a successful login sends next (refused by the peer here, so no battle begins).
struct Road {
    const char* name;
    std::function<std::function<bool()>(BattleLoginTest&)> start;
    long long next;
    bool nextOnGame = false;
    bool freshFortress = false; // the next request is a fresh fortress entry, "AfterWin" 0
};

void PrintTo(const Road& road, std::ostream* os) {
    *os << road.name;
}

std::function<bool()> heroTower(BattleLoginTest& t) {
    auto* tower = t.opened<HeroTowerPanel>(ViewIds::kHeroTower, {.first = 1});
    if (!t.settled(tower)) return nullptr;
    tower->toTouchChallenge(engine::Integer::create(1));
    return [tower] { return tower->isChallengePending(); };
}

std::function<bool()> limitTimeWar(BattleLoginTest& t) {
    auto* view = t.opened<LimitTimeWarView>(ViewIds::kLimitTimeWar);
    if (!t.settled(view)) return nullptr;
    view->onBtnScouring();
    return [view] { return view->isBattleLoginPending(); };
}

std::function<bool()> selectPartner(BattleLoginTest& t) {
    engine::RefPtr<engine::Object> wards(CJsonReader::CJsonToObjectHaveInt(
        R"({"flag":1,"body":{"TeamWards":[{"TeamWardId":"7","IsOpen":"1","GeneralType":"101",)"
        R"("ActPointNeed":"6","Count":"2","DefOpen":"3","Difficult":"2","Rewards":[]}]}})"));
    Singleton<MushoudenController>::instance()->setMushoudenViewInfo(wards.get());
    auto* view = t.opened<SelectPartnerView>(ViewIds::kTeamInstanceSecond, {.first = 7, .second = 2});
    // A list that fits the view shows its last row at once, which may ask the next page too.
    if (!t.settled(view) || !view->getList()->cellAtIndex(0)) return nullptr;
    view->TableListCellWithSelected(view->getList()->cellAtIndex(0), 0);
    view->onBtnStart();
    return [] { return Singleton<BattleGlobal>::instance()->getIsOperationing(); };
}

std::function<bool()> bossButton(BattleLoginTest& t, void (MainUI::*touch)(engine::Object*)) {
    t.guideDone();
    MainUI* ui = t.keep(MainUI::create());
    Singleton<CityContext>::instance()->setMainUI(ui);
    (ui->*touch)(nullptr);
    return &BattleLoginTest::spinning;
}

std::function<bool()> cityEntry(BattleLoginTest& t, void (CityScene::*login)(engine::Object*)) {
    CityScene* scene = t.city();
    (scene->*login)(nullptr);
    return &BattleLoginTest::spinning;
}

std::function<bool()> legionLogo(BattleLoginTest& t) {
    t.city();
    NewCityLayer* map = t.keep(NewCityLayer::create(true), false);
    map->toClickArmyGroupLogo(nullptr);
    return &BattleLoginTest::spinning;
}

std::function<bool()> fortress(BattleLoginTest& t) {
    auto* map = t.keep(engine::create<LegionFightingFortress>(3, 0));
    return [map] { return map->isLoggingIn(); };
}

std::function<bool()> rankFight(BattleLoginTest& t) {
    engine::RefPtr<engine::Object> info(CJsonReader::CJsonToObject(
        R"({"flag":1,"body":{"RankFightInfo":{"RestTimes":"3","RankId":"57","SpeendCostValue":"20",)"
        R"("WinningStreak":"0","BestPlayers":{},"Opponent":{"1":{"NickName":"O1","RankId":"41",)"
        R"("UserId":"501","UserLevel":"30","UserIcon":"2","Power":"1000"}},"LogRecord":{}}}})"));
    Singleton<RankFightModel>::instance()->getModelInfo(info.get());
    auto* page = t.opened<PlayPorceView>(ViewIds::kPlayPorce, {.first = PlayPorceView::kArenaPage});
    if (!page) return nullptr;
    page->TableListCellWithSelected(nullptr, 0);
    page->onChallenge();
    return [page] { return page->isChallengePending(); };
}

std::function<bool()> strikeBack(BattleLoginTest& t) {
    engine::Dictionary* cost = engine::Dictionary::create();
    cost->setObject(engine::String::create("5"), "NeedPoint");
    global()->getPvxCfg()->setObject(cost, std::to_string(BattleReportPanel::kStrikeBackFightType));
    auto made = engine::RefPtr<BattleReportPanel>::adopt(new BattleReportPanel());
    made->initView();
    BattleReportPanel* page = t.keep(made.get());
    t.game.accept(BattleReportPanel::kReportRequest,
                  R"({"BattleReport":[{"BattleReportId":"5","BattleType":"1","Revenge":"1","FighterId":"70",)"
                  R"("FighterServerId":"3","FighterName":"Lu","FighterLevel":"21","FighterIconId":"2",)"
                  R"("CreateTime":"12:00","DefenseResult":"1"}]})");
    page->callBattleReportFromService();
    if (!t.settled(page)) return nullptr;
    page->beginPVC();
    return [page] { return page->isBattleLoginPending(); };
}

const Road kRoads[] = {
    {"HeroTower", heroTower, HeroTowerPanel::kChallengeRequest},
    {"LimitTimeWar", limitTimeWar, LimitTimeWarView::kEnterRequest},
    {"TeamInstance", selectPartner, SelectPartnerView::kBattleRequest},
    {"WorldBoss", [](BattleLoginTest& t) { return bossButton(t, &MainUI::toTouchWorldBossBtn); },
     MainUI::kBossRoomRequest},
    {"LegionBoss", [](BattleLoginTest& t) { return bossButton(t, &MainUI::toTouchLegionBossBtn); },
     MainUI::kBossRoomRequest},
    {"CityPvc", [](BattleLoginTest& t) { return cityEntry(t, &CityScene::loginBattlePVCScene); },
     CityScene::kPvcRequest},
    {"CityReport", [](BattleLoginTest& t) { return cityEntry(t, &CityScene::loginBattleReport); },
     CityScene::kBattleReportRequest, true},
    {"LegionLogo", legionLogo, CityScene::kCorpsRequest},
    {"Fortress", fortress, LegionFightingFortress::kEnterRequest, false, true},
    {"RankFight", rankFight, PlayPorceView::kChallengeRequest},
    {"StrikeBack", strikeBack, BattleReportPanel::kStrikeBackRequest},
};

class BattleLoginRoadTest : public BattleLoginTest, public ::testing::WithParamInterface<Road> {};

} // namespace

TEST_P(BattleLoginRoadTest, AnUnansweredLoginEndsAtTheTimeOutAndALateSuccessStillGoesOn) {
    const Road& road = GetParam();
    WirePeer& nextPeer = road.nextOnGame ? static_cast<WirePeer&>(game) : static_cast<WirePeer&>(battle);
    nextPeer.setScript(road.next, [](const WirePeer::Message& m) {
        return std::vector<std::string>{WirePeer::replyJson(m, 2)};
    });
    const std::size_t logins = battle.countOf(kBattleLogin);
    const std::size_t nexts = nextPeer.countOf(road.next);
    battle.holdReplies(true);
    const std::function<bool()> flag = road.start(*this);
    ASSERT_TRUE(flag);
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(kBattleLogin) == logins + 1; }));
    EXPECT_TRUE(spinning());
    EXPECT_TRUE(flag());
    stepSeconds(BaseView::requestTimeout() - 1, 0.5f);
    EXPECT_TRUE(spinning()) << "short of the time-out";
    EXPECT_TRUE(flag());
    stepSeconds(1.5, 0.5f);
    EXPECT_FALSE(spinning()) << "the time-out took the spinner down";
    EXPECT_FALSE(flag()) << "the time-out cleared the road's flag";
    EXPECT_EQ(nextPeer.countOf(road.next), nexts);
    battle.holdReplies(false);
    battle.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return nextPeer.countOf(road.next) == nexts + 1; }))
        << "the late flag-1 login still goes on";
    EXPECT_EQ(battle.countOf(kBattleLogin), logins + 1);
    if (road.freshFortress) {
        EXPECT_EQ(battle.messagesOfType(road.next).back().paraNumber("AfterWin"), 0);
    }
    settle();
}

TEST_P(BattleLoginRoadTest, ABattleServerOutOfReachLeavesNeitherSpinnerNorFlag) {
    battle.stop();
    const std::function<bool()> flag = GetParam().start(*this);
    ASSERT_TRUE(flag);
    EXPECT_FALSE(spinning());
    EXPECT_FALSE(flag());
    settle();
    EXPECT_FALSE(spinning());
}

INSTANTIATE_TEST_SUITE_P(Roads, BattleLoginRoadTest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) { return info.param.name; });

// The fortress map a slow login enters is filled by the enter reply as any other.
TEST_F(BattleLoginTest, ASlowLoginStillFillsTheFortressMap) {
    battle.accept(LegionFightingFortress::kEnterRequest,
                  R"({"RestTime":120,"BattleEnd":0,"RewardInfo":{},"MineInfo":{"SideId":0,"CityId":3,)"
                  R"("NowHP":80,"MaxHP":100,"CdTime":0,"ClubId":9},"ClubRank":{},"SideInfo":{}})");
    battle.holdReplies(true);
    auto* map = keep(engine::create<LegionFightingFortress>(3, 0));
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(kBattleLogin) == 1; }));
    stepSeconds(BaseView::requestTimeout() + 0.5, 0.5f);
    ASSERT_FALSE(map->isLoggingIn());
    EXPECT_FALSE(map->isTicking());
    battle.holdReplies(false);
    battle.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(LegionFightingFortress::kEnterRequest) == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return !map->isRequestPending(); }));
    settle();
    EXPECT_TRUE(map->isTicking()) << "the map runs its clock from the enter reply";
    EXPECT_EQ(map->getRestTime(), 120);
}

// The campaign battle: the time-out gives the points back, so a login that answers later, accepted or
// refused, neither starts the battle nor gives them back again.
TEST_F(BattleLoginTest, ACampaignLoginAfterItsTimeOutStartsNothingAndRefundsOnce) {
    for (const int lateFlag : {1, 2}) {
        SCOPED_TRACE(lateFlag);
        battle.setScript(kBattleLogin, [lateFlag](const WirePeer::Message& m) {
            return std::vector<std::string>{WirePeer::replyJson(m, lateFlag)};
        });
        BattleGlobal* pve = startHeldCampaign();
        EXPECT_TRUE(pve->isPveUnderWay());
        EXPECT_TRUE(spinning());
        stepSeconds(BaseView::requestTimeout() + 0.5, 0.5f);
        EXPECT_FALSE(pve->isPveUnderWay());
        EXPECT_FALSE(spinning());
        EXPECT_EQ(player()->getActionPoint(), 6) << "the points went back";
        battle.holdReplies(false);
        battle.releaseHeld();
        settle();
        EXPECT_EQ(battle.countOf(BattleGlobal::kPveRequest), 0u) << "no battle on points given back";
        EXPECT_EQ(player()->getActionPoint(), 6) << "given back once";
        EXPECT_FALSE(spinning());
    }
}

// The campaign set-up (90001) after its time-out gave the points back: accepted late, the server took
// them, so they come off again, once and never below 0; refused late, they stay given back. Neither
// starts the battle.
TEST_F(BattleLoginTest, ACampaignSetUpAcceptedAfterItsTimeOutTakesTheRefundBackOnce) {
    const struct {
        const char* name;
        int lateFlag;
        int pointsAtReply; // after the refund of 6, as the player spent or gained them since
        int pointsAfter;
    } cases[] = {
        {"accepted late", 1, 6, 0},
        {"accepted late, points gained since", 1, 20, 14},
        {"accepted late, points spent since", 1, 2, 0},
        {"refused late", 2, 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        battle.setScript(BattleGlobal::kPveRequest, [flag = c.lateFlag](const WirePeer::Message& m) {
            return std::vector<std::string>{WirePeer::replyJson(m, flag)};
        });
        const std::size_t setUps = battle.countOf(BattleGlobal::kPveRequest);
        const engine::RefPtr<engine::Scene> scene(running());
        BattleGlobal* pve = startHeldCampaign();
        battle.releaseHeld(); // the login answered; the set-up it sends is held
        ASSERT_TRUE(pumpUntil([&] { return battle.countOf(BattleGlobal::kPveRequest) == setUps + 1; }));
        settle();
        stepSeconds(BaseView::requestTimeout() + 0.5, 0.5f);
        ASSERT_FALSE(pve->isPveUnderWay());
        EXPECT_EQ(player()->getActionPoint(), 6) << "the time-out gave the points back";
        player()->setActionPoint(c.pointsAtReply);
        battle.holdReplies(false);
        ASSERT_EQ(battle.releaseHeld(), 1u);
        settle();
        stepSeconds(1, 0.5f);
        EXPECT_EQ(player()->getActionPoint(), c.pointsAfter);
        EXPECT_FALSE(pve->isPveUnderWay());
        EXPECT_FALSE(spinning());
        EXPECT_EQ(battle.countOf(BattleGlobal::kPveRequest), setUps + 1);
        EXPECT_EQ(running(), scene.get()) << "no battle on points given back";
    }
    battle.clearScript(BattleGlobal::kPveRequest);
}

// What a battle login is for comes back with its reply, as with any other request: accepted, refused,
// and accepted after its time-out.
TEST_F(BattleLoginTest, TheLoginsReplyCarriesTheRequestsData) {
    struct Owner : engine::Object {
        void done(engine::Object* reply) { ends.push_back("done " + NetReply::dataText(reply)); }
        void refused(engine::Object* reply) { ends.push_back("refused " + NetReply::dataText(reply)); }
        void failed(engine::Object* reply) { ends.push_back("failed " + NetReply::dataText(reply)); }
        std::vector<std::string> ends;
    };
    using Ends = std::vector<std::string>;
    const struct {
        const char* name;
        int flag;
        bool late;
        Ends ends;
    } cases[] = {
        {"accepted", 1, false, {"done report 5"}},
        {"refused", 2, false, {"refused report 5", "failed report 5"}},
        // The time-out ends it as refused (no reply to read, the stand-in for failed); the late success
        // still reaches the handler with the data.
        {"accepted late", 1, true, {"refused ", "failed report 5", "done report 5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        battle.setScript(kBattleLogin, [flag = c.flag](const WirePeer::Message& m) {
            return std::vector<std::string>{WirePeer::replyJson(m, flag)};
        });
        auto owner = engine::RefPtr<Owner>::adopt(new Owner());
        auto desk = engine::RefPtr<RequestDesk>::adopt(new RequestDesk(owner.get()));
        const std::size_t logins = battle.countOf(kBattleLogin);
        battle.holdReplies(c.late);
        ASSERT_TRUE(desk->battleLogin(callfuncO_selector(Owner::done),
                                      {.refused = callfuncO_selector(Owner::refused),
                                       .data = engine::String::create("report 5"),
                                       .failed = callfuncO_selector(Owner::failed)}));
        ASSERT_TRUE(pumpUntil([&] { return battle.countOf(kBattleLogin) == logins + 1; }));
        if (c.late) {
            stepSeconds(BaseView::requestTimeout() + 0.5, 0.5f);
            ASSERT_FALSE(desk->isPending());
            battle.holdReplies(false);
            battle.releaseHeld();
        }
        ASSERT_TRUE(pumpUntil([&] { return owner->ends.size() == c.ends.size(); }));
        settle();
        EXPECT_EQ(owner->ends, c.ends);
    }
}
