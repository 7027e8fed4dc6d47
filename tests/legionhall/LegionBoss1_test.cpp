// The legion boss selection over the loopback game peer (15062): one card a boss in the reply's order,
// its killed or opened mark and name colour, the list scrolling only past three, a card's button that
// closes the selection and opens the boss's panel on the chosen record, and a refusal that leaves it
// empty.
#include "legionhall/LegionBoss1.h"

#include "boss/BossViewIds.h"
#include "boss/LegionBoss.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "engine/LabelTTF.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "legionhall/LegionBoss1Cell.h"
#include "legionhall/LegionHallViewIds.h"
#include "resources/LanguageManager.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Bosses keyed out of order: the cards follow the reply's order, not the keys.
constexpr const char* kFour = R"({"Boss":{
    "9":{"BossGeneralType":101,"BoossType":1,"Killed":1,"Opened":1},
    "2":{"BossGeneralType":102,"BoossType":2,"Killed":0,"Opened":"1"},
    "5":{"BossGeneralType":103,"BoossType":3,"Killed":0,"Opened":0},
    "1":{"BossGeneralType":104,"BoossType":4,"Killed":"0","Opened":0}}})";

// Each test scripts the peer's reply and then opens the selection, because the panel asks for its
// bosses as it opens. The cards are then read through card(), which has the panel fill a cell
// directly instead of relying on what the table has laid out.
class LegionBoss1Test : public PanelNetTest {
protected:
    LegionBoss1* open(const std::string& body) {
        // The reply must be in place before the panel opens, since the request goes out with the
        // opening.
        game.accept(LegionBoss1::kInfoType, body);
        const size_t asked = game.countOf(LegionBoss1::kInfoType);
        EXPECT_TRUE(panels()->open(ViewIds::kLegionBoss1));
        auto* panel = dynamic_cast<LegionBoss1*>(panels()->getPanelById(ViewIds::kLegionBoss1));
        EXPECT_NE(panel, nullptr);
        // The EXPECT above only records a failure. Without this return the wait below would call a
        // method on a null panel.
        if (!panel) return nullptr;
        // Both conditions are needed: the count shows that the peer received the request, and the
        // end of the pending state shows that the panel has dealt with the reply.
        EXPECT_TRUE(pumpUntil(
            [&] { return game.countOf(LegionBoss1::kInfoType) == asked + 1 && !panel->isRequestPending(); }));
        return panel;
    }
    LegionBoss1Cell* card(LegionBoss1* panel, int index) {
        engine::TableViewCell* cell = engine::TableViewCell::create();
        // The returned card is a child of this cell. Keeping the cell in the fixture lets the
        // caller go on using the card after this function has returned.
        kept.emplace_back(cell);
        panel->tableListCellWithShowed(cell, index, true);
        return dynamic_cast<LegionBoss1Cell*>(cell->getChildByTag(LegionBoss1::kCellTag));
    }
    std::vector<engine::RefPtr<engine::TableViewCell>> kept;
};

TEST_F(LegionBoss1Test, TheCardsFollowTheRepliesOrderWithTheirMarksAndScrollPastThree) {
    engine::AssetMisses misses;
    LegionBoss1* panel = open(kFour);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getBosses()->count(), 4u);
    EXPECT_EQ(panel->getTable()->getRowNumber(), 4);
    EXPECT_TRUE(panel->getTable()->getIsScroll()) << "four bosses scroll";
    // The generals 101 to 104 belong to the keys 9, 2, 5 and 1, so sorting by key would break the
    // expected order. The first boss is both killed and opened and shows only the killed mark. The
    // second has Opened as the string "1" and still counts as opened, while the fourth has Killed
    // as the string "0" and gets no mark.
    const struct {
        int general;
        const char* mark;
        bool marked;
    } cases[] = {
        {101, "alreadySkill.png", true}, {102, "alreadyOpen.png", true}, {103, "", false}, {104, "", false}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        LegionBoss1Cell* shown = card(panel, i);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getMarkFrame(), cases[i].mark) << "killed wins over opened";
        EXPECT_EQ(shown->getMark()->isVisible(), cases[i].marked);
        EXPECT_EQ(std::string(shown->getName()->getString()),
                  texts()->getGeneralNameByType(cases[i].general));
        EXPECT_NE(shown->getPictureFile().find("recruit_" + std::to_string(cases[i].general)),
                  std::string::npos);
    }
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
    panels()->close(ViewIds::kLegionBoss1);
}

