// TheAresRewardData: one rank band of the Ares ranking with its rewards (RewardInfo), read directly.
#pragma once

#include "engine/Array.h"

class TheAresRewardData : public engine::Object {
public:
    TheAresRewardData() : m_rewards(engine::Array::create()) {}
    int m_rankStart = 0;
    int m_rankEnd = 0;
    engine::RefPtr<engine::Array> m_rewards;
};
