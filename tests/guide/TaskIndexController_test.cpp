/*
 * Checks the task controller from two sides: the report sent to the game server when a task is
 * finished, and the hand that points the player to the next thing to touch. The report tests log
 * in, send, and read the message the peer received. The hand tests set the task marks with
 * updateTaskData, ask for a placement and inspect the guide layer's children by tag. Global holds
 * the layers that the controller works on, so each hand test sets them first.
 */
#include "guide/TaskIndexController.h"

#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "guide/TaskHand.h"
#include "support/NetTest.h"
#include "support/PanelNetTest.h"
#include "support/StateTest.h"

#include <algorithm>
#include <functional>

class TaskIndexControllerTest : public NetTest {
protected:
    // The last 22004 the game server received.
    bool lastReport(WirePeer::Message& out) {
        // Pumps until at least one report has arrived and gives false if none comes, in which case
        // `out` is left untouched.
        if (!pumpUntil([&] { return !game.messagesOfType(TaskIndexController::kTaskFinishType).empty(); }))
            return false;
        out = game.messagesOfType(TaskIndexController::kTaskFinishType).back();
        return true;
    }
    // Asks for the name itself, so that a field left out can be told from one sent as 0.
    static bool hasPara(const WirePeer::Message& m, const std::string& name) {
        std::vector<std::string> names = m.paraNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

TEST_F(TaskIndexControllerTest, ResearchReportCarriesTheTechnology) {
    ReplyProbe probe;
    // The login comes first because the report travels over the game connection.
    ASSERT_NE(loginGame(probe), nullptr);
    // The four numbers are the event, the building, and the technology's category and type. With
    // event 3 the last two are sent and the building is left out.
    global()->infromSeverFinishTask(3, 0, 2, 5);
    WirePeer::Message m;
    ASSERT_TRUE(lastReport(m));
    EXPECT_EQ(m.paraNumber("EID"), 3);
    EXPECT_EQ(m.paraNumber("TechCategory"), 2);
    EXPECT_EQ(m.paraNumber("TechType"), 5);
    EXPECT_FALSE(hasPara(m, "BuildingType"));
}

TEST_F(TaskIndexControllerTest, OtherReportsCarryTheBuilding) {
    ReplyProbe probe;
    ASSERT_NE(loginGame(probe), nullptr);
    // Called on the controller directly, where the test above goes through Global. Event 1 sends
    // the building and leaves out both technology fields, even as zeros.
    const std::string key = tasks()->informServerTaskFinish(1, 7, 0, 0);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(key.rfind("22004_", 0), 0u);
    WirePeer::Message m;
    ASSERT_TRUE(lastReport(m));
    EXPECT_EQ(m.paraNumber("EID"), 1);
    EXPECT_EQ(m.paraNumber("BuildingType"), 7);
    EXPECT_FALSE(hasPara(m, "TechCategory"));
    EXPECT_FALSE(hasPara(m, "TechType"));
    settle(); // the reply comes back to a handler that changes nothing
}

class TaskIndexControllerHandTest : public StateTest {};

// The two layers are cleared of different tags: 1001 from the upper layer, 201 from the guide
// layer. Each layer is given both, so the tag that stays shows that the removals are not mixed up.
// Either layer may be null, and the other must still be cleared.
TEST_F(TaskIndexControllerHandTest, TheTaskHandLeavesBothGuideLayers) {
    struct Case {
        bool upper, guide;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.upper << c.guide);
        Global* global = ::global();
        engine::RefPtr<engine::Layer> upper(c.upper ? engine::Layer::create() : nullptr);
        engine::RefPtr<engine::Layer> guide(c.guide ? engine::Layer::create() : nullptr);
        global->setUpperLayer(upper.get());
        global->setGuideLayer(guide.get());
        // The children are added in opposite orders, with the one to be removed first on each
        // layer.
        for (auto& [layer, tags] : {std::pair{upper.get(), std::vector<int>{1001, 201}},
                                    std::pair{guide.get(), std::vector<int>{201, 1001}}}) {
            if (!layer) continue;
            for (int tag : tags) {
                engine::Node* n = engine::Node::create();
                n->setTag(tag);
                layer->addChild(n);
            }
        }
        tasks()->removeTaskHand();
        if (upper) {
            EXPECT_EQ(upper->getChildByTag(1001), nullptr);
            EXPECT_NE(upper->getChildByTag(201), nullptr);
        }
        if (guide) {
            EXPECT_EQ(guide->getChildByTag(201), nullptr);
            EXPECT_NE(guide->getChildByTag(1001), nullptr);
        }
    }
}

// The hands on the sample assets, with a guide layer moved off the origin (points arrive in world space).
class TaskIndexControllerPlacementTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        guide = engine::Layer::create();
        // The offset shows up a missing conversion: world point (100, 80) must become (93, 77) on
        // this layer, and a hand placed at the raw numbers would appear at (107, 83).
        guide->setPosition(engine::Point(7, 3));
        engine::Director::sharedDirector()->getRunningScene()->addChild(guide);
        global()->setGuideLayer(guide);
    }
    void TearDown() override {
        // Global lets go of the layer before the base class tears down, so it is not left pointing
        // at one that is gone.
        global()->setGuideLayer(nullptr);
        PanelNetTest::TearDown();
    }
    // Looks on the guide layer only, so a hand given to another parent is not found here.
    engine::Node* hand() const { return guide->getChildByTag(TaskIndexController::kTaskHandTag); }
    engine::Layer* guide = nullptr;
};

