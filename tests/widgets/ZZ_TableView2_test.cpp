// The second list: cells and selections through the forms without the list only, and "GET_CELL".
#include "widgets/ZZ_TableView2.h"

#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "engine/UserDefault.h"
#include "support/CoreTest.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Overrides only the two forms without the list and logs each call as text, so a test can compare
// the order, the number and the new or reused state of the calls in one go.
struct Recorder : ZZ_TableViewDelegate {
    std::vector<std::string> log;
    void tableListCellWithShowed(TableViewCell*, int index, bool isNew) override {
        log.push_back("showed " + std::to_string(index) + (isNew ? " new" : " reused"));
    }
    void TableListCellWithSelected(TableViewCell*, int index) override {
        log.push_back("selected " + std::to_string(index));
    }
};

// Only the forms with the list: this widget never calls them.
struct ListFormsOnly : ZZ_TableViewDelegate {
    // Both forms raise the same counter, so one call of either would show.
    int calls = 0;
    void tableListCellWithShowed(ZZ_TableView*, TableViewCell*, int, bool) override { ++calls; }
    void TableListCellWithSelected(ZZ_TableView*, TableViewCell*, int) override { ++calls; }
};

// Nothing in the game sets rows or a delegate; a subclass can.
struct Rows2 : ZZ_TableView2 {
    // Writes the list's fields directly and reloads nothing. A test calls reloadData() afterwards
    // when it needs cells, or leaves it out to change only the delegate under the existing ones.
    void setUp(ZZ_TableViewDelegate* delegate, int rows, float height) {
        m_pDelegate = delegate;
        m_nRowNumber = rows;
        m_fRowHeight = height;
    }
};

class ZZ_TableView2Test : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        scene = runEmptyScene();
        // The subclass is built with new and init() because the creation functions return the
        // plain list type. The fixture keeps its own reference beside the scene's.
        list = RefPtr<Rows2>::adopt(new Rows2());
        // The view is 200 high, so four rows of 50 fit. The 9 is the tag that the cells must
        // carry.
        ASSERT_TRUE(list->init(Rect(100, 100, 300, 200), Point(100, 100), 9, kScrollViewDirectionVertical,
                               kTableViewFillTopDown));
        scene->addChild(list.get());
    }
    // Takes a point with y counted from the bottom of the screen and flips it, since the
    // dispatcher is fed points with y counted from the top. Beginning and ending at one point
    // makes it a tap and not a drag.
    void tap(int id, const Point& screen) {
        const Point at(screen.x, Director::sharedDirector()->getWinSize().height - screen.y);
        TouchDispatcher::sharedDispatcher()->injectTouchBegan(id, at);
        TouchDispatcher::sharedDispatcher()->injectTouchEnded(id, at);
    }
    Scene* scene = nullptr;
    RefPtr<Rows2> list;
};

} // namespace

TEST_F(ZZ_TableView2Test, CellsAndSelectionsUseTheFormsWithoutTheList) {
    Recorder rec;
    list->setUp(&rec, 10, 50);
    list->reloadData();
    EXPECT_EQ(rec.log,
              (std::vector<std::string>{"showed 0 new", "showed 1 new", "showed 2 new", "showed 3 new"}));
    EXPECT_EQ(list->cellAtIndex(0)->getTag(), 9);
    rec.log.clear();
    // Ten rows are 500 high in a view of 200, so the top of the list lies at offset -300. At -250
    // the view is one row further down: row 0 leaves and its cell returns as row 4.
    list->setContentOffset(Point(0, -250), false);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"showed 4 reused"}));
    rec.log.clear();
    // The tag is spoiled on purpose, so the 9 found after the tap shows that selecting writes it
    // again.
    list->cellAtIndex(2)->setTag(1);
    // The point lies at 225 - 100 + 250 = 375 in the content, which is 125 below its top and so
    // inside row 2 (100 to 150).
    tap(1, Point(200, 225)); // row 2 with the view one row down
    EXPECT_EQ(rec.log, (std::vector<std::string>{"selected 2"}));
    EXPECT_EQ(list->cellAtIndex(2)->getTag(), 9);
    EXPECT_EQ(list->getContentOffset(), Point(0, -250));
}

