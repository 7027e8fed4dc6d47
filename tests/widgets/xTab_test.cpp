// The tab panel and its tab buttons: rows of both styles (spacing, centring on the window), the page
// switch by index and by click (callbacks by position and by target, the current tab's look), a switch
// to an index with no page, the close and ask-before-close hooks, weak callbacks and page ownership.
#include "widgets/xTab.h"

#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "widgets/WidgetTest.h"
#include "widgets/XmyButton.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::tap;

namespace {

// A page that counts its closes and refreshes. close must go on to the base, or the page would be
// counted as closed without the base's own work being done.
struct Page : BaseView {
    int closes = 0;
    int refreshes = 0;
    // Raw pointers, null included. They are only compared, and being listed here does not keep an
    // argument alive.
    std::vector<Object*> args;
    void close() override {
        ++closes;
        BaseView::close();
    }
    void refresh(Object* arg) {
        ++refreshes;
        args.push_back(arg);
    }
    // Nothing here autoreleases the page, so each one made has to be handed to initWithLayers or
    // it leaks.
    static Page* make() {
        auto* p = new Page();
        p->init();
        return p; // the tab takes this reference over
    }
};

// A callback target that is not a page. Its three counters keep apart the question from showTip,
// the close callback and the callbacks added with addFun.
struct Owner : Object {
    int asks = 0;
    int closes = 0;
    int others = 0;
    void ask(Object*) { ++asks; }
    void closed() { ++closes; }
    void other(Object*) { ++others; }
};

class xTabTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        owner = RefPtr<Owner>::adopt(new Owner());
    }
    // A style-1 tab of two pages and `titles` tabs, on the scene at (0, 0), a callback per page.
    xTab* makeTab(int style = 1, int titles = 2) {
        xTab* tab = xTab::create(Size(600, 400), style);
        p0 = Page::make();
        p1 = Page::make();
        // Pages, titles and callbacks are matched by order alone: the first of each belongs to
        // index 0. The nullptr ends the variable argument list, and without it the call would read
        // past its arguments.
        tab->initWithLayers(p0, p1, nullptr);
        if (titles == 2)
            tab->intiLabel("A", "B", nullptr);
        else
            tab->intiLabel("A", "B", "C", nullptr);
        // Here the nullptr is no end mark: it is the argument that refresh will receive.
        tab->addFun(p0, callfuncO_selector(Page::refresh), nullptr);
        tab->addFun(p1, callfuncO_selector(Page::refresh), nullptr);
        scene->addChild(tab);
        return tab;
    }
    static bool shows(XmyButton* b, const char* frame) { return showsFrame(b->getFace(), frame); }
    // Can serve as a touch point only because the tab stands at (0, 0) on the scene; a tab placed
    // elsewhere would need its offset added.
    static Point centre(XmyButton* b) {
        const Rect box = b->boundingBox();
        return Point(box.getMidX(), box.getMidY());
    }
    RefPtr<Owner> owner;
    // Borrowed: the tab owns the pages, so these are good only while it lives. They stay null in a
    // test that makes no pages.
    Page* p0 = nullptr;
    Page* p1 = nullptr;
};

TEST_F(xTabTest, StyleOneTabsRunFromNinetyEightApartBelowTheTop) {
    xTab* tab = makeTab();
    EXPECT_EQ(tab->getTabStyle(), 1);
    EXPECT_EQ(tab->getContentSize(), Size(600, 400));
    ASSERT_EQ(tab->getButtonCount(), 2);
    XmyButton* a = tab->getTabBtnByIndex(0);
    XmyButton* b = tab->getTabBtnByIndex(1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getContentSize(), Size(100, 36));
    EXPECT_EQ(a->getPosition(), Point(90, 391));
    // The first tab's x of 90, its width of 100 and a gap of 8 give 198.
    EXPECT_EQ(b->getPosition(), Point(198, 391));
    EXPECT_EQ(a->getTag(), 0);
    EXPECT_EQ(b->getTag(), 1);
    EXPECT_EQ(a->getAnchorPoint(), Point(0, 0));
    EXPECT_STREQ(a->getLabel()->getString(), "A");
    EXPECT_EQ(a->getLabel()->getFontFillColor(), Color3B(68, 240, 255));
    EXPECT_EQ(a->getLabel()->getStrokeColor(), Color3B(4, 43, 59));
    EXPECT_FLOAT_EQ(a->getLabel()->getStrokeSize(), 3);
    EXPECT_EQ(a->getLabel()->getShadowOffset(), Size(0, -2));
    // Before any switch no tab is marked.
    EXPECT_TRUE(a->getEnabled());
    EXPECT_TRUE(b->getEnabled());
    EXPECT_EQ(tab->getTabBtnByIndex(2), nullptr);
    EXPECT_EQ(tab->getTabBtnByIndex(-1), nullptr);
    // This is the tab's centre and not its corner: 198 + 100 / 2 = 248 and 391 + 36 / 2 = 409. An
    // index without a tab gives (0, 0).
    EXPECT_EQ(tab->getBtnPosByIndex(1), Point(248, 409));
    EXPECT_EQ(tab->getBtnPosByIndex(5), Point(0, 0));
    // Page 0 is shown at once, with no callback.
    EXPECT_EQ(p0->getParent(), tab->getPageHolder());
    EXPECT_EQ(p0->refreshes, 0);
}

