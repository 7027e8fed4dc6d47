// The invitation tabs (344) over the loopback peer, on an invitation reward table of five tiers written
// in front of the sample assets: the tabs with and without the code entry, the own invitation (23022)
// accepted, with its share button hidden and refused, the share page's return to the tabs with a living and a
// gone owner, the reward tiers' progress, completion and descriptions (23030) accepted and refused, a tab
// switch asking again, the code entry's reward columns, its field, and the code (23023) accepted once
// and refused, and replies after the tabs closed.
#include "activities/ActivitiesEntrance_NewCell.h"
#include "activities/PanelID.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "gems/GoodsTipInfo.h"
#include "rewards/InvitePanel.h"
#include "rewards/InviteReward.h"
#include "rewards/InviteRewardLeft.h"
#include "rewards/InviteRewardLeftCell.h"
#include "rewards/InviteRewardRight.h"
#include "rewards/InviteRewardRightCell.h"
#include "rewards/Invited.h"
#include "rewards/InvitedCell.h"
#include "rewards/RewardsViewIds.h"
#include "rewards/ShareBlog.h"
#include "support/PanelNetTest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"
#include "widgets/XButton.h"
#include "widgets/XmyButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes a property list dictionary of whole numbers. The std::map puts the keys out in sorted
// order, and nothing is escaped, so a key must hold no markup characters.
std::string entries(const std::map<std::string, int>& values) {
    std::string out = "<dict>";
    for (const auto& [key, value] : values)
        out += "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>";
    return out + "</dict>";
}

// A tier row: its id, sub-type, two numbers and its first reward.
std::string row(int id, int subType, int param1, int param2, int kind = 0, int goods = 0, int count = 0) {
    // Only the first reward slot is ever written, so a cell finds no keys for its second one. Left
    // at their defaults, kind, goods and count of 0 make the first slot empty too.
    return entries({{"RewardId", id},
                    {"SubType", subType},
                    {"Param1", param1},
                    {"Param2", param2},
                    {"RewardType1", kind},
                    {"GoodsId1", goods},
                    {"GoodsNum1", count}});
}

// Tiers are keyed by their number from "1", while the panels count them from 0: the tier at index
// 2 is the one written here as tier 3.
std::string tier(int n, const std::vector<std::string>& rows) {
    std::string out = "<key>" + std::to_string(n) + "</key><array>";
    for (const std::string& r : rows)
        out += r;
    return out + "</array>";
}

// Builds a touch from a world position. The y is turned over because the touch takes it from the
// opposite edge: in a window 768 high, world y 100 goes in as 668. The touch is autoreleased, so a
// test uses it at once and does not release it.
Touch* touchAt(const Point& world) {
    auto* touch = new Touch();
    touch->autorelease();
    const float height = TouchDispatcher::sharedDispatcher()->getWindowHeight();
    touch->setTouchInfo(1, Point(world.x, height - world.y), height);
    return touch;
}

// A tab's button, as the tab row hands it to the tabs when pressed.
Object* tab(xTab* tabs, int index) {
    return tabs->getTabBtnByIndex(index);
}

// Takes the middle in the node's own coordinates and lets the node convert it, so the result holds
// wherever its parents stand.
Point centreOf(const Node* node) {
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Point(size.width / 2, size.height / 2));
}

