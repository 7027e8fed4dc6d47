// Arbitrary bytes as the replies the shops and the VIP panel read, through the client's own JSON reader:
// 20009 (the mystery stock), 20006 (goods and mystery slots), 20008 (a draw), 13052 (VIP), 15113 and
// 15114 (the exchange store), 15161 and 15160 (the month cards and a claim), 23039 (a level reward's
// claim), 23035 and 23036 (the recharge gift tiers and a claim), the recharge push "118" (through the
// payment controller's own subscription) and the authorisation push "119" (through the share page's).
// Whatever the server sends, nothing crashes; a counted mystery stock never goes below none left, a
// goods purchase takes the price shown from the gold and records every piece of equipment it names, the
// VIP panel's level and progress stay within its table, the store shows the balance the player holds,
// the month cards' claimable count is never below 0 nor above the cards, the welfare flag on exactly
// while one is left; every level reward row keeps a state of 0, 1 or 2; the gift tiers' claim button is
// never on without a tier; a recharge push moves the gold only in the direction of its credit and
// clears the doubled recharge; an authorisation marks no share row but the one opened last.
//
// The panels are built once a process (their layouts, tables and sheets are what made an input cost a
// few hundredths of a second); each input starts from the same state: the player's balances and VIP
// level, the mystery stock, the equipment gained, the level rewards' states and the share rows' marks
// are put back, and the pages a reply rebuilds from nothing are rebuilt by the reply itself.
#include "config/GoodsConfig.h"
#include "config/SellPropEquipcfg.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/EquipListModel.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "login/QuickSdkController.h"
#include "net/base/CJsonReader.h"
#include "net/base/NetReply.h"
#include "rewards/GrowUpReward.h"
#include "rewards/RechargeGiftPanel.h"
#include "rewards/RewardByMonth.h"
#include "rewards/ShareBlog.h"
#include "shop/HonorStore.h"
#include "shop/HonorStoreController.h"
#include "shop/SuperShop.h"
#include "shop/VipPanel.h"
#include "widgets/XButton.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

constexpr int kGold = 1000;
constexpr int kHonour = 500;
// The goods rows' sale type of equipment.
constexpr int kEquipment = 1;

// Three share channels, the first two not yet authorised, as the share page's 23024 gives them.
constexpr const char* kShareInfo =
    R"({"flag":1,"body":{"InvitationCode":"AB12","ShareInfo":{)"
    R"("1":{"ShareType":1,"Status":1,"IsOk":0,"WeiboURL":"https://example.com/a"},)"
    R"("2":{"ShareType":2,"Status":1,"IsOk":0,"WeiboURL":"https://example.com/b"},)"
    R"("3":{"ShareType":3,"Status":1,"IsOk":1,"WeiboURL":""}}}})";

struct Panels {
    engine::RefPtr<SuperShop> mystery;
    engine::RefPtr<SuperShop> goods;
    engine::RefPtr<SuperShop> lottery;
    engine::RefPtr<VipPanel> vip;
    engine::RefPtr<HonorStoreController> store;
    engine::RefPtr<RewardByMonth> cards;
    engine::RefPtr<GrowUpReward> levels;
    std::vector<std::string> levelStates; // each row's state as built, by row from 1
    engine::RefPtr<RechargeGiftPanel> gifts[2];
    engine::RefPtr<ShareBlog> share;
    std::set<engine::Node*> sceneAsBuilt; // the running scene's children once the panels stand
};

