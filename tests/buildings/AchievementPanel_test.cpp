// The achievements (172) against the loopback game peer, on the sample table (kind 1 needs 10, 20, 30;
// kind 5 level 1 needs 100000 and pays 50 gold).
#include "buildings/AchievementCell.h"
#include "buildings/AchievementPanel.h"
#include "buildings/BuildingsViewIds.h"
#include "buildings/model/AchievementModelList.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/views/CustomTip.h"
#include "engine/AssetMisses.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

namespace {

// Opens the achievement panel against a peer whose replies are set per message type, then drives
// single cells and checks the gold, toasts, events and list requests that follow. row() and
// achieves() build the reply body, openWith() sets it and waits for the panel's request to end,
// and show() fills a cell the test holds itself. A reply has to be set before the call that sends
// its request. Holding the replies lets a test change or drop the cell between a claim and its
// answer.
std::string row(int finished, int type, int current, int next) {
    return "{\"Finished\":\"" + std::to_string(finished) + "\",\"AchieveType\":\"" + std::to_string(type) +
           "\",\"CurrentAchieve\":\"" + std::to_string(current) + "\",\"NextAchieveId\":\"" +
           std::to_string(next) + "\"}";
}

// Keys run a0, a1 and so on, with a comma before each row but the first; no rows give an empty
// Achieves object.
std::string achieves(const std::vector<std::string>& rows) {
    std::string out = "{\"Achieves\":{";
    for (std::size_t i = 0; i < rows.size(); ++i)
        out += (i ? "," : "") + ("\"a" + std::to_string(i) + "\":") + rows[i];
    return out + "}}";
}

// Counts the events delivered to it. It derives from Object because the event bus calls back a
// member of one.
class Recorder : public engine::Object {
public:
    void on(engine::Object*) { ++count; }
    int count = 0;
};

class AchievementPanelTest : public PanelNetTest {
protected:
    AchievementPanel* openWith(const std::string& body) {
        // The panel asks for its list while opening, so the reply has to be in place first.
        game.accept(AchievementPanel::kListType, body);
        EXPECT_TRUE(panels()->open(ViewIds::kAchievement, PanelArgs{}));
        auto* panel = dynamic_cast<AchievementPanel*>(panels()->getPanelById(ViewIds::kAchievement));
        // A missing panel is returned as null for the caller to assert on, rather than used here.
        if (panel) {
            EXPECT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        }
        return panel;
    }
    // A row of the panel's list shown in a cell of the test's own.
    AchievementCell* show(AchievementPanel* panel, int index) {
        cells.emplace_back(engine::TableViewCell::create());
        panel->tableListCellWithShowed(cells.back().get(), index, true);
        // The panel puts its row into the table cell as the child with tag 1; the result is null
        // if there is none of that type.
        return dynamic_cast<AchievementCell*>(cells.back()->getChildByTag(1));
    }
    // Keeps the shown cells alive between calls; clearing it is how a test makes a row go.
    std::vector<engine::RefPtr<engine::TableViewCell>> cells;
};

TEST_F(AchievementPanelTest, RowsScrollFromFiveAndShowTheirState) {
    engine::AssetMisses misses;
    // The rows are one in progress (3 of 10), one finished, one ready (30 of 30) and one not
    // begun.
    AchievementPanel* panel =
        openWith(achieves({row(0, 1, 3, 1), row(1, 1, 99, 2), row(0, 1, 30, 3), row(0, 2, 0, 1)}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTable()->getRowNumber(), 4);
    EXPECT_FALSE(panel->getTable()->getIsScroll());

    AchievementCell* below = show(panel, 0);
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(below->gettypeName()->getString(), panelText("achievementName1", {"10"}));
    EXPECT_EQ(std::string(below->gettypeBar()->getString()), "3/10");
    // The bar runs on a scale of 100: 3 of 10 is 30, and the ready row below reaches 100.
    EXPECT_FLOAT_EQ(below->getprogressBar()->getCurValue(), 30);
    EXPECT_TRUE(below->getotherNode()->isVisible());
    EXPECT_FALSE(below->getButton()->isVisible());
    EXPECT_FALSE(below->getstatusIcon()->isVisible());

    AchievementCell* finished = show(panel, 1);
    EXPECT_TRUE(finished->getstatusIcon()->isVisible());
    EXPECT_FALSE(finished->getotherNode()->isVisible());
    EXPECT_FALSE(finished->getButton()->isVisible());

    AchievementCell* ready = show(panel, 2);
    EXPECT_TRUE(ready->getButton()->isVisible());
    EXPECT_TRUE(ready->getButton()->getEnabled());
    EXPECT_NE(ready->getEffect(), nullptr);
    EXPECT_FLOAT_EQ(ready->getprogressBar()->getCurValue(), 100);
    EXPECT_TRUE(testsupport::noAssetMisses(misses));

    panels()->removeViewById(ViewIds::kAchievement, false, false, true);
    // Five rows are the fewest that scroll; the four above did not.
    panel = openWith(
        achieves({row(0, 1, 3, 1), row(0, 1, 3, 1), row(0, 1, 3, 1), row(0, 1, 3, 1), row(0, 1, 3, 1)}));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->getTable()->getIsScroll());
}

TEST_F(AchievementPanelTest, CountTexts) {
    // Counts up to and including 100000 are shown in full; above that they are given in units of
    // 10000. 135000 gives 13, not 14, while 129999 gives 13, not 12, so neither plain rounding nor
    // plain cutting fits both.
    EXPECT_EQ(AchievementCell::countText(100000), "100000");
    EXPECT_EQ(AchievementCell::countText(100001), "10" + panelText("TenThousand"));
    EXPECT_EQ(AchievementCell::countText(135000), "13" + panelText("TenThousand"));
    EXPECT_EQ(AchievementCell::countText(129999), "13" + panelText("TenThousand"));
}

TEST_F(AchievementPanelTest, AClaimSendsOnceAndAGoldRewardIsAddedOnlyWhenAccepted) {
    AchievementPanel* panel = openWith(achieves({row(0, 5, 100000, 1)}));
    ASSERT_NE(panel, nullptr);
    AchievementCell* cell = show(panel, 0);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->getButton()->isVisible());
    PlayerInfo* player = ::player();
    player->setGold(1000);

