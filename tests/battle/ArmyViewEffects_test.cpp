// The army view's effect sprites on the virtual clock: the table of healing, bleeding, hit and burning
// effects, the hand-up cast, the special effects that follow the buff list, the special-skill icon row,
// and the boss-room forms placed by the battle layer.
#include "battle/BattleTest.h"
#include "battle/model/BossInfo.h"
#include "battle/model/MemberInfo.h"
#include "battle/view/ArmyView.h"
#include "battle/view/BattleLayerEx.h"
#include "battle/view/DisplayEffectManage.h"
#include "battle/view/SoldiersView.h"
#include "engine/DelayTime.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/String.h"
#include "ui/base/SystemStyle.h"

#include <functional>

using engine::Node;
using engine::Point;

// Each test starts from one army view in a running empty scene, so the actions behind its sprites
// advance with stepFrames. Effect sprites are read from the skill node and icons from the icon
// row, and the tests look only at those children, their tags and the view's own getters.
class ArmyViewEffectsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        scene = runEmptyScene();
        view = ArmyView::create();
        ASSERT_NE(view, nullptr);
        view->initGeneralAndSolider(101, 11, 1);
        scene->addChild(view);
        ASSERT_NE(view->getSkillNode(), nullptr);
        ASSERT_NE(view->getStuntIconNode(), nullptr);
    }
    unsigned int count(Node* node) const { return node->getChildren() ? node->getChildren()->count() : 0; }
    // One frame of the controller: the buff list, then the engine step.
    void frame(const std::vector<int>& specials, float dt = 0.1f) {
        // The list goes in before the step, so an effect started or dropped by it is already in
        // that state when the engine advances. Swapping the two would shift the timing checks by
        // one frame.
        view->updataSpecialEff(specials);
        stepFrames(1, dt);
    }
    std::vector<float> iconXs() const {
        std::vector<float> xs;
        if (auto* icons = view->getStuntIconNode()->getChildren())
            for (unsigned int i = 0; i < icons->count(); ++i)
                xs.push_back(static_cast<Node*>(icons->objectAtIndex(i))->getPositionX());
        return xs;
    }
    engine::Scene* scene = nullptr;
    ArmyView* view = nullptr;
};

// Bleeding played with 2 loops under tag 5 and with 1 runs once under tag 7, while healing keeps
// tag 4 both ways. Each case starts with an empty skill node, so exactly one child afterwards
// means the call made one sprite there.
TEST_F(ArmyViewEffectsTest, EachEffectSpriteTakesItsTagAnchorScaleAndLength) {
    struct Case {
        const char* name;
        std::function<void(ArmyView*)> play;
        int tag;
        Point anchor;
        float scale;
        float seconds; // 0: forever
    } cases[] = {
        {"heal loop", [](ArmyView* v) { v->playAddBloodEff(true); }, 4, Point(0.5f, 0.4f), 1, 0},
        {"heal once", [](ArmyView* v) { v->playAddBloodEff(false); }, 4, Point(0.5f, 0.4f), 1, 1.2f},
        {"bleeding loop", [](ArmyView* v) { v->playStillSubBlood(2); }, 5, Point(0.5f, 0.4f), 1, 0},
        {"bleeding burst", [](ArmyView* v) { v->playStillSubBlood(1); }, 7, Point(0.5f, 0.4f), 1, 1.2f},
        {"hit", [](ArmyView* v) { v->playSubBlood(); }, -1, Point(0.5f, 0.5f), 1.4f, 0.9f},
        {"burning", [](ArmyView* v) { v->playBurning(); }, 6, Point(0.5f, 0.4f), 1, 0},
    };
    Node* skills = view->getSkillNode();
    for (const Case& k : cases) {
        skills->removeAllChildrenWithCleanup(true);
        k.play(view);
        ASSERT_EQ(count(skills), 1u) << k.name;
        auto* sprite = static_cast<engine::Sprite*>(skills->getChildren()->objectAtIndex(0));
        EXPECT_EQ(sprite->getTag(), k.tag) << k.name;
        EXPECT_EQ(sprite->getAnchorPoint(), k.anchor) << k.name;
        EXPECT_FLOAT_EQ(sprite->getScale(), k.scale) << k.name;
        stepFrames(1, 0.05f); // starts the clock
        const float seconds = k.seconds > 0 ? k.seconds : 3.0f;
        // Adding a half before the cast rounds to the nearest step; a quotient slightly under a
        // whole number would otherwise lose one. For 1.2 s this gives 24 steps: one to start the
        // clock and 23 more reach 1.15 s with the sprite still up, and two further steps reach
        // 1.25 s, past the end. A looping effect is watched for 3 s, or 60 steps.
        const int steps = static_cast<int>(seconds / 0.05f + 0.5f);
        stepFrames(steps - 1, 0.05f);
        EXPECT_EQ(count(skills), 1u) << k.name << " still there just before its end";
        stepFrames(2, 0.05f);
        EXPECT_EQ(count(skills), k.seconds > 0 ? 0u : 1u) << k.name;
    }
}

