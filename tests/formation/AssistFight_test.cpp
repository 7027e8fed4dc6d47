/*
 * Drives the assist page and the panel that picks a general for one of its columns against a
 * scripted game peer, and checks what is sent, what a reply changes and what is then shown. A test
 * scripts or holds the peer's answer, triggers a send, waits until the peer has counted the
 * request, and then reads the records, the gold and the widgets. The peer's counts add up over a
 * whole test, so loops note them before each send. Much of the code is about timing: answers that
 * come after the time-out, after another column or general was picked, or after a tab switch. The
 * player, the roster and the panel manager are shared singletons, so loops put back the gold,
 * states and windows that an earlier round changed.
 */
#include "barracks/AssistChange.h"
#include "barracks/AssistFight.h"
#include "barracks/AssistFightCell.h"
#include "barracks/BarracksViewIds.h"
#include "barracks/EmbattleView.h"
#include "barracks/model/AssistInfo.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GeneralLimitConfig.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/GeneralModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "engine/UserDefault.h"
#include "generals/TrGeneral.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "support/EngineTest.h"
#include "support/HeldRows.h"
#include "support/PanelNetTest.h"
#include "support/ReplyTimings.h"
#include "support/TipTap.h"
#include "support/Touches.h"
#include "ui/BaseView.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XCustomButton.h"
#include "widgets/XmyButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <climits>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {
// The whole file is taken as one text. A path that can't be opened gives an empty string and no
// error, so a wrong file name shows up later, as a reply or a roster with nothing in it.
std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A record of the JSON text (the reader's dictionary goes with the release pool).
engine::RefPtr<AssistInfo> record(const char* text) {
    // A text that doesn't read as a dictionary casts to null here, and create answers null with a
    // record of zeros rather than with a null record. A typing slip in a test's JSON therefore
    // appears as zero values.
    return AssistInfo::create(dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(text)));
}
} // namespace

class AssistInfoRecord : public EngineTest {};

// The eleven values all differ, so a getter that read a neighbour's key would give a wrong number.
// The numbers come as JSON strings, as in the peer's own lists, so the record has to convert them.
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
    // Two ways to a zero are checked: GeneralId is there but is no number, and Status is not there
    // at all. Code that reads the record can't tell either from a real 0.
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

// The suite needs the engine set-up and a parameter at once. TestWithParam would bring its own
// Test base, so the parameter comes through the bare interface beside EngineTest.
class AssistColumnQuality : public EngineTest, public ::testing::WithParamInterface<AssistQualityCase> {};

// Terse rows of the sample table: 1 quality 2, 2 quality 3, 3 quality 4, 4 quality 5, 5 quality 1.
TEST_P(AssistColumnQuality, TheBetterOfItsBonusesOrOne) {
    engine::RefPtr<AssistInfo> column = record(GetParam().record);
    EXPECT_EQ(AssistFight::getMaxQalityByAssistInfo(column.get()), GetParam().quality);
}

// Traced with the table above: terse 1 and 3 have qualities 2 and 4, so 4; terse 4 and 1 give 5,
// so the better one may stand first or second; id 0 is no bonus, so 0 and 2 give 3. The last two
// rows both end at 1, one from a real bonus of quality 1 and one from the floor for a column
// without bonuses.
INSTANTIATE_TEST_SUITE_P(Rows, AssistColumnQuality,
                         ::testing::Values(AssistQualityCase{R"({"TerseId1":"1","TerseId2":"3"})", 4},
                                           AssistQualityCase{R"({"TerseId1":"4","TerseId2":"1"})", 5},
                                           AssistQualityCase{R"({"TerseId1":"0","TerseId2":"2"})", 3},
                                           AssistQualityCase{R"({"TerseId1":"5"})", 1},
                                           AssistQualityCase{R"({})", 1}));

// 101 x 0.05 = 5.05 rounds up to 6, while 100 x 0.05 must stay 5. As a float, 0.05 lies slightly
// above the decimal value, so a product taken in double and then rounded up would give 6 for 100.
// Changing the arithmetic type in bonusOf can break the second line alone.
TEST(AssistBonus, CeilOfTheAttributeShareAndItsPercentage) {
    EXPECT_EQ(AssistFight::bonusOf(101, 0.05f), 6);
    EXPECT_EQ(AssistFight::bonusOf(100, 0.05f), 5);
    EXPECT_EQ(AssistFight::bonusOf(0, 0.05f), 0);
    // The three bytes are the UTF-8 form of the full-width percent sign, not the ASCII one, and
    // one decimal is kept even when it is zero.
    EXPECT_EQ(AssistFight::percentText(0.05f), "5.0\xEF\xBC\x85");
    EXPECT_EQ(AssistFight::percentText(0.08f), "8.0\xEF\xBC\x85");
}

// The columns of tests/data/formation/15140.json: 101 open with one bonus, 102 closed, 103 open with
// bonuses of quality 2 and 4, 104 open with general 1, 105 closed; two items held everywhere.
class AssistFightTest : public testsupport::HeldRows<PanelNetTest> {
protected:
    // The base set-up comes first because the peer, the player and the popup used below belong to
    // it. Level 20 is enough for column 102, which needs 15, and the 1000 gold is the starting sum
    // that the activation tests subtract from. The panel is added to the popup but asks nothing
    // until refresh is called.
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        player()->setLevel(20);
        player()->setGold(1000);
        panel = engine::RefPtr<AssistFight>::adopt(new AssistFight(1));
        popup->addChild(panel.get());
    }
    // The panel leaves the tree and loses this reference before the base takes its own set-up
    // down. The call goes through the pointer, so it must not be null here: tests that clear it to
    // work with a window's own page adopt a new panel before they end.
    void TearDown() override {
        panel->removeFromParent();
        panel = nullptr;
        PanelNetTest::TearDown();
    }
    // Waits in two steps: first the peer must have counted the request, then the panel must have
    // taken the answer or given up. The count covers the whole test and is compared with >=, so a
    // second request of the same type has to be waited for with 2; passing 1 again would be met by
    // the first one.
    bool settled(long long type, std::size_t count) {
        return pumpUntil([&] { return game.countOf(type) >= count; }) &&
               pumpUntil([&] { return !panel->isRequestPending(); });
    }
    // A fatal assertion in a helper ends the helper, not the test that called it. When the list
    // fails to load, the failure is reported here and the test body still runs on, so later
    // failures in the same test may only be echoes of this one.
    void load() {
        panel->refresh();
        ASSERT_TRUE(settled(AssistFight::kListType, 1));
        ASSERT_EQ(panel->getColumns()->count(), 5u);
    }
    engine::RefPtr<AssistFight> panel;
};

// Columns 101 and 103 are open and free and 104 is open but holds general 1, so the last free open
// one is 103. The second refresh finds the list loaded and sends nothing, which the count of 1
// confirms.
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
    // The expected price goes through the same discount as the panel's, so the test holds whatever
    // discount is in force.
    const int cost = static_cast<int>(global()->getGoldDiscount(100));
    EXPECT_EQ(panel->getActivationCost(), cost);
    EXPECT_EQ(panel->getLastTip(), "sureopenassist");

    // The refusal is tried first, while gold and status still have their loaded values, so a
    // change written at the send instead of at the reply would show. Scripting an acceptance for
    // the same type then replaces the refusal.
    game.refuse(AssistFight::kActivateType, "no");
    panel->OkButtonCallBack();
    ASSERT_TRUE(settled(AssistFight::kActivateType, 1));
    EXPECT_EQ(player()->getGold(), 1000);
    EXPECT_EQ(panel->getAssistInfobyType(102)->getStatus(), 0);

    game.accept(AssistFight::kActivateType,
                R"({"Assist_Column":{"CfgAssistId":"102","Status":"1","TerseId1":"2"}})");
    panel->OkButtonCallBack();
    ASSERT_TRUE(settled(AssistFight::kActivateType, 2));
    // Messages are kept in the order they came; index 1 is the accepted attempt, index 0 the
    // refused one.
    EXPECT_EQ(game.messagesOfType(AssistFight::kActivateType)[1].paraNumber("CfgAssistId"), 102);
    EXPECT_EQ(player()->getGold(), 1000 - cost);
    EXPECT_EQ(panel->getAssistInfobyType(102)->getStatus(), 1);
}

