/*
 * Checks how the player keeps its welfare state: lottery draws earned by online time, treasure
 * boxes, fortune count, monthly card and the list of open entries. A test feeds the shared
 * player() through its setters, mostly with the announce flag false so that the setup stays
 * silent, then reads derived getters or lets a second pass with updateLottery() or
 * updateBaoxiang(). An EventLog on "REFRECH_FULI_ICON" counts the announcements, and icon() turns
 * a payload into a kind and a flag.
 */
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "support/StateTest.h"

#include <climits>

using engine::Dictionary;
using engine::String;

namespace {

// The kind and flag of a "REFRECH_FULI_ICON" payload; {-1, -1} when it has none.
std::pair<int, int> icon(engine::Object* payload) {
    // A null payload and one of another type both end up as {-1, -1}, since dynamic_cast gives
    // null for either.
    auto* d = dynamic_cast<Dictionary*>(payload);
    if (!d) return {-1, -1};
    return {d->valueForKey("type")->intValue(), d->valueForKey("flag")->intValue()};
}

// Treasure boxes: rows "1".."n" of {"Over", "NextReceiveTime"}.
Dictionary* boxes(std::initializer_list<std::pair<int, int>> rows) {
    Dictionary* d = Dictionary::create();
    int i = 1;
    for (auto [over, next] : rows) {
        Dictionary* row = Dictionary::create();
        row->setObject(String::createWithFormat("%d", over), "Over");
        row->setObject(String::createWithFormat("%d", next), "NextReceiveTime");
        d->setObject(row, std::to_string(i++));
    }
    return d;
}

// Reads the rows the player holds, not the Dictionary a test passed in, so boxes must have been
// set before. An absent row gives -1, while a box that has finished counting reads 0, so the two
// can't be confused.
int nextReceive(int row) {
    auto* r = dynamic_cast<Dictionary*>(player()->getBaiBaoXiang()->objectForKey(std::to_string(row)));
    return r ? r->valueForKey("NextReceiveTime")->intValue() : -1;
}

} // namespace

class PlayerWelfareTest : public StateTest {};

// --- the online lottery (table: 600, 1200, 1800 seconds) --------------------------------------------

struct LotteryCase {
    int online;
    int used;
    // Draws earned less draws used; below zero when more were used than earned.
    int available;
    // Seconds to the next row; 0 when the time stands exactly on a row or past the last.
    int countdown;
};

class PlayerLotteryTest : public PlayerWelfareTest, public ::testing::WithParamInterface<LotteryCase> {};

// The table's waits add up, so the rows are reached at 600, 1800 and 3600 seconds. At 700 seconds
// row 1 has given one draw, and 1800 - 700 leaves 1100 to row 2. At 3599 with two used, 2 - 2
// leaves no draw and one second is missing.
TEST_P(PlayerLotteryTest, DrawsEarnedByOnlineTime) {
    player()->setDayOnLineTime(GetParam().online);
    player()->setLotteryCount(GetParam().used, false);
    EXPECT_EQ(player()->getLotteryCanTime(), GetParam().available);
    EXPECT_EQ(player()->getLotteryCountdown(), GetParam().countdown);
    EXPECT_EQ(player()->getLotteryCount(), GetParam().used);
}

// For INT_MIN seconds online, 600 - INT_MIN passes INT_MAX and is held there. INT_MIN used draws
// do the same to 2 - INT_MIN, whereas 0 - INT_MAX still fits and stays -INT_MAX.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerLotteryTest,
                         ::testing::Values(LotteryCase{1800, 1, 1, 0},   // exactly at row 2
                                           LotteryCase{700, 0, 1, 1100}, // row 2 still 1100 s away
                                           LotteryCase{0, 0, 0, 600}, LotteryCase{600, 0, 1, 0},
                                           LotteryCase{3599, 2, 0, 1},
                                           LotteryCase{3600, 0, 3, 0}, // every row earned
                                           LotteryCase{9000, 1, 2, 0}, // past the last row: no phantom draw
                                           // At the ends of int nothing wraps: the sums saturate.
                                           LotteryCase{INT_MAX, 0, 3, 0}, LotteryCase{INT_MIN, 0, 0, INT_MAX},
                                           LotteryCase{1800, INT_MIN, INT_MAX, 0},
                                           LotteryCase{0, INT_MAX, -INT_MAX, 600},
                                           LotteryCase{INT_MIN + 1, INT_MAX, -INT_MAX, INT_MAX}));

