// Procurement and patrol over the loopback game peer: the rows and their states from 24024, the
// current grade, the collect button with the controller's flags, a hand-in's maximum and what an
// accepted hand-in takes off the player, patrol rewards refused at a currency's limit, gained rewards
// applied with one toast, and the counts in ten-thousands.
#include "legionhall/LegionReward.h"

#include "config/LegionStoreConfig.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Value.h"
#include "inventory/NumInputPanel.h"
#include "legion/LegionController.h"
#include "legionhall/LegionHallViewIds.h"
#include "legionhall/LegionRewardCell.h"
#include "legionhall/LewardTip.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string textOf(const std::string& key) {
    return texts()->getLanguageByKey(key, nullptr, nullptr);
}
// Counts the toasts on show at this moment, each match adding 1. A toast that has ended no longer
// counts, so the checks have to follow soon after the action that raises it.
int toastsOf(const std::string& text) {
    int n = 0;
    for (CustomTip* tip : runningToasts())
        n += tip->getText() == text;
    return n;
}
// The cast is unchecked and the index must be within the list. The row is the page's own object
// and not a copy: tests change its goods through this pointer and then hand it back to the page as
// the touched row.
LegionStoreConfig* rowOf(LegionReward* page, unsigned int i) {
    return static_cast<LegionStoreConfig*>(page->getRows()->objectAtIndex(i));
}

// The sample replies loaded in SetUp() answer any request for which a test sets no reply of its
// own, so several numbers below, such as the patrol progress of 30, come from that data.
class LegionRewardTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
    }
    // Index 0 is the procurement and 1 the patrol, both of the same class. Page 0 is showing once
    // the window opens, so only another index needs a switch. The page belongs to the window, and
    // the pointer is good until the window closes.
    LegionReward* openPage(int index) {
        EXPECT_TRUE(panels()->open(ViewIds::kLegionReward, PanelArgs{}));
        auto* tabs = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kLegionReward));
        if (!tabs) return nullptr;
        if (index) tabs->switchTo(index);
        auto* page = dynamic_cast<LegionReward*>(tabs->getViewByIndex(index));
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        // Waiting for the countdown as well as the pending flag makes sure the reply has been
        // taken in: the flag is also false before a request has left.
        EXPECT_TRUE(pumpUntil([&] { return !page->isRequestPending() && page->isCounting(); }));
        return page;
    }
};

TEST_F(LegionRewardTest, PatrolRowsTakeTheirStatesAndTheCurrentGradeFromTheProgress) {
    engine::AssetMisses misses;
    LegionReward* patrol = openPage(1);
    ASSERT_NE(patrol, nullptr);
    ASSERT_EQ(patrol->getRows()->count(), 3u);
    // For a patrol the limit number holds the row's state: 1 for taken, 3 for reached and not yet
    // taken, 2 for not reached. With a progress of 30 the current target is the next one ahead,
    // 40, which is grade 3.
    EXPECT_EQ(rowOf(patrol, 0)->getLimitNum(), 1) << "grade 1 taken";
    EXPECT_EQ(rowOf(patrol, 1)->getLimitNum(), 3) << "30 reaches 20";
    EXPECT_EQ(rowOf(patrol, 2)->getLimitNum(), 2) << "40 still ahead";
    EXPECT_EQ(patrol->getCurrentTarget(), 40);
    EXPECT_EQ(patrol->getGradeKey(), "targetgrade3");
    EXPECT_EQ(std::string(patrol->getGradeLabel()->getString()), textOf("targetgrade3"));
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
    panels()->close(ViewIds::kLegionReward);
}

