// The guide's progress on the sample guide file (steps 1 to 18, 20 to 22) against the loopback game
// peer: the row that should run now, resuming a step, the stored hints, the step reports (13006), the
// general of step 5 (17004), and the function-unlock presentation's entry, dismissal and flights.
#include "buildings/BuildLayerController.h"
#include "buildings/MainRole.h"
#include "city/CityContext.h"
#include "city/MainUI.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/EquipListModel.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "guide/ClipLayer.h"
#include "guide/GetFunctionLayer.h"
#include "guide/NewIndexCell.h"
#include "guide/NewIndexController.h"
#include "guide/NewTaskDialog.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "support/ReplyTimings.h"
#include "support/Touches.h"
#include "ui/BaseView.h"
#include "ui/Shade.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {
// Counts the touches that get past the layers above it. The large priority number puts it behind
// the guide's own layers, so a raised count means that nothing in front claimed the tap.
class Below : public Layer {
public:
    static Below* create() {
        Below* b = new Below();
        b->init();
        // The creator keeps no reference of its own. The layer lives on because the scene takes it
        // as a child before the autorelease pool drains.
        b->autorelease();
        b->setTouchMode(kTouchesOneByOne);
        b->setTouchPriority(1000);
        b->setTouchEnabled(true);
        return b;
    }
    bool ccTouchBegan(Touch*, Event*) override {
        // Returning true claims the touch, as one-by-one mode expects of a listener that wants it.
        ++touches;
        return true;
    }
    // Grows over the whole test, so a test sets it to 0 just before the tap it wants to judge.
    int touches = 0;
};

// Puts three layers on the running scene and hands two of them to the globals, where the
// controller's presentations, pointers and shades then appear. The controller outlives a single
// test, so its step is set to (0, 0) on the way in and on the way out.
class GuideProgressTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        Scene* scene = Director::sharedDirector()->getRunningScene();
        // The z orders 1, 9 and 10 stack the counting layer under the dialogs and the dialogs
        // under the guide. The scene owns all three.
        below = Below::create();
        scene->addChild(below, 1);
        dialogs = Layer::create();
        scene->addChild(dialogs, 9);
        guide = Layer::create();
        scene->addChild(guide, 10);
        global()->setDialogLayer(dialogs);
        global()->setGuideLayer(guide);
        // Comes after the globals are set, so the controller starts from no step with its layers
        // already in place.
        controller()->updateNewTask(0, 0);
    }
    // The globals let go of the layers before the base tears the rest down, so no later code can
    // reach them through a stale pointer.
    void TearDown() override {
        controller()->updateNewTask(0, 0);
        global()->setDialogLayer(nullptr);
        global()->setGuideLayer(nullptr);
        PanelNetTest::TearDown();
    }
    // The leading colons are needed: inside the class the plain name means the layer field, which
    // hides the global function.
    static NewIndexController* controller() { return ::guide(); }
    // The key is the server and user id followed by the suffix, so each account has its own value.
    // A key that was never written also reads as 0, which is why tests write a known value first.
    static int stored(const char* suffix) {
        return UserDefault::sharedUserDefault()->getIntegerForKey(
            (texts()->getServerIdAndUserId() + suffix).c_str(), 0);
    }
    static void store(const char* suffix, int value) {
        UserDefault::sharedUserDefault()->setIntegerForKey((texts()->getServerIdAndUserId() + suffix).c_str(),
                                                           value);
    }
    // Null when no child carries the tag, and also when the child that carries it is of another
    // type.
    GetFunctionLayer* presentation() const {
        return dynamic_cast<GetFunctionLayer*>(guide->getChildByTag(GetFunctionLayer::kTag));
    }
    // World coordinates are what a simulated tap needs. The content size is in the node's own
    // space, so its middle has to be converted.
    static Point middleOf(Node* n) {
        return n->convertToWorldSpace(Point(n->getContentSize().width / 2, n->getContentSize().height / 2));
    }
    // Plain pointers borrowed from the scene, good from SetUp to TearDown.
    Below* below = nullptr;
    Layer* dialogs = nullptr;
    Layer* guide = nullptr;
};
} // namespace

