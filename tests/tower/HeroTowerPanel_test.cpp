// The hero tower window over the loopback game peer: built empty, asking 91051 as it opens (with "FB"
// from the battle scene), filled only by an accepted reply with a "RunWarInfo", and its return by where
// it was opened.
#include "tower/HeroTowerPanel.h"

#include "GameHooks.h"
#include "battle/scenes/BattleRunWarSceneEx.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "core/views/CustomTip.h"
#include "core/views/GeneralTextTip.h"
#include "engine/Application.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TransitionScene.h"
#include "engine/Value.h"
#include "net/CAsyncSocket.h"
#include "support/BattleDriver.h"
#include "support/HeldRows.h"
#include "support/HubCalls.h"
#include "support/PanelNetTest.h"
#include "support/SetupBody.h"
#include "support/TouchCounter.h"
#include "tower/BuyBuffPanel.h"
#include "tower/ContinuePanel.h"
#include "tower/HeroTowerCell.h"
#include "tower/TowerViewIds.h"
#include "ui/BaseView.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/model/WarCostInfo.h"
#include "widgets/XButton.h"
#include "widgets/XButtonExt.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

namespace {

// Each number is written as a string, as the panel must parse it before it can add to it. "AddWit"
// is "0" on purpose: a bonus of nothing still shows as "+0", which tells a filled label from the
// empty one of a panel without a run.
constexpr const char* kRun =
    R"({"RunWarInfo":{"AddForce":"3","AddWit":"0","AddLeader":"12","AddSpeed":"7",)"
    R"("TotalScore":"250","ThisTimesScore":"40","TodayMaxScore":"90","RunLevel":"6"}})";

class HeroTowerPanelTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        player()->setCurrScene(kSceneCity);
    }
    // Opens the tower by the panel manager as the city does, with first = 1, and returns it once
    // its opening request is answered. The peer's reply must be scripted before this call, since
    // the request goes out during it. Failures here are recorded without ending the test, so each
    // caller checks the result for null.
    HeroTowerPanel* openFromCity() {
        // Counted before the open, so that a test which opens the window several times waits for
        // its own request and not for an earlier one: with 2 asked so far, the wait below wants
        // exactly 3.
        const size_t asked = game.countOf(HeroTowerPanel::kDataRequest);
        EXPECT_TRUE(panels()->open(ViewIds::kHeroTower, PanelArgs{.first = 1}));
        // From the city the tower is the first page of its window.
        auto* tabs = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kHeroTower));
        EXPECT_NE(tabs, nullptr);
        auto* tower = tabs ? dynamic_cast<HeroTowerPanel*>(tabs->getViewByIndex(0)) : nullptr;
        EXPECT_NE(tower, nullptr);
        if (!tower) return nullptr;
        // Both halves are needed. The count alone is reached when the peer has the request, before
        // the panel has handled the reply; the pending flag alone could be read as clear before
        // the request has gone out.
        EXPECT_TRUE(pumpUntil([&] {
            return game.countOf(HeroTowerPanel::kDataRequest) == asked + 1 && !tower->isRequestPending();
        }));
        return tower;
    }
    static std::string text(engine::LabelTTF* label) { return label ? label->getString() : "<none>"; }
};

