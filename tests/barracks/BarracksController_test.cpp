/*
 * Checks how BarracksController keeps buildings, soldier levels, soldier counts and training
 * state. The tests feed it models, reply-shaped dictionaries or dispatched events, then read the
 * outcome through its getters or from the building models it was given. All of them reach the
 * controller through one shared instance, and several compare whole lists or exact counts, so they
 * need it to start without entries from another test. Soldier types are grouped by sort, and a
 * building's type decides which sort it opens.
 */
#include "GameHooks.h"
#include "barracks/BarracksController.h"
#include "barracks/SoldierProduction.h"
#include "barracks/model/SoldierInfo.h"
#include "config/ConfigTest.h"
#include "core/PlayerInfo.h"
#include "core/SoldierBase.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"

#include <climits>
#include <vector>

namespace {
// Starts from a model made without a reply and sets just the fields the tests need. The id given
// here should match the one passed to setBarracksInfo. Level and state are narrowed to 16 bits, so
// keep them small; state 0 is an idle building and 2 an upgrading one.
BarracksModel* building(int id, int type, int level, int state = 0) {
    BarracksModel* model = BarracksModel::create(nullptr);
    model->setBuildId(id);
    model->setBuildType(static_cast<BuildType>(type));
    model->setBuildLevel(static_cast<int16_t>(level));
    model->setBuildState(static_cast<int16_t>(state));
    return model;
}
} // namespace

class BarracksControllerTest : public ConfigTest {
protected:
    // Shugun level 1 fixes the soldier cap at 100, and the production test builds on that with
    // totals of 99 and 100. Changing the level here means changing those numbers too.
    void SetUp() override {
        ConfigTest::SetUp();
        installGameHooks();
        player()->setShugunLevel(1); // cap 100
        player()->setUserCamp(2);
    }
    BarracksController* hub() { return Singleton<BarracksController>::instance(); }
};

// Ids go in as 12, 5, 9 and come out as 5, 9, 12. Setting 9 again replaces its model but adds no
// second id.
TEST_F(BarracksControllerTest, BuildIdsStayAscendingWithOneEntryAnId) {
    hub()->setBarracksInfo(building(12, 8, 1), 12);
    hub()->setBarracksInfo(building(5, 8, 1), 5);
    hub()->setBarracksInfo(building(9, 8, 1), 9);
    EXPECT_EQ(hub()->getBuildIds(), (std::vector<int>{5, 9, 12}));
    BarracksModel* again = building(9, 8, 2);
    hub()->setBarracksInfo(again, 9);
    EXPECT_EQ(hub()->getBuildIds(), (std::vector<int>{5, 9, 12}));
    EXPECT_EQ(hub()->getBarracksSimpleInfo(9), again);
}

// Types 2 and 3 share sort 2, so giving 3 its level 7 removes the entry of type 2. Ids 0 and -3
// are ignored, which leaves two entries: type 1 at level 4 and type 3 at level 7.
TEST_F(BarracksControllerTest, OneLevelASort) {
    hub()->setSoldierLevelByID(2, 3); // sort 2
    hub()->setSoldierLevelByID(1, 4); // sort 1
    hub()->setSoldierLevelByID(3, 7); // sort 2 again: replaces type 2
    hub()->setSoldierLevelByID(0, 5);
    hub()->setSoldierLevelByID(-3, 5);
    engine::Dictionary* levels = hub()->getAllSoldiersLevel();
    EXPECT_EQ(levels->count(), 2u);
    EXPECT_EQ(levels->objectForKey(2), nullptr);
    EXPECT_EQ(hub()->getSoldierLevelByID(3), 7);
    EXPECT_EQ(hub()->getSoldierLevelByID(1), 4);
    // The capture has to begin before the lookup below, since a type without a level returns 0 and
    // also logs a message naming the method.
    engine::LogCapture log;
    EXPECT_EQ(hub()->getSoldierLevelByID(2), 0);
    EXPECT_TRUE(log.contains("找不到士兵等级"));
    EXPECT_TRUE(log.contains("getSoldierLevelByID"));
}

struct SortCase {
    int sort;
    int part;
};

class BarracksJudgeSort : public BarracksControllerTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(BarracksJudgeSort, PartOfASort) {
    EXPECT_EQ(BarracksController::JudgeSort(GetParam().sort), GetParam().part);
}

// Just 2 and 4 give part 2. The values outside 1 to 4 fall back to part 1, and -2 shows that being
// even is not enough.
INSTANTIATE_TEST_SUITE_P(Sorts, BarracksJudgeSort,
                         ::testing::Values(SortCase{1, 1}, SortCase{2, 2}, SortCase{3, 1}, SortCase{4, 2},
                                           SortCase{0, 1}, SortCase{5, 1}, SortCase{-2, 1}));

