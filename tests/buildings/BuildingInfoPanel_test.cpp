// The building information panel (100) on the sample assets against the loopback game peer.
#include "barracks/SoldierInfoTip.h"
#include "buildings/BuildingInfoPanel.h"
#include "buildings/BuildingSoilderCell.h"
#include "buildings/BuildingsViewIds.h"
#include "buildings/SoldierCell.h"
#include "core/PlayerInfo.h"
#include "core/model/BuildListModel.h"
#include "core/model/BuildingModel.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/AssetMisses.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XCustomProgressBar.h"
#include "widgets/XScale9Sprite.h"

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
        EXPECT_TRUE(panels()->open(ViewIds::kBuildingInfo, PanelArgs{.first = static_cast<int>(id)}));
        return dynamic_cast<BuildingInfoPanel*>(panels()->getPanelById(ViewIds::kBuildingInfo));
    }
    // A touch going down at a world point on the panel.
    static void touchAt(BuildingInfoPanel* panel, const engine::Point& world) {
        engine::RefPtr<engine::Touch> touch = engine::RefPtr<engine::Touch>::adopt(new engine::Touch());
        const float height = engine::Director::sharedDirector()->getWinSize().height;
        touch->setTouchInfo(1, engine::Point(world.x, height - world.y), height);
        panel->ccTouchBegan(touch.get(), nullptr);
    }
    void closeIt() { panels()->removeViewById(ViewIds::kBuildingInfo, false, false, true); }
};

TEST_F(BuildingInfoPanelTest, ShowsTheBuildingItWasGiven) {
    player()->setShugunLevel(4);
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
    player()->setShugunLevel(3);
    BuildingInfoPanel* panel = open(0);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getBars().size(), 4u);
    const float values[][2] = {{150, 1500}, {90, 900}, {30, 300}, {1500, 15000}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(panel->getBars()[i]->getCurValue(), values[i][0]) << i;
        EXPECT_FLOAT_EQ(panel->getBars()[i]->getMaxValue(), values[i][1]) << i;
    }
    closeIt();
    player()->setShugunLevel(30);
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

TEST_F(BuildingInfoPanelTest, ASoldierRowsLogoShowsTheSoldierTipAndAnotherTouchTakesItAway) {
    addBuilding(61, 6, 2);
    BuildingInfoPanel* panel = open(61);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getRoot(), nullptr);
    panel->setRows({2, 3}, engine::Dictionary::create());
    engine::Dictionary* levels = engine::Dictionary::create();
    levels->setObject(engine::String::create("4"), static_cast<intptr_t>(2));
    panel->setTipLevels(levels);
    engine::RefPtr<engine::TableViewCell> cell(engine::TableViewCell::create());
    panel->tableListCellWithShowed(cell.get(), 0, true);
    auto* row = dynamic_cast<BuildingSoilderCell*>(cell->getChildByTag(1));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getLogo(), nullptr);
    const engine::Point onLogo = testsupport::centreOf(row->getLogo());
    const engine::Point offLogo = onLogo + engine::Point(0, 1000);

    // Off the logo: no tip.
    touchAt(panel, offLogo);
    panel->TableListCellWithSelected(cell.get(), 0);
    EXPECT_EQ(panel->getTip(), nullptr);
    // On it: the tip of soldier 2 at level 4, at the touch.
    touchAt(panel, onLogo);
    panel->TableListCellWithSelected(cell.get(), 0);
    auto* tip = dynamic_cast<SoldierInfoTip*>(panel->getTip());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(panel->getRoot()->getChildByTag(BuildingInfoPanel::kTipTag), tip);
    EXPECT_EQ(tip->getPosition(), onLogo);
    EXPECT_EQ(std::string(tip->getLevelLabel()->getString()), " Lv.4");
    // Chosen again on the logo: one tip, the new one.
    touchAt(panel, onLogo);
    panel->TableListCellWithSelected(cell.get(), 0);
    ASSERT_NE(panel->getTip(), nullptr);
    int tagged = 0;
    for (engine::Object* child : *panel->getRoot()->getChildren())
        tagged += static_cast<engine::Node*>(child)->getTag() == BuildingInfoPanel::kTipTag ? 1 : 0;
    EXPECT_EQ(tagged, 1);
    // A touch with no table-view layer to keep it: the tip goes.
    touchAt(panel, onLogo);
    EXPECT_EQ(panel->getTip(), nullptr);
    EXPECT_EQ(panel->getRoot()->getChildByTag(BuildingInfoPanel::kTipTag), nullptr);
    // A soldier without a level in the list shows level 0.
    engine::RefPtr<engine::TableViewCell> second(engine::TableViewCell::create());
    panel->tableListCellWithShowed(second.get(), 1, true);
    auto* other = dynamic_cast<BuildingSoilderCell*>(second->getChildByTag(1));
    ASSERT_NE(other, nullptr);
    touchAt(panel, testsupport::centreOf(other->getLogo()));
    panel->TableListCellWithSelected(second.get(), 1);
    tip = dynamic_cast<SoldierInfoTip*>(panel->getTip());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(std::string(tip->getLevelLabel()->getString()), " Lv.0");
}