TEST_F(xTabTest, AnyStyleButTwoIsStyleOne) {
    for (int style : {0, 3, -1, 1}) {
        SCOPED_TRACE(style);
        xTab* tab = xTab::create(Size(300, 200), style);
        EXPECT_EQ(tab->getTabStyle(), 1);
    }
    EXPECT_EQ(xTab::create(Size(300, 200), 2)->getTabStyle(), 2);
}

TEST_F(xTabTest, StyleTwoRowsAreCentredOnTheWindow) {
    // Tabs are 200 wide but stand 140 apart, so neighbours overlap by 60. A row of three starts
    // one step left of the lone tab's 380, at 240, and ends one step right, at 520, which keeps
    // the row's middle in place.
    struct Case {
        int titles;
        std::vector<float> xs;
    } cases[] = {{1, {380}}, {3, {240, 380, 520}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titles);
        xTab* tab = xTab::create(Size(600, 400), 2);
        if (c.titles == 1)
            tab->intiLabel("A", nullptr);
        else
            tab->intiLabel("A", "B", "C", nullptr);
        for (int i = 0; i < c.titles; ++i) {
            XmyButton* b = tab->getTabBtnByIndex(i);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->getContentSize().width, 200);
            EXPECT_EQ(b->getPosition(), Point(c.xs[static_cast<size_t>(i)], 360));
            EXPECT_EQ(b->getLabel()->getPosition(), Point(100, 28));
        }
    }
}

TEST_F(xTabTest, SwitchToShowsThePageRunsItsCallbackAndMarksItsTab) {
    xTab* tab = makeTab();
    tab->switchTo(1);
    EXPECT_EQ(tab->getCurrentIndex(), 1);
    EXPECT_EQ(p1->getParent(), tab->getPageHolder());
    EXPECT_EQ(p0->getParent(), nullptr);
    // Page 0 has been on show since initWithLayers, so this first switch already has a page to
    // close.
    EXPECT_EQ(p0->closes, 1);
    EXPECT_EQ(p1->refreshes, 1);
    EXPECT_EQ(p0->refreshes, 0);
    XmyButton* a = tab->getTabBtnByIndex(0);
    XmyButton* b = tab->getTabBtnByIndex(1);
    // The current tab is the disabled one and shows tabLabelUp.png, while the enabled ones show
    // tabLabelDisable.png. Being disabled also keeps it from taking another tap.
    EXPECT_FALSE(b->getEnabled());
    EXPECT_TRUE(shows(b, "tabLabelUp.png"));
    EXPECT_TRUE(a->getEnabled());
    EXPECT_TRUE(shows(a, "tabLabelDisable.png"));
    EXPECT_EQ(a->getLabel()->getFontFillColor(), Color3B(105, 192, 224));
    EXPECT_EQ(a->getLabel()->getStrokeColor(), Color3B(3, 36, 49));
    EXPECT_EQ(b->getLabel()->getFontFillColor(), Color3B(68, 240, 255));

    // The shown index again: closed, re-added and refreshed once more.
    tab->switchTo(1);
    EXPECT_EQ(p1->closes, 1);
    EXPECT_EQ(p1->refreshes, 2);
    EXPECT_EQ(p1->getParent(), tab->getPageHolder());
    // The page's tag is 0 although its index is 1, so a page cannot be told by its tag; the tab
    // buttons are the ones tagged with the index.
    EXPECT_EQ(p1->getTag(), 0);
}

TEST_F(xTabTest, ClicksSwitchByTagAndRunOnlyTheCallbacksOfThatPage) {
    xTab* tab = makeTab();
    // A click picks callbacks by target, running those aimed at the page it shows, whereas
    // switchTo picks by position. This entry is aimed at no page, so no click below may run it.
    tab->addFun(owner.get(), callfuncO_selector(Owner::other), nullptr); // position 2: no page
    // Tapping the shown tab only marks it.
    tap(1, centre(tab->getTabBtnByIndex(0)));
    EXPECT_FALSE(tab->getTabBtnByIndex(0)->getEnabled());
    // Page 0 is already on show, so the tap neither closes nor refreshes it. switchTo with the
    // shown index does both.
    EXPECT_EQ(p0->refreshes, 0);
    EXPECT_EQ(p0->closes, 0);

    tap(2, centre(tab->getTabBtnByIndex(1)));
    EXPECT_EQ(tab->getCurrentIndex(), 1);
    EXPECT_EQ(p1->refreshes, 1);
    EXPECT_EQ(p0->closes, 1);
    EXPECT_FALSE(tab->getTabBtnByIndex(1)->getEnabled());
    EXPECT_TRUE(tab->getTabBtnByIndex(0)->getEnabled());
    EXPECT_EQ(owner->others, 0);
    // The current tab is disabled: a tap on it reaches nothing.
    tap(3, centre(tab->getTabBtnByIndex(1)));
    EXPECT_EQ(p1->refreshes, 1);
}

