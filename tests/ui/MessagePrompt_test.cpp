// The shared prompt on the sample assets, connected to the loopback game peer: what each type shows and
// costs, the standard wrappers, and OK, cancel and the titled buttons with their purchases accepted or
// refused by the peer.
#include "city/CityContext.h"
#include "ui/MessagePrompt.h"
#include "ui/UiViewIds.h"

#include "GameHooks.h"
#include "buildings/BuildLayerController.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"
#include "core/views/CustomTip.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/CitySocket.h"
#include "shop/BuyResource.h"
#include "shop/SuperShop.h"
#include "support/HeldRows.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/PopUpViewManager.h"
#include "ui/ShopPort.h"
#include "ui/StyleCommon.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XmyButton.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

using namespace engine;

namespace {

// The caller's target: counts each selector.
class Caller : public Object {
public:
    // Each selector has its own counter, so a test can check that the right one ran and that the
    // others did not.
    void ok() { ++oks; }
    void cancel() { ++cancels; }
    void shortage() { ++shortages; }
    void first() { ++firsts; }
    void second() { ++seconds; }
    int oks = 0, cancels = 0, shortages = 0, firsts = 0, seconds = 0;
};

// The selectors most tests hand to the prompt, always together with the Caller object: kOk for
// success, kCancel for the cancel button, kShortage for an OK without enough gold.
const SEL_CallFunc kOk = callfunc_selector(Caller::ok);
const SEL_CallFunc kCancel = callfunc_selector(Caller::cancel);
const SEL_CallFunc kShortage = callfunc_selector(Caller::shortage);

// Adds to the networked panel fixture a city hub and a caller object. Most tests follow one path:
// set the player's holdings, script the peer's reply, show a prompt through the manager, press a
// button, pump until the reply is handled, then check player, caller and open views.
class MessagePromptTest : public testsupport::HeldRows<PanelNetTest> {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // The city hub, reached through the game's ports, counts the role menu's returns.
        installGameHooks();
        // Held by the fixture as well as by the scene, so that its count of role menu showings can
        // be read after panels come and go.
        hub = BuildLayerController::create();
        Director::sharedDirector()->getRunningScene()->addChild(hub.get());
        Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
        caller = RefPtr<Caller>::adopt(new Caller());
        // Enough for every ordinary price, so a test about short gold has to lower it itself.
        player()->setGold(100000);
    }
    static PopUpViewManager* manager() { return panels(); }
    // The prompt open under a view id. Null when nothing is open there, and also when the panel
    // under that id is of another class.
    MessagePrompt* shown(int viewId) const {
        return dynamic_cast<MessagePrompt*>(manager()->getPanelById(viewId));
    }

    // Builds a prompt directly, without a view around it, for tests that look only at its
    // contents. The type is a plain int so that unlisted values such as 777 can be passed.
    MessagePrompt* make(int type, int value, const std::string& text = "") {
        return MessagePrompt::create(static_cast<MessagePrompt::message>(type), value, caller.get(), kOk,
                                     kCancel, text, kShortage);
    }
    // A building being built, ending in seconds.
    void busyBuilding(int id, int seconds) {
        auto* building = new BuildingModel();
        // Hands the creating reference to the pool, so from then on the building lives only as
        // long as something else retains it.
        building->autorelease();
        building->setBuildId(id);
        building->setBuildType(1);
        building->setCreatingFlag(true);
        // The end is set relative to the server's clock, so the time left, from which the speed-up
        // price is worked out, starts at the given seconds.
        building->setCreateEndTime(
            static_cast<uint32_t>(Singleton<TimerManager>::instance()->getServerTime() + seconds));
        Singleton<BuildListModel>::instance()->insertBuildInfo(building);
    }
    // Taps the middle of the button through the touch path, so a disabled or covered button
    // behaves as it does for a player. A null button fails the test but returns only from this
    // function; the caller goes on.
    static void press(Node* button) {
        ASSERT_NE(button, nullptr);
        const Size size = button->getContentSize();
        testsupport::tap(1, button->convertToWorldSpace(Point(size.width / 2, size.height / 2)));
    }
    // The texts of the toasts still running, which can include some from an earlier step of the
    // same test.
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (CustomTip* tip : runningToasts())
            out.push_back(tip->getText());
        return out;
    }
    // Waits for the peer's answer to the count-th request of type.
    bool answered(long long type, std::size_t count, const std::function<bool()>& done) {
        // Both parts are needed: the peer counts a request when it arrives, before the client has
        // handled the answer, so done has to watch for the effect. The count covers the whole
        // test, not the time since the last call.
        return pumpUntil([&] { return game.countOf(type) >= count && done(); });
    }

    // A running total; tests that show several prompts compare it with the value taken before.
    int roleMenuShows() const { return hub->getRoleMenuShows(); }

    RefPtr<Caller> caller;
    RefPtr<BuildLayerController> hub;
};

// --- what each type shows and costs -------------------------------------------------------------------

struct TextRow {
    const char* name;
    int type;
    int value;
    // The text handed to the prompt. The pay types append it to the price, the plain type shows it
    // alone, and the others ignore it.
    const char* text;
    int gold;
    // The expected price; a negative one is worked out by the case.
    int price;
    // Whether the gold held covers the price. Paying in copper has a gold price of 0, so it is
    // enough even with no gold at all.
    bool enough;
    TextHAlignment alignment;
};