TEST_F(TaskIndexControllerPlacementTest, EachPlacementAnswersItsOwnConditionWithItsOwnKind) {
    TaskIndexController* task = tasks();
    const engine::Point at(100, 80);
    // A button without a building gets its hand whatever the marks are; with building 15 it needs
    // flag 1 and the same building marked. The soldier's item needs flag 1 and building 6, and the
    // battle item flag 1 and an equal mark. The general prop has no condition, and the role's hand
    // appears for flag 0 and not for 1.
    const struct Case {
        const char* name;
        int flag, buildType, mark;
        std::function<void()> place;
        int kind; // 0: no hand
    } cases[] = {
        {"button, no building", 0, 0, 0, [&] { task->setButtonPos(at, 0, 6, nullptr); }, 6},
        {"button, guided building", 1, 15, 0, [&] { task->setButtonPos(at, 15, 6, nullptr); }, 6},
        {"button, no task", 0, 15, 0, [&] { task->setButtonPos(at, 15, 6, nullptr); }, 0},
        {"button, other building", 1, 14, 0, [&] { task->setButtonPos(at, 15, 6, nullptr); }, 0},
        {"general prop", 0, 0, 0, [&] { task->useGeneralProp(at); }, 1},
        {"soldier, guided", 1, 6, 0, [&] { task->setSoldierItemPos(at, nullptr); }, 2},
        {"soldier, no task", 0, 6, 0, [&] { task->setSoldierItemPos(at, nullptr); }, 0},
        {"battle item", 1, 0, 102, [&] { task->setBuildOtBattleItemPos(4, at, 102, nullptr); }, 1},
        {"battle item, other mark", 1, 0, 101, [&] { task->setBuildOtBattleItemPos(4, at, 102, nullptr); },
         0},
        {"battle item, no task", 0, 0, 102, [&] { task->setBuildOtBattleItemPos(4, at, 102, nullptr); }, 0},
        {"role, flag 0", 0, 0, 0, [&] { task->setRoleHandPos(guide->convertToNodeSpace(at), 3, 0, nullptr); },
         3},
        {"role, flag 1", 0, 0, 0, [&] { task->setRoleHandPos(guide->convertToNodeSpace(at), 3, 1, nullptr); },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A hand left by the case before would be taken for this one's, above all in the cases
        // that expect none.
        guide->removeAllChildrenWithCleanup(true);
        // The mark goes in as the fifth value, read back elsewhere as "markflag"; the unused ones
        // are 0 so that no earlier case's marks remain.
        task->updateTaskData(c.flag, c.buildType, 0, 0, c.mark, 0, 0);
        c.place();
        // The cast gives null both for no child and for a child that is not a TaskHand.
        auto* shown = dynamic_cast<TaskHand*>(hand());
        ASSERT_EQ(shown != nullptr, c.kind != 0);
        if (!shown) continue;
        EXPECT_EQ(shown->getKind(), c.kind);
        // Compared in world space, so the role's case, whose point is passed in the layer's own
        // space, is held to the same result as the others.
        EXPECT_EQ(guide->convertToWorldSpace(shown->getPosition()), at);
        EXPECT_EQ(shown->getAnchorPoint(), TaskHand::anchorOf(c.kind));
        EXPECT_TRUE(shown->getShownPicture() && shown->getShownPicture()->isVisible());
    }
}

TEST_F(TaskIndexControllerPlacementTest, OneTaskHandOnTheGuideLayerAndNoneVisibleOfAnUnknownKind) {
    TaskIndexController* task = tasks();
    task->createTaskCell(1, engine::Point(10, 10), nullptr);
    task->createTaskCell(2, engine::Point(20, 20), nullptr);
    // The second hand replaces the first instead of joining it, so there is one child and it is of
    // kind 2.
    EXPECT_EQ(guide->getChildrenCount(), 1u);
    EXPECT_EQ(dynamic_cast<TaskHand*>(hand())->getKind(), 2);
    // Kind 7: placed, but no picture of it shows.
    task->createTaskCell(7, engine::Point(30, 30), nullptr);
    auto* seventh = dynamic_cast<TaskHand*>(hand());
    ASSERT_NE(seventh, nullptr);
    EXPECT_EQ(seventh->getShownPicture(), nullptr);
    // The pictures hang under the hand's first child, tagged 1 to 6 by kind. All six exist
    // whatever the kind is, and the kind decides which is visible; 7 matches none.
    for (int tag = 1; tag <= 6; ++tag) {
        engine::Node* root = seventh->getChildrenCount()
                                 ? static_cast<engine::Node*>(seventh->getChildren()->objectAtIndex(0))
                                 : nullptr;
        engine::Node* picture = root ? root->getChildByTag(tag) : nullptr;
        ASSERT_NE(picture, nullptr) << tag;
        EXPECT_FALSE(picture->isVisible()) << tag;
    }
    // A caller's parent takes a hand at z 10000; the guide layer's goes.
    engine::RefPtr<engine::Layer> panel(engine::Layer::create());
    task->createTaskCell(1, engine::Point(1, 1), panel.get());
    EXPECT_EQ(hand(), nullptr);
    ASSERT_NE(panel->getChildByTag(TaskIndexController::kTaskHandTag), nullptr);
    EXPECT_EQ(panel->getChildByTag(TaskIndexController::kTaskHandTag)->getZOrder(), 10000);
    // Clearing the guide sets every mark to 0 and leaves the tab hand alone.
    task->updateTaskData(1, 2, 3, 4, 5, 6, 7);
    // A plain node with the tab hand's tag is enough, since the hand is found by its tag.
    engine::Node* tabHand = engine::Node::create();
    guide->addChild(tabHand, 0, TaskIndexController::kTabHandTag);
    task->removeAndUpdate();
    // The seven marks were just set to 1 to 7, so one that was missed would still show its old
    // value.
    for (const char* key : {"t_flag", "t_buildtype", "t_tag", "tabtag", "markflag", "BuildId", "zhanyitag"})
        EXPECT_EQ(task->getNumbyTag(key), 0) << key;
    EXPECT_EQ(guide->getChildByTag(TaskIndexController::kTabHandTag), tabHand);
    // "tabtag" 1 or less: a page closing leaves a tab hand that is there.
    task->removeTableTag();
    // The clearing above left "tabtag" at 0, so closing a page here falls under the limit and must
    // not touch the node.
    EXPECT_EQ(guide->getChildByTag(TaskIndexController::kTabHandTag), tabHand);
}
