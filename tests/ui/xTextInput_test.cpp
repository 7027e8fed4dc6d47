// The text input: character counting, limits and checks by input type, password bullets, Enter, the
// keyboard between inputs, the blinking cursor on the virtual clock, the host's keyboard flag, touches.
#include "ui/xTextInput.h"

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/IMEDispatcher.h"
#include "engine/IMEKeyboard.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "engine/Value.h"
#include "support/CoreTest.h"
#include "support/HostTest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {
// One character in three UTF-8 bytes, which counts two towards a maximum. Byte length, count and
// number of characters all differ for it, so a test using it can tell which one the input goes by.
const std::string kZhong = "\xE4\xB8\xAD"; // 中
const std::string kBullet = "\xE2\x97\x8F";

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// Receives the callbacks as the target of object selectors, which is why it derives from Object.
// One owner serves all the inputs of a test, so its counters add up over them.
struct Owner : Object {
    int enters = 0;
    int focusOuts = 0;
    std::vector<Size> sizes;
    void onEnter(Object*) { ++enters; }
    void onFocusOut(Object*) { ++focusOuts; }
    void onSize(Object* o) {
        // A sender that is not a SizeValue is dropped, so sizes.back() is the last size reported
        // and never a null.
        if (auto* s = dynamic_cast<SizeValue*>(o)) sizes.push_back(s->getValue());
    }
};

// On the core fixture, or with the stand-in Android host as the engine's Java VM.
template <class Base> class InputFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        scene = Base::runEmptyScene();
        owner = new Owner();
        // The pool takes over the reference that new gave, and retain adds the one the fixture
        // holds until TearDown. Without the retain the owner would die at the first pool drain
        // while inputs still point at it.
        owner->autorelease();
        owner->retain();
    }
    void TearDown() override {
        // Pairs with the retain in SetUp and runs while the base fixture's environment still
        // stands.
        owner->release();
        Base::TearDown();
    }
    // An input on the scene at (x, y), 200 x 40, with the owner's callbacks.
    xTextInput* input(int type = kInputTypeText, int max = 1000, Point at = Point(100, 300)) {
        xTextInput* t = xTextInput::textFieldWithPlaceHolder("hint", Size(200, 40), kTextAlignmentLeft,
                                                             "Arial", 20, false);
        t->setInputType(type);
        t->setMaxChar(max);
        t->setPosition(at);
        t->setEnterCallBack(owner, callfuncO_selector(Owner::onEnter));
        t->setFocusOutCallBack(owner, callfuncO_selector(Owner::onFocusOut));
        t->setCallBackFun(owner, callfuncO_selector(Owner::onSize));
        // The scene keeps the input alive, and the returned pointer is only borrowed. After
        // removeFromParent it is good no longer than the pool's own reference.
        scene->addChild(t);
        return t;
    }
    void type(const std::string& chunk) {
        // The chunk arrives as one insertion, its length given in bytes. It goes to whichever
        // input is attached to the dispatcher, so a test must open or tap an input first.
        // type("12") is judged once as a whole, while type("1") and type("2") are judged apart.
        IMEDispatcher::sharedDispatcher()->dispatchInsertText(chunk.c_str(), static_cast<int>(chunk.size()));
    }
    void backspace() { IMEDispatcher::sharedDispatcher()->dispatchDeleteBackward(); }
    // A tap at a screen point (the window is 640 high).
    void tap(Point screen) {
        TouchDispatcher* d = TouchDispatcher::sharedDispatcher();
        // Points on the scene count up from the bottom and injected touches count down from the
        // top, hence the flip: a tap at y 280 is injected at 640 - 280 = 360.
        d->injectTouchBegan(1, Point(screen.x, 640 - screen.y));
        d->injectTouchEnded(1, Point(screen.x, 640 - screen.y));
    }
    Scene* scene = nullptr;
    Owner* owner = nullptr;
};
using xTextInputTest = InputFixture<CoreTest>;
using xTextInputHostTest = InputFixture<HostTest>;
} // namespace

