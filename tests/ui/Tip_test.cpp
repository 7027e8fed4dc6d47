// The confirmation tip: where it goes, its layout and look, its buttons and their one-time close, its
// touch blocking and priorities, rich text and the guide's hook.
#include "ui/Tip.h"

#include "GameHooks.h"
#include "core/GuidePort.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "support/TouchCounter.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include "TipTest.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace engine;

namespace {

// Drives the tip through Tip::showTip and simulated taps on the running scene, then reads the
// outcome from the node tree, the receiver's call list and touch counters. Tests that check a
// tip's release hold it by WeakPtr, drain the autorelease pool and expect the pointer to be null.
// ClipCall and its single instance g_clip carry the arguments of the guide call out to the
// expectations. That instance outlives a test, so it is reset before it is used.
struct ClipCall {
    Point point;
    Size size;
    int kind = 0;
    int tipId = 0;
    int calls = 0;
};
// Sits at namespace scope because the recorder that fills it is a local struct, and a local struct
// cannot use the automatic variables of the function around it.
ClipCall g_clip;

class TipShowTest : public TipTest {
protected:
    // The receiver is the target even when both selectors are null, so an unexpected call would
    // still show up in its list. A null parent leaves the choice of layer to showTip.
    Tip* show(SEL_CallFunc sure, SEL_CallFunc cancel, Node* parent = nullptr, bool rich = false,
              const std::string& text = "出售这件道具？") {
        return Tip::showTip(text, receiver.get(), sure, cancel, parent, rich);
    }
    // Counts direct children of the top layer by tag, so a tip on another parent, or one without
    // the tag, is left out.
    int tipsOnTop() const {
        int n = 0;
        for (unsigned int i = 0; i < top->getChildrenCount(); ++i)
            if (static_cast<Node*>(top->getChildren()->objectAtIndex(i))->getTag() == Tip::kTag) ++n;
        return n;
    }
};

TEST_F(TipShowTest, WithoutParentGoesOnTheTopLayerTaggedAndClosTipRemovesEveryOne) {
    Tip* first = show(callfunc_selector(TipReceiver::onSure), nullptr);
    Tip* second = show(callfunc_selector(TipReceiver::onSure), nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getParent(), top);
    EXPECT_EQ(second->getTag(), Tip::kTag);
    EXPECT_EQ(tipsOnTop(), 2);
    // Weak pointers let the test see the deletion without delaying it.
    WeakPtr<Tip> a(first), b(second);
    Tip::closTip();
    EXPECT_EQ(tipsOnTop(), 0);
    // Leaving the layer need not delete a tip at once, since the pool can still hold a reference
    // to it. From here on first and second may dangle, and only the weak pointers are read.
    AutoreleasePool::current().drain();
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(b.get(), nullptr);
    Tip::closTip(); // nothing left: nothing happens
}

TEST_F(TipShowTest, OnAGivenParentItIsUntaggedAndClosTipLeavesIt) {
    Node* panel = Node::create();
    scene->addChild(panel);
    Tip* tip = show(nullptr, nullptr, panel);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), panel);
    EXPECT_EQ(tip->getTag(), kNodeTagInvalid);
    // This tip hangs on a child of the scene, outside the top layer, so it must keep its parent.
    Tip::closTip();
    EXPECT_EQ(tip->getParent(), panel);
}

