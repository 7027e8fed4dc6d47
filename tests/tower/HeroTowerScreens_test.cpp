// The hero tower's screens around a fight, on the sample assets: the boxes of a won fight (the pick,
// the 7 s automatic pick among the closed boxes, the others revealed in list order), the result's
// victory and defeat screens with the paid continue over the loopback game peer, and the rest between
// two groups counted down on the game clock.
#include "battle/hud/GeneralBattleRewardCell.h"
#include "battle/rules/RewardModel.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Random.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "support/TouchCounter.h"
#include "support/TouchTap.h"
#include "tower/HeroTowerBonusPanel.h"
#include "tower/HeroTowerPanel.h"
#include "tower/HeroTowerResultPanel.h"
#include "tower/RunWarWaitPanel.h"
#include "tower/TowerViewIds.h"
#include "ui/BaseView.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

namespace {

// Builds rewards whose goods ids count up from 1 in list order, while a non-zero entry marks the
// won one. rewards({0, 1}) gives ids 1 and 2 with id 2 won, so an id alone tells which reward a
// box shows. The callers hold the list in a RefPtr while they step frames.
engine::Array* rewards(std::initializer_list<int> willGet) {
    engine::Array* list = engine::Array::create();
    int id = 1;
    for (int w : willGet) {
        RewardModel* r = RewardModel::create();
        r->setWillGet(w);
        r->setGoodesType(1);
        r->setGoodesId(id++);
        r->setGoodesNum(10);
        list->addObject(r);
    }
    return list;
}

// 0 stands for a box that shows nothing. The ids start at 1, so it can't be mistaken for a reward.
int idOf(RewardModel* r) {
    return r ? r->getGoodesId() : 0;
}

class TowerScreensTest : public PanelNetTest {
protected:
    // Wraps one result object as a whole reply, under key "0" of the body, because the result
    // panel is created from the full reply and not from the inner object. Gives null if the text
    // doesn't parse to a dictionary.
    engine::Dictionary* result(const std::string& first) {
        const std::string text = R"({"flag":1,"body":{"0":)" + first + "}}";
        return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(text.c_str(), text.size()));
    }
    // Looks only at toasts still running and compares the whole text, so it has to be called soon
    // after the action that raises the toast.
    bool toastShown(const std::string& key) {
        const std::string wanted = panelText(key);
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == wanted) return true;
        return false;
    }
};

// --- the boxes ------------------------------------------------------------------------------------

