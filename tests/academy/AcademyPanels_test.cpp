// The academy's panels on the sample assets against the loopback game peer: the list's order and grid,
// the detail panel's start (15052) and the study panel's speed-up (15053), accepted and refused, and the
// controller's choice of panel by view index.
#include "academy/AcademyController.h"
#include "academy/AcademyItem.h"
#include "academy/AcademyPanel.h"
#include "academy/AcademyStudentPanel.h"
#include "academy/AcademyTechInfoPanel.h"
#include "academy/AcademyViewIds.h"
#include "academy/TechEffectLines.h"
#include "barracks/BarracksController.h"
#include "buildings/BuildLayerController.h"
#include "buildings/BuildingsViewIds.h"
#include "city/CityContext.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/BarracksModel.h"
#include "core/model/BuildListModel.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/AssetMisses.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "guide/TaskIndexController.h"
#include "net/base/CJsonReader.h"
#include "resources/PathManager.h"
#include "support/HeldScreen.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/XmyButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <climits>

using namespace engine;

namespace {
PopUpViewManager* views() {
    return panels();
}
AcademyController* academy() {
    return Singleton<AcademyController>::instance();
}

// Counts the dispatches of one named event and keeps the number that the last Integer carried. An
// event with another object, or with none, still raises count but leaves value as it was, so
// checking both tells a missing event from one with a wrong amount.
class Heard : public Object {
public:
    // Registration happens in the constructor, so the object must be made before the action whose
    // event is to be heard; an event sent earlier is not counted.
    explicit Heard(const char* name) {
        GameEventListener::shareGameEventListener()->addEventListener(this, callfuncO_selector(Heard::on),
                                                                      name, nullptr);
    }
    void on(Object* o) {
        ++count;
        if (auto* i = dynamic_cast<Integer*>(o)) value = i->getValue();
    }
    int count = 0;
    int value = 0;
};

// Each test gets a fresh academy model with building 9 at level 3, and the tests change the items
// of that model in place. The controller is a singleton, so SetUp hands it the new model before a
// test calls it.
class AcademyPanelsTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        model = AcademyModel::create(dynamic_cast<Dictionary*>(
            CJsonReader::CJsonToObject(R"({"BuildingId":"9","BuildingLevel":"3"})")));
        academy()->initModel(model.get());
        // The speed-up prices stated as plain numbers below, 51 for 3661 seconds and 11 for 600,
        // are read with VIP level 0 and no gold discount.
        player()->setVipLevel(0);
        global()->setGoldDiscount(nullptr);
    }
    // Gives the model's own item, not a copy: tests write its level and end time directly and
    // compare it by pointer with getStudentModel().
    AcademyItemModel* item(int tree, int id) { return model->getModelByTypeAddID(tree, id); }
    // A technology of the table below studied for seconds, with 1000 gold to speed it up.
    struct Study {
        const char* name;
        int tree;
        int id;
    };
    // Sets the time before startStudent gets the item, then fills the purse with 1000, so a test
    // can check the balance as 1000 less the price. Null comes back when the model has no such
    // technology; callers assert on it before going on.
    AcademyItemModel* startStudy(const Study& study, int seconds) {
        AcademyItemModel* studied = item(study.tree, study.id);
        if (!studied) return nullptr;
        studied->setEndTime(seconds);
        academy()->startStudent(studied);
        player()->setGold(1000);
        return studied;
    }
    // Null means that no panel has this id or that the one there is of another type, so a non-null
    // result proves both at once.
    template <class T> T* shown(int id) { return dynamic_cast<T*>(views()->getPanelById(id)); }
    // Builds a record of the given building type and level without a server message. Callers pass
    // it straight to setBarracksInfo; nothing here holds a reference to it.
    static BarracksModel* barracks(int type, int level) {
        // The barracks' output speed reads the residence's row.
        player()->setShugunLevel(1);
        BarracksModel* b = BarracksModel::create(nullptr);
        b->setBuildType(static_cast<BuildType>(type));
        b->setBuildLevel(static_cast<int16_t>(level));
        return b;
    }
    RefPtr<AcademyModel> model;
};
} // namespace

