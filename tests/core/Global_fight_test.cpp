/*
 * Checks when a war mode counts as open, which modes are listed for a player, and how a cost
 * record reads its table row. Most tests set the player's level or guide step and then ask
 * global(), which weighs them against the fixture's mode table. Lists from getWarInfoCgf belong to
 * the caller, so the tests adopt them into a RefPtr. The record tests at the end skip global() and
 * hand rows straight to WarCostInfo::create.
 */
#include "core/Global.h"

#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "support/StateTest.h"
#include "ui/model/WarCostInfo.h"

using engine::Array;
using engine::Dictionary;
using engine::String;

namespace {

// Reduces records to their type numbers so that content and order can be compared in one step. The
// cast is unchecked: the array must be non-null and hold nothing but WarCostInfo.
std::vector<int> typesOf(Array* records) {
    std::vector<int> out;
    for (engine::Object* o : *records)
        out.push_back(static_cast<WarCostInfo*>(o)->getType());
    return out;
}

// The fixture's tb_cfg_pvx: level-gated 8 and 10 (OpenLevel 10), 20 (20), 30 (30), 40 switched off
// (OpenLevel 5); guide-gated 2 (function 6, opened at guide step 4) and 3 (function 7, step 7).

} // namespace

class GlobalFightTest : public StateTest {};

// One row of the open check; level and guide step are both set for every row, whichever of the two
// gates the mode.
struct OpenCase {
    int mode;
    int level;
    int guideStep;
    bool open;
};

class GlobalOpenTest : public GlobalFightTest, public ::testing::WithParamInterface<OpenCase> {};

// The gates do not stand in for each other: mode 3 stays closed at level 99 with guide step 6, yet
// opens at level 1 with step 7. The guide gate opens at its own step, while a level gate needs one
// level more than its OpenLevel.
TEST_P(GlobalOpenTest, ModeOpensAboveItsLevelOrAtItsGuideStep) {
    const OpenCase& c = GetParam();
    player()->setLevel(c.level);
    player()->setGuideProcessId(static_cast<unsigned short>(c.guideStep));
    EXPECT_EQ(global()->checkFightIsOpen(c.mode), c.open);
}

INSTANTIATE_TEST_SUITE_P(Cases, GlobalOpenTest,
                         ::testing::Values(OpenCase{10, 10, 0, false}, // strictly above OpenLevel
                                           OpenCase{10, 11, 0, true}, OpenCase{20, 15, 0, false},
                                           OpenCase{40, 99, 99, false}, // switched off
                                           OpenCase{2, 1, 3, false}, OpenCase{2, 1, 4, true},
                                           OpenCase{3, 99, 6, false}, OpenCase{3, 1, 7, true},
                                           OpenCase{77, 99, 99, false})); // no row

TEST_F(GlobalFightTest, WithoutTheTableEveryModeIsClosed) {
    hideTable("config/city/tb_cfg_pvx.plist");
    player()->setLevel(50);
    EXPECT_FALSE(global()->checkFightIsOpen(10));
    // With no locked mode to report, the answer is the player's own level. The list below is
    // likewise an empty array, not null, while a single record is null.
    EXPECT_EQ(global()->getNextOpenLevel({10, 20, 30}), 50);
    engine::RefPtr<Array> list = engine::RefPtr<Array>::adopt(global()->getWarInfoCgf({10, 20, 30}));
    EXPECT_EQ(list->count(), 0u);
    EXPECT_EQ(global()->getWarCostInfoByType(10), nullptr);
}

// For a level, the expected next opening level and the mode types expected in the list, in display
// order.
struct NextCase {
    int level;
    int next;
    std::vector<int> listed;
};

class GlobalNextLevelTest : public GlobalFightTest, public ::testing::WithParamInterface<NextCase> {};