TEST_F(TowerScreensTest, ThePickedBoxShowsTheWonRewardAndTheOthersFollowInListOrder) {
    // The won reward goes to the picked box wherever it stands in the list, and the rest fill the
    // other boxes from left to right. In the last case id 2 is won and box 4 is picked: box 4
    // shows 2, and boxes 0 to 3 take the remaining ids 1, 3, 4 and 5.
    const struct {
        std::vector<int> willGet;
        int picked;
        std::vector<int> shown; // goods id each box ends showing
    } cases[] = {
        {{0, 1, 0}, 0, {2, 1, 3}},
        {{1, 0, 0}, 2, {2, 3, 1}},
        {{0, 0, 1}, 1, {1, 3, 2}},
        {{0, 1, 0, 0, 0}, 4, {1, 3, 4, 5, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked);
        engine::Array* list = engine::Array::create();
        int id = 1;
        for (int w : c.willGet) {
            RewardModel* r = RewardModel::create();
            r->setWillGet(w);
            r->setGoodesType(1);
            r->setGoodesId(id++);
            list->addObject(r);
        }
        // Keeps the list alive for the whole case, as the panel is stepped through many frames
        // below.
        engine::RefPtr<engine::Array> keep(list);
        engine::RefPtr<HeroTowerBonusPanel> boxes(HeroTowerBonusPanel::create(list));
        ASSERT_NE(boxes, nullptr);
        popup->addChild(boxes.get());
        // Three boxes fit side by side, so only the case with five scrolls.
        EXPECT_EQ(boxes->getTable()->getIsScroll(), c.willGet.size() > 3);
        EXPECT_FALSE(boxes->getContinueButton()->isVisible());
        boxes->TableListCellWithSelected(nullptr, c.picked);
        // A second press on another box, which must be ignored. The remainder keeps it within the
        // first three boxes and off the picked one: pick 4 gives box 2, pick 2 gives box 0.
        boxes->TableListCellWithSelected(nullptr, (c.picked + 1) % 3);
        // The picked box turns at once, before any frame is stepped. The others must still be
        // closed here.
        EXPECT_EQ(idOf(boxes->shownAt(c.picked)), c.shown[static_cast<std::size_t>(c.picked)]);
        for (int i = 0; i < boxes->getBoxNum(); ++i) {
            if (i == c.picked) continue;
            EXPECT_EQ(boxes->shownAt(i), nullptr) << "one pick: box " << i;
        }
        // Long enough for the remaining boxes to turn and the continue to appear.
        stepSeconds(1.1, 0.1f);
        for (int i = 0; i < boxes->getBoxNum(); ++i)
            EXPECT_EQ(idOf(boxes->shownAt(i)), c.shown[static_cast<std::size_t>(i)]) << i;
        EXPECT_TRUE(boxes->getContinueButton()->isVisible());
        // The automatic pick later changes nothing.
        stepSeconds(7, 0.5f);
        // The seven-second limit has passed by now, so this would catch a timer that still picks
        // after the player has.
        EXPECT_EQ(idOf(boxes->shownAt(c.picked)), c.shown[static_cast<std::size_t>(c.picked)]);
        testsupport::EventCounter closed;
        GameEventListener::shareGameEventListener()->addEventListener(
            &closed, callfuncO_selector(testsupport::EventCounter::onEvent), "CLOSE_BONUS_PANEL", nullptr);
        // Calls the continue's handler directly. It takes the panel out of its parent and sends
        // the event once. The RefPtr keeps the panel alive, so its parent can still be read.
        boxes->toTouchBtn();
        EXPECT_EQ(boxes->getParent(), nullptr);
        EXPECT_EQ(closed.count, 1);
        GameEventListener::shareGameEventListener()->removeEventListener(&closed, "CLOSE_BONUS_PANEL");
    }
}

TEST_F(TowerScreensTest, AfterSevenSecondsABoxIsPickedAmongThoseThatExist) {
    // Several seeds, as a draw that could land outside the two boxes might go unnoticed with a
    // single one.
    for (long seed : {1L, 2L, 3L, 7L, 11L, 12345L}) {
        SCOPED_TRACE(seed);
        // Seeding the shared generator makes the automatic draw repeatable for each seed.
        engine::Random::shared().seed(seed);
        engine::RefPtr<engine::Array> list(rewards({0, 1}));
        HeroTowerBonusPanel* boxes = HeroTowerBonusPanel::create(list.get());
        ASSERT_NE(boxes, nullptr);
        popup->addChild(boxes);
        // Thirteen frames of 0.5 s, the first of which only starts the clock, count as 6 s. The
        // two frames after the check bring it to 7 s, exactly the limit.
        stepSeconds(6.5, 0.5f);
        EXPECT_FALSE(boxes->isOpened()) << "not before 7 s";
        stepSeconds(1, 0.5f); // the first frame only starts the clock
        ASSERT_TRUE(boxes->isOpened());
        // Either box may be drawn, so the test finds the open one instead of expecting a fixed
        // index. The won reward must be in it whichever it is.
        const int picked = boxes->shownAt(0) ? 0 : 1;
        ASSERT_NE(boxes->shownAt(picked), nullptr);
        EXPECT_EQ(idOf(boxes->shownAt(picked)), 2) << "the won reward";
        stepSeconds(1.1, 0.1f);
        // With two boxes the other index is 1 - picked, and the only reward left for it is id 1.
        EXPECT_EQ(idOf(boxes->shownAt(1 - picked)), 1);
        // The panel is held by a plain pointer and belongs to the popup, so it is removed before
        // the next seed adds another.
        boxes->removeFromParentAndCleanup(true);
    }
    // The draw counts among the closed boxes only.
    engine::RefPtr<engine::Array> list(rewards({0, 1, 0}));
    engine::RefPtr<HeroTowerBonusPanel> boxes(HeroTowerBonusPanel::create(list.get()));
    ASSERT_NE(boxes, nullptr);
    // With three closed boxes the draw wraps round: 3 gives box 0, and -1 gives box 2. The
    // negative case matters because the remainder of -1 by 3 is -1 in C++, which is no valid
    // index.
    const struct { int draw, box; } draws[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 2}};
    for (const auto& d : draws)
        EXPECT_EQ(boxes->pickIndex(d.draw), d.box) << d.draw;
}