// sortedOrder returns positions, not sorted values. For needs 5, 1, 5, 1, 0 the smallest, at
// position 4, comes first, then the ones at 1 and 3, then the fives at 0 and 2.
TEST(AcademyListOrder, BubbleSortKeepsTiesInModelOrder) {
    const struct {
        std::vector<int> needs;
        std::vector<int> order;
    } cases[] = {
        {{}, {}},
        {{3}, {0}},
        {{3, 3, 2}, {2, 0, 1}},
        {{5, 1, 5, 1, 0}, {4, 1, 3, 0, 2}},
        {{1, 2, 3}, {0, 1, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AcademyPanel::sortedOrder(c.needs), c.order);
}

// soldierLine takes the name, the present value and the next one, and adds the difference only
// when it is a gain: 120 to 135 gives +15, while 120 to 120 and 120 to 100 both print the bare
// value.
TEST(AcademyEffectLines, TextsAndPercentages) {
    EXPECT_EQ(TechEffectLines::soldierLine("A", 120, 135), "A120+15");
    EXPECT_EQ(TechEffectLines::soldierLine("A", 120, 120), "A120");
    EXPECT_EQ(TechEffectLines::soldierLine("A", 120, 100), "A120");
    EXPECT_EQ(TechEffectLines::percent(0.05f), "5%");
    // Fractions of a percent are cut, not rounded: 0.035 is 3.5 percent and reads 3%.
    EXPECT_EQ(TechEffectLines::percent(0.035f), "3%");
    // The float nearest to 0.08 lies slightly below it and gives about 7.9999998 when multiplied
    // by 100 in double. Cutting that would read 7%, so this case guards whole percentages against
    // the cut above.
    EXPECT_EQ(TechEffectLines::percent(0.08f), "8%");
    EXPECT_EQ(TechEffectLines::levelURL(7), "Level2_7.png");
}

// The columns are half the item count rounded up, but at least five: 11 items in two rows need 6,
// while 7 would need only 4 and get 5. The table scrolls with six columns and stands still with
// five.
TEST_F(AcademyPanelsTest, TheGridHasAtLeastFiveColumnsAndTwoRows) {
    // Soldier tree of camp 1 in the sample tables: 4 items (ids 1-4 lose the other camps'), machines 2.
    RefPtr<Dictionary> items = Dictionary::create();
    for (int i = 0; i < 11; ++i)
        items->setObject(AcademyItemModel::create(nullptr), i);
    // adopt takes over the reference that new created, so no release is needed here, unlike with a
    // RefPtr built directly from a new object.
    RefPtr<AcademyPanel> eleven = RefPtr<AcademyPanel>::adopt(new AcademyPanel(items.get(), 3));
    EXPECT_EQ(eleven->getColumns(), 6);
    ASSERT_NE(eleven->getTable(), nullptr);
    EXPECT_TRUE(eleven->getTable()->getIsScroll());
    // Removing keys 0 to 3 leaves seven items under keys 4 to 10. The checks below use indexes
    // from 0, which shows that the panel numbers its icons by position and not by dictionary key.
    for (int i = 0; i < 4; ++i)
        items->removeObjectForKey(i);
    RefPtr<AcademyPanel> seven = RefPtr<AcademyPanel>::adopt(new AcademyPanel(items.get(), 3));
    EXPECT_EQ(seven->getColumns(), 5);
    EXPECT_FALSE(seven->getTable()->getIsScroll());
    RefPtr<TableViewCell> cell = RefPtr<TableViewCell>::adopt(new TableViewCell());
    seven->tableListCellWithShowed(cell.get(), 1, true);
    // Column 1 holds icons 1 and 6.
    EXPECT_EQ(seven->getItemByIndex(1)->getParent(), cell.get());
    EXPECT_EQ(seven->getItemByIndex(6)->getParent(), cell.get());
    RefPtr<TableViewCell> last = RefPtr<TableViewCell>::adopt(new TableViewCell());
    // Column 4 would hold icons 4 and 9, but with seven items the last index is 6, so the cell
    // gets one child.
    seven->tableListCellWithShowed(last.get(), 4, true);
    EXPECT_EQ(last->getChildrenCount(), 1u);
}

TEST_F(AcademyPanelsTest, ALockedIconTellsTheLevelAndAnOpenOneOpensItsDetail) {
    item(kTechSoldier, 1)->getItem()->curLevel = 0;
    RefPtr<Dictionary> items = Dictionary::create();
    items->setObject(item(kTechSoldier, 1), 1);
    // The second argument is the academy's level: 0 is below the 1 that this soldier needs, so the
    // icon is locked.
    RefPtr<AcademyPanel> locked = RefPtr<AcademyPanel>::adopt(new AcademyPanel(items.get(), 0));
    // chooseItem takes the position in the grid, so 0 reaches the item stored under key 1.
    locked->chooseItem(0);
    bool said = false;
    for (CustomTip* tip : runningToasts())
        said |= tip->getText() == "需要书院等级：1";
    EXPECT_TRUE(said);
    EXPECT_EQ(views()->getPanelById(ViewIds::kAcademyTechInfo), nullptr);

    // The barracks trains soldier 1 from level 2.
    Singleton<BarracksController>::instance()->setBarracksInfo(barracks(6, 2), 21);
    RefPtr<AcademyPanel> open = RefPtr<AcademyPanel>::adopt(new AcademyPanel(items.get(), 3));
    open->chooseItem(0);
    EXPECT_NE(shown<AcademyTechInfoPanel>(ViewIds::kAcademyTechInfo), nullptr);
}

// The academy's level is judged before the unit's building: in the first case academy 0 and
// barracks 1 are both too low, and the expected toast is the academy's.
TEST_F(AcademyPanelsTest, ALockedIconSaysWhetherTheAcademyOrTheUnitsBuildingIsTooLow) {
    AcademyItemModel* machine = nullptr;
    // The loop keeps the last machine it meets. Which one that is does not matter, as the expected
    // toast is built from its own name.
    for (DictElement* e : *model->getItems())
        if (auto* m = dynamic_cast<AcademyItemModel*>(e->getObject()); m && m->getType() == kTechMachine)
            machine = m;
    ASSERT_NE(machine, nullptr);
    AcademyItemModel* soldier = item(kTechSoldier, 1);
    ASSERT_NE(soldier, nullptr);
    const std::string soldierName = soldier->getItem()->name;
    const std::string machineName = machine->getItem()->name;
    // Soldier 1 needs the academy at 1 and the barracks (type 6) at 2; the machine the workshop (type 8).
    // The barracks only grow from case to case (the highest one counts).
    struct Case {
        AcademyItemModel* tech;
        int academyLevel, buildType, buildLevel;
        std::string toast; // empty: the detail opens
    };
    // The order of the cases matters, because the barracks singleton keeps what earlier cases
    // stored: the level 1 rows have to run before the level 2 one. The last row has a type 6
    // building of level 9 and still refuses the machine, since that type does not count for it.
    const Case cases[] = {
        {soldier, 0, 6, 1, "需要书院等级：1"},
        {soldier, 3, 6, 1, "兵营等级不足，" + soldierName + "尚未开放"},
        {soldier, 3, 6, 2, ""}, // exactly the level the barracks needs
        {machine, 9, 6, 9, "工坊等级不足，" + machineName + "尚未开放"},
    };
    int building = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        // A toast left from the case before would be found by the search below, so the old ones go
        // first.
        for (CustomTip* tip : runningToasts())
            tip->removeFromParentAndCleanup(true);
        // ++building gives 31, 32, 33 and 34, so each case adds a building beside the earlier ones
        // instead of replacing one.
        Singleton<BarracksController>::instance()->setBarracksInfo(barracks(c.buildType, c.buildLevel),
                                                                   ++building);
        RefPtr<Dictionary> items = Dictionary::create();
        items->setObject(c.tech, 1);
        RefPtr<AcademyPanel> panel =
            RefPtr<AcademyPanel>::adopt(new AcademyPanel(items.get(), c.academyLevel));
        // The icon's state is already settled once the panel is built, before anything is chosen.
        ASSERT_EQ(panel->getItemByIndex(0)->isOpen(), c.toast.empty());
        panel->chooseItem(0);
        bool said = false;
        for (CustomTip* tip : runningToasts())
            said |= tip->getText() == c.toast;
        EXPECT_EQ(said, !c.toast.empty());
        EXPECT_EQ(views()->getPanelById(ViewIds::kAcademyTechInfo) != nullptr, c.toast.empty());
        // An opened detail would otherwise still be found under its id in the next case.
        views()->removeAllView();
    }
}

// The price is 1000 copper, as 1500 falls to 500, and the study takes 600 seconds. The charge, the
// end time and the change of panel are read after the reply has come back from the peer, for which
// the opened study panel is the sign.
TEST_F(AcademyPanelsTest, AnAcceptedStartChargesCopperStartsTheCountdownAndOpensTheStudy) {
    game.accept(AcademyTechInfoPanel::kStartType, "{}");
    player()->setCopper(1500);
    academy()->showSoldierInfoView(item(kTechMachine, 101));
    auto* panel = shown<AcademyTechInfoPanel>(ViewIds::kAcademyTechInfo);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getStartButton(), nullptr);
    EXPECT_TRUE(panel->getStartButton()->isVisible());
    panel->clickStudentHD();
    ASSERT_TRUE(pumpUntil([&] { return views()->getPanelById(ViewIds::kAcademyStudent) != nullptr; }));
    const auto sent = game.messagesOfType(AcademyTechInfoPanel::kStartType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("BuildingId"), 9);
    // Machines go as the soldier category.
    EXPECT_EQ(sent[0].paraNumber("TechCategory"), 1);
    EXPECT_EQ(sent[0].paraNumber("TechType"), 101);
    EXPECT_EQ(player()->getCopper(), 500);
    EXPECT_EQ(item(kTechMachine, 101)->getEndTime(), 600);
    EXPECT_EQ(model->getStudentModel(), item(kTechMachine, 101));
    EXPECT_EQ(views()->getPanelById(ViewIds::kAcademyTechInfo), nullptr);
}

