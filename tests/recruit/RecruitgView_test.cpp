// The recruiting hall on the sample assets against the loopback game peer: the countdown's free
// refresh (15006), the paid refresh (15008) with its famous-offer question, the recruit (15007) with
// its currency check, refusals that keep the content, and a reply with fewer than three offers.
#include "GameHooks.h"
#include "buildings/model/RisingModel.h"
#include "city/MainCityPort.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"
#include "core/model/GeneralModel.h"
#include "core/model/ZhaoXinGuangModel.h"
#include "core/views/CustomTip.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "generals/GeneralsViewIds.h"
#include "generals/RecruitgMessage.h"
#include "generals/model/GeneralListModel.h"
#include "guide/NewCityDialog.h"
#include "guide/NewIndexCell.h"
#include "guide/NewIndexController.h"
#include "net/base/CJsonReader.h"
#include "recruit/RecruitMilitary.h"
#include "recruit/RecruitViewIds.h"
#include "recruit/RecruitgCell.h"
#include "recruit/RecruitgView.h"
#include "recruit/RisingStar.h"
#include "resources/LanguageManager.h"
#include "support/HeldRows.h"
#include "support/PanelNetTest.h"
#include "support/ReplyTimings.h"
#include "support/TouchTap.h"
#include "ui/BaseView.h"
#include "ui/LoadingView.h"
#include "ui/MessagePrompt.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "widgets/XButton.h"

#include <gtest/gtest.h>
#include <vector>

#include <cstdlib>

using namespace engine;

namespace {
// The game's city port, but for the hub's general logo, whose locations are recorded; the game's port
// goes back at the end.
struct LogoCalls final : MainCityPort {
    LogoCalls() { installCityPort(this); }
    ~LogoCalls() { installGameHooks(); }
    void showHubGeneralLogo(long location) override { locations.push_back(location); }
    std::vector<long> locations;
};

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
        player()->setJCoin(10000);
        player()->setGold(100);
    }
    static int now() { return Singleton<TimerManager>::instance()->getServerTime(); }
    RecruitgView* open() {
        auto* view = new RecruitgView(31);
        view->autorelease();
        panels()->PopUpView(view, ViewIds::kGeneralsRecruited, {.title = ""});
        return view;
    }
    // Lets the countdown reach 0: the server clock passes the hall's refresh time.
    void passRefresh(RecruitgView* view) {
        Singleton<TimerManager>::instance()->setServerTime(now() + 5);
        view->updateTime(1);
    }
    // Types 101, 102 and 103 are paid in gold at 300, 700 and 900, without discount.
    static void goldOffers() {
        global()->setGoldDiscount(nullptr);
        player()->setVipLevel(0);
        const int prices[][2] = {{101, 300}, {102, 700}, {103, 900}};
        for (const auto& p : prices) {
            GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(p[0]);
            ASSERT_NE(row, nullptr);
            row->setinviteCostType(1);
            row->setPrice(p[1]);
        }
        player()->setGold(5000);
    }
    // The hall with the free refresh's offers 101, 102 and 103, all open, in their cells.
    RecruitgView* openWithOpenOffers() {
        game.accept(RecruitgView::kFreeRefreshType,
                    R"({"RemainedTime":3600,"CostValue":10,"NextCostValue":20,)"
                    R"("Generals":["101","102","103"],)"
                    R"("GeneralInfo":{"101":0,"102":0,"103":0}})");
        RecruitgView* view = open();
        passRefresh(view);
        if (!pumpUntil([&] { return view->getOffer(2) != nullptr; })) return nullptr;
        settle();
        return view;
    }
    static GeneralModel* general(int id) {
        return Singleton<GeneralListModel>::instance()->getGeneralFromID(id);
    }
    static bool recruitedShown(RecruitgView* view, int position) {
        RecruitgCell* cell = view->getCell(position);
        return cell && cell->getAlreayRecruit()->isVisible();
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
    EXPECT_TRUE(view->getCell(1)->getAlreayRecruit()->isVisible());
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
    EXPECT_EQ(player()->getGold(), 90);
    EXPECT_EQ(view->getSelected(), 0);
}

