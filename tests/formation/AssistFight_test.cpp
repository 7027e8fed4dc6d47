#include "barracks/AssistFight.h"
#include "barracks/model/AssistInfo.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "net/base/CJsonReader.h"
#include "support/EngineTest.h"
#include "support/PanelNetTest.h"

#include <string>

namespace {
// A record of the JSON text (the reader's dictionary goes with the release pool).
engine::RefPtr<AssistInfo> record(const char* text) {
    return AssistInfo::create(dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(text)));
}
} // namespace

class AssistInfoRecord : public EngineTest {};

TEST_F(AssistInfoRecord, EveryKeyReadsAsAnIntegerAndAMissingOneAsZero) {
    engine::RefPtr<AssistInfo> full = record((
        R"({"Status":"1","AddValue1":"3","AddValue2":"4","TerseId1":"0","TerseId2":"7","NeedItemNum":"2",)"
        R"("CfgAssistId":"103","NeedItemId":"1716","UserHaveNum":"9","GeneralId":"12","GeneralType":"101"})"));
    EXPECT_EQ(full->getStatus(), 1);
    EXPECT_EQ(full->getAddValue1(), 3);
    EXPECT_EQ(full->getAddValue2(), 4);
    EXPECT_EQ(full->getTerseId1(), 0);
    EXPECT_EQ(full->getTerseId2(), 7);
    EXPECT_EQ(full->getNeedItemNum(), 2);
    EXPECT_EQ(full->getCfgAssistId(), 103);
    EXPECT_EQ(full->getNeedItemId(), 1716);
    EXPECT_EQ(full->getUserHaveNum(), 9);
    EXPECT_EQ(full->getGeneralid(), 12);
    EXPECT_EQ(full->getGeneralType(), 101);
    engine::RefPtr<AssistInfo> bare = record(R"({"CfgAssistId":"102","GeneralId":"x"})");
    EXPECT_EQ(bare->getGeneralid(), 0);
    EXPECT_EQ(bare->getStatus(), 0);
    engine::RefPtr<AssistInfo> none = AssistInfo::create(nullptr);
    EXPECT_EQ(none->getCfgAssistId(), 0);
}

struct AssistQualityCase {
    const char* record;
    int quality;
};

class AssistColumnQuality : public EngineTest, public ::testing::WithParamInterface<AssistQualityCase> {};

// Terse rows of the sample table: 1 quality 2, 2 quality 3, 3 quality 4, 4 quality 5, 5 quality 1.
TEST_P(AssistColumnQuality, TheBetterOfItsBonusesOrOne) {
    engine::RefPtr<AssistInfo> column = record(GetParam().record);
    EXPECT_EQ(AssistFight::getMaxQalityByAssistInfo(column.get()), GetParam().quality);
}

INSTANTIATE_TEST_SUITE_P(Rows, AssistColumnQuality,
                         ::testing::Values(AssistQualityCase{R"({"TerseId1":"1","TerseId2":"3"})", 4},
                                           AssistQualityCase{R"({"TerseId1":"4","TerseId2":"1"})", 5},
                                           AssistQualityCase{R"({"TerseId1":"0","TerseId2":"2"})", 3},
                                           AssistQualityCase{R"({"TerseId1":"5"})", 1},
                                           AssistQualityCase{R"({})", 1}));

TEST(AssistBonus, CeilOfTheAttributeShareAndItsPercentage) {
    EXPECT_EQ(AssistFight::bonusOf(101, 0.05f), 6);
    EXPECT_EQ(AssistFight::bonusOf(100, 0.05f), 5);
    EXPECT_EQ(AssistFight::bonusOf(0, 0.05f), 0);
    EXPECT_EQ(AssistFight::percentText(0.05f), "5.0\xEF\xBC\x85");
    EXPECT_EQ(AssistFight::percentText(0.08f), "8.0\xEF\xBC\x85");
}

// The columns of tests/data/formation/15140.json: 101 open with one bonus, 102 closed, 103 open with
// bonuses of quality 2 and 4, 104 open with general 1, 105 closed; two items held everywhere.
class AssistFightTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        player()->setLevel(20);
        player()->setGold(1000);
        panel = engine::RefPtr<AssistFight>::adopt(new AssistFight(1));
        popup->addChild(panel.get());
    }
    void TearDown() override {
        panel->removeFromParent();
        panel = nullptr;
        PanelNetTest::TearDown();
    }
    PlayerInfo* player() { return Singleton<PlayerInfo>::instance(); }
    bool settled(long long type, std::size_t count) {
        return pumpUntil([&] { return game.countOf(type) >= count; }) &&
               pumpUntil([&] { return !panel->isRequestPending(); });
    }
    void load() {
        panel->refresh();
        ASSERT_TRUE(settled(AssistFight::kListType, 1));
        ASSERT_EQ(panel->getColumns()->count(), 5u);
    }
    engine::RefPtr<AssistFight> panel;
};

