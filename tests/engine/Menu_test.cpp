// The engine's menu and image items: selection under the finger, activation on lifting, refusals.
#include "engine/Menu.h"

#include "engine/FileUtils.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/EngineTest.h"
#include "support/TouchCounter.h"
#include "support/TouchTap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Target for the item's callback; it keeps the senders in order, so a test can tell both how often
// and from whom a click came.
struct Clicks : Object {
    std::vector<Object*> senders;
    void onClick(Object* sender) { senders.push_back(sender); }
};

class MenuItemTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The item's pictures are looked up here, so the path is set before the item is made.
        FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/1024_768/"});
        scene = runEmptyScene();
        // adopt takes over the reference that new starts with, so no release is needed here.
        clicks = RefPtr<Clicks>::adopt(new Clicks());
        item = MenuItemImage::create("CloseNormal.png", "CloseSelected.png", clicks.get(),
                                     menu_selector(Clicks::onClick));
        // Fatal in SetUp, which keeps GoogleTest from running the body with a null item.
        ASSERT_NE(item, nullptr);
        item->setPosition(Point(100, 100)); // 20 x 20 about its centre
        menu = Menu::createWithItem(item);
        scene->addChild(menu);
    }
    Scene* scene = nullptr;
    RefPtr<Clicks> clicks;
    MenuItemImage* item = nullptr;
    Menu* menu = nullptr;
};

} // namespace

TEST_F(MenuItemTest, ATapOnAnItemActivatesItWithItselfAsSender) {
    EXPECT_EQ(menu->getTouchPriority(), Menu::kDefaultHandlerPriority);
    EXPECT_EQ(item->getContentSize(), Size(20, 20));
    // The item covers 90 to 110 both ways, so this point is off its centre but inside.
    testsupport::touchBegan(1, Point(105, 95));
    EXPECT_EQ(menu->getSelectedItem(), item);
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    testsupport::touchEnded(1, Point(105, 95));
    // The sender is the item, not the menu, although the menu keeps the selection.
    EXPECT_EQ(clicks->senders, (std::vector<Object*>{item}));
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

TEST_F(MenuItemTest, LiftingOffTheItemOrCancellingActivatesNothing) {
    testsupport::touchBegan(1, Point(100, 100));
    // Leaving the item drops the selection during the move, so the lift finds nothing to activate.
    TouchDispatcher::sharedDispatcher()->injectTouchMoved(1, testsupport::toView(Point(300, 300)));
    EXPECT_EQ(menu->getSelectedItem(), nullptr) << "the selection follows the finger";
    testsupport::touchEnded(1, Point(300, 300));
    testsupport::touchBegan(2, Point(100, 100));
    TouchDispatcher::sharedDispatcher()->injectTouchCancelled(2, testsupport::toView(Point(100, 100)));
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    EXPECT_TRUE(clicks->senders.empty());
}

TEST_F(MenuItemTest, HiddenDisabledOrEmptyPlacesLetTheTouchGoBelow) {
    // The counter adds up over the test: each touch the menu refuses reaches it and raises it by
    // one, up to 4. A touch that the menu took would leave the number behind.
    testsupport::TouchCounter* below = testsupport::TouchCounter::make(0);
    scene->addChild(below);
    testsupport::tap(1, Point(300, 300));
    EXPECT_EQ(below->began, 1) << "no item there";
    item->setEnabled(false);
    testsupport::tap(2, Point(100, 100));
    EXPECT_EQ(below->began, 2) << "a disabled item";
    item->setEnabled(true);
    menu->setVisible(false);
    testsupport::tap(3, Point(100, 100));
    EXPECT_EQ(below->began, 3) << "a hidden menu";
    menu->setVisible(true);
    menu->setEnabled(false);
    testsupport::tap(4, Point(100, 100));
    EXPECT_EQ(below->began, 4) << "a disabled menu";
    EXPECT_TRUE(clicks->senders.empty());
}

TEST_F(MenuItemTest, AGoneTargetIsNotCalledAndAMissingPictureGivesNoItem) {
    Clicks* gone = new Clicks();
    item->setTarget(gone, menu_selector(Clicks::onClick));
    // Gives up the reference from new before the tap. The tap must still run through and leave
    // nothing selected.
    gone->release();
    testsupport::tap(1, Point(100, 100));
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    EXPECT_EQ(MenuItemImage::create("none.png", "", clicks.get(), menu_selector(Clicks::onClick)), nullptr);
}
