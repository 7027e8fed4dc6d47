// The panel manager: showing in a frame under a view id, the frame style by the caller's style, the back
// stack and the return road, closing one (the veto, "CLOSE_PANEL", the close record) or all, ids shown
// again, frames that cannot be built, and the task guide's and the city hub's notices.
#include "GameHooks.h"
#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "guide/TaskIndexController.h"
#include "support/CoreTest.h"
#include "support/CountingPanel.h"
#include "support/HubCalls.h"
#include "ui/BaseView.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Panel::make(veto): a 400 x 300 counting panel.
struct Panel : testsupport::CountingPanel {
    // Hides the base's make() and calls it with a fixed size, so what comes back is a
    // CountingPanel, not a Panel. That is why the selectors in the tests are written against
    // CountingPanel. The tests pass a veto of 1 for a panel that is to refuse its closing.
    static testsupport::CountingPanel* make(int veto = 0) {
        return CountingPanel::make(Size(400, 300), veto);
    }
};

// Stands in for whoever listens: it serves as the "CLOSE_PANEL" listener, as the target of close
// records and as the target of a custom return callback, with n counting the calls.
class Counter : public Object {
public:
    void hit(Object* o) {
        ++n;
        last = o;
    }
    int n = 0;
    // Holds no reference. It is good for comparing addresses, and may be followed only while the
    // test keeps the argument alive by other means.
    Object* last = nullptr;
};

using testsupport::HubCall;
// Bound to the recorder's own list, so that clearing it here empties the very list the recording
// hooks write to.
std::vector<HubCall>& g_hubCalls = testsupport::hubCalls();

// Gives a test an empty running scene, hub calls that are recorded, and a counter listening for
// "CLOSE_PANEL". The popup layer and the city hub are left out unless a test asks for them,
// because both change what the manager does.
class PopUpViewManagerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        scene = runEmptyScene();
        g_hubCalls.clear();
        testsupport::recordHubCalls();
        // adopt() takes over the reference that new created, so the fixture is the counter's owner
        // and must keep it for as long as it is registered below.
        closed = RefPtr<Counter>::adopt(new Counter());
        GameEventListener::shareGameEventListener()->addEventListener(
            closed.get(), callfuncO_selector(Counter::hit), "CLOSE_PANEL", nullptr);
    }
    // The event listener is shared and outlives the test, so the counter has to be taken off it
    // before the fixture's reference goes. The game's hooks are then installed again in place of
    // the recording ones.
    void TearDown() override {
        GameEventListener::shareGameEventListener()->removeEventListener(closed.get(), "CLOSE_PANEL");
        installGameHooks();
        CoreTest::TearDown();
    }
    // Has to run before the panel is opened: the manager picks the frame's parent while it opens.
    // Without this layer the frame goes straight onto the scene.
    Layer* withPopup() {
        Layer* popup = Layer::create();
        scene->addChild(popup);
        global()->setPopupLayer(popup);
        return popup;
    }
    // Needed where toolbar restores are counted. Calls that reopen a view are recorded without it,
    // as the tests of a return target show.
    BuildLayerController* withHub() {
        hub = BuildLayerController::create();
        scene->addChild(hub.get());
        Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
        return hub.get();
    }
    PopUpViewManager* manager() { return panels(); }
    // Returns a copy, so a test compares a snapshot that later opens and closes do not change.
    std::vector<int> stack() { return Singleton<PopUpViewManagerEx>::instance()->getStack(); }
    Scene* scene = nullptr;
    RefPtr<Counter> closed;
    RefPtr<BuildLayerController> hub;
};
} // namespace

