// The panel base against the loopback game server: requests sent through it, their callbacks dropped by
// forgetRequests() and by destruction; its return-view record and the return road; its text look-ups.
#include "ui/BaseView.h"

#include "GameHooks.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "net/CitySocket.h"
#include "support/HubCalls.h"
#include "support/NetTest.h"
#include "ui/PopUpViewManager.h"
#include "ui/ViewBase.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Dictionary;
using engine::Object;
using engine::RefPtr;

namespace {
// A request sent through a panel is registered with the process-wide CitySocket under a key, and
// the panel keeps that key; the reply finds its target by it, and forgetting the keys cuts the
// reply off. ReplyProbe objects stand as targets and collect what arrives. The return road is
// tested apart from this: setReturnViewId() fills the panel's record, returnPreView() closes the
// panel and calls the hub, and the calls land in a shared list. Tests that expect answers log in
// first, since nothing is sent without a connection.
CitySocket* city() {
    return Singleton<CitySocket>::instance();
}
engine::SEL_CallFuncO onReply() {
    return callfuncO_selector(ReplyProbe::onReply);
}

// A bare panel whose close can be refused at will: 0 from showTip() lets the close go ahead, 1
// keeps the panel open.
class Panel : public BaseView {
public:
    int showTip() override { return veto; }
    int veto = 0;
};

using testsupport::HubCall;
// A reference to the recorder's own list, not a copy, so calls recorded during a test are seen
// here. The list outlives each test, which is why SetUp empties it.
std::vector<HubCall>& g_hubCalls = testsupport::hubCalls();

class BaseViewTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        g_hubCalls.clear();
    }
    void TearDown() override {
        // Puts the game's hooks back after tests that record the hub calls or take the city port
        // away.
        installGameHooks();
        NetTest::TearDown();
    }
    void loggedIn() {
        ASSERT_NE(loginGame(probe), nullptr);
        // The login may leave replies in the probe; dropping them lets a test count its own from
        // zero.
        probe.replies.clear();
    }
    // Sends a request nobody answers, waits until the peer has it and returns what it received.
    WirePeer::Message heldRequest(BaseView& panel, int type, ReplyProbe& target) {
        game.setSilent(type);
        const std::size_t before = game.countOf(type);
        panel.send(type, &target, onReply(), nullptr, nullptr);
        // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT. If the
        // wait fails, an empty message or an earlier one may come back.
        EXPECT_TRUE(pumpUntil([&] { return game.countOf(type) > before; }));
        std::vector<WirePeer::Message> sent = game.messagesOfType(type);
        return sent.empty() ? WirePeer::Message() : sent.back();
    }
    // Every reply the peer sent before this one has been handled once this one arrives.
    void flushReplies() {
        ReplyProbe marker;
        // That a reply did not arrive cannot be waited for directly, so the tests wait for this
        // later one and then check that nothing else came.
        city()->sendWithType(18999, &marker, onReply(), nullptr, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return !marker.replies.empty(); }));
    }
    ReplyProbe probe;
};
} // namespace

TEST_F(BaseViewTest, SendKeepsEveryKeyAndTheReplyReachesItsTarget) {
    loggedIn();
    RefPtr<Panel> panel = RefPtr<Panel>::adopt(new Panel());
    Dictionary* params = Dictionary::create();
    params->setObject(engine::String::create("7"), "BuildId");
    panel->send(15004, &probe, onReply(), params, engine::String::create("mine"));
    // The key is kept as soon as the request is sent, before any reply.
    ASSERT_EQ(panel->getPendingKeys().size(), 1u);
    const std::string key = panel->getPendingKeys()[0];
    // A key is the request type and a running number. The number is shared by all types: after
    // 15004_2 the next request, of another type, gets 15005_3.
    EXPECT_EQ(key, "15004_2");
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 1; }));
    EXPECT_EQ(probe.last()->valueForKey("opt_key")->getString(), key);
    EXPECT_EQ(probe.last()->valueForKey("XcustomData")->getString(), "mine");
    const std::vector<WirePeer::Message> sent = game.messagesOfType(15004);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraText("BuildId"), "7");
    // Answered keys stay until close.
    panel->send(15005, &probe, onReply(), nullptr, nullptr);
    EXPECT_EQ(panel->getPendingKeys(), (std::vector<std::string>{"15004_2", "15005_3"}));
}