TEST_F(MessagePromptTest, EachTypeComposesItsLineAndPrice) {
    player()->setJCoin(30);
    player()->setCopper(0);
    player()->setWorkerTotal(2);
    busyBuilding(7, 600);
    // The price is for whole hundreds of the shortfall: 250 wanted with 30 held leaves 220, priced
    // as 300. The line shown to the player still names 220.
    const int jcoinPrice = global()->countGoldBuyResources(300, 2);
    // With no copper held the shortfall is the full 1050, priced as 1100.
    const int copperPrice = global()->countGoldBuyResources(1100, 3);
    // Priced on the 600 seconds left of the one building under construction.
    const int speedUp = global()->getQuickenCostGold(600, kQuickenBuilding);
    const TextRow rows[] = {
        {"JCoin", 2, 250, "", 100000, jcoinPrice, true, kTextAlignmentCenter},
        {"copper", 3, 1050, "", 100000, copperPrice, true, kTextAlignmentCenter},
        {"copper, gold short", 3, 1050, "", 0, copperPrice, copperPrice <= 0, kTextAlignmentCenter},
        {"worker busy", 100, 0, "", 100000, speedUp, true, kTextAlignmentCenter},
        {"hire", 101, 0, "", 100000, 200, true, kTextAlignmentCenter},
        {"pay gold", 102, 30, "加速", 100000, 30, true, kTextAlignmentCenter},
        {"pay gold, short", 102, 30, "加速", 10, 30, false, kTextAlignmentCenter},
        {"pay copper, gold short", 103, 500, "加速", 0, 500, true, kTextAlignmentCenter},
        {"plain", 9999, 5, "hello", 0, 0, true, kTextAlignmentLeft},
        {"unlisted", 777, 5, "ignored", 0, 0, true, kTextAlignmentCenter},
    };
    // Keyed by type alone, since the line does not depend on whether the gold suffices: the rows
    // with short gold expect the same words.
    const std::map<int, std::string> lines = {
        {2, "花费" + std::to_string(jcoinPrice) + "元宝购买220军资"},
        {3, "花费" + std::to_string(copperPrice) + "元宝购买1050铜钱"},
        {100, "花费" + std::to_string(speedUp) + "元宝立即完成最快结束的建造（没有空闲的工人）"},
        {101, "花费200元宝雇佣一名工人"},
        {102, "花费30元宝加速"},
        {103, "花费500铜钱加速"},
        {9999, "hello"},
        {777, "花费0元宝"},
    };
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Set before the prompt is made, so the price and the check of the gold see this row's
        // amount and not the previous one's.
        player()->setGold(row.gold);
        MessagePrompt* prompt = make(row.type, row.value, row.text);
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->getGoldCost(), row.price);
        EXPECT_EQ(prompt->isGoldEnough(), row.enough);
        ASSERT_NE(prompt->getMessageLabel(), nullptr);
        EXPECT_EQ(std::string(prompt->getMessageLabel()->getString()), lines.at(row.type));
        EXPECT_EQ(prompt->getMessageLabel()->getHorizontalAlignment(), row.alignment);
        EXPECT_FALSE(prompt->getcontainer()->isVisible());
        EXPECT_NE(prompt->getCancelButton(), nullptr);
        EXPECT_EQ(prompt->getOkButton()->getPosition(), prompt->getokNode()->getPosition());
        EXPECT_EQ(prompt->getCancelButton()->getPosition(), prompt->getcancelNode()->getPosition());
        EXPECT_FALSE(prompt->getcopperSprite()->isVisible());
        EXPECT_FALSE(prompt->getJconSprite()->isVisible());
    }
    // The expected price comes from the same function the prompt relies on, so this makes sure the
    // comparison was not of zero with zero.
    EXPECT_GT(jcoinPrice, 0);
    // The building the speed-up would finish is picked when the prompt is made.
    EXPECT_EQ(make(100, 0)->getBuildingId(), 7);
}

// Type 1 has only one button, moved to the middle, and its text goes into a separate label
// followed by the gold icon instead of the usual message label.
TEST_F(MessagePromptTest, TheGoldShortageCentresItsTextIconAndSingleButton) {
    MessagePrompt* prompt = make(1, 88);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getCancelButton(), nullptr);
    EXPECT_FALSE(prompt->isGoldEnough());
    const float width = prompt->getRootNode()->getContentSize().width;
    EXPECT_FLOAT_EQ(prompt->getOkButton()->getPositionX(), width / 2);
    EXPECT_EQ(std::string(prompt->getuseText()->getString()), "元宝不足，是否前往充值？");
    EXPECT_FLOAT_EQ(prompt->getuseText()->getDimensions().width, 0.8f * width);
    SystemStyle* style = ::style();
    // Measured with the default font and size and cut to a whole number, as the expected icon
    // position and line width are; keeping the fraction would make the comparisons below fail.
    const int textWidth =
        static_cast<int>(StringUtils::getStringSize("元宝不足，是否前往充值？", style->getDefaultFont(),
                                                    static_cast<int>(style->getLabelDefaultFontSize()))
                             .width);
    EXPECT_FLOAT_EQ(prompt->getGoldSprite()->getPositionX(), static_cast<float>(textWidth));
    EXPECT_EQ(prompt->getLineWidth(),
              textWidth + static_cast<int>(prompt->getGoldSprite()->getContentSize().width));
    EXPECT_FLOAT_EQ(prompt->getcontainer()->getPositionX(), (width - prompt->getLineWidth()) * 0.5f);
    EXPECT_TRUE(prompt->getcontainer()->isVisible());
    EXPECT_FALSE(prompt->getgoldText()->isVisible());
    // The message label is left as the layout has it.
    EXPECT_EQ(std::string(prompt->getMessageLabel()->getString()), "");
}

TEST_F(MessagePromptTest, EveryButtonSitsBelowEveryMenu) {
    const int p = global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel);
    MessagePrompt* prompt = make(102, 10);
    // Added to the popup layer before the priorities are read, so they are those of a prompt on
    // the stage.
    popup->addChild(prompt);
    // The prompt and its two buttons share a single value, 65535 below the panel priority.
    EXPECT_EQ(prompt->getTouchPriority(), p - 65535);
    EXPECT_EQ(prompt->getOkButton()->getBtnTouchPriority(), p - 65535);
    EXPECT_EQ(prompt->getCancelButton()->getBtnTouchPriority(), p - 65535);
}

