#include "city/CityContext.h"

#include "buildings/BuildLayerController.h"
#include "city/CityScene.h"
#include "city/MainUI.h"
#include "city/NewCityLayer.h"
#include "core/Global.h"
#include "engine/Layer.h"

CityContext::CityContext() = default;
CityContext::~CityContext() = default;

void CityContext::setCityMapLayer(NewCityLayer* layer) {
    m_pCityMapLayer = layer;
}
void CityContext::setMainUI(MainUI* mainUI) {
    m_pMainUI = mainUI;
}
void CityContext::setBuildLayerController(BuildLayerController* hub) {
    m_pBuildLayerController = hub;
}
void CityContext::setCityScene(CityScene* scene) {
    m_pCityScene = scene;
}
void CityContext::setPreparedCityMap(NewCityLayer* map) {
    m_pPreparedCityMap = map;
}

void CityContext::initLayer() {
    m_pCityMapLayer.reset();
    m_pCityScene.reset();
    global()->initLayer();
}

bool CityContext::closeFriendList(bool restoreMenu) {
    engine::Layer* layer = global()->getFriendLayer();
    if (!layer || layer->getChildrenCount() == 0) return false;
    layer->removeAllChildrenWithCleanup(true);
    if (BuildLayerController* hub = restoreMenu ? getBuildLayerController() : nullptr)
        hub->showRoleButtomMenuItem();
    return true;
}