TEST_F(HeroTowerPanelTest, BuiltItIsEmptyAndAsksNothing) {
    // The panel is made directly and given no parent, so this reference is what keeps it alive
    // through the checks. It is not opened either, which separates what building does from what
    // opening does.
    engine::RefPtr<HeroTowerPanel> tower(HeroTowerPanel::create());
    ASSERT_NE(tower, nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(text(tower->getBonusValue(i)), "") << i;
    EXPECT_EQ(text(tower->getLevel()), "");
    EXPECT_FALSE(tower->getLevelCaption(0)->isVisible());
    EXPECT_FALSE(tower->getLevelCaption(1)->isVisible());
    // No key waiting for a reply means that creating the panel sent no request; the request
    // belongs to the opening.
    EXPECT_TRUE(tower->getPendingKeys().empty());
}

TEST_F(HeroTowerPanelTest, AnAcceptedRunFillsTheValuesAndIsKeptInGlobal) {
    game.accept(HeroTowerPanel::kDataRequest, kRun);
    HeroTowerPanel* tower = openFromCity();
    ASSERT_NE(tower, nullptr);
    EXPECT_TRUE(tower->isFromCity());
    // From the city the "FB" parameter is left out of the message altogether, not sent as 0, so
    // the test looks for a null parameter.
    EXPECT_EQ(game.messagesOfType(HeroTowerPanel::kDataRequest).back().para("FB"), nullptr);
    const char* bonuses[] = {"+3", "+0", "+12", "+7"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(text(tower->getBonusValue(i)), bonuses[i]) << i;
    EXPECT_EQ(text(tower->getUsableScoreLabel()), "250");
    EXPECT_EQ(text(tower->getRunScoreLabel()), "40");
    EXPECT_EQ(text(tower->getLevel()), "6");
    // The level is held twice, as the label's text and as a number. The number matters apart from
    // the display, because a challenge sends it as its "Level".
    EXPECT_EQ(tower->getRunLevel(), 6);
    // The captions stand on either side of the number.
    EXPECT_TRUE(tower->getLevelCaption(0)->isVisible());
    EXPECT_LT(tower->getLevelCaption(0)->getPositionX(), tower->getLevel()->getPositionX());
    EXPECT_GT(tower->getLevelCaption(1)->getPositionX(), tower->getLevel()->getPositionX());
    // The reply is kept in the global dictionary under "HeroTowerBody" with "RunWarInfo" still
    // inside it, so a reader there unwraps two levels to reach the run.
    auto* kept =
        dynamic_cast<engine::Dictionary*>(global()->geHeroTowerByDic()->objectForKey("HeroTowerBody"));
    ASSERT_NE(kept, nullptr);
    EXPECT_NE(kept->objectForKey("RunWarInfo"), nullptr);
    panels()->close(ViewIds::kHeroTower);
}

// The tablet's level captions stand 4 from the number (8 elsewhere), and its help tip is 510 x 260 (640 x
// 350 elsewhere, which the tip holds to its widest, 600; a short text keeps either below its height).
TEST_F(HeroTowerPanelTest, TheTabletsCaptionsStandCloserAndItsHelpIsSmaller) {
    // The expected help width on the last two platforms is the tip's own maximum, because the 640
    // asked for is above it, while the tablet's 510 lies below the maximum and comes through
    // unchanged.
    const struct {
        int platform;
        float gap;
        float helpWidth;
    } cases[] = {{engine::kTargetIpad, 4, 510},
                 {engine::kTargetAndroid, 8, GeneralTextTip::kMaxWidth},
                 {engine::kTargetIphone, 8, GeneralTextTip::kMaxWidth}};
    game.accept(HeroTowerPanel::kDataRequest, kRun);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        // The platform is set before the window opens, so that building, filling and the help tip
        // all see the same one. It is a global setting, which is why the default is put back after
        // the loop.
        engine::Application::setTargetPlatform(c.platform);
        HeroTowerPanel* tower = openFromCity();
        ASSERT_NE(tower, nullptr);
        engine::LabelTTF* level = tower->getLevel();
        // The captions are placed from the number's edges, not from its centre, so the gap holds
        // for a level of any width. With a number 20 wide at x = 100, the tablet's captions stand
        // at 86 and 114, and those of the other platforms at 82 and 118.
        const float half = level->boundingBox().size.width / 2;
        EXPECT_FLOAT_EQ(tower->getLevelCaption(0)->getPositionX(), level->getPositionX() - half - c.gap);
        EXPECT_FLOAT_EQ(tower->getLevelCaption(1)->getPositionX(), level->getPositionX() + half + c.gap);
        tower->toTouchHelpBtn();
        GeneralTextTip* help = nullptr;
        // The tip is added as a child of the tower and is not handed back by the touch, so it is
        // looked up by type among the children. The help must be read before the window closes,
        // since it belongs to the tower.
        for (engine::Object* child : *tower->getChildren())
            if (auto* tip = dynamic_cast<GeneralTextTip*>(child)) help = tip;
        ASSERT_NE(help, nullptr);
        EXPECT_FLOAT_EQ(help->getContentSize().width, c.helpWidth);
        panels()->close(ViewIds::kHeroTower);
    }
    engine::Application::setTargetPlatform(engine::Application::kTargetPlatformDefault);
}

namespace {
// The game's city port, but the main interface's battle button is only counted.
struct AttackRecorder final : MainCityPort {
    void clickAttackHD() override { ++clicks; }
    int clicks = 0;
};
} // namespace

// From the city the tower's return closes its window and presses the main interface's battle button.
TEST_F(HeroTowerPanelTest, FromTheCityItsOwnReturnPressesTheBattleButton) {
    HeroTowerPanel* tower = openFromCity();
    ASSERT_NE(tower, nullptr);
    // The return closes the very window that owns the tower. The extra reference keeps the object
    // alive while its own method is still running and until the test ends.
    engine::RefPtr<HeroTowerPanel> hold(tower);
    AttackRecorder recorder;
    // The recorder goes in after the window is open, so the count covers what the return itself
    // does and nothing from the opening.
    installCityPort(&recorder);
    tower->returnFightPanel();
    // The count is copied and the game's hooks are installed again before any check is made. The
    // recorder is a local object, so the port must not point to it once the test returns.
    const int clicks = recorder.clicks;
    installGameHooks();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kHeroTower), nullptr);
}

