#include "smithy/UniversalBackpackModel.h"

#include "config/GoodsConfig.h"
#include "config/base/TableRow.h"
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "inventory/model/EquipModel.h"

#include <algorithm>
#include <climits>

int UniversalBackpackModel::highestLevel() {
    engine::Dictionary* levels = Singleton<GoodsConfig>::instance()->getEquipStrengthen();
    return levels ? static_cast<int>(levels->count()) : 0;
}

void UniversalBackpackModel::setcost(const EquipModel* item) {
    m_cost = 0;
    if (!item) return;
    GoodsConfig* goods = Singleton<GoodsConfig>::instance();
    const int top = std::min(item->getStrengthenLv(), highestLevel());
    long long sum = 0;
    for (int level = 1; level <= top; ++level)
        sum += goods->getStrengthenCostByEquipType(item->getEquipType(), static_cast<short>(level));
    m_cost = static_cast<int>(std::min<long long>(sum, INT_MAX));
}

void UniversalBackpackModel::setStrengtheningLV(const EquipModel* item) {
    m_level = item ? item->getStrengthenLv() : 0;
    if (!item || m_cost == 0) return;
    GoodsConfig* goods = Singleton<GoodsConfig>::instance();
    const int cap = highestLevel();
    long long left = m_cost;
    while (true) {
        if (m_level >= cap) {
            m_level = cap;
            break;
        }
        left -= goods->getStrengthenCostByEquipType(item->getEquipType(), static_cast<short>(m_level + 1));
        if (left < 0) break;
        ++m_level;
    }
    if (m_worn)
        m_level = std::min(m_level, Singleton<PlayerInfo>::instance()->getLevel() +
                                        Singleton<PlayerInfo>::instance()->getLevelOffset());
}
