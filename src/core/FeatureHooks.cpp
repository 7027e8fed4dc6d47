/*
 * Keeps one process-wide pointer to the installed hooks; it starts at a do-nothing object and
 * returns there on null, so featureHooks() can dereference it without a test.
 */
#include "core/FeatureHooks.h"

namespace {

struct NoFeatures final : FeatureHooks {
    int getFrighGuideProcessID(int) override { return 0; }
    void informServerTaskFinish(int, int, int, int) override {}
    int getCurContribution() override { return 0; }
    void setCurContribution(int) override {}
    double soldierLimitWithBonus(double limit) override { return limit; }
    std::optional<float> getProductPrice(int) override { return std::nullopt; }
    void updateRoleInfo(bool) override {}
};

NoFeatures g_noFeatures;
FeatureHooks* g_hooks = &g_noFeatures;

} // namespace

void installFeatureHooks(FeatureHooks* hooks) {
    // Only the pointer is stored; ownership stays with the caller.
    g_hooks = hooks ? hooks : &g_noFeatures;
}

FeatureHooks& featureHooks() {
    return *g_hooks;
}