Panels& panels() {
    static Panels* made = [] {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        engine::Director* director = engine::Director::sharedDirector();
        director->runWithScene(engine::Scene::create());
        director->step(0);
        auto* p = new Panels;
        p->mystery = engine::RefPtr<SuperShop>::adopt(new SuperShop(SuperShop::kMysteryKind));
        p->goods = engine::RefPtr<SuperShop>::adopt(new SuperShop(SuperShop::kGoodsKind));
        p->goods->refresh();
        p->lottery = engine::RefPtr<SuperShop>::adopt(new SuperShop(SuperShop::kLotteryKind));
        p->vip = VipPanel::create();
        p->store = engine::RefPtr<HonorStoreController>::adopt(
            new HonorStoreController(kHonorStoreDrillGround, false));
        p->cards = RewardByMonth::create();
        p->levels = GrowUpReward::create();
        if (p->levels)
            if (engine::Dictionary* rows = p->levels->getRewardTable())
                for (unsigned int i = 1; i <= rows->count(); ++i) {
                    auto* row = dynamic_cast<engine::Dictionary*>(rows->objectForKey(std::to_string(i)));
                    p->levelStates.push_back(row ? row->valueForKey("openState")->getCString() : "");
                }
        p->gifts[0] = RechargeGiftPanel::create(14);
        p->gifts[1] = RechargeGiftPanel::create(15);
        p->share = ShareBlog::create();
        check(p->share != nullptr);
        engine::RefPtr<engine::Object> info(CJsonReader::CJsonToObject(kShareInfo, std::strlen(kShareInfo)));
        p->share->ReturnInfo(info.get());
        check(p->share->getChannels().size() == 3);
        Singleton<QuickSdkController>::instance()->init();
        engine::AutoreleasePool::current().drain();
        if (engine::Array* children = director->getRunningScene()->getChildren())
            for (engine::Object* child : *children)
                p->sceneAsBuilt.insert(static_cast<engine::Node*>(child));
        return p;
    }();
    return *made;
}

// What an input may have changed, put back as the panels were built.
void reset(Panels& p) {
    PlayerInfo* player = ::player();
    player->setGold(kGold);
    player->setHonor(kHonour);
    player->setVipLevel(0);
    goods()->removeMysterious();
    if (engine::Dictionary* rows = p.levels ? p.levels->getRewardTable() : nullptr)
        for (unsigned int i = 1; i <= rows->count() && i <= p.levelStates.size(); ++i)
            if (auto* row = dynamic_cast<engine::Dictionary*>(rows->objectForKey(std::to_string(i))))
                row->setObject(engine::String::create(p.levelStates[i - 1]), "openState");
    for (int row = 1; row <= 3; ++row)
        if (engine::Dictionary* entry = p.share->entryOf(row))
            entry->setObject(engine::String::create(row == 3 ? "1" : "0"), "IsOk");
}

// What an input put on the running scene (its toasts and reward effects, whose actions a step of no
// time never ends), taken off again: left there, every later step walked them all.
void clearScene(const Panels& p) {
    engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
    engine::Array* children = scene ? scene->getChildren() : nullptr;
    if (!children) return;
    std::vector<engine::RefPtr<engine::Node>> added;
    for (engine::Object* child : *children)
        if (!p.sceneAsBuilt.count(static_cast<engine::Node*>(child)))
            added.emplace_back(static_cast<engine::Node*>(child));
    for (const engine::RefPtr<engine::Node>& node : added)
        node->removeFromParentAndCleanup(true);
}

// The equipment gained, taken out again.
void dropGainedEquipment() {
    EquipListModel* equips = Singleton<EquipListModel>::instance();
    std::vector<int> ids;
    if (engine::Dictionary* all = equips->getAllEquipInfo())
        for (engine::DictElement* e : *all)
            ids.push_back(static_cast<int>(e->getIntKey()));
    for (int id : ids)
        equips->removeEquipModelById(id);
}

