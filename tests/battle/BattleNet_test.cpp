// A campaign battle over the loopback battle server: the set-up comes with 90001, 93004 goes out every
// 11 s of real time, 93009 is answered, refused, answered without a result, left unanswered or lost
// with its connection, a client-settled result travels as "asynResult" with the next battle request,
// and a 98006 broadcast starts a battle of its own.
#include "battle/rules/ArmyController.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/NetworkManage.h"
#include "battle/scenes/BattleBaseSceneEx.h"
#include "battle/view/DisplayEffectManage.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/views/CustomTip.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/CAsyncSocket.h"
#include "net/CAsyncSocketDelegate.h"
#include "support/BattleDriver.h"
#include "support/NetTest.h"

#include <cjson/cJSON.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

CAsyncSocket* socket() {
    return CAsyncSocket::GetInstance();
}

BattleControllerEx* controller() {
    return battleController();
}

// Gives back just the "body" member as compact JSON, the form the battle peer takes as a set-up.
// Text that does not parse, or that has no body, ends as an empty string: cJSON prints null for a
// null item, and both cJSON_free and cJSON_Delete accept null.
std::string bodyOf(const std::string& reply) {
    cJSON* root = cJSON_Parse(reply.c_str());
    char* text = root ? cJSON_PrintUnformatted(cJSON_GetObjectItemCaseSensitive(root, "body")) : nullptr;
    std::string body = text ? text : "";
    cJSON_free(text);
    cJSON_Delete(root);
    return body;
}

// Keeps the latest 98006 broadcast for a test that has sent no request of its own and so has no
// reply probe to wait on. The RefPtr holds the dictionary past the callback. An object that is not
// a dictionary leaves it null, so a wait for it goes on.
class Broadcasts : public engine::Object, public CAsyncSocketDelegate {
public:
    void broadcastCallBack(int type, engine::Object* object) override {
        if (type == 98006) last = dynamic_cast<engine::Dictionary*>(object);
    }
    engine::RefPtr<engine::Dictionary> last;
};

class SceneChanges : public engine::Object {
public:
    void onChange(engine::Object*) { ++count; }
    int count = 0;
};

// "battle_result_timeout" of the test package's language table.
const std::string kNoResultText = "The battle result did not come";

// Compares the whole text of each toast still running, so the check has to come before the toast
// has run out.
bool toastShows(const std::string& text) {
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == text) return true;
    return false;
}

// Compact text lets nodes from two separate messages be compared by content. The item stays with
// its owner; the text buffer alone is freed here, and a null item gives an empty string.
std::string printed(const cJSON* item) {
    char* text = item ? cJSON_PrintUnformatted(item) : nullptr;
    std::string out = text ? text : "";
    cJSON_free(text);
    return out;
}

} // namespace

