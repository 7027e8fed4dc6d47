// The main interface on the sample assets, logged in to the loopback game peer: its layout and buttons,
// the status values from the player state and its change events, the one-second tick, the pushes it
// handles, the guide's anchor queries, the per-account click marks and its clean-up.
#include "buildings/BuildLayerController.h"
#include "city/BaoXiangIcon.h"
#include "city/BuffViewMgr.h"
#include "city/CityContext.h"
#include "city/GainGround.h"
#include "city/GetAwardPrompt.h"
#include "city/MainUI.h"
#include "city/PingLuanIcon.h"
#include "city/TopUI.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "support/StateTest.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZoomEffectButton.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The cast gives null for a missing node as well as for a node of another type, and both come back
// as "<no label>". A comparison then fails with a readable text where a direct call on the label
// would crash.
std::string labelText(Node* node) {
    auto* label = dynamic_cast<LabelTTF*>(node);
    return label ? label->getString() : "<no label>";
}

// The set-up leaves the interface to each test, because several tests must first set the player's
// values, the clock, the platform or the search path that the interface reads while it is built.
// The hub is separate too, so that a test can watch the tick without one and then add it.
class MainUILayerTest : public PanelNetTest {
protected:
    // The base set-up comes first because the running scene is taken right after it. The scene is
    // held by plain pointer and used as the parent of what the helpers create.
    void SetUp() override {
        PanelNetTest::SetUp();
        scene = Director::sharedDirector()->getRunningScene();
        Singleton<TimerManager>::instance()->openTimer();
    }
    // Calling this again replaces the fixture's reference but does not take the older layer out of
    // the scene. A test that wants the old interface gone must remove it from its parent, clear ui
    // and drain the autorelease pool before the next call.
    MainUI* makeUI() {
        ui = MainUI::create();
        scene->addChild(ui.get());
        Singleton<CityContext>::instance()->setMainUI(ui.get());
        return ui.get();
    }
    // A hub in Global lets the one-second tick run.
    void withHub() {
        // The hub may come before or after the interface: the tests use both orders, and a running
        // interface notices a hub registered later on its next tick.
        hub = BuildLayerController::create();
        scene->addChild(hub.get());
        Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
    }
    Scene* scene = nullptr;
    RefPtr<MainUI> ui;
    RefPtr<BuildLayerController> hub;
};

} // namespace

