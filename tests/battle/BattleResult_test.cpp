// The result builders and the result reply: soldier losses (two armies of one general add), stars by the
// own side's HP, client-built rewards, the share of the enemy destroyed, and a reply's inventory and
// soldier changes applied once however often it is parsed.
#include "battle/BattleTest.h"
#include "battle/model/InspireInfoModel.h"
#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/BattleResultModel.h"
#include "battle/rules/RewardModel.h"
#include "core/PlayerInfo.h"
#include "core/model/EquipListModel.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "net/base/CJsonReader.h"

#include <string>

namespace {

BattleControllerEx* controller() {
    return battleController();
}

// Gives one member of the "armyInfo" object, with no comma of its own, so callers join several
// with ",". Current and full HP get the same number, so an army starts undamaged. The soldier
// count is fixed at 1000, which makes a loss read directly as a share of 1000.
std::string army(int id, int side, int hp, int general, int soldierType, const char* user = "70001") {
    return "\"" + std::to_string(id) + "\":{\"armyId\":" + std::to_string(id) +
           ",\"armyType\":" + std::to_string(side) +
           ",\"generalPosId\":1,\"cur_armyLife\":" + std::to_string(hp) +
           ",\"ful_armyLife\":" + std::to_string(hp) + ",\"soldierType\":" + std::to_string(soldierType) +
           ",\"soldierNum\":1000,\"generalId\":" + std::to_string(general) + ",\"armyUserId\":\"" + user +
           "\",\"initX\":" + std::to_string(100 * id) + ",\"initY\":100,\"SpecialEffect\":{}}";
}

// Begins with a comma because begin() puts it straight behind the closing brace of "armyInfo",
// still inside "body". The four kinds of reward differ in goods and number; the star rewards are
// keyed by the star count, and here only "3" has one.
const char* kPreReward =
    R"(,"PreReward":{"StarReward":{"3":[{"RewardType":3,"GoodsId":2,"GoodsNum":300}]},)"
    R"("CardReward":{"2":[{"WillGet":1,"RewardType":2,"GoodsId":7,"GoodsNum":1}]},)"
    R"("FixReward":[{"RewardType":7,"GoodsId":0,"GoodsNum":50}],"LoseReward":[{"RewardType":3,"GoodsId":3,"GoodsNum":10}]})";

// Entry "0" is the battle's own result. The pointer is borrowed from the reply, so the caller must
// keep the reply alive while using it; a reply without a "body" gives null.
engine::Dictionary* resultOf(engine::Dictionary* reply) {
    auto* body = dynamic_cast<engine::Dictionary*>(reply->objectForKey("body"));
    return body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("0")) : nullptr;
}

} // namespace

// Each test starts a battle from JSON, sets the HP by hand instead of playing the fight out, and
// then asks the controller for its results. getResultExpend() comes first, since its dictionary is
// the input of both getBattleResult() and getAsynResult().
class BattleResultTest : public BattleTest {
protected:
    // A fatal gtest assertion needs a function returning void, so the armies are fetched
    // separately through armyOf(). The text in extra must bring its own leading comma. Battle id
    // 77 is checked again in the asynchronous result.
    void begin(const std::string& armies, const std::string& extra = "") {
        ASSERT_TRUE(driver.start("{\"flag\":1,\"body\":{\"btype\":1,\"BattleId\":77,\"armyInfo\":{" + armies +
                                     "}" + extra + "}}",
                                 1400000000000LL, 1.0f / 60));
    }
    // Returns null for an id that is not in the battle. The tests use the result unchecked, so
    // they must ask only for ids they passed to begin().
    ArmyController* armyOf(int id) {
        for (ArmyController* a : controller()->armyList())
            if (a->getArmyModel()->getArmyId() == id) return a;
        return nullptr;
    }
};

