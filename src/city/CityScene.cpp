/*
 * Builds the city in two stages and takes it down again. At creation, init puts up the map and the
 * main interface; initCityScene later adds the remaining layers, the push listeners and the guide,
 * and relies on what the first stage published in CityContext. The layers are shared with other
 * features through Global and CityContext, so the destructor withdraws the pointers that still
 * lead into this scene before its nodes go.
 */
#include "city/CityScene.h"

#include "buildings/BuildLayerController.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "city/BuffViewMgr.h"
#include "city/CityContext.h"
#include "city/EffectLayer.h"
#include "city/MainUI.h"
#include "city/NewCityLayer.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "gems/GoodsTipInfo.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/LoginPort.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"

namespace {
constexpr const char* kSwitchOver = "CITY_SCENE_SWITCH_OVER";

GameEventListener* bus() {
    return GameEventListener::shareGameEventListener();
}

CityContext* cityContext() {
    return Singleton<CityContext>::instance();
}

// Whether node is root itself or lies beneath it.
bool isWithin(const engine::Node* node, const engine::Node* root) {
    // The walk starts at the node itself, so root counts as within root, and a null node gives
    // false.
    for (const engine::Node* n = node; n; n = n->getParent())
        if (n == root) return true;
    return false;
}

// A new empty layer added at z (with tag) and its pointer.
engine::Layer* addLayer(engine::Layer* parent, int z, int tag = -1) {
    // The parent keeps the layer alive; the returned pointer is only borrowed.
    engine::Layer* layer = engine::Layer::create();
    parent->addChild(layer, z, tag);
    return layer;
}
} // namespace

// If the layer cannot be created, the caller still gets a scene, but an empty one, and the city
// handle keeps its earlier value.
engine::Scene* CityScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (CityScene* layer = CityScene::create()) {
        scene->addChild(layer);
        cityContext()->setCityScene(layer);
    }
    Singleton<MusicController>::instance()->playBackgroundMusic(2, true);
    return scene;
}

CityScene* CityScene::create() {
    return engine::create<CityScene>(&CityScene::init);
}

bool CityScene::init() {
    if (!engine::Layer::init()) return false;
    // The desk comes from new with one reference, which adopt takes over instead of adding a
    // second that would never be released.
    m_pDesk = engine::RefPtr<RequestDesk>::adopt(new RequestDesk(this));
    // From creation on: the outgoing scene leaves the stage before this one starts.
    bus()->addEventListener(this, callfuncO_selector(CityScene::onEnterCity), kSwitchOver, nullptr);
    initUI();
    return true;
}

void CityScene::initUI() {
    loginPort().registerFeatures();
    panels()->removeAllView();
    // Battle is the starting leave state, so the destructor skips CityContext::initLayer unless
    // the state has been changed to relogin.
    m_cityLeaveState = kCityLeaveBattle;

    // The map the login prepared is handed over with its one reference: this layer takes it and the
    // cache lets go of it.
    engine::RefPtr<NewCityLayer> map(cityContext()->getPreparedCityMap());
    // The local pointer already holds its own reference, so emptying the cache cannot destroy the
    // map before addChild takes it.
    if (map)
        cityContext()->setPreparedCityMap(nullptr);
    else
        map = NewCityLayer::create(true);
    if (map) {
        map->setAnchorPoint(engine::Point(0, 0));
        cityContext()->setCityMapLayer(map.get());
        addChild(map.get(), 1);
        map->setScale(1.0f);
    }
    global()->setScaling(1.0f);

    if (MainUI* mainUI = MainUI::create()) {
        addChild(mainUI, 3);
        cityContext()->setMainUI(mainUI);
    }
}

// The z values decide what covers what, not the order of the calls: map 1, lower strip 2, main
// interface 3, bottom menu 4, friends 5, chat entry 6, popups 7, effects 8, dialogs 9, guide 10,
// upper layer 11. The friend layer is therefore below the popups although it is added after them.
void CityScene::initCityScene() {
    texts()->initManager();
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    Global* g = global();

    // The two strips at the bottom of the window, a third of its height.
    m_pLowerLayer = addLayer(this, 2, kLowerLayerTag);
    m_pBottomMenuLayer = addLayer(this, 4, kBottomMenuLayerTag);
    for (engine::Layer* strip : {m_pLowerLayer, m_pBottomMenuLayer}) {
        strip->setContentSize(engine::Size(win.width, win.height / 3));
        strip->setPosition(engine::Point(0, 0));
    }
    g->setLowerLayer(m_pLowerLayer);
    g->setBottomMenuLayer(m_pBottomMenuLayer);

    g->setChatEntryLayer(addLayer(this, 6));
    g->setPopupLayer(addLayer(this, 7));
    if (EffectLayer* top = EffectLayer::create()) {
        // The effect layer lies over the popups, so it must not take the touches meant for them.
        top->setTouchEnabled(false);
        addChild(top, 8);
        g->setTopLayer(top);
    }
    g->setFriendLayer(addLayer(this, 5));
    g->setDialogLayer(addLayer(this, 9));

    PlayerInfo* player = ::player();
    if (MainUI* mainUI = cityContext()->getMainUI()) {
        // The icon gets 2 once at least one mission is finished, else 1. A waiting mission comes
        // before the level test: at level 20 with one waiting the flag is true, with none waiting
        // it is false, and at level 15 with none waiting StopTaskVissual is not called.
        const unsigned int finished = player->getMissionFinish();
        mainUI->glimAction();
        mainUI->iconAction(finished >= 1 ? 2 : 1);
        if (player->getMissionWait() >= 1)
            mainUI->StopTaskVissual(true, static_cast<int>(finished));
        else if (player->getLevel() >= 16)
            mainUI->StopTaskVissual(false, static_cast<int>(finished));
        if (player->getRewardDailyNum() >= 1) mainUI->flashingGround(3, true);
    }

    // Comes after the layers are published, so a push handler finds them in place.
    subscribePushes();

    if (ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController())
        chat->initChatView(true, true);
    guide()->updateUserDefault(8);

    engine::Layer* guide = addLayer(this, 10);
    guide->setContentSize(getContentSize());
    guide->setPosition(engine::Point(0, 0));
    g->setGuideLayer(guide);

    if (NewCityLayer* map = cityContext()->getCityMapLayer()) map->resetBuildName();
    player->setCurrScene(kSceneCity);
    g->setUpperLayer(addLayer(this, 11));
    ::guide()->resetNewIndex(player->getGuideProcessId(), player->getGuideState());
}

