// The server-opening activities: the 25001 reader (positions by id, rows by key, rank, progress, padded
// rewards, the first reward to claim), the panel (359) over the loopback peer: its start, a claim (25002)
// on the row's own button, a go-to blocked, the kept lists, the period line, and a refusal.
#include "activities/ExcitingActivities.h"

#include "activities/ActivitiesViewIds.h"
#include "activities/ExcitingActivitiesReward.h"
#include "activities/ExcitingActivitiesRewardCell.h"
#include "activities/ExcitingActivitiesType.h"
#include "activities/ExcitingActivitiesTypeCell.h"
#include "activities/model/ExcitingActivitiesCfg.h"
#include "activities/model/ExcitingActivitiesData.h"
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "ui/BaseView.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Parses a literal into the form addData takes; the result is null when the text is not a JSON
// object.
Dictionary* json(const char* text) {
    return dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(text));
}

// The activity data lives in a singleton, so it is released after each test; otherwise one test's
// activities would still be there when the next one reads its counts and positions.
class ExcitingActivitiesDataTest : public PanelNetTest {
protected:
    void TearDown() override {
        Singleton<ExcitingActivitiesCfg>::releaseInstance();
        PanelNetTest::TearDown();
    }
};

TEST_F(ExcitingActivitiesDataTest, PositionsFollowTheIdsAndRowsTheirKeys) {
    ExcitingActivitiesCfg* cfg = Singleton<ExcitingActivitiesCfg>::instance();
    // The ids (12, 3, 7) and the row keys (10, 2, 1) are given out of order on purpose. They must
    // be sorted as numbers: as text, "12" would come before "3" and "10" before "2".
    ASSERT_TRUE(cfg->addData(json(
        R"({"flag":1,"body":{"12":{"Rank":"15","RewardList":{}},"3":{"ActiveTime":"t","RewardList":{)"
        R"("10":{"Flag":"0","Cur":"3","Max":"10","RewardInfo":{"1":{"GoodsType":"3"},"2":{"GoodsType":"3"}}},)"
        R"("2":{"Flag":"1","RLevel":"L2","RewardId":"R2"},"1":{"Flag":"-1","RewardInfo":{"1":{},"2":{},"3":{},"4":{},"5":{}}}}},)"
        R"("7":{"Rank":"0","RewardList":{"1":{"Flag":"1"}}}}})")));
    EXPECT_EQ(cfg->getActivitiesCellNum(), 3);
    // From here on activities are addressed by position, not id: position 0 is id 3, position 1 is
    // id 7 and position 2 is id 12.
    EXPECT_EQ(cfg->getActivitiesID(), (std::vector<int>{3, 7, 12}));
    ExcitingActivitiesData* three = cfg->getRewardData(0);
    ASSERT_NE(three, nullptr);
    ASSERT_EQ(three->getRewardCellNum(), 3);
    // Rows 1, 2, 10.
    EXPECT_EQ(three->isFlag(0), -1);
    EXPECT_EQ(three->getRLevel(1), "L2");
    EXPECT_EQ(three->getRewardId(1), "R2");
    // Built from the row's Cur of 3 and Max of 10. Row 2 is the one with key 10, as the rows sort
    // to 1, 2, 10.
    EXPECT_EQ(three->getProgress(2), "3/10");
    EXPECT_EQ(three->getProgressMax(2), 10);
    EXPECT_EQ(three->getActivitiesConditions(2), "战力达到10000");
    EXPECT_EQ(three->getActivitiesConditions(0), "等级达到10级");
    EXPECT_EQ(three->GetActivitiesName(), "冲级达人");
    // Padding to four, never beyond.
    Dictionary* padded = three->getRewardInfo(2);
    // The row has two rewards, so two fillers are added. A filler is recognised by GoodsType 0,
    // which the next check reads from slot "4".
    ASSERT_EQ(padded->count(), 4u);
    EXPECT_EQ(dynamic_cast<Dictionary*>(padded->objectForKey("4"))->valueForKey("GoodsType")->intValue(), 0);
    // Four is a minimum and not a limit, so a row with five rewards keeps all five.
    EXPECT_EQ(three->getRewardInfo(0)->count(), 5u);
    EXPECT_EQ(three->getRewardInfo(1)->count(), 4u) << "a row without rewards gets four empty slots";
    // A missing Rank (id 3) and a Rank of "0" (id 7) both read as an empty string, so only a real
    // rank such as 15 is ever shown.
    EXPECT_EQ(three->getMyRank(), "");
    EXPECT_EQ(cfg->getRewardData(2)->getMyRank(), "15");
    EXPECT_EQ(cfg->getRewardData(1)->getMyRank(), "");
    // Three activities take positions 0 to 2, and a position past the end gives null.
    EXPECT_EQ(cfg->getRewardData(3), nullptr);
    // The first to claim: position 0 (id 3), its row 1 (key 2), before position 1's.
    EXPECT_EQ(cfg->getActivityTypeIndex(), 0);
    EXPECT_EQ(cfg->getReceiveAwardsIndex(), 1);
}

