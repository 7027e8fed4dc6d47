// The building information panel (100) on the sample assets against the loopback game peer.
#include "barracks/SoldierInfoTip.h"
#include "buildings/BuildingCell.h"
#include "buildings/BuildingInfoPanel.h"
#include "buildings/BuildingSoilderCell.h"
#include "buildings/BuildingsViewIds.h"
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
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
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
#include "ui/base/ResourcePath.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XCustomProgressBar.h"
#include "widgets/XScale9Sprite.h"

#include <gtest/gtest.h>

namespace {

// Fixture that puts building records straight into the shared building list and opens the panel
// through the panel manager, as the game does. The tests then read the opened panel's state or
// call its callbacks by hand, so no real table scrolling or touch dispatch is involved. Only the
// dismissal test exchanges messages with the game peer. The player's mansion level has to be set
// before the panel is opened, because the shown level and the bars follow from it.
class BuildingInfoPanelTest : public PanelNetTest {
protected:
    // The type is cast without a check, so a test may add a type that has no layout. The level is
    // narrowed to 16 bits and has to fit them.
    void addBuilding(int id, int type, int level) {
        auto* building = new BuildingModel();
        // Balances the reference that new gave, so the fixture is left owning nothing once the
        // record is inserted.
        building->autorelease();
        building->setBuildId(id);
        building->setBuildType(static_cast<BuildType>(type));
        building->setBuildLevel(static_cast<int16_t>(level));
        Singleton<BuildListModel>::instance()->insertBuildInfo(building);
    }
    // Returns null when the manager holds no panel under the id or one of another class. The
    // expectation inside does not stop the test, which is why callers assert on the result. An id
    // of 0 opens the panel without a building record.
    BuildingInfoPanel* open(long id) {
        EXPECT_TRUE(panels()->open(ViewIds::kBuildingInfo, PanelArgs{.first = static_cast<int>(id)}));
        return dynamic_cast<BuildingInfoPanel*>(panels()->getPanelById(ViewIds::kBuildingInfo));
    }
    // A touch going down at a world point on the panel.
    static void touchAt(BuildingInfoPanel* panel, const engine::Point& world) {
        // Adopting takes over the reference from new without adding one, so the touch is released
        // when this helper returns.
        engine::RefPtr<engine::Touch> touch = engine::RefPtr<engine::Touch>::adopt(new engine::Touch());
        const float height = engine::Director::sharedDirector()->getWinSize().height;
        // The y is handed over measured from the opposite edge: with a window height of 640, a
        // world y of 100 goes in as 540. Passing the world y itself would mirror the touch
        // vertically and miss the logo.
        touch->setTouchInfo(1, engine::Point(world.x, height - world.y), height);
        panel->ccTouchBegan(touch.get(), nullptr);
    }
    void closeIt() { panels()->removeViewById(ViewIds::kBuildingInfo, false, false, true); }
};

// Whichever building opens it, the panel presents the lord's mansion at the player's mansion level.
TEST_F(BuildingInfoPanelTest, ShowsTheLordsMansionForEveryBuilding) {
    // None of the records below has level 15, so a badge reading L15 can only come from the
    // player's state.
    player()->setShugunLevel(15);
    addBuilding(31, 10, 3); // the vassal office
    addBuilding(32, 19, 2); // the city wall
    addBuilding(33, 17, 1); // a type without a layout of its own
    addBuilding(34, 6, 25); // a barracks
    addBuilding(35, 1, 9);  // the mansion's own record, at a level the player's state does not say
    // Level 15 is the mansion's second picture band.
    const std::string logo = ResourcePath::resourcePath("buildLogo/buildLogo1_2.jpg");
    // The last id, 0, has no record behind it and must give the same picture as the others.
    for (long id : {31L, 32L, 33L, 34L, 35L, 0L}) {
        SCOPED_TRACE(id);
        // Created before the panel opens and checked after it closes, so an asset missed at either
        // end counts against this id.
        engine::AssetMisses misses;
        BuildingInfoPanel* panel = open(id);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getBuildingId(), id);
        // The id is kept as given while the type is not: building 31 is of type 10, yet the shown
        // type is 1.
        EXPECT_EQ(panel->getShownType(), 1);
        ASSERT_NE(panel->getRoot(), nullptr);
        ASSERT_NE(panel->getbuildLvText(), nullptr);
        ASSERT_NE(panel->getbuildDesText(), nullptr);
        EXPECT_EQ(panel->getbuildLvText()->getString(), panelText("buildName1"));
        EXPECT_EQ(panel->getbuildDesText()->getString(), panelText("buildDes1"));
        ASSERT_NE(panel->getLevelBadge(), nullptr);
        EXPECT_EQ(std::string(panel->getLevelBadge()->getString()), "L15");
        // Right after the name.
        EXPECT_FLOAT_EQ(panel->getLevelBadge()->getPositionX(),
                        panel->getbuildLvText()->getPositionX() +
                            panel->getbuildLvText()->getContentSize().width);
        ASSERT_NE(panel->getbuildLogo(), nullptr);
        // Compares texture pointers, so the logo has to be the very texture cached under this
        // file's key and not merely one of the same size.
        EXPECT_EQ(panel->getbuildLogo()->getTexture(),
                  engine::TextureCache::sharedTextureCache()->textureForKey(logo));
        EXPECT_EQ(panel->getBars().size(), 4u);
        EXPECT_TRUE(panel->getPendingKeys().empty());
        closeIt();
        EXPECT_TRUE(testsupport::noAssetMisses(misses));
    }
}

