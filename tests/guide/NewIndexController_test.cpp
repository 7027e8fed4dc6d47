/*
 * Drives the guide controller through the state it reads: the guide table, the player's step and
 * level, the guide layer held by Global, and a stored completion flag. The tests set that state,
 * call the controller, then look at the answer or at which tagged children are left on the layer.
 * Where a test hides or rewrites the table, it does so before fetching the controller. One test
 * goes in from the other end, with a real tap on a button.
 */
#include "guide/NewIndexController.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "resources/LanguageManager.h"
#include "support/StateTest.h"
#include "support/Touches.h"
#include "ui/Shade.h"
#include "widgets/XButton.h"

class NewIndexControllerTest : public StateTest {};

// The fixture's guide file: step 4 opens function 6, steps 7 and 9 open function 7 (7 comes first).
TEST_F(NewIndexControllerTest, FightModeOpensAtTheStepOfItsFunction) {
    // The `::` is needed: the local pointer is already in scope in its own initialiser and hides
    // the function of the same name.
    NewIndexController* guide = ::guide();
    // Two lookups are chained here, from mode to function and from function to step: mode 2 gives
    // function 6, whose row is step 4. A gap in either one gives 0, so a caller can't tell a mode
    // without a function from a function without a row.
    EXPECT_EQ(guide->getFrighGuideProcessID(2), 4);
    EXPECT_EQ(guide->getFrighGuideProcessID(3), 7); // the first row in file order
    EXPECT_EQ(guide->getFrighGuideProcessID(4), 0); // function 8 has no row
    EXPECT_EQ(guide->getFrighGuideProcessID(5), 0); // no function for mode 5
    EXPECT_EQ(guide->getFrighGuideProcessID(101), 0);
}

TEST_F(NewIndexControllerTest, WithoutTheGuideFileNoStepIsKnown) {
    hideTable("config/city/tb_cfg_guide.plist");
    EXPECT_EQ(guide()->getFrighGuideProcessID(2), 0);
}

namespace {
// Global's guide layer holding children with these tags; the layer is returned.
engine::Layer* guideLayerWith(std::initializer_list<int> tags) {
    engine::Layer* layer = engine::Layer::create();
    for (int tag : tags) {
        engine::Node* child = engine::Node::create();
        child->setTag(tag);
        layer->addChild(child);
    }
    global()->setGuideLayer(layer);
    return layer;
}
bool has(engine::Node* layer, int tag) {
    return layer->getChildByTag(tag) != nullptr;
}
} // namespace

