// Level-up effects on the top layer: the title's timeline, the two bursts, the finish callback and the
// removal at 1.55 s.
#include "core/Global.h"
#include "core/views/UpgradeEffectFnt.h"
#include "core/views/UpgradeEffectSing.h"
#include "engine/Animate.h"
#include "engine/Array.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Texture2D.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {
// Keeps the argument of each finish callback, so a test can check how often the callback ran as
// well as which object it was given.
class FinishProbe : public Object {
public:
    void done(Object* o) { calls.push_back(o); }
    // Plain pointers that hold no reference: a test that compares an entry with an object keeps
    // that object alive itself.
    std::vector<Object*> calls;
};

class UpgradeEffectTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        Scene* scene = runEmptyScene();
        top = Layer::create();
        scene->addChild(top);
        global()->setTopLayer(top);
        // The expected positions follow from this size: 480 is half the width, 320 half the height
        // and 160 a quarter of it.
        global()->setCurWinSize(Size(960, 640));
    }
    // Reads the layer anew on each call and returns the effects in child order, so with two
    // running, index 0 is the older. The pointers hold no reference, so a test that looks at an
    // effect after its removal must take a RefPtr first.
    std::vector<UpgradeEffectFnt*> effects() const {
        std::vector<UpgradeEffectFnt*> out;
        for (Object* child : *top->getChildren())
            if (auto* e = dynamic_cast<UpgradeEffectFnt*>(child)) out.push_back(e);
        return out;
    }
    // Rounds to the nearest whole number of 0.01 s steps. A plain cast would lose a step whenever
    // the division comes out just below a whole number.
    void seconds(double s) { stepFrames(static_cast<int>(std::lround(s / 0.01)), 0.01f); }
    static SpriteFrame* frame(const char* name) {
        return SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    }
    Layer* top = nullptr;
};
} // namespace

TEST_F(UpgradeEffectTest, APlayerLevelUpShowsItsTitleAndPlaysSound77) {
    // No frame is stepped in this test: the node, its title, the texture flag and the sound
    // request must all be there when this call returns.
    Singleton<UpgradeEffectSing>::instance()->setUpgradeEffectType(6);
    ASSERT_EQ(effects().size(), 1u);
    UpgradeEffectFnt* effect = effects()[0];
    EXPECT_EQ(effect->getZOrder(), 100);
    EXPECT_EQ(Singleton<UpgradeEffectSing>::instance()->getCurrentEffect(), effect);
    Sprite* title = effect->getTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isFrameDisplayed(frame("EffectFnt_6.png")));
    EXPECT_EQ(title->getZOrder(), 101);
    EXPECT_EQ(title->getPosition(), Point(480, 160));
    EXPECT_FLOAT_EQ(title->getScale(), 0.5f);
    // This flag is shared by all textures, so it matters that the effect also turns it off again.
    // The tests of the finished effect and of the kind without a title check that.
    EXPECT_TRUE(Texture2D::getPVRImagesHavePremultipliedAlpha());
    const auto& requests = AudioEngine::sharedEngine()->getRequests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().op, AudioEngine::Op::PlayEffect);
    EXPECT_NE(requests.back().path.find("S_077.Ogg"), std::string::npos);
}

