// The gold prices of Global: the VIP discount, speed-ups, resource purchases, action points and pots,
// and the local application of one reward or payment entry.
//
// The client only shows these prices; the server charges the real one.
#include "core/Global.h"

#include "core/LegionPort.h"
#include "core/PlayerInfo.h"
#include "core/model/BackPackModelList.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/base/ResourcePath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using engine::Array;
using engine::Dictionary;
using engine::String;

namespace {

constexpr const char* kSpeedCfgFile = "config/city/tb_cfg_speed.plist";
// The running price the shop sale fallback starts from.
constexpr float kShopSaleStart = 10000;
// k3 of the shop sale fallback.
constexpr float kShopSaleK3 = 100000000;

Dictionary* readTable(const std::string& path) {
    if (!engine::FileUtils::sharedFileUtils()->isFileExist(path)) return nullptr;
    return engine::PropertyList::dictionaryFromFile(path);
}

// The sum is formed in 64 bits and then clamped, so a balance near INT32_MAX stops there instead
// of overflowing.
int saturatedAdd(int a, int b) {
    return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(a) + b, INT32_MIN, INT32_MAX));
}

float floatOf(const Dictionary* d, const char* key) {
    return d ? d->valueForKey(key)->floatValue() : 0;
}

// raw = (x * k1) / ((k2 * x) / (x + k3) + 1), in single precision.
float resourcePriceRaw(float x, float k1, float k2, float k3) {
    // With x = 100, k1 = 2, k2 = 1 and k3 = 100 this is 100 / 200 + 1 = 1.5, and the price is 200
    // / 1.5, about 133.3.
    float denominator = (k2 * x) / (x + k3) + 1;
    return denominator == 0 ? 0 : (x * k1) / denominator;
}

} // namespace

void Global::setGoldDiscount(Dictionary* d) {
    // Replaced, never appended: a second login must not leave the first login's rows in front.
    m_goldDiscount.clear();
    // The index is the VIP level, so slot 0 holds the full price for VIP 0 and row "1" lands at
    // index 1. The vector is therefore non-empty after a call, even with a null table.
    m_goldDiscount.push_back(1.0f);
    if (!d) return;
    for (unsigned int i = 1; i <= d->count(); ++i)
        m_goldDiscount.push_back(d->valueForKey(std::to_string(i))->floatValue());
}

float Global::discountFactor() const {
    if (m_goldDiscount.empty()) return 1.0f; // before the first login: the full price
    unsigned int vip = static_cast<unsigned int>(player()->getVipLevel());
    // A level beyond the table takes its last factor: with three rows the size is 4, so VIP 6
    // reads index 3.
    if (vip >= m_goldDiscount.size()) vip = static_cast<unsigned int>(m_goldDiscount.size() - 1);
    return m_goldDiscount[vip];
}

unsigned int Global::getGoldDiscount(float price) const {
    float p = price * discountFactor();
    // Three decimals are kept before rounding up, so 100 x 0.95 stays 95.
    double q = std::trunc(static_cast<double>(p) * 1000);
    float r = static_cast<float>(q / 1000);
    // Written as a negation so that NaN, which fails every comparison, also ends as 0 rather than
    // reaching the integer cast.
    if (!(r > 0)) return 0;
    // As a float, UINT32_MAX rounds up to 2^32. Values at or above it would not fit the cast
    // below, which is undefined for them.
    if (r >= static_cast<float>(UINT32_MAX)) return UINT32_MAX;
    return static_cast<unsigned int>(std::ceil(r));
}

int Global::getGoldPrice(float price) const {
    // Widening first keeps a price above INT32_MAX positive on its way into saturated().
    return ReplyNumber::saturated(static_cast<long long>(getGoldDiscount(price)));
}

