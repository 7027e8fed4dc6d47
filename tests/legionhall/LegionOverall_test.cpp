// The legion hub over the loopback game peer: the legion information spread over the record and the
// controller, the open-hall flag honoured once, the war under way strictly inside its times, the task
// and workshop marks, the chat marker for others' legion messages only, the fourth tab by member type,
// an entry opening only once per touch, and a refusal that changes nothing.
#include "legionhall/LegionOverall.h"

#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/model/LegionModel.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "legion/LegionController.h"
#include "legion/LegionViewIds.h"
#include "legionhall/LegionHallViewIds.h"
#include "resources/LanguageManager.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

LegionController* legion() {
    return Singleton<LegionController>::instance();
}
// The two null arguments fill nothing in, so this gives the plain text for a key. Comparing labels
// with it keeps the checks independent of the wording in the language table.
std::string textOf(const char* key) {
    return texts()->getLanguageByKey(key, nullptr, nullptr);
}

// The legion information of the sample legion with a body of "Club" and "MyInfo" of our own.
std::string info(const std::string& club, int memberType, const std::string& war = "") {
    // The club and war texts are pasted in as they are, so each must be a complete JSON value. An
    // empty war leaves the "ClubWarOpen" key out altogether instead of sending an empty one.
    // "DevoteValue" 1000 and "DevoteGold" 20 are the pair behind the 980 gold checked below.
    return R"({"HasClub":1,"BaseInfo":{"ClubId":7,"ClubCamp":1,"ClubLevel":3,"ClubLogoId":2,"ClubName":"虎豹骑",)"
           R"("ClubNotice":"每日捐献","ClubUpLevelExp":5000,"ClubCurrentExp":1200,"AllowState":1},)"
           R"("MemberNum":{"CurNum":12,"MaxNum":30},"MyInfo":{"DevoteCurrent":300,"MemberType":)" +
           std::to_string(memberType) +
           R"(},"LeaderInfo":{"UserId":301,"NickName":"曹仁"},"DevoteValue":1000,"DevoteGold":20,"Club":)" +
           club + (war.empty() ? "" : R"(,"ClubWarOpen":)" + war) + "}";
}
// Nothing is finished, taken or ready and nobody applies, so a test using this body sees no mark
// or prompt animation caused by a finished task or an applicant.
constexpr const char* kQuietClub =
    R"({"IsCrop":0,"ProductRest":3,"IsFinPost1":0,"IsFinPost2":0,"IsFinPost3":0,"IsAccPost1":0,"IsAccPost2":0,)"
    R"("IsAccPost3":0,"IsFinProcure":0,"IsAccProcure":0,"ApplyNum":0})";

class LegionOverallTest : public PanelNetTest {
protected:
    // The base class sets up the peer and the panels first. The controller then gets the same
    // legion id, 7, that info() sends as "ClubId", together with a fresh record, so values found
    // in the record afterwards come from the reply.
    void SetUp() override {
        PanelNetTest::SetUp();
        // The copper allowance reads the main building's level row.
        player()->setShugunLevel(3);
        legion()->setLegionID(7);
        // adopt() takes over the reference made by new, and the temporary gives it up at the end
        // of this statement. The record lives on through the reference the controller keeps.
        legion()->setModel(engine::RefPtr<LegionModel>::adopt(new LegionModel()).get());
    }
    // The reply is set before the window opens, because the hub asks for its information on
    // opening. The checks in here are EXPECT and not ASSERT, since a fatal check cannot be used in
    // a function that returns a value; callers test the result for null themselves.
    LegionOverall* open(const std::string& body, const PanelArgs& args = {}) {
        game.accept(LegionOverall::kInfoType, body);
        const size_t asked = game.countOf(LegionOverall::kInfoType);
        EXPECT_TRUE(panels()->open(ViewIds::kLegionOverall, args));
        auto* hub = dynamic_cast<LegionOverall*>(panels()->getPanelById(ViewIds::kLegionOverall));
        EXPECT_NE(hub, nullptr);
        if (!hub) return nullptr;
        // Both conditions are needed: the count shows that a new request has left, and the pending
        // flag shows that its answer has been dealt with. The flag alone would also be false
        // before anything was sent.
        EXPECT_TRUE(pumpUntil(
            [&] { return game.countOf(LegionOverall::kInfoType) > asked && !hub->isRequestPending(); }));
        return hub;
    }
    // No reply is set here, so the body last given to open() answers again. A fatal failure leaves
    // just this helper and not the test that called it.
    void refreshAndWait(LegionOverall* hub) {
        const size_t asked = game.countOf(LegionOverall::kInfoType);
        hub->refreshData();
        ASSERT_TRUE(pumpUntil(
            [&] { return game.countOf(LegionOverall::kInfoType) > asked && !hub->isRequestPending(); }));
    }
};

