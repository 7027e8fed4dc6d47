// GeneralTalkDialog: what a visited general says when talked to ("generalTaskDialog": tag 1 the name,
// tag 2 a quote of the general, tag 3 the portrait), centred in the window on the popup layer.
//
// Rules:
// - It claims every touch 24 steps ahead of the panel grade; the first one closes it, credits the talk's
//   favour and coins to the visit data, announces "VISIT_UPDATA_PLAYER_INFO" and shows "dialogTip"
//   (the visited player's name, the favour, the coins).
// Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class GeneralTalkDialog : public engine::Layer {
public:
    static GeneralTalkDialog* create(int generalType, int gainFavor, int gainMcoin);
    bool initPanel(int generalType, int gainFavor, int gainMcoin);
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int getGainFavor() const { return m_favour; }
    int getGainMcoin() const { return m_coins; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }

private:
    int m_favour = 0;
    int m_coins = 0;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pQuote = nullptr;
    engine::Sprite* m_pPortrait = nullptr;
};