TEST_F(GuideProgressTest, TheRowThatShouldRunNow) {
    const struct {
        int step, state, row; // row 0: none
    } cases[] = {
        {0, 0, 0},  {1, 0, 1},   {2, 0, 2},  // state 0: the step's row whatever its trigger
        {19, 0, 0}, {18, 1, 0},  {20, 0, 0}, // past the guide
        {4, 1, 5},  {17, 1, 18},             // state 1: the next row when it has no trigger
        {1, 1, 0},  {3, 1, 0},   {8, 1, 0},  // the next row has a trigger
        {1, 2, 0},  {-1, 0, 0},  {0, 1, 0},
    };
    // A row of 0 expects null and another number expects a row. For example (4, 1) looks at row 5,
    // which has no trigger, and finds it, while (3, 1) looks at row 4, which has one, and gets
    // null.
    for (const auto& c : cases) {
        TaskCfg* row = controller()->getActivityNew(c.step, c.state);
        EXPECT_EQ(row != nullptr, c.row != 0) << c.step << "/" << c.state;
    }
    // The argument is the row to run, not the step just finished: 5 asks for row 5, the same row
    // that (4, 1) leads to above.
    EXPECT_NE(controller()->ForwardNextTask(5), nullptr);
    EXPECT_EQ(controller()->ForwardNextTask(4), nullptr) << "row 4 has a trigger";
    EXPECT_EQ(controller()->ForwardNextTask(19), nullptr) << "no row";
}

TEST_F(GuideProgressTest, ResumingAStep) {
    // Finished step 3 without a next row to follow: step 4 points at the task icon.
    controller()->resetNewIndex(3, 1);
    // Step 3 in state 1 finds no row to run, because row 4 waits for a trigger. The controller
    // therefore moves to (4, 0) and shows the player where to go.
    EXPECT_EQ(controller()->getNewTaskProcessid(), 4);
    EXPECT_EQ(controller()->getNewTaskProcessidStare(), 0);
    auto* clip = dynamic_cast<ClipLayer*>(guide->getChildByTag(ClipLayer::kTag));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getHole().size, Size(100, 100));
    auto* pointer = dynamic_cast<NewIndexCell*>(guide->getChildByTag(NewIndexController::kGuidePointerTag));
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->getTipId(), 54);
    EXPECT_EQ(pointer->getKind(), 2);

    // Beyond the guide: stored, then cleared.
    controller()->resetNewIndex(20, 0);
    EXPECT_EQ(controller()->getNewTaskProcessid(), 0);

    // A step with dialogue rows opens them; their end runs the step (6: the guide shade).
    controller()->removeClipAndNewindexCell();
    controller()->resetNewIndex(6, 0);
    auto* dialog = dynamic_cast<NewTaskDialog*>(dialogs->getChildByTag(163));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getStep(), 6);
    // The shade belongs to the step's action, so it must not be there while the dialogue is still
    // open.
    EXPECT_EQ(guide->getChildByTag(Shade::kTag), nullptr);
    const Size win = Director::sharedDirector()->getWinSize();
    // A third of a second passes before the first tap. Two taps then bring the dialogue to its end
    // and close it.
    stepFrames(20, 1.0f / 60);
    testsupport::tap(1, Point(win.width / 2, win.height / 2));
    testsupport::tap(2, Point(win.width / 2, win.height / 2));
    EXPECT_EQ(dialogs->getChildByTag(163), nullptr);
    EXPECT_NE(dynamic_cast<Shade*>(guide->getChildByTag(Shade::kTag)), nullptr) << "step 6's shade";
    // The shade would otherwise stay up after the test.
    Shade::hideTip();
}