    game.refuse(AchievementCell::kClaimType, R"({"-15112001":"not yet"})");
    // The first touch latches the cell until its answer, so the second one sends nothing.
    cell->buttonCallBack();
    cell->buttonCallBack();
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(AchievementCell::kClaimType) == 1 && !cell->isLatched(); }));
    // Gives a second claim time to arrive before the count is read again.
    settle();
    EXPECT_EQ(game.countOf(AchievementCell::kClaimType), 1u);
    EXPECT_EQ(game.messagesOfType(AchievementCell::kClaimType).back().paraNumber("AchieveType"), 5);
    EXPECT_EQ(player->getGold(), 1000);
    ASSERT_FALSE(runningToasts().empty());
    EXPECT_EQ(runningToasts().back()->getText(), "not yet");
    // The one list request is that of the opening; a refused claim does not ask again.
    EXPECT_EQ(game.countOf(AchievementPanel::kListType), 1u);

    // The refusal let the row go: a second touch claims, and the list is asked again.
    game.accept(AchievementCell::kClaimType, "{}");
    cell->buttonCallBack();
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(AchievementPanel::kListType) == 2 && !panel->isRequestPending(); }));
    // The accepted reply is empty, so the 50 gold comes from the configuration of kind 5 level 1:
    // 1000 + 50.
    EXPECT_EQ(player->getGold(), 1050);
    EXPECT_EQ(runningToasts().back()->getText(), panelText("achievementTip"));
}

