// The screen and map effects on the virtual clock: the start banner's tick sounds, the end banner's music
// volume, the status loops, the looping text tip's cycles and the skill trigger banner.
#include "battle/BattleTest.h"
#include "battle/view/DisplayEffectManage.h"
#include "core/MusicController.h"
#include "engine/Array.h"
#include "engine/AudioEngine.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeOut.h"
#include "engine/LabelBMFont.h"
#include "engine/Layer.h"
#include "engine/MoveBy.h"
#include "engine/RemoveSelf.h"
#include "engine/ScaleTo.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"

#include <functional>
#include <string>
#include <vector>

using engine::Node;
using engine::Point;

// Shows the manager's effects on two layers of an empty scene and follows them on the virtual
// clock. SetUp builds the scene, hands the screen and map layers to the manager and empties the
// audio log, so each test starts with no effects and no sounds. A test then asks for an effect,
// advances time with stepFrames() and reads the layer's children or the log of sound requests. The
// first step after an effect is shown only starts its clock, which is why many tests take one step
// before they count time. The last two tests run a plain action sequence beside the effect and
// compare the two frame by frame.
class DisplayEffectsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The width matters to the trigger banner, whose beams start half of it, 512, to either
        // side.
        engine::Director::sharedDirector()->setDesignResolutionSize(1024, 768);
        scene = runEmptyScene();
        manager = engine::RefPtr<DisplayEffectManage>::adopt(new DisplayEffectManage());
        screen = engine::Layer::create();
        map = engine::Layer::create();
        scene->addChild(screen);
        scene->addChild(map);
        manager->setScreenEffectLayer(screen);
        manager->setMapEffectLayer(map);
        // Comes last, so that sounds requested during the set-up are not counted by a test.
        engine::AudioEngine::sharedEngine()->clearRequests();
    }
    // The effect files played so far.
    std::vector<std::string> effectsPlayed() const {
        std::vector<std::string> played;
        // The log holds other kinds of request too. Only played effects are kept, in the order
        // they were asked for.
        for (const auto& r : engine::AudioEngine::sharedEngine()->getRequests())
            if (r.op == engine::AudioEngine::Op::PlayEffect) played.push_back(r.path);
        return played;
    }
    // The length is compared first, because the subtraction would wrap round for a string shorter
    // than its tail.
    static bool endsWith(const std::string& s, const std::string& tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }
    // A node without children may have no array at all, which counts as 0.
    unsigned int count(Node* node) const { return node->getChildren() ? node->getChildren()->count() : 0; }

    engine::Scene* scene = nullptr;
    engine::RefPtr<DisplayEffectManage> manager;
    // Plain pointers: the scene keeps both layers alive as its children.
    engine::Layer* screen = nullptr;
    engine::Layer* map = nullptr;
};

TEST_F(DisplayEffectsTest, TheStartBannerTicksAtItsSecondsAndStartsAtTheFourth) {
    manager->showBattleStartEffect(nullptr, nullptr, nullptr);
    stepFrames(1, 0.05f); // starts the clocks
    // (seconds after the start, sounds played by then)
    struct Mark {
        // The marks come in pairs around each sound. None has played by 0.85 s and one has by 0.95
        // s, so the first falls between them, and the others follow one second apart.
        float at;
        std::size_t played;
    } marks[] = {{0.85f, 0}, {0.95f, 1}, {1.85f, 1}, {1.95f, 2},
                 {2.85f, 2}, {2.95f, 3}, {3.85f, 3}, {3.95f, 4}};
    // Time counts from after the step that started the clocks, so that step is not included.
    float now = 0;
    for (const Mark& m : marks) {
        // The tolerance absorbs rounding in the repeated sum of 0.05. Without it a sum just short
        // of 0.85 would take one more step, to 0.90, and could reach the sound too early.
        while (now < m.at - 1e-4f) {
            stepFrames(1, 0.05f);
            now += 0.05f;
        }
        EXPECT_EQ(effectsPlayed().size(), m.played) << "at " << m.at;
    }
    const std::vector<std::string> played = effectsPlayed();
    ASSERT_EQ(played.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(endsWith(played[static_cast<std::size_t>(i)], "S_027.Ogg"))
            << played[static_cast<std::size_t>(i)];
    EXPECT_TRUE(endsWith(played[3], "S_028.Ogg")) << played[3];
}

TEST_F(DisplayEffectsTest, TheEndBannerHalvesTheMusicButNotTheStoredSetting) {
    engine::UserDefault::sharedUserDefault()->setStringForKey("musicVolume", "0.8");
    for (bool win : {true, false}) {
        // The engine's volume is set to 1.0 while 0.8 is stored, so the expected 0.4 can only be
        // half of the stored setting; half of the current volume would be 0.5. Setting it again in
        // the second round also removes the 0.4 left by the first.
        engine::AudioEngine::sharedEngine()->setBackgroundMusicVolume(1.0f);
        engine::AudioEngine::sharedEngine()->clearRequests();
        manager->showBattleEndEffect(nullptr, nullptr, nullptr, win);
        EXPECT_FLOAT_EQ(engine::AudioEngine::sharedEngine()->getBackgroundMusicVolume(), 0.4f) << win;
        // If the halved value were stored, the second round would start from 0.4 and end at 0.2.
        EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getStringForKey("musicVolume", ""), "0.8");
        const std::vector<std::string> played = effectsPlayed();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_TRUE(endsWith(played[0], win ? "S_102.Ogg" : "S_103.Ogg")) << played[0];
        // 15 frames of 0.1 s, then the banner is gone.
        ASSERT_EQ(count(screen), 1u);
        // This step starts the clock. The 14 that follow make 1.4 s, with the banner still up, and
        // two more make 1.6 s, past its 1.5 s.
        stepFrames(1, 0.1f);
        stepFrames(14, 0.1f);
        EXPECT_EQ(count(screen), 1u);
        stepFrames(2, 0.1f);
        EXPECT_EQ(count(screen), 0u);
    }
}

