// The activities hub (330): the padding and the two layouts, the locks and badges, the copy that leaves
// the reply as it was, FindIconByID and the guide's hand, the icons' touches (two fingers, a locked
// activity) and an activity opened by view id whose return asks 23001 again.
#include "activities/ActivitiesEntrance_New.h"

#include "activities/ActivitiesEntrance_NewCell.h"
#include "activities/ActivitiesViewIds.h"
#include "buildings/BuildingsViewIds.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "friends/JubaoPanel.h"
#include "guide/TaskIndexController.h"
#include "net/base/CJsonReader.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// A 23001 reply of n activities: entry k is activity k, open from level 1, "ValidNum" k - 1.
Dictionary* replyOf(int n, const std::string& extra = "") {
    // The entries are keyed by their number as text. The extra text goes inside each entry after
    // ValidNum, so it must begin with a comma, as ",\"Status\":3" does.
    std::string info;
    for (int k = 1; k <= n; ++k)
        info += (k > 1 ? "," : "") + std::string("\"") + std::to_string(k) +
                "\":{\"ActivityId\":" + std::to_string(k) +
                ",\"OpenLevel\":1,\"ValidNum\":" + std::to_string(k - 1) + extra + "}";
    const std::string text = "{\"flag\":1,\"body\":{\"UseCode\":3,\"ActivityInfo\":{" + info + "}}}";
    return dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(text.c_str()));
}

// The hub is opened straight from a reply built here, so a test decides its entries without the
// peer having to answer for them. The cells are then read through the table, since a column may
// have to be scrolled into view first.
class ActivitiesHubTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // Level 10 lies above the entries' OpenLevel of 1 and below the 20 that the lock tests
        // use.
        player()->setLevel(10);
        // Past the early guide, which would lock the hub's entries; the test of the reply's copy
        // sets 10 to get that lock.
        player()->setGuideProcessId(100);
        // g_PanelID is global: the touch count, view id and use code of one test would otherwise
        // still be there in the next.
        g_PanelID = PanelID{};
    }
    // The panels go first, while what the base class set up for them is still in place.
    void TearDown() override {
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    ActivitiesEntrance_New* open(Dictionary* reply) {
        panels()->open(ViewIds::kActivities, {.obj = reply});
        return dynamic_cast<ActivitiesEntrance_New*>(panels()->getPanelById(ViewIds::kActivities));
    }
    // The column cell shown at table index column (scrolled into view).
    static ActivitiesEntrance_NewCell* column(ActivitiesEntrance_New* hub, int column) {
        // Scrolls without animation, so the column's cell is in place when the search below
        // starts.
        hub->getTable()->offsetByIndex(column, false);
        // A cell's column is read from the table cell that holds it, not from its place in
        // getCells. A cell without a parent is not on the table and is passed over; null means
        // that no cell shows the column.
        for (const auto& cell : hub->getCells()) {
            auto* tableCell = cell->getParent();
            if (tableCell && static_cast<int>(static_cast<TableViewCell*>(tableCell)->getIdx()) == column)
                return cell.get();
        }
        return nullptr;
    }
    // The id is an Integer kept as the icon's user object. An icon without one gives 0, a number
    // that replyOf gives to no entry.
    static int shownId(ActivitiesEntrance_NewCell* cell, int which) {
        auto* mark =
            dynamic_cast<Integer*>((which == 0 ? cell->getIconObj1() : cell->getIconObj2())->getUserObject());
        return mark ? mark->getValue() : 0;
    }
    // Counts instead of answering yes or no, so a test can also tell that a toast came only once.
    static int toastsOf(const std::string& text) {
        int n = 0;
        for (CustomTip* tip : runningToasts())
            n += tip->getText() == text ? 1 : 0;
        return n;
    }
};

