// The edit boxes: the self-drawn box's typing walk, limits, password display, cursor and touches; the
// native box's byte cut and control placement; the delegate's checks by type.
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/IMEDispatcher.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Scissor.h"
#include "engine/TouchDispatcher.h"
#include "support/CoreTest.h"
#include "support/ScissorProbe.h"
#include "widgets/xEditBox.h"
#include "widgets/xEditBoxDelegate.h"
#include "widgets/xSysEditBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// One character in three UTF-8 bytes, so a limit counted in bytes and one counted in characters
// give different results.
const std::string kZhong = "\xE4\xB8\xAD"; // 中

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// The counts run on for a whole test, across every box that box() makes, so a test with several
// boxes must compare differences and not totals.
struct Listener : Object, xEditBoxListener {
    int changes = 0;
    int returns = 0;
    void textChanged(xEditBox*) override { ++changes; }
    void returned(xEditBox*) override { ++returns; }
};

// Keeps bare pointers without retaining them; they serve only for comparison with boxes that still
// live.
struct CallbackTarget : Object {
    std::vector<Object*> boxes;
    void onChanged(Object* box) { boxes.push_back(box); }
};

class EditBoxesTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        scene = runEmptyScene();
        listener = new Listener();
    }
    void TearDown() override {
        // Gives back the reference that new made in SetUp.
        listener->release();
        CoreTest::TearDown();
    }
    // Builds a 200 x 40 box with an empty text label and a visible placeholder, reports to the
    // shared listener and puts the box in the running scene. It starts unattached: a test must
    // attach it before type() can reach it.
    xEditBox* box(int type = xEditBox::kTypePlain) {
        xEditBox* b = xEditBox::create(Size(200, 40), LabelTTF::create("", "Arial", 20),
                                       LabelTTF::create("type here", "Arial", 20), Node::create(), type);
        b->setListener(listener);
        scene->addChild(b);
        return b;
    }
    // Sends text the way the keyboard does, through the shared dispatcher, so it goes to whichever
    // box is attached. The length is passed along, and it counts bytes, not characters.
    void type(const std::string& text) {
        IMEDispatcher::sharedDispatcher()->dispatchInsertText(text.c_str(), static_cast<int>(text.size()));
    }
    Scene* scene = nullptr;
    Listener* listener = nullptr;
};
} // namespace

TEST_F(EditBoxesTest, TheMaximumCountsBytes) {
    xEditBox* b = box();
    ASSERT_TRUE(b->attachWithIME());
    // 21 characters of 3 bytes make 63, one short of the default maximum of 64.
    type(repeat(kZhong, 21));
    EXPECT_EQ(std::string(b->getString()), repeat(kZhong, 21));
    type(kZhong); // 63 + 3 > 64
    EXPECT_EQ(std::string(b->getString()), repeat(kZhong, 21));
    // A single byte still fits, 63 + 1 = 64, so the refusal just before did not close the box to
    // shorter input.
    type("a");
    EXPECT_EQ(std::string(b->getString()), repeat(kZhong, 21) + "a");
    // One entry per character, 21 + 1, although the text is 64 bytes long.
    EXPECT_EQ(b->getCharSizes().size(), 22u);
    // Three inserts but two reports: the refused character changes nothing and so is not
    // announced.
    EXPECT_EQ(listener->changes, 2);
}

// Each row is one insert into a fresh box. The walk goes character by character, skips what the
// rules refuse and stops at a line feed. With a maximum of 4, "abcde\nf" loses the e, but the walk
// still goes on to the line feed, so enter is reported. In "ab\xE4\xB8" the lead byte announces
// three bytes and two are there, so the piece is left out whole.
TEST_F(EditBoxesTest, TypingWalksToEnterOrTheLimit) {
    const struct {
        const char* name;
        std::string typed;
        int max;
        bool digitsOnly;
        std::string text;
        bool enter;
    } cases[] = {
        {"enter ends the walk", "abc\ndef", 64, false, "abc", true},
        {"digits only", "a1" + kZhong + "2", 64, true, "12", false},
        {"the limit drops the rest", "abcdef", 4, false, "abcd", false},
        {"enter in the dropped rest still counts", "abcde\nf", 4, false, "abcd", true},
        {"a cut character is dropped", "ab\xE4\xB8", 64, false, "ab", false},
        {"continuation bytes count one each", "\x80\x81", 64, false, "\x80\x81", false},
    };
    for (const auto& c : cases) {
        xEditBox* b = box();
        b->setMaxChar(c.max);
        b->setDigitsOnly(c.digitsOnly);
        ASSERT_TRUE(b->attachWithIME()) << c.name;
        // The listener is shared by all the rows, so only the difference belongs to this one.
        int returnsBefore = listener->returns;
        type(c.typed);
        EXPECT_EQ(std::string(b->getString()), c.text) << c.name;
        EXPECT_EQ(listener->returns - returnsBefore, c.enter ? 1 : 0) << c.name;
        // Enter also detaches the box; without it the box must stay attached.
        EXPECT_EQ(IMEDispatcher::sharedDispatcher()->getAttachedDelegate() == b, !c.enter) << c.name;
        // Rows without enter leave their box attached, and the next row has to start with none.
        b->detachWithIME();
    }
}