// Each test gets a reward table of its own in a temporary folder, found ahead of the sample
// assets, and starts with no code used and 1000 gold. The pages are reached through the open tabs
// each time, because some tests have the tabs closed and built again, which leaves older page
// pointers behind.
class InviteTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        // The fixture's address goes into the name, so two fixtures alive in one process do not
        // share a folder.
        folder = std::filesystem::temp_directory_path() /
                 ("velmo_invite_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        // The folders below the temporary one repeat the path under which the table is looked up;
        // a table written elsewhere would leave the one from the assets in use.
        const std::filesystem::path city = folder / "1024_768" / "config" / "city";
        std::filesystem::create_directories(city);
        // Rewards 1 gold, 2 copper, 3 none, 4 an item: with "RewardPos" 9, six columns of two.
        const std::string record = entries({{"RewardType1", 3},
                                            {"GoodsId1", 1},
                                            {"GoodsNum1", 50},
                                            {"RewardType2", 3},
                                            {"GoodsId2", 3},
                                            {"GoodsNum2", 500},
                                            {"RewardType3", 0},
                                            {"GoodsId3", 0},
                                            {"GoodsNum3", 0},
                                            {"RewardType4", 2},
                                            {"GoodsId4", 1716},
                                            {"GoodsNum4", 1}});
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a panel reads it. Tier 1 holds the awkward rows: two share the id 12
        // and one has the id 0. Tier 2 ends with sub-type 9, which has no text of its own.
        std::ofstream(city / InviteReward::kTableFile)
            << R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
            << "<key>RewardPos</key><integer>9</integer><key>InvitedReward</key><dict><key>11</key><array>"
            << record << "</array></dict><key>InviteReward</key><dict>"
            << tier(1, {row(11, 1, 0, 3, 2, 1716, 2), row(12, 2, 20, 2, 3, 1, 0), row(12, 3, 5, 1),
                        row(0, 4, 0, 1)})
            << tier(2, {row(21, 4, 0, 2), row(22, 9, 0, 0)}) << tier(3, {row(31, 1, 0, 1)})
            << tier(4, {row(41, 1, 0, 1)}) << tier(5, {row(51, 1, 0, 1)}) << "</dict></dict></plist>";
        // The order matters: the test's folder comes first so that its table wins, and whatever it
        // lacks is still found in the assets.
        FileUtils::sharedFileUtils()->setSearchPaths(
            {folder.string() + "/", std::string(VELMO_ASSETS) + "/"});
        // 0 means that no code has been used, which is what lets the tabs include the code entry.
        // It must be set before the tabs open, since they choose their pages then.
        g_PanelID.m_useCode = 0;
        // A known start, so that the 50 gold of an accepted code shows as 1050 and a refused one
        // as 1000.
        player()->setGold(1000);
    }
    // The panels go first, while the table and the connection they may use are still there. The
    // used-code mark is a global that outlives the fixture, so it is put back to -1 for the tests
    // that follow.
    void TearDown() override {
        panels()->removeAllView();
        std::filesystem::remove_all(folder);
        g_PanelID.m_useCode = -1;
        PanelNetTest::TearDown();
    }
    // Null while the tabs are closed. It is looked up anew at each call, so after a reopening it
    // gives the new tabs.
    xTab* tabs() const { return dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kInviteTabs)); }
    // Null when the tabs are closed, when there is no page at the index, or when the page there is
    // of another type. A null alone therefore does not tell a missing page from closed tabs.
    template <class T> T* page(int index) const {
        xTab* t = tabs();
        return t ? dynamic_cast<T*>(t->getViewByIndex(index)) : nullptr;
    }
    // Opens the tabs and waits for both opening replies.
    xTab* open(Object* owner = nullptr) {
        // The owner is handed on as the opening's object; without one the tabs open with a null
        // owner.
        panels()->open(ViewIds::kInviteTabs, {.obj = owner});
        settle();
        InvitePanel* own = page<InvitePanel>(0);
        InviteReward* rewards = page<InviteReward>(1);
        if (!own || !rewards) return nullptr;
        // Opening sends two requests, one from the own invitation and one from the tier list. Both
        // must be over before a test counts messages or reads labels. The result of the wait is
        // not checked here, so a reply that fails to come shows up in the test's own expectations.
        pumpUntil([&] { return !own->isRequestPending() && !rewards->getTierList()->isRequestPending(); });
        return tabs();
    }
    InviteRewardLeft* tiers() const {
        InviteReward* rewards = page<InviteReward>(1);
        return rewards ? rewards->getTierList() : nullptr;
    }
    // Counts the toasts running at this moment whose whole text matches. One that has already
    // ended is not counted, so tests wait for a toast with pumpUntil where its reply may still be
    // on the way.
    static int toastsOf(const std::string& text) {
        int n = 0;
        for (CustomTip* tip : runningToasts())
            n += tip->getText() == text ? 1 : 0;
        return n;
    }
    // The tip is a child of the popup layer under a fixed tag, not of the cell touched, so one
    // left from an earlier touch would be found again.
    Node* tip() const { return popup->getChildByTag(GoodsTipInfo::kTipTag); }
    // Called between touches, so that a tip found afterwards can only come from the touch just
    // made. It does nothing when no tip is shown.
    void dropTip() const {
        if (Node* shown = tip()) shown->removeFromParentAndCleanup(true);
    }
    std::filesystem::path folder;
};

TEST_F(InviteTest, TheTabsHoldTheCodeEntryOnlyWhileNoCodeWasEntered) {
    // 0 is the one value that brings the code entry; 1 stands after a code was accepted, and -1 is
    // the value TearDown leaves. Both give two tabs.
    for (int useCode : {0, 1, -1}) {
        SCOPED_TRACE(useCode);
        g_PanelID.m_useCode = useCode;
        xTab* t = open();
        ASSERT_NE(t, nullptr);
        EXPECT_NE(page<InvitePanel>(0), nullptr);
        EXPECT_NE(page<InviteReward>(1), nullptr);
        EXPECT_EQ(page<Invited>(2) != nullptr, useCode == 0);
        EXPECT_EQ(t->getCurrentIndex(), 0);
        // Closed in each round, so the next opening builds its pages from the new value and sends
        // its requests anew.
        panels()->close(ViewIds::kInviteTabs);
    }
    settle();
    EXPECT_EQ(game.countOf(InvitePanel::kInfoType), 3u) << "each opening asks its own invitation once";
    EXPECT_EQ(game.countOf(InviteRewardLeft::kStatusType), 3u) << "and the rewards tab's status once";
}

// The code and the count of 3 come from the sample replies loaded in SetUp. The label joins the
// number and the word for people without a space.
TEST_F(InviteTest, TheOwnInvitationShowsTheCodeAndTheCount) {
    ASSERT_NE(open(), nullptr);
    InvitePanel* own = page<InvitePanel>(0);
    EXPECT_EQ(own->getInvitationCode(), "VX9_k2");
    EXPECT_EQ(std::string(own->getCodeLabel()->getString()), "VX9_k2");
    EXPECT_EQ(std::string(own->getCountLabel()->getString()), "3" + panelText("People"));
    EXPECT_TRUE(own->getShareBtn()->isVisible());
}