TEST_F(TipShowTest, LayoutIsCentredOverAWindowSizedMaskWithButtonsAtTheirMarkers) {
    Tip* tip = show(nullptr, nullptr);
    ASSERT_NE(tip, nullptr);
    Node* root = tip->getLayoutRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(tip->getContentSize(), root->getContentSize());
    EXPECT_EQ(tip->getPosition(), Point(0, 0));
    const Size win = window();
    const Size layout = root->getContentSize();
    // Half of the spare space goes on each side: in a window 1000 wide, a layout 400 wide starts
    // at x = 300.
    EXPECT_EQ(root->getPosition(), Point((win.width - layout.width) / 2, (win.height - layout.height) / 2));
    // The cast gives null for any other node type, so a changed child order stops at the assertion
    // below.
    auto* mask = dynamic_cast<Scale9Sprite*>(static_cast<Node*>(tip->getChildren()->objectAtIndex(0)));
    ASSERT_NE(mask, nullptr) << "the mask is the first child, under the layout";
    EXPECT_EQ(mask->getPreferredSize(), win);
    EXPECT_EQ(mask->getAnchorPoint(), Point(0, 0));
    // Background children 3 and 4 serve only as place markers: they stay hidden and lend their
    // positions to the sure and cancel buttons. A layout without either tag would break these
    // lines.
    EXPECT_FALSE(tip->getBackground()->getChildByTag(3)->isVisible());
    EXPECT_FALSE(tip->getBackground()->getChildByTag(4)->isVisible());
    ASSERT_NE(tip->getSureButton(), nullptr);
    ASSERT_NE(tip->getCancelButton(), nullptr);
    EXPECT_EQ(tip->getSureButton()->getPosition(), tip->getBackground()->getChildByTag(3)->getPosition());
    EXPECT_EQ(tip->getCancelButton()->getPosition(), tip->getBackground()->getChildByTag(4)->getPosition());
    EXPECT_EQ(tip->getSureButton()->getNormalPic(), "tipsurebtn.png");
    EXPECT_EQ(tip->getCancelButton()->getSelectedPic(), "tipconcalbtnOver.png");
}

// A tip has both labels whichever mode is used; the rich flag decides which one gets the text, and
// the other must stay empty.
TEST_F(TipShowTest, PlainTextIsStyledAndRichTextGoesToTheRichLabelAtTheSamePlace) {
    Tip* plain = show(nullptr, nullptr, nullptr, false, "确定吗");
    ASSERT_NE(plain, nullptr);
    EXPECT_STREQ(plain->getMessageLabel()->getString(), "确定吗");
    EXPECT_EQ(plain->getMessageLabel()->getFontSize(), static_cast<float>(style()->getFontSize17()));
    EXPECT_STREQ(plain->getRichLabel()->getString(), "");

    const std::string markup = "<font size=18 color='#ff0000'>100</font>元宝";
    Tip* rich = show(nullptr, nullptr, nullptr, true, markup);
    ASSERT_NE(rich, nullptr);
    EXPECT_STREQ(rich->getMessageLabel()->getString(), "");
    // The label returns the markup itself, tags included, not just the visible words. As one side
    // is a std::string, EXPECT_EQ compares text here and not addresses.
    EXPECT_EQ(rich->getRichLabel()->getString(), markup);
    EXPECT_EQ(rich->getRichLabel()->getPosition(), rich->getMessageLabel()->getPosition());
    EXPECT_EQ(rich->getRichLabel()->getParent(), rich->getBackground());
    EXPECT_TRUE(rich->getRichLabel()->isStrokeEnabled());
    EXPECT_EQ(rich->getRichLabel()->getStrokeColor(), Color3B(0, 34, 48));
    EXPECT_EQ(rich->getRichLabel()->getShadowOffset(), Size(0, -2));
}