// With no building under construction there is nothing to speed up, so the price is 0 and OK goes
// straight to the caller's selector without a request.
TEST_F(MessagePromptTest, AWorkerPromptWithNothingBuiltRunsOkAndCloses) {
    manager()->showWorkerNotEnough(caller.get(), kOk, kCancel);
    MessagePrompt* prompt = shown(50);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getGoldCost(), 0);
    EXPECT_TRUE(prompt->isGoldEnough());
    EXPECT_TRUE(prompt->getcontainer()->isVisible());
    press(prompt->getOkButton());
    EXPECT_EQ(caller->oks, 1);
    EXPECT_EQ(caller->shortages, 0);
    EXPECT_EQ(manager()->getViewById(50), nullptr);
    EXPECT_EQ(game.countOf(15004), 0u);
}

// The argument is the number of workers already owned. A number without an entry, whether too high
// or negative, costs 0 and is not an error.
TEST_F(MessagePromptTest, TheWorkerPriceComesFromTheCommonConfiguration) {
    MessagePrompt* prompt = make(9999, 0);
    EXPECT_EQ(prompt->getBuyWorkerCost(2), 200);
    EXPECT_EQ(prompt->getBuyWorkerCost(5), 2000);
    EXPECT_EQ(prompt->getBuyWorkerCost(9), 0);
    EXPECT_EQ(prompt->getBuyWorkerCost(-1), 0);
}

TEST_F(MessagePromptTest, WithoutItsLayoutThePromptIsBuiltEmpty) {
    useTestPackage();
    // Only the test package is searched from here on, and it has no layout for the prompt, so
    // create has to return an object whose nodes are all null.
    FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_TEST_DATA) + "/package/"});
    MessagePrompt* prompt = make(2, 100);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getRootNode(), nullptr);
    EXPECT_EQ(prompt->getOkButton(), nullptr);
    EXPECT_EQ(prompt->getMessageLabel(), nullptr);
    prompt->showTipBtnMessage("a", "b", "c", caller.get(), kOk, kCancel);
    prompt->notResourcesShowInfo(3);
    // Cancel still runs the caller's selector although there is neither a button nor a view to
    // close.
    prompt->toClickCancel();
    EXPECT_EQ(caller->cancels, 1);
}

TEST_F(MessagePromptTest, ALayoutWithoutItsTaggedNodesGivesAPromptWithoutThem) {
    // A layout that loads but holds nothing except a sized root: the case between a full layout
    // and none at all.
    writeTempFile("1024_768/CCB960_640/MessageBox.ccbi",
                  R"(<plist version="1.0"><dict><key>size</key><string>{600,400}</string></dict></plist>)");
    // The temporary directory stands first so that its layout is found before the one of the
    // sample assets, which still supply everything else.
    FileUtils::sharedFileUtils()->setSearchPaths({tempDir(), std::string(VELMO_ASSETS) + "/"});
    for (int type : {1, 2, 3, 100, 101, 102, 103, 9999, 777}) {
        SCOPED_TRACE(type);
        MessagePrompt* prompt = make(type, 300, "x");
        ASSERT_NE(prompt, nullptr);
        ASSERT_NE(prompt->getRootNode(), nullptr);
        EXPECT_EQ(prompt->getcontainer(), nullptr);
        EXPECT_EQ(prompt->getMessageLabel(), nullptr);
        // The buttons are there, at the root's origin.
        ASSERT_NE(prompt->getOkButton(), nullptr);
        // Both calls write into nodes this layout lacks, so each has to check them one by one;
        // having a root node does not mean the rest is there.
        prompt->showTipBtnMessage("a", "b", "c", caller.get(), kOk, kCancel);
        prompt->notResourcesShowInfo(2);
        EXPECT_NE(prompt->getTipButton1(), nullptr);
    }
}

// --- the standard wrappers -----------------------------------------------------------------------------

TEST_F(MessagePromptTest, EachWrapperShowsItsPromptFramedUnderItsId) {
    // View id and prompt type are separate numbers: id 50 shows type 100, id 4 shows type 9999,
    // and id 2 serves the shortages of both goods.
    struct Row {
        int viewId;
        std::function<void()> show;
        int type;
        // Of these prompts only the titled message closes on a touch outside its frame; the others
        // wait for a button.
        bool touchOutClose;
    };
    PopUpViewManager* m = manager();
    Caller* c = caller.get();
    const Row rows[] = {
        {1, [m] { m->showGoldNotEnough(); }, 1, false},
        {2, [m, c] { m->showGoodsNotEnough(3, 500, c, kOk, kCancel, kShortage); }, 3, false},
        {4, [m, c] { m->showTitleBtnMessage("甲", "乙", "text", c, kOk, kCancel); }, 9999, true},
        {50, [m, c] { m->showWorkerNotEnough(c, kOk, kCancel); }, 100, false},
        {53, [m] { m->showBuyWorderPanel(); }, 101, false},
        {54, [m, c] { m->showPayGoldMsg(20, c, kOk, kCancel, "x", MessagePrompt::kPayCopper); }, 103, false},
        {55, [m, c] { m->showMessagePrompt("hi", c, kOk, kCancel, 3); }, 9999, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.viewId);
        row.show();
        MessagePrompt* prompt = shown(row.viewId);
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->getPromptType(), row.type);
        EXPECT_EQ(prompt->getViewBaseInfo()->viewId, row.viewId);
        EXPECT_EQ(m->getTitleById(row.viewId), "提示");
        EXPECT_EQ(m->getViewById(row.viewId)->getStyleType(), 2);
        EXPECT_EQ(m->getViewById(row.viewId)->getTouchOutClose(), row.touchOutClose);
        // Shown again on top: ignored.
        row.show();
        // The same pointer as before, so the second call neither stacked another view nor rebuilt
        // the prompt.
        EXPECT_EQ(shown(row.viewId), prompt);
        // Clears the screen so that the next row starts without a view on top.
        m->removeAllView();
    }
}