// The end of a frame effect: the sprite is hidden and gone before the callback is told.
class EffectEnd : public engine::Object {
public:
    void onEnd(engine::Object*) {
        ++calls;
        // The count is taken inside the callback, since looking after the step could not tell
        // whether the sprite went before or after it.
        left = layer->getChildrenCount();
    }
    // Has to be set before the effect is shown, because onEnd() reads it without a check.
    Node* layer = nullptr;
    int calls = 0;
    // Starts at a count the layer will not have, so a 0 can only have been written by the
    // callback.
    unsigned int left = 99;
};

TEST_F(DisplayEffectsTest, AFrameEffectIsRemovedBeforeItsCallback) {
    engine::RefPtr<EffectEnd> end(new EffectEnd());
    end->release();
    const struct {
        const char* name;
        Node* layer;
        std::function<void()> show;
    } cases[] = {
        {"death", map,
         [&] {
             manager->showDeathEffect(Point(10, 10), end.get(), callfuncO_selector(EffectEnd::onEnd),
                                      nullptr);
         }},
        {"end banner", screen,
         [&] {
             manager->showBattleEndEffect(end.get(), callfuncO_selector(EffectEnd::onEnd), nullptr, true);
         }},
    };
    // Both cases share one EffectEnd, so its layer, count and remainder are set anew before each
    // effect is shown.
    for (const auto& c : cases) {
        end->layer = c.layer;
        end->calls = 0;
        end->left = 99;
        c.show();
        ASSERT_EQ(count(c.layer), 1u) << c.name;
        // Stops at the first callback, or after 40 steps of 0.1 s, in which case the count below
        // is still 0 and fails.
        for (int i = 0; i < 40 && end->calls == 0; ++i)
            stepFrames(1, 0.1f);
        EXPECT_EQ(end->calls, 1) << c.name;
        EXPECT_EQ(end->left, 0u) << c.name << ": removed before the callback";
        // Two more steps make sure the callback is not repeated.
        stepFrames(2, 0.1f);
        EXPECT_EQ(end->calls, 1) << c.name;
    }
}

TEST_F(DisplayEffectsTest, AStatusLoopIsAddedOnceAndUnknownIdsAddNothing) {
    Node* army = Node::create();
    map->addChild(army);
    manager->showSkillEspecialEffect(army, 1);
    manager->showSkillEspecialEffect(army, 1);
    manager->showSkillEspecialEffect(army, 2);
    manager->showSkillEspecialEffect(army, 0);
    manager->showSkillEspecialEffect(army, 3);
    // Five requests leave two children: status 1 once although it was asked for twice, and status
    // 2. Ids 0 and 3 add nothing.
    EXPECT_EQ(count(army), 2u);
    ASSERT_NE(army->getChildByTag(1), nullptr);
    EXPECT_NE(army->getChildByTag(1)->getActionByTag(1), nullptr) << "the loop runs as an action tagged 1";
    stepFrames(1, 0.1f);
    stepFrames(50, 0.1f);
    EXPECT_EQ(count(army), 2u) << "loops stay";
}