TEST_F(ZZ_TableView2Test, ATouchOnACellStoresItsIndexAtOnceOnlyWithADelegate) {
    Recorder rec;
    list->setUp(nullptr, 10, 50);
    list->reloadData();
    tap(1, Point(200, 225));
    // The -7 is the fallback passed to the read, so getting it back means that nothing was stored
    // under the key.
    EXPECT_EQ(UserDefault::sharedUserDefault()->getIntegerForKey("GET_CELL", -7), -7);

    // Only the delegate changes here. There is no reload, so the tap lands on the cells made while
    // there was none.
    list->setUp(&rec, 10, 50);
    tap(2, Point(200, 225)); // row 1
    EXPECT_EQ(UserDefault::sharedUserDefault()->getIntegerForKey("GET_CELL", -7), 1);
    tap(3, Point(200, 125)); // row 3
    // Flushed: a fresh read of the settings file sees it.
    UserDefault::resetShared();
    EXPECT_EQ(UserDefault::sharedUserDefault()->getIntegerForKey("GET_CELL", -7), 3);
}

TEST_F(ZZ_TableView2Test, APanelWithOnlyTheListFormsHearsNothing) {
    ListFormsOnly panel;
    list->setUp(&panel, 10, 50);
    list->reloadData();
    tap(1, Point(200, 225));
    EXPECT_EQ(panel.calls, 0);
    // The cells exist, so the zero above means that the calls went to the forms this panel does
    // not override, not that there was nothing to show.
    EXPECT_NE(list->cellAtIndex(0), nullptr);
}

TEST_F(ZZ_TableView2Test, CreationFormsPlaceTheGridAndTheScrollSwitchHolds) {
    // The parent's position is added to the rect's origin: (10 + 5, 20 + 6) gives the (15, 26)
    // expected for the forms that take a parent.
    Node* parent = Node::create();
    parent->setPosition(Point(5, 6));
    ZZ_TableView2* a = ZZ_TableView2::createTable(Rect(10, 20, 100, 100), Point(1, 2),
                                                  kScrollViewDirectionVertical, kTableViewFillTopDown);
    ZZ_TableView2* b = ZZ_TableView2::createTableView(Rect(10, 20, 100, 100), Point(1, 2), 4,
                                                      kScrollViewDirectionHorizontal, kTableViewFillTopDown);
    ZZ_TableView2* c = ZZ_TableView2::createTable(Rect(10, 20, 100, 100), parent,
                                                  kScrollViewDirectionVertical, kTableViewFillTopDown);
    ZZ_TableView2* d = ZZ_TableView2::createListView(Rect(10, 20, 100, 100), parent, 8,
                                                     kScrollViewDirectionVertical, kTableViewFillTopDown);
    for (ZZ_TableView2* l : {a, b, c, d}) {
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getContentSize(), Size(100, 100));
    }
    // Relies on the grid being the list's first child.
    auto gridOf = [](ZZ_TableView2* l) { return static_cast<Node*>(l->getChildren()->objectAtIndex(0)); };
    EXPECT_EQ(gridOf(a)->getPosition(), Point(1, 2));
    EXPECT_EQ(gridOf(c)->getPosition(), Point(15, 26));
    EXPECT_EQ(gridOf(d)->getTag(), 8);
    // Setting a container places the grid anew from the rect's origin and the parent, replacing
    // the (1, 2) given at creation.
    a->setContainer(parent);
    EXPECT_EQ(gridOf(a)->getPosition(), Point(15, 26));

    Recorder rec;
    list->setUp(&rec, 10, 50);
    list->reloadData();
    list->setIsScroll(false);
    const Point at(200, Director::sharedDirector()->getWinSize().height - 275);
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    touches->injectTouchBegan(1, at);
    // These points have y counted from the top, so subtracting 60 moves the finger up the screen.
    // The touch then ends where it began, with the offset still at 200 - 500 = -300 and row 0
    // selected.
    touches->injectTouchMoved(1, Point(at.x, at.y - 60));
    touches->injectTouchEnded(1, at);
    EXPECT_EQ(list->getContentOffset(), Point(0, -300));
    EXPECT_EQ(rec.log.back(), "selected 0");
}
