/*
 * Gives features outside the scene one place to reach the city's live nodes. The setters only
 * store a handle, except the hub's, which passes through to BuildLayerController so that no second
 * copy can differ from it.
 */
#include "city/CityContext.h"

#include "buildings/BuildLayerController.h"
#include "city/CityScene.h"
#include "city/MainUI.h"
#include "city/NewCityLayer.h"
#include "core/Global.h"
#include "engine/Layer.h"

CityContext::CityContext() = default;
CityContext::~CityContext() {
    BuildLayerController::setRunning(nullptr);
}

void CityContext::setCityMapLayer(NewCityLayer* layer) {
    m_pCityMapLayer = layer;
}
void CityContext::setMainUI(MainUI* mainUI) {
    m_pMainUI = mainUI;
}
BuildLayerController* CityContext::getBuildLayerController() const {
    return BuildLayerController::running();
}
void CityContext::setBuildLayerController(BuildLayerController* hub) {
    BuildLayerController::setRunning(hub);
}
void CityContext::setCityScene(CityScene* scene) {
    m_pCityScene = scene;
}
void CityContext::setPreparedCityMap(NewCityLayer* map) {
    m_pPreparedCityMap = map;
}

// The prepared map is left alone, so a map waiting for the next city survives this reset.
void CityContext::initLayer() {
    m_pCityMapLayer.reset();
    m_pCityScene.reset();
    global()->initLayer();
}

// A friend layer without children counts as closed, so the role menu is not brought back for it.
bool CityContext::closeFriendList(bool restoreMenu) {
    engine::Layer* layer = global()->getFriendLayer();
    if (!layer || layer->getChildrenCount() == 0) return false;
    layer->removeAllChildrenWithCleanup(true);
    if (BuildLayerController* hub = restoreMenu ? getBuildLayerController() : nullptr)
        hub->showRoleButtomMenuItem();
    return true;
}
