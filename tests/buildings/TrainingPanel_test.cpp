// The training ground (170) against the loopback game peer, with the sample reply of five generals
// (tests/data/buildings/15092.json) and the sample "Building_ground" (8 h, rapid 3600 s for gold).
#include "buildings/BuildingTestData.h"
#include "buildings/BuildingsViewIds.h"
#include "buildings/TrainingPanel.h"
#include "config/BuildCfgListModel.h"
#include "config/BuildingCfgModel.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "core/model/GeneralModel.h"
#include "core/views/CustomTip.h"
#include "engine/AssetMisses.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "generals/GeneralsViewIds.h"
#include "generals/TrGeneral.h"
#include "guide/NewIndexCell.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "ui/LoadingView.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/XmyButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

// Every body in these tests is this text or a changed copy of it, so the ids, counts and times
// expected below come from that one file.
std::string sampleBody() {
    return buildingtest::trainingSample();
}

// The sample body with one text replaced.
std::string bodyWith(const std::string& from, const std::string& to) {
    // Only the first match is replaced, and the text must match the sample's spacing exactly.
    // Without a match the body comes back unchanged and nothing is reported, so a test that hangs
    // on the change has to check it.
    std::string body = sampleBody();
    const std::size_t at = body.find(from);
    if (at != std::string::npos) body.replace(at, from.size(), to);
    return body;
}

// Brings the panel up against the peer and reads back what it shows. The guide tests further down
// build on it.
class TrainingPanelTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        Singleton<TimerManager>::instance()->openTimer();
        // At this level the eight hours' training costs 60 * 480 = 28800 copper, which the 100000
        // covers with room to spare.
        player()->setShugunLevel(3);
        player()->setGold(100000);
        player()->setCopper(100000);
    }
    // Sets the reply, opens the panel and waits until its first information request is over, so
    // every test starts from a filled panel. The 9 passed as first comes back as BuildingId in the
    // training request. Null when the view is not a TrainingPanel.
    TrainingPanel* openLoaded(const std::string& body) {
        game.accept(TrainingPanel::kInfoType, body);
        EXPECT_TRUE(panels()->open(ViewIds::kTraining, PanelArgs{.first = 9}));
        auto* panel = dynamic_cast<TrainingPanel*>(panels()->getPanelById(ViewIds::kTraining));
        if (!panel) return nullptr;
        EXPECT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        return panel;
    }
    // The generals' ids in the panel's own order, which is also the order of the row numbers given
    // to TableListCellWithSelected.
    std::vector<int> ids(TrainingPanel* panel) {
        std::vector<int> out;
        for (engine::Object* o : *panel->getGenerals())
            out.push_back(static_cast<GeneralModel*>(o)->getGeneralId());
        return out;
    }
    std::string labelText(TrainingPanel* panel, int tag) {
        engine::LabelTTF* label = panel->labelAt(tag);
        return label ? label->getString() : std::string("<none>");
    }
    // Waits for a request of type to be answered and the panel free again.
    void settleRequest(TrainingPanel* panel, int type, std::size_t count) {
        // Count is the total since the peer started, not the number sent by the last action. Both
        // conditions are needed: a panel whose request never left is not pending either, and a
        // request that has arrived may still have its reply under way.
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(type) == count && !panel->isRequestPending(); }))
            << type;
    }
    std::string lastToast() {
        std::vector<CustomTip*> toasts = runningToasts();
        return toasts.empty() ? std::string("<none>") : toasts.back()->getText();
    }
};

TEST_F(TrainingPanelTest, OpensWithTheInformationReplyInItsOrder) {
    // Set up before the panel opens, so that the check at the end covers everything the opening
    // loads.
    engine::AssetMisses misses;
    TrainingPanel* panel = openLoaded(sampleBody());
    ASSERT_NE(panel, nullptr);
    // Formation, then assisting, then quality 5 at level 1 before quality 4 at level 99, then the rest.
    EXPECT_EQ(ids(panel), (std::vector<int>{505, 504, 502, 503, 501}));
    EXPECT_EQ(game.countOf(TrainingPanel::kInfoType), 1u);
    EXPECT_FALSE(Singleton<LoadingView>::instance()->loadingIsShow());
    // 502 is the one general in training, and with 2 queues the label below reads 1 of 2.
    EXPECT_EQ(panel->getTrainingCount(), 1);
    EXPECT_EQ(panel->getRapidLeft(), 7);
    EXPECT_EQ(panel->getTrainQueNum(), 2);
    EXPECT_EQ(panel->getTable()->getRowNumber(), 5);
    EXPECT_TRUE(panel->getTable()->getIsScroll());
    // The first general is shown: idle, so the train button is on with a free queue.
    EXPECT_EQ(panel->getGeneralId(), 505);
    EXPECT_EQ(labelText(panel, 6), panelText("trainNumLabel", {"1", "2"}));
    EXPECT_TRUE(panel->getTrainButton()->isVisible());
    EXPECT_TRUE(panel->getTrainButton()->getEnabled());
    EXPECT_TRUE(panel->getRapidButton()->getEnabled());
    // The sample's cooldown is 0, so there is nothing to clear.
    EXPECT_FALSE(panel->getClearButton()->getEnabled());
    // Gold rapid training: the price of 3600 s.
    EXPECT_EQ(labelText(panel, 19), std::to_string(global()->getQuickenCostGold(3600, kQuickenTrain)));
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

TEST_F(TrainingPanelTest, TheLayoutsEmptyMarkersLeaveTheTreeAndTheControlsStayOnThem) {
    TrainingPanel* panel = openLoaded(sampleBody());
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->labelAt(4), nullptr);
    // The layout's root is reached through a label that stays in it; the markers are looked for
    // among its children.
    engine::Node* root = panel->labelAt(4)->getParent();
    // The same layout read afresh, as the panel read it.
    engine::Node* owner = engine::Layer::create();
    // The panel has already taken its markers out, so their places can only be learnt from a
    // second reading of the same layout.
    engine::Node* fresh = buildLayout(
        owner,
        PanelLayout{
            "TrainingPanelFresh", "Training.ccbi", {}, PanelLayout::Load::Plain, PanelLayout::Attach::None});
    ASSERT_NE(fresh, nullptr);
    // The place and area markers are empty in the layout: read, then gone from the drawn tree.
    for (int tag : {5, 9, 22, 23, 24}) {
        engine::Node* marker = fresh->getChildByTag(tag);
        ASSERT_NE(marker, nullptr) << tag;
        // Only a marker without children may go; whatever it held would go with it.
        EXPECT_EQ(marker->getChildrenCount(), 0u) << tag;
        EXPECT_EQ(root->getChildByTag(tag), nullptr) << tag;
    }
    // The three buttons stand exactly where their markers stood, although the markers themselves
    // are gone from the panel's tree.
    EXPECT_EQ(panel->getTrainButton()->getPosition(), fresh->getChildByTag(9)->getPosition());
    EXPECT_EQ(panel->getRapidButton()->getPosition(), fresh->getChildByTag(22)->getPosition());
    EXPECT_EQ(panel->getClearButton()->getPosition(), fresh->getChildByTag(24)->getPosition());
    // Each cell stands at the right end of its third of the list area, 4 points in.
    const int third = static_cast<int>(fresh->getChildByTag(5)->getContentSize().width / 3);
    // The loop below checks nothing when there are no cells, so an empty list has to fail here.
    ASSERT_FALSE(panel->getCells().empty());
    for (const engine::RefPtr<TrGeneral>& cell : panel->getCells())
        EXPECT_EQ(cell->getPositionX(),
                  static_cast<float>(third - static_cast<int>(cell->getContentSize().width) - 4));
    // A cell's portrait box only sizes the portrait: gone from the cell, the portrait fills its width.
    engine::Node* freshCell = buildLayout(owner, PanelLayout{"TrGeneralFresh",
                                                             "GeneralLogoTraningCell.ccbi",
                                                             {},
                                                             PanelLayout::Load::Plain,
                                                             PanelLayout::Attach::None});
    ASSERT_NE(freshCell, nullptr);
    ASSERT_NE(freshCell->getChildByTag(4), nullptr);
    // The width comes from the fresh cell, because the cells in the panel no longer have the box.
    const float boxWidth = freshCell->getChildByTag(4)->getContentSize().width;
    for (const engine::RefPtr<TrGeneral>& cell : panel->getCells()) {
        engine::Node* cellRoot = cell->getChildByTag(0);
        ASSERT_NE(cellRoot, nullptr);
        EXPECT_EQ(cellRoot->getChildByTag(4), nullptr);
        engine::Sprite* portrait = cell->getgeneralicon();
        ASSERT_NE(portrait, nullptr);
        // Scale times content width is the width drawn, which must equal the box's whatever the
        // size of the portrait's picture.
        EXPECT_FLOAT_EQ(portrait->getScale() * portrait->getContentSize().width, boxWidth);
    }
    // Holders of something stay: the bar's and the queue button's.
    EXPECT_EQ(panel->getExpBar()->getParent(), root->getChildByTag(13));
    EXPECT_EQ(panel->getQueueButton()->getParent(), root->getChildByTag(53));
}

