// SiegeCountdown: the full-screen layer that tells the player the city is under attack, names the
// attacker and counts the remaining seconds down; at zero it leaves the city through a re-login.
//
// Rules:
// - callTimer(N, name) shows "attacked.ccbi" (background tag 3 stretched to the window, panel tag 1 at its
//   centre, the panel's bitmap-font label tag 2 the count and its text label tag 1 the "SiegeTips" text
//   with the attacker's name as written, a plain label's text, as its one replacement), shows N at once and
//   then one second less every 1.0 s: N, N - 1, ..., 0; the step that shows 0 ends it. A node the layout
//   lacks is logged and skipped; the count runs on.
// - The end: the layer removes itself from its parent, the city scene gets leave state 1 and the game
//   controller leaves the city for the login layer.
// - While it is shown it claims every touch first (targeted, swallowing, priority INT_MIN).
// Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class Dictionary;
class LabelBMFont;
class LabelTTF;
class Scheduler;
} // namespace engine

class SiegeCountdown : public engine::Layer {
public:
    static constexpr int kStartSeconds = 180;
    static SiegeCountdown* create();

    void callTimer(int seconds, const std::string& attackerName);
    // One countdown step.
    void setUpdateCountdown(float dt = 0);
    void removeTimer();
    // The reply's body "FightResTime" (0 when missing).
    static int getTimetoReadthetable(engine::Dictionary* reply);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    bool hasEnded() const { return m_bEnded; }
    // The text the countdown label shows.
    const std::string& getCountdownText() const { return m_text; }
    engine::LabelTTF* getTipLabel() const { return m_pTipLabel; }

private:
    bool initCountdown();

    std::string m_text;
    int m_seconds = kStartSeconds;
    engine::Node* m_pRoot = nullptr;              // child once shown
    engine::LabelBMFont* m_pCountLabel = nullptr; // within the root
    engine::LabelTTF* m_pTipLabel = nullptr;
    engine::Node* m_pBackground = nullptr;
    engine::Node* m_pPanel = nullptr;
    engine::Scheduler* m_pScheduler = nullptr;
    // Set by removeTimer: later steps and ends do nothing.
    bool m_bEnded = false;
};
