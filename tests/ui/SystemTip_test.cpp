// The system notice: replacing the notice before it (not one of type 4), the time scale, its button and
// what pressing it does, touch blocking and priorities, the holder, the recharge variant.
#include "ui/SystemTip.h"

#include "engine/LabelTTF.h"
#include "engine/Scheduler.h"
#include "support/TouchCounter.h"
#include "widgets/XButton.h"

#include "TipTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Opens notices through the static showSystemTip() and finds them again by their tag, which is
// also how it can be seen whether one notice replaced another. notice() supplies the shared
// receiver and argument, so a test names only what it varies. The button is pressed with tapAt(),
// and the receiver's calls, the holder's tagged child and a TouchCounter behind the notice show
// what happened.
class SystemTipTest : public TipTest {
protected:
    // Gives null both when the tag is free and when a node of another class holds it.
    SystemTip* shown(Node* holder) {
        return dynamic_cast<SystemTip*>(holder->getChildByTag(SystemTip::kTag));
    }
    // Without the selector the target is still passed. That is a different case from a notice
    // without a target, which has no button at all.
    void notice(const std::string& text, int type, Node* parent = nullptr, bool withSelector = true) {
        SystemTip::showSystemTip(text, receiver.get(),
                                 withSelector ? callfuncO_selector(TipReceiver::onObject) : nullptr,
                                 argument.get(), parent, "reconnentBtn", type);
    }
    RefPtr<Object> argument = RefPtr<Object>::adopt(new Object());
};

TEST_F(SystemTipTest, ANoticeStandsOnTheRunningSceneAboveEverythingWithItsTextAndButton) {
    notice("连接已断开", 0);
    SystemTip* tip = shown(scene);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getZOrder(), SystemTip::kZOrder);
    auto* message = dynamic_cast<LabelTTF*>(tip->getLayoutRoot()->getChildByTag(1));
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ(message->getString(), "连接已断开");
    ASSERT_NE(tip->getButton(), nullptr);
    EXPECT_STREQ(tip->getButton()->getButtonText()->getString(), "重新连接");
    EXPECT_EQ(tip->getButton()->getPosition(), tip->getLayoutRoot()->getChildByTag(2)->getPosition());
    EXPECT_EQ(tip->getButton()->getAnchorPoint(), Point(0.5f, 0.5f));
    const Size win = window();
    const Size layout = tip->getLayoutRoot()->getContentSize();
    EXPECT_EQ(tip->getContentSize(), layout);
    // The root is placed by its corner, so half the layout is taken off the window's centre: a 400
    // by 200 layout in a 960 by 640 window would stand at (280, 220).
    EXPECT_EQ(tip->getLayoutRoot()->getPosition(),
              Point(win.width / 2 - layout.width / 2, win.height / 2 - layout.height / 2));
}

TEST_F(SystemTipTest, ALaterNoticeReplacesTheFirstButNeverOneOfType4AndTheTimeScaleIsReset) {
    Scheduler* scheduler = Director::sharedDirector()->getScheduler();
    notice("first", 0);
    // Weak, so that the drain below can show the replaced notice to be destroyed and not merely
    // detached.
    WeakPtr<SystemTip> first(shown(scene));
    notice("second", 0);
    SystemTip* second = shown(scene);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.get());
    AutoreleasePool::current().drain();
    EXPECT_EQ(first.get(), nullptr);

    notice("repeat login", SystemTip::kTypeLoggedInElsewhere);
    SystemTip* elsewhere = shown(scene);
    ASSERT_NE(elsewhere, nullptr);
    EXPECT_EQ(elsewhere->getSystemTipType(), 4);
    // Set to another value first, so the reset can be seen. It has to happen even though the third
    // notice is not shown.
    scheduler->setTimeScale(2.0f);
    notice("third", 0);
    EXPECT_EQ(shown(scene), elsewhere) << "nothing hides the type-4 notice";
    EXPECT_EQ(scheduler->getTimeScale(), 1.0f);
}

TEST_F(SystemTipTest, TheButtonHandsTheArgumentToTheSelectorAndANoticeLeftShowingRemovesItself) {
    notice("连接已断开", 0);
    SystemTip* tip = shown(scene);
    ASSERT_NE(tip, nullptr);
    WeakPtr<SystemTip> handle(tip);
    tapAt(screenOf(tip->getButton()));
    ASSERT_EQ(receiver->calls, std::vector<std::string>{"object"});
    EXPECT_EQ(receiver->arguments[0], argument.get());
    EXPECT_EQ(shown(scene), nullptr) << "the receiver left it: it goes by itself";
    AutoreleasePool::current().drain();
    EXPECT_EQ(handle.get(), nullptr);
}