// Follows one plain open through the places it leaves a mark: the frame and panel lookups, the id
// on show, the scene, the panel's own base info, the sound and the back stack. The second half
// shows that opening the id already on top changes none of those it looks at.
TEST_F(PopUpViewManagerTest, ShowsAPanelFramedAndCentredUnderItsViewIdOnce) {
    testsupport::CountingPanel* panel = Panel::make();
    manager()->PopUpView(panel, 12, {.title = "标题"});
    StyleCommon* frame = manager()->getViewById(12);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(manager()->getPanelById(12), panel);
    EXPECT_EQ(frame->getView(), panel);
    EXPECT_EQ(frame->getStyleType(), 0);
    EXPECT_EQ(manager()->getIsShowView(), 12);
    EXPECT_EQ(frame->getParent(), scene);
    EXPECT_TRUE(panel->isRunning());
    EXPECT_EQ(panel->getViewBaseInfo()->viewId, 12);
    const Size win = Director::sharedDirector()->getWinSize();
    const Size size = frame->getContentSize();
    // Half of the space left over on each axis. A window 1000 wide and a frame 600 wide would give
    // x = 200.
    EXPECT_EQ(frame->getPosition(), Point((win.width - size.width) / 2, (win.height - size.height) / 2));
    EXPECT_NE(AudioEngine::sharedEngine()->getRequests().back().path.find("S_024.Ogg"), std::string::npos);
    EXPECT_EQ(stack(), std::vector<int>{12});

    // Taken before the repeated open, since a sound request is the trace an ignored open could
    // leave without touching the lookups.
    const std::size_t sounds = AudioEngine::sharedEngine()->getRequests().size();
    manager()->PopUpView(Panel::make(), 12, {.title = "again"}); // the id on top: ignored
    EXPECT_EQ(manager()->getPanelById(12), panel);
    EXPECT_EQ(AudioEngine::sharedEngine()->getRequests().size(), sounds);
    EXPECT_EQ(stack(), std::vector<int>{12});
}

TEST_F(PopUpViewManagerTest, FramesGoOnThePopupLayerWhenThereIsOne) {
    Layer* popup = withPopup();
    testsupport::CountingPanel* panel = Panel::make();
    manager()->PopUpView(panel, 5, {});
    EXPECT_EQ(manager()->getViewById(5)->getParent(), popup);
}

// The style a caller asks for is not always the one the frame gets. The table runs each style down
// three roads and reads the result from getStyleType().
TEST_F(PopUpViewManagerTest, TheFrameStyleFollowsTheCallersStyleAndTheRoad) {
    // Columns: with an open callback, without one and no return target, without one with a return
    // target; -1: no frame can be built.
    struct Case {
        int style;
        int withCallback, noReturn, withReturn;
    };
    // Reading {3, 5, 3, 1}: style 3 with an open callback is framed as 5, with neither callback
    // nor return target stays 3, and with a return target becomes 1. For {8, 1, -1, 1} the middle
    // road has no frame at all, while a callback or a return target brings it back to 1.
    const Case cases[] = {
        {0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 2, 2}, {3, 5, 3, 1},  {4, 4, 4, 4},
        {5, 4, 4, 1}, {6, 4, 4, 1}, {7, 1, 5, 1}, {8, 1, -1, 1}, {-3, 1, -1, 1},
    };
    for (const Case& c : cases) {
        const int expected[3] = {c.withCallback, c.noReturn, c.withReturn};
        // Road 0 passes the callback, road 1 passes neither, road 2 passes return view 30. The
        // number is also the index into expected.
        for (int road = 0; road < 3; ++road) {
            SCOPED_TRACE(testing::Message() << "style " << c.style << " road " << road);
            testsupport::CountingPanel* panel = Panel::make();
            manager()->PopUpView(
                panel, 40,
                {.title = "T",
                 .openCallback = road == 0 ? callfunc_selector(testsupport::CountingPanel::back) : nullptr,
                 .returnViewId = road == 2 ? 30 : 0,
                 .style = c.style});
            StyleCommon* frame = manager()->getViewById(40);
            // A style that has no frame must leave no half-open state: no lookup by id, no entry
            // on the stack and no id on show.
            if (expected[road] < 0) {
                EXPECT_EQ(frame, nullptr);
                EXPECT_TRUE(stack().empty());
                EXPECT_EQ(manager()->getIsShowView(), 0);
            } else {
                ASSERT_NE(frame, nullptr);
                EXPECT_EQ(frame->getStyleType(), expected[road]);
                EXPECT_EQ(panel->backs, 0); // the open callback runs only from the return button
                if (road == 2) {
                    EXPECT_EQ(panel->getReturnViewId(), 30);
                }
            }
            // The rounds share id 40. With the panel left open, the next round would be opening
            // the id already on top and would be ignored.
            manager()->removeAllView();
        }
    }
}

