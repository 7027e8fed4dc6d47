// The intro scene on the sample assets: its layout, version label and petals, the one-time hand-over
// to the channel login screen, the loading state, the swallowed touch; and the channel login screen's
// server label and login button.
#include "login/IntroLayer.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "login/QuickLoginView.h"
#include "login/ServerView.h"
#include "login/model/ServerModel.h"
#include "platform/QuickSdk.h"
#include "resources/LanguageManager.h"
#include "support/CoreTest.h"
#include "support/TouchTap.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

class IntroLayerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Set after the base set-up and before any scene is built, because the layouts and images
        // are looked up through this path.
        FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        platform::QuickSdk::resetForTests();
    }
    void TearDown() override {
        CoreTest::TearDown();
        // The SDK is shared by all tests, so it is reset on both sides: requests left by one test
        // would spoil the next one's count.
        platform::QuickSdk::resetForTests();
    }
    // Runs a new intro scene (no frame stepped yet) and hands back its layer.
    IntroLayer* runIntro() {
        Scene* scene = IntroLayer::scene();
        Director::sharedDirector()->runWithScene(scene);
        // Null when the scene has no such layer, which is why callers assert the result before
        // using it.
        return dynamic_cast<IntroLayer*>(scene->getChildByTag(IntroLayer::kLayerTag));
    }
    // Keeps the order of the children, since the layout test compares positions by index.
    static std::vector<ParticleSystemQuad*> petals(Node* layer) {
        std::vector<ParticleSystemQuad*> out;
        for (Object* child : *layer->getChildren())
            if (auto* p = dynamic_cast<ParticleSystemQuad*>(child)) out.push_back(p);
        return out;
    }
    // Counts only direct children of the running scene, so a view that was created but never added
    // does not count. A scene must be running.
    static int loginScreens() {
        int n = 0;
        for (Object* child : *Director::sharedDirector()->getRunningScene()->getChildren())
            n += dynamic_cast<QuickLoginView*>(child) ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(IntroLayerTest, ShowsTheLayoutWithTheBuildsVersionAndHidesTheLoadingState) {
    // A stored code that differs from the build's version. The label must still show the build's,
    // so the value is written before the layer is made.
    UserDefault::sharedUserDefault()->setStringForKey("current-version-code", "140");
    IntroLayer* layer = runIntro();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(player()->getCurrScene(), kSceneIntro);
    Node* layout = layer->getChildByTag(IntroLayer::kLayoutTag);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getZOrder(), 0);
    EXPECT_FALSE(layout->getChildByTag(2)->isVisible());
    EXPECT_FALSE(layout->getChildByTag(3)->isVisible());
    auto* version = dynamic_cast<LabelTTF*>(layout->getChildByTag(6));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(std::string(version->getString()), "version: 1.0.1");
    // The tip already has its text while it is hidden; showing the loading state only has to make
    // it visible.
    auto* tip = dynamic_cast<LabelTTF*>(layout->getChildByTag(2));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(std::string(tip->getString()), texts()->getLanguageByKeyReplaceArray("loadingTip", nullptr));
}

TEST_F(IntroLayerTest, ThreeEndlessPetalEmittersSitAboveAndLeftOfTheScreenByContentScale) {
    struct Case {
        float scale;
        std::vector<Point> at;
    };
    // Positions and scale are divided by the content scale: at 2, (-350, 800) becomes (-175, 400)
    // and each emitter is drawn at half size.
    for (const Case& c : {Case{1, {{-350, 800}, {-100, 1000}, {-100, 1100}}},
                          Case{2, {{-175, 400}, {-50, 500}, {-50, 550}}}}) {
        // Set before create(), because the emitters are placed while the layer is being built.
        Director::sharedDirector()->setContentScaleFactor(c.scale);
        IntroLayer* layer = IntroLayer::create();
        ASSERT_NE(layer, nullptr);
        const std::vector<ParticleSystemQuad*> found = petals(layer);
        ASSERT_EQ(found.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            ParticleSystemQuad* p = found[i];
            EXPECT_FLOAT_EQ(p->getPositionX(), c.at[i].x) << c.scale;
            EXPECT_FLOAT_EQ(p->getPositionY(), c.at[i].y) << c.scale;
            EXPECT_FLOAT_EQ(p->getScale(), 1 / c.scale);
            EXPECT_EQ(p->getZOrder(), IntroLayer::kPetalZ);
            EXPECT_EQ(p->getTotalParticles(), 40u);
            EXPECT_FLOAT_EQ(p->getDuration(), ParticleSystemQuad::kDurationInfinity);
            // At 40/9, about 4.4 particles a second, it takes 9 seconds to emit the full 40.
            EXPECT_FLOAT_EQ(p->getEmissionRate(), 40.0f / 9.0f);
            EXPECT_FLOAT_EQ(p->getAngleVar(), 110);
            EXPECT_FLOAT_EQ(p->getStartSpinVar(), 120);
            EXPECT_EQ(p->getGravity().x, 18);
            EXPECT_EQ(p->getGravity().y, -9);
        }
    }
    // The director is shared, so the factor goes back to 1 for the tests that follow.
    Director::sharedDirector()->setContentScaleFactor(1);
}

