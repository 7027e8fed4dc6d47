// The legion hall and its donation panel over the loopback game peer: the badge, level caption,
// welfare cards and experience of the record; the donation's limits, contribution, accepted and refused
// replies (a refusal gives the currency back); the hall asking again when the donation panel goes.
#include "legionhall/LegionAudience.h"

#include "core/PlayerInfo.h"
#include "core/model/LegionModel.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "legion/LegionController.h"
#include "legion/views/LegionAudienceCell.h"
#include "legionhall/LegionContributionGold.h"
#include "legionhall/LegionHallViewIds.h"
#include "resources/LanguageManager.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"
#include "widgets/KWProgressBar.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xSlider.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Tests write the donation allowances straight into this controller, and the panel takes its limit
// from there, so no request is needed to set up a case.
LegionController* legion() {
    return Singleton<LegionController>::instance();
}
std::string textOf(const char* key) {
    return texts()->getLanguageByKey(key, nullptr, nullptr);
}

// The record made in SetUp is the object the controller is given. A test therefore changes record
// first and calls open() afterwards, and the hall draws the new values. Gold, copper and
// allowances are not set here, so a test that donates sets its own.
class LegionAudienceTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // A fatal failure here makes gtest skip the test body, so no test runs without the sample
        // replies.
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        player()->setShugunLevel(3);
        record = engine::RefPtr<LegionModel>::adopt(new LegionModel());
        legion()->setModel(record.get());
    }
    // EXPECT does not stop the test, and the cast gives null if the panel is absent or of another
    // type, so callers check the result with ASSERT_NE. It does not wait for replies, so a test
    // that counts requests reads its starting count later.
    LegionAudience* open() {
        EXPECT_TRUE(panels()->open(ViewIds::kLegionAudience, PanelArgs{}));
        return dynamic_cast<LegionAudience*>(panels()->getPanelById(ViewIds::kLegionAudience));
    }
    engine::RefPtr<LegionModel> record;
};

TEST_F(LegionAudienceTest, TheRecordShowsItsBadgeLevelCaptionAndExperience) {
    // Flags 0 and 9 both expect badge 1 while flag 4 expects its own picture, so a flag without a
    // picture falls back to the first. Levels 29 and 30 sit on either side of the caption's
    // change: 29 still announces a next level, 30 shows the maximum.
    const struct {
        int flag, level, badge;
        const char* nextKey;
    } cases[] = {
        {0, 29, 1, "legionNextLevel"}, {9, 30, 1, "LegionMaxLevelTille"}, {4, 3, 4, "legionNextLevel"}};
    for (const auto& c : cases) {
        // Made before the hall opens, so that it covers the pictures looked up while the hall is
        // being built.
        engine::AssetMisses misses;
        record->setLegionFlag(c.flag);
        record->setLegionLevel(c.level);
        record->setCurExp(120);
        record->setMaxExp(300);
        LegionAudience* hall = open();
        ASSERT_NE(hall, nullptr);
        EXPECT_EQ(record->getLegionFlag(), c.flag) << "the record keeps the server's badge id";
        EXPECT_EQ(hall->getBadgeFrame(), "badge" + std::to_string(c.badge) + ".png");
        EXPECT_EQ(std::string(hall->label(10)->getString()), textOf(c.nextKey)) << c.level;
        EXPECT_EQ(std::string(hall->label(2)->getString()), "Lv." + std::to_string(c.level));
        EXPECT_EQ(std::string(hall->label(20)->getString()), "120/300");
        ASSERT_NE(hall->getExpBar(), nullptr);
        // Only the ratio is compared, 120 / 300 = 0.4, so the bar may keep its values on a scale
        // of its own.
        EXPECT_FLOAT_EQ(hall->getExpBar()->getCurValue() / hall->getExpBar()->getMaxValue(), 0.4f);
        EXPECT_EQ(hall->getTable()->getRowNumber(), 2);
        EXPECT_TRUE(testsupport::noAssetMisses(misses));
        panels()->close(ViewIds::kLegionAudience);
    }
}

