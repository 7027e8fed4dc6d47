// The layout reader's loaders of menus and their items, control buttons, scroll views and particle
// systems: each built from its keys, bound to its owner's selectors, and the same keys on game classes
// made by a factory.
#include "engine/ControlButton.h"
#include "engine/ControlEvent.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/LayoutReader.h"
#include "engine/LayoutSelectorResolver.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"

#include "support/LayoutLoaderTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// An owner that resolves "onItem" and "onPress" and writes down each call they get.
struct Owner : Layer, LayoutSelectorResolver {
    // The object is autoreleased, so the tests keep a plain pointer to it and must not release it
    // themselves.
    static Owner* create() {
        auto* o = new Owner();
        o->init();
        o->autorelease();
        return o;
    }
    // Names are compared by content, since the reader passes a C string; the name must not be null
    // because a std::string is built from it. Any name but "onItem" gives a null handler, which is
    // how the "onOther" entry below ends up without a target.
    SEL_MenuHandler onResolveMenuItemSelector(Object*, const char* name) override {
        return std::string(name) == "onItem" ? menu_selector(Owner::onItem) : nullptr;
    }
    // Control selectors are resolved apart from menu selectors, so "onPress" is found only here
    // and "onItem" only above.
    SEL_ControlHandler onResolveControlSelector(Object*, const char* name) override {
        return std::string(name) == "onPress" ? control_selector(Owner::onPress) : nullptr;
    }
    // Writes to calls alone, so events stays empty for menu items.
    void onItem(Object* sender) { calls.push_back(sender); }
    // Adds one entry to each list per event delivered, so a call for two events leaves two entries
    // and keeps calls and events in step.
    void onPress(Object* sender, unsigned int event) {
        calls.push_back(sender);
        events.push_back(event);
    }
    // Senders are kept as bare pointers, without a reference, because the tests only compare them
    // for identity.
    std::vector<Object*> calls;
    std::vector<unsigned int> events;
};

// Adds nothing to its base; it gives these tests a suite name of their own.
class LayoutLoadersTest : public LayoutLoaderTest {};

// Reads one layout with two menus: the first has its keys set and two items, the second has a bad
// priority and no items. Everything is checked on the finished node tree, found by tag.
TEST_F(LayoutLoadersTest, MenusHoldTheirImageItemsWhichCallTheOwner) {
    // The first block of keys belongs to the root and the rest are its child entries. The first
    // menu carries its own size because the 50% position of item 11 is worked out from it.
    const std::string path =
        layout("menu.ccbi", key("size", "{400,300}"),
               "<dict>" + key("class", "Menu") + key("tag", "1") + key("priority", "-200") +
                   key("enabled", "0") + key("size", "{400,300}") + "<key>children</key><array>" + "<dict>" +
                   key("class", "MenuItemImage") + key("tag", "11") + key("normalFrame", "box.png") +
                   key("selectedFrame", "dot.png") + key("position", "{50%,50%}") +
                   key("selector", "onItem") + "</dict>" + "<dict>" + key("class", "MenuItemImage") +
                   key("tag", "12") + key("normalFrame", "dot.png") + key("disabledFile", "none.png") +
                   key("enabled", "no") + key("selector", "onOther") + "</dict>" + "</array></dict>" +
                   "<dict>" + key("class", "Menu") + key("tag", "2") + key("priority", "high") + "</dict>");
    // The owner must exist before the read, since selectors are resolved while the nodes are
    // built.
    Owner* owner = Owner::create();
    // Capturing starts before the read because the warnings checked at the end are logged during
    // it.
    LogCapture capture;
    Node* root = LayoutReader::create()->readNodeGraphFromFile(path, owner, Size(400, 300));
    ASSERT_NE(root, nullptr);

    auto* menu = dynamic_cast<Menu*>(root->getChildByTag(1));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getTouchPriority(), -200);
    EXPECT_FALSE(menu->isEnabled());
    auto* item = dynamic_cast<MenuItemImage*>(menu->getChildByTag(11));
    ASSERT_NE(item, nullptr) << "the menu's child entries are its items";
    // box.png is 30 x 12 and dot.png 4 x 4, so a size alone tells which picture landed in which
    // state.
    EXPECT_EQ(item->getContentSize(), Size(30, 12)) << "the normal picture's size";
    ASSERT_NE(item->getSelectedImage(), nullptr);
    EXPECT_EQ(item->getSelectedImage()->getContentSize(), Size(4, 4));
    // The entry names no disabled picture, and none is made up for it.
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    // 50% of 400 is 200 and 50% of 300 is 150.
    EXPECT_EQ(item->getPosition(), Point(200, 150)) << "shares of the menu's size";
    // This calls the item directly, so it fires even though its menu was read as disabled.
    item->activate();
    // Stops the test here if nothing was recorded, as the next line indexes the list.
    ASSERT_EQ(owner->calls.size(), 1u) << "the selector became the item's target";
    EXPECT_EQ(owner->calls[0], item);

    // This entry joins three cases: a disabled item, a disabled picture that does not exist, and a
    // selector name the owner does not know.
    auto* off = dynamic_cast<MenuItemImage*>(menu->getChildByTag(12));
    ASSERT_NE(off, nullptr);
    EXPECT_FALSE(off->isEnabled());
    EXPECT_EQ(off->getShownImage(), off->getNormalImage())
        << "a missing disabled picture shows the normal one";
    EXPECT_EQ(off->getTarget(), nullptr) << "a selector resolved to none is left alone";
    // The entry left the item with no target and disabled, so both are put right before it is
    // activated. The count then goes from the 1 call above to 2.
    off->setTarget(owner, menu_selector(Owner::onItem));
    off->setEnabled(true);
    off->activate();
    EXPECT_EQ(owner->calls.size(), 2u) << "and set later in code";

    // "high" cannot be read as an integer, so the default priority stays; with no "enabled" key
    // the menu stays enabled.
    auto* plain = dynamic_cast<Menu*>(root->getChildByTag(2));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getTouchPriority(), Menu::kDefaultHandlerPriority);
    EXPECT_TRUE(plain->isEnabled());
    // A missing picture is reported with the layout's name, yet the item that asked for it is
    // still built.
    EXPECT_TRUE(capture.contains("menu.ccbi: no picture none.png"));
    EXPECT_TRUE(capture.contains("menu.ccbi: Menu \"priority\" is not an integer (\"high\"); default kept"));
}