// The same request is recorded in two ways. In style 0 returnArg2 becomes 1 and the target object
// is left out; in style 1 returnArg2 is 0 and the target is kept, ready to be handed over on the
// way back.
TEST_F(PopUpViewManagerTest, AReturnTargetIsRecordedInThePanelByStyle) {
    RefPtr<Object> target = RefPtr<Object>::adopt(new Object());
    testsupport::CountingPanel* framed = Panel::make();
    manager()->PopUpView(framed, 41, {.returnViewId = 30, .returnArg1 = 6, .target = target.get()});
    EXPECT_EQ(framed->getViewBaseInfo()->returnArg1, 6);
    EXPECT_EQ(framed->getViewBaseInfo()->returnArg2, 1);
    EXPECT_EQ(framed->getViewBaseInfo()->getObj(), nullptr);
    testsupport::CountingPanel* battle = Panel::make();
    manager()->PopUpView(battle, 42,
                         {.returnViewId = 31, .returnArg1 = 7, .style = 1, .target = target.get()});
    EXPECT_EQ(battle->getViewBaseInfo()->returnViewId, 31);
    EXPECT_EQ(battle->getViewBaseInfo()->returnArg2, 0);
    EXPECT_EQ(battle->getViewBaseInfo()->getObj(), target.get());
}

// The return button goes by the position on the stack: 10 is at the bottom with nothing to go back
// to, so its button is disabled, while 20 has 10 beneath it. For 30 the caller's hideReturn wins
// over its position.
TEST_F(PopUpViewManagerTest, TheSecondPanelOnTheStackHasAReturnButton) {
    manager()->PopUpView(Panel::make(), 10, {});
    manager()->PopUpView(Panel::make(), 20, {});
    manager()->PopUpView(Panel::make(), 30, {.hideReturn = true});
    EXPECT_EQ(stack(), (std::vector<int>{10, 20, 30}));
    EXPECT_FALSE(manager()->getViewById(10)->getReturnBtn()->getEnabled());
    EXPECT_TRUE(manager()->getViewById(20)->getReturnBtn()->getEnabled());
    EXPECT_FALSE(manager()->getViewById(30)->getReturnBtn()->getEnabled()); // hidden by the caller
    // Style 4 with an open callback always shows it.
    manager()->removeAllView();
    // With the stack emptied first, 11 is a bottom panel, where the button would otherwise have no
    // reason to show.
    manager()->PopUpView(Panel::make(), 11,
                         {.openCallback = callfunc_selector(testsupport::CountingPanel::back), .style = 4});
    EXPECT_NE(manager()->getViewById(11)->getReturnBtn(), nullptr);
}

// From {10, 20} the return takes both ids off, closes 20 and asks the hub to open 10. The hub call
// is only recorded here, so nothing pushes 10 again and the stack ends empty.
TEST_F(PopUpViewManagerTest, TheReturnButtonWalksBackAlongTheStack) {
    withHub();
    manager()->PopUpView(Panel::make(), 10, {});
    // The reference keeps the panel readable after the manager has let it go; closes is read once
    // it is closed.
    RefPtr<testsupport::CountingPanel> top(Panel::make());
    manager()->PopUpView(top.get(), 20, {});
    manager()->getViewById(20)->toClickReturnBtn();
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(manager()->getViewById(20), nullptr);
    EXPECT_EQ(top->closes, 1);
    EXPECT_EQ(g_hubCalls, (std::vector<HubCall>{{0, 10, 0, 1, nullptr}}));
    EXPECT_NE(AudioEngine::sharedEngine()->getRequests().back().path.find("S_022.Ogg"), std::string::npos);
}

// Both ids still leave the stack, but no view is reopened through the hub and the panel is not
// closed for the callback.
TEST_F(PopUpViewManagerTest, AnOpenCallbackReplacesTheWalkBack) {
    manager()->PopUpView(Panel::make(), 10, {});
    testsupport::CountingPanel* top = Panel::make();
    manager()->PopUpView(top, 20, {.openCallback = callfunc_selector(testsupport::CountingPanel::back)});
    manager()->runCallBack(20);
    EXPECT_EQ(top->backs, 1);
    EXPECT_TRUE(stack().empty());
    EXPECT_TRUE(g_hubCalls.empty());
    EXPECT_EQ(manager()->getPanelById(20), top); // the callback decides what closes
    manager()->runCallBack(4);                   // nothing there
    EXPECT_EQ(top->backs, 1);
}

