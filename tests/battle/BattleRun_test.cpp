// Whole battles on the headless driver: a recorded battle replays byte for byte (twice, after another
// battle, at both speeds), every army dies at most once, and a battle always ends with a code.
#include "battle/BattleTest.h"
#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/AttackManageEx.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/scenes/BattleBaseSceneEx.h"
#include "battle/view/AttackEffectManage.h"
#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "net/base/CJsonReader.h"

#include <cinttypes>
#include <cstdio>
#include <map>

namespace {

using testsupport::BattleRecording;

// Counts "ARMY_DEAD" per army id.
class DeathCounter : public engine::Object {
public:
    // The listener hands over a plain Object, so a null or a sender of another type fails the cast
    // and is not counted. An id not seen before starts at 0: the first death of an army makes its
    // count 1 and a second makes it 2, which the end-of-battle test rejects.
    void onDead(engine::Object* army) {
        if (auto* a = dynamic_cast<ArmyController*>(army)) ++deaths[a->getArmyModel()->getArmyId()];
    }
    std::map<int, int> deaths;
};

BattleControllerEx* controller() {
    return battleController();
}

} // namespace

class BattleRunTest : public BattleTest {
protected:
    // Plays a recording; answers the frames run, and the digest and result through the driver.
    int play(const BattleRecording& r) {
        // EXPECT and not ASSERT: the fatal form needs a function that returns void, and this one
        // returns the frame count.
        EXPECT_TRUE(driver.start(r));
        // The 600 spare frames let a battle that overruns its recording return a count other than
        // r.frames, so the caller's comparison can show the overrun.
        return driver.runToEnd(r.frames + 600);
    }
    void expectReplays(const char* file) {
        const BattleRecording r = BattleRecording::read(data(file));
        // A fatal failure leaves only this helper; the calling test goes on with its next line.
        ASSERT_FALSE(r.setup.empty()) << file;
        const int frames = play(r);
        EXPECT_EQ(frames, r.frames) << file;
        EXPECT_EQ(driver.digestHex(), r.digest) << file;
        EXPECT_EQ(controller()->getResultType(), r.result) << file;
    }
};

// Whole battles take their time: the ends of battles are a suite (a process under CTest) of their own.
class BattleRunEndTest : public BattleRunTest {};

TEST_F(BattleRunTest, TheRecordedBattleReplaysByteForByteTwiceAndAfterAnotherBattle) {
    expectReplays("recorded_small.json");
    // Kept now because the driver's digest follows the battle played last.
    const uint64_t first = driver.digest();
    expectReplays("recorded_large.json");
    expectReplays("recorded_small.json");
    EXPECT_EQ(driver.digest(), first);
}

TEST_F(BattleRunTest, TheRecordedBattleAtDoubleSpeedReplays) {
    expectReplays("recorded_small_speed2.json");
    // Only the files are compared from here on; nothing is played. A normal recording of 1000
    // frames would demand fewer than 750 of the fast one.
    const BattleRecording normal = BattleRecording::read(data("recorded_small.json"));
    const BattleRecording fast = BattleRecording::read(data("recorded_small_speed2.json"));
    EXPECT_NE(normal.digest, fast.digest);
    // Double speed plays the same game seconds in about half the frames.
    EXPECT_LT(fast.frames, normal.frames * 3 / 4);
}

TEST_F(BattleRunTest, AnotherClockStartIsAnotherBattle) {
    BattleRecording r = BattleRecording::read(data("recorded_small.json"));
    // One millisecond is the smallest step of this field. Set-up and buttons stay as recorded, and
    // r.digest is still that of the recorded start.
    r.startMillis += 1;
    play(r);
    EXPECT_NE(driver.digestHex(), r.digest);
}