TEST_F(RecruitgViewTest, ShortOfGoldThePromptOpensAndNothingIsSent) {
    player()->setGold(4);
    RecruitgView* view = open();
    view->toRefreshTime();
    settle();
    EXPECT_EQ(game.countOf(RecruitgView::kPaidRefreshType), 0u);
    EXPECT_NE(panels()->getPanelById(2), nullptr);
    EXPECT_TRUE(view->getRefreshButton()->getEnabled());
}

TEST_F(RecruitgViewTest, ARecruitAddsTheGeneralChargesJCoinAndMarksTheOffer) {
    LogoCalls logos;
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
    EXPECT_EQ(player()->getJCoin(), 9000);
    EXPECT_FALSE(view->getRecruitButton()->getEnabled());
    // The hub shows the new general's logo at the reply's location.
    EXPECT_EQ(logos.locations, std::vector<long>{1});
    view->toRecruitGeneral();
    settle();
    EXPECT_EQ(game.countOf(RecruitgView::kRecruitType), 1u);
    // Short of JCoin: the prompt, no request.
    view->select(2);
    player()->setJCoin(2999);
    view->toRecruitGeneral();
    settle();
    EXPECT_EQ(game.countOf(RecruitgView::kRecruitType), 1u);
}

// A general the player holds already comes as its item, named by "11" and the type in two digits.
TEST_F(RecruitgViewTest, ARecruitWithoutAGeneralNamesTheTypesItem) {
    game.setScript(RecruitgView::kRecruitType, [](const GamePeer::Message& m) {
        return std::vector<std::string>{GamePeer::replyJson(
            m, 1, "{\"GeneralType\":" + std::to_string(m.paraNumber("GeneralType")) + ",\"GeneralId\":0}",
            "{}")};
    });
    RecruitgView* view = open();
    view->applyOffers(dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(
        R"({"Generals":["101","7","102"],"GeneralInfo":{"101":0,"7":0,"102":0}})")));
    const struct {
        int position;
        const char* item;
    } cases[] = {{0, "goodsName11101"}, {1, "goodsName1107"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const std::size_t before = game.countOf(RecruitgView::kRecruitType);
        const unsigned int owned = Singleton<GeneralListModel>::instance()->getGeneralListInfo()->count();
        view->select(c.position);
        view->toRecruitGeneral();
        ASSERT_TRUE(pumpUntil([&] { return view->getOffer(c.position)->getGeneralState() == 1; }));
        EXPECT_EQ(game.countOf(RecruitgView::kRecruitType), before + 1);
        EXPECT_EQ(Singleton<GeneralListModel>::instance()->getGeneralListInfo()->count(), owned)
            << "no general added";
        const std::string name = texts()->getPropNameByType(std::atoi(c.item + 9));
        bool told = false;
        for (CustomTip* tip : runningToasts())
            told = told || tip->getText() == view->text("youhavegeneral", {name});
        EXPECT_TRUE(told);
    }
    // The sample table names the first offer's item.
    EXPECT_EQ(texts()->getPropNameByType(11101), "武将101将魂");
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
    EXPECT_EQ(player()->getGold(), 100);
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

// A refresh that is never answered gives the hall back at its time-out: the free one the last offers
// and its buttons, the paid one its button.
TEST_F(RecruitgViewTest, AnUnansweredRefreshGivesTheHallBackAtItsTimeOut) {
    RecruitgView* view = open();
    view->applyOffers(dynamic_cast<Dictionary*>(
        CJsonReader::CJsonToObject(R"({"Generals":["101","102","103"],"GeneralInfo":{}})")));
    game.setSilent(RecruitgView::kFreeRefreshType);
    passRefresh(view);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(RecruitgView::kFreeRefreshType) == 1; }));
    EXPECT_EQ(view->getRefreshButton(), nullptr) << "the hall is cleared while the refresh is out";
    stepSeconds(BaseView::requestTimeout() + 1);
    ASSERT_NE(view->getRefreshButton(), nullptr);
    EXPECT_TRUE(view->getRefreshButton()->getEnabled());
    ASSERT_NE(view->getRecruitButton(), nullptr);
    EXPECT_EQ(view->getOffer(0)->getGeneralType(), 101);
    settle();
    EXPECT_NE(view->getCell(0), nullptr);
    EXPECT_EQ(game.countOf(RecruitgView::kFreeRefreshType), 1u) << "asked once";

    game.setSilent(RecruitgView::kPaidRefreshType);
    view->toRefreshTime();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(RecruitgView::kPaidRefreshType) == 1; }));
    EXPECT_FALSE(view->getRefreshButton()->getEnabled());
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_TRUE(view->getRefreshButton()->getEnabled());
    EXPECT_EQ(player()->getGold(), 100);
}