// Each prompt names a column: the activation the column tapped, the re-roll confirmation and the
// purchase prompt (its price) the column shown. A column list asked before (the first load, late after its
// time-out, the tab's second load already answered) can come while the prompt is up and select column 105
// or open the named one; OK then acts on the named column while it is listed (for the activation, still
// closed), else nothing goes.
TEST_F(AssistFightTest, APromptsOkActsOnTheColumnItNamedWhileItIsListed) {
    const std::string listed = readText(std::string(VELMO_TEST_DATA) + "/formation/15140.json");
    // Builds one column of the late list. An open column gets terse 2 as its bonus and a closed
    // one gets 0; each holds two items, and only the number needed varies, which is what sets a
    // purchase price apart from another column's.
    const auto column = [](int id, int status, int need) {
        return R"({"CfgAssistId":")" + std::to_string(id) + R"(","Status":")" + std::to_string(status) +
               R"(","TerseId1":")" + (status ? "2" : "0") + R"(","NeedItemId":"1716","NeedItemNum":")" +
               std::to_string(need) + R"(","UserHaveNum":"2"})";
    };
    // The purchase prompt doesn't open until this stored flag says the guide is done. The flag
    // lives in the shared user defaults, beyond this test, so it is set back to 0 at the end.
    const std::string guideDone = texts()->getServerIdAndUserId() + "isCompleted";
    engine::UserDefault::sharedUserDefault()->setIntegerForKey(guideDone.c_str(), 1);
    // Price 10 x column 103's two items.
    const int named103 = static_cast<int>(global()->getGoldDiscount(20));
    // The opening step and the expected gold are functions because the panel they ask is replaced
    // at the start of each row. They reach it through the fixture's member, so they act on the
    // panel of the current row and not on the one that stood when the table was built.
    const struct {
        const char* name;
        std::function<void()> open; // the prompt up
        int status102;              // column 102 in the late list
        long long type;
        int column; // the column the request names; -1: one goes that names none; 0: nothing goes
        std::function<int()> gold; // the player's after
    } rows[] = {
        {"activation, still closed", [&] { ASSERT_TRUE(panel->selectColumn(1)); }, 0,
         AssistFight::kActivateType, 102, [&] { return 1000 - panel->getActivationCost(); }},
        {"activation, opened meanwhile", [&] { ASSERT_TRUE(panel->selectColumn(1)); }, 1,
         AssistFight::kActivateType, 0, [] { return 1000; }},
        {"re-roll of a good roll",
         [&] {
             ASSERT_TRUE(panel->selectColumn(2));
             panel->Sophistic();
             ASSERT_EQ(panel->getLastTip(), "sureXiLiao");
         },
         0, AssistFight::kRerollType, 103, [] { return 1000; }},
        {"purchase",
         [&] {
             ASSERT_TRUE(panel->selectColumn(2));
             panel->gotoSuperMarket();
             ASSERT_EQ(panel->getLastTip(), "buytiexueling");
         },
         0, AssistFight::kBuyType, -1, [&] { return 1000 - named103; }},
    };
    // The tip lies on the top layer, as in the city.
    engine::Layer* top = engine::Layer::create();
    engine::Director::sharedDirector()->getRunningScene()->addChild(top, 100);
    global()->setTopLayer(top);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        panel->removeFromParent();
        // Each row needs a panel that has loaded nothing: with its columns already there, refresh
        // would ask for nothing and there would be no first request to answer late.
        panel = engine::RefPtr<AssistFight>::adopt(new AssistFight(1));
        popup->addChild(panel.get());
        player()->setGold(1000);
        const std::size_t loads = game.countOf(AssistFight::kListType);
        const std::size_t sent = game.countOf(row.type);
        WirePeer::Message first;
        // The request of the first load is kept in first, so that an answer to exactly that
        // request can be written by hand further down. The check after it makes sure the panel has
        // given up waiting; otherwise the second refresh would not be a load after a time-out.
        ASSERT_TRUE(leaveUnanswered(
            AssistFight::kListType, [&] { panel->refresh(); }, first));
        ASSERT_FALSE(panel->isRequestPending());
        game.accept(AssistFight::kListType, listed);
        panel->refresh();
        ASSERT_TRUE(settled(AssistFight::kListType, loads + 2));
        ASSERT_TRUE(pumpUntil([&] { return panel->getColumns()->count() == 5u; }));
        row.open();
        auto* tip = dynamic_cast<Tip*>(top->getChildByTag(Tip::kTag));
        ASSERT_NE(tip, nullptr);
        // The first load's answer, late: column 105 open with a bonus and no general is selected.
        game.accept(AssistFight::kActivateType,
                    R"({"Assist_Column":{"CfgAssistId":"102","Status":"1","TerseId1":"2"}})");
        // Answers the first request while the prompt is up. In this list 105 is the last open
        // column without a general, so the page selects it, while the prompt still names 102 or
        // 103. Column 102 comes closed or open as the row says, which decides whether its
        // activation may still go.
        ASSERT_TRUE(game.sendJson(WirePeer::replyJson(
            first, 1,
            R"({"Assist_Columns":[)" + column(101, 0, 0) + "," + column(102, row.status102, 1) + "," +
                column(103, 1, 2) + "," + column(104, 0, 3) + "," + column(105, 1, 4) + "]}")));
        // Seeing 105 selected proves the late list has been taken in before OK is tapped. Without
        // this wait the tap could come first, and the row would pass without testing anything.
        ASSERT_TRUE(pumpUntil([&] { return panel->getSelectedId() == 105; })) << "the late list chose 105";
        testsupport::tapSure(tip);
        settle();
        // A request that must go can be waited for. One that must not go has no event to wait for,
        // so the count is compared after settling. The purchase names no column in its message, so
        // for it the price is the evidence.
        if (row.column) {
            ASSERT_TRUE(pumpUntil([&] { return game.countOf(row.type) == sent + 1; }));
            if (row.column > 0) {
                EXPECT_EQ(game.messagesOfType(row.type).back().paraNumber("CfgAssistId"), row.column);
            }
            ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
            settle();
        } else {
            EXPECT_EQ(game.countOf(row.type), sent) << "nothing goes";
        }
        // For the purchase, column 103's two items cost 10 x 2 = 20 before discount, while 105,
        // now shown, needs four and would cost 40. The gold tells which column was priced.
        EXPECT_EQ(player()->getGold(), row.gold());
        // The tip is looked up by its tag on the top layer, so one left open here could be found
        // in the next row in place of that row's own.
        Tip::closTip();
        settle();
    }
    engine::UserDefault::sharedUserDefault()->setIntegerForKey(guideDone.c_str(), 0);
    // The shared pointer is cleared before the layer leaves the scene, so nothing that asks for
    // the top layer gets one that has gone.
    global()->setTopLayer(nullptr);
    top->removeFromParentAndCleanup(true);
}