TEST_F(GuideProgressTest, TheHintsAndTheThirdStepAreStoredForTheAccount) {
    store("newTask3", 0);
    // State 1 leaves the stored value alone and state 0 writes it, so the order matters: the 0 has
    // to be checked before the second call stores 3.
    controller()->updateNewTask(3, 1);
    EXPECT_EQ(stored("newTask3"), 0);
    controller()->updateNewTask(3, 0);
    EXPECT_EQ(stored("newTask3"), 3);

    // These seven flags are set and cleared together. checkIs is true once all are 1 and false
    // after they are cleared.
    const char* const flags[] = {"hand1", "hand2", "hand3", "hand4", "hand5", "hand6", "isCompleted"};
    for (const char* f : flags)
        store(f, 0);
    controller()->updateUserDefault(3);
    for (const char* f : flags)
        EXPECT_EQ(stored(f), 1) << f;
    EXPECT_TRUE(controller()->checkIs());

    PlayerInfo* player = ::player();
    // The flags are cleared when the level is at most 1 and the step at most 4. Level 2 at step 1
    // keeps them, level 1 at step 5 keeps them, and level 1 at step 4 loses them.
    const struct {
        int level, step;
        bool reset;
    } cases[] = {{2, 1, false}, {1, 5, false}, {1, 4, true}, {0, 0, true}};
    for (const auto& c : cases) {
        // Each case starts with all flags at 1, so a 0 afterwards can come from this case's call
        // alone.
        for (const char* f : flags)
            store(f, 1);
        player->setLevel(c.level);
        player->setGuideProcessId(static_cast<unsigned short>(c.step));
        controller()->UpdateUserdefault();
        for (const char* f : flags)
            EXPECT_EQ(stored(f), c.reset ? 0 : 1) << c.level << "/" << c.step << " " << f;
    }
    // Relies on the last case of the table being one that clears the flags. A case added after it
    // that keeps them would turn this result round.
    EXPECT_FALSE(controller()->checkIs());
}

TEST_F(GuideProgressTest, TheStepReportGoesOutAndARefusalIsOnlyLogged) {
    controller()->informServerbyIndex(7);
    // The report travels to the loopback peer, so the count means something only after the traffic
    // has come to rest.
    settle();
    ASSERT_EQ(game.countOf(NewIndexController::kGuideStepRequest), 1u);
    EXPECT_EQ(game.messagesOfType(NewIndexController::kGuideStepRequest).at(0).paraNumber("GuideProcessId"),
              7);
    // Capturing starts before the refused report goes out, so its log line cannot be missed. The
    // log line is also what the test waits for, since a refusal shows nothing else here.
    LogCapture log;
    game.refuse(NewIndexController::kGuideStepRequest, R"({"-13006001":"步骤错误"})");
    controller()->informServerbyIndex(8);
    ASSERT_TRUE(pumpUntil([&] { return log.contains("guide step report was refused"); }));
}

TEST_F(GuideProgressTest, StepFiveAsksForItsGeneralAndPresentsHim) {
    controller()->updateNewTask(5, 0);
    // Runs the action of the current step, as the end of its dialogue would. At step 5 that sends
    // 17004, and the reply leads to the presentation.
    controller()->showNewTaskDlgBack(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return presentation() != nullptr; }));
    EXPECT_EQ(
        game.messagesOfType(NewIndexController::kGuideGeneralRequest).at(0).paraNumber("GuideProcessId"), 5);
    EXPECT_EQ(presentation()->getKind(), 1);
    EXPECT_EQ(presentation()->getGeneralType(), 102);
    EquipListModel* equips = Singleton<EquipListModel>::instance();
    EXPECT_TRUE(equips->hasEquip(9101)) << "an integer type with a row";
    EXPECT_FALSE(equips->hasEquip(9102)) << "a type without a row is skipped";
    EXPECT_FALSE(equips->hasEquip(9103)) << "a key that is no integer is skipped";
    // The first general has to go, or the check after the refusal would find him and not the
    // absence it looks for.
    presentation()->removeFromParentAndCleanup(true);

    game.refuse(NewIndexController::kGuideGeneralRequest, R"({"-17004001":"无"})");
    controller()->showNewTaskDlgBack(nullptr);
    // The refusal must have arrived and two frames must have run before the absence of a
    // presentation proves anything.
    settle();
    stepFrames(2, 0.01f);
    EXPECT_EQ(presentation(), nullptr) << "a refusal presents nobody";
}

