// The icon button: its icon, a tap that begins and ends on it, the owner's values and its priority,
// which saturates at INT_MIN.
#include "widgets/XButtonTip.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/TouchCounter.h"

#include "WidgetTest.h"

#include <gtest/gtest.h>

#include <climits>

using namespace engine;

namespace {

class XButtonTipTest : public WidgetTest {
protected:
    // The base fixture goes first, because it makes the scene and the holder that this one adds
    // its nodes to.
    void SetUp() override {
        WidgetTest::SetUp();
        SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            "1024_768/skin1024_768/component.plist");
        argument = Node::create();
        scene->addChild(argument);
        button = XButtonTip::create();
        holder->addChild(button);
    }
    // Both pointers are plain ones; the nodes live as long as their parents in the scene hold
    // them.
    XButtonTip* button = nullptr;
    Node* argument = nullptr;
    int id = 0;
};

TEST_F(XButtonTipTest, ATapBeginningAndEndingOnTheIconCallsTheSelectorWithTheNode) {
    button->setMyButWithFrameName("buttonUp.png", callfuncO_selector(Receiver::onSender), receiver.get(),
                                  argument, 0);
    Node* icon = button->getChildByTag(XButtonTip::kIconTag);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getZOrder(), XButtonTip::kIconZOrder);
    EXPECT_EQ(button->getIconSize(), Size(60, 30));
    // The icon is centred on the button's origin: 60 x 30 around (100, 50) on the screen.
    testsupport::tap(++id, at(0, 0));
    ASSERT_EQ(receiver->senders.size(), 1u);
    EXPECT_EQ(receiver->senders[0], argument);

    // The icon reaches 30 to each side, so x = 100 is well off it. The first touch begins on the
    // icon and ends off it, the second the other way round, and neither may call the selector.
    testsupport::touchBegan(++id, at(0, 0));
    testsupport::touchEnded(id, at(100, 0));
    testsupport::touchBegan(++id, at(100, 0));
    testsupport::touchEnded(id, at(0, 0));
    EXPECT_EQ(receiver->senders.size(), 1u) << "it must begin and end on the icon";
    EXPECT_FALSE(button->isTipPressed());
}

TEST_F(XButtonTipTest, WithoutAnIconNothingIsClaimed) {
    // A handler at priority 0 stands behind the button and sees the touch only if the button lets
    // it through.
    auto* below = testsupport::TouchCounter::make(0);
    scene->addChild(below);
    EXPECT_EQ(button->getIconSize(), Size(0, 0));
    testsupport::tap(++id, at(0, 0));
    EXPECT_EQ(below->began, 1);
}

TEST_F(XButtonTipTest, AFileIconAndTheOwnersValues) {
    button->setMyButWithPath(std::string(VELMO_ASSETS) + "/1024_768/skill/skill_1001.jpg",
                             callfuncO_selector(Receiver::onSender), receiver.get(), nullptr, 5);
    EXPECT_EQ(button->getIconSize(), Size(40, 40));
    // The button hands back the same address, so whoever sets it must keep the value alive.
    int data = 7;
    button->setObj(argument);
    button->setDate(&data);
    button->setTyep(3);
    button->setGoodsID(1710);
    EXPECT_EQ(button->getObj(), argument);
    EXPECT_EQ(button->getDate(), &data);
    EXPECT_EQ(button->getType(), 3);
    EXPECT_EQ(button->getGoodsID(), 1710);
}

TEST_F(XButtonTipTest, ItsPriorityIsIntMinPlusTheGivenOneAndSaturates) {
    struct Case {
        int priority;
        int expected;
    };
    // INT_MIN + INT_MAX is -1, the highest result possible. Adding -1 or INT_MIN would pass below
    // the range of int, which is undefined for signed numbers, so the result stays at INT_MIN.
    const Case cases[] = {{0, INT_MIN}, {5, INT_MIN + 5}, {INT_MAX, -1}, {-1, INT_MIN}, {INT_MIN, INT_MIN}};
    for (const Case& c : cases) {
        // Adopting takes over the reference that new gives, so the button is freed at the end of
        // each round.
        RefPtr<XButtonTip> tip = RefPtr<XButtonTip>::adopt(new XButtonTip());
        tip->setMyButWithFrameName("none.png", nullptr, nullptr, nullptr, c.priority);
        EXPECT_EQ(tip->registrationPriority(), c.expected) << c.priority;
    }
}

TEST_F(XButtonTipTest, ItComesBeforeEveryOtherHandler) {
    // Lower numbers are asked first. This handler stands just one step behind the button's
    // INT_MIN, the closest rival an int allows.
    auto* first = testsupport::TouchCounter::make(INT_MIN + 1);
    scene->addChild(first);
    button->setMyButWithFrameName("buttonUp.png", callfuncO_selector(Receiver::onSender), receiver.get(),
                                  argument, 0);
    testsupport::tap(++id, at(0, 0));
    EXPECT_EQ(receiver->senders.size(), 1u);
    // The button swallows the touch it claims, so the next handler hears nothing of it.
    EXPECT_EQ(first->began, 0);
}

} // namespace
