// Server numbers at and past the ends of their range, carried through the sums, differences, narrowing
// casts and float casts that use them: each gives the saturated value (or is refused), never a wrapped
// one, and none where the number cannot be negative reads below zero. A wrap or an out-of-range float
// cast on the old code is either a wrong number here or a sanitizer stop.
#include "barracks/AssistFight.h"
#include "barracks/SoldierInfoTip.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/VisitsModel.h"
#include "engine/Dictionary.h"
#include "friends/FriendGeneralInfoPanel.h"
#include "generals/GeneralTrainTip.h"
#include "legionhall/LegionContributionGold.h"
#include "net/CitySocket.h"
#include "net/base/CJsonReader.h"
#include "net/base/ReplyNumber.h"
#include "recruit/GeneralsRecruited.h"
#include "resources/PathManager.h"
#include "rewards/LotteryOL.h"
#include "support/StateTest.h"

#include <climits>
#include <functional>
#include <string>

using engine::Dictionary;

namespace {

// Gives null when the text doesn't parse to an object, which the test asserts on before it runs a
// case. The cases write some numbers quoted and some bare, so both forms pass through the reader.
Dictionary* json(const std::string& text) {
    return dynamic_cast<Dictionary*>(CJsonReader::CJsonToObjectHaveInt(text.c_str()));
}

float floatOf(Dictionary* reply, const char* key) {
    return reply->valueForKey(key)->floatValue();
}

struct LimitCase {
    const char* use;
    // The reply (or the table row) that carries the number.
    const char* reply;
    // Runs inside the test, not while the table is built, so it can use player() and global(). It
    // returns long long so that a result of 2147483648 fits and can be told from INT_MIN.
    std::function<long long(Dictionary* reply)> run;
    long long expected;
};

// The VIP discount a login gives for VIP 1, with the player at VIP 1.
void discountOf(Dictionary* reply) {
    global()->setGoldDiscount(dynamic_cast<Dictionary*>(reply->objectForKey("VipDiscount")));
    // The discount is picked by VIP level: with the player at another level the factor under "1"
    // would not apply.
    player()->setVipLevel(1);
}

long long visitGain(Dictionary* reply, bool favour) {
    VisitsModel visit;
    // Loads the starting amount, on top of which the gain is added; INT_MAX + INT_MAX has to stay
    // at INT_MAX.
    visit.setVisitsInfo(reply);
    if (favour) {
        visit.setFavorAdd(ReplyNumber::intOf(reply, "GainFavor"));
        return visit.getFavor();
    }
    visit.setMcoinAdd(ReplyNumber::intOf(reply, "GainMcoin"));
    return visit.getMcoinNum();
}

long long statSumPercent(Dictionary* reply) {
    // Summed in long long, because four times INT_MAX, 8589934588, is past int. saturated() brings
    // the sum back into int range before the ratio is taken: that sum gives 15 percent, while
    // -50000 and twice INT_MIN both give 1.
    long long sum = 0;
    for (const char* key : {"Force", "Wit", "Leader", "Speed"})
        sum += ReplyNumber::intOf(reply, key);
    return FriendGeneralInfoPanel::innerRatioPercent(ReplyNumber::saturated(sum));
}

// The cases run in one test on the same player and global state, so what one sets stays for those
// after it. A case that depends on a discount, a formula or a worker count must set it itself.
const LimitCase kCases[] = {
    // Discounted prices: a factor of 2^31 is the dearest price, never a negative one read as affordable.
    {"training speed-up at a discount of 2^31", R"({"VipDiscount":{"1":"2147483648"}})",
     [](Dictionary* r) {
         discountOf(r);
         // The factor 2147483648 is one past INT_MAX, so even a price of 1 leaves the int range
         // and has to be held at its top.
         return global()->getQuickenCostGold(10, kQuickenTrain);
     },
     INT_MAX},
    {"action points at a discount of 2^31", R"({"VipDiscount":{"1":"2147483648"}})",
     [](Dictionary* r) {
         discountOf(r);
         return global()->getBuyActionCost(1);
     },
     INT_MAX},
    {"treasure pot at a discount of 2^31", R"({"VipDiscount":{"1":"2147483648"}})",
     [](Dictionary* r) {
         discountOf(r);
         return global()->getJubaoOpenCost(3);
     },
     INT_MAX},
    {"resources at a formula factor of 2^31", R"({"1":{"k1":"2147483648","k2":"0","k3":"1"}})",
     [](Dictionary* r) {
         global()->setFormulaElement(r);
         return global()->countGoldBuyResources(10, 3);
     },
     INT_MAX},
    {"resources at a negative formula factor", R"({"1":{"k1":"-2147483648","k2":"0","k3":"1"}})",
     [](Dictionary* r) {
         // Replaces the formula row of the case before; a factor of -2147483648 gives 0 resources,
         // not a negative amount.
         global()->setFormulaElement(r);
         return global()->countGoldBuyResources(10, 2);
     },
     0},
    // Sums kept in int.
    {"visit favour INT_MAX gaining INT_MAX", R"({"Favor":2147483647,"GainFavor":2147483647})",
     [](Dictionary* r) { return visitGain(r, true); }, INT_MAX},
    {"visit wine INT_MAX gaining INT_MAX", R"({"McoinNum":2147483647,"GainMcoin":"2147483647"})",
     [](Dictionary* r) { return visitGain(r, false); }, INT_MAX},
    {"heartbeat interval INT_MAX", R"({"HeartBeatInterval":2147483647})",
     [](Dictionary* r) {
         // pantLimit() takes no argument: the interval reaches it through the global state set
         // here.
         global()->setPantRate(ReplyNumber::intOf(r, "HeartBeatInterval"));
         return CitySocket::pantLimit();
     },
     INT_MAX},
    {"general attributes summing to -50000",
     R"({"Force":-20000,"Wit":-10000,"Leader":-10000,"Speed":-10000})", statSumPercent, 1},
    {"general attributes at INT_MIN", R"({"Force":-2147483648,"Wit":-2147483648,"Leader":0,"Speed":0})",
     statSumPercent, 1},
    {"general attributes at INT_MAX",
     R"({"Force":2147483647,"Wit":2147483647,"Leader":2147483647,"Speed":2147483647})", statSumPercent, 15},
    {"online draw stages of INT_MIN seconds", R"({"1":{"NeedTime":-2147483648}})",
     [](Dictionary* r) { return LotteryOL::stagesOf(r, 100, 0).total; }, 0},
    {"online draw stages of INT_MAX seconds", R"({"1":{"NeedTime":2147483647},"2":{"NeedTime":2147483647}})",
     [](Dictionary* r) { return LotteryOL::stagesOf(r, 100, 0).total; }, INT_MAX},
    // 16-bit fields.
    {"worker total 65536", R"({"WorkerTotal":65536})",
     [](Dictionary* r) {
         // Limited to the 16-bit range before the cast, since casting 65536 directly would give 0.
         // The expected 32767 shows that the getter's range ends at SHRT_MAX, below the 65535 an
         // unsigned short can carry.
         player()->setWorkerTotal(
             static_cast<unsigned short>(ReplyNumber::intOf(r, "WorkerTotal", ReplyNumber::kUnsigned16)));
         return player()->getWorkerTotal();
     },
     SHRT_MAX},
    {"worker total -1", R"({"WorkerTotal":-1})",
     [](Dictionary* r) {
         // Without the limit, the cast would turn -1 into 65535; it is raised to 0 first.
         player()->setWorkerTotal(
             static_cast<unsigned short>(ReplyNumber::intOf(r, "WorkerTotal", ReplyNumber::kUnsigned16)));
         return player()->getWorkerTotal();
     },
     0},
    {"free workers 30000 of 65535", R"({"WorkerTotal":65535,"Free":30000})",
     [](Dictionary* r) {
         player()->setWorkerTotal(
             static_cast<unsigned short>(ReplyNumber::intOf(r, "WorkerTotal", ReplyNumber::kUnsigned16)));
         player()->setFreeWorker(
             static_cast<unsigned short>(ReplyNumber::intOf(r, "Free", ReplyNumber::kUnsigned16)));
         return player()->getFreeWorker();
     },
     30000},
    // Floats of server numbers.
    {"recruit price INT_MAX at a hall discount of 2^31",
     R"({"CostValue":2147483647,"HallDiscounts":"2147483648"})",
     [](Dictionary* r) {
         // INT_MAX has no exact float; the nearest is 2147483648, already outside int, so the
         // limit must also hold on the way back to int.
         return GeneralsRecruited::priceOf(ReplyNumber::intOf(r, "CostValue"), floatOf(r, "HallDiscounts"));
     },
     INT_MAX},
    // The discount is held at INT_MAX hundredths: 30 x 21474836.47, rounded up.
    {"recruit price at a hall discount of 1e300", R"({"CostValue":30,"HallDiscounts":"1e300"})",
     [](Dictionary* r) {
         // 21474836.47 x 30 is 644245094.1, and rounding up gives 644245095.
         return GeneralsRecruited::priceOf(ReplyNumber::intOf(r, "CostValue"), floatOf(r, "HallDiscounts"));
     },
     644245095},
    {"recruit price at a negative hall discount", R"({"CostValue":30,"HallDiscounts":"-0.5"})",
     [](Dictionary* r) {
         // 30 x -0.5 would be -15; a price stops at 0.
         return GeneralsRecruited::priceOf(ReplyNumber::intOf(r, "CostValue"), floatOf(r, "HallDiscounts"));
     },
     0},
    {"legion gold contribution of 1e300", R"({"Amount":"1e300"})",
     [](Dictionary* r) {
         // Read as a double, since 1e300 is far past the largest float.
         return LegionContributionGold::contributionOf(1, r->valueForKey("Amount")->doubleValue());
     },
     INT_MAX},
    {"legion copper contribution of 1e300", R"({"Amount":"1e300"})",
     [](Dictionary* r) {
         return LegionContributionGold::contributionOf(2, r->valueForKey("Amount")->doubleValue());
     },
     INT_MAX},
    {"assist bonus of INT_MAX at 2^31", R"({"Force":2147483647,"AddPercent":"2147483648"})",
     [](Dictionary* r) {
         return AssistFight::bonusOf(ReplyNumber::intOf(r, "Force"), floatOf(r, "AddPercent"));
     },
     INT_MAX},
    {"force tip of INT_MAX at a factor of 1e30", R"({"a":"1e30"})",
     [](Dictionary* r) {
         // The second line's first value is text, so stoll turns it back into a number. at()
         // throws when a line or value is absent, which fails the test instead of reading past the
         // end.
         return std::stoll(GeneralTrainTip::linesOf(1, INT_MAX, 0, 0, r).at(1).values.at(0));
     },
     INT_MAX},
    {"wit tip of INT_MAX hurt at a factor of 1e30", R"({"s":"1e30"})",
     [](Dictionary* r) {
         return std::stoll(GeneralTrainTip::linesOf(2, INT_MAX, 0, INT_MAX, r).at(1).values.at(0));
     },
     INT_MAX},
    // A soldier's bar maximum, value / ratio: a tiny ratio gives the int range's top (as the bar's float).
    {"soldier bar maximum at a ratio of 1e-300", R"({"Life":100,"ratio":"1e-300"})",
     [](Dictionary* r) {
         // 100 / 1e-300 is 1e302. The result is held at INT_MAX, which as a float rounds up to
         // 2147483648; long long has room for that, int has not.
         return static_cast<long long>(SoldierInfoTip::maximumOf(ReplyNumber::intOf(r, "Life"),
                                                                 r->valueForKey("ratio")->doubleValue()));
     },
     2147483648LL},
    // Cut to two decimals within int: INT_MAX hundredths.
    {"speed effect of a maximum of 1e30", R"({"max":"1e30"})",
     [](Dictionary* r) {
         // INT_MAX hundredths are 21474836.47; the cast to long long drops the fraction.
         return static_cast<long long>(GeneralTrainTip::speedEffect(floatOf(r, "max"), 1, 1, 0));
     },
     21474836},
};

class ServerNumberLimitsTest : public StateTest {};

TEST_F(ServerNumberLimitsTest, EachUseGivesTheSaturatedValueNeverAWrappedOne) {
    for (const LimitCase& c : kCases) {
        SCOPED_TRACE(c.use);
        Dictionary* reply = json(c.reply);
        // Ends the whole loop on a null reply, because the lambdas use it without a check of their
        // own.
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(c.run(reply), c.expected);
    }
}

TEST_F(ServerNumberLimitsTest, AGeneralTypePastSixteenBitsNamesNoPicture) {
    PathManager* paths = Singleton<PathManager>::instance();
    // Cut to 16 bits, these would become 1, -32768, 32767, -1 and 0, so 65537 would name the
    // picture of type 1. The empty name shows that the range is checked before any narrowing.
    for (int type : {65537, 32768, -32769, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(paths->getGeneralLogoFile(type, false), "");
        EXPECT_EQ(paths->getGeneralLogoFile(type, true), "");
    }
    // Inside the range the type names what the 16-bit form names.
    for (int type : {1, 101, -1})
        EXPECT_EQ(paths->getGeneralLogoFile(type, false),
                  paths->getGeneralLogoFile(static_cast<short>(type), false));
}

} // namespace
