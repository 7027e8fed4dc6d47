// GoodsTipInfo: the goods tip's shared state, released when the city scene ends.
//
// So far the singleton and show: the tip of an item by reward class and id beside a screen point, with
// an anchor mode (2 for the battle start panel); it records what it was asked for. The tip's card joins
// this same class. Reached as Singleton<GoodsTipInfo>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

class GoodsTipInfo : public Singleton<GoodsTipInfo>, public engine::Object {
public:
    static void show(int rewardType, int goodsId, const engine::Point& at, int anchorMode);
    int getShownCount() const { return m_shown; }
    int getLastGoodsId() const { return m_lastGoodsId; }
    int getLastRewardType() const { return m_lastRewardType; }

private:
    int m_shown = 0;
    int m_lastGoodsId = 0;
    int m_lastRewardType = 0;
};
