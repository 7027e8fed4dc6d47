// RewardListItem: one sweep round in the sweep panel. A lost round ("Result" 0) shows only the failure
// flag ("saoDang_failFlag.png", or "_I" on the other device class, of "battleUIInCity.plist"); a won one
// a row of reward cells ("BattleSaodangRewardItem.ccbi": frame, icon, "<name>X<count>" in the quality
// colour), the basic rewards ("bReward") first, then the box rewards ("Reward"); with five or more a
// general-experience entry (basic type 7) is left out. The cell size is "BattleResultRewardItem.ccbi"'s.
// A list row starts at x 0 (its flag at half its width); the moving row centres on its origin, as for at
// most four cells. Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Layer.h"

#include <string>
#include <vector>

class RewardListItem : public engine::Layer {
public:
    static RewardListItem* create();
    bool init() override;
    // The round's result dictionary ("Result", "bReward", "Reward"); inList for the list's rows.
    void setData(engine::Dictionary* result, bool inList);
    void setRound(int round) { m_round = round; }
    int getRound() const { return m_round; }
    // Basic plus box rewards of the round.
    int getRewardCount() const { return m_rewards; }
    // The cells shown, in order: their texts and x positions.
    const std::vector<std::string>& getCellTexts() const { return m_texts; }
    const std::vector<float>& getCellXs() const { return m_xs; }
    engine::Node* getFailFlag() const { return m_pFailFlag; }

private:
    int m_round = 0;
    bool m_won = false;
    int m_rewards = 0;
    std::vector<std::string> m_texts;
    std::vector<float> m_xs;
    engine::Node* m_pFailFlag = nullptr;
    engine::RefPtr<engine::Dictionary> m_pResult;
};
