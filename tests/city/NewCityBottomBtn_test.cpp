// The per-building menu on the sample assets against the loopback game peer: the item table by
// building type, the item layout, what a touched item hands to the city hub, the hub's making and
// replacing of the menu (and the vassal building's 15126), and the guide marks.
#include "city/CityContext.h"
#include "city/NewCityBottomBtn.h"

#include "buildings/BuildLayerController.h"
#include "buildings/NewBuilding.h"
#include "buildings/views/MessCell.h"
#include "city/MainUI.h"
#include "config/BuildCfgListModel.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/base/SystemStyle.h"

#include "ui/PanelCatalog.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

// What one panel request carried. The RefPtr keeps the parameters alive after the handler has
// returned, so a test can read them later.
struct Opened {
    int operation = 0;
    int viewId = 0;
    RefPtr<Dictionary> params;
};

// Puts a hub, a bottom menu layer and a guide layer on the running scene, and replaces the catalog
// rows the items lead to with recorders. A test opens a menu through the hub, then reads the
// bottom layer for the menu, the guide layer for marks and opened for requests.
class NewCityBottomBtnTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        Scene* scene = Director::sharedDirector()->getRunningScene();
        bottom = Layer::create();
        guide = Layer::create();
        scene->addChild(bottom, 4);
        scene->addChild(guide, 10);
        global()->setBottomMenuLayer(bottom);
        global()->setGuideLayer(guide);
        hub = BuildLayerController::create();
        scene->addChild(hub.get());
        Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
        // Starting state for the tests: residence level 1, player level 10, no revenge count and
        // guide step 0. A test that depends on another value sets it before it opens the menu.
        player()->setShugunLevel(1);
        player()->setLevel(10);
        global()->setbuildValue(0);
        ::guide()->updateNewTask(0, 0);
        // The achievements open once the guide's sixth hand step is done.
        UserDefault::sharedUserDefault()->setIntegerForKey(
            (texts()->getServerIdAndUserId() + "hand6").c_str(), 1);
        // While these scoped rows live, a request for one of the view ids is recorded in opened.
        // The id is captured by value, because the handler runs after the loop variable is gone.
        for (int viewId : {100, 101, 103, 170, 172, 156, 158, 553}) {
            rows.push_back(
                std::make_unique<PanelCatalog::Scoped>(viewId, [this, viewId](const PanelArgs& args) {
                    // The cast gives null when the argument is not a Dictionary, so a wrong
                    // parameter type shows up as null params in the record.
                    opened.push_back(
                        {args.operation, viewId, RefPtr<Dictionary>(dynamic_cast<Dictionary*>(args.obj))});
                }));
        }
    }
    void TearDown() override {
        // The handlers point back at this fixture, so they go before the base class takes down the
        // scene and the network.
        rows.clear();
        PanelNetTest::TearDown();
    }
    // A menu for a building of type, made as the hub makes it, its opening movement run.
    NewCityBottomBtn* menuFor(int type) {
        // Goes through the hub, so its rules apply: with a menu of the same type open, the result
        // is that same menu, and for the legion type it is whatever menu was already there.
        hub->showBuildButtomMenuItem(NewBuilding::create(static_cast<BuildType>(type), true));
        // Six frames of 0.05 s make 0.3 s, enough for the opening movement to end. The guide marks
        // appear at that point, so tests that look for them need these frames.
        stepFrames(6, 0.05f);
        // Null when the bottom layer holds no menu under the tag.
        return dynamic_cast<NewCityBottomBtn*>(bottom->getChildByTag(NewCityBottomBtn::kTag));
    }
    // Writes each row as key, id and callback, for example "embattle 7 cb2", so one vector
    // comparison checks content and order and a mismatch is readable.
    static std::vector<std::string> keysOf(const std::vector<NewCityBottomBtn::Item>& items) {
        std::vector<std::string> keys;
        for (const auto& item : items)
            keys.push_back(std::string(item.key) + " " + std::to_string(item.id) + " cb" +
                           std::to_string(item.callback));
        return keys;
    }
    bool toastShown(const std::string& text) const {
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == text) return true;
        return false;
    }
    // A node's position is in its parent's space, so the parent does the conversion. The node must
    // have a parent.
    static Point worldOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

    Layer* bottom = nullptr;
    Layer* guide = nullptr;
    RefPtr<BuildLayerController> hub;
    std::vector<Opened> opened;
    std::vector<std::unique_ptr<PanelCatalog::Scoped>> rows;
};

} // namespace