// Two buttons are read: one with nearly every key set, one that leans on defaults. The first also
// proves that only the events named in its entry reach the owner.
TEST_F(LayoutLoadersTest, ControlButtonsTakeTitlesBackgroundsAndTheOwnersControlSelector) {
    // The event mask is written as a plist integer, not as text. 33 is 1 + 32, two bits, and the
    // check on owner->events below shows them to be touch down and touch up inside.
    const std::string path =
        layout("button.ccbi", key("size", "{400,300}"),
               "<dict>" + key("class", "ControlButton") + key("tag", "1") + key("title", "OK") +
                   key("titleHighlighted", "Go") + key("font", "Arial") + key("fontSize", "20") +
                   key("background", "box.png") + key("backgroundDisabled", "dot.png") +
                   key("backgroundHighlighted", "none.png") + key("preferredSize", "{25%,40}") +
                   key("zoomOnTouchDown", "false") + key("priority", "-5") + key("ccControl", "onPress") +
                   "<key>controlEvents</key><integer>33</integer>" + "</dict>" + "<dict>" +
                   key("class", "ControlButton") + key("tag", "2") + key("title", "a long title") +
                   key("fontSize", "0") + key("enabled", "0") + "</dict>");
    Owner* owner = Owner::create();
    LogCapture capture;
    Node* root = LayoutReader::create()->readNodeGraphFromFile(path, owner, Size(400, 300));
    ASSERT_NE(root, nullptr);

    auto* button = dynamic_cast<ControlButton*>(root->getChildByTag(1));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(Control::kStateNormal), "OK");
    EXPECT_EQ(button->getTitleForState(Control::kStateHighlighted), "Go");
    // No title was given for the disabled state, so asking for it returns the normal title.
    EXPECT_EQ(button->getTitleForState(Control::kStateDisabled), "OK") << "a state without a title";
    EXPECT_EQ(button->getTitleLabel()->getFontName(), "Arial");
    EXPECT_FLOAT_EQ(button->getTitleLabel()->getFontSize(), 20);
    ASSERT_NE(button->getBackgroundSpriteForState(Control::kStateNormal), nullptr);
    // The original size identifies the picture, 30 x 12 for box.png and 4 x 4 for dot.png,
    // whatever size the button stretches it to.
    EXPECT_EQ(button->getBackgroundSpriteForState(Control::kStateNormal)->getOriginalSize(), Size(30, 12));
    EXPECT_EQ(button->getBackgroundSpriteForState(Control::kStateDisabled)->getOriginalSize(), Size(4, 4));
    EXPECT_EQ(button->getBackgroundSpriteForState(Control::kStateHighlighted),
              button->getBackgroundSpriteForState(Control::kStateNormal))
        << "a missing frame leaves the state on the normal background";
    // The width is 25% of the root's 400, which is 100; the height is taken as the plain number
    // 40. One pair may mix both forms.
    EXPECT_EQ(button->getPreferredSize(), Size(100, 40));
    // "OK" at 20 points is 20 x 20, plus margins (12, 2): the preferred size is larger.
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    EXPECT_FALSE(button->getZoomOnTouchDown());
    EXPECT_EQ(button->getTouchPriority(), -5);

    // Three events go out in a single call. The owner gets a separate call for each one its entry
    // asked for, touch down first, and touch up outside is dropped.
    button->sendActionsForControlEvents(kControlEventTouchDown | kControlEventTouchUpInside |
                                        kControlEventTouchUpOutside);
    EXPECT_EQ(owner->events, (std::vector<unsigned int>{kControlEventTouchDown, kControlEventTouchUpInside}))
        << "the owner hears the entry's events only";
    // Guards the index on the next line, as the check on events does not stop the test.
    ASSERT_FALSE(owner->calls.empty());
    EXPECT_EQ(owner->calls[0], button);

    auto* plain = dynamic_cast<ControlButton*>(root->getChildByTag(2));
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->isEnabled());
    // A font size of 0 is refused with a warning, which leaves the label at its default of 12.
    EXPECT_FLOAT_EQ(plain->getTitleLabel()->getFontSize(), 12);
    // "a long title": 12 characters of 6 points, plus the margins.
    EXPECT_EQ(plain->getContentSize(), Size(72 + 24, 12 + 4));
    // The highlighted background named a frame that does not exist; the fallback to the normal one
    // is reported too.
    EXPECT_TRUE(capture.contains("button.ccbi: no sprite frame none.png"));
    EXPECT_TRUE(capture.contains("button.ccbi: ControlButton \"fontSize\" is not above 0"));
}

