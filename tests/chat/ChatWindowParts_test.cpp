// The parts the two chat windows share: emoticon codes, the 60-byte rule of the entry, the buttons'
// places and the test that hides the emoticon panel.
#include "chat/ChatWindowParts.h"

#include "engine/Array.h"
#include "engine/Node.h"
#include "support/CoreTest.h"
#include "ui/xTextField.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Empty handlers: the buttons only need member functions to point at, and no test here presses
// them.
struct Window : Object {
    void onSend() {}
    void onExpress() {}
    void onClose() {}
};

class ChatWindowPartsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        runEmptyScene();
        root = RefPtr<Node>(Node::create());
    }
    // The node comes back without a reference for the caller, so tests that go on using one hold
    // it in a RefPtr.
    static Node* place(float x, float y, float width = 0, float height = 0) {
        Node* node = Node::create();
        node->setPosition(Point(x, y));
        node->setContentSize(Size(width, height));
        return node;
    }
    RefPtr<Node> root;
    Window window;
};

} // namespace

TEST_F(ChatWindowPartsTest, AnEmoticonCodeIsAnAmpersandAndTwoDigits) {
    const struct {
        int number;
        const char* code;
    } cases[] = {{1, "&01"}, {9, "&09"}, {10, "&10"}, {45, "&45"}};
    // The number is padded to two digits, so each code here takes three bytes; the entry test
    // below counts on that.
    for (const auto& c : cases)
        EXPECT_EQ(ChatWindowParts::emoticonCode(c.number), c.code);
}

TEST_F(ChatWindowPartsTest, EmoticonsAreAppendedOnlyWhileTheTextStaysWithinItsBytes) {
    xTextField* entry = ChatWindowParts::addEntry(root.get(), place(12, 34, 200, 30), 60, false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getParent(), root.get());
    EXPECT_EQ(entry->getPosition(), Point(12, 34));
    // 57 bytes and a three-byte code make exactly 60, so the limit itself is still allowed; the
    // entry is then full and the next code is refused.
    entry->setContentText(std::string(57, 'a').c_str());
    EXPECT_TRUE(ChatWindowParts::appendEmoticon(entry, 7, 60));
    EXPECT_EQ(std::string(entry->getContentText()), std::string(57, 'a') + "&07");
    EXPECT_FALSE(ChatWindowParts::appendEmoticon(entry, 8, 60));
    entry->setContentText(std::string(58, 'b').c_str());
    EXPECT_FALSE(ChatWindowParts::appendEmoticon(entry, 8, 60)); // 61 bytes would not fit
    // A refused code leaves the text whole: nothing is cut and no part of the code is added.
    EXPECT_EQ(std::string(entry->getContentText()), std::string(58, 'b'));
    // A null entry gives false, and a null place gives no entry field.
    EXPECT_FALSE(ChatWindowParts::appendEmoticon(nullptr, 8, 60));
    EXPECT_EQ(ChatWindowParts::addEntry(root.get(), nullptr, 60, false), nullptr);
}

TEST_F(ChatWindowPartsTest, ButtonsStandAtTheirPlacesAndTheCloseButtonNeedsOne) {
    ChatWindowParts::addButtons(root.get(), &window, callfunc_selector(Window::onSend), place(300, 20),
                                callfunc_selector(Window::onExpress), nullptr);
    ASSERT_EQ(root->getChildrenCount(), 1u); // no place, no emoticon button
    EXPECT_EQ(static_cast<Node*>(root->getChildren()->objectAtIndex(0))->getPosition(), Point(300, 20));
    RefPtr<Node> closePlace(place(0, 0));
    Node* close =
        ChatWindowParts::addCloseButton(closePlace.get(), &window, callfunc_selector(Window::onClose));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getParent(), closePlace.get());
    EXPECT_EQ(ChatWindowParts::addCloseButton(nullptr, &window, callfunc_selector(Window::onClose)), nullptr);
}

TEST_F(ChatWindowPartsTest, ATouchHidesTheEmoticonsOnlyOutsideThePanelFromTheBottomAndTheLiftedEntry) {
    RefPtr<Node> panel(place(0, 300, 400, 100)); // counted from the bottom: 0..100
    RefPtr<Node> entry(place(10, 20, 200, 30));  // lifted by the panel: 120..150
    // (50, 310) lies where the panel was placed, 300 to 400, yet it misses, because the panel is
    // measured from the bottom. (250, 130) is at the lifted entry's height but past its right edge
    // at 210. (500, 25) is past the panel's width of 400.
    const struct {
        Point at;
        bool misses;
    } cases[] = {{Point(50, 50), false},
                 {Point(50, 130), false},
                 {Point(500, 25), true},
                 {Point(50, 310), true},
                 {Point(250, 130), true}};
    for (const auto& c : cases)
        EXPECT_EQ(ChatWindowParts::missesEmoticons(panel.get(), entry.get(), c.at), c.misses)
            << c.at.x << "," << c.at.y;
    // The same point counted as a hit above only because of the entry; without one it misses.
    EXPECT_TRUE(ChatWindowParts::missesEmoticons(panel.get(), nullptr, Point(50, 130)));
}
