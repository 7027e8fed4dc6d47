// RollNum: the good-luck game's set of five digit reels (Roll) showing the five low decimal digits of a
// number, from the ten-thousands on the left to the units on the right. It shows the number at once
// (setInitNum) or rolls to it (setNum, star): reel 0 is told to stop at once, each later reel on the
// tick after the one before it rests; a stop flash plays where each reel rests; getState turns true on
// the tick after reel 4 rests. A set serves one number; the owner makes a new one for the next.
//
// Rules:
// - Placing reel i: at anchor node i on Android and iPhone; on the iPad at ("x" i+1, "y") of
//   "config/city/GoodLuck.plist"; elsewhere at the origin.
// - Rolling schedules two ticks on the director's scheduler every 0.01 s, setUpdateState before StatIng,
//   once each a pass and without catch-up: setUpdateState passes the stop flag on, finishes the set once
//   reel 4 rests and starts the stop flashes (at anchor i's position + (10, 0), or the iPad's configured
//   point); StatIng steps every reel and stops once reel 4 rests.
// - A stop flash: the 11 frames "GoodLuck_%d.png" of "GoodLuck.plist" at 0.05 s on a sprite tagged 100;
//   at its end the set's first child tagged 100 goes.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "rewards/Roll.h"

#include <vector>

class RollNum : public engine::Layer {
public:
    static constexpr int kReels = 5;
    static constexpr int kFlashTag = 100;
    static constexpr float kTickInterval = 0.01f;

    static RollNum* create();
    ~RollNum() override;
    bool init() override;

    void setPos(const std::vector<engine::Node*>& anchors);
    void setSpeed(int pixels) { m_speed = pixels; }
    void setNum(int number);
    void setInitNum(int number);
    void star();
    bool getState() const { return m_finished; }

    // The five digits a number shows, ten-thousands first.
    static std::vector<int> digitsOf(int number);

    Roll* reelAt(int index) const;
    // Whether reel index's stop flash is still to come.
    bool isFlashPending(int index) const { return index >= 0 && index < kReels && m_flashPending[index]; }

    // The two ticks and the flash's end.
    void setUpdateState(float dt);
    void StatIng(float dt);
    void playAnimation(int x, int y);
    void OnFinish();

private:
    void handOut(int number, bool still);
    int configInt(const std::string& key) const;

    std::vector<engine::RefPtr<Roll>> m_rolls;
    int m_speed = 50;
    bool m_finished = false;
    engine::RefPtr<engine::Dictionary> m_pConfig;
    bool m_flashPending[kReels] = {true, true, true, true, true};
    std::vector<engine::RefPtr<engine::Node>> m_anchors;
};