// The cast is a child of the view itself and not of the skill node, so children are counted
// relative to the number before the call. playHandUpEff also turns the army to the given face;
// faces 4 to 6 show the general mirrored.
TEST_F(ArmyViewEffectsTest, TheHandUpCastStandsOnTheViewAnchoredByFace) {
    struct Case {
        int face;
        Point anchor;
    } cases[] = {{1, Point(0.55f, 0.3f)},  {2, Point(0.65f, 0.3f)}, {3, Point(0.5f, 0.5f)},
                 {4, Point(0.46f, 0.48f)}, {5, Point(0.5f, 0.3f)},  {6, Point(0.5f, 0.25f)},
                 {7, Point(0.55f, 0.33f)}, {8, Point(0.62f, 0.3f)}};
    for (const Case& k : cases) {
        const unsigned int before = count(view);
        view->playHandUpEff(1, k.face);
        ASSERT_EQ(count(view), before + 1) << k.face;
        auto* cast = static_cast<engine::Sprite*>(view->getChildren()->lastObject());
        EXPECT_EQ(cast->getAnchorPoint(), k.anchor) << k.face;
        EXPECT_FLOAT_EQ(cast->getScale(), 1.3f);
        EXPECT_EQ(view->getFace(), k.face);
        EXPECT_EQ(view->getGeneralSprite()->isFlipX(), k.face >= 4 && k.face <= 6) << k.face;
        // 11 frames of 0.1 s, then it is gone.
        stepFrames(1, 0.1f);
        // The first step only starts the clock, so these ten bring the cast to 1.0 s of its 1.1 s;
        // the two after them reach 1.2 s, when it has to be gone.
        stepFrames(10, 0.1f);
        EXPECT_EQ(count(view), before + 1);
        stepFrames(2, 0.1f);
        EXPECT_EQ(count(view), before) << k.face;
    }
}

TEST_F(ArmyViewEffectsTest, ALoopingEffectStartsOnceAndGoesWhenItsIdLeavesTheList) {
    Node* skills = view->getSkillNode();
    // The same ids are listed for five frames, as a lasting effect would be. The count of 2 shows
    // that an id already running is not started again; otherwise the sprites would pile up to ten.
    for (int i = 0; i < 5; ++i)
        frame({5, 6});
    EXPECT_EQ(count(skills), 2u);
    EXPECT_EQ(view->getRunningSpecialEffects(), (std::vector<int>{5, 6}));
    frame({6});
    EXPECT_EQ(skills->getChildByTag(5), nullptr) << "dropped on that frame";
    EXPECT_NE(skills->getChildByTag(6), nullptr);
    EXPECT_EQ(view->getRunningSpecialEffects(), std::vector<int>{6});
    frame({});
    EXPECT_EQ(count(skills), 0u);
    EXPECT_TRUE(view->getRunningSpecialEffects().empty());
}

