// The backpack's sale (16004: props and gems, for currency or by decomposition) and the bag expansion
// (13063, offered by the locked row).
#include "inventory/BackpackPanel.h"

#include "config/GoodsConfig.h"
#include "config/PropConfig.h"
#include "config/TreasureData.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/StringUtils.h"
#include "core/model/BackPackModel.h"
#include "core/model/BackPackModelList.h"
#include "core/model/EquipListModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "guide/TaskIndexController.h"
#include "inventory/NumInputPanel.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include "net/base/ReplyNumber.h"
#include <cmath>

namespace {
constexpr int kEquip = 1;
constexpr int kProp = 2;
constexpr int kGem = 10;
// The lowest quality that asks before a sale: 3 is sold without a question, 4 brings up the tip.
constexpr int kValuable = 4;
// Sale types as the prop and gem rows hold them. showSaleKind compares with the same 3 and 2 for
// the icon and the button.
constexpr int kSaleCurrency = 3;
constexpr int kSaleDecompose = 2;

// The defaults mean "not for sale". The other two fields carry meaning once sellable is true, that
// is, once a table row was found.
struct SaleInfo {
    bool sellable = false;
    int quality = 0;
    int saleType = 0;
};

// Props are looked up by goods id and gems by equip type. Other goods kinds, a null entry and a
// missing row all keep the defaults, which makes onBtnSell stop.
SaleInfo saleOf(const BackPackModel* entry) {
    SaleInfo info;
    if (!entry) return info;
    // The local variable hides the function of the same name, so the call needs the leading
    // colons.
    GoodsConfig* goods = ::goods();
    if (entry->getGoodsType() == kProp) {
        if (PropConfig* cfg = goods->getPropConfigByType(entry->getGoodsId()))
            info = {true, cfg->getQuality(), cfg->getSaleType()};
    } else if (entry->getGoodsType() == kGem) {
        if (TreasureData* cfg = goods->getEquipGemCfgBytype(entry->getEquipType()))
            info = {true, cfg->getGemQuality(), cfg->getSaleType()};
    }
    return info;
}

// memo: what the sale is for, which its reply reads back.
void sendSale(BackpackPanel* panel, const BackPackModel* entry, int count, XButton* button,
              engine::Dictionary* memo) {
    engine::Dictionary* params = engine::Dictionary::create();
    // The request names the slot and the number, not the item, so the position must be the entry's
    // own.
    params->setObject(engine::Integer::create(entry->getPosition()), "Position");
    params->setObject(engine::Integer::create(count), "GoodsNum");
    panel->request(BackpackPanel::kSellType, params, callfuncO_selector(BackpackPanel::onMsgSellItem),
                   {.textButton = button, .spinner = true, .data = memo});
}
} // namespace

// A sale passes through here, then sellSuperiorQualityProp, then perhaps the quantity panel, and
// ends in sendSale. Valuable goods take the confirming tip between the first two.
void BackpackPanel::onBtnSell() {
    if (!texts()->isCompletedIndex()) return;
    // A sale made under the task guide ends the guide's step, as a use does.
    TaskIndexController* task = tasks();
    if (task->getNumbyTag("markflag") == 101) task->removeAndUpdate();
    const SaleInfo sale = saleOf(m_pSelected.get());
    // The pending test keeps a second press from sending another sale before the first is
    // answered.
    if (!sale.sellable || isRequestPending()) return;
    if (sale.quality < kValuable) {
        sellSuperiorQualityProp();
        return;
    }
    // The two sale types are asked about in different words. A valuable entry of another sale type
    // has no question, so it goes no further.
    const char* key = sale.saleType == kSaleCurrency    ? "sellBackPackQualityTile"
                      : sale.saleType == kSaleDecompose ? "sellBackPackQualityTile1"
                                                        : nullptr;
    if (!key) return;
    Tip::showTip(text(key), this, callfunc_selector(BackpackPanel::sellSuperiorQualityProp), nullptr, nullptr,
                 false);
}

// Serves the lower qualities too, which come straight from the button. Selection and pending state
// are tested again because, on the way through the tip, time passes between the press and this
// call.
void BackpackPanel::sellSuperiorQualityProp() {
    BackPackModel* entry = m_pSelected.get();
    if (!entry || isRequestPending()) return;
    const int count = entry->getGoodsNum();
    // A stack of five props offers 1 to 5. A single prop or a gem has nothing to choose and is
    // sent as one.
    if (entry->getGoodsType() == kProp && count >= 2) {
        const int mode = saleOf(entry).saleType == kSaleDecompose ? 2 : 0;
        // The table is locked only if the panel did open, since it is the panel's two callbacks
        // that unlock it.
        if (NumInputPanel::showPanel(mode, this, callfuncO_selector(BackpackPanel::onPanelCBEnter),
                                     callfuncO_selector(BackpackPanel::onPanelCBCancel), 1, count, 0, 0) &&
            m_pTable)
            m_pTable->setIsScroll(false);
        return;
    }
    sendSale(this, entry, 1, m_pSellBtn, actionMemo(1));
}

void BackpackPanel::onPanelCBEnter(engine::Object* quantity) {
    // Unlocking comes before the tests, so a quantity that is turned down still leaves the list
    // scrollable.
    if (m_pTable) m_pTable->setIsScroll(true);
    auto* number = dynamic_cast<engine::Integer*>(quantity);
    BackPackModel* entry = m_pSelected.get();
    if (!number || !entry || number->getValue() < 1) return;
    sendSale(this, entry, number->getValue(), m_pSellBtn, actionMemo(number->getValue()));
}

