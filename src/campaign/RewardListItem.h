// RewardListItem: one sweep round in the sweep panel ("BattleSaodangRewardItem.ccbi" for the list,
// "BattleResultRewardItem.ccbi" for the moving row): the round's number and its gains, or only the
// failure mark for a lost round. Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Layer.h"

class RewardListItem : public engine::Layer {
public:
    static RewardListItem* create();
    bool init() override;
    // The round's result dictionary ("Result", "bReward", "Reward"); inList for the list's rows.
    void setData(engine::Dictionary* result, bool inList);
    void setRound(int round) { m_round = round; }
    int getRound() const { return m_round; }
    bool isWon() const { return m_won; }
    int getRewardCount() const { return m_rewards; }

private:
    int m_round = 0;
    bool m_won = false;
    int m_rewards = 0;
    engine::RefPtr<engine::Dictionary> m_pResult;
};