// The price asked travels with the activation and the purchase: another column chosen while they are out
// prices nothing of them.
TEST_F(AssistFightTest, AnActivationOrPurchasePaysThePriceItAskedWhateverIsChosenMeanwhile) {
    load();
    player()->setGold(100000);
    // Level 40 lets column 105 be chosen as well, and the large purse keeps a shortage of gold
    // from stopping either send.
    player()->setLevel(40);
    ASSERT_TRUE(panel->selectColumn(1));
    const int activation = panel->getActivationCost();
    game.accept(AssistFight::kActivateType,
                R"({"Assist_Column":{"CfgAssistId":"102","Status":"1","TerseId1":"2"}})");
    // Holding starts before the send, so the answer can't slip through while the other column is
    // being chosen.
    game.holdReplies(true);
    panel->OkButtonCallBack();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(AssistFight::kActivateType) == 1; }));
    ASSERT_TRUE(panel->selectColumn(4));
    // The test can tell the two prices apart only when they differ; were they equal, charging the
    // wrong column would go unnoticed.
    ASSERT_NE(panel->getActivationCost(), activation);
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    ASSERT_TRUE(settled(AssistFight::kActivateType, 1));
    settle();
    EXPECT_EQ(player()->getGold(), 100000 - activation);

    // Column 103's two items, bought while column 105 (four items) is chosen.
    panel->selectColumn(2);
    ASSERT_EQ(panel->getSelectedId(), 103);
    game.holdReplies(true);
    panel->sureMessBox();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(AssistFight::kBuyType) == 1; }));
    panel->selectColumn(4);
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    ASSERT_TRUE(settled(AssistFight::kBuyType, 1));
    settle();
    // Both charges are taken from the one purse: the activation first, then 103's two items at 20
    // before discount. Pricing by the column selected when the reply came, 105 with four items,
    // would have taken 40.
    EXPECT_EQ(player()->getGold(), 100000 - activation - static_cast<int>(global()->getGoldDiscount(20)));
}

// The activation and the purchase hold the screen from their send to their reply, which then writes the
// gold and the column or the items once.
TEST_F(AssistFightTest, AnActivationOrAPurchaseHoldsTheScreenUntilItsReplyWritesTheGold) {
    load();
    int price = 0;
    // Column index shown with the gold as it was, and the price it asks.
    auto choose = [&](int index) {
        player()->setGold(100000);
        panel->selectColumn(index);
        price = index == 1 ? panel->getActivationCost() : static_cast<int>(global()->getGoldDiscount(20));
        ASSERT_GT(price, 0);
    };
    // Each row gives a name, the message type, the set-up, the send and the test for a reply that
    // has landed. Gold must have gone down by exactly one price, so a reply written twice would
    // fail. The purchase is made for column 103 but checked on 101, since the count held is the
    // same in all columns.
    checkHeldRows(
        {
            {"activation", AssistFight::kActivateType, [&] { choose(1); }, [&] { panel->OkButtonCallBack(); },
             [&] {
                 return player()->getGold() == 100000 - price &&
                        panel->getAssistInfobyType(102)->getStatus() == 1;
             }},
            {"purchase", AssistFight::kBuyType, [&] { choose(2); }, [&] { panel->sureMessBox(); },
             [&] {
                 return player()->getGold() == 100000 - price &&
                        panel->getAssistInfobyType(101)->getUserHaveNum() == 5;
             }},
        },
        true);
}

// The column is still chosen and priced; the shortage is noticed at OK, before anything is sent.
// Both the pending flag and the count are checked, so a request on its way would show as well.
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

// The return value of selectColumn doesn't say whether the column was selected. Locked column 102
// gives false and the choice stays on 103; column 101 also gives false yet becomes the selected
// one, with an activation cost of 0. That is why other tests check the selected id after choosing
// the first column.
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

// Whether the re-roll asks first depends on the column's best bonus: 103 has qualities 2 and 4 and
// is only marked as pending, 101 has quality 1 and is sent at once. The reply's new bonus goes to
// the re-rolled column alone, but its item count, 7, goes to all five records, because the player
// has one stock that each record repeats.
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

    // Refused after a success, the column keeps terse 6 from the first re-roll, so a refusal
    // neither clears the bonus nor brings back the one before.
    game.refuse(AssistFight::kRerollType, "no");
    panel->Sophistic();
    ASSERT_TRUE(settled(AssistFight::kRerollType, 2));
    EXPECT_EQ(panel->getAssistInfobyType(101)->getTerseId1(), 6);
}

// Cells are numbered from 0 and columns from 101, so cell 2 is column 103, while the bonus lines
// are numbered from 1. The background follows the column's best quality, light for 1 and purple
// for 4. The effect follows the selection and has to leave the old cell when it appears on the new
// one, as the last two lines check.
TEST_F(AssistFightTest, LoadingOpensTheColumnsAndSelectsWithTheStars) {
    load();
    AssistFightCell* first = panel->getacell(0);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->getClosed()->isVisible());
    EXPECT_EQ(first->getBackgroundFrame(), "light_bg.png");
    EXPECT_TRUE(panel->getacell(1)->getClosed()->isVisible());
    // 103: bonuses of quality 2 and 4.
    EXPECT_EQ(panel->getacell(2)->getBackgroundFrame(), "purple_bg.png");
    EXPECT_TRUE(panel->getacell(2)->hasEffect());
    EXPECT_FALSE(first->hasEffect());
    // 104 holds general 1 (type 101): his name under the portrait.
    EXPECT_TRUE(panel->getacell(3)->getNameLabel()->isVisible());
    // Column 103: terse 1 (wit, 1 %, quality 2) and terse 3 (speed, 3 %).
    EXPECT_EQ(std::string(panel->getBonusName(1)->getString()), panel->text("addProperty2"));
    EXPECT_EQ(std::string(panel->getBonusValue(1)->getString()),
              panel->text("propadd2", {"1", AssistFight::percentText(0.01f)}));
    EXPECT_EQ(std::string(panel->getBonusName(2)->getString()), panel->text("addProperty4"));
    EXPECT_EQ(std::string(panel->getHeldLabel()->getString()), panel->text("nowhave", {"2"}));
    // Column 101 has one bonus: the second line is hidden.
    panel->selectColumn(0);
    EXPECT_TRUE(panel->getBonusName(1)->isVisible());
    EXPECT_FALSE(panel->getBonusName(2)->isVisible());
    EXPECT_FALSE(panel->getBonusValue(2)->isVisible());
    EXPECT_TRUE(first->hasEffect());
    EXPECT_FALSE(panel->getacell(2)->hasEffect());
}

TEST_F(AssistFightTest, ATouchOnAColumnSelectsIt) {
    load();
    // Column 102 (level 15), closed: selected, and its activation is offered.
    AssistFightCell* cell = panel->getacell(1);
    engine::Sprite* closed = cell->getClosed();
    // A node's position is given in its parent's space, so the parent makes the conversion.
    // Converting through the sprite itself would add its own offset a second time, and the touch
    // would miss.
    const engine::Point at = closed->getParent()->convertToWorldSpace(closed->getPosition());
    testsupport::touchBegan(1, at);
    testsupport::touchEnded(1, at);
    EXPECT_EQ(panel->getSelectedId(), 102);
    EXPECT_EQ(panel->getLastTip(), "sureopenassist");
}