TEST_F(HeroTowerPanelTest, ARefusedOrEmptyRunChangesNothingOnScreen) {
    // Two ways to get no run: a refusal with an error key, and an accepted reply whose body lacks
    // "RunWarInfo". The second shows that acceptance by itself is not enough to fill the panel.
    const struct {
        bool refuse;
        const char* body;
    } cases[] = {{true, R"({"-91051001":"closed"})"}, {false, R"({"Other":1})"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        if (c.refuse)
            game.refuse(HeroTowerPanel::kDataRequest, c.body);
        else
            game.accept(HeroTowerPanel::kDataRequest, c.body);
        // Toasts from earlier steps may still be running, so the test compares the number before
        // and after the open instead of expecting none.
        const size_t toasts = runningToasts().size();
        HeroTowerPanel* tower = openFromCity();
        ASSERT_NE(tower, nullptr);
        EXPECT_EQ(text(tower->getLevel()), "");
        EXPECT_FALSE(tower->getLevelCaption(0)->isVisible());
        EXPECT_EQ(runningToasts().size(), toasts) << "the run's refusal shows nothing";
        panels()->close(ViewIds::kHeroTower);
        game.clearScript(HeroTowerPanel::kDataRequest);
    }
}

TEST_F(HeroTowerPanelTest, FromTheBattleSceneItAsksWithFbAndItsReturnLeavesForTheCity) {
    player()->setCurrScene(kSceneBattle);
    engine::RefPtr<HeroTowerPanel> tower(HeroTowerPanel::create());
    ASSERT_NE(tower, nullptr);
    // The view is updated by hand with 0, the value that the battle scene passes as first when it
    // opens the panel, where the city passes 1. This takes the place of the panel manager's
    // opening and sends the request.
    tower->updataView(engine::Integer::create(0));
    ASSERT_TRUE(pumpUntil([&] { return !tower->isRequestPending(); }));
    EXPECT_FALSE(tower->isFromCity());
    EXPECT_EQ(game.messagesOfType(HeroTowerPanel::kDataRequest).back().paraNumber("FB"), 1);
    // The listener counts the scene change instead of letting the test depend on a real one. It
    // lives on the stack, so it has to be removed from the shared dispatcher before the test ends.
    testsupport::EventCounter left;
    GameEventListener::shareGameEventListener()->addEventListener(
        &left, callfuncO_selector(testsupport::EventCounter::onEvent), "CHANGE_SCENE_EX", nullptr);
    // The same method that closes the window and presses the battle button from the city takes the
    // other branch here: with isFromCity false it sends out "CHANGE_SCENE_EX" once.
    tower->returnFightPanel();
    EXPECT_EQ(left.count, 1);
    GameEventListener::shareGameEventListener()->removeEventListener(&left, "CHANGE_SCENE_EX");
}

TEST_F(HeroTowerPanelTest, FromTheCityItsReturnGoesBackToTheBattleModes) {
    // The window's return asks the city hub for the battle modes.
    testsupport::recordHubCalls();
    // The recorded calls are kept in a shared list, so anything left by an earlier test is dropped
    // before the single call expected here is counted.
    testsupport::hubCalls().clear();
    HeroTowerPanel* tower = openFromCity();
    ASSERT_NE(tower, nullptr);
    // This is the return of the whole window, run through the panel manager by view id. It is a
    // different path from the tower's own returnFightPanel, which presses the battle button
    // instead of asking the hub.
    panels()->runCallBack(ViewIds::kHeroTower);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kHeroTower), nullptr);
    // The size is asserted, not just expected, because the next check reads the first element and
    // would run past the end of an empty list.
    ASSERT_EQ(testsupport::hubCalls().size(), 1u);
    EXPECT_EQ(testsupport::hubCalls()[0].viewId, 349);
    installGameHooks();
}

// --- the run's opponents, exchange and continue, from the peer's bodies --------------------------------

class HeroTowerRunTest : public testsupport::HeldRows<HeroTowerPanelTest> {
protected:
    // The base must be set up first, as the replies are loaded into its peer. If loading fails,
    // the assertion is fatal and the test body does not run on a peer without data.
    void SetUp() override {
        HeroTowerPanelTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
    }
    static engine::Scene* running() { return engine::Director::sharedDirector()->getRunningScene(); }
    // The challenge cost of fight type 6 in the common configuration.
    static int fightCost() {
        // A missing entry counts as a cost of 0, so the helper does not crash without
        // configuration; the guard tests then set their points relative to that 0.
        WarCostInfo* cost = global()->getWarCostInfoByType(HeroTowerPanel::kFightType);
        return cost ? cost->getExpendActionPow() : 0;
    }
    void dispatch(const char* event, engine::Object* object) {
        GameEventListener::shareGameEventListener()->dispatcherEvent(event, object);
    }
    // The tower opened from the city on a run with no fight left and the paid continue offered (30
    // souls, all held), restTimes attempts left today.
    HeroTowerPanel* openOnContinueOffer(int restTimes) {
        game.accept(HeroTowerPanel::kDataRequest,
                    R"({"RunWarInfo":{"RunLevel":"3","CanFight":"0","CanProceed":"1","RestTimes":")" +
                        std::to_string(restTimes) +
                        R"(","cutPoint":"1","ProceedCost":{"GoodsId":"4","GoodsNum":"30"},"NpcId1":"101",)"
                        R"("NpcId2":"102","NpcId3":"103","buffShow":{}}})");
        // The souls are set before the window opens, because the offer is built when the reply
        // arrives and compares the price with what the player holds at that time.
        player()->setScoin(30);
        return openFromCity();
    }
    // Compares the whole text, looked up by key, with the toasts now on screen. It has to be
    // called while the toast is still running, for one that has ended is no longer in the list.
    bool toastShown(const std::string& key) {
        const std::string wanted = panelText(key);
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == wanted) return true;
        return false;
    }
};

