// The recruiting hall on the sample assets against the loopback game peer: the countdown's free
// refresh (15006), the paid refresh (15008) with its famous-offer question, the recruit (15007) with
// its currency check, refusals that keep the content, and a reply with fewer than three offers.
#include "buildings/model/BuildListModel.h"
#include "buildings/model/ZhaoXinGuangModel.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "generals/RecruitgMessage.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/CJsonReader.h"
#include "recruit/RecruitMilitary.h"
#include "recruit/RecruitgCell.h"
#include "recruit/RecruitgView.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "widgets/XButton.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class RecruitgViewTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        auto* info = dynamic_cast<Dictionary*>(
            CJsonReader::CJsonToObject(R"({"BuildingId":"31","BuildingType":"13","BuildingLevel":"1"})"));
        hall = new ZhaoXinGuangModel(info);
        hall->autorelease();
        hall->setCompleteTime(now() + 2);
        Singleton<BuildListModel>::instance()->insertBuildInfo(hall);
        Singleton<PlayerInfo>::instance()->setJCoin(10000);
        Singleton<PlayerInfo>::instance()->setGold(100);
    }
    static int now() { return Singleton<TimerManager>::instance()->getServerTime(); }
    RecruitgView* open() {
        auto* view = new RecruitgView(31);
        view->autorelease();
        Singleton<PopUpViewManager>::instance()->PopUpView(view, RecruitgView::kViewId, {.title = ""});
        return view;
    }
    // Lets the countdown reach 0: the server clock passes the hall's refresh time.
    void passRefresh(RecruitgView* view) {
        Singleton<TimerManager>::instance()->setServerTime(now() + 5);
        view->updateTime(1);
    }
    ZhaoXinGuangModel* hall = nullptr;
};
} // namespace

TEST_F(RecruitgViewTest, TheCountdownAsksTheFreeRefreshAndItsOffersFillTheCells) {
    RecruitgView* view = open();
    EXPECT_EQ(std::string(view->getRefreshTime()->getString()), "00:00:02");
    EXPECT_EQ(game.countOf(RecruitgView::kFreeRefreshType), 0u);
    passRefresh(view);
    ASSERT_TRUE(pumpUntil([&] { return view->getOffer(2) != nullptr; }));
    EXPECT_EQ(game.messagesOfType(RecruitgView::kFreeRefreshType)[0].paraNumber("BuildingId"), 31);
    EXPECT_EQ(view->getOffer(0)->getGeneralType(), 101);
    EXPECT_EQ(view->getOffer(1)->getGeneralState(), 1);
    EXPECT_EQ(hall->getCompleteTime(), 1700000000 + 3600);
    EXPECT_EQ(hall->getConsumeGold(), 20);
    settle();
    ASSERT_NE(view->getCell(1), nullptr);
    EXPECT_TRUE(view->getCell(1)->getRecruited()->isVisible());
    EXPECT_EQ(std::string(view->getCell(0)->getPrice()->getString()), "1000");
}

TEST_F(RecruitgViewTest, APaidRefreshChargesGoldAndAFamousOfferAsksFirst) {
    RecruitgView* view = open();
    view->applyOffers(dynamic_cast<Dictionary*>(
        CJsonReader::CJsonToObject(R"({"Generals":["20","101","102"],"GeneralInfo":{"20":0}})")));
    view->toRefreshTime();
    settle();
    EXPECT_EQ(game.countOf(RecruitgView::kPaidRefreshType), 0u);
    Tip::closTip();
    view->applyOffers(dynamic_cast<Dictionary*>(
        CJsonReader::CJsonToObject(R"({"Generals":["21","5","102"],"GeneralInfo":{"21":0,"5":1}})")));
    EXPECT_FALSE(view->getfamousGeneral());
    view->toRefreshTime();
    ASSERT_TRUE(pumpUntil([&] { return view->getOffer(0) && view->getOffer(0)->getGeneralType() == 104; }));
    // This refresh's price, 10, comes off the gold.
    EXPECT_EQ(Singleton<PlayerInfo>::instance()->getGold(), 90);
    EXPECT_EQ(view->getSelected(), 0);
}

TEST_F(RecruitgViewTest, ShortOfGoldThePromptOpensAndNothingIsSent) {
    Singleton<PlayerInfo>::instance()->setGold(4);
    RecruitgView* view = open();
    view->toRefreshTime();
    settle();
    EXPECT_EQ(game.countOf(RecruitgView::kPaidRefreshType), 0u);
    EXPECT_NE(Singleton<PopUpViewManager>::instance()->getPanelById(2), nullptr);
    EXPECT_TRUE(view->getRefreshButton()->getEnabled());
}

