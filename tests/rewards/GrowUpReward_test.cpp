// The level rewards (334) over the loopback peer, on a table of five levels written in front of the
// sample assets: each row's state taken from the login's state of its own level (a reached row with
// state 0 shows claimable), the list opening on the first claimable level, the rows' rewards and counts,
// a claim (23039) of the row's own level one at a time, its effect on the row and the login states, a
// refusal, and a claim answered after the panel closed.
#include "rewards/GrowUpReward.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "rewards/GrowUpRewardCell.h"
#include "rewards/RewardsViewIds.h"
#include "support/PanelNetTest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;

namespace {

// Writes one plist entry whose key and RewardId are the same number, with only the first reward
// slot filled. Kind, id and count of 0 stand for a row without a reward, as used for level 30.
std::string levelRow(int key, int level, int kind, int id, int count) {
    return "<key>" + std::to_string(key) + "</key><dict><key>RewardId</key><integer>" + std::to_string(key) +
           "</integer><key>PlayerLevel</key><integer>" + std::to_string(level) +
           "</integer><key>RewardType1</key><integer>" + std::to_string(kind) +
           "</integer><key>GoodsId1</key><integer>" + std::to_string(id) +
           "</integer><key>GoodsNum1</key><integer>" + std::to_string(count) + "</integer></dict>";
}

class GrowUpRewardTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        // The fixture's address in the name keeps the folder apart from that of another live
        // fixture in the same process.
        folder = std::filesystem::temp_directory_path() /
                 ("velmo_grow_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        const std::filesystem::path city = folder / "1024_768" / "config" / "city";
        std::filesystem::create_directories(city);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything reads the table.
        std::ofstream(city / GrowUpReward::kTableFile)
            << R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
            << levelRow(1, 10, 3, 1, 100) << levelRow(2, 20, 3, 3, 100000) << levelRow(3, 30, 0, 0, 0)
            << levelRow(4, 40, 3, 1, 99999) << levelRow(5, 50, 3, 3, 123456) << "</dict></plist>";
        // The temporary folder is listed first so that its table is found before the one in the
        // sample assets, which still supply everything else.
        FileUtils::sharedFileUtils()->setSearchPaths(
            {folder.string() + "/", std::string(VELMO_ASSETS) + "/"});
        // The login's states, keyed by level: 30 left at 0 although the player is past it.
        Dictionary* states = Dictionary::create();
        // The entries are deliberately out of level order. A state taken by position would give
        // row 1, level 10, the 0 of level 50 instead of its own 2.
        for (const auto& [level, state] :
             {std::pair{"50", "0"}, {"10", "2"}, {"40", "1"}, {"30", "0"}, {"20", "1"}})
            states->setObject(String::create(state), level);
        global()->setGrowUpAward(states);
        // Level 35 lies between rows: 10, 20 and 30 are reached, 40 and 50 are not. Level 40 is
        // claimable only because the login says so.
        player()->setLevel(35);
        player()->setGold(1000);
    }
    void TearDown() override {
        // The views go first, while the table's folder and the base fixture are still there.
        panels()->removeAllView();
        std::filesystem::remove_all(folder);
        PanelNetTest::TearDown();
    }
    // No waiting is needed, as opening sends no request. The result is null when the panel did not
    // open.
    GrowUpReward* open() {
        panels()->open(ViewIds::kGrowUpReward);
        return dynamic_cast<GrowUpReward*>(panels()->getPanelById(ViewIds::kGrowUpReward));
    }
    // Rows are keyed from 1 in the table. A missing row gives -1, which cannot be mistaken for the
    // states 0 (not reached), 1 (claimable) and 2 (taken).
    static int stateOf(GrowUpReward* panel, int row) {
        auto* r = dynamic_cast<Dictionary*>(panel->getRewardTable()->objectForKey(std::to_string(row)));
        return r ? r->valueForKey("openState")->intValue() : -1;
    }
    std::filesystem::path folder;
};