TEST_F(xTextInputTest, CharactersCountOneForAsciiTwoForOthers) {
    // The literal holding 0xFC is split in two because b, c, d and e are hex digits and would
    // otherwise be read as part of the escape. Its count runs so: "a" gives 1, then 0xFC skips six
    // bytes, which passes the five that are left and ends the text at 1.
    const struct {
        const char* text;
        int count;
    } cases[] = {
        {"abc", 3},
        {"\xE4\xB8\xAD\xE5\x9B\xBD", 4},
        {"a\xE4\xB8\xAD", 3},
        {"", 0},
        {nullptr, 0},
        {"\x80", 2}, // a stray continuation byte counts 2
        {"\xE4", 2}, // a cut character stops at the text's end
        {"a\xFC"
         "bcde",
         1},                      // 0xFC-0xFF count nothing and skip six bytes
        {"\xF0\x9F\x98\x80!", 3}, // four-byte character
    };
    for (const auto& c : cases)
        EXPECT_EQ(xTextInput::getCharLenght(c.text), c.count) << (c.text ? c.text : "null");
}

TEST_F(xTextInputTest, TheMaximumCountsCharacters) {
    xTextInput* chinese = input(kInputTypeText, 12);
    chinese->openIME();
    // Eighteen bytes but a count of 6 x 2 = 12, exactly the maximum, so the chunk is taken. The
    // next character would make 14 and the letter 13, and both are refused.
    type(repeat(kZhong, 6));
    type(kZhong);
    type("a");
    EXPECT_EQ(chinese->getStrContentText(), repeat(kZhong, 6));

    // Opening the second input moves the typing over to it, so the chunks below no longer reach
    // the first.
    xTextInput* letters = input(kInputTypeText, 12);
    letters->openIME();
    type("abcdefghijk");
    // Eleven letters leave room for one. The Chinese character would bring the count to 13 and is
    // refused, yet the refusal does not close the input: "l" still fits as the twelfth.
    type(kZhong);
    EXPECT_EQ(letters->getStrContentText(), "abcdefghijk");
    type("l");
    EXPECT_EQ(letters->getStrContentText(), "abcdefghijkl");
    type("m");
    EXPECT_EQ(letters->getStrContentText(), "abcdefghijkl");
}

TEST_F(xTextInputTest, ChunksAreCheckedByInputType) {
    // A chunk is taken or refused as a whole and a refusal leaves the earlier content alone, so
    // typing goes on after it: "a", " ", "-", "_", "B9" ends as "a_B9". Only the number type is
    // shown to refuse a longer chunk made of valid characters.
    const struct {
        const char* name;
        int type;
        std::vector<std::string> chunks;
        std::string content;
    } cases[] = {
        {"number refuses two digits at once", kInputTypeNumber, {"12"}, ""},
        {"number takes digits one by one", kInputTypeNumber, {"1", "2", "x"}, "12"},
        {"account refuses space and dash", kInputTypeAccount, {"a", " ", "-", "_", "B9"}, "a_B9"},
        {"password like account", kInputTypePassword, {"a", "-", "_"}, "a_"},
        {"user name takes Chinese, letters, digits",
         kInputTypeUserName,
         {kZhong, "ab1", "-", " "},
         kZhong + "ab1"},
        {"free text takes anything", kInputTypeText, {"a -", kZhong}, "a -" + kZhong},
    };
    for (const auto& c : cases) {
        xTextInput* t = input(c.type);
        t->openIME();
        for (const std::string& chunk : c.chunks)
            type(chunk);
        EXPECT_EQ(t->getStrContentText(), c.content) << c.name;
        // Detaches the input, so that the next case starts with no input open.
        t->closeIME();
    }
}

TEST_F(xTextInputTest, PasswordsShowOneBulletPerByte) {
    xTextInput* t = input(kInputTypePassword);
    tap(Point(150, 280)); // the touched input blinks
    type("a");
    type("b");
    type("c");
    EXPECT_EQ(t->getBullets(), repeat(kBullet, 3));
    // The qualified call reads the string held by the engine's text field itself, past any
    // override in the input. That string must be the bullets and not the typed letters.
    EXPECT_STREQ(t->TextFieldTTF::getString(), repeat(kBullet, 3).c_str());
    // Right after typing the input does not yet report itself masked. That comes with the blink
    // ticks, which run on the virtual clock: 20 frames of 0.1 s are 2 s.
    EXPECT_FALSE(t->isMasked());
    stepFrames(20, 0.1f); // three blink ticks settle the display
    EXPECT_TRUE(t->isMasked());
    backspace();
    EXPECT_EQ(t->getStrContentText(), "ab");
    EXPECT_EQ(t->getBullets(), repeat(kBullet, 2));
    EXPECT_STREQ(t->TextFieldTTF::getString(), repeat(kBullet, 2).c_str());

    // This input is opened directly and not touched, and no frame is stepped. The deletion alone
    // must therefore bring content, bullets and masked state into step.
    xTextInput* quick = input(kInputTypePassword);
    quick->openIME();
    type("x");
    type("y");
    type("z");
    backspace(); // before any tick
    EXPECT_EQ(quick->getStrContentText(), "xy");
    EXPECT_EQ(quick->getBullets(), repeat(kBullet, 2));
    EXPECT_TRUE(quick->isMasked());
}