TEST_F(RecruitgViewTest, TheConfirmationLayerShowsTheGeneralAndOnlyLogs) {
    RefPtr<RecruitMilitary> layer = RecruitMilitary::create(103);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(std::string(layer->getname()->getString()), "武将103");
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
    RefPtr<RecruitModel> offer(view->getOffer(1));
    second->gotoGeneralMessage();
    PopUpViewManager* views = panels();
    EXPECT_EQ(views->getPanelById(ViewIds::kGeneralsRecruited), nullptr);
    EXPECT_NE(dynamic_cast<RecruitgMessage*>(views->getPanelById(ViewIds::kRecruitgMessage)), nullptr);
    // The detail panel reads the hall's own record of the slot, so a recruit there shows in the hall.
    EXPECT_EQ(Singleton<GeneralListModel>::instance()->getStoreGeneral(1), offer.get());
}

namespace {
void setGuide(const char* suffix, int value) {
    const std::string key = texts()->getServerIdAndUserId() + suffix;
    UserDefault::sharedUserDefault()->setIntegerForKey(key.c_str(), value);
}
int guideSetting(const char* suffix) {
    const std::string key = texts()->getServerIdAndUserId() + suffix;
    return UserDefault::sharedUserDefault()->getIntegerForKey(key.c_str());
}
} // namespace