TEST_F(TrainingPanelTest, TheTrainingGeneralShowsItsCountdownAndTheGainOfFullPeriods) {
    // Start 1699999900, time stamp 1700000700: one full 600 s period at 6 a minute.
    TrainingPanel* panel = openLoaded(sampleBody());
    ASSERT_NE(panel, nullptr);
    // Row 2 is 502 in the sorted order, the general in training.
    panel->TableListCellWithSelected(nullptr, 2);
    EXPECT_EQ(panel->getGeneralId(), 502);
    const int now = Singleton<TimerManager>::instance()->getServerTime();
    // The clock runs on from the peer's time, so the time left is counted from the server time
    // read just now, not from the reply's time stamp.
    EXPECT_EQ(labelText(panel, 15), StringUtils::formatTime(1700028700 - now));
    // 1700000700 - 1699999900 = 800 s holds one full period of 600 s, ten minutes at 6 a minute.
    // The other 200 s count for nothing yet.
    EXPECT_EQ(labelText(panel, 17), "60");
    EXPECT_FALSE(panel->getTrainButton()->getEnabled());
    // Under 600 s since the start gains nothing yet.
    TrainingPanel* again = nullptr;
    // The first panel has to go before the view is opened again, so that the second reading starts
    // from a new panel.
    panels()->removeViewById(ViewIds::kTraining, false, false, true);
    again = openLoaded(bodyWith("\"TimeStamp\": \"1700000700\"", "\"TimeStamp\": \"1700000499\""));
    ASSERT_NE(again, nullptr);
    again->TableListCellWithSelected(nullptr, 2);
    // 1700000499 - 1699999900 = 599 s, one second short of a period.
    EXPECT_EQ(labelText(again, 17), "0");
}

TEST_F(TrainingPanelTest, EachInformationReplySetsTheRowsAndClampsTheSelection) {
    TrainingPanel* panel = openLoaded(sampleBody());
    ASSERT_NE(panel, nullptr);
    // The last of five rows, an index that the one-row reply below no longer has.
    panel->TableListCellWithSelected(nullptr, 4);
    EXPECT_EQ(panel->getSelectedIndex(), 4);
    game.accept(
        TrainingPanel::kInfoType,
        R"({"TrainQueNum":"1","MaxTrainQueNum":"1","Generals":[{"GeneralId":"9","GeneralType":"101"}]})");
    // Asks for the information again on the open panel, which makes it the second such request the
    // peer counts.
    panel->ShowfreshInfo(0);
    settleRequest(panel, TrainingPanel::kInfoType, 2);
    EXPECT_EQ(panel->getTable()->getRowNumber(), 1);
    EXPECT_FALSE(panel->getTable()->getIsScroll());
    // Index 4 in a list of one falls back to 0, and the selection shared through Global has to
    // follow. Otherwise both would point past the end of the list.
    EXPECT_EQ(panel->getSelectedIndex(), 0);
    EXPECT_EQ(global()->getSelectGenInfo(), 0);
    EXPECT_EQ(panel->getGeneralId(), 9);
    // All queues owned: the buy-queue button goes.
    EXPECT_FALSE(panel->getQueueButton()->isVisible());
}

TEST_F(TrainingPanelTest, ARefusedInformationReplyClosesTheSpinnerAndChangesNothing) {
    // The view is opened here without openLoaded, which would set an accepted reply in place of
    // the refusal.
    game.refuse(TrainingPanel::kInfoType, R"({"-15092001":"closed"})");
    ASSERT_TRUE(panels()->open(ViewIds::kTraining, PanelArgs{}));
    auto* panel = dynamic_cast<TrainingPanel*>(panels()->getPanelById(ViewIds::kTraining));
    ASSERT_NE(panel, nullptr);
    // Checked before anything is pumped: the spinner comes up with the request, not with its
    // reply.
    EXPECT_TRUE(Singleton<LoadingView>::instance()->loadingIsShow());
    settleRequest(panel, TrainingPanel::kInfoType, 1);
    EXPECT_FALSE(Singleton<LoadingView>::instance()->loadingIsShow());
    EXPECT_EQ(panel->getGenerals()->count(), 0u);
    EXPECT_EQ(panel->getRapidLeft(), 0);
}

TEST_F(TrainingPanelTest, TheSpinnerGoesWithTheTimeOutOfASilentServer) {
    // A static setting shared by every view, so the end of the test sets it again. Two seconds
    // keep the wait short.
    BaseView::setRequestTimeout(2);
    game.setSilent(TrainingPanel::kInfoType);
    ASSERT_TRUE(panels()->open(ViewIds::kTraining, PanelArgs{}));
    auto* panel = dynamic_cast<TrainingPanel*>(panels()->getPanelById(ViewIds::kTraining));
    ASSERT_NE(panel, nullptr);
    // 1.5 s is still inside the 2 s, so the spinner must stand; the next second takes it to 2.5 s,
    // past the time-out.
    stepSeconds(1.5, 0.25f);
    EXPECT_TRUE(Singleton<LoadingView>::instance()->loadingIsShow());
    stepSeconds(1.0, 0.25f);
    EXPECT_FALSE(Singleton<LoadingView>::instance()->loadingIsShow());
    BaseView::setRequestTimeout(0);
}

TEST_F(TrainingPanelTest, TrainingStartsOnlyOnAnAcceptedReply) {
    TrainingPanel* panel = openLoaded(sampleBody());
    ASSERT_NE(panel, nullptr);
    // The local variable hides the function of the same name, hence the leading colons.
    Global* global = ::global();
    // Two free trainings, so that the refusal can be seen to take none and the accepted reply to
    // take one.
    global->setFreeTrainNum(2);
    // 40 copper a minute at mansion level 3, eight hours.
    EXPECT_EQ(panel->trainCopperCost(), 60 * 480);
    game.refuse(TrainingPanel::kTrainType, R"({"-15090001":"busy"})");
    // The button asks first (the longest training); its confirmation trains.
    panel->buttonCallBack();
    // Called directly, as the confirmation would: buttonCallBack only asks and sends nothing
    // itself.
    panel->trainGeneral();
    settleRequest(panel, TrainingPanel::kTrainType, 1);
    // The toast is the refusal's own text. The count of trainings, the copper and the free
    // trainings stay as they were, so nothing is written when the request is sent.
    EXPECT_EQ(lastToast(), "busy");
    EXPECT_EQ(panel->getTrainingCount(), 1);
    EXPECT_EQ(player()->getCopper(), 100000);
    EXPECT_EQ(global->getFreeTrainNum(), 2);

    game.accept(TrainingPanel::kTrainType,
                R"({"Cost":"28800","General":{"IsTraining":"1","GeneralId":"505","StartTime":"1700000000",)"
                R"("CompleteTime":"1700028800","TrainExp":"6","ExpValue":"5"}})");
    panel->trainGeneral();
    settleRequest(panel, TrainingPanel::kTrainType, 2);
    const auto sent = game.messagesOfType(TrainingPanel::kTrainType).back();
    // 9 is the building given at opening, and 480 is the length in minutes, eight hours.
    EXPECT_EQ(sent.paraNumber("BuildingId"), 9);
    EXPECT_EQ(sent.paraNumber("GeneralId"), 505);
    EXPECT_EQ(sent.paraNumber("PractiseTime"), 480);
    EXPECT_EQ(sent.paraNumber("Flag"), 1);
    EXPECT_EQ(panel->getTrainingCount(), 2);
    // The copper falls by the reply's Cost, together with one training more and one free training
    // less.
    EXPECT_EQ(player()->getCopper(), 100000 - 28800);
    EXPECT_EQ(global->getFreeTrainNum(), 1);
    EXPECT_FALSE(panel->getTrainButton()->getEnabled());

    // Too little copper prompts and sends nothing; exactly enough sends.
    player()->setCopper(panel->trainCopperCost() - 1);
    // With 28799 copper for a price of 28800 nothing leaves, so the peer's count stays at 2 even
    // after things have settled.
    panel->trainGeneral();
    settle();
    EXPECT_EQ(game.countOf(TrainingPanel::kTrainType), 2u);
    // The limit itself is enough: the third request goes out with exactly 28800.
    player()->setCopper(panel->trainCopperCost());
    panel->trainGeneral();
    settleRequest(panel, TrainingPanel::kTrainType, 3);
}

