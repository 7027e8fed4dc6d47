// CorpsChallengeCounter: the countdown in the middle of a boss room ("corps_challenge_counter.ccbi"):
// whole seconds to the next allowed challenge, then the challenge button (tag 8); while it counts in a
// room that offers revive, the revive button (tag 9) with its gold cost. Both buttons only report
// their presses to BattleControllerEx::handleBtn; the scene does the rest.
//
// Rules:
// - startTimer(seconds, hasRevive, reviveCost, announce) counts down from seconds, one a tick; at 0
//   (at once for 0 or less) the challenge button is the only button and, when announce is set,
//   "CHALLENGE_TIME_UP" goes out once.
// - The ticks follow the room's real-time clock: a speed-up of the battle (time scale 2) does not
//   shorten the wait. Each tick takes exactly 1 off.
// - The time shows "%02d:%02d" (minutes not wrapped): on the first time label with revive offered, on
//   the second without. A value already shown is not written again.
// - The revive cost ("reviveCostTips") is shown whether or not the player can pay it; the gold
//   colour when the gold covers it, colour 1006 when not.
// Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class XCustomButton;

class CorpsChallengeCounter : public engine::Layer {
public:
    static constexpr int kChallengeTag = 8;
    static constexpr int kReviveTag = 9;

    static CorpsChallengeCounter* create();
    bool init() override;

    void startTimer(int seconds, bool hasRevive, int reviveCost, bool announce);
    void setTimer(int seconds);
    void onTimerCountdown(float dt);
    void closeAllButtons();

    int getCurrentValue() const { return m_current; }
    bool isCounting() const { return m_counting; }
    XCustomButton* getChallengeButton() const { return m_pChallenge; }
    XCustomButton* getReviveButton() const { return m_pRevive; }
    engine::LabelBMFont* getTimeLabel() const { return m_pLabelTimer; }
    engine::LabelBMFont* getSecondTimeLabel() const { return m_pLabelTimer1; }
    engine::LabelTTF* getReviveTips() const { return m_pLabelReviveTips; }
    // The colour id the revive cost was last styled with.
    int getReviveTipsColour() const { return m_tipsColour; }

    static std::string clockText(int seconds);

private:
    void onRealTimeStep(float dt);
    void styleTips(bool shortOfGold);

    engine::Node* m_pChallengeHolder = nullptr;
    engine::Node* m_pReviveHolder = nullptr;
    engine::LabelBMFont* m_pLabelTimer = nullptr;
    engine::LabelBMFont* m_pLabelTimer1 = nullptr;
    engine::LabelTTF* m_pLabelReviveTips = nullptr;
    engine::Sprite* m_pHalo = nullptr;
    XCustomButton* m_pChallenge = nullptr;
    XCustomButton* m_pRevive = nullptr;
    int m_current = 0;
    bool m_announce = false;
    bool m_counting = false;
    float m_elapsed = 0;
    int m_tipsColour = 0;
};