TEST_F(TowerScreensTest, WithoutAWonRewardOrBoxesTheContinueComesWhenTheTimeIsUp) {
    for (bool empty : {true, false}) {
        SCOPED_TRACE(empty);
        // Two ways to have nothing to win: no boxes at all, or three boxes of which none is marked
        // as won. In both the panel must not leave the player stuck.
        engine::RefPtr<engine::Array> list(empty ? engine::Array::create() : rewards({0, 0, 0}));
        HeroTowerBonusPanel* boxes = HeroTowerBonusPanel::create(list.get());
        ASSERT_NE(boxes, nullptr);
        popup->addChild(boxes);
        // Counts as 6 s on the panel's clock, so the continue must still be hidden.
        stepSeconds(6.5, 0.5f);
        EXPECT_FALSE(boxes->getContinueButton()->isVisible());
        stepSeconds(1, 0.5f);
        EXPECT_TRUE(boxes->getContinueButton()->isVisible());
        // Running out of time without a won reward must open no box.
        for (int i = 0; i < boxes->getBoxNum(); ++i)
            EXPECT_EQ(boxes->shownAt(i), nullptr);
        boxes->removeFromParentAndCleanup(true);
    }
}

TEST_F(TowerScreensTest, TheHiddenContinueTakesNoTapUntilTheBoxesHaveTurned) {
    engine::RefPtr<engine::Array> list(rewards({0, 1, 0}));
    engine::RefPtr<HeroTowerBonusPanel> boxes(HeroTowerBonusPanel::create(list.get()));
    ASSERT_NE(boxes, nullptr);
    popup->addChild(boxes.get());
    testsupport::EventCounter closed;
    GameEventListener::shareGameEventListener()->addEventListener(
        &closed, callfuncO_selector(testsupport::EventCounter::onEvent), "CLOSE_BONUS_PANEL", nullptr);
    XCustomButton* go = boxes->getContinueButton();
    ASSERT_NE(go, nullptr);
    ASSERT_FALSE(go->isVisible());
    // A real tap goes through the touch handling, unlike the direct handler calls in the tests
    // above. It aims at the centre of the button while it is hidden, where an invisible button
    // could still take it.
    testsupport::tap(1, testsupport::centreOf(go));
    EXPECT_EQ(boxes->getParent(), popup);
    EXPECT_EQ(closed.count, 0);
    boxes->TableListCellWithSelected(nullptr, 0);
    stepSeconds(1.1, 0.1f);
    ASSERT_TRUE(go->isVisible());
    // The same spot works once the button is visible, which proves that the first tap was refused
    // and didn't simply miss.
    testsupport::tap(2, testsupport::centreOf(go));
    EXPECT_EQ(boxes->getParent(), nullptr);
    EXPECT_EQ(closed.count, 1);
    GameEventListener::shareGameEventListener()->removeEventListener(&closed, "CLOSE_BONUS_PANEL");
}