// Padding has to look for missing keys and not just count. With rewards at 2 and 4, filling up
// from the count would write keys 3 and 4, overwriting the reward at 4 and leaving slot 1 missing.
TEST_F(ExcitingActivitiesDataTest, ARowThatSkipsASlotKeepsItsRewardsAndGetsTheMissingSlots) {
    ExcitingActivitiesCfg* cfg = Singleton<ExcitingActivitiesCfg>::instance();
    ASSERT_TRUE(cfg->addData(json(R"({"flag":1,"body":{"3":{"RewardList":{"1":{"Flag":"2","RewardInfo":{)"
                                  R"("2":{"GoodsId":"1716","GoodsNum":"2","GoodsType":"2"},)"
                                  R"("4":{"GoodsId":"3","GoodsNum":"9","GoodsType":"3"}}}}}}})")));
    Dictionary* slots = cfg->getRewardData(0)->getRewardInfo(0);
    ASSERT_EQ(slots->count(), 4u);
    auto slot = [&](const char* key) { return dynamic_cast<Dictionary*>(slots->objectForKey(key)); };
    EXPECT_EQ(slot("2")->valueForKey("GoodsId")->intValue(), 1716);
    EXPECT_EQ(slot("4")->valueForKey("GoodsNum")->intValue(), 9);
    for (const char* empty : {"1", "3"}) {
        // Slots 1 and 3 must exist as dictionaries of type 0, since code that walks the four slots
        // reads GoodsType from each.
        ASSERT_NE(slot(empty), nullptr) << empty;
        EXPECT_EQ(slot(empty)->valueForKey("GoodsType")->intValue(), 0) << empty;
    }
}

// A reply without a body and a reply with an empty body differ: the first is rejected and the old
// data stays, the second is accepted and clears it.
TEST_F(ExcitingActivitiesDataTest, NothingToClaimStartsAtTheTopAndAReplyWithoutBodyChangesNothing) {
    ExcitingActivitiesCfg* cfg = Singleton<ExcitingActivitiesCfg>::instance();
    ASSERT_TRUE(cfg->addData(json(R"({"flag":1,"body":{"4":{"RewardList":{"1":{"Flag":"0"}}}}})")));
    // The only row has Flag 0, which is not claimable, so both indexes fall back to 0. A 0 here
    // therefore does not by itself mean that there is something to claim.
    EXPECT_EQ(cfg->getActivityTypeIndex(), 0);
    EXPECT_EQ(cfg->getReceiveAwardsIndex(), 0);
    EXPECT_FALSE(cfg->addData(json(R"({"flag":1})")));
    // The single activity read before the rejected reply is still there.
    EXPECT_EQ(cfg->getActivitiesCellNum(), 1);
    ASSERT_TRUE(cfg->addData(json(R"({"flag":1,"body":{}})")));
    EXPECT_EQ(cfg->getActivitiesCellNum(), 0);
    EXPECT_EQ(cfg->getRewardData(0), nullptr);
}

// Runs the whole panel against canned replies. A test that needs another data reply sets it before
// open(), which triggers the request.
class ExcitingActivitiesPanelTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
    }
    void TearDown() override {
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    // Returns once the data request is no longer pending, so the lists exist on return if the
    // reply was accepted. After a refusal the panel is still returned, but without lists.
    ExcitingActivities* open() {
        panels()->open(ViewIds::kExcitingActivities);
        auto* panel = dynamic_cast<ExcitingActivities*>(panels()->getPanelById(ViewIds::kExcitingActivities));
        if (panel) pumpUntil([&] { return !panel->isRequestPending(); });
        return panel;
    }
    // Takes the reward cell out of the table's generic cell, where it is the child with tag 0;
    // null if the row has no cell.
    static ExcitingActivitiesRewardCell* rowCell(ExcitingActivitiesReward* list, int row) {
        TableViewCell* cell = list->getTable()->cellAtIndex(static_cast<unsigned>(row));
        return cell ? dynamic_cast<ExcitingActivitiesRewardCell*>(cell->getChildByTag(0)) : nullptr;
    }
};

