// Menus and their items: alignment, the touch road (select under the finger, follow moves, activate on
// the end, nothing on a cancel), refusals (disabled menu, hidden ancestor, disabled or hidden item),
// swallowing at the handler priority, image items' looks, late targets and weak targets.
#include "engine/Menu.h"

#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "support/EngineTest.h"
#include "support/Touches.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using testsupport::tap;
using testsupport::touchBegan;
using testsupport::touchCancelled;
using testsupport::touchEnded;
using testsupport::touchMoved;

namespace {

struct Clicks : Object {
    std::vector<Object*> senders;
    void on(Object* sender) { senders.push_back(sender); }
};

// A node of the given size standing in for a picture.
Node* picture(float w, float h) {
    Node* n = Node::create();
    n->setContentSize(Size(w, h));
    return n;
}

class MenuTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
        clicks = RefPtr<Clicks>::adopt(new Clicks());
    }
    MenuItemSprite* item(float w = 40, float h = 20) {
        return MenuItemSprite::create(picture(w, h), picture(w, h), picture(w, h), clicks.get(),
                                      menu_selector(Clicks::on));
    }
    // Two items, a column centred on the menu at (200, 200): a at y 212.5, b at y 187.5.
    Menu* column(MenuItem*& a, MenuItem*& b) {
        a = item();
        b = item();
        Menu* menu = Menu::create(a, b, nullptr);
        menu->alignItemsVertically();
        menu->setPosition(Point(200, 200));
        scene->addChild(menu);
        return menu;
    }
    Scene* scene = nullptr;
    RefPtr<Clicks> clicks;
};

TEST_F(MenuTest, ItemsAlignInAColumnOrARowAboutTheOrigin) {
    MenuItem* a = item(40, 20);
    MenuItem* b = item(60, 30);
    MenuItem* c = item(20, 10);
    Menu* menu = Menu::create(a, b, c, nullptr);
    menu->alignItemsVerticallyWithPadding(10);
    EXPECT_EQ(a->getPosition(), Point(0, 30)); // a column 80 high: 40 above the origin
    EXPECT_EQ(b->getPosition(), Point(0, -5));
    EXPECT_EQ(c->getPosition(), Point(0, -35));
    b->setScale(2);
    menu->alignItemsHorizontallyWithPadding(0);
    EXPECT_EQ(a->getPosition(), Point(-70, 0));
    EXPECT_EQ(b->getPosition(), Point(10, 0));
    EXPECT_EQ(c->getPosition(), Point(80, 0));
    EXPECT_EQ(menu->getTouchPriority(), Menu::kDefaultHandlerPriority);
    EXPECT_EQ(a->rect(), Rect(-90, -10, 40, 20));
}

TEST_F(MenuTest, ATapActivatesTheItemUnderTheFingerWithItself) {
    MenuItem *a, *b;
    column(a, b);
    tap(1, Point(210, 185));
    ASSERT_EQ(clicks->senders.size(), 1u);
    EXPECT_EQ(clicks->senders[0], b);
    EXPECT_FALSE(b->isSelected());
    tap(2, Point(300, 300)); // on no item
    EXPECT_EQ(clicks->senders.size(), 1u);
}

TEST_F(MenuTest, TheSelectionFollowsMovesAndACancelActivatesNothing) {
    MenuItem *a, *b;
    column(a, b);
    touchBegan(1, Point(200, 212));
    EXPECT_TRUE(a->isSelected());
    touchMoved(1, Point(200, 188));
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    touchMoved(1, Point(400, 188));
    EXPECT_FALSE(b->isSelected());
    touchEnded(1, Point(400, 188));
    EXPECT_TRUE(clicks->senders.empty());

    touchBegan(2, Point(200, 212));
    touchCancelled(2, Point(200, 212));
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(clicks->senders.empty());
}

