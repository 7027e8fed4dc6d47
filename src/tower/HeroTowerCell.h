// HeroTowerCell: one of the hero tower's three opponents ("HeroTowerCell.ccbi"): the general's picture
// over its frame, its name in its quality's colour, the difficulty badge and the challenge button.
//
// Rules:
// - The difficulty is the index given (1, 2 or 3); the badge and the button's text use it, any other
//   index showing as difficulty 1.
// - The button is enabled when the opponents can be fought; a paid continue ("CONTINUE_TO_PASS_EVENT")
//   enables it. A press dispatches "CHALLENGE_HERO_TOWER" with the difficulty.
// - Null from create when the layout cannot be read (the panel then skips the cell).
// Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class XButton;

class HeroTowerCell : public engine::Layer {
public:
    ~HeroTowerCell() override;
    static HeroTowerCell* create(int npcId, int index, bool canFight);
    bool initCell(int npcId, int index, bool canFight);
    void toTouchButton();
    void updataCell(engine::Object* sender);

    int getDifficulty() const { return m_difficulty; }
    int getNpcId() const { return m_npcId; }
    XButton* getChallengeButton() const { return m_pButton; }
    engine::LabelTTF* getName() const { return m_pName; }

private:
    engine::Node* m_pFrame = nullptr;
    engine::Sprite* m_pPicture = nullptr;
    engine::Node* m_pHidden = nullptr;
    engine::Node* m_pButtonPlace = nullptr;
    engine::Sprite* m_pBadge = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    XButton* m_pButton = nullptr;
    int m_difficulty = 0;
    int m_npcId = 0;
    bool m_listening = false;
};