TEST_F(EditBoxesTest, DisabledOrHiddenBoxesIgnoreTyping) {
    xEditBox* b = box();
    b->attachWithIME();
    // Disabled only after attaching, because the case of interest is a box that was already taking
    // input.
    b->setEnabled(false);
    type("a");
    // Enabled again before it is hidden, so that "b" meets a box that is hidden but not disabled.
    b->setEnabled(true);
    b->setVisible(false);
    type("b");
    EXPECT_STREQ(b->getString(), "");
    EXPECT_EQ(listener->changes, 0);
}

TEST_F(EditBoxesTest, DisplayPlaceholderTextOrStars) {
    LabelTTF* label = LabelTTF::create("", "Arial", 20);
    LabelTTF* placeholder = LabelTTF::create("type here", "Arial", 20);
    // Made without a background, which create accepts as null.
    xEditBox* b = xEditBox::create(Size(200, 40), label, placeholder, nullptr, xEditBox::kTypePassword);
    EXPECT_EQ(label->getParent(), b);
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(placeholder->getPosition(), Point(0, 10));
    b->setString((kZhong + kZhong).c_str());
    // One star per character: six bytes, two stars.
    EXPECT_STREQ(label->getString(), "**");
    EXPECT_FALSE(placeholder->isVisible());
    // The type change must redraw the label by itself, as no new string is set before the check.
    b->setType(xEditBox::kTypePlain);
    EXPECT_EQ(std::string(label->getString()), kZhong + kZhong);
    EXPECT_EQ(label->getPosition(), Point(0, 10));
    b->setString(repeat("a", 20).c_str()); // 200 wide in a 200 box: right-aligned, 4 from the end
    // The label's right end belongs at 200 - 4 = 196, so a label 200 wide starts at 196 - 200 =
    // -4.
    EXPECT_EQ(label->getPosition(), Point(-4, 10));
    EXPECT_FLOAT_EQ(b->getCursorX(), 200); // the label's width until it passes the box by 4
    b->setString(repeat("a", 30).c_str());
    // 30 letters are 300 wide, more than 200 + 4, so the cursor stops at 200 - 4 = 196 and no
    // longer follows the label's width.
    EXPECT_FLOAT_EQ(b->getCursorX(), 196);
    b->setString("");
    EXPECT_FLOAT_EQ(b->getCursorX(), 2); // no label shown: never less than 2
    // The same limits as typing.
    b->setMaxChar(3);
    // Text set by code is cut like typed text: the first three of six bytes stay.
    b->setString("abcdef");
    EXPECT_STREQ(b->getString(), "abc");
}