TEST_F(DisplayEffectsTest, ALoopingTipStartsAtFiftyThenAtZeroEveryCycle) {
    Node* army = Node::create();
    map->addChild(army);
    manager->showEffectTextTip(army, 23, true);
    ASSERT_NE(army->getChildByTag(23), nullptr);
    Node* tip = army->getChildByTag(23);
    EXPECT_EQ(tip->getPosition(), Point(0, 50));
    EXPECT_FLOAT_EQ(tip->getScale(), 0.8f);
    // A cycle: 0.4 + 0.4 + 0.3 + 0.2 + 0.01 + 0.01 = 1.32 s. Halfway up the first rise: 50 + 25.
    stepFrames(1, 0.01f);
    stepFrames(20, 0.01f);
    EXPECT_NEAR(tip->getPositionY(), 75, 1e-3);
    // Halfway up the second rise: 0 + 25.
    stepFrames(132, 0.01f);
    // 132 steps of 0.01 s are exactly one cycle, so the tip is again 0.2 s into a rise, this time
    // from 0. One step moves it 50 x 0.01 / 0.4 = 1.25, so the tolerance of 0.6 allows less than
    // half a step of drift.
    EXPECT_NEAR(tip->getPositionY(), 25, 0.6);
    // A tip without loop is gone after 0.7 s.
    manager->showEffectTextTip(army, 24, false);
    stepFrames(1, 0.05f);
    // 15 steps of 0.05 s make 0.75 s, just past the life of the tip without loop, while the
    // looping one beside it must remain.
    stepFrames(15, 0.05f);
    EXPECT_EQ(army->getChildByTag(24), nullptr);
    EXPECT_NE(army->getChildByTag(23), nullptr);
}

TEST_F(DisplayEffectsTest, TheTriggerBannerSlidesItsBeamsInAndGoes) {
    manager->showSkillTriggerEffect(1001, Point(512, 500));
    ASSERT_EQ(count(screen), 1u);
    auto* banner = static_cast<Node*>(screen->getChildren()->objectAtIndex(0));
    EXPECT_EQ(banner->getPosition(), Point(512, 500));
    ASSERT_NE(banner->getChildByTag(1), nullptr);
    ASSERT_NE(banner->getChildByTag(2), nullptr);
    EXPECT_NE(banner->getChildByTag(3), nullptr);
    EXPECT_NE(banner->getChildByTag(4), nullptr) << "the skill's picture";
    // The beams are placed relative to the banner, half the design width to each side, and meet at
    // its centre within the next 0.2 s.
    EXPECT_EQ(banner->getChildByTag(1)->getPosition(), Point(-512, 0));
    EXPECT_EQ(banner->getChildByTag(2)->getPosition(), Point(512, 0));
    stepFrames(1, 0.05f);
    stepFrames(4, 0.05f);
    EXPECT_EQ(banner->getChildByTag(1)->getPosition(), Point(0, 0));
    EXPECT_EQ(banner->getChildByTag(2)->getPosition(), Point(0, 0));
    stepFrames(22, 0.05f);
    EXPECT_EQ(count(screen), 1u) << "1.35 s: still up";
    // With these six, 32 counted steps make 1.6 s, and the banner has to be gone.
    stepFrames(6, 0.05f);
    EXPECT_EQ(count(screen), 0u);
    // A skill without a picture shows the rest.
    manager->showSkillTriggerEffect(77, Point(0, 0));
    ASSERT_EQ(count(screen), 1u);
    EXPECT_EQ(static_cast<Node*>(screen->getChildren()->objectAtIndex(0))->getChildByTag(4), nullptr);
    // Without a screen layer nothing shows.
    manager->setScreenEffectLayer(nullptr);
    manager->showSkillTriggerEffect(1001, Point(0, 0));
    // The one child is the banner of skill 77, still up from before; a new banner would make it 2.
    EXPECT_EQ(count(screen), 1u);
}

// A number that rises and goes (the hit-point numbers, a tip without loop) moves and goes in the very
// frames one sequence of its rise, its stay and its removal would, stepped beside it at 1/60 s.
TEST_F(DisplayEffectsTest, ARisingNumberMovesAndGoesInTheFramesOfOneSequence) {
    Node* army = Node::create();
    map->addChild(army);
    // Each entry shows one effect and returns its node. Effects on the map are found as its last
    // child, because the layer also holds the army and possibly earlier nodes; the tip is found by
    // its tag.
    const std::vector<std::function<Node*()>> shows = {
        [&] {
            manager->showAddHPEffect(25, Point(100, 200));
            return static_cast<Node*>(map->getChildren()->lastObject());
        },
        [&] {
            manager->showSubHPByEffect(7, Point(300, 100));
            return static_cast<Node*>(map->getChildren()->lastObject());
        },
        [&] {
            manager->showEffectTextTip(army, 24, false);
            return army->getChildByTag(24);
        }};
    for (std::size_t i = 0; i < shows.size(); ++i) {
        // The reference held here keeps the node alive after it leaves its parent, so its parent
        // can still be asked for in the remaining frames.
        engine::RefPtr<Node> shown(shows[i]());
        ASSERT_NE(shown.get(), nullptr) << i;
        engine::RefPtr<Node> reference(Node::create());
        // Starting from the effect's own position leaves only the movement to compare, whatever
        // offset the effect was given.
        reference->setPosition(shown->getPosition());
        // Added before any step is taken, so both clocks start on the same frame.
        shown->getParent()->addChild(reference.get());
        reference->runAction(
            engine::Sequence::create({engine::MoveBy::create(0.4f, Point(0, 32)),
                                      engine::DelayTime::create(0.3f), engine::RemoveSelf::create(true)}));
        bool went = false;
        for (int frame = 0; frame < 60; ++frame) {
            stepFrames(1, 1.0f / 60);
            const bool gone = reference->getParent() == nullptr;
            // Both must be present or gone on every frame, so a removal even one frame early or
            // late fails.
            EXPECT_EQ(shown->getParent() == nullptr, gone) << i << " frame " << frame;
            if (!gone) {
                EXPECT_EQ(shown->getPosition(), reference->getPosition()) << i << " frame " << frame;
            }
            went = went || gone;
        }
        // The 60 frames cover 1 s and the sequence lasts 0.7 s. This proves that the removal was
        // really reached and compared.
        EXPECT_TRUE(went) << i;
    }
}