// Returns the price before the VIP discount; getQuickenCostGold applies that afterwards. A time
// outside all bands costs 0.
int Global::countBuildingMakeCost(int seconds) const {
    if (!m_pCommonCfg) return 0;
    auto* bands = dynamic_cast<Array*>(m_pCommonCfg->objectForKey("SpeedUpCost"));
    if (!bands) return 0;
    for (engine::Object* o : *bands) {
        auto* row = dynamic_cast<Dictionary*>(o);
        if (!row) continue;
        // Both ends are inclusive and the first match wins, so a second shared by two bands is
        // priced by the earlier one. At 0.5 gold per second, 45 seconds make 22.5 and cost 23.
        if (row->valueForKey("TMin")->intValue() <= seconds &&
            seconds <= row->valueForKey("TMax")->intValue()) {
            double price = std::ceil(static_cast<double>(seconds) * row->valueForKey("Gold")->doubleValue());
            return ReplyNumber::toInt(price);
        }
    }
    return 0;
}

// Buildings and the academy use the time bands, other kinds a power curve read from the speed
// table. The curve path overwrites m_k1 to m_k4, which is why this method is not const.
int Global::getQuickenCostGold(float seconds, QuickenType kind) {
    if (kind == kQuickenBuilding || kind == kQuickenAcademy) {
        int price = countBuildingMakeCost(ReplyNumber::toInt(seconds));
        return getGoldPrice(static_cast<float>(price));
    }
    Dictionary* speed = readTable(ResourcePath::resourcePath(kSpeedCfgFile));
    auto* row = speed ? dynamic_cast<Dictionary*>(speed->objectForKey(std::to_string(kind))) : nullptr;
    // A missing table or row sets all four coefficients to 0, which makes the price 0 and leaves
    // nothing from the previous kind behind.
    m_k1 = static_cast<float>(row ? row->valueForKey("k1")->doubleValue() : 0);
    m_k2 = static_cast<float>(row ? row->valueForKey("k2")->doubleValue() : 0);
    m_k3 = static_cast<float>(row ? row->valueForKey("k3")->doubleValue() : 0);
    m_k4 = static_cast<float>(row ? row->valueForKey("k4")->doubleValue() : 0);
    // Placed after the coefficients are stored, so they match the requested kind even when no time
    // is left. It also keeps zero and negative bases out of pow.
    if (seconds <= 0) return 0;
    // With k1 = 2, k2 = 1, k3 = 0 and k4 = 5, ten seconds give 5 + 2 * (10 - 1) = 23.
    float raw = m_k4 + m_k1 * (std::pow(seconds, m_k2) - std::pow(seconds, m_k3));
    // Rounding up happens here and again after the discount: 22.4 becomes 23, and at a factor of
    // 0.5 the 11.5 becomes 12.
    return getGoldPrice(std::ceil(raw));
}

int Global::countGoldBuyResources(int amount, CoinType coin) const {
    const float x = static_cast<float>(amount);
    auto* formula = m_pFormula ? dynamic_cast<Dictionary*>(m_pFormula->objectForKey("1")) : nullptr;
    if (formula) {
        float raw =
            resourcePriceRaw(x, floatOf(formula, "k1"), floatOf(formula, "k2"), floatOf(formula, "k3"));
        return getGoldPrice(std::ceil(raw));
    }
    // Safety net when the login carried no formula: a price pair from the shop sale rows of the coin.
    Dictionary* sale = readTable(Singleton<PathManager>::instance()->getvipPopERCfgFile());
    auto* res = sale ? dynamic_cast<Dictionary*>(sale->objectForKey("Res")) : nullptr;
    // Both pairs start alike, so without a matching row the denominator is 1 and the raw price is
    // 10000 times the amount.
    float firstK1 = kShopSaleStart, firstK2 = 0;
    float secondK1 = kShopSaleStart, secondK2 = 0;
    float running = kShopSaleStart;
    if (res) {
        for (engine::DictElement* e : *res) {
            auto* row = dynamic_cast<Dictionary*>(e->getObject());
            if (!row || row->valueForKey("CoinType")->intValue() != coin) continue;
            const float addPercent = floatOf(row, "AddPercent");
            // The limit is fixed here, so the last qualifying row in iteration order supplies the
            // first pair.
            if (addPercent <= 10000) {
                firstK1 = floatOf(row, "kPrice1");
                firstK2 = floatOf(row, "kPrice2");
            }
            // Here the limit moves: each accepted row replaces it with its own kPrice1. After a
            // row priced 3000, a row with AddPercent 4000 is passed over for this pair, so the
            // result depends on iteration order.
            if (addPercent <= running) {
                running = floatOf(row, "kPrice1");
                secondK1 = running;
                secondK2 = floatOf(row, "kPrice2");
            }
        }
    }
    // The pair with the lower k1 is used, and a tie goes to the first.
    const bool useFirst = firstK1 <= secondK1;
    float raw =
        resourcePriceRaw(x, useFirst ? firstK1 : secondK1, useFirst ? firstK2 : secondK2, kShopSaleK3);
    return getGoldPrice(std::ceil(raw));
}

