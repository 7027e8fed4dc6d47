// CityContext: the city's own layers, for the features that run in the city: its scene, map, main
// interface and building hub, and a map built during login before the city scene adopts it.
//
// - The four are weak handles: each reads null once its node is gone, so nothing holds the city
//   alive and nothing reaches a destroyed one. The city scene publishes them as it builds and clears
//   those that are its own as it goes. The hub's is the hub's own (BuildLayerController::running), so
//   the buildings reach it without the city; it goes with the context too.
// - The prepared map is held with one reference until the city scene takes it (or it is replaced).
// - initLayer clears the scene and its map together with the scene layers that Global keeps.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

class BuildLayerController;
class CityScene;
class MainUI;
class NewCityLayer;

class CityContext final : public Singleton<CityContext> {
public:
    CityContext();
    ~CityContext();

    NewCityLayer* getCityMapLayer() const { return m_pCityMapLayer.get(); }
    void setCityMapLayer(NewCityLayer* layer);
    MainUI* getMainUI() const { return m_pMainUI.get(); }
    void setMainUI(MainUI* mainUI);
    BuildLayerController* getBuildLayerController() const;
    void setBuildLayerController(BuildLayerController* hub);
    CityScene* getCityScene() const { return m_pCityScene.get(); }
    void setCityScene(CityScene* scene);

    NewCityLayer* getPreparedCityMap() const { return m_pPreparedCityMap.get(); }
    void setPreparedCityMap(NewCityLayer* map);

    // Clears the city scene and its map, and Global's scene layers (Global::initLayer); the main
    // interface and the hub stay until their nodes go.
    void initLayer();

    // Closes the friend list: whatever stands on Global's friend layer. With restoreMenu the hub's role
    // menu comes back when something was closed. False when nothing was open.
    bool closeFriendList(bool restoreMenu);

private:
    engine::WeakPtr<NewCityLayer> m_pCityMapLayer;
    engine::WeakPtr<MainUI> m_pMainUI;
    engine::WeakPtr<CityScene> m_pCityScene;
    engine::RefPtr<NewCityLayer> m_pPreparedCityMap;
};
