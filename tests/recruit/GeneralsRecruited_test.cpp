// General recruitment on the sample assets against the loopback game peer: prices in hundredths, the
// odd last offer, the token counters, the tip's checks and 15136 accepted as a general or a card,
// refused, and dropped when the tip goes.
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "guide/GetFunctionLayer.h"
#include "recruit/GeneralsRecruited.h"
#include "recruit/GeneralsRecruitedCell.h"
#include "recruit/GeneralsRecruitedTip.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class GeneralsRecruitedTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        guide = Layer::create();
        Director::sharedDirector()->getRunningScene()->addChild(guide);
        Singleton<Global>::instance()->setGuideLayer(guide);
        Singleton<Global>::instance()->setJobsMuseumDiscount(0.85f);
    }
    GeneralsRecruited* open() {
        Singleton<PopUpViewManager>::instance()->open(GeneralsRecruited::kViewId);
        auto* panel = dynamic_cast<GeneralsRecruited*>(
            Singleton<PopUpViewManager>::instance()->getPanelById(GeneralsRecruited::kViewId));
        if (panel) pumpUntil([&] { return !panel->isRequestPending(); });
        return panel;
    }
    static std::string offerValue(GeneralsRecruited* panel, int pos, const char* key) {
        auto* offer = dynamic_cast<Dictionary*>(panel->getOffers()->objectForKey(std::to_string(pos)));
        return offer ? offer->valueForKey(key)->getString() : "<none>";
    }
    GeneralsRecruitedTip* tipOf(GeneralsRecruited* panel, int pos) {
        auto* offer = dynamic_cast<Dictionary*>(panel->getOffers()->objectForKey(std::to_string(pos)));
        offer->setObject(String::create(std::to_string(pos)), "PosId");
        panel->setSelected(true);
        panel->showGenTip(offer);
        return dynamic_cast<GeneralsRecruitedTip*>(panel->getChildByTag(GeneralsRecruited::kTipTag));
    }
    static bool toastShown(const std::string& text) {
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == text) return true;
        return false;
    }
    Layer* guide = nullptr;
};
} // namespace

TEST(GeneralsRecruitedPrice, CeilingOfBaseTimesDiscountInHundredths) {
    const struct {
        int base;
        float discount;
        int price;
    } cases[] = {{30, 0.85f, 26}, {40, 0.5f, 20},  {30, 1.0f, 30}, {7, 0.33f, 3},
                 {0, 0.85f, 0},   {100, 0.9f, 90}, {1, 0.01f, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(GeneralsRecruited::priceOf(c.base, c.discount), c.price) << c.base;
}

TEST_F(GeneralsRecruitedTest, TheReplyFillsCountersStatesAndPricesAndTheOddOfferGetsAColumn) {
    GeneralsRecruited* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(std::string(panel->getCounter(0)->getString()), "20");
    EXPECT_EQ(std::string(panel->getCounter(1)->getString()), "40");
    EXPECT_EQ(std::string(panel->getCounter(2)->getString()), "60");
    EXPECT_EQ(offerValue(panel, 1, "CostValue"), "26");
    EXPECT_EQ(offerValue(panel, 2, "CostValue"), "34");
    EXPECT_EQ(offerValue(panel, 4, "UnlockType"), "0");
    EXPECT_EQ(offerValue(panel, 5, "UnlockType"), "-1");
    ASSERT_NE(panel->getList(), nullptr);
    EXPECT_EQ(panel->getList()->getRowNumber(), 3);
    RefPtr<TableViewCell> cell = RefPtr<TableViewCell>::adopt(new TableViewCell());
    panel->tableListCellWithShowed(cell.get(), 2, true);
    auto* content = dynamic_cast<GeneralsRecruitedCell*>(cell->getChildByTag(0));
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getPosId(0), 5);
    EXPECT_TRUE(content->getHalf(0)->isVisible());
    EXPECT_FALSE(content->getHalf(1)->isVisible());
    RefPtr<TableViewCell> second = RefPtr<TableViewCell>::adopt(new TableViewCell());
    panel->tableListCellWithShowed(second.get(), 1, true);
    auto* locked = dynamic_cast<GeneralsRecruitedCell*>(second->getChildByTag(0));
    EXPECT_EQ(std::string(locked->getPrice(1)->getString()), "");
    EXPECT_EQ(std::string(locked->getDesc(1)->getString()), "主公40级开放");
    EXPECT_EQ(std::string(locked->getPrice(0)->getString()), "17");
}

TEST_F(GeneralsRecruitedTest, ARefusedInfoShowsItsMessageAndNoList) {
    game.refuse(GeneralsRecruited::kInfoType, R"({"-15137001":"招募未开放"})");
    GeneralsRecruited* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getList(), nullptr);
    EXPECT_TRUE(toastShown("招募未开放"));
}