TEST_F(LegionAudienceTest, BothWelfareCardsShowTheLevelsValueCutNotRounded) {
    // 0.155 is 15.5 percent: cutting gives 15 where rounding would give 16. The float 0.29f is
    // stored slightly below 0.29, so cutting a product taken in double precision would give 28;
    // the second line requires 29. Note that kind 2 uses the caption key numbered 3.
    EXPECT_EQ(LegionAudienceCell::rewardText(1, 0.155f), textOf("legionbuffer1") + "15%");
    EXPECT_EQ(LegionAudienceCell::rewardText(2, 0.29f), textOf("legionbuffer3") + "29%");
    record->setLegionLevel(3);
    LegionAudience* hall = open();
    ASSERT_NE(hall, nullptr);
    // The expected text is built from the hall's own value, so the test holds whatever the level 3
    // figure is. Both cards show this one value under different captions.
    const float value = hall->welfareValue();
    for (int index : {0, 1}) {
        // The hall fills a bare cell directly, so the card can be read without waiting for the
        // table to lay itself out. The RefPtr holds the cell while its card is examined.
        engine::RefPtr<engine::TableViewCell> cell(engine::TableViewCell::create());
        hall->tableListCellWithShowed(cell.get(), index, true);
        auto* card = dynamic_cast<LegionAudienceCell*>(cell->getChildByTag(LegionAudience::kCellTag));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(std::string(card->getLabel()->getString()),
                  LegionAudienceCell::rewardText(index + 1, value));
        EXPECT_EQ(card->getIconFrame(), "buffer" + std::to_string(index + 1) + ".png");
    }
    panels()->close(ViewIds::kLegionAudience);
}

TEST_F(LegionAudienceTest, TheDonationAllowsTheSmallerOfHoldingsAndAllowanceAndEarnsItsContribution) {
    // Kind 1 earns five for each unit, so 250 gives 1250. Kind 3 earns one for each full 200: 600
    // gives 3, 1000 gives 5, and 199 gives 0 because the remainder is dropped.
    EXPECT_EQ(LegionContributionGold::contributionOf(1, 250), 1250);
    EXPECT_EQ(LegionContributionGold::contributionOf(3, 600), 3);
    EXPECT_EQ(LegionContributionGold::contributionOf(3, 1000), 5);
    EXPECT_EQ(LegionContributionGold::contributionOf(3, 199), 0);
    // The maximum is the smaller of held and allowance: 400 against 1000 gives 400, and 5000
    // against 1000 gives 1000. With an allowance of 0 the maximum is 0 although 400 is held, and
    // only then does the limit label show.
    const struct {
        int kind, held, allowance;
        double maximum;
        bool limitShown;
    } cases[] = {{1, 400, 1000, 400, false},
                 {1, 5000, 1000, 1000, false},
                 {1, 400, 0, 0, true},
                 {3, 10000, 3000, 3000, false}};
    for (const auto& c : cases) {
        // The local name hides the helper function, hence the leading :: in the call.
        PlayerInfo* player = ::player();
        // The currency and allowance of the other kind are set to 0, so a panel that read the
        // wrong pair would show a maximum of 0 where 400, 1000 or 3000 is expected.
        player->setGold(c.kind == 1 ? c.held : 0);
        player->setCopper(c.kind == 1 ? 0 : c.held);
        legion()->setCurContributionGold(c.kind == 1 ? c.allowance : 0);
        legion()->setCurContributionCopperLeft(c.kind == 1 ? 0 : c.allowance);
        engine::RefPtr<LegionContributionGold> panel(LegionContributionGold::create(c.kind));
        ASSERT_NE(panel, nullptr);
        panel->setContribution(record.get());
        EXPECT_EQ(panel->getMaximum(), c.maximum) << c.kind << " " << c.held << " " << c.allowance;
        EXPECT_EQ(panel->getLimitLabel()->isVisible(), c.limitShown);
        // Half of the maximum is chosen, so a maximum of 400 reads "200/400", and the exhausted
        // allowance reads "0/0".
        panel->setContributionValue(c.maximum / 2, c.maximum);
        EXPECT_EQ(std::string(panel->getAmountLabel()->getString()),
                  std::to_string(static_cast<int>(c.maximum / 2)) + "/" +
                      std::to_string(static_cast<int>(c.maximum)));
    }
}