TEST_F(RecruitgViewTest, TheGuidesRecruitingStepLeadsFromTheFirstOfferToTheCloseButton) {
    RefPtr<Layer> layer(Layer::create());
    Director::sharedDirector()->getRunningScene()->addChild(layer.get());
    global()->setGuideLayer(layer.get());
    NewIndexController* guide = ::guide();
    auto pointer = [&] { return layer->getChildByTag(NewIndexController::kGuidePointerTag); };

    // Outside the step: no hand, the buttons as the offers say.
    RecruitgView* view = open();
    passRefresh(view);
    ASSERT_TRUE(pumpUntil([&] { return view->getOffer(0) != nullptr; }));
    EXPECT_EQ(view->getChildByTag(RecruitgView::kJumpingHandTag), nullptr);
    EXPECT_TRUE(view->getRefreshButton()->getEnabled());
    panels()->close(ViewIds::kGeneralsRecruited);

    setGuide("build1", 1);
    setGuide("build2", 0);
    setGuide("hand3", 0);
    hall->setCompleteTime(now() + 2);
    view = open();
    passRefresh(view);
    ASSERT_TRUE(pumpUntil([&] { return view->getOffer(0) != nullptr; }));
    auto* hand = dynamic_cast<NewIndexCell*>(view->getChildByTag(RecruitgView::kJumpingHandTag));
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getTipId(), 16);
    EXPECT_EQ(hand->getKind(), 5);
    EXPECT_TRUE(hand->hasBubble()) << "text-tip kind 0 speaks through the bubble";
    EXPECT_EQ(hand->numberOfRunningActions(), 1u);
    const Point start = hand->getPosition();
    EXPECT_FALSE(view->getRefreshButton()->getEnabled());
    EXPECT_FALSE(view->getRecruitButton()->getEnabled());
    EXPECT_EQ(guideSetting("recruit"), 10);
    // The hand waits a second, then jumps to the right.
    stepSeconds(1.5, 0.1f);
    EXPECT_GT(hand->getPositionX(), start.x);

    // Choosing the offer with fewer than two generals: the pointer on the recruit button, enabled.
    view->TableListCellWithSelected(nullptr, 0);
    EXPECT_EQ(view->getChildByTag(RecruitgView::kJumpingHandTag), nullptr);
    ASSERT_NE(pointer(), nullptr);
    EXPECT_EQ(guide->getPointerDirection(), 2);
    EXPECT_EQ(guide->getPointerStep(), 17);
    EXPECT_TRUE(view->getRecruitButton()->getEnabled());

    // Recruited: the pointer moves to the close button and the step is noted.
    view->toRecruitGeneral();
    ASSERT_TRUE(pumpUntil([&] { return view->getOffer(0)->getGeneralState() == 1; }));
    EXPECT_EQ(guide->getPointerDirection(), 7);
    EXPECT_EQ(guide->getPointerStep(), 40);
    EXPECT_EQ(guideSetting("recruit"), 11);
    EXPECT_FALSE(view->getRecruitButton()->getEnabled());

    // Closing with one general: the third hand stays to come.
    panels()->close(ViewIds::kGeneralsRecruited);
    EXPECT_EQ(guideSetting("hand3"), 0);
    EXPECT_EQ(pointer(), nullptr);
    settle();
    EXPECT_EQ(game.countOf(NewIndexController::kGuideStepRequest), 0u);

    // With two generals: the third hand is done, the adviser speaks and step 9 is reported.
    auto* second = GeneralModel::create();
    second->setGeneralId(777);
    second->setGeneralType(3);
    Singleton<GeneralListModel>::instance()->insertGeneralInfo(second);
    ASSERT_GE(Singleton<GeneralListModel>::instance()->getGeneralSum(), 2);
    view = open();
    panels()->close(ViewIds::kGeneralsRecruited);
    EXPECT_EQ(guideSetting("hand3"), 1);
    NewCityDialog* dialog = nullptr;
    for (Object* child : *layer->getChildren())
        if (auto* d = dynamic_cast<NewCityDialog*>(child)) dialog = d;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getValue(0), 6);
    EXPECT_EQ(dialog->getValue(1), 3);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(NewIndexController::kGuideStepRequest) == 1; }));
    EXPECT_EQ(game.messagesOfType(NewIndexController::kGuideStepRequest)[0].paraNumber("GuideProcessId"), 9);
    dialog->closeDialog();
    for (Object* child : *layer->getChildren())
        EXPECT_EQ(dynamic_cast<NewCityDialog*>(child), nullptr);
    // Closing again: the step is over.
    view = open();
    panels()->close(ViewIds::kGeneralsRecruited);
    settle();
    EXPECT_EQ(game.countOf(NewIndexController::kGuideStepRequest), 1u);
    for (const char* key : {"build1", "build2", "hand3", "recruit"})
        setGuide(key, 0);
    global()->setGuideLayer(nullptr);
}