// Member type 2 is used because three results hang on it: the colonel value, the manage caption on
// the fourth tab and the blinking for applicants. The flags for patrols 1, 2 and 3 differ from one
// another, so a mix-up between finished and taken shows.
TEST_F(LegionOverallTest, TheInformationGoesToTheRecordAndTheController) {
    // Created before the hub opens, so that it covers the loading of the hub's pictures.
    engine::AssetMisses misses;
    LegionOverall* hub = open(info(
        R"({"IsCrop":1,"ProductRest":-2,"IsFinPost1":1,"IsFinPost2":1,"IsFinPost3":0,"IsAccPost1":0,"IsAccPost2":1,)"
        R"("IsAccPost3":0,"IsFinProcure":1,"IsAccProcure":0,"ApplyNum":2})",
        2, R"({"HasSoldier":1,"ClubWar":{"CityId":4,"FightTime":100,"FightEndTime":200}})"));
    ASSERT_NE(hub, nullptr);
    LegionModel* record = hub->getModel();
    EXPECT_EQ(record->getLegionID(), 7);
    EXPECT_EQ(std::string(record->getLegionName()), "虎豹骑");
    EXPECT_EQ(record->getCurMember(), 12);
    EXPECT_EQ(record->getLeaderID(), 301);
    EXPECT_EQ(record->getLegionFight(), 4);
    EXPECT_EQ(record->getFightEndTime(), 200);
    EXPECT_EQ(record->getCanUseContribution(), 300);
    EXPECT_EQ(legion()->getCurContributionGold(), 980) << "1000 less the gold given today";
    EXPECT_EQ(legion()->getColonel(), 2);
    // Taken flags from "IsAcc...", finished ones from "IsFin...".
    EXPECT_EQ(legion()->getRewardState2(), 1);
    EXPECT_EQ(legion()->getRewardComplete1(), 1);
    EXPECT_EQ(legion()->getRewardComplete3(), 0);
    EXPECT_EQ(legion()->getPurchaseComplete(), 1);
    EXPECT_EQ(legion()->getPurchaseState(), 0);
    EXPECT_EQ(legion()->getProductionNum(), 0) << "a negative count is stored as 0";
    EXPECT_EQ(std::string(hub->getWorkshopCount()->getString()), "0");
    EXPECT_TRUE(hub->getTreasureMark()->isVisible());
    EXPECT_TRUE(hub->isBlinking(hub->getTabIcon(LegionOverall::kTabMembers))) << "applicants wait";
    // One reward that is finished and not taken is enough. Here patrol 1 and the procurement both
    // qualify, while patrol 2 is finished but already taken; the prompt test below separates the
    // cases.
    EXPECT_TRUE(hub->isBlinking(hub->getRewardTaskPrompt())) << "patrol 1 is finished and not taken";
    EXPECT_EQ(std::string(hub->getTabCaption(LegionOverall::kTabManage)->getString()),
              textOf("LegionManageBtnTile"));
    EXPECT_TRUE(player()->getHasLegion());
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
    panels()->close(ViewIds::kLegionOverall);
}