// Base of the battle tests. The peer's answers are set first, then the battle is requested and
// started, then the driver steps frames while pumpUntil waits for the traffic that follows.
class BattleNetTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        engine::FileUtils::sharedFileUtils()->addSearchPath(std::string(VELMO_ASSETS) + "/");
        player()->setUserId("70001");
        socket()->login(&probe, callfuncO_selector(ReplyProbe::onReply));
        // The login reply has to arrive and be cleared before a test begins, because the later
        // waits take a non-empty list to mean that their own reply is there. A fatal failure here
        // makes GoogleTest skip the test body.
        ASSERT_TRUE(pumpUntil([&] { return !probe.replies.empty(); }));
        probe.replies.clear();
    }
    static std::string data(const std::string& name) {
        return testsupport::BattleDriver::readFile(std::string(VELMO_TEST_DATA) + "/battle/" + name);
    }
    // Asks the battle server for the battle (90001) and starts it with the reply.
    void startBattle(const std::string& setupFile, std::vector<testsupport::BattleButton> buttons = {}) {
        // The peer needs the set-up before 90001 goes out, since its reply delivers the battle.
        // The helper returns void because the ASSERT macros below require it.
        battle.setBattleSetup(bodyOf(data(setupFile)));
        probe.replies.clear();
        socket()->sendWithType(90001, &probe, callfuncO_selector(ReplyProbe::onReply), nullptr, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return !probe.replies.empty(); }));
        ASSERT_TRUE(driver.start(probe.last(), 1400000000000LL, 1.0f / 30, std::move(buttons)));
    }
    // Frames of 1/30 s until the fight ends; answers, for each 93004 that went out, the running frames
    // before it (a skill cast pauses the fight, and the reports with it).
    std::vector<int> fight() {
        std::vector<int> reports;
        NetworkManage* network = controller()->getNetworkManage();
        int sent = 0;
        int running = 0;
        // The cap of 20000 frames, about 667 s at 1/30 s, ends the loop for a fight that never
        // finishes; callers therefore check driver.ended() themselves.
        for (int i = 0; i < 20000 && !driver.ended(); ++i) {
            // Sampled before the step, so the frame that sends a report is counted in that
            // report's number. The count is never reset: reports 11 s apart are entered as 330,
            // 660, 990.
            if (controller()->isFighting() && !controller()->isPaused()) ++running;
            driver.step();
            if (network->getReportCount() != sent) {
                sent = network->getReportCount();
                reports.push_back(running);
            }
        }
        return reports;
    }
    void TearDown() override {
        // The listener registry is shared while the counter belongs to this test, so it is taken
        // out before the fixture goes. This also runs for tests that never called
        // watchSceneChanges.
        GameEventListener::shareGameEventListener()->removeEventListener(changes.get(), "CHANGE_SCENE_EX");
        NetTest::TearDown();
    }
    // Counts the requests to leave the battle.
    void watchSceneChanges() {
        GameEventListener::shareGameEventListener()->addEventListener(
            changes.get(), callfuncO_selector(SceneChanges::onChange), "CHANGE_SCENE_EX", nullptr);
    }
    ReplyProbe probe;
    testsupport::BattleDriver driver{virtualClock()};
    engine::RefPtr<SceneChanges> changes = engine::RefPtr<SceneChanges>::adopt(new SceneChanges());
};

TEST_F(BattleNetTest, ABattleFromItsSetUpToTheServersResult) {
    battle.setFinalAnswer(
        BattlePeer::FinalAnswer::Result,
        R"({"Result":1,"Star":3,"GeneralExpend":{"501":"12"},"Expend":{"11":"12"},"Reward":[]})");
    startBattle("setup_small.json");
    const std::vector<int> reports = fight();
    ASSERT_TRUE(driver.ended());
    ASSERT_FALSE(reports.empty());
    // 11 s at 30 frames a second is 330 running frames, so report 0 is due at 330 and report 1 at
    // 660. One frame early or late fails.
    for (std::size_t i = 0; i < reports.size(); ++i)
        EXPECT_EQ(reports[i], 330 * static_cast<int>(i + 1)) << i;
    ASSERT_TRUE(pumpUntil([&] { return driver.scene()->getShownResult() != nullptr; }));
    EXPECT_TRUE(controller()->isWin());
    // The client counts a report when it sends it, the peer when it arrives, so the two totals are
    // waited for and not compared at once.
    ASSERT_TRUE(
        pumpUntil([&] { return battle.countOf(93004) == reports.size() && battle.countOf(93009) == 1; }));
    // GoogleTest evaluates the streamed message on failure alone, so front() is not reached while
    // the list is empty.
    EXPECT_TRUE(battle.battleFaults().empty()) << battle.battleFaults().front();
    const auto final = battle.messagesOfType(93009)[0];
    EXPECT_NE(final.para("Syn"), nullptr);
    EXPECT_EQ(cJSON_GetObjectItem(final.member("para"), "Clam")->valueint, 0);
}

