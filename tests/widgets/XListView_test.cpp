// The paged list view: page changes and the slide lock, sizing, taps and slides, menus inside cells,
// navigation and the stored "cell_index" and "IS_SCROLL".
#include "widgets/XListView.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "engine/UserDefault.h"
#include "support/CoreTest.h"
#include "support/TouchCounter.h"
#include "widgets/XListViewMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Owner : Object {
    std::vector<std::string> log;
    XListView* list = nullptr;
    void selected() { log.push_back("selected " + std::to_string(list->getCurPageIndex())); }
    void scrolled() { log.push_back("scrolled " + std::to_string(list->getCurPageIndex())); }
    void updated(Object* page) {
        log.push_back("update " + std::to_string(static_cast<Node*>(page)->getTag()));
    }
};

// A menu stand-in inside a cell: takes every touch offered and records what follows.
struct CellMenu : Layer {
    std::vector<std::string> log;
    static CellMenu* make() {
        auto* m = new CellMenu();
        m->init();
        m->autorelease();
        return m;
    }
    bool ccTouchBegan(Touch*, Event*) override {
        log.push_back("began");
        return true;
    }
    void ccTouchMoved(Touch*, Event*) override { log.push_back("moved"); }
    void ccTouchEnded(Touch*, Event*) override { log.push_back("ended"); }
    void ccTouchCancelled(Touch*, Event*) override { log.push_back("cancelled"); }
    void registerWithTouchDispatcher() override {} // reached only through the list here
};

Node* page(float w = 100, float h = 80) {
    Node* n = Node::create();
    n->setContentSize(Size(w, h));
    return n;
}

class XListViewTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        scene = runEmptyScene();
        list = XListView::create(0);
        list->setPosition(Point(100, 100));
        scene->addChild(list);
        owner = RefPtr<Owner>::adopt(new Owner());
        owner->list = list;
        list->setSelectedCallback(owner.get(), callfunc_selector(Owner::selected));
        list->setScrollCallback(owner.get(), callfunc_selector(Owner::scrolled));
    }
    void addPages(int n) {
        for (int i = 0; i < n; ++i)
            list->addPage(page());
    }
    void settle() { stepFrames(2, 0.02f); } // the reload runs on the next tick
    Point toView(const Point& screen) const {
        return Point(screen.x, Director::sharedDirector()->getWinSize().height - screen.y);
    }
    void began(int id, const Point& p) {
        TouchDispatcher::sharedDispatcher()->injectTouchBegan(id, toView(p));
    }
    void moved(int id, const Point& p) {
        TouchDispatcher::sharedDispatcher()->injectTouchMoved(id, toView(p));
    }
    void ended(int id, const Point& p) {
        TouchDispatcher::sharedDispatcher()->injectTouchEnded(id, toView(p));
    }
    std::vector<std::string> take() { return std::exchange(owner->log, {}); }
    Scene* scene = nullptr;
    XListView* list = nullptr;
    RefPtr<Owner> owner;
};

} // namespace

TEST_F(XListViewTest, ANewListHasPageZeroAndNoCurrentNode) {
    EXPECT_EQ(list->getCurPageIndex(), 0);
    EXPECT_EQ(list->getCurPageNode(), nullptr);
    EXPECT_EQ(list->getListViewMode(), kXListViewModeBottom);
    EXPECT_EQ(list->getListViewScrollMode(), 0);
    EXPECT_EQ(list->getListView()->getSeparatorStyle(), kListViewCellSeparatorStyleNone);
    EXPECT_EQ(list->getListView()->getDelegate(), list);
}

TEST_F(XListViewTest, TheSecondPageUnlocksSlidingAndGoingBackToOneLocksItAndHidesThePoints) {
    list->setPagePointVisible(true);
    Node* first = page();
    list->addPage(first);
    EXPECT_TRUE(list->getListView()->isSlideLocked());
    EXPECT_FALSE(list->getMenu()->isVisible());
    Node* second = page();
    list->addPage(second);
    EXPECT_FALSE(list->getListView()->isSlideLocked());
    EXPECT_TRUE(list->getMenu()->isVisible());
    EXPECT_EQ(list->getPageCount(), 2);
    list->removePage(second);
    EXPECT_TRUE(list->getListView()->isSlideLocked());
    EXPECT_FALSE(list->getMenu()->isVisible());
    list->removePage(second); // not in the list: the count stays
    EXPECT_EQ(list->getPageCount(), 1);
    EXPECT_EQ(list->getChildrenCount(), 2u); // the inner list and one page-point menu
}

TEST_F(XListViewTest, ScrollDisabledStaysFixedUntilAPageChangeSetsTheLockAgain) {
    addPages(3);
    list->setViewCellNum(1);
    settle();
    list->setScrollEnable(false);
    began(1, Point(150, 140));
    moved(1, Point(60, 140));
    ended(1, Point(60, 140));
    settle();
    EXPECT_FLOAT_EQ(list->getListView()->getScrollAmount(), 0);
    list->addPage(page());
    EXPECT_FALSE(list->getListView()->isSlideLocked());
}

