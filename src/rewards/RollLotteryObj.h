// RollLotteryObj: the online lottery's group of three slot reels (RollLottery). It creates and places
// the reels, shows them still or runs them: reel 0 stops at once, each later reel once the one before it
// rests; a stop effect plays where each reel comes to rest, and the group reports the end of the run
// through getState, which its owner polls. A group serves one run; the next draw makes a new group.
//
// Rules:
// - Placing reel k: at position node k on Android and iPhone; on the iPad at ("OL_x" k+1, "OL_y") of
//   "config/city/GoodLuck.plist", divided by the content scale factor; elsewhere not placed. The stop
//   effect goes to the same point as its reel (on the iPad too, the scale factor taken into account).
// - A run schedules two steps on the director's scheduler every 0.01 s, the watcher (setUpdateState)
//   before the stepper (StatIng), once each a pass: the watcher starts stop effects, passes the stopping
//   flag on (reel k+1 stops while reel k rests) and ends the run when reel 2 rests; the stepper steps
//   every reel and stops once reel 2 rests.
// - The stop effect: the 11 frames "LotteryOLEffect_%d.png" of "LotteryOL.plist" at 0.05 s on a sprite
//   tagged 100; at its end the group's first child tagged 100 goes.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "rewards/RollLottery.h"

#include <vector>

class RollLotteryObj : public engine::Layer {
public:
    static constexpr int kReels = 3;
    static constexpr int kEffectTag = 100;
    static constexpr float kStepInterval = 0.01f;

    static RollLotteryObj* create();
    ~RollLotteryObj() override;
    bool init() override;

    void setPos(const std::vector<engine::Node*>& places);
    void setObjNum(int count);
    void setInitNum(const std::vector<int>& symbols);
    void setSpeed(int pixels) { m_speed = pixels; }
    void setUpdateNum(const std::vector<int>& symbols);
    bool getState() const { return m_complete; }
    void close() {}

    RollLottery* reelAt(int index) const;
    bool isRunning() const { return m_running; }
    // Whether reel index's stop effect is still to come.
    bool isEffectPending(int index) const { return index >= 0 && index < kReels && m_effectPending[index]; }

    // The scheduled steps and the effect's end.
    void setUpdateState(float dt);
    void StatIng(float dt);
    void OnFinish();

private:
    void star();
    void place(RollLottery* reel, int index);
    // The point of reel index's stop effect; false where no effect plays.
    bool effectPoint(int index, engine::Point& point) const;
    void playAnimation(const engine::Point& point);
    int configInt(const std::string& key) const;

    std::vector<engine::RefPtr<RollLottery>> m_reels;
    int m_speed = 50;
    bool m_complete = false;
    bool m_running = false;
    int m_count = 0;
    bool m_effectPending[kReels] = {true, true, true};
    engine::RefPtr<engine::Dictionary> m_pConfig;
    std::vector<engine::RefPtr<engine::Node>> m_places;
};
