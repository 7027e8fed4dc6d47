// RollLottery: one slot reel of the online lottery. It shows a window three symbols tall of the vertical
// strip "login/LotteryOL_icon.png" (100 pixels wide, a symbol every 72 pixels) and, stepped by its group,
// spins, counts its laps once told to stop and lands on its symbol.
//
// Rules:
// - setNum(n): the target offset is 72 n pixels and the current offset 0.
// - One step (setState1): the offset falls by the speed; a stopping reel that has counted five laps lands
//   on the target once the offset reaches it; each counted lap (1 to 4) wraps the offset from 0 or below
//   back to 216; a reel not stopping wraps without counting; a stopping reel's first wrap counts lap 1.
//   Then the window is drawn at the offset.
// - At rest: the offset is the target and at least one lap was counted.
// - The window is the reel's only child (tag 100, z 100): a new sprite each draw, its texture rectangle
//   (x 0, y offset, 100 x 216 pixels) divided by the content scale factor, scaled by the platform (1.2
//   Android, 1.3 iPhone, 1.0 iPad).
// Main thread only.
#pragma once

#include "engine/Layer.h"

class RollLottery : public engine::Layer {
public:
    static constexpr int kWindowTag = 100;
    static constexpr int kSymbolHeight = 72;
    static constexpr int kWindowHeight = 216;
    static constexpr int kStripWidth = 100;
    static constexpr int kLapsToStop = 5;
    static constexpr const char* kStrip = "login/LotteryOL_icon.png";

    static RollLottery* create();
    bool init() override;

    void setNum(int symbol);
    void setSpeed(int pixels) { m_speed = pixels; }
    void setState(bool stopping) { m_stopping = stopping; }
    bool getState() const;
    // Draws the window at the target at once (the still display).
    void setInitNum();
    // One spinning step and the redraw.
    void setState1();

    int getOffset() const { return m_offset; }
    int getTarget() const { return m_target; }
    int getLaps() const { return m_laps; }

private:
    void drawWindow(int offset);

    int m_laps = 0;
    int m_target = 0;
    int m_speed = 0;
    int m_offset = 0;
    bool m_stopping = false;
};