// The reply carries its numbers as strings. A count of "0" is still written out, unlike a refusal,
// which leaves the label empty, and a status of "0" takes the share button away.
TEST_F(InviteTest, AStatusOfZeroHidesTheShareButtonAndNoneShowsZeroPeople) {
    game.accept(InvitePanel::kInfoType, R"({"InvitationCode":"Q1","InvitationNum":"0","Status":"0"})");
    ASSERT_NE(open(), nullptr);
    InvitePanel* own = page<InvitePanel>(0);
    EXPECT_EQ(std::string(own->getCountLabel()->getString()), "0" + panelText("People"));
    EXPECT_FALSE(own->getShareBtn()->isVisible());
}

// After a refusal the page keeps what it had before any reply: empty labels and a visible share
// button. The server's own message is shown as the toast.
TEST_F(InviteTest, ARefusedOwnInvitationKeepsThePlaceholders) {
    game.refuse(InvitePanel::kInfoType, R"({"-23022001":"no code yet"})");
    ASSERT_NE(open(), nullptr);
    InvitePanel* own = page<InvitePanel>(0);
    ASSERT_TRUE(pumpUntil([&] { return toastsOf("no code yet") > 0; }));
    EXPECT_EQ(own->getInvitationCode(), "");
    EXPECT_EQ(std::string(own->getCodeLabel()->getString()), "");
    EXPECT_EQ(std::string(own->getCountLabel()->getString()), "");
    EXPECT_TRUE(own->getShareBtn()->isVisible());
}

// Sharing closes the tabs and opens the share page, whose callback must bring the tabs back. The
// owner is passed along that path, so the return is tried with it alive and after it has been let
// go.
TEST_F(InviteTest, TheSharePageAlwaysReturnsToTheTabsWhetherOrNotTheirOwnerLives) {
    for (bool ownerLives : {true, false}) {
        SCOPED_TRACE(ownerLives);
        RefPtr<Node> owner(Node::create());
        ASSERT_NE(open(owner.get()), nullptr);
        // Counted after the first opening has settled, so the one request more can only be that of
        // the tabs which come back.
        const std::size_t asked = game.countOf(InvitePanel::kInfoType);
        page<InvitePanel>(0)->callSharePanel();
        EXPECT_EQ(tabs(), nullptr) << "the tabs close for the share page";
        auto* share = dynamic_cast<ShareBlog*>(panels()->getPanelById(ViewIds::kShareBlog));
        ASSERT_NE(share, nullptr);
        if (!ownerLives) owner = nullptr;
        // Runs the callback directly, which closes the share page and opens the tabs without
        // anything really being shared.
        panels()->runCallBack(ViewIds::kShareBlog);
        settle();
        EXPECT_EQ(panels()->getPanelById(ViewIds::kShareBlog), nullptr);
        ASSERT_NE(tabs(), nullptr) << "the tabs come back after sharing";
        EXPECT_EQ(game.countOf(InvitePanel::kInfoType), asked + 1u)
            << "the tabs that come back ask their own invitation again";
        ASSERT_NE(page<InvitePanel>(0), nullptr);
        EXPECT_EQ(tabs()->getCurrentIndex(), 0);
        // The owner, while it lives, goes on to the new tabs: their share leads back once more.
        page<InvitePanel>(0)->callSharePanel();
        ASSERT_NE(panels()->getPanelById(ViewIds::kShareBlog), nullptr);
        panels()->runCallBack(ViewIds::kShareBlog);
        settle();
        EXPECT_NE(tabs(), nullptr);
        EXPECT_EQ(panels()->getPanelById(ViewIds::kShareBlog), nullptr);
        // Clears the second pair of tabs, so the next round does not start on an open panel.
        panels()->removeAllView();
    }
}

TEST_F(InviteTest, TheHubOpensTheTabsForTheEntryTouched) {
    RefPtr<Node> entry(Node::create());
    // Goes in through the hub's own entry point instead of opening the panel by its id, so the
    // test also covers the link from the activity to the tabs.
    ASSERT_TRUE(
        ActivitiesEntrance_NewCell::showPanel(ActivitiesEntrance_NewCell::kInviteActivity, 0, entry.get()));
    ASSERT_NE(tabs(), nullptr);
    EXPECT_EQ(panels()->getTitleById(ViewIds::kInviteTabs), "") << "the tabs have no title";
    ASSERT_NE(page<InvitePanel>(0), nullptr);
    page<InvitePanel>(0)->callSharePanel();
    ASSERT_NE(panels()->getPanelById(ViewIds::kShareBlog), nullptr);
    // The entry is a row of the hub, which closed as the tabs opened: it goes before the player returns.
    settle();
    // The weak pointer proves the premise of the test: once the local reference is dropped nobody
    // else keeps the entry alive. Were it still held somewhere, the return below would be tried
    // with a living owner and show nothing new. The settle before lets pending releases run.
    WeakPtr<Node> gone(entry.get());
    entry = nullptr;
    ASSERT_EQ(gone.get(), nullptr);
    panels()->runCallBack(ViewIds::kShareBlog);
    EXPECT_NE(tabs(), nullptr) << "the tabs come back after sharing though their entry has gone";
    EXPECT_EQ(panels()->getPanelById(ViewIds::kShareBlog), nullptr);
}