TEST_F(BaseViewTest, ALateReplyAfterCloseDoesNotReachThePanel) {
    loggedIn();
    RefPtr<Panel> panel = RefPtr<Panel>::adopt(new Panel());
    ReplyProbe late;
    const WirePeer::Message request = heldRequest(*panel, 17001, late);
    ASSERT_TRUE(request.decoded());
    // Shows that the callback was really registered, so its absence after forgetRequests() means
    // something.
    EXPECT_EQ(city()->getCallBackTarget(request.optKey), &late);
    panel->forgetRequests();
    EXPECT_TRUE(panel->getPendingKeys().empty());
    EXPECT_EQ(city()->getCallBackTarget(request.optKey), nullptr);
    // The type is silent on the peer, so the late reply is made by hand from the request and
    // carries its key.
    ASSERT_TRUE(game.sendJson(WirePeer::replyJson(request, 1)));
    flushReplies();
    EXPECT_TRUE(late.replies.empty());
}

TEST_F(BaseViewTest, DestroyingAPanelWithTwoRepliesPendingDropsBoth) {
    loggedIn();
    // The probes and the requests live outside the inner block, so they are still there to be
    // checked once the panel is gone.
    ReplyProbe first, second;
    std::vector<WirePeer::Message> requests;
    {
        RefPtr<Panel> panel = RefPtr<Panel>::adopt(new Panel());
        requests.push_back(heldRequest(*panel, 17002, first));
        requests.push_back(heldRequest(*panel, 17003, second));
        // Two pending keys, so the destructor has to go through all of them and not just the last.
        EXPECT_EQ(panel->getPendingKeys().size(), 2u);
    } // destroyed without close()
    for (const WirePeer::Message& request : requests) {
        EXPECT_EQ(city()->getCallBackTarget(request.optKey), nullptr);
        ASSERT_TRUE(game.sendJson(WirePeer::replyJson(request, 1)));
    }
    flushReplies();
    EXPECT_TRUE(first.replies.empty());
    EXPECT_TRUE(second.replies.empty());
}

TEST_F(BaseViewTest, CloseTwiceRemovesNothingTheSecondTimeAndSparesOthersCallbacks) {
    loggedIn();
    RefPtr<Panel> panel = RefPtr<Panel>::adopt(new Panel());
    ReplyProbe mine, theirs;
    heldRequest(*panel, 17004, mine);
    game.setSilent(17005);
    // Sent on the socket directly, so the panel never learns this key and must leave its callback
    // alone.
    const std::string other = city()->sendWithType(17005, &theirs, onReply(), nullptr, nullptr);
    ASSERT_FALSE(other.empty());
    // The count takes in both requests. The first forgetRequests() removes the panel's one
    // callback; the second finds no keys left and must change nothing.
    const std::size_t before = city()->pendingCallbackCount();
    panel->forgetRequests();
    EXPECT_EQ(city()->pendingCallbackCount(), before - 1);
    panel->forgetRequests();
    EXPECT_EQ(city()->pendingCallbackCount(), before - 1);
    EXPECT_EQ(city()->getCallBackTarget(other), &theirs);
}

TEST_F(BaseViewTest, ARequestNotSentStillKeepsItsEmptyKeyAndCloseIsHarmless) {
    RefPtr<Panel> panel = RefPtr<Panel>::adopt(new Panel()); // never connected
    // Nothing goes out, yet the panel notes one key for the request. forgetRequests() therefore
    // has to cope with a key under which no callback stands.
    panel->send(17006, &probe, onReply(), nullptr, nullptr);
    EXPECT_EQ(panel->getPendingKeys(), (std::vector<std::string>{""}));
    panel->forgetRequests();
    EXPECT_TRUE(panel->getPendingKeys().empty());
    EXPECT_EQ(city()->pendingCallbackCount(), 0u);
}