TEST_F(MessagePromptTest, ATitledButtonRunsItsSelectorAndClosesTheMessage) {
    struct Row {
        const char* title2; // null: one button only
        bool pressSecond;
    };
    // Three cases: a single button, then two buttons with the first pressed, then two with the
    // second pressed.
    for (const Row& row : {Row{nullptr, false}, Row{"乙", false}, Row{"乙", true}}) {
        SCOPED_TRACE(testing::Message() << (row.title2 ? "two buttons" : "one button") << ", pressing "
                                        << (row.pressSecond ? 2 : 1));
        caller->firsts = caller->seconds = 0;
        const int shows = roleMenuShows();
        manager()->showTitleBtnMessage("甲", row.title2, "text", caller.get(),
                                       callfunc_selector(Caller::first), callfunc_selector(Caller::second));
        MessagePrompt* prompt = shown(4);
        ASSERT_NE(prompt, nullptr);
        // OK and cancel are still created for this type but hidden, because the titled buttons
        // take their place.
        EXPECT_FALSE(prompt->getOkButton()->isVisible());
        EXPECT_FALSE(prompt->getCancelButton()->isVisible());
        ASSERT_NE(prompt->getTipButton1(), nullptr);
        EXPECT_EQ(prompt->getTipButton2() != nullptr, row.title2 != nullptr);
        EXPECT_EQ(std::string(prompt->getMessageLabel()->getString()), "text");
        if (!row.title2) {
            const float width = prompt->getTipButton1()->getContentSize().width;
            // A lone button sits to the left of the OK node by half its own width and 10 more: 60
            // for a button 100 wide.
            EXPECT_FLOAT_EQ(prompt->getTipButton1()->getPositionX(),
                            prompt->getNodeGiveOk()->getPositionX() - 0.5f * width - 10);
        }
        press(row.pressSecond ? prompt->getTipButton2() : prompt->getTipButton1());
        EXPECT_EQ(caller->firsts, row.pressSecond ? 0 : 1);
        EXPECT_EQ(caller->seconds, row.pressSecond ? 1 : 0);
        EXPECT_EQ(manager()->getViewById(4), nullptr);
        EXPECT_EQ(roleMenuShows(), shows + 1) << "either button shows the role menu again";
    }
}

// --- OK, cancel and the purchases ----------------------------------------------------------------------

TEST_F(MessagePromptTest, AJCoinPurchaseCreditsWhatTheReplyGives) {
    player()->setJCoin(30);
    player()->setCurCoin2(0);
    player()->setGold(100000);
    // The reply grants 280 where 300 were asked for, so the checks below can tell whether the
    // player is credited from the reply or from the request.
    game.accept(20001, R"({"CoinType":2,"CoinValue":280,"GoldUsed":55})");
    manager()->showGoodsNotEnough(2, 250, caller.get(), kOk, kCancel, kShortage);
    MessagePrompt* prompt = shown(2);
    ASSERT_NE(prompt, nullptr);
    ASSERT_TRUE(prompt->isGoldEnough());
    press(prompt->getOkButton());
    // Disabled as soon as the request leaves, so a second press cannot buy twice.
    EXPECT_FALSE(prompt->getOkButton()->getEnabled());
    ASSERT_TRUE(answered(20001, 1, [&] { return caller->oks == 1; }));
    const auto sent = game.messagesOfType(20001);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("CoinType"), 2);
    // A need of 250 with 30 held leaves 220, which goes out rounded up to the next hundred.
    EXPECT_EQ(sent[0].paraNumber("CoinValue"), 300);
    // 30 held plus the 280 granted. The gold likewise falls by the reply's 55, whatever price the
    // prompt showed.
    EXPECT_EQ(player()->getJCoin(), 310);
    EXPECT_EQ(player()->getCurCoin2(), 280);
    EXPECT_EQ(player()->getGold(), 99945);
    EXPECT_EQ(manager()->getViewById(2), nullptr);
}

TEST_F(MessagePromptTest, AnUnansweredPurchaseEnablesOkAgainAfterTheTimeOutAndALateReplyStillCounts) {
    player()->setCopper(0);
    player()->setGold(100000);
    // The peer takes the request but keeps its reply back until the test releases it.
    game.holdReplies(true);
    manager()->showGoodsNotEnough(3, 150, caller.get(), kOk, kCancel, kShortage);
    MessagePrompt* prompt = shown(2);
    ASSERT_NE(prompt, nullptr);
    press(prompt->getOkButton());
    // Waits until the request has reached the peer, so that there is a reply to hold before the
    // clock is moved.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(20001) == 1; }));
    // One second short of the limit OK is still disabled; the two seconds after it go past the
    // limit and enable it.
    stepSeconds(BaseView::requestTimeout() - 1);
    EXPECT_FALSE(prompt->getOkButton()->getEnabled());
    stepSeconds(2);
    EXPECT_TRUE(prompt->getOkButton()->getEnabled());
    EXPECT_EQ(caller->oks, 0);
    game.holdReplies(false);
    // The time-out gives back the button but does not drop the request: the late reply still
    // completes the purchase, runs the caller's OK and closes the prompt.
    EXPECT_EQ(game.releaseHeld(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return caller->oks == 1; }));
    EXPECT_EQ(manager()->getViewById(2), nullptr);
}