TEST_F(BuildingInfoPanelTest, OnlyATypeSixBuildingShowsTheSoldierTip) {
    for (int type : {1, 7, 19}) {
        SCOPED_TRACE(type);
        addBuilding(70 + type, type, 1);
        BuildingInfoPanel* panel = open(70 + type);
        ASSERT_NE(panel, nullptr);
        panel->setRows({2}, engine::Dictionary::create());
        engine::RefPtr<engine::TableViewCell> cell(engine::TableViewCell::create());
        engine::RefPtr<BuildingSoilderCell> row(BuildingSoilderCell::create(2, ""));
        ASSERT_NE(row, nullptr);
        row->setTag(1);
        cell->addChild(row.get());
        touchAt(panel, testsupport::centreOf(row->getLogo()));
        panel->TableListCellWithSelected(cell.get(), 0);
        EXPECT_EQ(panel->getTip(), nullptr);
        closeIt();
    }
}

TEST_F(BuildingInfoPanelTest, TheTrainingCountBarTakesOnlyAnAcceptedReply) {
    BuildingInfoPanel* panel = open(0);
    ASSERT_NE(panel, nullptr);
    // Without a bar nothing happens.
    engine::RefPtr<engine::Object> accepted =
        CJsonReader::CJsonToObject(R"({"flag":1,"body":{"TrainNum":"3","MaxTrainNum":"8"}})");
    panel->getGeneralTrainCount(accepted.get());
    KWProgressBar* bar = KWProgressBar::createProgressBar(0, 100, 200, "", 2, nullptr, 0, 0);
    ASSERT_NE(bar, nullptr);
    engine::RefPtr<KWProgressBar> hold(bar);
    panel->setTrainBar(bar);
    engine::RefPtr<engine::Object> refused =
        CJsonReader::CJsonToObject(R"({"flag":0,"body":{"TrainNum":"5","MaxTrainNum":"9"}})");
    panel->getGeneralTrainCount(refused.get());
    EXPECT_FLOAT_EQ(bar->getCurValue(), 0);
    panel->getGeneralTrainCount(accepted.get());
    ASSERT_NE(bar->getLabel(), nullptr);
    EXPECT_EQ(std::string(bar->getLabel()->getString()), "训练次数：3/8");
    EXPECT_FLOAT_EQ(bar->getCurValue(), 8);
    EXPECT_FLOAT_EQ(bar->getMaxValue(), 100) << "a maximum of 0 keeps the bar's own";
}

// The test bar is the panel's own child of tag 100000 (none of its layout): it goes to 1000, past any
// maximum, so it shows full; a bar under another tag is left as it was.
TEST_F(BuildingInfoPanelTest, TheTestBarFillsOnlyThePanelsBarOfItsTag) {
    BuildingInfoPanel* panel = open(0);
    ASSERT_NE(panel, nullptr);
    panel->testBar(); // none there: nothing happens
    XCustomProgressBar* other = XCustomProgressBar::create(10, 0, 100, 200, 2, "");
    XCustomProgressBar* tagged = XCustomProgressBar::create(10, 0, 100, 200, 2, "");
    ASSERT_NE(other, nullptr);
    ASSERT_NE(tagged, nullptr);
    panel->addChild(other, 0, BuildingInfoPanel::kTestBarTag + 1);
    panel->addChild(tagged, 0, BuildingInfoPanel::kTestBarTag);
    ASSERT_FALSE(tagged->getFullBar()->isVisible());
    panel->testBar();
    EXPECT_TRUE(tagged->getFullBar()->isVisible());
    EXPECT_FALSE(tagged->getCurBar()->isVisible());
    EXPECT_FALSE(other->getFullBar()->isVisible());
    EXPECT_TRUE(other->getCurBar()->isVisible());
    closeIt();
}

TEST_F(BuildingInfoPanelTest, ReMoveActionStopsTheNodeAndTakesItOff) {
    BuildingInfoPanel* panel = open(0);
    ASSERT_NE(panel, nullptr);
    engine::RefPtr<engine::Node> node(engine::Node::create());
    panel->addChild(node.get());
    node->runAction(engine::DelayTime::create(5));
    ASSERT_EQ(node->numberOfRunningActions(), 1u);
    panel->reMoveAction(node.get());
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    panel->reMoveAction(nullptr);
    closeIt();
}

} // namespace