// --- the result -----------------------------------------------------------------------------------

TEST_F(TowerScreensTest, AVictoryWithBoxesShowsThemFirstThenItsRewards) {
    // The presence of bReward5 decides whether boxes come first, not its content: the empty array
    // in the second case still counts. Result is accepted as the string "1" and as the number 1.
    // Five rewards fit the table, and the sixth makes it scroll.
    const struct {
        const char* first;
        bool boxes;
        int rewards;
        bool scrolls;
    } cases[] = {
        {R"({"Result":"1","bReward5":[{"WillGet":1,"GoodsNum":5,"RewardType":1,"GoodsId":2}],)"
         R"("bReward":[{"RewardType":1,"GoodsId":2,"GoodsNum":5}]})",
         true, 1, false},
        {R"({"Result":"1","bReward5":[],"bReward":[]})", true, 0, false},
        {R"({"Result":"1","bReward":[{"RewardType":1,"GoodsId":1,"GoodsNum":1},)"
         R"({"RewardType":1,"GoodsId":2,"GoodsNum":1},{"RewardType":1,"GoodsId":3,"GoodsNum":1},)"
         R"({"RewardType":1,"GoodsId":4,"GoodsNum":1},{"RewardType":1,"GoodsId":5,"GoodsNum":1}]})",
         false, 5, false},
        {R"({"Result":1,"bReward":[{"RewardType":1,"GoodsId":1,"GoodsNum":1},)"
         R"({"RewardType":1,"GoodsId":2,"GoodsNum":1},{"RewardType":1,"GoodsId":3,"GoodsNum":1},)"
         R"({"RewardType":1,"GoodsId":4,"GoodsNum":1},{"RewardType":1,"GoodsId":5,"GoodsNum":1},)"
         R"({"RewardType":1,"GoodsId":6,"GoodsNum":1}]})",
         false, 6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        engine::RefPtr<engine::Dictionary> reply(result(c.first));
        HeroTowerResultPanel* panel = HeroTowerResultPanel::create(reply.get());
        ASSERT_NE(panel, nullptr);
        popup->addChild(panel);
        EXPECT_TRUE(panel->isVictory());
        EXPECT_EQ(panel->getBoxRewards() != nullptr, c.boxes);
        // The success screen and the boxes exclude each other: it is up at once without boxes, and
        // held back with them.
        EXPECT_EQ(panel->isSuccessShown(), !c.boxes);
        if (c.boxes) {
            // Sent by hand in place of playing the boxes through. This event is all the result
            // panel waits for before it shows its success screen.
            GameEventListener::shareGameEventListener()->dispatcherEvent("CLOSE_BONUS_PANEL", nullptr);
            EXPECT_TRUE(panel->isSuccessShown());
        }
        // The table exists even when there is no reward to list.
        ASSERT_NE(panel->getRewardTable(), nullptr);
        EXPECT_EQ(panel->getRewards()->count(), static_cast<unsigned>(c.rewards));
        EXPECT_EQ(panel->getRewardTable()->getIsScroll(), c.scrolls);
        if (c.rewards > 0) {
            // Each reward is a cell under tag 999 at z-order 1.
            engine::TableViewCell* cell = panel->getRewardTable()->cellAtIndex(0);
            ASSERT_NE(cell, nullptr);
            engine::Node* row = cell->getChildByTag(HeroTowerResultPanel::kCellTag);
            ASSERT_NE(dynamic_cast<GeneralBattleRewardCell*>(row), nullptr);
            EXPECT_EQ(row->getZOrder(), 1);
            EXPECT_EQ(HeroTowerResultPanel::kCellTag, 999);
        }
        ASSERT_NE(panel->getNextButton(), nullptr);
        // Pressing next takes the panel out of its parent, which may be its last owner, so a
        // reference is held to read it afterwards.
        engine::RefPtr<HeroTowerResultPanel> hold(panel);
        panel->toTouchNextBtn();
        EXPECT_EQ(panel->getParent(), nullptr) << "the continue leaves for the tower";
        auto* tower = dynamic_cast<HeroTowerPanel*>(panels()->getPanelById(ViewIds::kHeroTower));
        ASSERT_NE(tower, nullptr);
        // The tower is reached from a fight here, so it must not behave as the page opened in the
        // city.
        EXPECT_FALSE(tower->isFromCity());
        // Lets the tower's own request finish before its window is removed, so that it doesn't run
        // on into the next case.
        ASSERT_TRUE(pumpUntil([&] { return !tower->isRequestPending(); }));
        panels()->removeAllView();
    }
}

TEST_F(TowerScreensTest, TheDefeatShowsTheRankAndOffersAContinueOnlyWithAWholePrice) {
    // The continue is offered only if ProceedCost is an object with both GoodsId and GoodsNum. The
    // other cases lack the id, the whole entry, or the object form. Ranks 0 and -2 both count as
    // unranked.
    const struct {
        const char* price;
        int rank;
        const char* rankText;
        bool offered;
    } cases[] = {
        {R"(,"ProceedCost":{"GoodsId":4,"GoodsNum":30})", 3, "currRankingTxt", true},
        {R"(,"ProceedCost":{"GoodsNum":30})", 0, "noRanking", false},
        {"", -2, "noRanking", false},
        {R"(,"ProceedCost":"30")", 1, "currRankingTxt", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        // Each price text brings its own leading comma, so the empty one still leaves valid JSON.
        const std::string first =
            R"({"Result":"0","FailDetail":{"MyScoin":30,"ThisRunLevel":7,"ThisTimesScore":55,)"
            R"("MyRankNum":)" +
            std::to_string(c.rank) + "}" + c.price + "}";
        engine::RefPtr<engine::Dictionary> reply(result(first));
        HeroTowerResultPanel* panel = HeroTowerResultPanel::create(reply.get());
        ASSERT_NE(panel, nullptr);
        popup->addChild(panel);
        EXPECT_FALSE(panel->isVictory());
        EXPECT_EQ(std::string(panel->getLevelLabel()->getString()), "7");
        EXPECT_EQ(std::string(panel->getScoreLabel()->getString()), "55");
        // Only the ranked text takes a number, so the unranked one is fetched without arguments.
        const std::string rank =
            c.rank > 0 ? panelText(c.rankText, {std::to_string(c.rank)}) : panelText(c.rankText);
        EXPECT_EQ(std::string(panel->getRankLabel()->getString()), rank);
        EXPECT_EQ(panel->isContinueOffered(), c.offered);
        // Without a whole price the button isn't created at all, so code using it has to check for
        // null.
        EXPECT_EQ(panel->getContinueButton() != nullptr, c.offered);
        ASSERT_NE(panel->getCityButton(), nullptr);
        // With two buttons the way to the city stands left of the middle, at 0.35 of the width.
        // Alone, it moves to the centre.
        EXPECT_FLOAT_EQ(panel->getCityButton()->getPositionX(),
                        panel->getContentSize().width * (c.offered ? 0.35f : 0.5f));
        panel->removeFromParentAndCleanup(true);
    }
}

TEST_F(TowerScreensTest, ThePaidContinueChecksTheSoulsAndOpensTheTowerOnlyWhenAccepted) {
    // Makes a defeat that differs only in the souls held, against a fixed price of 30. Null if the
    // panel can't be created, so each caller checks the result.
    const auto make = [&](int souls) {
        const std::string first = R"({"Result":"0","FailDetail":{"MyScoin":)" + std::to_string(souls) +
                                  R"(,"ThisRunLevel":7,"ThisTimesScore":55,"MyRankNum":3},)"
                                  R"("ProceedCost":{"GoodsId":4,"GoodsNum":30}})";
        engine::RefPtr<engine::Dictionary> reply(result(first));
        HeroTowerResultPanel* panel = HeroTowerResultPanel::create(reply.get());
        if (panel) popup->addChild(panel);
        return panel;
    };
    // 29 is one short of the price: the press must raise the toast and send nothing.
    HeroTowerResultPanel* poor = make(29);
    ASSERT_NE(poor, nullptr);
    const std::size_t asked = game.countOf(HeroTowerResultPanel::kProceedRequest);
    poor->toTouchContinueBtn();
    // Gives a request sent by mistake the time to reach the peer before the count is compared.
    settle();
    EXPECT_EQ(game.countOf(HeroTowerResultPanel::kProceedRequest), asked);
    EXPECT_TRUE(toastShown("soulNoEnough"));
    poor->removeFromParentAndCleanup(true);

    // Exactly 30 is enough, so the price is compared with "at least" and not "more than".
    HeroTowerResultPanel* panel = make(30);
    ASSERT_NE(panel, nullptr);
    engine::RefPtr<HeroTowerResultPanel> hold(panel);
    game.refuse(HeroTowerResultPanel::kProceedRequest, R"({"-91054001":"closed"})");
    panel->toTouchContinueBtn();
    EXPECT_TRUE(panel->isBusy());
    // A second press while the first is unanswered. It must not send again, or the player could be
    // charged twice.
    panel->toTouchContinueBtn();
    ASSERT_TRUE(pumpUntil([&] { return !panel->isBusy(); }));
    EXPECT_EQ(game.countOf(HeroTowerResultPanel::kProceedRequest), asked + 1) << "one while busy";
    // After a refusal the panel stays where it was and no tower is opened, so the player can try
    // again.
    EXPECT_EQ(panel->getParent(), popup);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kHeroTower), nullptr);
    // From here the same request is accepted. The panel must have dropped its busy state after the
    // refusal for this press to be sent.
    game.accept(HeroTowerResultPanel::kProceedRequest, "{}");
    panel->toTouchContinueBtn();
    ASSERT_TRUE(pumpUntil([&] { return panel->getParent() == nullptr; }));
    // The last message is the accepted one, and it must carry Proceed as 1.
    EXPECT_EQ(game.messagesOfType(HeroTowerResultPanel::kProceedRequest).back().paraNumber("Proceed"), 1);
    EXPECT_NE(panels()->getPanelById(ViewIds::kHeroTower), nullptr);
    panels()->removeAllView();
}