// In the reply the key is the soldier type and the value its level, both as text: "2" with "3"
// becomes a record of type 2 at level 3.
TEST_F(BarracksControllerTest, TheLevelListAndItsParts) {
    auto* levels = engine::Dictionary::create();
    levels->setObject(engine::String::create("3"), "2"); // sort 2, part 2
    levels->setObject(engine::String::create("5"), "1"); // sort 1, part 1
    hub()->setSoldierLevelDic(levels);
    ASSERT_EQ(hub()->getSoldierLevelDic()->count(), 2u);
    SoldierBase* found = hub()->isHaveSoldierPart(2, 4);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getsoldierType(), 2u);
    EXPECT_EQ(found->getsoldierLevel(), 3u);
    EXPECT_EQ(hub()->getSoldierPartNum(1), 1);
    EXPECT_EQ(hub()->isHaveSoldierPart(3, 1), nullptr);
    // Null empties the list but does not leave it null, so count can still be called on it.
    hub()->setSoldierLevelDic(nullptr);
    EXPECT_EQ(hub()->getSoldierLevelDic()->count(), 0u);
}

// Unlike the level list, the extra properties are kept when a reply brings null or an empty
// dictionary: type 4 is still found after both.
TEST_F(BarracksControllerTest, ExtraPropertiesSurviveAReplyWithout) {
    auto* props = engine::Dictionary::create();
    props->setObject(engine::Dictionary::create(), "4");
    hub()->setSoldierNewPro(props);
    ASSERT_NE(hub()->getSoldierNewpro(4), nullptr);
    hub()->setSoldierNewPro(nullptr);
    hub()->setSoldierNewPro(engine::Dictionary::create());
    EXPECT_NE(hub()->getSoldierNewpro(4), nullptr);
    EXPECT_EQ(hub()->getSoldierNewpro(5), nullptr);
}

// The login reply nests its counts two levels deep, SoldierInfo and then Soldiers, and the total
// is read from there: "320" under Soldier0 gives 320.
TEST_F(BarracksControllerTest, TheLoginTotalAndCountsNoReplyFills) {
    auto* soldier = engine::Dictionary::create();
    auto* info = engine::Dictionary::create();
    auto* soldiers = engine::Dictionary::create();
    soldiers->setObject(engine::String::create("320"), "Soldier0");
    info->setObject(soldiers, "Soldiers");
    soldier->setObject(info, "SoldierInfo");
    hub()->setSoldiersInfo(soldier);
    EXPECT_EQ(hub()->getAllSoldierNum(), 320);
    // A production event for a type without a count changes neither the count nor the total.
    GameEventListener::shareGameEventListener()->dispatcherEvent(BarracksController::kProductionEvent,
                                                                 SoldierProduction::create(12, 8, 1, 30));
    // The 30 carried by the event is dropped: the total stays at 320 and does not become 350.
    EXPECT_EQ(hub()->getSoldiersNumByID(1), 0);
    EXPECT_EQ(hub()->getAllSoldierNum(), 320);
    // An event without a payload must be tolerated and leave the total alone.
    GameEventListener::shareGameEventListener()->dispatcherEvent(BarracksController::kProductionEvent,
                                                                 nullptr);
    EXPECT_EQ(hub()->getAllSoldierNum(), 320);
}

TEST_F(BarracksControllerTest, TheQueueEventJoinsOrLeaves) {
    hub()->setBarracksInfo(building(12, 8, 1), 12);
    BarracksModel* model = hub()->getBarracksSimpleInfo(12);
    // front() on an empty list is undefined, so the test stops here if the building has no soldier
    // types. Taking the type from the building itself avoids fixing an id that the config may not
    // hold.
    ASSERT_FALSE(model->getSoldiersInfo().empty());
    const int type = model->getSoldiersInfo().front()->soldierType;
    // The keys must be spelled exactly as here, because the controller looks them up by these
    // strings.
    auto send = [&](int count) {
        auto* payload = engine::Dictionary::create();
        payload->setObject(engine::Integer::create(12), "barradsID");
        payload->setObject(engine::Integer::create(type), "sodiersID");
        payload->setObject(engine::Integer::create(count), "trainNum");
        GameEventListener::shareGameEventListener()->dispatcherEvent(BarracksController::kJoinQueueEvent,
                                                                     payload);
    };
    // A count above zero joins: the type stands in the queue once, not three times, and its state
    // becomes 2.
    send(3);
    EXPECT_EQ(model->getTrainQueue(), (std::vector<int>{type}));
    EXPECT_EQ(model->getSoldiersSimpleInfoBySoldiersID(type)->state, 2);
    // A count of zero leaves: the type is taken out of the queue and its state becomes 4.
    send(0);
    EXPECT_TRUE(model->getTrainQueue().empty());
    EXPECT_EQ(model->getSoldiersSimpleInfoBySoldiersID(type)->state, 4);
}