// The two halves stand on either side of the price: 999 copper is one short and sends nothing,
// 1000 is exactly enough and is sent.
TEST_F(AcademyPanelsTest, AStartShortOfCopperPromptsAndARefusedOneChangesNothing) {
    player()->setCopper(999);
    academy()->showSoldierInfoView(item(kTechSoldier, 1));
    auto* panel = shown<AcademyTechInfoPanel>(ViewIds::kAcademyTechInfo);
    ASSERT_NE(panel, nullptr);
    panel->clickStudentHD();
    // Settling gives a request the time to arrive, so the zero count below means that none was
    // sent and not that one was still on its way.
    settle();
    EXPECT_EQ(game.countOf(AcademyTechInfoPanel::kStartType), 0u);
    EXPECT_NE(views()->getPanelById(2), nullptr);

    game.refuse(AcademyTechInfoPanel::kStartType, R"({"-15052001":"研究中"})");
    player()->setCopper(1000);
    panel->clickStudentHD();
    // Both conditions are needed: the count turns 1 as soon as the peer has the request, while the
    // reply that clears the pending flag may still be out.
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(AcademyTechInfoPanel::kStartType) == 1 && !panel->isRequestPending(); }));
    EXPECT_EQ(player()->getCopper(), 1000);
    EXPECT_EQ(item(kTechSoldier, 1)->getEndTime(), 0);
    EXPECT_EQ(shown<AcademyTechInfoPanel>(ViewIds::kAcademyTechInfo), panel);
}