TEST_F(BattleNetTest, TheServersResultPlaysTheEndBannerAndOpensOnlyWhenItEnds) {
    battle.setFinalAnswer(BattlePeer::FinalAnswer::Result,
                          R"({"Result":1,"Star":3,"GeneralExpend":{},"Expend":{},"Reward":[]})");
    startBattle("setup_small.json");
    driver.showViews();
    engine::Layer* screen = driver.effects()->getScreenEffectLayer();
    ASSERT_NE(screen, nullptr);
    // Drops the sounds requested while the battle was being set up, leaving those of the fight and
    // the banner to be searched.
    engine::AudioEngine::sharedEngine()->clearRequests();
    fight();
    ASSERT_TRUE(driver.ended());
    ASSERT_TRUE(pumpUntil([&] { return screen->getChildrenCount() > 0; })) << "the banner";
    // The banner's sounds among the fight's.
    std::vector<std::string> won, lost;
    // Requests other than PlayEffect are skipped, and the name is looked for anywhere in the path,
    // so the folder does not matter. Exactly one won sound also shows that the banner was not
    // started twice.
    for (const auto& r : engine::AudioEngine::sharedEngine()->getRequests()) {
        if (r.op != engine::AudioEngine::Op::PlayEffect) continue;
        if (r.path.find("S_102.Ogg") != std::string::npos) won.push_back(r.path);
        if (r.path.find("S_103.Ogg") != std::string::npos) lost.push_back(r.path);
    }
    EXPECT_EQ(won.size(), 1u) << "the won banner's sound";
    EXPECT_TRUE(lost.empty());
    // The banner's 15 frames of 0.1 s: the result waits for their end.
    stepFrames(15, 0.1f);
    EXPECT_EQ(driver.scene()->getShownResult(), nullptr) << "1.4 s into the banner";
    EXPECT_EQ(screen->getChildrenCount(), 1u);
    // Two more frames make 17 of 0.1 s, enough to pass the banner's end: its node leaves the layer
    // and the result opens within these two steps.
    stepFrames(2, 0.1f);
    EXPECT_EQ(screen->getChildrenCount(), 0u);
    ASSERT_NE(driver.scene()->getShownResult(), nullptr) << "the banner is over";
    EXPECT_TRUE(controller()->isWin());
}

TEST_F(BattleNetTest, ReportsFollowRealTimeAtDoubleSpeed) {
    startBattle("setup_small.json", {{0, 2}});
    const std::vector<int> reports = fight();
    ASSERT_FALSE(reports.empty());
    // The expected frames are the same as at normal speed. If the interval were measured in battle
    // time, doubling the speed would bring the first report near frame 165.
    for (std::size_t i = 0; i < reports.size(); ++i)
        EXPECT_EQ(reports[i], 330 * static_cast<int>(i + 1)) << i;
    settle();
    EXPECT_TRUE(battle.battleFaults().empty()) << battle.battleFaults().front();
}

// A 93009 reply that carries no result: the player leaves at once, told why, and the time-out that was
// stopped by the reply does not send them off a second time.
struct UnusableResult {
    // Serves as the suffix of the generated test name as well, so it must be unique and hold
    // nothing but letters, digits and underscores.
    const char* name;
    BattlePeer::FinalAnswer answer;
    const char* body;
    std::string toast;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of
    // the raw bytes of the struct.
    friend void PrintTo(const UnusableResult& c, std::ostream* os) { *os << c.name; }
};

class BattleNetUnusableResultTest : public BattleNetTest,
                                    public ::testing::WithParamInterface<UnusableResult> {};

// The rows fail at successive depths: a refusal, no body, a body that is no dictionary, a
// dictionary without "0", and a "0" that is no dictionary. The table must stay below
// kNoResultText, as it copies that string during static initialisation, which runs in order of
// definition within a file.
const UnusableResult kUnusableResults[] = {
    {"Refused", BattlePeer::FinalAnswer::Refuse, "{}", "battle_refused"},
    {"WithoutABody", BattlePeer::FinalAnswer::NoBody, "{}", kNoResultText},
    {"ATextBody", BattlePeer::FinalAnswer::Body, R"("won")", kNoResultText},
    {"AnArrayBody", BattlePeer::FinalAnswer::Body, R"([{"Result":1,"Star":3}])", kNoResultText},
    {"NoZeroEntry", BattlePeer::FinalAnswer::Body, R"({"1":{"Result":1,"Star":3}})", kNoResultText},
    {"AZeroEntryThatIsNoDictionary", BattlePeer::FinalAnswer::Body, R"({"0":1})", kNoResultText},
};

