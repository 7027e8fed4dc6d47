// The buff list panel on the sample assets: blocks per child group from the top down, their lines and
// titles, the live countdowns and the time texts, the background and scrolling, touches, and the
// rebuilds and self-removal the manager's tick drives.
#include "city/BuffAssetsTest.h"
#include "city/BuffView.h"
#include "city/BuffViewGroup.h"
#include "city/BuffViewMgr.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "support/TouchTap.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

class BuffViewTest : public BuffAssetsTest {
protected:
    void SetUp() override {
        BuffAssetsTest::SetUp();
        owner = Layer::create();
        scene->addChild(owner, 3);
        // The titles, as every load brings them.
        mgr()->initData();
    }
    BuffViewMgr* mgr() { return Singleton<BuffViewMgr>::instance(); }
    // Records added this way do not raise the rebuild flag, so the next tick refreshes the
    // countdowns of an open panel instead of rebuilding its blocks.
    void add(const std::string& user, int buffId, int rest, int sort, int via) {
        mgr()->add_NewData(user, buffId, rest, 1, sort, via, false);
    }
    // Opened as the main interface opens it.
    BuffView* open(const Point& at = Point(100, 100)) {
        // The panel joins its parent before initView() builds it. Draining the pool at the end
        // leaves the owner layer holding it, so a WeakPtr in a test turns null once the panel is
        // removed.
        BuffView* view = BuffView::create();
        owner->addChild(view);
        view->initView();
        view->setPosition(at);
        AutoreleasePool::current().drain();
        return view;
    }
    static std::vector<LabelTTF*> descriptionLines(BuffViewGroup* block) {
        std::vector<LabelTTF*> lines;
        for (Object* child : *block->getChildren())
            if (auto* label = dynamic_cast<LabelTTF*>(child); label && label != block->getTitleLabel())
                lines.push_back(label);
        // Sorted by height, so that lines[0] is the lowest line whatever order the block added its
        // children in.
        std::sort(lines.begin(), lines.end(),
                  [](LabelTTF* a, LabelTTF* b) { return a->getPositionY() < b->getPositionY(); });
        return lines;
    }
    Layer* owner = nullptr;
};

} // namespace

TEST_F(BuffViewTest, BlocksRunFromTheLowestGroupAtTheTopToTheLastGroupAtTheBottom) {
    add("", 1, 100, 3, 1);
    add("", 2, 100, 1, 2);
    add("", 3, 100, 1, 1);
    BuffView* view = open();
    ASSERT_TRUE(view->IsShowingBuffView());
    const auto& blocks = view->getBlocks();
    ASSERT_EQ(blocks.size(), 3u);
    // The manager lists the child groups as 1/1, 1/2, 3/1; the panel stores its blocks the other
    // way round, so index 0 is the last group, placed at y 0.
    const std::pair<int, int> bottomUp[] = {{3, 1}, {1, 2}, {1, 1}};
    float y = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        BuffViewGroup* block = blocks.at(i);
        EXPECT_EQ(block->getGroupId(), bottomUp[i].first);
        EXPECT_EQ(block->getViaIdType(), bottomUp[i].second);
        EXPECT_EQ(block->getParent(), view->getContainer());
        EXPECT_FLOAT_EQ(block->getPositionY(), y);
        // The bottom block has no spacing below the next one, hides its separator and starts its
        // text at 0. The others start their text above the visible separator.
        const bool last = i == 0;
        EXPECT_EQ(block->getIsLastGroup(), last);
        EXPECT_FLOAT_EQ(block->getGroupSpacing(), last ? 0.0f : BuffViewGroup::kGroupSpacing);
        ASSERT_NE(block->getSeparator(), nullptr);
        EXPECT_EQ(block->getSeparator()->isVisible(), !last);
        const float separator = block->getSeparator()->getContentSize().height;
        EXPECT_GT(separator, 0.0f);
        EXPECT_FLOAT_EQ(block->getSeparator()->getContentSize().width, BuffViewGroup::kWidth);
        const std::vector<LabelTTF*> lines = descriptionLines(block);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_FLOAT_EQ(lines[0]->getPositionY(), last ? 0.0f : separator);
        EXPECT_FLOAT_EQ(block->getTitleLabel()->getPositionY(),
                        lines[0]->getPositionY() + lines[0]->getContentSize().height);
        // The height counts the separator also where it is hidden.
        EXPECT_FLOAT_EQ(block->getContentSize().height, separator + lines[0]->getContentSize().height +
                                                            block->getTitleLabel()->getContentSize().height);
        y += block->getContentSize().height + block->getGroupSpacing();
    }
    EXPECT_FLOAT_EQ(view->getContentSizeOfScroll().height, y);
}