// Level 5 is the top of soldier 2. The start button is then null and not just hidden, so code that
// touches it has to check first, while the tip's node is bound and visible.
TEST_F(AcademyPanelsTest, AtTheHighestLevelOnlyTheTipShows) {
    item(kTechSoldier, 2)->getItem()->curLevel = 5;
    RefPtr<AcademyTechInfoPanel> panel =
        RefPtr<AcademyTechInfoPanel>::adopt(new AcademyTechInfoPanel(item(kTechSoldier, 2), 9));
    EXPECT_TRUE(panel->isMaxLevel());
    EXPECT_EQ(panel->getStartButton(), nullptr);
    ASSERT_NE(panel->getmaxLevelNode(), nullptr);
    EXPECT_TRUE(panel->getmaxLevelNode()->isVisible());
}

// The detail panel draws from the icon and the component sheets; without either it stands as its layout
// was read, with nothing bound or filled.
TEST_F(AcademyPanelsTest, TheDetailPanelTakesTheIconAndComponentSheetsAndStopsWithoutOne) {
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    PathManager* paths = Singleton<PathManager>::instance();
    const std::string icon = paths->getPListFilePath("icon.plist");
    const std::string component = paths->getPListFilePath("component.plist");
    // Both sheets may be in the shared cache from earlier use. They are dropped so that the
    // loading checked below is the panel's own work.
    cache->removeSpriteFramesFromFile(icon);
    cache->removeSpriteFramesFromFile(component);
    {
        AssetMisses misses;
        RefPtr<AcademyTechInfoPanel> panel =
            RefPtr<AcademyTechInfoPanel>::adopt(new AcademyTechInfoPanel(item(kTechSoldier, 1), 9));
        EXPECT_TRUE(testsupport::noAssetMisses(misses));
        EXPECT_TRUE(cache->isSheetLoaded(icon));
        EXPECT_TRUE(cache->isSheetLoaded(component));
        ASSERT_NE(panel->getnameText(), nullptr);
        EXPECT_NE(std::string(panel->getnameText()->getString()), "");
        ASSERT_NE(panel->getlevelsprite(), nullptr);
        EXPECT_TRUE(panel->getlevelsprite()->isFrameDisplayed(cache->spriteFrameByName(
            TechEffectLines::levelURL(TechEffectLines::shownLevel(item(kTechSoldier, 1))))));
    }
    // A component sheet that does not read.
    writeTempFile(component, "not a property list");
    // The temporary directory comes first, so the unreadable copy is found before the sheet of the
    // same path among the assets, which stay behind it for everything else the panel reads.
    FileUtils::sharedFileUtils()->setSearchPaths({tempDir(), std::string(VELMO_ASSETS) + "/"});
    // The first half has loaded the readable sheet, which would serve the second panel from the
    // cache, so it is dropped once more.
    cache->removeSpriteFramesFromFile(component);
    RefPtr<AcademyTechInfoPanel> panel =
        RefPtr<AcademyTechInfoPanel>::adopt(new AcademyTechInfoPanel(item(kTechSoldier, 1), 9));
    EXPECT_FALSE(cache->isSheetLoaded(component));
    EXPECT_GT(panel->getChildrenCount(), 0u) << "the layout stands";
    EXPECT_EQ(panel->getnameText(), nullptr);
    EXPECT_EQ(panel->getsoldiersNode(), nullptr);
    EXPECT_EQ(panel->getStartButton(), nullptr);
}

// A server's "TechLevel" of INT_MAX: the next level's lines are the tree's top, never a wrapped level's.
TEST_F(AcademyPanelsTest, ATechnologyAtTheTopOfTheIntRangeShowsItsTopLevelsLines) {
    item(kTechSoldier, 2)->getItem()->curLevel = INT_MAX;
    RefPtr<AcademyTechInfoPanel> soldier =
        RefPtr<AcademyTechInfoPanel>::adopt(new AcademyTechInfoPanel(item(kTechSoldier, 2), 9));
    EXPECT_TRUE(soldier->isMaxLevel());
    SoldierLevelTable& table = soldier->lines().table();
    const auto top = table.getInfoByIDAndLevel(2, table.getMaxLevel(2));
    ASSERT_NE(top, nullptr);
    // A gain is printed only when it is positive, so with a top attack of 0 the text expected
    // below would not hold.
    ASSERT_GT(top->attack, 0);
    auto* attack = dynamic_cast<LabelTTF*>(soldier->getsoldiersNode()->getChildByTag(9));
    ASSERT_NE(attack, nullptr);
    // No row at INT_MAX: the value 0, gaining the top's attack.
    EXPECT_EQ(std::string(attack->getString()),
              panelText("academyAttack") + "0+" + std::to_string(top->attack));

    item(kTechInterior, 1)->getItem()->curLevel = INT_MAX;
    RefPtr<AcademyTechInfoPanel> interior =
        RefPtr<AcademyTechInfoPanel>::adopt(new AcademyTechInfoPanel(item(kTechInterior, 1), 9));
    auto* next = dynamic_cast<LabelTTF*>(interior->getinterNode()->getChildByTag(8));
    ASSERT_NE(next, nullptr);
    // Here the next level itself is printed: 2147483647 + 1 = 2147483648, which does not fit a
    // 32-bit int and would read as a negative number if it had wrapped.
    EXPECT_EQ(std::string(next->getString()), panelText("shuyuanneizhengXJxiaoguo", {"2147483648"}));
}