TEST_F(MessagePromptTest, ARefusedPurchaseShowsTheMessageAndEnablesOkAgain) {
    player()->setCopper(0);
    game.refuse(20001, R"({"2001":"元宝不足"})");
    manager()->showGoodsNotEnough(3, 150, caller.get(), kOk, kCancel, kShortage);
    MessagePrompt* prompt = shown(2);
    ASSERT_NE(prompt, nullptr);
    press(prompt->getOkButton());
    // A second press while the first is under way sends nothing.
    press(prompt->getOkButton());
    // OK was disabled by the first press, so its being enabled again marks the moment the refusal
    // has been handled.
    ASSERT_TRUE(answered(20001, 1, [&] { return prompt->getOkButton()->getEnabled(); }));
    settle();
    // Counted only after settling, so a second request still on its way would be seen.
    EXPECT_EQ(game.countOf(20001), 1u);
    // 150 missing, rounded up to 200.
    EXPECT_EQ(game.messagesOfType(20001)[0].paraNumber("CoinValue"), 200);
    EXPECT_EQ(toasts(), std::vector<std::string>{"元宝不足"});
    // A refusal leaves the same prompt open with its button working, so the player can try again
    // or cancel.
    EXPECT_EQ(shown(2), prompt);
    EXPECT_EQ(caller->oks, 0);
    EXPECT_EQ(player()->getCopper(), 0);
    // Cancel still works, and runs the caller's cancel.
    press(prompt->getCancelButton());
    EXPECT_EQ(caller->cancels, 1);
    EXPECT_EQ(manager()->getViewById(2), nullptr);
}

// Two ways to send nothing: an amount that no longer fits once rounded is reported and the prompt
// stays, while a shortfall of zero or less counts as settled and runs OK at once.
TEST_F(MessagePromptTest, ShortfallsOutOfRangeOrCoveredSendNothing) {
    struct Row {
        const char* name;
        int type;
        int value;
        // Given to the player as JCoin and as copper, so a row reads the same for either type.
        // Holding 900 against a need of 50 makes the shortfall negative, not just zero.
        int held;
        bool tip;    // "buyGoodsError" shown, prompt stays
        bool closes; // OK selector run, prompt closed
    };
    // INT_MAX is 2147483647, and both large amounts round up to 2147483700, which no longer fits
    // an int. The sum has to be checked in a wider type or it would turn negative.
    const Row rows[] = {
        {"JCoin above the limit once rounded", 2, INT_MAX, 0, true, false},
        {"copper above the limit once rounded", 3, INT_MAX - 10, 0, true, false},
        {"JCoin covered", 2, 100, 100, false, true},
        {"copper covered", 3, 50, 900, false, true},
        {"negative amount", 2, -5, 0, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        caller->oks = 0;
        player()->setJCoin(row.held);
        player()->setCopper(row.held);
        // Gold enough for any price, so the amount decides.
        player()->setGold(INT_MAX);
        manager()->showGoodsNotEnough(static_cast<int16_t>(row.type), row.value, caller.get(), kOk, kCancel,
                                      kShortage);
        MessagePrompt* prompt = shown(2);
        ASSERT_NE(prompt, nullptr);
        // Toasts of earlier rows may still be running, so the row looks at the growth and at the
        // last text, not at the whole list.
        const std::size_t toastsBefore = runningToasts().size();
        press(prompt->getOkButton());
        settle();
        EXPECT_EQ(game.countOf(20001), 0u);
        EXPECT_EQ(runningToasts().size(), toastsBefore + (row.tip ? 1 : 0));
        if (row.tip) {
            EXPECT_EQ(toasts().back(), "购买数量超出上限");
            EXPECT_TRUE(prompt->getOkButton()->getEnabled());
        }
        EXPECT_EQ(caller->oks, row.closes ? 1 : 0);
        EXPECT_EQ(manager()->getViewById(2) == nullptr, row.closes);
        manager()->removeAllView();
    }
}

// The price is judged before anything is sent: without the gold, OK runs the caller's shortage
// selector in place of the OK one and closes every view, not just this prompt.
TEST_F(MessagePromptTest, WithoutGoldOkRunsTheShortageAndClosesEverything) {
    player()->setGold(0);
    manager()->showGoodsNotEnough(3, 5000, caller.get(), kOk, kCancel, kShortage);
    ASSERT_NE(shown(2), nullptr);
    EXPECT_FALSE(shown(2)->isGoldEnough());
    press(shown(2)->getOkButton());
    settle();
    EXPECT_EQ(caller->shortages, 1);
    EXPECT_EQ(caller->oks, 0);
    EXPECT_EQ(manager()->getViewCount(), 0u);
    EXPECT_EQ(game.countOf(20001), 0u);
}

TEST_F(MessagePromptTest, FinishingTheShortestBuildingPaysTheReplysCost) {
    player()->setWorkerTotal(2);
    // With no worker free, OK has to finish a building to free one; a free worker would let it
    // skip the request.
    player()->setFreeWorker(0);
    player()->setGold(1000);
    busyBuilding(12, 300);
    game.accept(15004, R"({"Cost":40})");
    manager()->showWorkerNotEnough(caller.get(), kOk, kCancel);
    MessagePrompt* prompt = shown(50);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getBuildingId(), 12);
    press(prompt->getOkButton());
    ASSERT_TRUE(answered(15004, 1, [&] { return caller->oks == 1; }));
    EXPECT_EQ(game.messagesOfType(15004)[0].paraNumber("BuildingId"), 12);
    // 1000 less the reply's cost of 40; the price shown in the prompt is not what gets deducted.
    EXPECT_EQ(player()->getGold(), 960);
    EXPECT_EQ(manager()->getViewById(50), nullptr);
}