namespace {
// Step 5 in a city: its main interface, the hub and the bottom menu layer, so that the lord's menu can
// come back; the step's dialogue has taken every bottom menu away.
class GuideStepFiveTest : public GuideProgressTest {
protected:
    // The hub and the main interface are registered in the city context as well as added to the
    // scene. The step is set last, both in the player's data and in the controller, because the
    // base set-up leaves the controller at (0, 0).
    void SetUp() override {
        GuideProgressTest::SetUp();
        Scene* scene = Director::sharedDirector()->getRunningScene();
        bottom = Layer::create();
        scene->addChild(bottom.get(), 4);
        global()->setBottomMenuLayer(bottom.get());
        hub = BuildLayerController::create();
        scene->addChild(hub.get());
        Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
        ui = MainUI::create();
        ASSERT_NE(ui.get(), nullptr);
        scene->addChild(ui.get());
        Singleton<CityContext>::instance()->setMainUI(ui.get());
        player()->setGuideProcessId(5);
        controller()->updateNewTask(5, 0);
    }
    void TearDown() override {
        // Clears the scripted refusal or silence first, so that it does not outlast the test. The
        // shared context then drops its pointers before the base teardown.
        game.clearScript(NewIndexController::kGuideGeneralRequest);
        Shade::hideTip();
        Singleton<CityContext>::instance()->setMainUI(nullptr);
        Singleton<CityContext>::instance()->setBuildLayerController(nullptr);
        global()->setBottomMenuLayer(nullptr);
        GuideProgressTest::TearDown();
    }
    bool lordsMenuShown() const {
        return bottom->getChildByTag(BuildLayerController::kRoleMenuTag) != nullptr;
    }
    // A running total for the test, so callers compare it with a value taken beforehand.
    std::size_t asked() const { return game.countOf(NewIndexController::kGuideGeneralRequest); }
    // The step's action, as its dialogue's end runs it: 17004 goes.
    void runStep() {
        const std::size_t before = asked();
        // With the bottom layer emptied, a menu seen later must have been put back after this
        // point.
        bottom->removeAllChildrenWithCleanup(true);
        controller()->showNewTaskDlgBack(nullptr);
        // Returns once the peer has received exactly one more request, so callers may look at it
        // or answer it at once.
        ASSERT_TRUE(pumpUntil([&] { return asked() == before + 1; }));
    }
    // State 0 at step 5 means that the step's action has not been completed and can run again on
    // the next entry.
    void expectStillAtStepFive() const {
        EXPECT_EQ(controller()->getNewTaskProcessid(), 5);
        EXPECT_EQ(controller()->getNewTaskProcessidStare(), 0);
    }
    // These references keep the three nodes alive through the test and its TearDown, apart from
    // the scene's own hold on them.
    RefPtr<Layer> bottom;
    RefPtr<BuildLayerController> hub;
    RefPtr<MainUI> ui;
};
} // namespace

// A guide general refused or unanswered gives the lord's menu back (a refusal says why) and leaves the
// step at (5, 0) for its next entry; nothing is asked again meanwhile.
TEST_F(GuideStepFiveTest, AFailedGuideGeneralGivesTheLordsMenuBackAndKeepsTheStep) {
    // Both failures run in one scene, the refusal first. The second round also shows that the step
    // can be run again after a failure.
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "unanswered");
        if (refused)
            game.refuse(NewIndexController::kGuideGeneralRequest, R"({"-17004001":"无武将可领"})");
        else
            game.setSilent(NewIndexController::kGuideGeneralRequest);
        const std::size_t before = asked();
        runStep();
        if (refused) {
            ASSERT_TRUE(pumpUntil([&] { return lordsMenuShown(); }));
            EXPECT_TRUE(testsupport::toastShowing("无武将可领"));
        } else {
            settle();
            // An unanswered request keeps the menu away until it times out. Looking both before
            // and after the limit ties the menu's return to the time-out.
            EXPECT_FALSE(lordsMenuShown()) << "not while it is out";
            stepSeconds(BaseView::requestTimeout() + 1);
            EXPECT_TRUE(lordsMenuShown());
        }
        expectStillAtStepFive();
        EXPECT_EQ(presentation(), nullptr);
        // Five more seconds give a repeated request time to show itself. The count must still be
        // one above the value taken before the step ran.
        stepSeconds(5);
        settle();
        EXPECT_EQ(asked(), before + 1) << "no second 17004 in the scene";
        expectStillAtStepFive();
    }
}