TEST_F(AssistFightTest, TheColumnsLoadOnceAndTheLastFreeOpenColumnIsSelected) {
    load();
    EXPECT_EQ(panel->getSelectedId(), 103);
    EXPECT_EQ(panel->getAssistInfobyType(104)->getGeneralid(), 1);
    EXPECT_EQ(panel->getAssistInfobyType(102)->getStatus(), 0);
    panel->refresh();
    EXPECT_FALSE(panel->isRequestPending());
    EXPECT_EQ(game.countOf(AssistFight::kListType), 1u);
}

TEST_F(AssistFightTest, ActivationCostsGoldOnlyWhenAccepted) {
    load();
    EXPECT_TRUE(panel->selectColumn(1));
    EXPECT_EQ(panel->getSelectedId(), 102);
    const int cost = static_cast<int>(Singleton<Global>::instance()->getGoldDiscount(100));
    EXPECT_EQ(panel->getActivationCost(), cost);
    EXPECT_EQ(panel->getLastTip(), "sureopenassist");

    game.refuse(AssistFight::kActivateType, "no");
    panel->OkButtonCallBack();
    ASSERT_TRUE(settled(AssistFight::kActivateType, 1));
    EXPECT_EQ(player()->getGold(), 1000);
    EXPECT_EQ(panel->getAssistInfobyType(102)->getStatus(), 0);

    game.accept(AssistFight::kActivateType,
                R"({"Assist_Column":{"CfgAssistId":"102","Status":"1","TerseId1":"2"}})");
    panel->OkButtonCallBack();
    ASSERT_TRUE(settled(AssistFight::kActivateType, 2));
    EXPECT_EQ(game.messagesOfType(AssistFight::kActivateType)[1].paraNumber("CfgAssistId"), 102);
    EXPECT_EQ(player()->getGold(), 1000 - cost);
    EXPECT_EQ(panel->getAssistInfobyType(102)->getStatus(), 1);
}

TEST_F(AssistFightTest, TooLittleGoldSendsNothing) {
    load();
    player()->setGold(0);
    ASSERT_TRUE(panel->selectColumn(1));
    ASSERT_GT(panel->getActivationCost(), 0);
    panel->OkButtonCallBack();
    EXPECT_EQ(panel->getLastTip(), "goldShort");
    EXPECT_FALSE(panel->isRequestPending());
    EXPECT_EQ(game.countOf(AssistFight::kActivateType), 0u);
}

TEST_F(AssistFightTest, ALockedColumnAndTheFirstColumnOfferNoActivation) {
    load();
    player()->setLevel(12);
    EXPECT_FALSE(panel->selectColumn(1));
    EXPECT_EQ(panel->getLastTip(), "needOpen");
    EXPECT_EQ(panel->getSelectedId(), 103);
    player()->setLevel(20);
    EXPECT_FALSE(panel->selectColumn(0));
    EXPECT_EQ(panel->getSelectedId(), 101);
    EXPECT_EQ(panel->getActivationCost(), 0);
}

TEST_F(AssistFightTest, AGoodRollAsksFirstAPlainOneRerollsAndEveryColumnTakesTheHeldCount) {
    load();
    // Column 103's best bonus has quality 4: only asked.
    panel->Sophistic();
    EXPECT_EQ(panel->getPendingReroll(), 1);
    EXPECT_FALSE(panel->isRequestPending());
    EXPECT_EQ(game.countOf(AssistFight::kRerollType), 0u);
    // Column 101's bonus has quality 1: at once.
    panel->selectColumn(0);
    panel->Sophistic();
    ASSERT_TRUE(settled(AssistFight::kRerollType, 1));
    EXPECT_EQ(panel->getAssistInfobyType(101)->getTerseId1(), 6);
    for (int id = 101; id <= 105; ++id)
        EXPECT_EQ(panel->getAssistInfobyType(id)->getUserHaveNum(), 7) << id;

    game.refuse(AssistFight::kRerollType, "no");
    panel->Sophistic();
    ASSERT_TRUE(settled(AssistFight::kRerollType, 2));
    EXPECT_EQ(panel->getAssistInfobyType(101)->getTerseId1(), 6);
}
