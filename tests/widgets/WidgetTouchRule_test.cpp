// Every touch widget claims no touch while it is hidden or stands inside a hidden node; a hit area
// hidden on purpose still claims while its containers are shown.
#include "WidgetTest.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "support/PictureFixtures.h"
#include "support/TouchClaim.h"
#include "widgets/CircleProgress.h"
#include "widgets/FDPixelSprite.h"
#include "widgets/RadioButtonGroup.h"
#include "widgets/XAnimationButton.h"
#include "widgets/XButton.h"
#include "widgets/XButtonTip.h"
#include "widgets/XCustomButton.h"
#include "widgets/XItemIcon.h"
#include "widgets/XSpriteButton.h"
#include "widgets/ZoomEffectButton.h"
#include "widgets/xEditBox.h"
#include "widgets/xLineLabel.h"
#include "widgets/xMenuButton.h"
#include "widgets/xSlider.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// A widget made in a container: the node to hide, the handler the dispatcher would call and the node
// whose bounding box is the place a finger takes it at.
struct Made {
    // The node whose own visible flag the test switches.
    Node* widget = nullptr;
    // Kept apart from the widget because the touch interface is a separate base class, and the
    // claim is asked of it directly.
    TouchDelegate* handler = nullptr;
    // Often a child such as an icon or thumb, since a widget's own box need not cover what the
    // finger touches.
    Node* place = nullptr;
};