TEST_F(MenuTest, RefusedWhenOffHiddenOrTheItemCannotBeUsed) {
    struct Case {
        const char* name;
        bool menuEnabled;
        bool parentVisible;
        bool itemEnabled;
        bool itemVisible;
    } cases[] = {{"menu off", false, true, true, true},
                 {"hidden ancestor", true, false, true, true},
                 {"disabled item", true, true, false, true},
                 {"hidden item", true, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks->senders.clear();
        Node* parent = Node::create();
        scene->addChild(parent);
        MenuItem* a = item();
        Menu* menu = Menu::create(a, nullptr);
        menu->setPosition(Point(200, 200));
        parent->addChild(menu);
        menu->setEnabled(c.menuEnabled);
        parent->setVisible(c.parentVisible);
        a->setEnabled(c.itemEnabled);
        a->setVisible(c.itemVisible);
        tap(1, Point(200, 200));
        EXPECT_TRUE(clicks->senders.empty());
        scene->removeChild(parent, true);
    }
}

TEST_F(MenuTest, TheMenuSwallowsAtItsPriority) {
    struct Under : Layer {
        int began = 0;
        bool ccTouchBegan(Touch*, Event*) override {
            ++began;
            return true;
        }
        void registerWithTouchDispatcher() override {
            TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, -100, true);
        }
    };
    RefPtr<Under> under = RefPtr<Under>::adopt(new Under());
    under->init();
    under->setTouchEnabled(true);
    scene->addChild(under.get());
    MenuItem *a, *b;
    Menu* menu = column(a, b);
    tap(1, Point(200, 212));
    EXPECT_EQ(under->began, 0);
    EXPECT_EQ(clicks->senders.size(), 1u);
    tap(2, Point(400, 400)); // not taken by the menu: goes on
    EXPECT_EQ(under->began, 1);
    // A priority after the other handler: it comes first.
    scene->removeChild(menu, true);
    menu = Menu::create(item(), nullptr);
    menu->setHandlerPriority(-50);
    menu->setPosition(Point(200, 200));
    scene->addChild(menu);
    tap(3, Point(200, 200));
    EXPECT_EQ(under->began, 2);
    EXPECT_EQ(clicks->senders.size(), 1u);
}

TEST_F(MenuTest, HandlersCalledDirectlyWork) {
    MenuItem *a, *b;
    Menu* menu = column(a, b);
    menu->setTouchEnabled(false);
    TouchDispatcher::sharedDispatcher()->injectTouchBegan(9, testsupport::toView(Point(200, 212)));
    EXPECT_FALSE(a->isSelected());
    // A list forwarding a touch to the menu in its cell.
    struct Forward : Layer {
        Menu* menu = nullptr;
        bool ccTouchBegan(Touch* t, Event* e) override { return menu->ccTouchBegan(t, e); }
        void ccTouchEnded(Touch* t, Event* e) override { menu->ccTouchEnded(t, e); }
        void registerWithTouchDispatcher() override {
            TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, 0, true);
        }
    };
    RefPtr<Forward> forward = RefPtr<Forward>::adopt(new Forward());
    forward->init();
    forward->menu = menu;
    forward->setTouchEnabled(true);
    scene->addChild(forward.get());
    tap(1, Point(200, 212));
    ASSERT_EQ(clicks->senders.size(), 1u);
    EXPECT_EQ(clicks->senders[0], a);
}

TEST_F(MenuTest, SpriteItemsShowTheirStatesPicture) {
    Node* normal = picture(40, 20);
    Node* selected = picture(40, 20);
    Node* disabled = picture(40, 20);
    MenuItemSprite* i = MenuItemSprite::create(normal, selected, disabled, nullptr, nullptr);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->getContentSize(), Size(40, 20));
    EXPECT_EQ(i->getShownImage(), normal);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(selected->isVisible());
    i->selected();
    EXPECT_EQ(i->getShownImage(), selected);
    EXPECT_FALSE(normal->isVisible());
    i->unselected();
    i->setEnabled(false);
    EXPECT_EQ(i->getShownImage(), disabled);
    EXPECT_TRUE(disabled->isVisible());
    i->activate(); // disabled: nothing, and no target anyway
    MenuItemSprite* bare = MenuItemSprite::create(picture(10, 10), nullptr, nullptr, nullptr, nullptr);
    bare->selected();
    EXPECT_EQ(bare->getShownImage(), bare->getNormalImage());
    EXPECT_EQ(MenuItemSprite::create(nullptr, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(MenuTest, ImageItemsFromFramesTakeTargetsLaterAndHoldThemWeakly) {
    Texture2D* texture = new Texture2D();
    const unsigned char pixels[4 * 4 * 4] = {};
    ASSERT_TRUE(
        texture->initWithData(pixels, sizeof pixels, Texture2D::PixelFormat::RGBA8888, 4, 4, Size(4, 4)));
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(0, 0, 4, 4));
    texture->release();
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(frame, "dot.png");
    MenuItemImage* i = MenuItemImage::createWithFrameNames("dot.png", "", "", nullptr, nullptr);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->getContentSize(), Size(4, 4));
    EXPECT_EQ(MenuItemImage::createWithFrameNames("none.png", "", "", nullptr, nullptr), nullptr);
    EXPECT_EQ(MenuItemImage::create("missing.png", "", nullptr, nullptr), nullptr);
    i->setTarget(clicks.get(), menu_selector(Clicks::on));
    i->activate();
    ASSERT_EQ(clicks->senders.size(), 1u);
    EXPECT_EQ(clicks->senders[0], i);
    i->setSelectedSpriteFrameName("dot.png");
    ASSERT_NE(i->getSelectedImage(), nullptr);
    clicks = nullptr;
    i->activate(); // the target is gone: nothing is called
    EXPECT_EQ(i->getTarget(), nullptr);
}

} // namespace