TEST_F(PlayerWelfareTest, LotteryCountAnnouncesWhenAsked) {
    EventLog events{"REFRECH_FULI_ICON"};
    player()->setDayOnLineTime(700);
    player()->setLotteryCount(0, false);
    EXPECT_EQ(events.total(), 0);
    player()->setLotteryCount(0, true);
    EXPECT_EQ(icon(events.lastPayload("REFRECH_FULI_ICON")), std::make_pair(9, 1));
    player()->setLotteryCount(1, true);
    EXPECT_EQ(icon(events.lastPayload("REFRECH_FULI_ICON")), std::make_pair(9, 0));
}

TEST_F(PlayerWelfareTest, LotteryTickEarnsTheNextDrawAndAnnouncesItOnce) {
    player()->setLotteryTotalCount(3);
    player()->setDayOnLineTime(1799); // one second before row 2
    player()->setLotteryCount(1, false);
    ASSERT_EQ(player()->getLotteryCanTime(), 0);
    ASSERT_EQ(player()->getLotteryCountdown(), 1);
    // Created after the setup, so the total counts just what the ticks announce.
    EventLog events{"REFRECH_FULI_ICON"};
    player()->updateLottery(false);
    EXPECT_EQ(player()->getLotteryCanTime(), 1);
    // The time now stands exactly on row 2, so the countdown is 0 while the draw waits, not the
    // 1800 seconds to row 3.
    EXPECT_EQ(player()->getLotteryCountdown(), 0);
    EXPECT_EQ(events.total(), 1);
    EXPECT_EQ(icon(events.lastPayload("REFRECH_FULI_ICON")), std::make_pair(9, 1));
    player()->updateLottery(false); // a draw is waiting: nothing moves
    EXPECT_EQ(player()->getLotteryCanTime(), 1);
    EXPECT_EQ(events.total(), 1);
}

TEST_F(PlayerWelfareTest, LotteryTickNeverGoesBeyondTheDaysDraws) {
    global();                          // built first: it sets the day's total from its table
    player()->setLotteryTotalCount(1); // the day allows one draw, already taken
    player()->setDayOnLineTime(1799);
    player()->setLotteryCount(1, false);
    EventLog events{"REFRECH_FULI_ICON"};
    // Silent even with the flag true: one draw used out of a total of one leaves nothing to earn,
    // though row 2 is a second away.
    player()->updateLottery(true);
    EXPECT_EQ(player()->getLotteryCanTime(), 0);
    EXPECT_EQ(events.total(), 0);
}

TEST_F(PlayerWelfareTest, LotteryTickCountsDownTheMissingSeconds) {
    player()->setLotteryTotalCount(3);
    player()->setDayOnLineTime(700);
    player()->setLotteryCount(1, false);
    // Row 1's draw is used, so the ticks run to row 2: 1800 - 700 = 1100. After 1099 one second is
    // left, and the next tick brings the draw.
    for (int i = 0; i < 1099; ++i)
        player()->updateLottery(false);
    EXPECT_EQ(player()->getLotteryCanTime(), 0);
    EXPECT_EQ(player()->getLotteryCountdown(), 1);
    player()->updateLottery(false);
    EXPECT_EQ(player()->getLotteryCanTime(), 1);
}

// --- treasure boxes --------------------------------------------------------------------------------

TEST_F(PlayerWelfareTest, BoxCanOpenWhenARowIsReadyAndNotOver) {
    EXPECT_FALSE(player()->getCanOpenBaiXiang());
    player()->setBaiBaoXiang(Dictionary::create(), false);
    EXPECT_FALSE(player()->getCanOpenBaiXiang());
    // Row 1 is ready but already opened, row 2 is unopened but 30 seconds off: both conditions
    // must hold in the same row.
    player()->setBaiBaoXiang(boxes({{1, 0}, {0, 30}}), false);
    EXPECT_FALSE(player()->getCanOpenBaiXiang());
    player()->setBaiBaoXiang(boxes({{1, 0}, {0, 0}}), false);
    EXPECT_TRUE(player()->getCanOpenBaiXiang());
    player()->setBaiBaoXiang(boxes({{0, -5}}), false);
    EXPECT_TRUE(player()->getCanOpenBaiXiang());
}