TEST_F(InviteTest, TheTiersShowTheirProgressAndTheRowsTheirCompletion) {
    ASSERT_NE(open(), nullptr);
    InviteRewardLeft* list = tiers();
    ASSERT_EQ(list->getTierCount(), 5);
    // "InviteReward1": 12 (two rows), 0 (the row of id 0 stays open), 21 (another tier's), 777 (none).
    const struct {
        // The done number and the completion list are separate results. Tier 1 is sent four ids,
        // so its caption reads 4/4. Its rows have the ids 11, 12, 12 and 0, and each row gets its
        // id if the reply names it, otherwise 0: that gives 0, 12, 12, 0.
        int done, rows;
        std::vector<int> completion;
    } cases[] = {{4, 4, {0, 12, 12, 0}}, {0, 2, {0, 0}}, {1, 1, {31}}, {0, 1, {0}}, {1, 1, {51}}};
    // Both lists are indexed by tier below, so their sizes are asserted first; a short one would
    // be read past its end.
    ASSERT_EQ(list->getTierCaptions().size(), 5u);
    ASSERT_EQ(list->getCompletion().size(), 5u);
    for (int t = 0; t < 5; ++t) {
        SCOPED_TRACE(t);
        const auto& c = cases[t];
        // The brackets are the full-width ones, which are different characters from the ASCII pair
        // and must match the panel's text exactly.
        EXPECT_EQ(list->getTierCaptions()[static_cast<std::size_t>(t)],
                  panelText("InviteReward" + std::to_string(t + 1)) + "（" + std::to_string(c.done) + "/" +
                      std::to_string(c.rows) + "）");
        EXPECT_EQ(list->getCompletion()[static_cast<std::size_t>(t)], c.completion);
    }
    ASSERT_NE(list->getList(), nullptr);
    EXPECT_EQ(list->getList()->getRowNumber(), 5);
    EXPECT_TRUE(list->getList()->getIsScroll()) << "a fifth tier is reached by scrolling";
    ASSERT_NE(list->cellOf(0), nullptr);
    EXPECT_TRUE(list->cellOf(0)->isSelected());
    EXPECT_FALSE(list->cellOf(1)->isSelected());
    // The detail list follows the tier selected on the left, which is the first one after opening;
    // its four rows already need scrolling.
    InviteRewardRight* detail = page<InviteReward>(1)->getDetailList();
    EXPECT_EQ(detail->getTierIndex(), 0);
    EXPECT_EQ(detail->getList()->getRowNumber(), 4);
    EXPECT_TRUE(detail->getList()->getIsScroll());
}

TEST_F(InviteTest, TheFirstTierCellBuiltWhileNoneIsMarkedStartsMarkedAndItsGoingClearsTheMark) {
    // adopt takes over the reference that new gives, without adding one. The RefPtr is then the
    // cell's sole owner, and clearing it destroys the cell at once, which the test relies on. A
    // cell that fails to initialise comes back as null.
    const auto made = [] {
        RefPtr<InviteRewardLeftCell> cell = RefPtr<InviteRewardLeftCell>::adopt(new InviteRewardLeftCell());
        return cell->initView() ? cell : RefPtr<InviteRewardLeftCell>();
    };
    const Color3B marked = style()->getColorValue(1002);
    const Color3B plain = style()->getColorValue(28);
    // If the two style colours were equal, the colour checks below would pass whatever the cell
    // did.
    ASSERT_NE(marked, plain);
    // The flag is shared by all tier cells, and cells of earlier tests have changed it, so the
    // test sets its own start.
    g_sTemp.m_defaultShown = false; // as at start
    RefPtr<InviteRewardLeftCell> first = made();
    ASSERT_TRUE(first);
    ASSERT_NE(first->getMark(), nullptr);
    ASSERT_NE(first->getCaption(), nullptr);
    EXPECT_TRUE(first->getMark()->isVisible());
    EXPECT_EQ(first->getCaption()->getFontFillColor(), marked);
    EXPECT_TRUE(g_sTemp.m_defaultShown);
    // Built while the first cell is alive and the flag is set, so it starts plain.
    RefPtr<InviteRewardLeftCell> second = made();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->getCaption()->getFontFillColor(), plain) << "only the first starts marked";
    first = nullptr; // any tier cell that goes lets the next one start marked
    EXPECT_FALSE(g_sTemp.m_defaultShown);
    // The second cell still exists here, unmarked. The flag only says whether a default was shown
    // and does not count the cells.
    RefPtr<InviteRewardLeftCell> third = made();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->getCaption()->getFontFillColor(), marked);
    EXPECT_TRUE(third->getMark()->isVisible());
    // The list's selection is what stands once it is set.
    third->setSelected(false);
    EXPECT_FALSE(third->getMark()->isVisible());
    EXPECT_EQ(third->getCaption()->getFontFillColor(), plain);
}

TEST_F(InviteTest, FourTiersOrFewerDoNotScroll) {
    // Opening the stream empties the table written in SetUp, and the end of the statement closes
    // the new one. This has to come before the tabs open, since the pages take their tiers from
    // the file then.
    std::ofstream(folder / "1024_768" / "config" / "city" / InviteReward::kTableFile)
        << R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>InviteReward</key><dict>)"
        << tier(1, {row(11, 1, 0, 1)}) << tier(2, {row(21, 1, 0, 1)}) << tier(3, {row(31, 1, 0, 1)})
        << tier(4, {row(41, 1, 0, 1)}) << "</dict></dict></plist>";
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(tiers()->getList(), nullptr);
    EXPECT_EQ(tiers()->getList()->getRowNumber(), 4);
    EXPECT_FALSE(tiers()->getList()->getIsScroll());
    EXPECT_EQ(tiers()->getTierCaptions()[3], panelText("InviteReward4") + "（0/1）")
        << "a tier the reply does not name has done nothing";
}