// A guide general answered after its time-out is presented all the same, and his arrival at the lord's
// menu moves the guide on to step 6.
TEST_F(GuideStepFiveTest, AGuideGeneralAnsweredAfterItsTimeOutIsPresentedAndStepSixFollows) {
    // The peer stays silent so that the request times out first. The test sends the answer itself
    // afterwards.
    game.setSilent(NewIndexController::kGuideGeneralRequest);
    runStep();
    stepSeconds(BaseView::requestTimeout() + 1);
    ASSERT_TRUE(lordsMenuShown());
    expectStillAtStepFive();
    // The late answer has to be built from the request that was sent, so that it is matched to it
    // as its reply.
    const auto sent = game.messagesOfType(NewIndexController::kGuideGeneralRequest).back();
    // The general's type comes as the text "102" and is read as the number 102.
    ASSERT_TRUE(game.sendJson(game.asReplyTo(sent, R"({"flag":1,"body":{"generalType":"102"}})")));
    ASSERT_TRUE(pumpUntil([&] { return presentation() != nullptr; }));
    GetFunctionLayer* shown = presentation();
    EXPECT_EQ(shown->getGeneralType(), 102);
    EXPECT_TRUE(lordsMenuShown());
    // Waits up to 3 seconds of frames for the entry to finish, because a tap before that is
    // ignored.
    for (int i = 0; i < 300 && !shown->canDismiss(); ++i)
        stepFrames(1, 0.01f);
    ASSERT_TRUE(shown->canDismiss());
    testsupport::tap(1, middleOf(shown));
    // The flight to the lord's menu, then his general's pulse (1 s) and talk.
    for (int i = 0; i < 400 && controller()->getNewTaskProcessid() == 5; ++i)
        stepFrames(1, 0.01f);
    EXPECT_EQ(controller()->getNewTaskProcessid(), 6);
    EXPECT_EQ(controller()->getNewTaskProcessidStare(), 0);
    EXPECT_EQ(player()->getGuideProcessId(), 6);
    // One request serves the whole course: neither the time-out nor the late answer makes the
    // guide ask again.
    EXPECT_EQ(asked(), 1u);
}

// A number the reader holds as a double (from a table or another reader) converts only when it is a
// whole int: one out of range or not whole is no id, and the equipment it names is skipped.
TEST_F(GuideProgressTest, TheGuideGeneralsWideOrFractionalNumbersNameNoEquipment) {
    EquipListModel* equips = Singleton<EquipListModel>::instance();
    const int before = equips->getEquipCount();
    // 2147483648 is one more than the largest 32-bit int, 9104.5 has a fraction and 1e300 is far
    // out of range either way. 9105.0 is whole and in range, so it becomes id 9105.
    const struct {
        double value;
        bool kept;
    } cases[] = {{1e300, false}, {-1e300, false}, {2147483648.0, false}, {9104.5, false}, {9105.0, true}};
    for (const auto& c : cases) {
        Dictionary* ids = Dictionary::create();
        // The key is a proper integer, so the value is the one possible ground for skipping an
        // entry.
        ids->setObject(Double::create(c.value), "1001");
        Dictionary* body = Dictionary::create();
        body->setObject(Double::create(1e300), "generalType");
        body->setObject(ids, "equipIds");
        Dictionary* reply = Dictionary::create();
        reply->setObject(Integer::create(1), "flag");
        reply->setObject(body, "body");
        // The reply goes straight to the callback as a dictionary, so the numbers reach it as
        // doubles without passing through the JSON reader.
        controller()->getGeneralCallBack(reply);
        // A presentation left by one round would still carry the tag in the next.
        if (Node* shown = presentation()) shown->removeFromParentAndCleanup(true);
    }
    // Of the five values one is kept, so the total grows by exactly one.
    EXPECT_EQ(equips->getEquipCount(), before + 1);
    EXPECT_TRUE(equips->hasEquip(9105));
}