TEST_F(NewCityBottomBtnTest, TheItemTableByBuildingType) {
    // Read from the configuration, so the "at max" row stays on the limit whatever the sample
    // assets define.
    const int maxLevel = Singleton<BuildCfgListModel>::instance()->getShugunMaxLevel();
    struct Case {
        const char* name;
        int type;
        int residence;
        // Stored as buildValue before the menu is made. For type 10 a count of 2 adds the resist
        // row; 0 leaves the vassal row alone.
        int revenge;
        // Matters for type 18: at 22 the quickFun10 row is present, at 21 it is not.
        int guideProgress;
        std::vector<std::string> items;
    };
    // The callback number can change while the id stays. Below the maximum, achieve is third with
    // callback 4; at the maximum upTitle drops out and achieve is second with callback 3, its id
    // still 4.
    const Case cases[] = {
        {"residence below max", 1, 1, 0, 0, {"infoTitle 1 cb1", "upTitle 2 cb2", "achieve 4 cb4"}},
        {"residence at max", 1, maxLevel, 0, 0, {"infoTitle 1 cb1", "achieve 4 cb3"}},
        {"drill field", 6, 1, 0, 0, {"soldiertype 39 cb1", "recruiter 6 cb2"}},
        {"formation", 7, 1, 0, 0, {"embattle 7 cb2"}},
        {"mercenaries", 9, 1, 0, 0, {"mercenary 9 cb2"}},
        {"vassals, no revenge", 10, 1, 0, 0, {"vassal 10 cb2"}},
        {"vassals, revenge", 10, 1, 2, 0, {"vassal 10 cb2", "resist 11 cb3"}},
        {"smithy", 11, 1, 0, 0, {"strengthenLable 12 cb2", "blacksmithTitle 13 cb3", "EquipForge 43 cb4"}},
        {"tavern", 13, 1, 0, 0, {"Recruit 15 cb2"}},
        {"training", 14, 1, 0, 0, {"trainTitle 20 cb2", "risingstar 46 cb3", "generalforward 47 cb4"}},
        {"legion", 15, 1, 0, 0, {"armyGroup 21 cb2"}},
        {"generals, feature open",
         18,
         1,
         0,
         22,
         {"internalGenerals 100 cb2", "changeepuip 18 cb3", "quickFun10 1001 cb4"}},
        {"generals, feature closed", 18, 1, 0, 21, {"internalGenerals 100 cb2", "changeepuip 18 cb3"}},
        {"no row", 2, 1, 0, 0, {}},
        {"above 100", 101, 1, 0, 0, {}},
        {"zero", 0, 1, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player()->setShugunLevel(c.residence);
        global()->setbuildValue(c.revenge);
        player()->setGuideProcessId(static_cast<unsigned short>(c.guideProgress));
        // Checks the table by itself first, so a wrong row can be told apart from a menu that was
        // built wrongly from correct rows.
        EXPECT_EQ(keysOf(NewCityBottomBtn::itemRowsFor(c.type)), c.items);
        RefPtr<NewCityBottomBtn> menu(
            NewCityBottomBtn::create(NewBuilding::create(static_cast<BuildType>(c.type), true)));
        ASSERT_NE(menu.get(), nullptr);
        // Making a menu records its building type, even for types without rows such as 0 and 101.
        EXPECT_EQ(global()->getbuildValue1(), c.type);
        EXPECT_EQ(menu->getItemCount(), static_cast<int>(c.items.size()));
        // Slots are numbered from 1 and filled from the front: with two items, slots 1 and 2 show
        // and the rest are hidden.
        for (int i = 1; i <= NewCityBottomBtn::kSlotCount; ++i)
            EXPECT_EQ(menu->getSlot(i)->isVisible(), i <= static_cast<int>(c.items.size())) << i;
        // Types without rows have no first item, and indexing the empty vector would be undefined.
        if (!c.items.empty()) {
            EXPECT_EQ(menu->getItem(1)->getItemId(), NewCityBottomBtn::itemRowsFor(c.type)[0].id);
        }
    }
    // Covers the whole loop: the unknown types must give an empty menu without raising an engine
    // assertion.
    EXPECT_EQ(assertionCount(), 0);
}

TEST_F(NewCityBottomBtnTest, TheNameIsTheBuildingsAndItemsAreLaidOutAroundTheMiddleSlot) {
    // Type 2 has no items, so its slots give the reference positions the filled menus are compared
    // with.
    RefPtr<NewCityBottomBtn> empty(NewCityBottomBtn::create(NewBuilding::create(2, true)));
    const Point p2 = empty->getSlot(2)->getPosition();
    const Point p3 = empty->getSlot(3)->getPosition();
    const Point p4 = empty->getSlot(4)->getPosition();
    // Offsets are divided by the content scale factor: at a factor of 2, an offset of 50 becomes
    // 25 units.
    const float s = Director::sharedDirector()->getContentScaleFactor();

    RefPtr<NewCityBottomBtn> one(NewCityBottomBtn::create(NewBuilding::create(7, true)));
    EXPECT_EQ(std::string(one->getNameLabel()->getString()), "点将台");
    // A single item uses slot 1, which is moved to the place of slot 3, the middle one.
    EXPECT_EQ(one->getSlot(1)->getPosition(), p3);
    Scale9Sprite* bg = one->getBackground();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getAnchorPoint(), Point(0.45f, 0.5f));
    // The bar's width has a different rule for each item count: 1.3 item widths for one, three
    // times the 100 / s spacing for two, and twice the distance between the outer slots for three.
    EXPECT_FLOAT_EQ(bg->getContentSize().width, one->getItem(1)->getContentSize().width * 1.3f);
    EXPECT_FLOAT_EQ(bg->getContentSize().height, one->getBackgroundLayoutSize().height);
    EXPECT_FLOAT_EQ(bg->getPositionX(), one->getRoot()->getContentSize().width * 0.5f + 22);
    EXPECT_FLOAT_EQ(bg->getPositionY(), -35);

    RefPtr<NewCityBottomBtn> two(NewCityBottomBtn::create(NewBuilding::create(6, true)));
    EXPECT_EQ(two->getSlot(1)->getPosition(), Point(p3.x - 50 / s, p3.y));
    EXPECT_EQ(two->getSlot(2)->getPosition(), Point(p3.x + 50 / s, p3.y));
    EXPECT_FLOAT_EQ(two->getBackground()->getContentSize().width, 100 / s * 3.0f);

    RefPtr<NewCityBottomBtn> three(NewCityBottomBtn::create(NewBuilding::create(11, true)));
    // Three items take the reference places of slots 2, 3 and 4, so the second item is in the
    // middle.
    EXPECT_EQ(three->getSlot(1)->getPosition(), p2);
    EXPECT_EQ(three->getSlot(2)->getPosition(), p3);
    EXPECT_EQ(three->getSlot(3)->getPosition(), p4);
    EXPECT_FLOAT_EQ(three->getBackground()->getContentSize().width, (p4.x - p2.x) * 2.0f);
    EXPECT_FLOAT_EQ(three->getBackground()->getPositionX(),
                    three->getRoot()->getContentSize().width * 0.5f + 12);
}