TEST_F(xTabTest, ACallbackWithAnotherTargetRunsBySwitchToOnly) {
    xTab* tab = xTab::create(Size(600, 400), 1);
    p0 = Page::make();
    p1 = Page::make();
    tab->initWithLayers(p0, p1, nullptr);
    tab->intiLabel("A", "B", nullptr);
    // Both entries are aimed at the owner. The tap finds none aimed at page 1 and runs nothing,
    // while switchTo(0) takes the entry at position 0 whatever its target is.
    tab->addFun(owner.get(), callfuncO_selector(Owner::other), nullptr);
    tab->addFun(owner.get(), callfuncO_selector(Owner::other), nullptr);
    scene->addChild(tab);
    tap(1, centre(tab->getTabBtnByIndex(1)));
    EXPECT_EQ(owner->others, 0);
    tab->switchTo(0);
    EXPECT_EQ(owner->others, 1);
}

TEST_F(xTabTest, ASwitchToAnIndexWithNoPageChangesNothing) {
    // The test tries a missing page three times: switchTo(2), switchTo(-1) and the tap on the
    // third tab.
    expectAssertions(3);
    xTab* tab = makeTab(1, 3);
    tab->switchTo(1);
    // 2 has a tab but no page, and -1 has neither. The index has to be checked before the shown
    // page is closed, or the panel would be left empty; that is why closes must stay at 0.
    for (int bad : {2, -1}) {
        SCOPED_TRACE(bad);
        tab->switchTo(bad);
        EXPECT_EQ(tab->getCurrentIndex(), 1);
        EXPECT_EQ(p1->getParent(), tab->getPageHolder());
        EXPECT_EQ(p1->closes, 0);
        EXPECT_FALSE(tab->getTabBtnByIndex(1)->getEnabled());
        EXPECT_TRUE(tab->getTabBtnByIndex(2)->getEnabled());
    }
    // The third tab has no page: its tap changes nothing either.
    tap(1, centre(tab->getTabBtnByIndex(2)));
    EXPECT_EQ(tab->getCurrentIndex(), 1);
    EXPECT_TRUE(tab->getTabBtnByIndex(2)->getEnabled());
    EXPECT_FALSE(tab->getTabBtnByIndex(1)->getEnabled());
    EXPECT_EQ(p1->refreshes, 1);
    EXPECT_EQ(tab->getViewByIndex(2), nullptr);
}

TEST_F(xTabTest, ShowTipAsksWhileFlaggedAndCloseRunsTheCloseCallback) {
    xTab* tab = makeTab();
    EXPECT_EQ(tab->showTip(), 0);
    // Setting the callback also raises the flag: showTip returns 1 next without any
    // setShowTip(true).
    tab->setShowTipFun(owner.get(), callfuncO_selector(Owner::ask));
    EXPECT_EQ(tab->showTip(), 1);
    EXPECT_EQ(owner->asks, 1);
    tab->setShowTip(false);
    EXPECT_EQ(tab->showTip(), 0);
    EXPECT_EQ(owner->asks, 1);
    tab->close();
    EXPECT_EQ(owner->closes, 0);
    tab->setCloseCallBackFun(owner.get(), callfunc_selector(Owner::closed));
    tab->close();
    EXPECT_EQ(owner->closes, 1);
    // Weak: a gone owner is not called.
    owner = nullptr;
    tab->setShowTip(true);
    // The result follows the flag and not the call: the target is gone and nobody is asked, yet it
    // is 1.
    EXPECT_EQ(tab->showTip(), 1);
    tab->close();
}