class WidgetTouchRuleTest : public WidgetTest {
protected:
    // The centre of the place's bounding box, in world points.
    static Point hitPoint(const Node* place) {
        // A bounding box is given in the coordinates of the node's parent, so the conversion has
        // to go through the parent and not through the place itself.
        const Rect box = place->boundingBox();
        const Point centre(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
        // A node without a parent has no space to convert from, so its centre is used as it
        // stands.
        return place->getParent() ? place->getParent()->convertToWorldSpace(centre) : centre;
    }
    // Whether the widget claims a touch that begins at its place; a claim is cancelled at once.
    bool claims(const Made& made) {
        // A new id for each question keeps one touch from being taken for the continuation of an
        // earlier one.
        return testsupport::claimsAt(made.handler, hitPoint(made.place), ++m_touchId);
    }
    // Writes a 16 x 16 picture with alpha 255 in every pixel, so the sprite's centre cannot fall
    // on a transparent spot and refuse the touch for that reason.
    std::string opaquePicture() {
        testsupport::Bytes rgba;
        for (int i = 0; i < 16 * 16; ++i)
            rgba.insert(rgba.end(), {200, 100, 50, 255});
        const std::string path = tempPath("opaque.png");
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns a string.
        EXPECT_TRUE(testsupport::writeBytes(path, testsupport::encodePng(rgba, 16, 16)));
        return path;
    }

    int m_touchId = 0;
};

TEST_F(WidgetTouchRuleTest, AHiddenWidgetOrOneInAHiddenNodeClaimsNoTouchAndAShownOneDoes) {
    // The frames must be in the cache before the cases run, since many of the widgets are made
    // from frames of this sheet.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        "1024_768/skin1024_768/component.plist");
    Receiver* r = receiver.get();
    const std::string picture = opaquePicture();
    const struct Case {
        const char* kind;
        // Makes the widget inside the given node and tells how to touch it. It runs once per case,
        // inside the loop, so just one case's widget stands in the scene at a time.
        std::function<Made(Node*)> make;
    } cases[] = {
        {"XCustomButton",
         [r](Node* in) {
             XCustomButton* b = XCustomButton::create(r, callfunc_selector(Receiver::onClick), "buttonUp.png",
                                                      "", "", "component.plist", -25);
             b->setPosition(Point(40, 30));
             in->addChild(b);
             return Made{b, b, b};
         }},
        {"XButton",
         [r](Node* in) {
             XButton* b = XButton::create("OK", r, callfunc_selector(Receiver::onClick), 0, 50, 49, 1, 0);
             in->addChild(b);
             return Made{b, b, b};
         }},
        {"ZoomEffectButton",
         [r](Node* in) {
             ZoomEffectButton* b = ZoomEffectButton::create();
             b->setTarGet(callfuncO_selector(Receiver::onSender), r, "buttonUp.png", "component.plist", 50,
                          nullptr);
             b->setPosition(Point(100, 100));
             in->addChild(b);
             // The picture is a node of its own inside the button, so the finger is aimed at the
             // icon's box and not at the button's.
             return Made{b, b, b->getIconObj()};
         }},
        {"XAnimationButton",
         [r](Node* in) {
             XAnimationButton* b = XAnimationButton::create();
             in->addChild(b);
             // The button is already in the container when its animation is set, and the sprite
             // asked for below exists only once this call has made it.
             b->setAnimationButton("component.plist", "aniChest", 4, 0.1f, -10,
                                   callfuncO_selector(Receiver::onSender), r, nullptr);
             return Made{b, b, b->getAniSprite()};
         }},
        {"XButtonTip",
         [r](Node* in) {
             XButtonTip* b = XButtonTip::create();
             in->addChild(b);
             b->setMyButWithFrameName("buttonUp.png", callfuncO_selector(Receiver::onSender), r, nullptr, 0);
             // The icon is made by the call above, so the lookup by tag has to follow it; a null
             // place would stop the test at its assertion.
             return Made{b, b, b->getChildByTag(XButtonTip::kIconTag)};
         }},
        {"xMenuButton",
         [r](Node* in) {
             xMenuButton* b =
                 xMenuButton::create("a", r, callfuncO_selector(Receiver::onSender), 1, 120, 40, "mask.png");
             b->setPosition(Point(10, 10));
             in->addChild(b);
             return Made{b, b, b};
         }},
        {"CircleProgress",
         [r](Node* in) {
             CircleProgress* c =
                 CircleProgress::create("goodsTip.png", "iconCopper.png", 0.5f, 100, "component.plist");
             c->setPosition(Point(50, 50));
             in->addChild(c);
             c->addClickCallBack(callfuncO_selector(Receiver::onSender), r, -300);
             // The click callback is added before the touch area is asked for, and after the
             // widget has entered the scene.
             return Made{c, c, c->getTouchArea()};
         }},
        {"FDPixelSprite",
         [r, picture](Node* in) {
             // The lambda holds its own copy of the path, which the sprite is loaded from when the
             // case runs.
             FDPixelSprite* s = FDPixelSprite::createWithFilePath(
                 picture, r, callfuncO_selector(Receiver::onSender), nullptr, -10);
             s->setPosition(Point(60, 60));
             in->addChild(s);
             return Made{s, s, s};
         }},
        {"XItemIcon",
         [r](Node* in) {
             XItemIcon* icon = XItemIcon::create();
             icon->setPosition(Point(50, 50));
             in->addChild(icon);
             icon->setTouchCallBack(r, callfuncO_selector(Receiver::onSender));
             return Made{icon, icon, icon->getUnselectedFrame()};
         }},
        {"xLineLabel",
         [r](Node* in) {
             xLineLabel* l = xLineLabel::create();
             l->setStr("a link", true);
             l->setClickFun(r, callfunc_selector(Receiver::onClick));
             in->addChild(l);
             // The text is set before the label is used as the place, because an empty label would
             // give no box worth aiming at.
             return Made{l, l, l->getLabel()};
         }},
        {"RadioButtonGroup",
         [](Node* in) {
             Array* texts = Array::create();
             for (const char* t : {"a", "b"})
                 texts->addObject(String::create(t));
             RadioButtonGroup* g = RadioButtonGroup::create(texts, 2, Size(400, 40), 1, kRadioHorizontal);
             in->addChild(g);
             return Made{g, g, g};
         }},
        {"xSlider",
         [](Node* in) {
             xSlider* s = xSlider::create();
             s->setSize(396, 55);
             s->setRealMaxValue(10);
             s->setValue(5, 10);
             in->addChild(s);
             // The finger is aimed at the thumb, whose place depends on the value, so size,
             // maximum and value are all set first.
             return Made{s, s, s->getThrumb()};
         }},
        {"xEditBox",
         [](Node* in) {
             xEditBox* b = xEditBox::create(Size(200, 40), LabelTTF::create("", "Arial", 20),
                                            LabelTTF::create("type here", "Arial", 20), Node::create(),
                                            xEditBox::kTypePlain);
             in->addChild(b);
             return Made{b, b, b};
         }},
        {"XSpriteButton",
         [r](Node* in) {
             XSpriteButton* b = XSpriteButton::create("buttonUp.png", 2, "component.plist", r,
                                                      callfuncO_selector(Receiver::onSender), false, 0.2f);
             b->setPosition(Point(10, 10));
             in->addChild(b);
             return Made{b, b, b};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Node* box = Node::create();
        holder->addChild(box);
        const Made made = c.make(box);
        ASSERT_NE(made.widget, nullptr);
        ASSERT_NE(made.place, nullptr);
        // Proves that the chosen point can be claimed at all; without this check the refusals
        // below could pass merely because the finger missed.
        EXPECT_TRUE(claims(made)) << "shown";
        made.widget->setVisible(false);
        EXPECT_FALSE(claims(made)) << "hidden";
        made.widget->setVisible(true);
        // The widget is made visible again just before, so its own flag is on and the refusal can
        // come only from the container.
        box->setVisible(false);
        EXPECT_FALSE(claims(made)) << "inside a hidden node";
        // The holder is hidden before the box is shown again. At the next check the widget and its
        // box are both visible and the holder alone is hidden, so a rule that looked just one
        // level up would fail here.
        holder->setVisible(false);
        box->setVisible(true);
        EXPECT_FALSE(claims(made)) << "inside a hidden node two levels up";
        holder->setVisible(true);
        // Shows that the earlier refusals left nothing behind: the widget claims again as soon as
        // the whole chain is visible.
        EXPECT_TRUE(claims(made)) << "shown again";
        // Takes the widget out of the scene, so that it cannot stay in the way of the next case.
        box->removeFromParentAndCleanup(true);
    }
}

TEST_F(WidgetTouchRuleTest, AHitAreaHiddenOnPurposeClaimsWhileItsContainersAreShown) {
    Receiver* r = receiver.get();
    const std::string picture = opaquePicture();
    const struct Case {
        const char* kind;
        std::function<Node*(Node*)> make; // hidden on purpose, in the container
    } cases[] = {
        {"XCustomButton",
         [r](Node* in) {
             XCustomButton* b = XCustomButton::create(r, callfunc_selector(Receiver::onClick), "buttonUp.png",
                                                      "", "", "component.plist", -25);
             b->setVisible(false);
             // The mark lifts the rule for the widget's own visible flag and not for its
             // containers, which the loop below checks one after the other.
             b->setHiddenHitArea(true);
             in->addChild(b);
             return b;
         }},
        {"FDPixelSprite",
         [r, picture](Node* in) {
             FDPixelSprite* s = FDPixelSprite::createWithFilePath(
                 picture, r, callfuncO_selector(Receiver::onSender), nullptr, -10);
             s->setVisible(false);
             s->setHiddenHitArea(true);
             in->addChild(s);
             return s;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Node* box = Node::create();
        holder->addChild(box);
        Node* area = c.make(box);
        ASSERT_NE(area, nullptr);
        // The factories return a plain node, so the touch interface is found by a cast across base
        // classes. It gives null for a node that takes no touches, which the assertion below
        // catches.
        const Made made{area, dynamic_cast<TouchDelegate*>(area), area};
        ASSERT_NE(made.handler, nullptr);
        EXPECT_TRUE(claims(made));
        box->setVisible(false);
        EXPECT_FALSE(claims(made)) << "its container is hidden";
        // The container has to be visible again, or the tap through the dispatcher would be
        // refused like the claim before it.
        box->setVisible(true);
        // Through the dispatcher, as the check box's hidden button and the camp maps take a tap.
        const std::size_t before = receiver->clicks + receiver->senders.size();
        testsupport::tap(++m_touchId, hitPoint(area));
        // One case reports through onClick and the other through onSender, so the sum is compared:
        // whichever is used, a tap must add exactly 1.
        EXPECT_EQ(receiver->clicks + receiver->senders.size(), before + 1);
        box->removeFromParentAndCleanup(true);
    }
}

} // namespace