TEST_P(BattleNetUnusableResultTest, TakesThePlayerOffTheFinishedBattle) {
    const UnusableResult& c = GetParam();
    battle.setFinalAnswer(c.answer, c.body);
    watchSceneChanges();
    startBattle("setup_small.json");
    fight();
    ASSERT_TRUE(driver.ended());
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(93009) == 1; }));
    NetworkManage* network = controller()->getNetworkManage();
    // The peer's count shows that the report arrived; the reply still has to travel back, and the
    // end of the waiting state marks its handling.
    ASSERT_TRUE(pumpUntil([&] { return !network->isAwaitingResult(); })) << "the reply came";
    EXPECT_EQ(changes->count, 1) << "off the battle";
    EXPECT_EQ(driver.scene()->getShownResult(), nullptr);
    EXPECT_TRUE(toastShows(c.toast)) << c.toast;
    // 30 * 17 is 510 frames, or 17 s. An unanswered report has sent the player off by 16 s, so a
    // timer left running would raise the count to 2 here.
    for (int i = 0; i < 30 * 17; ++i)
        driver.step();
    EXPECT_EQ(changes->count, 1) << "past the time-out: left once";
    EXPECT_EQ(battle.countOf(93009), 1u);
}

INSTANTIATE_TEST_SUITE_P(Replies, BattleNetUnusableResultTest, ::testing::ValuesIn(kUnusableResults),
                         [](const ::testing::TestParamInfo<UnusableResult>& info) {
                             return info.param.name;
                         });

TEST_F(BattleNetTest, TheExitLeavesAFinishedBattleOnceItsFinalReportIsOut) {
    // With no reply coming, the waiting state can end only through the exit or the time-out, which
    // lets the test tell the two apart.
    battle.setFinalAnswer(BattlePeer::FinalAnswer::Silent);
    watchSceneChanges();
    startBattle("setup_small.json");
    // Stops at the gap between the finish of the fight and the end the driver reports, the stretch
    // in which the final report is still to be sent.
    for (int i = 0; i < 20000 && !controller()->getHasFinish(); ++i)
        driver.step();
    ASSERT_TRUE(controller()->getHasFinish());
    ASSERT_FALSE(driver.ended());
    driver.press(1);
    EXPECT_EQ(changes->count, 0) << "the final report has not gone yet: it must not be lost";
    for (int i = 0; i < 20000 && !driver.ended(); ++i)
        driver.step();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(93009) == 1; }));
    NetworkManage* network = controller()->getNetworkManage();
    EXPECT_TRUE(network->isAwaitingResult());
    // The same button as before now works, since the report has reached the peer. Leaving also
    // ends the wait for the result.
    driver.press(1);
    EXPECT_EQ(changes->count, 1);
    EXPECT_FALSE(network->isAwaitingResult());
    for (int i = 0; i < 30 * 17; ++i)
        driver.step();
    EXPECT_EQ(changes->count, 1) << "the time-out stopped with the exit";
}