TEST_F(XListViewTest, SixPagesOfAHundredAreSixHundredWideAndPaddingWidensEachPage) {
    addPages(6);
    list->setViewCellNum(6);
    EXPECT_EQ(list->getViewSize(), Size(600, 80));
    EXPECT_EQ(list->getContentSize(), Size(600, 80));
    EXPECT_EQ(list->getListView()->getContentSize(), Size(600, 80));
    list->setPadding(10);
    EXPECT_EQ(list->getViewSize(), Size(660, 80));

    XListView* column = XListView::create(1);
    column->addPage(page(50, 40));
    column->setPadding(5);
    column->setViewCellNum(3);
    EXPECT_EQ(column->getViewSize(), Size(50, 135));
}

TEST_F(XListViewTest, SizingWithoutAPageLogsAnAssertionAndChangesNothing) {
    expectAssertions(1);
    const Size before = list->getContentSize();
    list->setViewCellNum(3);
    EXPECT_EQ(list->getContentSize(), before);
}

TEST_F(XListViewTest, CellsAreBuiltOnTheNextTickAndHandTheirPageToTheUpdateCallback) {
    list->setScrollUpdateCallBack(owner.get(), callfuncO_selector(Owner::updated));
    list->setSelectForeground("", "frame.png"); // both needed: ignored
    addPages(3);
    EXPECT_EQ(list->getListView()->getNumberOfRows(), 0u);
    stepFrames(1, 0.02f);
    EXPECT_EQ(list->getListView()->getNumberOfRows(), 0u);
    stepFrames(1, 0.02f);
    ASSERT_EQ(list->getListView()->getNumberOfRows(), 3u);
    EXPECT_EQ(take(), (std::vector<std::string>{"update 0", "update 1", "update 2"}));
    ListViewCell* cell = list->getListView()->cellAtRow(1);
    EXPECT_EQ(cell->getOpacity(), 0);
    EXPECT_EQ(cell->getSelectionColor(), Color4B(0, 0, 0, 0));
    EXPECT_EQ(cell->getSelectionForeground(), "");
    EXPECT_EQ(list->getPageNode(1)->getParent(), cell);
    EXPECT_EQ(list->getPageNode(1)->getTag(), 1);
    EXPECT_EQ(list->getPageNode(5), nullptr);
    EXPECT_EQ(list->getAllPage().size(), 3u);

    // A page moves to the new cell of its row on the next rebuild.
    list->addPage(page(), 0);
    settle();
    EXPECT_EQ(list->getPageNode(1)->getTag(), 1);
    EXPECT_EQ(list->getPageNode(1)->getParent(), list->getListView()->cellAtRow(1));
    list->addPage(page(), 9); // out of range: ignored
    list->addPage(nullptr);
    EXPECT_EQ(list->getPageCount(), 4);
}

TEST_F(XListViewTest, ATapSetsTheCurrentPageBeforeTheCallbackAndADragToAnotherRowIsNoTap) {
    addPages(4);
    list->setViewCellNum(3);
    settle();
    began(1, Point(250, 140)); // page 1
    ended(1, Point(250, 140));
    EXPECT_EQ(take(), (std::vector<std::string>{"selected 1"}));

    began(2, Point(250, 140));
    moved(2, Point(130, 140)); // slides by 120: page 1 nearest the front
    ended(2, Point(130, 140));
    EXPECT_TRUE(take().empty());
    settle();
    stepFrames(12, 0.02f);
    EXPECT_EQ(take(), (std::vector<std::string>{"scrolled 1"}));
    EXPECT_EQ(list->getCurPageIndex(), 1);
}

TEST_F(XListViewTest, AMenuInACellKeepsItsPressForNinePointsAndIsCancelledAtTen) {
    addPages(3);
    list->setViewCellNum(1);
    settle();
    CellMenu* menu = CellMenu::make();
    list->getListView()->cellAtRow(0)->addChild(menu);
    list->AddMenu(menu);
    list->AddMenu(nullptr);
    EXPECT_TRUE(menu->isTouchEnabled());
    EXPECT_EQ(list->getListView()->getMenuCount(), 1u);

    began(1, Point(150, 140));
    moved(1, Point(141, 140));
    ended(1, Point(141, 140));
    EXPECT_EQ(menu->log, (std::vector<std::string>{"began", "moved", "ended"}));
    EXPECT_TRUE(take().empty()) << "the menu's tap is not also the list's";
    menu->log.clear();

    began(2, Point(150, 140));
    moved(2, Point(140, 140)); // ten points
    moved(2, Point(100, 140));
    EXPECT_TRUE(list->getListView()->isSliding());
    ended(2, Point(100, 140));
    EXPECT_EQ(menu->log, (std::vector<std::string>{"began", "cancelled"}));

    list->RemoveMenu(menu);
    EXPECT_EQ(list->getListView()->getMenuCount(), 0u);
    list->AddMenu(menu);
    list->ReomveAllMenu();
    EXPECT_EQ(list->getListView()->getMenuCount(), 0u);
}