// 3661 seconds are 1 hour, 1 minute and 1 second and cost 51. One update takes one second off; the
// speed-up then charges 51, brings the machine to level 1, ends the study and replaces its panel
// by the academy's lists.
TEST_F(AcademyPanelsTest, TheStudyPanelFollowsTheTickAndASpeedUpFinishesAndReopensTheTree) {
    game.accept(AcademyStudentPanel::kSpeedUpType, "{}");
    RefPtr<Heard> gold(new Heard("player_update_gold_event"));
    // The RefPtr takes a reference of its own beside the one from new; releasing the latter leaves
    // the RefPtr as the owner.
    gold->release();
    AcademyItemModel* machine = item(kTechMachine, 101);
    machine->setEndTime(3661);
    academy()->startStudent(machine);
    player()->setGold(1000);
    academy()->showStudentView(machine);
    auto* panel = shown<AcademyStudentPanel>(ViewIds::kAcademyStudent);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(std::string(panel->getTimeLabel()->getString()), "01:01:01");
    EXPECT_EQ(std::string(panel->getPriceLabel()->getString()), "51");
    academy()->update(nullptr);
    EXPECT_EQ(std::string(panel->getTimeLabel()->getString()), "01:01:00");
    panel->speedUp();
    ASSERT_TRUE(pumpUntil([&] { return views()->getPanelById(ViewIds::kAcademy) != nullptr; }));
    EXPECT_EQ(game.messagesOfType(AcademyStudentPanel::kSpeedUpType)[0].paraNumber("BuildingId"), 9);
    EXPECT_EQ(machine->getCurLevel(), 1);
    EXPECT_FALSE(model->hadStudenting());
    EXPECT_EQ(gold->count, 1);
    // A charge is sent as a negative change.
    EXPECT_EQ(gold->value, -51);
    EXPECT_EQ(views()->getPanelById(ViewIds::kAcademyStudent), nullptr);
}

// 600 seconds cost 11: with 10 gold nothing goes out, with exactly 11 the request is sent and then
// refused. The same panel serves both tries, so a shortage must not leave it blocked.
TEST_F(AcademyPanelsTest, ASpeedUpShortOfGoldSendsNothingAndARefusalKeepsTheStudy) {
    AcademyItemModel* soldier = item(kTechSoldier, 1);
    soldier->setEndTime(600);
    academy()->startStudent(soldier);
    player()->setGold(10);
    academy()->showStudentView(soldier);
    auto* panel = shown<AcademyStudentPanel>(ViewIds::kAcademyStudent);
    ASSERT_NE(panel, nullptr);
    panel->speedUp();
    settle();
    EXPECT_EQ(game.countOf(AcademyStudentPanel::kSpeedUpType), 0u);
    game.refuse(AcademyStudentPanel::kSpeedUpType, R"({"-15053001":"no"})");
    player()->setGold(11);
    panel->speedUp();
    ASSERT_TRUE(pumpUntil(
        [&] { return !panel->isRequestPending() && game.countOf(AcademyStudentPanel::kSpeedUpType) == 1; }));
    EXPECT_TRUE(model->hadStudenting());
    EXPECT_EQ(soldier->getCurLevel(), 0);
}

// The count reaches 0 while the speed-up is out: the panel stays until that request ends, and the
// accepted reply neither finishes the study again nor charges the price of no time left.
TEST_F(AcademyPanelsTest, ASpeedUpAcceptedAfterTheCountEndedChargesThePriceAskedAndGainsNoSecondLevel) {
    game.accept(AcademyStudentPanel::kSpeedUpType, "{}");
    const testsupport::HeldScreen screen;
    const Study cases[] = {{"interior", kTechInterior, 1}, {"machine", kTechMachine, 101}};
    for (const Study& c : cases) {
        SCOPED_TRACE(c.name);
        views()->removeAllView();
        RefPtr<Heard> gold(new Heard("player_update_gold_event"));
        gold->release();
        const int level = item(c.tree, c.id)->getCurLevel();
        // Two seconds are enough to have a price and short enough for the two updates below to run
        // the count down to 0.
        AcademyItemModel* study = startStudy(c, 2);
        ASSERT_NE(study, nullptr);
        academy()->showStudentView(study);
        auto* panel = shown<AcademyStudentPanel>(ViewIds::kAcademyStudent);
        ASSERT_NE(panel, nullptr);
        // The price is kept before the ticks, because it falls with the time left and the label
        // can no longer be trusted for it once the count has ended.
        const std::string asked = panel->getPriceLabel()->getString();
        ASSERT_NE(asked, "0") << "two seconds have a price";
        // The peer's counts run on through the cases, so each case compares with the number before
        // its own request.
        const std::size_t sent = game.countOf(AcademyStudentPanel::kSpeedUpType);
        // Holding has to begin before speedUp, or the reply could arrive ahead of the two ticks.
        game.holdReplies(true);
        panel->speedUp();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(AcademyStudentPanel::kSpeedUpType) == sent + 1; }));
        academy()->update(nullptr);
        academy()->update(nullptr);
        EXPECT_EQ(study->getCurLevel(), level + 1) << "the count finished the study";
        ASSERT_EQ(shown<AcademyStudentPanel>(ViewIds::kAcademyStudent), panel)
            << "open while the reply is out";
        EXPECT_TRUE(testsupport::screenHeld());
        // The gold goes with the accepted reply, not with the click.
        EXPECT_EQ(gold->count, 0);
        game.holdReplies(false);
        game.releaseHeld();
        ASSERT_TRUE(pumpUntil([&] { return gold->count > 0; }));
        // Settling once more lets a second charge or a second level show itself before the counts
        // are read.
        settle();
        EXPECT_EQ(study->getCurLevel(), level + 1) << "no second level";
        EXPECT_EQ(gold->count, 1);
        EXPECT_EQ(gold->value, -std::stoi(asked));
        EXPECT_EQ(player()->getGold(), 1000 - std::stoi(asked));
        EXPECT_EQ(views()->getPanelById(ViewIds::kAcademyStudent), nullptr);
        EXPECT_FALSE(testsupport::screenHeld());
    }
    views()->removeAllView();
}

