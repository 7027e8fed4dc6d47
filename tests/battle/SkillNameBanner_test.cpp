// The skill-name banner: the pictures it asks for, its four parts leaving at their times whatever the
// pause of the fight, and one banner per cast of the own side only.
#include "battle/BattleTest.h"
#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/view/AttackEffectManage.h"
#include "battle/view/AttackEffectParam.h"
#include "battle/view/skillNameEff.h"
#include "engine/Array.h"
#include "engine/AssetMisses.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

BattleControllerEx* controller() {
    return battleController();
}

AttackEffectManage* effects() {
    return AttackEffectManage::getShare();
}

// Builds one "id":{...} member without outer braces, so that begin() can join several with commas
// inside armyInfo. The side is written as armyType.
std::string army(int id, int side, int x, int y, const char* user = "70001") {
    return "\"" + std::to_string(id) + "\":{\"armyId\":" + std::to_string(id) +
           ",\"armyType\":" + std::to_string(side) +
           ",\"generalPosId\":1,\"generalLine\":1,\"cur_armyLife\":5000,\"ful_armyLife\":5000,"
           "\"soldierType\":12,\"styleLevel\":1,\"armyInitAttack\":100,\"armyAttackFre\":1,\"face\":2,"
           "\"armyUserId\":\"" +
           user + "\",\"initX\":" + std::to_string(x) + ",\"initY\":" + std::to_string(y) +
           ",\"SpecialEffect\":{}}";
}

} // namespace

class SkillNameBannerTest : public BattleTest {
protected:
    // Loads army 1 on side 1 and army 2 on side 3, then ends the fight and takes the finish flag
    // back. The tests thus begin with both armies in place and cast by hand.
    void begin() {
        ASSERT_TRUE(driver.start("{\"flag\":1,\"body\":{\"armyInfo\":{" + army(1, 1, 300, 300, "-999") + "," +
                                     army(2, 3, 500, 420) + "}}}",
                                 1400000000000LL, 1.0f / 60));
        controller()->endFight(0);
        controller()->setHasFinish(false);
    }
    // Moves the virtual clock and the director by the same 1/60 s, so that code reading either one
    // sees the same time pass.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            virtualClock().advance(1.0f / 60);
            engine::Director::sharedDirector()->step(1.0f / 60);
        }
    }
    // Looks an army up by the id given in begin(), since its place in the list is not relied on;
    // an unknown id gives null.
    ArmyController* armyOf(int id) {
        for (ArmyController* a : controller()->armyList())
            if (a->getArmyModel()->getArmyId() == id) return a;
        return nullptr;
    }
};

TEST_F(SkillNameBannerTest, AsksForThePortraitOfTheCasterAndTheNamePictureOfTheSkillsEffect) {
    begin();
    // The head number is padded to three digits for a general, 15 giving J_015, but not for a
    // lord, 2 giving playerHalf_2.
    struct Case {
        int skill;
        int head;
        bool lord;
        const char* portrait;
        const char* name;
    } cases[] = {
        // Skill 2001 shows special effect 11, three digits.
        {2001, 15, false, "1024_768/logo/generalTalkLogo/J_015.png",
         "1024_768/battle/skill_trigger_effect/Tskill_011.png"},
        {2001, 2, true, "1024_768/logo/player/playerHalf_2.png",
         "1024_768/battle/skill_trigger_effect/Tskill_011.png"},
    };
    for (const Case& c : cases) {
        engine::AssetMisses misses;
        // Both cases name the same picture. Dropping it from the cache makes sure that a texture
        // found after play() was loaded by this play and not by the case before.
        engine::TextureCache::sharedTextureCache()->removeTextureForKey(c.name);
        engine::RefPtr<skillNameEff> banner(skillNameEff::create());
        ASSERT_TRUE(banner);
        banner->play(c.skill, c.head, c.lord);
        EXPECT_EQ(banner->getSkillId(), c.skill);
        // The portrait is expected to be absent from the assets, so the miss recorded under its
        // path is the proof that it was asked for.
        EXPECT_GT(misses.count(engine::AssetKind::File, c.portrait), 0) << c.portrait;
        // The name picture ships with the sample assets (a road's battle shows it): asked for, it loads.
        EXPECT_TRUE(misses.count(engine::AssetKind::File, c.name) > 0 ||
                    engine::TextureCache::sharedTextureCache()->textureForKey(c.name) != nullptr)
            << c.name;
        EXPECT_EQ(misses.count(engine::AssetKind::Layout, skillNameEff::kLayout), 0)
            << "the layout is in the assets";
    }
}