// The positive equipment ids of a purchase reply's "Result".
std::set<int> boughtIds(engine::Object* reply) {
    std::set<int> ids;
    engine::Dictionary* body = NetReply::body(reply);
    auto* result = body ? dynamic_cast<engine::Array*>(body->objectForKey("Result")) : nullptr;
    if (!result) return ids;
    for (engine::Object* o : *result) {
        int id = 0;
        if (auto* i = dynamic_cast<engine::Integer*>(o))
            id = i->getValue();
        else if (auto* s = dynamic_cast<engine::String*>(o))
            id = s->intValue();
        if (id > 0) ids.insert(id);
    }
    return ids;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet;
    Panels& p = panels();
    if (size == 0) return 0;
    reset(p);
    const uint8_t form = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    engine::RefPtr<engine::Object> held(CJsonReader::CJsonToObjectHaveInt(text.c_str(), text.size()));
    auto* reply = dynamic_cast<engine::Dictionary*>(held.get());
    PlayerInfo* player = ::player();
    switch (form % 10) {
    case 0: {
        SuperShop* shop = p.mystery.get();
        shop->refreshSecret(reply);
        const int index = form % 5;
        shop->clickEvent(engine::Integer::create(index));
        SellPropEquipcfg* slot = goods()->getmysteriousByPosid(index + 1);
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
        SuperShop* shop = p.goods.get();
        shop->clickEvent(engine::Integer::create(form % 9));
        const long long gold = player->getGold();
        shop->onEquipResourceCallBack(reply);
        // The price shown leaves the gold; copper packs and props leave the equipment as it was, and
        // each piece of equipment the reply names is recorded.
        check(player->getGold() == gold - shop->getPrice());
        EquipListModel* equips = Singleton<EquipListModel>::instance();
        const std::set<int> ids = boughtIds(reply);
        check(equips->getEquipCount() <= static_cast<int>(ids.size()));
        SellPropEquipcfg* row = goods()->getPropEquipcfgByType(shop->getGoodsIndex() + 1);
        if (row && row->getSaleType() == kEquipment && NetReply::body(reply))
            for (int id : ids)
                check(equips->hasEquip(id));
        break;
    }
    case 2:
        p.lottery->onLotteryResourceCallBack(reply);
        break;
    case 3: {
        VipPanel* vip = p.vip.get();
        if (!vip) break;
        vip->getVipInfo(reply);
        check(vip->getTotalPay() >= 0);
        check(vip->getTotalPay() <= std::max(0, vip->thresholdOf(vip->getTopLevel())) ||
              vip->getInfoReplies() == 0 || !reply);
        break;
    }
    case 4: {
        HonorStoreController* store = p.store.get();
        store->getServerData(reply);
        store->ExchangeSuccess(reply);
        // The store shows the balance the player holds.
        if (HonorStore* shown = store->getStore())
            if (engine::LabelTTF* label = shown->getBalanceLabel())
                check(!NetReply::body(reply) || label->getString() == std::to_string(player->getHonor()));
        break;
    }
    case 5: {
        RewardByMonth* cards = p.cards.get();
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
        GrowUpReward* levels = p.levels.get();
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
        RechargeGiftPanel* gifts = p.gifts[form % 2].get();
        RechargeGiftType* tiers = gifts ? gifts->getTypes() : nullptr;
        if (!tiers) break;
        // A panel's first tier is the one chosen, as when it opens.
        tiers->TableListCellWithSelected(nullptr, 0);
        tiers->getServerData(reply);
        tiers->TableListCellWithSelected(nullptr, form % 3);
        tiers->callFuncReward(reply);
        const bool any = tiers->getTiers() && tiers->getTiers()->count() > 0;
        check(any || !tiers->getClaimButton() || !tiers->getClaimButton()->getEnabled());
        break;
    }
    case 8: {
        player->setRechargeDoulble(1);
        const long long gold = player->getGold();
        GameEventListener::shareGameEventListener()->dispatcherEvent("118", reply);
        auto* body = reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("body")) : nullptr;
        const long long credit = body ? body->valueForKey("Gold")->int64Value() : 0;
        check(credit >= 0 ? player->getGold() >= gold : player->getGold() <= gold);
        check(player->getRechargeDoulble() == (body ? 0 : 1));
        break;
    }
    default: {
        ShareBlog* share = p.share.get();
        const int opened = 1 + form / 10 % 3;
        share->callWeb(opened);
        GameEventListener::shareGameEventListener()->dispatcherEvent("119", reply);
        for (int row = 1; row <= 3; ++row)
            if (row != opened)
                check(share->entryOf(row)->valueForKey("IsOk")->intValue() == (row == 3 ? 1 : 0));
        break;
    }
    }
    engine::Director::sharedDirector()->step(0);
    clearScene(p);
    dropGainedEquipment();
    quiet.clear();
    engine::AutoreleasePool::current().drain();
    return 0;
}
