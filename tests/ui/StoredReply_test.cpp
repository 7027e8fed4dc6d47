// A request whose reply writes what the server changed holds the screen: from its send to its reply, a
// refusal or its time-out no touch gets through (a panel's button, a tab), whatever else switches the
// top layer off meanwhile; the spinner comes only once it is still out after the slow-reply delay, and
// stays up when the connection's own spinner goes with another reply.
#include "core/Global.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "engine/String.h"
#include "net/CitySocket.h"
#include "net/base/NetReply.h"
#include "support/HeldScreen.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/BaseView.h"
#include "ui/LoadingView.h"
#include "ui/PanelLayout.h"
#include "ui/PanelRequest.h"
#include "ui/RequestDesk.h"
#include "ui/base/ButtonSkin.h"
#include "widgets/XCustomButton.h"
#include "widgets/XmyButton.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using testsupport::HeldScreen;
using testsupport::screenHeld;

namespace {

constexpr int kType = 15146;
constexpr int kOtherType = 15104;
constexpr int kThirdType = 15003;

// A panel with one button, which asks with or without the option and counts what reaches it.
class HoldingPanel : public BaseView {
public:
    static HoldingPanel* create() { return engine::create<HoldingPanel>(&HoldingPanel::init); }
    bool init() override {
        return BaseView::init() &&
               build({"HoldingPanel",
                      "BuySoldierView.ccbi",
                      {button(ok, "8", callfunc_selector(HoldingPanel::pressed), ButtonSkins::kConfirm)}}) !=
                   nullptr;
    }
    bool ask(bool stores, bool alongside = false, int type = kType) {
        return request(type, nullptr, callfuncO_selector(HoldingPanel::done),
                       {.quiet = true,
                        .data = String::create("gold 50"),
                        .alongside = alongside,
                        .failed = callfuncO_selector(HoldingPanel::failed),
                        .stores = stores});
    }
    void pressed() { ++presses; }
    void done(Object* reply) { ends.push_back("done " + NetReply::dataText(reply)); }
    void failed(Object* reply) {
        ends.push_back(std::string(RequestDesk::isStandIn(reply) ? "lapsed " : "refused ") +
                       NetReply::dataText(reply));
    }

    XCustomButton* ok = nullptr;
    int presses = 0;
    std::vector<std::string> ends;
};

class StoredReplyTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        screen = std::make_unique<HeldScreen>();
        for (int type : {kType, kThirdType})
            game.setScript(type, [](const WirePeer::Message& m) {
                return std::vector<std::string>{WirePeer::replyJson(m, 1)};
            });
    }
    void TearDown() override {
        panels.clear();
        screen.reset();
        PanelNetTest::TearDown();
    }
    HoldingPanel* shown() {
        HoldingPanel* panel = HoldingPanel::create();
        popup->addChild(panel);
        panels.emplace_back(panel);
        return panel;
    }
    // A finger on the panel's button: whether it got through (to its button or one shown over it).
    bool pressGetsThrough(HoldingPanel* panel) {
        const int before = presses();
        testsupport::tap(7, testsupport::centreOf(panel->ok));
        return presses() > before;
    }
    int presses() const {
        int n = 0;
        for (const RefPtr<HoldingPanel>& p : panels)
            n += p->presses;
        return n;
    }
    LoadingView* spinner() { return Singleton<LoadingView>::instance(); }

    std::unique_ptr<HeldScreen> screen;
    std::vector<RefPtr<HoldingPanel>> panels;
};

} // namespace

TEST_F(StoredReplyTest, NoTouchGetsThroughFromTheSendToTheReplyWhichStillLands) {
    HoldingPanel* panel = shown();
    ASSERT_NE(panel->ok, nullptr);
    ASSERT_TRUE(pressGetsThrough(panel)) << "the button takes a touch before";
    game.holdReplies(true);
    ASSERT_TRUE(panel->ask(true));
    EXPECT_TRUE(screenHeld());
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 1; }));
    EXPECT_FALSE(pressGetsThrough(panel));
    EXPECT_TRUE(panel->isRequestPending());
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return !panel->ends.empty(); }));
    EXPECT_EQ(panel->ends, (std::vector<std::string>{"done gold 50"}));
    EXPECT_FALSE(screenHeld());
    EXPECT_TRUE(pressGetsThrough(panel));

    // Without the option the screen stays free.
    game.holdReplies(true);
    ASSERT_TRUE(panel->ask(false));
    EXPECT_FALSE(screenHeld());
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 2; }));
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return panel->ends.size() == 2; }));
}

TEST_F(StoredReplyTest, ATabTapWhileAPagesReplyIsOutIsSwallowedAndThePageGetsItsReply) {
    // The tab takes over one reference of each page.
    auto* page = HoldingPanel::create();
    auto* other = HoldingPanel::create();
    page->retain();
    other->retain();
    xTab* tab = xTab::create(Size(600, 400), 1);
    tab->initWithLayers(page, other, nullptr);
    tab->intiLabel("A", "B", nullptr);
    popup->addChild(tab);
    tab->switchTo(0);
    game.holdReplies(true);
    ASSERT_TRUE(page->ask(true));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 1; }));
    testsupport::tap(8, testsupport::centreOf(tab->getTabBtnByIndex(1)));
    EXPECT_EQ(tab->getCurrentIndex(), 0) << "the tab did not switch";
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !page->ends.empty(); }));
    EXPECT_EQ(page->ends, (std::vector<std::string>{"done gold 50"}));
    // Free again: the same tap switches.
    testsupport::tap(9, testsupport::centreOf(tab->getTabBtnByIndex(1)));
    EXPECT_EQ(tab->getCurrentIndex(), 1);
    tab->removeFromParent();
}