// A new background replaces the old one as the box's child; a new placeholder label is anchored at its
// corner without becoming a child.
TEST_F(EditBoxesTest, ANewBackgroundOrPlaceholderReplacesTheOld) {
    xEditBox* b = box();
    Node* first = Node::create();
    // This already replaces a background, the node that box() passed to create.
    b->setBackground(first);
    EXPECT_EQ(first->getParent(), b);
    Node* second = Node::create();
    b->setBackground(second);
    // The node is read after the box let it go; the autorelease pool, not drained in this test,
    // still holds it.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), b);
    // Null takes the background away and puts nothing in its place.
    b->setBackground(nullptr);
    EXPECT_EQ(second->getParent(), nullptr);

    LabelTTF* placeholder = LabelTTF::create("", "Arial", 20);
    // Moved off the corner first, so that the check below shows the box resetting the anchor and
    // not a default value.
    placeholder->setAnchorPoint(Point(0.5f, 0.5f));
    b->setPlaceholderLabel(placeholder);
    EXPECT_EQ(placeholder->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(placeholder->getParent(), nullptr);
}

TEST_F(EditBoxesTest, DeletionCutsTheLastCharacter) {
    xEditBox* b = box();
    b->setString(("a" + kZhong).c_str());
    b->attachWithIME();
    // Removes the last character with all three of its bytes; cutting one byte would leave a
    // broken sequence behind the a.
    IMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
    EXPECT_STREQ(b->getString(), "a");
    IMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
    // One deletion more than there are characters: on an empty text it must do nothing.
    IMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
    EXPECT_STREQ(b->getString(), "");
    // The size list has to shrink together with the text, since it tells how many bytes each
    // deletion cuts.
    EXPECT_TRUE(b->getCharSizes().empty());
}

TEST_F(EditBoxesTest, TouchesAttachAndTheCursorBlinks) {
    xEditBox* b = box();
    b->setPosition(Point(100, 100)); // (100, 100) to (300, 140)
    TouchDispatcher* d = TouchDispatcher::sharedDispatcher();
    // -1 stands for a box that is not attached and has no blinking cursor.
    EXPECT_EQ(b->getCursorPhase(), -1);
    // Touches come in view coordinates with y running down from the top of a 640-high window, so
    // 640 - 120 is y 120 in the scene, inside the box's 100 to 140.
    d->injectTouchBegan(1, Point(150, 640 - 120));
    d->injectTouchEnded(1, Point(150, 640 - 120));
    EXPECT_EQ(xEditBox::getAttachedBox(), b);
    EXPECT_TRUE(GLView::sharedOpenGLView()->isKeyboardShown());
    std::vector<int> phases;
    for (int i = 0; i < 6; ++i) {
        // Each step is one frame of half a second, exactly one phase. The first moves -1 to 0, and
        // from there 0 and 1 take turns.
        stepFrames(1, 0.5f);
        phases.push_back(b->getCursorPhase());
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 0, 1, 0, 1}));
    // Six steps end in phase 1, the one in which the bar shows.
    EXPECT_TRUE(b->isCursorBarShown());
    EXPECT_EQ(b->getScissorRect(), Rect(100, 100, 200, 40));
    // A second touch id, since the first touch has ended. x 600 lies well right of the box's edge
    // at 300.
    d->injectTouchBegan(2, Point(600, 600)); // outside: detached
    d->injectTouchEnded(2, Point(600, 600));
    EXPECT_EQ(b->getCursorPhase(), -1);
    EXPECT_FALSE(b->isCursorBarShown());
    EXPECT_FALSE(GLView::sharedOpenGLView()->isKeyboardShown());
}

TEST_F(EditBoxesTest, AVisitClipsToTheBoxAndDrawsTheCursorBarOnlyInItsOnPhase) {
    xEditBox* b = box();
    b->setPosition(Point(100, 100)); // (100, 100) to (300, 140)
    std::vector<std::string> seen;
    // The probe adds the clip in force to seen at each visit, so the entries tell both how often
    // children were drawn and inside which rectangle.
    b->addChild(ScissorProbe::create("text", seen));
    b->setString("abc"); // 30 points wide: the cursor at x 30
    b->visit();
    EXPECT_EQ(seen, (std::vector<std::string>{"text {100,100,200,40}"}))
        << "children draw inside the box only";
    EXPECT_FALSE(Scissor::isEnabled()) << "the clip goes with the visit";
    EXPECT_TRUE(b->getCursorLines().empty()) << "not attached: no bar";

    b->attachWithIME();
    // The phase moves only with frame time, so each visit below is preceded by a step that puts
    // the cursor in a known phase.
    stepFrames(1, 0.5f); // phase 0
    ASSERT_EQ(b->getCursorPhase(), 0);
    b->visit();
    EXPECT_TRUE(b->getCursorLines().empty()) << "the bar's off phase";
    stepFrames(1, 0.5f); // phase 1
    ASSERT_EQ(b->getCursorPhase(), 1);
    b->visit();
    // A reference into the box and not a copy, so it is read before the box is visited again.
    const std::vector<xEditBox::Line>& lines = b->getCursorLines();
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The bar is four lines side by side starting 2 right of the cursor: 30 + 2 = 32, then 33,
        // 34 and 35.
        const float x = 32 + static_cast<float>(i);
        EXPECT_EQ(lines[i].from, Point(x, 0)) << i;
        // In the box's own coordinates, over its full height of 40.
        EXPECT_EQ(lines[i].to, Point(x, 40)) << i;
        EXPECT_EQ(lines[i].colour.r, 0);
        EXPECT_EQ(lines[i].colour.g, 0);
        EXPECT_EQ(lines[i].colour.b, 255);
        EXPECT_EQ(lines[i].colour.a, 128);
    }
    // Inside a clip already in force the box draws within both.
    {
        // The outer clip ends at x 150 and the box begins at 100, so 50 of its 200 remain; its
        // height lies wholly within the outer clip. The scope's braces end the outer clip before
        // the next visit.
        const ScissorScope outer(Rect(0, 0, 150, 640));
        b->visit();
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), "text {100,100,50,40}");
    }
    b->setVisible(false);
    // The count is taken just before the visit, because seen already holds the entries of the
    // earlier ones.
    const std::size_t drawn = seen.size();
    b->visit();
    EXPECT_EQ(seen.size(), drawn) << "a hidden box draws nothing";
    b->detachWithIME();
}