// The row and the grade treat equality differently. A progress of 20 against a target of 20
// already marks the row as reached, state 3, but the page stays on grade 2. The grade moves on
// once the target is passed, as the progress of 30 in the test above shows.
TEST_F(LegionRewardTest, AProgressEqualToATargetReachesItAndKeepsThatGrade) {
    game.accept(
        LegionReward::kTaskType,
        R"({"PostInfo":{"Reset":"60","FinishNum":"20","PostCfg":{"PostId":"1","Num1":"10","Num2":"20","Num3":"40"}}})");
    LegionReward* patrol = openPage(1);
    ASSERT_NE(patrol, nullptr);
    EXPECT_EQ(rowOf(patrol, 1)->getLimitNum(), 3);
    EXPECT_EQ(patrol->getGradeKey(), "targetgrade2");
    panels()->close(ViewIds::kLegionReward);
}

TEST_F(LegionRewardTest, TheCollectButtonAndTheControllerFollowTheRows) {
    // "FinishNum" lists the amounts handed in, in the order of "NeedGoods". "5,1000" meets the
    // needs of 5 and 1000, while "2,0" meets neither. The button works only when all is in and the
    // reward is not taken.
    const struct {
        const char* finished;
        const char* taken;
        bool enabled;
        int complete, state;
    } cases[] = {{"5,1000", "0", true, 1, 0}, {"2,0", "0", false, 0, 0}, {"5,1000", "1", false, 1, 1}};
    for (const auto& c : cases) {
        // The flag starts at 0 when the reward is not taken, so the 1 expected in the first case
        // must be written by the page.
        Singleton<LegionController>::instance()->setPurchaseComplete(c.taken[0] == '1' ? 1 : 0);
        game.accept(LegionReward::kTaskType,
                    std::string(R"({"ProcureInfo":{"Reset":"60","IsAccProcure":")") + c.taken +
                        R"(","FinishNum":")" + c.finished +
                        R"(","NeedGoods":[{"GoodType":"2","GoodsId":"1711","GoodsNum":"5","HaveNum":"3"},)"
                        R"({"GoodType":"3","GoodsId":"3","GoodsNum":"1000","HaveNum":"0"}],"Rewards":[]}})");
        LegionReward* page = openPage(0);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getCollectButton()->getEnabled(), c.enabled) << c.finished << " " << c.taken;
        EXPECT_EQ(Singleton<LegionController>::instance()->getPurchaseState(), c.state);
        // With the reward taken, the complete flag already held 1 from the line that set it above,
        // so comparing it would prove nothing.
        if (c.taken[0] == '0') {
            EXPECT_EQ(Singleton<LegionController>::instance()->getPurchaseComplete(), c.complete);
        }
        // The mark follows the first number of "FinishNum", 5 of 5 or 2 of 5. "HaveNum" is 3 in
        // all the cases and does not decide it.
        EXPECT_EQ(rowOf(page, 0)->getStare(), c.finished[0] == '5' ? 1 : 0);
        panels()->close(ViewIds::kLegionReward);
    }
}

// A reward taken reads "haveGetReward"; the reset's reload brings a new period whose reward is not taken,
// and the button reads as a collection again.
TEST_F(LegionRewardTest, TheResetsReloadWritesTheCollectLabelBack) {
    const auto procurement = [](const char* taken) {
        return std::string(R"({"ProcureInfo":{"Reset":"60","IsAccProcure":")") + taken +
               R"(","FinishNum":"5,1000","NeedGoods":[{"GoodType":"2","GoodsId":"1711","GoodsNum":"5",)"
               R"("HaveNum":"3"},{"GoodType":"3","GoodsId":"3","GoodsNum":"1000","HaveNum":"0"}],"Rewards":[]}})";
    };
    game.accept(LegionReward::kTaskType, procurement("1"));
    LegionReward* page = openPage(0);
    ASSERT_NE(page, nullptr);
    // The same button is checked before and after the reload, so the page has to rewrite its text
    // and its enabled state, and not merely set them when it is built.
    XButton* collect = page->getCollectButton();
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(std::string(collect->getButtonText()->getString()), textOf("haveGetReward"));
    EXPECT_FALSE(collect->getEnabled());
    // The reset: the count-down runs out and the page asks again.
    game.accept(LegionReward::kTaskType, procurement("0"));
    const std::size_t asked = game.countOf(LegionReward::kTaskType);
    TimerManager* clock = Singleton<TimerManager>::instance();
    // The reset is 60 seconds away, so 61 puts the server clock just past it. The step that
    // follows gives the countdown time to notice.
    clock->setServerTime(clock->getServerTime() + 61);
    stepSeconds(1.5);
    // Exactly one more request is expected: a countdown that asked again on each tick after
    // running out would go past this count.
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(LegionReward::kTaskType) == asked + 1 && !page->isRequestPending(); }));
    settle();
    EXPECT_EQ(std::string(collect->getButtonText()->getString()), textOf("taskgetaward"));
    EXPECT_TRUE(collect->getEnabled());
    EXPECT_EQ(Singleton<LegionController>::instance()->getPurchaseState(), 0);
    panels()->close(ViewIds::kLegionReward);
}