void BackpackPanel::onPanelCBCancel(engine::Object*) {
    if (m_pTable) m_pTable->setIsScroll(true);
}

// Removes the local record of what was sold, books the gain, and hands the remaining number to
// askAfterAction.
void BackpackPanel::onMsgSellItem(engine::Object* reply) {
    // The entry sold is the one the sale was sent for, wherever the selection is now.
    const Action sale = actionOf(reply);
    BackPackModel* sold = sale.entry.get();
    if (!sold) return;
    BackPackModelList* bag = ::bag();
    // A gem is kept in two places, the bag's list and the goods tables, and has to leave both.
    // Equipment has its record in the equipment list.
    if (sold->getGoodsType() == kGem) {
        bag->removeWarBookOrTreasure(sold->getGoodsId(), kGem);
        goods()->removeTreasureByGemId(sold->getGoodsId());
    } else if (sold->getGoodsType() == kEquip) {
        Singleton<EquipListModel>::instance()->removeEquipModelById(sold->getGoodsId());
    }
    // Each level of the reply may be absent. The gain is then skipped, but askAfterAction below
    // still runs.
    engine::Dictionary* body = NetReply::body(reply);
    auto* gain = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("SaleGain")) : nullptr;
    auto* gains = gain ? dynamic_cast<engine::Array*>(gain->objectForKey("Gain")) : nullptr;
    if (gains) {
        const int goodsId = ReplyNumber::intOf(gain, "GoodsId");
        const int rewardType = ReplyNumber::intOf(gain, "RewardType");
        const bool mailed = ReplyNumber::intOf(gain, "Mailed") >= 1;
        PlayerInfo* player = ::player();
        LanguageManager* lang = texts();
        for (engine::Object* o : *gains) {
            // A mailed gain is announced once and not booked, so the loop ends at its first
            // element.
            if (mailed) {
                toast("Tipbackpack");
                break;
            }
            const int amount = ReplyNumber::intOf(o);
            // Reward type 2 is an item, which is only announced here. Type 3 is a coin, which is
            // also added to the player: goods id 1 to the gold, another id to the copper.
            if (rewardType == 2) {
                toast("shopSellTip1", {lang->getPropNameByType(goodsId), std::to_string(amount)});
            } else if (rewardType == 3) {
                if (goodsId == 1)
                    player->setGoldAdd(amount);
                else
                    player->setCopperAdd(amount);
                toast("shopSellTip", {lang->getCoinNameByType(goodsId), std::to_string(amount)});
            }
        }
    }
    // Selling 2 of a stack of 5 passes on 3.
    askAfterAction(sale, ReplyNumber::subtract(sold->getGoodsNum(), sale.count));
}

// Both the offer and the payment check take the price from here, so the number shown and the
// number compared follow one rule. A player with a VIP level gets it through getGoldPrice.
int BackpackPanel::expansionCost() {
    if (player()->getVipLevel() > 0) return global()->getGoldPrice(static_cast<float>(kExpansionPrice));
    return kExpansionPrice;
}

void BackpackPanel::showExpansionOffer() {
    const std::string cost = StringUtils::floatToString(std::ceil(static_cast<float>(expansionCost())));
    Tip::showTip(text("openBackPackTip", {cost}), this,
                 callfunc_selector(BackpackPanel::onPanelCBExtensionOK), nullptr, nullptr, false);
}

// Also the callback given to the shortage window, so the price and the gold are read afresh on
// each call. Gold equal to the cost is enough; with a cost of 50 and 30 gold, a shortage of 20 is
// reported.
void BackpackPanel::onPanelCBExtensionOK() {
    const int cost = expansionCost();
    const int gold = player()->getGold();
    if (cost <= gold) {
        // A refusal shows nothing here: the connection shows the server's general error itself.
        request(kExpandType, nullptr, callfuncO_selector(BackpackPanel::onMsgExpandBag),
                {.quiet = true, .stores = true});
        return;
    }
    panels()->showGoodsNotEnough(1, cost - gold, this, callfunc_selector(BackpackPanel::onPanelCBExtensionOK),
                                 nullptr, nullptr);
}

// Size and fullness are taken from the reply rather than worked out here. Without a body nothing
// changes.
void BackpackPanel::onMsgExpandBag(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    BackPackModelList* bag = ::bag();
    bag->setFull(ReplyNumber::intOf(body, "Full"));
    bag->setSize(ReplyNumber::intOf(body, "Size"));
    // The reply brings the cost, not the new balance, so the balance is worked out here: 100 gold
    // less 30 leaves 70. The wide type keeps the subtraction from overflowing, and the result is
    // held at 0 or above before it is sent.
    const long long left =
        static_cast<long long>(player()->getGold()) - ReplyNumber::intOf(body, "Cost", ReplyNumber::kPrice);
    // The new balance is announced as an event instead of being set on the player here.
    GameEventListener::shareGameEventListener()->dispatcherEvent(
        "PLAYER_RESET_GOLD_EVENT",
        engine::Integer::create(ReplyNumber::saturated(std::max<long long>(left, 0))));
    // Keeps the current row and column, so the selection stays in place while the list is rebuilt
    // at its new size.
    refresh(true, m_nSelectedRow, m_nSelectedCol);
    toast("expandBagTip");
}