TEST_F(BattleResultTest, LossesFollowTheCutOfLostHpAndTwoArmiesOfOneGeneralAdd) {
    // The campaign's cut is 0.3: 2000 HP down to 500 loses 0.3 x 0.75 x 1000 soldiers.
    begin(army(1, 1, 2000, 501, 11) + "," + army(2, 1, 1000, 501, 11) + "," + army(3, 1, 1000, 502, 12) +
          "," + army(4, 1, 1000, 503, 12, "80002") + "," + army(9, 3, 1000, 600, 11, "0"));
    armyOf(1)->setCurHP(500);
    // A dead army has lost its whole HP: 0.3 x 1 x 1000 = 300 soldiers, which join the 225 of army
    // 1 under general 501.
    armyOf(2)->dead();
    armyOf(3)->setCurHP(500);
    // Army 4 stands on side 1 but belongs to user 80002. If it counted, its 300 would show under
    // general 503 and lift soldier type 12 from 150 to 450.
    armyOf(4)->dead();
    engine::RefPtr<engine::Dictionary> expend(controller()->getResultExpend());
    auto* generals = dynamic_cast<engine::Dictionary*>(expend->objectForKey("GeneralExpend"));
    auto* types = dynamic_cast<engine::Dictionary*>(expend->objectForKey("Expend"));
    ASSERT_NE(generals, nullptr);
    EXPECT_EQ(generals->valueForKey("501")->getString(), "525") << "225 and 300 of one general add";
    EXPECT_EQ(generals->valueForKey("502")->getString(), "150");
    EXPECT_EQ(generals->objectForKey("503"), nullptr) << "an allied user's army is not counted";
    // The second table sums by soldier type instead of by general, from the same losses.
    EXPECT_EQ(types->valueForKey("11")->getString(), "525");
    EXPECT_EQ(types->valueForKey("12")->getString(), "150");
}

// Both limits belong to the higher grade: 600 of 1000 still gives three stars and 300 still gives
// two, while one HP less drops a star. The lost case keeps full HP, so its 0 can come only from
// the outcome.
TEST_F(BattleResultTest, StarsFollowTheOwnSidesHpAndALossHasNone) {
    struct Case {
        int hp; // of 1000
        bool won;
        const char* star;
    } cases[] = {{600, true, "3"}, {599, true, "2"}, {300, true, "2"}, {299, true, "1"}, {1000, false, "0"}};
    // Every case starts a battle of its own, because endFight() has closed the one before.
    for (const Case& c : cases) {
        begin(army(1, 1, 1000, 501, 11) + "," + army(9, 3, 1000, 600, 11, "0"));
        armyOf(1)->setCurHP(c.hp);
        // Code 3 ends the battle as won and 2 as lost.
        controller()->endFight(c.won ? 3 : 2);
        engine::RefPtr<engine::Dictionary> expend(controller()->getResultExpend());
        EXPECT_EQ(expend->valueForKey("star")->getString(), c.star) << c.hp;
        EXPECT_EQ(expend->valueForKey("box")->intValue(), 0);
    }
}

TEST_F(BattleResultTest, AClientBuiltResultCarriesItsRewardsAndTheShareOfTheEnemyDestroyed) {
    begin(army(1, 1, 1000, 501, 11) + "," + army(8, 3, 600, 600, 11, "0") + "," +
              army(9, 3, 400, 601, 11, "0"),
          kPreReward);
    // The enemy side starts with 600 + 400 = 1000 HP. With 250 left here and the other army dead,
    // 1 - 250 / 1000 = 0.75 is destroyed. The own army stays untouched, which gives the three
    // stars and with them the reward under "3".
    armyOf(8)->setCurHP(250);
    armyOf(9)->dead();
    controller()->endFight(3);
    engine::RefPtr<engine::Dictionary> expend(controller()->getResultExpend());
    engine::RefPtr<engine::Dictionary> reply(controller()->getBattleResult(expend.get()));
    engine::Dictionary* result = resultOf(reply.get());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(reply->valueForKey("flag")->getString(), "1");
    EXPECT_EQ(result->valueForKey("Result")->getString(), "1");
    EXPECT_EQ(result->valueForKey("Star")->getString(), "3");
    EXPECT_EQ(result->valueForKey("ShowWarMap")->getString(), "1")
        << "a won campaign battle returns to the map";
    auto* rewards = dynamic_cast<engine::Array*>(result->objectForKey("bReward"));
    ASSERT_NE(rewards, nullptr);
    // One star reward and one fixed reward make two; the card reward and the lose reward of the
    // same set-up must not be among them.
    EXPECT_EQ(rewards->count(), 2u) << "the star's reward, then every fixed one";
    engine::RefPtr<engine::Dictionary> asyn(controller()->getAsynResult(expend.get()));
    // The share is text with two decimals, so it is compared as a string.
    EXPECT_EQ(asyn->valueForKey("fightProcess")->getString(), "0.75") << "250 of 1000 left";
    EXPECT_EQ(asyn->valueForKey("BattleId")->intValue(), 77);
    EXPECT_EQ(asyn->valueForKey("Star")->intValue(), 3);
}

