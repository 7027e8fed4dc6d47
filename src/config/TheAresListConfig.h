// TheAresListConfig: the rank bands of "config/city/tb_cfg_act_mars_reward.plist" (rows "1", "2", ... up to
// the first gap; each row's rewards numbered 1, 2, ... up to the first gap), read at construction.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Array.h"

class TheAresRewardData;

class TheAresListConfig : public Singleton<TheAresListConfig> {
public:
    TheAresListConfig();
    ~TheAresListConfig();

    // An index outside the list raises an assertion and gives null.
    TheAresRewardData* getRewardData(int index);
    int getRewardDataCount() const { return static_cast<int>(m_pBands->count()); }

private:
    engine::RefPtr<engine::Array> m_pBands;
};