TEST_F(RecruitgViewTest, ARecruitAddsTheGeneralChargesJCoinAndMarksTheOffer) {
    RecruitgView* view = open();
    passRefresh(view);
    ASSERT_TRUE(pumpUntil([&] { return view->getOffer(0) != nullptr; }));
    settle();
    const int before =
        static_cast<int>(Singleton<GeneralListModel>::instance()->getGeneralListInfo()->count());
    view->select(0);
    EXPECT_TRUE(view->getRecruitButton()->getEnabled());
    view->toRecruitGeneral();
    ASSERT_TRUE(pumpUntil([&] { return view->getOffer(0)->getGeneralState() == 1; }));
    EXPECT_EQ(game.messagesOfType(RecruitgView::kRecruitType)[0].paraNumber("GeneralType"), 101);
    EXPECT_EQ(static_cast<int>(Singleton<GeneralListModel>::instance()->getGeneralListInfo()->count()),
              before + 1);
    EXPECT_EQ(Singleton<PlayerInfo>::instance()->getJCoin(), 9000);
    EXPECT_FALSE(view->getRecruitButton()->getEnabled());
    view->toRecruitGeneral();
    settle();
    EXPECT_EQ(game.countOf(RecruitgView::kRecruitType), 1u);
    // Short of JCoin: the prompt, no request.
    view->select(2);
    Singleton<PlayerInfo>::instance()->setJCoin(2999);
    view->toRecruitGeneral();
    settle();
    EXPECT_EQ(game.countOf(RecruitgView::kRecruitType), 1u);
}

TEST_F(RecruitgViewTest, ARefusedRefreshKeepsTheOffersAndAShortReplyLeavesCellsEmpty) {
    game.refuse(RecruitgView::kPaidRefreshType, R"({"-15008995":"刷新失败"})");
    RecruitgView* view = open();
    view->applyOffers(dynamic_cast<Dictionary*>(
        CJsonReader::CJsonToObject(R"({"Generals":["101","102","103"],"GeneralInfo":{}})")));
    view->toRefreshTime();
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(RecruitgView::kPaidRefreshType) == 1 && !view->isRequestPending(); }));
    EXPECT_EQ(view->getOffer(0)->getGeneralType(), 101);
    EXPECT_EQ(Singleton<PlayerInfo>::instance()->getGold(), 100);
    EXPECT_TRUE(view->getRefreshButton()->getEnabled());

    game.accept(
        RecruitgView::kFreeRefreshType,
        R"({"RemainedTime":60,"CostValue":10,"NextCostValue":20,"Generals":["106"],"GeneralInfo":{"106":0}})");
    passRefresh(view);
    ASSERT_TRUE(pumpUntil([&] { return view->getOffer(0) && view->getOffer(0)->getGeneralType() == 106; }));
    EXPECT_EQ(view->getOffer(1), nullptr);
    EXPECT_EQ(view->getOffer(2), nullptr);
    settle();
    EXPECT_NE(view->getCell(0), nullptr);
    EXPECT_EQ(view->getCell(1), nullptr);
}

TEST_F(RecruitgViewTest, TheConfirmationLayerShowsTheGeneralAndOnlyLogs) {
    RefPtr<RecruitMilitary> layer = RecruitMilitary::create(103);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(std::string(layer->getName()->getString()), "武将103");
    const std::size_t sent = game.messages().size();
    layer->ConfirmMenu();
    EXPECT_EQ(layer->getConfirmCount(), 1);
    settle();
    EXPECT_EQ(game.messages().size(), sent);
}

TEST_F(RecruitgViewTest, AnOffersInfoButtonClosesTheHallAndOpensItsDetail) {
    RecruitgView* view = open();
    passRefresh(view);
    ASSERT_TRUE(pumpUntil([&] { return view->getOffer(2) != nullptr; }));
    settle();
    RecruitgCell* second = view->getCell(1);
    ASSERT_NE(second, nullptr);
    RefPtr<RecruitgCell> keep(second);
    second->gotoGeneralMessage();
    PopUpViewManager* views = Singleton<PopUpViewManager>::instance();
    EXPECT_EQ(views->getPanelById(RecruitgView::kViewId), nullptr);
    EXPECT_NE(dynamic_cast<RecruitgMessage*>(views->getPanelById(RecruitgMessage::kViewId)), nullptr);
}