// The maximum is the smaller of what the row still needs and what the player holds. For copper
// that is 300, from 1000 needed and 300 held. Touching a row chooses it and works out the maximum;
// onPanelCBEnterUse() then takes the number as the number panel would deliver it.
TEST_F(LegionRewardTest, AHandInIsLimitedToWhatIsMissingAndHeldAndTakesTheServersAmount) {
    LegionReward* page = openPage(0);
    ASSERT_NE(page, nullptr);
    PlayerInfo* player = ::player();
    // The copper row needs 1000 of which none is in; the player holds 300.
    player->setCopper(300);
    page->TouchCellCallBack(rowOf(page, 1));
    EXPECT_EQ(page->getHandInMaximum(), 300);
    // The item row needs 3 more and the player holds 3.
    page->TouchCellCallBack(rowOf(page, 0));
    EXPECT_EQ(page->getHandInMaximum(), 3);
    // An unknown currency counts as none held.
    rowOf(page, 1)->setGoodsId(5);
    // The row is touched again because the maximum is worked out on the touch; changing the goods
    // id alone would leave the earlier figure.
    page->TouchCellCallBack(rowOf(page, 1));
    EXPECT_EQ(page->getHandInMaximum(), 0);
    // One is already above a maximum of 0, so the page must stop it. settle() runs before the
    // count is read, so that a request sent by mistake would have been seen.
    page->onPanelCBEnterUse(engine::Integer::create(1));
    settle();
    EXPECT_EQ(game.countOf(LegionReward::kOfferType), 0u) << "above the maximum: refused on the page";
    // Copper accepted: the server took 2.
    rowOf(page, 1)->setGoodsId(3);
    page->TouchCellCallBack(rowOf(page, 1));
    page->onPanelCBEnterUse(engine::Integer::create(2));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(LegionReward::kOfferType) == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return player->getCopper() == 298; }));
    // The type and id sent are those of the chosen row, which is why its id was put back to 3
    // before this hand-in.
    const auto sent = game.messagesOfType(LegionReward::kOfferType).back();
    EXPECT_EQ(sent.paraNumber("CommitGType"), 3);
    EXPECT_EQ(sent.paraNumber("CommitGId"), 3);
    EXPECT_EQ(sent.paraNumber("CommitGNum"), 2);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    panels()->close(ViewIds::kLegionReward);
}