// A one-shot is not entered in the running list, unlike a loop, and a listed id plays again once
// its sprite is gone. Each showing takes about 16 frames, counting the one that starts its clock,
// so the starts fall near frames 0, 16 and 32 and the third is still up when the loop ends.
TEST_F(ArmyViewEffectsTest, AOneShotTrapStartsAgainAfterItEndsWhileListed) {
    Node* skills = view->getSkillNode();
    int starts = 0;
    bool shown = false;
    // 4 s of frames of 0.1 s with the trap listed: 15 frames of 0.1 s each time, then again.
    for (int i = 0; i < 40; ++i) {
        frame({2});
        const bool now = skills->getChildByTag(2) != nullptr;
        // Counts only the change from absent to present. The sprite goes during an engine step and
        // comes back with a later frame's list, so at least one sample in between sees it missing.
        if (now && !shown) ++starts;
        shown = now;
        EXPECT_TRUE(view->getRunningSpecialEffects().empty());
    }
    EXPECT_EQ(starts, 3);
    EXPECT_FLOAT_EQ(static_cast<Node*>(skills->getChildByTag(2))->getScale(), 1.5f);
}

TEST_F(ArmyViewEffectsTest, ThePairedIconIsReTaggedInsteadOfASecondOne) {
    Node* icons = view->getStuntIconNode();
    frame({637});
    ASSERT_EQ(count(icons), 1u);
    EXPECT_NE(icons->getChildByTag(637), nullptr);
    // 636 takes over the icon of 637 by a change of tag, so the row keeps one icon. The running
    // list still says 637, which matters once that id is dropped: no icon carries its tag any
    // more.
    frame({637, 636});
    EXPECT_EQ(count(icons), 1u);
    EXPECT_NE(icons->getChildByTag(636), nullptr);
    EXPECT_EQ(icons->getChildByTag(637), nullptr);
    EXPECT_EQ(view->getRunningSpecialEffects(), std::vector<int>{637}) << "a re-tag is not recorded";
    // 637 leaves the list: its icon is already 636, so nothing goes.
    frame({636});
    EXPECT_EQ(count(icons), 1u);
}

// Icon i of n is placed at (i - (n - 1) / 2) * 70, for n up to four: two icons give -35 and 35,
// three give -70, 0 and 70.
TEST_F(ArmyViewEffectsTest, SpecialSkillIconsStandSeventyApartAroundTheMiddle) {
    frame({604});
    EXPECT_EQ(iconXs(), std::vector<float>{0});
    frame({604, 605});
    EXPECT_EQ(iconXs(), (std::vector<float>{-35, 35}));
    frame({604, 605, 636});
    EXPECT_EQ(iconXs(), (std::vector<float>{-70, 0, 70}));
    frame({605, 636});
    EXPECT_EQ(iconXs(), (std::vector<float>{-35, 35})) << "stopping one lays the rest again";
    Node* icons = view->getStuntIconNode();
    icons->addChild(engine::Sprite::create());
    icons->addChild(engine::Sprite::create());
    view->sortStuntIcon();
    EXPECT_EQ(iconXs(), (std::vector<float>{-105, -35, 35, 105}));
    auto* fifth = engine::Sprite::create();
    // A position outside the 70-wide pattern makes the result readable: an x of 9 after the sort
    // means the fifth icon was not placed, and the four others keep what the last layout gave
    // them.
    fifth->setPosition(Point(9, 9));
    icons->addChild(fifth);
    view->sortStuntIcon();
    EXPECT_EQ(iconXs(), (std::vector<float>{-105, -35, 35, 105, 9})) << "five or more stay where they are";
}

