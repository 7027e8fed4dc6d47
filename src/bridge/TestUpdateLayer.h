// TestUpdateLayer: a scene for trying the version update without a login: the picture "HelloWorld.png"
// in the middle, the update progress bar at the bottom left with a waiting line, and an update of four
// fixed version packages ("1.2" to "1.5" under "qd/tev/" of the trial update host, plain HTTP) up to
// version "10", whose results go to the bar. The layer owns the update; it stops and joins with it.
// Nothing in the game opens it. Main thread.
#pragma once

#include "bridge/UpdateOnlineMgr.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class Scene;
}
class xloadingBar;

class TestUpdateLayer : public engine::Layer {
public:
    // The trial update host, ending in "/". Plain HTTP reaches only 127.0.0.1, under Global's loopback
    // switch; any other address fails as a network error on the bar.
    static constexpr const char* kDefaultUpdateHost = "http://127.0.0.1:8080/";
    static void setUpdateHost(const std::string& host);
    static std::string getUpdateHost();

    static TestUpdateLayer* create();
    bool init() override;
    static engine::Scene* CreateScene();

    xloadingBar* getLoadingBar() const { return m_pLoadingBar; }

private:
    xloadingBar* m_pLoadingBar = nullptr;
    engine::RefPtr<UpdateOnlineMgr> m_pUpdateMgr;
};