TEST_F(HeroTowerRunTest, TheRunBuildsItsThreeOpponentsInOrderAndOffersTheExchange) {
    HeroTowerPanel* tower = openFromCity();
    ASSERT_NE(tower, nullptr);
    ASSERT_EQ(tower->getCellContainer()->getChildrenCount(), 3u);
    // Difficulty counts from 1 while the cells count from 0, so cell 0 is difficulty 1 with
    // opponent 101 and cell 2 is difficulty 3 with opponent 103. The order of "NpcId1" to "NpcId3"
    // therefore decides which difficulty a touch sends. The cells stand edge to edge: at a width
    // of 200 they begin at 0, 200 and 400.
    for (int i = 0; i < 3; ++i) {
        HeroTowerCell* cell = tower->getCell(i);
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell->getDifficulty(), i + 1);
        EXPECT_EQ(cell->getNpcId(), 101 + i);
        EXPECT_FLOAT_EQ(cell->getPositionX(), static_cast<float>(i) * cell->getContentSize().width);
        ASSERT_NE(cell->getChallengeButton(), nullptr);
        EXPECT_TRUE(cell->getChallengeButton()->getEnabled()) << "\"CanFight\" 1";
    }
    ASSERT_NE(tower->getBuffButton(), nullptr);
    EXPECT_TRUE(tower->getBuffButton()->isVisible());
    EXPECT_EQ(tower->getContinuePanel(), nullptr) << "\"CanProceed\" 0";
    EXPECT_TRUE(tower->checksActionPoints());
    // A second reply replaces the cells rather than adding to them.
    tower->requestHeroTowerData(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !tower->isRequestPending(); }));
    EXPECT_EQ(tower->getCellContainer()->getChildrenCount(), 3u);
    panels()->close(ViewIds::kHeroTower);
}

TEST_F(HeroTowerRunTest, WithoutFightsOrOffersTheButtonsStayOffUntilAPaidContinue) {
    HeroTowerPanel* tower = openOnContinueOffer(0);
    ASSERT_NE(tower, nullptr);
    ASSERT_EQ(tower->getCellContainer()->getChildrenCount(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(tower->getCell(i)->getChallengeButton()->getEnabled()) << i;
    EXPECT_FALSE(tower->getBuffButton()->isVisible()) << "an empty \"buffShow\"";
    // The exchange opens as a new child of the popup layer, so an unchanged number of children
    // shows that the call was turned away. Hiding the button is not the only guard: the method
    // itself checks for offers.
    const std::size_t before = popup->getChildrenCount();
    tower->showBuff();
    EXPECT_EQ(popup->getChildrenCount(), before) << "no exchange without offers";
    ContinuePanel* offer = tower->getContinuePanel();
    ASSERT_NE(offer, nullptr);
    // The price is 30 and the player holds 30, so the comparison must let equality pass. The
    // restart does not depend on souls but on the attempts left, which are 0 here, so it is off
    // while the continue is on.
    EXPECT_FALSE(offer->isShortOfSouls()) << "souls equal to the price are enough";
    EXPECT_FALSE(offer->getRestartButton()->getEnabled()) << "no attempts left today";
    game.accept(ContinuePanel::kProceedRequest, "{}");
    offer->toTouchContinue();
    // The offer is taken down once its reply is handled, so the pointer to it must not be used
    // after this wait. What follows is read from the tower, the player and the peer.
    ASSERT_TRUE(pumpUntil([&] { return tower->getContinuePanel() == nullptr; }));
    EXPECT_EQ(game.messagesOfType(ContinuePanel::kProceedRequest).back().paraNumber("Proceed"), 1);
    EXPECT_EQ(player()->getScoin(), 0) << "the price is paid once accepted";
    // The scripted run still says "CanFight" 0, so the open buttons come from the accepted
    // continue and not from fresh data. The same acceptance lifts the check on action points.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(tower->getCell(i)->getChallengeButton()->getEnabled()) << "the continue opens the fights";
    EXPECT_FALSE(tower->checksActionPoints());
    panels()->close(ViewIds::kHeroTower);
}

TEST_F(HeroTowerRunTest, AGiveUpInTheCityShowsItsReplyWithoutTheContinue) {
    HeroTowerPanel* tower = openFromCity();
    ASSERT_NE(tower, nullptr);
    tower->toTouchSureBtn();
    // The reply to a give-up has the form of a run and goes through the same display. The level
    // falls from 6 to 1, and the given-up state holds back the continue that "CanProceed" 1 would
    // otherwise bring up.
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(HeroTowerPanel::kGiveUpRequest) == 1 && !tower->isRequestPending(); }));
    EXPECT_TRUE(tower->hasGivenUp());
    EXPECT_EQ(tower->getRunLevel(), 1) << "the give-up's reply is shown as the run";
    EXPECT_EQ(tower->getContinuePanel(), nullptr) << "\"CanProceed\" 1 after a give-up offers nothing";
    // Refused, nothing changes.
    game.refuse(HeroTowerPanel::kGiveUpRequest, R"({"-91053001":"no"})");
    tower->toTouchSureBtn();
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(HeroTowerPanel::kGiveUpRequest) == 2 && !tower->isRequestPending(); }));
    EXPECT_EQ(tower->getRunLevel(), 1);
    panels()->close(ViewIds::kHeroTower);
}