TEST_F(BattleNetTest, AResetWithTheFinalReportInFlightSendsItAgainOnceAfterTheReLogin) {
    battle.setFinalAnswer(BattlePeer::FinalAnswer::Reset, R"({"Result":1,"Star":3,"Reward":[]})");
    watchSceneChanges();
    startBattle("setup_small.json");
    fight();
    ASSERT_TRUE(driver.ended());
    // Two 10008 messages are the login from SetUp and the one after the reset. The reconnecting
    // flag is checked too, because the message can reach the peer before the client has finished.
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(10008) == 2 && !socket()->isReconnecting(); }))
        << "logged in again";
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(93009) == 2; })) << "sent again after the re-login";
    const auto finals = battle.messagesOfType(93009);
    // The repeat is a new message on a new connection with its own optKey, while its contents must
    // equal the first report's.
    EXPECT_NE(finals[0].connection, finals[1].connection);
    EXPECT_NE(finals[0].optKey, finals[1].optKey);
    EXPECT_EQ(printed(finals[1].para("Syn")), printed(finals[0].para("Syn"))) << "the same report";
    EXPECT_EQ(printed(finals[1].para("Clam")), "0");
    ASSERT_TRUE(pumpUntil([&] { return driver.scene()->getShownResult() != nullptr; }));
    // The result lies two levels down, under "body" and then "0". Either cast may give null, which
    // the assertion below catches before the result is read.
    auto* body = dynamic_cast<engine::Dictionary*>(driver.scene()->getShownResult()->objectForKey("body"));
    auto* shown = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("0")) : nullptr;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->valueForKey("Star")->intValue(), 3) << "the server's result";
    EXPECT_TRUE(controller()->isWin());
    EXPECT_TRUE(battle.battleFaults().empty()) << battle.battleFaults().front();
    for (int i = 0; i < 30 * 17; ++i)
        driver.step();
    settle();
    EXPECT_EQ(battle.countOf(93009), 2u) << "exactly once again";
    EXPECT_EQ(changes->count, 0) << "the time-out did not fire";
    driver.press(1);
    EXPECT_EQ(changes->count, 1) << "off the battle";
}

TEST_F(BattleNetTest, AnUnansweredResultGoesBackToTheCityAfterItsTimeout) {
    battle.setFinalAnswer(BattlePeer::FinalAnswer::Silent);
    watchSceneChanges();
    startBattle("setup_small.json");
    fight();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(93009) == 1; }));
    // The 1 s delay before the final report, then just under the timeout: still waiting.
    for (int i = 0; i < 30 * 14; ++i)
        driver.step();
    EXPECT_EQ(changes->count, 0);
    EXPECT_TRUE(controller()->getNetworkManage()->isAwaitingResult());
    // Another 60 frames bring the total from 14 s to 16 s, so the time-out must fall between these
    // two points. Changing the delay or the timeout means moving both loops.
    for (int i = 0; i < 30 * 2; ++i)
        driver.step();
    EXPECT_EQ(changes->count, 1);
    EXPECT_FALSE(controller()->getNetworkManage()->isAwaitingResult());
}

TEST_F(BattleNetTest, AClientSettledResultTravelsWithTheNextBattleRequest) {
    startBattle("setup_large.json", {{30, 4}});
    fight();
    ASSERT_TRUE(pumpUntil([&] { return driver.scene()->getShownResult() != nullptr; }));
    engine::Dictionary* shown = driver.scene()->getShownResult();
    auto* result = dynamic_cast<engine::Dictionary*>(
        dynamic_cast<engine::Dictionary*>(shown->objectForKey("body"))->objectForKey("0"));
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(player()->getBattleInfo().empty()) << "the asynchronous result is stored";
    // Every report of this battle checked against its own set-up before the next one is given: the
    // result is the client's, so no reply waited for the last of them, the final 93009 (it went as the
    // fight ended, after the periodic ones, and may still be on its way when they have arrived).
    const auto reports = static_cast<std::size_t>(controller()->getNetworkManage()->getReportCount());
    // Periodic reports may number more than the count read above, hence the lower bound, whereas
    // the final report must have arrived exactly once.
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(93004) >= reports && battle.countOf(93009) == 1; }));
    battle.waitForAnswers();
    // The next battle request carries it.
    battle.setBattleSetup(bodyOf(data("setup_small.json")));
    probe.replies.clear();
    // The next battle is requested but not started, so the scene and controller still hold the
    // first one and can be compared with what the request carried.
    socket()->sendWithType(90001, &probe, callfuncO_selector(ReplyProbe::onReply), nullptr, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !probe.replies.empty(); }));
    const auto asyn = battle.asynResults();
    ASSERT_EQ(asyn.size(), 1u);
    // The peer hands over the carried result as text. Parsing it makes a separate tree that this
    // test owns and deletes below.
    cJSON* carried = cJSON_Parse(asyn[0].c_str());
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(cJSON_GetObjectItem(carried, "Result")->valueint, result->valueForKey("Result")->intValue());
    EXPECT_EQ(cJSON_GetObjectItem(carried, "Star")->valueint, result->valueForKey("Star")->intValue());
    const cJSON* process = cJSON_GetObjectItem(carried, "fightProcess");
    ASSERT_TRUE(cJSON_IsString(process));
    // The process text expected next holds for a won battle, so the win is established first.
    ASSERT_TRUE(controller()->isWin());
    EXPECT_EQ(std::string(process->valuestring), "1.00") << "every enemy fell";
    EXPECT_EQ(cJSON_GetObjectItem(carried, "BattleId")->valueint, 902);
    cJSON_Delete(carried);
    EXPECT_TRUE(battle.battleFaults().empty()) << battle.battleFaults().front();
}

