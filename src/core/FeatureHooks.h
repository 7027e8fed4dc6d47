// FeatureHooks: what player state and Global ask of the features above them: the guide (the step that
// opens a fight mode, the report of a finished task), the legion (the spendable contribution), the
// buildings (the interior bonus on the soldier limit), the platform bridge (a recharge product's
// price) and the login SDK (the role report). The game implements these calls and start-up installs
// them.
//
// Until they are installed (benchmarks, fuzz targets) each answer is that of a feature freshly made
// with nothing loaded: no guide step (0), no contribution, no bonus, no product; reports go nowhere.
// Main thread only.
#pragma once

#include <optional>

class FeatureHooks {
public:
    // The guide step at which the fight mode opens; 0 when no step gates it.
    virtual int getFrighGuideProcessID(int fightKind) = 0;
    virtual void informServerTaskFinish(int eid, int buildingType, int techCategory, int techType) = 0;
    virtual int getCurContribution() = 0;
    virtual void setCurContribution(int value) = 0;
    // The soldier limit with the interior bonus applied.
    virtual double soldierLimitWithBonus(double limit) = 0;
    // The price of the recharge product with that index, none without such a product.
    virtual std::optional<float> getProductPrice(int index) = 0;
    virtual void updateRoleInfo(bool newRole) = 0;

protected:
    ~FeatureHooks() = default;
};

// The answers must be stateless and outlive every call; null restores the fresh-feature default.
void installFeatureHooks(FeatureHooks* hooks);
FeatureHooks& featureHooks();