TEST_F(NewCityBottomBtnTest, OnATabletTheItemsSit47ApartAndTheBarShrinksByTheItemWidth) {
    // The platform is shared by all tests, so the old value is kept and put back below. The checks
    // in between are EXPECTs, which carry on after a failure; an ASSERT would return early and
    // leave the tablet setting in place.
    const int platform = Application::getTargetPlatform();
    Application::setTargetPlatform(SystemStyle::kIPad);
    // Made after the switch, so the reference slots and bar come from the tablet layout as well.
    RefPtr<NewCityBottomBtn> empty(NewCityBottomBtn::create(NewBuilding::create(2, true)));
    const Point p3 = empty->getSlot(3)->getPosition();
    const float s = Director::sharedDirector()->getContentScaleFactor();
    RefPtr<NewCityBottomBtn> two(NewCityBottomBtn::create(NewBuilding::create(6, true)));
    EXPECT_EQ(two->getSlot(1)->getPosition(), Point(p3.x - 47 / s, p3.y));
    EXPECT_EQ(two->getSlot(2)->getPosition(), Point(p3.x + 47 / s, p3.y));
    // The item width is cut to a whole number before it is multiplied. A width of 85.6 would count
    // as 85, shrinking the bar by 306 and moving it by 153.
    const float w = static_cast<float>(static_cast<int>(two->getItem(1)->getContentSize().width));
    const Size layout = two->getBackgroundLayoutSize();
    EXPECT_FLOAT_EQ(two->getBackground()->getContentSize().width, layout.width - w * 3.6f);
    // The shift of 1.8 widths is half of the 3.6 widths taken off the bar.
    EXPECT_FLOAT_EQ(two->getBackground()->getPositionX(), empty->getBackground()->getPositionX() + 1.8f * w);
    // The root is centred on its middle, not 53 % across.
    EXPECT_EQ(two->getRoot()->getAnchorPoint(), Point(0.5f, 0.5f));
    Application::setTargetPlatform(platform);
    RefPtr<NewCityBottomBtn> phone(NewCityBottomBtn::create(NewBuilding::create(6, true)));
    EXPECT_EQ(phone->getRoot()->getAnchorPoint(), Point(0.53f, 0.5f));
}

