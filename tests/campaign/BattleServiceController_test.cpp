// The campaign progress from the login's "PVEWar": the frontier, the open chapters, the kinds, the
// frontier's moves after a win, the purchase price and the chapter chest's claim state.
#include "battle/scenes/BattleServiceController.h"

#include "campaign/CampaignTest.h"
#include "core/PlayerInfo.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace {

// Every test here starts from records shaped like the login's: load() takes chapters with their
// battles, and war() takes the battle id, its stars and its open flag. The service is then read
// back directly, or given a frontier and a fought battle before resetMaxStoryAddWar() is called.
class BattleServiceControllerTest : public CampaignTest {};

// Chapter 3 comes before chapter 2 and 202 before 201, so the frontier cannot simply be the last
// record read. Battle 301 has open flag 0, which leaves chapter 3 closed and puts the frontier at
// 202.
TEST_F(BattleServiceControllerTest, TheFrontierIsTheHighestOpenBattleOfTheHighestOpenChapter) {
    ASSERT_TRUE(load({{3, {war(301, 0, 0)}}, {2, {war(202, 1, 1), war(201, 3, 1)}}}));
    EXPECT_EQ(service()->getCurMaxStory(), 2);
    EXPECT_EQ(service()->getCurMaxWarID(), 202);
    EXPECT_EQ(service()->getStory(2)->getOpenFlag(), 1);
    EXPECT_EQ(service()->getStory(3)->getOpenFlag(), 0);
    EXPECT_EQ(service()->getWarSimpleModel(2, 201)->getBattleGraded(), 3);
    // A battle missing from a held chapter and a battle of a chapter not held both give null, so
    // callers have to check the result.
    EXPECT_EQ(service()->getWarSimpleModel(2, 203), nullptr);
    EXPECT_EQ(service()->getWarSimpleModel(9, 901), nullptr);
    // The drops of the battle's reward row, in order.
    engine::Dictionary* drops = service()->getWarSimpleModel(2, 201)->getRewards();
    EXPECT_EQ(drops->count(), 2u);
}