TEST_F(GeneralsRecruitedTest, AGeneralClosesEveryPanelAndACardMarksShortOffers) {
    GeneralsRecruited* panel = open();
    ASSERT_NE(panel, nullptr);
    GeneralsRecruitedTip* tip = tipOf(panel, 1);
    ASSERT_NE(tip, nullptr);
    tip->callRecruitment();
    ASSERT_TRUE(pumpUntil([&] { return Singleton<PopUpViewManager>::instance()->getViewCount() == 0; }));
    ASSERT_EQ(game.messagesOfType(GeneralsRecruitedTip::kRecruitType).size(), 1u);
    EXPECT_EQ(game.messagesOfType(GeneralsRecruitedTip::kRecruitType)[0].paraNumber("PosId"), 1);
    auto* shown = dynamic_cast<GetFunctionLayer*>(guide->getChildByTag(GetFunctionLayer::kTag));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getGeneralType(), 101);

    // The same position again is a card: the panel's 60 of item 1702 fall to 34, still enough for 26.
    panel = open();
    ASSERT_NE(panel, nullptr);
    tip = tipOf(panel, 1);
    tip->callRecruitment();
    ASSERT_TRUE(pumpUntil([&] {
        return game.messagesOfType(GeneralsRecruitedTip::kRecruitType).size() == 2 &&
               !tip->isRequestPending();
    }));
    EXPECT_EQ(std::string(panel->getCounter(2)->getString()), "34");
    EXPECT_EQ(offerValue(panel, 1, "UnlockType"), "1");
    tip = tipOf(panel, 4);
    EXPECT_FALSE(tip->getButton()->getEnabled());
}

TEST_F(GeneralsRecruitedTest, TooFewTokensSendNothingAndTheLastTokensTurnTheButtonOff) {
    GeneralsRecruited* panel = open();
    ASSERT_NE(panel, nullptr);
    // Offer 3 costs 17 of item 1704 (20 held): one recruitment leaves 3.
    GeneralsRecruitedTip* tip = tipOf(panel, 3);
    tip->callRecruitment();
    ASSERT_TRUE(pumpUntil([&] { return Singleton<PopUpViewManager>::instance()->getViewCount() == 0; }));
    panel = open();
    tip = tipOf(panel, 3);
    tip->callRecruitment();
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(GeneralsRecruitedTip::kRecruitType) == 2 && !tip->isRequestPending(); }));
    EXPECT_EQ(tip->getHeld(), 3);
    EXPECT_FALSE(tip->getButton()->getEnabled());
    EXPECT_EQ(offerValue(panel, 3, "UnlockType"), "-1");
    tip->callRecruitment();
    settle();
    EXPECT_EQ(game.countOf(GeneralsRecruitedTip::kRecruitType), 2u);
    EXPECT_TRUE(toastShown("招募令不足"));
}

TEST_F(GeneralsRecruitedTest, ARefusalGivesTheButtonBackAndATipThatGoesDropsItsReply) {
    game.refuse(GeneralsRecruitedTip::kRecruitType, R"({"-15136001":"不能招募"})");
    GeneralsRecruited* panel = open();
    ASSERT_NE(panel, nullptr);
    GeneralsRecruitedTip* tip = tipOf(panel, 2);
    tip->callRecruitment();
    EXPECT_FALSE(tip->getButton()->getEnabled());
    ASSERT_TRUE(pumpUntil([&] { return !tip->isRequestPending(); }));
    EXPECT_TRUE(tip->getButton()->getEnabled());
    EXPECT_TRUE(toastShown("不能招募"));
    EXPECT_EQ(tip->getHeld(), 40);

    game.clearScript(GeneralsRecruitedTip::kRecruitType);
    game.holdReplies(true);
    tip->callRecruitment();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(GeneralsRecruitedTip::kRecruitType) == 2; }));
    RefPtr<GeneralsRecruitedTip> kept(tip);
    tip->removeFromParentAndCleanup(true);
    game.releaseHeld();
    settle();
    EXPECT_EQ(kept->getHeld(), 40);
    EXPECT_EQ(std::string(panel->getCounter(1)->getString()), "40");
    EXPECT_NE(Singleton<PopUpViewManager>::instance()->getPanelById(GeneralsRecruited::kViewId), nullptr);
}