TEST_F(ExcitingActivitiesPanelTest, ItStartsOnTheRewardToClaimAndTheRowsOwnButtonClaimsIt) {
    ExcitingActivities* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panels()->getStyleById(ViewIds::kExcitingActivities), 6);
    // Ids 3 and 7: position 0 (id 3) holds the claimable row (key 2, row 1).
    EXPECT_EQ(panel->getCurIndex(), 0);
    ASSERT_NE(panel->getTypeList(), nullptr);
    EXPECT_EQ(panel->getTypeList()->getSelectedType(), 0);
    ExcitingActivitiesReward* list = panel->getRewardList(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getParent(), panel->getRewardPanel());
    // Compared as a whole, so it also shows that no ranking is joined to the period for this
    // activity, unlike the one at position 1.
    EXPECT_EQ(std::string(panel->getDateLabel()->getString()),
              "1" + panelText("monthText") + "1" + panelText("Day"));

    // Row 0 has already been claimed and row 1 can be claimed, so the two buttons must differ from
    // the start.
    ExcitingActivitiesRewardCell* claimed = rowCell(list, 0);
    ExcitingActivitiesRewardCell* toClaim = rowCell(list, 1);
    ASSERT_NE(claimed, nullptr);
    ASSERT_NE(toClaim, nullptr);
    EXPECT_FALSE(claimed->getRewardBtn()->getEnabled());
    EXPECT_EQ(std::string(claimed->getRewardBtn()->getButtonText()->getString()), panelText("haveGetReward"));
    EXPECT_TRUE(toClaim->getRewardBtn()->getEnabled());
    EXPECT_EQ(std::string(toClaim->getNumLabel(0)->getString()), "x500");
    EXPECT_EQ(toClaim->getGoodsType(2), 0) << "a filler slot";

    // Read before the claim, so that the gain can be checked whatever the player started with.
    const int copper = player()->getCopper();
    // Its own button, no row selected first.
    toClaim->callFuncReward();
    ASSERT_TRUE(pumpUntil([&] { return !list->isRequestPending(); }));
    const auto sent = game.messagesOfType(ExcitingActivitiesReward::kClaimType);
    ASSERT_EQ(sent.size(), 1u);
    // Both values come from the pressed row's record. With no row selected beforehand, a claim
    // that relied on the table's selection could not find them.
    EXPECT_EQ(sent[0].paraText("RLevel"), "2");
    EXPECT_EQ(sent[0].paraText("RewardId"), "12");
    // The accepted claim turns the row's flag from 1 to 2, the value that row 0 already has for
    // claimed; the button's state and caption follow from it.
    EXPECT_EQ(list->getRecord()->isFlag(1), 2);
    EXPECT_EQ(list->getRecord()->isFlag(0), 2);
    EXPECT_FALSE(toClaim->getRewardBtn()->getEnabled());
    EXPECT_EQ(std::string(toClaim->getRewardBtn()->getButtonText()->getString()), panelText("haveGetReward"));
    EXPECT_EQ(player()->getCopper(), copper + 500);
}

TEST_F(ExcitingActivitiesPanelTest, EachClaimMarksItsOwnRowThoughAnotherWasClaimedAfterItsTimeOut) {
    // Both rows carry Flag 1, so both can be claimed and a reply that marks the wrong row can be
    // told apart.
    game.accept(ExcitingActivities::kDataType,
                R"({"3":{"ActiveTime":"1{S0}1{S1}","Rank":"0","RewardList":{)"
                R"("1":{"Flag":"1","RLevel":"1","RewardId":"11","TabIndex":"0","Cur":"10","Max":"10",)"
                R"("RewardInfo":{"1":{"GoodsId":"3","GoodsNum":"100","GoodsType":"3"}}},)"
                R"("2":{"Flag":"1","RLevel":"2","RewardId":"12","TabIndex":"0","Cur":"20","Max":"20",)"
                R"("RewardInfo":{"1":{"GoodsId":"3","GoodsNum":"500","GoodsType":"3"}}}}}})");
    ExcitingActivities* panel = open();
    ASSERT_NE(panel, nullptr);
    ExcitingActivitiesReward* list = panel->getRewardList(0);
    ASSERT_NE(list, nullptr);
    ExcitingActivitiesRewardCell* first = rowCell(list, 0);
    ExcitingActivitiesRewardCell* second = rowCell(list, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(first->getRewardBtn()->getEnabled());
    ASSERT_TRUE(second->getRewardBtn()->getEnabled());
    // Held only after open() has received the data, so it is just the two claim replies that are
    // kept back.
    game.holdReplies(true);
    first->callFuncReward();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(ExcitingActivitiesReward::kClaimType) == 1; }));
    // One second past the time-out ends the first request on the client while its answer is still
    // held. Until then the list counts as pending, which would stand in the way of the second
    // claim.
    stepSeconds(BaseView::requestTimeout() + 1);
    ASSERT_FALSE(list->isRequestPending());
    // The second row claimed after the first one's time-out; both answers come late.
    second->callFuncReward();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(ExcitingActivitiesReward::kClaimType) == 2; }));
    game.holdReplies(false);
    game.releaseHeld();
    // Waits on the flags and not on isRequestPending(), because the first request stopped being
    // pending at its time-out. If replies marked the row pressed last, row 1 would be marked
    // twice, row 0 would stay at 1 and this wait would fail.
    ASSERT_TRUE(
        pumpUntil([&] { return list->getRecord()->isFlag(0) == 2 && list->getRecord()->isFlag(1) == 2; }));
    for (ExcitingActivitiesRewardCell* row : {first, second}) {
        EXPECT_FALSE(row->getRewardBtn()->getEnabled());
        EXPECT_EQ(std::string(row->getRewardBtn()->getButtonText()->getString()), panelText("haveGetReward"));
    }
}