TEST_F(NewCityBottomBtnTest, ATouchedItemHandsItsOperationToTheHub) {
    const int maxLevel = Singleton<BuildCfgListModel>::instance()->getShugunMaxLevel();
    struct Case {
        const char* name;
        int type;
        int residence;
        int item;
        int operation;
        int viewId;
        int storedAfter; // Global::getbuildValue after the touch (-1 before it)
    };
    const Case cases[] = {
        {"callback 1 sends as it comes", 1, 1, 1, 1, 100, -1},
        {"callback 2 stores", 7, 1, 1, 7, 103, 7},
        {"achieve below max: callback 4 keeps", 1, 1, 3, 4, 172, -1},
        {"achieve at max: callback 3 stores", 1, maxLevel, 2, 4, 172, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player()->setShugunLevel(c.residence);
        // The last two rows both use type 1 at different residence levels, and the hub keeps an
        // open menu of the same type. Clearing the remembered type lets each row get a menu built
        // for its own level.
        global()->setbuildValue1(0);
        NewCityBottomBtn* menu = menuFor(c.type);
        ASSERT_NE(menu, nullptr);
        // Set after the menu is made, so a value other than -1 can be put down to the touch.
        global()->setbuildValue(-1);
        opened.clear();
        MessCell* item = menu->getItem(c.item);
        ASSERT_NE(item, nullptr);
        testsupport::tap(1, testsupport::centreOf(item));
        // An ASSERT, because the next lines index the first record. It also catches a touch that
        // is handled twice.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].operation, c.operation);
        EXPECT_EQ(opened[0].viewId, c.viewId);
        Dictionary* params = opened[0].params.get();
        ASSERT_NE(params, nullptr);
        EXPECT_EQ(params->valueForKey("operateType")->intValue(), c.operation);
        // The building id has to be stored as an Integer and the building type as a String. The
        // casts check the stored classes, which the value comparisons alone would not show.
        EXPECT_NE(dynamic_cast<Integer*>(params->objectForKey("buildingId")), nullptr);
        EXPECT_EQ(params->valueForKey("buildingId")->intValue(), 0);
        EXPECT_NE(dynamic_cast<String*>(params->objectForKey("buildingType")), nullptr);
        EXPECT_EQ(params->valueForKey("buildingType")->getString(), std::to_string(c.type));
        EXPECT_EQ(params->valueForKey("viewindex")->intValue(), 1);
        // For type 7, callback 2 replaces -1 with operation 7; for the residence's first item,
        // callback 1 leaves the -1 alone.
        EXPECT_EQ(global()->getbuildValue(), c.storedAfter);
    }
}

TEST_F(NewCityBottomBtnTest, TheHubKeepsOneMenuAndReplacesItForAnotherBuildingType) {
    NewCityBottomBtn* first = menuFor(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(hub->getBuildButtomMenu(), first);
    EXPECT_EQ(menuFor(7), first); // the same type: the open menu stays
    // Watches the first menu without keeping it alive, so its release can be checked after the
    // replacement.
    WeakPtr<NewCityBottomBtn> weakFirst(first);
    bottom->addChild(Node::create(), 0, 67); // another bottom menu goes too
    NewCityBottomBtn* second = menuFor(13);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, weakFirst.get());
    // Both the first menu and the node tagged 67 must be gone, leaving just the new menu.
    EXPECT_EQ(bottom->getChildrenCount(), 1u);
    EXPECT_EQ(global()->getbuildValue1(), 13);
    // The pool may still hold references to the removed menu. After the drain, a menu that is
    // still alive is being retained by something else.
    AutoreleasePool::current().drain();
    EXPECT_EQ(weakFirst.get(), nullptr);
    // The legion building opens no menu; the open one stays.
    EXPECT_EQ(menuFor(BuildLayerController::kLegionBuildType), second);
    hub->removeBuildButtomMenuItem();
    EXPECT_EQ(bottom->getChildrenCount(), 0u);
}

TEST_F(NewCityBottomBtnTest, TheVassalBuildingsMenuFollowsAnAccepted15126) {
    const struct {
        const char* name;
        bool accept;
        const char* body;
        int items;
        // The number of Revenge entries in the answer, or -1 when a refusal leaves the value
        // untouched.
        int stored;
    } cases[] = {
        {"revenge", true, R"({"Revenge": [{"UserId": 1}, {"UserId": 2}]})", 2, 2},
        {"no revenge", true, R"({"Revenge": []})", 1, 0},
        {"refused", false, "", 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts with no menu and a value of -1, which no accepted answer here stores. An
        // empty list can then be told from no answer, since it stores 0.
        hub->removeAllButtomMenuItem();
        global()->setbuildValue(-1);
        global()->setbuildValue1(0);
        if (c.accept)
            game.accept(BuildLayerController::kVassalInfoType, c.body);
        else
            game.refuse(BuildLayerController::kVassalInfoType, R"({"e": "x"})");
        // Earlier rows have sent this request too, so the wait below looks for one more than the
        // count so far.
        const std::size_t before = game.countOf(BuildLayerController::kVassalInfoType);
        // The map holds its buildings; the hub only remembers the touched one.
        RefPtr<NewBuilding> building(NewBuilding::create(BuildLayerController::kVassalBuildType, true));
        hub->showBuildButtomMenuItem(building.get());
        // The request reaching the peer does not mean the reply has been handled. An accepted
        // reply shows when the stored value leaves -1, a refused one when its error text "x"
        // appears as a toast.
        ASSERT_TRUE(pumpUntil([&] {
            return game.countOf(BuildLayerController::kVassalInfoType) == before + 1 &&
                   (c.accept ? global()->getbuildValue() != -1 : toastShown("x"));
        }));
        auto* menu = dynamic_cast<NewCityBottomBtn*>(bottom->getChildByTag(NewCityBottomBtn::kTag));
        // A missing menu counts as 0 items, which is what a refusal must give.
        EXPECT_EQ(menu ? menu->getItemCount() : 0, c.items);
        EXPECT_EQ(global()->getbuildValue(), c.stored);
    }
}

TEST_F(NewCityBottomBtnTest, TheNewPlayerGuidePointsAtItem1OfItsBuilding) {
    const struct {
        // The mark needs the step and the building to match: step 1 goes with type 13, steps 2 and
        // 7 with type 7. The other rows swap the pair or use a step with no building here.
        int step, type;
        bool marked;
        int text;
    } cases[] = {{1, 13, true, 12}, {1, 7, false, 0},  {2, 7, true, 18},
                 {7, 7, true, 18},  {2, 13, false, 0}, {3, 7, false, 0}};
    NewIndexController* newIndex = ::guide();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << " " << c.type);
        // A pointer left over from the row before would be taken for this row's.
        guide->removeAllChildrenWithCleanup(true);
        hub->removeAllButtomMenuItem();
        // The step has to be set before the menu opens, because the mark is placed when the
        // opening movement ends.
        newIndex->updateNewTask(c.step, 0);
        NewCityBottomBtn* menu = menuFor(c.type);
        ASSERT_NE(menu, nullptr);
        Node* pointer = guide->getChildByTag(NewIndexController::kGuidePointerTag);
        EXPECT_EQ(pointer != nullptr, c.marked);
        EXPECT_EQ(guide->getChildByTag(NewIndexController::kGuideMaskTag) != nullptr, c.marked);
        // Rows without a mark have no pointer to examine.
        if (!pointer) continue;
        EXPECT_EQ(newIndex->getPointerTipId(), c.text);
        EXPECT_EQ(newIndex->getPointerDirection(), 5);
        EXPECT_EQ(pointer->getPosition(), worldOf(menu->getItem(1)->getIcon()));
    }
}