TEST_F(TrainingPanelTest, TheFreeTrainingCountRisesOnAnAcceptedCancelOnly) {
    TrainingPanel* panel = openLoaded(sampleBody());
    ASSERT_NE(panel, nullptr);
    Global* global = ::global();
    // Starts from none, so that any rise is this test's own.
    global->setFreeTrainNum(0);
    panel->TableListCellWithSelected(nullptr, 2);
    // The confirmation alone changes nothing.
    panel->buttonCallBack();
    EXPECT_EQ(global->getFreeTrainNum(), 0);
    game.refuse(TrainingPanel::kCancelType, R"({"-15091001":"no"})");
    panel->cancelGeneralTrain();
    settleRequest(panel, TrainingPanel::kCancelType, 1);
    // A refused cancel gives no free training back, and the general goes on training.
    EXPECT_EQ(global->getFreeTrainNum(), 0);
    EXPECT_EQ(panel->getTrainingCount(), 1);
    game.accept(TrainingPanel::kCancelType, R"({"GainValue":"500"})");
    panel->cancelGeneralTrain();
    settleRequest(panel, TrainingPanel::kCancelType, 2);
    EXPECT_EQ(game.messagesOfType(TrainingPanel::kCancelType).back().paraNumber("GeneralId"), 502);
    // The accepted cancel is the only step that raises the count, from 0 to 1. It also ends the
    // one training and pays the 500 copper of the reply.
    EXPECT_EQ(global->getFreeTrainNum(), 1);
    EXPECT_EQ(panel->getTrainingCount(), 0);
    EXPECT_EQ(player()->getCopper(), 100500);
    // With 502 idle and a queue free, the button is on again for the same general.
    EXPECT_TRUE(panel->getTrainButton()->getEnabled());
}

// A training and a cancel land on the general they were sent for, in time and after their time-out,
// wherever the selection moved meanwhile.
TEST_F(TrainingPanelTest, ATrainingAndACancelLandOnTheGeneralTheyWereFor) {
    const std::string advance = texts()->getLanguageByKey("GetExpNeedAdvance1", nullptr, nullptr);
    // 501 training too, as 502 is, so that the general selected meanwhile has a training to lose.
    const std::string body =
        bodyWith(R"("IsTraining": "0", "GeneralMaxLevel": "30", "StartTime": "0", "CompleteTime": "0")",
                 R"("IsTraining": "1", "GeneralMaxLevel": "30", "StartTime": "1699999900",)"
                 R"( "CompleteTime": "1700028700")");
    // The replaced text runs over several fields, so a change in the sample's spacing would leave
    // it unmatched. This stops the test rather than let it run with 501 idle.
    ASSERT_NE(body, sampleBody());
    // The toast tells whose level was read. 1000 experience is past 505's 900 but short of 504's
    // 1600, so reading the selected general instead of the one trained would turn each training
    // case round.
    const struct {
        const char* name;
        int type;
        int sentFor, selectedAfter;
        bool late;
        bool advanceToast; // 1000 experience: past level 2's next (900), short of level 3's (1600)
    } cases[] = {
        {"training 505 (level 2), 504 selected", TrainingPanel::kTrainType, 505, 504, false, true},
        {"training 505, late", TrainingPanel::kTrainType, 505, 504, true, true},
        {"training 504 (level 3), 505 selected", TrainingPanel::kTrainType, 504, 505, false, false},
        {"training 504, late", TrainingPanel::kTrainType, 504, 505, true, false},
        {"cancelling 502, 501 selected", TrainingPanel::kCancelType, 502, 501, false, false},
        {"cancelling 502, late", TrainingPanel::kCancelType, 502, 501, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrainingPanel* panel = openLoaded(body);
        ASSERT_NE(panel, nullptr);
        const std::vector<int> order = ids(panel);
        // Turns an id into its row. An id that is missing gives the list's size, which no row has.
        auto indexOf = [&](int id) {
            return static_cast<int>(std::find(order.begin(), order.end(), id) - order.begin());
        };
        panel->TableListCellWithSelected(nullptr, indexOf(c.sentFor));
        ASSERT_EQ(panel->getGeneralId(), c.sentFor);
        const std::string id = std::to_string(c.sentFor);
        if (c.type == TrainingPanel::kTrainType)
            game.accept(c.type, R"({"Cost":"100","General":{"IsTraining":"1","GeneralId":")" + id +
                                    R"(","StartTime":"1700000000","CompleteTime":"1700028800",)"
                                    R"("TrainExp":"6","ExpValue":"1000"}})");
        else
            game.accept(c.type, R"({"GainValue":"500"})");
        // The peer's counts run on through all the cases, so each one waits for one more than it
        // found.
        const std::size_t sent = game.countOf(c.type);
        // Held replies leave a gap between the request and its answer, and the selection moves
        // inside it.
        game.holdReplies(true);
        if (c.type == TrainingPanel::kTrainType)
            panel->trainGeneral();
        else
            panel->cancelGeneralTrain();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(c.type) == sent + 1; }));
        EXPECT_EQ(game.messagesOfType(c.type).back().paraNumber("GeneralId"), c.sentFor);
        // One second past the time-out, so the panel has given the request up by the time its
        // reply comes.
        if (c.late) stepSeconds(BaseView::requestTimeout() + 1);
        panel->TableListCellWithSelected(nullptr, indexOf(c.selectedAfter));
        ASSERT_EQ(panel->getGeneralId(), c.selectedAfter);
        // Read before the reply is released, so the comparison below shows whether the reply
        // touched the wrong general.
        const int otherState = panel->getModelByGeneralId(c.selectedAfter)->getTrainingState();
        game.holdReplies(false);
        // Exactly one reply was held, so the change seen next can only come from that request.
        EXPECT_EQ(game.releaseHeld(), 1u);
        // Waits for the copper instead of the pending flag, because after a time-out the panel is
        // no longer pending although the reply has yet to be handled.
        ASSERT_TRUE(pumpUntil([&] { return player()->getCopper() != 100000; }));
        settle();
        EXPECT_EQ(panel->getModelByGeneralId(c.sentFor)->getTrainingState(),
                  c.type == TrainingPanel::kTrainType ? 1 : 0);
        EXPECT_EQ(panel->getModelByGeneralId(c.selectedAfter)->getTrainingState(), otherState);
        // All running toasts are searched, since the one looked for need not be the last.
        bool toasted = false;
        for (CustomTip* tip : runningToasts())
            toasted |= tip->getText() == advance;
        EXPECT_EQ(toasted, c.advanceToast);
        panels()->removeAllView();
        settle();
        stepSeconds(5);
        // The wait above compares with 100000, so the sum has to be put back before the next case.
        player()->setCopper(100000);
    }
}