TEST_F(ExcitingActivitiesPanelTest, APickedActivityKeepsItsListAndTheRankJoinsThePeriod) {
    ExcitingActivities* panel = open();
    ASSERT_NE(panel, nullptr);
    ExcitingActivitiesReward* first = panel->getRewardList(0);
    // The position is passed as an engine Integer object, not a plain int.
    panel->updateReward(Integer::create(1));
    EXPECT_EQ(panel->getCurIndex(), 1);
    ExcitingActivitiesReward* second = panel->getRewardList(1);
    ASSERT_NE(second, nullptr);
    // Switching takes the old list off the reward panel without destroying it; it is expected back
    // as the same object further down.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), panel->getRewardPanel());
    const std::string period = panel->getDateLabel()->getString();
    // This activity has a rank, so the label and the number 15 are joined to the period text.
    // Searching for the part leaves the date itself unchecked.
    EXPECT_NE(period.find(panelText("LabelMyRanking") + "15"), std::string::npos);
    // Row of id 7: go-to 5, the large count in ten-thousands.
    TableViewCell* cell = second->getTable()->cellAtIndex(0);
    auto* row = cell ? dynamic_cast<ExcitingActivitiesRewardCell*>(cell->getChildByTag(0)) : nullptr;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::string(row->getRewardBtn()->getButtonText()->getString()), panelText("goto"));
    EXPECT_TRUE(row->getRewardBtn()->getEnabled());
    // A count of 123456 is divided by 10000 and keeps all its decimals, giving 12.3456 before the
    // unit.
    EXPECT_EQ(std::string(row->getNumLabel(0)->getString()), "x12.3456" + panelText("TenThousand"));
    panel->updateReward(Integer::create(0));
    EXPECT_EQ(panel->getRewardList(0), first) << "the same list";
    EXPECT_EQ(first->getParent(), panel->getRewardPanel());
    panel->updateReward(Integer::create(0)); // the one shown: nothing changes
    EXPECT_EQ(first->getParent(), panel->getRewardPanel());
}

TEST_F(ExcitingActivitiesPanelTest, TheLightTurnsADegreeAFrame) {
    // Replies are held so that the panel is measured in its waiting state, with no lists built
    // during the counted frames.
    game.holdReplies(true);
    panels()->open(ViewIds::kExcitingActivities);
    auto* panel = dynamic_cast<ExcitingActivities*>(panels()->getPanelById(ViewIds::kExcitingActivities));
    ASSERT_NE(panel, nullptr);
    stepFrames(1, 0.0f); // the timer's first pass only starts its clock
    const float before = panel->getRotation();
    stepFrames(3, 0.5f);
    // Three frames of half a second turn it by 3 degrees: the step is one degree per frame and
    // does not depend on the time a frame takes.
    EXPECT_FLOAT_EQ(panel->getRotation() - before, 3.0f);
    // The held reply is let through and handled before teardown, so that no request is left open
    // when the panel goes.
    game.holdReplies(false);
    game.releaseHeld();
    settle();
}

TEST_F(ExcitingActivitiesPanelTest, ARefusalBuildsNothing) {
    game.refuse(ExcitingActivities::kDataType, R"({"-25001001":"closed"})");
    ExcitingActivities* panel = open();
    ASSERT_NE(panel, nullptr);
    settle();
    EXPECT_EQ(panel->getTypeList(), nullptr);
    EXPECT_EQ(panel->getRewardList(0), nullptr);
    // The index stays at -1, meaning that no activity is shown; 0 would name the first one, which
    // does not exist here.
    EXPECT_EQ(panel->getCurIndex(), -1);
}

} // namespace
