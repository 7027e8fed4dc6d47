/*
 * Takes the player from the running scene to a curtain and from there to a friend's city or back
 * home. changeSceen turns server pushes off, and showVisit or backTocity turns them on again after
 * asking for the next scene. On a visit, VisitFriendCallBack starts a chain in which each finished
 * picture asks for the next; the chain's end and its time limit both lead to showVisit, and
 * m_bVisitShown lets only the first of them through.
 */
#include "core/scenes/TransitionScene.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/ScenePort.h"
#include "core/scenes/TransitionCrossFade.h"
#include "core/views/ExcessiveLayer.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "ui/LoadingView.h"
#include "ui/base/ResourcePath.h"

namespace {

// A null scene leaves the running one in place; when no transition can be made, the scene is
// switched without a fade.
void crossFadeInto(engine::Scene* scene) {
    if (!scene) return;
    if (engine::Scene* transition = ::TransitionCrossFade::create(TransitionScene::kCrossFade, scene))
        engine::Director::sharedDirector()->replaceScene(transition);
    else
        engine::Director::sharedDirector()->replaceScene(scene);
}

} // namespace

TransitionScene* TransitionScene::create() {
    return engine::create<TransitionScene>(&TransitionScene::init);
}

TransitionScene::TransitionScene() = default;

TransitionScene::~TransitionScene() = default;

bool TransitionScene::init() {
    if (!engine::Scene::init()) return false;
    m_pCurtain = CloubGone::create();
    if (m_pCurtain) addChild(m_pCurtain.get());
    return true;
}

void TransitionScene::setData(engine::Object* data) {
    if (m_pCurtain) m_pCurtain->setData(data);
}

// The curtain calls the selector on this scene, so it must be a member of TransitionScene. Without
// a curtain, the call is dropped.
void TransitionScene::setSelector(engine::SEL_CallFuncO selector) {
    if (m_pCurtain) m_pCurtain->setSelector(this, selector);
}

void TransitionScene::changeSceen(engine::Scene*, int mode, cityLeaveState state) {
    Singleton<LoadingView>::instance()->closeLoading();
    global()->setAcceptPush(false);
    // The layer has to go on before the switch is asked for, while the director still names the
    // outgoing scene as the running one.
    if (engine::Scene* running = engine::Director::sharedDirector()->getRunningScene())
        running->addChild(ExcessiveLayer::create());
    crossFadeInto(this);
    if (m_pCurtain) m_pCurtain->showCloud(mode);
    if (state == kCityLeaveVisit) {
        player()->setCurrScene(kSceneTransition);
        scenePort().prepareVisit();
    }
}

void TransitionScene::onExit() {
    engine::Scene::onExit();
    if (m_pCurtain) {
        removeChild(m_pCurtain.get(), true);
        // Cleared so that later calls to setData, setSelector or changeSceen skip the curtain that
        // was taken away.
        m_pCurtain = nullptr;
    }
}

void TransitionScene::VisitFriendCallBack(engine::Object*) {
    m_images.push_back(ResourcePath::getResourcePath("skin1024_768/component.png"));
    m_images.push_back(ResourcePath::getResourcePath("skin1024_768/icon.png"));
    m_images.push_back(ResourcePath::getResourcePath("skin1024_768/MainUI.png"));
    m_uNextImage = 0;
    scheduleOnce(schedule_selector(TransitionScene::pictureChainTimedOut), kPictureLimit);
    addImageAsync(nullptr);
}

// With three pictures this runs four times: the calls at index 0, 1 and 2 each ask for a load, and
// the completion of the last finds index 3 equal to the size and shows the visit. The texture is
// not looked at.
void TransitionScene::addImageAsync(engine::Object*) {
    // A load that completes after the time limit ends here, otherwise it would start a second
    // cross-fade.
    if (m_bVisitShown) return;
    if (m_uNextImage >= m_images.size()) {
        showVisit();
        return;
    }
    engine::TextureCache::sharedTextureCache()->addImageAsync(
        m_images[m_uNextImage], this, callfuncO_selector(TransitionScene::addImageAsync));
    ++m_uNextImage;
}

void TransitionScene::pictureChainTimedOut(float) {
    if (m_bVisitShown) return;
    engine::log("TransitionScene: the visit's pictures did not all load in %g s; visiting without them",
                kPictureLimit);
    showVisit();
}

void TransitionScene::showVisit() {
    // The flag is never reset, so one TransitionScene serves one visit.
    m_bVisitShown = true;
    unschedule(schedule_selector(TransitionScene::pictureChainTimedOut));
    crossFadeInto(scenePort().visitScene());
    global()->setAcceptPush(true);
}

void TransitionScene::backTocity(engine::Object*) {
    crossFadeInto(scenePort().cityScene());
    global()->setAcceptPush(true);
}
