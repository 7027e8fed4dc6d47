// The player-skill guide of a battle: closed it ignores the skill's events; open, a usable skill pauses
// the fight under one spotlight over the button, and using it resumes the fight and ends the guide.
#include "battle/BattleTest.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/BattleNewIndex.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "guide/ClipLayer.h"

#include <gtest/gtest.h>

namespace {
// Puts a button inside an offset holder inside a scene, then drives the guide through events sent
// by name on the shared listener, as the tests never call its handlers directly. The tests read
// the outcome from the controller's pause state and from the spotlights in the scene.
class BattleNewIndexTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        scene = engine::Scene::create();
        holder = engine::Node::create();
        // The holder is offset so that the button's own position, (20, 10), differs from its place
        // in the scene. A hole taken from the button's position alone would miss by (100, 50).
        holder->setPosition(engine::Point(100, 50));
        scene->addChild(holder);
        button = engine::Node::create();
        button->setContentSize(engine::Size(80, 40));
        button->setPosition(engine::Point(20, 10));
        holder->addChild(button);
    }
    static void send(const char* name, engine::Object* object) {
        GameEventListener::shareGameEventListener()->dispatcherEvent(name, object);
    }
    BattleControllerEx* controller() { return battleController(); }
    // Counts direct children of the scene by their dynamic type; a missing child array counts as
    // zero.
    int spotlights() const {
        int n = 0;
        if (engine::Array* children = scene->getChildren())
            for (engine::Object* child : *children)
                if (dynamic_cast<ClipLayer*>(child)) ++n;
        return n;
    }
    engine::RefPtr<engine::Scene> scene;
    // Plain pointers: holder and button are used as long as the scene keeps them in its tree.
    engine::Node* holder = nullptr;
    engine::Node* button = nullptr;
};
} // namespace

TEST_F(BattleNewIndexTest, AClosedGuideIgnoresTheSkillsEvents) {
    // The scene and the button are both valid here, so being closed is what keeps the guide quiet.
    auto guide = engine::RefPtr<BattleNewIndex>::adopt(new BattleNewIndex(scene.get()));
    send("PLAYER_SKILL_ENOUGH_POWER", button);
    EXPECT_FALSE(controller()->isPaused());
    EXPECT_EQ(spotlights(), 0);
}

TEST_F(BattleNewIndexTest, AUsableSkillPausesUnderOneSpotlightUntilItIsUsed) {
    engine::RefPtr<engine::Layer> cityGuide(engine::Layer::create());
    // Gives the global a guide layer to lose: the pause must also clear it. The local reference
    // keeps the layer alive when that happens.
    global()->setGuideLayer(cityGuide.get());
    auto guide = engine::RefPtr<BattleNewIndex>::adopt(new BattleNewIndex(scene.get()));
    guide->openPlayerSkillIndex();
    guide->openPlayerSkillIndex(); // once is enough
    EXPECT_TRUE(guide->isOpen());
    // The null is dropped without ending the guide, since the next event, with a button, still
    // pauses the fight.
    send("PLAYER_SKILL_ENOUGH_POWER", nullptr); // no button: nothing
    EXPECT_FALSE(controller()->isPaused());
    send("PLAYER_SKILL_ENOUGH_POWER", button);
    EXPECT_TRUE(controller()->isPaused());
    EXPECT_EQ(global()->getGuideLayer(), nullptr);
    ClipLayer* spotlight = guide->getSpotlight();
    // Fatal, because the lines below dereference the spotlight.
    ASSERT_NE(spotlight, nullptr);
    EXPECT_EQ(spotlight->getParent(), scene.get());
    EXPECT_EQ(spotlight->getZOrder(), BattleNewIndex::kSpotlightZOrder);
    // The hole is the button's rectangle on the screen: (100 + 20, 50 + 10), 80 x 40.
    const engine::Rect hole = spotlight->getHole();
    EXPECT_FLOAT_EQ(hole.origin.x, 120);
    EXPECT_FLOAT_EQ(hole.origin.y, 60);
    EXPECT_FLOAT_EQ(hole.size.width, 80);
    EXPECT_FLOAT_EQ(hole.size.height, 40);
    // Power again: still one spotlight.
    send("PLAYER_SKILL_ENOUGH_POWER", button);
    EXPECT_EQ(spotlights(), 1);
    // Using the skill needs no object. This one event undoes the pause, removes the spotlight and
    // closes the guide.
    send("PLAYER_SKILL_USE", nullptr);
    EXPECT_FALSE(controller()->isPaused());
    EXPECT_EQ(spotlights(), 0);
    EXPECT_FALSE(guide->isOpen());
    // The guide is over: a later usable skill does not pause the fight.
    send("PLAYER_SKILL_ENOUGH_POWER", button);
    EXPECT_FALSE(controller()->isPaused());
    EXPECT_EQ(spotlights(), 0);
}

TEST_F(BattleNewIndexTest, WithoutItsSceneOrOnceGoneItDoesNothing) {
    {
        // Opened but without a scene, the guide has nowhere to put a spotlight, so it must not
        // pause the fight either.
        auto guide = engine::RefPtr<BattleNewIndex>::adopt(new BattleNewIndex(nullptr));
        guide->openPlayerSkillIndex();
        send("PLAYER_SKILL_ENOUGH_POWER", button);
        EXPECT_FALSE(controller()->isPaused());
    }
    {
        // The inner block destroys the open guide before the event is sent; a listener left
        // registered would then be called on a dead object.
        auto guide = engine::RefPtr<BattleNewIndex>::adopt(new BattleNewIndex(scene.get()));
        guide->openPlayerSkillIndex();
    }
    // The guide went with its listeners.
    send("PLAYER_SKILL_ENOUGH_POWER", button);
    EXPECT_FALSE(controller()->isPaused());
    EXPECT_EQ(spotlights(), 0);
}

TEST_F(BattleNewIndexTest, EveryBattleGetsAGuideThatTheSetUpLeavesClosed) {
    controller()->init(nullptr, nullptr, false);
    BattleNewIndex* first = controller()->getBattleNewIndex();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isOpen());
    // A second set-up on the same controller must again end with a guide. The first pointer is not
    // read after this, as the call may have replaced what it points to.
    controller()->init(nullptr, nullptr, false);
    EXPECT_NE(controller()->getBattleNewIndex(), nullptr);
    send("PLAYER_SKILL_ENOUGH_POWER", button);
    EXPECT_FALSE(controller()->isPaused());
}
