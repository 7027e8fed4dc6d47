// The building information panel (100) on the sample assets against the loopback game peer.
#include "buildings/BuildingInfoPanel.h"
#include "buildings/SoldierCell.h"
#include "buildings/model/BuildListModel.h"
#include "buildings/model/BuildingModel.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/AssetMisses.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "resources/LanguageManager.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/KWProgressBar.h"

#include <gtest/gtest.h>

namespace {

class BuildingInfoPanelTest : public PanelNetTest {
protected:
    void addBuilding(int id, int type, int level) {
        auto* building = new BuildingModel();
        building->autorelease();
        building->setBuildId(id);
        building->setBuildType(static_cast<BuildType>(type));
        building->setBuildLevel(static_cast<int16_t>(level));
        Singleton<BuildListModel>::instance()->insertBuildInfo(building);
    }
    BuildingInfoPanel* open(long id) {
        EXPECT_TRUE(Singleton<PopUpViewManager>::instance()->open(BuildingInfoPanel::kViewId,
                                                                  PanelArgs{.first = static_cast<int>(id)}));
        return dynamic_cast<BuildingInfoPanel*>(
            Singleton<PopUpViewManager>::instance()->getPanelById(BuildingInfoPanel::kViewId));
    }
    void closeIt() {
        Singleton<PopUpViewManager>::instance()->removeViewById(BuildingInfoPanel::kViewId, false, false,
                                                                true);
    }
};

TEST_F(BuildingInfoPanelTest, ShowsTheBuildingItWasGiven) {
    Singleton<PlayerInfo>::instance()->setShugunLevel(4);
    addBuilding(31, 10, 3);
    addBuilding(32, 19, 2);
    addBuilding(33, 17, 1);
    struct Case {
        long id;
        int type;
        int level;
        bool layout;
    } cases[] = {{31, 10, 3, true}, {32, 19, 2, true}, {0, 1, 4, true}, {33, 17, 1, false}};
    for (const Case& c : cases) {
        engine::AssetMisses misses;
        BuildingInfoPanel* panel = open(c.id);
        ASSERT_NE(panel, nullptr) << c.id;
        EXPECT_EQ(panel->getShownType(), c.type);
        EXPECT_EQ(panel->getShownLevel(), c.level);
        if (c.layout) {
            ASSERT_NE(panel->getbuildLvText(), nullptr);
            EXPECT_EQ(panel->getbuildLvText()->getString(), panelText("buildName" + std::to_string(c.type)));
            EXPECT_EQ(panel->getbuildDesText()->getString(), panelText("buildDes" + std::to_string(c.type)));
            ASSERT_NE(panel->getLevelBadge(), nullptr);
            EXPECT_EQ(std::string(panel->getLevelBadge()->getString()), "L" + std::to_string(c.level));
            // Right after the name.
            EXPECT_FLOAT_EQ(panel->getLevelBadge()->getPositionX(),
                            panel->getbuildLvText()->getPositionX() +
                                panel->getbuildLvText()->getContentSize().width);
        } else {
            EXPECT_EQ(panel->getRoot(), nullptr);
        }
        // Only the lord's mansion shows the bars.
        EXPECT_EQ(panel->getBars().size(), c.type == 1 ? 4u : 0u);
        EXPECT_TRUE(panel->getPendingKeys().empty());
        closeIt();
        EXPECT_TRUE(testsupport::noAssetMisses(misses)) << c.id;
    }
}

TEST_F(BuildingInfoPanelTest, BarsCompareTheCurrentRowWithTheHighest) {
    // The sample table: level 3 has copper speed 150, training experience 90, soldier speed 30 and
    // storage 1500; the highest (30) 1500, 900, 300, 15000.
    Singleton<PlayerInfo>::instance()->setShugunLevel(3);
    BuildingInfoPanel* panel = open(0);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getBars().size(), 4u);
    const float values[][2] = {{150, 1500}, {90, 900}, {30, 300}, {1500, 15000}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(panel->getBars()[i]->getCurValue(), values[i][0]) << i;
        EXPECT_FLOAT_EQ(panel->getBars()[i]->getMaxValue(), values[i][1]) << i;
    }
    closeIt();
    Singleton<PlayerInfo>::instance()->setShugunLevel(30);
    panel = open(0);
    ASSERT_NE(panel, nullptr);
    for (KWProgressBar* bar : panel->getBars())
        EXPECT_FLOAT_EQ(bar->getCurValue(), bar->getMaxValue());
}

TEST_F(BuildingInfoPanelTest, AmountTexts) {
    struct Case {
        int amount;
        const char* key;
        const char* value;
    } cases[] = {{99999, "multiplyLable", "99999"},
                 {100000, "myriadLabel", "10"},
                 {123456, "myriadLabel", "12"},
                 {0, "multiplyLable", "0"}};
    for (const Case& c : cases)
        EXPECT_EQ(BuildingInfoPanel::amountText(c.amount), panelText(c.key, {c.value})) << c.amount;
}

// The soldier rows of the barracks-like type 7 and their dismissal with 15104.
TEST_F(BuildingInfoPanelTest, DismissingWoundedSoldiersOnlyOnAFlagOneReply) {
    addBuilding(41, 7, 1);
    BuildingInfoPanel* panel = open(41);
    ASSERT_NE(panel, nullptr);
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create("120000"), "3");
    panel->setRows({3}, data);
    engine::RefPtr<engine::TableViewCell> cell(engine::TableViewCell::create());
    panel->tableListCellWithShowed(cell.get(), 0, true);
    auto* row = dynamic_cast<SoldierCell*>(cell->getChildByTag(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getsumLvText()->getString(), panelText("myriadLabel", {"12"}));
    ASSERT_NE(row->getCloseButton(), nullptr);

    game.refuse(BuildingInfoPanel::kHurtType, R"({"-15104001":"no wounded"})");
    row->soldierClickCallBack();
    EXPECT_EQ(panel->getHurtType(), 3);
    panel->OkButtonCallBack();
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(BuildingInfoPanel::kHurtType) == 1 && !panel->isRequestPending(); }));
    // The refusal is the server's text for two seconds at the centre.
    std::vector<CustomTip*> toasts = runningToasts();
    ASSERT_EQ(toasts.size(), 1u);

    game.accept(BuildingInfoPanel::kHurtType, "{}");
    panel->OkButtonCallBack();
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(BuildingInfoPanel::kHurtType) == 2 && !panel->isRequestPending(); }));
    EXPECT_EQ(runningToasts().size(), 1u);
}

} // namespace