// A falling number (plain, skill or critical) pops, waits, rises as it fades and goes in the very frames,
// with the very scales, places and opacities, of its sequence of zooms, wait, move beside a fade and
// removal, stepped beside it, at the battle's frame times and at steps that fall on the parts' ends.
TEST_F(DisplayEffectsTest, AFallingNumberShowsWhatItsSequenceWouldAtEveryStep) {
    struct Case {
        bool skill;
        bool critical;
        float dt;
    };
    // At 0.05 s the steps meet the ends of the parts at 0.1, 0.2, 0.5 and 0.9 s. At 0.013 s they
    // miss them: seven steps make 0.091 and eight 0.104, so the first zoom ends inside a step and
    // the rest of that step belongs to the next part.
    for (const Case& c : {Case{false, false, 1.0f / 60}, Case{true, false, 1.0f / 30},
                          Case{false, true, 1.0f / 60}, Case{false, true, 0.05f}, Case{true, true, 0.013f}}) {
        manager->showSubHPEffect(38, Point(120, 80), c.skill, c.critical);
        engine::RefPtr<Node> shown(static_cast<Node*>(map->getChildren()->lastObject()));
        auto* shownLabel = dynamic_cast<engine::LabelBMFont*>(shown.get());
        ASSERT_NE(shownLabel, nullptr);
        engine::RefPtr<engine::LabelBMFont> reference(
            engine::LabelBMFont::create("-38", DisplayEffectManage::subFontOf(c.skill)));
        ASSERT_NE(reference.get(), nullptr);
        // A critical number goes from 0.8 up to 2.0 and back to 1.0, the others from 0.5 up to 1.0
        // and back to 0.5. The starting scale has to match before the first step, as the zoom
        // begins from it.
        reference->setScale(c.critical ? 0.8f : 0.5f);
        reference->setPosition(shown->getPosition());
        map->addChild(reference.get());
        reference->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(0.1f, c.critical ? 2.0f : 1.0f),
             engine::ScaleTo::create(0.1f, c.critical ? 1.0f : 0.5f), engine::DelayTime::create(0.3f),
             engine::Spawn::createWithTwoActions(engine::MoveBy::create(0.4f, Point(0, 40)),
                                                 engine::FadeOut::create(0.4f)),
             engine::RemoveSelf::create(true)}));
        const std::string tag = std::string(c.skill ? "skill" : "plain") + (c.critical ? " critical" : "") +
                                " dt " + std::to_string(c.dt);
        EXPECT_EQ(shownLabel->getScaleX(), reference->getScaleX()) << tag;
        bool went = false;
        // The sequence lasts 0.9 s. Even the smallest step covers 120 x 0.013 = 1.56 s, so every
        // case has time to finish.
        for (int frame = 0; frame < 120 && !went; ++frame) {
            stepFrames(1, c.dt);
            went = reference->getParent() == nullptr;
            EXPECT_EQ(shown->getParent() == nullptr, went) << tag << " frame " << frame;
            // Once both are gone there is nothing left to compare.
            if (went) break;
            EXPECT_EQ(shown->getPosition(), reference->getPosition()) << tag << " frame " << frame;
            // Scales are compared exactly, without a tolerance, so the number has to arrive at the
            // same floating-point values as the actions do.
            EXPECT_EQ(shownLabel->getScaleX(), reference->getScaleX()) << tag << " frame " << frame;
            EXPECT_EQ(shownLabel->getScaleY(), reference->getScaleY()) << tag << " frame " << frame;
            EXPECT_EQ(shownLabel->getOpacity(), reference->getOpacity()) << tag << " frame " << frame;
        }
        EXPECT_TRUE(went) << tag;
    }
}