// Three views are read: one with good keys, one whose direction and view size are both refused,
// and one using the numeric form of a direction.
TEST_F(LayoutLoadersTest, ScrollViewsPutTheirChildrenInTheirContainer) {
    // "viewSize" is the visible window and "size" the scrolled content, so the first view shows a
    // 200 x 100 part of an 800 x 600 container.
    const std::string path =
        layout("scroll.ccbi", key("size", "{400,300}"),
               "<dict>" + key("class", "ScrollView") + key("tag", "1") + key("viewSize", "{50%,100}") +
                   key("size", "{800,600}") + key("direction", "vertical") + key("bounce", "0") +
                   key("priority", "-20") + "<key>children</key><array><dict>" + key("class", "Sprite") +
                   key("tag", "5") + key("frame", "dot.png") + key("position", "{50%,50%}") +
                   "</dict></array></dict>" + "<dict>" + key("class", "ScrollView") + key("tag", "2") +
                   key("direction", "diagonal") + key("viewSize", "{-1,10}") + "</dict>" + "<dict>" +
                   key("class", "ScrollView") + key("tag", "3") + key("direction", "-1") + "</dict>");
    LogCapture capture;
    // No entry names a selector, so the layout can be read without an owner.
    Node* root = LayoutReader::create()->readNodeGraphFromFile(path, nullptr, Size(400, 300));
    ASSERT_NE(root, nullptr);

    auto* view = dynamic_cast<ScrollView*>(root->getChildByTag(1));
    ASSERT_NE(view, nullptr);
    // 50% of the root's 400 gives 200; the height is plain.
    EXPECT_EQ(view->getViewSize(), Size(200, 100));
    EXPECT_EQ(view->getContentSize(), Size(800, 600)) << "the size is the container's";
    EXPECT_EQ(view->getDirection(), kScrollViewDirectionVertical);
    EXPECT_FALSE(view->isBounceable());
    EXPECT_EQ(view->getTouchPriority(), -20);
    // A look-up on the view itself does not reach into the container, so code that wants a child
    // of the entry has to ask the container.
    EXPECT_EQ(view->getChildByTag(5), nullptr);
    Node* sprite = view->getContainer()->getChildByTag(5);
    ASSERT_NE(sprite, nullptr) << "children go into the container";
    // 50% of 800 x 600 is (400, 300). Shares of the 200 x 100 view would have given (100, 50), so
    // this tells the two sizes apart.
    EXPECT_EQ(sprite->getPosition(), Point(400, 300)) << "shares of the container's size";

    // Both keys of this entry are refused and the defaults stay: scrolling both ways and a 200 x
    // 200 view. One negative side rejects the whole size, including the usable height of 10.
    auto* odd = dynamic_cast<ScrollView*>(root->getChildByTag(2));
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->getDirection(), kScrollViewDirectionBoth);
    EXPECT_EQ(odd->getViewSize(), Size(200, 200));
    // "-1" is a valid direction meaning none, not an ill-formed number, so it must not fall back
    // to the default.
    auto* fixed = dynamic_cast<ScrollView*>(root->getChildByTag(3));
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->getDirection(), kScrollViewDirectionNone);
    EXPECT_TRUE(
        capture.contains("ScrollView \"direction\" is not 0, 1, 2, -1, horizontal, vertical, both or none "
                         "(\"diagonal\"); default kept"));
    EXPECT_TRUE(capture.contains("ScrollView \"viewSize\" has a negative side"));
}