TEST_F(BaseViewTest, ANewPanelHasTheDefaultRecordAndNoReturnRoad) {
    testsupport::recordHubCalls();
    RefPtr<Panel> panel = RefPtr<Panel>::adopt(new Panel());
    ViewBase* info = panel->getViewBaseInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getObj(), nullptr);
    EXPECT_EQ(info->returnViewId, 0);
    EXPECT_EQ(info->returnArg1, 0);
    EXPECT_EQ(info->viewId, 0);
    // The second argument is the only number that starts at 1; the others start at 0.
    EXPECT_EQ(info->returnArg2, 1);
    EXPECT_EQ(panel->getReturnViewId(), 0);
    // A return id of 0 means there is no road back, so the hub is not asked for anything.
    panel->returnPreView();
    EXPECT_TRUE(g_hubCalls.empty());
}

TEST_F(BaseViewTest, ReturnRoadClosesThePanelAndAsksTheHubForItsTarget) {
    testsupport::recordHubCalls();
    RefPtr<Object> o = RefPtr<Object>::adopt(new Object());
    struct Case {
        int returnViewId, returnArg1, veto;
        HubCall want;
        bool closed;
    };
    // The recorded second argument is 7 and the object is o in all three cases; only the first
    // argument decides whether they reach the hub. With 5 the hub gets 1 and null, with 0 or -3 it
    // gets 7 and o.
    const Case cases[] = {
        // returnArg1 of 1 or more: the second argument is 1 and the object is not handed on.
        {30, 5, 0, {0, 30, 5, 1, nullptr}, true},
        {30, 0, 0, {0, 30, 0, 7, o.get()}, true},
        {30, -3, 0, {0, 30, -3, 7, o.get()}, true},
    };
    PopUpViewManager* manager = panels();
    for (const Case& c : cases) {
        g_hubCalls.clear();
        // This reference keeps the panel alive after the manager lets it go, so isRunning() can
        // still be asked below.
        RefPtr<Panel> panel = RefPtr<Panel>::adopt(new Panel());
        panel->veto = c.veto;
        manager->PopUpView(panel.get(), 12, {});
        // The first value is the panel's own id, the same 12 it was opened under; the second is
        // the view to return to.
        panel->setReturnViewId(12, c.returnViewId, c.returnArg1, 7, o.get());
        EXPECT_EQ(panel->getViewBaseInfo()->viewId, 12);
        EXPECT_EQ(panel->getReturnViewId(), c.returnViewId);
        panel->returnPreView();
        EXPECT_EQ(g_hubCalls, (std::vector<HubCall>{c.want})) << c.returnArg1;
        EXPECT_EQ(manager->getPanelById(12) == nullptr, c.closed) << c.returnArg1;
        EXPECT_EQ(!panel->isRunning(), c.closed); // closed: its frame has left the scene
        manager->removeAllView();
    }
}

TEST_F(BaseViewTest, AVetoedReturnKeepsThePanelOpenAndOpensNothingUntilTheVetoIsLifted) {
    testsupport::recordHubCalls();
    RefPtr<Object> o = RefPtr<Object>::adopt(new Object());
    PopUpViewManager* manager = panels();
    for (int returnArg1 : {5, 0}) {
        SCOPED_TRACE(returnArg1);
        g_hubCalls.clear();
        RefPtr<Panel> panel = RefPtr<Panel>::adopt(new Panel());
        panel->veto = 1;
        manager->PopUpView(panel.get(), 12, {});
        panel->setReturnViewId(12, 30, returnArg1, 7, o.get());
        panel->returnPreView();
        // The second try shows that a refused return stays refused while the veto stands and that
        // repeating it queues no hub call.
        panel->returnPreView();
        EXPECT_TRUE(g_hubCalls.empty()) << "a vetoed close opens no return target over the panel";
        EXPECT_EQ(manager->getPanelById(12), panel.get());
        EXPECT_TRUE(panel->isRunning());
        // Once the panel lets itself go, the same road closes it and asks for its target once.
        panel->veto = 0;
        // No new setReturnViewId() is needed: the record survived both refused tries, and the hub
        // is called once, not three times.
        panel->returnPreView();
        const HubCall want = returnArg1 >= 1 ? HubCall{0, 30, 5, 1, nullptr} : HubCall{0, 30, 0, 7, o.get()};
        EXPECT_EQ(g_hubCalls, (std::vector<HubCall>{want}));
        EXPECT_EQ(manager->getPanelById(12), nullptr);
        EXPECT_FALSE(panel->isRunning());
        manager->removeAllView();
    }
}