// The stack would lead back to 10, yet the hub is asked for 33, the panel's own target, with the
// caller's argument 2 passed along. The two stacked ids are used up all the same.
TEST_F(PopUpViewManagerTest, ThePanelsOwnReturnTargetComesBeforeTheStack) {
    manager()->PopUpView(Panel::make(), 10, {});
    RefPtr<testsupport::CountingPanel> top(Panel::make());
    manager()->PopUpView(top.get(), 20, {.returnViewId = 33, .returnArg1 = 2});
    manager()->runCallBack(20);
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(manager()->getPanelById(20), nullptr);
    EXPECT_EQ(g_hubCalls, (std::vector<HubCall>{{0, 33, 2, 1, nullptr}}));
}

// Popping the last id does not close its panel: with nowhere to go back to, the return leaves 10
// on screen and uncounted as a close.
TEST_F(PopUpViewManagerTest, WithOneIdOnTheStackTheReturnPopsItAndReopensNothing) {
    RefPtr<testsupport::CountingPanel> only(Panel::make());
    manager()->PopUpView(only.get(), 10, {});
    manager()->runCallBack(10);
    EXPECT_TRUE(stack().empty());
    EXPECT_TRUE(g_hubCalls.empty());
    EXPECT_EQ(manager()->getPanelById(10), only.get());
    EXPECT_EQ(only->closes, 0);
}

// Sets a refused closing beside a granted one. It shows which side effects of removeViewById()
// wait for the panel's consent and which happen regardless.
TEST_F(PopUpViewManagerTest, RemovingClosesThePanelUnlessItVetoes) {
    BuildLayerController* city = withHub();
    RefPtr<testsupport::CountingPanel> stays(Panel::make(1));
    manager()->PopUpView(stays.get(), 7,
                         {.openCallback = callfunc_selector(testsupport::CountingPanel::back)});
    RefPtr<Counter> record = RefPtr<Counter>::adopt(new Counter());
    manager()->addCloseViewCallBack(7, record.get(), callfuncO_selector(Counter::hit), nullptr);
    // Loads the sheet on purpose, so that finding no "promptItemBg.png" afterwards proves the
    // removal emptied the cache and not that it was never filled.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        "1024_768/skin1024_768/component.plist");
    // The three flags ask for the toolbar back, for cached sprite frames cleared and for the close
    // record dropped. After a veto the frames are cleared and the id on show falls to 0, but the
    // toolbar, the close record, the open callback and the event are left alone.
    manager()->removeViewById(7, true, true, true);
    EXPECT_EQ(manager()->getPanelById(7), stays.get());
    EXPECT_TRUE(stays->isRunning());
    EXPECT_EQ(stays->closes, 0);
    EXPECT_EQ(manager()->getIsShowView(), 0);
    EXPECT_EQ(city->getToolBarShows(), 0); // not restored
    EXPECT_EQ(SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("promptItemBg.png"),
              nullptr); // cleared
    EXPECT_EQ(record->n, 0);
    EXPECT_TRUE(manager()->hasOpenCallBack(7));
    EXPECT_EQ(closed->n, 0);

    RefPtr<testsupport::CountingPanel> goes(Panel::make());
    manager()->PopUpView(goes.get(), 8, {});
    // The frame is held weakly to show two things at once: it is off its parent when the call
    // returns, but it has not been destroyed during the call.
    WeakPtr<StyleCommon> frame(manager()->getViewById(8));
    manager()->removeViewById(8, true, false, true);
    EXPECT_EQ(manager()->getPanelById(8), nullptr);
    EXPECT_EQ(goes->closes, 1);
    EXPECT_FALSE(goes->isRunning());
    ASSERT_NE(frame.get(), nullptr);
    EXPECT_EQ(frame.get()->getParent(), nullptr);
    EXPECT_EQ(closed->n, 1);
    EXPECT_EQ(city->getToolBarShows(), 1);
    manager()->removeViewById(99, true, false, false); // unknown: nothing
    EXPECT_EQ(closed->n, 1);
    EXPECT_EQ(city->getToolBarShows(), 1);
}

