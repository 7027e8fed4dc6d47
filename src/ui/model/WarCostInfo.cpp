/*
 * Copies one configuration row into typed fields, once, when the record is created.
 */
#include "ui/model/WarCostInfo.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

#include <algorithm>
#include <climits>

WarCostInfo* WarCostInfo::create(engine::Dictionary* row, int type) {
    if (!row) return nullptr;
    return engine::create<WarCostInfo>(&WarCostInfo::initInfo, row, type);
}

void WarCostInfo::initInfo(engine::Dictionary* row, int type) {
    m_type = type;
    // Reached only by a direct call, as create refuses null; the type is set and the costs keep
    // their values.
    if (!row) return;
    // CdTime is multiplied as long long, so 40000000 minutes reaches the clamp as 2400000000
    // instead of overflowing int.
    auto number = [row](const char* key) { return row->valueForKey(key)->intValue(); };
    m_expendActionPow = number("NeedPoint");
    m_buyCost = number("BuyCost");
    // Minutes in the table; held within the int range.
    m_cdTime = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(number("CdTime")) * 60, INT_MIN, INT_MAX));
    m_buyTimes = number("DayBuyTimes");
    m_preBuyCount = number("PerBuyAdd");
    m_speedUpCost = number("SpeedCost");
    m_openLevel = number("OpenLevel");
    m_location = number("PosId");
    m_guildOpen = number("GuideOpen") == 1;
    m_status = number("Status");
    // Read as a float because number() would lose the fraction.
    m_cutSoldRatio = row->valueForKey("CutSoldRatio")->floatValue();
}