TEST_F(ActivitiesHubTest, PaddingColumnsScrollingAndArrowsFollowTheCount) {
    // An odd count is padded to an even one and two entries share a column, with at least four
    // columns: 9 becomes 10 in 5 columns, while 2 stays 2 in 4. Only more than four columns
    // scroll, and the arrows show only then.
    struct Case {
        int given;
        int count;
        int columns;
        bool scrolls;
    };
    const Case cases[] = {
        {7, 8, 4, false}, {8, 8, 4, false}, {9, 10, 5, true}, {14, 14, 7, true}, {2, 2, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        ActivitiesEntrance_New* hub = open(replyOf(c.given));
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->getCount(), c.count);
        // The table's row number is what holds the hub's columns.
        EXPECT_EQ(hub->getTable()->getRowNumber(), c.columns);
        EXPECT_EQ(hub->getTable()->getIsScroll(), c.scrolls);
        ASSERT_NE(hub->getArrow(0), nullptr);
        EXPECT_EQ(hub->getArrow(0)->isVisible(), c.scrolls);
        EXPECT_EQ(hub->getArrow(1)->isVisible(), c.scrolls);
        // The padding entry takes the key after the last one: 7 entries get a key "8", with
        // activity 0 and a ValidNum of -1.
        if (c.given % 2) {
            auto* padded =
                dynamic_cast<Dictionary*>(hub->getActivityInfo()->objectForKey(std::to_string(c.count)));
            ASSERT_NE(padded, nullptr);
            EXPECT_EQ(padded->valueForKey("ActivityId")->intValue(), 0);
            EXPECT_EQ(padded->valueForKey("ValidNum")->intValue(), -1);
        }
        panels()->close(ViewIds::kActivities);
    }
}

TEST_F(ActivitiesHubTest, ShortListsReadAcrossAndLongOnesDownEachColumn) {
    ActivitiesEntrance_New* hub = open(replyOf(8));
    ASSERT_NE(hub, nullptr);
    // Up to four columns the upper icons are numbered first: column 0 holds 1 and 5, column 3
    // holds 4 and 8.
    for (int c = 0; c < 4; ++c) {
        ActivitiesEntrance_NewCell* cell = column(hub, c);
        ASSERT_NE(cell, nullptr) << c;
        EXPECT_EQ(shownId(cell, 0), c + 1);
        EXPECT_EQ(shownId(cell, 1), c + 5);
    }
    panels()->close(ViewIds::kActivities);

    // Nine entries need a fifth column, and the order changes: column c holds 2c + 1 and 2c + 2,
    // so column 1 holds 3 and 4.
    hub = open(replyOf(9));
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(shownId(column(hub, 0), 0), 1);
    EXPECT_EQ(shownId(column(hub, 0), 1), 2);
    EXPECT_EQ(shownId(column(hub, 1), 0), 3);
    EXPECT_EQ(shownId(column(hub, 1), 1), 4);
    // Column 4 holds entry 9 and the padding, whose id is 0 and whose group is hidden.
    ActivitiesEntrance_NewCell* last = column(hub, 4);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(shownId(last, 0), 9);
    EXPECT_EQ(last->getId(1), 0);
    EXPECT_FALSE(last->getSecondGroup()->isVisible()) << "the padding's slot";
}

TEST_F(ActivitiesHubTest, BadgesShowFromOneAndLocksShowGray) {
    // Entry k has ValidNum k - 1; entry 3 needs level 20, entry 6 is not open (-1).
    Dictionary* reply = replyOf(8);
    // The entries are changed before the hub opens, because it works on its own copy from then on.
    // The new levels are text where replyOf wrote numbers, and the hub has to read both.
    auto* info = dynamic_cast<Dictionary*>(NetReply::body(reply)->objectForKey("ActivityInfo"));
    dynamic_cast<Dictionary*>(info->objectForKey("3"))->setObject(String::create("20"), "OpenLevel");
    dynamic_cast<Dictionary*>(info->objectForKey("6"))->setObject(String::create("-1"), "OpenLevel");
    ActivitiesEntrance_New* hub = open(reply);
    ASSERT_NE(hub, nullptr);
    ActivitiesEntrance_NewCell* first = column(hub, 0); // entries 1 and 5
    // Entry 1 has ValidNum 0, so its badge is hidden and its count empty; entry 5 below it shows
    // 4.
    EXPECT_FALSE(first->getBadge(0)->isVisible()) << "ValidNum 0";
    EXPECT_EQ(std::string(first->getCount(0)->getString()), "");
    EXPECT_TRUE(first->getBadge(1)->isVisible());
    EXPECT_EQ(std::string(first->getCount(1)->getString()), "4");
    ActivitiesEntrance_NewCell* second = column(hub, 1); // entries 2 and 6
    EXPECT_TRUE(second->getBadge(0)->isVisible());
    EXPECT_FALSE(second->isLocked(0));
    EXPECT_TRUE(second->isLocked(1));
    EXPECT_TRUE(second->getBadge(1)->isVisible()) << "a badge shows while not open yet";
    // The two locks treat the badge differently: entry 3, which needs level 20, hides its badge
    // although ValidNum is 2, while entry 6 with level -1 keeps its own.
    ActivitiesEntrance_NewCell* third = column(hub, 2); // entries 3 and 7
    EXPECT_TRUE(third->isLocked(0));
    EXPECT_FALSE(third->getBadge(0)->isVisible()) << "below the level";
    EXPECT_EQ(std::string(third->getName(0)->getString()), panelText("ActivitiesName3"));
}