TEST_F(BuildingInfoPanelTest, TheLogoLoadsAtFullColourDepthAndTheDefaultFormatIsLeftAutomatic) {
    using Format = engine::Texture2D::PixelFormat;
    // The default format is shared by all textures, so it is saved here for the tests that follow.
    const Format before = engine::Texture2D::defaultAlphaPixelFormat();
    player()->setShugunLevel(15);
    // Drops a logo left in the cache by an earlier test. A cached texture would keep the format it
    // was first loaded with, and the check would say nothing about this opening.
    engine::TextureCache::sharedTextureCache()->removeUnusedTextures();
    // A 16-bit default without alpha makes the difference visible: a panel that merely used the
    // current default would load its logo as RGB565.
    engine::Texture2D::setDefaultAlphaPixelFormat(Format::RGB565);
    BuildingInfoPanel* panel = open(0);
    // Read straight after the opening, before the next line overwrites what the panel left behind.
    const Format after = engine::Texture2D::defaultAlphaPixelFormat();
    // Restored ahead of the first assertion, since a failing one returns from the test and would
    // leave RGB565 in force for the others.
    engine::Texture2D::setDefaultAlphaPixelFormat(before);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getbuildLogo(), nullptr);
    ASSERT_NE(panel->getbuildLogo()->getTexture(), nullptr);
    EXPECT_EQ(panel->getbuildLogo()->getTexture()->getPixelFormat(), Format::RGBA8888);
    EXPECT_EQ(after, Format::Automatic);
    closeIt();
}

TEST_F(BuildingInfoPanelTest, BarsCompareTheCurrentRowWithTheHighest) {
    // The sample table: level 3 has copper speed 150, training experience 90, soldier speed 30 and
    // storage 1500; the highest (30) 1500, 900, 300, 15000.
    player()->setShugunLevel(3);
    BuildingInfoPanel* panel = open(0);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getBars().size(), 4u);
    // One pair per bar, current value then maximum, in the panel's bar order: copper, training
    // experience, soldier speed, storage. At level 3 of 30 each sample value is a tenth of the
    // highest, as in 150 of 1500.
    const float values[][2] = {{150, 1500}, {90, 900}, {30, 300}, {1500, 15000}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(panel->getBars()[i]->getCurValue(), values[i][0]) << i;
        EXPECT_FLOAT_EQ(panel->getBars()[i]->getMaxValue(), values[i][1]) << i;
    }
    closeIt();
    // The panel is closed first and opened again so that it is built for the new level. At level
    // 30 the current row is the highest row, so each bar has to be full.
    player()->setShugunLevel(30);
    panel = open(0);
    ASSERT_NE(panel, nullptr);
    for (KWProgressBar* bar : panel->getBars())
        EXPECT_FLOAT_EQ(bar->getCurValue(), bar->getMaxValue());
}

// Amounts below 100000 are written out in full. From there on they are given in units of ten
// thousand with the remainder dropped, so 123456 becomes 12. The first two cases stand on either
// side of the limit.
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