TEST_F(AssistFightTest, APurchaseAddsToEveryColumnAndWaitsForTheGuide) {
    load();
    player()->setGold(100000);
    // The guide is not finished: the buy button does nothing.
    panel->gotoSuperMarket();
    // Compares with the prompt's own key rather than expecting no tip at all, since loading or an
    // earlier step may have left another one.
    EXPECT_NE(panel->getLastTip(), "buytiexueling");
    const std::string key = texts()->getServerIdAndUserId() + "isCompleted";
    engine::UserDefault::sharedUserDefault()->setIntegerForKey(key.c_str(), 1);
    panel->gotoSuperMarket();
    EXPECT_EQ(panel->getLastTip(), "buytiexueling");
    panel->sureMessBox();
    ASSERT_TRUE(settled(AssistFight::kBuyType, 1));
    // The reply's count is written to all five records, not just to the column whose items were
    // bought. Otherwise switching columns after a purchase would show the old stock.
    for (int id = 101; id <= 105; ++id)
        EXPECT_EQ(panel->getAssistInfobyType(id)->getUserHaveNum(), 5) << id;
    // Price 10 x column 103's two items.
    EXPECT_EQ(player()->getGold(), 100000 - static_cast<int>(global()->getGoldDiscount(20)));
    engine::UserDefault::sharedUserDefault()->setIntegerForKey(key.c_str(), 0);
}

TEST_F(AssistFightTest, AServersHugeItemCountPricesTheItemsAtTheTopAndBuysNothing) {
    load();
    player()->setGold(100000);
    // Ten times INT_MAX doesn't fit an int: cut to 32 bits it would come out as -10, a price any
    // purse covers. Held at the top instead, it is above the 100000 gold, so the purchase ends as
    // a shortage and nothing is sent.
    panel->getAssistInfobyType(panel->getSelectedId())->setNeedItemNum(INT_MAX);
    panel->sureMessBox();
    EXPECT_EQ(panel->getLastTip(), "goldShort");
    EXPECT_FALSE(panel->isRequestPending());
    EXPECT_EQ(player()->getGold(), 100000);
}

TEST_F(AssistFightTest, ARefusedRosterOpensNoChoiceAnAcceptedOneOpensIt) {
    // The fixture's own panel is set aside, because here the page has to be the one inside the
    // window. From then on the pointer holds the page at tab index 1.
    panel->removeFromParent();
    EmbattleView::showWindow(1, 1, false);
    PopUpViewManager* manager = panels();
    auto* tab = dynamic_cast<xTab*>(manager->getPanelById(ViewIds::kEmbattle));
    ASSERT_NE(tab, nullptr);
    panel = dynamic_cast<AssistFight*>(tab->getViewByIndex(1));
    ASSERT_NE(panel.get(), nullptr);
    ASSERT_TRUE(settled(AssistFight::kListType, 1));
    game.refuse(AssistFight::kRosterType, "no");
    panel->changeGeneral();
    ASSERT_TRUE(settled(AssistFight::kRosterType, 1));
    // A refused roster leaves the window standing with nothing over it. Once the roster is
    // accepted, the choice takes the window's place, so the two are not open together in either
    // outcome.
    EXPECT_EQ(manager->getPanelById(ViewIds::kAssistChange), nullptr);
    EXPECT_NE(manager->getPanelById(ViewIds::kEmbattle), nullptr);
    game.accept(AssistFight::kRosterType, readText(std::string(VELMO_TEST_DATA) + "/formation/15100.json"));
    panel->changeGeneral();
    EXPECT_TRUE(pumpUntil([&] { return manager->getPanelById(ViewIds::kAssistChange) != nullptr; }));
    EXPECT_EQ(manager->getPanelById(ViewIds::kEmbattle), nullptr);
    // This reference is dropped before the views are removed, so the page can go with its window.
    // The new panel adopted after that gives TearDown something to remove.
    panel = nullptr;
    manager->removeAllView();
    panel = engine::RefPtr<AssistFight>::adopt(new AssistFight(1));
}

// The assist page keeps its replies while the window shows the formation tab: an activation or a
// purchase answered after its time-out, once the player has switched tabs, still takes its gold and
// opens its column or adds its items; the roster read then opens no choice over the other tab.
TEST_F(AssistFightTest, ALateActivationOrPurchaseLandsAfterASwitchToTheOtherTab) {
    engine::RefPtr<engine::Object> roster =
        CJsonReader::CJsonToObject(readText(std::string(VELMO_TEST_DATA) + "/generals/15013.json").c_str());
    Singleton<GeneralListModel>::instance()->updateGeneralListInfo(dynamic_cast<engine::Array*>(
        static_cast<engine::Dictionary*>(roster.get())->objectForKey("Generals")));
    panel->removeFromParent();
    panel = nullptr;
    PopUpViewManager* manager = panels();
    const struct {
        const char* name;
        long long type;
        int column; // index selected before the send
    } cases[] = {{"activation", AssistFight::kActivateType, 1},
                 {"purchase", AssistFight::kBuyType, 2},
                 {"roster read", AssistFight::kRosterType, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager->removeAllView();
        settle();
        player()->setGold(100000);
        // Each round opens a new window whose page loads its own list, so the count is noted first
        // and exactly one more is expected, both now and after the tabs have been switched back.
        const std::size_t loads = game.countOf(AssistFight::kListType);
        EmbattleView::showWindow(1, 1, false);
        auto* tab = dynamic_cast<xTab*>(manager->getPanelById(ViewIds::kEmbattle));
        ASSERT_NE(tab, nullptr);
        panel = dynamic_cast<AssistFight*>(tab->getViewByIndex(1));
        ASSERT_NE(panel.get(), nullptr);
        ASSERT_TRUE(settled(AssistFight::kListType, loads + 1));
        panel->selectColumn(c.column);
        // Read before the send, because the cost belongs to the column now selected and the reply
        // is going to open that column.
        const int activation = panel->getActivationCost();
        const std::size_t sent = game.countOf(c.type);
        game.holdReplies(true);
        if (c.type == AssistFight::kActivateType)
            panel->OkButtonCallBack();
        else if (c.type == AssistFight::kBuyType)
            panel->sureMessBox();
        else
            panel->changeGeneral();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(c.type) == sent + 1; }));
        // One second past the time-out the page has stopped waiting. The tab is switched after
        // that, so the answer released below is both late and meant for a page out of sight.
        stepSeconds(BaseView::requestTimeout() + 1);
        tab->clickLabelHadler(tab->getTabBtnByIndex(0));
        ASSERT_EQ(tab->getCurrentIndex(), 0);
        game.holdReplies(false);
        game.releaseHeld();
        settle();
        EXPECT_EQ(manager->getPanelById(ViewIds::kAssistChange), nullptr);
        // The same tab object must still be there: a window closed and built again would also be
        // found under this id, but it would be a different one.
        ASSERT_EQ(manager->getPanelById(ViewIds::kEmbattle), tab);
        if (c.type == AssistFight::kActivateType) {
            EXPECT_EQ(player()->getGold(), 100000 - activation);
            EXPECT_EQ(panel->getAssistInfobyType(102)->getStatus(), 1);
        } else if (c.type == AssistFight::kBuyType) {
            EXPECT_EQ(player()->getGold(), 100000 - static_cast<int>(global()->getGoldDiscount(20)));
            for (int id = 101; id <= 105; ++id)
                EXPECT_EQ(panel->getAssistInfobyType(id)->getUserHaveNum(), 5) << id;
        } else {
            EXPECT_EQ(player()->getGold(), 100000);
        }
        // Back on the page: what the late reply brought is shown, nothing is asked again.
        tab->clickLabelHadler(tab->getTabBtnByIndex(1));
        settle();
        EXPECT_EQ(game.countOf(AssistFight::kListType), loads + 1);
        if (c.type == AssistFight::kActivateType) {
            EXPECT_FALSE(panel->getacell(1)->getClosed()->isVisible());
        } else if (c.type == AssistFight::kBuyType) {
            EXPECT_EQ(std::string(panel->getHeldLabel()->getString()), panel->text("nowhave", {"5"}));
        }
    }
    panel = nullptr;
    manager->removeAllView();
    panel = engine::RefPtr<AssistFight>::adopt(new AssistFight(1));
}

