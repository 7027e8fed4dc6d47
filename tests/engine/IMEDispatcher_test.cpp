// The keyboard dispatcher: attach and detach rules, text to the attached client, notices to every client;
// the view's keyboard state, style and host flag.
#include "engine/GLView.h"
#include "engine/IMEDispatcher.h"
#include "engine/IMEKeyboard.h"
#include "engine/NotificationCenter.h"
#include "support/EngineTest.h"
#include "support/TouchCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {
// One log for all clients, so that the order of calls across them can be checked. Clients write to
// it without a null check, so it must be set before a client is attached or notified.
std::vector<std::string>* g_calls = nullptr;

// A client whose answers to the attach and detach questions are set by the test. Constructing it
// is enough to receive keyboard notices; attaching is needed only for text. Inserted text is
// collected in `text` and not logged, so the log holds just the attach, detach, delete and
// keyboard calls.
struct Client : IMEDelegate {
    explicit Client(std::string n, bool attach = true, bool detach = true)
        : name(std::move(n)), canAttach(attach), canDetach(detach) {}
    std::string name;
    bool canAttach;
    bool canDetach;
    std::string text;
    bool canAttachWithIME() override { return canAttach; }
    bool canDetachWithIME() override { return canDetach; }
    void didAttachWithIME() override { g_calls->push_back(name + " attached"); }
    void didDetachWithIME() override { g_calls->push_back(name + " detached"); }
    // Appends exactly `length` bytes and so relies on the dispatcher never to pass a length beyond
    // the end of the text.
    void insertText(const char* t, int length) override { text.append(t, static_cast<std::size_t>(length)); }
    void deleteBackward() override { g_calls->push_back(name + " delete"); }
    const char* getContentText() override { return text.c_str(); }
    void keyboardWillShow(IMEKeyboardNotificationInfo&) override { g_calls->push_back(name + " will show"); }
    void keyboardDidShow(IMEKeyboardNotificationInfo&) override { g_calls->push_back(name + " did show"); }
    void keyboardWillHide(IMEKeyboardNotificationInfo&) override { g_calls->push_back(name + " will hide"); }
    void keyboardDidHide(IMEKeyboardNotificationInfo&) override { g_calls->push_back(name + " did hide"); }
};

class IMEDispatcherTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls = &calls;
    }
    void TearDown() override {
        // Clients local to a test body are already destroyed here, so none of them can log through
        // the cleared pointer.
        g_calls = nullptr;
        EngineTest::TearDown();
    }
    IMEDispatcher* ime() { return IMEDispatcher::sharedDispatcher(); }
    std::vector<std::string> calls;
};
} // namespace

TEST_F(IMEDispatcherTest, ANewClientDetachesTheOld) {
    Client a("a"), b("b");
    EXPECT_TRUE(a.attachWithIME());
    EXPECT_TRUE(a.attachWithIME()); // again: no calls
    EXPECT_TRUE(b.attachWithIME());
    EXPECT_EQ(ime()->getAttachedDelegate(), &b);
    // The old client is told of its detachment before the new one hears that it is attached. The
    // repeated attach of `a` returned true but left no entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"a attached", "a detached", "b attached"}));
    EXPECT_FALSE(a.detachWithIME()); // not attached
    EXPECT_TRUE(b.detachWithIME());
    EXPECT_EQ(ime()->getAttachedDelegate(), nullptr);
    EXPECT_EQ(calls.back(), "b detached");
}

TEST_F(IMEDispatcherTest, RefusalsLeaveTheAttachedClient) {
    struct Case {
        const char* name;
        bool firstCanDetach;
        bool secondCanAttach;
    };
    // Either side can block the change: the attached client by refusing to let go, the new one by
    // refusing to take over. Both cases must end alike, with `a` attached and no detach call made
    // to it.
    for (const Case& c : {Case{"first holds on", false, true}, Case{"second refuses", true, false}}) {
        calls.clear();
        Client a("a", true, c.firstCanDetach), b("b", c.secondCanAttach);
        ASSERT_TRUE(a.attachWithIME());
        EXPECT_FALSE(b.attachWithIME()) << c.name;
        EXPECT_EQ(ime()->getAttachedDelegate(), &a) << c.name;
        EXPECT_EQ(calls, std::vector<std::string>{"a attached"}) << c.name;
        a.canDetach = true;
    }
    // The refusal also holds when the client itself asks to be detached.
    Client stubborn("s", true, false);
    ASSERT_TRUE(stubborn.attachWithIME());
    EXPECT_FALSE(stubborn.detachWithIME());
    EXPECT_EQ(ime()->getAttachedDelegate(), &stubborn);
}