TEST_F(TrainingPanelTest, RapidTrainingToasts) {
    // The fields are the reply's general, its multiple, the toast expected (empty for none) and
    // the levels gained. A level gained comes before the experience text, and that before the
    // multiple's.
    struct Case {
        const char* general;
        const char* multiple;
        std::string toast;
        int levels;
    } cases[] = {
        // Two levels up (1 to 3).
        {R"("GeneralId":"505","ExpValue":"10","GeneralLevel":"4")", "1",
         texts()->getOnespellLanguage(4, "updateLevelPromit"), 2},
        // No level, beyond the next level's 900 (level 2 to 3).
        {R"("GeneralId":"505","ExpValue":"901","GeneralLevel":"2")", "2",
         texts()->getOnespellLanguage(30, "GetExpNeedAdvance"), 0},
        // Exactly at the requirement: the multiple's text.
        {R"("GeneralId":"505","ExpValue":"900","GeneralLevel":"2")", "3",
         texts()->getOnespellLanguage(30, "sealedBookPracticeTile3"), 0},
        {R"("GeneralId":"505","ExpValue":"100","GeneralLevel":"2")", "5",
         texts()->getOnespellLanguage(30, "sealedBookPracticeTile4"), 0},
        {R"("GeneralId":"505","ExpValue":"100","GeneralLevel":"2")", "4", "", 0},
    };
    // Each case opens a new panel, but the peer counts on through all of them, so this is raised
    // once per case.
    std::size_t sent = 0;
    for (const Case& c : cases) {
        TrainingPanel* panel = openLoaded(sampleBody());
        ASSERT_NE(panel, nullptr);
        game.accept(TrainingPanel::kRapidType,
                    std::string(R"({"IsOverFlow":"0","CDValue":"0","Multiple":")") + c.multiple +
                        R"(","TrainExp":"30","CostValue":"5","General":{)" + c.general + "}}");
        // The gold is not set back between the cases, so each is measured from what it starts
        // with.
        const int gold = player()->getGold();
        panel->suddenTrain();
        settleRequest(panel, TrainingPanel::kRapidType, ++sent);
        // A multiple of 4 has no text of its own, so no toast may be running at all.
        if (c.toast.empty())
            EXPECT_TRUE(runningToasts().empty()) << lastToast();
        else
            EXPECT_EQ(lastToast(), c.toast) << c.multiple;
        // 505 stands at level 2 in the sample, so a reply with level 4 gains 2 and one with level
        // 2 gains 0.
        EXPECT_EQ(panel->getLevelsGained(), c.levels) << c.multiple;
        // Every case loads the sample again with 7 rapid trainings left, so each ends at 6.
        EXPECT_EQ(panel->getRapidLeft(), 6);
        EXPECT_EQ(player()->getGold(), gold - 5);
        // A cooldown of 0 runs no timer and leaves the clear button off.
        EXPECT_FALSE(panel->getClearButton()->getEnabled());
        panels()->removeViewById(ViewIds::kTraining, false, false, true);
        // The toast has gone before the next case.
        stepSeconds(6, 0.25f);
    }
}

// A rapid training's texts read the general it was for, in time and after its time-out, wherever the
// selection moved meanwhile; the maximum's button check stays on the general shown.
TEST_F(TrainingPanelTest, ARapidTrainingsTextsReadTheGeneralItWasFor) {
    // 505 is at level 2 (next 900), 504 at level 3 (next 1600), 503 at 99, past its maximum of 30.
    const std::string raised = texts()->getOnespellLanguage(4, "updateLevelPromit");
    // The toast can only show whose level was read if the texts for the levels 4, 3 and 99 differ.
    // Were two of them the same, a text made from the selected general's level would pass.
    ASSERT_NE(raised, texts()->getOnespellLanguage(3, "updateLevelPromit"));
    ASSERT_NE(raised, texts()->getOnespellLanguage(99, "updateLevelPromit"));
    // Only the button follows the selection: the row with 503 selected expects 505's toast
    // together with a rapid button that is off.
    const struct {
        const char* name;
        const char* general; // the reply's record of 505
        int selectedAfter;
        bool late;
        std::string toast;
        bool rapidOn;
    } cases[] = {
        {"two levels up, 504 selected", R"("ExpValue":"10","GeneralLevel":"4")", 504, false, raised, true},
        {"two levels up, late", R"("ExpValue":"10","GeneralLevel":"4")", 504, true, raised, true},
        {"past 505's next, short of 504's", R"("ExpValue":"901","GeneralLevel":"2")", 504, false,
         texts()->getOnespellLanguage(30, "GetExpNeedAdvance"), true},
        {"past 505's next, late", R"("ExpValue":"901","GeneralLevel":"2")", 504, true,
         texts()->getOnespellLanguage(30, "GetExpNeedAdvance"), true},
        {"two levels up, 503 at its maximum selected", R"("ExpValue":"10","GeneralLevel":"4")", 503, false,
         raised, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrainingPanel* panel = openLoaded(sampleBody());
        ASSERT_NE(panel, nullptr);
        const std::vector<int> order = ids(panel);
        auto indexOf = [&](int id) {
            return static_cast<int>(std::find(order.begin(), order.end(), id) - order.begin());
        };
        // The rapid training must go out for 505; the selection moves only after the peer has the
        // request.
        panel->TableListCellWithSelected(nullptr, indexOf(505));
        ASSERT_EQ(panel->getGeneralId(), 505);
        game.accept(TrainingPanel::kRapidType,
                    std::string(R"({"IsOverFlow":"0","CDValue":"0","Multiple":"1","TrainExp":"30",)"
                                R"("CostValue":"5","General":{"GeneralId":"505",)") +
                        c.general + "}}");
        const std::size_t sent = game.countOf(TrainingPanel::kRapidType);
        game.holdReplies(true);
        panel->suddenTrain();
        // Wait for the request to arrive before moving the selection, so that what it names was
        // settled while 505 was shown.
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(TrainingPanel::kRapidType) == sent + 1; }));
        EXPECT_EQ(game.messagesOfType(TrainingPanel::kRapidType).back().paraNumber("GeneralId"), 505);
        if (c.late) stepSeconds(BaseView::requestTimeout() + 1);
        panel->TableListCellWithSelected(nullptr, indexOf(c.selectedAfter));
        ASSERT_EQ(panel->getGeneralId(), c.selectedAfter);
        // Read before the release, as the fall of 5 is what marks the reply as handled.
        const int gold = player()->getGold();
        game.holdReplies(false);
        EXPECT_EQ(game.releaseHeld(), 1u);
        // The gold works as the signal for late replies too, when the panel has already stopped
        // waiting.
        ASSERT_TRUE(pumpUntil([&] { return player()->getGold() == gold - 5; }));
        settle();
        EXPECT_EQ(lastToast(), c.toast);
        // The reply's experience lands on 505 in every case: 10 in those that raise the level, 901
        // in the others.
        EXPECT_EQ(panel->getModelByGeneralId(505)->getExpValue(), c.toast == raised ? 10 : 901);
        EXPECT_EQ(panel->getRapidButton()->getEnabled(), c.rapidOn);
        panels()->removeAllView();
        settle();
        stepSeconds(6, 0.25f);
    }
}

TEST_F(TrainingPanelTest, TheCooldownAsksOnceOneTickAfterShowingZero) {
    // A cooldown of 2 s, short enough to step through tick by tick.
    TrainingPanel* panel = openLoaded(bodyWith("\"CDValue\": \"0\"", "\"CDValue\": \"2\""));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(labelText(panel, 21), "00:00:02");
    EXPECT_TRUE(panel->getClearButton()->getEnabled());
    // The answer has a cooldown of 0, so after it there is nothing left to ask about.
    game.accept(TrainingPanel::kCooldownType, sampleBody());
    stepSeconds(1);
    EXPECT_EQ(labelText(panel, 21), "00:00:01");
    stepSeconds(1);
    EXPECT_EQ(labelText(panel, 21), "00:00:00");
    settle();
    // Zero is on show but nothing has been asked: the query belongs to the tick after it.
    EXPECT_EQ(game.countOf(TrainingPanel::kCooldownType), 0u);
    stepSeconds(1);
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(TrainingPanel::kCooldownType) == 1 && !panel->isRequestPending(); }));
    // Three more seconds show that the answered query is not followed by another.
    stepSeconds(3);
    settle();
    EXPECT_EQ(game.countOf(TrainingPanel::kCooldownType), 1u);
    EXPECT_FALSE(panel->getClearButton()->getEnabled());
}