TEST_F(LegionAudienceTest, AnUnansweredDonationGivesTheGoldBackAndALateAnswerCountsOnce) {
    // Each case starts with 300 and gives 100: 200 after sending, 300 again at the time-out. A
    // late acceptance takes the 100 once more and leaves 200. A late refusal must change nothing,
    // since a second refund would leave 400.
    const struct {
        const char* name;
        int lateFlag; // 0: never answered
        int goldLeft;
    } cases[] = {{"never answered", 0, 300}, {"accepted late", 1, 200}, {"refused late", 2, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LegionAudience* hall = open();
        ASSERT_NE(hall, nullptr);
        player()->setGold(300);
        legion()->setCurContributionGold(1000);
        // The answer is chosen before the donation goes out. The case that is never answered also
        // gets a refusal prepared, but that reply stays held until its gold has been checked.
        if (c.lateFlag == 1) {
            game.accept(LegionContributionGold::kDonateType, R"({"DevLeft":500})");
        } else {
            game.refuse(LegionContributionGold::kDonateType, R"({"-15061001":"no"})");
        }
        hall->openDonation(1);
        auto* donation =
            dynamic_cast<LegionContributionGold*>(hall->getChildByTag(LegionAudience::kDonationTag));
        ASSERT_NE(donation, nullptr);
        // The peer's count runs on through the cases, so each one compares with the count taken
        // just before its own donation.
        const std::size_t sent = game.countOf(LegionContributionGold::kDonateType);
        game.holdReplies(true);
        donation->setAmount(100);
        donation->contributionHandel();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(LegionContributionGold::kDonateType) == sent + 1; }));
        EXPECT_EQ(player()->getGold(), 200);
        stepSeconds(BaseView::requestTimeout() + 1);
        EXPECT_EQ(player()->getGold(), 300) << "given back at the time-out";
        game.holdReplies(false);
        if (c.lateFlag != 0) {
            // Capturing starts before the reply is released so that its log line cannot be missed.
            // The log is what the test waits on because the gold gives no signal: after a late
            // refusal it stays at 300.
            engine::LogCapture log;
            EXPECT_EQ(game.releaseHeld(), 1u);
            ASSERT_TRUE(pumpUntil([&] { return log.contains("tcp: 15061"); }));
            settle();
        }
        EXPECT_EQ(player()->getGold(), c.goldLeft);
        // In the case that is never answered a reply is still held here. It is let go only after
        // the gold check, and before the next case, which expects to release exactly one.
        game.releaseHeld();
        panels()->close(ViewIds::kLegionAudience);
        settle();
    }
}