TEST_F(PlayerWelfareTest, SettingBoxesAnnouncesWhetherOneCanOpen) {
    EventLog events{"REFRECH_FULI_ICON"};
    // The bool argument decides whether to announce, the flag in the payload whether a box can
    // open; a box 9 seconds away is therefore still announced, with flag 0.
    player()->setBaiBaoXiang(boxes({{0, 0}}), true);
    EXPECT_EQ(icon(events.lastPayload("REFRECH_FULI_ICON")), std::make_pair(8, 1));
    player()->setBaiBaoXiang(boxes({{0, 9}}), true);
    EXPECT_EQ(icon(events.lastPayload("REFRECH_FULI_ICON")), std::make_pair(8, 0));
}

TEST_F(PlayerWelfareTest, BoxTickCountsDownInsideTheRowsAndAnnouncesOnce) {
    Dictionary* given = boxes({{0, 2}, {1, 5}, {0, 1}});
    player()->setBaiBaoXiang(given, false);
    EventLog events{"REFRECH_FULI_ICON"};

    // Row 3 goes from 1 to 0 and can be opened, which sets off the announcement; row 1 still has a
    // second left.
    player()->updateBaoxiang(false);
    EXPECT_EQ(nextReceive(1), 1);
    EXPECT_EQ(nextReceive(2), 5); // an opened box does not count
    EXPECT_EQ(nextReceive(3), 0);
    EXPECT_EQ(events.total(), 1);
    EXPECT_EQ(icon(events.lastPayload("REFRECH_FULI_ICON")), std::make_pair(8, 1));

    // Row 1 reaches 0 here, but row 3 could already be opened, so nothing new is announced; row 3
    // stays at 0 and doesn't go to -1.
    player()->updateBaoxiang(false); // already announced: silent unless asked
    EXPECT_EQ(nextReceive(1), 0);
    EXPECT_EQ(nextReceive(3), 0);
    EXPECT_EQ(events.total(), 1);
    player()->updateBaoxiang(true);
    EXPECT_EQ(events.total(), 2);

    // The held rows are a copy of the given ones.
    EXPECT_EQ(dynamic_cast<Dictionary*>(given->objectForKey("1"))->valueForKey("NextReceiveTime")->intValue(),
              2);
}

TEST_F(PlayerWelfareTest, BoxTickWithoutBoxesDoesNothing) {
    EventLog events{"REFRECH_FULI_ICON"};
    player()->updateBaoxiang(true);
    EXPECT_EQ(events.total(), 0);
}

// --- fortune, monthly card, info -------------------------------------------------------------------

TEST_F(PlayerWelfareTest, FortuneAndMonthlyCardAnnounceOnlyWhenAsked) {
    EventLog events{"REFRECH_FULI_ICON"};
    player()->setFuliHongYun(2, false);
    player()->setFuliYueKa(true, false);
    EXPECT_EQ(events.total(), 0);
    player()->setFuliHongYun(0, true);
    EXPECT_EQ(icon(events.lastPayload("REFRECH_FULI_ICON")), std::make_pair(4, 0));
    player()->setFuliYueKa(true, true);
    EXPECT_EQ(icon(events.lastPayload("REFRECH_FULI_ICON")), std::make_pair(1, 1));
    EXPECT_TRUE(player()->getFuliYueKa());
}

TEST_F(PlayerWelfareTest, WelfareInfoFillsEveryPartThenAnnouncesWithoutPayload) {
    Dictionary* info = texts({{"GoodLuckRTimes", "3"}, {"IsCardReward", "1"}});
    info->setObject(texts({{"DayOnlineTime", "1800"}, {"LotteryCount", "1"}}), "LastLottery");
    info->setObject(boxes({{0, 0}}), "TreasureBoxInfo");
    EventLog events{"REFRECH_FULI_ICON"};
    player()->setFuliInfo(info);
    EXPECT_EQ(player()->getFuliHongYun(), 3);
    EXPECT_EQ(player()->getDayOnLineTime(), 1800);
    EXPECT_EQ(player()->getLotteryCanTime(), 1);
    EXPECT_TRUE(player()->getCanOpenBaiXiang());
    EXPECT_TRUE(player()->getFuliYueKa());
    ASSERT_EQ(events.total(), 5);
    // The last of the five events has a null payload, so a listener has to cope with one.
    EXPECT_EQ(events.entries().back().payload.get(), nullptr);
}

