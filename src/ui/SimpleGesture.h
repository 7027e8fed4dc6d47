// SimpleGesture: a layer that sorts a one-finger swipe into one of four directions.
//
// Points are the touch location with y turned to grow downwards from the top of the window (the drawing
// convention), so "up" is a negative dy. A begin stores the start and sets tap; each move clears tap and
// sets the flag of the move's main direction (|dx| > |dy| horizontal, else vertical, so a diagonal counts
// as vertical), two or more flags meaning ambiguous. An end after a clean move gives 1 down, 2 up, 3 left
// or 4 right from the last moved point; a tap or an ambiguous swipe leaves the result 0. Of several
// touches in one event the first is used. The getters exist for tests; nothing in the game reads them.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"

class SimpleGesture : public engine::Layer {
public:
    enum Result { kNone = 0, kDown = 1, kUp = 2, kLeft = 3, kRight = 4 };

    static SimpleGesture* create();
    bool init() override;

    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;
    void ccTouchesMoved(engine::Set* touches, engine::Event* event) override;
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;

    int getResult() const { return m_nResult; }
    bool isTap() const { return m_bTap; }
    bool isAmbiguous() const { return m_bAmbiguous; }

private:
    static bool pointOf(engine::Set* touches, engine::Point& out);

    bool m_bTap = false;
    bool m_bAmbiguous = false;
    bool m_bLeft = false;
    bool m_bRight = false;
    bool m_bUp = false;
    bool m_bDown = false;
    int m_nResult = kNone;
    engine::Point m_startPoint;
    engine::Point m_currentPoint;
};