// A refused speed-up after the count ended: the first tick after it closes the finished study's panel.
TEST_F(AcademyPanelsTest, AFinishedStudysPanelClosesAtTheFirstTickAfterItsSpeedUpIsRefused) {
    game.refuse(AcademyStudentPanel::kSpeedUpType, R"({"-15053001":"no"})");
    // With one second left the first update finishes the study; the second finds it finished with
    // the request still out and must leave the panel alone.
    AcademyItemModel* machine = startStudy({"machine", kTechMachine, 101}, 1);
    ASSERT_NE(machine, nullptr);
    academy()->showStudentView(machine);
    auto* panel = shown<AcademyStudentPanel>(ViewIds::kAcademyStudent);
    ASSERT_NE(panel, nullptr);
    game.holdReplies(true);
    panel->speedUp();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(AcademyStudentPanel::kSpeedUpType) == 1; }));
    academy()->update(nullptr);
    academy()->update(nullptr);
    ASSERT_EQ(shown<AcademyStudentPanel>(ViewIds::kAcademyStudent), panel) << "open while the reply is out";
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    // The end of the request does not close the panel by itself; that is left to the controller's
    // update.
    EXPECT_EQ(shown<AcademyStudentPanel>(ViewIds::kAcademyStudent), panel) << "until the next tick";
    academy()->update(nullptr);
    EXPECT_EQ(views()->getPanelById(ViewIds::kAcademyStudent), nullptr);
    EXPECT_EQ(machine->getCurLevel(), 1);
    // A refusal takes no gold, so the 1000 set by startStudy is whole, while the level gained by
    // the count stays.
    EXPECT_EQ(player()->getGold(), 1000);
}

// The academy window's study page keeps its speed-up across a switch to the internal-affairs tab: an
// acceptance after the time-out finishes the study and takes the gold once, and opens nothing.
TEST_F(AcademyPanelsTest, TheStudyPageKeepsALateSpeedUpAcrossASwitchAndOpensNothing) {
    struct ShortTimeout {
        // The destructor puts the default time-out back even when an ASSERT leaves the test early;
        // otherwise the two seconds would hold for later tests.
        ShortTimeout() { BaseView::setRequestTimeout(2); }
        ~ShortTimeout() { BaseView::setRequestTimeout(0); }
    } shortTimeout;
    game.accept(AcademyStudentPanel::kSpeedUpType, "{}");
    const Study pages[] = {{"soldier", kTechSoldier, 1}, {"interior", kTechInterior, 1}};
    for (const Study& c : pages) {
        SCOPED_TRACE(c.name);
        views()->removeAllView();
        settle();
        RefPtr<Heard> gold(new Heard("player_update_gold_event"));
        gold->release();
        const int level = item(c.tree, c.id)->getCurLevel();
        // 3661 seconds outlast the few that the case steps through, so it is the speed-up that
        // finishes the study.
        AcademyItemModel* study = startStudy(c, 3661);
        ASSERT_NE(study, nullptr);
        ASSERT_TRUE(views()->open(ViewIds::kInternalAffairs, PanelArgs{.operation = 3, .first = 9}));
        auto* tab = dynamic_cast<xTab*>(views()->getPanelById(ViewIds::kInternalAffairs));
        ASSERT_NE(tab, nullptr);
        auto* page = dynamic_cast<AcademyStudentPanel*>(tab->getViewByIndex(0));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->isRunning());
        settle();
        const std::string asked = page->getPriceLabel()->getString();
        const std::size_t sent = game.countOf(AcademyStudentPanel::kSpeedUpType);
        game.holdReplies(true);
        page->speedUp();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(AcademyStudentPanel::kSpeedUpType) == sent + 1; }));
        // With the time-out at 2 this steps 3 seconds, so the page has given the request up while
        // the peer still holds the answer.
        stepSeconds(BaseView::requestTimeout() + 1);
        tab->clickLabelHadler(tab->getTabBtnByIndex(1));
        ASSERT_EQ(tab->getCurrentIndex(), 1);
        // Capturing starts just before the replies are let go, so the log checked below holds what
        // the late acceptance causes.
        LogCapture log;
        game.holdReplies(false);
        game.releaseHeld();
        ASSERT_TRUE(pumpUntil([&] { return gold->count > 0; }));
        settle();
        EXPECT_EQ(study->getCurLevel(), level + 1);
        EXPECT_FALSE(model->hadStudenting());
        EXPECT_EQ(gold->count, 1);
        EXPECT_EQ(gold->value, -std::stoi(asked));
        EXPECT_EQ(player()->getGold(), 1000 - std::stoi(asked));
        // Nothing opened over the other tab: no lists, no request to the city hub for the interior.
        EXPECT_EQ(views()->getPanelById(ViewIds::kAcademy), nullptr);
        EXPECT_FALSE(log.contains("no city hub"));
        EXPECT_EQ(views()->getPanelById(ViewIds::kInternalAffairs), tab);
        EXPECT_EQ(game.countOf(AcademyStudentPanel::kSpeedUpType), sent + 1);
    }
    views()->removeAllView();
}

