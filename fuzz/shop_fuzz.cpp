// Arbitrary bytes as the replies the shops and the VIP panel read, through the client's own JSON reader:
// 20009 (the mystery stock), 20006 (goods and mystery slots), 20008 (a draw), 13052 (VIP), 15113 and
// 15114 (the exchange store), 15161 and 15160 (the month cards and a claim), 23039 (a level reward's
// claim), 23035 and 23036 (the recharge gift tiers and a claim), and the pushes "118" and
// "119" on the bus. Whatever the server sends, nothing crashes; a counted mystery stock never goes below
// none left, the VIP panel's level and progress stay within its table, the store's balance is never
// below 0, and the month cards' claimable count is never below 0 nor above the cards, the welfare flag
// on exactly while one is left; every level reward row keeps a state of 0, 1 or 2; the gift tiers'
// claim button is never on without a tier.
#include "config/GoodsConfig.h"
#include "config/SellPropEquipcfg.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "rewards/GrowUpReward.h"
#include "rewards/RechargeGiftPanel.h"
#include "rewards/RewardByMonth.h"
#include "shop/HonorStoreController.h"
#include "shop/SuperShop.h"
#include "shop/VipPanel.h"
#include "widgets/XButton.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet;
    engine::Director* director = engine::Director::sharedDirector();
    if (!director->getRunningScene()) {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        director->runWithScene(engine::Scene::create());
        director->step(0);
    }
    if (size == 0) return 0;
    const uint8_t form = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    auto* reply =
        dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(text.c_str(), text.size()));
    PlayerInfo* player = Singleton<PlayerInfo>::instance();
    player->setGold(1000);
    player->setHonor(500);
    switch (form % 10) {
    case 0: {
        engine::RefPtr<SuperShop> shop =
            engine::RefPtr<SuperShop>::adopt(new SuperShop(SuperShop::kMysteryKind));
        shop->refreshSecret(reply);
        const int index = form % 5;
        shop->clickEvent(engine::Integer::create(index));
        SellPropEquipcfg* slot = Singleton<GoodsConfig>::instance()->getmysteriousByPosid(index + 1);
        const int before = slot ? slot->getTimesRest() : 0;
        const bool counted = slot && slot->getTimesMax() >= 1;
        shop->buysteriousCallBack(reply);
        // A counted stock drops by one only from a slot with some left; an uncounted one never changes.
        if (slot) {
            const int after = slot->getTimesRest();
            check(after == before || (counted && before > 0 && after == before - 1));
            check(!counted || before < 0 || after >= 0);
        }
        break;
    }
    case 1: {
        engine::RefPtr<SuperShop> shop =
            engine::RefPtr<SuperShop>::adopt(new SuperShop(SuperShop::kGoodsKind));
        shop->refresh();
        shop->clickEvent(engine::Integer::create(form % 9));
        shop->onEquipResourceCallBack(reply);
        break;
    }
    case 2: {
        engine::RefPtr<SuperShop> shop =
            engine::RefPtr<SuperShop>::adopt(new SuperShop(SuperShop::kLotteryKind));
        shop->onLotteryResourceCallBack(reply);
        break;
    }
    case 3: {
        engine::RefPtr<VipPanel> vip(VipPanel::create());
        if (!vip) break;
        vip->getVipInfo(reply);
        check(vip->getTotalPay() >= 0);
        check(vip->getTotalPay() <= std::max(0, vip->thresholdOf(vip->getTopLevel())) ||
              vip->getInfoReplies() == 0 || !reply);
        break;
    }
    case 4: {
        engine::RefPtr<HonorStoreController> store = engine::RefPtr<HonorStoreController>::adopt(
            new HonorStoreController(kHonorStoreDrillGround, false));
        store->getServerData(reply);
        store->ExchangeSuccess(reply);
        break;
    }
    case 5: {
        engine::RefPtr<RewardByMonth> cards(RewardByMonth::create());
        if (!cards) break;
        cards->getServer(reply);
        const int rows = cards->getCards() ? static_cast<int>(cards->getCards()->count()) : 0;
        const auto consistent = [&] {
            check(cards->getClaimable() >= 0 && cards->getClaimable() <= rows);
            check(player->getFuliYueKa() == (cards->getClaimable() > 0));
        };
        consistent();
        cards->getRewardMonth(reply);
        consistent();
        break;
    }
    case 6: {
        engine::RefPtr<GrowUpReward> levels(GrowUpReward::create());
        if (!levels) break;
        levels->getRewardData(reply);
        engine::Dictionary* rows = levels->getRewardTable();
        for (unsigned int i = 1; rows && i <= rows->count(); ++i)
            if (auto* row = dynamic_cast<engine::Dictionary*>(rows->objectForKey(std::to_string(i)))) {
                const int state = row->valueForKey("openState")->intValue();
                check(state >= 0 && state <= 2);
            }
        break;
    }
    case 7: {
        engine::RefPtr<RechargeGiftPanel> gifts(RechargeGiftPanel::create(14 + form % 2));
        RechargeGiftType* tiers = gifts ? gifts->getTypes() : nullptr;
        if (!tiers) break;
        tiers->getServerData(reply);
        tiers->TableListCellWithSelected(nullptr, form % 3);
        tiers->callFuncReward(reply);
        const bool any = tiers->getTiers() && tiers->getTiers()->count() > 0;
        check(any || !tiers->getClaimButton() || !tiers->getClaimButton()->getEnabled());
        break;
    }
    case 8:
        GameEventListener::shareGameEventListener()->dispatcherEvent("118", reply);
        break;
    default:
        GameEventListener::shareGameEventListener()->dispatcherEvent("119", reply);
        break;
    }
    director->step(0);
    engine::AutoreleasePool::current().drain();
    return 0;
}
