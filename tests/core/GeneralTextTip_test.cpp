// Text tips: their size rules, paragraph layout, scrolling and the closing touch.
#include "core/views/GeneralTextTip.h"
#include "core/views/GeneralTipCell.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TouchDispatcher.h"
#include "support/CoreTest.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XScale9Sprite.h"
#include "widgets/XScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Wraps the texts in the Array of String objects that initTip and showTextTip take. The order is
// kept, so the first item is the paragraph expected on top of the tip.
Array* lines(const std::vector<std::string>& items) {
    Array* a = Array::create();
    for (const std::string& s : items)
        a->addObject(String::create(s));
    return a;
}

// A layer under the tip that records whether it was touched.
class Under : public Layer {
public:
    // Construct, init, autorelease: the caller gets no reference of its own, so the layer has to
    // be added to a parent to live past the current pool.
    static Under* create() {
        auto* u = new Under();
        u->init();
        u->autorelease();
        return u;
    }
    // Registers as a targeted delegate with priority 0 and swallowing on. A touch is therefore
    // counted here unless a delegate that comes earlier in the dispatcher has swallowed it.
    void registerWithTouchDispatcher() override {
        TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, 0, true);
    }
    // Claims the touch by returning true. The count goes up when a touch begins, so 0 means that
    // not even the start of a touch got through.
    bool ccTouchBegan(Touch*, Event*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

// Runs an empty scene over the test package, so that a tip shown without a parent is found among
// the scene's children. The two static helpers reach into a tip by child index and depend on the
// order in which it adds its parts.
class GeneralTextTipTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        scene = runEmptyScene();
    }
    // Looks at the scene's direct children and returns the first tip, or null when none is open. A
    // tip shown inside another parent is not found this way.
    GeneralTextTip* shownTip() const {
        for (Object* child : *scene->getChildren())
            if (auto* tip = dynamic_cast<GeneralTextTip*>(child)) return tip;
        return nullptr;
    }
    // The scroll view is the tip's second child, after the background. The cast gives null if
    // another kind of node sits there.
    static XScrollView* scrollOf(GeneralTextTip* tip) {
        return dynamic_cast<XScrollView*>(static_cast<Node*>(tip->getChildren()->objectAtIndex(1)));
    }
    static XScale9Sprite* backgroundOf(GeneralTextTip* tip) {
        return dynamic_cast<XScale9Sprite*>(static_cast<Node*>(tip->getChildren()->objectAtIndex(0)));
    }
    Scene* scene = nullptr;
};

} // namespace

// A width of 0 or less, or above 600, becomes 600; one below 400 is raised to 400; values between,
// such as 500, are kept.
TEST_F(GeneralTextTipTest, WidthAndHeightRules) {
    struct Case {
        Size requested;
        float width;
    };
    for (const Case& c : {Case{Size(0, 0), 600}, Case{Size(1000, 300), 600}, Case{Size(100, 300), 400},
                          Case{Size(500, 300), 500}, Case{Size(-5, 300), 600}}) {
        // The object from new already carries one reference; adopt takes that one over instead of
        // adding a second, so the tip is freed at the end of the round.
        RefPtr<GeneralTextTip> tip = RefPtr<GeneralTextTip>::adopt(new GeneralTextTip());
        ASSERT_TRUE(tip->initTip(lines({"短"}), c.requested));
        EXPECT_FLOAT_EQ(tip->getContentSize().width, c.width) << c.requested.width;
        // The text keeps 40 points free on both sides: a tip 500 wide leaves 420 for the scroll
        // view.
        EXPECT_FLOAT_EQ(scrollOf(tip.get())->getViewSize().width, c.width - 80);
    }
    // A height of 0 becomes 400: 40 lines of 22 points are cut to 320 visible.
    std::vector<std::string> many(40, "行");
    // The content is 40 x 22 + 39 x 10 = 1270 points, far more than 320, so the height limit
    // decides the size and not the text.
    RefPtr<GeneralTextTip> tall = RefPtr<GeneralTextTip>::adopt(new GeneralTextTip());
    ASSERT_TRUE(tall->initTip(lines(many), Size(0, 0)));
    EXPECT_EQ(tall->getContentSize(), Size(600, 400));
}

