// The text-field label: placeholder, typing and deletion through the delegate, attach and detach.
#include "engine/GLView.h"
#include "engine/IMEDispatcher.h"
#include "engine/TextFieldTTF.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// Stands in as the field's delegate and logs each chunk offered for insertion or deletion.
// Returning true from a callback means the delegate has dealt with the matter: an attach is
// refused, and typed or deleted text leaves the field unchanged. With the default flags the field
// goes ahead in each case.
struct Recorder : Object, TextFieldDelegate {
    std::vector<std::string> offered;
    std::vector<std::string> deleted;
    bool takeText = false;
    bool takeEnter = false;
    bool takeDelete = false;
    bool refuseAttach = false;
    bool onTextFieldAttachWithIME(TextFieldTTF*) override { return refuseAttach; }
    bool onTextFieldInsertText(TextFieldTTF*, const char* text, int length) override {
        // The copy is bounded by length, while the comparison below reads up to the terminator, so
        // the field has to pass terminated text as well as a correct length.
        offered.emplace_back(text, static_cast<std::size_t>(length));
        return std::string(text) == "\n" ? takeEnter : takeText;
    }
    bool onTextFieldDeleteBackward(TextFieldTTF*, const char* text, int length) override {
        deleted.emplace_back(text, static_cast<std::size_t>(length));
        return takeDelete;
    }
};

class TextFieldTTFTest : public EngineTest {
protected:
    // Needs the recorder made in SetUp. The field does not keep its delegate alive, so the
    // recorder's lifetime rests on the autorelease pool.
    TextFieldTTF* field() {
        TextFieldTTF* f = TextFieldTTF::textFieldWithPlaceHolder("name", "Arial", 20);
        f->setDelegate(recorder);
        return f;
    }
    void SetUp() override {
        EngineTest::SetUp();
        recorder = new Recorder();
        recorder->autorelease();
    }
    Recorder* recorder = nullptr;
    IMEDispatcher* ime() { return IMEDispatcher::sharedDispatcher(); }
};
} // namespace

TEST_F(TextFieldTTFTest, EmptyTextShowsThePlaceholderInGrey) {
    TextFieldTTF* f = field();
    EXPECT_TRUE(f->isShowingPlaceHolder());
    EXPECT_STREQ(f->getDisplayedString(), "name");
    EXPECT_STREQ(f->getString(), "");
    EXPECT_EQ(f->getColorSpaceHolder(), Color3B(150, 150, 150));
    // The size follows the displayed string, here the placeholder: four ASCII characters at half
    // of font size 20 give 4 * 10 = 40, and one line is 20 high.
    EXPECT_EQ(f->getContentSize(), Size(40, 20));
    f->setString("ab");
    EXPECT_FALSE(f->isShowingPlaceHolder());
    EXPECT_STREQ(f->getDisplayedString(), "ab");
    f->setPlaceHolder("other"); // not shown while there is text
    EXPECT_STREQ(f->getDisplayedString(), "ab");
    // A null string counts as empty text, so the placeholder changed in the meantime comes into
    // view.
    f->setString(nullptr);
    EXPECT_STREQ(f->getDisplayedString(), "other");
}

