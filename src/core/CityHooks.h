// CityHooks: what player state and Global ask of the city while one is up: the main interface's name,
// camp, award icons, button priority and shop entries, the shared award prompt's re-check and the
// level-up celebration. The city's classes live above this layer, so it names them only; the city
// implements these calls and start-up installs them.
//
// Until they are installed (benchmarks, fuzz targets) every call does nothing and the button priority
// reads 0, as when no city is up. The interface calls take the main interface the caller holds live.
// Main thread only.
#pragma once

#include <string>

namespace engine {
class Node;
}
class MainUI;

class CityHooks {
public:
    virtual int getBtnPriority(MainUI& mainUI) = 0;
    virtual void clickChargeHD(MainUI& mainUI) = 0;
    virtual void otherMoney(MainUI& mainUI) = 0;
    virtual void setName(MainUI& mainUI, const std::string& name) = 0;
    virtual void setCamp(MainUI& mainUI, int camp) = 0;
    virtual void flashingGround(MainUI& mainUI, int icon, bool on) = 0;
    // The top bar's gold label, copper label and player head; null when there is none.
    virtual engine::Node* getGoldLabel(MainUI& mainUI) = 0;
    virtual engine::Node* getCopperLabel(MainUI& mainUI) = 0;
    virtual engine::Node* getUserHead(MainUI& mainUI) = 0;
    // The award prompt looks again at what the player may claim.
    virtual void chackCanGet() = 0;
    // A level-up celebration of that kind on the top layer.
    virtual void setUpgradeEffectType(int kind) = 0;

protected:
    ~CityHooks() = default;
};

// The answers must be stateless and outlive every call; null restores the do-nothing default.
void installCityHooks(CityHooks* hooks);
CityHooks& cityHooks();
