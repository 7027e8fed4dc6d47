/*
 * Builds the intro stage in init: the centred loading layout, three petal emitters and a short
 * schedule whose first tick hands control to GameController::welcomeToGameSelect. The layout's
 * children are bound to members there, and showLoading later uses these to turn the same layout
 * into the loading screen. The members are plain pointers to nodes owned by the layer's tree, so
 * they are valid only while that tree stands. GameController finds the layer and its layout by
 * tag, which makes the tags part of the contract between the two. onExit dismantles the whole
 * layer.
 */
#include "login/IntroLayer.h"

#include "core/PlayerInfo.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/RepeatForever.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "login/GameController.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"

#include <cstdio>
#include <string>

using namespace engine;

namespace {
// A delay, however short, moves the hand-over out of init and into a later scheduler tick.
constexpr float kHandOverDelay = 0.01f;
constexpr const char* kVersion = "1.0.1";
constexpr DEFCOLOR kTipColour = 41;
constexpr DEFCOLOR kVersionColour = 28;
constexpr unsigned kPetals = 40;
constexpr float kPetalLife = 8;
} // namespace

// The scene is returned even if the layer could not be made; onRunningScene then gives null for
// it.
Scene* IntroLayer::scene() {
    logDebug("IntroLayer::scene");
    Scene* scene = Scene::create();
    if (IntroLayer* layer = IntroLayer::create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

// The cast also guards the tag: a different kind of node under tag 30 gives null.
IntroLayer* IntroLayer::onRunningScene() {
    engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
    return scene ? dynamic_cast<IntroLayer*>(scene->getChildByTag(kLayerTag)) : nullptr;
}

IntroLayer* IntroLayer::create() {
    return engine::create<IntroLayer>(&IntroLayer::init);
}

// Fails only when the base layer does. A missing layout is logged, and the petals and the
// hand-over still go ahead, so the login can be reached without the decoration.
bool IntroLayer::init() {
    logDebug("IntroLayer::init");
    if (!Layer::init()) return false;
    // In this mode touches arrive singly, and the result of ccTouchBegan decides whether the layer
    // claims them.
    setTouchMode(kTouchesOneByOne);
    setTouchEnabled(true);

    SystemStyle* style = ::style();
    LabelTTF* version = nullptr;
    // 1 the bar's holder, 2 the tip, 3 and 4 the loading and intro decorations, 5 the plain one.
    if (Node* layout = buildLayout(this, {"IntroLayer",
                                          "Loading.ccbi",
                                          {
                                              node(m_pBarHolder, "1"),
                                              node(m_pTip, "2"),
                                              node(m_pLoadingDecor, "3"),
                                              node(m_pIntroDecor, "4"),
                                              node(m_pPlainDecor, "5"),
                                              node(version, "6"),
                                          },
                                          PanelLayout::Load::Plain,
                                          PanelLayout::Attach::None})) {
        const Size win = Director::sharedDirector()->getWinSize();
        const Size size = layout->getContentSize();
        // Computed in double and narrowed once at the end.
        layout->setPosition(Point(static_cast<float>((static_cast<double>(win.width) - size.width) / 2),
                                  static_cast<float>((static_cast<double>(win.height) - size.height) / 2)));
        // GameController's entryNode looks the layout up by this tag.
        layout->setTag(kLayoutTag);
        m_pLayout = layout;
        // Both stay hidden until showLoading; either may be null if the layout lacks the child.
        for (Node* child : {static_cast<Node*>(m_pTip), m_pLoadingDecor})
            if (child) child->setVisible(false);
        if (m_pTip) {
            style->setDefaultFont(m_pTip,
                                  static_cast<float>(static_cast<int>(style->getLabelDefaultFontSize())),
                                  kTipColour, style->getDefFontName().c_str());
            m_pTip->setString(texts()->getLanguageByKeyReplaceArray("loadingTip", nullptr).c_str());
        }
        addChild(layout, 0);
        if (version) {
            style->setDefaultFont(version, -1, kVersionColour, style->getDefFontName().c_str());
            // "version: 1.0.1" needs 15 bytes with its terminator; snprintf cuts a longer text
            // instead of overrunning the buffer.
            char text[32];
            std::snprintf(text, sizeof text, "version: %s", kVersion);
            version->setString(text);
        }
    } else {
        log("IntroLayer: no layout Loading.ccbi");
    }

    Scheduler* scheduler = Director::sharedDirector()->getScheduler();
    // Dropping an earlier schedule first leaves one pending hand-over even if init runs again.
    scheduler->unscheduleSelector(schedule_selector(IntroLayer::makeTransition), this);
    scheduler->scheduleSelector(schedule_selector(IntroLayer::makeTransition), this, kHandOverDelay, false);

    // Petal positions are written for a scale factor of 1 and divided by the real one: at factor
    // 2, (-350, 800) becomes (-175, 400). LoginPetal scales the emitter by the same factor.
    const float s = Director::sharedDirector()->getContentScaleFactor();
    LoginPetal(Point(-350 / s, 800 / s), 1);
    LoginPetal(Point(-100 / s, 1000 / s), 2);
    LoginPetal(Point(-100 / s, 1100 / s), 3);
    player()->setCurrScene(kSceneIntro);
    return true;
}

void IntroLayer::makeTransition(float) {
    // Once: the schedule goes before the hand-over.
    Director::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(IntroLayer::makeTransition), this);
    Singleton<GameController>::instance()->welcomeToGameSelect();
}

// Null if the emitter cannot be made. Otherwise the layer owns it as a child, and the returned
// pointer is only borrowed; init ignores it.
ParticleSystemQuad* IntroLayer::LoginPetal(const Point& point, int petalNumber) {
    ParticleSystemQuad* petals = ParticleSystemQuad::createWithTotalParticles(kPetals);
    if (!petals) return nullptr;
    addChild(petals, kPetalZ);
    // Petal number 1 gives "LoginPetal_1.png" in the logo/petal/ folder.
    const std::string picture = std::string(ResourcePath::getResourcePath("logo/petal/")) + "LoginPetal_" +
                                std::to_string(petalNumber) + ".png";
    petals->setTexture(TextureCache::sharedTextureCache()->addImage(picture));
    petals->setScale(1 / Director::sharedDirector()->getContentScaleFactor());
    petals->setPositionX(point.x);
    petals->setPositionY(point.y);
    petals->setDuration(ParticleSystemQuad::kDurationInfinity);
    // Pulls the petals to the right and down, while the wide angle variance below scatters their
    // starting directions.
    petals->setGravity(Point(18, -9));
    petals->setRadialAccel(20);
    petals->setRadialAccelVar(10);
    petals->setSpeed(40);
    petals->setSpeedVar(20);
    petals->setAngle(-90);
    petals->setAngleVar(110);
    // With the variance of 2 below, a petal lives between 6 and 10 seconds.
    petals->setLife(kPetalLife);
    petals->setLifeVar(2);
    // Must follow setLife, which it reads. 40 / (8 + 1) gives about 4.4 petals a second, so with a
    // mean life of 8 some 36 are alive at once. That stays under the limit of 40 and keeps the
    // stream even.
    petals->setEmissionRate(static_cast<float>(petals->getTotalParticles()) / (petals->getLife() + 1));
    petals->setStartColor(Color4F{1, 1, 1, 1});
    petals->setStartColorVar(Color4F{0, 0, 0, 0});
    // The same colour as at the start and no variance: petals do not fade during their life.
    petals->setEndColor(Color4F{1, 1, 1, 1});
    petals->setEndColorVar(Color4F{0, 0, 0, 0});
    petals->setStartSize(20);
    petals->setStartSizeVar(0);
    petals->setEndSize(20);
    petals->setStartSpin(0);
    petals->setStartSpinVar(120);
    return petals;
}

// Needs the layout from init and returns without it. Each call adds a new bar and spark to the
// holder, so one call per layer is enough.
void IntroLayer::showLoading() {
    if (!m_pLayout) return;
    if (m_pPlainDecor) m_pPlainDecor->setVisible(false);
    for (Node* child : {static_cast<Node*>(m_pTip), m_pLoadingDecor, m_pIntroDecor})
        if (child) child->setVisible(true);
    Node* holder = m_pBarHolder;
    if (!holder) return;
    Scale9Sprite* bar = Scale9Sprite::create(ResourcePath::getResourcePath("loading/ui_loading.png"));
    if (!bar) return;
    // The picture's own height has to be read before setPreferredSize stretches the bar; the
    // spark's position depends on it.
    const float pictureHeight = bar->getContentSize().height;
    bar->setAnchorPoint(Point(0, 0));
    bar->setPreferredSize(holder->getContentSize());
    holder->addChild(bar);
    Size size = bar->getPreferredSize();
    // Only the width is replaced, so the bar keeps the holder's height and ends up 122 wide.
    size.width = kBarWidth;
    bar->setPreferredSize(size);

    SpriteFrameCache* frames = SpriteFrameCache::sharedSpriteFrameCache();
    // The frames must be in the cache before they are looked up by name below.
    frames->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("loadingEffect.plist"));
    Sprite* spark = Sprite::create();
    if (!spark) return;
    spark->setAnchorPoint(Point(0.5f, 0.5f));
    // Eleven frames at 0.1 s make a loop of 1.1 s. A frame missing from the cache is skipped and
    // shortens the loop.
    Array* list = Array::createWithCapacity(11);
    for (int n = 1; n <= 11; ++n) {
        const std::string name = "loading_" + std::to_string(n) + ".png";
        if (SpriteFrame* frame = frames->spriteFrameByName(name)) list->addObject(frame);
    }
    holder->addChild(spark);
    if (Animation* animation = Animation::createWithSpriteFrames(list, 0.1f))
        spark->runAction(RepeatForever::create(Animate::create(animation)));
    const Point p = bar->getPosition();
    // Puts the spark on the bar's right end, half a picture height inside it. With a picture and a
    // holder both 30 high and the bar at the origin, half is 15 and the spark lands at (122 - 15,
    // 30 - 13) = (107, 17).
    const double half = static_cast<double>(pictureHeight) * 0.5;
    spark->setPosition(Point(static_cast<float>(p.x + size.width - half),
                             static_cast<float>(p.y + size.height - (half - 2))));
}

void IntroLayer::onExit() {
    Layer::onExit();
    removeAllChildrenWithCleanup(true);
    // Keep this last: the parent may hold the final reference, and the layer must not be used once
    // it is gone. A layer that has left the stage is not put back; a new one is created.
    removeFromParentAndCleanup(true);
}

void IntroLayer::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

// Claims each touch, which is why ccTouchEnded gets called; the touch does nothing there beyond a
// log line.
bool IntroLayer::ccTouchBegan(Touch*, Event*) {
    return true;
}

void IntroLayer::ccTouchEnded(Touch*, Event*) {
    log("点击了");
}