TEST_F(TowerScreensTest, AnUnansweredPaidContinueTakesPressesAgainAtItsTimeOut) {
    engine::RefPtr<engine::Dictionary> reply(
        result(R"({"Result":"0","FailDetail":{"MyScoin":30,"ThisRunLevel":7,"ThisTimesScore":55,)"
               R"("MyRankNum":3},"ProceedCost":{"GoodsId":4,"GoodsNum":30}})"));
    engine::RefPtr<HeroTowerResultPanel> panel(HeroTowerResultPanel::create(reply.get()));
    ASSERT_NE(panel, nullptr);
    popup->addChild(panel.get());
    // The peer takes the request and never answers, so only the time-out can end the busy state.
    game.setSilent(HeroTowerResultPanel::kProceedRequest);
    panel->toTouchContinueBtn();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(HeroTowerResultPanel::kProceedRequest) == 1; }));
    EXPECT_TRUE(panel->isBusy());
    // One second past the time-out, to leave room for the frame that starts the clock.
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(panel->isBusy());
    game.accept(HeroTowerResultPanel::kProceedRequest, "{}");
    panel->toTouchContinueBtn();
    ASSERT_TRUE(pumpUntil([&] { return panel->getParent() == nullptr; })) << "the continue works again";
    // One unanswered request and one accepted: the time-out itself must not send anything again.
    EXPECT_EQ(game.countOf(HeroTowerResultPanel::kProceedRequest), 2u);
    panels()->removeAllView();
}