TEST_F(MainUILayerTest, EveryButtonTakesTheMainInterfacePriorityAndTheHiddenOnesStayHidden) {
    makeUI();
    struct Row {
        const char* name;
        XCustomButton* button;
        bool visible;
    };
    const Row rows[] = {
        {"attack", ui->getAttackBtn(), true},
        {"quick menu", ui->getQuickMenuBtn(), true},
        {"chat", ui->getChatBtn(), true},
        {"buy action points", ui->getBuyActionBtn(), false},
        {"add soldiers", ui->getAddSoldierBtn(), false},
        {"target placeholder", ui->getTargetPlaceholderBtn(), false},
        {"task placeholder", ui->getTaskPlaceholderBtn(), false},
        {"buff", ui->getBuffBtn(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A missing button ends the test here, because the following lines call methods on it.
        ASSERT_NE(row.button, nullptr);
        // A disabled button has its touches off until it is enabled.
        const bool enabled = row.button->getEnabled();
        // The button is enabled just long enough to read its priority. Its first state is
        // remembered in enabled, so buttons that were already enabled are left untouched.
        if (!enabled) row.button->setEnabled(true);
        EXPECT_EQ(row.button->getBtnTouchPriority(), 50);
        if (!enabled) row.button->setEnabled(false);
        EXPECT_EQ(row.button->isVisible(), row.visible);
        // Running depends on being part of the live scene and not on being visible, so the hidden
        // buttons must pass this as well.
        EXPECT_TRUE(row.button->isRunning());
    }
    EXPECT_FALSE(ui->getTargetPlaceholderBtn()->getEnabled());
    EXPECT_FALSE(ui->getTaskPlaceholderBtn()->getEnabled());
    ASSERT_NE(ui->getTaskIcon(), nullptr);
    EXPECT_EQ(ui->getTaskIcon()->getTouchPriority(), 50);
    EXPECT_EQ(ui->getBtnPriority(), 50);
}

TEST_F(MainUILayerTest, TheLayoutNodesAreTakenOverByTheButtons) {
    makeUI();
    Node* root = ui->getLayoutRoot();
    // The placeholders and the chat node are gone, the bottom panels moved onto the layer itself.
    for (int tag : {MainUI::kTargetHolder, MainUI::kTaskHolder, MainUI::kChatHolder, MainUI::kAttackPanel,
                    MainUI::kFunctionPanel})
        EXPECT_EQ(root->getChildByTag(tag), nullptr) << tag;
    // The chain below goes two parents up, from the button to its panel and from the panel to the
    // layer, so the first parent must exist before it is followed.
    ASSERT_NE(ui->getAttackBtn()->getParent(), nullptr);
    EXPECT_EQ(ui->getAttackBtn()->getParent()->getParent(), ui.get());
    EXPECT_EQ(ui->getAttackBtn()->getParent()->getTag(), MainUI::kAttackPanel);
    EXPECT_EQ(ui->getQuickMenuBtn()->getParent()->getParent(), ui.get());
    // The target button keeps the placeholder's label as its child 1.
    EXPECT_NE(dynamic_cast<LabelTTF*>(ui->getTargetPlaceholderBtn()->getChildByTag(1)), nullptr);
    // The chat node's remaining child now sits on the chat-entrance sprite.
    ASSERT_NE(ui->getChatSprite(), nullptr);
    // One child is expected because the chat button has already been taken out of the node's
    // children; a count of 2 or 0 would mean the move took too little or too much.
    EXPECT_EQ(ui->getChatSprite()->getChildrenCount(), 1u);
    EXPECT_EQ(ui->getChatSprite()->getPosition(), ui->getChatBtn()->getPosition());
    // The buff button hangs on child 4 of the action-point box; the pacification icon on the soldier box.
    Node* actionBox = root->getChildByTag(MainUI::kActionBox);
    ASSERT_NE(actionBox, nullptr);
    EXPECT_EQ(ui->getBuffBtn()->getParent(), actionBox->getChildByTag(4));
    ASSERT_NE(ui->getPingLuanIcon(), nullptr);
    EXPECT_EQ(ui->getPingLuanIcon()->getParent(), root->getChildByTag(MainUI::kSoldierBox));
    EXPECT_FALSE(ui->getPingLuanIcon()->isVisible());
    // The treasure box shows, the entry row sits in its strip.
    ASSERT_NE(ui->getTreasureBox(), nullptr);
    EXPECT_TRUE(ui->getTreasureBox()->isVisible());
    ASSERT_NE(ui->getGainGround(), nullptr);
    EXPECT_EQ(ui->getGainGround()->getParent(), root->getChildByTag(MainUI::kEntryStrip));
}

TEST_F(MainUILayerTest, AMissingLayoutBuildsAnEmptyInterfaceWithoutCrashing) {
    // The search path is pointed at a folder where the layout is not found. It has to change
    // before makeUI, since the layout is read during creation.
    FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_TEST_DATA) + "/state/"});
    makeUI();
    EXPECT_EQ(ui->getAttackBtn(), nullptr);
    EXPECT_EQ(ui->getActionLabel(), nullptr);
    // These setters raise change events while the labels they would refresh are null, so the
    // handlers have to cope with missing nodes. The click handler and the two anchor queries below
    // run against the same empty interface, and the anchors fall back to the origin.
    player()->setSoldierNum(3);
    player()->setActionPoint(4);
    ui->clickAttackHD(nullptr);
    EXPECT_EQ(ui->getTaskBottmRightPoint(), Point(0, 0));
    EXPECT_EQ(ui->getShoppingBtnPos(), Point(0, 0));
}