TEST_F(SkillNameBannerTest, ItsPartsLeaveAtTheirTimesAndTheLastEmptiesTheBanner) {
    begin();
    skillNameEff* banner = skillNameEff::create();
    engine::Director::sharedDirector()->getRunningScene()->addChild(banner);
    banner->play(2001, 3, false);
    EXPECT_EQ(banner->getChildrenCount(), 4u) << "layout, portrait, name and sparkle";
    EXPECT_FLOAT_EQ(banner->getScale(), 0.8f);
    // The frames come in pairs that bracket each removal: none at 59 and one at 62, still one at
    // 63 and two at 65, and so on. At 60 frames a second the parts leave at roughly 1.0, 1.07, 1.3
    // and 1.37 s.
    struct Step {
        int frame; // at 1/60 s from the start; an action's first frame only starts it
        int removed;
    } steps[] = {{59, 0}, {62, 1}, {63, 1}, {65, 2}, {77, 2}, {80, 3}, {81, 3}, {83, 4}};
    int at = 0;
    for (const Step& s : steps) {
        // The frames in the table are absolute, so only the difference is stepped: from 59 to 62
        // that is 3 frames.
        frames(s.frame - at);
        at = s.frame;
        EXPECT_EQ(banner->getRemovedCount(), s.removed) << "frame " << s.frame;
    }
    EXPECT_EQ(banner->getChildrenCount(), 0u);
    EXPECT_EQ(banner->numberOfRunningActions(), 0u);
}

TEST_F(SkillNameBannerTest, PartsRemovedInAnyOrderEndTheSameWay) {
    begin();
    for (bool reversed : {false, true}) {
        engine::RefPtr<skillNameEff> banner(skillNameEff::create());
        banner->play(2001, 1, false);
        // The parts are copied out with a reference each, because removeRes changes the child list
        // while the loop runs and the parts must outlive their removal.
        std::vector<engine::RefPtr<engine::Node>> parts;
        engine::Array* children = banner->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i)
            parts.emplace_back(dynamic_cast<engine::Node*>(children->objectAtIndex(i)));
        ASSERT_EQ(parts.size(), 4u);
        if (reversed) std::reverse(parts.begin(), parts.end());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // Called directly in place of the timed removal, so no time passes. Each call must
            // take out exactly one part: after the first of four, three are left.
            banner->removeRes(parts[i].get(), nullptr);
            EXPECT_EQ(banner->getChildrenCount(), parts.size() - i - 1);
        }
        EXPECT_EQ(banner->getRemovedCount(), skillNameEff::kParts);
        // Holds although no frame was stepped, so the removal of the last part has to leave no
        // action pending on the banner.
        EXPECT_EQ(banner->numberOfRunningActions(), 0u);
    }
}

TEST_F(SkillNameBannerTest, OnlyAnOwnSidesCastShowsTheBannerAndItPlaysOnWhileTheFightWaits) {
    // Each attacker gets a newly started battle, so the banner and the pause of the first cast do
    // not carry over into the second.
    for (int attacker : {1, 2}) {
        begin();
        engine::Node* layer = effects()->getViewEffectLayer();
        ASSERT_TRUE(layer);
        // The layer may already hold children. The count before the cast is also the index at
        // which the new banner is expected.
        const std::size_t before = layer->getChildrenCount();
        auto cast = engine::RefPtr<AttackEffectParam>::adopt(new AttackEffectParam());
        cast->m_pAttacker = armyOf(attacker);
        cast->m_pTarget = armyOf(attacker == 1 ? 2 : 1);
        cast->m_nSkillId = 2001;
        effects()->playAttack(cast.get());
        frames(1);
        if (attacker == 2) {
            EXPECT_EQ(layer->getChildrenCount(), before) << "the opposing timeline has no banner";
            continue;
        }
        ASSERT_EQ(layer->getChildrenCount(), before + 1);
        auto* banner = dynamic_cast<skillNameEff*>(layer->getChildren()->objectAtIndex(before));
        ASSERT_TRUE(banner);
        EXPECT_TRUE(controller()->isPaused());
        // With the frame already stepped this makes 84, or 1.4 s: late enough for the last part to
        // have left by frame 83, and early enough that the pause, which lasts until 1.5 s, still
        // holds.
        frames(83);
        EXPECT_TRUE(controller()->isPaused()) << "the fight resumes at 1.5 s";
        EXPECT_EQ(banner->getRemovedCount(), skillNameEff::kParts) << "the banner ran while the fight waited";
        EXPECT_EQ(banner->getChildrenCount(), 0u);
    }
}