// Here the bosses come as an array instead of an object with keys, and without type, killed or
// opened fields; the panel must still list all three. Three is the largest count that does not
// scroll, while the four of the test above do.
TEST_F(LegionBoss1Test, ThreeBossesStandStill) {
    LegionBoss1* panel =
        open(R"({"Boss":[{"BossGeneralType":101},{"BossGeneralType":102},{"BossGeneralType":103}]})");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTable()->getRowNumber(), 3);
    EXPECT_FALSE(panel->getTable()->getIsScroll());
    panels()->close(ViewIds::kLegionBoss1);
}

TEST_F(LegionBoss1Test, OnlyQualitiesOneToFiveColourTheName) {
    engine::RefPtr<engine::LabelTTF> name(engine::LabelTTF::create("x", "FZZhunYuan-M02S", 16));
    style()->setDefaultFont(name.get(), 16, 26, "FZZhunYuan-M02S");
    // Read after the style has been applied, so that it is the styled colour the loop compares
    // with. The loop comes before quality 3 because a quality outside 1 to 5 leaves the present
    // colour alone, and after quality 3 that would no longer be the plain one.
    const engine::Color3B plain = name->getFontFillColor();
    for (int quality : {0, 6, -1}) {
        LegionBoss1Cell::showNamecolor(name.get(), quality);
        EXPECT_EQ(name->getFontFillColor(), plain) << "quality " << quality << " keeps the plain colour";
    }
    LegionBoss1Cell::showNamecolor(name.get(), 3);
    EXPECT_EQ(name->getFontFillColor(), style()->getColorValue(1003));
}

TEST_F(LegionBoss1Test, ACardsButtonClosesTheSelectionAndAsksForThatBossesPanel) {
    LegionBoss1* panel = open(kFour);
    ASSERT_NE(panel, nullptr);
    engine::WeakPtr<LegionBoss1> handle(panel);
    LegionBoss1Cell* second = card(panel, 1);
    ASSERT_NE(second, nullptr);
    // The click closes the selection before it opens the boss's panel, so the test reads nothing
    // more from the old panel. It looks both panels up by id instead.
    second->ClickBtn();
    EXPECT_EQ(panels()->getPanelById(ViewIds::kLegionBoss1), nullptr) << "the selection went first";
    auto* boss = dynamic_cast<LegionBoss*>(panels()->getPanelById(ViewIds::kLegionBoss));
    ASSERT_NE(boss, nullptr) << "the boss's panel opens";
    EXPECT_EQ(panels()->getTitleById(ViewIds::kLegionBoss), panelText("legionBossTile"));
    // Built from the chosen record: its type, its general's name and its quality's colour.
    EXPECT_EQ(boss->getBossType(), 2);
    EXPECT_EQ(boss->getBoss().getBossGeneralType(), 102);
    EXPECT_EQ(boss->getBoss().getOpened(), 1);
    ASSERT_NE(boss->getNameLabel(), nullptr);
    EXPECT_EQ(std::string(boss->getNameLabel()->getString()), texts()->getGeneralNameByType(102));
    GeneralConfig* general = Singleton<GeneralConfigList>::instance()->getGeneralFromType(102);
    ASSERT_NE(general, nullptr);
    // The colour comparison below needs a quality from 1 to 5, the range in which a name is
    // coloured. These checks report unsuitable configuration data as such instead of as a wrong
    // colour.
    ASSERT_GE(general->getQuality(), 1);
    ASSERT_LE(general->getQuality(), 5);
    EXPECT_EQ(boss->getNameLabel()->getFontFillColor(),
              style()->getColorValue(style()->getQualityDefColor(general->getQuality())));
    settle();
}

TEST_F(LegionBoss1Test, ARefusalLeavesTheListEmpty) {
    // open() cannot be used here because it scripts an accepted reply. Nothing has asked earlier
    // in this test, so the wait can compare with a count of exactly 1.
    game.refuse(LegionBoss1::kInfoType, R"({"-15062001":"no legion"})");
    ASSERT_TRUE(panels()->open(ViewIds::kLegionBoss1));
    auto* panel = dynamic_cast<LegionBoss1*>(panels()->getPanelById(ViewIds::kLegionBoss1));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(LegionBoss1::kInfoType) == 1 && !panel->isRequestPending(); }));
    // After a refusal the list is still an object that can be asked for its count; it is empty,
    // not null.
    EXPECT_EQ(panel->getBosses()->count(), 0u);
    EXPECT_EQ(panel->getTable()->getRowNumber(), 0);
    panels()->close(ViewIds::kLegionBoss1);
}

} // namespace