TEST_F(LegionOverallTest, TheGoldLeftTodayStaysWithinAnIntWhateverTheServerSends) {
    // The result is 1000 less the given gold, held within int. With -2147483648 the sum would be
    // 2147484648, above the largest int, so it stops at 2147483647. With 2147483647 it is
    // -2147482647, which fits and stays negative: there is no floor at zero. The quoted "1e3"
    // reads as 1000 and leaves 0.
    const struct {
        const char* given; // the JSON value of "DevoteGold"
        int left;
    } cases[] = {
        {"20", 980},
        {"\"1e3\"", 0},
        {"\"-2147483648\"", 2147483647},
        {"\"-99999999999999\"", 2147483647},
        {"2147483647", -2147482647},
    };
    for (const auto& c : cases) {
        std::string body = info(kQuietClub, 2);
        const std::string was = R"("DevoteGold":20)";
        // The search text must match what info() writes, character for character. If it is not
        // found, find() returns npos and replace() throws std::out_of_range, so a change to
        // "DevoteGold" in info() has to be made here too.
        body.replace(body.find(was), was.size(), std::string(R"("DevoteGold":)") + c.given);
        LegionOverall* hub = open(body);
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(legion()->getCurContributionGold(), c.left) << c.given;
        panels()->close(ViewIds::kLegionOverall);
    }
}

// Five applicants are waiting, yet the member tab stays still because the type is 3; the first
// test has type 2 with two applicants and expects it to blink. This body leaves out the other club
// keys.
TEST_F(LegionOverallTest, AnOrdinaryMembersFourthTabLeavesAndApplicantsStayQuiet) {
    LegionOverall* hub = open(info(R"({"ApplyNum":5})", 3));
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(std::string(hub->getTabCaption(LegionOverall::kTabManage)->getString()),
              textOf("LegionExitBtnTile"));
    EXPECT_FALSE(hub->isBlinking(hub->getTabIcon(LegionOverall::kTabMembers)))
        << "only leaders see applicants";
    panels()->close(ViewIds::kLegionOverall);
}

// Both ends are excluded: with times 100 and 200, 150 is inside, while 100 and 200 themselves are
// not. City 0 means no war even at 150. The function is static and takes the time as an argument,
// so no hub or clock is needed.
TEST_F(LegionOverallTest, AWarIsUnderWayOnlyStrictlyInsideItsTimes) {
    const struct {
        int city, start, end;
        long long now;
        bool on;
    } cases[] = {{4, 100, 200, 150, true},
                 {4, 100, 200, 100, false},
                 {4, 100, 200, 200, false},
                 {0, 100, 200, 150, false},
                 {4, 100, 200, 99, false}};
    for (const auto& c : cases)
        EXPECT_EQ(LegionOverall::warUnderWay(c.city, c.start, c.end, c.now), c.on) << c.city << " " << c.now;
}

TEST_F(LegionOverallTest, TheProcurementPromptsFollowTheTaskFlags) {
    // The prompts disappear when all four rewards, three patrols and the procurement, are taken.
    // They animate when at least one is finished and not taken. The third case has nothing
    // finished, so they are shown but still; the first and last cases have one reward waiting, a
    // patrol and the procurement in turn.
    const struct {
        const char* club;
        bool shown, animated;
    } cases[] = {
        {R"({"IsFinPost1":1,"IsAccPost1":0,"IsFinPost2":1,"IsAccPost2":1,"IsFinPost3":1,"IsAccPost3":1,"IsFinProcure":1,"IsAccProcure":1})",
         true, true},
        {R"({"IsFinPost1":1,"IsAccPost1":1,"IsFinPost2":1,"IsAccPost2":1,"IsFinPost3":1,"IsAccPost3":1,"IsFinProcure":1,"IsAccProcure":1})",
         false, false},
        {R"({"IsFinPost1":0,"IsAccPost1":0,"IsFinPost2":0,"IsAccPost2":0,"IsFinPost3":0,"IsAccPost3":0,"IsFinProcure":0,"IsAccProcure":0})",
         true, false},
        {R"({"IsFinPost1":1,"IsAccPost1":1,"IsFinPost2":1,"IsAccPost2":1,"IsFinPost3":1,"IsAccPost3":1,"IsFinProcure":1,"IsAccProcure":0})",
         true, true},
    };
    for (const auto& c : cases) {
        LegionOverall* hub = open(info(c.club, 3));
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->getRewardPrompt()->isVisible(), c.shown) << c.club;
        EXPECT_EQ(hub->getRewardTaskPrompt()->isVisible(), c.shown) << c.club;
        EXPECT_EQ(hub->isBlinking(hub->getRewardTaskPrompt()), c.animated) << c.club;
        panels()->close(ViewIds::kLegionOverall);
    }
}