// The calls field is the complete list expected after the press, so an empty one states that
// nothing may be called.
struct ButtonCase {
    const char* name;
    bool pressSure;
    bool withSelectors;
    std::vector<std::string> calls;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ButtonCase. Failures then print the case name instead of raw bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds only the parameter interface, because the fixture already derives from testing::Test;
// TestWithParam would bring in a second Test base.
class TipButtonTest : public TipShowTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(TipButtonTest, AButtonRunsItsSelectorThenTheTipGoesOnce) {
    const ButtonCase& c = GetParam();
    Tip* tip = c.withSelectors
                   ? show(callfunc_selector(TipReceiver::onSure), callfunc_selector(TipReceiver::onCancel))
                   : show(nullptr, nullptr);
    ASSERT_NE(tip, nullptr);
    WeakPtr<Tip> handle(tip);
    XCustomButton* button = c.pressSure ? tip->getSureButton() : tip->getCancelButton();
    tapAt(screenOf(button));
    EXPECT_EQ(receiver->calls, c.calls);
    EXPECT_EQ(tip->getParent(), nullptr);
    // The tip has left the tree, so a tap can no longer stand in for the second press and the
    // handler is called directly. This must come before the drain, which frees the tip.
    c.pressSure ? tip->sureHandler() : tip->cancelHandler(); // a second press does nothing
    EXPECT_EQ(receiver->calls, c.calls);
    AutoreleasePool::current().drain();
    EXPECT_EQ(handle.get(), nullptr);
}

// The last argument turns each case name into the test's suffix, so names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, TipButtonTest,
                         ::testing::Values(ButtonCase{"sure", true, true, {"sure"}},
                                           ButtonCase{"cancel", false, true, {"cancel"}},
                                           ButtonCase{"sureWithoutSelector", true, false, {}},
                                           ButtonCase{"cancelWithoutSelector", false, false, {}}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

TEST_F(TipShowTest, AGoneTargetIsNotCalledAndTheTipStillCloses) {
    Tip* tip = show(callfunc_selector(TipReceiver::onSure), nullptr);
    ASSERT_NE(tip, nullptr);
    // Drops the fixture's reference while the tip is still open. The call list goes with the
    // receiver, so what remains to check is that the tap closes the tip.
    receiver = nullptr;
    tapAt(screenOf(tip->getSureButton()));
    EXPECT_EQ(tip->getParent(), nullptr);
}

TEST_F(TipShowTest, ItSwallowsEveryTouchAtTheMenuPriorityMinus65535) {
    // Lower numbers are served first, so the two counters sit one step on either side of the tip.
    // For an offset of -65535 the tip is at -150 - 65535 = -65685, with the counters at -65686 and
    // -65684.
    const int priority = kMenuPriority + Tip::kPriorityOffset;
    auto* before = testsupport::TouchCounter::make(priority - 1);
    auto* below = testsupport::TouchCounter::make(priority + 1);
    scene->addChild(before);
    scene->addChild(below);
    Tip* tip = show(callfunc_selector(TipReceiver::onSure), nullptr);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getSureButton()->getBtnTouchPriority(), priority);
    EXPECT_EQ(tip->getCancelButton()->getBtnTouchPriority(), priority);
    tapAt(Point(5, 5));
    EXPECT_EQ(before->began, 1) << "a more urgent handler comes first";
    // With this counter out of the way, a zero on the lower one can only be the tip's doing.
    before->removeFromParent();
    tapAt(Point(5, 5));
    EXPECT_EQ(below->began, 0) << "the tip claimed it";
    EXPECT_EQ(tip->getParent(), top) << "a touch off the buttons changes nothing";
    tapAt(screenOf(tip->getSureButton()));
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"sure"}) << "its button, at the same priority, first";
    EXPECT_EQ(below->began, 0);
    tapAt(Point(5, 5));
    EXPECT_EQ(below->began, 1) << "no tip, no block";
}

TEST_F(TipShowTest, PointSureBtnMasksAllButTheConfirmButtonAndDisablesCancel) {
    // Deriving from Default means only the one call under test needs an override; its fifth
    // argument is not recorded.
    struct ClipRecorder final : GuidePort::Default {
        void createClipNewindexCell(const Point& p, const Size& s, int kind, int tipId, int) override {
            g_clip.point = p;
            g_clip.size = s;
            g_clip.kind = kind;
            g_clip.tipId = tipId;
            ++g_clip.calls;
        }
    } recorder;
    g_clip = {};
    // The port is passed by address and the recorder is a local variable, so it can take calls
    // only until this test returns. It has to be in place before PointSureBtn makes the guide
    // call.
    installGuidePort(&recorder);
    Tip* tip = show(callfunc_selector(TipReceiver::onSure), callfunc_selector(TipReceiver::onCancel));
    ASSERT_NE(tip, nullptr);
    tip->PointSureBtn();
    installGameHooks();
    EXPECT_EQ(g_clip.calls, 1);
    EXPECT_EQ(g_clip.point, screenOf(tip->getSureButton()));
    const Size button = tip->getSureButton()->getContentSize();
    // The opening is 5 larger than the button in each direction: a button of 100 by 40 gives 105
    // by 45.
    EXPECT_EQ(g_clip.size, Size(button.width + 5, button.height + 5));
    EXPECT_EQ(g_clip.kind, 1);
    EXPECT_EQ(g_clip.tipId, 82);
    EXPECT_FALSE(tip->getCancelButton()->getEnabled());
    // An enabled cancel button would record "cancel" and close the tip, so the empty list and the
    // unchanged parent together show that the tap had no effect.
    tapAt(screenOf(tip->getCancelButton()));
    EXPECT_TRUE(receiver->calls.empty());
    EXPECT_EQ(tip->getParent(), top);
}

} // namespace