TEST_F(TowerScreensTest, TheWayToTheCityIsAskedOnce) {
    engine::RefPtr<engine::Dictionary> reply(result(R"({"Result":"2"})"));
    HeroTowerResultPanel* panel = HeroTowerResultPanel::create(reply.get());
    ASSERT_NE(panel, nullptr);
    testsupport::EventCounter left;
    GameEventListener::shareGameEventListener()->addEventListener(
        &left, callfuncO_selector(testsupport::EventCounter::onEvent), "CHANGE_SCENE_EX", nullptr);
    // Two presses in a row, with no frame between them. The panel has to remember the first, as a
    // second event would ask for the scene change twice. The sender isn't needed, so null is
    // passed.
    panel->toTouchGotoCityBtn(nullptr);
    panel->toTouchGotoCityBtn(nullptr);
    EXPECT_EQ(left.count, 1);
    GameEventListener::shareGameEventListener()->removeEventListener(&left, "CHANGE_SCENE_EX");
}

// --- the rest -------------------------------------------------------------------------------------

class Called : public engine::Object {
public:
    // Takes no arguments, as the callfunc_selector callback handed to startTimer requires.
    void done() { ++count; }
    int count = 0;
};

TEST_F(TowerScreensTest, TheRestCountsDownWholeSecondsThenCallsBackOnce) {
    // Zero and negative times have no countdown to show, so their lists are empty. 75 s checks the
    // split into minutes and seconds: 75 = 1 x 60 + 15, shown as "01:15".
    const struct {
        int seconds;
        bool last;
        std::vector<std::string> shown; // after 0 s, 1 s, ...
    } cases[] = {
        {2, false, {"00:02", "00:01"}}, {0, true, {}}, {-3, false, {}}, {75, true, {"01:15", "01:14"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        RunWarWaitPanel* rest = RunWarWaitPanel::create();
        ASSERT_NE(rest, nullptr);
        ASSERT_NE(rest->getTimerLabel(), nullptr);
        popup->addChild(rest);
        // Declared inside the loop, so it must outlive the panel that calls it. The panel is
        // removed at the end of the case, before this goes out of scope.
        Called called;
        rest->startTimer(c.seconds, &called, callfunc_selector(Called::done), c.last);
        EXPECT_EQ(std::string(rest->getTipsLabel()->getString()),
                  panelText(c.last ? "BOSS_Time" : "nextEnemyTime"));
        // With nothing to count, the callback runs inside startTimer itself, before any frame, so
        // a caller must be ready for it before the call returns.
        if (c.shown.empty()) {
            EXPECT_EQ(called.count, 1) << "at once";
            EXPECT_FALSE(rest->getTimerLabel()->isVisible());
        }
        for (const std::string& shown : c.shown) {
            EXPECT_EQ(std::string(rest->getTimerLabel()->getString()), shown);
            EXPECT_EQ(called.count, 0);
            // The first step is a quarter second longer: of its five frames the first only starts
            // the clock, and the other four make one second. For 2 s, the label reads "00:01"
            // after it, and the next full step ends the rest.
            stepSeconds(shown == c.shown.front() ? 1.25 : 1, 0.25f); // the first frame only starts the clock
        }
        // Only this case is stepped through to its end. The 75 s one is looked at for its first
        // two texts.
        if (c.seconds == 2) {
            EXPECT_EQ(called.count, 1);
            EXPECT_FALSE(rest->getTimerLabel()->isVisible());
        }
        stepSeconds(3, 0.25f);
        // At most one and not exactly one, because the 75 s rest is still running here and hasn't
        // called back yet. For the finished ones this shows that further frames don't call again.
        EXPECT_LE(called.count, 1) << "once";
        rest->removeFromParentAndCleanup(true);
    }
}

} // namespace