TEST_F(BattleNetTest, ABroadcastSetUpStartsABattle) {
    auto delegate = engine::RefPtr<Broadcasts>::adopt(new Broadcasts());
    // The socket is a singleton and the delegate a local of this test, so it must be detached
    // again before the test returns.
    socket()->setDelegate(delegate.get());
    ASSERT_TRUE(battle.broadcast(bodyOf(data("setup_small.json"))));
    ASSERT_TRUE(pumpUntil([&] { return delegate->last != nullptr; }));
    // The broadcast dictionary takes the place of the 90001 reply: no battle request is sent in
    // this test.
    ASSERT_TRUE(driver.start(delegate->last.get(), 1400000000000LL, 1.0f / 30));
    EXPECT_EQ(controller()->armyList().size(), 4u);
    fight();
    EXPECT_TRUE(driver.ended());
    socket()->setDelegate(nullptr);
}

// Tests the peer's own checks, on which the empty battleFaults() lists of the other tests rest.
// Hand-made reports are sent without running a battle.
TEST_F(BattleNetTest, TheServerFindsAKeyThatDoesNotMatchAndHpThatRises) {
    // The peer needs a set-up even so, as it measures the reported HP against the starting HP
    // given there.
    battle.setBattleSetup(bodyOf(data("setup_small.json")));
    auto report = [&](int hp, const char* vt, const std::string& vk) {
        engine::Dictionary* syn = engine::Dictionary::create();
        syn->setObject(engine::Integer::create(hp), "1");
        engine::Dictionary* params = engine::Dictionary::create();
        params->setObject(syn, "SynA");
        params->setObject(engine::String::create(vt), "VT");
        params->setObject(engine::String::create(vk), "VK");
        socket()->sendWithType(93004, nullptr, nullptr, params, nullptr);
    };
    // A valid report with a matching key gives no fault and sets 2500 as the HP that later reports
    // may not exceed.
    report(2500, "1400000011", BattlePeer::vtKey("1400000011"));
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(93004) == 1; }));
    EXPECT_TRUE(battle.battleFaults().empty());
    // Two faults in one message: the key does not belong to the VT, and 2600 is above the earlier
    // 2500. It is still within the starting HP, so no range fault follows.
    report(2600, "1400000022", "00000");
    // The key matches this time, but 4000 is above both the starting HP and the HP reported
    // before, which gives the third and fourth faults.
    report(4000, "1400000033", BattlePeer::vtKey("1400000033"));
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(93004) == 3; }));
    const auto faults = battle.battleFaults();
    // The exact number matters as much as the texts: an extra fault from the valid first report or
    // a repeated check would show up here.
    ASSERT_EQ(faults.size(), 4u);
    EXPECT_EQ(faults[0], "93004: VK does not match VT");
    EXPECT_EQ(faults[1], "93004: SynA 1 did not fall");
    EXPECT_EQ(faults[2], "93004: SynA 1 outside 0 to its starting HP");
    EXPECT_EQ(faults[3], "93004: SynA 1 did not fall");
}