TEST_F(XListViewTest, TouchesStoreTheRowAndTheScrollFlagAndFlushWhenTheyEnd) {
    addPages(3);
    list->setViewCellNum(3);
    settle();
    UserDefault* settings = UserDefault::sharedUserDefault();
    began(1, Point(150, 140));
    EXPECT_EQ(settings->getIntegerForKey("cell_index", -9), 0);
    moved(1, Point(120, 140));
    EXPECT_TRUE(settings->getBoolForKey("IS_SCROLL", false));
    ended(1, Point(120, 140));
    EXPECT_FALSE(settings->getBoolForKey("IS_SCROLL", true));
    UserDefault::resetShared(); // what was flushed reads back
    EXPECT_EQ(UserDefault::sharedUserDefault()->getIntegerForKey("cell_index", -9), 0);

    began(2, Point(150, 300)); // above the list: no row, and not taken
    ended(2, Point(150, 300));
    EXPECT_EQ(UserDefault::sharedUserDefault()->getIntegerForKey("cell_index", -9), -1);
    began(3, Point(350, 140)); // page 2; a cancel flushes too
    moved(3, Point(320, 140));
    TouchDispatcher::sharedDispatcher()->injectTouchCancelled(3, toView(Point(320, 140)));
    UserDefault::resetShared();
    EXPECT_EQ(UserDefault::sharedUserDefault()->getIntegerForKey("cell_index", -9), 2);
    EXPECT_FALSE(UserDefault::sharedUserDefault()->getBoolForKey("IS_SCROLL", true));
}

TEST_F(XListViewTest, TheInnerListRegistersFiftyAheadOfThePanelWithoutSwallowing) {
    addPages(2);
    list->setViewCellNum(2);
    settle();
    EXPECT_EQ(list->getListView()->getTouchPriority(), -200);
    testsupport::TouchCounter* after = testsupport::TouchCounter::make(-190);
    scene->addChild(after);
    began(1, Point(150, 140));
    ended(1, Point(150, 140));
    EXPECT_EQ(take(), (std::vector<std::string>{"selected 0"}));
    EXPECT_EQ(after->began, 1);
}

TEST_F(XListViewTest, NavigationScrollsToThePageAndReportsItThere) {
    addPages(4);
    list->setViewCellNum(1);
    settle();
    list->gotoPrevPage();        // already at the first
    list->gotoPointWhichNode(4); // the page count: ignored
    list->gotoPointWhichNode(-1);
    stepFrames(20, 0.02f);
    EXPECT_TRUE(take().empty());

    list->gotoNextPage();
    stepFrames(14, 0.02f);
    EXPECT_EQ(take(), (std::vector<std::string>{"scrolled 1"}));
    list->gotoPointWhichNodeWihtOutAai(3);
    EXPECT_EQ(take(), (std::vector<std::string>{"scrolled 3"}));
    list->gotoNextPage(); // the last page: nothing
    list->gotoPrevPage();
    stepFrames(14, 0.02f);
    EXPECT_EQ(take(), (std::vector<std::string>{"scrolled 2"}));
    list->gotoLastPage();
    EXPECT_EQ(take(), (std::vector<std::string>{"scrolled 3"}));
    EXPECT_EQ(list->getCurPageNode(), list->getPageNode(3));
    EXPECT_EQ(list->getPageNode(3)->getPosition(), Point(0, 0));

    list->clearPage();
    EXPECT_EQ(list->getCurPageNode(), nullptr);
    EXPECT_EQ(list->getPageCount(), 0);
    list->gotoLastPage();
    EXPECT_TRUE(take().empty());
}

TEST_F(XListViewTest, PagePointsSitByTheirEdgeAndOutOfRangeIndexesAreIgnored) {
    addPages(2);
    list->setViewCellNum(2); // 200 x 80
    struct EdgeCase {
        XListViewMode mode;
        Point at;
    };
    for (const EdgeCase& c :
         {EdgeCase{kXListViewModeLeft, Point(7, 40)}, EdgeCase{kXListViewModeTop, Point(100, 73)},
          EdgeCase{kXListViewModeRight, Point(193, 40)}, EdgeCase{kXListViewModeBottom, Point(100, 7)}}) {
        list->setListViewMode(c.mode);
        list->setPagePointOffset(5);
        EXPECT_EQ(list->getMenu()->getPosition(), c.at) << c.mode;
    }
    Node* item = Node::create();
    list->setPagePoint(19, item);
    list->setPagePoint(20, item);
    list->setPagePoint(-1, item);
    EXPECT_EQ(list->getPagePoint(19), item);
    EXPECT_EQ(list->getPagePoint(20), nullptr);
    list->addPage(page()); // a rebuild drops the items
    EXPECT_EQ(list->getPagePoint(19), nullptr);
}