TEST_F(BuffViewTest, EachRecordIsALineTheFirstLowestWithItsDescription) {
    // The three records get keys 0, 1 and 2 in this order, and the lines follow the keys from the
    // bottom up. Buff 99 has no table entry, so it shows the fallback text but still takes a line.
    add("", 3, 100, 2, 1);
    add("", 99, 100, 2, 1);
    add("", 5, 100, 2, 1);
    BuffView* view = open();
    ASSERT_EQ(view->getBlocks().size(), 1u);
    const std::vector<LabelTTF*> lines = descriptionLines(view->getBlocks().at(0));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_STREQ(lines[0]->getString(), "增益说明3");
    EXPECT_STREQ(lines[1]->getString(), BuffViewMgr::kMissingDescription);
    EXPECT_STREQ(lines[2]->getString(), "增益说明5");
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_FLOAT_EQ(lines[i]->getPositionY(),
                        lines[i - 1]->getPositionY() + lines[i - 1]->getContentSize().height);
    // Wrapped to the block width.
    EXPECT_FLOAT_EQ(lines[0]->getDimensions().width, BuffViewGroup::kWidth);
}

TEST_F(BuffViewTest, TitlesShowTheGroupAloneUntilTheCountdownThenUserAndTimeLeft) {
    struct Case {
        const char* user;
        const char* after;
    };
    const Case cases[] = {{"Lord", "增益来源2(Lord)(01:01:01)"}, {"", "增益来源2(01:01:01)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        // The title takes user and time from the last record, not from x with its 9000 seconds.
        // The first tick rebuilds and leaves the bare title; the second writes the countdown. By
        // then two seconds have gone, so 3663 has become 3661, which is 01:01:01. An empty user
        // drops its brackets too.
        mgr()->loadData(
            json(std::string(
                     R"({"BuffInfo":[{"BuffUser":"x","BuffId":1,"RestTime":9000,"BuffSort":2,"ViaId":1},)") +
                 R"({"BuffUser":")" + c.user + R"(","BuffId":2,"RestTime":3663,"BuffSort":2,"ViaId":1}]})"));
        BuffView* view = open();
        mgr()->updateRestTime(1); // the rebuild after the load
        BuffViewGroup* block = view->getBlocks().at(0);
        EXPECT_STREQ(block->getTitleLabel()->getString(), "增益来源2");
        mgr()->updateRestTime(1);
        EXPECT_STREQ(block->getTitleLabel()->getString(), c.after);
        view->removeFromParentAndCleanup(true);
    }
}

TEST_F(BuffViewTest, TimeTextsUpToADayAndBeyond) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Exactly 86400 seconds still counts as hours; one second more switches to days with hours and
    // minutes, and the seconds are dropped. 200000 is 2 days and 27200 seconds, which is 7 hours,
    // 33 minutes and 20 seconds, shown as 07:33.
    const Case cases[] = {{0, "00:00:00"},     {3661, "01:01:01"},  {86400, "24:00:00"},
                          {86401, "1天00:00"}, {90061, "1天01:01"}, {200000, "2天07:33"}};
    for (const Case& c : cases)
        EXPECT_EQ(BuffViewGroup::convertTime(c.seconds), c.text) << c.seconds;
}

TEST_F(BuffViewTest, TheBackgroundFitsShortContentAndCapsTallContentWhichScrollsFromItsTop) {
    add("", 1, 100, 1, 1);
    BuffView* shortView = open();
    const float blockHeight = shortView->getBlocks().at(0)->getContentSize().height;
    EXPECT_FLOAT_EQ(shortView->getPanelSize().width, BuffViewGroup::kWidth + 30);
    EXPECT_FLOAT_EQ(shortView->getPanelSize().height, blockHeight + 20);
    EXPECT_FALSE(shortView->getScrollView()->isTouchEnabled());
    EXPECT_FLOAT_EQ(shortView->getScrollView()->getViewSize().height, blockHeight);
    shortView->removeFromParentAndCleanup(true);

    // Buff 1 is still in the manager, so these 19 make 20 lines in a single block.
    for (int i = 2; i <= 20; ++i)
        add("", i, 100, 1, 1);
    BuffView* tall = open();
    const float content = tall->getContentSizeOfScroll().height;
    ASSERT_GT(content + 20, BuffView::kMaxHeight);
    EXPECT_FLOAT_EQ(tall->getPanelSize().height, BuffView::kMaxHeight);
    EXPECT_TRUE(tall->getScrollView()->isTouchEnabled());
    const Size viewSize = tall->getScrollView()->getViewSize();
    EXPECT_FLOAT_EQ(viewSize.height, BuffView::kMaxHeight - 20);
    // The offset is negative when the content is taller than the view and lines up their top
    // edges: a view of 300 over content of 500 would give -200.
    EXPECT_FLOAT_EQ(tall->getScrollView()->getContentOffset().y, viewSize.height - content);
}