TEST_F(GeneralTextTipTest, ParagraphsStackFromTheTopTenApart) {
    RefPtr<GeneralTextTip> tip = RefPtr<GeneralTextTip>::adopt(new GeneralTextTip());
    ASSERT_TRUE(tip->initTip(lines({"甲", "乙", "丙"}), Size(500, 300)));
    XScrollView* scroll = scrollOf(tip.get());
    ASSERT_NE(scroll, nullptr);
    Node* content = scroll->getContainer();
    ASSERT_EQ(content->getChildrenCount(), 3u);
    std::vector<float> ys;
    std::vector<std::string> texts;
    for (Object* child : *content->getChildren()) {
        auto* cell = static_cast<GeneralTipCell*>(child);
        // The cells come in the order they were added, so positions and texts collected here show
        // the building order as well as the layout.
        ys.push_back(cell->getPositionY());
        for (Object* part : *cell->getChildren())
            if (auto* label = dynamic_cast<LabelTTF*>(part)) texts.push_back(label->getString());
    }
    // Built from the last line up: the first line ends on top.
    EXPECT_EQ(texts, (std::vector<std::string>{"丙", "乙", "甲"}));
    // Lines of the style sheet's nominal 15, 22 on Android.
    EXPECT_EQ(ys, (std::vector<float>{0, 32, 64}));
    // Width 500 - 80 = 420. Height 3 x 22 for the lines and 2 x 10 for the gaps makes 86, with no
    // gap after the last cell.
    EXPECT_EQ(scroll->getContentSize(), Size(420, 86));
    // It fits: no scrolling, the frame hugs the text.
    EXPECT_EQ(scroll->getViewSize(), Size(420, 86));
    EXPECT_FALSE(scroll->isTouchEnabled());
    EXPECT_EQ(scroll->getPosition(), Point(40, 40));
    EXPECT_EQ(scroll->getDirection(), kScrollViewDirectionVertical);
    XScale9Sprite* bg = backgroundOf(tip.get());
    ASSERT_NE(bg, nullptr);
    // The frame is the text plus both margins, 86 + 80 = 166. The requested height of 300 acts as
    // an upper limit, not as a fixed size.
    EXPECT_EQ(bg->getPreferredSize(), Size(500, 166));
    EXPECT_EQ(bg->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(tip->getContentSize(), Size(500, 166));
}

TEST_F(GeneralTextTipTest, ALongTextScrollsAndOpensAtItsTop) {
    std::vector<std::string> many(20, "第一段");
    RefPtr<GeneralTextTip> tip = RefPtr<GeneralTextTip>::adopt(new GeneralTextTip());
    ASSERT_TRUE(tip->initTip(lines(many), Size(600, 200)));
    XScrollView* scroll = scrollOf(tip.get());
    const float content = 20 * 22 + 19 * 10; // 630
    EXPECT_EQ(scroll->getContentSize(), Size(520, content));
    // The visible height is the requested 200 less the two margins of 40.
    EXPECT_EQ(scroll->getViewSize(), Size(520, 120));
    EXPECT_TRUE(scroll->isTouchEnabled());
    // The offset places the bottom edge of the content: 120 - 630 = -510 pushes the excess below
    // the view, which brings the first paragraph to the top. An offset of 0 would open at the last
    // paragraph.
    EXPECT_EQ(scroll->getContentOffset(), Point(0, 120 - content));
    EXPECT_EQ(tip->getContentSize(), Size(600, 200));
}

TEST_F(GeneralTextTipTest, ACellHasItsBulletAtTheFirstLine) {
    GeneralTipCell* cell = GeneralTipCell::create("第一句很长很长很长很长很长", 100);
    ASSERT_NE(cell, nullptr);
    LabelTTF* label = nullptr;
    Sprite* bullet = nullptr;
    for (Object* part : *cell->getChildren()) {
        // The parts are told apart by type, so this test does not depend on the order in which the
        // cell adds them.
        if (auto* l = dynamic_cast<LabelTTF*>(part)) label = l;
        if (auto* s = dynamic_cast<Sprite*>(part)) bullet = s;
    }
    ASSERT_NE(label, nullptr);
    ASSERT_NE(bullet, nullptr);
    // 100 - 12 (bullet) - 10: 78 points; nominal 15 is 22 on Android, 3 characters a line: 13
    // characters on 5 lines.
    EXPECT_EQ(label->getDimensions(), Size(78, 0));
    // Three characters take 66 of the 78 points and a fourth would need 88. Thirteen characters
    // thus wrap to 5 lines, and 5 x 22 = 110.
    EXPECT_EQ(label->getContentSize(), Size(78, 110));
    EXPECT_EQ(label->getFontName(), "FZZhunYuan-M02S");
    EXPECT_FLOAT_EQ(label->getFontSize(), 22);
    // Colour 28 is the text's fill with its outline, not a tint.
    EXPECT_EQ(label->getFontFillColor(), style()->getColorValue(28));
    EXPECT_EQ(label->getColor(), colors::white);
    EXPECT_EQ(label->getStrokeColor(), Color3B(0, 34, 48));
    EXPECT_EQ(label->getAnchorPoint(), Point(0, 0));
    // The text starts after the bullet's 12 points and the gap of 10.
    EXPECT_FLOAT_EQ(label->getPositionX(), 22);
    EXPECT_EQ(cell->getContentSize(), Size(100, 110));
    // The bullet's centre is half its size from the left edge and 3 points more than half its size
    // below the top, at y 101. Measuring from the top keeps it beside the first line however many
    // lines follow.
    EXPECT_EQ(bullet->getPosition(), Point(6, 110 - 6 - 3));
}

TEST_F(GeneralTextTipTest, ShownCentredInItsParentOrTheWindow) {
    Layer* parent = Layer::create();
    parent->setContentSize(Size(800, 600));
    scene->addChild(parent);
    GeneralTextTip::showTextTip(lines({"甲", "乙", "丙"}), Size(500, 300), parent);
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    auto* inParent = static_cast<GeneralTextTip*>(parent->getChildren()->objectAtIndex(0));
    // Centred by the final size of 500 x 166, not the requested 300: (800 - 500) / 2 = 150 and
    // (600 - 166) / 2 = 217.
    EXPECT_EQ(inParent->getPosition(), Point(150, 217));

    GeneralTextTip::showTextTip(lines({"甲"}), Size(400, 300), nullptr);
    GeneralTextTip* inWindow = shownTip();
    ASSERT_NE(inWindow, nullptr);
    const Size win = Director::sharedDirector()->getWinSize();
    // A single line gives 22 + 80 = 102 points of height. Without a parent, the window size is the
    // area to centre in.
    EXPECT_EQ(inWindow->getPosition(), Point((win.width - 400) / 2, (win.height - 102) / 2));
}

TEST_F(GeneralTextTipTest, NothingIsShownWithoutLinesOrSkinSheet) {
    // A null array and an empty one are both accepted and show nothing.
    GeneralTextTip::showTextTip(nullptr, Size(500, 300), nullptr);
    GeneralTextTip::showTextTip(Array::create(), Size(500, 300), nullptr);
    EXPECT_EQ(shownTip(), nullptr);
    FileUtils::sharedFileUtils()->setSearchPaths({tempDir()});
    // Frames that are already cached would still be found after the search path changes, so the
    // cache has to be dropped too before the sheet counts as absent.
    SpriteFrameCache::purgeSharedSpriteFrameCache();
    GeneralTextTip::showTextTip(lines({"甲"}), Size(500, 300), nullptr);
    EXPECT_EQ(shownTip(), nullptr);
    EXPECT_EQ(GeneralTipCell::create("甲", 100), nullptr);
}

TEST_F(GeneralTextTipTest, ATouchAnywhereIsTakenAndClosesTheTipWhenItEnds) {
    Under* under = Under::create();
    scene->addChild(under);
    under->setTouchEnabled(true);
    GeneralTextTip::showTextTip(lines(std::vector<std::string>(30, "规则")), Size(600, 300), nullptr);
    ASSERT_NE(shownTip(), nullptr);
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    // Far outside the tip.
    touches->injectTouchBegan(1, Point(5, 5));
    // The start of the touch takes it but leaves the tip open; the end is what closes it.
    EXPECT_NE(shownTip(), nullptr);
    touches->injectTouchEnded(1, Point(5, 5));
    EXPECT_EQ(shownTip(), nullptr);
    // The count stays 0 after both halves of the touch, so the one that closes the tip does not
    // also act on the layer beneath.
    EXPECT_EQ(under->touches, 0);
    // Once it is gone, touches reach the layer under it again.
    touches->injectTouchBegan(2, Point(5, 5));
    touches->injectTouchEnded(2, Point(5, 5));
    EXPECT_EQ(under->touches, 1);
}

TEST_F(GeneralTextTipTest, TheScrollViewSeesTouchesInsideItFirst) {
    // Thirty paragraphs need 30 x 22 + 29 x 10 = 950 points against 220 visible, so there is room
    // to scroll.
    GeneralTextTip::showTextTip(lines(std::vector<std::string>(30, "规则")), Size(600, 300), nullptr);
    GeneralTextTip* tip = shownTip();
    ASSERT_NE(tip, nullptr);
    XScrollView* scroll = scrollOf(tip);
    const Point before = scroll->getContentOffset();
    // Inside the scroll view (view coordinates: y from the top): drag up by 50 points.
    const Size win = Director::sharedDirector()->getWinSize();
    const Point inside = scroll->convertToWorldSpace(Point(100, 100));
    // World points count y from the bottom while injected touches count it from the top, hence the
    // flip.
    const Point view(inside.x, win.height - inside.y);
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    touches->injectTouchBegan(1, view);
    touches->injectTouchMoved(1, Point(view.x, view.y - 20));
    touches->injectTouchMoved(1, Point(view.x, view.y - 50));
    EXPECT_TRUE(scroll->isDragging());
    // Moving up lowers the view's y but raises the offset. The expected 50 is the whole way from
    // the starting point, not the last step of 30.
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, before.y + 50); // follows the finger up
    EXPECT_FLOAT_EQ(scroll->getContentOffset().x, 0);
    touches->injectTouchEnded(1, Point(view.x, view.y - 50));
    // The scroll view swallows what it claims: scrolling the text leaves the tip open ...
    EXPECT_EQ(shownTip(), tip);
    // ... and a touch outside the text closes it.
    touches->injectTouchBegan(2, Point(5, 5));
    touches->injectTouchEnded(2, Point(5, 5));
    EXPECT_EQ(shownTip(), nullptr);
}