// The amount must come off the currency that was sent and not the one chosen when the reply
// arrives. If the page looked at the chosen row, JCoin would fall to 298 and copper would stay at
// 300.
TEST_F(LegionRewardTest, AHandInTakesOffTheRowItWasForWhicheverRowIsChosenMeanwhile) {
    // Two currency rows: JCoin (row 0) and copper (row 1).
    game.accept(LegionReward::kTaskType,
                R"({"ProcureInfo":{"Reset":"3600","IsAccProcure":"0","FinishNum":"0,0","NeedGoods":[)"
                R"({"GoodType":"3","GoodsId":"2","GoodsNum":"1000","HaveNum":"0"},)"
                R"({"GoodType":"3","GoodsId":"3","GoodsNum":"1000","HaveNum":"0"}],"Rewards":[]}})");
    LegionReward* page = openPage(0);
    ASSERT_NE(page, nullptr);
    PlayerInfo* player = ::player();
    player->setCopper(300);
    player->setJCoin(300);
    game.accept(LegionReward::kOfferType, R"({"RealNum":"2"})");
    // Replies are held only now, after the page has opened, because openPage() waits for an
    // answer.
    game.holdReplies(true);
    page->TouchCellCallBack(rowOf(page, 1)); // copper
    page->onPanelCBEnterUse(engine::Integer::create(2));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(LegionReward::kOfferType) == 1; }));
    page->TouchCellCallBack(rowOf(page, 0)); // the JCoin row chosen while the hand-in is out
    // Holding is switched off before the kept reply is let go, so later requests are answered at
    // once.
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return player->getCopper() == 298; }));
    EXPECT_EQ(player->getJCoin(), 300) << "the JCoin row was not handed in";
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    panels()->close(ViewIds::kLegionReward);
}

TEST_F(LegionRewardTest, TheResetThatMustWaitForAHandInIsAskedForOnceTheHandInHasEnded) {
    LegionReward* page = openPage(0);
    ASSERT_NE(page, nullptr);
    player()->setCopper(300);
    // A refused hand-in sends no list request of its own, so the one counted at the end can come
    // only from the countdown.
    game.refuse(LegionReward::kOfferType, R"({"-24025001":"closed"})");
    game.holdReplies(true);
    page->TouchCellCallBack(rowOf(page, 1));
    page->onPanelCBEnterUse(engine::Integer::create(2));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(LegionReward::kOfferType) == 1; }));
    const std::size_t asked = game.countOf(LegionReward::kTaskType);
    TimerManager* clock = Singleton<TimerManager>::instance();
    // This passes the reset time while the hand-in is still out. The countdown has run out but may
    // not ask yet, and it must keep running, or nothing would ask later.
    clock->setServerTime(clock->getServerTime() + 3700);
    stepSeconds(2);
    settle();
    EXPECT_EQ(game.countOf(LegionReward::kTaskType), asked) << "the hand-in is under way";
    EXPECT_TRUE(page->isCounting()) << "the countdown waits to ask again";
    // The hand-in is refused (it asks for nothing itself); the countdown's next tick asks.
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    stepSeconds(1.5);
    // One request, although the countdown has run out and ticked several times by now: the ticks
    // during the hand-in are neither saved up nor sent together.
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(LegionReward::kTaskType) == asked + 1 && !page->isRequestPending(); }));
    settle();
    EXPECT_TRUE(page->isCounting());
    panels()->close(ViewIds::kLegionReward);
}

TEST_F(LegionRewardTest, APatrolRewardPastACurrencysLimitIsRefusedBeforeAnythingIsSent) {
    LegionReward* patrol = openPage(1);
    ASSERT_NE(patrol, nullptr);
    PlayerInfo* player = ::player();
    // Row 2 is turned into a copper reward so that the copper limit applies to it. Being the third
    // row, it is sent as "RewardGrade" 3.
    LegionStoreConfig* copper = rowOf(patrol, 2);
    copper->setGoodsType(3);
    copper->setGoodsId(3);
    // This leaves room for just 10 copper, less than the reward, so the page shows the toast and
    // sends nothing.
    player->setCopper(player->getCopperLimit() - 10);
    patrol->TouchCellCallBack(copper);
    settle();
    EXPECT_EQ(game.countOf(LegionReward::kAwardType), 0u);
    EXPECT_EQ(toastsOf(textOf("qianNoEngougth")), 1);
    // With no copper held, the same row fits under the limit and the request goes out.
    player->setCopper(0);
    patrol->TouchCellCallBack(copper);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(LegionReward::kAwardType) == 1; }));
    EXPECT_EQ(game.messagesOfType(LegionReward::kAwardType).back().paraNumber("RewardGrade"), 3);
    ASSERT_TRUE(pumpUntil([&] { return Singleton<LegionController>::instance()->getRewardState3() == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return player->getCopper() == 500; })) << "the reward's copper is added";
    settle();
    panels()->close(ViewIds::kLegionReward);
}