TEST_F(AcademyPanelsTest, TheViewIndexChoosesThePanel) {
    // The index travels in a dictionary under "viewindex", unlike the by-type event, which carries
    // a bare Integer.
    auto ask = [](int index) {
        Dictionary* params = Dictionary::create();
        params->setObject(Integer::create(index), "viewindex");
        GameEventListener::shareGameEventListener()->dispatcherEvent("ACADEMY_SHOW_LISTVIEW_EVENT", params);
    };
    LogCapture log;
    ask(7);
    EXPECT_EQ(views()->getViewCount(), 0u);
    EXPECT_TRUE(log.contains("no academy page 7"));
    ask(3);
    auto* tabs = dynamic_cast<xTab*>(views()->getPanelById(ViewIds::kAcademy));
    ASSERT_NE(tabs, nullptr);
    // Index 3 stands for the machines' page, the second tab, which counted from 0 is 1.
    EXPECT_EQ(tabs->getCurrentIndex(), 1);
    views()->removeAllView();
    // A soldier study in progress opens the study instead.
    item(kTechSoldier, 1)->setEndTime(30);
    academy()->startStudent(item(kTechSoldier, 1));
    ask(3);
    EXPECT_NE(views()->getPanelById(ViewIds::kAcademyStudent), nullptr);
    EXPECT_EQ(views()->getPanelById(ViewIds::kAcademy), nullptr);
    // A running study also answers the detail request.
    views()->removeAllView();
    academy()->showSoldierInfoView(item(kTechSoldier, 1));
    EXPECT_NE(views()->getPanelById(ViewIds::kAcademyStudent), nullptr);
    EXPECT_EQ(views()->getPanelById(ViewIds::kAcademyTechInfo), nullptr);
}

// Unlike a soldier study, an interior one does not take the place of the lists, although
// hadStudenting() is true for both.
TEST_F(AcademyPanelsTest, AnInteriorStudyLeavesTheListsOpenAndEachTreeOpensItsTab) {
    AcademyItemModel* interior = item(kTechInterior, 1);
    ASSERT_NE(interior, nullptr);
    interior->setEndTime(30);
    academy()->startStudent(interior);
    ASSERT_TRUE(model->hadStudenting());
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(3), "viewindex");
    GameEventListener::shareGameEventListener()->dispatcherEvent("ACADEMY_SHOW_LISTVIEW_EVENT", params);
    auto* tabs = dynamic_cast<xTab*>(views()->getPanelById(ViewIds::kAcademy));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->getCurrentIndex(), 1);
    EXPECT_EQ(views()->getPanelById(ViewIds::kAcademyStudent), nullptr);
    const std::pair<int, int> trees[] = {{kTechSoldier, 0}, {kTechMachine, 1}};
    for (const auto& [tree, tab] : trees) {
        views()->removeAllView();
        GameEventListener::shareGameEventListener()->dispatcherEvent("ACADEMY_SHOW_LISTVIEW_BY_TYPE_EVENT",
                                                                     Integer::create(tree));
        tabs = dynamic_cast<xTab*>(views()->getPanelById(ViewIds::kAcademy));
        ASSERT_NE(tabs, nullptr) << tree;
        EXPECT_EQ(tabs->getCurrentIndex(), tab) << tree;
    }
}

// The list window is opened first, so the final count of one view shows that it was closed and not
// merely covered.
TEST_F(AcademyPanelsTest, TheStudyEventClosesEveryPanelBeforeTheStudyOpens) {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(1), "viewindex");
    GameEventListener::shareGameEventListener()->dispatcherEvent("ACADEMY_SHOW_LISTVIEW_EVENT", params);
    ASSERT_NE(views()->getPanelById(ViewIds::kAcademy), nullptr);
    AcademyItemModel* soldier = item(kTechSoldier, 1);
    soldier->setEndTime(30);
    academy()->startStudent(soldier);
    GameEventListener::shareGameEventListener()->dispatcherEvent("ACADEMY_SHOW_STUDENTINFO_EVENT", soldier);
    EXPECT_EQ(views()->getPanelById(ViewIds::kAcademy), nullptr);
    EXPECT_NE(views()->getPanelById(ViewIds::kAcademyStudent), nullptr);
    EXPECT_EQ(views()->getViewCount(), 1u);
}