// One free-standing cell is filled again and again with rows of the real table, together with the
// completion list worked out from the reply, so that its text can be read without scrolling a
// list.
TEST_F(InviteTest, EachRowSaysWhatItAsksAndWhetherItIsDone) {
    ASSERT_NE(open(), nullptr);
    InviteRewardLeft* list = tiers();
    RefPtr<InviteRewardRightCell> cell(InviteRewardRightCell::create(0));
    ASSERT_NE(cell, nullptr);
    InviteReward* rewards = page<InviteReward>(1);
    // Turns an index from 0 into the table's key from "1"; null if the table has no such tier.
    auto rowsOf = [&](int t) {
        return dynamic_cast<Array*>(rewards->getRewardTable()->objectForKey(std::to_string(t + 1)));
    };
    const std::string done = panelText("Completed");
    // The order of the cases counts, because the cell is reused: the row of sub-type 9 changes no
    // text and so still shows the line of the row before it. For sub-types 2 and 3 the second
    // number fills the first place of the text: 20 and 2 are passed as "2", "20". Sub-type 4 names
    // its number only when it is above 1, as with 2 here.
    const struct {
        int tier, row;
        std::string desc;
        std::string count; // the first slot's
    } cases[] = {
        {0, 0, panelText("InviteRewardDesc1", {"3"}), "x2"},
        {0, 1, panelText("InviteRewardDesc2", {"2", "20"}) + done, ""}, // a count of 0 is an empty slot
        {0, 2, panelText("InviteRewardDesc3", {"1", "5"}) + done, ""},
        {0, 3, panelText("InviteRewardDesc"), ""}, // sub-type 4 with 1: the plain text; id 0 never done
        {1, 0, panelText("InviteRewardDesc4", {"2"}), ""},
        {1, 1, panelText("InviteRewardDesc4", {"2"}), ""}, // an unknown sub-type keeps the text before
        {2, 0, panelText("InviteRewardDesc1", {"1"}) + done, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tier) + "/" + std::to_string(c.row));
        // The completion list must be that of the same tier, since it is read by row: in tier 1
        // rows 1 and 2 hold 12 and get the completed suffix, while row 0 holds 0 and gets none.
        cell->setInfo(c.row, c.tier, rowsOf(c.tier), list->getCompletion()[static_cast<std::size_t>(c.tier)]);
        EXPECT_EQ(std::string(cell->getDesc()->getString()), c.desc);
        EXPECT_EQ(std::string(cell->getCount(0)->getString()), c.count);
        EXPECT_EQ(std::string(cell->getCount(1)->getString()), "") << "the second slot is empty";
    }
}

TEST_F(InviteTest, ARowsRewardShowsItsTipAndAPlaceholderNone) {
    ASSERT_NE(open(), nullptr);
    InviteReward* rewards = page<InviteReward>(1);
    RefPtr<InviteRewardRightCell> cell(InviteRewardRightCell::create(0));
    ASSERT_NE(cell, nullptr);
    auto* rows = dynamic_cast<Array*>(rewards->getRewardTable()->objectForKey("1"));
    // The goods of row 1 exist, but their count is 0, so that slot is treated like an empty one
    // and the touch is not taken.
    const struct {
        int row, slot;
        bool tip;
    } cases[] = {{0, 0, true}, {0, 1, false}, {1, 0, false}}; // an item; an empty slot; class 3 with count 0
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.slot));
        // Without this the tip of the first case would still be on the layer and be found in the
        // two cases that expect none.
        dropTip();
        cell->setInfo(c.row, 0, rows, tiers()->getCompletion()[0]);
        Sprite* icon = cell->getIcon(c.slot);
        ASSERT_NE(icon, nullptr);
        // An icon without a size would put the touch on no real area, and the cases expecting no
        // tip would pass for the wrong reason.
        ASSERT_GT(icon->getContentSize().width, 0);
        EXPECT_EQ(cell->ccTouchBegan(touchAt(centreOf(icon)), nullptr), c.tip);
        EXPECT_EQ(tip() != nullptr, c.tip);
    }
    // The last case touched row 1, whose goods id is 1. The id is remembered even though that
    // touch was refused and showed no tip.
    EXPECT_EQ(cell->getTouchedGoodsId(), 1);
    EXPECT_FALSE(cell->ccTouchBegan(touchAt(Point(-500, -500)), nullptr)) << "off every icon";
}

TEST_F(InviteTest, TouchingATierShowsItsRowsAndSendsNothing) {
    ASSERT_NE(open(), nullptr);
    InviteRewardLeft* list = tiers();
    // Lets anything still on its way arrive before the count is taken, so that the comparison at
    // the end concerns the selection alone.
    settle();
    const std::size_t asked = game.countOf(InviteRewardLeft::kStatusType);
    // Calls the list's selection handler directly with the third tier. Mark, detail rows and
    // completed ids must all change from data already held: tier 3 has one row, and its id 31 is
    // done.
    list->TableListCellWithSelected(list->getList()->cellAtIndex(2), 2);
    EXPECT_EQ(list->getSelectedTier(), 2);
    EXPECT_TRUE(list->cellOf(2)->isSelected());
    EXPECT_FALSE(list->cellOf(0)->isSelected());
    InviteRewardRight* detail = page<InviteReward>(1)->getDetailList();
    EXPECT_EQ(detail->getTierIndex(), 2);
    EXPECT_EQ(detail->getCompletedIds(), (std::vector<int>{31}));
    EXPECT_EQ(detail->getList()->getRowNumber(), 1);
    settle();
    EXPECT_EQ(game.countOf(InviteRewardLeft::kStatusType), asked);
}

