/*
 * Builds the rank bands in the constructor by walking numbered rows, then hands them out by
 * position. Positions start at 0 and rows at 1, so getRewardData(0) gives row "1".
 */
#include "config/TheAresListConfig.h"

#include "config/RewardInfo.h"
#include "config/TheAresRewardData.h"
#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "engine/Create.h"
#include "engine/Log.h"

TheAresListConfig::TheAresListConfig() : m_pBands(engine::Array::create()) {
    // Only integers are copied out of the file, so it need not outlive the constructor.
    engine::RefPtr<engine::Dictionary> file =
        TableFile::readRelativeHeld("config/city/tb_cfg_act_mars_reward.plist");
    for (int n = 1;; ++n) {
        TableRow row(TableRow::child(file, n));
        // Rows 1, 2 and 4 give two bands; row 4 is not reached.
        if (!row) break;
        auto* band = engine::create<TheAresRewardData>();
        band->m_rankStart = row.integer("RankStart");
        band->m_rankEnd = row.integer("RankEnd");
        // The presence of the "GoodsId" entry decides, not its value; a reward without one ends
        // the list for this band.
        for (int i = 1; row.object("GoodsId" + std::to_string(i)); ++i) {
            auto* reward = engine::create<RewardInfo>();
            reward->m_rewardType = row.integer("RewardType" + std::to_string(i));
            reward->m_goodsId = row.integer("GoodsId" + std::to_string(i));
            reward->m_goodsNum = row.integer("GoodsNum" + std::to_string(i));
            band->m_rewards->addObject(reward);
        }
        m_pBands->addObject(band);
    }
}

TheAresListConfig::~TheAresListConfig() {
    m_pBands->removeAllObjects();
}

TheAresRewardData* TheAresListConfig::getRewardData(int index) {
    // The sign is tested before the cast, which would turn -1 into the largest unsigned value.
    if (index < 0 || static_cast<unsigned int>(index) >= m_pBands->count()) {
        ENGINE_ASSERT(false, "TheAresRewardData: getRewardData error!");
        return nullptr;
    }
    // The unchecked cast holds because the constructor, the one place that fills the array, adds
    // nothing but TheAresRewardData.
    return static_cast<TheAresRewardData*>(m_pBands->objectAtIndex(static_cast<unsigned int>(index)));
}