TEST_F(BattleResultTest, AnUntouchedEnemyAndAnEnemyWithoutHpReadZeroNotNan) {
    begin(army(1, 1, 1000, 501, 11) + "," + army(9, 3, 1000, 600, 11, "0"), kPreReward);
    controller()->endFight(2);
    engine::RefPtr<engine::Dictionary> expend(controller()->getResultExpend());
    EXPECT_EQ(engine::RefPtr<engine::Dictionary>(controller()->getAsynResult(expend.get()))
                  ->valueForKey("fightProcess")
                  ->getString(),
              "0.00");
    engine::RefPtr<engine::Dictionary> lost(controller()->getBattleResult(expend.get()));
    auto* rewards = dynamic_cast<engine::Array*>(resultOf(lost.get())->objectForKey("bReward"));
    // A lost battle takes the lose reward alone: a fixed or star reward slipping in would raise
    // the count above 1.
    ASSERT_EQ(rewards->count(), 1u) << "the lose reward";
    // Here the enemy's starting HP is 0, so a plain division for the share would be 0 / 0. The
    // result must still be the text "0.00".
    begin(army(1, 1, 1000, 501, 11) + "," + army(9, 3, 0, 600, 11, "0"), kPreReward);
    engine::RefPtr<engine::Dictionary> none(controller()->getResultExpend());
    EXPECT_EQ(engine::RefPtr<engine::Dictionary>(controller()->getAsynResult(none.get()))
                  ->valueForKey("fightProcess")
                  ->getString(),
              "0.00");
}

// The numbers tell one application from two: 500 soldiers less 40 and 10 leave 450, while a second
// application would leave 400. Equipment 77 under "Reward" belongs to the record only; 88 under
// "RewardResult" is what enters the inventory, hence a count of 1.
TEST_F(BattleResultTest, AReplysInventoryAndSoldierChangesApplyOnceHoweverOftenItIsParsed) {
    player()->setSoldierNum(500);
    engine::RefPtr<engine::Object> reply(CJsonReader::CJsonToObject(
        R"({"flag":1,"body":{"0":{"Result":1,"Star":2,"Expend":{"11":"40","12":"10"},"GeneralExpend":{"501":"50"},)"
        R"("bReward":[{"RewardType":7,"GoodsNum":30},{"RewardType":3,"GoodsId":2,"GoodsNum":9}],)"
        R"("Reward":[{"WillGet":1,"RewardType":1,"GoodsId":3,"GoodsNum":1,"EquipIds":[77]}],)"
        R"("RewardResult":{"EquipIds":{"2":[88]}}},"14":{"Result":0,"Star":0}}})"));
    auto* body = dynamic_cast<engine::Dictionary*>(
        dynamic_cast<engine::Dictionary*>(reply.get())->objectForKey("body"));
    // Both calls get the same body object, as when one reply is parsed twice. The changes to
    // player and inventory must not repeat, yet each call returns its full list of two records.
    engine::RefPtr<engine::Array> first(BattleResultModel::getBattleResults(body));
    engine::RefPtr<engine::Array> second(BattleResultModel::getBattleResults(body));
    ASSERT_EQ(first->count(), 2u);
    auto* won = dynamic_cast<BattleResultModel*>(first->objectAtIndex(0));
    auto* other = dynamic_cast<BattleResultModel*>(first->objectAtIndex(1));
    EXPECT_EQ(won->getWarId(), 0);
    // The key of the entry in "body" becomes the war id.
    EXPECT_EQ(other->getWarId(), 14);
    EXPECT_EQ(won->getGeneralExp(), 30);
    // Reward type 3 with goods id 2 is read as this amount, and type 7 as the general experience
    // above.
    EXPECT_EQ(won->getJcoin(), 9);
    EXPECT_EQ(won->getLostSoldiers(11), 40);
    ASSERT_NE(won->getRewardModelByType(1), nullptr);
    EXPECT_EQ(won->getRewardModelByType(1)->getEquipIds()->count(), 1u);
    EXPECT_EQ(player()->getSoldierNum(), 450) << "50 lost, once";
    EXPECT_EQ(Singleton<EquipListModel>::instance()->getEquipCount(), 1) << "equipment 88 added once";
    EXPECT_TRUE(Singleton<EquipListModel>::instance()->hasEquip(88));
    EXPECT_EQ(second->count(), 2u) << "the records are built every time";
}