TEST_F(xTextInputTest, DeletionRemovesTheLastCharacterAndNoMore) {
    xTextInput* t = input();
    t->openIME();
    // Four bytes, two characters. The first deletion has to take the three bytes of the last
    // character together, or half a character would be left behind the "a".
    type("a" + kZhong);
    backspace();
    EXPECT_EQ(t->getStrContentText(), "a");
    backspace();
    // One deletion more than there are characters: on empty content it changes nothing.
    backspace();
    EXPECT_EQ(t->getStrContentText(), "");
    // The shown copy longer than the content: a deletion still cuts only what the content holds.
    t->setContentText("b");
    // Now the shown text ends in a three-byte character while the content is one byte long. A cut
    // measured on the shown text alone would reach two bytes before the start of the content.
    t->TextFieldTTF::setString(kZhong.c_str());
    backspace();
    EXPECT_EQ(t->getStrContentText(), "");
}

TEST_F(xTextInputTest, EnterWorksEvenAtTheMaximum) {
    // With a maximum of 3 the text "abc" is already full, so the newline must be recognised before
    // the limit is applied. It is not added to the content either.
    for (int max : {12, 3}) {
        xTextInput* t = input(kInputTypeText, max);
        t->openIME();
        type("abc");
        type("\n");
        EXPECT_EQ(t->getStrContentText(), "abc") << max;
        EXPECT_FALSE(t->isKeyboardOpen()) << max;
        EXPECT_EQ(IMEDispatcher::sharedDispatcher()->getAttachedDelegate(), nullptr) << max;
    }
    // One call for each pass of the loop, both counted by the same owner.
    EXPECT_EQ(owner->enters, 2);
}

TEST_F(xTextInputTest, ARefusedChunkPutsBackTheLastAcceptedText) {
    xTextInput* t = input(kInputTypeText, 4);
    t->setContentText("ab");
    t->openIME();
    // Two characters are there and three more would make 5 against a maximum of 4. The chunk is
    // not trimmed to "cd" but refused whole, and both the content and the engine field's own
    // string go back to "ab".
    type("cde");
    EXPECT_EQ(t->getStrContentText(), "ab");
    EXPECT_STREQ(t->TextFieldTTF::getString(), "ab");
}

TEST_F(xTextInputTest, OpeningASecondInputCallsTheFirstFocusOutOnce) {
    xTextInput* first = input(kInputTypeText, 1000, Point(100, 300));
    xTextInput* second = input(kInputTypeText, 1000, Point(100, 200));
    // The first input takes touches from y 260 to 300 and the second from 160 to 200, each
    // reaching its height of 40 below its position. A tap at 280 hits only the first, one at 180
    // only the second.
    tap(Point(150, 280));
    EXPECT_TRUE(first->isEditing());
    EXPECT_EQ(xTextInput::getKeyboardOwner(), first);
    tap(Point(150, 180));
    // Exactly one call: losing the keyboard to another input must not be reported a second time
    // when the second one opens.
    EXPECT_EQ(owner->focusOuts, 1);
    EXPECT_EQ(xTextInput::getKeyboardOwner(), second);
    EXPECT_TRUE(second->isEditing());
    EXPECT_FALSE(first->isKeyboardOpen());
    EXPECT_TRUE(GLView::sharedOpenGLView()->isKeyboardShown());
    // A tap outside both closes the keyboard of the input touched last.
    tap(Point(800, 600));
    EXPECT_FALSE(second->isKeyboardOpen());
    EXPECT_FALSE(GLView::sharedOpenGLView()->isKeyboardShown());
    // The total over both inputs, one focus loss each, since they share the owner.
    EXPECT_EQ(owner->focusOuts, 2);
}