// A gold recruit holds no spinner or button (it holds the screen): another offer picked while it is out
// (here by call), or after its time-out, changes nothing of it. The reply recruits the offer it was sent
// for: its general, its price, its cell.
TEST_F(RecruitgViewTest, ARecruitLandsOnTheOfferItWasSentForWhateverIsPickedMeanwhile) {
    goldOffers();
    for (const testsupport::ReplyTiming& c : testsupport::kReplyTimings) {
        SCOPED_TRACE(c.name);
        player()->setGold(5000);
        if (c.refused)
            game.refuse(RecruitgView::kRecruitType, R"({"-15007001":"招募失败"})");
        else
            game.clearScript(RecruitgView::kRecruitType);
        hall->setCompleteTime(now() + 2);
        RecruitgView* view = openWithOpenOffers();
        ASSERT_NE(view, nullptr);
        view->TableListCellWithSelected(nullptr, 0);
        const std::size_t sent = game.countOf(RecruitgView::kRecruitType);
        game.holdReplies(true);
        view->toRecruitGeneral();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(RecruitgView::kRecruitType) == sent + 1; }));
        EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading()) << "a gold recruit shows no spinner";
        if (c.afterTimeOut) stepSeconds(BaseView::requestTimeout() + 1);
        view->TableListCellWithSelected(nullptr, 1);
        game.holdReplies(false);
        EXPECT_EQ(game.releaseHeld(), 1u);
        if (c.refused) {
            ASSERT_TRUE(pumpUntil([] { return testsupport::toastShowing("招募失败"); }));
        } else {
            ASSERT_TRUE(pumpUntil([&] { return general(7101) != nullptr; }));
        }
        settle();
        EXPECT_EQ(game.messagesOfType(RecruitgView::kRecruitType).back().paraNumber("GeneralType"), 101);
        EXPECT_EQ(view->getOffer(0)->getGeneralState(), c.refused ? 0 : 1);
        EXPECT_EQ(view->getOffer(1)->getGeneralState(), 0);
        EXPECT_EQ(recruitedShown(view, 0), !c.refused);
        EXPECT_FALSE(recruitedShown(view, 1));
        EXPECT_EQ(general(7102), nullptr);
        if (!c.refused) {
            EXPECT_EQ(general(7101)->getGeneralType(), 101);
        }
        EXPECT_EQ(player()->getGold(), c.refused ? 5000 : 4700);
        // The selection stays where the player put it, and its open offer can be recruited.
        EXPECT_EQ(view->getSelected(), 1);
        EXPECT_TRUE(view->getRecruitButton()->getEnabled());
        panels()->close(ViewIds::kGeneralsRecruited);
    }
}

// The countdown ends while a recruit is out: its free refresh goes beside it, and the recruit lands on
// its own offer whether its answer comes before the refresh's or after it.
TEST_F(RecruitgViewTest, TheCountdownsRefreshGoesBesideARecruitThatStillLandsOnItsOffer) {
    goldOffers();
    for (const bool refreshFirst : {false, true}) {
        SCOPED_TRACE(refreshFirst ? "the refresh answered first" : "the recruit answered first");
        player()->setGold(5000);
        hall->setCompleteTime(now() + 2);
        RecruitgView* view = openWithOpenOffers();
        ASSERT_NE(view, nullptr);
        view->TableListCellWithSelected(nullptr, 1);
        RefPtr<RecruitModel> offer(view->getOffer(1));
        game.accept(RecruitgView::kFreeRefreshType,
                    R"({"RemainedTime":3600,"CostValue":10,"NextCostValue":20,)"
                    R"("Generals":["104","105","106"],"GeneralInfo":{}})");
        const std::size_t recruits = game.countOf(RecruitgView::kRecruitType);
        const std::size_t refreshes = game.countOf(RecruitgView::kFreeRefreshType);
        if (refreshFirst)
            game.setSilent(RecruitgView::kRecruitType);
        else
            game.holdReplies(true);
        view->toRecruitGeneral();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(RecruitgView::kRecruitType) == recruits + 1; }));
        hall->setCompleteTime(now() + 2);
        passRefresh(view);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(RecruitgView::kFreeRefreshType) == refreshes + 1; }))
            << "the refresh is not turned away";
        EXPECT_TRUE(view->isRequestPending()) << "the recruit is still out";
        if (refreshFirst) {
            ASSERT_TRUE(pumpUntil([&] { return view->getOffer(0)->getGeneralType() == 104; }));
            game.sendJson(GamePeer::replyJson(game.messagesOfType(RecruitgView::kRecruitType).back(), 1,
                                              R"({"GeneralType":102,"GeneralId":7102,"Location":1})"));
        } else {
            game.holdReplies(false);
            EXPECT_EQ(game.releaseHeld(), 2u);
        }
        ASSERT_TRUE(pumpUntil([&] { return general(7102) != nullptr; }));
        ASSERT_TRUE(pumpUntil([&] { return view->getOffer(0)->getGeneralType() == 104; }));
        settle();
        EXPECT_EQ(general(7102)->getGeneralType(), 102);
        EXPECT_EQ(general(7101), nullptr);
        EXPECT_EQ(offer->getGeneralState(), 1);
        EXPECT_EQ(player()->getGold(), 4300);
        // The new offers are all open, none of their cells marked; the selection is back on the first.
        for (int position = 0; position < RecruitModel::kPositions; ++position) {
            EXPECT_EQ(view->getOffer(position)->getGeneralState(), 0) << position;
            EXPECT_FALSE(recruitedShown(view, position)) << position;
        }
        EXPECT_EQ(view->getSelected(), 0);
        ASSERT_NE(view->getRecruitButton(), nullptr);
        EXPECT_TRUE(view->getRecruitButton()->getEnabled());
        game.clearScript(RecruitgView::kRecruitType);
        panels()->close(ViewIds::kGeneralsRecruited);
    }
}