TEST_F(NewIndexControllerTest, AStepOfTheGuideTakesItsMaskAndPointerAwayOnAClick) {
    struct Case {
        int step;
        bool removed;
    } cases[] = {{0, false}, {1, true}, {9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // A new layer is made for each case because a removing case uses up its children. The
        // RefPtr holds the layer while it is being checked. Tag 201 is the control: it has to
        // survive in the cases where the other three go.
        engine::RefPtr<engine::Layer> layer(guideLayerWith({999, 111, 113, 201}));
        NewIndexController* guide = ::guide();
        guide->updateNewTask(c.step, 0);
        EXPECT_EQ(guide->getNewTaskProcessid(), c.step);
        guide->removeClipAndNewindexCellByGuid();
        EXPECT_EQ(has(layer.get(), 999), !c.removed);
        EXPECT_EQ(has(layer.get(), 111), !c.removed);
        EXPECT_EQ(has(layer.get(), 113), !c.removed);
        EXPECT_TRUE(has(layer.get(), 201));
    }
}

TEST_F(NewIndexControllerTest, WithoutAGuideLayerNothingIsTaken) {
    NewIndexController* guide = ::guide();
    // A step other than 0 is set, so that the removal is not skipped merely for want of a step and
    // has to cope with the null layer.
    guide->updateNewTask(3, 1);
    EXPECT_EQ(guide->getNewTaskProcessidStare(), 1);
    guide->removeClipAndNewindexCellByGuid();
    guide->removeTaskIndex();
    guide->removeNewIndex();
    EXPECT_EQ(global()->getGuideLayer(), nullptr);
}

TEST_F(NewIndexControllerTest, TheLeftoverPointerGoesForLowLevelsOnceTheGuideIsDone) {
    struct Case {
        int level;
        bool completed;
        // Both conditions must hold: level 15 is the last that loses the pointer, 16 keeps it, and
        // level 10 keeps it while the flag is 0.
        bool removed;
    } cases[] = {{15, true, true}, {1, true, true}, {16, true, false}, {10, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        engine::RefPtr<engine::Layer> layer(guideLayerWith({111, 999}));
        player()->setLevel(c.level);
        // The flag is stored per server and user, so the key must be built with the same prefix as
        // the controller uses.
        const std::string key = ::texts()->getServerIdAndUserId() + "isCompleted";
        engine::UserDefault::sharedUserDefault()->setIntegerForKey(key.c_str(), c.completed ? 1 : 0);
        guide()->removeTaskIndex();
        EXPECT_EQ(has(layer.get(), 111), !c.removed);
        EXPECT_TRUE(has(layer.get(), 999));
    }
}

TEST_F(NewIndexControllerTest, AButtonClickReachesTheGuideThroughTheInstalledHooks) {
    engine::Scene* scene = runEmptyScene();
    engine::RefPtr<engine::Layer> layer(guideLayerWith({999, 111}));
    guide()->updateNewTask(2, 0);
    XButton* button = XButton::create("OK", nullptr, nullptr, 0, 50, 49, 1, 0);
    ASSERT_TRUE(button->isBuilt());
    scene->addChild(button);
    // The box is in the parent's space. The button hangs directly on the scene, so its middle can
    // serve as the point to tap.
    const engine::Rect box = button->boundingBox();
    testsupport::tap(1, engine::Point(box.getMidX(), box.getMidY()));
    EXPECT_FALSE(has(layer.get(), 999));
    EXPECT_FALSE(has(layer.get(), 111));
}

// Two rows open function 7, at steps 50 and 10: a player at step 20 has it open whichever row comes
// first, and a player past both steps finds it twice in the quick menu's list.
class NewIndexControllerRowOrder : public NewIndexControllerTest,
                                   public ::testing::WithParamInterface<bool> {};

TEST_P(NewIndexControllerRowOrder, EveryRowOfAFunctionIsWalked) {
    const std::string late = "<key>50</key><dict><key>GuideProcessId</key><integer>50</integer>"
                             "<key>OpenFunc</key><integer>7</integer></dict>";
    const std::string early = "<key>10</key><dict><key>GuideProcessId</key><integer>10</integer>"
                              "<key>OpenFunc</key><integer>7</integer></dict>";
    // Both orders hold the same two rows, so a lookup that stopped at the first row would fail
    // when step 50 is written first.
    writeTable("config/city/tb_cfg_guide.plist",
               "<dict>" + (GetParam() ? late + early : early + late) + "</dict>");
    NewIndexController* guide = ::guide();
    // Step 20 lies between the rows: 10 has been reached and 50 has not, so one row opens the
    // function and the list names it once. At step 5 neither row is reached.
    player()->setGuideProcessId(20);
    EXPECT_TRUE(guide->checkFunIsOpen(7));
    EXPECT_EQ(guide->getQuickOpenList({7}), (std::vector<int>{7}));
    player()->setGuideProcessId(5);
    EXPECT_FALSE(guide->checkFunIsOpen(7));
    player()->setGuideProcessId(60);
    // At step 60 both rows count, giving 7 twice, while function 8 has no row and adds nothing.
    EXPECT_EQ(guide->getQuickOpenList({7, 8}), (std::vector<int>{7, 7}));
}

INSTANTIATE_TEST_SUITE_P(LateRowFirst, NewIndexControllerRowOrder, ::testing::Bool());