// Feeds the purchase event straight to the tower, without the exchange dialog or the server. All
// three values of the row are strings. The score falls by 10 for each row, from 250 to 200 over
// the five.
TEST_F(HeroTowerRunTest, ABoughtBonusLowersTheScoreAndRaisesOnlyItsField) {
    HeroTowerPanel* tower = openFromCity();
    ASSERT_NE(tower, nullptr);
    const struct {
        const char* field;
        int index;
    } cases[] = {{"Force", 0}, {"Wit", 1}, {"Leader", 2}, {"Speed", 3}, {"Luck", -1}};
    // "Luck" matches none of the four fields. Its price is still taken, but no bonus may change,
    // and its index of -1 matches no i in the comparison below.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        int before[4];
        // Read again for each row, since the bonuses add up on the same tower: a row must leave
        // the gains of the earlier rows as they are and add 4 to its own field.
        for (int i = 0; i < 4; ++i)
            before[i] = tower->getBonus(i);
        const int score = tower->getUsableScore();
        engine::Dictionary* row = engine::Dictionary::create();
        row->setObject(engine::String::create(c.field), "Field");
        row->setObject(engine::String::create("4"), "Value");
        row->setObject(engine::String::create("10"), "Score");
        dispatch("BUG_BUFF_EVENT", row);
        EXPECT_EQ(tower->getUsableScore(), score - 10);
        EXPECT_EQ(text(tower->getUsableScoreLabel()), std::to_string(score - 10));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(tower->getBonus(i), before[i] + (i == c.index ? 4 : 0)) << i;
        if (c.index >= 0) {
            EXPECT_EQ(text(tower->getBonusValue(c.index)), "+" + std::to_string(before[c.index] + 4));
        }
    }
    panels()->close(ViewIds::kHeroTower);
}

TEST_F(HeroTowerRunTest, TheExchangeSellsWhatTheScoreAffordsAndTellsTheTower) {
    HeroTowerPanel* tower = openFromCity();
    ASSERT_NE(tower, nullptr);
    const std::size_t before = popup->getChildrenCount();
    tower->showBuff();
    ASSERT_EQ(popup->getChildrenCount(), before + 1);
    // The dialog just opened is the last child of the popup layer; the count checked above makes
    // sure that something was added before the last one is taken.
    auto* dialog = dynamic_cast<BuyBuffPanel*>(popup->getChildren()->lastObject());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getUsableScore(), 250);
    EXPECT_EQ(text(dialog->getOfferText(0)), panelText("HTForce", {"5"}));
    // 300 is above the 250 to spend: refused here, nothing sent.
    const std::size_t asked = game.countOf(BuyBuffPanel::kBuyRequest);
    ASSERT_NE(dialog->getBuyButton(2), nullptr);
    // The button carries its own offer as data, and the touch gets that data as it would from a
    // real press. The dialog learns from it which field to buy and at what price.
    dialog->toTouchBuy(dialog->getBuyButton(2)->getData());
    // Gives a request time to reach the peer. Without this wait the unchanged count would prove
    // nothing, as a message wrongly sent might still be on its way.
    settle();
    EXPECT_EQ(game.countOf(BuyBuffPanel::kBuyRequest), asked);
    EXPECT_TRUE(toastShown("integralNotEnough"));
    // Refused by the server: the dialog stays.
    game.refuse(BuyBuffPanel::kBuyRequest, R"({"-91052001":"sold out"})");
    dialog->toTouchBuy(dialog->getBuyButton(1)->getData());
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(BuyBuffPanel::kBuyRequest) == asked + 1 && !dialog->isRequestPending(); }));
    // A refusal must leave both sides as they were: the dialog still hangs on the popup layer for
    // another try, and the tower has neither paid nor gained.
    EXPECT_EQ(dialog->getParent(), popup);
    EXPECT_EQ(tower->getUsableScore(), 250);
    // 250 for 250 is affordable; accepted, the tower takes the bonus and the dialog goes.
    game.accept(BuyBuffPanel::kBuyRequest, "{}");
    // The accepted purchase removes the dialog from its parent, which may be its last owner. The
    // wait keeps asking the dialog for its parent, so the test holds a reference of its own.
    engine::RefPtr<BuyBuffPanel> hold(dialog);
    dialog->toTouchBuy(dialog->getBuyButton(1)->getData());
    ASSERT_TRUE(pumpUntil([&] { return dialog->getParent() == nullptr; }));
    EXPECT_EQ(game.messagesOfType(BuyBuffPanel::kBuyRequest).back().paraText("Field"), "Wit");
    EXPECT_EQ(tower->getUsableScore(), 0);
    EXPECT_EQ(tower->getBonus(1), 5);
    panels()->close(ViewIds::kHeroTower);
}

// A bonus bought and a continue paid hold the screen from their send until their reply, which takes
// the score or the souls.
TEST_F(HeroTowerRunTest, ABonusOrAContinueHoldsTheScreenUntilItsReplyTakesThePrice) {
    testsupport::HeldScreen screen;
    HeroTowerPanel* tower = nullptr;
    engine::RefPtr<BuyBuffPanel> dialog;
    ContinuePanel* offer = nullptr;
    game.accept(BuyBuffPanel::kBuyRequest, "{}");
    game.accept(ContinuePanel::kProceedRequest, "{}");
    // Each row names a request and gives three steps: bring the screen to the point of sending,
    // send, and tell whether the reply has taken effect. The steps capture by reference and run
    // later in expectHeld, which is why the tower, the dialog and the offer are declared outside
    // the rows.
    const testsupport::HeldRow rows[] = {
        {"a bonus (91052)", BuyBuffPanel::kBuyRequest,
         [&] {
             tower = openFromCity();
             ASSERT_NE(tower, nullptr);
             tower->showBuff();
             dialog = dynamic_cast<BuyBuffPanel*>(popup->getChildren()->lastObject());
             ASSERT_NE(dialog.get(), nullptr);
         },
         [&] { dialog->toTouchBuy(dialog->getBuyButton(1)->getData()); },
         [&] { return tower->getUsableScore() == 0 && tower->getBonus(1) == 5; }},
        {"a continue (91054)", ContinuePanel::kProceedRequest,
         [&] {
             // The first row leaves its tower open. It is closed before the continue's run is
             // opened, or the open would meet a window that already stands and would not ask for
             // the new run.
             panels()->close(ViewIds::kHeroTower);
             settle();
             tower = openOnContinueOffer(1);
             ASSERT_NE(tower, nullptr);
             offer = tower->getContinuePanel();
             ASSERT_NE(offer, nullptr);
         },
         [&] { offer->toTouchContinue(); }, [&] { return player()->getScoin() == 0; }},
    };
    for (const testsupport::HeldRow& row : rows)
        expectHeld(row);
    panels()->close(ViewIds::kHeroTower);
}