// The count tells the asking moments apart: one as the tabs open, a second when the tab is first
// chosen, none for pressing the tab in front, and a third on coming back.
TEST_F(InviteTest, ComingBackToTheRewardsTabAsksAgainAndSelectsTheFirstTier) {
    xTab* t = open();
    ASSERT_NE(t, nullptr);
    settle();
    EXPECT_EQ(game.countOf(InviteRewardLeft::kStatusType), 1u) << "asked as the tabs open";
    InviteRewardLeft* list = tiers();
    t->clickLabelHadler(tab(t, 1));
    ASSERT_TRUE(pumpUntil([&] { return !list->isRequestPending(); }));
    // Moves the selection away from the first tier, so that finding it at 0 in the end shows that
    // coming back has reset it.
    list->TableListCellWithSelected(list->getList()->cellAtIndex(3), 3);
    t->clickLabelHadler(tab(t, 1)); // the tab in front: nothing
    settle();
    EXPECT_EQ(game.countOf(InviteRewardLeft::kStatusType), 2u);
    t->clickLabelHadler(tab(t, 0));
    t->clickLabelHadler(tab(t, 1));
    ASSERT_TRUE(pumpUntil([&] { return !list->isRequestPending(); }));
    settle();
    EXPECT_EQ(game.countOf(InviteRewardLeft::kStatusType), 3u);
    EXPECT_EQ(list->getSelectedTier(), 0);
    EXPECT_TRUE(list->cellOf(0)->isSelected());
}

// A refusal resets only the selection on the left. The captions stay as the last accepted reply
// made them, and the rows on the right stay those of the tier chosen before.
TEST_F(InviteTest, ARefusedStatusKeepsTheListsButReturnsTheSelection) {
    ASSERT_NE(open(), nullptr);
    InviteRewardLeft* list = tiers();
    list->TableListCellWithSelected(list->getList()->cellAtIndex(2), 2);
    const std::vector<std::string> captions = list->getTierCaptions();
    // Set after the tabs have opened, so the first status is accepted and fills the lists; only
    // the request made by hand below is refused.
    game.refuse(InviteRewardLeft::kStatusType, R"({"-23030001":"not now"})");
    page<InviteReward>(1)->callServer();
    ASSERT_TRUE(pumpUntil([&] { return !list->isRequestPending(); }));
    ASSERT_TRUE(pumpUntil([&] { return toastsOf("not now") > 0; }));
    EXPECT_EQ(list->getSelectedTier(), 0);
    EXPECT_EQ(list->getTierCaptions(), captions);
    EXPECT_EQ(page<InviteReward>(1)->getDetailList()->getTierIndex(), 2) << "the rows shown stay";
}

TEST_F(InviteTest, TheCodeEntryListsTwoRewardsAColumn) {
    // Two ways of pairing. At position 8 the upper row holds rewards 1 to 4 and the lower 5 to 8,
    // so column 3 shows 4 and 8. Above it rewards run down each column as 2c+1 and 2c+2, so column
    // 2 shows 5 and 6.
    const struct {
        int column, pos, upper, lower;
    } pairs[] = {{0, 8, 1, 5}, {3, 8, 4, 8}, {0, 9, 1, 2}, {2, 9, 5, 6}, {5, 12, 11, 12}};
    for (const auto& p : pairs)
        EXPECT_EQ(InvitedCell::rewardsOf(p.column, p.pos), std::make_pair(p.upper, p.lower))
            << p.column << "/" << p.pos;
    // Positions up to 8 give four columns whatever the record holds. Above that the width is half
    // the record's number of keys, rounded down: 12 and 13 keys both give 6, and 6 keys give 3.
    const struct {
        int pos, keys, columns;
    } widths[] = {{8, 3, 4}, {0, 30, 4}, {9, 12, 6}, {9, 13, 6}, {10, 6, 3}};
    for (const auto& w : widths)
        EXPECT_EQ(Invited::columnsOf(w.pos, w.keys), w.columns) << w.pos << "/" << w.keys;

    ASSERT_NE(open(), nullptr);
    Invited* entry = page<Invited>(2);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getRewardPos(), 9);
    ASSERT_NE(entry->getList(), nullptr);
    // The record written in SetUp has four rewards of three keys each, 12 keys in all, and so six
    // columns.
    EXPECT_EQ(entry->getList()->getRowNumber(), 6);
    EXPECT_TRUE(entry->getList()->getIsScroll());
    RefPtr<InvitedCell> cell(InvitedCell::create(0));
    ASSERT_NE(cell, nullptr);
    // Column 0 shows rewards 1 and 2, both currencies. Column 1 shows reward 3, which is none,
    // above the item of reward 4. Column 2 would show rewards 5 and 6, which the record does not
    // have, and both slots must come out blank.
    const struct {
        int column;
        const char* upperNum;
        const char* lowerNum;
        bool upperNamed, lowerNamed;
    } columns[] = {{0, "x50", "x500", true, true}, {1, "", "x1", false, true}, {2, "", "", false, false}};
    for (const auto& c : columns) {
        SCOPED_TRACE(c.column);
        cell->setInfo(c.column, entry->getRewardRecord(), entry->getRewardPos());
        EXPECT_EQ(std::string(cell->getNum(true)->getString()), c.upperNum);
        EXPECT_EQ(std::string(cell->getNum(false)->getString()), c.lowerNum);
        EXPECT_EQ(!std::string(cell->getName(true)->getString()).empty(), c.upperNamed);
        EXPECT_EQ(!std::string(cell->getName(false)->getString()).empty(), c.lowerNamed);
    }
}