TEST_F(UpgradeEffectTest, TheTitleRisesDropsRisesAndEverythingGoesAt155) {
    RefPtr<FinishProbe> probe = RefPtr<FinishProbe>::adopt(new FinishProbe());
    RefPtr<String> payload(String::create("level 12"));
    UpgradeEffectSing* sing = Singleton<UpgradeEffectSing>::instance();
    sing->setUpgradeEffectType(2);
    // The callback is attached to the effect made last, so this call has to come after
    // setUpgradeEffectType.
    sing->addFinishCallFunc(probe.get(), callfuncO_selector(FinishProbe::done), payload.get());
    // These references keep the effect and its title readable after they have left the layer,
    // which the checks at the end rely on.
    RefPtr<UpgradeEffectFnt> effect(effects()[0]);
    RefPtr<Sprite> title(effect->getTitle());

    stepFrames(1, 0.01f); // starts the clocks; burst 1 starts with the rise
    ASSERT_NE(effect->getBurst1(), nullptr);
    EXPECT_EQ(effect->getBurst2(), nullptr);
    Sprite* burst1 = effect->getBurst1();
    EXPECT_EQ(burst1->getPosition(), Point(480, 320));
    EXPECT_FLOAT_EQ(burst1->getScale(), 2);
    EXPECT_EQ(burst1->getZOrder(), 100);
    EXPECT_TRUE(burst1->isFrameDisplayed(frame("UpgradeEffect1.png")));

    seconds(0.25);
    // Halfway through the rise from 160 to 320. One step moves the title about 3.2 points, so the
    // tolerance of 3 is less than a step.
    EXPECT_NEAR(title->getPositionY(), 160 + 80, 3);
    seconds(0.26); // 0.51 s: risen by a quarter of the window and grown to 1; burst 2 started
    EXPECT_NEAR(title->getPositionY(), 320, 0.5);
    EXPECT_NEAR(title->getScale(), 1.0f, 1e-4);
    ASSERT_NE(effect->getBurst2(), nullptr);
    // Either of two frames will do, so the check does not depend on which side of a frame change
    // this step falls.
    EXPECT_TRUE(effect->getBurst2()->isFrameDisplayed(frame("UpgradeEffect6.png")) ||
                effect->getBurst2()->isFrameDisplayed(frame("UpgradeEffect7.png")));
    EXPECT_TRUE(burst1->isFrameDisplayed(frame("UpgradeEffect5.png")) ||
                burst1->isFrameDisplayed(frame("UpgradeEffect1.png")));
    seconds(0.53); // 1.04 s: nearly dropped by 20 points
    // 19.3 of the 20 points down from 320. The opacity is still full here, as the fade belongs to
    // the last rise.
    EXPECT_NEAR(title->getPositionY(), 300.7, 0.5);
    EXPECT_EQ(title->getOpacity(), 255);
    seconds(0.25); // fading on the way up
    EXPECT_NEAR(title->getOpacity(), 128, 20);
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_EQ(effects().size(), 1u);
    seconds(0.28); // 1.58 s
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(effect->getChildrenCount(), 0u);
    // The effect forgets its title when it ends, so a caller that still holds the effect gets null
    // and not a stale pointer.
    EXPECT_EQ(effect->getTitle(), nullptr);
    EXPECT_EQ(title->getParent(), nullptr);
    ASSERT_EQ(probe->calls.size(), 1u);
    EXPECT_EQ(probe->calls[0], payload.get());
    EXPECT_FALSE(Texture2D::getPVRImagesHavePremultipliedAlpha());
}

TEST_F(UpgradeEffectTest, TwoRequestsAreIndependentAndTheCallbackGoesToTheLast) {
    RefPtr<FinishProbe> probe = RefPtr<FinishProbe>::adopt(new FinishProbe());
    UpgradeEffectSing* sing = Singleton<UpgradeEffectSing>::instance();
    sing->setUpgradeEffectType(1);
    seconds(0.3);
    sing->setUpgradeEffectType(11);
    sing->addFinishCallFunc(probe.get(), callfuncO_selector(FinishProbe::done), nullptr);
    ASSERT_EQ(effects().size(), 2u);
    EXPECT_TRUE(effects()[0]->getTitle()->isFrameDisplayed(frame("EffectFnt_1.png")));
    EXPECT_TRUE(effects()[1]->getTitle()->isFrameDisplayed(frame("EffectFnt_11.png")));
    // The first effect is now 1.6 s old, past its 1.55 s, and the second only 1.3 s. Another 0.3 s
    // brings the second to 1.6 s as well.
    seconds(1.3); // the first is over
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_TRUE(probe->calls.empty());
    seconds(0.3);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(probe->calls.size(), 1u);
    EXPECT_EQ(sing->getCurrentEffect(), nullptr);
}

TEST_F(UpgradeEffectTest, AKindWithoutATitleOnlyPlaysTheSound) {
    RefPtr<FinishProbe> probe = RefPtr<FinishProbe>::adopt(new FinishProbe());
    UpgradeEffectSing* sing = Singleton<UpgradeEffectSing>::instance();
    sing->setUpgradeEffectType(3);
    sing->addFinishCallFunc(probe.get(), callfuncO_selector(FinishProbe::done), nullptr);
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_EQ(effects()[0]->getChildrenCount(), 0u);
    EXPECT_NE(AudioEngine::sharedEngine()->getRequests().back().path.find("S_077.Ogg"), std::string::npos);
    EXPECT_FALSE(Texture2D::getPVRImagesHavePremultipliedAlpha()); // not left on for later textures
    // Nearly twice the length of a normal effect, so a removal or callback on the usual timeline
    // would have shown by now.
    seconds(3);
    EXPECT_EQ(effects().size(), 1u); // the empty node stays
    EXPECT_TRUE(probe->calls.empty());
}

TEST_F(UpgradeEffectTest, WithoutATopLayerNothingIsShown) {
    global()->setTopLayer(nullptr);
    Singleton<UpgradeEffectSing>::instance()->setUpgradeEffectType(6);
    // The test's own layer is still in the scene, so an effect added to it in spite of the cleared
    // setting would be found here.
    EXPECT_TRUE(effects().empty());
    seconds(0.1);
    EXPECT_EQ(Singleton<UpgradeEffectSing>::instance()->getCurrentEffect(), nullptr);
    // With no current effect there is nothing to attach the callback to. The test passes if this
    // call simply returns.
    Singleton<UpgradeEffectSing>::instance()->addFinishCallFunc(nullptr, nullptr, nullptr);
}