TEST_F(HeroTowerRunTest, TheChallengeGuards) {
    // The points are relative to the configured cost, so the table holds whatever that cost is: 0
    // is exactly enough and -1 is one short. The row under way has 5 to spare, so that only the
    // challenge already running can stop the second one.
    const struct {
        const char* name;
        int points;   // the player's action points, relative to the cost
        bool paid;    // a continue was paid first
        bool pending; // a challenge is already under way
        bool sent;
    } cases[] = {
        {"too few points", -1, false, false, false},
        {"exactly the points", 0, false, false, true},
        {"too few points after a paid continue", -1, true, false, true},
        {"a challenge under way", 5, false, true, false},
    };
    // Every challenge that gets through is refused by the battle peer. The tower then stays in the
    // city and is free for the next row, where an acceptance would lead into a battle scene.
    battle.refuse(HeroTowerPanel::kChallengeRequest);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeroTowerPanel* tower = openFromCity();
        ASSERT_NE(tower, nullptr);
        // Each row opens a new tower, and this makes sure that the free pass from a paid continue
        // is not carried over from the row before.
        ASSERT_TRUE(tower->checksActionPoints());
        player()->setActionPoint(fightCost() + c.points);
        if (c.paid) dispatch("CONTINUE_TO_PASS_EVENT", nullptr);
        if (c.pending) {
            // With replies held, the first challenge stays at its battle login (10008) and so
            // remains under way for as long as the row needs.
            battle.holdReplies(true);
            const std::size_t before = battle.countOf(10008);
            tower->toTouchChallenge(engine::Integer::create(1));
            ASSERT_TRUE(pumpUntil([&] { return battle.countOf(10008) == before + 1; }));
        }
        // Taken after the first challenge of the pending row has sent its login, so these counts
        // measure the second touch alone.
        const std::size_t logins = battle.countOf(10008);
        const std::size_t fights = battle.countOf(HeroTowerPanel::kChallengeRequest);
        tower->toTouchChallenge(engine::Integer::create(2));
        settle();
        if (c.pending) {
            EXPECT_EQ(battle.countOf(10008), logins) << "one challenge at a time";
            // Holding is switched off before the held replies are let go, so that whatever the
            // released login sets off is answered normally.
            battle.holdReplies(false);
            battle.releaseHeld();
        } else if (c.sent) {
            ASSERT_TRUE(
                pumpUntil([&] { return battle.countOf(HeroTowerPanel::kChallengeRequest) == fights + 1; }));
            EXPECT_EQ(battle.countOf(10008), logins + 1) << "from the city the battle login comes first";
            const auto sent = battle.messagesOfType(HeroTowerPanel::kChallengeRequest).back();
            // The level comes from the run shown, the difficulty from the number passed with the
            // touch. Both must reach the server, as they name the fight together.
            EXPECT_EQ(sent.paraNumber("Level"), 6);
            EXPECT_EQ(sent.paraNumber("Hard"), 2);
            ASSERT_TRUE(pumpUntil([&] { return !tower->isChallengePending(); }))
                << "a refusal takes a new challenge";
        } else {
            EXPECT_EQ(battle.countOf(10008), logins);
            EXPECT_TRUE(toastShown("pvexingdonglibuzhuqinggoumai"));
        }
        ASSERT_TRUE(pumpUntil([&] { return !tower->isChallengePending() || c.pending; }));
        panels()->close(ViewIds::kHeroTower);
        settle();
    }
    battle.refuse(0);
}

// What the tower holds back for a request comes back at its time-out: a challenge whose 90011 is never
// answered takes a new challenge, and a continue offer never answered gives its buttons back.
TEST_F(HeroTowerRunTest, AnUnansweredChallengeOrContinueGivesThePanelBack) {
    HeroTowerPanel* tower = openFromCity();
    ASSERT_NE(tower, nullptr);
    player()->setActionPoint(fightCost() + 5);
    // The login is still answered; the silence covers the challenge request alone, so the time-out
    // tested here is that of the second step.
    battle.setSilent(HeroTowerPanel::kChallengeRequest);
    tower->toTouchChallenge(engine::Integer::create(1));
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(HeroTowerPanel::kChallengeRequest) == 1; }));
    EXPECT_TRUE(tower->isChallengePending());
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(tower->isChallengePending()) << "a new challenge may be made";
    // The silence is lifted before a refusal is scripted, so the second try gets an answer and
    // ends in the ordinary way.
    battle.clearScript(HeroTowerPanel::kChallengeRequest);
    battle.refuse(HeroTowerPanel::kChallengeRequest);
    tower->toTouchChallenge(engine::Integer::create(1));
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(HeroTowerPanel::kChallengeRequest) == 2; }));
    battle.refuse(0);
    panels()->close(ViewIds::kHeroTower);
    settle();

    tower = openOnContinueOffer(1);
    ASSERT_NE(tower, nullptr);
    ContinuePanel* offer = tower->getContinuePanel();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->getContinueButton()->getEnabled());
    game.setSilent(ContinuePanel::kProceedRequest);
    offer->toTouchContinue();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(ContinuePanel::kProceedRequest) == 1; }));
    // The buttons go off with the send, so a second touch cannot pay twice. On a time-out they
    // come back and the 30 souls are untouched, because the price is taken with the accepted reply
    // and not with the request.
    EXPECT_FALSE(offer->getContinueButton()->getEnabled());
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_TRUE(offer->getContinueButton()->getEnabled()) << "the offer may be taken again";
    EXPECT_TRUE(offer->getRestartButton()->getEnabled());
    EXPECT_EQ(player()->getScoin(), 30);
    game.clearScript(ContinuePanel::kProceedRequest);
    panels()->close(ViewIds::kHeroTower);
}