TEST_F(TextFieldTTFTest, TypingAsksTheDelegateFirst) {
    const struct {
        const char* name;
        const char* chunk;
        bool takeText;
        bool takeEnter;
        const char* text;
        // The chunks the delegate must be asked about, in order. For "ab\ncd" these are "ab" and
        // the newline; "cd" is dropped without being offered.
        std::vector<std::string> offered;
        bool attachedAfter;
    } cases[] = {
        {"plain chunk inserted", "ab", false, false, "ab", {"ab"}, true},
        {"delegate takes the chunk", "ab", true, false, "", {"ab"}, true},
        {"enter detaches", "\n", false, false, "", {"\n"}, false},
        {"delegate takes enter", "\n", false, true, "", {"\n"}, true},
        {"text before enter inserted, rest dropped", "ab\ncd", false, false, "ab", {"ab", "\n"}, false},
    };
    for (const auto& c : cases) {
        TextFieldTTF* f = field();
        // One recorder serves all rows, so its log and both answers are set anew for each.
        recorder->offered.clear();
        recorder->takeText = c.takeText;
        recorder->takeEnter = c.takeEnter;
        ASSERT_TRUE(f->attachWithIME()) << c.name;
        ime()->dispatchInsertText(c.chunk, static_cast<int>(std::string(c.chunk).size()));
        EXPECT_STREQ(f->getString(), c.text) << c.name;
        EXPECT_EQ(recorder->offered, c.offered) << c.name;
        // Attachment and keyboard must agree: an enter that the delegate does not take ends both.
        EXPECT_EQ(ime()->getAttachedDelegate() == f, c.attachedAfter) << c.name;
        EXPECT_EQ(GLView::sharedOpenGLView()->isKeyboardShown(), c.attachedAfter) << c.name;
        // Rows that are still attached would otherwise carry the keyboard over into the next row.
        // After a row that detached itself this does nothing.
        f->detachWithIME();
    }
}

TEST_F(TextFieldTTFTest, DeletionRemovesTheLastUtf8Character) {
    TextFieldTTF* f = field();
    f->setString("a\xE4\xB8\x89"); // "a三"
    f->attachWithIME();
    ime()->dispatchDeleteBackward();
    EXPECT_EQ(recorder->deleted, std::vector<std::string>{"\xE4\xB8\x89"});
    EXPECT_STREQ(f->getString(), "a");
    // The delegate is still asked, and logs "a", but its answer keeps the text as it was.
    recorder->takeDelete = true;
    ime()->dispatchDeleteBackward();
    EXPECT_STREQ(f->getString(), "a");
    recorder->takeDelete = false;
    ime()->dispatchDeleteBackward();
    EXPECT_STREQ(f->getString(), "");
    EXPECT_STREQ(f->getDisplayedString(), "name");
    ime()->dispatchDeleteBackward(); // nothing left: the delegate is not asked
    // Three calls were logged: the three-byte character, the "a" that the delegate kept, and the
    // "a" that was then removed.
    EXPECT_EQ(recorder->deleted.size(), 3u);
    // Only continuation bytes: one deletion takes them all, never more than the text holds.
    f->setString("\x80\x80");
    ime()->dispatchDeleteBackward();
    EXPECT_STREQ(f->getString(), "");
    EXPECT_EQ(recorder->deleted.back(), "\x80\x80");
}

TEST_F(TextFieldTTFTest, AttachShowsAndDetachHidesTheKeyboard) {
    TextFieldTTF* f = field();
    GLView* view = GLView::sharedOpenGLView();
    recorder->refuseAttach = true;
    EXPECT_FALSE(f->attachWithIME());
    EXPECT_FALSE(view->isKeyboardShown());
    recorder->refuseAttach = false;
    EXPECT_TRUE(f->attachWithIME());
    EXPECT_TRUE(view->isKeyboardShown());
    // Two attach calls but one showing: the refused attempt stopped before it reached the view.
    EXPECT_EQ(view->getKeyboardShowCount(), 1);
    EXPECT_TRUE(f->detachWithIME());
    EXPECT_FALSE(view->isKeyboardShown());
    EXPECT_FALSE(f->detachWithIME()); // not attached: the view is not asked again
    EXPECT_EQ(view->getKeyboardHideCount(), 1);
}

TEST_F(TextFieldTTFTest, ADestroyedDelegateIsNotCalled) {
    TextFieldTTF* f = field();
    // Paired with the release at the end of the test, so the field stays alive throughout.
    f->retain();
    auto* gone = new Recorder();
    f->setDelegate(gone);
    // This drops the last reference. The field must notice and report a null delegate instead of
    // the old pointer.
    gone->release();
    EXPECT_EQ(f->getDelegate(), nullptr);
    f->attachWithIME();
    // With no delegate to ask, the defaults apply: "x" is inserted and the newline detaches the
    // field.
    ime()->dispatchInsertText("x\n", 2);
    EXPECT_STREQ(f->getString(), "x");
    EXPECT_EQ(ime()->getAttachedDelegate(), nullptr);
    f->release();
}