// In this cell an empty slot's placeholder also takes the touch as it begins; what is shown is
// decided only by the icon under the finger when it ends. The touch is therefore moved between the
// icons in both directions.
TEST_F(InviteTest, AColumnsTipIsTheOneOfTheIconTheTouchEndsOn) {
    ASSERT_NE(open(), nullptr);
    Invited* entry = page<Invited>(2);
    ASSERT_NE(entry, nullptr);
    RefPtr<InvitedCell> cell(InvitedCell::create(0));
    cell->setInfo(1, entry->getRewardRecord(), entry->getRewardPos()); // upper empty, lower the item
    EXPECT_FLOAT_EQ(cell->getIcon(false)->boundingBox().size.width, 80)
        << "the reward below the placeholder is as wide as the marker";
    const Point upper = centreOf(cell->getIcon(true));
    const Point lower = centreOf(cell->getIcon(false));
    ASSERT_TRUE(cell->ccTouchBegan(touchAt(upper), nullptr));
    cell->ccTouchEnded(touchAt(lower), nullptr);
    EXPECT_NE(tip(), nullptr) << "the lower slot's item";
    // The tip of the first touch must go, or the check for none after the second would find it.
    dropTip();
    ASSERT_TRUE(cell->ccTouchBegan(touchAt(lower), nullptr));
    cell->ccTouchEnded(touchAt(upper), nullptr);
    EXPECT_EQ(tip(), nullptr) << "the upper slot is empty";
    EXPECT_FALSE(cell->ccTouchBegan(touchAt(Point(-500, -500)), nullptr));
}

TEST_F(InviteTest, TheCodeFieldTakesLettersDigitsAndUnderscoresUpToTwenty) {
    ASSERT_NE(open(), nullptr);
    xTextField* field = page<Invited>(2)->getCodeField();
    ASSERT_NE(field, nullptr);
    // Text is put in through the input's own insert handler, as typing would do it, because
    // setting the content directly would not show which characters typing may add.
    xTextInput* input = field->getInput();
    for (const char* refused : {" ", "-", "码", "a b"})
        input->onTextFieldInsertText(input, refused, static_cast<int>(std::string(refused).size()));
    // Each piece is taken or refused as a whole: "a b" adds nothing, although its letters alone
    // would be allowed.
    EXPECT_EQ(std::string(field->getContentText()), "");
    // Exactly twenty characters, 6 + 10 + 4, in one insertion. The "Q" after it would be the
    // twenty-first and is dropped, while the text before it stays.
    const std::string twenty = "ab_CD_0123456789_xyz";
    input->onTextFieldInsertText(input, twenty.c_str(), static_cast<int>(twenty.size()));
    input->onTextFieldInsertText(input, "Q", 1);
    EXPECT_EQ(std::string(field->getContentText()), twenty);
}

TEST_F(InviteTest, AnEmptyCodeSendsNothing) {
    ASSERT_NE(open(), nullptr);
    Invited* entry = page<Invited>(2);
    // Fills the field and clears it again, so that the check has to look at what the field holds
    // now and not at whether something was ever typed.
    entry->getCodeField()->setContentText("abc");
    entry->getCodeField()->cleanContent();
    entry->getReward();
    settle();
    EXPECT_EQ(game.countOf(Invited::kCodeType), 0u);
    EXPECT_EQ(toastsOf(panelText("InputInviteCodePlese")), 1);
}

TEST_F(InviteTest, AnAcceptedCodeRewardsOnceAndDropsTheCodeEntry) {
    RefPtr<Node> owner(Node::create());
    xTab* t = open(owner.get());
    ASSERT_NE(t, nullptr);
    // The code entry must be the tab in front: an accepted code opens the tabs again only from
    // there.
    t->clickLabelHadler(tab(t, 2));
    Invited* entry = page<Invited>(2);
    entry->getCodeField()->setContentText("Fr1end_7");
    entry->getReward();
    entry->getReward(); // the button is off while the code is under way
    // Both conditions are needed. The page lookup is also null in the moment between the old tabs
    // closing and the new ones opening; with the tabs there as well, the new set is known to be
    // without the code entry.
    ASSERT_TRUE(pumpUntil([&] { return page<Invited>(2) == nullptr && tabs() != nullptr; }));
    settle();
    const auto sent = game.messagesOfType(Invited::kCodeType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraText("InvitationCode"), "Fr1end_7");
    // 1000 to start with and the 50 gold of reward 1, added once although the button's handler ran
    // twice.
    EXPECT_EQ(player()->getGold(), 1050);
    EXPECT_EQ(g_PanelID.m_useCode, 1);
    ASSERT_NE(page<InvitePanel>(0), nullptr);
    // The own invitation and the rewards are left; the third page is gone from the tab list itself
    // and not just hidden.
    EXPECT_EQ(tabs()->getLayerlist()->count(), 2u);
    EXPECT_EQ(game.countOf(InvitePanel::kInfoType), 2u) << "the new tabs ask again";
    // Closes and opens by hand to show that the used code is remembered outside the panel, in the
    // global mark, and not only passed on to the tabs opened after the reply.
    panels()->close(ViewIds::kInviteTabs);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(page<Invited>(2), nullptr) << "a used code keeps the entry out";
}