int Global::getBuyActionCost(int n) const {
    auto* costs =
        m_pCommonCfg ? dynamic_cast<Dictionary*>(m_pCommonCfg->objectForKey("ActPointCost")) : nullptr;
    int price = 0;
    if (costs) {
        int entries = static_cast<int>(costs->count());
        // Purchases past the end of the table keep the last price: with five entries, n = 8 reads
        // key "5". This relies on keys numbered from 1 without gaps.
        int step = n > entries ? entries : n;
        price = costs->valueForKey(std::to_string(step))->intValue();
    }
    return getGoldPrice(static_cast<float>(price));
}

// The fixed prices still pass through the VIP discount, so a factor of 0.5 turns 150 into 75.
// Other kinds cost 0.
int Global::getJubaoOpenCost(int kind) const {
    if (kind == 2) return getGoldPrice(150);
    if (kind == 3) return getGoldPrice(300);
    return 0;
}

// The meaning of value depends on type: for type 1 it is the equipment id and kind its type, for
// type 3 it is an amount and kind picks the currency. Other types change nothing.
void Global::attaptAttachment(int type, int kind, int value) {
    if (type == 1) {
        bag()->insertEquipModelByIdAndType(value, kind);
        return;
    }
    if (type != 3) return;
    // The local hides the function of the same name, hence the :: qualifier.
    PlayerInfo* player = ::player();
    switch (kind) {
    case 1:
        player->setGoldAdd(value);
        break;
    case 2:
        player->setJCoinAdd(value);
        break;
    case 3:
        player->setCopperAdd(value);
        break;
    case 4:
        player->setMcoinAdd(value);
        break;
    case 5:
        player->setHonorAdd(value);
        break;
    case 6: {
        LegionPort& legion = legionPort();
        // Kinds 6 to 8 read the current balance and write back a saturated sum, whereas kinds 1 to
        // 5 hand the bare amount to an Add setter.
        legion.setCurContribution(saturatedAdd(legion.getCurContribution(), value));
        break;
    }
    case 7:
        player->setPcoin(saturatedAdd(player->getPcoin(), value));
        break;
    case 8:
        player->setScoin(saturatedAdd(player->getScoin(), value));
        break;
    default:
        break;
    }
}

// An empty string means no icon. That includes kinds 2 and 7, which attaptAttachment does credit,
// so callers must handle it for valid rewards too.
std::string Global::getAttachmentIcon(int type, int kind) const {
    if (type != 3) return "";
    switch (kind) {
    case 1:
        return "iconGold.png";
    case 3:
        return "iconCopper.png";
    case 4:
        return "gWine.png";
    case 5:
    case 6:
        return "honorIcon.png";
    case 8:
        return "soul.png";
    default:
        return "";
    }
}