TEST_F(LegionOverallTest, TheOpenHallFlagOpensTheHallOnceThenClears) {
    // The first panel argument becomes the hub's open-hall flag.
    LegionOverall* hub = open(info(kQuietClub, 3), PanelArgs{.first = 1});
    ASSERT_NE(hub, nullptr);
    // The flag is set after the open; the hall opens with the next reply.
    refreshAndWait(hub);
    EXPECT_NE(panels()->getPanelById(ViewIds::kLegionAudience), nullptr);
    EXPECT_EQ(hub->getOpenAudience(), 0);
    panels()->close(ViewIds::kLegionAudience);
    // The hall was closed just before, so a flag that was still set would bring it back with this
    // reply.
    refreshAndWait(hub);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kLegionAudience), nullptr)
        << "a later refresh does not reopen it";
    panels()->close(ViewIds::kLegionOverall);
}

// The information writes " Lv." and the level; the hall's close callback writes " Lv" and the level.
TEST_F(LegionOverallTest, ClosingTheHallWritesTheLevelWithoutThePoint) {
    LegionOverall* hub = open(info(kQuietClub, 3), PanelArgs{.first = 1});
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->getLevelLabel(), nullptr);
    EXPECT_EQ(std::string(hub->getLevelLabel()->getString()), " Lv.3");
    refreshAndWait(hub);
    ASSERT_NE(panels()->getPanelById(ViewIds::kLegionAudience), nullptr);
    // The level is changed in the record alone, with no reply in between. The 5 in the label can
    // therefore come only from the close callback reading the record again.
    hub->getModel()->setLegionLevel(5);
    panels()->close(ViewIds::kLegionAudience);
    EXPECT_EQ(std::string(hub->getLevelLabel()->getString()), " Lv5");
    panels()->close(ViewIds::kLegionOverall);
}

TEST_F(LegionOverallTest, TheChatMarkerMovesForOthersLegionMessagesOnly) {
    // This is the sender's name in the second message below, which makes that message the player's
    // own.
    player()->setNickName("自己");
    LegionOverall* hub = open(info(kQuietClub, 3));
    ASSERT_NE(hub, nullptr);
    // The first message is from someone else but on channel 1, the second is on channel 3 but from
    // the player, and the third meets both conditions.
    const struct {
        const char* body;
        bool moves;
    } cases[] = {
        {R"({"Channel":1,"ShowChannel":1,"PlayerName":"他人","PlayerId":5,"Content":"hi"})", false},
        {R"({"Channel":3,"PlayerName":"自己","PlayerId":812,"Content":"hi"})", false},
        {R"({"Channel":3,"PlayerName":"他人","PlayerId":5,"Content":"hi"})", true},
    };
    for (const auto& c : cases) {
        // One hub serves all the cases, so the marker is stilled first; otherwise an animation
        // left from an earlier message would count for this one.
        hub->getChatMarker()->stopAllActions();
        ASSERT_TRUE(game.push(110, c.body));
        settle();
        EXPECT_EQ(hub->isBlinking(hub->getChatMarker()), c.moves) << c.body;
    }
    panels()->close(ViewIds::kLegionOverall);
}