// The roster of 15013.json: general 1 (type 101) in the formation, 2 (type 102, quality 3) idle with
// wit 101, 3 (type 103, quality 4) assisting in the column; the column's bonuses are terse 5 (wit 5 %)
// and terse 2 (leader 2 %).
class AssistChangeTest : public PanelNetTest {
protected:
    // The reader's object is held until the end of the set-up because the Generals array is taken
    // out of it. Wit 101 is chosen so that 5 % of it, 5.05, shows the rounding up to 6. The column
    // is built here and doesn't come from the peer; it names general 3, which is why the panel
    // opens on him.
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        engine::RefPtr<engine::Object> reply = CJsonReader::CJsonToObject(
            readText(std::string(VELMO_TEST_DATA) + "/generals/15013.json").c_str());
        auto* dict = static_cast<engine::Dictionary*>(reply.get());
        roster()->updateGeneralListInfo(dynamic_cast<engine::Array*>(dict->objectForKey("Generals")));
        roster()->getGeneralFromID(2)->setWitvalue(101);
        column =
            record(R"({"CfgAssistId":"103","Status":"1","TerseId1":"5","TerseId2":"2","GeneralId":"3"})");
    }
    void TearDown() override {
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    GeneralListModel* roster() { return Singleton<GeneralListModel>::instance(); }
    // Gives null when the panel is closed. It is asked afresh after each step that can close the
    // panel, since an accepted choice replaces it with the formation window.
    AssistChange* shown() { return dynamic_cast<AssistChange*>(panels()->getPanelById(111)); }
    // A closed panel counts as settled: an accepted choice ends with the panel gone, and waiting
    // for the flag of a panel that no longer exists would not end well.
    bool settled(long long type, std::size_t count) {
        return pumpUntil([&] { return game.countOf(type) >= count; }) &&
               pumpUntil([&] { return !shown() || !shown()->isRequestPending(); });
    }
    engine::RefPtr<AssistInfo> column;
};

// Four cards fill the strip, so three take three quarters: 560 gives 420, and 561 gives 420.75,
// which becomes 421 and is not cut to 420. Six cards would come to 840 and are held at the strip's
// own 560; none gives 0.
TEST(AssistChangeStrip, AShortStripKeepsItsLeftEdge) {
    EXPECT_FLOAT_EQ(AssistChange::stripWidthFor(560, 3), 420);
    EXPECT_FLOAT_EQ(AssistChange::stripWidthFor(561, 3), 421);
    EXPECT_FLOAT_EQ(AssistChange::stripWidthFor(560, 0), 0);
    EXPECT_FLOAT_EQ(AssistChange::stripWidthFor(560, 6), 560);
}

// The candidate's position icon is the icon sheet's "Armskill" + his configured position; his wit bar
// tells his wit, past the force limit that stands for its maximum too, and is drawn full then.
TEST_F(AssistChangeTest, ThePositionIconAndTheWitBarTellTheCandidateAsHeIs) {
    GeneralConfig* config = Singleton<GeneralConfigList>::instance()->getGeneralFromType(102);
    GeneralLimitConfig* limit = Singleton<GeneralConfigList>::instance()->getGeneralLimitInfo(20);
    ASSERT_NE(config, nullptr);
    ASSERT_NE(limit, nullptr);
    // With no position or a limit of zero the checks below would say little: half of a zero limit
    // is no longer below it, and both rounds would expect the same bar.
    ASSERT_GT(config->getWorkPos(), 0);
    ASSERT_GT(limit->getForce(), 0);
    const struct {
        int wit;
        bool full;
    } cases[] = {{limit->getForce() + 37, true}, {limit->getForce() / 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wit);
        roster()->getGeneralFromID(2)->setWitvalue(c.wit);
        AssistChange::showPanel(1, column.get());
        AssistChange* panel = shown();
        ASSERT_NE(panel, nullptr);
        panel->TableListCellWithSelected(nullptr, 0); // general 2, type 102, level 20
        engine::Sprite* position = nullptr;
        // The icon sits one level below the panel's children, in a node with no tag to ask for, so
        // each child is searched for tag 50. A child without it gives null and is passed over.
        for (engine::Object* o : *panel->getChildren())
            if (auto* found = dynamic_cast<engine::Sprite*>(static_cast<engine::Node*>(o)->getChildByTag(50)))
                position = found;
        ASSERT_NE(position, nullptr);
        engine::SpriteFrame* icon = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
            "Armskill" + std::to_string(config->getWorkPos()) + ".png");
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(position->isFrameDisplayed(icon));
        auto* wit = dynamic_cast<KWProgressBar*>(panel->getpropLayer()->getChildByTag(102));
        ASSERT_NE(wit, nullptr);
        ASSERT_NE(wit->getLabel(), nullptr);
        EXPECT_EQ(std::string(wit->getLabel()->getString()),
                  panel->text("mWitLabel", {std::to_string(c.wit)}));
        EXPECT_FLOAT_EQ(wit->getMaxValue(), static_cast<float>(limit->getForce()));
        // A bar past its maximum is drawn full.
        KWProgressBar* full =
            KWProgressBar::create(2, 1, panel->getprogressNode2()->getContentSize().width, 2, nullptr);
        ASSERT_NE(full, nullptr);
        // The comparison works in both directions: with wit 37 above the limit the bar must be as
        // wide as the reference bar, which is filled to twice its maximum, and with half the limit
        // it must not be. A bar that was drawn full regardless would fail the second round.
        EXPECT_EQ(wit->getBarWidth() == full->getBarWidth(), c.full);
        panels()->removeAllView();
    }
}

// The panel opens on the general who assists in the column, not on the first row. The button
// belongs to the shown candidate: cancel for one who assists, choose for one who is idle, and the
// other button is null rather than hidden. Two candidates fit the four places, so the list doesn't
// scroll.
TEST_F(AssistChangeTest, TheColumnsGeneralIsShownWithTheCancelButton) {
    AssistChange::showPanel(1, column.get());
    AssistChange* panel = shown();
    ASSERT_NE(panel, nullptr);
    // Candidates: 2 and 3 (both quality 2 and above, roster order); the column's general is row 1.
    EXPECT_EQ(panel->getCurrentIndex(), 1);
    EXPECT_NE(panel->getCancelButton(), nullptr);
    EXPECT_EQ(panel->getChooseButton(), nullptr);
    ASSERT_NE(panel->getTable(), nullptr);
    EXPECT_FALSE(panel->getTable()->getIsScroll());
    panel->TableListCellWithSelected(nullptr, 0);
    EXPECT_EQ(panel->getCurrentIndex(), 0);
    EXPECT_NE(panel->getChooseButton(), nullptr);
    EXPECT_EQ(panel->getCancelButton(), nullptr);
    // Wit 101 x 5 % = 5.05: 6, at "5.0％".
    EXPECT_EQ(std::string(panel->getaddforce()->getString()),
              panel->text("propadd", {panel->text("addProperty2"), "6", AssistFight::percentText(0.05f)}));
    EXPECT_TRUE(panel->getaddwit()->isVisible());
}