// Short of JCoin, the shortage prompt buys the coins and its success recruits: the offer the prompt was
// shown for, though a free refresh meanwhile rebuilt the hall (the selection back on the first), and
// nothing once the refresh brought other offers.
TEST_F(RecruitgViewTest, TheShortagePromptsOkRecruitsTheOfferItWasShownForWhileItIsOffered) {
    const struct {
        const char* name;
        const char* refresh; // the free refresh that comes while the prompt is up
        bool recruits;
    } cases[] = {{"the same offers", R"({"RemainedTime":0,"CostValue":10})", true},
                 {"new offers",
                  R"({"RemainedTime":3600,"CostValue":10,"NextCostValue":20,"Generals":["104","105","106"],)"
                  R"("GeneralInfo":{}})",
                  false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hall->setCompleteTime(now() + 2);
        RecruitgView* view = openWithOpenOffers();
        ASSERT_NE(view, nullptr);
        view->TableListCellWithSelected(nullptr, 2);
        RefPtr<RecruitModel> named(view->getOffer(2));
        player()->setGold(5000);
        player()->setJCoin(2999);
        const std::size_t recruits = game.countOf(RecruitgView::kRecruitType);
        view->toRecruitGeneral();
        auto* prompt = dynamic_cast<MessagePrompt*>(panels()->getPanelById(2));
        ASSERT_NE(prompt, nullptr);
        const std::size_t refreshes = game.countOf(RecruitgView::kFreeRefreshType);
        game.accept(RecruitgView::kFreeRefreshType, c.refresh);
        hall->setCompleteTime(now() + 2);
        passRefresh(view);
        // The refresh has left. A reply without new offers sets no refresh time of its own, so the hall's
        // time goes ahead now: else the next one-second tick, due any moment on a loaded machine, would
        // refresh again.
        hall->setCompleteTime(now() + 3600);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(RecruitgView::kFreeRefreshType) == refreshes + 1; }));
        ASSERT_TRUE(pumpUntil([&] { return view->getCell(0) != nullptr && !view->isRequestPending(); }));
        settle();
        ASSERT_EQ(view->getSelected(), 0) << "the hall was built again";
        ASSERT_EQ(view->getOffer(2) == named.get(), c.recruits);
        game.accept(20001, R"({"CoinType":2,"CoinValue":100,"GoldUsed":10})");
        testsupport::tap(1, testsupport::centreOf(prompt->getOkButton()));
        ASSERT_TRUE(pumpUntil([&] { return panels()->getPanelById(2) == nullptr; })) << "the coins bought";
        settle();
        if (c.recruits) {
            ASSERT_TRUE(pumpUntil([&] { return game.countOf(RecruitgView::kRecruitType) == recruits + 1; }));
            EXPECT_EQ(game.messagesOfType(RecruitgView::kRecruitType).back().paraNumber("GeneralType"),
                      named->getGeneralType());
            ASSERT_TRUE(pumpUntil([&] { return !view->isRequestPending(); }));
            settle();
            EXPECT_EQ(named->getGeneralState(), 1);
            EXPECT_EQ(player()->getJCoin(), 99) << "2999 and the 100 bought, less its price of 3000";
        } else {
            EXPECT_EQ(game.countOf(RecruitgView::kRecruitType), recruits) << "nothing goes";
            EXPECT_EQ(player()->getJCoin(), 3099) << "the coins bought, nothing spent";
        }
        game.clearScript(20001);
        panels()->close(ViewIds::kGeneralsRecruited);
        settle();
    }
}

