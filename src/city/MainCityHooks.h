// MainCityHooks: the city's answers to what player state and Global ask of it (core/CityHooks.h),
// each forwarding to the main interface it is handed or to the city's shared singletons. Stateless;
// start-up installs one.
#pragma once

#include "core/CityHooks.h"

class MainCityHooks final : public CityHooks {
public:
    int getBtnPriority(MainUI& mainUI) override;
    void clickChargeHD(MainUI& mainUI) override;
    void otherMoney(MainUI& mainUI) override;
    void setName(MainUI& mainUI, const std::string& name) override;
    void setCamp(MainUI& mainUI, int camp) override;
    void flashingGround(MainUI& mainUI, int icon, bool on) override;
    engine::Node* getGoldLabel(MainUI& mainUI) override;
    engine::Node* getCopperLabel(MainUI& mainUI) override;
    engine::Node* getUserHead(MainUI& mainUI) override;
    void chackCanGet() override;
    void setUpgradeEffectType(int kind) override;
};