TEST_F(BarracksControllerTest, AtTheCapEveryBuildingStopsBelowItOnlyTheUpgradingOnes) {
    // A fixed server time makes the stamp recognisable: a last train time of 500 was written by
    // soldiersProduction, while 0 means none is set.
    Singleton<TimerManager>::instance()->setServerTime(500);
    BarracksModel* idle = building(5, 8, 1);
    BarracksModel* upgrading = building(9, 8, 1, 2);
    hub()->setBarracksInfo(idle, 5);
    hub()->setBarracksInfo(upgrading, 9);
    hub()->setAllSoldierNum(99);
    hub()->soldiersProduction();
    EXPECT_EQ(idle->getLastTrainTime(), 0);
    EXPECT_EQ(upgrading->getLastTrainTime(), 500);
    // One soldier more reaches the cap of 100 and the results swap. This call works on what the
    // first one left, so the idle building goes from 0 to 500 and the upgrading one from 500 back
    // to 0.
    hub()->setAllSoldierNum(100);
    hub()->soldiersProduction();
    EXPECT_EQ(idle->getLastTrainTime(), 500);
    EXPECT_EQ(upgrading->getLastTrainTime(), 0);
}

// Null and an empty array mean different things. Null says that no building serves the sort, as
// for 2 before the building is added and for 4 and 0 after it; an empty array says that the
// building is there but no counts are known.
TEST_F(BarracksControllerTest, OpenTypesNeedABuildingOfTheKind) {
    EXPECT_EQ(hub()->getOpenTainByType(2), nullptr);
    hub()->setBarracksInfo(building(12, 8, 3), 12);
    EXPECT_EQ(hub()->getOpenTainByType(4), nullptr);
    EXPECT_EQ(hub()->getOpenTainByType(0), nullptr);
    engine::Array* open = hub()->getOpenTainByType(2);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->count(), 0u); // no reply fills the counts
    // The highest level among buildings of a type, or 0 when there is none of that type.
    EXPECT_EQ(hub()->getMaxLevelByBuildType(8), 3);
    EXPECT_EQ(hub()->getMaxLevelByBuildType(6), 0);
    EXPECT_TRUE(hub()->soldierTechIsOpen(404, 2));
}

// One record per owned soldier type, with its type id and count; a type not owned has none.
TEST_F(BarracksControllerTest, SoldierRecordsOfTheOwnedTypes) {
    engine::Dictionary* levels = engine::Dictionary::create();
    for (const char* type : {"1", "2"})
        levels->setObject(engine::String::create("1"), type);
    hub()->setSoldierLevelDic(levels);
    // The level reply carries no counts, so one is set directly on the second record; the first
    // stays at 0.
    auto* archers = static_cast<SoldierBase*>(hub()->getSoldierLevelDic()->objectAtIndex(1));
    archers->setsoldierNum(35);
    engine::RefPtr<engine::Array> records = engine::Array::create();
    hub()->getAllSoldier(records.get());
    ASSERT_EQ(records->count(), 2u);
    std::vector<std::pair<int, int>> read;
    for (engine::Object* o : *records) {
        auto* record = static_cast<SoldierInfo*>(o);
        read.emplace_back(record->getSoldierId(), record->getSoldierNum());
    }
    // The type at index 0 is read back from the list, so the test does not depend on the order in
    // which the dictionary's keys were taken.
    const int first = static_cast<int>(
        static_cast<SoldierBase*>(hub()->getSoldierLevelDic()->objectAtIndex(0))->getsoldierType());
    EXPECT_EQ(read[0], std::make_pair(first, 0));
    EXPECT_EQ(read[1], std::make_pair(static_cast<int>(archers->getsoldierType()), 35));
    SoldierInfo* found = hub()->getSoldierInfo(static_cast<int>(archers->getsoldierType()));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getSoldierNum(), 35);
    EXPECT_EQ(hub()->getSoldierInfo(4), nullptr);
    // No array to fill is allowed; the check is simply that the call returns.
    hub()->getAllSoldier(nullptr);
}

// The formation reply's soldier types are its keys: read in the ids' range, never cut to 32 bits, so
// 2^32 + 1 is not type 1.
TEST_F(BarracksControllerTest, AReplysSoldierTypeKeysAreNeverCut) {
    // Keys too large are held at INT_MAX and negative ones at 0. Cut to 32 bits, 2147483648 would
    // turn negative; 9223372036854775808 is 2^63, one past the largest signed 64-bit value, so
    // even a 64-bit parse has to cope with overflow.
    const struct {
        const char* key;
        long long type;
    } cases[] = {{"4294967297", INT_MAX},
                 {"2147483648", INT_MAX},
                 {"9223372036854775808", INT_MAX},
                 {"-5", 0},
                 {"2", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        engine::Dictionary* levels = engine::Dictionary::create();
        levels->setObject(engine::String::create("3"), c.key);
        hub()->setSoldierLevelDic(levels);
        // Each case sets a new list, and a count of 1 shows that it replaces the previous one.
        ASSERT_EQ(hub()->getSoldierLevelDic()->count(), 1u);
        auto* record = static_cast<SoldierBase*>(hub()->getSoldierLevelDic()->objectAtIndex(0));
        EXPECT_EQ(static_cast<long long>(record->getsoldierType()), c.type);
        // The extra properties must bring the same key to the same id, or a type's level and its
        // properties would no longer match.
        engine::Dictionary* pro = engine::Dictionary::create();
        pro->setObject(engine::Dictionary::create(), c.key);
        hub()->setSoldierNewPro(pro);
        EXPECT_NE(hub()->getSoldierNewpro(static_cast<int>(c.type)), nullptr);
    }
}