TEST_F(NewCityBottomBtnTest, TheMenuRisesFromTheTaskCornerAndMarksWhenTheMovementEnds) {
    RefPtr<MainUI> mainUI(MainUI::create());
    ASSERT_NE(mainUI.get(), nullptr);
    // Raises the interface, so a corner given in its own coordinates would not take the 40 into
    // account.
    mainUI->setPosition(Point(0, 40));
    Director::sharedDirector()->getRunningScene()->addChild(mainUI.get(), 3);
    Singleton<CityContext>::instance()->setMainUI(mainUI.get());
    ::guide()->updateNewTask(1, 0);
    RefPtr<NewBuilding> tavern(NewBuilding::create(13, true));
    // Calls the hub directly, since menuFor would run the movement to its end and hide the moment
    // before the mark appears.
    hub->showBuildButtomMenuItem(tavern.get());
    auto* menu = dynamic_cast<NewCityBottomBtn*>(hub->getBuildButtomMenu());
    ASSERT_NE(menu, nullptr);
    // The quick-menu button's corner of the interface, which stands 40 points up.
    const float t = mainUI->getTaskBottmRightPoint().y;
    EXPECT_GE(t, 40);
    // After 0.1 s the menu is still moving, so there must be no pointer yet; the four frames below
    // bring the total to 0.3 s.
    stepFrames(2, 0.05f);
    EXPECT_EQ(guide->getChildByTag(NewIndexController::kGuidePointerTag), nullptr);
    stepFrames(4, 0.05f);
    // The resting height is 1.825 times the corner's height: a corner at 100 would put the menu at
    // 182.5.
    EXPECT_EQ(menu->getPosition(), Point(0, t * 1.825f));
    EXPECT_NE(guide->getChildByTag(NewIndexController::kGuidePointerTag), nullptr);
    const Size win = Director::sharedDirector()->getWinSize();
    EXPECT_EQ(menu->getRoot()->getPosition(), Point(win.width / 2, win.height / 2));
    EXPECT_EQ(menu->getContentSize(), menu->getRoot()->getContentSize());
}