TEST_F(MessagePromptTest, AWorkerFreedMeanwhileSkipsTheRequest) {
    player()->setWorkerTotal(2);
    player()->setFreeWorker(0);
    busyBuilding(12, 300);
    manager()->showWorkerNotEnough(caller.get(), kOk, kCancel);
    // Changed after the prompt is up, so this passes only if the free workers are looked at when
    // OK is pressed and not when the prompt is made.
    player()->setFreeWorker(1);
    press(shown(50)->getOkButton());
    settle();
    EXPECT_EQ(game.countOf(15004), 0u);
    EXPECT_EQ(caller->oks, 1);
    EXPECT_EQ(manager()->getViewById(50), nullptr);
}

TEST_F(MessagePromptTest, HiringAWorkerPaysTheCostGivenElseTheShownPrice) {
    struct Row {
        const char* body;
        // Gold left from 1000: a reply without a cost takes the 200 shown in the prompt, one with
        // a cost of 150 leaves 850.
        int goldAfter;
        // The worker total from the reply, held to what the player's field can store: 65536
        // becomes 32767, where its low 16 bits would give 0, and -1 becomes 0.
        int total;
        // One worker is free after a hire, starting from none. In the last row the total is 0, so
        // the new worker finds no place.
        int free;
    };
    // The total is read in 16 unsigned bits, as the login reads it, and kept in the signed 16-bit field:
    // never its low bits, never a negative total (a free worker beyond the total is not taken).
    const Row rows[] = {{R"({"WorkerTotal":3})", 800, 3, 1},
                        {R"({"WorkerTotal":3,"Cost":150})", 850, 3, 1},
                        {R"({"WorkerTotal":65536})", 800, SHRT_MAX, 1},
                        {R"({"WorkerTotal":2147483647})", 800, SHRT_MAX, 1},
                        {R"({"WorkerTotal":-1})", 800, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        player()->setWorkerTotal(2);
        player()->setFreeWorker(0);
        player()->setGold(1000);
        const int shows = roleMenuShows();
        // The peer's count runs on over the rows, so each row waits for one request more than
        // there were before it.
        const std::size_t before = game.countOf(13001);
        game.accept(13001, row.body);
        manager()->showBuyWorderPanel();
        MessagePrompt* prompt = shown(53);
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->getGoldCost(), 200);
        press(prompt->getOkButton());
        // The prompt closes itself once the hire is written, which makes the closing a usable sign
        // that the player's values can be read.
        ASSERT_TRUE(answered(13001, before + 1, [&] { return manager()->getViewById(53) == nullptr; }));
        EXPECT_EQ(player()->getGold(), row.goldAfter);
        EXPECT_EQ(player()->getWorkerTotal(), row.total);
        EXPECT_EQ(player()->getFreeWorker(), row.free);
        // Closing the hire prompt brings the role menu back once, and not a second time for the
        // reply.
        EXPECT_EQ(roleMenuShows(), shows + 1);
    }
}

TEST_F(MessagePromptTest, ARefusedHireChangesNothing) {
    player()->setWorkerTotal(2);
    player()->setGold(1000);
    game.refuse(13001, R"({"1301":"工人已满"})");
    manager()->showBuyWorderPanel();
    MessagePrompt* prompt = shown(53);
    press(prompt->getOkButton());
    // The toast is what shows the refusal has arrived; unlike the count at the peer, it comes from
    // the client having handled it.
    ASSERT_TRUE(answered(13001, 1, [&] { return !toasts().empty(); }));
    EXPECT_EQ(toasts(), std::vector<std::string>{"工人已满"});
    EXPECT_EQ(player()->getGold(), 1000);
    EXPECT_EQ(player()->getWorkerTotal(), 2);
    EXPECT_TRUE(prompt->getOkButton()->getEnabled());
    EXPECT_EQ(shown(53), prompt);
}

TEST_F(MessagePromptTest, ALateReplyToAClosedPromptReachesNobody) {
    player()->setWorkerTotal(2);
    player()->setGold(1000);
    // The peer receives the request but never answers, so the prompt is closed while a callback is
    // still registered.
    game.setSilent(13001);
    manager()->showBuyWorderPanel();
    MessagePrompt* prompt = shown(53);
    press(prompt->getOkButton());
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(13001) == 1; }));
    ASSERT_EQ(prompt->getPendingKeys().size(), 1u);
    // Copied out before the cancel, because afterwards the prompt is closed and its list of keys
    // should not be relied on.
    const std::string key = prompt->getPendingKeys()[0];
    press(prompt->getCancelButton());
    EXPECT_EQ(manager()->getViewById(53), nullptr);
    EXPECT_EQ(roleMenuShows(), 1);
    // Closing the prompt has to remove its callback from the socket; otherwise a late reply would
    // be delivered to a prompt that is gone.
    EXPECT_EQ(Singleton<CitySocket>::instance()->getCallBack(key), nullptr);
}

TEST_F(MessagePromptTest, PayingCopperWithoutEnoughTurnsIntoTheCopperShortage) {
    // One short of the price of 500, the smallest shortfall there is.
    player()->setCopper(499);
    manager()->showPayGoldMsg(500, caller.get(), kOk, kCancel, "升级", MessagePrompt::kPayCopper);
    press(shown(54)->getOkButton());
    EXPECT_EQ(manager()->getViewById(54), nullptr);
    // The pay prompt under id 54 gives way to a shortage prompt under id 2, of the copper type and
    // carrying the full 500, not the missing 1.
    MessagePrompt* shortage = shown(2);
    ASSERT_NE(shortage, nullptr);
    EXPECT_EQ(shortage->getPromptType(), 3);
    EXPECT_EQ(shortage->getValue(), 500);
    // Nothing has been paid yet, so the caller must not be told of success at this point.
    EXPECT_EQ(caller->oks, 0);

    // Its success is the first prompt's success.
    game.accept(20001, R"({"CoinType":3,"CoinValue":100,"GoldUsed":1})");
    // The missing 1 is bought as 100, and 499 + 100 = 599. The shortage prompt took over the
    // caller's selectors, so its success runs the OK of the prompt it replaced.
    press(shortage->getOkButton());
    ASSERT_TRUE(answered(20001, 1, [&] { return caller->oks == 1; }));
    EXPECT_EQ(player()->getCopper(), 599);
    EXPECT_EQ(manager()->getViewById(2), nullptr);

    // Now 599 covers the 500, so the same prompt runs OK directly and opens no shortage.
    manager()->showPayGoldMsg(500, caller.get(), kOk, kCancel, "升级", MessagePrompt::kPayCopper);
    press(shown(54)->getOkButton());
    EXPECT_EQ(caller->oks, 2);
    EXPECT_EQ(manager()->getViewById(54), nullptr);
    EXPECT_EQ(manager()->getViewById(2), nullptr);
}