// Closing is not returning: the close record is run, with the data it was given, whereas the open
// callback is thrown away uncalled.
TEST_F(PopUpViewManagerTest, RemovingRunsTheCloseRecordAndErasesTheOpenCallbackUnrun) {
    RefPtr<Counter> record = RefPtr<Counter>::adopt(new Counter());
    RefPtr<Object> data = RefPtr<Object>::adopt(new Object());
    RefPtr<testsupport::CountingPanel> panel(Panel::make());
    manager()->PopUpView(panel.get(), 9,
                         {.openCallback = callfunc_selector(testsupport::CountingPanel::back)});
    manager()->addCloseViewCallBack(9, record.get(), callfuncO_selector(Counter::hit), data.get());
    manager()->removeViewById(9, false, false, false);
    EXPECT_EQ(record->n, 1);
    EXPECT_EQ(record->last, data.get());
    EXPECT_EQ(panel->backs, 0);
    EXPECT_FALSE(manager()->hasOpenCallBack(9));
    ASSERT_NE(manager()->getCloseViewCallBack(9), nullptr); // kept when not dropped

    // The record kept by the first removal still belongs to id 9, so it runs for this new panel
    // too and the count goes from 1 to 2. The last flag is true this time, and the record goes
    // after its run.
    manager()->PopUpView(Panel::make(), 9, {});
    manager()->removeViewById(9, false, false, true);
    EXPECT_EQ(record->n, 2);
    EXPECT_EQ(manager()->getCloseViewCallBack(9), nullptr);

    // A record without a function is skipped.
    manager()->PopUpView(Panel::make(), 9, {});
    manager()->addCloseViewCallBack(9, record.get(), nullptr, nullptr);
    manager()->removeViewById(9, false, false, true);
    EXPECT_EQ(record->n, 2);
}

// The mass close tells the panels but not the listeners. Each panel is counted as closed, while
// "CLOSE_PANEL" stays silent and the records and open callbacks are discarded without a call.
TEST_F(PopUpViewManagerTest, RemoveAllClosesEveryPanelWithoutTheEventOrTheRecords) {
    RefPtr<Counter> record = RefPtr<Counter>::adopt(new Counter());
    RefPtr<testsupport::CountingPanel> a(Panel::make());
    RefPtr<testsupport::CountingPanel> b(Panel::make());
    manager()->PopUpView(a.get(), 1, {});
    manager()->PopUpView(b.get(), 2, {.openCallback = callfunc_selector(testsupport::CountingPanel::back)});
    manager()->addCloseViewCallBack(1, record.get(), callfuncO_selector(Counter::hit), nullptr);
    manager()->addCloseViewCallBack(2, record.get(), callfuncO_selector(Counter::hit), nullptr);
    manager()->removeAllView();
    EXPECT_EQ(manager()->getViewCount(), 0u);
    EXPECT_EQ(a->closes + b->closes, 2);
    EXPECT_FALSE(a->isRunning());
    EXPECT_FALSE(b->isRunning());
    EXPECT_EQ(closed->n, 0);
    EXPECT_EQ(record->n, 0);
    EXPECT_EQ(b->backs, 0);
    EXPECT_EQ(manager()->getCloseViewCallBack(1), nullptr);
    EXPECT_EQ(manager()->getCloseViewCallBack(2), nullptr);
    EXPECT_FALSE(manager()->hasOpenCallBack(2));
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(manager()->getIsShowView(), 0);
}

// Dropping every close record: the panels stay open, and closing them afterwards runs none.
TEST_F(PopUpViewManagerTest, DroppingEveryCloseRecordLeavesThePanelsAndRunsNoneLater) {
    RefPtr<Counter> record = RefPtr<Counter>::adopt(new Counter());
    // Watches the data without holding it. Once the block below ends, the test's own reference is
    // gone and what keeps the object alive is the first record.
    WeakPtr<Object> weakData;
    {
        RefPtr<Object> data = RefPtr<Object>::adopt(new Object());
        weakData = data.get();
        manager()->PopUpView(Panel::make(), 1, {});
        manager()->PopUpView(Panel::make(), 2, {});
        manager()->addCloseViewCallBack(1, record.get(), callfuncO_selector(Counter::hit), data.get());
        manager()->addCloseViewCallBack(2, record.get(), callfuncO_selector(Counter::hit), nullptr);
        manager()->addCloseViewCallBack(7, record.get(), callfuncO_selector(Counter::hit),
                                        nullptr); // none shown
    }
    // One of the three records belongs to id 7, which has no panel, so the dropping cannot go by
    // the panels that are open.
    manager()->removeAllCloseCallBack();
    for (long id : {1, 2, 7})
        EXPECT_EQ(manager()->getCloseViewCallBack(id), nullptr) << id;
    // References waiting in the autorelease pool would keep the data alive a little longer;
    // draining the pool makes the weak pointer tell whether a record still holds it.
    AutoreleasePool::current().drain();
    EXPECT_EQ(weakData.get(), nullptr); // the records let go of their data
    EXPECT_EQ(manager()->getViewCount(), 2u);
    manager()->removeViewById(2, false, false, true);
    manager()->removeViewById(1, false, false, true);
    EXPECT_EQ(record->n, 0);
    manager()->removeAllCloseCallBack(); // nothing left: still fine
}