TEST_F(EditBoxesTest, DestroyingTheAttachedBoxLetsTheKeyboardGo) {
    xEditBox* b = box();
    b->attachWithIME();
    b->removeFromParent();
    // Removal drops the scene's reference, but the pool still holds the one from create. Draining
    // it destroys the box, so b must not be used from here on.
    AutoreleasePool::current().drain();
    // The static pointer and the dispatcher's delegate must both be cleared by the destructor, or
    // the next key press would go to a dead object.
    EXPECT_EQ(xEditBox::getAttachedBox(), nullptr);
    EXPECT_EQ(IMEDispatcher::sharedDispatcher()->getAttachedDelegate(), nullptr);
    EXPECT_FALSE(GLView::sharedOpenGLView()->isKeyboardShown());
}

// A change longer than the limit is cut back to the nearest character boundary. With a limit of 5,
// "abcd" and a three-byte character make 7 bytes; byte 5 falls inside the character, so the cut
// moves back to 4. With 7 the text fits exactly.
TEST_F(EditBoxesTest, NativeBoxCutsWholeCharactersToItsByteLimit) {
    xSysEditBox* b = xSysEditBox::create(Size(200, 40), Scale9Sprite::create(), 0, 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getMaxLength(), 100);
    const struct {
        int max;
        std::string text;
        std::string want;
    } cases[] = {
        {5, "abcd" + kZhong, "abcd"}, {7, "abcd" + kZhong, "abcd" + kZhong},
        {4, kZhong + kZhong, kZhong}, {0, "ab", ""},
        {2, "\x80\x80\x80", ""}, // only continuation bytes: cut from the start
    };
    for (const auto& c : cases) {
        b->setMaxLength(c.max);
        // Starting from "old" shows that an expected empty text was really written and not just
        // left over.
        b->setText("old");
        // The box is its own delegate here: the call is made on it with itself as sender.
        b->editBoxTextChanged(b, c.text);
        EXPECT_EQ(std::string(b->getText()), c.want) << c.max << " " << c.text;
    }
    // A negative limit differs from 0: the change is refused outright and the earlier text stays,
    // where 0 empties it.
    b->setMaxLength(-1);
    b->setText("old");
    b->editBoxTextChanged(b, "new");
    EXPECT_STREQ(b->getText(), "old");
}

TEST_F(EditBoxesTest, NativeControlSizeAndPlace) {
    Scale9Sprite* sprite = Scale9Sprite::create();
    sprite->setScale(2);
    Node* holder = Node::create();
    holder->setPosition(Point(50, 60));
    scene->addChild(holder);
    xSysEditBox* b = xSysEditBox::create(Size(100, 30), sprite, 7, 20);
    // Width 100 x 2 - 20 = 180 and height 30 x 2 = 60: the sprite's scale counts for both, the
    // last create argument for the width alone.
    EXPECT_EQ(b->getNativeSize(), Size(180, 60));
    EXPECT_EQ(b->getPreferredSize(), Size(100, 30));
    b->setPosition(Point(5, 5));
    // Without a parent the position is passed through, with none of the offsets added below.
    EXPECT_EQ(b->getNativePosition(), Point(5, 5)); // no parent yet
    holder->addChild(b);
    b->setPosition(Point(10, 20));
    // The parent's place, the box's own, a fixed 10 and 2, and the 7 given to create, which moves
    // x only.
    EXPECT_EQ(b->getNativePosition(), Point(50 + 10 + 10 + 7, 60 + 20 + 2));
    Director::sharedDirector()->setContentScaleFactor(2);
    // Set again after the factor changes, so the check relies only on the placement that
    // setPosition does. The fixed 10 and 2 are divided by the factor to 5 and 1, while the 7 stays
    // whole.
    b->setPosition(Point(10, 20));
    EXPECT_EQ(b->getNativePosition(), Point(50 + 10 + 5 + 7, 60 + 20 + 1));
}