// A refused choice stops at once: the general stays idle and no roster is read. An accepted one
// runs on through two requests, first the choice and then the roster, and the formation window
// appears after the second, with the assist tab, index 1, in front.
TEST_F(AssistChangeTest, ChoosingMovesTheAssistAndRebuildsTheWindowOnItsAssistTab) {
    AssistChange::showPanel(1, column.get());
    shown()->TableListCellWithSelected(nullptr, 0);
    game.refuse(AssistChange::kChooseType, "no");
    shown()->assistFight();
    ASSERT_TRUE(settled(AssistChange::kChooseType, 1));
    EXPECT_EQ(roster()->getGeneralFromID(2)->getGeneralState(), GeneralModel::kStateIdle);
    EXPECT_EQ(game.countOf(AssistChange::kRosterType), 0u);
    game.accept(AssistChange::kChooseType, "{}");
    shown()->assistFight();
    PopUpViewManager* manager = panels();
    ASSERT_TRUE(pumpUntil([&] { return manager->getPanelById(ViewIds::kEmbattle) != nullptr; }));
    const auto sent = game.messagesOfType(AssistChange::kChooseType)[1];
    EXPECT_EQ(sent.paraNumber("CfgAssistId"), 103);
    EXPECT_EQ(sent.paraNumber("GeneralId"), 2);
    EXPECT_EQ(game.countOf(AssistChange::kRosterType), 1u);
    EXPECT_EQ(shown(), nullptr);
    auto* tab = dynamic_cast<xTab*>(manager->getPanelById(ViewIds::kEmbattle));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getCurrentIndex(), 1);
}

// The roster read after an accepted choice rebuilds the formation window whatever its end: refused or
// unanswered, from the roster held; the late answer then reaches nothing.
TEST_F(AssistChangeTest, ARosterReadRefusedOrUnansweredStillRebuildsTheWindow) {
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "unanswered");
        panels()->removeAllView();
        // The round before moved general 2 into the column and general 3 out of it, so both states
        // are put back; otherwise the panel would open with other candidates and buttons.
        roster()->getGeneralFromID(2)->setGeneralState(GeneralModel::kStateIdle);
        roster()->getGeneralFromID(3)->setGeneralState(GeneralModel::kStateAssist);
        game.accept(AssistChange::kChooseType, "{}");
        if (refused) game.refuse(AssistChange::kRosterType, "no");
        AssistChange::showPanel(1, column.get());
        ASSERT_NE(shown(), nullptr);
        shown()->TableListCellWithSelected(nullptr, 0);
        const std::size_t choices = game.countOf(AssistChange::kChooseType);
        const std::size_t reads = game.countOf(AssistChange::kRosterType);
        // Unanswered: the choice's answer goes, the read's is held.
        if (!refused) game.holdReplies(true);
        shown()->assistFight();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(AssistChange::kChooseType) == choices + 1; }));
        if (!refused) {
            // Lets the choice's answer go while holding stays on, so the roster read it sets off
            // is held in its turn. Switching holding off here would answer the read as well, and
            // nothing would be left to time out.
            EXPECT_EQ(game.releaseHeld(), 1u);
        }
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(AssistChange::kRosterType) == reads + 1; }));
        PopUpViewManager* manager = panels();
        const std::size_t columnLists = game.countOf(AssistFight::kListType);
        if (!refused) {
            settle();
            EXPECT_NE(shown(), nullptr) << "still waiting for the read";
            EXPECT_EQ(manager->getPanelById(ViewIds::kEmbattle), nullptr);
            stepSeconds(BaseView::requestTimeout() + 1);
        }
        // The refused read gets here straight away, the unanswered one after its time-out. Both
        // rebuild the window from the roster already held, in which the accepted choice has been
        // written.
        ASSERT_TRUE(pumpUntil([&] { return manager->getPanelById(ViewIds::kEmbattle) != nullptr; }));
        EXPECT_EQ(shown(), nullptr);
        auto* tab = dynamic_cast<xTab*>(manager->getPanelById(ViewIds::kEmbattle));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getCurrentIndex(), 1);
        // The choice stands in the roster held.
        EXPECT_EQ(roster()->getGeneralFromID(2)->getGeneralState(), GeneralModel::kStateAssist);
        if (!refused) {
            // Held with the late read: the column list the rebuilt window's assist page asks as it opens,
            // once it has reached the peer.
            ASSERT_TRUE(pumpUntil([&] { return game.countOf(AssistFight::kListType) == columnLists + 1; }));
            game.holdReplies(false);
            EXPECT_EQ(game.releaseHeld(), 2u);
            settle();
            // Compared by pointer: a second rebuild would also leave a window under this id, but
            // another one, and would throw away whatever the player had done in the first.
            EXPECT_EQ(manager->getPanelById(ViewIds::kEmbattle), tab) << "the late answer rebuilds nothing";
        }
        game.clearScript(AssistChange::kRosterType);
    }
}

// The return while a choice is out waits for it: the window is rebuilt once the choice has landed.
TEST_F(AssistChangeTest, TheReturnWhileAChoiceIsOutRebuildsNothing) {
    AssistChange::showPanel(1, column.get());
    AssistChange* panel = shown();
    ASSERT_NE(panel, nullptr);
    panel->TableListCellWithSelected(nullptr, 0);
    game.accept(AssistChange::kChooseType, "{}");
    game.holdReplies(true);
    panel->assistFight();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(AssistChange::kChooseType) == 1; }));
    // The return is pressed while the choice is still out, and the panel has to stay. Closing now
    // would build the window from a roster the choice hasn't reached yet, and would leave its
    // answer without a panel to go on to the roster read.
    panel->callBackFun();
    settle();
    EXPECT_EQ(shown(), panel);
    EXPECT_EQ(game.countOf(AssistChange::kRosterType), 0u);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kEmbattle), nullptr);
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    // The choice's answer asks the roster and the window comes back from it.
    ASSERT_TRUE(pumpUntil([&] { return panels()->getPanelById(ViewIds::kEmbattle) != nullptr; }));
    EXPECT_EQ(game.countOf(AssistChange::kRosterType), 1u);
    EXPECT_EQ(shown(), nullptr);
}

// Cancelling changes the general's state in the roster held and swaps the button, with no roster
// read and no rebuild, unlike a choice. The player can pick somebody else straight away.
TEST_F(AssistChangeTest, CancellingTurnsTheButtonAndStaysOpen) {
    AssistChange::showPanel(1, column.get());
    shown()->CanceassistFight();
    ASSERT_TRUE(settled(AssistChange::kCancelType, 1));
    EXPECT_EQ(roster()->getGeneralFromID(3)->getGeneralState(), GeneralModel::kStateIdle);
    EXPECT_NE(shown()->getChooseButton(), nullptr);
    EXPECT_EQ(shown()->getCancelButton(), nullptr);
    EXPECT_EQ(game.countOf(AssistChange::kRosterType), 0u);
}

// Generals in the formation are no candidates, so the list is empty and there is no row to act on.
// The choose call is made directly to show that it sends nothing even when no button led to it.
TEST_F(AssistChangeTest, NoCandidateReadsNothingAndShowsNoButton) {
    for (int id : {2, 3})
        roster()->getGeneralFromID(id)->setGeneralState(GeneralModel::kStateFormation);
    AssistChange::showPanel(1, column.get());
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->getChooseButton(), nullptr);
    EXPECT_EQ(shown()->getCancelButton(), nullptr);
    shown()->assistFight();
    EXPECT_EQ(game.countOf(AssistChange::kChooseType), 0u);
}