TEST_F(xTabTest, CallbackArgumentsAreKeptAndGoneTargetsSkipped) {
    xTab* tab = xTab::create(Size(600, 400), 1);
    p0 = Page::make();
    p1 = Page::make();
    tab->initWithLayers(p0, p1, nullptr);
    RefPtr<Object> arg = RefPtr<Object>::adopt(new Object());
    WeakPtr<Object> weakArg(arg.get());
    {
        // Dies at the end of the block and leaves a dead target at position 0. The entry keeps its
        // place, so the callback added next still belongs to page 1.
        RefPtr<Owner> gone = RefPtr<Owner>::adopt(new Owner());
        tab->addFun(gone.get(), callfuncO_selector(Owner::other), nullptr);
    }
    tab->addFun(p1, callfuncO_selector(Page::refresh), arg.get());
    // Gives up the test's own reference, so the object lives on only if addFun took one. Arguments
    // are held strongly, targets weakly.
    arg = nullptr;
    ASSERT_NE(weakArg.get(), nullptr); // the tab keeps it
    tab->switchTo(0);                  // a gone target: nothing runs
    tab->switchTo(1);
    ASSERT_EQ(p1->args.size(), 1u);
    EXPECT_EQ(p1->args[0], weakArg.get());
}

TEST_F(xTabTest, TheTabOwnsItsPages) {
    // Weak, so that watching the pages does not itself keep them alive.
    WeakPtr<Page> page0, page1;
    {
        // This reference carries the tab through the first step, when the pool drains. It ends
        // with the block, and the tab and its pages must then go.
        RefPtr<xTab> tab(xTab::create(Size(600, 400), 1));
        Page* a = Page::make();
        Page* b = Page::make();
        page0 = a;
        page1 = b;
        tab->initWithLayers(a, b, nullptr);
        EXPECT_EQ(tab->getLayerlist()->count(), 2u);
        EXPECT_EQ(tab->getViewByIndex(1), b);
        engine::Director::sharedDirector()->step(0); // the pool drains: the tab holds them
        EXPECT_NE(page1.get(), nullptr);
    }
    // Drains whatever the teardown left in the pool before the pages are looked for.
    engine::Director::sharedDirector()->step(0);
    EXPECT_EQ(page0.get(), nullptr);
    EXPECT_EQ(page1.get(), nullptr);
}

TEST_F(xTabTest, TabButtonsWithoutTheirSheetAreNotMade) {
    // A sheet that cannot be loaded makes create return null, so callers have to check the result
    // before using the button.
    EXPECT_EQ(XmyButton::create("x", receiver.get(), callfuncO_selector(Receiver::onSender),
                                "tabLabelDisable.png", "", "", "missing.plist", -25),
              nullptr);
    XmyButton* plain = XmyButton::create("x", receiver.get(), callfuncO_selector(Receiver::onSender),
                                         "tabLabelDisable.png", "", "", "component.plist", -25);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getSelectedPic(), "tabLabelDisable.png");
    EXPECT_EQ(plain->getDisabledPic(), "tabLabelDisable.png");
    holder->addChild(plain);
    // All three pictures are the same frame on this button, so disabling it leaves its look
    // unchanged.
    plain->setEnabled(false);
    EXPECT_TRUE(shows(plain, "tabLabelDisable.png"));
    plain->setTitleOffset(Point(3, 4));
    EXPECT_EQ(plain->getLabel()->getPosition(), Point(3, 4));
    plain->setTitleColor(28);
    // setTitleScale takes a text and puts it in the label; the string check below relies on that.
    plain->setTitleScale("new");
    EXPECT_STREQ(plain->getLabel()->getString(), "new");
}

TEST_F(xTabTest, TheCurrentStyleTwoTabIsDrawnOverItsNeighbours) {
    xTab* tab = xTab::create(Size(600, 400), 2);
    p0 = Page::make();
    p1 = Page::make();
    tab->initWithLayers(p0, p1, nullptr);
    tab->intiLabel("A", "B", nullptr);
    scene->addChild(tab);
    // No callback was added to this tab, so the switch finds none at position 1 and just shows the
    // page and marks its tab.
    tab->switchTo(1);
    // Tabs of this style overlap, so the current one is raised to order 2 to cover the edges of
    // its neighbours at 1. Moving to another tab has to lower the old one again, or both would be
    // on top.
    EXPECT_EQ(tab->getTabBtnByIndex(1)->getZOrder(), 2);
    EXPECT_EQ(tab->getTabBtnByIndex(0)->getZOrder(), 1);
    EXPECT_EQ(tab->getTabBtnByIndex(1)->getLabel()->getFontFillColor(), Color3B(255, 246, 102));
    EXPECT_EQ(tab->getTabBtnByIndex(0)->getLabel()->getFontFillColor(), Color3B(173, 150, 109));
    EXPECT_EQ(tab->getTabBtnByIndex(0)->getLabel()->getStrokeColor(), Color3B(28, 18, 11));
    EXPECT_TRUE(shows(tab->getTabBtnByIndex(1), "tabStyle2_s.png"));
    // The tab's buttons come before the panels' usual ones.
    EXPECT_EQ(tab->getTabBtnByIndex(0)->getBtnTouchPriority(), -175);
}

} // namespace