TEST_F(TrainingPanelTest, WithoutTheComponentSheetAReplyLeavesTheCooldownLineAndItsTimer) {
    TrainingPanel* panel = openLoaded(bodyWith("\"CDValue\": \"0\"", "\"CDValue\": \"600\""));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(labelText(panel, 21), "00:10:00");
    ASSERT_TRUE(panel->getClearButton()->getEnabled());
    // The sheet leaves the cache and what stands in its place cannot be read.
    const std::string sheet = Singleton<PathManager>::instance()->getPListFilePath("component.plist");
    // Unloading alone is not enough, since the panel could load the sheet again from its file.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(sheet);
    writeTempFile(sheet, "not a sheet");
    // The temporary folder goes onto the search path so that the unreadable file is found in place
    // of the real sheet.
    engine::FileUtils::sharedFileUtils()->addSearchPath(tempDir(), true);
    ASSERT_FALSE(engine::SpriteFrameCache::sharedSpriteFrameCache()->isSheetLoaded(sheet));
    game.accept(TrainingPanel::kInfoType, sampleBody()); // "CDValue" 0
    panel->ShowfreshInfo(0);
    // The reply is taken as usual; only the cooldown's line and its button stay as they were, at
    // ten minutes and on.
    settleRequest(panel, TrainingPanel::kInfoType, 2);
    EXPECT_EQ(labelText(panel, 21), "00:10:00");
    EXPECT_TRUE(panel->getClearButton()->getEnabled());
    // The timer still runs: its next tick finds the cooldown over and asks.
    game.accept(TrainingPanel::kCooldownType, sampleBody());
    // With 600 s still to count, one tick could not bring the query. That it comes shows that the
    // reply's 0 was kept although the line was not painted.
    stepSeconds(1);
    EXPECT_TRUE(pumpUntil([&] { return game.countOf(TrainingPanel::kCooldownType) == 1; }));
}

TEST_F(TrainingPanelTest, ClearingTheCooldownAndBuyingAQueue) {
    TrainingPanel* panel = openLoaded(bodyWith("\"CDValue\": \"0\"", "\"CDValue\": \"600\""));
    ASSERT_NE(panel, nullptr);
    game.accept(TrainingPanel::kCooldownType, R"({"CDValue":"0","IsOverFlow":"0","GoldenCost":"7"})");
    panel->speedTime();
    settleRequest(panel, TrainingPanel::kCooldownType, 1);
    // IsSpeed is 1 in the request the player pays for.
    EXPECT_EQ(game.messagesOfType(TrainingPanel::kCooldownType).back().paraNumber("IsSpeed"), 1);
    EXPECT_EQ(player()->getGold(), 100000 - 7);
    EXPECT_EQ(panel->getCdValue(), 0);
    EXPECT_FALSE(panel->getClearButton()->getEnabled());

    Global* global = ::global();
    global->setFreeTrainNum(0);
    // Read before any purchase, because an accepted one puts the reply's price in its place.
    const int price = panel->queueGoldCost();
    game.refuse(TrainingPanel::kBuyQueueType, R"({"-15099001":"no"})");
    panel->sendMsgBuyQue();
    settleRequest(panel, TrainingPanel::kBuyQueueType, 1);
    // A refused purchase adds no queue and takes no gold.
    EXPECT_EQ(panel->getTrainQueNum(), 2);
    EXPECT_EQ(player()->getGold(), 100000 - 7);
    game.accept(TrainingPanel::kBuyQueueType, R"({"NextQueCost":"200"})");
    // The refused request was the first of this type, so the purchase that makes 3 queues is the
    // second and the one that makes 4 is the third: queues - 1.
    for (int queues = 3; queues <= 4; ++queues) {
        const int gold = player()->getGold();
        panel->sendMsgBuyQue();
        settleRequest(panel, TrainingPanel::kBuyQueueType, static_cast<std::size_t>(queues - 1));
        EXPECT_EQ(panel->getTrainQueNum(), queues);
        // The first purchase costs the price read before the loop, the second the 200 from the
        // first reply. Both replies name 200, so queueGoldCost still gives the price paid when it
        // is read after the second.
        EXPECT_EQ(player()->getGold(), gold - (queues == 3 ? price : panel->queueGoldCost()));
    }
    EXPECT_EQ(panel->getAddQueCost(), 200);
    // Each accepted purchase brings one free training, from 0 to 2.
    EXPECT_EQ(global->getFreeTrainNum(), 2);
    // The maximum reached: the button goes at once.
    EXPECT_FALSE(panel->getQueueButton()->isVisible());
    EXPECT_FALSE(panel->getQueueButton()->getEnabled());
}

TEST_F(TrainingPanelTest, TheDisplayAsksAgainAtEachFullPeriodAndAtTheEnd) {
    // Started 1699999900; the peer's clock is at 1700000000: 100 s in, 500 s to the first period.
    TrainingPanel* panel = openLoaded(sampleBody());
    ASSERT_NE(panel, nullptr);
    // 100 + 497 = 597 s into the training, three short of a full period, so the opening's request
    // is still the only one.
    stepSeconds(497);
    settle();
    EXPECT_EQ(game.countOf(TrainingPanel::kInfoType), 1u);
    // Now at 601 s: the first period of 600 is over and the display asks once more.
    stepSeconds(4);
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(TrainingPanel::kInfoType) == 2 && !panel->isRequestPending(); }));
    EXPECT_EQ(panel->getTrainingCount(), 1);
}

TEST_F(TrainingPanelTest, ClosingStopsTheTimersAndAsksNothingMore) {
    // A running cooldown as well as the sample's training, so both timers are alive when the panel
    // closes.
    TrainingPanel* panel = openLoaded(bodyWith("\"CDValue\": \"0\"", "\"CDValue\": \"5\""));
    ASSERT_NE(panel, nullptr);
    panels()->removeViewById(ViewIds::kTraining, false, false, true);
    settle();
    // 700 s go past both moments at which an open panel would ask: the end of the 5 s cooldown and
    // the first full period after 500 s.
    stepSeconds(700);
    settle();
    EXPECT_EQ(game.countOf(TrainingPanel::kInfoType), 1u);
    EXPECT_EQ(game.countOf(TrainingPanel::kCooldownType), 0u);
    // Closing leaves the selection shared through Global at 0.
    EXPECT_EQ(global()->getSelectGenInfo(), 0);
}

// The timers' queries go beside the actions: a confirmation made while one is out still leaves.
TEST_F(TrainingPanelTest, AConfirmationMadeWhileATimersQueryIsOutStillLeaves) {
    // 100 s into the running training, 500 s to its first full period; the cooldown ends in 2 s.
    TrainingPanel* panel = openLoaded(bodyWith("\"CDValue\": \"0\"", "\"CDValue\": \"2\""));
    ASSERT_NE(panel, nullptr);
    game.accept(TrainingPanel::kTrainType, R"({"Cost":"10"})");
    game.accept(TrainingPanel::kBuyQueueType, R"({"NextQueCost":"200"})");
    game.accept(TrainingPanel::kCooldownType, sampleBody());
    // With the replies held, the timer's query is still out when the player's action is made.
    game.holdReplies(true);
    // The 2 s of cooldown and the one tick after zero, when the timer asks.
    stepSeconds(3);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TrainingPanel::kCooldownType) == 1; }));
    // A panel that allowed one request at a time, whatever its kind, would drop this training
    // without a word.
    panel->trainGeneral();
    EXPECT_TRUE(pumpUntil([&] { return game.countOf(TrainingPanel::kTrainType) == 1; }));
    game.holdReplies(false);
    // Both are out together: the cooldown's query and the training.
    EXPECT_EQ(game.releaseHeld(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    settle();
    game.holdReplies(true);
    // More than the rest of the first period, so this time it is the display's query that is out.
    stepSeconds(500);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TrainingPanel::kInfoType) == 2; }));
    // The same check with another action, the purchase of a queue.
    panel->sendMsgBuyQue();
    EXPECT_TRUE(pumpUntil([&] { return game.countOf(TrainingPanel::kBuyQueueType) == 1; }));
    game.holdReplies(false);
    // The information query and the purchase, each with its own reply.
    EXPECT_EQ(game.releaseHeld(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    settle();
}

// A timer's query that goes unanswered lets its timer run again: the display asks at its next full
// period, the cooldown on its next tick. The late answers are still taken.
TEST_F(TrainingPanelTest, AnUnansweredTimersQueryAsksAgainAtItsNextTurn) {
    TrainingPanel* panel = openLoaded(bodyWith("\"CDValue\": \"0\"", "\"CDValue\": \"2\""));
    ASSERT_NE(panel, nullptr);
    game.accept(TrainingPanel::kCooldownType, sampleBody());
    // The replies stay held up to the end of the test, so every query here runs into its time-out.
    game.holdReplies(true);
    stepSeconds(3);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TrainingPanel::kCooldownType) == 1; }));
    // One second before the time-out the query still counts as out, and the cooldown's ticks must
    // not send another.
    stepSeconds(BaseView::requestTimeout() - 1);
    settle();
    EXPECT_EQ(game.countOf(TrainingPanel::kCooldownType), 1u);
    // Past the time-out and on to a later tick, which asks again. With the 3 s before and the
    // time-out less 1, the time passed is now 3 + time-out + 2.
    stepSeconds(3);
    EXPECT_TRUE(pumpUntil([&] { return game.countOf(TrainingPanel::kCooldownType) == 2; }));
    // The display's first period comes 500 s after the opening.
    const double toPeriod = 500 - (3 + BaseView::requestTimeout() + 2);
    // One second past the first full period, 501 s after the opening.
    stepSeconds(toPeriod + 1);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TrainingPanel::kInfoType) == 2; }));
    // The display's query times out too, but that alone sends nothing: it waits for its next
    // period, unlike the cooldown.
    stepSeconds(BaseView::requestTimeout() + 1);
    settle();
    EXPECT_EQ(game.countOf(TrainingPanel::kInfoType), 2u);
    // The last two steps make 600 s together, from 501 to 1101 s, just past the second period at
    // 1100.
    stepSeconds(600 - BaseView::requestTimeout() - 1);
    EXPECT_TRUE(pumpUntil([&] { return game.countOf(TrainingPanel::kInfoType) == 3; }));
    game.holdReplies(false);
    game.releaseHeld();
    settle();
    // The late answers came after their time-outs and still leave a sound state: one training and
    // no cooldown.
    EXPECT_EQ(panel->getTrainingCount(), 1);
    EXPECT_EQ(panel->getCdValue(), 0);
}