// Eight candidates in a strip of four: the cards are reused as it scrolls. Scrolled away from the
// column's general, the cancel's reply neither draws him on the card of another row nor lights it.
TEST_F(AssistChangeTest, ACancelWithTheGeneralScrolledOutOfViewLeavesEveryCardToItsOwnRow) {
    engine::RefPtr<engine::Object> reply =
        CJsonReader::CJsonToObject(readText(std::string(VELMO_TEST_DATA) + "/generals/15013.json").c_str());
    auto* generals =
        dynamic_cast<engine::Array*>(static_cast<engine::Dictionary*>(reply.get())->objectForKey("Generals"));
    ASSERT_NE(generals, nullptr);
    // Six more generals are added to the two candidates of the file, which makes eight for a strip
    // of four. Their types run from 104 to 109, each different, so a card drawn for the wrong row
    // can be told by its type.
    for (int id = 4; id <= 9; ++id)
        generals->addObject(CJsonReader::CJsonToObject(
            (R"({"GeneralId":")" + std::to_string(id) + R"(","GeneralType":")" + std::to_string(100 + id) +
             R"(","GeneralLevel":"5","GeneralState":"2","PosId":"0","TakeType":"1","TakeNum":"0"})")
                .c_str()));
    roster()->updateGeneralListInfo(generals);
    AssistChange::showPanel(1, column.get());
    AssistChange* panel = shown();
    ASSERT_NE(panel, nullptr);
    engine::RefPtr<engine::Array> rows(panel->candidates());
    ASSERT_EQ(rows->count(), 8u);
    const int his = panel->getCurrentIndex();
    ASSERT_EQ(dynamic_cast<GeneralModel*>(rows->objectAtIndex(static_cast<unsigned>(his)))->getGeneralId(),
              3);
    // Scrolled to the end, rows 4 to 7 are in view, so his row has to be below 8 - 4 = 4 to leave
    // the strip.
    ASSERT_LT(his, 8 - AssistChange::kVisibleCells) << "his row can go out of view";
    ZZ_TableView* table = panel->getTable();
    ASSERT_TRUE(table->getIsScroll());
    table->offsetByIndex(7, false);
    settle();
    ASSERT_EQ(table->cellAtIndex(static_cast<unsigned>(his)), nullptr) << "scrolled out";
    panel->CanceassistFight();
    ASSERT_TRUE(settled(AssistChange::kCancelType, 1));
    settle();
    int shownCards = 0;
    // For a row out of view the table returns no cell, so the loop meets just the cards on screen.
    // Each must show its own row's general and be unlit. The count after the loop makes sure that
    // four cards were really looked at and that the loop didn't pass over an empty strip.
    for (unsigned row = 0; row < rows->count(); ++row) {
        engine::TableViewCell* cell = table->cellAtIndex(row);
        auto* card = cell ? dynamic_cast<TrGeneral*>(cell->getChildByTag(1)) : nullptr;
        if (!card) continue;
        ++shownCards;
        EXPECT_EQ(card->getGeneralType(),
                  dynamic_cast<GeneralModel*>(rows->objectAtIndex(row))->getGeneralType())
            << "row " << row;
        EXPECT_FALSE(card->isSelected()) << "row " << row << " is not the one chosen";
    }
    EXPECT_EQ(shownCards, AssistChange::kVisibleCells);
    // Scrolled back, his own row shows him, lit, with the assist mark gone.
    table->offsetByIndex(0, false);
    settle();
    engine::TableViewCell* own = table->cellAtIndex(static_cast<unsigned>(his));
    auto* card = own ? dynamic_cast<TrGeneral*>(own->getChildByTag(1)) : nullptr;
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getGeneralType(), 103);
    EXPECT_TRUE(card->isSelected());
}

// A choice and a cancel go quietly, holding no button: another candidate can be picked while one is out,
// or after its time-out. The answer acts on the general it was sent for; the roster read that follows an
// accepted choice is refused here, so nothing mends a wrong one.
TEST_F(AssistChangeTest, AChoiceOrACancelLandsOnTheGeneralItWasSentForWhoeverIsPickedMeanwhile) {
    game.refuse(AssistChange::kRosterType, "no");
    // Both actions run through every timing, with the general the request was sent for on one row
    // and the one picked meanwhile on the other: choosing is sent for general 2 and then 3 is
    // picked, cancelling is sent for 3 and then 2 is picked. An answer applied to the shown row
    // would change the wrong one.
    for (const bool choose : {true, false})
        for (const testsupport::ReplyTiming& c : testsupport::kReplyTimings) {
            SCOPED_TRACE(std::string(choose ? "choose, " : "cancel, ") + c.name);
            panels()->removeAllView();
            const long long type = choose ? AssistChange::kChooseType : AssistChange::kCancelType;
            // Choosing general 2 (row 0, idle) for the column of general 3 (row 1); cancelling general 3
            // while general 2 assists in another column.
            roster()->getGeneralFromID(2)->setGeneralState(choose ? GeneralModel::kStateIdle
                                                                  : GeneralModel::kStateAssist);
            roster()->getGeneralFromID(3)->setGeneralState(GeneralModel::kStateAssist);
            if (c.refused)
                game.refuse(type, "no");
            else
                game.accept(type, "{}");
            AssistChange::showPanel(1, column.get());
            AssistChange* panel = shown();
            ASSERT_NE(panel, nullptr);
            ASSERT_EQ(panel->getCurrentIndex(), 1);
            if (choose) panel->TableListCellWithSelected(nullptr, 0);
            const std::size_t sent = game.countOf(type);
            const std::size_t rosters = game.countOf(AssistChange::kRosterType);
            game.holdReplies(true);
            if (choose)
                panel->assistFight();
            else
                panel->CanceassistFight();
            ASSERT_TRUE(pumpUntil([&] { return game.countOf(type) == sent + 1; }));
            if (c.afterTimeOut) stepSeconds(BaseView::requestTimeout() + 1);
            const int picked = choose ? 1 : 0;
            panel->TableListCellWithSelected(nullptr, picked);
            game.holdReplies(false);
            EXPECT_EQ(game.releaseHeld(), 1u);
            if (choose && !c.refused) {
                ASSERT_TRUE(pumpUntil([&] { return panels()->getPanelById(ViewIds::kEmbattle) != nullptr; }));
            }
            settle();
            EXPECT_EQ(game.messagesOfType(type).back().paraNumber("GeneralId"), choose ? 2 : 3);
            const int sentFor = roster()->getGeneralFromID(choose ? 2 : 3)->getGeneralState();
            const int other = roster()->getGeneralFromID(choose ? 3 : 2)->getGeneralState();
            if (c.refused) {
                EXPECT_EQ(sentFor, choose ? GeneralModel::kStateIdle : GeneralModel::kStateAssist);
                EXPECT_EQ(other, GeneralModel::kStateAssist);
            } else {
                // Chosen: 2 assists, the column's former general 3 is idle. Cancelled: 3 is idle, 2 assists
                // on.
                EXPECT_EQ(sentFor, choose ? GeneralModel::kStateAssist : GeneralModel::kStateIdle);
                EXPECT_EQ(other, choose ? GeneralModel::kStateIdle : GeneralModel::kStateAssist);
            }
            // A roster read follows an accepted choice and nothing else: a refused choice and both
            // ends of a cancel leave the count as it was.
            EXPECT_EQ(game.countOf(AssistChange::kRosterType), rosters + (choose && !c.refused ? 1 : 0));
            if (choose && !c.refused) continue; // the formation window stands in the choice's place
            ASSERT_EQ(shown(), panel);
            EXPECT_EQ(panel->getCurrentIndex(), picked);
            EXPECT_FALSE(panel->isRequestPending());
            // The button is the shown candidate's, who assists: general 3 after a refused choice, general 2
            // (in his other column) after a cancel.
            EXPECT_EQ(panel->getChooseButton(), nullptr);
            EXPECT_NE(panel->getCancelButton(), nullptr);
        }
    game.clearScript(AssistChange::kRosterType);
}

