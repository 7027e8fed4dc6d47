// The timed gift clock: the login's time taken off, push "109" replacing a gift, the one-second tick, the
// expiries (two in a tick, the count kept at 0 or more, a claimed gift not counted) and the weak listener.
#include "activities/UpdatePacksTime.h"

#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

Array* gifts(const char* json) {
    return dynamic_cast<Array*>(CJsonReader::CJsonToObject(json));
}

class Listener : public Object {
public:
    void onExpired(Object* data) {
        ++calls;
        lastData = data;
        lastGift = Singleton<UpdatePacksTime>::instance()->getGiftId();
    }
    int calls = 0;
    int lastGift = 0;
    Object* lastData = nullptr;
};

class UpdatePacksTimeTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        runEmptyScene();
        clock = Singleton<UpdatePacksTime>::instance();
    }
    // The scheduler's first pass over a new timer only starts its clock.
    void startTicking() { stepFrames(1, 0.0f); }
    UpdatePacksTime* clock = nullptr;
};

TEST_F(UpdatePacksTimeTest, TheLoginReplyLosesTheTimeItsRequestTookAndPush109ReplacesTheGift) {
    clock->starTime();
    virtualClock().advance(2.5);
    clock->AddData(gifts(R"([{"GiftId":"5","RestTime":"3600","Name":"x"}])"), false);
    EXPECT_DOUBLE_EQ(clock->getRestTime(5), 3597.5);
    EXPECT_TRUE(clock->isRunning());
    // The other keys stay for the gift list.
    auto* gift = dynamic_cast<Dictionary*>(clock->getTimeInfo()->objectForKey("5"));
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(std::string(gift->valueForKey("Name")->getCString()), "x");
    EXPECT_EQ(std::string(gift->valueForKey("RestTime")->getCString()), "3597.5");

    // The push keeps its time: no deduction, the entry replaced.
    virtualClock().advance(10);
    clock->AddData(gifts(R"([{"GiftId":5,"RestTime":3000}])"), true);
    EXPECT_EQ(clock->getPackCount(), 1u);
    EXPECT_DOUBLE_EQ(clock->getRestTime(5), 3000);
}

TEST_F(UpdatePacksTimeTest, GiftsOfNoTimeAreSkippedAndNothingFiledLeavesTheClockStopped) {
    clock->AddData(gifts(R"([{"GiftId":1,"RestTime":0},{"GiftId":2,"RestTime":-4},{"GiftId":3}])"), true);
    EXPECT_EQ(clock->getPackCount(), 0u);
    EXPECT_FALSE(clock->isRunning());
    clock->AddData(nullptr, true);
    EXPECT_FALSE(clock->isRunning());
    // A gift already filed stays when a later list gives it no time.
    clock->AddData(gifts(R"([{"GiftId":4,"RestTime":50}])"), true);
    clock->AddData(gifts(R"([{"GiftId":4,"RestTime":0}])"), true);
    EXPECT_DOUBLE_EQ(clock->getRestTime(4), 50);
}

TEST_F(UpdatePacksTimeTest, LongGiftsKeepCountingToTheFraction) {
    // Past six significant digits the countdown still moves by each tick.
    clock->AddData(gifts(R"([{"GiftId":9,"RestTime":12345678}])"), true);
    startTicking();
    stepFrames(3, 1.0f);
    EXPECT_DOUBLE_EQ(clock->getRestTime(9), 12345675);
}

TEST_F(UpdatePacksTimeTest, ExpiriesLowerTheCountTellTheListenerAndNeverGoBelowZero) {
    RefPtr<Listener> listener(new Listener());
    listener->release();
    RefPtr<String> data(String::create("page"));
    global()->setUnGetGiftNum(3);
    clock->setTarGet(listener.get(), callfuncO_selector(Listener::onExpired), data.get());
    clock->AddData(gifts(R"([{"GiftId":11,"RestTime":0.4},{"GiftId":12,"RestTime":0.9},)"
                         R"({"GiftId":13,"RestTime":30}])"),
                   true);
    startTicking();
    stepFrames(1, 1.0f);
    EXPECT_EQ(listener->calls, 2);
    EXPECT_EQ(listener->lastData, data.get());
    EXPECT_EQ(clock->getGiftId(), 12) << "the one handled second";
    EXPECT_EQ(global()->getUngetGiftNum(), 1);
    EXPECT_EQ(clock->getPackCount(), 1u);
    EXPECT_DOUBLE_EQ(clock->getRestTime(13), 29);

    // More expiries than the count: it stops at 0.
    global()->setUnGetGiftNum(0);
    stepFrames(30, 1.0f);
    EXPECT_EQ(global()->getUngetGiftNum(), 0);
    EXPECT_EQ(listener->calls, 3);
    EXPECT_EQ(clock->getPackCount(), 0u);
    stepFrames(2, 1.0f);
    EXPECT_FALSE(clock->isRunning()) << "an empty clock stops itself";
}

TEST_F(UpdatePacksTimeTest, AClaimedGiftNoLongerLowersTheCount) {
    global()->setUnGetGiftNum(2);
    clock->AddData(gifts(R"([{"GiftId":21,"RestTime":1.5},{"GiftId":22,"RestTime":1.5}])"), true);
    EXPECT_TRUE(clock->removeGift(21));
    EXPECT_FALSE(clock->removeGift(21));
    startTicking();
    global()->setUnGetGiftNum(1); // the claim took one off
    stepFrames(2, 1.0f);
    EXPECT_EQ(global()->getUngetGiftNum(), 0);
    EXPECT_EQ(clock->getPackCount(), 0u);
}

TEST_F(UpdatePacksTimeTest, AListenerThatIsGoneIsNotCalledAndCancelClearsIt) {
    auto* listener = new Listener();
    clock->setTarGet(listener, callfuncO_selector(Listener::onExpired), nullptr);
    listener->release();
    clock->AddData(gifts(R"([{"GiftId":31,"RestTime":0.5}])"), true);
    startTicking();
    stepFrames(1, 1.0f); // would call freed memory without the weak hold
    EXPECT_EQ(clock->getPackCount(), 0u);

    RefPtr<Listener> live(new Listener());
    live->release();
    clock->setTarGet(live.get(), callfuncO_selector(Listener::onExpired), nullptr);
    clock->CancelTarGet();
    clock->AddData(gifts(R"([{"GiftId":32,"RestTime":0.5}])"), true);
    EXPECT_EQ(clock->getPackCount(), 1u);
    startTicking();
    stepFrames(1, 1.0f);
    EXPECT_EQ(clock->getPackCount(), 0u) << "it expired";
    EXPECT_EQ(live->calls, 0);
}

} // namespace