TEST_F(NewCityBottomBtnTest, TheTaskGuidesHandGoesOnTheItemOfItsTag) {
    const struct {
        const char* name;
        // Here mark is a value handed to the task guide, where 100 means no hand or pointer is
        // shown. The tag is the number of the item to point at, counted from 1.
        int mark, buildType, tag, level;
        bool hand, pointer;
    } cases[] = {
        {"above level 5: the task hand", 0, 11, 2, 10, true, false},
        {"up to level 5: the guide's pointer", 0, 11, 2, 5, false, true},
        {"marked", 100, 11, 2, 10, false, false},
        {"no building type", 0, 0, 2, 10, false, false},
        {"no such item", 0, 11, 4, 10, false, false},
        {"tag out of range", 0, 11, 6, 10, false, false},
    };
    TaskIndexController* task = tasks();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        guide->removeAllChildrenWithCleanup(true);
        hub->removeAllButtomMenuItem();
        // The task and the player level must be in place before the menu opens, because they
        // decide between hand, pointer and nothing.
        task->updateTaskData(1, c.buildType, c.tag, 0, c.mark, 0, 0);
        player()->setLevel(c.level);
        NewCityBottomBtn* menu = menuFor(11); // three items
        ASSERT_NE(menu, nullptr);
        Node* hand = guide->getChildByTag(TaskIndexController::kTaskHandTag);
        Node* pointer = guide->getChildByTag(NewIndexController::kGuidePointerTag);
        EXPECT_EQ(hand != nullptr, c.hand);
        EXPECT_EQ(pointer != nullptr, c.pointer);
        // Both rows that show a mark use tag 2, so the second item's icon is the expected target.
        const Point icon = worldOf(menu->getItem(2)->getIcon());
        if (hand) {
            // The hand stands slightly off the icon: for an icon at (100, 50) it is at (95, 57).
            // The pointer below sits exactly on it.
            EXPECT_EQ(hand->getPosition(), icon + Point(-5, 7));
            EXPECT_EQ(task->getHandBuildType(), 11);
        }
        if (pointer) {
            EXPECT_EQ(pointer->getPosition(), icon);
            EXPECT_EQ(::guide()->getPointerTipId(), 80);
        }
    }
}