TEST_F(GuideProgressTest, ANewGeneralsStarsPopThenATapSendsHimToTheLordsMenu) {
    GetFunctionLayer* shown = GetFunctionLayer::create(1);
    ASSERT_NE(shown, nullptr);
    shown->setGeneralinfo(102); // quality 3
    // The star count follows the general's quality, here 3, and the two stars beyond it stay
    // hidden.
    EXPECT_EQ(shown->getStarCount(), 3);
    EXPECT_FALSE(shown->getStar(4)->isVisible());
    EXPECT_FALSE(shown->getStar(5)->isVisible());
    // Tapping during the entry does nothing.
    stepFrames(25, 0.01f); // the portrait's 0.2 s and the first star
    EXPECT_TRUE(shown->getStar(1)->isVisible());
    EXPECT_FALSE(shown->getStar(3)->isVisible());
    // A tap during the entry must neither dismiss the general nor raise the shade.
    testsupport::tap(1, middleOf(shown));
    EXPECT_EQ(guide->getChildByTag(Shade::kTag), nullptr);
    EXPECT_FALSE(shown->canDismiss());
    stepFrames(130, 0.01f); // two more stars and the 0.6 s hint
    EXPECT_TRUE(shown->getStar(3)->isVisible());
    EXPECT_TRUE(shown->canDismiss());
    // A tap outside the layout reaches the city.
    below->touches = 0;
    testsupport::tap(2, Point(1, 1));
    EXPECT_EQ(below->touches, 1);
    EXPECT_TRUE(shown->canDismiss());
    // The tap dismisses: the shade, the flight to (350, 60) without the lord's menu.
    WeakPtr<Node> handle(shown);
    testsupport::tap(3, middleOf(shown));
    EXPECT_NE(guide->getChildByTag(Shade::kTag), nullptr) << "the guide shade guards the flight";
    // Dismissal leaves the kind and the general's type with the controller.
    EXPECT_EQ(controller()->getTempType(), 1);
    EXPECT_EQ(controller()->getGeneralType(), 102);
    // At 0.8 s of a 1.0 s flight the node must still have a parent. The 0.4 s that follow carry it
    // past the end.
    stepFrames(80, 0.01f); // 0.3 + 0.3 + 0.2 + 0.2 s: still flying
    ASSERT_NE(handle.get(), nullptr);
    EXPECT_NE(handle.get()->getParent(), nullptr);
    stepFrames(40, 0.01f);
    // Destroyed and merely detached both count as gone, since something else may still hold a
    // reference for a while.
    EXPECT_TRUE(handle.get() == nullptr || handle.get()->getParent() == nullptr) << "arrived and gone";
    Shade::hideTip();
}

TEST_F(GuideProgressTest, TheStarRowStaysCentredOnTheShownStars) {
    // The row moves right by half a star width for each hidden star, (5 - quality) / 2. Quality 2
    // gives 1.5 widths, quality 4 gives 0.5, and all five stars need no shift.
    const struct {
        int general, quality;
        float shift; // in star widths
    } cases[] = {{101, 2, 1.5f}, {102, 3, 1}, {103, 4, 0.5f}, {104, 5, 0}};
    for (const auto& c : cases) {
        GetFunctionLayer* shown = GetFunctionLayer::create(1);
        ASSERT_NE(shown, nullptr);
        // The position is read before the general is set, because setting him is what moves the
        // row.
        const float x = shown->getStarRow()->getPosition().x;
        shown->setGeneralinfo(c.general);
        EXPECT_EQ(shown->getStarCount(), c.quality);
        const float w = shown->getStar(1)->getContentSize().width;
        EXPECT_FLOAT_EQ(shown->getStarRow()->getPosition().x - x, c.shift * w) << c.general;
    }
}

TEST_F(GuideProgressTest, ARisenGeneralShowsHisOldStarsAndPopsTheNewOnes) {
    GetFunctionLayer* shown = GetFunctionLayer::create(3);
    ASSERT_NE(shown, nullptr);
    // The general's data already holds the new quality, so the old row shows one star fewer:
    // quality 4 gives 3 old stars and 4 new ones.
    shown->setRisingStar(103); // now quality 4
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(shown->getOldStar(n)->isVisible(), n <= 3) << n;
    // The old stars stand at once, while the new ones are checked after 1.2 s, when the last of
    // them has popped.
    stepFrames(120, 0.01f);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(shown->getNewStar(n)->isVisible(), n <= 4) << n;
    EXPECT_TRUE(shown->canDismiss());
}