TEST_F(IntroLayerTest, HandsOverToTheLoginScreenOnceEvenAfterALongFirstFrame) {
    ASSERT_NE(runIntro(), nullptr);
    // A frame of zero length starts the scene without moving its clock, so the hand-over is not
    // yet due.
    stepFrames(1, 0);
    EXPECT_EQ(loginScreens(), 0) << "not before 0.01 s";
    // One frame of 5 s and twenty of 0.1 s pass the 0.01 s delay many times over. A timer that
    // repeated, or caught up on missed time, would add more than one login screen.
    stepFrames(1, 5.0f);
    stepFrames(20, 0.1f);
    EXPECT_EQ(loginScreens(), 1);
    // A restart brings a new intro and a new hand-over.
    Director::sharedDirector()->replaceScene(IntroLayer::scene());
    stepFrames(3, 0.1f);
    // Still 1 rather than 2, because the count looks at the new running scene only.
    EXPECT_EQ(loginScreens(), 1);
}

TEST_F(IntroLayerTest, ShowLoadingShowsTheTipAndABar122Wide) {
    IntroLayer* layer = runIntro();
    ASSERT_NE(layer, nullptr);
    layer->showLoading();
    Node* layout = layer->getChildByTag(IntroLayer::kLayoutTag);
    // The loading state shows 2, 3 and 4 and hides 5, so the layout swaps its parts instead of
    // adding to them.
    for (int tag : {2, 3, 4})
        EXPECT_TRUE(layout->getChildByTag(tag)->isVisible()) << tag;
    EXPECT_FALSE(layout->getChildByTag(5)->isVisible());
    Node* holder = layout->getChildByTag(1);
    Scale9Sprite* bar = nullptr;
    // The bar is found by its type among the holder's children, as it is not looked up by a tag.
    for (Object* child : *holder->getChildren())
        if (auto* b = dynamic_cast<Scale9Sprite*>(child)) bar = b;
    ASSERT_NE(bar, nullptr);
    // The width is a constant, while the height follows the holder.
    EXPECT_FLOAT_EQ(bar->getPreferredSize().width, IntroLayer::kBarWidth);
    EXPECT_FLOAT_EQ(bar->getPreferredSize().height, holder->getContentSize().height);
}

TEST_F(IntroLayerTest, ATapOnThePlainIntroIsConsumedAndOnlyLogged) {
    ASSERT_NE(runIntro(), nullptr);
    // Zero time keeps the login screen away, so the tap lands on the intro itself.
    stepFrames(1, 0);
    LogCapture capture;
    testsupport::tap(1, Point(100, 100));
    EXPECT_EQ(capture.count("点击了"), 1);
}