TEST_F(LegionRewardTest, GainedRewardsApplyToThePlayerWithOneToast) {
    // The page is made without a window and nothing is sent; the rewards are handed straight to
    // updateHaverst(). The RefPtr keeps the page alive for the length of the test.
    engine::RefPtr<LegionReward> page(LegionReward::create(1));
    ASSERT_NE(page, nullptr);
    PlayerInfo* player = ::player();
    player->setJCoin(100);
    engine::RefPtr<engine::Object> one(CJsonReader::CJsonToObject(
        R"([{"GoodsId":"2","GoodsNum":"500","RewardType":"3","Mailed":"0","Gain":["500"]}])"));
    page->updateHaverst(dynamic_cast<engine::Array*>(one.get()));
    // 100 held and 500 gained.
    EXPECT_EQ(player->getJCoin(), 600);
    EXPECT_EQ(toastsOf(textOf("ReceiveSuccess")), 1);
    engine::RefPtr<engine::Object> two(CJsonReader::CJsonToObject(
        R"([{"GoodsId":"2","GoodsNum":"5","RewardType":"3","Mailed":"0","Gain":["5"]},)"
        R"({"GoodsId":"1711","GoodsNum":"1","RewardType":"2","Mailed":"1","Gain":[]}])"));
    page->updateHaverst(dynamic_cast<engine::Array*>(two.get()));
    // The 5 JCoin of the first reward are added to 600, although the toast is that of the second
    // reward, the mailed one with an empty "Gain".
    EXPECT_EQ(player->getJCoin(), 605);
    EXPECT_EQ(toastsOf(textOf("Tipbackpack")), 1) << "two rewards: one toast, from the second";
    // The earlier toast is still on show and counts once; a second one for the JCoin would make
    // this 2.
    EXPECT_EQ(toastsOf(textOf("ReceiveSuccess")), 1);
}

TEST_F(LegionRewardTest, CountsReadInTenThousands) {
    LanguageManager* texts = ::texts();
    // Below 10000 both texts give the plain number. Above it the amount handed in is cut short,
    // 12345 to 1.2 and 123456 to 12, without rounding up, while the amount needed keeps all its
    // decimals, 1.2345 and 12.3456.
    const struct {
        int count;
        std::string handed, needed;
    } cases[] = {{9999, "9999", "9999"},
                 {12345, texts->getOnespellStringByLanguage("1.2", "howwan"),
                  texts->getOnespellStringByLanguage("1.2345", "howwan")},
                 {123456, texts->getOnespellStringByLanguage("12", "howwan"),
                  texts->getOnespellStringByLanguage("12.3456", "howwan")}};
    for (const auto& c : cases) {
        EXPECT_EQ(LegionRewardCell::handedInText(c.count), c.handed) << c.count;
        EXPECT_EQ(LegionRewardCell::goodsCountText(c.count), c.needed) << c.count;
    }
}

TEST_F(LegionRewardTest, TheHelpPanelShowsItsKindsLines) {
    for (int kind : {1, 2}) {
        engine::RefPtr<LewardTip> tip(LewardTip::create(kind));
        ASSERT_NE(tip, nullptr);
        // Kind 1 fills all six lines and kind 2 five. The sixth line still exists for kind 2 and
        // is merely hidden, so the null check covers all six for both kinds.
        const int shown = kind == 1 ? 6 : 5;
        for (int i = 0; i < 6; ++i) {
            ASSERT_NE(tip->getLine(i), nullptr);
            EXPECT_EQ(tip->getLine(i)->isVisible(), i < shown) << kind << " " << i;
        }
        EXPECT_EQ(std::string(tip->getLine(0)->getString()), textOf(kind == 1 ? "caibanDesc1" : "xunDesc1"));
    }
}

} // namespace