TEST_F(ArmyViewEffectsTest, StunAndHeldTipNeedTheManagerAndStopByTheirTags) {
    Node* skills = view->getSkillNode();
    frame({1, 10000});
    EXPECT_EQ(count(skills), 0u) << "no manager: nothing shows, nothing is recorded";
    EXPECT_TRUE(view->getRunningSpecialEffects().empty());
    // Making the manager is enough for the view to find it; it is not handed over. The same list
    // as before now starts both effects, which fits the failed attempt not being recorded as
    // running. adopt takes over the reference that new returns, so the manager lives to the end of
    // the test.
    engine::RefPtr<DisplayEffectManage> effects =
        engine::RefPtr<DisplayEffectManage>::adopt(new DisplayEffectManage());
    frame({1, 10000});
    EXPECT_NE(skills->getChildByTag(1), nullptr);
    // Id 10000 shows under tag 23, unlike id 1, whose tag equals its id, so stopping it needs that
    // mapping.
    EXPECT_NE(skills->getChildByTag(23), nullptr);
    EXPECT_EQ(view->getRunningSpecialEffects(), (std::vector<int>{1, 10000}));
    frame({1, 10000});
    EXPECT_EQ(count(skills), 2u);
    frame({10000});
    EXPECT_EQ(skills->getChildByTag(1), nullptr);
    frame({});
    EXPECT_EQ(skills->getChildByTag(23), nullptr);
    // Ids without an effect do nothing either way.
    view->playSkillEff(999);
    view->stopSkillEff(999);
    view->stopSkillEff(2);
    EXPECT_EQ(count(skills), 0u);
}

TEST_F(ArmyViewEffectsTest, DeathStopsTheViewAndHidesItWhenTheBurstEnds) {
    engine::RefPtr<DisplayEffectManage> effects =
        engine::RefPtr<DisplayEffectManage>::adopt(new DisplayEffectManage());
    engine::Layer* map = engine::Layer::create();
    scene->addChild(map);
    effects->setMapEffectLayer(map);
    // A 5 s action outlasts the whole test, so a count of 0 after playDead proves it was stopped
    // and did not just run out.
    view->runAction(engine::DelayTime::create(5));
    view->playMove(2);
    view->playDead();
    EXPECT_EQ(view->getState(), ArmyView::kDead);
    // With no action left on the view, the later hiding cannot be timed by one of its own actions.
    EXPECT_EQ(view->numberOfRunningActions(), 0u);
    EXPECT_TRUE(view->isVisible());
    stepFrames(1, 0.1f);
    stepFrames(10, 0.1f);
    EXPECT_TRUE(view->isVisible()) << "the burst's 11 frames are not over";
    stepFrames(2, 0.1f);
    EXPECT_FALSE(view->isVisible());
}

TEST_F(ArmyViewEffectsTest, BossAndMemberViewsHaveNoBarAndFaceTheirWay) {
    BattleLayerEx* layer = BattleLayerEx::create();
    scene->addChild(layer);
    engine::Dictionary* bossInfo = engine::Dictionary::create();
    bossInfo->setObject(engine::String::create("Dong Zhuo"), "BossName");
    bossInfo->setObject(engine::String::create("102"), "BossGeneralType");
    bossInfo->setObject(engine::String::create("12"), "BossSoldierType");
    BossInfo* boss = BossInfo::create();
    boss->initWithDict(bossInfo);
    boss->setMapPoint(Point(700, 500));
    ArmyView* bossView = layer->insertBoss(boss);
    ASSERT_NE(bossView, nullptr);
    EXPECT_EQ(bossView->getPosition(), Point(700, 500));
    EXPECT_FLOAT_EQ(bossView->getScale(), 1.0f);
    EXPECT_EQ(bossView->getFace(), 6);
    EXPECT_EQ(bossView->getHPBar(), nullptr);
    ASSERT_NE(bossView->getNameLabel(), nullptr);
    EXPECT_EQ(std::string(bossView->getNameLabel()->getString()), "Dong Zhuo");
    EXPECT_FLOAT_EQ(bossView->getNameLabel()->getFontSize(), static_cast<float>(style()->getFontSize24()));
    EXPECT_TRUE(bossView->getGeneralSprite()->isFlipX()) << "face 6 is face 8 flipped";
    // A blood update on a view without a bar must simply pass; there is nothing to check beyond
    // surviving the call.
    bossView->updateBlood(10, 100);

    engine::Dictionary* memberInfo = engine::Dictionary::create();
    memberInfo->setObject(engine::String::create("Ally"), "NickName");
    memberInfo->setObject(engine::String::create("103"), "GeneralType");
    memberInfo->setObject(engine::String::create("11"), "SoldierType");
    MemberInfo* member = MemberInfo::create();
    member->initWithDict(memberInfo);
    member->setMapPoint(Point(100, 200));
    ArmyView* memberView = layer->insertMember(member);
    ASSERT_NE(memberView, nullptr);
    EXPECT_EQ(memberView->getPosition(), Point(100, 200));
    EXPECT_EQ(memberView->getFace(), 2);
    EXPECT_EQ(memberView->getHPBar(), nullptr);
    EXPECT_EQ(std::string(memberView->getNameLabel()->getString()), "Ally");
    EXPECT_FALSE(memberView->getGeneralSprite()->isFlipX());
    EXPECT_EQ(layer->insertBoss(nullptr), nullptr);
    EXPECT_EQ(layer->insertMember(nullptr), nullptr);
}

