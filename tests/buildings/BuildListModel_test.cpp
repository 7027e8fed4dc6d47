// Building records from the server's dictionaries, and the list's look-ups by id and of the building
// that finishes first.
#include "core/model/BuildListModel.h"

#include "core/base/TimerManager.h"
#include "core/model/BuildingModel.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

using namespace engine;

namespace {
// Every value goes in as a string, numbers included, so the model has to parse ids, states and
// times itself.
Dictionary* building(std::initializer_list<std::pair<const char*, std::string>> values) {
    Dictionary* d = Dictionary::create();
    for (const auto& [key, value] : values)
        d->setObject(String::create(value), key);
    return d;
}

// The type is fixed at 3, whose states the model takes as sent; types 13 and 16 are treated
// differently, as the table in the first test shows. The end is a point in server time, so the
// time left is end minus the value given to serverTime().
BuildingModel* busy(int id, int state, long long end) {
    return BuildingModel::create(building({{"BuildingId", std::to_string(id)},
                                           {"BuildingType", "3"},
                                           {"BuildingState", std::to_string(state)},
                                           {"CompleteTime", std::to_string(end)}}));
}

class BuildListModelTest : public CoreTest {
protected:
    BuildListModel* list() { return Singleton<BuildListModel>::instance(); }
    void serverTime(int t) { Singleton<TimerManager>::instance()->setServerTime(t); }
};
} // namespace

TEST_F(BuildListModelTest, ARecordReadsItsStateAndEndTimes) {
    // One row gives the type and state sent and what the getters must then return; state2 is the
    // state kept, which can differ from the one sent.
    struct Case {
        int type, state;
        bool creating, upgrading;
        int16_t state2;
        uint32_t createEnd, upEnd;
    };
    // CompleteTime is 500 in each row and always reaches the creation end, but it reaches the
    // upgrade end only for type 3 in state 2. State 1 raises the creating flag, state 2 the
    // upgrading flag, state 3 neither. Types 13 and 16 drop state 2: {13, 2} reads back as state 0
    // with no flag and an upgrade end of 0.
    const Case cases[] = {
        {3, 0, false, false, 0, 500, 0}, {3, 1, true, false, 1, 500, 0},   {3, 2, false, true, 2, 500, 500},
        {3, 3, false, false, 3, 500, 0}, {13, 2, false, false, 0, 500, 0}, {16, 2, false, false, 0, 500, 0},
    };
    for (const Case& c : cases) {
        RefPtr<BuildingModel> m = RefPtr<BuildingModel>::adopt(
            new BuildingModel(building({{"BuildingId", "7"},
                                        {"BuildingType", std::to_string(c.type)},
                                        {"BuildingLevel", "4"},
                                        {"BuildingState", std::to_string(c.state)},
                                        {"CompleteTime", "500"}})));
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.state);
        EXPECT_EQ(m->getBuildId(), 7);
        EXPECT_EQ(m->getBuildLevel(), 4);
        EXPECT_EQ(m->getCreatingFlag(), c.creating);
        EXPECT_EQ(m->getUpGradeFlag(), c.upgrading);
        EXPECT_EQ(m->getBuildState(), c.state2);
        EXPECT_EQ(m->getCreateEndTime(), c.createEnd);
        EXPECT_EQ(m->getUpTime(), c.upEnd);
    }
    // A null dictionary must still give a usable record, with id 0 and both flags clear.
    RefPtr<BuildingModel> empty = RefPtr<BuildingModel>::adopt(new BuildingModel(nullptr));
    EXPECT_EQ(empty->getBuildId(), 0);
    EXPECT_FALSE(empty->getUpGradeFlag());
    EXPECT_FALSE(empty->getCreatingFlag());
}