TEST_F(AcademyPanelsTest, TheTickRefreshesAStudyPanelHeldByTheHubAndSkipsADetachedOne) {
    AcademyItemModel* soldier = item(kTechSoldier, 1);
    soldier->setEndTime(125);
    academy()->startStudent(soldier);
    // The hub's interior tab holds the panel; it is not a view of its own.
    RefPtr<AcademyStudentPanel> panel = RefPtr<AcademyStudentPanel>::adopt(new AcademyStudentPanel(soldier));
    RefPtr<Node> tab = Node::create();
    tab->addChild(panel.get());
    // The panel sits in a plain node, where getPanelById does not look, so this registration is
    // how the controller's update reaches it.
    academy()->setStudentView(panel.get());
    const std::string before = panel->getTimeLabel()->getString();
    academy()->update(nullptr);
    const std::string after = panel->getTimeLabel()->getString();
    EXPECT_NE(after, before);
    // 125 seconds less one tick are 124, that is 2 minutes and 4 seconds.
    EXPECT_EQ(after, "00:02:04");
    panel->removeFromParent();
    academy()->update(nullptr);
    EXPECT_EQ(std::string(panel->getTimeLabel()->getString()), after);
    // A new login starts with no registered study panel.
    academy()->initialization();
    EXPECT_EQ(academy()->getStudentView(), nullptr);
}

TEST_F(AcademyPanelsTest, TheGuidePointsAtItsTabOnlyWhenTheAskedTabDiffers) {
    TaskIndexController* task = tasks();
    task->setNumbyTag("markflag", 0);
    // The guide wants tab 2, counted from 1, which is the tab at index 1. View index 1 opens
    // another tab and so gets the hand; view index 3 opens that very tab and needs none.
    task->setNumbyTag("tabtag", 2);
    RefPtr<Layer> guide(Layer::create());
    Director::sharedDirector()->getRunningScene()->addChild(guide.get());
    global()->setGuideLayer(guide.get());
    const struct {
        int index;
        bool hand;
    } cases[] = {{1, true}, {3, false}};
    for (const auto& c : cases) {
        // Closing the window before takes its tab hand away.
        views()->removeAllView();
        EXPECT_EQ(guide->getChildByTag(TaskIndexController::kTabHandTag), nullptr);
        Dictionary* params = Dictionary::create();
        params->setObject(Integer::create(c.index), "viewindex");
        GameEventListener::shareGameEventListener()->dispatcherEvent("ACADEMY_SHOW_LISTVIEW_EVENT", params);
        auto* tabs = dynamic_cast<xTab*>(views()->getPanelById(ViewIds::kAcademy));
        ASSERT_NE(tabs, nullptr) << c.index;
        Node* button = tabs->getTabBtnByIndex(1);
        ASSERT_NE(button, nullptr);
        Node* hand = guide->getChildByTag(TaskIndexController::kTabHandTag);
        ASSERT_EQ(hand != nullptr, c.hand) << c.index;
        if (hand) { // just under the second tab's centre, pointing up at it
            // The hand and the tab live under different parents, so their positions are compared
            // in world space.
            EXPECT_EQ(guide->convertToWorldSpace(hand->getPosition()), tabs->getBtnPosByIndex(1));
        }
    }
    // The window is closed while the guide layer is still set, since closing it takes the hand off
    // that layer; the global pointer is cleared after that.
    views()->removeAllView();
    global()->setGuideLayer(nullptr);
    guide->removeFromParent();
}

TEST_F(AcademyPanelsTest, TheInteriorIndexAsksTheCityHubForTheListsAcademy) {
    // The list has an academy with id 41 while the model of SetUp has 9, so getBuildingId() below
    // tells which of the two the request took.
    Singleton<BuildListModel>::instance()->setBuildListInfo(dynamic_cast<Array*>(
        CJsonReader::CJsonToObject(R"([{"BuildingId":"41","BuildingType":"1","BuildingLevel":"3"}])")));
    RefPtr<BuildLayerController> hub = BuildLayerController::create();
    Director::sharedDirector()->getRunningScene()->addChild(hub.get());
    Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(2), "viewindex");
    GameEventListener::shareGameEventListener()->dispatcherEvent("ACADEMY_SHOW_LISTVIEW_EVENT", params);
    // The controller opens no list for the interior index but hands the city hub operation 3 and
    // view index 1.
    EXPECT_EQ(hub->getOperateType(), 3);
    EXPECT_EQ(hub->getViewIndex(), 1);
    EXPECT_EQ(hub->getBuildingId(), 41);
    EXPECT_EQ(views()->getPanelById(ViewIds::kAcademy), nullptr);
    // The singleton outlives the test, so the hub is taken out of it before it leaves the scene,
    // and later tests do not reach it there.
    Singleton<CityContext>::instance()->setBuildLayerController(nullptr);
    hub->removeFromParent();
}
