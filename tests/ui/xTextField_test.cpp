// The text field: the input in its clip, sideways scrolling by alignment and mode, the clip following
// the field, and the forwarding to the input.
#include "ui/xTextField.h"

#include "engine/GLView.h"
#include "engine/IMEDispatcher.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "support/CoreTest.h"
#include "widgets/xMaskSprite.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {
// Checks a field of 200 by 40 by setting text or moving it, then reading the position of the inner
// input and the window of the clip around it. Text changes slide the input inside the clip, while
// moving the field shifts the clip's origin. The expected positions therefore follow from the
// field's size and a letter width of 10. Each field is added to the scene, which keeps it alive
// until it is removed.
class xTextFieldTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        scene = runEmptyScene();
    }
    xTextField* field(TextHAlignment alignment) {
        xTextField* f = xTextField::create("hint", Size(200, 40), alignment, "FZZhunYuan-M02S", 20, false);
        scene->addChild(f);
        return f;
    }
    Scene* scene = nullptr;
};

// n ASCII letters: 10 points each in Arial 20.
std::string letters(int n) {
    // n must not be negative: the cast would turn it into a huge length and the string constructor
    // would throw.
    return std::string(static_cast<std::size_t>(n), 'a');
}
} // namespace

TEST_F(xTextFieldTest, TheInputSitsInTheClipAtTheTopLeft) {
    xTextField* f = field(kTextAlignmentLeft);
    ASSERT_NE(f, nullptr);
    xTextInput* input = f->getInput();
    EXPECT_EQ(f->getFieldRect(), Rect(0, 0, 200, 40));
    EXPECT_EQ(input->getParent(), f->getClip()->getContainer());
    EXPECT_EQ(input->getAnchorPoint(), Point(0, 1));
    // The input is placed by its top left corner, so y = 40 is the field's top edge and x = 2
    // leaves a small margin on the left.
    EXPECT_EQ(input->getPosition(), Point(2, 40));
    EXPECT_EQ(f->getClip()->getViewSize(), Size(200, 40));
    EXPECT_EQ(f->getInputMode(), kInputModeSingleLine);
    EXPECT_EQ(f->getInputType(), kInputTypeText);
}

TEST_F(xTextFieldTest, SingleLineTextSlidesToKeepItsEndInView) {
    // Text of 20 letters is 200 wide and still counts as fitting. With 26 letters x is 200 - 260 -
    // 5 = -65, so the text ends at 195, just inside the right edge. Centred text of 10 letters
    // starts at (200 - 100) / 2 = 50, but 30 letters give 200 - 300 = -100: the end meets the
    // edge, without the 5.
    const struct {
        const char* name;
        TextHAlignment alignment;
        int chars;
        float x;
    } cases[] = {
        {"left, fits", kTextAlignmentLeft, 15, 2},
        {"left, exactly the width", kTextAlignmentLeft, 20, 2},
        {"left, too long", kTextAlignmentLeft, 26, 200 - 260 - 5},
        {"right behaves as left", kTextAlignmentRight, 26, -65},
        {"centre, fits", kTextAlignmentCenter, 10, 50},
        {"centre, too long", kTextAlignmentCenter, 30, -100},
    };
    for (const auto& c : cases) {
        // A new field for each case keeps the slide of one text from affecting the next.
        xTextField* f = field(c.alignment);
        f->setContentText(letters(c.chars).c_str());
        EXPECT_FLOAT_EQ(f->getInput()->getPositionX(), c.x) << c.name;
        EXPECT_FLOAT_EQ(f->getInput()->getPositionY(), 40) << c.name;
    }
}

TEST_F(xTextFieldTest, MultiLineWrapsInsteadOfSliding) {
    xTextField* f = field(kTextAlignmentLeft);
    f->setInputMode(kInputModeMultiLine);
    f->setContentText(letters(40).c_str());
    // On a single line these 40 letters would slide to 200 - 400 - 5 = -205; here x keeps its
    // margin and the input gets the field's size to wrap in.
    EXPECT_FLOAT_EQ(f->getInput()->getPositionX(), 2);
    EXPECT_EQ(f->getInput()->getDimensions(), Size(200, 40)); // the field at global scale 1
}

