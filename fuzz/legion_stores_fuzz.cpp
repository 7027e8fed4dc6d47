// Arbitrary JSON replies into the legion hall's stores as the game connection delivers them: the first
// byte picks the reader (the workshop's slots 24020 and its produce, invite and harvest replies
// 24021-24023 of the kind the byte names; the tasks' and patrol's state 24024, a hand-in 24025, a reward
// collected 24026 on either kind; the store's goods 24027 and a purchase 24028), the rest is the whole
// reply's JSON text. Whatever the reply, nothing crashes and each list stays within itself: the store
// shows whole rows of six, the workshop lays its slots out two to a cell.
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "fuzz/PanelReplies.h"
#include "legionhall/ArmsProduction.h"
#include "legionhall/LegionReward.h"
#include "legionhall/LegionStore.h"

namespace {
using fuzzpanels::check;

struct Targets {
    engine::RefPtr<engine::Layer> stage;
    engine::RefPtr<ArmsProduction> workshops[2];
    engine::RefPtr<LegionReward> rewards[2];
    engine::RefPtr<LegionStore> stores[2];
};

Targets makeTargets() {
    player()->setLevel(30);
    Targets t;
    t.stage = fuzzpanels::newStage();
    for (int kind = 0; kind < 2; ++kind) {
        t.workshops[kind] = ArmsProduction::create(kind + 1);
        t.rewards[kind] = LegionReward::create(kind + 1);
        t.stores[kind] = LegionStore::create(kind + 1);
        fuzzpanels::addAll(t.stage.get(),
                           {t.workshops[kind].get(), t.rewards[kind].get(), t.stores[kind].get()});
    }
    return t;
}

void pick(const Targets& t, uint8_t first, engine::Object* reply) {
    const int kind = (first >> 7) & 1;
    switch (first % 8) {
    case 0: { // 24020: every slot in its place and a filler beside an odd one out
        ArmsProduction* workshop = t.workshops[kind].get();
        workshop->getWorkshopInfo(reply);
        check(workshop->getSlotDictionary()->count() ==
              workshop->getSlots()->count() + workshop->getSlots()->count() % 2);
        break;
    }
    case 1: // 24021, 24022, 24023
        t.workshops[kind]->clickBtnCallBack(reply);
        break;
    case 2: // 24024
        t.rewards[kind]->getLegionRewardData(reply);
        break;
    case 3: // 24025
        t.rewards[kind]->offerCallBack(reply);
        break;
    case 4: // 24026, the tasks' reward
        t.rewards[kind]->giveAwardCallBack(reply);
        break;
    case 5: // 24026, a patrol grade's reward
        t.rewards[kind]->XungiveAwardCallBack(reply);
        break;
    case 6: // 24027
        t.stores[kind]->getArenaData(reply);
        break;
    default: // 24028
        t.stores[kind]->onBuyShopCallBack(reply);
        break;
    }
    for (const auto& store : t.stores)
        check(!store->getRows() || store->getRows()->count() % 6 == 0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Targets t;
    return fuzzpanels::runReply(
        data, size, t, makeTargets, [](uint8_t first, engine::Object* reply) { pick(t, first, reply); },
        [] { return false; });
}