TEST_F(GuideProgressTest, AnUnlockedFunctionFliesToItsAnchorAndTheGuideGoesOn) {
    // The guide has to stand at step 13 before the flight, as this is the step reported on
    // arrival.
    controller()->updateNewTask(13, 0);
    GetFunctionLayer* shown = GetFunctionLayer::create(2);
    ASSERT_NE(shown, nullptr);
    shown->setGetFunc(114, "连击");
    EXPECT_EQ(shown->anchorPoint(3), Point(-shown->getMargin(), 0))
        << "no anchor: the origin less the margin";
    stepFrames(70, 0.01f); // the open hint's 0.6 s
    ASSERT_TRUE(shown->canDismiss());
    WeakPtr<Node> handle(shown);
    testsupport::tap(1, middleOf(shown));
    // 1.2 s of frames outlast the flight, so the arrival's work has been done when the checks
    // begin.
    stepFrames(120, 0.01f); // the 1.01 s flight
    ASSERT_TRUE(handle.get() == nullptr || handle.get()->getParent() == nullptr);
    // Lets the report that arrival sends reach the peer before it is counted.
    settle();
    EXPECT_EQ(game.countOf(NewIndexController::kGuideStepRequest), 1u) << "step 13 reported";
    // After the arrival the guide stands at the unlocked function's number, 114, in state 1.
    EXPECT_EQ(controller()->getNewTaskProcessid(), 114);
    EXPECT_EQ(controller()->getNewTaskProcessidStare(), 1);
    EXPECT_EQ(guide->getChildByTag(Shade::kTag), nullptr) << "the opener takes the guide tip down";
}

TEST_F(GuideProgressTest, AFunctionWithoutARoadIsDismissedAtOnce) {
    EXPECT_FALSE(GetFunctionLayer::hasFunctionRow(77));
    GetFunctionLayer* shown = GetFunctionLayer::create(2);
    ASSERT_NE(shown, nullptr);
    shown->setGetFunc(77, "未知");
    stepFrames(70, 0.01f);
    WeakPtr<Node> handle(shown);
    testsupport::tap(1, middleOf(shown));
    // No frame runs between the tap and this check, so the removal must happen within the tap
    // itself. Without a row for 77 there is no flight to wait for.
    EXPECT_TRUE(handle.get() == nullptr || handle.get()->getParent() == nullptr);
    EXPECT_EQ(guide->getChildByTag(Shade::kTag), nullptr) << "no dark shade left over the city";
    below->touches = 0;
    // The point is well inside the screen, so a shade or a presentation left behind would swallow
    // the tap.
    testsupport::tap(2, Point(200, 200));
    EXPECT_EQ(below->touches, 1);
}

TEST_F(GuideProgressTest, TheTaskIconPointerStandsAtEveryLevelAndOnlyTheYoungOrAForcedCallGetTheSpotlight) {
    RefPtr<MainUI> hud(MainUI::create());
    ASSERT_NE(hud.get(), nullptr);
    Director::sharedDirector()->getRunningScene()->addChild(hud.get());
    Singleton<CityContext>::instance()->setMainUI(hud.get());
    const Point icon = hud->getCentreRight();
    // The pointer falls back to the zero point when there is no main interface. Were the icon
    // there too, the position checks below could not tell the two apart.
    ASSERT_NE(icon, Point()) << "the task icon must be told from the zero point";
    // The spotlight comes up to level 5, or at any level listed here when the call is forced. The
    // pointer is expected in each case.
    const struct {
        int level;
        bool forced, spotlight;
    } cases[] = {{1, false, true}, {5, false, true},   {6, false, false},
                 {6, true, true},  {40, false, false}, {40, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << (c.forced ? " forced" : ""));
        // A hole left by the round before would pass for this round's spotlight.
        controller()->removeClipAndNewindexCell();
        player()->setLevel(c.level);
        const int pointings = controller()->getTaskIconPointings();
        controller()->pointToTaskIcon(c.forced);
        EXPECT_EQ(controller()->getTaskIconPointings(), pointings + 1);
        auto* clip = dynamic_cast<ClipLayer*>(guide->getChildByTag(ClipLayer::kTag));
        EXPECT_EQ(clip != nullptr, c.spotlight);
        if (clip) {
            EXPECT_EQ(clip->getHole().size, Size(100, 100));
            // The hole is centred on the icon, so its middle is compared and not its origin.
            EXPECT_EQ(Point(clip->getHole().getMidX(), clip->getHole().getMidY()), icon);
        }
        auto* pointer =
            dynamic_cast<NewIndexCell*>(guide->getChildByTag(NewIndexController::kGuidePointerTag));
        ASSERT_NE(pointer, nullptr);
        EXPECT_EQ(pointer->getKind(), 2);
        EXPECT_EQ(pointer->getTipId(), 54);
        EXPECT_EQ(pointer->getPosition(), icon);
        // Anchored at the middle of its right edge, the pointer lies to the left of the icon and
        // touches it there.
        EXPECT_EQ(pointer->getAnchorPoint(), Point(1, 0.5f));
    }
    // The second form: the same point, never a spotlight.
    controller()->removeClipAndNewindexCell();
    // At level 3 the first form would open a spotlight unasked, so its absence is owed to the
    // second form and not to the level.
    player()->setLevel(3);
    controller()->pointToTaskIcon1();
    EXPECT_EQ(guide->getChildByTag(ClipLayer::kTag), nullptr);
    auto* pointer = dynamic_cast<NewIndexCell*>(guide->getChildByTag(NewIndexController::kGuidePointerTag));
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->getTipId(), 54);
    EXPECT_EQ(pointer->getPosition(), icon) << "the icon's centre-right point, not its anchor";
    // The shared context gives up its pointer before the interface leaves the scene.
    Singleton<CityContext>::instance()->setMainUI(nullptr);
    hud->removeFromParent();
}

