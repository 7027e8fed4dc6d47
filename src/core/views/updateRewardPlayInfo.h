// updateRewardPlayInfo: applies the reward list of a server reply.
//
// Each row: "GoodsId", "RewardType" (1 goods, 3 currency; 2, 4, 5 not applied here), "Gain" (item ids, or
// the amount first for currency) and "Mailed" (non-zero when the reward went to the mail box).
// - Goods rows put their items into the inventory; currency rows add to the player's state.
// - A mailed row is not credited now (the mail box credits it when the mail is taken); it shows the
//   "Tipbackpack" toast instead, and the success toast is left out.
// - The success toast (the tip key's text, 2 s) comes when nothing was mailed and show tip is on.
// One applier per reply: create(), optionally setTipDescByKey, then setUpdateRewardPlayInfo.
#pragma once

#include "engine/Object.h"

#include <string>

namespace engine {
class Array;
}

class updateRewardPlayInfo : public engine::Object {
public:
    static updateRewardPlayInfo* create();
    virtual bool init() { return true; }

    void setTipDescByKey(std::string key) { m_tipKey = std::move(key); }
    void setUpdateRewardPlayInfo(engine::Array* rewards, bool showTip);

    bool getNothingMailed() const { return m_bNothingMailed; }

private:
    void showBackpackTip();
    void applyCurrency(int goodsId, int amount);

    bool m_bNothingMailed = true;
    bool m_bShowTip = true;
    std::string m_tipKey = "ReceiveSuccess";
};