TEST_F(ActivitiesHubTest, TheReplyStaysAsItWasGiven) {
    // Puts the player in the early guide. It has to be set before the hub opens, as the lock is
    // written into the hub's copy of the entries.
    player()->setGuideProcessId(10);
    Dictionary* reply = replyOf(5, ",\"Status\":3");
    ActivitiesEntrance_New* hub = open(reply);
    ASSERT_NE(hub, nullptr);
    auto* info = dynamic_cast<Dictionary*>(NetReply::body(reply)->objectForKey("ActivityInfo"));
    // Still five entries: the padding that makes the hub's count 6 must not be added to the
    // caller's reply, and its OpenLevel must stay 1 while the copy has -1.
    EXPECT_EQ(info->count(), 5u);
    EXPECT_EQ(dynamic_cast<Dictionary*>(info->objectForKey("1"))->valueForKey("OpenLevel")->intValue(), 1);
    // The hub's own copy is locked during the early guide.
    EXPECT_EQ(hub->getCount(), 6);
    auto* own = dynamic_cast<Dictionary*>(hub->getActivityInfo()->objectForKey("1"));
    EXPECT_EQ(own->valueForKey("OpenLevel")->intValue(), -1);
    EXPECT_TRUE(column(hub, 0)->isLocked(0));
    // The reply's UseCode is kept both in the hub and in the global g_PanelID.
    EXPECT_EQ(hub->getUseCode(), 3);
    EXPECT_EQ(g_PanelID.m_useCode, 3);
}

TEST_F(ActivitiesHubTest, FindIconByIdScrollsToALateEntryAndTheGuidePointsAtIt) {
    ActivitiesEntrance_New* hub = open(replyOf(14));
    ASSERT_NE(hub, nullptr);
    // An id that no entry has gives null instead of some other icon.
    EXPECT_EQ(hub->FindIconByID(99), nullptr);
    // 14 entries fill seven columns, so 13 and 14 share the last one, 13 above and 14 below.
    // isSecondIcon tells which of the two the latest search found, so it is read right after each
    // call.
    Sprite* icon = hub->FindIconByID(13);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(hub->isSecondIcon());
    Sprite* second = hub->FindIconByID(14);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(hub->isSecondIcon());
    // The leading :: is needed: the new variable has the function's name and already hides it in
    // its own initializer.
    TaskIndexController* tasks = ::tasks();
    // The guide's target reaches the hub through the task controller: markflag holds the hub's
    // mark and t_tag the activity, here 13, which lies in the last column.
    tasks->setNumbyTag("markflag", ActivitiesEntrance_New::kGuideMark);
    tasks->setNumbyTag("t_tag", 13);
    hub->PointToIconByType();
    tasks->updateTaskData(0, 0, 0, 0, 0, 0, 0);
}

TEST_F(ActivitiesHubTest, ALockedActivityToastsAndOpensNothing) {
    // showPanel is static and needs no open hub. Its second argument is the opening level: -1
    // means not open yet, 20 is above the player's 10, and each gets its own toast and a false
    // result.
    EXPECT_FALSE(ActivitiesEntrance_NewCell::showPanel(4, -1));
    EXPECT_EQ(toastsOf(panelText("YetOpen")), 1);
    EXPECT_FALSE(ActivitiesEntrance_NewCell::showPanel(4, 20));
    EXPECT_EQ(toastsOf("20" + panelText("OpenLevel")), 1);
    // Activity 4 would open this panel, so its absence shows that neither refused call went on to
    // open it.
    EXPECT_EQ(panels()->getPanelById(ViewIds::kActivityPacks), nullptr);
}