TEST_F(InviteTest, ARefusedCodeKeepsTheTabsAndTheTypedText) {
    game.refuse(Invited::kCodeType, R"({"-23023001":"no such code"})");
    ASSERT_NE(open(), nullptr);
    Invited* entry = page<Invited>(2);
    entry->getCodeField()->setContentText("wrong1");
    entry->getReward();
    ASSERT_TRUE(pumpUntil([&] { return !entry->isRequestPending(); }));
    ASSERT_TRUE(pumpUntil([&] { return toastsOf("no such code") > 0; }));
    // The same object as before, so the tabs were not rebuilt, and the typed text can be corrected
    // and sent again with the button that is back on.
    EXPECT_EQ(page<Invited>(2), entry);
    EXPECT_EQ(std::string(entry->getCodeField()->getContentText()), "wrong1");
    EXPECT_TRUE(entry->getConfirm()->getEnabled());
    EXPECT_EQ(player()->getGold(), 1000);
    EXPECT_EQ(g_PanelID.m_useCode, 0);
}

TEST_F(InviteTest, RepliesAfterTheTabsClosedReachNobody) {
    game.holdReplies(true);
    // Opened directly, without the fixture's open(), since that waits for replies which are being
    // held here.
    panels()->open(ViewIds::kInviteTabs);
    Invited* entry = page<Invited>(2);
    ASSERT_NE(entry, nullptr);
    entry->getCodeField()->setContentText("late_1");
    entry->getReward();
    // Lets the requests go out before the tabs close, so that there are replies to release later.
    // After the closing the entry pointer must not be used again, and the test reads only the
    // player and the global mark.
    settle();
    panels()->close(ViewIds::kInviteTabs);
    game.holdReplies(false);
    game.releaseHeld();
    settle();
    EXPECT_EQ(tabs(), nullptr);
    EXPECT_EQ(player()->getGold(), 1000);
    EXPECT_EQ(g_PanelID.m_useCode, 0);
}

// 23022 held as the tabs open, the rewards tab chosen before its reply (the switch drops it), then tab 0
// again: it asks again; once its code came, coming back asks nothing more.
TEST_F(InviteTest, TheOwnInvitationAsksAgainWhenItsTabComesBackWithoutACode) {
    game.holdReplies(true);
    // Opened directly, because waiting for the opening replies would not end while they are held.
    panels()->open(ViewIds::kInviteTabs);
    xTab* t = tabs();
    ASSERT_NE(t, nullptr);
    InvitePanel* own = page<InvitePanel>(0);
    ASSERT_NE(own, nullptr);
    // The first request has to reach the peer before the switch; otherwise the count of 2 below
    // would not prove that the second came from returning to the tab.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(InvitePanel::kInfoType) == 1; }));
    t->clickLabelHadler(tab(t, 1));
    t->clickLabelHadler(tab(t, 0));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(InvitePanel::kInfoType) == 2; }));
    game.holdReplies(false);
    // Lets go of the replies to both requests. The page was asking again when they arrived, so it
    // takes the code.
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return own->getInvitationCode() == "VX9_k2"; }));
    EXPECT_EQ(std::string(own->getCodeLabel()->getString()), "VX9_k2");
    t->clickLabelHadler(tab(t, 1));
    t->clickLabelHadler(tab(t, 0));
    settle();
    // Still two after another round through the tabs: with a code in hand, returning to the page
    // is not a reason to ask.
    EXPECT_EQ(game.countOf(InvitePanel::kInfoType), 2u) << "a code shown is kept";
}

// The code's reply after its time-out, with the own invitation tab in front: the rewards and the used
// code are written once, and the hidden page opens nothing (the tabs the player is on stay).
TEST_F(InviteTest, ALateAcceptedCodeAfterASwitchIsWrittenOnceAndOpensNothing) {
    xTab* t = open();
    ASSERT_NE(t, nullptr);
    t->clickLabelHadler(tab(t, 2));
    Invited* entry = page<Invited>(2);
    ASSERT_NE(entry, nullptr);
    entry->getCodeField()->setContentText("Fr1end_7");
    // Held only from here on, so the opening replies have come in and the code's reply is the one
    // kept back.
    game.holdReplies(true);
    entry->getReward();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(Invited::kCodeType) == 1; }));
    // One second past the time-out, so the page has given up waiting by the time the reply is
    // released.
    stepSeconds(BaseView::requestTimeout() + 1);
    t->clickLabelHadler(tab(t, 0));
    // Counted after the switch to the first tab, so that only tabs opened again by the late reply
    // could raise it.
    const std::size_t asked = game.countOf(InvitePanel::kInfoType);
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return g_PanelID.m_useCode == 1; }));
    settle();
    EXPECT_EQ(player()->getGold(), 1050);
    // The same tabs object as at the start; a new set would have another address and would have
    // asked for the own invitation again.
    EXPECT_EQ(tabs(), t) << "no tabs opened again";
    EXPECT_EQ(t->getCurrentIndex(), 0);
    EXPECT_EQ(game.countOf(InvitePanel::kInfoType), asked);
    EXPECT_FALSE(entry->getConfirm()->getEnabled()) << "the used code's entry sends nothing more";
    EXPECT_EQ(game.countOf(Invited::kCodeType), 1u);
}

} // namespace
