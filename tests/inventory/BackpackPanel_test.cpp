// The backpack over the loopback game peer: opening from the bus, the grid's rows and locked row, the
// detail pane by kind, a refused bag, and the selection after a cell runs out.
#include "inventory/BackpackPanel.h"

#include "core/base/GameEventListener.h"
#include "core/model/EquipListModel.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "inventory/BackPackControllerNew.h"
#include "inventory/BackpackTest.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XItemIcon.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

namespace {

class BackpackPanelTest : public BackpackTest {
protected:
    static std::string textOf(engine::LabelTTF* label) { return label ? label->getString() : "<missing>"; }
    static XItemIcon* icon(BackpackPanel* panel, int row, int col) { return panel->iconAt(row, col); }
};

TEST_F(BackpackPanelTest, OperateType34OnTheBusOpensTheBagOnItsFirstCell) {
    Singleton<BackPackControllerNew>::instance()->init();
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(engine::Integer::create(34), "operateType");
    GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_BACKPACK", request);
    auto* panel = dynamic_cast<BackpackPanel*>(panels()->getPanelById(180));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(waitFor(panel));
    EXPECT_EQ(game.countOf(13061), 1u);
    // The peer's bag: 6 entries, Size 20, Full 0: five rows of cells and the locked row.
    EXPECT_EQ(panel->getRowCount(), 6);
    EXPECT_EQ(textOf(panel->getCapacityLabel()), "容量：6/20");
    EXPECT_EQ(panel->getSelectedRow(), 0);
    EXPECT_EQ(panel->getSelectedCol(), 0);
    ASSERT_NE(panel->getSelectedEntry(), nullptr);
    EXPECT_EQ(panel->getSelectedEntry()->getGoodsId(), 1710);
    EXPECT_EQ(textOf(panel->getNameLabel()), texts()->getPropNameByType(1710));
    EXPECT_TRUE(panel->getPropsLayer()->isVisible());
    EXPECT_FALSE(panel->getEquipLayer()->isVisible());
    EXPECT_FALSE(panel->getRightLabel()->isVisible());
    EXPECT_TRUE(panel->getUseButton()->getEnabled());
    // A stack of 12 shows "x12"; a gem no number.
    ASSERT_NE(icon(panel, 1, 1), nullptr);
    EXPECT_STREQ(icon(panel, 1, 1)->getNumberLabel()->getString(), "x12");
    EXPECT_EQ(icon(panel, 0, 1)->getStatus(), 2);
    EXPECT_EQ(icon(panel, 1, 2)->getStatus(), 0); // an empty cell of the bag
    panel->getGrid()->offsetByIndex(5, false);
    ASSERT_NE(icon(panel, 5, 0), nullptr);
    EXPECT_EQ(icon(panel, 5, 0)->getStatus(), 1); // the locked row
}

TEST_F(BackpackPanelTest, RowsReachEveryEntryAndTheLockedRowFollowsFull) {
    struct Case {
        int size, full, entries, rows;
    } cases[] = {
        {20, 0, 7, 6},  // five rows and the locked row
        {20, 1, 7, 5},  // no lock once the bag is at its largest
        {22, 1, 22, 6}, // every entry reachable
        {12, 1, 7, 3},  // the last cell of row 1 and all of row 2 are empty
        {0, 1, 5, 2},   // more entries than the size says still show
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> ids;
        for (int i = 0; i < c.entries; ++i)
            ids.push_back({1712, 1});
        game.bag().set(c.size, c.full, props(ids));
        BackpackPanel* panel = open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getRowCount(), c.rows) << c.size << "/" << c.full << "/" << c.entries;
        const int last = c.entries - 1;
        EXPECT_NE(panel->getBackPackModel(last / 4, last % 4), nullptr);
        EXPECT_EQ(panel->getBackPackModel(c.entries / 4, c.entries % 4), nullptr);
        panels()->close(180);
    }
}

TEST_F(BackpackPanelTest, ARefusedBagLeavesTheGridAndTheSelection) {
    BackpackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->selectGoods(1, 0);
    ASSERT_EQ(panel->getSelectedEntry()->getBagId(), 5);
    game.refuse(13061, R"({"-13061001":"Busy"})");
    panel->sendMsgGetGoods(false, 0, 0);
    ASSERT_TRUE(waitFor(panel));
    EXPECT_EQ(panel->getRowCount(), 6);
    EXPECT_EQ(panel->getSelectedRow(), 1);
    EXPECT_EQ(panel->getSelectedCol(), 0);
    EXPECT_EQ(bag()->getBackPackListInfo()->count(), 6u);
}