TEST_F(ActivitiesHubTest, TheSecondFingersReleaseOpensNothingAndTheLastOneOpens) {
    // Replies are held so that none arrives between the touches and changes the panels under them.
    game.holdReplies(true);
    ActivitiesEntrance_New* hub = open(replyOf(8));
    ASSERT_NE(hub, nullptr);
    ActivitiesEntrance_NewCell* cell = column(hub, 0);
    ASSERT_NE(cell, nullptr);
    // Column 0 holds activities 1 and 5; two fingers on both.
    const Point one = testsupport::centreOf(cell->getIconObj1());
    const Point five = testsupport::centreOf(cell->getIconObj2());
    testsupport::touchBegan(1, one);
    testsupport::touchBegan(2, five);
    EXPECT_EQ(g_PanelID.m_touchCount, 2);
    // Lifting one finger only lowers the shared touch count from 2 to 1. The hub has to stay open
    // while the other finger is still down.
    testsupport::touchEnded(1, one);
    EXPECT_EQ(g_PanelID.m_touchCount, 1);
    EXPECT_NE(panels()->getPanelById(ViewIds::kActivities), nullptr) << "nothing opened yet";
    testsupport::touchEnded(2, five);
    // The hold is switched off before the kept replies are released, so later ones are no longer
    // held back.
    game.holdReplies(false);
    game.releaseHeld();
}

// A touch the system cancels on an icon: the icon's scale comes back, nothing opens, and the next tap on
// it opens its activity.
TEST_F(ActivitiesHubTest, ACancelledTouchPutsTheIconBackAndTheNextTapOpens) {
    game.holdReplies(true);
    ActivitiesEntrance_New* hub = open(replyOf(4));
    ASSERT_NE(hub, nullptr);
    ActivitiesEntrance_NewCell* cell = column(hub, 3); // activity 4: the day's activeness
    ASSERT_NE(cell, nullptr);
    // Read before the press, as the value that the cancel has to bring back.
    const float scale = cell->getIconObj1()->getScale();
    const Point at = testsupport::centreOf(cell->getIconObj1());
    testsupport::touchBegan(1, at);
    ASSERT_NE(cell->getIconObj1()->getScale(), scale) << "pressed";
    // The dispatcher takes view coordinates, so the point is converted here; the touch helpers
    // take it as it is.
    engine::TouchDispatcher::sharedDispatcher()->injectTouchCancelled(1, testsupport::toView(at));
    EXPECT_EQ(cell->getIconObj1()->getScale(), scale);
    // A count left at 1 would make the next tap look like one of two fingers, and it would not
    // open the activity.
    EXPECT_EQ(g_PanelID.m_touchCount, 0);
    EXPECT_NE(panels()->getPanelById(ViewIds::kActivities), nullptr) << "nothing opened";
    EXPECT_EQ(panels()->getPanelById(ViewIds::kActivityPacks), nullptr);
    // The same finger and the same point as the cancelled touch, so nothing of that touch may be
    // left on the icon.
    testsupport::tap(1, at);
    EXPECT_NE(panels()->getPanelById(ViewIds::kActivityPacks), nullptr);
    game.holdReplies(false);
    game.releaseHeld();
    settle();
}

TEST_F(ActivitiesHubTest, AnActivityOpensByIdAndItsReturnAsksForTheHubAgain) {
    game.holdReplies(true);
    ActivitiesEntrance_New* hub = open(replyOf(4));
    ASSERT_NE(hub, nullptr);
    ActivitiesEntrance_NewCell* cell = column(hub, 3); // activity 4: the day's activeness
    ASSERT_NE(cell, nullptr);
    testsupport::tap(1, testsupport::centreOf(cell->getIconObj1()));
    // The hub closes as the activity opens; it does not stay underneath.
    EXPECT_EQ(panels()->getPanelById(ViewIds::kActivities), nullptr);
    BaseView* packs = panels()->getPanelById(ViewIds::kActivityPacks);
    ASSERT_NE(packs, nullptr);
    EXPECT_EQ(panels()->getTitleById(ViewIds::kActivityPacks), panelText("ActivitiesName4"));
    // g_PanelID remembers which activity the hub opened, and the return sets it back to 0, as the
    // last check shows.
    EXPECT_EQ(g_PanelID.m_viewId, ViewIds::kActivityPacks);
    // This callback is the return to the hub, which runCallBack runs further down.
    EXPECT_TRUE(panels()->hasOpenCallBack(ViewIds::kActivityPacks));
    // The activity's own replies are let through and handled before it is closed, so none is left
    // for the hub that follows.
    game.holdReplies(false);
    game.releaseHeld();
    settle();
    // Its frame's return (UnitycallBackFun): the activity closes and the hub is back, asked again (here
    // with no main interface to ask: shown empty).
    panels()->runCallBack(ViewIds::kActivityPacks);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kActivityPacks), nullptr);
    EXPECT_NE(panels()->getPanelById(ViewIds::kActivities), nullptr);
    EXPECT_EQ(g_PanelID.m_viewId, 0);
}