// A refused information query changes nothing and says nothing: neither the loading 15092 (the train
// button stays hidden) nor the cooldown's 15094.
TEST_F(TrainingPanelTest, ARefusedQuerySaysNothing) {
    game.refuse(TrainingPanel::kInfoType, R"({"-15092001":"closed"})");
    ASSERT_TRUE(panels()->open(ViewIds::kTraining, PanelArgs{}));
    auto* panel = dynamic_cast<TrainingPanel*>(panels()->getPanelById(ViewIds::kTraining));
    ASSERT_NE(panel, nullptr);
    settleRequest(panel, TrainingPanel::kInfoType, 1);
    // Gives a toast the time to come up before its absence is checked.
    settle();
    EXPECT_TRUE(runningToasts().empty()) << lastToast();
    EXPECT_FALSE(panel->getTrainButton()->isVisible());
    panels()->removeViewById(ViewIds::kTraining, false, false, true);

    panel = openLoaded(bodyWith("\"CDValue\": \"0\"", "\"CDValue\": \"1\""));
    ASSERT_NE(panel, nullptr);
    // Set only after the panel has loaded, when the cooldown of 1 s is already running.
    game.refuse(TrainingPanel::kCooldownType, R"({"-15094001":"closed"})");
    // The query comes two seconds in. The seconds after it would show a second query if the
    // refusal made the timer ask again.
    stepSeconds(6, 0.25f);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TrainingPanel::kCooldownType) == 1; }));
    settle();
    EXPECT_TRUE(runningToasts().empty()) << lastToast();
    EXPECT_EQ(panel->getCdValue(), 0);
}

// The rapid-training button goes off while its 15093 is out; unanswered or not sent, it comes back.
TEST_F(TrainingPanelTest, AnUnansweredOrUnsentRapidTrainingGivesTheButtonBack) {
    TrainingPanel* panel = openLoaded(sampleBody());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->getRapidButton()->getEnabled());
    game.holdReplies(true);
    panel->suddenTrain();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TrainingPanel::kRapidType) == 1; }));
    // Off while the request is out, so a second press cannot send and pay for another.
    EXPECT_FALSE(panel->getRapidButton()->getEnabled());
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_TRUE(panel->getRapidButton()->getEnabled());
    // The late reply is let through before the connection is dropped, so it cannot mix with the
    // second half of the test.
    game.holdReplies(false);
    game.releaseHeld();
    settle();
    ASSERT_TRUE(dropGameConnection());
    // Without a connection nothing is sent, so neither a reply nor a time-out would ever turn the
    // button on again; it has to be on as soon as the call returns.
    panel->suddenTrain();
    EXPECT_TRUE(panel->getRapidButton()->getEnabled());
}

TEST_F(TrainingPanelTest, ARapidTrainingOutAcrossATabSwitchLandsOnTheKeptPageAndTheTabAsksAgain) {
    // The training ground as the generals window's middle page, its tab chosen.
    game.accept(TrainingPanel::kInfoType, sampleBody());
    auto* training = TrainingPanel::create(0, 0);
    ASSERT_NE(training, nullptr);
    training->retain();
    auto* other = new BaseView();
    // Two pages, with the training ground as the second, index 1.
    xTab* window = xTab::create(training->getContentSize(), 1);
    window->initWithLayers(other, training, nullptr);
    // Ties each page to the function run when its tab is chosen. For the training page that is
    // ShowfreshInfo, which sends the information request.
    window->addFun(other, callfuncO_selector(BaseView::update), nullptr);
    window->addFun(training, callfuncO_selector(TrainingPanel::ShowfreshInfo), nullptr);
    popup->addChild(window);
    // Choosing the tab is what asks for the generals; the page itself was created without opening
    // it as a view.
    window->switchTo(1);
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(TrainingPanel::kInfoType) == 1 && !training->isRequestPending(); }));
    ASSERT_TRUE(training->getRapidButton()->getEnabled());
    // A reference of its own, so that this general can still be read after its page was hidden and
    // the reply handled.
    engine::RefPtr<GeneralModel> shown(training->selectedModel());
    ASSERT_NE(shown, nullptr);

    // Switched away while the rapid training is out: the page keeps it, and its accepted reply writes
    // the gold and the general's experience on the hidden page.
    game.holdReplies(true);
    game.accept(TrainingPanel::kRapidType,
                R"({"IsOverFlow":"0","CDValue":"0","Multiple":"1","TrainExp":"30","CostValue":"5",)"
                R"("General":{"GeneralId":")" +
                    std::to_string(shown->getGeneralId()) + R"(","ExpValue":"999","GeneralLevel":"1"}})");
    training->suddenTrain();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TrainingPanel::kRapidType) == 1; }));
    EXPECT_FALSE(training->getRapidButton()->getEnabled());
    window->switchTo(0);
    // Hiding the page must not drop the request, or the server would have taken the gold while the
    // client never wrote it.
    EXPECT_TRUE(training->isRequestPending());
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return !training->isRequestPending(); }));
    // 999 on the same model shows that the reply reached the general who was shown when the
    // request left.
    EXPECT_EQ(shown->getExpValue(), 999);
    EXPECT_EQ(player()->getGold(), 100000 - 5);
    EXPECT_EQ(training->getRapidLeft(), 6);
    // Shown again, the page asks for its generals; the button as the state has it.
    window->switchTo(1);
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(TrainingPanel::kInfoType) == 2 && !training->isRequestPending(); }));
    // The fresh information does not take the 5 gold a second time.
    EXPECT_EQ(player()->getGold(), 100000 - 5);
    EXPECT_TRUE(training->getRapidButton()->getEnabled());
    window->removeFromParent();
}

// The guide's marks of a task that leads to the training tab, and a guide layer to point on.
class TrainingGuideTest : public TrainingPanelTest {
protected:
    // Puts two bare layers on the running scene and hands them to Global: the guide's marks are
    // found under the first, the prompts under the second.
    void SetUp() override {
        TrainingPanelTest::SetUp();
        guide = engine::Layer::create();
        top = engine::Layer::create();
        engine::Director::sharedDirector()->getRunningScene()->addChild(guide);
        engine::Director::sharedDirector()->getRunningScene()->addChild(top);
        global()->setGuideLayer(guide);
        global()->setTopLayer(top);
    }
    // The task is cleared and both slots in Global are emptied before the layers are removed, so
    // neither the guide nor a prompt can reach a layer that is gone. The base fixture goes last.
    void TearDown() override {
        task()->updateTaskData(0, 0, 0, 0, 0, 0, 0);
        global()->setGuideLayer(nullptr);
        global()->setTopLayer(nullptr);
        guide->removeFromParentAndCleanup(true);
        top->removeFromParentAndCleanup(true);
        TrainingPanelTest::TearDown();
    }
    static TaskIndexController* task() { return tasks(); }
    // With this task data the panel takes itself as led by the guide; all zeros, as in TearDown,
    // means not led.
    static void leadHere() { task()->updateTaskData(1, 14, 1, 2, 101, 0, 0); }
    // This member hides the function of the same name inside the tests, which is why they call
    // ::guide().
    engine::Layer* guide = nullptr;
    engine::Layer* top = nullptr;
};