// After an accepted restart the offer's buttons stay off until the tower's data replaces it: should that
// 91051 be refused, go unanswered or come without a run, the offer goes (its buttons never back on), so
// the window is free. A data reply without a run that no restart asked changes nothing on the screen.
TEST_F(HeroTowerRunTest, ARestartWhoseDataFailsTakesTheContinueOfferAway) {
    enum class Data { Refused, Unanswered, WithoutRun, WithoutRunNoRestart };
    const struct {
        const char* name;
        Data data;
    } cases[] = {{"refused", Data::Refused},
                 {"unanswered", Data::Unanswered},
                 {"accepted without a run", Data::WithoutRun},
                 {"accepted without a run, no restart", Data::WithoutRunNoRestart}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeroTowerPanel* tower = openOnContinueOffer(1);
        ASSERT_NE(tower, nullptr);
        // In three of the four rows the offer is removed from the window, and its parent and
        // buttons are still read afterwards. The reference keeps it valid for that.
        engine::RefPtr<ContinuePanel> offer(tower->getContinuePanel());
        ASSERT_NE(offer.get(), nullptr);
        ASSERT_TRUE(offer->getRestartButton()->getEnabled());
        // The failing answer is scripted after the window has opened with a good run. The first
        // 91051 builds the offer, and the one that follows is the one that fails.
        const std::size_t asked = game.countOf(HeroTowerPanel::kDataRequest);
        if (c.data == Data::Refused)
            game.refuse(HeroTowerPanel::kDataRequest, R"({"-91051001":"no"})");
        else if (c.data == Data::Unanswered)
            game.setSilent(HeroTowerPanel::kDataRequest);
        else
            game.accept(HeroTowerPanel::kDataRequest, R"({"HeroTowerRank":{}})");
        if (c.data == Data::WithoutRunNoRestart) {
            tower->requestHeroTowerData(nullptr);
        } else {
            // A restart takes two requests: the 91054 with "Proceed" 0 is accepted first, and then
            // the tower asks 91051 for the new run. The acceptance has to be scripted, or the
            // second request would not be reached.
            game.accept(ContinuePanel::kProceedRequest, "{}");
            offer->toTouchReStart();
        }
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(HeroTowerPanel::kDataRequest) == asked + 1; }));
        if (c.data != Data::WithoutRunNoRestart) {
            EXPECT_EQ(game.messagesOfType(ContinuePanel::kProceedRequest).back().paraNumber("Proceed"), 0);
        }
        if (c.data == Data::Unanswered) {
            settle();
            // Until the time-out the data may still come, so the offer stays on screen with its
            // buttons off. It goes when the request is given up.
            EXPECT_EQ(tower->getContinuePanel(), offer.get()) << "kept while the data is out";
            stepSeconds(BaseView::requestTimeout() + 1);
        } else {
            ASSERT_TRUE(pumpUntil([&] { return !tower->isRequestPending(); }));
        }
        if (c.data == Data::WithoutRunNoRestart) {
            // The same empty answer leaves the offer alone here, because no restart is waiting for
            // it. What clears the offer is the failed end of a restart, not a reply without a run
            // in itself.
            EXPECT_EQ(tower->getContinuePanel(), offer.get()) << "the screen keeps its state";
            EXPECT_NE(offer->getParent(), nullptr);
            EXPECT_TRUE(offer->getRestartButton()->getEnabled());
            EXPECT_TRUE(offer->getContinueButton()->getEnabled());
        } else {
            EXPECT_EQ(tower->getContinuePanel(), nullptr);
            EXPECT_EQ(offer->getParent(), nullptr) << "no modal offer left over the window";
            EXPECT_FALSE(offer->getRestartButton()->getEnabled())
                << "a second restart could spend an attempt";
            EXPECT_FALSE(offer->getContinueButton()->getEnabled());
        }
        game.clearScript(HeroTowerPanel::kDataRequest);
        game.clearScript(ContinuePanel::kProceedRequest);
        panels()->close(ViewIds::kHeroTower);
        settle();
    }
}