TEST_F(GuideProgressTest, WithoutAMainInterfaceTheTaskIconIsTheZeroPoint) {
    // The context is shared between tests, so the premise is checked: an interface still
    // registered would move the pointer off the zero point.
    ASSERT_EQ(Singleton<CityContext>::instance()->getMainUI(), nullptr);
    player()->setLevel(20);
    controller()->pointToTaskIcon(false);
    auto* pointer = dynamic_cast<NewIndexCell*>(guide->getChildByTag(NewIndexController::kGuidePointerTag));
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->getPosition(), Point());
    // Removes the first pointer, so that the one found next was placed by the second form.
    controller()->removeClipAndNewindexCell();
    controller()->pointToTaskIcon1();
    pointer = dynamic_cast<NewIndexCell*>(guide->getChildByTag(NewIndexController::kGuidePointerTag));
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->getTipId(), 54);
    EXPECT_EQ(pointer->getPosition(), Point());
    EXPECT_EQ(guide->getChildByTag(ClipLayer::kTag), nullptr);
}

TEST_F(GuideProgressTest, AfterTheOpeningDialogueAYoungAccountIsPointedAtTheTaskIcon) {
    PlayerInfo* player = ::player();
    // Two limits are at work: the spotlight ends after level 5 and the pointer after level 15.
    // Level 12 gets the pointer alone and level 16 gets neither.
    const struct {
        int level;
        bool spotlight, pointer;
    } cases[] = {{4, true, true}, {5, true, true}, {12, false, true}, {15, false, true}, {16, false, false}};
    for (const auto& c : cases) {
        // Without this, level 16 would find the pointer that level 15 left behind.
        controller()->removeClipAndNewindexCell();
        player->setLevel(c.level);
        controller()->finishdlgCallBack10(nullptr);
        EXPECT_EQ(dynamic_cast<ClipLayer*>(guide->getChildByTag(ClipLayer::kTag)) != nullptr, c.spotlight)
            << c.level;
        auto* pointer =
            dynamic_cast<NewIndexCell*>(guide->getChildByTag(NewIndexController::kGuidePointerTag));
        EXPECT_EQ(pointer != nullptr, c.pointer) << c.level;
        if (pointer) {
            EXPECT_EQ(pointer->getTipId(), 54);
            EXPECT_EQ(pointer->getAnchorPoint(), Point(1, 0.5f)) << "whatever the kind";
        }
    }
    controller()->removeClipAndNewindexCell();
    controller()->finishdlgCallBack9(nullptr);
    EXPECT_EQ(guide->getChildByTag(NewIndexController::kGuidePointerTag), nullptr) << "no main interface";
}