// Changes the scene from inside the notice's own callback. Both nodes are plain pointers, so
// whoever fills them in must keep the nodes alive until onPress() has run.
struct RemovingReceiver : Object {
    Node* holder = nullptr;
    Node* replacement = nullptr;
    // Takes the notice down and puts another node under the notice's tag, as a careless receiver might.
    void onPress(Object*) {
        // The notice goes first, so that the replacement is the one node left under the tag when
        // the callback returns to it.
        SystemTip::removeTip();
        holder->addChild(replacement, 0, SystemTip::kTag);
    }
};

TEST_F(SystemTipTest, AReceiverThatRemovedTheNoticeKeepsWhatNowHoldsTheTag) {
    RefPtr<RemovingReceiver> remover = RefPtr<RemovingReceiver>::adopt(new RemovingReceiver());
    remover->holder = scene;
    remover->replacement = Node::create();
    SystemTip::showSystemTip("x", remover.get(), callfuncO_selector(RemovingReceiver::onPress), nullptr,
                             nullptr, "reconnentBtn", 0);
    SystemTip* tip = shown(scene);
    ASSERT_NE(tip, nullptr);
    // Runs the callback directly, without a touch. Afterwards the notice must not clear the tag
    // blindly, or it would take the replacement away.
    tip->runCallBack();
    EXPECT_EQ(scene->getChildByTag(SystemTip::kTag), remover->replacement);
}

TEST_F(SystemTipTest, WithoutSelectorTheButtonOnlyClosesAndWithoutTargetThereIsNoButton) {
    // A target without a selector: the button is there, and pressing it closes the notice without
    // any call.
    notice("no selector", 0, nullptr, false);
    SystemTip* tip = shown(scene);
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->getButton(), nullptr);
    tapAt(screenOf(tip->getButton()));
    EXPECT_TRUE(receiver->calls.empty());
    EXPECT_EQ(shown(scene), nullptr);

    SystemTip::showSystemTip("no target", nullptr, nullptr, nullptr, nullptr, "loginsureBtn", 0);
    tip = shown(scene);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getButton(), nullptr);
    // Priority 0 is less urgent than the notice, so this counter receives only what the notice
    // lets through.
    auto* below = testsupport::TouchCounter::make(0);
    scene->addChild(below);
    tapAt(Point(10, 10));
    EXPECT_EQ(below->began, 0) << "a notice without a target blocks every touch until code removes it";
    SystemTip::removeTip();
    EXPECT_EQ(shown(scene), nullptr);
    tapAt(Point(10, 10));
    EXPECT_EQ(below->began, 1);
}

TEST_F(SystemTipTest, TheButtonIsOneStepMoreUrgentThanTheNotice) {
    // Smaller numbers are served first: the button at layer - 1, the notice at layer, and the
    // counter below at layer + 1.
    const int layer = kMenuPriority + SystemTip::kPriorityOffset;
    notice("x", 0);
    SystemTip* tip = shown(scene);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getButton()->getButtonPriority(), layer - 1);
    auto* after = testsupport::TouchCounter::make(layer + 1);
    scene->addChild(after);
    // A point in the corner, away from the button, so it is the notice itself that has to take the
    // touch.
    tapAt(Point(1, 1));
    EXPECT_EQ(after->began, 0) << "the notice swallowed it";
    tapAt(screenOf(tip->getButton()));
    EXPECT_EQ(receiver->calls.size(), 1u) << "the button comes before the notice";
}

TEST_F(SystemTipTest, AGivenParentHoldsTheNotice) {
    Node* panel = Node::create();
    scene->addChild(panel);
    // The tag is set on the panel's child, so a lookup on the scene finds nothing, and
    // removeTip(), which takes no holder, does not reach it.
    notice("on panel", 0, panel);
    EXPECT_NE(shown(panel), nullptr);
    EXPECT_EQ(shown(scene), nullptr);
    SystemTip::removeTip(); // the scene's tag only
    EXPECT_NE(shown(panel), nullptr);
}

TEST_F(SystemTipTest, TheRechargeVariantIsUntaggedOnTheSceneAtZ100) {
    // Works with the returned pointer, because shown() looks for a tag that this variant does not
    // have.
    SystemTip* tip =
        SystemTip::showRechargeTip("充值暂未开放", receiver.get(), nullptr, nullptr, nullptr, "loginsureBtn");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), scene);
    EXPECT_EQ(tip->getZOrder(), SystemTip::kRechargeZOrder);
    EXPECT_EQ(tip->getTag(), kNodeTagInvalid);
    EXPECT_EQ(tip->getSystemTipType(), 0);
    EXPECT_STREQ(tip->getButton()->getButtonText()->getString(), "确定");
}

} // namespace