// Five entries cover the sources a particle system can have: a description file, a count, a count
// of 0, a file that does not exist, and neither key.
TEST_F(LayoutLoadersTest, ParticleSystemsComeFromADescriptionOrACountWithTheirSettings) {
    // The description holds nothing but a particle count, so the duration checked below can only
    // come from the layout entry.
    const std::string fire =
        writeTempFile("fire.plist", "<plist version=\"1.0\"><dict><key>maxParticles</key>"
                                    "<integer>40</integer></dict></plist>");
    const std::string path = layout(
        "fx.ccbi", key("size", "{400,300}"),
        "<dict>" + key("class", "ParticleSystemQuad") + key("tag", "1") + key("file", fire) +
            key("autoRemoveOnFinish", "1") + key("duration", "0.5") + key("position", "{10,20}") + "</dict>" +
            "<dict>" + key("class", "ParticleSystemQuad") + key("tag", "2") + key("totalParticles", "30") +
            key("life", "1.5") + key("lifeVar", "0.25") + key("emissionRate", "12") +
            key("blendAdditive", "yes") + "</dict>" + "<dict>" + key("class", "ParticleSystemQuad") +
            key("tag", "3") + key("totalParticles", "0") + "</dict>" + "<dict>" +
            key("class", "ParticleSystemQuad") + key("tag", "4") + key("file", "none.plist") + "</dict>" +
            "<dict>" + key("class", "ParticleSystemQuad") + key("tag", "5") + "</dict>");
    LogCapture capture;
    Node* root = LayoutReader::create()->readNodeGraphFromFile(path, nullptr, Size(400, 300));
    ASSERT_NE(root, nullptr);

    auto* fromFile = dynamic_cast<ParticleSystemQuad*>(root->getChildByTag(1));
    ASSERT_NE(fromFile, nullptr);
    // A system built from a description emits at once, without a separate start.
    EXPECT_TRUE(fromFile->isActive());
    EXPECT_EQ(fromFile->getPlistFile(), fire);
    EXPECT_TRUE(fromFile->isAutoRemoveOnFinish());
    EXPECT_FLOAT_EQ(fromFile->getDuration(), 0.5f);
    EXPECT_EQ(fromFile->getPosition(), Point(10, 20));

    auto* counted = dynamic_cast<ParticleSystemQuad*>(root->getChildByTag(2));
    ASSERT_NE(counted, nullptr);
    EXPECT_TRUE(counted->isActive());
    EXPECT_EQ(counted->getTotalParticles(), 30u);
    EXPECT_FLOAT_EQ(counted->getLife(), 1.5f);
    EXPECT_FLOAT_EQ(counted->getLifeVar(), 0.25f);
    EXPECT_FLOAT_EQ(counted->getEmissionRate(), 12);
    EXPECT_TRUE(counted->isBlendAdditive());
    // Without their keys, automatic removal is off and the system runs without end.
    EXPECT_FALSE(counted->isAutoRemoveOnFinish());
    EXPECT_FLOAT_EQ(counted->getDuration(), ParticleSystemQuad::kDurationInfinity);

    // Tags 3, 4 and 5 have no usable source. Each still yields a node, so a look-up by tag works,
    // but it holds no particles and does not emit.
    for (int tag : {3, 4, 5}) {
        auto* idle = dynamic_cast<ParticleSystemQuad*>(root->getChildByTag(tag));
        ASSERT_NE(idle, nullptr) << tag << ": kept, not emitting";
        EXPECT_FALSE(idle->isActive()) << tag;
        EXPECT_EQ(idle->getTotalParticles(), 0u) << tag;
    }
    // The three messages belong to tags 3, 4 and 5 in that order; each kind of failure has its own
    // text.
    EXPECT_TRUE(capture.contains("fx.ccbi: ParticleSystemQuad \"totalParticles\" is not above 0 (0)"));
    EXPECT_TRUE(capture.contains("fx.ccbi: no particle description none.plist"));
    EXPECT_TRUE(capture.contains("fx.ccbi: a particle system without \"file\" or \"totalParticles\""));
}