// A claim is answered on the kind and level it was sent for, by the panel: the row that asked may show
// another kind meanwhile (a table reuses its rows), or go, and the answer may come after its time-out.
TEST_F(AchievementPanelTest, AClaimIsAnsweredOnTheKindItWasSentForWhateverItsRowShowsMeanwhile) {
    // Row 0: kind 5 level 1, 50 gold; row 1: kind 1 level 3, a reward of another kind (no gold here).
    const std::string list = achieves({row(0, 5, 100000, 1), row(0, 1, 30, 3)});
    // Each kind is claimed while the row turns to the other one, in time and late; the gold claim
    // is also tried with the row gone. The expected gold follows the claimed row, never the shown
    // one.
    const struct {
        const char* name;
        int claimed, shownAfter; // rows; -1: the row goes
        bool late;
        int gold;
    } cases[] = {
        {"gold claimed, the row shows the other kind", 0, 1, false, 1050},
        {"gold claimed, answered late", 0, 1, true, 1050},
        {"the other kind claimed, the row shows the gold", 1, 0, false, 1000},
        {"the other kind claimed, answered late", 1, 0, true, 1000},
        {"gold claimed, the row gone", 0, -1, false, 1050},
        {"gold claimed, the row gone, answered late", 0, -1, true, 1050},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AchievementPanel* panel = openWith(list);
        ASSERT_NE(panel, nullptr);
        AchievementCell* cell = show(panel, c.claimed);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->getButton()->isVisible());
        player()->setGold(1000);
        game.accept(AchievementCell::kClaimType, "{}");
        // The peer's counts run on through all cases, so each case measures from its own start.
        const std::size_t sent = game.countOf(AchievementCell::kClaimType);
        const std::size_t lists = game.countOf(AchievementPanel::kListType);
        // Held before the touch, so that the claim reaches the peer while its answer waits.
        game.holdReplies(true);
        cell->buttonCallBack();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(AchievementCell::kClaimType) == sent + 1; }));
        // One second past the time-out, so the answer finds the request already given up.
        if (c.late) stepSeconds(BaseView::requestTimeout() + 1);
        if (c.shownAfter >= 0) {
            // Turns the same cell to another row, as a table does when it reuses one.
            cell->setInfo(c.shownAfter);
        } else {
            // Drops the test's reference to the cell; the pointer must not be used after this.
            cells.clear();
            settle();
        }
        game.holdReplies(false);
        // Only the claim is held: the new list request follows its answer, when holding is off
        // again.
        EXPECT_EQ(game.releaseHeld(), 1u);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(AchievementPanel::kListType) == lists + 1; }))
            << "an accepted claim asks the list again";
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        settle();
        EXPECT_EQ(player()->getGold(), c.gold);
        ASSERT_FALSE(runningToasts().empty());
        EXPECT_EQ(runningToasts().back()->getText(), panelText("achievementTip"));
        panels()->removeViewById(ViewIds::kAchievement, false, false, true);
        cells.clear();
        settle();
        stepSeconds(5);
    }
}

TEST_F(AchievementPanelTest, ClosingLightsOrRemovesTheCityIcon) {
    // 25 of the 20 needed is ready and lights the icon; 3 of 10 leaves nothing to claim, so the
    // icon is removed.
    struct Case {
        std::string body;
        bool lit;
    } cases[] = {{achieves({row(0, 1, 3, 1), row(0, 1, 25, 2)}), true}, {achieves({row(0, 1, 3, 1)}), false}};
    for (const Case& c : cases) {
        engine::RefPtr<Recorder> lit(new Recorder), removed(new Recorder);
        // RefPtr takes its own reference beside the one from new; releasing that one leaves RefPtr
        // the only owner.
        lit->release();
        removed->release();
        GameEventListener* bus = GameEventListener::shareGameEventListener();
        bus->addEventListener(lit.get(), callfuncO_selector(Recorder::on), "103", nullptr);
        bus->addEventListener(removed.get(), callfuncO_selector(Recorder::on), "REMOVE_ACHIEVEMENT_ICON",
                              nullptr);
        ASSERT_NE(openWith(c.body), nullptr);
        // Closing is what sends the event, and just one of the two is sent each time.
        panels()->removeViewById(ViewIds::kAchievement, false, false, true);
        EXPECT_EQ(lit->count, c.lit ? 1 : 0);
        EXPECT_EQ(removed->count, c.lit ? 0 : 1);
        // Taken off the bus before the recorders are freed at the end of the round.
        bus->removeEventListener(lit.get(), "103");
        bus->removeEventListener(removed.get(), "REMOVE_ACHIEVEMENT_ICON");
    }
}

TEST_F(AchievementPanelTest, ARefusedListKeepsWhatTheTableShowed) {
    AchievementPanel* panel = openWith(achieves({row(0, 1, 3, 1), row(0, 2, 3, 1)}));
    ASSERT_NE(panel, nullptr);
    // Set after the opening, so only the second list request is refused.
    game.refuse(AchievementPanel::kListType, R"({"-15111001":"no"})");
    panel->updateView(nullptr);
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(AchievementPanel::kListType) == 2 && !panel->isRequestPending(); }));
    // Both the table and the shared list keep their two rows: a refusal is not read as an empty
    // list.
    EXPECT_EQ(panel->getTable()->getRowNumber(), 2);
    EXPECT_EQ(Singleton<AchievementModelList>::instance()->getAchievementListInfo()->count(), 2u);
}

} // namespace