// The unlisted type shows that a prompt closes by the id it was shown under and not by one worked
// out from its type.
TEST_F(MessagePromptTest, CancelRunsTheCallersCancelAndClosesUnderTheShownId) {
    struct Row {
        const char* name;
        std::function<void()> show;
        int viewId;
    };
    PopUpViewManager* m = manager();
    Caller* c = caller.get();
    const Row rows[] = {
        {"pay gold", [m, c] { m->showPayGoldMsg(10, c, kOk, kCancel, "x", MessagePrompt::kPayGold); }, 54},
        {"unlisted type",
         [m, c] { m->showPayGoldMsg(10, c, kOk, kCancel, "x", static_cast<MessagePrompt::message>(777)); },
         54},
        {"plain", [m, c] { m->showMessagePrompt("x", c, kOk, kCancel, 0); }, 55},
        {"copper shortage", [m, c] { m->showGoodsNotEnough(3, 10, c, kOk, kCancel, kShortage); }, 2},
    };
    int cancels = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.show();
        MessagePrompt* prompt = shown(row.viewId);
        ASSERT_NE(prompt, nullptr);
        press(prompt->getCancelButton());
        // The caller's count runs over all rows, so the expected number is raised with each press.
        EXPECT_EQ(caller->cancels, ++cancels);
        EXPECT_EQ(m->getViewById(row.viewId), nullptr);
        EXPECT_EQ(caller->oks, 0);
    }
}

TEST_F(MessagePromptTest, PlainAndPayGoldOkRunTheSelectorAndClose) {
    manager()->showMessagePrompt("x", caller.get(), kOk, kCancel, 0);
    press(shown(55)->getOkButton());
    manager()->showPayGoldMsg(10, caller.get(), kOk, kCancel, "x", MessagePrompt::kPayGold);
    press(shown(54)->getOkButton());
    EXPECT_EQ(caller->oks, 2);
    EXPECT_EQ(manager()->getViewCount(), 0u);
}

// --- the resource-shortage variant ---------------------------------------------------------------------

TEST_F(MessagePromptTest, TheResourceShortageOffersThePropsAndClosesOnATouchOutside) {
    // Keeps the request that comes with the event. The RefPtr holds it after the event has been
    // sent, when the test reads its values.
    struct Opened : Object {
        void onOpen(Object* o) { request = dynamic_cast<Dictionary*>(o); }
        RefPtr<Dictionary> request;
    };
    RefPtr<Opened> listener = RefPtr<Opened>::adopt(new Opened());
    GameEventListener::shareGameEventListener()->addEventListener(
        listener.get(), callfuncO_selector(Opened::onOpen), "OPEN_BACKPACK", nullptr);

    manager()->showGoodsNotEnough(3, 100, caller.get(), kOk, kCancel, kShortage);
    MessagePrompt* prompt = shown(2);
    ASSERT_NE(prompt, nullptr);
    // Turns an open shortage prompt into an offer to use props: new text, OK hidden, and a titled
    // button on the purchase node.
    prompt->notResourcesShowInfo(3);
    EXPECT_EQ(std::string(prompt->getMessageLabel()->getString()), "铜钱不足，可使用道具获得铜钱");
    EXPECT_FALSE(prompt->getOkButton()->isVisible());
    ASSERT_NE(prompt->getTipButton2(), nullptr);
    EXPECT_EQ(prompt->getTipButton2()->getParent(), prompt->getOkPurchase());

    // Inside the frame the touch goes on to the buttons.
    press(prompt->getTipButton2());
    ASSERT_NE(listener->request, nullptr);
    // The request sends the backpack to the goods that were short: 3 for copper, the number given
    // to notResourcesShowInfo.
    EXPECT_EQ(listener->request->valueForKey("operateType")->intValue(), 34);
    EXPECT_EQ(listener->request->valueForKey("viewindex")->intValue(), 1);
    EXPECT_EQ(listener->request->valueForKey("GoodsType")->intValue(), 3);
    // The button leaves no view behind, so the backpack opens on an empty screen.
    EXPECT_EQ(manager()->getViewCount(), 0u);

    manager()->showGoodsNotEnough(2, 100, caller.get(), kOk, kCancel, kShortage);
    prompt = shown(2);
    prompt->notResourcesShowInfo(2);
    EXPECT_EQ(std::string(prompt->getMessageLabel()->getString()), "军资不足，可使用道具获得军资");
    // The corner of the window lies outside the prompt's frame. The shortage prompt does not close
    // this way when first shown; only the props variant does.
    testsupport::tap(2, Point(1, 1));
    EXPECT_EQ(manager()->getViewById(2), nullptr);
    EXPECT_EQ(prompt->getRootNode(), nullptr);
    // The listener is local to this test while the event centre is shared, so it is taken off
    // before it goes out of scope.
    GameEventListener::shareGameEventListener()->removeEventListener(listener.get(), "OPEN_BACKPACK");
}

} // namespace

// --- the resource purchase tabs -----------------------------------------------------------------------