// The rows are the lord's mansion's building rows, whatever building the panel was opened for.
TEST_F(BuildingInfoPanelTest, RowsAreBuildingRowsForEveryBuilding) {
    // The two types get the ids 46 and 47, so neither record replaces the other within the test.
    for (int type : {6, 7}) {
        SCOPED_TRACE(type);
        addBuilding(40 + type, type, 1);
        BuildingInfoPanel* panel = open(40 + type);
        ASSERT_NE(panel, nullptr);
        engine::Dictionary* data = engine::Dictionary::create();
        engine::Dictionary* row = engine::Dictionary::create();
        row->setObject(engine::String::create("3"), "curSum");
        row->setObject(engine::String::create("8"), "maxSum");
        // The row is filed under the text "5" while setRows takes the number 5, so the panel has
        // to turn its key into text to find it. The two sums then meet in the label as 3/8.
        data->setObject(row, "5");
        panel->setRows({5}, data);
        engine::RefPtr<engine::TableViewCell> cell(engine::TableViewCell::create());
        panel->tableListCellWithShowed(cell.get(), 0, true);
        // The panel files its row under tag 1 of the table cell. The cast also proves the class,
        // as a soldier row under that tag would give null.
        auto* building = dynamic_cast<BuildingCell*>(cell->getChildByTag(1));
        ASSERT_NE(building, nullptr);
        ASSERT_NE(building->getCountLabel(), nullptr);
        EXPECT_EQ(std::string(building->getCountLabel()->getString()), "3/8");
        // Past the last key nothing is added.
        engine::RefPtr<engine::TableViewCell> past(engine::TableViewCell::create());
        // There is one key, at index 0, so index 1 is the first position past the end.
        panel->tableListCellWithShowed(past.get(), 1, true);
        EXPECT_EQ(past->getChildByTag(1), nullptr);
        closeIt();
    }
}

// A soldier type's dismissal with 15104: only a flag-1 reply empties that soldier type.
TEST_F(BuildingInfoPanelTest, DismissingWoundedSoldiersOnlyOnAFlagOneReply) {
    addBuilding(41, 7, 1);
    BuildingInfoPanel* panel = open(41);
    ASSERT_NE(panel, nullptr);
    engine::Dictionary* data = engine::Dictionary::create();
    // The count is text, as in a server reply, and is filed under the soldier type it belongs to.
    data->setObject(engine::String::create("120000"), "3");
    panel->setRows({3}, data);

    // Sets the peer's answer before the request goes out, so the reply cannot be sent without it.
    game.refuse(BuildingInfoPanel::kHurtType, R"({"-15104001":"no wounded"})");
    // Choosing the row stores the soldier type. The confirmation that follows sends it as
    // SoldierType.
    panel->toClick(engine::Integer::create(3));
    EXPECT_EQ(panel->getHurtType(), 3);
    panel->OkButtonCallBack();
    // Both conditions are needed. The peer counts the request on arrival, while the panel may
    // still be waiting for the reply and has shown no toast yet.
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(BuildingInfoPanel::kHurtType) == 1 && !panel->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(BuildingInfoPanel::kHurtType)[0].paraNumber("SoldierType"), 3);
    // The refusal is the server's text for two seconds at the centre.
    std::vector<CustomTip*> toasts = runningToasts();
    ASSERT_EQ(toasts.size(), 1u);

    game.accept(BuildingInfoPanel::kHurtType, "{}");
    // Confirmed again without a new toClick, so the panel works from the soldier type it has kept.
    panel->OkButtonCallBack();
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(BuildingInfoPanel::kHurtType) == 2 && !panel->isRequestPending(); }));
    // The count stays at the refusal's single toast: an accepted reply adds none.
    EXPECT_EQ(runningToasts().size(), 1u);
}

// The tip depends on two calls in order. The touch leaves its position with the panel, and the
// selection that follows compares that position with the logo of the chosen row.
TEST_F(BuildingInfoPanelTest, ASoldierRowsLogoShowsTheSoldierTipAndAnotherTouchTakesItAway) {
    addBuilding(61, 6, 2);
    BuildingInfoPanel* panel = open(61);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getRoot(), nullptr);
    // The row data may stay empty here, because the tip needs only the key at the chosen index and
    // the level list.
    panel->setRows({2, 3}, engine::Dictionary::create());
    engine::Dictionary* levels = engine::Dictionary::create();
    // The level list is keyed by number, unlike the row data above, which is keyed by text. The
    // cast selects the integer form of setObject.
    levels->setObject(engine::String::create("4"), static_cast<intptr_t>(2));
    panel->setTipLevels(levels);
    // Builds the table cell by hand with the row under tag 1, the tag the panel uses for its own
    // rows. A row that could not be made is returned as null and left out.
    auto soldierRow = [](engine::TableViewCell* cell, int key) {
        BuildingSoilderCell* row = BuildingSoilderCell::create(key, "");
        if (row) cell->addChild(row, 0, 1);
        return row;
    };
    engine::RefPtr<engine::TableViewCell> cell(engine::TableViewCell::create());
    BuildingSoilderCell* row = soldierRow(cell.get(), 2);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getLogo(), nullptr);
    const engine::Point onLogo = testsupport::centreOf(row->getLogo());
    // The offset of 1000 is far more than the logo's size, so the point surely lies outside it.
    const engine::Point offLogo = onLogo + engine::Point(0, 1000);

    // Off the logo: no tip.
    touchAt(panel, offLogo);
    // The selection carries no position of its own, so the touch before it decides the outcome.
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
    // Tips are counted by walking the children, because a look-up by tag returns a single match
    // and would hide a second tip left behind.
    int tagged = 0;
    for (engine::Object* child : *panel->getRoot()->getChildren())
        tagged += static_cast<engine::Node*>(child)->getTag() == BuildingInfoPanel::kTipTag ? 1 : 0;
    EXPECT_EQ(tagged, 1);
    // A touch with no table-view layer to keep it: the tip goes.
    touchAt(panel, onLogo);
    // No selection follows this touch, so the touch alone has removed the tip, both from the
    // panel's own pointer and from the root's children.
    EXPECT_EQ(panel->getTip(), nullptr);
    EXPECT_EQ(panel->getRoot()->getChildByTag(BuildingInfoPanel::kTipTag), nullptr);
    // A soldier without a level in the list shows level 0.
    engine::RefPtr<engine::TableViewCell> second(engine::TableViewCell::create());
    BuildingSoilderCell* other = soldierRow(second.get(), 3);
    ASSERT_NE(other, nullptr);
    touchAt(panel, testsupport::centreOf(other->getLogo()));
    // Index 1 stands for key 3, which the level list lacks: it holds only soldier 2.
    panel->TableListCellWithSelected(second.get(), 1);
    tip = dynamic_cast<SoldierInfoTip*>(panel->getTip());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(std::string(tip->getLevelLabel()->getString()), " Lv.0");
}