TEST_F(BaseViewTest, WithoutAHubRoadTheReturnOnlyClosesThePanel) {
    // With no city port there is nobody to ask for view 30, but the panel must still close.
    installCityPort(nullptr);
    RefPtr<Panel> panel = RefPtr<Panel>::adopt(new Panel());
    panels()->PopUpView(panel.get(), 14, {});
    panel->setReturnViewId(14, 30, 2, 1, nullptr);
    panel->returnPreView();
    EXPECT_EQ(panels()->getPanelById(14), nullptr);
}

TEST_F(BaseViewTest, RecordHoldsItsObjectByCountedReference) {
    RefPtr<ViewBase> info = RefPtr<ViewBase>::adopt(new ViewBase());
    RefPtr<Object> a = RefPtr<Object>::adopt(new Object());
    RefPtr<Object> b = RefPtr<Object>::adopt(new Object());
    info->setObj(a.get());
    // One count for the local reference and one for the record.
    EXPECT_EQ(a->retainCount(), 2u);
    info->setObj(a.get()); // the object already held: no change
    EXPECT_EQ(a->retainCount(), 2u);
    // Taking a new object releases the old one: a falls back to 1 and b rises to 2.
    info->setObj(b.get());
    EXPECT_EQ(a->retainCount(), 1u);
    EXPECT_EQ(b->retainCount(), 2u);
    EXPECT_EQ(info->getObj(), b.get());
    info->setObj(nullptr);
    EXPECT_EQ(b->retainCount(), 1u);

    RefPtr<Panel> panel = RefPtr<Panel>::adopt(new Panel());
    // The panel counts its record in the same way, and setting the same record twice must not add
    // a second count.
    panel->setViewBaseInfo(info.get());
    EXPECT_EQ(info->retainCount(), 2u);
    panel->setViewBaseInfo(info.get());
    EXPECT_EQ(info->retainCount(), 2u);
    // This was the panel's only reference, so the panel is destroyed here and must give its count
    // on the record back.
    panel = nullptr;
    EXPECT_EQ(info->retainCount(), 1u);
}

TEST_F(BaseViewTest, TextLookUpsGiveTheTextOrTheKey) {
    RefPtr<Panel> panel = RefPtr<Panel>::adopt(new Panel());
    EXPECT_EQ(panel->getLanguage("tipTitle", nullptr, nullptr), "提示");
    // A key without a text comes back as itself, so a missing entry shows on screen as its name.
    EXPECT_EQ(panel->getLanguage("noSuchKey", nullptr, nullptr), "noSuchKey");
    // The two arrays run in parallel: {S0} is replaced by the first value and {S1} by the second,
    // which gives 甲-乙.
    engine::Array* names = engine::Array::createWithObjects(engine::String::create("{S0}"),
                                                            engine::String::create("{S1}"), nullptr);
    engine::Array* values =
        engine::Array::createWithObjects(engine::String::create("甲"), engine::String::create("乙"), nullptr);
    EXPECT_EQ(panel->getLanguage("pair", names, values), "甲-乙");
    EXPECT_STREQ(panel->getLanguageChar("pair", names, values), "甲-乙");
    EXPECT_STREQ(panel->getLanguageChar("tipTitle", nullptr, nullptr), "提示");
    // A null key gives an empty text and not a null pointer, so the result can go straight to code
    // that reads a C string.
    EXPECT_STREQ(panel->getLanguageChar(nullptr, nullptr, nullptr), "");
    // Still readable later in the same frame, after other look-ups.
    const char* kept = panel->getLanguageChar("both", nullptr, nullptr);
    // Another look-up in between: the pointer in kept must not share a buffer that this call
    // overwrites.
    panel->getLanguage("tipTitle", nullptr, nullptr);
    EXPECT_STREQ(kept, "城池");
}