// Game classes of each kind, made by factories, take the keys of their kind.
struct GameButton : ControlButton {};
// Like its neighbours it adds no members; a cast to it succeeds only if the factory's object is
// the one placed in the tree.
struct GameScroll : ScrollView {};
struct GameItem : MenuItemImage {};

// The entries use registered class names, yet the keys and children of the engine kinds still
// apply, because the objects derive from those kinds.
TEST_F(LayoutLoadersTest, FactoryNodesTakeTheKeysAndChildrenOfTheirKind) {
    // The classes are registered before the read, since the reader needs the factories when it
    // meets the class names.
    NodeLoaderLibrary* library = NodeLoaderLibrary::sharedNodeLoaderLibrary();
    // The factory makes a button with an empty title and an empty background; the "title" key then
    // fills in "Buy". The cast makes the lambda return a Node pointer instead of the game type.
    library->registerNodeLoader("GameButton", [] {
        return static_cast<Node*>(engine::create<GameButton>([](GameButton* b) {
            return b->initWithLabelAndBackgroundSprite(LabelTTF::create("", "Helvetica", 12),
                                                       Scale9Sprite::create());
        }));
    });
    library->registerNodeLoader(
        "GameScroll", [] { return static_cast<Node*>(engine::create<GameScroll>(&GameScroll::init)); });
    // The item starts with no target, handler or picture, so whatever picture it shows later comes
    // from the entry's keys.
    library->registerNodeLoader("GameItem", [] {
        return static_cast<Node*>(
            engine::create<GameItem>([](GameItem* i) { return i->initWithTarget(nullptr, nullptr); }));
    });
    // The scroll view's child gives only a tag and no class, and it still becomes a node.
    const std::string path = layout(
        "game.ccbi", key("size", "{400,300}"),
        "<dict>" + key("class", "GameButton") + key("tag", "1") + key("title", "Buy") + "</dict>" + "<dict>" +
            key("class", "GameScroll") + key("tag", "2") + key("viewSize", "{100,50}") +
            "<key>children</key><array><dict>" + key("tag", "20") + "</dict></array></dict>" + "<dict>" +
            key("class", "GameItem") + key("tag", "3") + key("normalFrame", "box.png") + "</dict>");
    Node* root = LayoutReader::create()->readNodeGraphFromFile(path, nullptr, Size(400, 300));
    ASSERT_NE(root, nullptr);
    auto* button = dynamic_cast<GameButton*>(root->getChildByTag(1));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(Control::kStateNormal), "Buy");
    auto* scroll = dynamic_cast<GameScroll*>(root->getChildByTag(2));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getViewSize(), Size(100, 50));
    // The child of a factory-made scroll view goes into the container, as it does for the built-in
    // class.
    EXPECT_NE(scroll->getContainer()->getChildByTag(20), nullptr);
    auto* item = dynamic_cast<GameItem*>(root->getChildByTag(3));
    ASSERT_NE(item, nullptr);
    // The item had no picture when the factory made it, so 30 x 12 shows that "normalFrame" was
    // applied and the item took the picture's size.
    EXPECT_EQ(item->getContentSize(), Size(30, 12));
}

} // namespace