// The roster read before the assist choice carries its column, and the re-roll carries its own: another
// column selected while they are out, or after their time-out, gets neither the choice nor the new
// bonuses in its detail; nor the detail of a column activated meanwhile.
TEST_F(AssistFightTest, TheChoiceTheRerollAndTheActivationKeepToTheColumnTheyWereAskedFor) {
    engine::RefPtr<engine::Object> roster =
        CJsonReader::CJsonToObject(readText(std::string(VELMO_TEST_DATA) + "/generals/15013.json").c_str());
    Singleton<GeneralListModel>::instance()->updateGeneralListInfo(dynamic_cast<engine::Array*>(
        static_cast<engine::Dictionary*>(roster.get())->objectForKey("Generals")));
    load();
    PopUpViewManager* manager = panels();
    // The request of type sent with its answer held, and left to time out when the timing says so.
    auto sentHeld = [&](long long type, const std::function<void()>& send,
                        const testsupport::ReplyTiming& c) {
        // Returns whether the request went out instead of asserting it, because a fatal assertion
        // can't stand in a function that returns a value; the caller asserts. Replies are still
        // held when it returns, so the caller must switch holding off and release the answer.
        const std::size_t sent = game.countOf(type);
        game.holdReplies(true);
        send();
        const bool out = pumpUntil([&] { return game.countOf(type) == sent + 1; });
        if (c.afterTimeOut) stepSeconds(BaseView::requestTimeout() + 1);
        return out;
    };
    for (const testsupport::ReplyTiming& c : testsupport::kReplyTimings) {
        SCOPED_TRACE(std::string("the choice, ") + c.name);
        manager->removeAllView();
        ASSERT_TRUE(panel->selectColumn(2));
        if (c.refused)
            game.refuse(AssistFight::kRosterType, "no");
        else
            game.clearScript(AssistFight::kRosterType);
        ASSERT_TRUE(sentHeld(
            AssistFight::kRosterType, [&] { panel->changeGeneral(); }, c));
        ASSERT_FALSE(panel->selectColumn(0));
        ASSERT_EQ(panel->getSelectedId(), 101);
        game.holdReplies(false);
        EXPECT_EQ(game.releaseHeld(), 1u);
        settle();
        auto* choice = dynamic_cast<AssistChange*>(manager->getPanelById(ViewIds::kAssistChange));
        EXPECT_EQ(choice != nullptr, !c.refused);
        if (!choice) continue;
        // The choice puts its general into column 103.
        const std::size_t chosen = game.countOf(AssistChange::kChooseType);
        // The page now shows column 101, but the choice was opened for 103, so 103 is what its
        // message must name. Taking the page's current selection when the roster came in would
        // send 101.
        choice->assistFight();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(AssistChange::kChooseType) == chosen + 1; }));
        EXPECT_EQ(game.messagesOfType(AssistChange::kChooseType).back().paraNumber("CfgAssistId"), 103);
        settle();
        manager->removeAllView();
    }
    game.clearScript(AssistFight::kRosterType);
    for (const testsupport::ReplyTiming& c : testsupport::kReplyTimings) {
        SCOPED_TRACE(std::string("the re-roll, ") + c.name);
        panel->selectColumn(0);
        ASSERT_EQ(panel->getSelectedId(), 101);
        if (c.refused)
            game.refuse(AssistFight::kRerollType, "no");
        else
            game.clearScript(AssistFight::kRerollType);
        // Put back to 5 before each send, so that afterwards 5 means unchanged and 6 means the
        // reply's bonus. Without this, a 6 left from an earlier round would hide a reply that was
        // lost.
        panel->getAssistInfobyType(101)->setTerseId1(5);
        ASSERT_TRUE(sentHeld(
            AssistFight::kRerollType, [&] { panel->OkxilianCallBack(); }, c));
        ASSERT_TRUE(panel->selectColumn(2));
        game.holdReplies(false);
        EXPECT_EQ(game.releaseHeld(), 1u);
        settle();
        EXPECT_EQ(game.messagesOfType(AssistFight::kRerollType).back().paraNumber("CfgAssistId"), 101);
        EXPECT_EQ(panel->getAssistInfobyType(101)->getTerseId1(), c.refused ? 5 : 6);
        // Column 103's detail stays: terse 1 (wit) and terse 3 (speed).
        EXPECT_EQ(panel->getSelectedId(), 103);
        EXPECT_EQ(std::string(panel->getBonusName(1)->getString()), panel->text("addProperty2"));
        EXPECT_TRUE(panel->getBonusName(2)->isVisible());
        EXPECT_EQ(std::string(panel->getBonusName(2)->getString()), panel->text("addProperty4"));
        EXPECT_FALSE(panel->isRequestPending());
    }
    // The activation of column 102 (no spinner), while column 104 comes to be selected.
    player()->setLevel(40);
    player()->setGold(100000);
    for (const testsupport::ReplyTiming& c : testsupport::kReplyTimings) {
        SCOPED_TRACE(std::string("the activation, ") + c.name);
        Tip::closTip();
        // An accepted round opened column 102, so it is closed again here; otherwise no activation
        // would be offered and no price asked.
        panel->getAssistInfobyType(102)->setStatus(0);
        ASSERT_TRUE(panel->selectColumn(1));
        const int price = panel->getActivationCost();
        if (c.refused)
            game.refuse(AssistFight::kActivateType, "no");
        else
            game.accept(AssistFight::kActivateType,
                        R"({"Assist_Column":{"CfgAssistId":"102","Status":"1","TerseId1":"1"}})");
        ASSERT_TRUE(sentHeld(
            AssistFight::kActivateType, [&] { panel->OkButtonCallBack(); }, c));
        ASSERT_TRUE(panel->selectColumn(3));
        game.holdReplies(false);
        EXPECT_EQ(game.releaseHeld(), 1u);
        settle();
        EXPECT_EQ(game.messagesOfType(AssistFight::kActivateType).back().paraNumber("CfgAssistId"), 102);
        EXPECT_EQ(panel->getAssistInfobyType(102)->getStatus(), c.refused ? 0 : 1);
        EXPECT_EQ(player()->getGold(), 100000 - (c.refused ? 0 : price));
        if (!c.refused) {
            // The reply opens cell 1 even though 104 is selected: the record, the gold and the
            // column's own cell take the change, while the detail area stays with the selected
            // column.
            EXPECT_FALSE(panel->getacell(1)->getClosed()->isVisible()) << "its own cell opens";
        }
        // Column 104's detail stays: its name and terse 2 (leader).
        EXPECT_EQ(panel->getSelectedId(), 104);
        EXPECT_EQ(std::string(panel->getTitle()->getString()), texts()->getAssistNameByType(4));
        EXPECT_EQ(std::string(panel->getBonusName(1)->getString()), panel->text("addProperty3"));
        player()->setGold(100000);
    }
}
