// The interior bonus: the login lists, the academy's reset event, the totals in thousandths and the
// bonus applied to a value.
#include "buildings/InteriorBonusController.h"

#include "core/base/GameEventListener.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
Dictionary* json(const std::string& text) {
    // Auto-released, as the reader gives it.
    return dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(text.c_str()));
}

class InteriorBonusTest : public CoreTest {
protected:
    InteriorBonusController* bonus() { return Singleton<InteriorBonusController>::instance(); }
    void reset(int type, int bonusType, const char* value) {
        Dictionary* d = Dictionary::create();
        d->setObject(Integer::create(type), "interiorType");
        d->setObject(Integer::create(bonusType), "bonusType");
        d->setObject(String::create(value), "bonusValue");
        GameEventListener::shareGameEventListener()->dispatcherEvent("INTERIOR_BONUS_RESET", d);
    }
};
} // namespace

TEST_F(InteriorBonusTest, TotalsAreTheSumOfThePartsInThousandths) {
    bonus()->setInteriorInfo(json(R"({"3":{"Vip":"0.05","Tech":"0.1","Total":"9"},
        "7":{"Vip":"0.0125","Tech":"0.02"},"4":"not a record","10":{}})"));
    EXPECT_EQ(bonus()->getEntryCount(), 3u);
    EXPECT_EQ(bonus()->getTotalBonusByType(3), 150);
    EXPECT_EQ(bonus()->getTotalBonusByType(7), 32); // 0.0325 in float prints as 0.032
    EXPECT_EQ(bonus()->getTotalBonusByType(10), 0);
    EXPECT_EQ(bonus()->getTotalBonusByType(4), 0);
    // Another fill replaces the whole list; null empties it.
    bonus()->setInteriorInfo(json(R"({"5":{"Vip":"0.2"}})"));
    EXPECT_EQ(bonus()->getTotalBonusByType(3), 0);
    EXPECT_EQ(bonus()->getTotalBonusByType(5), 200);
    bonus()->setInteriorInfo(nullptr);
    EXPECT_EQ(bonus()->getEntryCount(), 0u);
}

TEST_F(InteriorBonusTest, TheResetEventReplacesOnePartOfTheFirstEntry) {
    bonus()->initialization();
    // Keys "3" and "03" are both type 3: only the first answers.
    bonus()->setInteriorInfo(json(R"({"3":{"Vip":"0.05","Tech":"0.1"},"03":{"Vip":"0.5"}})"));
    reset(3, 2, "0.25");
    EXPECT_EQ(bonus()->getTotalBonusByType(3), 300);
    reset(3, 1, "0");
    EXPECT_EQ(bonus()->getTotalBonusByType(3), 250);
    reset(3, 3, "0.1");
    EXPECT_EQ(bonus()->getTotalBonusByType(3), 350);
    reset(3, 5, "0.9"); // no such part
    reset(8, 2, "0.9"); // no such entry
    EXPECT_EQ(bonus()->getTotalBonusByType(3), 350);
    EXPECT_EQ(bonus()->getTotalBonusByType(8), 0);
    // A controller that is gone no longer hears the event.
    bonus()->releaseSelf();
    reset(3, 2, "0.4");
    EXPECT_EQ(bonus()->getEntryCount(), 0u);
}

TEST_F(InteriorBonusTest, EffectKindsByType) {
    const int kinds[][2] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {10, 2}, {11, 0}, {-1, 0}};
    for (const auto& k : kinds)
        EXPECT_EQ(InteriorBonusController::getBonusEffect(k[0]), k[1]) << k[0];
}

TEST_F(InteriorBonusTest, TheBonusRaisesLimitsAndLowersCostsNeverBelowZero) {
    bonus()->setInteriorInfo(json(R"({"3":{"Vip":"0.05","Tech":"0.1"},"7":{"Tech":"0.2"},
        "10":{"Vip":"1.5"},"12":{"Vip":"0.5"}})"));
    struct Case {
        int type;
        double value, expected;
    };
    const Case cases[] = {
        {3, 1000, 1150}, // kind 1: x (1 + 0.150)
        {7, 5000, 4000}, // kind 2: x (1 - 0.200)
        {10, 300, 0},    // kind 2 past 100 %: 0, not negative
        {12, 80, 80},    // kind 0: as it is
        {2, 70, 70},     // no entry: total 0
        {4, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(bonus()->getBonusValue(c.type, c.value), c.expected) << c.type;
}

TEST_F(InteriorBonusTest, OnlyASuccessfulReplyFillsTheLists) {
    bonus()->setInteriorInfo(json(R"({"3":{"Vip":"0.05"}})"));
    bonus()->onInteriorInfoBack(json(R"({"flag":2,"body":{"3":{"Vip":"0.5"}}})"));
    EXPECT_EQ(bonus()->getTotalBonusByType(3), 50);
    bonus()->onInteriorInfoBack(json(R"({"flag":1,"body":{"3":{"Vip":"0.5"}}})"));
    EXPECT_EQ(bonus()->getTotalBonusByType(3), 500);
}