TEST_F(xTextInputTest, TouchesAreClaimedWithoutSwallowing) {
    xTextInput* t = input();
    EXPECT_TRUE(TouchDispatcher::sharedDispatcher()->isTargetedRegistered(t));
    // The rectangle starts at x 2 of the parent (where a field puts its input), the input's y lowered by
    // its height: (2, 260) to (202, 300).
    tap(Point(150, 280));
    // The touched input is remembered for the whole class by its instance number, not by a
    // pointer.
    EXPECT_EQ(xTextInput::getTouchedInputNumber(), t->getInstanceNumber());
    EXPECT_EQ(t->getTouchRect(), Rect(2, 260, 200, 40));
    EXPECT_TRUE(t->isKeyboardOpen());
    // Removal from the scene has to take the touch registration with it, or the dispatcher would
    // go on offering touches to an input that has left.
    t->removeFromParent();
    EXPECT_FALSE(TouchDispatcher::sharedDispatcher()->isTargetedRegistered(t));
}

TEST_F(xTextInputTest, EmptyFieldShowsThePlaceholderIdleAndTheCursorWhileEditing) {
    xTextInput* t = input();
    EXPECT_STREQ(t->getDisplayedString(), "hint");
    EXPECT_TRUE(t->isShowingPlaceHolder());
    EXPECT_EQ(t->getColorSpaceHolder(), Color3B(150, 150, 150));
    tap(Point(150, 280));
    std::set<std::string> shown;
    // Twelve frames of 0.1 s cover both phases of the blink. Collecting into a set leaves the
    // order and the starting phase out of the check, and a placeholder shown at any step would
    // appear as a third entry.
    for (int i = 0; i < 12; ++i) {
        stepFrames(1, 0.1f);
        shown.insert(t->getDisplayedString());
    }
    EXPECT_EQ(shown, (std::set<std::string>{"", "|"}));
    t->closeIME();
    // The display falls back to the placeholder on the clock, so a few frames pass before it is
    // read.
    stepFrames(4, 0.1f);
    EXPECT_STREQ(t->getDisplayedString(), "hint");
    EXPECT_FALSE(t->isEditing());
}

TEST_F(xTextInputTest, TheCursorFollowsTheText) {
    xTextInput* t = input();
    tap(Point(150, 280));
    type("ab");
    std::set<std::string> shown;
    for (int i = 0; i < 12; ++i) {
        stepFrames(1, 0.1f);
        shown.insert(t->getDisplayedString());
    }
    EXPECT_EQ(shown, (std::set<std::string>{"ab", "ab|"}));
    // Ten wide for each letter, so the cursor is not measured: the shown "ab|" does not add to the
    // reported size.
    EXPECT_EQ(owner->sizes.back(), Size(20, 20)); // "ab" in Arial 20
}

TEST_F(xTextInputHostTest, TheDevicesBackKeyDetachesTheInputThroughTheHostsFlag) {
    // Taken before the input is made, so the check counts only the one call its creation adds,
    // whatever start-up has already asked.
    const std::size_t asked = vm().callsTo("isIMEKeyboardActive").size();
    xTextInput* t = input();
    EXPECT_EQ(vm().callsTo("isIMEKeyboardActive").size(), asked + 1) << "read when the input is made";
    tap(Point(150, 280));
    stepFrames(2, 0.1f);
    ASSERT_TRUE(t->isKeyboardOpen());
    EXPECT_EQ(g_nIsOpenedKeyboard.load(), 1);
    EXPECT_TRUE(host().keyboardOpen()) << "the view asks the host for its keyboard";
    // The player closes the keyboard with the back key: the host's native clears the flag.
    host().userHidesKeyboard().wait();
    EXPECT_EQ(g_nIsOpenedKeyboard.load(), 0);
    // Clearing the flag does not by itself touch the input. The input compares notes when it is
    // drawn, and only then closes and detaches.
    stepFrames(1, 0.1f); // the next draw sees it
    EXPECT_FALSE(t->isKeyboardOpen());
    EXPECT_EQ(IMEDispatcher::sharedDispatcher()->getAttachedDelegate(), nullptr);
    // A tap opens it again, on the host too; a tap outside closes it there.
    tap(Point(150, 280));
    EXPECT_TRUE(t->isKeyboardOpen());
    EXPECT_TRUE(host().keyboardOpen());
    tap(Point(800, 600));
    EXPECT_FALSE(t->isKeyboardOpen());
    EXPECT_FALSE(host().keyboardOpen());
    EXPECT_EQ(g_nIsOpenedKeyboard.load(), 0);
}

