// The legion war's city list over the loopback game peer (91040 from tests/data/boss): the cities'
// holders, welfare lines, registered marker and selection, the participate button by "CanFight" and
// "Legion_War_Open", participating with and without soldiers, a refusal, and the rules overlay.
#include "boss/BossViewIds.h"
#include "boss/LegionFightingCell.h"
#include "boss/LegionFightingPanel.h"
#include "boss/LegionWarRule.h"
#include "boss/LegionWarRuleCell.h"
#include "core/base/GameEventListener.h"
#include "core/model/LegionModel.h"
#include "core/scenes/CloudScene.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "legion/LegionController.h"
#include "resources/LanguageManager.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "support/Touches.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives the city panel through the pop-up manager, so the reply from the loaded test data builds
// it. The tests then read its widgets through getters. Cells are requested straight from the
// panel's table callbacks rather than by scrolling, so row order and drawing play no part.
class LegionFightingTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // The replies have to be in place before open() is called, because open() waits for the
        // city request to be answered. A failed ASSERT in SetUp also keeps the test body from
        // running.
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
    }
    // Returns once exactly one new city request has been counted and the panel no longer waits for
    // it. A refusal also ends the wait, so the panel may come back without its button and table. A
    // missing or differently typed panel gives null, which callers check before use.
    LegionFightingPanel* open() {
        // Taken before the panel opens, since opening is what sends the request; the wait then
        // looks for one more than this number.
        const size_t asked = game.countOf(LegionFightingPanel::kCityRequest);
        EXPECT_TRUE(panels()->open(ViewIds::kLegionFighting));
        auto* panel = dynamic_cast<LegionFightingPanel*>(panels()->getPanelById(ViewIds::kLegionFighting));
        EXPECT_NE(panel, nullptr);
        if (!panel) return nullptr;
        EXPECT_TRUE(pumpUntil([&] {
            return game.countOf(LegionFightingPanel::kCityRequest) == asked + 1 && !panel->isRequestPending();
        }));
        return panel;
    }
    // The city cell of row index, shown as the table shows it.
    LegionFightingCell* cellOf(LegionFightingPanel* panel, int index) {
        // This cell is never given to a table, so without the reference put into kept nothing in
        // the test would hold it while its content is read.
        engine::TableViewCell* cell = engine::TableViewCell::create();
        kept.emplace_back(cell);
        panel->tableListCellWithShowed(cell, index, true);
        return dynamic_cast<LegionFightingCell*>(cell->getChildByTag(0));
    }
    // Holds the cells made by hand until the test object goes, so the raw pointers the tests keep
    // to them and to their content stay usable.
    std::vector<engine::RefPtr<engine::TableViewCell>> kept;
};