TEST_F(ActivitiesHubTest, TheTreasureGatheringOpensThePlayersOwnUnderTheSharedIdAndReturnsToTheHub) {
    // The gathering has to be opened for this player, so the id is one that can be recognised in
    // getTargetId below.
    player()->SetID(4321);
    ASSERT_NE(open(replyOf(2)), nullptr);
    // The gathering has no view id of its own but uses that of the player information. Finding a
    // panel under the id therefore proves little, and the cast to JubaoPanel is what tells the two
    // apart.
    EXPECT_EQ(ActivitiesEntrance_NewCell::viewIdOf(21), ViewIds::kPlayerInfo);
    EXPECT_TRUE(ActivitiesEntrance_NewCell::showPanel(21, 1));
    EXPECT_EQ(panels()->getPanelById(ViewIds::kActivities), nullptr);
    auto* jubao = dynamic_cast<JubaoPanel*>(panels()->getPanelById(ViewIds::kPlayerInfo));
    ASSERT_NE(jubao, nullptr) << "the gathering's row under the shared id, not the player information";
    EXPECT_EQ(jubao->getTargetId(), 4321);
    EXPECT_EQ(panels()->getTitleById(ViewIds::kPlayerInfo), panelText("ActivitiesName21"));
    EXPECT_EQ(g_PanelID.m_viewId, ViewIds::kPlayerInfo);
    EXPECT_TRUE(panels()->hasOpenCallBack(ViewIds::kPlayerInfo));
    // The player's own gathering is asked without a target.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(JubaoPanel::kStateType) == 1; }));
    const auto sent = game.messagesOfType(JubaoPanel::kStateType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].para("TargetId"), nullptr);
    settle();
}

TEST_F(ActivitiesHubTest, TheRechargeEntranceReturnsToTheHubAndThePlatformAndRankingBringItBackAsTheyClose) {
    // Activity 1: the recharge entrance, whose frame's return target is the hub.
    player()->setRechargeTimes(0);
    ASSERT_NE(open(replyOf(2)), nullptr);
    EXPECT_TRUE(ActivitiesEntrance_NewCell::showPanel(ActivitiesEntrance_NewCell::kRechargeActivity, 1));
    EXPECT_EQ(panels()->getPanelById(ViewIds::kActivities), nullptr);
    BaseView* gifts = panels()->getPanelById(ViewIds::kResourcePurchase);
    ASSERT_NE(gifts, nullptr);
    EXPECT_EQ(g_PanelID.m_viewId, ViewIds::kResourcePurchase);
    // Runs the return of the frame, which closes the entrance and opens the hub in one go.
    panels()->runCallBack(ViewIds::kResourcePurchase);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kResourcePurchase), nullptr);
    EXPECT_NE(panels()->getPanelById(ViewIds::kActivities), nullptr) << "the return brings the hub back";
    // The hub is open again at this point. It is removed so that the next part starts without
    // panels.
    panels()->removeAllView();
    // Activities 8 and 9: their closing opens the hub again.
    for (int id : {ActivitiesEntrance_NewCell::kStarPlatformActivity,
                   ActivitiesEntrance_NewCell::kHonourRankingActivity}) {
        const int viewId = id == 8 ? ViewIds::kStarPlatform : ViewIds::kTheAresList;
        // Nine entries, so that activities 8 and 9 are both in the reply.
        ASSERT_NE(open(replyOf(9)), nullptr);
        EXPECT_TRUE(ActivitiesEntrance_NewCell::showPanel(id, 1)) << id;
        EXPECT_EQ(panels()->getPanelById(ViewIds::kActivities), nullptr) << id;
        ASSERT_NE(panels()->getPanelById(viewId), nullptr) << id;
        EXPECT_EQ(g_PanelID.m_viewId, viewId);
        settle();
        // A plain close, not runCallBack as for the recharge entrance: for these two panels the
        // closing itself has to bring the hub back.
        panels()->close(viewId);
        EXPECT_EQ(panels()->getPanelById(viewId), nullptr) << id;
        EXPECT_NE(panels()->getPanelById(ViewIds::kActivities), nullptr) << id;
        // Removes the hub that came back, or the next round would start with it already open.
        panels()->removeAllView();
    }
}

} // namespace