// The cases run in order on one record and depend on each other: the second expects the 15 percent
// left by the first. Numbers may come as text or as integers, and both read the same.
TEST_F(BattleResultTest, ABossRoomReplyFillsTheInspireRecordAndARevivalKeepsTheBonus) {
    struct Case {
        const char* reply;
        // Says whether "AddPercent" is taken from the reply. In the second case it is false, so
        // the 99 there is ignored, while missing prices fall back to 0 instead of keeping the
        // first case's 1 and 40.
        bool withPercent;
        int pay, percent, canRelive, reliveFee, canEmbrave, embraveFee;
    } cases[] = {
        {R"({"Pay":"30","AddPercent":15,"NextInfo":{"NextEmbraveFee":"40","CanEmbrave":1,"CanRelive":"0","NextReliveFee":25}})",
         true, 30, 15, 0, 25, 1, 40},
        // A revival reply names no bonus: the one bought before stays.
        {R"({"Pay":20,"AddPercent":99,"NextInfo":{"CanRelive":1,"NextReliveFee":"50"}})", false, 20, 15, 1,
         50, 0, 0},
        // Without "NextInfo" the next prices read 0; a list where a number belongs reads 0.
        {R"({"Pay":[1],"AddPercent":"5"})", true, 0, 5, 0, 0, 0, 0},
    };
    engine::RefPtr<InspireInfoModel> record(InspireInfoModel::create());
    EXPECT_FALSE(record->getIsDataUpdated());
    for (const Case& c : cases) {
        engine::RefPtr<engine::Object> parsed(
            CJsonReader::CJsonToObject(c.reply, std::string(c.reply).size()));
        // Cleared before each reply, so that the check below proves this very call set it.
        record->setIsDataUpdated(false);
        record->initWithDict(dynamic_cast<engine::Dictionary*>(parsed.get()), c.withPercent);
        EXPECT_EQ(record->getPay(), c.pay) << c.reply;
        EXPECT_EQ(record->getAddPercent(), c.percent) << c.reply;
        EXPECT_EQ(record->getCanRelive(), c.canRelive) << c.reply;
        EXPECT_EQ(record->getNextReliveFee(), c.reliveFee) << c.reply;
        EXPECT_EQ(record->getCanEmbrave(), c.canEmbrave) << c.reply;
        EXPECT_EQ(record->getNextEmbraveFee(), c.embraveFee) << c.reply;
        EXPECT_TRUE(record->getIsDataUpdated()) << c.reply;
    }
    // The record still holds 5 percent from the last case, so reading 0 shows that a null
    // dictionary clears it.
    record->initWithDict(nullptr, true);
    EXPECT_EQ(record->getPay(), 0);
    EXPECT_EQ(record->getAddPercent(), 0) << "no reply reads 0";
}
