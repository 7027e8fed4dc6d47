// RankingEntranceCell: one cell of the leaderboard entrance ("RankingEntranceCell.ccbi"): two button
// places one above the other, each a board's picture ("Ranking_N.png" of "RankingMenu.plist") and name
// ("RankType_N"), or nothing for board 0. A touch that begins on a picture arms the cell (the picture
// grows to 1.2) and is claimed, swallowed, 10 above the panel grade; when it ends on a picture that
// board opens (showPanel): the entrance closes and the board opens under its own view id.
// Main thread only.
#pragma once

#include "ui/CellView.h"

#include <vector>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class RankingEntranceCell : public CellView {
public:
    static constexpr int kPlaces = 2;

    static RankingEntranceCell* create(int index);
    void setInfo(int index, std::vector<int> boards);
    // Board rankType under its own view id, the entrance closed; its frame's return comes back here
    // (callBackFun).
    static void showPanel(int rankType);
    // The return of a board opened here: the board (the one last opened here) closes and a new entrance
    // opens.
    static void callBackFun();
    // Targeted at the panel grade - 10, swallowing (PanelTouch::follow in the set-up).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // A cancelled press opens nothing and puts the pictures back to their scale.
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    engine::Sprite* getPicture(int place) const {
        return place >= 0 && place < kPlaces ? m_pPictures[place] : nullptr;
    }
    engine::LabelTTF* getName(int place) const {
        return place >= 0 && place < kPlaces ? m_pNames[place] : nullptr;
    }

private:
    bool initView(int index);
    bool hit(int place, engine::Touch* touch) const;

    engine::Node* m_pPlaces[kPlaces] = {};
    engine::LabelTTF* m_pNames[kPlaces] = {};
    engine::Sprite* m_pPictures[kPlaces] = {};
    int m_boards[kPlaces] = {};
    bool m_pressed = false;
};