// The recruiting requests whose reply writes what the server changed hold the screen from their send to
// their reply, which then writes it once: the hall's paid refresh (15008), its gold recruit (15007) and
// the star rise (15096).
class RecruitStoredRequestsTest : public testsupport::HeldRows<RecruitgViewTest> {
protected:
    void SetUp() override {
        HeldRows::SetUp();
        guide = Layer::create();
        Director::sharedDirector()->getRunningScene()->addChild(guide);
        global()->setGuideLayer(guide);
        hall->setCompleteTime(now() + 3600);
        global()->setGoldDiscount(nullptr);
        player()->setVipLevel(0);
    }
    void TearDown() override {
        panels()->removeAllView();
        global()->setGuideLayer(nullptr);
        HeldRows::TearDown();
    }
    // No panel up, the gold at 5000.
    static void fresh() {
        panels()->removeAllView();
        player()->setGold(5000);
    }
    // The hall with the offers of the JSON text; type 101 is paid in gold at 300.
    RecruitgView* openHall(const char* offers) {
        fresh();
        GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(101);
        row->setinviteCostType(1);
        row->setPrice(300);
        RecruitgView* view = open();
        view->applyOffers(dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(offers)));
        settle();
        return view;
    }
    Layer* guide = nullptr;
};

TEST_F(RecruitStoredRequestsTest, EachHoldsTheScreenUntilItsReplyWritesItsChangeOnce) {
    RecruitgView* hallView = nullptr;
    RisingStar* rising = nullptr;
    RefPtr<RisingModel> risen;
    checkHeldRows(
        {
            {"the paid refresh", RecruitgView::kPaidRefreshType,
             // No famous offer open: the refresh asks nothing first.
             [&] { hallView = openHall(R"({"Generals":["21","5","102"],"GeneralInfo":{"21":0,"5":1}})"); },
             [&] { hallView->toRefreshTime(); },
             // Its price, 10, comes off the gold; the reply's offers fill the hall.
             [&] {
                 return player()->getGold() == 4990 && hallView->getOffer(0) &&
                        hallView->getOffer(0)->getGeneralType() == 104;
             }},
            {"the gold recruit", RecruitgView::kRecruitType,
             [&] {
                 hallView =
                     openHall(R"({"Generals":["101","102","103"],"GeneralInfo":{"101":0,"102":0,"103":0}})");
                 hallView->select(0);
             },
             [&] { hallView->toRecruitGeneral(); },
             [&] { return player()->getGold() == 4700 && hallView->getOffer(0)->getGeneralState() == 1; }},
            {"the star rise", RisingStar::kRiseType,
             [&] {
                 fresh();
                 game.accept(RisingStar::kRiseType,
                             R"({"GeneralType":103,"GeneralId":501,"HaveNum1":7,"HaveNum2":3})");
                 panels()->open(ViewIds::kRisingStar, PanelArgs{});
                 rising = dynamic_cast<RisingStar*>(panels()->getPanelById(ViewIds::kRisingStar));
                 ASSERT_NE(rising, nullptr);
                 ASSERT_TRUE(pumpUntil([&] { return !rising->isRequestPending(); }));
                 risen = rising->getGeneral(0);
                 ASSERT_NE(risen, nullptr);
             },
             [&] { rising->RisingBtn(); },
             [&] { return risen->getGeneralType() == 103 && risen->getHaveNum1() == 7; }},
        },
        true);
}