TEST_F(xTextFieldTest, MovingTheFieldKeepsTheClipOnIt) {
    xTextField* f = field(kTextAlignmentLeft);
    f->setPosition(120, 80);
    EXPECT_EQ(f->getPosition(), Point(120, 80));
    // The origin is the field's position negated, so it has to change with every move.
    EXPECT_EQ(f->getClip()->getViewOrigin(), Point(-120, -80));
    // Makes the input slide to 200 - 300 - 5 = -105, so the rectangle below is checked with the
    // input well away from its starting place.
    f->setContentText(letters(30).c_str());
    f->getClip()->beforeDraw();
    // The window is the field's own rectangle in the world, whatever the input's slide.
    EXPECT_EQ(f->getClip()->getScissorRect(), Rect(120, 80, 200, 40));
    f->getClip()->afterDraw();
}

TEST_F(xTextFieldTest, OperationsForwardToTheInput) {
    xTextField* f = field(kTextAlignmentLeft);
    f->setMaxChar(4);
    f->setInputType(kInputTypeNumber);
    EXPECT_EQ(f->getInput()->getInputType(), kInputTypeNumber);
    EXPECT_EQ(f->getInput()->getMaxChar(), 4);
    f->setContentText("12");
    f->appendContentText("\xE4\xB8\xAD");
    EXPECT_STREQ(f->getContentText(), "12\xE4\xB8\xAD");
    // Two digits count 1 each and the appended three-byte character counts 2, which just reaches
    // the limit of 4. The result is neither the 3 characters nor the 5 bytes.
    EXPECT_EQ(f->getCharLenght(), 4);
    f->setPassWardText("pw");
    EXPECT_STREQ(f->getContentText(), "pw");
    f->cleanContent();
    EXPECT_STREQ(f->getContentText(), "");
    // Read after the text changes above, so the counts below reflect the stroke and colour calls
    // alone.
    unsigned int rebuilds = f->getInput()->getTextureRebuildCount();
    // Turning on the stroke records the setting without redrawing the texture, whereas the colour
    // change further down costs exactly one rebuild.
    f->enableStroke(Color3B(1, 2, 3), 2);
    EXPECT_EQ(f->getInput()->getTextureRebuildCount(), rebuilds);
    EXPECT_TRUE(f->getInput()->isStrokeEnabled());
    f->setTextColor(Color3B(9, 9, 9));
    EXPECT_EQ(f->getInput()->getFontFillColor(), Color3B(9, 9, 9));
    EXPECT_EQ(f->getInput()->getTextureRebuildCount(), rebuilds + 1);
}

TEST_F(xTextFieldTest, MoveTextSubscribesTheInputToTheHideNotice) {
    xTextField* f = field(kTextAlignmentLeft);
    f->setMoveText(true);
    f->getInput()->openIME();
    // The keyboard must be open before the notice is posted, or finding it closed afterwards would
    // prove nothing.
    ASSERT_TRUE(f->getInput()->isKeyboardOpen());
    NotificationCenter::sharedNotificationCenter()->postNotification("HIDE_IME_KEYBOARD");
    EXPECT_FALSE(f->getInput()->isKeyboardOpen());
    EXPECT_EQ(IMEDispatcher::sharedDispatcher()->getAttachedDelegate(), nullptr);
    // Gone with the field.
    f->removeFromParent();
    // The subscription ends when the input is destroyed, so the pool is drained before counting.
    // The count covers the whole centre, so zero also requires that nobody else is subscribed.
    AutoreleasePool::current().drain();
    EXPECT_EQ(NotificationCenter::sharedNotificationCenter()->observerCount(), 0u);
}