// Reopening 10 under 20 is an ordinary close followed by an ordinary open. The old panel's close
// record runs, two panels are left, and the stack keeps the old entry beneath the new one: {10,
// 20, 10}.
TEST_F(PopUpViewManagerTest, AnIdOpenBelowTheTopIsClosedBeforeItOpensAgain) {
    RefPtr<Counter> record = RefPtr<Counter>::adopt(new Counter());
    RefPtr<testsupport::CountingPanel> first(Panel::make());
    manager()->PopUpView(first.get(), 10, {});
    manager()->addCloseViewCallBack(10, record.get(), callfuncO_selector(Counter::hit), nullptr);
    manager()->PopUpView(Panel::make(), 20, {});
    testsupport::CountingPanel* again = Panel::make();
    manager()->PopUpView(again, 10, {});
    EXPECT_EQ(first->closes, 1);
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(record->n, 1);
    EXPECT_EQ(manager()->getPanelById(10), again);
    EXPECT_EQ(manager()->getViewCount(), 2u);
    EXPECT_EQ(stack(), (std::vector<int>{10, 20, 10}));
}

// The close of the old panel comes first, so its veto ends the open before anything is pushed or
// any sound requested. The old panel keeps the id.
TEST_F(PopUpViewManagerTest, AVetoBelowTheTopRefusesTheNewOpen) {
    RefPtr<testsupport::CountingPanel> stays(Panel::make(1));
    manager()->PopUpView(stays.get(), 10, {});
    manager()->PopUpView(Panel::make(), 20, {});
    const std::size_t sounds = AudioEngine::sharedEngine()->getRequests().size();
    manager()->PopUpView(Panel::make(), 10, {});
    EXPECT_EQ(manager()->getPanelById(10), stays.get());
    EXPECT_TRUE(stays->isRunning());
    EXPECT_EQ(stack(), (std::vector<int>{10, 20}));
    EXPECT_EQ(AudioEngine::sharedEngine()->getRequests().size(), sounds);
}

// The forGood rows go through closeView(), which empties the whole back stack, and the others
// through closeCurView(), which takes off one id and leaves {10}. The guide is refreshed for 241,
// 251 and 349, not for 240, and not when 241 is merely the current view being closed.
TEST_F(PopUpViewManagerTest, ClosingForGoodEmptiesTheStackAndRefreshesTheTaskGuide) {
    TaskIndexController* guide = tasks();
    struct Case {
        int viewId;
        bool forGood;
        int updates;
        std::vector<int> left;
    };
    const Case cases[] = {
        {241, true, 1, {}}, {251, true, 1, {}}, {349, true, 1, {}}, {240, true, 0, {}}, {241, false, 0, {10}},
    };
    for (const Case& c : cases) {
        // The guide's counter runs on from row to row, so each row looks at the difference.
        const int before = guide->getUpdates();
        manager()->PopUpView(Panel::make(), 10, {});
        manager()->PopUpView(Panel::make(), static_cast<unsigned int>(c.viewId), {});
        if (c.forGood)
            manager()->closeView(c.viewId, false, false);
        else
            manager()->closeCurView(c.viewId, false, false);
        EXPECT_EQ(manager()->getViewById(c.viewId), nullptr) << c.viewId;
        EXPECT_EQ(guide->getUpdates() - before, c.updates) << c.viewId;
        EXPECT_EQ(stack(), c.left) << c.viewId;
        manager()->removeAllView();
    }
}