TEST_F(MessagePromptTest, ResourcePurchaseClosesEveryPanelAndOpensTheShopTabsOnTheResources) {
    // Opens a prompt first, so that purchaseRes has a panel to close.
    manager()->showGoldNotEnough();
    MessagePrompt* prompt = shown(ViewIds::kGoldNotEnough);
    ASSERT_NE(prompt, nullptr);
    prompt->purchaseRes();

    EXPECT_EQ(manager()->getViewById(ViewIds::kGoldNotEnough), nullptr);
    auto* tab = dynamic_cast<xTab*>(manager()->getPanelById(ViewIds::kResourcePurchase));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(manager()->getViewById(ViewIds::kResourcePurchase)->getStyleType(), 0);
    auto* props = dynamic_cast<SuperShop*>(tab->getViewByIndex(0));
    auto* resources = dynamic_cast<BuyResource*>(tab->getViewByIndex(1));
    ASSERT_NE(props, nullptr);
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(props->getKind(), 3);
    // The tabs open on the second page, the resources, although the props page comes first.
    EXPECT_EQ(tab->getCurrentIndex(), 1);
    // A page is refreshed when it is brought up, not when it is created, so the props page stays
    // at 0 until the switch below.
    EXPECT_EQ(resources->getRefreshCount(), 1);
    EXPECT_EQ(props->getRefreshCount(), 0);
    EXPECT_STREQ(tab->getTabBtnByIndex(0)->getLabel()->getString(), "道具");
    EXPECT_STREQ(tab->getTabBtnByIndex(1)->getLabel()->getString(), "资源");

    tab->switchTo(0);
    EXPECT_EQ(props->getRefreshCount(), 1);
    // The pages belong to the tab: closing it frees them.
    WeakPtr<SuperShop> weakProps(props);
    WeakPtr<BuyResource> weakResources(resources);
    manager()->close(ViewIds::kResourcePurchase);
    // Objects released into the pool go only when it is drained, so without this the handles could
    // still find the pages.
    AutoreleasePool::current().drain();
    EXPECT_EQ(weakProps.get(), nullptr);
    EXPECT_EQ(weakResources.get(), nullptr);
}

TEST_F(MessagePromptTest, ResourcePurchaseWithoutAShopOpensNothing) {
    // Without a shop port there are no pages to build, so purchaseRes has to leave the screen
    // empty and not open bare tabs.
    installShopPort(nullptr);
    // This prompt is in no view, so the reference taken here is what keeps it alive through the
    // call.
    RefPtr<MessagePrompt> prompt(make(MessagePrompt::kPlainMessage, 0));
    prompt->purchaseRes();
    // The game's shop comes back for the tests that follow in the same process.
    installGameHooks();
    EXPECT_EQ(manager()->getViewById(ViewIds::kResourcePurchase), nullptr);
    EXPECT_EQ(manager()->getIsShowView(), 0);
}

// Each request of the prompt writes what the server charged: while it is out the screen takes no touch,
// the prompt's cancel included, so no cancel drops the reply; released, the reply is written.
TEST_F(MessagePromptTest, ItsRequestsHoldTheScreenUntilTheReplyWhichIsWritten) {
    // Lives for the whole test and covers all three rows.
    testsupport::HeldScreen screen;
    const struct {
        const char* name;
        int type;
        int viewId;
        const char* reply;
        std::function<void()> show;
        // True once the reply is in the player's data. Each row checks the charge against the
        // 100000 gold set before it, and the goods or the worker total where the reply carries
        // one.
        std::function<bool()> written;
    } rows[] = {
        {"buying copper (20001)", 20001, 2, R"({"CoinType":3,"CoinValue":200,"GoldUsed":55})",
         [&] { manager()->showGoodsNotEnough(3, 150, caller.get(), kOk, kCancel, kShortage); },
         [] { return player()->getCopper() == 200 && player()->getGold() == 100000 - 55; }},
        {"finishing a building (15004)", 15004, 50, R"({"Cost":40})",
         [&] {
             busyBuilding(12, 300);
             manager()->showWorkerNotEnough(caller.get(), kOk, kCancel);
         },
         [] { return player()->getGold() == 100000 - 40; }},
        {"hiring a worker (13001)", 13001, 53, R"({"WorkerTotal":3,"Cost":150})",
         [&] { manager()->showBuyWorderPanel(); },
         [] { return player()->getGold() == 100000 - 150 && player()->getWorkerTotal() == 3; }},
    };
    for (const auto& row : rows) {
        // The rows change these values, so they are set again each time; with no copper held, the
        // 200 of the first row is exactly what the reply gave.
        player()->setCopper(0);
        player()->setGold(100000);
        player()->setWorkerTotal(2);
        player()->setFreeWorker(0);
        // Declared outside the row because the step that shows the prompt fills it in and the
        // later steps, run by expectHeld, use it.
        MessagePrompt* prompt = nullptr;
        const testsupport::HeldRow held{row.name,
                                        row.type,
                                        [&] {
                                            // The reply is scripted before the prompt is shown, so
                                            // it is in place when OK sends the request.
                                            game.accept(row.type, row.reply);
                                            row.show();
                                            prompt = shown(row.viewId);
                                            ASSERT_NE(prompt, nullptr);
                                            ASSERT_NE(prompt->getCancelButton(), nullptr);
                                        },
                                        [&] { press(prompt->getOkButton()); },
                                        row.written,
                                        [&] {
                                            // Pressed while the request is out. It holds if the
                                            // same prompt is still open and the caller's cancel
                                            // has not run.
                                            press(prompt->getCancelButton());
                                            settle();
                                            return shown(row.viewId) == prompt && caller->cancels == 0;
                                        }};
        expectHeld(held);
        settle();
        // Once the reply is let through, the prompt has to finish as usual and close.
        EXPECT_EQ(manager()->getViewById(row.viewId), nullptr);
    }
}
