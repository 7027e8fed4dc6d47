// GameFeatureHooks: the features' answers to what player state and Global ask of them
// (core/FeatureHooks.h), each forwarding to the feature's singleton. Stateless; start-up installs one.
#pragma once

#include "core/FeatureHooks.h"

class GameFeatureHooks final : public FeatureHooks {
public:
    int getFrighGuideProcessID(int fightKind) override;
    void informServerTaskFinish(int eid, int buildingType, int techCategory, int techType) override;
    int getCurContribution() override;
    void setCurContribution(int value) override;
    double soldierLimitWithBonus(double limit) override;
    std::optional<float> getProductPrice(int index) override;
    void updateRoleInfo(bool newRole) override;
};