TEST_F(LegionAudienceTest, AnAcceptedDonationSetsTheAllowanceLeftAndARefusalGivesTheGoldBack) {
    PlayerInfo* player = ::player();
    LegionAudience* hall = open();
    ASSERT_NE(hall, nullptr);
    // Accepted: 500 allowed still, 200 gold left after giving 100 of 300.
    player->setGold(300);
    legion()->setCurContributionGold(1000);
    game.accept(LegionContributionGold::kDonateType, R"({"DevLeft":500})");
    hall->openDonation(1);
    auto* donation = dynamic_cast<LegionContributionGold*>(hall->getChildByTag(LegionAudience::kDonationTag));
    ASSERT_NE(donation, nullptr);
    donation->setAmount(100);
    donation->contributionHandel();
    // Checked before the peer is pumped, so it shows that the gold is taken at sending and not
    // when the answer arrives.
    EXPECT_EQ(player->getGold(), 200) << "taken off when the request goes";
    ASSERT_TRUE(pumpUntil([&] { return !donation->isRequestPending(); }));
    // The new maximum is again the smaller figure: the reply leaves an allowance of 500, but only
    // 200 gold is held. The controller's allowance reads 200 as well, not 500.
    EXPECT_EQ(donation->getMaximum(), 200);
    EXPECT_EQ(legion()->getCurContributionGold(), 200);
    EXPECT_EQ(std::string(donation->getCurrencyLabel()->getString()), "200");
    const auto sent = game.messagesOfType(LegionContributionGold::kDonateType).back();
    EXPECT_EQ(sent.paraNumber("CoinType"), 1);
    EXPECT_EQ(sent.paraNumber("CoinValue"), 100);
    // Refused: the gold comes back.
    game.refuse(LegionContributionGold::kDonateType, R"({"-15061001":"no"})");
    donation->setAmount(50);
    donation->contributionHandel();
    EXPECT_EQ(player->getGold(), 150);
    ASSERT_TRUE(pumpUntil([&] { return !donation->isRequestPending(); }));
    settle();
    EXPECT_EQ(player->getGold(), 200);
    // Nothing, or more than held, is never sent.
    const size_t sentSoFar = game.countOf(LegionContributionGold::kDonateType);
    donation->setAmount(0);
    donation->contributionHandel();
    donation->setAmount(9999);
    donation->contributionHandel();
    settle();
    EXPECT_EQ(game.countOf(LegionContributionGold::kDonateType), sentSoFar);
    // Cancel runs the hall's refresh (15062) and removes the panel.
    const size_t asked = game.countOf(LegionAudience::kInfoType);
    donation->cancelHandel();
    EXPECT_EQ(hall->getChildByTag(LegionAudience::kDonationTag), nullptr);
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(LegionAudience::kInfoType) == asked + 1 && !hall->isRequestPending(); }));
    // The record of this fixture was given no name, so this text can only come from the reply.
    EXPECT_EQ(std::string(hall->label(3)->getString()), "虎豹骑") << "the hall redraws from the reply";
    panels()->close(ViewIds::kLegionAudience);
}

// The slider reports its value as a float: a full drag to an allowance 10 below INT_MAX reads 2^31,
// which is held to the allowance, shown and sent as it, never cast past int.
TEST_F(LegionAudienceTest, AFullDragToAnAllowanceNearIntMaxGivesTheAllowance) {
    LegionAudience* hall = open();
    ASSERT_NE(hall, nullptr);
    // Holding more gold than the allowance makes the allowance the limit, so the near-INT_MAX
    // value is the one under test.
    player()->setGold(INT_MAX);
    legion()->setCurContributionGold(INT_MAX - 10);
    game.accept(LegionContributionGold::kDonateType, R"({"DevLeft":0})");
    hall->openDonation(1);
    auto* donation = dynamic_cast<LegionContributionGold*>(hall->getChildByTag(LegionAudience::kDonationTag));
    ASSERT_NE(donation, nullptr);
    ASSERT_EQ(donation->getMaximum(), INT_MAX - 10);
    // Floats just below 2^31 lie 128 apart, so 2147483637 falls between 2147483520 and 2147483648
    // and rounds up to the latter. That is one more than an int can hold.
    const float reported = static_cast<float>(INT_MAX - 10);
    ASSERT_EQ(static_cast<double>(reported), 2147483648.0);
    donation->changeConValue(engine::SizeValue::create(engine::Size(reported, reported)), nullptr);
    EXPECT_EQ(donation->getAmount(), INT_MAX - 10);
    EXPECT_EQ(std::string(donation->getAmountLabel()->getString()), "2147483637/2147483637");
    donation->contributionHandel();
    ASSERT_TRUE(pumpUntil([&] { return !donation->isRequestPending(); }));
    const auto sent = game.messagesOfType(LegionContributionGold::kDonateType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("CoinValue"), INT_MAX - 10);
    panels()->close(ViewIds::kLegionAudience);
}

} // namespace