// A login answered after its time-out still goes on to 90011 with the challenge's own difficulty, and
// the challenge is under way again until that is answered: a second challenge meanwhile sends nothing.
TEST_F(HeroTowerRunTest, ALoginAnsweredAfterItsTimeOutGoesOnAsTheChallengeUnderWay) {
    HeroTowerPanel* tower = openFromCity();
    ASSERT_NE(tower, nullptr);
    // Far more points than the cost, so a challenge that is not sent later on was stopped by the
    // one under way and not by the price.
    player()->setActionPoint(fightCost() + 50);
    battle.setSilent(HeroTowerPanel::kChallengeRequest);
    const std::size_t logins = battle.countOf(10008);
    const std::size_t fights = battle.countOf(HeroTowerPanel::kChallengeRequest);
    // The two delays differ: the login's reply is held and can be released late, while the 90011
    // is not answered at all, so the challenge stays under way after the login comes through.
    battle.holdReplies(true);
    tower->toTouchChallenge(engine::Integer::create(2));
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(10008) == logins + 1; }));
    stepSeconds(BaseView::requestTimeout() + 1);
    ASSERT_FALSE(tower->isChallengePending());
    battle.holdReplies(false);
    battle.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(HeroTowerPanel::kChallengeRequest) == fights + 1; }));
    // The difficulty of 2 has to survive the time-out of the login, since the late reply carries
    // the challenge on from where it stopped.
    EXPECT_EQ(battle.messagesOfType(HeroTowerPanel::kChallengeRequest).back().paraNumber("Hard"), 2);
    EXPECT_TRUE(tower->isChallengePending()) << "until the 90011 is answered";
    tower->toTouchChallenge(engine::Integer::create(3));
    settle();
    EXPECT_EQ(battle.countOf(10008), logins + 1) << "no second login while it is out";
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(tower->isChallengePending());
    battle.clearScript(HeroTowerPanel::kChallengeRequest);
    panels()->close(ViewIds::kHeroTower);
}

TEST_F(HeroTowerRunTest, AnAcceptedChallengeFromTheBattleSceneEntersTheFloorWithoutALogin) {
    player()->setCurrScene(kSceneBattle);
    // A player inside the battle scene is already logged in to the battle server, so the test logs
    // in first. The wait needs that reply to be in before the challenge, and the login count is
    // taken later so that this one is left out.
    CAsyncSocket::GetInstance()->login(&probe, callfuncO_selector(ReplyProbe::onReply));
    const std::size_t replies = probe.replies.size();
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() > replies; }));
    battle.setBattleSetup(testsupport::setupBodyOf(
        testsupport::BattleDriver::readFile(std::string(VELMO_TEST_DATA) + "/battle/setup_type11.json")));
    // Opened with first = 0 the tower stands alone under its view id, so it is cast directly,
    // while from the city the same id gives a tabbed window with the tower as its first page.
    ASSERT_TRUE(panels()->open(ViewIds::kHeroTower, PanelArgs{.first = 0}));
    auto* tower = dynamic_cast<HeroTowerPanel*>(panels()->getPanelById(ViewIds::kHeroTower));
    ASSERT_NE(tower, nullptr);
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(HeroTowerPanel::kDataRequest) >= 1 && !tower->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(HeroTowerPanel::kDataRequest).back().paraNumber("FB"), 1);
    player()->setActionPoint(fightCost());
    testsupport::EventCounter left;
    GameEventListener::shareGameEventListener()->addEventListener(
        &left, callfuncO_selector(testsupport::EventCounter::onEvent), "CHANGE_SCENE_EX", nullptr);
    const std::size_t logins = battle.countOf(10008);
    tower->toTouchChallenge(engine::Integer::create(3));
    // Waits for the battle scene itself to be running and for the transition into it to be over.
    // By then the panels have been closed, so the tower pointer is not used again and the checks
    // ask the manager and the peers.
    ASSERT_TRUE(driveUntil([&] {
        return dynamic_cast<BattleRunWarSceneEx*>(running()) &&
               !engine::TransitionScene::isTransition(running());
    }));
    EXPECT_EQ(battle.countOf(10008), logins) << "inside the battle the login stands";
    EXPECT_EQ(battle.messagesOfType(HeroTowerPanel::kChallengeRequest).back().paraNumber("Hard"), 3);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kHeroTower), nullptr) << "every panel closes first";
    EXPECT_EQ(left.count, 0) << "closing for the fight is no way back to the city";
    GameEventListener::shareGameEventListener()->removeEventListener(&left, "CHANGE_SCENE_EX");
}

TEST_F(HeroTowerRunTest, AReplyAfterTheWindowClosedReachesNobody) {
    game.holdReplies(true);
    ASSERT_TRUE(panels()->open(ViewIds::kHeroTower, PanelArgs{.first = 1}));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(HeroTowerPanel::kDataRequest) == 1; }));
    // Clears whatever run an earlier test left in the global store, so that a run found at the end
    // could only have come from the late reply. The getter is used again below without a null
    // check, so it must give a dictionary even after this.
    global()->setHeroTowerByDic(nullptr);
    // The window closes while its reply is still held, and the reply is let go afterwards. The
    // order is the point of the test: the answer arrives when the panel that asked is gone.
    panels()->close(ViewIds::kHeroTower);
    game.holdReplies(false);
    game.releaseHeld();
    settle();
    auto* kept =
        dynamic_cast<engine::Dictionary*>(global()->geHeroTowerByDic()->objectForKey("HeroTowerBody"));
    // A missing body and a body without a run both count as nothing kept.
    EXPECT_EQ(kept ? kept->objectForKey("RunWarInfo") : nullptr, nullptr);
}

} // namespace
