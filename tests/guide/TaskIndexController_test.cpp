#include "guide/TaskIndexController.h"

#include "core/Global.h"
#include "engine/Layer.h"
#include "support/NetTest.h"
#include "support/StateTest.h"

#include <algorithm>

class TaskIndexControllerTest : public NetTest {
protected:
    // The last 22004 the game server received.
    bool lastReport(WirePeer::Message& out) {
        if (!pumpUntil([&] { return !game.messagesOfType(TaskIndexController::kTaskFinishType).empty(); }))
            return false;
        out = game.messagesOfType(TaskIndexController::kTaskFinishType).back();
        return true;
    }
    static bool hasPara(const WirePeer::Message& m, const std::string& name) {
        std::vector<std::string> names = m.paraNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

TEST_F(TaskIndexControllerTest, ResearchReportCarriesTheTechnology) {
    ReplyProbe probe;
    ASSERT_NE(loginGame(probe), nullptr);
    Singleton<Global>::instance()->infromSeverFinishTask(3, 0, 2, 5);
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
    const std::string key = Singleton<TaskIndexController>::instance()->informServerTaskFinish(1, 7, 0, 0);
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

TEST_F(TaskIndexControllerHandTest, TheTaskHandLeavesBothGuideLayers) {
    struct Case {
        bool upper, guide;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.upper << c.guide);
        Global* global = Singleton<Global>::instance();
        engine::RefPtr<engine::Layer> upper(c.upper ? engine::Layer::create() : nullptr);
        engine::RefPtr<engine::Layer> guide(c.guide ? engine::Layer::create() : nullptr);
        global->setUpperLayer(upper.get());
        global->setGuideLayer(guide.get());
        for (auto& [layer, tags] : {std::pair{upper.get(), std::vector<int>{1001, 201}},
                                    std::pair{guide.get(), std::vector<int>{201, 1001}}}) {
            if (!layer) continue;
            for (int tag : tags) {
                engine::Node* n = engine::Node::create();
                n->setTag(tag);
                layer->addChild(n);
            }
        }
        Singleton<TaskIndexController>::instance()->removeTaskHand();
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
