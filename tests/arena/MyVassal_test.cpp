// The own-vassals page over the loopback peer: the list (15123), a collect (15121 typ 1) with the rows'
// counters never below 0 and the player's currencies capped, the full stores, and a release (typ 2).
#include "arena/MyVassal.h"

#include "arena/model/MyVassalModel.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Value.h"
#include "support/PanelNetTest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <climits>
#include <gtest/gtest.h>

using namespace engine;

namespace {

class MyVassalTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        page = new MyVassal(0);
        page->release();
        popup->addChild(page.get());
        page->refresh();
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    }
    void TearDown() override {
        page = nullptr;
        PanelNetTest::TearDown();
    }
    RefPtr<MyVassal> page;
};

TEST(MyVassalSumTest, SumsAreCappedAtTheCurrencyLimit) {
    EXPECT_EQ(MyVassal::cappedSum(100, 800), 900);
    EXPECT_EQ(MyVassal::cappedSum(INT_MAX - 5, 800), INT_MAX);
    EXPECT_EQ(MyVassal::cappedSum(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(MyVassal::cappedSum(10, -50), 0);
}

TEST_F(MyVassalTest, TheListComesFromHolds) {
    ASSERT_EQ(page->getRows()->count(), 2u);
    EXPECT_EQ(page->rowAt(0)->getUserName(), "Zhang Fei");
    EXPECT_EQ(page->getTable()->getRowNumber(), 2);
    EXPECT_FALSE(page->getTable()->getIsScroll());
}

TEST_F(MyVassalTest, ACollectPaysThePlayerAndLowersTheRowNeverBelowZero) {
    PlayerInfo* player = ::player();
    player->setCopper(1000);
    player->setJCoin(5);
    page->toPaytribute(Integer::create(0));
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    const auto sent = game.messagesOfType(MyVassal::kTributeType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("typ"), 1);
    EXPECT_EQ(sent[0].paraNumber("uid"), 801);
    EXPECT_EQ(sent[0].paraNumber("sid"), 1);
    EXPECT_EQ(player->getCopper(), 1800);
    EXPECT_EQ(player->getJCoin(), 15);
    EXPECT_EQ(page->rowAt(0)->getGcoin(), 0) << "500 - 800, held at 0";
    EXPECT_EQ(page->rowAt(0)->getJcoin(), 20);
}

TEST_F(MyVassalTest, FullStoresSendNothing) {
    PlayerInfo* player = ::player();
    player->setCopper(INT_MAX);
    player->setJCoin(INT_MAX);
    page->toPaytribute(Integer::create(0));
    settle();
    EXPECT_EQ(game.countOf(MyVassal::kTributeType), 0u);
    int tips = 0;
    for (CustomTip* tip : runningToasts())
        tips += tip->getText() == panelText("storeIsEnough") ? 1 : 0;
    EXPECT_EQ(tips, 1);
}

TEST_F(MyVassalTest, AReleaseTakesTheRowOutAndARefusalKeepsIt) {
    page->toRelease(Integer::create(1));
    page->clickOkButton();
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    const auto sent = game.messagesOfType(MyVassal::kTributeType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("typ"), 2);
    EXPECT_EQ(sent[0].paraNumber("uid"), 802);
    ASSERT_EQ(page->getRows()->count(), 1u);
    EXPECT_EQ(page->rowAt(0)->getUserId(), 801);

    game.refuse(MyVassal::kTributeType, R"({"-15121001":"no"})");
    page->toRelease(Integer::create(0));
    page->clickOkButton();
    settle();
    EXPECT_EQ(page->getRows()->count(), 1u);
}

} // namespace