TEST_F(NewCityBottomBtnTest, AnotherBuildingsMenuEndsATaskGuideAimedElsewhere) {
    TaskIndexController* task = tasks();
    player()->setLevel(10);
    // One type without items and one with three: opening either must end the guide, so having no
    // row to mark makes no difference.
    for (int type : {2, 11}) {
        SCOPED_TRACE(type);
        guide->removeAllChildrenWithCleanup(true);
        hub->removeAllButtomMenuItem();
        // A guide on the barracks' (type 6) second item.
        task->updateTaskData(1, 6, 2, 0, 0, 0, 0);
        menuFor(type);
        // Ending the guide clears its stored building type and tag, so it cannot mark an item in a
        // later menu.
        EXPECT_EQ(task->getbuildType(), 0);
        EXPECT_EQ(task->getNumbyTag("t_tag"), 0);
        EXPECT_EQ(guide->getChildByTag(TaskIndexController::kTaskHandTag), nullptr);
    }
    // The guide's own building keeps it.
    guide->removeAllChildrenWithCleanup(true);
    hub->removeAllButtomMenuItem();
    // The counterpart to the loop: the same guide aimed at type 11 must survive the opening of
    // that building's menu and put its hand there.
    task->updateTaskData(1, 11, 2, 0, 0, 0, 0);
    menuFor(11);
    EXPECT_EQ(task->getbuildType(), 11);
    EXPECT_NE(guide->getChildByTag(TaskIndexController::kTaskHandTag), nullptr);
}