// The reply's numbers at the extremes: online time and used draws never below zero, never wrapping.
TEST_F(PlayerWelfareTest, WelfareInfoAtTheExtremesReadsClampedNumbers) {
    const struct {
        const char* online;
        const char* used;
        const char* box;
        int dayOnline;
        int available;
        int countdown;
    } cases[] = {
        {"1e300", "-99999999999", "-2147483649", INT_MAX, 3, 0},
        {"-2147483649", "9223372036854775808", "99999999999", 0, 0 - INT_MAX, 600},
        {"nan", "", "nan", 0, 0, 600},
        {"2147483648", "2147483647", "2147483647", INT_MAX, 3 - INT_MAX, 0},
    };
    // The cases share one player, so each setFuliInfo() must overwrite what the case before left:
    // the online time goes from INT_MAX to 0 and ends at INT_MAX again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.online);
        Dictionary* info = texts({{"GoodLuckRTimes", "-5"}, {"IsCardReward", "1e300"}});
        info->setObject(texts({{"DayOnlineTime", c.online}, {"LotteryCount", c.used}}), "LastLottery");
        Dictionary* row = texts({{"Over", "0"}, {"NextReceiveTime", c.box}});
        Dictionary* rows = Dictionary::create();
        rows->setObject(row, "1");
        info->setObject(rows, "TreasureBoxInfo");
        player()->setFuliInfo(info);
        EXPECT_EQ(player()->getFuliHongYun(), 0);
        EXPECT_FALSE(player()->getFuliYueKa());
        EXPECT_EQ(player()->getDayOnLineTime(), c.dayOnline);
        // Unlike a direct setLotteryCount(), the reply path raises negative used draws to 0, so
        // the first case has 3 draws and not INT_MAX.
        EXPECT_EQ(player()->getLotteryCanTime(), c.available);
        EXPECT_EQ(player()->getLotteryCountdown(), c.countdown);
        player()->updateBaoxiang(false);
        EXPECT_GE(nextReceive(1), 0);
    }
}

// --- welfare list ----------------------------------------------------------------------------------

TEST_F(PlayerWelfareTest, WithoutTheOpeningTableTheListIsTheSignInOnly) {
    EXPECT_EQ(player()->getFuLiList(), std::vector<int>{2});
    EXPECT_FALSE(player()->checkFuliOpen(10));
}

TEST_F(PlayerWelfareTest, WelfareListFollowsTheOpeningLevels) {
    Dictionary* cfg = Dictionary::create();
    for (auto [id, level] : {std::pair{22, 30}, {10, 5}, {18, 40}, {6, 50}, {23, 60}})
        cfg->setObject(texts({{"OpenLv", std::to_string(level).c_str()}}), std::to_string(id));
    player()->setFuliCfg(cfg);
    player()->setFuliCfg(nullptr); // ignored
    player()->setLevel(5);
    // checkFuliOpen() takes the table's keys, and reaching the level exactly is enough. An id
    // without a row, such as 99, stays closed.
    EXPECT_TRUE(player()->checkFuliOpen(10));
    EXPECT_FALSE(player()->checkFuliOpen(22));
    EXPECT_FALSE(player()->checkFuliOpen(99));
    // The list has numbers of its own, not the table's keys: at level 5 just key 10 is open, yet
    // the list holds 8.
    EXPECT_EQ(player()->getFuLiList(), (std::vector<int>{0, 2, 8}));
    player()->setRechargeTimes(1);
    player()->setLevel(60);
    // With one recharge and all five keys open, 0 is gone and 4, 1, 9 and 10 have come in. The
    // order isn't ascending, and it is part of what is compared.
    EXPECT_EQ(player()->getFuLiList(), (std::vector<int>{2, 4, 8, 1, 9, 10}));
}