TEST_F(TrainingPanelTest, TheWorkPositionIconFollowsTheShownGeneral) {
    TrainingPanel* panel = openLoaded(sampleBody());
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getWorkIcon(), nullptr);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // 505 (type 106) works in position 2, 502 (type 104) in 4, 503 (type 103) in 3.
    const struct {
        int row;
        const char* frame;
    } rows[] = {{0, "Armskill2.png"}, {2, "Armskill4.png"}, {3, "Armskill3.png"}};
    // The row numbers follow the sample's sorted order: 0 is 505, 2 is 502 and 3 is 503.
    for (const auto& row : rows) {
        panel->TableListCellWithSelected(nullptr, row.row);
        panel->showGeneralInfo(row.row);
        engine::SpriteFrame* expected = frames->spriteFrameByName(row.frame);
        // An unknown frame name would give null, and comparing the icon with that would prove
        // nothing.
        ASSERT_NE(expected, nullptr) << row.frame;
        EXPECT_TRUE(panel->getWorkIcon()->isFrameDisplayed(expected)) << row.frame;
    }
}

TEST_F(TrainingGuideTest, TheGuideSelectsTheFirstQualityFiveGeneralAndPointsAtTheRapidButton) {
    NewIndexController* pointer = ::guide();
    // Being led and having a general of quality 5 are both needed to move the selection. Without
    // such a general the first row stays selected, though the guide still points at the button.
    const struct {
        const char* name;
        bool led;
        std::string body;
        int selected;
    } cases[] = {
        {"led, quality 5 at row 2", true, sampleBody(), 2},
        {"led, no quality 5", true, bodyWith("\"GeneralType\": \"104\"", "\"GeneralType\": \"103\""), 0},
        {"not led", false, sampleBody(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Marks left by the case before would make the third case fail and let the second pass
        // without new ones.
        guide->removeAllChildrenWithCleanup(true);
        if (c.led)
            leadHere();
        else
            task()->updateTaskData(0, 0, 0, 0, 0, 0, 0);
        TrainingPanel* panel = openLoaded(c.body);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getSelectedIndex(), c.selected);
        // The shared selection has to move with the panel's own, also when the guide and not a tap
        // has chosen the row.
        EXPECT_EQ(global()->getSelectGenInfo(), c.selected);
        if (c.selected == 2) {
            EXPECT_EQ(panel->getGeneralId(), 502);
        }
        if (c.led) {
            // The mask and the pointer over the rapid-training button.
            ASSERT_NE(guide->getChildByTag(999), nullptr);
            ASSERT_NE(guide->getChildByTag(111), nullptr);
            XButton* rapid = panel->getRapidButton();
            // The pointer is placed at the button's anchor in world coordinates, so the check
            // holds wherever the panel puts the button.
            EXPECT_EQ(guide->getChildByTag(111)->getPosition(),
                      rapid->convertToWorldSpace(rapid->getAnchorPointInPoints()));
            EXPECT_EQ(pointer->getPointerKind(), 2);
            EXPECT_EQ(pointer->getPointerTipId(), 5);
        } else {
            // Not led, neither the mask nor the pointer may appear.
            EXPECT_EQ(guide->getChildByTag(999), nullptr);
            EXPECT_EQ(guide->getChildByTag(111), nullptr);
        }
        panels()->removeViewById(ViewIds::kTraining, false, false, true);
    }
}

TEST_F(TrainingGuideTest, TheTrainButtonTakesTheTaskHandAndClearsTheGuidedTask) {
    leadHere();
    TrainingPanel* panel = openLoaded(sampleBody());
    ASSERT_NE(panel, nullptr);
    // The hand is set up by the test itself, so that its removal can be put down to the button.
    task()->createTaskCell(1, engine::Point(10, 10), nullptr);
    ASSERT_NE(guide->getChildByTag(TaskIndexController::kTaskHandTag), nullptr);
    panel->buttonCallBack();
    EXPECT_EQ(guide->getChildByTag(TaskIndexController::kTaskHandTag), nullptr);
    // Both values at 0 mean that the task no longer leads here, which the second press relies on.
    EXPECT_EQ(task()->getNumbyTag("markflag"), 0);
    EXPECT_EQ(task()->getNumbyTag("tabtag"), 0);
    // Not led: the hand stays.
    task()->createTaskCell(1, engine::Point(10, 10), nullptr);
    // The first press cleared the task, so this one finds nothing leading here and must leave the
    // new hand alone.
    panel->buttonCallBack();
    EXPECT_NE(guide->getChildByTag(TaskIndexController::kTaskHandTag), nullptr);
}

TEST_F(TrainingGuideTest, ClosingTheGeneralsWindowUnderTheGuideTakesItsMarksAway) {
    NewIndexController* pointer = ::guide();
    TrainingPanel* panel = openLoaded(sampleBody());
    ASSERT_NE(panel, nullptr);
    // Counted beforehand, because the fixture itself has already updated the task data and only
    // the differences matter.
    const int updates = task()->getUpdates();
    const int pointings = pointer->getTaskIconPointings();
    panel->closeTrainingPanel();
    EXPECT_EQ(task()->getUpdates(), updates) << "not led: nothing";
    leadHere();
    // Puts up the mask under tag 999 and the pointer under tag 111, the marks the close has to
    // take away.
    panel->pointStartBtn();
    ASSERT_NE(guide->getChildByTag(999), nullptr);
    // New marks may come up under the same tags, so the old ones are followed by weak pointers:
    // gone or without a parent both count as removed, and neither keeps them alive.
    engine::WeakPtr<engine::Node> startMask(guide->getChildByTag(999));
    engine::WeakPtr<engine::Node> startPointer(guide->getChildByTag(111));
    panel->closeTrainingPanel();
    // The start button's marks go; what stands now points at the task icon.
    EXPECT_TRUE(!startMask.get() || !startMask.get()->getParent());
    EXPECT_TRUE(!startPointer.get() || !startPointer.get()->getParent());
    // A new pointer need not be there; if one is, it must be the task icon's and not the start
    // button's.
    if (auto* next = dynamic_cast<NewIndexCell*>(guide->getChildByTag(111))) {
        EXPECT_EQ(next->getTipId(), 54);
    }
    // The close under the guide updates the task and points at the icon exactly once each.
    EXPECT_EQ(task()->getUpdates(), updates + 1);
    EXPECT_EQ(pointer->getTaskIconPointings(), pointings + 1);
}

TEST_F(TrainingGuideTest, AnAcceptedRapidTrainingPointsAtTheGeneralsWindowsClose) {
    leadHere();
    // The training ground as the generals window's page: a frame of its own under 553.
    game.accept(TrainingPanel::kInfoType, sampleBody());
    TrainingPanel* panel = TrainingPanel::create(0, 0);
    ASSERT_NE(panel, nullptr);
    // The page stands under the generals window's id, whose close button the pointer is to find.
    panels()->PopUpView(panel, ViewIds::kGeneralsInfoControl, {.title = ""});
    panel->ShowfreshInfo(0);
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    game.accept(TrainingPanel::kRapidType,
                R"({"IsOverFlow":"0","CDValue":"0","Multiple":"1","TrainExp":"30",)"
                R"("CostValue":"5","General":{"GeneralId":"502","ExpValue":"60",)"
                R"("GeneralLevel":"1"}})");
    // Loading under the guide has already put a pointer up. It is taken away so that the one found
    // later can only come from the rapid training's reply.
    guide->removeChildByTag(111, true);
    panel->suddenTrain();
    settleRequest(panel, TrainingPanel::kRapidType, 1);
    ASSERT_NE(guide->getChildByTag(111), nullptr);
    EXPECT_EQ(::guide()->getPointerDirection(), 7);
    EXPECT_EQ(::guide()->getPointerTipId(), 81);
    panels()->removeViewById(ViewIds::kGeneralsInfoControl, false, false, true);
}

TEST_F(TrainingGuideTest, TheThirtyMinuteRapidPromptAsksThenTrains) {
    TrainingPanel* panel = openLoaded(sampleBody());
    ASSERT_NE(panel, nullptr);
    // The row supplies the experience per minute used in the expected prompt.
    BuildingCfgModel* row = Singleton<BuildCfgListModel>::instance()->getConfigByLevel(3);
    ASSERT_NE(row, nullptr);
    // Only asks: the request leaves when the prompt is confirmed further down.
    panel->suddenCallBack();
    auto* tip = dynamic_cast<Tip*>(top->getChildByTag(Tip::kTag));
    ASSERT_NE(tip, nullptr);
    // The prompt names the copper price and the experience of 30 minutes; with 6 a minute that
    // would read 180.
    EXPECT_EQ(std::string(tip->getMessageLabel()->getString()),
              panelText("suddenCopperTip",
                        {std::to_string(panel->trainCopperCost()), std::to_string(30 * row->getTrainExp())}));
    // The general in this reply is empty, which must not keep the request from coming to its end.
    game.accept(TrainingPanel::kRapidType,
                R"({"IsOverFlow":"0","CDValue":"0","Multiple":"1","TrainExp":"30",)"
                R"("CostValue":"5","General":{}})");
    // The player's yes, which sends the one rapid training counted next.
    tip->sureHandler();
    settleRequest(panel, TrainingPanel::kRapidType, 1);
}

// The generals window opened on its details page, whose own selection leaves a general's id in the shared
// slot: back on the training page, the general shown is the page's own selection, and the train button's
// prompt, the one-second refresh and the general the requests name are that general's.
TEST_F(TrainingGuideTest, AfterTheDetailsPageTheTrainingPageActsOnTheGeneralItShows) {
    // The window's other pages ask the peer as well, so it needs replies beyond the training
    // ground's own.
    ASSERT_TRUE(game.loadFeatureReplies(VELMO_TEST_DATA));
    game.accept(TrainingPanel::kInfoType, sampleBody());
    ASSERT_TRUE(panels()->open(ViewIds::kGeneralsInfoControl,
                               {.first = 0, .second = 1, .panel = "the general window"}));
    auto* window = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kGeneralsInfoControl));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->getCurrentIndex(), 0);
    auto* training = dynamic_cast<TrainingPanel*>(window->getViewByIndex(1));
    ASSERT_NE(training, nullptr);
    // Goes through the window's own tab handler, so each change of page runs what a player's touch
    // would.
    auto touchTab = [&](int index) { window->clickLabelHadler(window->getTabBtnByIndex(index)); };
    settle();

    touchTab(1);
    settleRequest(training, TrainingPanel::kInfoType, 1);
    // 502 is the one training.
    training->TableListCellWithSelected(nullptr, 2);
    ASSERT_EQ(training->getGeneralId(), 502);
    // Choosing the details page sends 15013. Waiting for one more of them shows that this page was
    // really loaded and has made its own selection before the way back.
    const std::size_t rosterAsks = game.countOf(15013);
    touchTab(0);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15013) == rosterAsks + 1; }));
    settle();
    touchTab(1);
    // Coming back asks for the generals a second time; the checks below read the list from that
    // reply.
    settleRequest(training, TrainingPanel::kInfoType, 2);

    GeneralModel* acted = training->selectedModel();
    ASSERT_NE(acted, nullptr);
    EXPECT_EQ(training->getGeneralId(), 502);
    EXPECT_EQ(acted->getGeneralId(), training->getGeneralId());
    // The shared slot must hold the row number again. Read as an index, a general's id such as 502
    // would point far outside the five rows.
    EXPECT_EQ(global()->getSelectGenInfo(), training->getSelectedIndex());
    // The train button asks to cancel the training shown.
    training->buttonCallBack();
    auto* tip = dynamic_cast<Tip*>(top->getChildByTag(Tip::kTag));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(std::string(tip->getMessageLabel()->getString()), panelText("cancelTrainTip"));
    // Answered with no, so that 502 goes on training for the refresh checked next.
    tip->cancelHandler();
    // The refresh paints the shown general's own count-down (painted at the tick, a second before now).
    stepSeconds(1.0);
    const int now = Singleton<TimerManager>::instance()->getServerTime();
    // The label may have been painted just before the clock moved on, so the time left now and one
    // second more are both right.
    EXPECT_TRUE(labelText(training, 15) == StringUtils::formatTime(1700028700 - now) ||
                labelText(training, 15) == StringUtils::formatTime(1700028700 - now + 1))
        << labelText(training, 15);

    // An idle general tapped then: its count-down stays at zero through the refresh, and a cancel names
    // nobody but the general shown.
    training->TableListCellWithSelected(nullptr, 4);
    ASSERT_EQ(training->getGeneralId(), 501);
    // One refresh has to pass, since that is where another general's count-down could be painted
    // over this one.
    stepSeconds(1.0);
    EXPECT_EQ(labelText(training, 15), "00:00:00");
    EXPECT_EQ(labelText(training, 17), "0");
    training->buttonCallBack();
    tip = dynamic_cast<Tip*>(top->getChildByTag(Tip::kTag));
    ASSERT_NE(tip, nullptr);
    // 501 is idle, so any prompt but the cancelling one is accepted here.
    EXPECT_NE(std::string(tip->getMessageLabel()->getString()), panelText("cancelTrainTip"));
    tip->cancelHandler();
    panels()->removeViewById(ViewIds::kGeneralsInfoControl, false, false, true);
}

} // namespace