// At level 15, mode 10 is open and 20 is the nearest locked one, so 30 is left out. At level 40
// nothing is locked and the level itself comes back. At level 10, mode 10 is listed although
// checkFightIsOpen still says no there.
TEST_P(GlobalNextLevelTest, ListHoldsTheOpenModesAndTheNearestLocked) {
    player()->setLevel(GetParam().level);
    EXPECT_EQ(global()->getNextOpenLevel({10, 20, 30}), GetParam().next);
    engine::RefPtr<Array> list = engine::RefPtr<Array>::adopt(global()->getWarInfoCgf({10, 20, 30}));
    // Draining the pool carries out pending autoreleases, so the count that remains is the
    // reference held by this test.
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(list->retainCount(), 1u) << "the caller's one reference outlives the frame";
    // Sorted by position: 20 (PosId 1), 30 (2), 10 (3).
    EXPECT_EQ(typesOf(list), GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(Cases, GlobalNextLevelTest,
                         ::testing::Values(NextCase{15, 20, {20, 10}}, NextCase{40, 40, {20, 30, 10}},
                                           NextCase{10, 20, {20, 10}}, // 10 at its own level: not locked
                                           NextCase{1, 10, {10}}));

TEST_F(GlobalFightTest, LockedModesAreFoundWhateverTheirOrder) {
    player()->setLevel(1);
    // The lowest locked level wins, not the first one met: 30, 20, 10 gives 10.
    EXPECT_EQ(global()->getNextOpenLevel({30, 20, 10}), 10);
    EXPECT_EQ(global()->getNextOpenLevel({30, 40, 20}), 20); // 40 is switched off
    EXPECT_EQ(global()->getNextOpenLevel({2, 3}), 1);        // guide-gated modes never lock a level
}

TEST_F(GlobalFightTest, GuideGatedModesAreListedOnceTheGuideReachesThem) {
    player()->setLevel(1);
    player()->setGuideProcessId(4);
    // At step 4 mode 2 has been reached and 3, which needs step 7, has not. Mode 40 is switched
    // off and 77 has no row, so neither appears in either list.
    engine::RefPtr<Array> list = engine::RefPtr<Array>::adopt(global()->getWarInfoCgf({2, 3, 40, 77}));
    EXPECT_EQ(typesOf(list), std::vector<int>{2});
    player()->setGuideProcessId(7);
    list = engine::RefPtr<Array>::adopt(global()->getWarInfoCgf({2, 3, 40, 77}));
    EXPECT_EQ(typesOf(list), (std::vector<int>{3, 2})); // PosId 1, then 3
}

TEST_F(GlobalFightTest, CostRecordOfAMode) {
    WarCostInfo* info = global()->getWarCostInfoByType(2);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getType(), 2);
    EXPECT_EQ(info->getCdTime(), 300);
    EXPECT_EQ(info->getLocation(), 3);
    EXPECT_TRUE(info->getGuildOpen());
    EXPECT_EQ(global()->getWarCostInfoByType(77), nullptr);
}

// The types 100 to 103 record the starting order. Positions 3, 2, 1, 2 sort to 102, then 101
// before 103, which share position 2 and keep their order, then 100.
TEST_F(GlobalFightTest, SortByPositionIsStable) {
    Array* records = Array::create();
    const int positions[] = {3, 2, 1, 2};
    for (int i = 0; i < 4; ++i) {
        Dictionary* row = Dictionary::create();
        row->setObject(String::createWithFormat("%d", positions[i]), "PosId");
        records->addObject(WarCostInfo::create(row, 100 + i));
    }
    Global::sortArrByPosID(records);
    EXPECT_EQ(typesOf(records), (std::vector<int>{102, 101, 103, 100}));
    // Empty and null arrays must be accepted; there is nothing to compare, so returning normally
    // is the check.
    Global::sortArrByPosID(Array::create());
    Global::sortArrByPosID(nullptr);
}

// --- the cost record -------------------------------------------------------------------------------

class WarCostInfoTest : public StateTest {};

// The values in the row all differ, so a getter that reads the wrong column shows up. The type 9
// comes from the argument, not from the row.
TEST_F(WarCostInfoTest, ReadsEveryColumn) {
    Dictionary* row = texts({{"NeedPoint", "4"},
                             {"BuyCost", "20"},
                             {"CdTime", "5"},
                             {"DayBuyTimes", "3"},
                             {"PerBuyAdd", "6"},
                             {"SpeedCost", "10"},
                             {"OpenLevel", "12"},
                             {"PosId", "7"},
                             {"GuideOpen", "2"},
                             {"Status", "1"},
                             {"CutSoldRatio", "0.25"}});
    WarCostInfo* info = WarCostInfo::create(row, 9);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getExpendActionPow(), 4);
    EXPECT_EQ(info->getBuyCost(), 20);
    EXPECT_EQ(info->getCdTime(), 300); // minutes in the table
    EXPECT_EQ(info->getBuyTimes(), 3);
    EXPECT_EQ(info->getPreBuyCount(), 6);
    EXPECT_EQ(info->getSpeedUpCost(), 10);
    EXPECT_EQ(info->getOpenLevel(), 12);
    EXPECT_EQ(info->getLocation(), 7);
    EXPECT_FALSE(info->getGuildOpen()); // only 1 is a guide gate
    EXPECT_EQ(info->getStatus(), 1);
    EXPECT_FLOAT_EQ(info->getCutSoldRatio(), 0.25f);
    EXPECT_EQ(info->getType(), 9);
}

// An empty row still makes a record, with zeros for what is missing; a null row makes none.
TEST_F(WarCostInfoTest, MissingKeysReadZeroAndNoRowNoRecord) {
    WarCostInfo* info = WarCostInfo::create(Dictionary::create(), 5);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getCdTime(), 0);
    EXPECT_EQ(info->getLocation(), 0);
    EXPECT_FLOAT_EQ(info->getCutSoldRatio(), 0);
    EXPECT_EQ(WarCostInfo::create(nullptr, 5), nullptr);
}

// 99999999 minutes x 60 is 5999999940 seconds, beyond what int holds, so the result stops at
// INT_MAX instead of wrapping.
TEST_F(WarCostInfoTest, HugeCoolDownIsHeldInRange) {
    WarCostInfo* info = WarCostInfo::create(texts({{"CdTime", "99999999"}}), 1);
    EXPECT_EQ(info->getCdTime(), INT_MAX);
}
