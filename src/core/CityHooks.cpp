/*
 * Routes city calls through one global pointer that starts at a do-nothing object, so cityHooks()
 * works before any install.
 */
#include "core/CityHooks.h"

namespace {

struct NoCity final : CityHooks {
    int getBtnPriority(MainUI&) override { return 0; }
    void clickChargeHD(MainUI&) override {}
    void otherMoney(MainUI&) override {}
    void setName(MainUI&, const std::string&) override {}
    void setCamp(MainUI&, int) override {}
    void flashingGround(MainUI&, int, bool) override {}
    engine::Node* getGoldLabel(MainUI&) override { return nullptr; }
    engine::Node* getCopperLabel(MainUI&) override { return nullptr; }
    engine::Node* getUserHead(MainUI&) override { return nullptr; }
    void chackCanGet() override {}
    void setUpgradeEffectType(int) override {}
};

NoCity g_noCity;
// Needs only an address, so it is set before dynamic initialisers run.
CityHooks* g_hooks = &g_noCity;

} // namespace

void installCityHooks(CityHooks* hooks) {
    // Null selects g_noCity, keeping the dereference in cityHooks() valid.
    g_hooks = hooks ? hooks : &g_noCity;
}

CityHooks& cityHooks() {
    return *g_hooks;
}