TEST_F(LegionOverallTest, AnEntryOpensOncePerTouchThatBeganOnTheHub) {
    LegionOverall* hub = open(info(kQuietClub, 3));
    ASSERT_NE(hub, nullptr);
    engine::Node* store = hub->getEntry(LegionOverall::kStore);
    ASSERT_NE(store, nullptr);
    // A node's position is given in its parent's space, so the parent does the conversion. The 5
    // by 5 offset moves the point off the entry's own position and onto the entry.
    const engine::Point at =
        store->getParent()->convertToWorldSpace(store->getPosition() + engine::Point(5, 5));
    engine::RefPtr<engine::Touch> touch = engine::RefPtr<engine::Touch>::adopt(new engine::Touch());
    const float height = engine::TouchDispatcher::sharedDispatcher()->getWindowHeight();
    // World y counts up from the bottom, while the touch takes y counted down from the top, so it
    // is turned over. In a window 640 high, a world y of 100 goes in as 540.
    touch->setTouchInfo(1, engine::Point(at.x, height - at.y), height);
    hub->ccTouchBegan(touch.get(), nullptr);
    hub->ccTouchEnded(touch.get(), nullptr);
    EXPECT_NE(panels()->getViewById(ViewIds::kLegionStore), nullptr);
    EXPECT_EQ(hub->getPendingTouches(), 0) << "opening takes the touch";
    panels()->close(ViewIds::kLegionStore);
    // The same touch ends a second time without a new ccTouchBegan(). The pending count is already
    // 0, so the store must stay closed.
    hub->ccTouchEnded(touch.get(), nullptr);
    EXPECT_EQ(panels()->getViewById(ViewIds::kLegionStore), nullptr) << "no touch began since";
    settle();
    panels()->close(ViewIds::kLegionOverall);
}

TEST_F(LegionOverallTest, ARefusalChangesNothingButTheTitlesAreWritten) {
    // A value other than the default, so that a refusal which wrote to the controller would show.
    legion()->setProductionNum(5);
    game.refuse(LegionOverall::kInfoType, R"({"-15062001":"busy"})");
    // The window is opened directly because the fixture's open() would set an accepted reply in
    // place of the refusal.
    ASSERT_TRUE(panels()->open(ViewIds::kLegionOverall, PanelArgs{}));
    auto* hub = dynamic_cast<LegionOverall*>(panels()->getPanelById(ViewIds::kLegionOverall));
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !hub->isRequestPending(); }));
    settle();
    EXPECT_EQ(legion()->getProductionNum(), 5);
    // The 0 belongs to the fresh record from SetUp(); the 7 set there went to the controller and
    // not to the record.
    EXPECT_EQ(hub->getModel()->getLegionID(), 0);
    EXPECT_EQ(std::string(hub->getEntryTitle(LegionOverall::kStore)->getString()), textOf("legionShopTile"));
    panels()->close(ViewIds::kLegionOverall);
}

TEST_F(LegionOverallTest, OnlyAnAcceptedLeaveCountsThePlayerOutAndClosesEverything) {
    LegionOverall* hub = open(info(kQuietClub, 3));
    ASSERT_NE(hub, nullptr);
    // The refusal comes first because an accepted leave closes the hub, and nothing could be tried
    // on it afterwards.
    game.refuse(LegionOverall::kLeaveType, R"({"-15072001":"leader cannot leave"})");
    hub->sureExitLegion();
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(LegionOverall::kLeaveType) == 1 && !hub->isRequestPending(); }));
    settle();
    EXPECT_EQ(legion()->getLegionID(), 7) << "a refused leave keeps the legion";
    EXPECT_NE(panels()->getViewById(ViewIds::kLegionOverall), nullptr);
    game.accept(LegionOverall::kLeaveType, "{}");
    hub->sureExitLegion();
    // The wait looks the window up by id instead of asking the hub, since the accepted leave
    // closes it and the hub pointer must not be used from here on.
    ASSERT_TRUE(pumpUntil([&] { return panels()->getViewById(ViewIds::kLegionOverall) == nullptr; }));
    // After leaving, the controller holds -1, which differs from the 0 of a fresh record.
    EXPECT_EQ(legion()->getLegionID(), -1);
    EXPECT_FALSE(legion()->getHasLegion());
    EXPECT_EQ(game.countOf(LegionOverall::kLeaveType), 2u);
}

} // namespace