TEST_F(xTextInputHostTest, AnInputMadeRightAfterTheBackKeyDoesNotHideTheCloseFromTheOneThatHadIt) {
    xTextInput* first = input();
    tap(Point(150, 280));
    stepFrames(1, 0.1f);
    ASSERT_TRUE(first->isKeyboardOpen());
    // No frame is stepped between this and the creation of the second input. The order is the
    // point: creation reads the host's state too, and that reading must not use up the change the
    // first input has yet to notice.
    host().userHidesKeyboard().wait();
    // A panel builds another field before the next frame draws; it reads the host's closed keyboard.
    input(kInputTypeText, 1000, Point(100, 200));
    stepFrames(1, 0.1f);
    EXPECT_FALSE(first->isKeyboardOpen());
    EXPECT_EQ(IMEDispatcher::sharedDispatcher()->getAttachedDelegate(), nullptr);
}

TEST_F(xTextInputTest, TheHideNoticeClosesASubscribedInput) {
    xTextInput* t = input();
    NotificationCenter::sharedNotificationCenter()->addObserver(
        t, callfuncO_selector(xTextInput::onHideIMEKeyBoard), "HIDE_IME_KEYBOARD", nullptr);
    tap(Point(150, 280));
    ASSERT_TRUE(t->isKeyboardOpen());
    // The notice acts at once: the keyboard is checked closed without a frame in between. The name
    // must match the one given to addObserver.
    NotificationCenter::sharedNotificationCenter()->postNotification("HIDE_IME_KEYBOARD");
    EXPECT_FALSE(t->isKeyboardOpen());
    EXPECT_FALSE(GLView::sharedOpenGLView()->isKeyboardShown());
}

TEST_F(xTextInputTest, KeyboardStyleFollowsTheKeyboardType) {
    xTextInput* t = input();
    // Set before opening, since the view's style is read once the keyboard has been opened with
    // it.
    t->setKeyboardType(xTextInput::kKeyBoardASCIICapable);
    t->openIME();
    EXPECT_EQ(GLView::sharedOpenGLView()->getKeyboardStyle(), 2);
}

TEST_F(xTextInputTest, DestroyingTheOwnerHidesTheKeyboard) {
    xTextInput* t = input();
    NotificationCenter::sharedNotificationCenter()->addObserver(
        t, callfuncO_selector(xTextInput::onHideIMEKeyBoard), "HIDE_IME_KEYBOARD", nullptr);
    tap(Point(150, 280));
    t->removeFromParent();
    // Removal drops the scene's reference and the drain drops the pool's, which destroys the
    // input. From here on t must not be used, so the checks ask only the class and the shared
    // objects for leftovers.
    AutoreleasePool::current().drain();
    EXPECT_EQ(xTextInput::getKeyboardOwner(), nullptr);
    EXPECT_EQ(IMEDispatcher::sharedDispatcher()->getAttachedDelegate(), nullptr);
    EXPECT_FALSE(GLView::sharedOpenGLView()->isKeyboardShown());
    EXPECT_EQ(NotificationCenter::sharedNotificationCenter()->observerCount(), 0u);
}

TEST_F(xTextInputTest, ContentSettersAndTheSizeCallback) {
    xTextInput* t = input();
    t->setContentText("abcd");
    EXPECT_EQ(owner->sizes.back(), Size(40, 20));
    // The size callback reports the whole content and not the piece added: four letters at 10 make
    // 40, and the wide character adds 20 to give 60.
    t->appendContentText(kZhong.c_str());
    EXPECT_EQ(t->getStrContentText(), "abcd" + kZhong);
    EXPECT_EQ(owner->sizes.back(), Size(60, 20));
    // Bullets appear here although the input is of the plain text type, and they count as masked
    // at once without waiting for a tick.
    t->setPassWardText("pw");
    EXPECT_STREQ(t->TextFieldTTF::getString(), repeat(kBullet, 2).c_str());
    EXPECT_TRUE(t->isMasked());
    t->cleanContent();
    EXPECT_STREQ(t->getContentText(), "");
    EXPECT_STREQ(t->getDisplayedString(), "hint");
}

TEST_F(xTextInputTest, TypedTextIsNeverLogged) {
    // Capturing starts before the input exists, so lines written while it is made, opened, typed
    // into and closed are all covered.
    LogCapture log;
    xTextInput* t = input(kInputTypePassword);
    tap(Point(150, 280));
    for (const char* c : {"s", "3", "c", "r", "e", "t"})
        type(c);
    type("\n");
    EXPECT_EQ(t->getStrContentText(), "s3cret");
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
    // Keys arrive one at a time, so a log of the growing content would show "s3" before the full
    // word. Looking for the short beginning catches that as well.
    EXPECT_FALSE(log.contains("s3"));
}