TEST_F(MainUILayerTest, TheStatusValuesComeFromThePlayerAndFollowItsChanges) {
    // These values are set before the interface exists, so the first group of checks covers the
    // reading done at creation. The table further down changes them afterwards and covers the
    // events.
    player()->setGold(1234);
    player()->setSoldierNum(77);
    player()->setActionPoint(12);
    player()->setNickName("Zhao Yun");
    makeUI();
    EXPECT_EQ(labelText(ui->getGoldLabel()), "1234");
    EXPECT_EQ(labelText(ui->getSoldierLabel()), "77");
    EXPECT_EQ(labelText(ui->getActionLabel()), "12");
    EXPECT_EQ(ui->getName(), "Zhao Yun");

    // The apply member is a plain function pointer, so its lambdas can capture nothing and reach
    // the player through player(). The read member needs std::function because its lambdas capture
    // the fixture.
    struct Change {
        const char* name;
        void (*apply)();
        std::function<std::string()> read;
        const char* shown;
    };
    // The rows run in order on one interface. The soldier label shows 5 before the row with -4, so
    // the expected "0" proves that the label was redrawn and the negative number was not printed.
    const Change changes[] = {
        {"gold", [] { player()->setGold(99); }, [this] { return labelText(ui->getGoldLabel()); }, "99"},
        {"soldiers", [] { player()->setSoldierNum(5); }, [this] { return labelText(ui->getSoldierLabel()); },
         "5"},
        {"negative soldiers", [] { player()->setSoldierNum(-4); },
         [this] { return labelText(ui->getSoldierLabel()); }, "0"},
        {"action points", [] { player()->setActionPoint(8); },
         [this] { return labelText(ui->getActionLabel()); }, "8"},
        {"fight power", [] { player()->setFightPower(4321); },
         [this] { return std::string(ui->getTopUI()->getFightLabel()->getString()); }, "4321"},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        c.apply();
        EXPECT_EQ(c.read(), c.shown);
    }
}

TEST_F(MainUILayerTest, TheProtectionCountdownNeverGoesNegativeAndTicksOnlyWithAHub) {
    TimerManager* timer = Singleton<TimerManager>::instance();
    // The remaining time is the end time minus the server time. Here 9000 - 10000 gives -1000,
    // which hides the label; the later end time of 10100 gives 100, which shows it.
    timer->setServerTime(10000);
    player()->setProtectEndTime(9000); // in the past
    makeUI();
    engine::LabelBMFont* shown = ui->getTopUI()->getProtectLabel();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isVisible());
    player()->setProtectEndTime(10100);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(std::string(shown->getString()), StringUtils::formatTime(100));
    // Without a hub the tick leaves the countdown where it is.
    timer->setServerTime(10040);
    // A tick at server time 10040 would bring the text down to about 60 seconds. The unchanged 100
    // shows that the countdown was not refreshed, although the clock had moved.
    stepSeconds(1);
    EXPECT_EQ(std::string(shown->getString()), StringUtils::formatTime(100));
    withHub();
    stepSeconds(2);
    // The expected text is worked out from the clock as it stands after the steps, so the test
    // does not depend on how many ticks fell into them. A value below 60 confirms that time went
    // on past 10040.
    const long long left = 10100 - timer->getServerTime();
    EXPECT_LT(left, 60);
    EXPECT_EQ(std::string(shown->getString()), StringUtils::formatTime(static_cast<int>(left)));
}