TEST_F(IMEDispatcherTest, TextGoesToTheAttachedClientOnly) {
    Client a("a"), b("b");
    // Text without an attached client is dropped, not kept for the next one, and the content reads
    // as an empty string, not as null.
    ime()->dispatchInsertText("lost", 4); // nobody attached
    EXPECT_STREQ(ime()->getContentText(), "");
    b.attachWithIME();
    // Only the first 3 bytes count, so "hel" is inserted; "xy" then makes "helxy".
    ime()->dispatchInsertText("hello", 3);
    ime()->dispatchInsertText("xy", 40); // a length beyond the text stops at its end
    // Null text is ignored whatever length comes with it.
    ime()->dispatchInsertText(nullptr, 3);
    // The client only logs the deletion, which is why the text checked below is still "helxy".
    ime()->dispatchDeleteBackward();
    EXPECT_EQ(b.text, "helxy");
    EXPECT_EQ(a.text, "");
    EXPECT_STREQ(ime()->getContentText(), "helxy");
    EXPECT_EQ(calls.back(), "b delete");
}

TEST_F(IMEDispatcherTest, NoticesReachEveryClientInOrder) {
    // Neither client is attached: notices go to every registered client, in the order of
    // construction.
    Client a("a"), b("b");
    IMEKeyboardNotificationInfo info;
    ime()->dispatchKeyboardWillShow(info);
    ime()->dispatchKeyboardDidShow(info);
    ime()->dispatchKeyboardWillHide(info);
    ime()->dispatchKeyboardDidHide(info);
    EXPECT_EQ(calls, (std::vector<std::string>{"a will show", "b will show", "a did show", "b did show",
                                               "a will hide", "b will hide", "a did hide", "b did hide"}));
}

TEST_F(IMEDispatcherTest, ADestroyedClientIsForgottenEvenMidNotice) {
    auto a = std::make_unique<Client>("a");
    a->attachWithIME();
    EXPECT_EQ(ime()->delegateCount(), 1u);
    // Destroyed while still attached and without a detach, so the dispatcher has to clear both its
    // attached pointer and its list entry, or later calls would reach a dead object.
    a.reset();
    EXPECT_EQ(ime()->getAttachedDelegate(), nullptr);
    EXPECT_EQ(ime()->delegateCount(), 0u);

    // Destroys another client from inside a notice, while the dispatcher is still going through
    // its clients.
    struct Killer : Client {
        using Client::Client;
        std::unique_ptr<Client>* victim = nullptr;
        void keyboardWillShow(IMEKeyboardNotificationInfo& i) override {
            Client::keyboardWillShow(i);
            victim->reset();
        }
    };
    // Must be constructed before the victim so that it is notified first. The other way round, "v"
    // would log its own call before being destroyed.
    Killer k("k");
    auto v = std::make_unique<Client>("v");
    k.victim = &v;
    calls.clear();
    IMEKeyboardNotificationInfo info;
    ime()->dispatchKeyboardWillShow(info);
    // "v" was next in line but was destroyed before its turn, so it must be skipped.
    EXPECT_EQ(calls, std::vector<std::string>{"k will show"});
}

TEST_F(IMEDispatcherTest, ViewRecordsTheKeyboardAndPostsTheHideNotice) {
    GLView* view = GLView::sharedOpenGLView();
    auto* heard = new testsupport::EventCounter();
    heard->autorelease();
    NotificationCenter::sharedNotificationCenter()->addObserver(
        heard, callfuncO_selector(testsupport::EventCounter::onEvent), "HIDE_IME_KEYBOARD", nullptr);
    view->setIMEKeyboardState(true);
    EXPECT_TRUE(view->isKeyboardShown());
    EXPECT_EQ(g_nIsOpenedKeyboard.load(), 1) << "the one keyboard flag";
    // Showing the keyboard posts nothing; only hiding it through the view does.
    EXPECT_EQ(heard->count, 0);
    view->setIMEKeyboardState(false);
    EXPECT_FALSE(view->isKeyboardShown());
    EXPECT_EQ(g_nIsOpenedKeyboard.load(), 0);
    EXPECT_EQ(heard->count, 1);
    EXPECT_EQ(view->getKeyboardShowCount(), 1);
    EXPECT_EQ(view->getKeyboardHideCount(), 1);

    view->setIMEKeyboardState(true);
    // Writing the flag directly bypasses setIMEKeyboardState(). The view's answer still changes
    // because it follows this flag, but no hide notice goes out, so the count stays at 1.
    g_nIsOpenedKeyboard.store(0); // the host's keyboard-hidden native: the player closed it on the device
    EXPECT_FALSE(view->isKeyboardShown());
    EXPECT_EQ(heard->count, 1) << "no notice";
    EXPECT_FALSE(view->isIMEKeyboardActive()) << "no host to ask";
}

TEST_F(IMEDispatcherTest, KeyboardStylesAreRecordedAndUnknownOnesRefused) {
    GLView* view = GLView::sharedOpenGLView();
    const struct {
        int set;
        int want;
    } cases[] = {{1, 1}, {3, 3}, {2, 2}, {7, 2}, {-1, 2}, {0, 0}};
    // The rows build on each other and cannot be reordered: 7 and -1 are refused and leave the 2
    // set just before them, while the last row shows that 0 is a valid style.
    for (const auto& c : cases) {
        view->setKeyboardStyle(c.set);
        EXPECT_EQ(view->getKeyboardStyle(), c.want) << c.set;
    }
}