// Each entry of the table names its receiver: this scene or the building hub. A missing hub costs
// only the hub's pushes, which are logged; the scene's own are still subscribed.
void CityScene::subscribePushes() {
    int count = 0;
    const Push* table = pushes(count);
    for (int i = 0; i < count; ++i) {
        const Push& push = table[i];
        if (!push.hub) {
            bus()->addEventListener(this, push.selector, push.name, nullptr);
            continue;
        }
        // The hub belongs to the city map; without one nothing takes the push.
        if (BuildLayerController* hub = cityContext()->getBuildLayerController())
            bus()->addEventListener(hub, push.selector, push.name, nullptr);
        else
            engine::log("CityScene: no building hub for push %s", push.name);
    }
}

// Walks the same table as subscribePushes, so a push added there is removed here too. It must run
// while the hub is still published, otherwise the hub's listeners would be left on the bus.
void CityScene::unsubscribePushes() {
    int count = 0;
    const Push* table = pushes(count);
    BuildLayerController* hub = cityContext()->getBuildLayerController();
    for (int i = 0; i < count; ++i) {
        if (!table[i].hub)
            bus()->removeEventListener(this, table[i].name);
        else if (hub)
            bus()->removeEventListener(hub, table[i].name);
    }
}

// This body runs before the base classes are destroyed, so the layers still hang beneath the scene
// and their parents can be followed up to it. The order of the steps below counts as well, as some
// of them read handles that later ones clear.
CityScene::~CityScene() {
    Global* g = global();
    // Every pointer this city published goes, whatever the leave state; one another scene published
    // since stays.
    const auto ours = [this](const engine::Node* node) { return node && isWithin(node, this); };
    if (ours(g->getLowerLayer())) g->setLowerLayer(nullptr);
    if (ours(g->getBottomMenuLayer())) g->setBottomMenuLayer(nullptr);
    if (ours(g->getFriendLayer())) g->setFriendLayer(nullptr);
    purgeLayoutLoaders();
    if (ours(g->getPopupLayer())) g->setPopupLayer(nullptr);
    if (ours(cityContext()->getMainUI())) cityContext()->setMainUI(nullptr);
    g->setSN(0);
    // Sprite frames hold their textures, so unused frames go first; the other way round their
    // textures would still count as used.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    engine::TextureCache::sharedTextureCache()->removeUnusedTextures();
    panels()->removeAllView();
    // Only a relogin resets the shared layers outright. After any other leave, the ownership tests
    // decide, so a following scene keeps what it has already published.
    if (m_cityLeaveState == kCityLeaveRelogin) cityContext()->initLayer();
    // Stands before the hub handle is cleared below, since the hub's listeners are found through
    // that handle.
    unsubscribePushes();
    bus()->removeEventListener(this, kSwitchOver);
    if (ours(cityContext()->getBuildLayerController())) cityContext()->setBuildLayerController(nullptr);
    if (ours(cityContext()->getCityMapLayer())) cityContext()->setCityMapLayer(nullptr);
    // Compared directly because the handle names the scene itself; after a relogin, initLayer has
    // already emptied it and nothing happens here.
    if (cityContext()->getCityScene() == this) cityContext()->setCityScene(nullptr);
    if (ours(g->getChatEntryLayer())) g->setChatEntryLayer(nullptr);
    if (ours(g->getTopLayer())) g->setTopLayer(nullptr);
    if (ours(g->getDialogLayer())) g->setDialogLayer(nullptr);
    if (ours(g->getUpperLayer())) g->setUpperLayer(nullptr);
    Singleton<NewIndexController>::releaseInstance();
    Singleton<TaskIndexController>::releaseInstance();
    if (ours(g->getGuideLayer())) g->setGuideLayer(nullptr);
    g->setMatchState(0);
    Singleton<BuffViewMgr>::releaseInstance();
    Singleton<GoodsTipInfo>::releaseInstance();
}
