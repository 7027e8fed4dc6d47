/*
 * Builds the visited city in two stages. initUI places the map and the visit panel while the
 * transition still runs; onEnter then waits for the switch-over event, and onEnterCity adds the
 * popup and top layers, lends them to Global and marks the visit as shown. The destructor takes
 * back what was lent, touching a shared pointer only if it still refers to this scene's own layer.
 */
#include "friends/VisitsScene.h"

#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "city/CityContext.h"
#include "city/NewCityLayer.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Layer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "friends/VisitPanel.h"
#include "friends/VisitsController.h"
#include "ui/PanelText.h"
#include "ui/RequestHoldLayer.h"

#include <string>

namespace {
constexpr const char* kSwitchOver = "FRIEND_SCENE_SWITCH_OVER";
}

VisitsScene* VisitsScene::create() {
    return engine::create<VisitsScene>(&VisitsScene::init);
}

bool VisitsScene::init() {
    return engine::Scene::init() && initUI();
}

bool VisitsScene::initUI() {
    // The map was prepared beforehand and waits in CityContext. Without one the scene still
    // initialises, with m_pCityMap left null.
    CityContext* city = Singleton<CityContext>::instance();
    if (NewCityLayer* map = city->getPreparedCityMap()) {
        map->setAnchorPoint(engine::Point(0, 0));
        addChild(map, 1);
        city->setCityMapLayer(map);
        ::global()->setVisitedMapLayer(map);
        m_pCityMap = map;
        map->setScale(1.0f);
    }
    // Cleared in both cases, so a later scene cannot pick up a map that this one has already
    // taken.
    city->setPreparedCityMap(nullptr);
    m_pVisitPanel = VisitPanel::create();
    if (m_pVisitPanel) addChild(m_pVisitPanel, 3);
    return true;
}

VisitsScene::~VisitsScene() {
    GameEventListener::shareGameEventListener()->removeEventListener(this, kSwitchOver);
    Global* global = ::global();
    // Compared first because another scene may have registered its own layer by now, and clearing
    // that one would leave it without popups. The two checks below follow the same rule.
    if (global->getPopupLayer() == m_pPopupLayer) global->setPopupLayer(nullptr);
    if (global->getTopLayer() == m_pTopLayer) global->setTopLayer(nullptr);
    if (m_pCityMap && global->getVisitedMapLayer() == m_pCityMap) global->setVisitedMapLayer(nullptr);
    global->setSN(0);
    if (Singleton<VisitsController>::hasInstance())
        Singleton<VisitsController>::instance()->getVisitsModel()->setIsMyCity(false);
    if (m_pVisitPanel) m_pVisitPanel->removeEvent();
    // Frames go before textures: a cached frame refers to its texture, which would otherwise still
    // count as used.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    engine::TextureCache::sharedTextureCache()->removeUnusedTextures();
}

void VisitsScene::onEnter() {
    engine::Scene::onEnter();
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(VisitsScene::onEnterCity), kSwitchOver, nullptr);
}

void VisitsScene::onEnterCity(engine::Object*) {
    GameEventListener::shareGameEventListener()->removeEventListener(this, kSwitchOver);
    // onEnter subscribes again each time the scene is entered, so a second event can arrive; the
    // flag keeps it from adding a second pair of layers.
    if (m_bStarted) return;
    m_bStarted = true;
    m_pPopupLayer = engine::Layer::create();
    addChild(m_pPopupLayer, 7);
    // Swallows only while a request holds the screen.
    m_pTopLayer = RequestHoldLayer::create();
    addChild(m_pTopLayer, 8);
    if (Singleton<ChatGlobal>::hasInstance())
        if (ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController())
            chat->changeSceneInit(m_pTopLayer);
    Global* global = ::global();
    global->setTopLayer(m_pTopLayer);
    global->setPopupLayer(m_pPopupLayer);
    VisitsModel* visit = Singleton<VisitsController>::instance()->getVisitsModel();
    visit->setIsMyCity(true);
    // The delay leaves the arrival visible first; showAward reads the model when it fires, not the
    // values of this moment.
    if (visit->getAwardFlag()) scheduleOnce(schedule_selector(VisitsScene::showAward), kAwardDelay);
    if (m_pVisitPanel) m_pVisitPanel->openOneKey();
}

void VisitsScene::showAward(float) {
    VisitsModel* visit = Singleton<VisitsController>::instance()->getVisitsModel();
    panelToast("awardTip", {visit->getNickName(), std::to_string(visit->getGainFavor()),
                            std::to_string(visit->getGainMcoin())});
}
