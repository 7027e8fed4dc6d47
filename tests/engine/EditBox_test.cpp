// The native edit box as state: what it records, the editor's events from the host, the delegate calls.
#include "engine/EditBox.h"
#include "engine/GLView.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// Each callback appends one word, so comparing the vector checks at once which calls came, how
// often and in what order. As an Object it is reference counted: new gives the test one reference,
// and release() gives it back.
struct Delegate : Object, EditBoxDelegate {
    std::vector<std::string> calls;
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override {
        calls.push_back("changed " + text);
    }
    void editBoxReturn(EditBox*) override { calls.push_back("return"); }
};

class EditBoxTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        delegate = new Delegate(); // held by the test through frames
    }
    void TearDown() override {
        // The reference taken by new in SetUp is given back here, before the base fixture takes
        // down what it set up.
        delegate->release();
        EngineTest::TearDown();
    }
    Delegate* delegate = nullptr;
};
} // namespace

TEST_F(EditBoxTest, RecordsWhatItIsGiven) {
    Scale9Sprite* normal = Scale9Sprite::create();
    Scale9Sprite* pressed = Scale9Sprite::create();
    EditBox* box = EditBox::create(Size(200, 40), normal, pressed);
    ASSERT_NE(box, nullptr);
    // The normal background becomes a child of the box at creation; the pressed one is asked for
    // by state below.
    EXPECT_EQ(normal->getParent(), box);
    EXPECT_EQ(box->getBackgroundSpriteForState(kEditBoxStateHighlighted), pressed);
    EXPECT_EQ(box->getContentSize(), Size(200, 40));
    EXPECT_EQ(box->getNativeSize(), Size(200, 40));
    box->setPlaceHolder("name");
    box->setMaxLength(8);
    box->setInputMode(kEditBoxInputModeNumeric);
    box->setInputFlag(kEditBoxInputFlagPassword);
    box->setReturnType(kKeyboardReturnTypeDone);
    box->setFont("Arial", 18);
    box->setFontColor(Color3B(1, 2, 3));
    EXPECT_STREQ(box->getPlaceHolder(), "name");
    EXPECT_EQ(box->getMaxLength(), 8);
    EXPECT_EQ(box->getInputMode(), kEditBoxInputModeNumeric);
    EXPECT_EQ(box->getInputFlag(), kEditBoxInputFlagPassword);
    EXPECT_EQ(box->getReturnType(), kKeyboardReturnTypeDone);
    EXPECT_EQ(box->getFontName(), "Arial");
    EXPECT_EQ(box->getFontSize(), 18);
    EXPECT_EQ(box->getFontColor(), Color3B(1, 2, 3));
}

TEST_F(EditBoxTest, TheEditorsEventsReachTheDelegate) {
    EditBox* box = EditBox::create(Size(200, 40), nullptr);
    box->setDelegate(delegate);
    box->setMaxLength(3);
    box->openKeyboard();
    EXPECT_TRUE(GLView::sharedOpenGLView()->isKeyboardShown());
    box->hostTextChanged("ab");
    // "a", one character of three UTF-8 bytes, "c" and "d" make four characters in six bytes. The
    // limit of 3 keeps five bytes; counted in bytes it would cut inside the middle character. The
    // literal is split because c and d are hex digits and would be read as part of the \xAD
    // escape.
    box->hostTextChanged("a\xE4\xB8\xAD"
                         "cd"); // cut after three characters
    // Nothing here closes the keyboard: the host's return alone reports "return", then "end", and
    // takes the keyboard down.
    box->hostReturn();
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"begin", "changed ab",
                                                         "changed a\xE4\xB8\xAD"
                                                         "c",
                                                         "return", "end"}));
    EXPECT_STREQ(box->getText(), "a\xE4\xB8\xAD"
                                 "c");
    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(GLView::sharedOpenGLView()->isKeyboardShown());
}

TEST_F(EditBoxTest, ATapInsideOpensTheEditor) {
    Scene* scene = runEmptyScene();
    EditBox* box = EditBox::create(Size(200, 40), nullptr);
    box->setDelegate(delegate);
    box->setPosition(Point(300, 200)); // centred: (200, 180) to (400, 220)
    scene->addChild(box);
    EXPECT_EQ(box->getNativePosition(), Point(300, 200));
    TouchDispatcher* d = TouchDispatcher::sharedDispatcher();
    // Injected touches count y from the top of a screen 640 high, the box from the bottom, so each
    // y is flipped: (300, 440) lands on the box's centre at y 200, and this touch on (50, 50),
    // left of and below the box.
    d->injectTouchBegan(1, Point(50, 640 - 50)); // outside
    d->injectTouchEnded(1, Point(50, 640 - 50));
    EXPECT_FALSE(box->isEditing());
    // The same tap as the one that opens the editor further down, so being hidden is the only
    // reason it does nothing here.
    box->setVisible(false);
    d->injectTouchBegan(1, Point(300, 640 - 200));
    d->injectTouchEnded(1, Point(300, 640 - 200));
    EXPECT_FALSE(box->isEditing());
    box->setVisible(true);
    d->injectTouchBegan(1, Point(300, 640 - 200));
    d->injectTouchEnded(1, Point(300, 640 - 200));
    EXPECT_TRUE(box->isEditing());
    // A single "begin" also shows that the two taps before called nothing.
    EXPECT_EQ(delegate->calls, std::vector<std::string>{"begin"});
}

TEST_F(EditBoxTest, ADestroyedDelegateIsNotCalled) {
    EditBox* box = EditBox::create(Size(200, 40), nullptr);
    auto* gone = new Delegate();
    box->setDelegate(gone);
    // This was the only reference: the box does not keep its delegate alive, and must answer null
    // from here on.
    gone->release();
    EXPECT_EQ(box->getDelegate(), nullptr);
    // With a delegate set, both calls would report to it; without one the text is still recorded.
    box->openKeyboard();
    box->hostTextChanged("x");
    EXPECT_STREQ(box->getText(), "x");
}