TEST_F(LegionFightingTest, TheCitiesShowTheirHoldersWelfareAndTheRegisteredMarker) {
    // Declared before open() so that frames looked up while the panel is being built are counted
    // along with those of the cells.
    engine::AssetMisses misses;
    LegionFightingPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(std::string(panel->getOpenTimeLabel()->getString()),
              panelText("RegisterLegion") + "周六 20:00");
    ASSERT_NE(panel->getParticipateButton(), nullptr);
    EXPECT_FALSE(panel->getParticipateButton()->getEnabled()) << "CanFight 0";
    ASSERT_NE(panel->getTable(), nullptr);
    EXPECT_EQ(panel->getTable()->getRowNumber(), LegionFightingPanel::kCities);
    // The nobody column is a language key, not shown text; it is empty where a legion holds the
    // city. The second city has no holder, so its badge falls back to the placeholder, and its
    // single buff leaves the second pair of labels empty.
    const struct {
        int index;
        const char* legion;
        const char* nobody;
        bool registered;
        const char* badge;
        const char* buff1;
        const char* value1;
        const char* buff2;
        const char* value2;
    } cases[] = {
        {0, "<b>虎卫</b>", "", false, "badge2.png", "攻击", "+5%", "防御", "+3%"},
        {1, "", "notLegionOccupation", true, "equip_Placeholder.png", "攻击", "+5%", "", ""},
        {2, "青州", "", false, "badge3.png", "防御", "+3%", "攻击", "+5%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("city " + std::to_string(c.index + 1));
        LegionFightingCell* cell = cellOf(panel, c.index);
        ASSERT_NE(cell, nullptr);
        EXPECT_STREQ(cell->getLegionName()->getString(), c.legion);
        // The key is looked up only when it is not empty, so an occupied city is compared with an
        // empty text.
        EXPECT_EQ(std::string(cell->getNobody()->getString()), *c.nobody ? panelText(c.nobody) : "");
        EXPECT_EQ(cell->getRegistered()->isVisible(), c.registered);
        EXPECT_EQ(cell->getBadgeFrame(), c.badge);
        // Rows count from 0 but the city pictures from 1: row 2 shows City_3.png.
        EXPECT_EQ(cell->getCityFrame(), "City_" + std::to_string(c.index + 1) + ".png");
        EXPECT_STREQ(cell->getBuffName(0)->getString(), c.buff1);
        EXPECT_STREQ(cell->getBuffValue(0)->getString(), c.value1) << "a third part is not shown";
        EXPECT_STREQ(cell->getBuffName(1)->getString(), c.buff2)
            << "a missing second buff leaves its line out";
        EXPECT_STREQ(cell->getBuffValue(1)->getString(), c.value2);
        EXPECT_EQ(cell->getVeil()->isVisible(), c.index != 0) << "city 1 is selected at first";
    }
    EXPECT_EQ(cellOf(panel, 1)->getBadgeBoxFrame(), "e_BlueUnselected.png");
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

// The event alone switches the button, within the dispatch itself: it is checked straight after
// each call with no frames run in between.
TEST_F(LegionFightingTest, TheWarsStartAndEndTurnTheButtonLive) {
    LegionFightingPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    engine::RefPtr<engine::Bool> on(new engine::Bool(true));
    // The new object starts with one reference and the RefPtr adds a second; this release drops
    // the first, leaving the RefPtr as the sole holder.
    on->release();
    bus->dispatcherEvent("Legion_War_Open", on.get());
    EXPECT_TRUE(panel->getParticipateButton()->getEnabled());
    engine::RefPtr<engine::Bool> off(new engine::Bool(false));
    off->release();
    bus->dispatcherEvent("Legion_War_Open", off.get());
    EXPECT_FALSE(panel->getParticipateButton()->getEnabled());
    EXPECT_EQ(game.countOf(LegionFightingPanel::kCityRequest), 1u) << "no new request";
}

// Three cells are kept alive together because selecting one has to change the others as well. City
// 1 starts selected, then row 2 and row 1 are picked, so both earlier choices must get their veil
// back.
TEST_F(LegionFightingTest, TappingSelectsOneCityAndClearsTheOthers) {
    LegionFightingPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    engine::TableViewCell* cells[3];
    for (int i = 0; i < 3; ++i) {
        cells[i] = engine::TableViewCell::create();
        kept.emplace_back(cells[i]);
        panel->tableListCellWithShowed(cells[i], i, true);
    }
    panel->TableListCellWithSelected(cells[2], 2);
    panel->TableListCellWithSelected(cells[1], 1);
    EXPECT_EQ(panel->getSelectedIndex(), 1);
    for (int i = 0; i < 3; ++i) {
        auto* cell = dynamic_cast<LegionFightingCell*>(cells[i]->getChildByTag(0));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getVeil()->isVisible(), i != 1) << i;
    }
}

TEST_F(LegionFightingTest, WithoutSoldiersParticipatingOnlyTellsWhy) {
    LegionFightingPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    engine::Scene* before = engine::Director::sharedDirector()->getRunningScene();
    // Counted beforehand because earlier toasts may still be on the scene; only the increase by
    // one matters.
    const size_t toasts = runningToasts().size();
    panel->callFuncRegister();
    EXPECT_EQ(runningToasts().size(), toasts + 1);
    // Frames are run before the scenes are compared, so a switch that was merely queued would have
    // had time to show.
    settle();
    EXPECT_EQ(engine::Director::sharedDirector()->getRunningScene(), before) << "no scene switch";
}

// After a refusal the button and the table are null rather than hidden or disabled, so code using
// these getters has to allow for null.
TEST_F(LegionFightingTest, ARefusalLeavesThePanelEmpty) {
    game.refuse(LegionFightingPanel::kCityRequest, R"({"-91040001":"war closed"})");
    LegionFightingPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParticipateButton(), nullptr);
    EXPECT_EQ(panel->getTable(), nullptr);
}

TEST_F(LegionFightingTest, TheRulesShareTheFramesHeightAndGoOnTheNextTouch) {
    LegionFightingPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->callFuncTip();
    auto* rules = dynamic_cast<LegionWarRule*>(panel->getChildByTag(LegionFightingPanel::kRuleTag));
    ASSERT_NE(rules, nullptr);
    // The rule text is one string with its lines parted by "|"; the same split gives the expected
    // number of rows.
    const unsigned int lines = texts()->componentsSeparatedByString(panelText("LegionWarRule"), "|")->count();
    ASSERT_EQ(rules->getLines()->count(), lines);
    // Row 1 is read further down, so at least two lines are needed.
    ASSERT_GT(lines, 1u);
    EXPECT_EQ(rules->getTable()->getRowNumber(), static_cast<int>(lines));
    // The row height follows from the number of lines: with four lines each row would be 65 high,
    // and 4 times 65 gives 260 again.
    EXPECT_EQ(rules->getTable()->getRowHeight() * static_cast<int>(lines), 260)
        << "the frame's height, shared";
    EXPECT_NEAR(rules->getPositionX() + rules->getContentSize().width,
                panel->getHelpButton()->getParent()->getPositionX(), 0.01)
        << "its right edge at the help holder";
    engine::TableViewCell* cell = engine::TableViewCell::create();
    kept.emplace_back(cell);
    rules->tableListCellWithShowed(cell, 1, true);
    auto* line = dynamic_cast<LegionWarRuleCell*>(cell->getChildByTag(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(std::string(line->getLine()->getString()),
              static_cast<engine::String*>(rules->getLines()->objectAtIndex(1))->getString());
    // The point lies in the corner of the screen, away from any button: the overlay goes on a
    // touch anywhere, not just on one that hits it.
    testsupport::tap(1, engine::Point(5, 5));
    settle();
    EXPECT_EQ(panel->getChildByTag(LegionFightingPanel::kRuleTag), nullptr) << "gone on the touch";
}

} // namespace