TEST_F(PopUpViewManagerTest, TheFramesButtonsAreReachedById) {
    manager()->PopUpView(Panel::make(), 10, {});
    manager()->PopUpView(Panel::make(), 20, {});
    XCustomButton* close = manager()->getSystemCloseBtn(20);
    ASSERT_NE(close, nullptr);
    manager()->setCloseBtnEntouchByViewId(20, false);
    EXPECT_FALSE(close->getEnabled());
    manager()->setCloseBtnEntouchByViewId(20, true);
    EXPECT_TRUE(close->getEnabled());
    EXPECT_EQ(manager()->getSystemCloseBtn(99), nullptr);
    manager()->setCloseBtnEntouchByViewId(99, false); // not shown: nothing

    RefPtr<Counter> back = RefPtr<Counter>::adopt(new Counter());
    RefPtr<Object> data = RefPtr<Object>::adopt(new Object());
    // Panel 10 is at the bottom of the stack, where the return button is normally disabled; giving
    // it a callback switches the button on.
    manager()->setBackFun(10, back.get(), callfuncO_selector(Counter::hit), data.get());
    EXPECT_TRUE(manager()->getViewById(10)->getReturnBtn()->getEnabled());
    manager()->getViewById(10)->toClickReturnBtn();
    EXPECT_EQ(back->n, 1);
    EXPECT_EQ(back->last, data.get());
    EXPECT_EQ(stack(), (std::vector<int>{10, 20})); // the custom callback instead of the walk back
    manager()->setBackFun(99, back.get(), callfuncO_selector(Counter::hit), nullptr);
}

// Replacing the search paths takes away the files a frame is built from, and must come before the
// open. The callback is passed so that the test can see it is not left registered for a panel that
// never appeared.
TEST_F(PopUpViewManagerTest, AFrameThatCannotBeBuiltIsNeitherAddedNorRegistered) {
    FileUtils::sharedFileUtils()->setSearchPaths({tempDir()}); // no sheet, no layouts
    Layer* popup = withPopup();
    testsupport::CountingPanel* panel = Panel::make();
    manager()->PopUpView(panel, 10, {.openCallback = callfunc_selector(testsupport::CountingPanel::back)});
    EXPECT_EQ(manager()->getViewById(10), nullptr);
    EXPECT_EQ(manager()->getViewCount(), 0u);
    EXPECT_EQ(popup->getChildrenCount(), 0u);
    EXPECT_TRUE(stack().empty());
    EXPECT_FALSE(manager()->hasOpenCallBack(10));
    EXPECT_EQ(manager()->getIsShowView(), 0);
    EXPECT_FALSE(panel->isRunning());
}

// Opening a panel clears what would stand in its way: the child of the popup layer carrying the
// function tip's tag, the flag that says the tip is up, and the children of the bottom menu layer.
TEST_F(PopUpViewManagerTest, OpeningAPanelTakesAwayTheFunctionTipAndTheBottomMenu) {
    Layer* popup = withPopup();
    withHub();
    Layer* bottom = Layer::create();
    scene->addChild(bottom);
    global()->setBottomMenuLayer(bottom);
    bottom->addChild(Node::create());
    popup->addChild(Node::create(), 0, PopUpViewManager::kFunctionTipTag);
    manager()->setShowFunTip(true);
    manager()->PopUpView(Panel::make(), 10, {});
    EXPECT_EQ(popup->getChildByTag(PopUpViewManager::kFunctionTipTag), nullptr);
    EXPECT_FALSE(manager()->getShowFunTip());
    EXPECT_EQ(bottom->getChildrenCount(), 0u);
}

TEST_F(PopUpViewManagerTest, TheWrappersPassTheirFixedArguments) {
    // The two style getters answer different questions: getStyleById() gives the 5 the caller
    // passed, getStyleType() the 4 the frame was built with, the same mapping as in the style
    // table.
    manager()->PopUpFullScreen(Panel::make(), 50, 5, true, false);
    EXPECT_EQ(manager()->getViewById(50)->getStyleType(), 4);
    EXPECT_EQ(manager()->getStyleById(50), 5);
    testsupport::CountingPanel* battle = Panel::make();
    manager()->PopUpBattleView(battle, "战", 51, 0, nullptr,
                               callfunc_selector(testsupport::CountingPanel::back));
    EXPECT_EQ(manager()->getViewById(51)->getStyleType(), 1);
    EXPECT_EQ(manager()->getTitleById(51), "战");
    EXPECT_TRUE(manager()->hasOpenCallBack(51));
    EXPECT_EQ(battle->backs, 0);
}