// Numbers at and past the ends of the int range: costs never below zero, counts never below zero, and the
// sums and differences kept in int saturate instead of wrapping.
TEST_F(TrainingPanelTest, RepliesAtTheEndsOfTheIntRangeNeitherWrapNorGoBelowZero) {
    TrainingPanel* panel = openLoaded(sampleBody());
    ASSERT_NE(panel, nullptr);
    using Handler = void (TrainingPanel::*)(engine::Object*);
    // Each case hands a reply straight to the handler named, without the peer, and gives the
    // copper and gold expected afterwards.
    struct Case {
        const char* what;
        Handler handler;
        const char* body;
        int copper, gold;
    };
    // -2147483649 is one below the lowest int. Wrapped it would become a cost of 2147483647; held
    // at 0 it leaves the money alone. The refund is 100000 + 2147483647, which stops at INT_MAX
    // where a wrapped sum would turn negative.
    const Case cases[] = {
        {"a negative training cost", &TrainingPanel::practiseGeneral, R"({"Cost":"-2147483649"})", 100000,
         100000},
        {"a refund past the top", &TrainingPanel::cancelTrain, R"({"GainValue":"2147483647"})", INT_MAX,
         100000},
        {"a negative speed-up cost", &TrainingPanel::speedUpPractise, R"({"GoldenCost":"-2147483649"})",
         100000, 100000},
        {"a negative rapid cost", &TrainingPanel::suddenTraining, R"({"CostValue":"-2147483649"})", 100000,
         100000},
    };
    for (const Case& c : cases) {
        // Set back for every case, since the refund leaves the copper at INT_MAX.
        player()->setCopper(100000);
        player()->setGold(100000);
        // The body is wrapped as an accepted reply, with flag 1, the form the handlers get from
        // the network.
        const std::string text = std::string(R"({"flag":1,"body":)") + c.body + "}";
        engine::RefPtr<engine::Object> reply(CJsonReader::CJsonToObjectHaveInt(text.c_str(), text.size()));
        (panel->*c.handler)(reply.get());
        EXPECT_EQ(player()->getCopper(), c.copper) << c.what;
        EXPECT_EQ(player()->getGold(), c.gold) << c.what;
    }
    // Rapid trainings left: the most there can be less a negative count taken, not a wrapped difference.
    const std::string detail =
        R"({"flag":1,"body":{"PraDetail":{"MaxRapidPractiseCount":"2147483647","RapidCout":"-1"}}})";
    engine::RefPtr<engine::Object> reply(CJsonReader::CJsonToObjectHaveInt(detail.c_str(), detail.size()));
    panel->coolingTime(reply.get());
    // 2147483647 - (-1) is one more than an int holds, so the count stays at INT_MAX instead of
    // turning negative.
    EXPECT_EQ(panel->getRapidLeft(), INT_MAX);
    // A bought queue with a negative next price keeps a price of 0.
    const std::string queue = R"({"flag":1,"body":{"NextQueCost":"-40"}})";
    engine::RefPtr<engine::Object> bought(CJsonReader::CJsonToObjectHaveInt(queue.c_str(), queue.size()));
    panel->getMsgQue(bought.get());
    // -40 ends as 0, so a later purchase cannot add gold.
    EXPECT_EQ(panel->getAddQueCost(), 0);
}
