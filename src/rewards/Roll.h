// Roll: one digit reel of the good-luck game. It shows a window 100 x 71 pixels of the digit strip (the
// frame "GoodLuckNum.png" of "GoodLuck.plist", digit d at d x 71 from its top) and, stepped by its set,
// rolls, wraps and comes to rest on its digit one wrap after it was told to stop.
//
// Rules:
// - setNum(d): the offset is 0 and the stop offset d x 71.
// - One step (setUpdate): the offset falls by the step; a stopping reel that has wrapped once lands on the
//   stop offset once it reaches it; a reel not stopping wraps from 0 or below to 710 (the overshoot
//   dropped); a stopping reel's first wrap counts. Then the window is drawn.
// - At rest: the offset is the stop offset and the reel has wrapped since it was told to stop.
// - The window is the reel's only child (tag 100, z 100), a new sprite each draw on a copy of the strip
//   frame whose rectangle is the window divided by the content scale factor: the frame in the cache is
//   never changed.
// Main thread only.
#pragma once

#include "engine/Layer.h"

class Roll : public engine::Layer {
public:
    static constexpr int kWindowTag = 100;
    static constexpr int kDigitHeight = 71;
    static constexpr int kWindowWidth = 100;
    static constexpr int kWrapOffset = 710;
    static constexpr const char* kStripFrame = "GoodLuckNum.png";

    static Roll* create();
    bool init() override;

    void setNum(int digit);
    void setInitSpeed(int pixels) { m_step = pixels; }
    void setInitNum();
    void setState(bool stopping) { m_stopping = stopping; }
    bool getState() const { return m_offset == m_stopOffset && m_wrapCount > 0; }
    void star() { setUpdate(0.03f); }
    void setUpdate(float dt);

    int getOffset() const { return m_offset; }
    int getStopOffset() const { return m_stopOffset; }

private:
    void drawWindow(int offset);

    int m_wrapCount = 0;
    int m_stopOffset = 0;
    int m_step = 0;
    int m_offset = 0;
    bool m_stopping = false;
};