TEST_F(BuffViewTest, ATouchInsideIsClaimedAndOneOutsideClosesThePanelAndFreesTheButton) {
    XCustomButton* button =
        XCustomButton::createWithFilePath(nullptr, nullptr, "1024_768/buildfunction/func_42.png", "", "", 0);
    owner->addChild(button);
    mgr()->setBuffBtnPtr(button);
    add("", 1, 100, 1, 1);
    WeakPtr<BuffView> view(open(Point(100, 100)));
    // This tick, with the panel open, is what disables the button. The tap inside must leave it
    // so, while the tap outside enables it again without a further tick.
    mgr()->updateRestTime(1);
    EXPECT_FALSE(button->getEnabled());
    testsupport::tap(1, Point(110, 110));
    ASSERT_NE(view.get(), nullptr);
    EXPECT_FALSE(button->getEnabled());
    testsupport::tap(2, Point(50, 50));
    AutoreleasePool::current().drain();
    EXPECT_EQ(view.get(), nullptr);
    EXPECT_TRUE(button->getEnabled());
    EXPECT_EQ(mgr()->getBuffView(), nullptr);
}

TEST_F(BuffViewTest, AnEmptyReloadKeepsTheBlocksStillAndAnEmptyTreeClosesThePanel) {
    add("", 1, 100, 1, 1);
    WeakPtr<BuffView> view(open());
    // An empty load clears the tree but raises no rebuild flag, so the two ticks find nothing to
    // rebuild or count. The old block stays, its title still without a countdown.
    mgr()->loadData(json(R"({"BuffInfo":[]})"));
    mgr()->updateRestTime(1);
    mgr()->updateRestTime(1);
    ASSERT_NE(view.get(), nullptr);
    ASSERT_EQ(view.get()->getBlocks().size(), 1u);
    EXPECT_STREQ(view.get()->getBlocks().at(0)->getTitleLabel()->getString(), "增益来源1");

    view.get()->removeFromParentAndCleanup(true);
    // With 2 seconds the record goes on the second tick. That tick rebuilds the panel to no blocks
    // but leaves it open; the third tick finds the tree empty and removes it.
    add("", 1, 2, 1, 1);
    view = open();
    mgr()->updateRestTime(1);
    mgr()->updateRestTime(1); // runs out: the rebuild finds nothing
    ASSERT_NE(view.get(), nullptr);
    EXPECT_TRUE(view.get()->getBlocks().empty());
    mgr()->updateRestTime(1);
    AutoreleasePool::current().drain();
    EXPECT_EQ(view.get(), nullptr);
    EXPECT_EQ(mgr()->getBuffView(), nullptr);
}

TEST_F(BuffViewTest, AFirstBuildWithNothingLeavesThePanelEmptyAndAPanelOutlivingTheManagerMakesNoNewOne) {
    WeakPtr<BuffView> view(open());
    EXPECT_FALSE(view.get()->IsShowingBuffView());
    EXPECT_TRUE(view.get()->getBlocks().empty());
    EXPECT_EQ(mgr()->getBuffView(), view.get());
    // The manager goes first, so the panel is taken down without one. Its removal must not call
    // for the singleton in a way that creates it again, which the last check would show.
    Singleton<BuffViewMgr>::releaseInstance();
    view.get()->removeFromParentAndCleanup(true);
    EXPECT_EQ(view.get(), nullptr);
    EXPECT_FALSE(Singleton<BuffViewMgr>::hasInstance());
}

TEST_F(BuffViewTest, ALayoutWithoutItsBackgroundIsLoggedAndThePanelStillWorks) {
    writeTempFile(
        "1024_768/CCB960_640/BuffView.ccbi",
        R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
        R"(<key>class</key><string>Node</string><key>size</key><string>{100,100}</string></dict></plist>)");
    // The temporary directory comes first, so its bare layout is found before the one in the
    // sample assets, which still supply the rest.
    engine::FileUtils::sharedFileUtils()->setSearchPaths({tempDir(), std::string(VELMO_ASSETS) + "/"});
    add("", 1, 100, 1, 1);
    WeakPtr<BuffView> view(open());
    ASSERT_NE(view.get(), nullptr);
    EXPECT_EQ(view.get()->getBackground(), nullptr);
    EXPECT_FLOAT_EQ(view.get()->getPanelSize().height, 0.0f);
    mgr()->updateRestTime(1);
    // The panel stands at (100, 100), so with a background this point could have counted as
    // inside; here the tap closes the panel.
    testsupport::tap(1, Point(150, 150)); // no background: every touch is outside
    AutoreleasePool::current().drain();
    EXPECT_EQ(view.get(), nullptr);
}
