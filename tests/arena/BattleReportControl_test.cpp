// The defence-report list from 92009: records read from every key, the list highest report id first
// with equal ids in reply order, the look-up by id, and replies that carry nothing usable.
#include "arena/BattleReportControl.h"

#include "net/base/CJsonReader.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// Feeds reply bodies to the shared control and reads the result back through its list and its
// look-up by id. The control is a singleton, so within a test a second load meets the list the
// first one left; several checks below depend on that.
class BattleReportControlTest : public EngineTest {
protected:
    BattleReportControl* control() { return Singleton<BattleReportControl>::instance(); }
    // The body is pasted in as raw JSON, so it may be an object, an array or a bare number, but
    // must be valid text. The reply is released when this returns, so whatever a record keeps for
    // later reading has to outlive it.
    void load(const std::string& body) {
        RefPtr<Object> reply(CJsonReader::CJsonToObject(("{\"flag\":1,\"body\":" + body + "}").c_str()));
        control()->getBattleReportFromService(dynamic_cast<Dictionary*>(reply.get()));
    }
    std::vector<int> ids() {
        std::vector<int> out;
        for (Object* o : *control()->getBattleReportModelList())
            out.push_back(static_cast<BattleReportModel*>(o)->getBrBattleReportId());
        return out;
    }
    // Names count positions, not ids: {3, 3, 4} gives F0, F1 and F2, which is how two records with
    // the same id can be told apart after sorting. An empty list gives an empty "BattleReport"
    // array.
    static std::string reports(std::initializer_list<int> ids) {
        std::string list;
        int n = 0;
        for (int id : ids) {
            if (!list.empty()) list += ",";
            list += "{\"BattleReportId\":\"" + std::to_string(id) + "\",\"FighterName\":\"F" +
                    std::to_string(n++) + "\"}";
        }
        return "{\"BattleReport\":[" + list + "]}";
    }
};
} // namespace

TEST_F(BattleReportControlTest, ReportsListHighestIdFirstEqualIdsInReplyOrder) {
    // The {3, 3, 4} row has to stay last, because the checks after the loop read the list it
    // leaves: 4 (F2), 3 (F0), 3 (F1). Index 2 is therefore F1, while the look-up of 3 stops at F0.
    const struct {
        std::initializer_list<int> in;
        std::vector<int> out;
    } rows[] = {{{5, 9, 7}, {9, 7, 5}}, {{1}, {1}}, {{}, {}}, {{3, 3, 4}, {4, 3, 3}}};
    for (const auto& row : rows) {
        load(reports(row.in));
        EXPECT_EQ(ids(), row.out);
    }
    // The equal ids kept their order, and the look-up finds the earlier one.
    BattleReportModel* first = control()->getBattleReportModelById(3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getBrFighterName(), "F0");
    EXPECT_EQ(static_cast<BattleReportModel*>(control()->getBattleReportModelList()->objectAtIndex(2))
                  ->getBrFighterName(),
              "F1");
    EXPECT_EQ(control()->getBattleReportModelById(99), nullptr);
}

TEST_F(BattleReportControlTest, ARecordReadsEveryKeyAndAMissingOneAsZeroOrNull) {
    load(
        R"({"BattleReport":[{"GcoinLost":"10","JcoinLost":"20","FighterId":"7","FighterServerId":"2",)"
        R"("CreateTime":"12-03 10:00","BattleReportId":"44","FighterLevel":"31","DefenseResult":"1",)"
        R"("FighterName":"<b>Cao</b>","DefenseScore":"5","Revenge":"1","IsHolder":"1","FighterIconId":"3",)"
        R"("BattleType":"2","FighterSoldierTech":{"101":"3"},"FighterSoldierLost":{"101":"40"},)"
        R"("FighterReward":[{"RewardType":"3","GoodsId":"1","GoodsNum":"100"}],"MakeFoe":"1","IsFriend":"1"},)"
        R"({"BattleReportId":"2","FighterIconId":"3x"}]})");
    BattleReportModel* full = control()->getBattleReportModelById(44);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->getBrGcinLost(), 10);
    EXPECT_EQ(full->getBrJcoinLost(), 20);
    EXPECT_EQ(full->getBrFighterId(), 7);
    EXPECT_EQ(full->getBrFighterServerId(), 2);
    EXPECT_EQ(full->getBrCreateTime(), "12-03 10:00");
    EXPECT_EQ(full->getBrFighterLevel(), 31);
    EXPECT_EQ(full->getBrDefenseResult(), 1);
    EXPECT_EQ(full->getBrFighterName(), "<b>Cao</b>");
    EXPECT_EQ(full->getBrDefenseScore(), 5);
    EXPECT_EQ(full->getBrCounterAttack(), 1);
    EXPECT_EQ(full->getIsHolder(), 1);
    EXPECT_EQ(full->getFighterIconId(), 3);
    EXPECT_EQ(full->getBrbattleWay(), 2);
    ASSERT_NE(full->getFighterSoldierLost(), nullptr);
    EXPECT_EQ(full->getFighterSoldierLost()->valueForKey("101")->intValue(), 40);
    ASSERT_NE(full->getFighterReward(), nullptr);
    EXPECT_EQ(full->getFighterReward()->count(), 1u);
    EXPECT_EQ(full->getBrMakeFoe(), 1);
    EXPECT_EQ(full->getBrIsFriend(), 1);
    // Missing keys: numbers 0 (the strike-back flag too), containers null; a portrait that is not an
    // integer is none.
    BattleReportModel* bare = control()->getBattleReportModelById(2);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getBrCounterAttack(), 0);
    EXPECT_EQ(bare->getIsHolder(), 0);
    EXPECT_EQ(bare->getFighterIconId(), 0);
    EXPECT_EQ(bare->getFighterSoldierTech(), nullptr);
    EXPECT_EQ(bare->getFighterReward(), nullptr);
    // The debris container is the exception to the null ones: neither record names it, yet it is
    // there.
    EXPECT_NE(bare->getBrDebris(), nullptr);
    // A model fresh from create() starts with the flag at 1, so reading a record without "Revenge"
    // has to overwrite that start value with 0.
    EXPECT_EQ(BattleReportModel::create()->getBrCounterAttack(), 1);
}

TEST_F(BattleReportControlTest, ARepliesWithoutReportsLeaveTheListEmpty) {
    for (const char* body : {"{}", "{\"BattleReport\":\"x\"}", "7", "[]"}) {
        // Two reports go in before each unusable body, so an empty list afterwards shows that the
        // old records were dropped and not merely that none were added.
        load(reports({1, 2}));
        load(body);
        EXPECT_TRUE(ids().empty()) << body;
    }
    control()->getBattleReportFromService(nullptr);
    EXPECT_TRUE(ids().empty());
    // A body that is itself the list reads the same way; a slot that is not a report ends it.
    load(R"([{"BattleReportId":"1"},{"BattleReportId":"3"},7,{"BattleReportId":"9"}])");
    EXPECT_EQ(ids(), (std::vector<int>{3, 1}));
}