TEST_F(GrowUpRewardTest, EachRowTakesTheStateOfItsOwnLevel) {
    GrowUpReward* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getRewardTable()->count(), 5u);
    // level 10 taken, 20 claimable, 30 reached with state 0, 40 claimable, 50 not reached.
    const int expected[] = {2, 1, 1, 1, 0};
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(stateOf(panel, row), expected[row - 1]) << "row " << row;
    // This index counts from 0, so 1 means the second row, level 20.
    EXPECT_EQ(panel->getFirstClaimable(), 1)
        << "the first level the login said claimable, not a promoted one";
    EXPECT_EQ(game.countOf(GrowUpReward::kClaimType), 0u) << "opening sends nothing";
    EXPECT_EQ(panel->getTable()->getRowNumber(), 5);
}

TEST_F(GrowUpRewardTest, RowsShowTheirLevelButtonAndRewards) {
    GrowUpReward* panel = open();
    ASSERT_NE(panel, nullptr);
    // One cell is filled again for each row, as a scrolling list would do. Row 30, without a
    // reward, follows a row that has one, so texts left over from the row before would fail the
    // test.
    RefPtr<GrowUpRewardCell> cell(GrowUpRewardCell::create(nullptr, nullptr));
    ASSERT_NE(cell, nullptr);
    struct Case {
        int index;
        const char* level;
        bool enabled;
        // Only a taken row changes its caption. The unreached level 50 has the same caption as a
        // claimable one and differs just in being disabled.
        const char* captionKey;
        const char* name; // "" for an empty slot, "*" for any name
        // 99999 is written out in full, while 100000 becomes 10 and 123456 becomes 12.3456, each
        // followed by the ten-thousand unit.
        std::string count;
    } cases[] = {
        {0, "10", false, "haveGetReward", "*", "x100"},
        {1, "20", true, "getFirstRecharge", "*", "x10" + panelText("TenThousand")},
        {2, "30", true, "getFirstRecharge", "", ""},
        {3, "40", true, "getFirstRecharge", "*", "x99999"},
        {4, "50", false, "getFirstRecharge", "*", "x12.3456" + panelText("TenThousand")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        cell->setInfo(c.index, panel->getRewardTable());
        EXPECT_EQ(std::string(cell->getLevelLabel()->getString()), c.level);
        EXPECT_EQ(cell->getButton()->getEnabled(), c.enabled);
        EXPECT_EQ(std::string(cell->getButton()->getButtonText()->getString()), panelText(c.captionKey));
        // Compares emptiness only, so the text of a name marked "*" is not checked.
        EXPECT_EQ(std::string(cell->getName(0)->getString()).empty(), *c.name == '\0');
        EXPECT_EQ(std::string(cell->getCount(0)->getString()), c.count);
        EXPECT_EQ(std::string(cell->getName(1)->getString()), "") << "the second slot is empty";
    }
}

TEST_F(GrowUpRewardTest, AClaimSendsItsOwnLevelOnceAndMarksItClaimed) {
    GrowUpReward* panel = open();
    ASSERT_NE(panel, nullptr);
    // cellOf counts from 0: cell 1 is table row 2, level 20.
    GrowUpRewardCell* row = panel->cellOf(1);
    ASSERT_NE(row, nullptr);
    row->callFuncReward();
    row->callFuncReward(); // the button is off while the claim is under way
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    // A second claim sent by mistake gets time to arrive before the messages are counted.
    settle();
    const auto sent = game.messagesOfType(GrowUpReward::kClaimType);
    ASSERT_EQ(sent.size(), 1u);
    // The request carries the level, 20, and not the row number, 2.
    EXPECT_EQ(sent[0].paraNumber("RewardLevel"), 20);
    EXPECT_EQ(stateOf(panel, 2), 2);
    // The claim is written to the login's states as well as to the panel's table; a panel opened
    // later takes its rows from the former.
    EXPECT_EQ(global()->getGrowUpAward()->valueForKey("20")->intValue(), 2);
    EXPECT_EQ(global()->getGrowUpAward()->valueForKey("40")->intValue(), 1) << "other levels stay";
    EXPECT_FALSE(row->getButton()->getEnabled());
    EXPECT_EQ(std::string(row->getButton()->getButtonText()->getString()), panelText("haveGetReward"));
    // The gold rises by 100, although the table lists a count of 100000 for this row, so the
    // amount does not come from the table.
    EXPECT_EQ(player()->getGold(), 1100);
}

// A second row's claim while the first's is out (turned away), and again after its time-out (sent),
// then the answers: each accepted claim marks its own row and turns its own button off; a refused one
// leaves its row as it was.
TEST_F(GrowUpRewardTest, EachClaimsReplyMarksItsOwnRow) {
    for (const TwoAsks& c : kTwoAsks) {
        SCOPED_TRACE(c.name);
        // The login states outlive the panel, and the case before has marked these levels as
        // taken. They must be put back before opening, since the rows are built from them.
        global()->getGrowUpAward()->setObject(String::create("1"), "20");
        global()->getGrowUpAward()->setObject(String::create("0"), "30");
        const bool secondAccepted = c.secondAccepted;
        game.setScript(GrowUpReward::kClaimType, [secondAccepted](const WirePeer::Message& m) {
            // The script decides by the level asked for, so the outcome does not depend on which
            // claim arrives first.
            if (m.paraNumber("RewardLevel") == 30 && !secondAccepted)
                return std::vector<std::string>{
                    WirePeer::replyJson(m, 0, "{}", R"({"-23039001":"not yet"})")};
            return std::vector<std::string>{WirePeer::replyJson(m, 1, R"({"RewardList":[]})")};
        });
        GrowUpReward* panel = open();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(stateOf(panel, 3), 1) << "level 30, reached";
        // Cells 1 and 2 are levels 20 and 30, so a reply applied to the latest claim instead of
        // its own would mark the wrong row.
        ASSERT_TRUE(askTwice(
            game, GrowUpReward::kClaimType, [&] { panel->cellOf(1)->callFuncReward(); },
            [&] { panel->cellOf(2)->callFuncReward(); }, c.afterTimeOut));
        const bool secondClaimed = c.secondTaken();
        EXPECT_EQ(stateOf(panel, 2), 2);
        // Row 3 stays at 1 both when its claim was never sent and when it was refused.
        EXPECT_EQ(stateOf(panel, 3), secondClaimed ? 2 : 1);
        EXPECT_FALSE(panel->cellOf(1)->getButton()->getEnabled()) << "the first's own button";
        EXPECT_EQ(std::string(panel->cellOf(1)->getButton()->getButtonText()->getString()),
                  panelText("haveGetReward"));
        EXPECT_EQ(panel->cellOf(2)->getButton()->getEnabled(), !secondClaimed);
        game.clearScript(GrowUpReward::kClaimType);
        // Removing the panel makes the next case build its rows afresh from the states it resets.
        panels()->removeAllView();
    }
}

TEST_F(GrowUpRewardTest, ARefusedClaimChangesNothing) {
    game.refuse(GrowUpReward::kClaimType, R"({"-23039001":"not yet"})");
    GrowUpReward* panel = open();
    ASSERT_NE(panel, nullptr);
    GrowUpRewardCell* row = panel->cellOf(1);
    ASSERT_NE(row, nullptr);
    row->callFuncReward();
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    EXPECT_EQ(game.countOf(GrowUpReward::kClaimType), 1u);
    EXPECT_EQ(stateOf(panel, 2), 1);
    EXPECT_EQ(global()->getGrowUpAward()->valueForKey("20")->intValue(), 1);
    // The button went off when the claim was sent, so a refusal has to turn it on again for
    // another try.
    EXPECT_TRUE(row->getButton()->getEnabled());
    EXPECT_EQ(player()->getGold(), 1000);
}

TEST_F(GrowUpRewardTest, AClaimAnsweredAfterThePanelClosedReachesNobody) {
    GrowUpReward* panel = open();
    ASSERT_NE(panel, nullptr);
    game.holdReplies(true);
    panel->cellOf(1)->callFuncReward();
    // Gives the claim time to reach the peer before the panel goes; the reply is held back
    // meanwhile.
    settle();
    panels()->close(ViewIds::kGrowUpReward);
    game.holdReplies(false);
    game.releaseHeld();
    // The late reply must have had its chance to be delivered, otherwise the unchanged state and
    // gold below would prove nothing.
    settle();
    // The state stays 1 because with the panel closed no one takes the reply, so neither the
    // login's state nor the gold is updated from it.
    EXPECT_EQ(global()->getGrowUpAward()->valueForKey("20")->intValue(), 1);
    EXPECT_EQ(player()->getGold(), 1000);
}

} // namespace