TEST_F(MainUILayerTest, TheTickUpdatesThePacificationIconOnlyWhileItsFightIsOpen) {
    withHub();
    makeUI();
    PingLuanIcon* icon = ui->getPingLuanIcon();
    ASSERT_NE(icon, nullptr);
    // The icon starts hidden, so it is shown by hand first. Otherwise the check after the closed
    // fight would pass even if the tick did nothing.
    icon->setVisible(true);
    player()->setPingLuanOpen(false);
    stepSeconds(2);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_FALSE(icon->isPending());
    player()->setPingLuanOpen(true);
    stepSeconds(2);
    // The tick asked the server for the fight's state.
    EXPECT_TRUE(icon->isPending() || icon->isReceived());
}

TEST_F(MainUILayerTest, PushOneTwentyTakesTheSpentCurrencies) {
    makeUI();
    struct Case {
        const char* body;
        int copper, jcoin, honor, soul;
    };
    // The keys stand for amounts to subtract: "3" copper, "2" jcoin, "5" honor and "8" the scoin
    // value listed here as soul. The first row gives 1000 - 100 = 900, 100 - 10 = 90, 50 - 7 = 43
    // and 100 - 20 = 80. In the third row 1000 - 5000 would be negative and ends at 0, and an
    // unknown key takes nothing.
    const Case cases[] = {
        {R"({"3":100,"2":10,"5":7,"8":20})", 900, 90, 43, 80},
        {R"({"8":30})", 1000, 100, 50, 70},
        {R"({"3":5000})", 0, 100, 50, 100}, // floored at 0
        {R"({"x":1})", 1000, 100, 50, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // All four balances are set again for each row, since the pushes subtract from whatever
        // the row before left behind.
        player()->setCopper(1000);
        player()->setJCoin(100);
        player()->setHonor(50);
        player()->setScoin(100);
        ASSERT_TRUE(game.push(120, c.body));
        // The wait ends as soon as one balance differs from its starting value. The row with the
        // unknown key changes no balance, so it is let through by its text; otherwise its wait
        // could not succeed.
        ASSERT_TRUE(pumpUntil([&] {
            return player()->getScoin() != 100 || player()->getCopper() != 1000 ||
                   player()->getJCoin() != 100 || player()->getHonor() != 50 ||
                   std::string(c.body) == R"({"x":1})";
        }));
        // One changed balance does not prove that the whole push has been handled, so the
        // remaining work runs before all four are compared. For the unknown key this is also the
        // time in which a wrong change would appear.
        settle();
        EXPECT_EQ(player()->getCopper(), c.copper);
        EXPECT_EQ(player()->getJCoin(), c.jcoin);
        EXPECT_EQ(player()->getHonor(), c.honor);
        EXPECT_EQ(player()->getScoin(), c.soul);
    }
}

TEST_F(MainUILayerTest, APushWithoutABodyChangesNothing) {
    makeUI();
    player()->setCopper(1000);
    player()->setScoin(100);
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    // The events go straight to the bus instead of through the peer, which allows shapes a peer
    // would not send: a dictionary without a body, a null object and a string where a dictionary
    // is expected. The handlers run inside the call, so no waiting is needed.
    bus->dispatcherEvent("120", Dictionary::create());
    bus->dispatcherEvent("120", nullptr);
    bus->dispatcherEvent("214", String::create("junk"));
    EXPECT_EQ(player()->getCopper(), 1000);
    EXPECT_EQ(player()->getScoin(), 100);
}

TEST_F(MainUILayerTest, TheAnchorsAreTheirNodesWorldPositions) {
    makeUI();
    // The feature tip is refreshed first because the menu icon's anchor is compared with the child
    // under kGameMenuIconTag, which must exist by then.
    ui->functionTips(0);
    Node* menuIcon = ui->getChildByTag(MainUI::kGameMenuIconTag);
    ASSERT_NE(menuIcon, nullptr);
    // convertToWorldSpace measures from a node's lower left corner, while the AR variant measures
    // from its anchor point. The queries use different ones, so swapping them would shift an
    // anchor by part of the node's size.
    EXPECT_EQ(ui->getMenuGamePos(), menuIcon->convertToWorldSpace(Point(0, 0)));
    EXPECT_EQ(ui->getTaskBottmRightPoint(), ui->getQuickMenuBtn()->convertToWorldSpaceAR(Point(0, 0)));
    EXPECT_EQ(ui->getTaskBottmLeftPointAR(), ui->getAttackBtn()->convertToWorldSpaceAR(Point(0, 0)));
    EXPECT_EQ(ui->getCentreRight(), ui->getTaskIcon()->convertToWorldSpace(Point(0, 0)));
    EXPECT_EQ(ui->getUserIconPos(), ui->getUserHead()->convertToWorldSpace(Point(0, 0)));
    // The shop anchor is offset from the add-soldiers button's anchor point. For a button 110 wide
    // and 40 high it lies 110 / 5.5 = 20 to the right and 40 / 2 + 5 = 25 above.
    const Size add = ui->getAddSoldierBtn()->getContentSize();
    const Point addAt = ui->getAddSoldierBtn()->convertToWorldSpaceAR(Point(0, 0));
    EXPECT_EQ(ui->getShoppingBtnPos(), Point(addAt.x + add.width / 5.5f, addAt.y + add.height / 2 + 5));
    const Point left = NewIndexController::getObjPoint(ui->getAttackBtn(), nullptr);
    const float attackHeight = ui->getAttackBtn()->getContentSize().height;
    const Point got = ui->getTaskBottmLeftPoint();
    EXPECT_FLOAT_EQ(got.x, left.x);
    // Two heights are accepted, a quarter or a fifth of the button above the point. With a button
    // 100 high that is 25 or 20, and a value between them fails.
    EXPECT_TRUE(got.y == left.y + attackHeight / 4 || got.y == left.y + attackHeight / 5) << got.y;
    EXPECT_GT(ui->getBoxSize().width, 0);
}

TEST_F(MainUILayerTest, EachInterfaceClearsTheAccountsClickMarks) {
    UserDefault* settings = UserDefault::sharedUserDefault();
    const std::string prefix = texts()->getServerIdAndUserId();
    // The marks start at 1 because an absent key also reads as 0. Without this the checks after
    // makeUI would hold even if nothing had been cleared.
    settings->setIntegerForKey((prefix + "buildClick").c_str(), 1);
    settings->setIntegerForKey((prefix + "attactClick").c_str(), 1);
    settings->setIntegerForKey("N1_1_buildClick", 1); // another account keeps its mark
    makeUI();
    EXPECT_EQ(settings->getIntegerForKey((prefix + "buildClick").c_str()), 0);
    EXPECT_EQ(settings->getIntegerForKey((prefix + "attactClick").c_str()), 0);
    // If the test account itself has the prefix N1_1_, the foreign mark is really its own and is
    // cleared with the others, so the check is left out.
    if (prefix != "N1_1_") {
        EXPECT_EQ(settings->getIntegerForKey("N1_1_buildClick"), 1);
    }
    // Flushed: a fresh read of the settings file has them too.
    UserDefault::resetShared();
    // The shared object is fetched again here because the settings pointer taken at the start
    // belongs to the instance that was just reset.
    EXPECT_EQ(UserDefault::sharedUserDefault()->getIntegerForKey((prefix + "attactClick").c_str()), 0);
}

TEST_F(MainUILayerTest, TheAwardPromptIsPlacedOnEveryNewInterface) {
    makeUI();
    GetAwardPrompt* first = GetAwardPrompt::shareGetAwardPrompt();
    EXPECT_EQ(ui->getChildByTag(GetAwardPrompt::kTag), first);
    EXPECT_EQ(first->getCheckCount(), 1);
    // Placed between its two x positions: aside while the legion boss entry stands there.
    first->changePointX(true);
    // Switching between both places shows that the interface gave the prompt two different x
    // values. With equal ones the comparison below would fail.
    const float aside = first->getPositionX();
    first->changePointX(false);
    EXPECT_NE(aside, first->getPositionX());
    // All three steps are needed to destroy the layer: the scene's reference goes first, then the
    // fixture's, then those waiting in the autorelease pool. The prompt's shared instance must go
    // with it.
    ui->removeFromParentAndCleanup(true);
    ui = nullptr;
    AutoreleasePool::current().drain();
    EXPECT_FALSE(Singleton<GetAwardPrompt>::hasInstance());
    makeUI();
    GetAwardPrompt* second = GetAwardPrompt::shareGetAwardPrompt();
    EXPECT_EQ(ui->getChildByTag(GetAwardPrompt::kTag), second);
    // The count is 1 again and not 2, which shows that the second interface checks a newly made
    // prompt once.
    EXPECT_EQ(second->getCheckCount(), 1);
}

TEST_F(MainUILayerTest, AGoneInterfaceLeavesNoTimerOrSubscriptionBehind) {
    TimerManager* timer = Singleton<TimerManager>::instance();
    // The count is taken before the interface exists, so it includes whatever other objects have
    // registered. Only the difference of one belongs to the interface.
    const unsigned int before = timer->timerObjectCount();
    makeUI();
    EXPECT_EQ(timer->timerObjectCount(), before + 1);
    WeakPtr<MainUI> weak(ui.get());
    ui->removeFromParentAndCleanup(true);
    ui = nullptr;
    AutoreleasePool::current().drain();
    // The weak pointer does not keep the layer alive. If something else still did, the checks
    // below would say nothing about its clean-up, so the test stops here.
    ASSERT_EQ(weak.get(), nullptr);
    EXPECT_EQ(timer->timerObjectCount(), before);
    EXPECT_EQ(Singleton<BuffViewMgr>::instance()->getBuffBtnPtr(), nullptr);
    // Events and pushes reach nobody.
    player()->setGold(5);
    // A subscription or timer left behind would call into the destroyed layer. These lines
    // therefore have no expectation of their own: getting through them without a crash is the
    // result.
    player()->setSoldierNum(5);
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHAR_ENTRANCE_ICON", Integer::create(2));
    stepSeconds(2);
}

TEST_F(MainUILayerTest, TheLevelChangeRefreshesTheEntryRowAndBuildsTheFeatureTipIcon) {
    makeUI();
    GainGround* row = ui->getGainGround();
    ASSERT_NE(row, nullptr);
    player()->setMissionTFlag(0);
    // The new level is above the opening level and at least 2. An opening level of 0 gives 2, and
    // one of 30 gives 31.
    player()->setLevel(std::max(player()->getReChangOpenLevel(), 1) + 1);
    EXPECT_NE(ui->getChildByTag(MainUI::kGameMenuIconTag), nullptr);
    EXPECT_FALSE(ui->isFunTipFirst());
}

TEST_F(MainUILayerTest, TheEntryStripIsNarrowedOnlyPastThreeHundredSeventyThreePointsOfRoom) {
    makeUI();
    const int moduleWidth = TopUI::getModuleWidth();
    struct Case {
        int room;
        float width;
    };
    // Room is the window width left beside the top module. Up to 373 the strip keeps 362 points;
    // from 374 it takes the room less 50, so 374 gives 324 and 600 gives 550. The first two rows
    // stand on either side of the limit.
    for (const Case& c : {Case{373, 362}, Case{374, 324}, Case{600, 550}}) {
        SCOPED_TRACE(c.room);
        Director::sharedDirector()->setFrameSize(static_cast<float>(moduleWidth + c.room), 640);
        ASSERT_EQ(Director::sharedDirector()->getWinSize().width, static_cast<float>(moduleWidth + c.room));
        // The strip is measured while the interface is built, so each width needs a new one. The
        // old layer is destroyed first to leave a single live interface.
        ui->removeFromParentAndCleanup(true);
        ui = nullptr;
        AutoreleasePool::current().drain();
        makeUI();
        Node* strip = ui->getLayoutRoot()->getChildByTag(MainUI::kEntryStrip);
        ASSERT_NE(strip, nullptr);
        EXPECT_FLOAT_EQ(strip->getContentSize().width, c.width);
        // The strip's x is half of what the window has left over. With a module width of 400 and a
        // room of 374 that is (774 - 324) / 2 = 225.
        EXPECT_FLOAT_EQ(strip->getPositionX(), (moduleWidth + c.room - c.width) / 2);
        ASSERT_NE(ui->getGainGround(), nullptr);
        EXPECT_FLOAT_EQ(ui->getGainGround()->getContentSize().width, c.width);
    }
}

TEST_F(MainUILayerTest, ASecondLiveInterfaceTakesTheSharedAwardPromptOver) {
    // This extra reference keeps the first layer reachable, because the next makeUI overwrites ui.
    RefPtr<MainUI> first(makeUI());
    makeUI();
    GetAwardPrompt* prompt = GetAwardPrompt::shareGetAwardPrompt();
    EXPECT_EQ(prompt->getParent(), ui.get());
    EXPECT_EQ(first->getChildByTag(GetAwardPrompt::kTag), nullptr);
    // The older one going leaves the prompt with the new one.
    WeakPtr<MainUI> weakFirst(first.get());
    first->removeFromParentAndCleanup(true);
    first = nullptr;
    AutoreleasePool::current().drain();
    ASSERT_EQ(weakFirst.get(), nullptr);
    // A single interface takes the prompt down with it, but here the prompt has already moved to
    // another parent. The old layer's clean-up must notice that and leave the shared instance
    // alone.
    EXPECT_EQ(GetAwardPrompt::shareGetAwardPrompt(), prompt);
    EXPECT_EQ(prompt->getParent(), ui.get());
}

TEST_F(MainUILayerTest, ATabletReadsItsOwnLayout) {
    // The platform is put back directly after creation, when the layout has been chosen, and
    // before the first ASSERT, which could leave the test early and pass the tablet setting on to
    // later tests.
    const int platform = Application::getTargetPlatform();
    Application::setTargetPlatform(kTargetIpad);
    makeUI();
    Application::setTargetPlatform(platform);
    Node* actionBox = ui->getLayoutRoot()->getChildByTag(MainUI::kActionBox);
    ASSERT_NE(actionBox, nullptr);
    // The tablet layout's boxes are a quarter larger than the phone's 180 points.
    EXPECT_FLOAT_EQ(actionBox->getContentSize().width, 225);
    EXPECT_NE(ui->getAttackBtn(), nullptr);
}

TEST_F(MainUILayerTest, TheTickCountsTheTreasureBoxesDownOnlyWithAHub) {
    makeUI();
    Dictionary* row = Dictionary::create();
    row->setObject(String::create("3"), "NextReceiveTime");
    row->setObject(String::create("0"), "Over");
    Dictionary* boxes = Dictionary::create();
    boxes->setObject(row, "1");
    player()->setBaiBaoXiang(boxes, true);
    // Each call looks the row up again through the player, so it reads the value held at that
    // moment. A missing record gives -1, which none of the expected values can match.
    auto left = [] {
        Dictionary* held = player()->getBaiBaoXiang();
        auto* first = held ? dynamic_cast<Dictionary*>(held->objectForKey("1")) : nullptr;
        return first ? first->valueForKey("NextReceiveTime")->intValue() : -1;
    };
    const int start = left();
    ASSERT_GT(start, 0);
    stepSeconds(2);
    EXPECT_EQ(left(), start);
    withHub();
    EventLog events{"REFRECH_FULI_ICON"};
    // Five seconds are more than the three the box has left, so the value must stop at 0 and not
    // run on to -2. The event log is created before these steps so that it catches the refresh
    // when the box becomes ready.
    stepSeconds(5);
    EXPECT_EQ(left(), 0);
    EXPECT_GE(events.count("REFRECH_FULI_ICON"), 1);
}