TEST_F(BuildListModelTest, AGiftBoxGoesToItsOwnListUnderItsComputedId) {
    // No BuildingState is sent, yet the box has state 4. Its end comes from EndTime, so 900 must
    // win over the CompleteTime of 5.
    BuildingModel* box = BuildingModel::create(building({{"BuildingId", "12"},
                                                         {"BuildingType", "501"},
                                                         {"NickName", "张飞"},
                                                         {"EndTime", "900"},
                                                         {"CompleteTime", "5"}}));
    EXPECT_EQ(box->getBuildState(), 4);
    EXPECT_EQ(box->getFriendId(), 12);
    // 501 * 90000 + 12 = 45090012. The raw 12 survives as the friend id alone.
    EXPECT_EQ(box->getBuildId(), 12 + 501 * 90000);
    EXPECT_EQ(box->getGiveName(), "张飞");
    EXPECT_EQ(box->getCreateEndTime(), 900u);
    list()->insertBuildInfo(box);
    // The second argument chooses the list searched, true for gift boxes and false for ordinary
    // buildings, so the same id is found in one and missing in the other.
    EXPECT_EQ(list()->getBuildInfoFromID(12 + 501 * 90000, true), box);
    EXPECT_EQ(list()->getBuildInfoFromID(12 + 501 * 90000, false), nullptr);

    // The house has the same raw id as the box. Both must stay reachable, as the box is filed
    // under its computed id and in its own list.
    BuildingModel* house = busy(12, 0, 0);
    list()->insertBuildInfo(house);
    EXPECT_EQ(list()->getBuildInfoFromID(12, false), house);
    EXPECT_EQ(list()->getBuildInfoFromID(13, false), nullptr);
    // There is nothing to compare here: a null record simply has to be tolerated.
    list()->insertBuildInfo(nullptr);
    // A box id past 32 bits (computed in 64) makes no record instead of a wrapped id.
    EXPECT_EQ(BuildingModel::create(building({{"BuildingId", "2147483647"}, {"BuildingType", "516"}})),
              nullptr);
    // The lowest 32-bit id is accepted because only the sum has to fit: -2147483648 + 45090000 =
    // -2102393648. With the highest id and type 516 the sum is 2193923647, above the limit of
    // 2147483647.
    EXPECT_EQ(BuildingModel::create(building({{"BuildingId", "-2147483648"}, {"BuildingType", "501"}}))
                  ->getBuildId(),
              -2147483648 + 501 * 90000);
}

TEST_F(BuildListModelTest, ShortestBuildingIsTheBusyOneThatFinishesFirst) {
    serverTime(1000);
    // With nothing busy the answer is still a dictionary, holding "0" for both keys, so the caller
    // can read it without a null check.
    Dictionary* none = list()->getShortestBuilding();
    EXPECT_EQ(none->valueForKey("id")->getString(), "0");
    EXPECT_EQ(none->valueForKey("time")->getString(), "0");

    list()->insertBuildInfo(busy(1, 0, 0));    // idle
    list()->insertBuildInfo(busy(2, 1, 1300)); // 300 s left
    list()->insertBuildInfo(busy(3, 2, 1100)); // 100 s left
    list()->insertBuildInfo(busy(4, 1, 1100)); // a tie: the earlier record stays
    // With 10 s left this one would win if state 3 counted, but that state sets neither the
    // creating nor the upgrading flag.
    list()->insertBuildInfo(busy(5, 3, 1010)); // busy for the server, not built or upgraded
    Dictionary* best = list()->getShortestBuilding();
    EXPECT_EQ(best->valueForKey("id")->getString(), "3");
    EXPECT_EQ(best->valueForKey("time")->getString(), "100");

    serverTime(1200); // 3 and 4 are overdue: only a time still to run can beat the first busy one
    // Building 2 now has 1300 - 1200 = 100 s left, while 3 and 4 stand at -100 and would win a
    // plain minimum.
    best = list()->getShortestBuilding();
    EXPECT_EQ(best->valueForKey("id")->getString(), "2");
    EXPECT_EQ(best->valueForKey("time")->getString(), "100");
}