// Every other end that switches the top layer off leaves the hold: the spinner's close by hand, the
// connection's spinner going, an effect's end, a panel's own switch, another request's top shield.
TEST_F(StoredReplyTest, NoOtherEndThatSwitchesTheTopLayerOffLiftsTheHold) {
    HoldingPanel* panel = shown();
    HoldingPanel* neighbour = shown();
    game.holdReplies(true);
    ASSERT_TRUE(panel->ask(true));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 1; }));

    const struct {
        const char* name;
        std::function<void()> end;
    } ends[] = {
        {"the spinner closed by hand", [&] { spinner()->closeLoading(); }},
        {"a panel switching the top layer off",
         [] { global()->setTopTouch(Global::TopTouchOwner::Strengthen, false); }},
        {"an effect's switch on and off",
         [] {
             global()->setTopTouch(Global::TopTouchOwner::Effects, true);
             global()->setTopTouch(Global::TopTouchOwner::Effects, false);
         }},
        {"another request's top shield ending",
         [&] {
             ASSERT_TRUE(neighbour->request(kOtherType, nullptr, callfuncO_selector(HoldingPanel::done),
                                            {.shield = global()->getTopLayer(), .quiet = true}));
             neighbour->forgetRequests();
         }},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.name);
        e.end();
        EXPECT_TRUE(screen->layer()->isTouchEnabled());
        EXPECT_FALSE(pressGetsThrough(panel));
    }
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !panel->ends.empty(); }));
    settle();
    EXPECT_FALSE(screen->layer()->isTouchEnabled());
    EXPECT_TRUE(pressGetsThrough(panel));
}

TEST_F(StoredReplyTest, TheSpinnerComesAfterTheSlowReplyDelayAndOutlastsTheConnectionsOwn) {
    HoldingPanel* panel = shown();
    HoldingPanel* neighbour = shown();
    HoldingPanel* third = shown();
    game.setSilent(kOtherType);
    game.setSilent(kType);
    // The neighbour's request, never answered, starts the connection's slow-reply count.
    ASSERT_TRUE(neighbour->ask(false, false, kOtherType));
    stepSeconds(0.5f, 0.1f);
    ASSERT_TRUE(panel->ask(true));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 1; }));
    stepSeconds(CitySocket::kLoadingDelay - 0.4f, 0.1f);
    EXPECT_TRUE(spinner()->loadingIsShow()) << "the connection's spinner, for the neighbour";
    EXPECT_EQ(PanelRequest::spinnerHolders(), 0) << "nothing of the held request's own in its first moments";
    stepSeconds(0.5f, 0.1f);
    EXPECT_EQ(PanelRequest::spinnerHolders(), 1);
    // A third request answered at once: its reply takes the connection's spinner down; the held request
    // keeps it up.
    ASSERT_TRUE(third->ask(false, false, kThirdType));
    ASSERT_TRUE(pumpUntil([&] { return third->ends.size() == 1; }));
    EXPECT_TRUE(spinner()->loadingIsShow());
    EXPECT_TRUE(screenHeld());
    // Its own answer ends it.
    ASSERT_TRUE(game.sendJson(WirePeer::replyJson(game.messagesOfType(kType).at(0), 1)));
    ASSERT_TRUE(pumpUntil([&] { return panel->ends.size() == 1; }));
    EXPECT_EQ(panel->ends, (std::vector<std::string>{"done gold 50"}));
    EXPECT_FALSE(spinner()->loadingIsShow());
    EXPECT_EQ(PanelRequest::spinnerHolders(), 0);
    EXPECT_FALSE(screenHeld());
}

// At its time-out the hold goes (the close works again) and the late reply is still handled; alongside,
// each request holds for itself.
TEST_F(StoredReplyTest, TheHoldEndsAtTheTimeOutAndAlongsideRequestsHoldEachForItself) {
    HoldingPanel* panel = shown();
    game.holdReplies(true);
    ASSERT_TRUE(panel->ask(true));
    stepSeconds(5);
    ASSERT_TRUE(panel->ask(true, true));
    EXPECT_EQ(global()->topTouchHolds(), 2);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 2; }));
    stepSeconds(BaseView::requestTimeout() - 4);
    EXPECT_EQ(global()->topTouchHolds(), 1) << "the first timed out, the one alongside is still out";
    EXPECT_FALSE(pressGetsThrough(panel));
    stepSeconds(5);
    EXPECT_FALSE(screenHeld());
    EXPECT_FALSE(spinner()->loadingIsShow());
    EXPECT_TRUE(pressGetsThrough(panel));
    EXPECT_EQ(panel->ends, (std::vector<std::string>{"lapsed gold 50", "lapsed gold 50"}));
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return panel->ends.size() == 4; }));
    EXPECT_EQ(panel->ends[2], "done gold 50");
    EXPECT_FALSE(screenHeld());
}

// A new top layer starts with no hold, and a request held on the one before gives nothing back to it.
TEST_F(StoredReplyTest, AHoldBelongsToTheTopLayerItWasTakenOn) {
    HoldingPanel* panel = shown();
    game.holdReplies(true);
    ASSERT_TRUE(panel->ask(true));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(kType) == 1; }));
    HeldScreen next;
    EXPECT_FALSE(screenHeld());
    EXPECT_FALSE(next.layer()->isTouchEnabled());
    const int ticket = global()->holdTopTouch();
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !panel->ends.empty(); }));
    EXPECT_EQ(global()->topTouchHolds(), 1) << "the earlier layer's release took nothing from this one";
    EXPECT_TRUE(next.layer()->isTouchEnabled());
    global()->releaseTopTouch(ticket);
    EXPECT_FALSE(next.layer()->isTouchEnabled());
}