TEST_F(BuildingInfoPanelTest, OnlyATypeSixBuildingShowsTheSoldierTip) {
    // The ids become 71, 77 and 89. The setting is that of the type 6 test, with the touch on the
    // logo, so the building type is what keeps the tip away.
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
    // The reply is a good one, so only the missing bar can stop it. The call must cope with a null
    // bar.
    panel->getGeneralTrainCount(accepted.get());
    KWProgressBar* bar = KWProgressBar::createProgressBar(0, 100, 200, "", 2, nullptr, 0, 0);
    ASSERT_NE(bar, nullptr);
    // The bar is not added to any node, so the test holds it itself for as long as the panel may
    // use it.
    engine::RefPtr<KWProgressBar> hold(bar);
    panel->setTrainBar(bar);
    engine::RefPtr<engine::Object> refused =
        CJsonReader::CJsonToObject(R"({"flag":0,"body":{"TrainNum":"5","MaxTrainNum":"9"}})");
    // The refused reply carries numbers of its own, 5 and 9, so taking them by mistake would move
    // the bar from 0.
    panel->getGeneralTrainCount(refused.get());
    EXPECT_FLOAT_EQ(bar->getCurValue(), 0);
    panel->getGeneralTrainCount(accepted.get());
    ASSERT_NE(bar->getLabel(), nullptr);
    // The label joins the two numbers, sent as text, behind a caption that means training count.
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
    // The neighbouring tag shows that the bar is picked by its exact tag and not as the first bar
    // found.
    panel->addChild(other, 0, BuildingInfoPanel::kTestBarTag + 1);
    panel->addChild(tagged, 0, BuildingInfoPanel::kTestBarTag);
    // Makes sure that the bar does not start out full, without which the check after testBar would
    // prove nothing.
    ASSERT_FALSE(tagged->getFullBar()->isVisible());
    panel->testBar();
    EXPECT_TRUE(tagged->getFullBar()->isVisible());
    // A full bar swaps pictures: the full one is shown and the partial one hidden. The other bar
    // keeps the opposite state.
    EXPECT_FALSE(tagged->getCurBar()->isVisible());
    EXPECT_FALSE(other->getFullBar()->isVisible());
    EXPECT_TRUE(other->getCurBar()->isVisible());
    closeIt();
}

TEST_F(BuildingInfoPanelTest, ReMoveActionStopsTheNodeAndTakesItOff) {
    BuildingInfoPanel* panel = open(0);
    ASSERT_NE(panel, nullptr);
    // The reference held here keeps the node alive once the panel lets go of it, so it can still
    // be examined.
    engine::RefPtr<engine::Node> node(engine::Node::create());
    panel->addChild(node.get());
    // Five seconds is far longer than the test runs, so the action cannot end by itself and has to
    // be stopped.
    node->runAction(engine::DelayTime::create(5));
    ASSERT_EQ(node->numberOfRunningActions(), 1u);
    panel->reMoveAction(node.get());
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // A null node is accepted and does nothing.
    panel->reMoveAction(nullptr);
    closeIt();
}

} // namespace
