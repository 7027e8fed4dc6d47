/*
 * Checks the barracks model's training queue, record look-up, capacity and last training time,
 * with the hooks installed afresh in SetUp. barracksWith builds a model of one build type with a
 * record per soldier type, and statesOf reads the states back in the order asked. Each queue case
 * replays its steps on a new model, then compares both the queue and the states.
 */
#include "GameHooks.h"
#include "config/BarracksPort.h"
#include "config/ConfigTest.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/model/BarracksModel.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

#include <vector>

namespace {
// The level tells which type was asked for: a look-up of type 4 must read 40.
class LevelPort : public BarracksPort::Default {
public:
    int getSoldierLevelByID(int type) override { return type * 10; }
};

BarracksModel* barracksWith(std::vector<int> types, int buildType = 8) {
    BarracksModel* model = BarracksModel::create(nullptr);
    model->setBuildType(static_cast<BuildType>(buildType));
    for (int type : types) {
        auto* record = new tagSOLDIERSSIMPLEINFO();
        record->soldierType = type;
        model->setSoldiersInfo(record);
    }
    return model;
}

// The model must hold each type in the list: a look-up of a type it lacks gives null, and the
// result is read without a check.
std::vector<int> statesOf(BarracksModel* model, std::vector<int> types) {
    std::vector<int> states;
    for (int type : types)
        states.push_back(model->getSoldiersSimpleInfoBySoldiersID(type)->state);
    return states;
}
} // namespace

class BarracksModelTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        installGameHooks();
        player()->setShugunLevel(1);
    }
};

struct QueueCase {
    std::vector<std::pair<char, int>> steps; // 'j' join, 'o' out
    std::vector<int> queue;
    std::vector<int> states; // of 101, 102, 103
};

class BarracksQueue : public BarracksModelTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(BarracksQueue, TheQueueStates) {
    BarracksModel* model = barracksWith({101, 102, 103});
    for (auto [op, type] : GetParam().steps)
        op == 'j' ? model->joinTraining(type) : model->jumpOutTrain(type);
    EXPECT_EQ(model->getTrainQueue(), GetParam().queue);
    EXPECT_EQ(statesOf(model, {101, 102, 103}), GetParam().states);
}

// The first join on an empty queue sets state 2 and later ones 3. When 101 leaves, it returns to 1
// and 102 goes from 3 to 4; the join of 103 then turns 102 into 2.
INSTANTIATE_TEST_SUITE_P(
    Steps, BarracksQueue,
    ::testing::Values(QueueCase{{}, {}, {1, 1, 1}},
                      QueueCase{{{'j', 101}, {'j', 102}, {'j', 103}}, {101, 102, 103}, {2, 3, 3}},
                      QueueCase{{{'j', 101}, {'j', 102}, {'j', 103}, {'j', 102}}, {101, 102, 103}, {2, 3, 3}},
                      // Leaving leaves the next one waiting until a new join marks it.
                      QueueCase{{{'j', 101}, {'j', 102}, {'o', 101}}, {102}, {4, 3, 1}},
                      QueueCase{{{'j', 101}, {'j', 102}, {'o', 101}, {'j', 103}}, {102, 103}, {4, 2, 3}},
                      // A type the building does not make, and leaving a type not queued, change nothing.
                      QueueCase{{{'j', 999}, {'o', 102}}, {}, {1, 1, 1}}));

TEST_F(BarracksModelTest, ALookUpTakesTheHubsLevel) {
    LevelPort port;
    installBarracksPort(&port);
    BarracksModel* model = barracksWith({3, 4});
    EXPECT_EQ(model->getSoldiersSimpleInfoBySoldiersID(4)->level, 40);
    EXPECT_EQ(model->getSoldiersSimpleInfoBySoldiersID(5), nullptr);
    // The port is a local, so the hooks are installed again while it still exists.
    installGameHooks();
}

TEST_F(BarracksModelTest, TheCapIsTheResidenceLevelsStorage) {
    EXPECT_EQ(barracksWith({})->getMaxNum(), 100);
    player()->setShugunLevel(3);
    EXPECT_EQ(barracksWith({})->getMaxNum(), 300);
}

TEST_F(BarracksModelTest, LevelsFromADictionaryReachOnlyHeldTypes) {
    BarracksModel* model = barracksWith({3, 4});
    engine::Dictionary* levels = engine::Dictionary::create();
    levels->setObject(engine::String::create("6"), 3);
    levels->setObject(engine::String::create("9"), 77);
    model->setSoldierLevel(levels);
    // A null dictionary must leave the levels as they were, so the 6 set before it is still
    // expected.
    model->setSoldierLevel(nullptr);
    EXPECT_EQ(model->getSoldiersInfo()[0]->level, 6);
    EXPECT_EQ(model->getSoldiersInfo()[1]->level, 0);
}

TEST_F(BarracksModelTest, StoppingOutsideTheMercenaryCampRewritesTheLastTrainingTime) {
    // A time other than 0 lets the stored stamp be told from an untouched one.
    Singleton<TimerManager>::instance()->setServerTime(1000);
    BarracksModel* workshop = barracksWith({}, 8);
    BarracksModel* camp = barracksWith({}, 9);
    workshop->stopTraining(2);
    camp->stopTraining(2);
    EXPECT_EQ(workshop->getLastTrainTime(), 1000);
    EXPECT_EQ(camp->getLastTrainTime(), 0);
    workshop->stopTraining(1);
    EXPECT_EQ(workshop->getLastTrainTime(), 0);
}