TEST_F(BattleServiceControllerTest, ThePointsOfAChaptersReplyAreKeptOnlyFromASuccess) {
    PlayerInfo* player = ::player();
    struct Case {
        const char* reply;
        bool kept;
    };
    // The first two replies carry a full body but the wrong flag, the third has the right flag but
    // no body. The last also shows that points sent as strings are read as numbers.
    const Case cases[] = {
        {R"({"flag":2,"body":{"RestPoint":5,"MaxPoint":9}})", false},
        {R"({"flag":0,"body":{"RestPoint":5,"MaxPoint":9}})", false},
        {R"({"flag":1})", false},
        {R"({"flag":1,"body":{"RestPoint":"37","MaxPoint":"120"}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // The service and the player keep their values between passes, so each pass starts from
        // known ones and a refused reply must leave them alone. The maximum is not put back here:
        // the 0 expected for it holds because the accepted reply is last in the table.
        service()->setLoadStoryFlag(false);
        service()->setRestPoint(1);
        player->setActionPoint(1);
        engine::RefPtr<engine::Dictionary> reply(json(c.reply));
        EXPECT_EQ(service()->loadRemainInfo(reply.get()), c.kept);
        EXPECT_EQ(service()->isLoadStory(), c.kept);
        EXPECT_EQ(player->getActionPoint(), c.kept ? 37 : 1);
        EXPECT_EQ(service()->getMaxPoint(), c.kept ? 120 : 0);
    }
}

TEST_F(BattleServiceControllerTest, EmptyingTheChaptersEmptiesTheFrontier) {
    ASSERT_TRUE(load({{2, {war(201, 1, 1)}}}));
    ASSERT_EQ(service()->getCurMaxWarID(), 201);
    service()->clearAllChaptersInfo();
    // The refused delivery comes after the clear, so it must not bring a frontier back. Chapter 0
    // and battle 0 stand for no frontier.
    EXPECT_FALSE(service()->loadAllChaptersInfo(json(R"({"flag":2})")));
    EXPECT_EQ(service()->getCurMaxStory(), 0);
    EXPECT_EQ(service()->getCurMaxWarID(), 0);
}

TEST_F(BattleServiceControllerTest, TheFrontierIsABattleOfTheChaptersHeldWhateverTheKeys) {
    // "02" and "2" name one chapter: the last record read is the one held and the frontier is in it;
    // a key that names no chapter is left out.
    ASSERT_TRUE(service()->loadAllChaptersInfo(json(
        R"({"warInfo":{"2":[{"warId":204,"fight":1}],"02":[{"warId":202,"fight":1}],"x":[{"warId":901,"fight":1}]}})")));
    // Which of the two records is held depends on the order the dictionary is read in, so the test
    // does not fix 202 or 204. It asks only that the frontier's battle can be found in the chapter
    // held.
    ASSERT_NE(service()->getStory(2), nullptr);
    EXPECT_EQ(service()->getStory(0), nullptr);
    EXPECT_EQ(service()->getCurMaxStory(), 2);
    ASSERT_NE(service()->getWarSimpleModel(2, service()->getCurMaxWarID()), nullptr);
}

// Stars are limited at both ends: 7 becomes 3 and -2 becomes 0.
TEST_F(BattleServiceControllerTest, AStarCountOutsideZeroToThreeIsKeptInside) {
    ASSERT_TRUE(load({{1, {war(101, 7, 1), war(102, -2, 1)}}}));
    EXPECT_EQ(service()->getWarSimpleModel(1, 101)->getBattleGraded(), 3);
    EXPECT_EQ(service()->getWarSimpleModel(1, 102)->getBattleGraded(), 0);
}

TEST_F(BattleServiceControllerTest, AFailedDeliveryLeavesTheRecords) {
    ASSERT_TRUE(load({{1, {war(101, 3, 1)}}}));
    // The refused reply has an empty "warInfo", which would wipe the chapters if it were read
    // before the flag is checked.
    EXPECT_FALSE(service()->loadAllChaptersInfo(json(R"({"flag":2,"warInfo":{}})")));
    EXPECT_FALSE(service()->loadAllChaptersInfo(nullptr));
    EXPECT_NE(service()->getWarSimpleModel(1, 101), nullptr);
}

TEST_F(BattleServiceControllerTest, KindsFollowTheId) {
    // The border lies between 10000, still kind 1, and 10001, the first of kind 2.
    const struct { int id, kind; } cases[] = {{101, 1}, {10101, 2}, {10000, 1}, {10001, 2}, {20000, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(WarModel::campaignKindOf(c.id), c.kind) << c.id;
}

// The last two digits of an id are the battle's number in its chapter. 203 + 1 ends in 04 and
// stays in chapter 2; 205 + 1 ends in 06, past 5, so the frontier becomes chapter 3 with 3 * 100 +
// 1 = 301.
TEST_F(BattleServiceControllerTest, AWinOfTheFrontierBattleMovesItAndOpensTheNextChapter) {
    struct Case {
        int maxStory, maxWar, story, war;
        int toStory, toWar;
    } cases[] = {
        {2, 205, 2, 205, 3, 301},       // past battle 5: the next chapter, opened
        {2, 205, 2, 203, 2, 205},       // not the frontier battle: nothing
        {2, 203, 2, 203, 2, 204},       // the next battle
        {10, 1005, 10, 1005, 10, 1005}, // the last battle of the last chapter: it stays
        {10, 1004, 10, 1004, 10, 1005}, // the last chapter still counts its battles
    };
    for (const Case& c : cases) {
        // Loaded anew in each pass, because a win can open battles in the held records and that
        // would carry over to the next case.
        ASSERT_TRUE(load({{2, {war(201, 1, 1), war(205, 1, 1), war(204, 0, 0)}},
                          {3, {war(301, 0, 0)}},
                          {10, {war(1001, 0, 0)}}}));
        // The load leaves the frontier at 2 and 205. These setters replace it, so a case can start
        // from 203 or 1005, which have no record here.
        service()->setCurMaxStory(c.maxStory);
        service()->setCurMaxWarID(c.maxWar);
        service()->setCurStory(c.story);
        service()->setCurWarID(c.war);
        service()->resetMaxStoryAddWar();
        EXPECT_EQ(service()->getCurMaxStory(), c.toStory) << c.maxWar << " " << c.war;
        EXPECT_EQ(service()->getCurMaxWarID(), c.toWar) << c.maxWar << " " << c.war;
    }
    // This time the frontier is the one the load worked out, and only the fought battle is set.
    // The checks are on the records: chapter 3 and battle 301 both go from closed to open.
    ASSERT_TRUE(load({{2, {war(205, 1, 1)}}, {3, {war(301, 0, 0)}}}));
    service()->setCurStory(2);
    service()->setCurWarID(205);
    service()->resetMaxStoryAddWar();
    EXPECT_EQ(service()->getStory(3)->getOpenFlag(), 1);
    EXPECT_EQ(service()->getWarSimpleModel(3, 301)->getFight(), 1);
}

TEST_F(BattleServiceControllerTest, AFrontierBattleAtTheTopOfIntMovesOnWithoutWrapping) {
    // 2147483647 + 1 ends in 48, past battle 5: the next chapter.
    ASSERT_TRUE(load({{2, {war(205, 1, 1)}}, {3, {war(301, 0, 0)}}}));
    // The frontier and the fought battle get the same id, since only a win of the frontier battle
    // moves it.
    const auto frontierAt = [](int warId) {
        service()->setCurMaxStory(2);
        service()->setCurMaxWarID(warId);
        service()->setCurStory(2);
        service()->setCurWarID(warId);
    };
    frontierAt(2147483647);
    service()->resetMaxStoryAddWar();
    EXPECT_EQ(service()->getCurMaxStory(), 3);
    EXPECT_EQ(service()->getCurMaxWarID(), 301);
    // 2147483603 + 1 ends in 04: the next battle of the chapter.
    frontierAt(2147483603);
    service()->resetMaxStoryAddWar();
    EXPECT_EQ(service()->getCurMaxStory(), 2);
    // No record in chapter 2 has this id, so the frontier's number moves on without one.
    EXPECT_EQ(service()->getCurMaxWarID(), 2147483604);
}

TEST_F(BattleServiceControllerTest, AnOpenEliteBattleNeitherHoldsNorStallsTheFrontier) {
    // 10201 is open and larger than 205. Taken as the frontier, it would not match a win of 205,
    // and chapter 3 would stay closed.
    ASSERT_TRUE(load({{2, {war(205, 1, 1), war(10201, 0, 1)}}, {3, {war(301, 0, 0)}}}));
    EXPECT_EQ(service()->getCurMaxStory(), 2);
    EXPECT_EQ(service()->getCurMaxWarID(), 205);
    service()->setCurStory(2);
    service()->setCurWarID(205);
    service()->resetMaxStoryAddWar();
    EXPECT_EQ(service()->getCurMaxStory(), 3);
    EXPECT_EQ(service()->getCurMaxWarID(), 301);
    // A chapter with only an elite battle open is open but holds no frontier.
    ASSERT_TRUE(load({{4, {war(10401, 0, 1), war(401, 0, 0)}}, {3, {war(302, 0, 1)}}}));
    // Battle 10401 alone opens chapter 4 while 401 is closed, so the frontier falls back to
    // chapter 3 and its open battle 302.
    EXPECT_EQ(service()->getStory(4)->getOpenFlag(), 1);
    EXPECT_EQ(service()->getCurMaxStory(), 3);
    EXPECT_EQ(service()->getCurMaxWarID(), 302);
}

TEST_F(BattleServiceControllerTest, AChapterTheFrontierNamesButTheCampaignLacksIsSkippedAndLogged) {
    ASSERT_TRUE(load({{2, {war(205, 1, 1)}}}));
    service()->setCurStory(2);
    service()->setCurWarID(205);
    // The capture has to exist before the win is applied, or the message would be missed.
    engine::LogCapture log;
    service()->resetMaxStoryAddWar();
    // The frontier moves to 301 although chapter 3 has no record; only the opening is skipped.
    // Code that reads the frontier must therefore expect a null chapter.
    EXPECT_EQ(service()->getCurMaxStory(), 3);
    EXPECT_EQ(service()->getCurMaxWarID(), 301);
    EXPECT_EQ(service()->getStory(3), nullptr);
    EXPECT_TRUE(log.contains("chapter 3 is not in the campaign"));
}

TEST_F(BattleServiceControllerTest, PastTheTablesLastEntryThePriceIsTheLastEntrys) {
    player()->setVipLevel(0);
    // The price is looked up under the purchases made plus one: 0 bought reads entry "1". With 7
    // bought, entry "8" is past the table's end, so entry "3" gives 40.
    const struct { int bought, price; } cases[] = {{0, 10}, {1, 20}, {2, 40}, {7, 40}};
    for (const auto& c : cases) {
        ASSERT_TRUE(load({{1, {war(101, 0, 1)}}},
                         ",\"BuyTimesPrice\":{\"1\":10,\"2\":20,\"3\":40},\"AlreadyBuyTimes\":" +
                             std::to_string(c.bought)));
        // The expected cost goes through the same discount call, so this test checks the choice of
        // entry and not the discount itself.
        EXPECT_EQ(service()->getCost(), static_cast<int>(global()->getGoldDiscount(c.price))) << c.bought;
    }
}

TEST_F(BattleServiceControllerTest, PricesAtTheTopOfIntStayThereAtFullPrice) {
    // Without a discount table the full price: 2147483647 as a float rounds up past int.
    global()->setGoldDiscount(engine::Dictionary::create());
    // The limits hold at both ends: an amount too large for int gives 2147483647 and a negative
    // one gives 0, while 120 comes through unchanged.
    const struct {
        const char* price;
        int cost;
    } cases[] = {{"2147483647", 2147483647}, {"9999999999", 2147483647}, {"-5", 0}, {"120", 120}};
    for (const auto& c : cases) {
        // The same amount is written as the first purchase price and as the reset fee, so both
        // getters are checked against one table.
        ASSERT_TRUE(load({{1, {war(101, 0, 1)}}}, std::string(",\"BuyTimesPrice\":{\"1\":") + c.price +
                                                      "},\"AlreadyBuyTimes\":0,\"resetFee\":" + c.price));
        EXPECT_EQ(service()->getCost(), c.cost) << c.price;
        EXPECT_EQ(service()->getResetCampaignBuyCost(), c.cost) << c.price;
    }
}

TEST_F(BattleServiceControllerTest, AChestIsClaimableAboveFourteenStarsUntilClaimed) {
    // Chapter 1 has 4 * 3 + 2 = 14 stars, one short. Chapter 2 has the full 15, but "storyPass"
    // marks its chest as claimed, and that decides the answer.
    ASSERT_TRUE(load({{1, {war(101, 3, 1), war(102, 3, 1), war(103, 3, 1), war(104, 3, 1), war(105, 2, 1)}},
                      {2, {war(201, 3, 1), war(202, 3, 1), war(203, 3, 1), war(204, 3, 1), war(205, 3, 1)}}},
                     ",\"storyPass\":{\"2\":1}"));
    BattleGlobal* battle = Singleton<BattleGlobal>::instance();
    EXPECT_EQ(service()->getStoryStar(1), 14);
    EXPECT_EQ(battle->canGetStoryPassReward(1), BattleGlobal::kPassTooFewStars);
    EXPECT_EQ(battle->canGetStoryPassReward(2), BattleGlobal::kPassClaimed);
    // One more star brings chapter 1 to 15. The claim state follows without a new load, so it is
    // worked out from the current records.
    service()->getWarSimpleModel(1, 105)->setBattleGraded(3);
    EXPECT_EQ(battle->canGetStoryPassReward(1), BattleGlobal::kPassClaimable);
    // A chapter that is not held counts as having too few stars.
    EXPECT_EQ(battle->canGetStoryPassReward(7), BattleGlobal::kPassTooFewStars);
}

} // namespace
