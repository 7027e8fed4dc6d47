// The battle-mode cost record against rows of every shape: the guide gate, absent keys on every getter,
// boxed numbers and cool-downs at both ends of the range.
#include "ui/model/WarCostInfo.h"

#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <climits>

using namespace engine;

namespace {

// Builds small dictionaries, passes each to WarCostInfo::create with a type number and compares
// what the getters return. A value may be text or a boxed number, so the tables pin down how text
// turns into a flag, an int or a float. The tests share no state, as every record starts from a
// new dictionary.
class WarCostInfoRowTest : public EngineTest {
protected:
    static Dictionary* row(const char* key, const char* value) {
        Dictionary* d = Dictionary::create();
        d->setObject(String::create(value), key);
        return d;
    }
};

TEST_F(WarCostInfoRowTest, OnlyOneOpensTheGuideGate) {
    struct Case {
        const char* value;
        bool open;
    };
    // The results are those of reading a whole number and comparing it with 1: "01" and "1.9" both
    // give 1, "" and "yes" give 0, and "11" is just another number.
    const Case cases[] = {{"1", true},   {"01", true}, {"1.9", true},  {"0", false}, {"2", false},
                          {"-1", false}, {"", false},  {"yes", false}, {"11", false}};
    for (const Case& c : cases) {
        WarCostInfo* info = WarCostInfo::create(row("GuideOpen", c.value), 2);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getGuildOpen(), c.open) << '"' << c.value << '"';
    }
}

TEST_F(WarCostInfoRowTest, AnEmptyRowReadsZeroEverywhereButTheType) {
    WarCostInfo* info = WarCostInfo::create(Dictionary::create(), 102);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getType(), 102);
    const int values[] = {info->getExpendActionPow(), info->getBuyCost(),     info->getCdTime(),
                          info->getBuyTimes(),        info->getPreBuyCount(), info->getSpeedUpCost(),
                          info->getOpenLevel(),       info->getLocation(),    info->getStatus()};
    for (int v : values)
        EXPECT_EQ(v, 0);
    EXPECT_FALSE(info->getGuildOpen());
    EXPECT_EQ(info->getCutSoldRatio(), 0.0f);
}

TEST_F(WarCostInfoRowTest, BoxedNumbersAndCoolDownsAtTheEnds) {
    struct Case {
        const char* minutes;
        int seconds;
    };
    // Minutes become seconds, held to the range of int. 35791394 * 60 = 2147483640 still fits; one
    // minute more would be 2147483700, above INT_MAX, so it stops there. "1.5" loses its fraction
    // before the multiplication and gives 60, not 90.
    const Case cases[] = {{"5", 300},
                          {"0", 0},
                          {"-2", -120},
                          {"35791394", 2147483640},
                          {"35791395", INT_MAX},
                          {"-99999999", INT_MIN},
                          {"1.5", 60}};
    for (const Case& c : cases) {
        WarCostInfo* info = WarCostInfo::create(row("CdTime", c.minutes), 6);
        EXPECT_EQ(info->getCdTime(), c.seconds) << c.minutes;
    }
    Dictionary* boxed = Dictionary::create();
    boxed->setObject(Integer::create(4), "NeedPoint");
    boxed->setObject(String::create("0.5"), "CutSoldRatio");
    WarCostInfo* info = WarCostInfo::create(boxed, 5);
    EXPECT_EQ(info->getExpendActionPow(), 4);
    EXPECT_FLOAT_EQ(info->getCutSoldRatio(), 0.5f);
}

} // namespace