// Each change is judged as a whole text, not by its added characters. A valid one becomes the text
// to fall back to, so "7" then "72" ends at "7" and not at "start".
TEST_F(EditBoxesTest, DelegateChecksTheWholeTextByType) {
    const struct {
        const char* name;
        int type;
        std::vector<std::string> changes;
        std::string text;
    } cases[] = {
        {"number takes one digit", kEditBoxDelegateNumber, {"7"}, "7"},
        {"number reverts two digits", kEditBoxDelegateNumber, {"72"}, "start"},
        {"reverts to the last valid text", kEditBoxDelegateNumber, {"7", "72"}, "7"},
        {"account takes underscores", kEditBoxDelegateAccount, {"a_b"}, "a_b"},
        {"password refuses underscores", kEditBoxDelegatePassword, {"a_b"}, "start"},
        {"user name takes Chinese", kEditBoxDelegateUserName, {kZhong + "a1"}, kZhong + "a1"},
        {"user name refuses a dash", kEditBoxDelegateUserName, {"a-b"}, "start"},
        {"free text", 9, {"a -"}, "a -"},
        {"empty text set as it is", kEditBoxDelegateNumber, {"7", ""}, ""},
    };
    for (const auto& c : cases) {
        EditBox* box = EditBox::create(Size(100, 30), nullptr);
        auto* d = new xEditBoxDelegate(c.type);
        box->setDelegate(d);
        // "start" breaks the number rule, but text set by code is not checked, and a refused
        // change brings it back as it was.
        box->setText("start");
        // Opening the keyboard makes the delegate keep the current text, so the text must be set
        // before this.
        box->openKeyboard();
        EXPECT_EQ(d->getKeptText(), "start") << c.name;
        for (const std::string& text : c.changes)
            box->hostTextChanged(text);
        EXPECT_EQ(std::string(box->getText()), c.text) << c.name;
        // Closed while the delegate still exists, ahead of its release.
        box->closeKeyboard();
        d->release();
    }
}

TEST_F(EditBoxesTest, DelegateCallbackRunsWithTheBoxAndIsWeak) {
    EditBox* box = EditBox::create(Size(100, 30), nullptr);
    auto* d = new xEditBoxDelegate(kEditBoxDelegateNumber);
    auto* target = new CallbackTarget();
    d->setCallBack(target, callfuncO_selector(CallbackTarget::onChanged));
    box->setDelegate(d);
    box->hostTextChanged("5");
    // Refused, since a number is one digit, yet the callback still runs after the text is put
    // back; hence two entries below.
    box->hostTextChanged("55");
    box->hostTextChanged(""); // no callback for an empty text
    EXPECT_EQ(target->boxes, (std::vector<Object*>{box, box}));
    // Drops the only reference. The delegate has not retained the target and must notice that it
    // is gone. boxes is read before this, as it dies with the target.
    target->release();
    box->hostTextChanged("6"); // the target is gone: nothing is called
    EXPECT_STREQ(box->getText(), "6");
    d->release();
}

TEST_F(EditBoxesTest, TypedTextIsNeverLogged) {
    // Declared before anything is typed, so that it captures the whole test.
    LogCapture log;
    xEditBox* b = box(xEditBox::kTypePassword);
    b->attachWithIME();
    type("hunter2");
    xSysEditBox* sys = xSysEditBox::create(Size(100, 30), nullptr, 0, 0);
    auto* d = new xEditBoxDelegate(kEditBoxDelegatePassword);
    sys->setDelegate(d);
    sys->hostTextChanged("hunter2");
    d->release();
    // Shows that the text did arrive, without which an empty log would prove nothing.
    EXPECT_STREQ(b->getString(), "hunter2");
    // Looks for a part of the word, which also catches a log line holding a shortened text.
    EXPECT_FALSE(log.contains("hunter"));
}