// Works on the back stack alone. Ids are pushed without panels, so what is left and what the hub
// is asked for depend on the operation only.
TEST_F(PopUpViewManagerTest, TheBackStackPopsByTheRulesOfEachOperation) {
    struct Case {
        std::vector<int> start;
        const char* operation;
        std::vector<int> left;
        std::vector<HubCall> hub;
    };
    // popView on {1, 2, 3} takes off 3 and 2 and asks the hub for 2; with one id it just empties
    // the stack. popViewBySelf takes the same two without asking. A popView straight after it
    // leaves {1} standing, although {7} alone would have been emptied: the first call has already
    // done the step back.
    const Case cases[] = {
        {{1, 2, 3}, "popView", {1}, {{0, 2, 0, 1, nullptr}}},
        {{7}, "popView", {}, {}},
        {{}, "popView", {}, {}},
        {{1, 2, 3}, "popViewBySelf", {1}, {}},
        {{4}, "popViewBySelf", {}, {}},
        {{1, 2, 3}, "popViewBySelf+popView", {1}, {}},
        {{1, 2, 3}, "removeCurView", {1, 2}, {}},
        {{}, "removeCurView", {}, {}},
        {{1, 2, 3}, "closeView", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        g_hubCalls.clear();
        PopUpViewManagerEx* ex = Singleton<PopUpViewManagerEx>::instance();
        // The stack belongs to a singleton, so ids left by the row before would otherwise lie
        // under this row's.
        ex->closeView();
        for (int id : c.start)
            ex->pushView(nullptr, id);
        RefPtr<testsupport::CountingPanel> panel(Panel::make());
        const std::string op = c.operation;
        if (op == "popView") ex->popView(panel.get());
        if (op == "popViewBySelf") ex->popViewBySelf();
        if (op == "popViewBySelf+popView") {
            ex->popViewBySelf();
            ex->popView(panel.get());
        }
        if (op == "removeCurView") ex->removeCurView();
        if (op == "closeView") ex->closeView();
        EXPECT_EQ(stack(), c.left);
        EXPECT_EQ(g_hubCalls, c.hub);
        if (!c.hub.empty()) {
            // The ids were pushed with no panel, so the 3 can only have come from popView(), which
            // writes the id it takes off into the panel it is given.
            EXPECT_EQ(panel->getViewBaseInfo()->viewId, 3);
        }
    }
}

// The record must own both objects, because whoever registers a close callback may let go of them
// long before the panel closes. The test drops its own references at the end of the block and
// finds the objects alive through the record, then gone with it.
TEST_F(PopUpViewManagerTest, ACloseRecordHoldsItsTargetAndData) {
    WeakPtr<Object> weakTarget;
    WeakPtr<Object> weakData;
    RefPtr<ViewCallBackInfo> info;
    {
        RefPtr<Counter> target = RefPtr<Counter>::adopt(new Counter());
        RefPtr<Object> data = RefPtr<Object>::adopt(new Object());
        weakTarget = target.get();
        weakData = data.get();
        info = ViewCallBackInfo::create(target.get(), callfuncO_selector(Counter::hit), data.get());
        ASSERT_NE(info.get(), nullptr);
    }
    EXPECT_NE(weakTarget.get(), nullptr);
    EXPECT_EQ(info->getCloseCallBackObject(), weakTarget.get());
    EXPECT_EQ(info->getCloseCallBackData(), weakData.get());
    EXPECT_EQ(info->getCloseCallBackFunc(), callfuncO_selector(Counter::hit));
    EXPECT_TRUE(info->run());
    EXPECT_EQ(static_cast<Counter*>(weakTarget.get())->last, weakData.get());
    info = nullptr;
    AutoreleasePool::current().drain();
    EXPECT_EQ(weakTarget.get(), nullptr);
    EXPECT_EQ(weakData.get(), nullptr);

    // A record with nothing in it can still be created. run() reports by false that there was no
    // function to call, which lets a caller skip it.
    RefPtr<ViewCallBackInfo> empty = ViewCallBackInfo::create(nullptr, nullptr, nullptr);
    ASSERT_NE(empty.get(), nullptr);
    EXPECT_FALSE(empty->run());
}