TEST_F(IntroLayerTest, TheLoginScreenShowsTheStoredServerClippedAndItsButtonStartsTheSdkLogin) {
    struct Case {
        int id;
        const char* name;
        std::string shown;
    };
    const std::string none = texts()->getLanguageByKey("xZXFWQ", nullptr, nullptr);
    // A stored server needs both a nonzero id and a name: id 0 with "Red Cliff" and id 3 with an
    // empty name both show the text for no server. The long name is cut by the limit of 15.
    for (const Case& c :
         {Case{7, "Red Cliff", "Red Cliff"}, Case{0, "Red Cliff", none}, Case{3, "", none},
          Case{9, "A very long server name", texts()->interceptStrByLen("A very long server name", 15)}}) {
        // Stored before the view is created, since the label is filled while it is being built.
        UserDefault::sharedUserDefault()->setIntegerForKey("server-ID", c.id);
        UserDefault::sharedUserDefault()->setStringForKey("server-name", c.name);
        QuickLoginView* view = QuickLoginView::create();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->getServerNameLabel(), nullptr);
        EXPECT_EQ(std::string(view->getServerNameLabel()->getString()), c.shown) << c.id;
    }
    // Makes sure the limit really shortens this name; otherwise the last case would pass without
    // any clipping.
    EXPECT_NE(texts()->interceptStrByLen("A very long server name", 15), "A very long server name");

    ASSERT_NE(runIntro(), nullptr);
    // 0.3 s is past the hand-over, so the screen found below is the one the intro added, not one
    // of the loose views made above.
    stepFrames(3, 0.1f);
    QuickLoginView* screen = nullptr;
    for (Object* child : *Director::sharedDirector()->getRunningScene()->getChildren())
        if (auto* v = dynamic_cast<QuickLoginView*>(child)) screen = v;
    ASSERT_NE(screen, nullptr);
    XCustomButton* button = screen->getLoginButton();
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    // Showing the screen must not start a login by itself; the one request counted afterwards
    // comes from the tap.
    EXPECT_EQ(platform::QuickSdk::shared()->requests().size(), 0u);
    testsupport::tap(2, testsupport::centreOf(button));
    ASSERT_EQ(platform::QuickSdk::shared()->requests().size(), 1u);
    EXPECT_EQ(platform::QuickSdk::shared()->requests()[0], "login");
}

TEST_F(IntroLayerTest, TheServerLinkOpensTheListAndAPickedServerIsStoredAndShownInFull) {
    ASSERT_NE(runIntro(), nullptr);
    // Steps no time, so the intro does not add a login screen of its own beside the one this test
    // adds.
    stepFrames(1, 0);
    ASSERT_NE(Director::sharedDirector()->getRunningScene(), nullptr);
    // Held by a counted reference, because the view is used again after its list has been opened
    // and replaced.
    RefPtr<QuickLoginView> view(QuickLoginView::create());
    ASSERT_NE(view, nullptr);
    Director::sharedDirector()->getRunningScene()->addChild(view.get());

    view->selSrver();
    Layer* popup = global()->getPopupLayer();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), Director::sharedDirector()->getRunningScene());
    ASSERT_EQ(popup->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<ServerView*>(popup->getChildren()->objectAtIndex(0)), nullptr);

    // A second opening replaces the first list's layer.
    view->selSrver();
    // The pointer still names the first list's layer; having no parent means that it was taken off
    // the scene.
    EXPECT_EQ(popup->getParent(), nullptr);

    // The second name is longer than the 15 that clip a stored name at creation, yet a name picked
    // from the list is shown whole.
    for (const char* name : {"Loopback 1", "A very long server name indeed"}) {
        ServerModel* server = ServerModel::create();
        server->setServerID(7);
        server->setName(name);
        GameEventListener::shareGameEventListener()->dispatcherEvent(ServerView::kSelectEvent, server);
        EXPECT_EQ(UserDefault::sharedUserDefault()->getIntegerForKey("server-ID"), 7);
        EXPECT_EQ(UserDefault::sharedUserDefault()->getStringForKey("server-name"), name);
        EXPECT_STREQ(view->getServerNameLabel()->getString(), name);
    }
    // An event without a server changes nothing.
    GameEventListener::shareGameEventListener()->dispatcherEvent(ServerView::kSelectEvent, nullptr);
    // The id from the last picked server must survive the empty event.
    EXPECT_EQ(UserDefault::sharedUserDefault()->getIntegerForKey("server-ID"), 7);
}

TEST_F(IntroLayerTest, TheLoginScreenThatGoesSaysSo) {
    ASSERT_NE(runIntro(), nullptr);
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    RefPtr<QuickLoginView> view(QuickLoginView::create());
    ASSERT_NE(view, nullptr);
    // The view listens from its creation on, without having been added to a scene.
    EXPECT_TRUE(bus->checkMonitorExist(view.get(), ServerView::kSelectEvent));
    // create() leaves a reference with the autorelease pool. Draining it makes the local pointer
    // the last owner, so that clearing it below destroys the view at that moment.
    engine::AutoreleasePool::current().drain();
    // Capturing starts just before the view goes, so the line counted comes from its destruction.
    LogCapture capture;
    view = nullptr;
    EXPECT_EQ(capture.count("------------------------------1231312313123"), 1);
}