TEST_F(BackpackPanelTest, EachKindShowsItsPaneAndAnEmptyCellClearsTheSelection) {
    BackpackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    player()->setLevel(5);
    // The war book: its class line, level line in the unmet colour (needs 10), enhance values.
    panel->selectGoods(1, 0);
    EXPECT_TRUE(panel->getEquipLayer()->isVisible());
    EXPECT_EQ(textOf(panel->getLeftLabel()), "兵书类别1");
    EXPECT_EQ(panel->getRightLabel()->getFontFillColor(), style()->getColorValue(1006));
    for (engine::LabelTTF* line : {panel->getLeftLabel(), panel->getRightLabel()}) {
        // Both detail lines are outlined in black and shadowed downward, in the styled face.
        EXPECT_TRUE(line->isStrokeEnabled());
        EXPECT_EQ(line->getStrokeColor(), engine::Color3B(0, 0, 0));
        EXPECT_FLOAT_EQ(line->getStrokeSize(), 3.0f);
        EXPECT_TRUE(line->isShadowEnabled());
        EXPECT_EQ(line->getShadowOffset(), engine::Size(0, -2));
        EXPECT_EQ(line->getFontName(), "FZZhunYuan-M02S");
    }
    EXPECT_EQ(textOf(panel->getValue(1)), "");
    EXPECT_EQ(textOf(panel->getValue(2)), "+5%");
    // The gem: its sort line and its effect texts; no right line.
    panel->selectGoods(0, 3);
    EXPECT_EQ(textOf(panel->getLeftLabel()), "宝石");
    EXPECT_EQ(textOf(panel->getRightLabel()), "");
    // Equipment without its record: the empty pane (logged), buttons hidden.
    panel->selectGoods(0, 2);
    EXPECT_FALSE(panel->getNameLabel()->isVisible());
    EXPECT_FALSE(panel->getUseButton()->isVisible());
    // An empty cell clears the selection.
    panel->selectGoods(1, 3);
    EXPECT_EQ(panel->getSelectedRow(), -1);
    EXPECT_EQ(panel->getSelectedCol(), -1);
    EXPECT_EQ(panel->getSelectedEntry(), nullptr);
    EXPECT_EQ(panel->getBackPackModel(-1, 0), nullptr);
    EXPECT_EQ(panel->getBackPackModel(0, -1), nullptr);
}

TEST_F(BackpackPanelTest, AnEquipmentWithItsRecordShowsItsAttributesAndLevelColour) {
    Singleton<EquipListModel>::instance()->insertEquipModelByIdAndType(1003, 1003);
    BackpackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // Equipment 1003 needs level 11: unmet at 10, met at 11.
    player()->setLevel(10);
    panel->selectGoods(0, 2);
    EXPECT_EQ(panel->getRightLabel()->getFontFillColor(), style()->getColorValue(1006));
    player()->setLevel(11);
    panel->selectGoods(0, 2);
    EXPECT_TRUE(panel->getEquipLayer()->isVisible());
    EXPECT_FALSE(panel->getPropsLayer()->isVisible());
    EXPECT_EQ(textOf(panel->getLeftLabel()), "铠甲");
    EXPECT_EQ(panel->getRightLabel()->getFontFillColor(), style()->getColorValue(41));
    EXPECT_EQ(textOf(panel->getCaption(1)), texts()->getLanguageByKey("friendForceLabel", nullptr, nullptr));
    EXPECT_TRUE(panel->getUseButton()->isVisible());
    EXPECT_EQ(textOf(panel->getUseButton()->getButtonText()), "穿戴");
}

TEST(BackpackReselectTest, ARunOutCellStaysWhileTheListReachesItElseMovesOneBack) {
    struct Case {
        int row, col, listed;
        float toRow, toCol;
    } cases[] = {
        {0, 1, 5, 0, 1},   // the next entry moves into the cell
        {1, 0, 4, 0, 3},   // the last entry, first cell of a row: the last cell of the row above
        {1, 2, 6, 1, 1},   // the last entry: one cell left
        {0, 0, 0, -1, -1}, // the only entry: no selection
        {0, 0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        const engine::Point p = BackpackPanel::reselectAfterRunOut(c.row, c.col, c.listed);
        EXPECT_EQ(p.x, c.toRow) << c.row << "," << c.col << " of " << c.listed;
        EXPECT_EQ(p.y, c.toCol) << c.row << "," << c.col << " of " << c.listed;
    }
}

} // namespace