// A cast (the hand-up) keeps the army's state: an army that casts while walking or attacking keeps its
// soldiers walking or attacking, never standing.
TEST_F(ArmyViewEffectsTest, ACastKeepsTheArmysStateAndItsSoldiersDoing) {
    SoldiersView* soldiers = view->getSoldiers();
    ASSERT_NE(soldiers, nullptr);
    // A pointer to the method lets one loop drive the three states. Each starts at face 2 and
    // casts at 6, so the checks show the cast changing the face while both states stay. Soldier
    // state 1 is standing, 2 walking and 3 attacking.
    const struct {
        const char* use;
        void (ArmyView::*play)(int);
        int state, soldierState;
    } cases[] = {{"walking", &ArmyView::playMove, ArmyView::kMove, 2},
                 {"attacking", &ArmyView::playAttack, ArmyView::kAttack, 3},
                 {"standing", &ArmyView::playStand, ArmyView::kStand, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.use);
        (view->*c.play)(2);
        view->playHandUpAction(6);
        EXPECT_EQ(view->getState(), c.state);
        EXPECT_EQ(view->getFace(), 6);
        EXPECT_EQ(soldiers->getState(), c.soldierState);
    }
}

// The formation follows the army: walking soldiers keep walking however long the walk lasts, an attack is
// one pass that ends on its last frame, and standing runs no animation.
TEST_F(ArmyViewEffectsTest, TheFormationWalksForEverAttacksOnceAndStandsStill) {
    SoldiersView* soldiers = view->getSoldiers();
    ASSERT_NE(soldiers, nullptr);
    // One sprite stands for the whole formation, and its animation is looked up by kActionTag. An
    // action that has finished is gone from the sprite, so a null result means no such animation
    // is running.
    auto* first =
        dynamic_cast<engine::Sprite*>(soldiers->getBatch()->getChildByTag(SoldiersView::kSpriteTagBase));
    ASSERT_NE(first, nullptr);
    view->playMove(2);
    EXPECT_EQ(soldiers->getState(), 2);
    stepFrames(100, 0.1f);
    EXPECT_NE(first->getActionByTag(SoldiersView::kActionTag), nullptr) << "still walking after 10 s";
    view->playAttack(2);
    EXPECT_EQ(soldiers->getState(), 3);
    // Must hold at the start, or the null after 10 s would also pass for an attack that never
    // animated.
    ASSERT_NE(first->getActionByTag(SoldiersView::kActionTag), nullptr);
    stepFrames(100, 0.1f);
    EXPECT_EQ(first->getActionByTag(SoldiersView::kActionTag), nullptr) << "one pass, then it ends";
    view->playStand(3);
    EXPECT_EQ(soldiers->getState(), 1);
    EXPECT_EQ(first->getActionByTag(SoldiersView::kActionTag), nullptr);
}
