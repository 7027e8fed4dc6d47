// GeneralBattleBonusCell: a face-down reward card ("heroTowerBonusCell.ccbi": root 0 the back, 1 the
// front with 0 the frame, 1 the icon area, 2 the icon, 3 the label, 4 the will-get marker). A touch
// turns it once: the layout root's camera orbits edge-on in 0.5 s, the faces swap (the award's frame at
// the frame's own size, its icon stretched over the icon area, "<name>X<number>"), and it orbits flat
// again in 0.5 s, then "BOX_OPEN_EVENT". A card of a table row shows whatever box the row puts in it
// (showBox): the row keeps each box's turn and announces its end, since a recycled card moves on to
// another box mid-turn.
// Main thread only.
#pragma once

#include "battle/rules/RewardModel.h"
#include "core/views/BaseCell.h"
#include "engine/LabelTTF.h"

#include <vector>

// The turn of one box a row keeps: the reward it shows and the time since its turn began (-1: not turned).
struct BoxTurn {
    engine::RefPtr<RewardModel> shown;
    float elapsed = -1;
    // Advances every turn under way by dt; how many ended now, running whether any still turns.
    static int step(std::vector<BoxTurn>& boxes, float dt, bool& running);
};

class GeneralBattleBonusCell : public BaseCell {
public:
    static constexpr float kHalfTurn = 0.5f;

    static GeneralBattleBonusCell* create();
    bool init() override;
    // Turns the card to show reward; a card turns only once.
    void toTouchCell(RewardModel* reward);
    // Shows a box elapsed seconds into its turn: face-down without a reward or before 0, turning up to
    // two halves, open after. The card no longer announces its turn's end (the row does).
    void showBox(RewardModel* reward, float elapsed);
    bool isOpen() const { return m_open; }
    RewardModel* getReward() const { return m_pReward.get(); }
    // The layout root, which the turn runs on.
    engine::Node* getRoot() const { return m_pRoot; }
    engine::Node* getBack() const { return m_pBack; }
    engine::Node* getFront() const { return m_pFront; }
    engine::LabelTTF* getLabel() const { return m_pLabel; }
    engine::Node* getMarker() const { return m_pMarker; }

    void onCardTurnBack();
    void onCardTurnedBack();

private:
    // Runs what is left of the turn from elapsed seconds into it.
    void turnFrom(float elapsed);

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pBack = nullptr;
    engine::Node* m_pFront = nullptr;
    engine::Node* m_pFrame = nullptr;
    engine::Node* m_pIconArea = nullptr;
    engine::Node* m_pIcon = nullptr;
    engine::LabelTTF* m_pLabel = nullptr;
    engine::Node* m_pMarker = nullptr;
    bool m_open = false;
    bool m_rowAnnounces = false;
    engine::RefPtr<RewardModel> m_pReward;
};
