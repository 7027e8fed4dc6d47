// The workshop slot record: its end times from the server time at reading, the filler record, and the
// slot state for the player by owner, rests and assistants.
#include "legionhall/model/ProductionModel.h"

#include "core/base/TimerManager.h"
#include "engine/Dictionary.h"
#include "net/base/CJsonReader.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {
// The cast gives null when the parsed text is not a Dictionary. setdata() takes null as "no
// change", so a mistyped literal shows up as unfilled fields in the checks and not as a crash.
engine::Dictionary* entry(const char* json) {
    return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(json));
}

class ProductionModelTest : public EngineTest {};

TEST_F(ProductionModelTest, EndTimesAreTheRestsFromTheServerTimeAtReading) {
    // The clock is set before setdata() because the end times are worked out there: 1000 + 3600
    // gives the 4600 expected below.
    Singleton<TimerManager>::instance()->setServerTime(1000);
    engine::RefPtr<ProductionModel> slot(ProductionModel::create());
    slot->setdata(
        entry(R"({"ProductColId":"4","UserId":"9","NickName":"甲","CropRest":"3600","InvalidRest":"0"})"));
    EXPECT_EQ(slot->getCropRestSum(), 4600);
    EXPECT_EQ(slot->getInvalidRestSum(), 0) << "no harvest window yet";
    EXPECT_EQ(slot->getNickName(), "甲");
    EXPECT_EQ(slot->getAssistNickName1(), "") << "a missing name reads empty";

    engine::RefPtr<ProductionModel> idle(ProductionModel::create());
    // A rest of 0 or less means no end time. Adding -5 to the server time would give 995, but the
    // record keeps 0.
    idle->setdata(entry(R"({"ProductColId":"1","CropRest":"0","InvalidRest":"-5"})"));
    EXPECT_EQ(idle->getCropRestSum(), 0);
    EXPECT_EQ(idle->getInvalidRestSum(), 0);
    const int before = idle->getProductColId();
    idle->setdata(nullptr);
    EXPECT_EQ(idle->getProductColId(), before) << "a null entry changes nothing";
    EXPECT_EQ(ProductionModel::create()->getProductColId(), 0) << "a new record is the filler";
}

TEST_F(ProductionModelTest, StateForThePlayerFollowsTheFirstRuleThatHolds) {
    const int me = 812;
    // The rows pin the order of the rules. Owner 0 is free even with crop 100. The player's own
    // slot needs exactly one of the two rests above zero: 10 and 10 together, or none, reads as
    // kOther, as does owner -3. For another player's slot the assistants decide: both set is full,
    // one or none is assistable, even with no rest left.
    const struct {
        int owner, crop, invalid, assist1, assist2, state;
    } cases[] = {
        {0, 100, 0, 0, 0, ProductionModel::kFree},        {me, 100, 0, 0, 0, ProductionModel::kOwnProducing},
        {me, 0, 60, 0, 0, ProductionModel::kOwnReady},    {me, 0, 0, 0, 0, ProductionModel::kOther},
        {me, 10, 10, 0, 0, ProductionModel::kOther},      {-3, 10, 0, 0, 0, ProductionModel::kOther},
        {301, 10, 0, 5, 6, ProductionModel::kAssistFull}, {301, 10, 0, 5, 0, ProductionModel::kAssistable},
        {301, 0, 0, 0, 0, ProductionModel::kAssistable},
    };
    for (const auto& c : cases) {
        // A new record for each row, so no field carries over from the row before.
        engine::RefPtr<ProductionModel> slot(ProductionModel::create());
        slot->setUserId(c.owner);
        slot->setCropRest(c.crop);
        slot->setInvalidRest(c.invalid);
        slot->setAssistUserId1(c.assist1);
        slot->setAssistUserId2(c.assist2);
        EXPECT_EQ(slot->stateFor(me), c.state) << c.owner << " " << c.crop << " " << c.invalid;
    }
}
} // namespace
