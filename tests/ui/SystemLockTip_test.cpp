// The locked-function tip: its message and button texts, both buttons' actions, a tip without target,
// an empty selector, the holder and the priorities.
#include "ui/SystemLockTip.h"

#include "engine/LabelTTF.h"
#include "support/TouchCounter.h"
#include "widgets/XButton.h"

#include "TipTest.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace engine;

namespace {

// Opens the tip through the static showSystemTip() and then looks it up again among the children
// of its holder, because the call's result is not used here. Each test presses a button with
// tapAt() at the point screenOf() gives, or leaves it unpressed, and reads the outcome from the
// shared receiver's list of calls, the tip's parent and the state of its buttons.
class SystemLockTipTest : public TipTest {
protected:
    SystemLockTip* lastOn(Node* holder) {
        Array* children = holder->getChildren();
        // Counts from the end so that the newest tip wins. The index read is i - 1, so the
        // unsigned counter stops at 0 without wrapping: three children are read as 2, 1, 0, and a
        // missing or empty array skips the loop.
        for (unsigned int i = children ? children->count() : 0; i > 0; --i)
            if (auto* tip = dynamic_cast<SystemLockTip*>(static_cast<Node*>(children->objectAtIndex(i - 1))))
                return tip;
        return nullptr;
    }
    RefPtr<Object> argument = RefPtr<Object>::adopt(new Object());
};

// One row per button: confirm picks the button to press, call is the entry the receiver must
// record for it.
struct LockCase {
    const char* name;
    bool confirm;
    const char* call;
};
// GoogleTest finds this overload by argument type and prints the row's name instead of its raw
// bytes.
void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

class SystemLockTipButtonTest : public SystemLockTipTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(SystemLockTipButtonTest, APressCallsItsSelectorWithTheArgumentAndTheTipGoes) {
    const LockCase& c = GetParam();
    // Both selectors are handed over in both rows, so comparing the whole list of calls also shows
    // that the other button's selector did not run.
    SystemLockTip::showSystemTip("功能未开放", receiver.get(), callfuncO_selector(TipReceiver::onObject),
                                 callfuncO_selector(TipReceiver::onLeave), argument.get(), nullptr,
                                 "loginsureBtn", "reconnentBtn");
    SystemLockTip* tip = lastOn(scene);
    ASSERT_NE(tip, nullptr);
    // Taken before the press, since the raw pointer is of no use once the pool has drained.
    WeakPtr<SystemLockTip> handle(tip);
    tapAt(screenOf(c.confirm ? tip->getConfirmButton() : tip->getLeaveButton()));
    ASSERT_EQ(receiver->calls, std::vector<std::string>{c.call});
    EXPECT_EQ(receiver->arguments[0], argument.get());
    EXPECT_EQ(tip->getParent(), nullptr);
    AutoreleasePool::current().drain();
    EXPECT_EQ(handle.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Buttons, SystemLockTipButtonTest,
                         ::testing::Values(LockCase{"confirm", true, "object"},
                                           LockCase{"leave", false, "leave"}),
                         [](const ::testing::TestParamInfo<LockCase>& info) { return info.param.name; });

TEST_F(SystemLockTipTest, MessageAndButtonTextsWithButtonsAtTheirMarkers) {
    // Null selectors with a real target still give both buttons.
    SystemLockTip::showSystemTip("功能未开放", receiver.get(), nullptr, nullptr, nullptr, nullptr,
                                 "loginsureBtn", "noSuchKey");
    SystemLockTip* tip = lastOn(scene);
    ASSERT_NE(tip, nullptr);
    // In the layout, tag 1 is the message, tag 2 marks the leave button's place and tag 3 the
    // confirm button's.
    auto* label = dynamic_cast<LabelTTF*>(tip->getLayoutRoot()->getChildByTag(1));
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), "功能未开放");
    ASSERT_NE(tip->getConfirmButton(), nullptr);
    ASSERT_NE(tip->getLeaveButton(), nullptr);
    EXPECT_STREQ(tip->getConfirmButton()->getButtonText()->getString(), "确定");
    EXPECT_STREQ(tip->getLeaveButton()->getButtonText()->getString(), "noSuchKey")
        << "a missing key shows itself";
    EXPECT_EQ(tip->getConfirmButton()->getPosition(), tip->getLayoutRoot()->getChildByTag(3)->getPosition());
    EXPECT_EQ(tip->getLeaveButton()->getPosition(), tip->getLayoutRoot()->getChildByTag(2)->getPosition());
    EXPECT_EQ(tip->getConfirmButton()->getButtonPriority(),
              kMenuPriority + SystemLockTip::kButtonPriorityOffset);
    EXPECT_EQ(tip->getContentSize(), tip->getLayoutRoot()->getContentSize());
}

TEST_F(SystemLockTipTest, AnEmptySelectorDisablesItsButtonAndTheTipStays) {
    SystemLockTip::showSystemTip("x", receiver.get(), nullptr, callfuncO_selector(TipReceiver::onLeave),
                                 nullptr, nullptr, "loginsureBtn", "reconnentBtn");
    SystemLockTip* tip = lastOn(scene);
    ASSERT_NE(tip, nullptr);
    tapAt(screenOf(tip->getConfirmButton()));
    EXPECT_TRUE(receiver->calls.empty());
    EXPECT_FALSE(tip->getConfirmButton()->getEnabled());
    EXPECT_TRUE(tip->getLeaveButton()->getEnabled());
    EXPECT_EQ(tip->getParent(), scene);
}

TEST_F(SystemLockTipTest, WithoutTargetOnlyTheMessageShowsAndEveryTouchBelowIsSwallowed) {
    const int layer = kMenuPriority + SystemLockTip::kPriorityOffset;
    // A higher number is served later, so this counter sits directly behind the tip.
    auto* below = testsupport::TouchCounter::make(layer + 1);
    scene->addChild(below);
    Node* panel = Node::create();
    scene->addChild(panel);
    SystemLockTip::showSystemTip("x", nullptr, nullptr, nullptr, nullptr, panel, "loginsureBtn",
                                 "reconnentBtn");
    SystemLockTip* tip = lastOn(panel);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getConfirmButton(), nullptr);
    EXPECT_EQ(tip->getLeaveButton(), nullptr);
    tapAt(Point(20, 20));
    EXPECT_EQ(below->began, 0);
    tip->removeFromParent();
    // The same touch now arrives, which shows that the earlier zero was the tip's doing.
    tapAt(Point(20, 20));
    EXPECT_EQ(below->began, 1);
}

} // namespace