TEST_F(BattleRunEndTest, EveryArmyDiesAtMostOnceAndTheBattleEndsWithACode) {
    auto counter = engine::RefPtr<DeathCounter>::adopt(new DeathCounter());
    GameEventListener::shareGameEventListener()->addEventListener(
        counter.get(), callfuncO_selector(DeathCounter::onDead), "ARMY_DEAD", nullptr);
    const BattleRecording r = BattleRecording::read(data("recorded_large.json"));
    play(r);
    // Removed before the first ASSERT, which could leave the test early with the listener still
    // registered on the shared object.
    GameEventListener::shareGameEventListener()->removeEventListener(counter.get(), "ARMY_DEAD");
    ASSERT_TRUE(driver.ended());
    const int code = controller()->getResultType();
    // A confirmed retreat gives 6 in the scene tests, so that code would fail here.
    EXPECT_TRUE(code == 1 || code == 2 || code == 3) << code;
    int dead = 0;
    for (ArmyController* army : controller()->armyList()) {
        const int id = army->getArmyModel()->getArmyId();
        EXPECT_LE(counter->deaths[id], 1) << "army " << id;
        // Ties the event to the state: a dead army must have sent it once, a living one never.
        EXPECT_EQ(counter->deaths[id], army->getIsDead() ? 1 : 0) << "army " << id;
        EXPECT_GE(army->getCurHP(), 0);
        EXPECT_LE(army->getCurHP(), army->getArmyModel()->getInitBloodNum());
        dead += army->getIsDead() ? 1 : 0;
    }
    // Without a death the loop above would have compared only zeros.
    EXPECT_GT(dead, 0) << "the armies fought";
    EXPECT_EQ(engine::Director::sharedDirector()->getScheduler()->getTimeScale(), 1.0f)
        << "endFight restores speed";
}

TEST_F(BattleRunEndTest, WithTheBattleSheetsInTheSearchPathTheRecordingsStillReplay) {
    engine::FileUtils::sharedFileUtils()->addSearchPath(std::string(VELMO_TEST_DATA) + "/battle/sheets/",
                                                        true);
    expectReplays("recorded_small.json");
    // These two lookups prove that the pictures really were loaded, so the equal digests mean that
    // a battle with sheets plays as recorded.
    EXPECT_NE(engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("jianFankui1.png"),
              nullptr)
        << "the arrows' sheet was loaded";
    EXPECT_NE(engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("banyue1_1.png"),
              nullptr);
    expectReplays("recorded_large.json");
}

TEST_F(BattleRunEndTest, ANewBattleWhileTheOldOnesEffectsFlyStopsThemWithoutCallbacks) {
    const BattleRecording large = BattleRecording::read(data("recorded_large.json"));
    ASSERT_TRUE(driver.start(data(large.setup), large.startMillis, 1.0f / 60, large.buttons));
    int frames = 0;
    // The cap of 3000 frames, 50 seconds at 1/60 s, ends the loop for a battle that never shoots;
    // the ASSERT below then fails.
    while (AttackEffectManage::getShare()->liveEffectCount() == 0 && frames < 3000) {
        driver.step();
        ++frames;
    }
    ASSERT_GT(AttackEffectManage::getShare()->liveEffectCount(), 0u) << "arrows in flight";
    // This hold keeps the old layer alive past the next start, so its children can be counted and
    // its address compared. A freed layer's address could be given to the new one.
    engine::RefPtr<engine::Node> oldLayer(AttackEffectManage::getShare()->getEffectLayer());
    ASSERT_GT(oldLayer->getChildrenCount(), 0u);
    // The old armies' records go with the new set-up; nothing of the old battle may reach them.
    const BattleRecording small = BattleRecording::read(data("recorded_small.json"));
    ASSERT_TRUE(driver.start(data(small.setup), small.startMillis, 1.0f / 60, small.buttons));
    EXPECT_EQ(oldLayer->getChildrenCount(), 0u) << "the old effects stopped before the old records went";
    EXPECT_NE(AttackEffectManage::getShare()->getEffectLayer(), oldLayer.get());
    EXPECT_EQ(driver.runToEnd(small.frames + 600), small.frames);
    EXPECT_EQ(driver.digestHex(), small.digest);
}
