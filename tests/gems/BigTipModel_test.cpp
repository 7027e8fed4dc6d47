// The reward preview's data: the legion boxes and camp packs from their tables, the four server forms,
// the current group and what a bad source gives.
#include "config/base/TableRow.h"
#include "engine/Dictionary.h"
#include "gems/model/BigTipModel.h"
#include "net/base/CJsonReader.h"

#include "support/PanelNetTest.h"

#include <gtest/gtest.h>

namespace {

// Values are in the order id, amount, type, so {1710, 3, 2} is three of goods 1710, of type 2. The
// defaulted == lets EXPECT_EQ compare whole vectors, order included.
struct Reward {
    int id, num, type;
    bool operator==(const Reward&) const = default;
};

// A null group gives the same empty vector as a group without entries, so a test that must tell
// them apart checks getSkyOne() or getGroupCount() itself.
std::vector<Reward> rewardsOf(engine::Dictionary* group) {
    std::vector<Reward> out;
    if (!group) return out;
    for (unsigned k = 0; k < group->count(); ++k) {
        TableRow r(TableRow::child(group, k));
        // EXPECT, as ASSERT can't be used in a function that returns a value; a missing record is
        // reported with its key and the loop goes on.
        EXPECT_TRUE(r.exists()) << "key " << k;
        out.push_back({r.integer("GoodsId"), r.integer("GoodsNum"), r.integer("GoodsType")});
    }
    return out;
}

class BigTipModelTest : public PanelNetTest {
protected:
    // The server data goes in before the selection, because setSelected is the call that builds
    // the groups from it.
    engine::RefPtr<BigTipModel> load(BigTipModelType type, int group, const char* server = nullptr) {
        engine::RefPtr<BigTipModel> model(new BigTipModel());
        // The RefPtr holds its own reference, so this gives up the one from new.
        model->release();
        engine::RefPtr<engine::Object> data(server ? CJsonReader::CJsonToObjectHaveInt(server) : nullptr);
        model->setServerData(data.get());
        model->setSelected(group, type);
        return model;
    }
};

// Both boxes go from 1710 straight to 1712, with no 1711. The amounts tell the sources apart: 1,
// 3, 4 for bronze against 3, 9, 12 for gold.
TEST_F(BigTipModelTest, TheTablesGiveOneGroupAndABoxLeavesOutItsRowsWithoutRatio) {
    const struct {
        BigTipModelType type;
        std::vector<Reward> rewards;
    } cases[] = {
        {BigTipLuckyBronze, {{1710, 1, 2}, {1712, 3, 2}, {1713, 4, 2}}},
        {BigTipLuckyGold, {{1710, 3, 2}, {1712, 9, 2}, {1713, 12, 2}}},
        {BigTipCampThree, {{1710, 30, 2}, {1711, 31, 2}, {1712, 32, 2}}},
        {BigTipCampOne, {{1710, 10, 2}, {1711, 11, 2}, {1712, 12, 2}}},
    };
    for (const auto& c : cases) {
        auto model = load(c.type, 0);
        EXPECT_EQ(model->getGroupCount(), 1) << c.type;
        EXPECT_EQ(rewardsOf(model->getSkyOne()), c.rewards) << c.type;
        EXPECT_EQ(model->getCount(), static_cast<int>(c.rewards.size()));
        EXPECT_EQ(model->getCurType(), c.type);
    }
}

// The cases pin the reading rules: the text "0012" is the number 12, absent keys are 0, RewardType
// lands in GoodsType, and the 3 and "x" among the awards are skipped. An empty list still makes
// one group; a missing key or a Result that is text makes none.
TEST_F(BigTipModelTest, TheServerFormsBecomeTheSameRecords) {
    const struct {
        BigTipModelType type;
        const char* server;
        int groups;
        std::vector<Reward> rewards;
    } cases[] = {
        {BigTipServerResult,
         R"({"Result":{"1":{"GoodsId":5,"GoodsNum":2,"GoodsType":1},"2":{"GoodsId":6,"GoodsNum":"0012","GoodsType":2},)"
         R"("3":{"GoodsId":7}}})",
         1,
         {{5, 2, 1}, {6, 12, 2}, {7, 0, 0}}},
        {BigTipServerRewardInfo,
         R"({"Result":{"RewardInfo":[{"GoodsId":8,"GoodsNum":1,"RewardType":4}]}})",
         1,
         {{8, 1, 4}}},
        {BigTipServerAwards,
         R"({"Awards":[3,{"GoodsId":9,"GoodsNum":2,"RewardType":5},"x"]})",
         1,
         {{9, 2, 5}}},
        {BigTipServerBodyResult,
         R"({"body":{"Result":[{"GoodsType":2,"GoodsId":1710,"GoodsNum":3}]}})",
         1,
         {{1710, 3, 2}}},
        {BigTipServerBodyResult, R"({"body":{"Result":[]}})", 1, {}},
        {BigTipServerAwards, R"({"Result":{}})", 0, {}},
        {BigTipServerResult, R"({"Result":"none"})", 0, {}},
    };
    for (const auto& c : cases) {
        auto model = load(c.type, 0, c.server);
        EXPECT_EQ(model->getGroupCount(), c.groups) << c.server;
        EXPECT_EQ(rewardsOf(model->getSkyOne()), c.rewards) << c.server;
        EXPECT_EQ(model->getCount(), static_cast<int>(c.rewards.size())) << c.server;
    }
    // Without server data the server forms load nothing.
    for (BigTipModelType type :
         {BigTipServerResult, BigTipServerRewardInfo, BigTipServerAwards, BigTipServerBodyResult}) {
        auto model = load(type, 0);
        EXPECT_EQ(model->getGroupCount(), 0) << type;
        EXPECT_EQ(model->getSkyOne(), nullptr);
        EXPECT_EQ(model->getCount(), 0);
    }
}

TEST_F(BigTipModelTest, ASecondSelectionReplacesTheGroupsAndAnOutOfRangeGroupIsTheFirst) {
    auto model = load(BigTipLuckyBronze, 0);
    model->setSelected(0, BigTipCampTwo);
    EXPECT_EQ(model->getGroupCount(), 1);
    EXPECT_EQ(rewardsOf(model->getSkyOne()),
              (std::vector<Reward>{{1710, 20, 2}, {1711, 21, 2}, {1712, 22, 2}}));
    model->setSelected(7, BigTipCampTwo);
    // The selection still reads 7 although there is one group, while the count below is the first
    // group's.
    EXPECT_EQ(model->getSelected(), 7);
    EXPECT_EQ(model->getCount(), 3);
    // A type outside 1 to 12 loads nothing.
    model->setSelected(1, static_cast<BigTipModelType>(13));
    // The last selection's groups are dropped too: the count goes from 3 to 0.
    EXPECT_EQ(model->getGroupCount(), 0);
    EXPECT_EQ(model->getCount(), 0);
}

TEST_F(BigTipModelTest, AnAltarKeepsOneGroupPerAltarGroupOfThePlayersGrade) {
    // The sample altar rows hold two groups whose entries carry no grade of 1: both stay, empty.
    auto model = load(BigTipAltarSky, 2);
    EXPECT_EQ(model->getGroupCount(), 2);
    EXPECT_EQ(model->getCount(), 0);
}

} // namespace
